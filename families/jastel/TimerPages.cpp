/*
 * Describes the three timer pages and the baud rate calculator as tables of control ids, register
 * positions and bit masks for the shared timer engines. All pages work on the one timer record,
 * where CKCON holds a clock bit for each timer: bit 3 for Timer 0, bit 4 for Timer 1 and bit 5 for
 * Timer 2. The menu command opens all three pages, while the UART page reaches Timers 1 and 2
 * through RunUartTimersSheet. Timer 1 also refers to the UART record, because the baud rate
 * doubler is PCON bit 7.
 */
#include "TimerPages.h"

#include "Context.h"
#include "JastelDocs.h"
#include "JastelView.h"

namespace jastel {

using pages::CT2conTimerPage;
using pages::CTimer01Page;

namespace {

// CKCON, TCON, TMOD, the Timer 0/1 bytes, T2CON .. TH2; Reset on any timer page restores all 12.
constexpr pages::TimerRegisters kTimerRegs = {.tcon = 1, .tmod = 2, .ckcon = 0, .count = 12};
// These positions continue kTimerRegs and must match the order in InitTimer, whose last entry, TH2
// at 11, gives the count of 12. The low byte comes before the high byte in both pairs.
// SerialPages.cpp repeats 7, 8 and 9 as plain numbers for T2CON and the reload bytes, so moving a
// register means changing the table, this line and the UART binding together.
constexpr int kT2con = 7, kRcap2l = 8, kRcap2h = 9, kTl2 = 10, kTh2 = 11;

// Interrupt record: IE; port I/O record: PRT0MX; UART record: PCON.
constexpr int kIe = 0, kPrt0mx = 0, kPcon = 0;

// The calculator takes its reload timers as an array with a separate count, so reloadTimerCount
// below has to grow with this list. Timer 2 has no configuration register besides T2CON in the
// record, hence -1 for cf; it01cf is -1 in the Timer 0 and Timer 1 bindings in the same way.
constexpr pages::RcapTimerRegisters kTimer2Regs[1] = {
    {.cn = kT2con, .cf = -1, .rcapl = kRcap2l, .rcaph = kRcap2h, .l = kTl2, .h = kTh2}};

// "T1" on TH1 with the PCON doubler, "T2" on RCAP2 and CKCON bit 5.
const pages::RateCalculatorBinding kBaudRateCalculator = {.dialogId = 1651,
                                                          .sysclkBox = 1721,
                                                          .targetBox = 1679,
                                                          .changeClock = 1722,
                                                          .regs = kTimerRegs,
                                                          .timer1SysclkBit = 0x10,
                                                          .reloadTimers = kTimer2Regs,
                                                          .reloadTimerCount = 1,
                                                          .uartDoublerReg = kPcon,
                                                          .uartDoublerBit = 0x80,
                                                          .timer2SysclkBit = 0x20};

// /INT0 on PRT0MX bit 2, T0 counting on CKCON bit 3.
const pages::Timer01Binding kTimer0 = {
    .dialogId = 1649,
    .timer = 0,
    .modeFirst = 1653,
    .prescalerFirst = 0,
    .sourceSysclk = 0,
    .sourcePrescaled = 1664,
    .sourceExternal = 1665,
    .configureExternal = 1672,
    .configureInterrupts = 1669,
    .interruptText = 1680,
    .enable = 1659,
    .gate = 1660,
    .level = 1661,
    .edge = 1662,
    .pinText = 1682,
    .configureInt = 1675,
    .enableTH0 = 1677,
    .thBox = 1676,
    .tlBox = 1666,
    .bitRateBox = 0,
    .changeBitRate = 0,
    .regs = kTimerRegs,
    .it01cf = -1,
    .ie = kIe,
    .pinCrossbarReg = kPrt0mx,
    .pinCrossbarBit = 0x04,
    .sysclkBit = 0x08,
    .prescalerSysclk = 1658,
    .prescalerDiv12 = 1657,
};

// /INT1 on PRT0MX bit 3, T1 on CKCON bit 4; the baud rate with the UART's PCON doubler.
const pages::Timer01Binding kTimer1 = {
    .dialogId = 1650,
    .timer = 1,
    .modeFirst = 1653,
    .prescalerFirst = 0,
    .sourceSysclk = 0,
    .sourcePrescaled = 1664,
    .sourceExternal = 1665,
    .configureExternal = 1671,
    .configureInterrupts = 1669,
    .interruptText = 1681,
    .enable = 1674,
    .gate = 1673,
    .level = 1667,
    .edge = 1668,
    .pinText = 1683,
    .configureInt = 1670,
    .thBox = 1639,
    .tlBox = 1640,
    .baudBox = 1679,
    .changeBaud = 1678,
    .bitRateBox = 0,
    .changeBitRate = 0,
    .regs = kTimerRegs,
    .it01cf = -1,
    .ie = kIe,
    .baudRateCalculator = &kBaudRateCalculator,
    .pinCrossbarReg = kPrt0mx,
    .pinCrossbarBit = 0x08,
    .uartId = kUART,
    .sysclkBit = 0x10,
    .plainGateBox = true,
    .prescalerSysclk = 1658,
    .prescalerDiv12 = 1657,
    .uartDoublerReg = kPcon,
    .uartDoublerBit = 0x80,
};

// T2EX on PRT0MX bit 7; IE bit 5; SYSCLK on CKCON bit 5.
const pages::T2conTimerBinding kTimer2 = {.dialogId = 1652,
                                          .t2con = kT2con,
                                          .rcapl = kRcap2l,
                                          .rcaph = kRcap2h,
                                          .tl = kTl2,
                                          .th = kTh2,
                                          .autoReload = 1653,
                                          .capture = 1654,
                                          .baudGenerator = 1655,
                                          .timerFunction = 1684,
                                          .counterFunction = 1685,
                                          .sysclk = 1664,
                                          .div12 = 1663,
                                          .sysclkBit = 0x20,
                                          .enable = 1648,
                                          .enableEx = 1690,
                                          .receiveClock = 1646,
                                          .transmitClock = 1647,
                                          .thBox = 1686,
                                          .tlBox = 1687,
                                          .rcaphBox = 1688,
                                          .rcaplBox = 1689,
                                          .baudBox = 1679,
                                          .changeBaud = 1678,
                                          .interruptText = 1691,
                                          .configureInterrupts = 1669,
                                          .exText = 1692,
                                          .configureEx = 1693,
                                          .interruptReg = kIe,
                                          .interruptBit = 0x20,
                                          .crossbarReg = kPrt0mx,
                                          .crossbarBit = 0x80,
                                          .regs = kTimerRegs,
                                          .baudCalculator = &kBaudRateCalculator};

// Control ids need to be unique only within one dialog, and these templates do reuse them: 1653 is
// the first mode button on the Timer 0 and 1 pages but auto-reload on the Timer 2 page, and 1664
// is likewise used in all three. The dialog ids 1649 to 1652 have to stay distinct.
void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::Timer01Template(kTimer0, kPreview));
    module.AddDialog(pages::Timer01Template(kTimer1, kPreview));
    module.AddDialog(pages::T2conTimerTemplate(kTimer2, kPreview));
    // Added once although two pages use it: the Timer 1 and Timer 2 bindings point to the same
    // calculator.
    module.AddDialog(pages::BaudRateCalculatorTemplate(kBaudRateCalculator));
}

// Registers the menu command and the templates with the module's registry; a new timer page needs
// a place in both entries.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_JASTEL_TIMERS,
     [](CDeviceView& view) {
         // All three timers are offered here, unlike in RunUartTimersSheet, which leaves out Timer
         // 0.
         pages::RunTimersCommandOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage>(view, kTimers, kContext);
     }},
    {Registry(), &AddTemplates},
};

} // namespace

// Each class is tied to its engine and to its binding here, because the bindings are local to this
// file.
IMPLEMENT_FAMILY_CLASS(CTimer0PropPage, CTimer01Page, kTimer0, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer1PropPage, CTimer01Page, kTimer1, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer2PropPage, CT2conTimerPage, kTimer2, kContext)

INT_PTR RunUartTimersSheet(Periph* timers, Periph* interrupts, Periph* portIO, Periph* uart) {
    // The UART takes its clock for each direction from Timer 1 or Timer 2, so Timer 0 has no page
    // here. The page objects are locals and the sheet gets their addresses, so it has to be
    // finished with them when RunTimerSheet returns.
    CTimer1PropPage timer1;
    CTimer2PropPage timer2;
    // The four records come from the caller and are passed on as they are. The UART record goes
    // along because the Timer 1 page and the calculator need PCON for the doubler.
    return pages::RunTimerSheet({&timer1, &timer2}, kTimers, kContext, timers, interrupts, portIO, uart);
}

} // namespace jastel
