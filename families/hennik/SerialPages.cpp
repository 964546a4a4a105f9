#include "SerialPages.h"

#include "Context.h"
#include "HennikDocs.h"
#include "HennikView.h"

namespace hennik {

namespace {

constexpr UINT kConfigurePortIO = 8696;
// Timers: CKCON 2, TH0 5, TH1 6, TMR2RLL 8, TMR2RLH 9. Interrupts: EIE1 1, IE 6. Port I/O: XBR0 11.
constexpr pages::SerialRecords kRecords = {.eie1 = 1, .ie = 6, .xbr0 = 11};

// SMB0CF alone: no slave address; the timeout text shows only while timeout detection is on.
// Timer 3 times the SCL low timeout; turning its detection off selects Timer 0. "Configure Port
// I/O" opens the crossbar page alone. A Timer 2 byte on the external oscillator / 8 (TMR2CN at 7)
// counts it, as the Timer 2 page does.
const pages::SmbusBinding kSmbus = {
    .dialogId = 8912, .enable = 8844, .inhibitSlave = 8845, .extendedHold = 8846, .sclTimeout = 8847,
    .freeTimeout = 8848, .timeoutText = 8764, .configureTimeoutTimer = 8850, .crossbarText = 8849,
    .configurePortIO = kConfigurePortIO, .interruptText = 8853, .configureInterrupts = 8855,
    .sourceFirst = 8856, .sourceLast = 8859, .bitRateBox = 8581, .minSclText = 8863, .configureBitRate = 8854,
    .hardwareAck = 0, .ignoreGeneralCall = 0, .recognizeGeneralCall = 0, .addressBit7 = 0, .addressBit1 = 0,
    .smb0cf = 0, .smb0adr = -1, .smb0adm = -1, .records = kRecords,
    .timeoutReloadLow = 13, .timeoutReloadHigh = 14, .timeoutTimer = "Timer 3", .timeoutTimerPage = 3,
    .resetFirst = 0, .resetLast = 0, .timeoutControl = 12, .slaveAddress = false, .portIOAlone = true, .timeoutStatusAlways = false,
    .groupsByFunction = true, .timeoutOffSelectsTimer0 = true,
};

// UART0 on SCON0, clocked by Timer 1.
const pages::UartBinding kUart0 = {
    .dialogId = 8893, .bit8 = 8502, .bit9 = 8503, .stopIgnored = 8561, .stopChecked = 8562,
    .ninthIgnored = 8563, .ninthChecked = 8564, .reception = 8565, .configureInterrupts = 8566,
    .configureBaudRate = 8567, .configurePortIO = kConfigurePortIO, .baudRateBox = 8579,
    .interruptText = 8659, .crossbarText = 8694, .scon0 = 0, .records = kRecords,
};

// SYSCLK / (2 x target) - 1 in 64 bits, so a huge target does not overflow.
const pages::SckCalculatorBinding kSckCalculator = {
    .dialogId = 8905, .sysclkBox = kCalcSysclkBox, .targetBox = 8651, .changeClock = kCalcChangeClock};

// IE bit 6 and XBR0 bit 1; Reset leaves SPI0CKR.
const pages::SpiBinding kSpi0 = {
    .dialogId = 8904, .name = "SPI0", .cfg = 0, .cn = 1, .ckr = 2, .resetFirst = 0, .resetLast = 1,
    .intReg = 6, .intMask = 0x40, .xbarReg = 11, .xbarMask = 0x02,
    .enable = 8654, .slave = 8646, .master = 8647, .firstEdge = 8648, .secondEdge = 8649,
    .idleLow = 8652, .idleHigh = 8653, .intText = 8662, .configureInt = 8661,
    .threeWire = 8655, .fourWireSlave = 8656, .singleMaster = 8657, .nss = 8658, .sckRate = 8651,
    .changeSck = 8650, .ckrBox = 8660, .xbarText = 8705, .configurePortIO = kConfigurePortIO,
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
    {Registry(), ID_HENNIK_SMBUS,
     [](CDeviceView& view) { pages::RunSerialSheetOf<CSMBusPropPage>(view, "SMBus", kSMBus, kTimers); }},
    {Registry(), ID_HENNIK_UART,
     [](CDeviceView& view) { pages::RunSerialSheetOf<CUart0PropPage>(view, "UARTs", kUART, kTimers); }},
    {Registry(), ID_HENNIK_SPI,
     [](CDeviceView& view) {
         pages::RunSerialSheetOf<CSpi0PropPage>(view, "Enhanced Serial Peripheral Interface", kSPI, kTimers);
     }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CSMBusPropPage, CSmbusPage, kSmbus, kContext)

IMPLEMENT_FAMILY_CLASS(CUart0PropPage, CUartPage, kUart0, kContext)

IMPLEMENT_FAMILY_CLASS(CSpi0PropPage, CSpiPage, kSpi0, kContext)

} // namespace hennik
