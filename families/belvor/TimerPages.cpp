/*
 * Binds the five timer pages and their baud rate calculator to control ids and register positions,
 * then registers and opens them. Each binding is used twice: AddTemplates builds the dialog from
 * it, and IMPLEMENT_FAMILY_CLASS hands the same object to the page class, so both work with one
 * set of ids. Register positions index the timers record, the interrupt record, the port I/O
 * record or the UART record, depending on the field. The pages open either from the Timers command
 * on a device view or through RunTimersSheet, on records that the caller passes in.
 */
#include "TimerPages.h"

#include "BelvorDocs.h"
#include "BelvorView.h"
#include "Context.h"

namespace belvor {

using pages::CT2conTimerPage;
using pages::CTimeoutTimer3Page;
using pages::CTimer01Page;

namespace {

// CKCON, TCON, TMOD, the Timer 0/1 bytes, T2CON .. TH2, TMR3CN .. TMR3H, T4CON .. TH4; Reset on
// any timer page restores all 22.
constexpr pages::TimerRegisters kTimerRegs = {.tcon = 1, .tmod = 2, .ckcon = 0, .count = 22};
// These positions follow CKCON, TCON and TMOD at 0 to 2 and the four Timer 0/1 bytes at 3 to 6.
// SerialPages.cpp writes the same positions as plain numbers (7 to 9 for UART0, 17 to 19 for
// UART1), so a change here has to be made there too.
constexpr int kT2con = 7, kRcap2l = 8, kRcap2h = 9, kTl2 = 10, kTh2 = 11;
// The SMBus binding in SerialPages.cpp also reaches this timer, by the plain positions 12, 13 and
// 14.
constexpr int kTmr3cn = 12, kTmr3rll = 13, kTmr3rlh = 14, kTmr3l = 15, kTmr3h = 16;
// TH4 at 21 is the last position, which fits a count of 22 in kTimerRegs. A register added behind
// it needs a larger count, or Reset would stop short of it.
constexpr int kT4con = 17, kRcap4l = 18, kRcap4h = 19, kTl4 = 20, kTh4 = 21;

// Interrupt record: IE, EIE2; port I/O record: XBR1, XBR2; UART record: PCON.
constexpr int kIe = 0, kEie2 = 3, kXbr1 = 7, kXbr2 = 8, kPcon = 0;

// "T2" to "T4" by the timer's digit (Timer 3 has its reload registers, and no baud rate).
constexpr pages::RcapTimerRegisters kReloadTimers[3] = {
    {.cn = kT2con, .cf = -1, .rcapl = kRcap2l, .rcaph = kRcap2h, .l = kTl2, .h = kTh2},
    {.cn = kTmr3cn, .cf = -1, .rcapl = kTmr3rll, .rcaph = kTmr3rlh, .l = kTmr3l, .h = kTmr3h},
    {.cn = kT4con, .cf = -1, .rcapl = kRcap4l, .rcaph = kRcap4h, .l = kTl4, .h = kTh4}};

// "T1" on TH1 with the PCON doubler of UART0 (bit 7) or UART1 (bit 4); "T2" and "T4" on their
// reload with CKCON bit 5 or 6, SYSCLK / 32.
const pages::RateCalculatorBinding kBaudRateCalculator = {.dialogId = 2064,
                                                          .sysclkBox = 2135,
                                                          .targetBox = 2136,
                                                          .changeClock = 2143,
                                                          .regs = kTimerRegs,
                                                          .timer1SysclkBit = 0x10,
                                                          .reloadTimers = kReloadTimers,
                                                          .reloadTimerCount = 3,
                                                          .uartDoublerReg = kPcon,
                                                          .uartDoublerBit = 0x80,
                                                          .timer2SysclkBit = 0x20,
                                                          .uart1DoublerBit = 0x10,
                                                          .reloadDivisor = 32,
                                                          .timer4SysclkBit = 0x40};

// A control id of 0 marks a control this dialog does not have, such as the bit rate box. A
// register position cannot use 0 for that, because 0 is CKCON in the timers record, so it01cf is
// -1. SYSCLK is chosen by CKCON bit 3 (0x08) here and by bit 4 (0x10) for Timer 1, so each timer
// keeps its own clock choice.
const pages::Timer01Binding kTimer0 = {
    .dialogId = 2059,
    .timer = 0,
    .modeFirst = 2088,
    .prescalerFirst = 0,
    .sourceSysclk = 0,
    .sourcePrescaled = 2101,
    .sourceExternal = 2102,
    .configureExternal = 2110,
    .configureInterrupts = 2107,
    .interruptText = 2199,
    .enable = 2096,
    .gate = 2097,
    .level = 2098,
    .edge = 2099,
    .pinText = 2289,
    .configureInt = 2113,
    .enableTH0 = 2117,
    .thBox = 2114,
    .tlBox = 2103,
    .bitRateBox = 0,
    .changeBitRate = 0,
    .regs = kTimerRegs,
    .it01cf = -1,
    .ie = kIe,
    .pinCrossbarReg = kXbr1,
    .pinCrossbarBit = 0x04,
    .sysclkBit = 0x08,
    .prescalerSysclk = 2093,
    .prescalerDiv12 = 2092,
};

// Timer 1 can clock both UARTs, so it has two baud rate boxes with a button each: 2136 and 2128
// for the first, 2422 and 2493 for UART1. The PCON bits 0x80 and 0x10 and the CKCON bit 0x10 are
// repeated in kBaudRateCalculator and in the UART bindings of SerialPages.cpp. They have to stay
// equal, or the page and the calculator would work from different bits.
const pages::Timer01Binding kTimer1 = {
    .dialogId = 2061,
    .timer = 1,
    .modeFirst = 2088,
    .prescalerFirst = 0,
    .sourceSysclk = 0,
    .sourcePrescaled = 2101,
    .sourceExternal = 2102,
    .configureExternal = 2109,
    .configureInterrupts = 2107,
    .interruptText = 2200,
    .enable = 2112,
    .gate = 2111,
    .level = 2105,
    .edge = 2106,
    .pinText = 2292,
    .configureInt = 2108,
    .thBox = 2115,
    .tlBox = 2116,
    .baudBox = 2136,
    .changeBaud = 2128,
    .bitRateBox = 0,
    .changeBitRate = 0,
    .regs = kTimerRegs,
    .it01cf = -1,
    .ie = kIe,
    .baudRateCalculator = &kBaudRateCalculator,
    .pinCrossbarReg = kXbr1,
    .pinCrossbarBit = 0x10,
    .uart1BaudBox = 2422,
    .uartId = kUART,
    .sysclkBit = 0x10,
    .plainGateBox = true,
    .prescalerSysclk = 2093,
    .prescalerDiv12 = 2092,
    .uartDoublerReg = kPcon,
    .uartDoublerBit = 0x80,
    .uart1DoublerBit = 0x10,
    .changeBaud1 = 2493,
};

// Timer 2 clocks UART0, Timer 4 UART1; both count SYSCLK / 32 per baud.
constexpr pages::T2conTimerBinding kTimer2 = {.dialogId = 2085,
                                              .t2con = kT2con,
                                              .rcapl = kRcap2l,
                                              .rcaph = kRcap2h,
                                              .tl = kTl2,
                                              .th = kTh2,
                                              .autoReload = 2088,
                                              .capture = 2089,
                                              .baudGenerator = 2090,
                                              .timerFunction = 2377,
                                              .counterFunction = 2378,
                                              .sysclk = 2101,
                                              .div12 = 2100,
                                              .sysclkBit = 0x20,
                                              .enable = 2046,
                                              .enableEx = 2383,
                                              .receiveClock = 2026,
                                              .transmitClock = 2027,
                                              .thBox = 2379,
                                              .tlBox = 2380,
                                              .rcaphBox = 2381,
                                              .rcaplBox = 2382,
                                              .baudBox = 2136,
                                              .changeBaud = 2128,
                                              .interruptText = 2384,
                                              .configureInterrupts = 2107,
                                              .exText = 2404,
                                              .configureEx = 2405,
                                              .interruptReg = kIe,
                                              .interruptBit = 0x20,
                                              .crossbarReg = kXbr1,
                                              .crossbarBit = 0x40,
                                              .regs = kTimerRegs,
                                              .baudCalculator = &kBaudRateCalculator,
                                              .baudDivisor = 32};

// Starts as a copy of kTimer2 and replaces what differs. Whatever is not assigned here stays
// shared, such as the mode radios 2088 to 2090, the baud box 2136, the calculator and the divisor
// 32. Equal ids do not clash because the two timers have separate dialogs, 2085 and 2086. A field
// added to kTimer2 also reaches Timer 4 unless it is overridden below.
constexpr pages::T2conTimerBinding kTimer4 = [] {
    pages::T2conTimerBinding b = kTimer2;
    b.dialogId = 2086;
    b.t2con = kT4con;
    b.rcapl = kRcap4l;
    b.rcaph = kRcap4h;
    b.tl = kTl4;
    b.th = kTh4;
    // CKCON bit 6 in place of Timer 2's bit 5, and the same value as timer4SysclkBit in
    // kBaudRateCalculator.
    b.sysclkBit = 0x40;
    b.enable = 2044;
    b.thBox = 2035;
    b.tlBox = 2037;
    b.rcaphBox = 2039;
    b.rcaplBox = 2041;
    b.interruptText = 2033;
    b.exText = 2029;
    b.configureEx = 2031;
    // Register and mask have to change together: 0x04 means EIE2 bit 2 here, while Timer 2 uses
    // 0x20 in IE. With one of the two left as copied, the page would look at another interrupt's
    // bit.
    b.interruptReg = kEie2;
    b.interruptBit = 0x04;
    // The crossbar bit moves to another register as well, from XBR1 bit 6 to XBR2 bit 4.
    b.crossbarReg = kXbr2;
    b.crossbarBit = 0x10;
    // kTimer2 leaves this field at its default, so Timer 4 has to state its own number.
    b.timer = 4;
    return b;
}();

// Timer 3 on TMR3CN, with the external oscillator / 8 as its other source; EIE2 bit 0.
constexpr pages::TimeoutTimer3Binding kTimer3 = {.dialogId = 2087,
                                                 .tmr3cn = kTmr3cn,
                                                 .tmr3rll = kTmr3rll,
                                                 .tmr3rlh = kTmr3rlh,
                                                 .tmr3l = kTmr3l,
                                                 .tmr3h = kTmr3h,
                                                 .sysclk = 2093,
                                                 .div12 = 2092,
                                                 .enable = 2060,
                                                 .hBox = 2050,
                                                 .lBox = 2052,
                                                 .reloadHBox = 2056,
                                                 .reloadLBox = 2054,
                                                 .set25ms = 2419,
                                                 .timeoutText = 2418,
                                                 .interruptText = 2048,
                                                 .configureInterrupts = 2107,
                                                 .interruptReg = kEie2,
                                                 .interruptBit = 0x01,
                                                 .regs = kTimerRegs,
                                                 .sourcePrescaled = 2100,
                                                 .sourceExtDiv8 = 2101};

// Adds five pages and one calculator to the module. The pages also take kPreview for their code
// preview; the calculator has none and so is built from its binding alone.
void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::Timer01Template(kTimer0, kPreview));
    module.AddDialog(pages::Timer01Template(kTimer1, kPreview));
    module.AddDialog(pages::T2conTimerTemplate(kTimer2, kPreview));
    module.AddDialog(pages::TimeoutTimer3Template(kTimer3, kPreview));
    module.AddDialog(pages::T2conTimerTemplate(kTimer4, kPreview));
    module.AddDialog(pages::BaudRateCalculatorTemplate(kBaudRateCalculator));
}

// Nothing refers to this array by name. Its entries take effect by being constructed with
// Registry(), which ties the Timers command and the template builder to the family's registry.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_BELVOR_TIMERS,
     [](CDeviceView& view) {
         // The order of the classes gives the page order, Timer 0 to Timer 4. Keep it the same as
         // in RunTimersSheet, where a page is picked by its index.
         pages::RunTimersCommandOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage, CTimer3PropPage,
                                   CTimer4PropPage>(view, kTimers, kContext);
     }},
    {Registry(), &AddTemplates},
};

} // namespace

// Timer 0 and Timer 1 share one page class, and so do Timer 2 and Timer 4, so the binding named
// here is what sets such a pair apart. These lines stand outside the unnamed namespace because the
// classes are declared in belvor by the header.
IMPLEMENT_FAMILY_CLASS(CTimer0PropPage, CTimer01Page, kTimer0, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer1PropPage, CTimer01Page, kTimer1, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer2PropPage, CT2conTimerPage, kTimer2, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer3PropPage, CTimeoutTimer3Page, kTimer3, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer4PropPage, CT2conTimerPage, kTimer4, kContext)

INT_PTR RunTimersSheet(int page, Periph* timers, Periph* interrupts, Periph* portIO) {
    // The page number is an index into this class list, so 3 selects CTimer3PropPage. That is also
    // the timerPage value in the SMBus binding.
    return pages::RunTimerSheetOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage, CTimer3PropPage,
                                  CTimer4PropPage>(page, kTimers, kContext, timers, interrupts, portIO);
}

} // namespace belvor
