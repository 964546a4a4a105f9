/*
 * Binds the shared UART, SMBus and SPI pages to Vantor's controls and registers. Each binding
 * gives positions in the peripheral's own record and, through kRecords or directly for SPI, in the
 * interrupt and port I/O records that supply the status texts. Each menu command opens a sheet
 * with a single page, passing the peripheral's id and that of the timers.
 */
#include "SerialPages.h"

#include "Context.h"
#include "VantorDocs.h"
#include "VantorView.h"

namespace vantor {

namespace {

// One id can serve all three pages because control ids need to be unique only within a dialog.
constexpr UINT kConfigurePortIO = 9781;
// Timers: CKCON 2, TH0 5, TH1 6, TMR2RLL 8, TMR2RLH 9. Interrupts: EIE1 1, IE 4. Port I/O: XBR0 11.
constexpr pages::SerialRecords kRecords = {.eie1 = 1, .ie = 4, .xbr0 = 11};

// UART0 on SCON0, clocked by Timer 1.
const pages::UartBinding kUart0 = {
    .dialogId = 9690, .bit8 = 9500, .bit9 = 9501, .stopIgnored = 9556, .stopChecked = 9557,
    .ninthIgnored = 9558, .ninthChecked = 9559, .reception = 9560, .configureInterrupts = 9561,
    .configureBaudRate = 9563, .configurePortIO = kConfigurePortIO, .baudRateBox = 9566,
    .interruptText = 9576, .crossbarText = 9597, .scon0 = 0, .records = kRecords,
};

// SMB0CF alone, no slave address group. Timer 3 times the SCL low timeout; its status shows only
// while timeout detection is on. "Configure Port I/O" opens the crossbar page alone.
const pages::SmbusBinding kSmbus = {
    .dialogId = 9673, .enable = 9648, .inhibitSlave = 9649, .extendedHold = 9650, .sclTimeout = 9651,
    .freeTimeout = 9652, .timeoutText = 9843, .configureTimeoutTimer = 9654, .crossbarText = 9653,
    .configurePortIO = kConfigurePortIO, .interruptText = 9655, .configureInterrupts = 9657,
    .sourceFirst = 9658, .sourceLast = 9661, .bitRateBox = 9568, .minSclText = 9665, .configureBitRate = 9656,
    .hardwareAck = 0, .ignoreGeneralCall = 0, .recognizeGeneralCall = 0, .addressBit7 = 0, .addressBit1 = 0,
    .smb0cf = 0, .smb0adr = -1, .smb0adm = -1, .records = kRecords,
    .timeoutReloadLow = 13, .timeoutReloadHigh = 14, .timeoutTimer = "Timer 3", .timeoutTimerPage = 3,
    .resetFirst = 0, .resetLast = 0, .timeoutControl = 12, .slaveAddress = false, .portIOAlone = true, .timeoutStatusAlways = false,
    .periodBitRate = true,
};

// SYSCLK / (2 x target) - 1; its boxes as the timer calculators'.
const pages::SckCalculatorBinding kSckCalculator = {
    .dialogId = 9895, .sysclkBox = 9705, .targetBox = 8083, .changeClock = 9707};

// IE bit 6 and XBR0 bit 1.
const pages::SpiBinding kSpi0 = {
    .dialogId = 9894, .name = "SPI0", .cfg = 0, .cn = 1, .ckr = 2, .resetFirst = 0, .resetLast = 2,
    .intReg = 4, .intMask = 0x40, .xbarReg = 11, .xbarMask = 0x02,
    .enable = 9761, .slave = 9753, .master = 9754, .firstEdge = 9755, .secondEdge = 9756,
    .idleLow = 9759, .idleHigh = 9760, .intText = 9768, .configureInt = 9767,
    .threeWire = 9762, .fourWireSlave = 9763, .singleMaster = 9764, .nss = 9765, .sckRate = 9758,
    .changeSck = 9757, .ckrBox = 9766, .xbarText = 9787, .configurePortIO = kConfigurePortIO,
    .calculator = &kSckCalculator, .wireModeRefusal = pages::kWireModeRefusalJoined,
    .modeGroup = "SPI Mode", .phaseGroup = "SPI Clock Phase", .polarityGroup = "SPI Clock Polarity",
    .wireGroup = "Slave Mode Select",
};

void AddTemplates(CResourceModule& module) {
    // The binding's timeout positions 12, 13 and 14 are the control and reload positions of
    // kTimer3 in TimerPages; if they drift apart, this page reads the wrong timer registers.
    module.AddDialog(pages::SmbusTemplate(kSmbus, kPreview));
    module.AddDialog(pages::UartTemplate(kUart0, kPreview));
    // The binding's interrupt bit, 0x40 at position 4, is the SPI0 row of kSources in
    // InterruptPages, so both pages show the same enable.
    module.AddDialog(pages::SpiTemplate(kSpi0, kPreview));
    // Takes no preview id, unlike the three pages, since it is a calculator dialog opened from the
    // SPI page through the binding's pointer. With SYSCLK at 24.5 MHz and a target of 1.225 MHz,
    // the formula gives 24.5 / 2.45 - 1 = 9; a target of half SYSCLK gives 0.
    module.AddDialog(pages::SckCalculatorTemplate(kSckCalculator));
}

// The timers go along because these pages depend on them: UART0 takes its baud rate from Timer 1,
// and the SMBus timeout comes from Timer 3.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_VANTOR_UART,
     [](CDeviceView& view) { pages::RunSerialSheetOf<CUart0PropPage>(view, "UARTs", kUART, kTimers); }},
    {Registry(), ID_VANTOR_SMBUS,
     [](CDeviceView& view) { pages::RunSerialSheetOf<CSMBusPropPage>(view, "SMBus", kSMBus, kTimers); }},
    {Registry(), ID_VANTOR_SPI,
     [](CDeviceView& view) {
         pages::RunSerialSheetOf<CSpi0PropPage>(view, "Enhanced Serial Peripheral Interface", kSPI, kTimers);
     }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CSMBusPropPage, CSmbusPage, kSmbus, kContext)

IMPLEMENT_FAMILY_CLASS(CUart0PropPage, CUartPage, kUart0, kContext)

IMPLEMENT_FAMILY_CLASS(CSpi0PropPage, CSpiPage, kSpi0, kContext)

} // namespace vantor
