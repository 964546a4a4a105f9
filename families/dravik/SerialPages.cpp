/*
 * Describes the UART0, SMBus and SPI0 pages as constant binding tables of control ids and register
 * positions, which the shared serial engines interpret. Each binding is used twice, by the
 * template builder that lays out the dialog and by the page class that runs it, so an id changed
 * in the table changes in both. A menu command opens a one-page sheet on its own peripheral record
 * together with the timers record.
 */
#include "SerialPages.h"

#include "Context.h"
#include "DravikDocs.h"
#include "DravikView.h"

namespace dravik {

namespace {

// The button has this id in all three dialogs. That is no clash, because ids need to be unique
// only within one dialog.
constexpr UINT kConfigurePortIO = 9221;
// Timers: CKCON 2, TH0 5, TH1 6, TMR2RLL 8, TMR2RLH 9. Interrupts: IE 0, EIE1 2. Port I/O: XBR0 9.
constexpr pages::SerialRecords kRecords = {.eie1 = 2, .ie = 0, .xbr0 = 9};

// UART0 on SCON0, clocked by Timer 1.
const pages::UartBinding kUart0 = {
    .dialogId = 9030, .bit8 = 9014, .bit9 = 9015, .stopIgnored = 9098, .stopChecked = 9099,
    .ninthIgnored = 9100, .ninthChecked = 9101, .reception = 9102, .configureInterrupts = 9103,
    .configureBaudRate = 9104, .configurePortIO = kConfigurePortIO, .baudRateBox = 9117,
    .interruptText = 9196, .crossbarText = 9220, .scon0 = 0, .records = kRecords,
};

// SMB0CF, SMB0ADR, SMB0ADM: the slave address bits 7 to 1 are 9005 to 9011. Timer 3 times the SCL
// low timeout; unchecking its detection keeps the clock source.
const pages::SmbusBinding kSmbus = {
    .dialogId = 9092, .enable = 9306, .inhibitSlave = 9307, .extendedHold = 9308, .sclTimeout = 9309,
    .freeTimeout = 9310, .timeoutText = 9242, .configureTimeoutTimer = 9312, .crossbarText = 9311,
    .configurePortIO = kConfigurePortIO, .interruptText = 9313, .configureInterrupts = 9315,
    .sourceFirst = 9316, .sourceLast = 9319, .bitRateBox = 9121, .minSclText = 9323, .configureBitRate = 9314,
    .hardwareAck = 9004, .ignoreGeneralCall = 9448, .recognizeGeneralCall = 9449, .addressBit7 = 9005,
    .addressBit1 = 9011, .smb0cf = 0, .smb0adr = 1, .smb0adm = 2, .records = kRecords,
    .timeoutReloadLow = 13, .timeoutReloadHigh = 14, .timeoutTimer = "Timer 3", .timeoutTimerPage = 3, .timeoutControl = 12, .timeoutExtMask = 0x03,
    .portIOAlone = true,
    .rateColumnExtra = 8, // the SCL low time of a 10 kHz SYSCLK
};

// The calculator's boxes as the timer calculators'.
const pages::SckCalculatorBinding kSckCalculator = {
    .dialogId = 9050, .sysclkBox = 9116, .targetBox = 9118, .changeClock = 9112};

// IE bit 6 and XBR0 bit 1.
const pages::SpiBinding kSpi0 = {
    .dialogId = 9049, .name = "SPI0", .cfg = 0, .cn = 1, .ckr = 2, .resetFirst = 0, .resetLast = 2,
    .intReg = 0, .intMask = 0x40, .xbarReg = 9, .xbarMask = 0x02,
    .enable = 9191, .slave = 9183, .master = 9184, .firstEdge = 9185, .secondEdge = 9186,
    .idleLow = 9189, .idleHigh = 9190, .intText = 9199, .configureInt = 9198,
    .threeWire = 9192, .fourWireSlave = 9193, .singleMaster = 9194, .nss = 9195, .sckRate = 9188,
    .changeSck = 9187, .ckrBox = 9197, .xbarText = 9226, .configurePortIO = kConfigurePortIO,
    .calculator = &kSckCalculator, .wireModeRefusal = pages::kWireModeRefusalJoined,
    .modeGroup = "SPI Mode", .phaseGroup = "SPI Clock Phase", .polarityGroup = "SPI Clock Polarity",
    .wireGroup = "Slave Mode Select",
};

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::SmbusTemplate(kSmbus, kPreview));
    module.AddDialog(pages::UartTemplate(kUart0, kPreview));
    module.AddDialog(pages::SpiTemplate(kSpi0, kPreview));
    // The calculator has no menu command; kSpi0 reaches it through its calculator pointer. It is a
    // plain input dialog and takes no preview id.
    module.AddDialog(pages::SckCalculatorTemplate(kSckCalculator));
}

// Nothing here reads the array by name: constructing its entries with Registry() ties the commands
// and the template function to the family.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_DRAVIK_UART,
     [](CDeviceView& view) { pages::RunSerialSheetOf<CUart0PropPage>(view, "UARTs", kUART, kTimers); }},
    {Registry(), ID_DRAVIK_SMBUS,
     [](CDeviceView& view) { pages::RunSerialSheetOf<CSMBusPropPage>(view, "SMBus", kSMBus, kTimers); }},
    {Registry(), ID_DRAVIK_SPI,
     [](CDeviceView& view) {
         // The registers kSpi0 names are positions 0 to 2 of the SPI record, IE at 0 of the
         // interrupts and XBR0 at 9 of the port I/O.
         pages::RunSerialSheetOf<CSpi0PropPage>(view, "Enhanced Serial Peripheral Interface", kSPI, kTimers);
     }},
    {Registry(), &AddTemplates},
};

} // namespace

// These stand outside the unnamed namespace because SerialPages.h declares the classes in dravik,
// and below the bindings because they name them.
IMPLEMENT_FAMILY_CLASS(CSMBusPropPage, CSmbusPage, kSmbus, kContext)

IMPLEMENT_FAMILY_CLASS(CUart0PropPage, CUartPage, kUart0, kContext)

IMPLEMENT_FAMILY_CLASS(CSpi0PropPage, CSpiPage, kSpi0, kContext)

} // namespace dravik
