#include "TimerPages.h"

#include "Context.h"
#include "SolvekDocs.h"
#include "SolvekView.h"

namespace solvek {

using pages::CT2conTimerPage;
using pages::CTimer01Page;
using pages::CTimeoutTimer3Page;

namespace {

// CKCON, TCON, TMOD, the Timer 0/1 bytes, T2CON .. TH2, TMR3CN .. TMR3H; Reset on any timer page
// restores all 17.
constexpr pages::TimerRegisters kTimerRegs = {.tcon = 1, .tmod = 2, .ckcon = 0, .count = 17};
constexpr int kT2con = 7, kRcap2l = 8, kRcap2h = 9, kTl2 = 10, kTh2 = 11;
constexpr int kTmr3cn = 12, kTmr3rll = 13, kTmr3rlh = 14, kTmr3l = 15, kTmr3h = 16;

// Interrupt record: IE, EIE2; port I/O record: XBR1; UART record: PCON.
constexpr int kIe = 0, kEie2 = 3, kXbr1 = 5, kPcon = 0;

constexpr pages::RcapTimerRegisters kTimer2Regs[1] = {
    {.cn = kT2con, .cf = -1, .rcapl = kRcap2l, .rcaph = kRcap2h, .l = kTl2, .h = kTh2}};

// "T1" on TH1 with the PCON doubler, "T2" on RCAP2 and CKCON bit 5.
const pages::RateCalculatorBinding kBaudRateCalculator = {.dialogId = 15222,
                                                          .sysclkBox = 15184,
                                                          .targetBox = 15251,
                                                          .changeClock = 15185,
                                                          .regs = kTimerRegs,
                                                          .timer1SysclkBit = 0x10,
                                                          .reloadTimers = kTimer2Regs,
                                                          .reloadTimerCount = 1,
                                                          .uartDoublerReg = kPcon,
                                                          .uartDoublerBit = 0x80,
                                                          .timer2SysclkBit = 0x20};

const pages::Timer01Binding kTimer0 = {
    .dialogId = 15219,
    .timer = 0,
    .modeFirst = 15225,
    .prescalerFirst = 0,
    .sourceSysclk = 0,
    .sourcePrescaled = 15236,
    .sourceExternal = 15237,
    .configureExternal = 15244,
    .configureInterrupts = 15241,
    .interruptText = 15252,
    .enable = 15231,
    .gate = 15232,
    .level = 15233,
    .edge = 15234,
    .pinText = 15254,
    .configureInt = 15247,
    .enableTH0 = 15249,
    .thBox = 15248,
    .tlBox = 15238,
    .bitRateBox = 0,
    .changeBitRate = 0,
    .regs = kTimerRegs,
    .it01cf = -1,
    .ie = kIe,
    .pinCrossbarReg = kXbr1,
    .pinCrossbarBit = 0x04,
    .sysclkBit = 0x08,
    .prescalerSysclk = 15230,
    .prescalerDiv12 = 15229,
};

const pages::Timer01Binding kTimer1 = {
    .dialogId = 15221,
    .timer = 1,
    .modeFirst = 15225,
    .prescalerFirst = 0,
    .sourceSysclk = 0,
    .sourcePrescaled = 15236,
    .sourceExternal = 15237,
    .configureExternal = 15243,
    .configureInterrupts = 15241,
    .interruptText = 15253,
    .enable = 15246,
    .gate = 15245,
    .level = 15239,
    .edge = 15240,
    .pinText = 15255,
    .configureInt = 15242,
    .thBox = 15161,
    .tlBox = 15164,
    .baudBox = 15251,
    .changeBaud = 15250,
    .bitRateBox = 0,
    .changeBitRate = 0,
    .regs = kTimerRegs,
    .it01cf = -1,
    .ie = kIe,
    .baudRateCalculator = &kBaudRateCalculator,
    .pinCrossbarReg = kXbr1,
    .pinCrossbarBit = 0x10,
    .uartId = kUART,
    .sysclkBit = 0x10,
    .plainGateBox = true,
    .prescalerSysclk = 15230,
    .prescalerDiv12 = 15229,
    .uartDoublerReg = kPcon,
    .uartDoublerBit = 0x80,
};

const pages::T2conTimerBinding kTimer2 = {.dialogId = 15223,
                                          .t2con = kT2con,
                                          .rcapl = kRcap2l,
                                          .rcaph = kRcap2h,
                                          .tl = kTl2,
                                          .th = kTh2,
                                          .autoReload = 15225,
                                          .capture = 15226,
                                          .baudGenerator = 15227,
                                          .timerFunction = 15256,
                                          .counterFunction = 15257,
                                          .sysclk = 15236,
                                          .div12 = 15235,
                                          .sysclkBit = 0x20,
                                          .enable = 15213,
                                          .enableEx = 15262,
                                          .receiveClock = 15211,
                                          .transmitClock = 15212,
                                          .thBox = 15258,
                                          .tlBox = 15259,
                                          .rcaphBox = 15260,
                                          .rcaplBox = 15261,
                                          .baudBox = 15251,
                                          .changeBaud = 15250,
                                          .interruptText = 15263,
                                          .configureInterrupts = 15241,
                                          .exText = 15264,
                                          .configureEx = 15265,
                                          .interruptReg = kIe,
                                          .interruptBit = 0x20,
                                          .crossbarReg = kXbr1,
                                          .crossbarBit = 0x40,
                                          .regs = kTimerRegs,
                                          .baudCalculator = &kBaudRateCalculator};

// Timer 3 on TMR3CN; its enable is EIE2 bit 0.
const pages::TimeoutTimer3Binding kTimer3 = {.dialogId = 15224,
                                             .tmr3cn = kTmr3cn,
                                             .tmr3rll = kTmr3rll,
                                             .tmr3rlh = kTmr3rlh,
                                             .tmr3l = kTmr3l,
                                             .tmr3h = kTmr3h,
                                             .sysclk = 15230,
                                             .div12 = 15229,
                                             .enable = 15220,
                                             .hBox = 15215,
                                             .lBox = 15216,
                                             .reloadHBox = 15218,
                                             .reloadLBox = 15217,
                                             .set25ms = 15341,
                                             .timeoutText = 15340,
                                             .interruptText = 15214,
                                             .configureInterrupts = 15241,
                                             .interruptReg = kEie2,
                                             .interruptBit = 0x01,
                                             .regs = kTimerRegs};

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::Timer01Template(kTimer0, kPreview));
    module.AddDialog(pages::Timer01Template(kTimer1, kPreview));
    module.AddDialog(pages::T2conTimerTemplate(kTimer2, kPreview));
    module.AddDialog(pages::TimeoutTimer3Template(kTimer3, kPreview));
    module.AddDialog(pages::BaudRateCalculatorTemplate(kBaudRateCalculator));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_SOLVEK_TIMERS,
     [](CDeviceView& view) {
         pages::RunTimersCommandOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage, CTimer3PropPage>(view, kTimers,
                                                                                                       kContext);
     }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CTimer0PropPage, CTimer01Page, kTimer0, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer1PropPage, CTimer01Page, kTimer1, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer2PropPage, CT2conTimerPage, kTimer2, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer3PropPage, CTimeoutTimer3Page, kTimer3, kContext)

INT_PTR RunTimersSheet(int page, Periph* timers, Periph* interrupts, Periph* portIO) {
    return pages::RunTimerSheetOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage, CTimer3PropPage>(
        page, kTimers, kContext, timers, interrupts, portIO);
}

INT_PTR RunUartTimersSheet(Periph* timers, Periph* interrupts, Periph* portIO, Periph* uart) {
    CTimer1PropPage timer1;
    CTimer2PropPage timer2;
    return pages::RunTimerSheet({&timer1, &timer2}, kTimers, kContext, timers, interrupts, portIO, uart);
}

} // namespace solvek
