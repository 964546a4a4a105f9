#include "SerialPages.h"

#include "AmbrekDocs.h"
#include "AmbrekView.h"
#include "Context.h"

namespace ambrek {

using pages::CSmbusPage;
using pages::CSpiPage;
using pages::CUartPage;

namespace {

constexpr UINT kConfigurePortIO = 10633;
// Timers: CKCON 2, TH0 5, TH1 6, TMR2RLL 8, TMR2RLH 9. Interrupts: IE 0, EIE1 2. Port I/O: XBR0 7.
constexpr int kXbr0 = 7;
constexpr pages::SerialRecords kRecords = {.eie1 = 2, .ie = 0, .xbr0 = kXbr0};

// UART0 on SCON0, clocked by Timer 1.
const pages::UartBinding kUart0 = {
    .dialogId = 10500, .bit8 = 10767, .bit9 = 10768, .stopIgnored = 10515, .stopChecked = 10516,
    .ninthIgnored = 10517, .ninthChecked = 10518, .reception = 10519, .configureInterrupts = 10520,
    .configureBaudRate = 10521, .configurePortIO = kConfigurePortIO, .baudRateBox = 10840,
    .interruptText = 10601, .crossbarText = 10631, .scon0 = 0, .records = kRecords,
};

// SMB0CF with the slave address and mask; Timer 3 times the SCL low timeout, whose status shows
// only while timeout detection is on.
const pages::SmbusBinding kSmbus = {
    .dialogId = 10830, .enable = 10906, .inhibitSlave = 10907, .extendedHold = 10908, .sclTimeout = 10909,
    .freeTimeout = 10910, .timeoutText = 10860, .configureTimeoutTimer = 10912, .crossbarText = 10911,
    .configurePortIO = kConfigurePortIO, .interruptText = 10913, .configureInterrupts = 10915,
    .sourceFirst = 10916, .sourceLast = 10919, .bitRateBox = 10843, .minSclText = 10923, .configureBitRate = 10914,
    .hardwareAck = 10757, .ignoreGeneralCall = 10934, .recognizeGeneralCall = 10935, .addressBit7 = 10758,
    .addressBit1 = 10764, .smb0cf = 0, .smb0adr = 1, .smb0adm = 2, .records = kRecords,
    .timeoutReloadLow = 13, .timeoutReloadHigh = 14, .timeoutTimer = "Timer 3", .timeoutTimerPage = 3, .timeoutControl = 12, .timeoutExtMask = 0x03,
    .timeoutStatusAlways = false,
    .rateColumnExtra = 8, // the SCL low time of a 10 kHz SYSCLK
};

const pages::SckCalculatorBinding kSckCalculator = {
    .dialogId = 10512, .sysclkBox = kCalcSysclkBox, .targetBox = kCalcTargetBox, .changeClock = kCalcChangeClock};

// IE bit 6 and XBR0 bit 1.
const pages::SpiBinding kSpi0 = {
    .dialogId = 10511, .name = "SPI0", .cfg = 0, .cn = 1, .ckr = 2, .resetFirst = 0, .resetLast = 2,
    .intReg = 0, .intMask = 0x40, .xbarReg = kXbr0, .xbarMask = 0x02,
    .enable = 10596, .slave = 10588, .master = 10589, .firstEdge = 10590, .secondEdge = 10591,
    .idleLow = 10594, .idleHigh = 10595, .intText = 10604, .configureInt = 10603,
    .threeWire = 10597, .fourWireSlave = 10598, .singleMaster = 10599, .nss = 10600, .sckRate = 10593,
    .changeSck = 10592, .ckrBox = 10602, .xbarText = 10642, .configurePortIO = kConfigurePortIO,
    .calculator = &kSckCalculator, .wireModeRefusal = pages::kWireModeRefusalJoined,
    .modeGroup = "SPI Mode", .phaseGroup = "SPI Clock Phase", .polarityGroup = "SPI Clock Polarity",
    .wireGroup = "Slave Mode Select",
};

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::SmbusTemplate(kSmbus, kPreview));
    module.AddDialog(pages::UartTemplate(kUart0, kPreview));
    module.AddDialog(pages::SpiTemplate(kSpi0, kPreview));
    module.AddDialog(pages::SckCalculatorTemplate(kSckCalculator));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_AMBREK_UART,
     [](CDeviceView& view) { pages::RunSerialSheetOf<CUart0PropPage>(view, "UARTs", kUART, kTimers); }},
    {Registry(), ID_AMBREK_SMBUS,
     [](CDeviceView& view) { pages::RunSerialSheetOf<CSMBusPropPage>(view, "SMBus", kSMBus, kTimers); }},
    {Registry(), ID_AMBREK_SPI,
     [](CDeviceView& view) {
         pages::RunSerialSheetOf<CSpi0PropPage>(view, "Enhanced Serial Peripheral Interface", kSPI, kTimers);
     }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CSMBusPropPage, CSmbusPage, kSmbus, kContext)

IMPLEMENT_FAMILY_CLASS(CUart0PropPage, CUartPage, kUart0, kContext)

IMPLEMENT_FAMILY_CLASS(CSpi0PropPage, CSpiPage, kSpi0, kContext)

} // namespace ambrek
