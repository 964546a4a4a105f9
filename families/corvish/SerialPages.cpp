#include "SerialPages.h"

#include "Context.h"
#include "CorvishDocs.h"
#include "CorvishView.h"

namespace corvish {

namespace {

constexpr UINT kConfigurePortIO = 10283;
// Timers: CKCON 2, TH0 5, TH1 6, TMR2RLL 8, TMR2RLH 9. Interrupts: IE 0, EIE1 2. Port I/O: XBR0 7.
constexpr pages::SerialRecords kRecords = {.eie1 = 2, .ie = 0, .xbr0 = 7};

// UART0 on SCON0, clocked by Timer 1.
const pages::UartBinding kUart0 = {
    .dialogId = 10027, .bit8 = 10006, .bit9 = 10007, .stopIgnored = 10115, .stopChecked = 10116,
    .ninthIgnored = 10117, .ninthChecked = 10118, .reception = 10119, .configureInterrupts = 10120,
    .configureBaudRate = 10121, .configurePortIO = kConfigurePortIO, .baudRateBox = 10136,
    .interruptText = 10229, .crossbarText = 10281, .scon0 = 0, .records = kRecords,
};

// SMB0CF alone, no slave address group. Timer 3 times the SCL low timeout; its status shows
// whenever the page opens; timeout detection off puts the clock source back on Timer 0.
const pages::SmbusBinding kSmbus = {
    .dialogId = 10105, .enable = 10440, .inhibitSlave = 10441, .extendedHold = 10442, .sclTimeout = 10443,
    .freeTimeout = 10444, .timeoutText = 10344, .configureTimeoutTimer = 10446, .crossbarText = 10445,
    .configurePortIO = kConfigurePortIO, .interruptText = 10449, .configureInterrupts = 10452,
    .sourceFirst = 10453, .sourceLast = 10456, .bitRateBox = 10140, .minSclText = 10460, .configureBitRate = 10451,
    .hardwareAck = 0, .ignoreGeneralCall = 0, .recognizeGeneralCall = 0, .addressBit7 = 0, .addressBit1 = 0,
    .smb0cf = 0, .smb0adr = -1, .smb0adm = -1, .records = kRecords,
    .timeoutReloadLow = 13, .timeoutReloadHigh = 14, .timeoutTimer = "Timer 3", .timeoutTimerPage = 3,
    .resetFirst = 0, .resetLast = 0, .timeoutControl = 12, .slaveAddress = false, .portIOAlone = true, .timeoutStatusAlways = true,
    .timeoutOffSelectsTimer0 = true,
    .rateColumnExtra = 8, // the SCL low time of a 10 kHz SYSCLK
};

// SYSCLK / (2 x target) - 1. Its dialog id (10059) is ours; its boxes are those of the timer
// calculators.
const pages::SckCalculatorBinding kSckCalculator = {
    .dialogId = 10059, .sysclkBox = 10131, .targetBox = 10132, .changeClock = 10137};

// IE bit 6 and XBR0 bit 1.
const pages::SpiBinding kSpi0 = {
    .dialogId = 10055, .name = "SPI0", .cfg = 0, .cn = 1, .ckr = 2, .resetFirst = 0, .resetLast = 2,
    .intReg = 0, .intMask = 0x40, .xbarReg = 7, .xbarMask = 0x02,
    .enable = 10224, .slave = 10216, .master = 10217, .firstEdge = 10218, .secondEdge = 10219,
    .idleLow = 10222, .idleHigh = 10223, .intText = 10232, .configureInt = 10231,
    .threeWire = 10225, .fourWireSlave = 10226, .singleMaster = 10227, .nss = 10228, .sckRate = 10221,
    .changeSck = 10220, .ckrBox = 10230, .xbarText = 10293, .configurePortIO = kConfigurePortIO,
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
    {Registry(), ID_CORVISH_UART,
     [](CDeviceView& view) { pages::RunSerialSheetOf<CUart0PropPage>(view, "UARTs", kUART, kTimers); }},
    {Registry(), ID_CORVISH_SMBUS,
     [](CDeviceView& view) { pages::RunSerialSheetOf<CSMBusPropPage>(view, "SMBus", kSMBus, kTimers); }},
    {Registry(), ID_CORVISH_SPI,
     [](CDeviceView& view) {
         pages::RunSerialSheetOf<CSpi0PropPage>(view, "Enhanced Serial Peripheral Interface", kSPI, kTimers);
     }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CSMBusPropPage, CSmbusPage, kSmbus, kContext)

IMPLEMENT_FAMILY_CLASS(CUart0PropPage, CUartPage, kUart0, kContext)

IMPLEMENT_FAMILY_CLASS(CSpi0PropPage, CSpiPage, kSpi0, kContext)

} // namespace corvish
