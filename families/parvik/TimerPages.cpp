/*
 * Sets up the five timer pages of the family and the two rate calculators they open. Timers 0 and
 * 1 have tables written out in full, while Timers 2 to 4 get theirs from Reload, which merges a
 * short row of differences with the values they share. All five pages work on one timers record,
 * addressed by the positions in kTimerRegs and kReloadTimers, and carry the same paging hook. They
 * open from the menu command, from RunTimersSheet on records the caller passes in, or from
 * RunUartTimersSheet, which leaves Timer 0 out and adds the UART record.
 */
#include "TimerPages.h"

#include "Context.h"
#include "ParvikDocs.h"
#include "ParvikView.h"

namespace parvik {

using pages::CRcapTimerPage;
using pages::CTimer01Page;

namespace {

// TCON .. TMR4H at positions 0 to 24; Reset on any timer page restores all of them.
constexpr pages::TimerRegisters kTimerRegs = {.count = 25};

// Timer n is at index n - 2, with six registers each. Timer 4 is at index 2 and starts at 7 + 2 *
// 6 = 19; its last position, 24, is the last of the 25 in kTimerRegs.
constexpr pages::RcapTimerRegisters kReloadTimers[3] = {{.cn = 7, .cf = 8, .rcapl = 9, .rcaph = 10, .l = 11, .h = 12},
                                                         {.cn = 13, .cf = 14, .rcapl = 15, .rcaph = 16, .l = 17, .h = 18},
                                                         {.cn = 19, .cf = 20, .rcapl = 21, .rcaph = 22, .l = 23, .h = 24}};

// Interrupt record: IE, EIE2; port I/O record: XBR1, XBR2; UART record: SSTA0.
constexpr int kIe = 0, kEie2 = 3, kXbr1 = 10, kXbr2 = 11, kSsta0 = 1;

// Both calculators use these ids. That causes no clash, as an id has to be unique within one
// dialog only.
constexpr UINT kSysclkBox = 5062, kChangeClock = 5070;

// Both dialogs write Timer 1 or the reload timers "T2" to "T4".
const pages::RateCalculatorBinding kBaudRateCalculator = {.dialogId = 5523,
                                                          .sysclkBox = kSysclkBox,
                                                          .targetBox = 5063,
                                                          .changeClock = kChangeClock,
                                                          .regs = kTimerRegs,
                                                          .uart0Radio = 5524,
                                                          .uart1Radio = 5528,
                                                          .ssta0 = kSsta0,
                                                          .timer1SysclkBit = 0x10,
                                                          .reloadTimers = kReloadTimers,
                                                          .reloadTimerCount = 3};

// Names no UART buttons and no Timer 1 clock bit, unlike the baud rate table, so the reload timers
// are the ones it offers. The target box has the id of the square wave box on the Timer 2 and 4
// pages.
const pages::RateCalculatorBinding kSquareWaveCalculator = {.dialogId = 5513,
                                                            .sysclkBox = kSysclkBox,
                                                            .targetBox = 5067,
                                                            .changeClock = kChangeClock,
                                                            .regs = kTimerRegs,
                                                            .reloadTimers = kReloadTimers,
                                                            .reloadTimerCount = 3};

// modeFirst and prescalerFirst each start a run of four buttons, 5012 to 5015 and 5016 to 5019, so
// the ids in a run must stay consecutive. The TH0 controls are set here and not for Timer 1. An id
// of 0, as for bitRateBox, stands for a control this page does not have.
const pages::Timer01Binding kTimer0 = {
    .dialogId = 5518,
    .timer = 0,
    .modeFirst = 5012,
    .prescalerFirst = 5016,
    .sourceSysclk = 5024,
    .sourcePrescaled = 5025,
    .sourceExternal = 5026,
    .configureExternal = 5035,
    .configureInterrupts = 5032,
    .interruptText = 5132,
    .enable = 5020,
    .gate = 5021,
    .level = 5022,
    .edge = 5023,
    .pinText = 5225,
    .configureInt = 5038,
    .enableTH0 = 5042,
    .th0Sysclk = 5043,
    .th0Prescaled = 5044,
    .thBox = 5039,
    .tlBox = 5028,
    .bitRateBox = 0,
    .changeBitRate = 0,
    .regs = kTimerRegs,
    .ie = kIe,
    .updatePaging = UpdateTimerGroupPaging,
    .pinCrossbarReg = kXbr1,
    .pinCrossbarBit = 0x04,
    .sysclkBit = 0x08,
    .externalKeepsTH0Clock = true,
};

// sysclkBit has to agree with timer1SysclkBit in kBaudRateCalculator (both 0x10, bit 4); otherwise
// the page and its calculator would work on different clock bits. Timer 0 uses the bit below,
// 0x08. The page has two baud boxes, 5066 and 5404, for a timer that can serve both UARTs.
const pages::Timer01Binding kTimer1 = {
    .dialogId = 5519,
    .timer = 1,
    .modeFirst = 5012,
    .prescalerFirst = 5016,
    .sourceSysclk = 5024,
    .sourcePrescaled = 5025,
    .sourceExternal = 5026,
    .configureExternal = 5034,
    .configureInterrupts = 5032,
    .interruptText = 5133,
    .enable = 5037,
    .gate = 5036,
    .level = 5030,
    .edge = 5031,
    .pinText = 5228,
    .configureInt = 5033,
    .thBox = 5040,
    .tlBox = 5041,
    .baudBox = 5066,
    .changeBaud = 5054,
    .bitRateBox = 0,
    .changeBitRate = 0,
    .regs = kTimerRegs,
    .ie = kIe,
    .baudRateCalculator = &kBaudRateCalculator,
    .baudGroup = "Baud Rate for UART0/1",
    .updatePaging = UpdateTimerGroupPaging,
    .pinCrossbarReg = kXbr1,
    .pinCrossbarBit = 0x10,
    .uart1BaudBox = 5404,
    .uartId = kUART,
    .sysclkBit = 0x10,
    .plainGateBox = true,
};

// What the three reload timers differ in. Timer 3 names T2EX (and reads its crossbar bit) and
// checks the SMBus 25 ms timeout; it has no square wave.
struct ReloadTimer {
    UINT dialogId;
    // Must be 2, 3 or 4: Reload subtracts 2 and uses the result as an index into a table of three.
    int timer;
    // The rows below fill these eight ids by position. They have one type, so two swapped numbers
    // still compile and show up only as wrong controls.
    UINT enable, hBox, lBox, reloadHBox, reloadLBox, pinText, configurePin, interruptText;
    // Position in the interrupt record, kIe or kEie2; interruptBit is a mask within that register.
    int interruptReg;
    BYTE interruptBit;
    // Position in the port I/O record, which is a different record from the one interruptReg
    // counts in.
    int crossbarReg;
    BYTE crossbarBit;
    const char* baudGroup;
};

constexpr pages::RcapTimerBinding Reload(const ReloadTimer& r) {
    // Timer 3 trades the square wave controls, whose ids become 0, for the 25 ms timeout text and
    // button, 5400 and 5401. It also sets exTimer to 2, while Timers 2 and 4 leave it at 0.
    const bool timer3 = r.timer == 3;
    return {.dialogId = r.dialogId, .timer = r.timer, .t = kReloadTimers[r.timer - 2], .autoReload = 5012,
            .capture = 5013, .timerFunction = 5324, .counterFunction = 5325, .clockFirst = 5024, .enable = r.enable,
            .enableEx = 5330, .upDown = 5332, .toggleOutput = 5331, .pinText = r.pinText, .configurePin = r.configurePin,
            .hBox = r.hBox, .lBox = r.lBox, .reloadHBox = r.reloadHBox, .reloadLBox = r.reloadLBox,
            .interruptText = r.interruptText, .configureInterrupts = 5032, .squareWaveBox = timer3 ? 0u : 5067u,
            .changeSquareWave = timer3 ? 0u : 5334u, .interruptReg = r.interruptReg, .interruptBit = r.interruptBit,
            .crossbarReg = r.crossbarReg, .crossbarBit = r.crossbarBit, .regs = kTimerRegs,
            .calculator = &kSquareWaveCalculator, .updatePaging = UpdateTimerGroupPaging, .baudBox = 5063,
            .changeBaud = 5054, .baudCalculator = &kBaudRateCalculator, .baudGroup = r.baudGroup,
            .timeoutText = timer3 ? 5400u : 0u, .setOverflow25ms = timer3 ? 5401u : 0u, .reloadHLabel = "RCAP%dH:",
            .reloadLLabel = "RCAP%dL:", .reloadGroup = "Timer Reload Value (Hex)", .clockGroup = "Clock Sources",
            .controlGroup = "External Pin", .enableGroup = "Timer Enable", .exTimer = timer3 ? 2 : 0,
            .externalTimeoutClock = true};
}

// Interrupt mask 0x20 is bit 5 of IE; the T2EX pin is on XBR1 bit 6.
const pages::RcapTimerBinding kTimer2 = Reload({5520, 2, 5322, 5326, 5327, 5328, 5329, 5355, 5356, 5333, kIe, 0x20,
                                                kXbr1, 0x40, "Baud Rate for UART0"});
// Repeats the pin ids and the crossbar bit of Timer 2, because this page shows T2EX; a change to
// that pin has to be made in both rows.
const pages::RcapTimerBinding kTimer3 = Reload({5521, 3, 5358, 5366, 5367, 5368, 5369, 5355, 5356, 5357, kEie2, 0x01,
                                                kXbr1, 0x40, "Baud Rate for UART0 / SMBus Timeout"});
// T4EX has a crossbar bit of its own, XBR2 bit 4. The interrupt is bit 2 of EIE2, next to Timer
// 3's bit 0 in the same register.
const pages::RcapTimerBinding kTimer4 = Reload({5522, 4, 5370, 5359, 5360, 5361, 5362, 5365, 5363, 5364, kEie2, 0x04,
                                                kXbr2, 0x10, "Baud Rate for UART0"});

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::Timer01Template(kTimer0, kPreview));
    module.AddDialog(pages::Timer01Template(kTimer1, kPreview));
    // The list holds pointers, since a list of values would copy each table.
    for (const pages::RcapTimerBinding* t : {&kTimer2, &kTimer3, &kTimer4})
        module.AddDialog(pages::RcapTimerTemplate(*t, kPreview));
    module.AddDialog(pages::BaudRateCalculatorTemplate(kBaudRateCalculator));
    module.AddDialog(pages::SquareWaveCalculatorTemplate(kSquareWaveCalculator));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_PARVIK_TIMERS,
     [](CDeviceView& view) {
         // Same classes in the same order as in RunTimersSheet, so that both ways in show the same
         // sheet.
         pages::RunTimersCommandOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage, CTimer3PropPage,
                                   CTimer4PropPage>(view, kTimers, kContext);
     }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CTimer0PropPage, CTimer01Page, kTimer0, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer1PropPage, CTimer01Page, kTimer1, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer2PropPage, CRcapTimerPage, kTimer2, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer3PropPage, CRcapTimerPage, kTimer3, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer4PropPage, CRcapTimerPage, kTimer4, kContext)

INT_PTR RunTimersSheet(int page, Periph* timers, Periph* interrupts, Periph* portIO) {
    return pages::RunTimerSheetOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage, CTimer3PropPage,
                                  CTimer4PropPage>(page, kTimers, kContext, timers, interrupts, portIO);
}

// kUart0 holds this function as its runTimers callback, so the parameter list has to match what
// the UART page calls. Timer 0 is left out: its table has no baud rate box or calculator.
INT_PTR RunUartTimersSheet(Periph* timers, Periph* interrupts, Periph* portIO, Periph* uart) {
    CTimer1PropPage timer1;
    CTimer2PropPage timer2;
    CTimer3PropPage timer3;
    CTimer4PropPage timer4;
    // Timer 1 is the first page here, whereas the full sheet starts with Timer 0. The pages are
    // locals passed by address and have to live until the sheet returns.
    return pages::RunTimerSheet({&timer1, &timer2, &timer3, &timer4}, kTimers, kContext, timers, interrupts, portIO,
                                uart);
}

} // namespace parvik
