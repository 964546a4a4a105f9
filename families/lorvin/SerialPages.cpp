#include "SerialPages.h"

#include "Context.h"
#include "LorvinDocs.h"
#include "LorvinView.h"

namespace lorvin {

namespace {

constexpr UINT kConfigurePortIO = 26781;
// Timers: CKCON 2, TH0 5, TH1 6, TMR2RLL 8, TMR2RLH 9. Interrupts: IE 0, EIE1 2. Port I/O: XBR0 9.
constexpr pages::SerialRecords kRecords = {.eie1 = 2, .ie = 0, .xbr0 = 9};

// UART0 on SCON0, clocked by Timer 1; "External Oscillator / 8" of the Timer 1 prescaler is
// clock 4 / 8: the external oscillator frequency, not SYSCLK.
const pages::UartBinding kUart0 = {
    .dialogId = 26504, .bit8 = 26621, .bit9 = 26622, .stopIgnored = 26674, .stopChecked = 26675,
    .ninthIgnored = 26676, .ninthChecked = 26677, .reception = 26678, .configureInterrupts = 26679,
    .configureBaudRate = 26680, .configurePortIO = kConfigurePortIO, .baudRateBox = 26693,
    .interruptText = 26756, .crossbarText = 26780, .scon0 = 0, .records = kRecords,
};

// SMB0CF, SMB0ADR, SMB0ADM, SMB0TC at 0 to 3; EIE1 bit 0 and XBR0 bit 2; Timer 3 (TMR3RLL 13,
// TMR3RLH 14) times the SCL low timeout; Reset restores all four registers.
const pages::SmbusBinding kSmbus = {
    .dialogId = 26528, .enable = 26865, .inhibitSlave = 26866, .extendedHold = 26867, .sclTimeout = 26868,
    .freeTimeout = 26869, .timeoutText = 26802, .configureTimeoutTimer = 26871, .crossbarText = 26870,
    .configurePortIO = kConfigurePortIO, .interruptText = 26872, .configureInterrupts = 26874,
    .sourceFirst = 26875, .sourceLast = 26878, .bitRateBox = 26697, .minSclText = 26882, .configureBitRate = 26873,
    .hardwareAck = 26611, .ignoreGeneralCall = 26997, .recognizeGeneralCall = 26998, .addressBit7 = 26612,
    .addressBit1 = 26618, .smb0cf = 0, .smb0adr = 1, .smb0adm = 2, .records = kRecords,
    .timeoutReloadLow = 13, .timeoutReloadHigh = 14, .timeoutTimer = "Timer 3", .timeoutTimerPage = 3,
    .name = "SMBus0", .resetFirst = 0, .resetLast = 3, .timeoutControl = 12, .smbtc = 3, .groupsByFunction = true, .pinSwap = 27094,
    .interruptsButton = "Configure SMBus Interrupts", .extendedHoldGroup = "SDA Extended Setup and Hold Times",
    .rateInSourceGroup = true,
};

const pages::SckCalculatorBinding kSckCalculator = {
    .dialogId = 26516, .sysclkBox = 26692, .targetBox = 26748, .changeClock = 26698};

// IE bit 6 and XBR0 bit 1.
const pages::SpiBinding kSpi0 = {
    .dialogId = 26515, .name = "SPI0", .cfg = 0, .cn = 1, .ckr = 2, .resetFirst = 0, .resetLast = 2,
    .intReg = 0, .intMask = 0x40, .xbarReg = 9, .xbarMask = 0x02,
    .enable = 26751, .slave = 26743, .master = 26744, .firstEdge = 26745, .secondEdge = 26746,
    .idleLow = 26749, .idleHigh = 26750, .intText = 26759, .configureInt = 26758,
    .threeWire = 26752, .fourWireSlave = 26753, .singleMaster = 26754, .nss = 26755, .sckRate = 26748,
    .changeSck = 26747, .ckrBox = 26757, .xbarText = 26786, .configurePortIO = kConfigurePortIO,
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
    {Registry(), ID_LORVIN_SMBUS,
     [](CDeviceView& view) { pages::RunSerialSheetOf<CSMBusPropPage>(view, "SMBus", kSMBus, kTimers); }},
    {Registry(), ID_LORVIN_UART,
     [](CDeviceView& view) { pages::RunSerialSheetOf<CUart0PropPage>(view, "UARTs", kUART, kTimers); }},
    {Registry(), ID_LORVIN_SPI,
     [](CDeviceView& view) {
         pages::RunSerialSheetOf<CSpi0PropPage>(view, "Enhanced Serial Peripheral Interface", kSPI, kTimers);
     }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CSMBusPropPage, CSmbusPage, kSmbus, kContext)

IMPLEMENT_FAMILY_CLASS(CUart0PropPage, CUartPage, kUart0, kContext)

IMPLEMENT_FAMILY_CLASS(CSpi0PropPage, CSpiPage, kSpi0, kContext)

} // namespace lorvin
