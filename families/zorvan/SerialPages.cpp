#include "SerialPages.h"

#include "Context.h"
#include "ZorvanDocs.h"
#include "ZorvanView.h"
#include "PeripheralCommand.h"
#include "TimerPages.h"

namespace zorvan {

using pages::CSmbusCrPage;
using pages::CSstaUartPage;
using pages::CUartPage;
using pages::CSpiPage;

namespace {

// Port I/O record: XBR0 9, XBR2 11.
constexpr int kXbr0 = 9, kXbr2 = 11;

const pages::SckCalculatorBinding kSckCalculator = {
    .dialogId = 6040, .sysclkBox = 6107, .targetBox = 6165, .changeClock = 6117};

// EIE1 bit 0 and XBR0 bit 1; the record carries its SPI0_PAGE switch, so the page adds none.
const pages::SpiBinding kSpi0 = {
    .dialogId = 6039, .name = "SPI0", .cfg = 0, .cn = 1, .ckr = 2, .resetFirst = 0, .resetLast = 2,
    .intReg = 2, .intMask = 0x01, .xbarReg = kXbr0, .xbarMask = 0x02,
    .enable = 6168, .slave = 6160, .master = 6161, .firstEdge = 6162, .secondEdge = 6163,
    .idleLow = 6166, .idleHigh = 6167, .intText = 6176, .configureInt = 6175,
    .threeWire = 6169, .fourWireSlave = 6170, .singleMaster = 6171, .nss = 6172, .sckRate = 6165,
    .changeSck = 6164, .ckrBox = 6174, .xbarText = 6207, .configurePortIO = 6204,
    .calculator = &kSckCalculator,
    .wireModeRefusal = pages::kWireModeRefusalJoined,
    .modeGroup = "SPI Mode", .phaseGroup = "SPI Clock Phase", .polarityGroup = "SPI Clock Polarity",
    .wireGroup = "Slave Mode Select",
};

// The SMBus counts SYSCLK / 4.
const pages::SckCalculatorBinding kSclCalculator = {
    .dialogId = 6038, .sysclkBox = 6107, .targetBox = 6447, .changeClock = 6117, .caption = "Calculate SCL",
    .targetGroup = "Target SCL Frequency", .rangeError = "Error: Invalid SCL Value Using Current SYSCLK Frequency.",
    .smbusClockDivider = 4.0};

// The SCL timeout runs on Timer 3 (TMR3CF 14, RCAP3L 15, RCAP3H 16); EIE1 bit 1 and XBR0 bit 0.
const pages::SmbusCrBinding kSmbus = {
    .dialogId = 6037, .enable = 6334, .sclTimeout = 6335, .freeTimeout = 6336, .timeoutText = 6242,
    .configureTimer = 6338, .interruptText = 6339, .configureInterrupts = 6341, .crBox = 6446, .bitRateBox = 6114,
    .lowTimeText = 6342, .highTimeText = 6344, .configureBitRate = 6340, .crossbarText = 6337,
    .configurePortIO = 6204, .calculator = &kSclCalculator, .timerPage = 3, .timer = "Timer 3", .tmrcf = 14,
    .rcapl = 15, .rcaph = 16, .xbarReg = kXbr0, .clockDivider = 4.0};

// The doubler box serves every timer (its caption on one line).
const pages::SstaUartBinding kUart0 = {
    .dialogId = 6035, .modeFirst = 6058, .reception = 6097, .txFirst = 6407, .rxFirst = 6422, .txRate = 6413,
    .rxRate = 6415, .configureTx = 6100, .configureRx = 6101, .halfRateOff = 6414, .stopIgnored = 6418,
    .stopChecked = 6419, .ninthIgnored = 6420, .ninthChecked = 6421, .interruptText = 6417,
    .configureInterrupts = 6098, .crossbarText = 6416, .configurePortIO = 6204, .xbarReg = kXbr0,
    .runTimers = RunUartTimersSheet, .txIds = {6407, 6409, 6411, 6412}, .receiveLabel = "Receive:"};

// SCON1 with the Timer 1 baud rate (CKCON bit 4 for SYSCLK); EIE2 bit 6 and XBR2 bit 2; Reset
// restores all three registers of the record.
const pages::UartBinding kUart1 = {
    .dialogId = 6036, .bit8 = 6058, .bit9 = 6059, .stopIgnored = 6093, .stopChecked = 6094, .ninthIgnored = 6095,
    .ninthChecked = 6096, .reception = 6097, .configureInterrupts = 6098, .configureBaudRate = 6426,
    .configurePortIO = 6204, .baudRateBox = 6108, .interruptText = 6173, .crossbarText = 6203, .scon0 = 2,
    .number = 1, .intReg = 3, .intMask = 0x40, .xbarReg = kXbr2, .xbarMask = 0x04, .resetFirst = 0, .resetLast = 2,
    .baudRateCaption = "Configure Baud Rate", .timer1SysclkBit = 0x10};

// Both pages on one copy; OK gives SCON0/SSTA0 their UART0_PAGE switch.
void RunUarts(CDeviceView& view) {
    CPeripheralCommand command(view, "UARTs");
    CUart0PropPage uart0;
    CUart1PropPage uart1;
    pages::BindSerialPage(command, uart0, kUART, kTimers);
    pages::BindSerialPage(command, uart1, kUART, kTimers);
    command.BeforeStore([&] { UpdateUartPaging(*uart0.periph); });
    command.Run({kUART});
}

void RunSpi(CDeviceView& view) {
    pages::RunSerialSheetOf<CSpi0PropPage>(view, "Enhanced Serial Peripheral Interface", kSPI, kTimers);
}

void RunSmbus(CDeviceView& view) { pages::RunSerialSheetOf<CSmbusPropPage>(view, "SMBus", kSMBus, kTimers); }

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::SstaUartTemplate(kUart0, kPreview));
    module.AddDialog(pages::UartTemplate(kUart1, kPreview));
    module.AddDialog(pages::SpiTemplate(kSpi0, kPreview));
    module.AddDialog(pages::SckCalculatorTemplate(kSckCalculator));
    module.AddDialog(pages::SmbusCrTemplate(kSmbus, kPreview));
    module.AddDialog(pages::SckCalculatorTemplate(kSclCalculator));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ZORVAN_UARTS, &RunUarts},
    {Registry(), ID_ZORVAN_SPI, &RunSpi},
    {Registry(), ID_ZORVAN_SMBUS, &RunSmbus},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CSpi0PropPage, CSpiPage, kSpi0, kContext)

IMPLEMENT_FAMILY_CLASS(CSmbusPropPage, CSmbusCrPage, kSmbus, kContext)

IMPLEMENT_FAMILY_CLASS(CUart0PropPage, CSstaUartPage, kUart0, kContext)

IMPLEMENT_FAMILY_CLASS(CUart1PropPage, CUartPage, kUart1, kContext)

} // namespace zorvan
