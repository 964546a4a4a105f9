#include "SerialPages.h"

#include "Context.h"
#include "UlvricDocs.h"
#include "UlvricView.h"

namespace ulvric {

namespace {

constexpr UINT kConfigurePortIO = 12550;
// Timers: CKCON 2, TH0 5, TH1 6, TMR2RLL 8, TMR2RLH 9. Interrupts: EIE1 1, IE 4. Port I/O: XBR0 6.
constexpr pages::SerialRecords kRecords = {.eie1 = 1, .ie = 4, .xbr0 = 6};

// UART0 on SCON0, clocked by Timer 1; "External Oscillator / 8" of the Timer 1 prescaler is
// clock 3 / 8: the external oscillator frequency, not SYSCLK.
const pages::UartBinding kUart0 = {
    .dialogId = 12847, .bit8 = 12852, .bit9 = 12853, .stopIgnored = 12908, .stopChecked = 12909,
    .ninthIgnored = 12910, .ninthChecked = 12911, .reception = 12903, .configureInterrupts = 12904,
    .configureBaudRate = 12905, .configurePortIO = kConfigurePortIO, .baudRateBox = 12897,
    .interruptText = 12906, .crossbarText = 12907, .scon0 = 0, .records = kRecords,
};

// SYSCLK / (2 x target) - 1 in 64 bits, so a huge target does not overflow.
const pages::SckCalculatorBinding kSckCalculator = {
    .dialogId = 12662, .sysclkBox = 12663, .targetBox = 12670, .changeClock = 12664};

// IE bit 6 and XBR0 bit 1.
const pages::SpiBinding kSpi0 = {
    .dialogId = 12661, .name = "SPI0", .cfg = 0, .cn = 1, .ckr = 2, .resetFirst = 0, .resetLast = 2,
    .intReg = 4, .intMask = 0x40, .xbarReg = 6, .xbarMask = 0x02,
    .enable = 12673, .slave = 12665, .master = 12666, .firstEdge = 12667, .secondEdge = 12668,
    .idleLow = 12671, .idleHigh = 12672, .intText = 12680, .configureInt = 12679,
    .threeWire = 12674, .fourWireSlave = 12675, .singleMaster = 12676, .nss = 12677, .sckRate = 12670,
    .changeSck = 12669, .ckrBox = 12678, .xbarText = 12681, .configurePortIO = kConfigurePortIO,
    .calculator = &kSckCalculator, .wireModeRefusal = pages::kWireModeRefusalJoined,
    .modeGroup = "SPI Mode", .phaseGroup = "SPI Clock Phase", .polarityGroup = "SPI Clock Polarity",
    .wireGroup = "Slave Mode Select",
};

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::UartTemplate(kUart0, kPreview));
    module.AddDialog(pages::SpiTemplate(kSpi0, kPreview));
    module.AddDialog(pages::SckCalculatorTemplate(kSckCalculator));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ULVRIC_UART,
     [](CDeviceView& view) { pages::RunSerialSheetOf<CUart0PropPage>(view, "UARTs", kUART, kTimers); }},
    {Registry(), ID_ULVRIC_SPI,
     [](CDeviceView& view) {
         pages::RunSerialSheetOf<CSpi0PropPage>(view, "Enhanced Serial Peripheral Interface", kSPI, kTimers);
     }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CUart0PropPage, CUartPage, kUart0, kContext)

IMPLEMENT_FAMILY_CLASS(CSpi0PropPage, CSpiPage, kSpi0, kContext)

} // namespace ulvric
