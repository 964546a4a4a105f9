#include "SerialPages.h"

#include "Calculators.h"
#include "Context.h"
#include "WendalDocs.h"
#include "WendalView.h"

namespace wendal {

namespace {

constexpr UINT kConfigurePortIO = 8196;
// Timers: CKCON 2, TH0 5, TH1 6, TMR2RLL 8, TMR2RLH 9. Interrupts: EIE1 1, IE 4. Port I/O: XBR0 11.
constexpr pages::SerialRecords kRecords = {.eie1 = 1, .ie = 4, .xbr0 = 11};

// SMB0CF alone: no slave address; the timeout text shows only while timeout detection is on.
// Timer 3 times the SCL low timeout; turning its detection off selects Timer 0. "Configure Port
// I/O" opens the crossbar page alone.
const pages::SmbusBinding kSmbus = {
    .dialogId = 8404, .enable = 8344, .inhibitSlave = 8345, .extendedHold = 8346, .sclTimeout = 8347,
    .freeTimeout = 8348, .timeoutText = 8264, .configureTimeoutTimer = 8350, .crossbarText = 8349,
    .configurePortIO = kConfigurePortIO, .interruptText = 8353, .configureInterrupts = 8355,
    .sourceFirst = 8356, .sourceLast = 8359, .bitRateBox = 8086, .minSclText = 8363, .configureBitRate = 8354,
    .hardwareAck = 0, .ignoreGeneralCall = 0, .recognizeGeneralCall = 0, .addressBit7 = 0, .addressBit1 = 0,
    .smb0cf = 0, .smb0adr = -1, .smb0adm = -1, .records = kRecords,
    .timeoutReloadLow = 13, .timeoutReloadHigh = 14, .timeoutTimer = "Timer 3", .timeoutTimerPage = 3,
    .resetFirst = 0, .resetLast = 0, .timeoutControl = 12, .slaveAddress = false, .portIOAlone = true, .timeoutStatusAlways = false,
    .groupsByFunction = true, .timeoutOffSelectsTimer0 = true,
};

// UART0 on SCON0, clocked by Timer 1.
const pages::UartBinding kUart0 = {
    .dialogId = 8421, .bit8 = 8006, .bit9 = 8007, .stopIgnored = 8065, .stopChecked = 8066,
    .ninthIgnored = 8067, .ninthChecked = 8068, .reception = 8069, .configureInterrupts = 8070,
    .configureBaudRate = 8072, .configurePortIO = kConfigurePortIO, .baudRateBox = 8083,
    .interruptText = 8159, .crossbarText = 8194, .scon0 = 0, .records = kRecords,
};

// SYSCLK / (2 x target) - 1 in 64 bits, so a huge target does not overflow.
const pages::SckCalculatorBinding kSckCalculator = {
    .dialogId = 8398, .sysclkBox = kCalcSysclkBox, .targetBox = 8151, .changeClock = kCalcChangeClock};

// IE bit 6 and XBR0 bit 1.
const pages::SpiBinding kSpi0 = {
    .dialogId = 8397, .name = "SPI0", .cfg = 0, .cn = 1, .ckr = 2, .resetFirst = 0, .resetLast = 2,
    .intReg = 4, .intMask = 0x40, .xbarReg = 11, .xbarMask = 0x02,
    .enable = 8154, .slave = 8146, .master = 8147, .firstEdge = 8148, .secondEdge = 8149,
    .idleLow = 8152, .idleHigh = 8153, .intText = 8162, .configureInt = 8161,
    .threeWire = 8155, .fourWireSlave = 8156, .singleMaster = 8157, .nss = 8158, .sckRate = 8151,
    .changeSck = 8150, .ckrBox = 8160, .xbarText = 8205, .configurePortIO = kConfigurePortIO,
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
    {Registry(), ID_WENDAL_SMBUS,
     [](CDeviceView& view) { pages::RunSerialSheetOf<CSMBusPropPage>(view, "SMBus", kSMBus, kTimers); }},
    {Registry(), ID_WENDAL_UART,
     [](CDeviceView& view) { pages::RunSerialSheetOf<CUart0PropPage>(view, "UARTs", kUART, kTimers); }},
    {Registry(), ID_WENDAL_SPI,
     [](CDeviceView& view) {
         pages::RunSerialSheetOf<CSpi0PropPage>(view, "Enhanced Serial Peripheral Interface", kSPI, kTimers);
     }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CSMBusPropPage, CSmbusPage, kSmbus, kContext)

IMPLEMENT_FAMILY_CLASS(CUart0PropPage, CUartPage, kUart0, kContext)

IMPLEMENT_FAMILY_CLASS(CSpi0PropPage, CSpiPage, kSpi0, kContext)

} // namespace wendal
