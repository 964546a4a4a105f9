#include "SerialPages.h"

#include "Context.h"
#include "ForskDocs.h"
#include "ForskView.h"

namespace forsk {

namespace {

constexpr UINT kConfigurePortIO = 12188;
// Timers: CKCON 2, TH0 5, TH1 6, TMR2RLL 8, TMR2RLH 9. Interrupts: IE 4, EIE1 1. Port I/O: XBR0 7.
constexpr pages::SerialRecords kRecords = {.eie1 = 1, .ie = 4, .xbr0 = 7};

// UART0 on SCON0, clocked by Timer 1.
const pages::UartBinding kUart0 = {
    .dialogId = 12382, .bit8 = 12005, .bit9 = 12006, .stopIgnored = 12062, .stopChecked = 12063,
    .ninthIgnored = 12064, .ninthChecked = 12065, .reception = 12066, .configureInterrupts = 12067,
    .configureBaudRate = 12068, .configurePortIO = kConfigurePortIO, .baudRateBox = 12080,
    .interruptText = 12152, .crossbarText = 12186, .scon0 = 0, .records = kRecords,
};

// SMB0CF and SMB0CN, no slave address group; Reset puts both back. Timer 3 times the SCL low
// timeout; its status shows while timeout detection is on, and turning detection off puts the
// clock source back on Timer 0. A Timer 2 byte on the external oscillator / 8 (TMR2CN 7, bit 0)
// counts that clock, as the Timer 2 page does.
const pages::SmbusBinding kSmbus = {
    .dialogId = 12396, .enable = 12327, .inhibitSlave = 12328, .extendedHold = 12329, .sclTimeout = 12330,
    .freeTimeout = 12331, .timeoutText = 12243, .configureTimeoutTimer = 12333, .crossbarText = 12332,
    .configurePortIO = kConfigurePortIO, .interruptText = 12336, .configureInterrupts = 12338,
    .sourceFirst = 12339, .sourceLast = 12342, .bitRateBox = 12082, .minSclText = 12346, .configureBitRate = 12337,
    .hardwareAck = 0, .ignoreGeneralCall = 0, .recognizeGeneralCall = 0, .addressBit7 = 0, .addressBit1 = 0,
    .smb0cf = 0, .smb0adr = -1, .smb0adm = -1, .records = kRecords,
    .timeoutReloadLow = 13, .timeoutReloadHigh = 14, .timeoutTimer = "Timer 3", .timeoutTimerPage = 3,
    .resetFirst = 0, .resetLast = 1, .timeoutControl = 12, .slaveAddress = false, .portIOAlone = true, .timeoutStatusAlways = false,
    .timeoutOffSelectsTimer0 = true,
};

// SYSCLK / (2 x target) - 1. The dialog and target box ids are ours; SYSCLK and Change Clock
// Frequency are the family's calculator boxes.
const pages::SckCalculatorBinding kSckCalculator = {
    .dialogId = 12422, .sysclkBox = 12079, .targetBox = 12323, .changeClock = 12085};

// IE bit 6 and XBR0 bit 1.
const pages::SpiBinding kSpi0 = {
    .dialogId = 12367, .name = "SPI0", .cfg = 0, .cn = 1, .ckr = 2, .resetFirst = 0, .resetLast = 2,
    .intReg = 4, .intMask = 0x40, .xbarReg = 7, .xbarMask = 0x02,
    .enable = 12147, .slave = 12139, .master = 12140, .firstEdge = 12141, .secondEdge = 12142,
    .idleLow = 12145, .idleHigh = 12146, .intText = 12155, .configureInt = 12154,
    .threeWire = 12148, .fourWireSlave = 12149, .singleMaster = 12150, .nss = 12151, .sckRate = 12144,
    .changeSck = 12143, .ckrBox = 12153, .xbarText = 12197, .configurePortIO = kConfigurePortIO,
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
    {Registry(), ID_FORSK_UART,
     [](CDeviceView& view) { pages::RunSerialSheetOf<CUart0PropPage>(view, "UARTs", kUART, kTimers); }},
    {Registry(), ID_FORSK_SMBUS,
     [](CDeviceView& view) { pages::RunSerialSheetOf<CSMBusPropPage>(view, "SMBus", kSMBus, kTimers); }},
    {Registry(), ID_FORSK_SPI,
     [](CDeviceView& view) {
         pages::RunSerialSheetOf<CSpi0PropPage>(view, "Enhanced Serial Peripheral Interface", kSPI, kTimers);
     }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CSMBusPropPage, CSmbusPage, kSmbus, kContext)

IMPLEMENT_FAMILY_CLASS(CUart0PropPage, CUartPage, kUart0, kContext)

IMPLEMENT_FAMILY_CLASS(CSpi0PropPage, CSpiPage, kSpi0, kContext)

} // namespace forsk
