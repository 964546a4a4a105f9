#include "SerialPages.h"

#include "Context.h"
#include "SolvekDocs.h"
#include "SolvekView.h"
#include "TimerPages.h"

namespace solvek {

using pages::CSmbusCrPage;
using pages::CSstaUartPage;
using pages::CSpiPage;

namespace {

// Interrupt record: IE, EIE1; port I/O record: XBR0.
constexpr int kIe = 0, kEie1 = 2, kXbr0 = 4;

// PCON and SCON; each direction on Timer 2 by T2CON bits 4 and 5 (RCAP2L 8, RCAP2H 9), else on
// Timer 1 (CKCON 0 bit 4, TH1 6); the doubler on PCON bit 7; IE bit 4 and XBR0 bit 2.
const pages::SstaUartBinding kUart = {
    .dialogId = 15277, .modeFirst = 15225, .reception = 15278, .txFirst = 0, .rxFirst = 0, .txRate = 15276,
    .rxRate = 15280, .configureTx = 15281, .configureRx = 0, .halfRateOff = 15266, .stopIgnored = 15269,
    .stopChecked = 15271, .ninthIgnored = 15272, .ninthChecked = 15275, .interruptText = 15267,
    .configureInterrupts = 15279, .crossbarText = 15273, .configurePortIO = 15079, .scon0 = 1, .ssta0 = 0,
    .resetFirst = 0, .resetLast = 1, .ckcon = 0, .th1 = 6, .timer1SysclkBit = 0x10, .tmrcf = {-1, -1, -1},
    .rcapl = {8, -1, -1}, .rcaph = {9, -1, -1}, .intReg = kIe, .intMask = 0x10, .xbarReg = kXbr0, .xbarMask = 0x04,
    .runTimers = RunUartTimersSheet, .t2con = 7, .timer1TwoWay = true, .doublerReg = 0, .doublerBit = 0x80,
    .doublerText = "Enable Baud Rate Doubler", .name = "UART"};

const pages::SckCalculatorBinding kSckCalculator = {
    .dialogId = 15183, .sysclkBox = 15184, .targetBox = 15191, .changeClock = 15185};

// EIE1 bit 0 and XBR0 bit 1; no wire modes; master on SPI0CN bit 1, phase and polarity on SPI0CFG
// bits 7 and 6.
const pages::SpiBinding kSpi0 = {
    .dialogId = 15182, .name = "SPI0", .cfg = 0, .cn = 1, .ckr = 2, .resetFirst = 0, .resetLast = 2,
    .intReg = kEie1, .intMask = 0x01, .xbarReg = kXbr0, .xbarMask = 0x02,
    .enable = 15194, .slave = 15186, .master = 15187, .firstEdge = 15188, .secondEdge = 15189,
    .idleLow = 15192, .idleHigh = 15193, .intText = 15197, .configureInt = 15196,
    .threeWire = 0, .fourWireSlave = 0, .singleMaster = 0, .nss = 0, .sckRate = 15191,
    .changeSck = 15190, .ckrBox = 15195, .xbarText = 15198, .configurePortIO = 15079,
    .calculator = &kSckCalculator, .masterInCn = true, .masterBit = 0x02, .secondEdgeBit = 0x80,
    .idleHighBit = 0x40};

const pages::SckCalculatorBinding kSclCalculator = {
    .dialogId = 15327, .sysclkBox = 15184, .targetBox = 15343, .changeClock = 15185, .caption = "Calculate SCL",
    .targetGroup = "Target SCL Frequency", .rangeError = "Error: Invalid SCL Value Using Current SYSCLK Frequency."};

// The SCL timeout runs on Timer 3 (TMR3CN 12 with its SYSCLK bit 1, TMR3RLL 13, TMR3RLH 14);
// EIE1 bit 1 and XBR0 bit 0.
const pages::SmbusCrBinding kSmbus = {
    .dialogId = 15326, .enable = 15330, .sclTimeout = 15331, .freeTimeout = 15332, .timeoutText = 15329,
    .configureTimer = 15334, .interruptText = 15335, .configureInterrupts = 15337, .crBox = 15342,
    .bitRateBox = 15328, .lowTimeText = 15338, .highTimeText = 15339, .configureBitRate = 15336,
    .crossbarText = 15333, .configurePortIO = 15079, .calculator = &kSclCalculator, .timerPage = 3,
    .timer = "Timer 3", .tmrcf = 12, .rcapl = 13, .rcaph = 14, .timerSysclkBit = 0x02, .intReg = kEie1,
    .intMask = 0x02, .xbarReg = kXbr0, .xbarMask = 0x01};

void RunUart(CDeviceView& view) { pages::RunSerialSheetOf<CUartPropPage>(view, "UART", kUART, kTimers); }

void RunSpi(CDeviceView& view) {
    pages::RunSerialSheetOf<CSpi0PropPage>(view, "Enhanced Serial Peripheral Interface", kSPI, kTimers);
}

void RunSmbus(CDeviceView& view) { pages::RunSerialSheetOf<CSmbusPropPage>(view, "SMBus", kSMBus, kTimers); }

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::SstaUartTemplate(kUart, kPreview));
    module.AddDialog(pages::SpiTemplate(kSpi0, kPreview));
    module.AddDialog(pages::SckCalculatorTemplate(kSckCalculator));
    module.AddDialog(pages::SmbusCrTemplate(kSmbus, kPreview));
    module.AddDialog(pages::SckCalculatorTemplate(kSclCalculator));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_SOLVEK_UART, &RunUart},
    {Registry(), ID_SOLVEK_SPI, &RunSpi},
    {Registry(), ID_SOLVEK_SMBUS, &RunSmbus},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CUartPropPage, CSstaUartPage, kUart, kContext)

IMPLEMENT_FAMILY_CLASS(CSpi0PropPage, CSpiPage, kSpi0, kContext)

IMPLEMENT_FAMILY_CLASS(CSmbusPropPage, CSmbusCrPage, kSmbus, kContext)

} // namespace solvek
