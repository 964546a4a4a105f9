#include "SerialPages.h"

#include "BelvorDocs.h"
#include "BelvorView.h"
#include "Context.h"
#include "TimerPages.h"

namespace belvor {

using pages::CSmbusCrPage;
using pages::CSpiPage;
using pages::CSstaUartPage;

namespace {

// Interrupt record: IE, EIE1, EIE2; port I/O record: XBR0, XBR2.
constexpr int kIe = 0, kEie1 = 2, kEie2 = 3, kXbr0 = 6, kXbr2 = 8;

// "Configure Baud Rate": Timer 1 with the UART's reload timer, lending the page's UART record.
INT_PTR RunUart0Timers(Periph* timers, Periph* interrupts, Periph* portIO, Periph* uart) {
    return pages::RunTimerSheetsOf<CTimer1PropPage, CTimer2PropPage>(kTimers, kContext, timers, interrupts, portIO,
                                                                     uart);
}

INT_PTR RunUart1Timers(Periph* timers, Periph* interrupts, Periph* portIO, Periph* uart) {
    return pages::RunTimerSheetsOf<CTimer1PropPage, CTimer4PropPage>(kTimers, kContext, timers, interrupts, portIO,
                                                                     uart);
}

// SCON0 with PCON bit 7; each direction on Timer 2 by T2CON bits 4 and 5 (RCAP2L 8, RCAP2H 9,
// SYSCLK / 32), else on Timer 1 (SYSCLK by CKCON 0 bit 4, else SYSCLK / 12; TH1 6); IE bit 4 and
// XBR0 bit 2. Reset restores PCON, SCON0 and SCON1 with the status-indicator texts.
const pages::SstaUartBinding kUart0 = {
    .dialogId = 2079, .modeFirst = 2088, .reception = 2126, .txFirst = 0, .rxFirst = 0, .txRate = 2062,
    .rxRate = 2142, .configureTx = 2417, .configureRx = 0, .halfRateOff = 2010, .stopIgnored = 2016,
    .stopChecked = 2018, .ninthIgnored = 2020, .ninthChecked = 2024, .interruptText = 2014,
    .configureInterrupts = 2127, .crossbarText = 2022, .configurePortIO = 2225, .scon0 = 1, .ssta0 = 0,
    .resetFirst = 0, .resetLast = 2, .ckcon = 0, .th1 = 6, .timer1SysclkBit = 0x10, .tmrcf = {-1, -1, -1},
    .rcapl = {8, -1, -1}, .rcaph = {9, -1, -1}, .intReg = kIe, .intMask = 0x10, .xbarReg = kXbr0, .xbarMask = 0x04,
    .runTimers = RunUart0Timers, .receiveLabel = "Receive:", .t2con = 7, .timer1TwoWay = true, .doublerReg = 0,
    .doublerBit = 0x80, .name = "UART0", .reloadDivisor = 32, .riName = "RI0", .statusIndicator = 2012,
    .statusIndicatorText = "Forward SM00 to FE0\nForward SM10 to RXOV0\nForward SM20 to TXCOL0",
    .statusIndicatorC = "    PCON      |= 0x40;", .statusIndicatorAsm = "    orl  PCON,      #040h"};

// SCON1 with PCON bit 4 on Timer 1 or Timer 4 (T4CON 17, RCAP4L 18, RCAP4H 19); EIE2 bit 6 and
// XBR2 bit 2.
const pages::SstaUartBinding kUart1 = {
    .dialogId = 2078, .modeFirst = 2088, .reception = 2126, .txFirst = 0, .rxFirst = 0, .txRate = 2062,
    .rxRate = 2142, .configureTx = 2417, .configureRx = 0, .halfRateOff = 2010, .stopIgnored = 2122,
    .stopChecked = 2123, .ninthIgnored = 2124, .ninthChecked = 2125, .interruptText = 2195,
    .configureInterrupts = 2127, .crossbarText = 2224, .configurePortIO = 2225, .scon0 = 2, .ssta0 = 0,
    .resetFirst = 0, .resetLast = 2, .ckcon = 0, .th1 = 6, .timer1SysclkBit = 0x10, .tmrcf = {-1, -1, -1},
    .rcapl = {18, -1, -1}, .rcaph = {19, -1, -1}, .intReg = kEie2, .intMask = 0x40, .xbarReg = kXbr2,
    .xbarMask = 0x04, .runTimers = RunUart1Timers, .receiveLabel = "Receive:", .t2con = 17, .timer1TwoWay = true,
    .doublerReg = 0, .doublerBit = 0x10, .name = "UART1", .reloadDivisor = 32, .riName = "RI1", .statusIndicator = 2012,
    .statusIndicatorText = "Forward SM01 to FE1\nForward SM11 to RXOV1\nForward SM21 to TXCOL1",
    .statusIndicatorC = "    PCON      |= 0x08;", .statusIndicatorAsm = "    orl  PCON,      #008h"};

// The SCK and SCL calculators take ids of their own (dialogs 2520 and 2522, targets 2521 and 2523).
const pages::SckCalculatorBinding kSckCalculator = {
    .dialogId = 2520, .sysclkBox = 2135, .targetBox = 2521, .changeClock = 2143};

// EIE1 bit 0 and XBR0 bit 1; no wire modes; master on SPI0CN bit 1, phase and polarity on SPI0CFG
// bits 7 and 6.
const pages::SpiBinding kSpi0 = {
    .dialogId = 2065, .name = "SPI0", .cfg = 0, .cn = 1, .ckr = 2, .resetFirst = 0, .resetLast = 2,
    .intReg = kEie1, .intMask = 0x01, .xbarReg = kXbr0, .xbarMask = 0x02,
    .enable = 2194, .slave = 2186, .master = 2187, .firstEdge = 2188, .secondEdge = 2189,
    .idleLow = 2192, .idleHigh = 2193, .intText = 2198, .configureInt = 2197,
    .threeWire = 0, .fourWireSlave = 0, .singleMaster = 0, .nss = 0, .sckRate = 2191,
    .changeSck = 2190, .ckrBox = 2196, .xbarText = 2228, .configurePortIO = 2225,
    .calculator = &kSckCalculator, .masterInCn = true, .masterBit = 0x02, .secondEdgeBit = 0x80,
    .idleHighBit = 0x40};

const pages::SckCalculatorBinding kSclCalculator = {
    .dialogId = 2522, .sysclkBox = 2135, .targetBox = 2523, .changeClock = 2143, .caption = "Calculate SCL",
    .targetGroup = "Target SCL Frequency", .rangeError = "Error: Invalid SCL Value Using Current SYSCLK Frequency."};

// The SCL timeout runs on Timer 3 (TMR3CN 12: SYSCLK by bit 1, the external oscillator / 8 by
// bit 0; TMR3RLL 13, TMR3RLH 14); EIE1 bit 1 and XBR0 bit 0.
const pages::SmbusCrBinding kSmbus = {
    .dialogId = 2053, .enable = 2353, .sclTimeout = 2354, .freeTimeout = 2355, .timeoutText = 2264,
    .configureTimer = 2357, .interruptText = 2358, .configureInterrupts = 2360, .crBox = 2435,
    .bitRateBox = 2138, .lowTimeText = 2361, .highTimeText = 2362, .configureBitRate = 2359,
    .crossbarText = 2356, .configurePortIO = 2225, .calculator = &kSclCalculator, .timerPage = 3,
    .timer = "Timer 3", .tmrcf = 12, .rcapl = 13, .rcaph = 14, .timerSysclkBit = 0x02, .timerExtBit = 0x01,
    .intReg = kEie1, .intMask = 0x02, .xbarReg = kXbr0, .xbarMask = 0x01};

void RunUarts(CDeviceView& view) { pages::RunSerialSheetOf<CUart0PropPage, CUart1PropPage>(view, "UARTs", kUART, kTimers); }

void RunSpi(CDeviceView& view) {
    pages::RunSerialSheetOf<CSpi0PropPage>(view, "Enhanced Serial Peripheral Interface", kSPI, kTimers);
}

void RunSmbus(CDeviceView& view) { pages::RunSerialSheetOf<CSmbusPropPage>(view, "SMBus", kSMBus, kTimers); }

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::SstaUartTemplate(kUart0, kPreview));
    module.AddDialog(pages::SstaUartTemplate(kUart1, kPreview));
    module.AddDialog(pages::SpiTemplate(kSpi0, kPreview));
    module.AddDialog(pages::SckCalculatorTemplate(kSckCalculator));
    module.AddDialog(pages::SmbusCrTemplate(kSmbus, kPreview));
    module.AddDialog(pages::SckCalculatorTemplate(kSclCalculator));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_BELVOR_UARTS, &RunUarts},
    {Registry(), ID_BELVOR_SPI, &RunSpi},
    {Registry(), ID_BELVOR_SMBUS, &RunSmbus},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CUart0PropPage, CSstaUartPage, kUart0, kContext)

IMPLEMENT_FAMILY_CLASS(CUart1PropPage, CSstaUartPage, kUart1, kContext)

IMPLEMENT_FAMILY_CLASS(CSmbusPropPage, CSmbusCrPage, kSmbus, kContext)

IMPLEMENT_FAMILY_CLASS(CSpi0PropPage, CSpiPage, kSpi0, kContext)

} // namespace belvor
