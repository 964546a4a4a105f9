#include "SerialPages.h"

#include "Calculators.h"
#include "Context.h"
#include "YelvikDocs.h"
#include "YelvikView.h"

namespace yelvik {

namespace {

constexpr UINT kConfigurePortIO = 13233;
// Timers: CKCON 2, TH0 5, TH1 6, TMR2RLL 8, TMR2RLH 9. Interrupts: EIE1 1, IE 6. Port I/O: XBR0 10.
constexpr pages::SerialRecords kRecords = {.eie1 = 1, .ie = 6, .xbr0 = 10};

// SMB0CF alone: no slave address; the timeout text shows only while timeout detection is on.
// Timer 3 times the SCL low timeout; turning its detection off selects Timer 0. "Configure Port
// I/O" opens the crossbar page alone.
const pages::SmbusBinding kSmbus = {
    .dialogId = 13024, .enable = 13365, .inhibitSlave = 13366, .extendedHold = 13367, .sclTimeout = 13368,
    .freeTimeout = 13369, .timeoutText = 13293, .configureTimeoutTimer = 13371, .crossbarText = 13370,
    .configurePortIO = kConfigurePortIO, .interruptText = 13372, .configureInterrupts = 13374,
    .sourceFirst = 13570, .sourceLast = 13573, .bitRateBox = 13155, .minSclText = 13378, .configureBitRate = 13373,
    .hardwareAck = 0, .ignoreGeneralCall = 0, .recognizeGeneralCall = 0, .addressBit7 = 0, .addressBit1 = 0,
    .smb0cf = 0, .smb0adr = -1, .smb0adm = -1, .records = kRecords,
    .timeoutReloadLow = 13, .timeoutReloadHigh = 14, .timeoutTimer = "Timer 3", .timeoutTimerPage = 3,
    .resetFirst = 0, .resetLast = 0, .timeoutControl = 12, .slaveAddress = false, .portIOAlone = true, .timeoutStatusAlways = false,
    .groupsByFunction = true, .timeoutOffSelectsTimer0 = true,
    .rateColumnExtra = 8, // the SCL low time of a 10 kHz SYSCLK
};

// UART0 on SCON0, clocked by Timer 1.
const pages::UartBinding kUart0 = {
    .dialogId = 13045, .bit8 = 13449, .bit9 = 13450, .stopIgnored = 13478, .stopChecked = 13479,
    .ninthIgnored = 13480, .ninthChecked = 13481, .reception = 13142, .configureInterrupts = 13143,
    .configureBaudRate = 13145, .configurePortIO = kConfigurePortIO, .baudRateBox = 13152,
    .interruptText = 13203, .crossbarText = 13231, .scon0 = 0, .records = kRecords,
};

// SYSCLK / (2 x target) - 1 in 64 bits (no overflow); the target box's id is ours.
const pages::SckCalculatorBinding kSckCalculator = {
    .dialogId = 13014, .sysclkBox = kCalcSysclkBox, .targetBox = kCalcTargetBox, .changeClock = kCalcChangeClock};

// IE bit 6 and XBR0 bit 1.
const pages::SpiBinding kSpi0 = {
    .dialogId = 13013, .name = "SPI0", .cfg = 0, .cn = 1, .ckr = 2, .resetFirst = 0, .resetLast = 2,
    .intReg = 6, .intMask = 0x40, .xbarReg = 10, .xbarMask = 0x02,
    .enable = 13201, .slave = 13513, .master = 13515, .firstEdge = 13517, .secondEdge = 13518,
    .idleLow = 13519, .idleHigh = 13520, .intText = 13206, .configureInt = 13205,
    .threeWire = 13521, .fourWireSlave = 13522, .singleMaster = 13523, .nss = 13202, .sckRate = 13200,
    .changeSck = 13199, .ckrBox = 13204, .xbarText = 13242, .configurePortIO = kConfigurePortIO,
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
    {Registry(), ID_YELVIK_SMBUS,
     [](CDeviceView& view) { pages::RunSerialSheetOf<CSMBusPropPage>(view, "SMBus", kSMBus, kTimers); }},
    {Registry(), ID_YELVIK_UART,
     [](CDeviceView& view) { pages::RunSerialSheetOf<CUart0PropPage>(view, "UARTs", kUART, kTimers); }},
    {Registry(), ID_YELVIK_SPI,
     [](CDeviceView& view) {
         pages::RunSerialSheetOf<CSpi0PropPage>(view, "Enhanced Serial Peripheral Interface", kSPI, kTimers);
     }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CSMBusPropPage, CSmbusPage, kSmbus, kContext)

IMPLEMENT_FAMILY_CLASS(CUart0PropPage, CUartPage, kUart0, kContext)

IMPLEMENT_FAMILY_CLASS(CSpi0PropPage, CSpiPage, kSpi0, kContext)

} // namespace yelvik
