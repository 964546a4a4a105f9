/*
 * Describes the SMBus, UART0 and SPI0 pages as constant bindings of control ids, register
 * positions and masks, which common page engines interpret. A menu command looked up in the
 * registry opens a sheet on the peripheral's record and also hands over the timer record. The SPI
 * binding points to a clock rate calculator with a dialog of its own. Register positions must
 * agree with the order of the register tables.
 */
#include "SerialPages.h"

#include "Calculators.h"
#include "Context.h"
#include "PeripheralCommand.h"
#include "QuenmarDocs.h"
#include "QuenmarView.h"

namespace quenmar {

using pages::CSmbusPage;
using pages::CSpiPage;
using pages::CUartPage;

namespace {

// Bound as configurePortIO by the SMBus, UART and SPI pages alike, so the three dialogs have to
// keep the same id.
constexpr UINT kConfigurePortIO = 16594;
// Port I/O: XBR0 at 13.
constexpr int kXbr0 = 13;
// Used by the SMBus and UART bindings; the SPI binding names the register and its mask itself. The
// position follows from the port table: P3SKIP is 12, so XBR0 is 13.
constexpr pages::SerialRecords kRecords = {.xbr0 = kXbr0};

// SMB0CF alone: no slave address, start detection or SFR paging; the timeout text shows only
// while timeout detection is on. Timer 3 times the SCL low timeout.
const pages::SmbusBinding kSmbus = {
    .dialogId = 16804, .enable = 16748, .inhibitSlave = 16749, .extendedHold = 16750, .sclTimeout = 16751,
    .freeTimeout = 16752, .timeoutText = 16663, .configureTimeoutTimer = 16754, .crossbarText = 16753,
    .configurePortIO = kConfigurePortIO, .interruptText = 16755, .configureInterrupts = 16757,
    .sourceFirst = 16758, .sourceLast = 16761, .bitRateBox = 16483, .minSclText = 16765, .configureBitRate = 16756,
    .hardwareAck = 0, .ignoreGeneralCall = 0, .recognizeGeneralCall = 0, .addressBit7 = 0, .addressBit1 = 0,
    .smb0cf = 0, .smb0adr = -1, .smb0adm = -1, .records = kRecords,
    .timeoutReloadLow = 13, .timeoutReloadHigh = 14, .timeoutTimer = "Timer 3", .timeoutTimerPage = 3,
    .resetFirst = 0, .resetLast = 0, .timeoutControl = 12, .slaveAddress = false, .timeoutStatusAlways = false,
    .groupsByFunction = true, .extendedHoldGroup = "SDA Extended Setup and Hold Times",
};

// UART0 on SCON0, clocked by Timer 1.
const pages::UartBinding kUart0 = {
    .dialogId = 16821, .bit8 = 16404, .bit9 = 16405, .stopIgnored = 16463, .stopChecked = 16464,
    .ninthIgnored = 16465, .ninthChecked = 16466, .reception = 16467, .configureInterrupts = 16468,
    .configureBaudRate = 16470, .configurePortIO = kConfigurePortIO, .baudRateBox = kCalcTargetBox,
    .interruptText = 16557, .crossbarText = 16592, .scon0 = 0, .records = kRecords,
};

// kSpi0 keeps the address of this object, so it has to live as long as that binding and be
// declared before it.
const pages::SckCalculatorBinding kSckCalculator = {
    .dialogId = 16798, .sysclkBox = kCalcSysclkBox, .targetBox = kCalcTargetBox, .changeClock = kCalcChangeClock};

// IE bit 6 and XBR0 bit 1.
const pages::SpiBinding kSpi0 = {
    .dialogId = 16797, .name = "SPI0", .cfg = 0, .cn = 1, .ckr = 2, .resetFirst = 0, .resetLast = 2,
    .intReg = 6, .intMask = 0x40, .xbarReg = kXbr0, .xbarMask = 0x02,
    .enable = 16552, .slave = 16544, .master = 16545, .firstEdge = 16546, .secondEdge = 16547,
    .idleLow = 16550, .idleHigh = 16551, .intText = 16560, .configureInt = 16559,
    .threeWire = 16553, .fourWireSlave = 16554, .singleMaster = 16555, .nss = 16556, .sckRate = 16549,
    .changeSck = 16548, .ckrBox = 16558, .xbarText = 16603, .configurePortIO = kConfigurePortIO,
    .calculator = &kSckCalculator, .wireModeRefusal = pages::kWireModeRefusalJoined,
    .modeGroup = "SPI Mode", .phaseGroup = "SPI Clock Phase", .polarityGroup = "SPI Clock Polarity",
    .wireGroup = "Slave Mode Select",
};

// The calculator is a separate dialog reached through the SPI binding, so its template is added
// beside the pages; unlike theirs it takes no preview argument.
void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::SmbusTemplate(kSmbus, kPreview));
    module.AddDialog(pages::UartTemplate(kUart0, kPreview));
    module.AddDialog(pages::SpiTemplate(kSpi0, kPreview));
    module.AddDialog(pages::SckCalculatorTemplate(kSckCalculator));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_QUENMAR_SMBUS, [](CDeviceView& view) {
         // The SMBus binding refers to Timer 3 by positions 12 to 14, which are positions in the
         // kTimers record and not in kSMBus.
         pages::RunSerialSheetOf<CSMBusPropPage>(view, "SMBus", kSMBus, kTimers);
     }},
    {Registry(), ID_QUENMAR_UART, [](CDeviceView& view) {
         // Timer 1 clocks UART0, so its settings belong to the baud rate and the timer record goes
         // along.
         pages::RunSerialSheetOf<CUart0PropPage>(view, "UARTs", kUART, kTimers);
     }},
    {Registry(), ID_QUENMAR_SPI,
     [](CDeviceView& view) {
         // kSpi0 names no timer register; the timer record is passed here because the runner is
         // the same one the other two sheets use.
         pages::RunSerialSheetOf<CSpi0PropPage>(view, "Enhanced Serial Peripheral Interface", kSPI, kTimers);
     }},
    {Registry(), &AddTemplates},
};

} // namespace

// These definitions follow the bindings they name; the page classes differ in engine and binding
// and share kContext.
IMPLEMENT_FAMILY_CLASS(CSMBusPropPage, CSmbusPage, kSmbus, kContext)

IMPLEMENT_FAMILY_CLASS(CUart0PropPage, CUartPage, kUart0, kContext)

IMPLEMENT_FAMILY_CLASS(CSpi0PropPage, CSpiPage, kSpi0, kContext)

} // namespace quenmar
