/*
 * Describes UART0, UART1, SPI0 and the SMBus to the shared serial pages as constant tables and
 * registers the commands that open them. Each page table is used twice: AddTemplates builds the
 * dialog from it, and the class macros at the end give it to the page, so the two agree on the
 * control ids. Small numbers such as cfg or scon0 are register positions in a record, not
 * addresses. The two UART pages share one command and one record, while SPI and SMBus each open a
 * sheet with a single page.
 */
#include "SerialPages.h"

#include "Context.h"
#include "ParvikDocs.h"
#include "ParvikView.h"
#include "PeripheralCommand.h"
#include "TimerPages.h"

namespace parvik {

using pages::CSmbusCrPage;
using pages::CSstaUartPage;
using pages::CUartPage;
using pages::CSpiPage;

namespace {

// Port I/O record: XBR0 9, XBR2 11.
constexpr int kXbr0 = 9, kXbr2 = 11;

// The target box has the same id, 5120, as the sckRate box of kSpi0. kSpi0 points at this table,
// so it has to be defined first.
const pages::SckCalculatorBinding kSckCalculator = {
    .dialogId = 5500, .sysclkBox = 5062, .targetBox = 5120, .changeClock = 5070};

// EIE1 bit 0 and XBR0 bit 1; the record carries its SPI0_PAGE switch, so the page adds none.
const pages::SpiBinding kSpi0 = {
    .dialogId = 5498, .name = "SPI0", .cfg = 0, .cn = 1, .ckr = 2, .resetFirst = 0, .resetLast = 2,
    .intReg = 2, .intMask = 0x01, .xbarReg = kXbr0, .xbarMask = 0x02,
    .enable = 5123, .slave = 5115, .master = 5116, .firstEdge = 5117, .secondEdge = 5118,
    .idleLow = 5121, .idleHigh = 5122, .intText = 5131, .configureInt = 5130,
    .threeWire = 5124, .fourWireSlave = 5125, .singleMaster = 5126, .nss = 5127, .sckRate = 5120,
    .changeSck = 5119, .ckrBox = 5129, .xbarText = 5162, .configurePortIO = 5159,
    .calculator = &kSckCalculator,
    .wireModeRefusal = pages::kWireModeRefusalJoined,
    .modeGroup = "SPI Mode", .phaseGroup = "SPI Clock Phase", .polarityGroup = "SPI Clock Polarity",
    .wireGroup = "Slave Mode Select",
};

// The SMBus counts SYSCLK / 4.
const pages::SckCalculatorBinding kSclCalculator = {
    .dialogId = 5538, .sysclkBox = 5062, .targetBox = 5420, .changeClock = 5070, .caption = "Calculate SCL",
    .targetGroup = "Target SCL Frequency", .rangeError = "Error: Invalid SCL Value Using Current SYSCLK Frequency.",
    .smbusClockDivider = 4.0};

// The SCL timeout runs on Timer 3 (TMR3CF 14, RCAP3L 15, RCAP3H 16); EIE1 bit 1 and XBR0 bit 0.
const pages::SmbusCrBinding kSmbus = {
    .dialogId = 5539, .enable = 5298, .sclTimeout = 5299, .freeTimeout = 5300, .timeoutText = 5199,
    .configureTimer = 5303, .interruptText = 5304, .configureInterrupts = 5306, .crBox = 5419, .bitRateBox = 5069,
    .lowTimeText = 5307, .highTimeText = 5309, .configureBitRate = 5305, .crossbarText = 5301,
    .configurePortIO = 5159, .calculator = &kSclCalculator, .timerPage = 3, .timer = "Timer 3", .tmrcf = 14,
    .rcapl = 15, .rcaph = 16, .xbarReg = kXbr0, .clockDivider = 4.0};

// The transmit buttons have gaps in their ids (5380, 5382, 5384, 5385), so txFirst cannot stand
// for a run and txIds lists them one by one. The receive buttons run from 5395 to 5398 without a
// gap.
const pages::SstaUartBinding kUart0 = {
    .dialogId = 5536, .modeFirst = 5012, .reception = 5052, .txFirst = 5380, .rxFirst = 5395, .txRate = 5386,
    .rxRate = 5388, .configureTx = 5055, .configureRx = 5056, .halfRateOff = 5387, .stopIgnored = 5391,
    .stopChecked = 5392, .ninthIgnored = 5393, .ninthChecked = 5394, .interruptText = 5390,
    .configureInterrupts = 5053, .crossbarText = 5389, .configurePortIO = 5159, .xbarReg = kXbr0,
    .runTimers = RunUartTimersSheet, .txIds = {5380, 5382, 5384, 5385}, .receiveLabel = "Receive:",
    .doublerText = "Disable Baud Rate / 2\n(Timer 1 Only)", .doublerFollowsTimer1 = true};

// SCON1 with the Timer 1 baud rate (CKCON bit 4 for SYSCLK); EIE2 bit 6 and XBR2 bit 2; Reset
// restores all three registers of the record.
const pages::UartBinding kUart1 = {
    .dialogId = 5537, .bit8 = 5012, .bit9 = 5013, .stopIgnored = 5048, .stopChecked = 5049, .ninthIgnored = 5050,
    .ninthChecked = 5051, .reception = 5052, .configureInterrupts = 5053, .configureBaudRate = 5399,
    .configurePortIO = 5159, .baudRateBox = 5063, .interruptText = 5128, .crossbarText = 5158, .scon0 = 2,
    .number = 1, .intReg = 3, .intMask = 0x40, .xbarReg = kXbr2, .xbarMask = 0x04, .resetFirst = 0, .resetLast = 2,
    .baudRateCaption = "Configure Baud Rate", .timer1SysclkBit = 0x10};

// Both pages on one copy; OK gives SCON0/SSTA0 their UART0_PAGE switch.
void RunUarts(CDeviceView& view) {
    CPeripheralCommand command(view, "UARTs");
    CUart0PropPage uart0;
    CUart1PropPage uart1;
    pages::BindSerialPage(command, uart0, kUART, kTimers);
    pages::BindSerialPage(command, uart1, kUART, kTimers);
    // Set before Run, as the hook acts when the record is stored. It reaches the record through
    // uart0, but both pages are bound to the same one, so edits made on the UART1 page are covered
    // too.
    command.BeforeStore([&] { UpdateUartPaging(*uart0.periph); });
    command.Run({kUART});
}

// With one page and no hook before storing, the shared helper is enough; RunUarts needs the longer
// form for both reasons.
void RunSpi(CDeviceView& view) {
    pages::RunSerialSheetOf<CSpi0PropPage>(view, "Enhanced Serial Peripheral Interface", kSPI, kTimers);
}

void RunSmbus(CDeviceView& view) { pages::RunSerialSheetOf<CSmbusPropPage>(view, "SMBus", kSMBus, kTimers); }

// The two calculators take no kPreview, as they are plain dialogs without a code preview. They
// share one template function and differ by table: 5500 for SCK, 5538 for SCL.
void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::SstaUartTemplate(kUart0, kPreview));
    module.AddDialog(pages::UartTemplate(kUart1, kPreview));
    module.AddDialog(pages::SpiTemplate(kSpi0, kPreview));
    module.AddDialog(pages::SckCalculatorTemplate(kSckCalculator));
    module.AddDialog(pages::SmbusCrTemplate(kSmbus, kPreview));
    module.AddDialog(pages::SckCalculatorTemplate(kSclCalculator));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_PARVIK_UARTS, &RunUarts},
    {Registry(), ID_PARVIK_SPI, &RunSpi},
    {Registry(), ID_PARVIK_SMBUS, &RunSmbus},
    {Registry(), &AddTemplates},
};

} // namespace

// The tables have internal linkage, so these lines must stay in the same source as the tables they
// name.
IMPLEMENT_FAMILY_CLASS(CSpi0PropPage, CSpiPage, kSpi0, kContext)

IMPLEMENT_FAMILY_CLASS(CSmbusPropPage, CSmbusCrPage, kSmbus, kContext)

IMPLEMENT_FAMILY_CLASS(CUart0PropPage, CSstaUartPage, kUart0, kContext)

IMPLEMENT_FAMILY_CLASS(CUart1PropPage, CUartPage, kUart1, kContext)

} // namespace parvik
