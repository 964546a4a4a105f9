/*
 * Describes four timer pages as tables for two shared engines: Timers 0 and 1 use the mode and
 * prescaler page, Timers 2 and 3 the split reload page. The Timers command opens them on the
 * document's records, and RunTimersSheet opens the same four on a caller's copies, starting from a
 * page number. Timers 0, 1 and 2 point to one common bit rate calculator, whose template is
 * registered with theirs.
 */
#include "TimerPages.h"

#include "Context.h"
#include "HelvikDocs.h"
#include "HelvikView.h"

namespace helvik {

using pages::CSplitReloadTimerPage;
using pages::CTimer01Page;

namespace {

// TCON .. TMR3H at positions 0 to 16; Reset restores all of them.
constexpr pages::TimerRegisters kTimerRegs = {};

// The timer halves the calculator can name. Timer 3 has no label, and its table sets no
// calculator.
const char* const kTimerLabels[4] = {"0H", "1H", "2L", "2H"};

// The calculator's own boxes keep the Dunmar ids.
const pages::RateCalculatorBinding kBitRateCalculator = {.dialogId = 14466,
                                                         .sysclkBox = 19122,
                                                         .targetBox = 19254,
                                                         .changeClock = 19123,
                                                         .regs = kTimerRegs,
                                                         .timerLabels = kTimerLabels};

// Timers 0 and 1 reuse ids such as 14426 and 14437, which works because the controls sit on
// different dialogs, 14430 and 14431. Only this table fills the three TH0 fields: in mode 3 of the
// 8051 timers, TH0 counts as a timer of its own.
const pages::Timer01Binding kTimer0 = {
    .dialogId = 14430,
    .timer = 0,
    .modeFirst = 14426,
    .prescalerFirst = 14707,
    .sourceSysclk = 14437,
    .sourcePrescaled = 14438,
    .sourceExternal = 14439,
    .configureExternal = 14450,
    .configureInterrupts = 14446,
    .interruptText = 14477,
    .enable = 14432,
    .gate = 14434,
    .level = 14435,
    .edge = 14436,
    .pinText = 14480,
    .configureInt = 14454,
    .enableTH0 = 14459,
    .th0Sysclk = 14461,
    .th0Prescaled = 14462,
    .thBox = 14455,
    .tlBox = 14443,
    .bitRateBox = 14475,
    .changeBitRate = 14471,
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .pinPort = 1,
    .quotientBitRate = true,
};

// The ids not shared with Timer 0 follow no fixed offset: the high byte box goes from 14455 to
// 14456, but the low byte box from 14443 to 14457. Each has to be looked up on its dialog.
const pages::Timer01Binding kTimer1 = {
    .dialogId = 14431,
    .timer = 1,
    .modeFirst = 14426,
    .prescalerFirst = 14707,
    .sourceSysclk = 14437,
    .sourcePrescaled = 14438,
    .sourceExternal = 14439,
    .configureExternal = 14449,
    .configureInterrupts = 14446,
    .interruptText = 14478,
    .enable = 14452,
    .gate = 14451,
    .level = 14444,
    .edge = 14445,
    .pinText = 14481,
    .configureInt = 14447,
    .thBox = 14456,
    .tlBox = 14457,
    .bitRateBox = 14475,
    .changeBitRate = 14471,
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .pinPort = 1,
    .plainGateBox = true,
    .quotientBitRate = true,
};

// The second alternative clock is null, so each half has three clock buttons, matching ThreeWay.
// The t field is not set here, which leaves Timer 2 on the default register description; Timer 3
// has to spell its own out.
const pages::SplitTimerBinding kTimer2 = {
    .dialogId = 14433,
    .timer = 2,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = 14426,
    .split = 14427,
    .low = {.sysclk = 14440, .div12 = 14441, .alt0 = 14442},
    .high = {.sysclk = 14467, .div12 = 14468, .alt0 = 14469},
    .altClocks = {"External Oscillator / 8", nullptr},
    .enable = 14463,
    .overflow = 14453,
    .interruptText = 14479,
    .configureInterrupts = 14446,
    .capture = 14473,
    .captureGroup = "Capture Mode",
    .captureCaption = "Enable Low Frequency Capture",
    .hBox = 14464,
    .lBox = 14465,
    .rlhBox = 14460,
    .rllBox = 14458,
    .highRateBox = 14476,
    .lowRateBox = 14483,
    .changeHighRate = 14472,
    .changeLowRate = 14484,
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .highDiv12In16Bit = true,
    .quotientBitRate = true,
};

// Positions 12 to 16 in t are TMR3CN, TMR3RLL, TMR3RLH, TMR3L and TMR3H of the timer table.
// Despite its name, interruptBit holds a mask: bit 6 is 1 << 6 = 0x40, in register 1 of the
// interrupt table, EIE1. Instead of bit rate boxes this page has the timeout text and the 25 ms
// button, as Timer 3 times the SMBus SCL low timeout.
const pages::SplitTimerBinding kTimer3 = {
    .dialogId = 14631,
    .timer = 3,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = 14426,
    .split = 14427,
    .low = {.sysclk = 14016, .div12 = 14018, .alt0 = 14020},
    .high = {.sysclk = 14022, .div12 = 14024, .alt0 = 14026},
    .altClocks = {"External Oscillator / 8", nullptr},
    .enable = 14014,
    .overflow = 14008,
    .interruptText = 14011,
    .configureInterrupts = 14446,
    .capture = 14473,
    .captureGroup = "Capture Mode",
    .captureCaption = "Enable Low Frequency Capture",
    .hBox = 14027,
    .lBox = 14028,
    .rlhBox = 14029,
    .rllBox = 14030,
    .timeoutText = 14482,
    .setOverflow25ms = 14448,
    .t = {.control = 12, .rll = 13, .rlh = 14, .l = 15, .h = 16, .lowSysclk = 0x40, .highSysclk = 0x80,
          .interruptReg = 1, .interruptBit = 0x40}, // EIE1 bit 6
    .regs = kTimerRegs,
    .highDiv12In16Bit = true,
};

void RunTimers(CDeviceView& view) {
    CTimer0PropPage timer0;
    CTimer1PropPage timer1;
    CTimer2PropPage timer2;
    CTimer3PropPage timer3;
    pages::RunTimersCommand(view, kTimers, kContext, {&timer0, &timer1, &timer2, &timer3});
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::Timer01Template(kTimer0, kPreview));
    module.AddDialog(pages::Timer01Template(kTimer1, kPreview));
    module.AddDialog(pages::SplitTimerTemplate(kTimer2, kPreview));
    module.AddDialog(pages::SplitTimerTemplate(kTimer3, kPreview));
    // The calculator opens from the timer pages and has no code preview, so it takes no kPreview.
    module.AddDialog(pages::BitRateCalculatorTemplate(kBitRateCalculator));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_HELVIK_TIMERS, &RunTimers},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CTimer0PropPage, CTimer01Page, kTimer0, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer1PropPage, CTimer01Page, kTimer1, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer2PropPage, CSplitReloadTimerPage, kTimer2, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer3PropPage, CSplitReloadTimerPage, kTimer3, kContext)

INT_PTR RunTimersSheet(int page, Periph* timers, Periph* interrupts, Periph* portIO) {
    // Page numbers count from 0 in the order of this list: the SMBus page asks for page 3 to reach
    // Timer 3. Keep the order the same as in RunTimers.
    return pages::RunTimerSheetOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage, CTimer3PropPage>(
        page, kTimers, kContext, timers, interrupts, portIO);
}

} // namespace helvik
