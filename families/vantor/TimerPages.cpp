/*
 * Binds four timer pages and two rate calculators to Vantor's controls and registers. Timers 0 and
 * 1 run on one shared page class, Timers 2 and 3 on another that handles split 8-bit halves with
 * reload. The pages use one register layout, kTimerRegs, and reach the calculators through
 * pointers in their bindings. The sheet opens either from the menu, on a view, or through
 * RunTimersSheet, on records the caller already holds and at a page it chooses.
 */
#include "TimerPages.h"

#include "Context.h"
#include "VantorDocs.h"
#include "VantorView.h"

namespace vantor {

using pages::CSplitReloadTimerPage;
using pages::CTimer01Page;

namespace {

// TCON .. TMR3H at positions 0 to 16; Reset restores all of them.
constexpr pages::TimerRegisters kTimerRegs = {};
// In the interrupt record: EIE1 1, IT01CF 3, IE 4.
constexpr int kEie1 = 1, kIt01cf = 3, kIe = 4;

// Ids that recur across the timer dialogs. 9501 has two uses: kSplit on Timers 2 and 3, but on
// Timers 0 and 1 it falls in the run of four mode buttons from 9500 to 9503.
enum : UINT {
    kModeFirst = 9500, kSplit = 9501, kPrescalerFirst = 9504, kSourceSysclk = 9512, kSourcePrescaled = 9513,
    kSourceExternal = 9514, kConfigureInterrupts = 9521, kBitRateBox = 9568, kChangeBitRate = 9564,
};

// The bit rate sources in order: the high bytes of Timers 0 and 1, then the low and high bytes of
// Timer 2. Timer 3 is absent, and its binding accordingly names no bit rate calculator.
const char* const kTimerLabels[4] = {"0H", "1H", "2L", "2H"};

// The system clock box and "Change Clock Frequency" as the family's other calculators; the target
// box as the Wendal calculators.
const pages::RateCalculatorBinding kBitRateCalculator = {.dialogId = 9678,
                                                         .sysclkBox = 9705,
                                                         .targetBox = 8083,
                                                         .changeClock = 9707,
                                                         .regs = kTimerRegs,
                                                         .timerLabels = kTimerLabels};

// Has no source labels, since the baud rate comes from Timer 1 alone; kTimer1 is the one binding
// that points here.
const pages::RateCalculatorBinding kBaudRateCalculator = {
    .dialogId = 9679, .sysclkBox = 9705, .targetBox = 8083, .changeClock = 9707, .regs = kTimerRegs};

// Only this binding fills the TH0 controls, because in mode 3 Timer 0 splits and TH0 counts as a
// timer of its own. Baud rate members are left at their defaults, as Timer 0 does not clock the
// UART.
const pages::Timer01Binding kTimer0 = {
    .dialogId = 9674,
    .timer = 0,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 9525,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 9577,
    .enable = 9508,
    .gate = 9509,
    .level = 9510,
    .edge = 9511,
    .pinText = 9603,
    .configureInt = 9529,
    .enableTH0 = 9534,
    .th0Sysclk = 9536,
    .th0Prescaled = 9537,
    .thBox = 9530,
    .tlBox = 9518,
    .bitRateBox = kBitRateBox,
    .changeBitRate = kChangeBitRate,
    .regs = kTimerRegs,
    .it01cf = kIt01cf,
    .ie = kIe,
    .bitRateCalculator = &kBitRateCalculator,
};

// Carries both calculators, as Timer 1 can feed the SMBus bit rate and the UART baud rate. Many
// controls with the same role have other ids than on Timer 0 (enable is 9527 here, 9508 there), so
// values can't be copied across.
const pages::Timer01Binding kTimer1 = {
    .dialogId = 9675,
    .timer = 1,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 9524,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 9578,
    .enable = 9527,
    .gate = 9526,
    .level = 9519,
    .edge = 9520,
    .pinText = 9604,
    .configureInt = 9522,
    .thBox = 9531,
    .tlBox = 9532,
    .baudBox = 9566,
    .changeBaud = 9562,
    .bitRateBox = kBitRateBox,
    .changeBitRate = kChangeBitRate,
    .regs = kTimerRegs,
    .it01cf = kIt01cf,
    .ie = kIe,
    .bitRateCalculator = &kBitRateCalculator,
    .baudRateCalculator = &kBaudRateCalculator,
    .plainGateBox = true,
};

// Only the interrupt bit is given in t, 0x20 in IE as in the Timer 2 row of kSources; the register
// positions keep their defaults, which describe Timer 2. The high and low halves each have a rate
// box and a change button, since either can be a bit rate source when split.
const pages::SplitTimerBinding kTimer2 = {
    .dialogId = 9676,
    .timer = 2,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = kModeFirst,
    .split = kSplit,
    .low = {.sysclk = 9515, .div12 = 9516, .alt0 = 9517},
    .high = {.sysclk = 9553, .div12 = 9554, .alt0 = 9555},
    .altClocks = {"External Oscillator / 8", nullptr},
    .enable = 9538,
    .overflow = 9528,
    .interruptText = 9580,
    .configureInterrupts = kConfigureInterrupts,
    .capture = 0,
    .captureGroup = nullptr,
    .captureCaption = nullptr,
    .hBox = 9539,
    .lBox = 9540,
    .rlhBox = 9535,
    .rllBox = 9533,
    .highRateBox = 9570,
    .lowRateBox = 9663,
    .changeHighRate = 9565,
    .changeLowRate = 9664,
    .t = {.interruptReg = kIe, .interruptBit = 0x20},
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .highDiv12In16Bit = true,
    .sysclkRadioFirst = true,
};

// Here t spells out all positions, as the defaults are not Timer 3's. This timer measures the
// SMBus SCL low timeout, so it has a timeout text and a 25 ms button in place of rate boxes. The
// clock choice matters for that: at the reset SYSCLK of 3.0625 MHz, 25 ms is about 76,562 ticks,
// too many for 16 bits, while SYSCLK / 12 needs about 6,380.
const pages::SplitTimerBinding kTimer3 = {
    .dialogId = 9677,
    .timer = 3,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = kModeFirst,
    .split = kSplit,
    .low = {.sysclk = 9550, .div12 = 9551, .alt0 = 9552},
    .high = {.sysclk = 9547, .div12 = 9548, .alt0 = 9549},
    .altClocks = {"External Oscillator / 8", nullptr},
    .enable = 9542,
    .overflow = 9541,
    .interruptText = 9579,
    .configureInterrupts = kConfigureInterrupts,
    .capture = 0,
    .captureGroup = nullptr,
    .captureCaption = nullptr,
    .hBox = 9543,
    .lBox = 9544,
    .rlhBox = 9545,
    .rllBox = 9546,
    .timeoutText = 9662,
    .setOverflow25ms = 9523,
    .t = {.control = 12, .rll = 13, .rlh = 14, .l = 15, .h = 16, .lowSysclk = 0x40, .highSysclk = 0x80,
          .interruptReg = kEie1, .interruptBit = 0x80},
    .regs = kTimerRegs,
    .timeoutTop = 65535,
    .highDiv12In16Bit = true,
    .sysclkRadioFirst = true,
    .timeoutWholeTicks = true,
};

void RunTimers(CDeviceView& view) {
    CTimer0PropPage timer0;
    CTimer1PropPage timer1;
    CTimer2PropPage timer2;
    CTimer3PropPage timer3;
    // The list order sets the page numbers: the SMBus binding asks for Timer 3 as page 3, so a
    // reordering would open the wrong page.
    pages::RunTimersCommand(view, kTimers, kContext, {&timer0, &timer1, &timer2, &timer3});
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::Timer01Template(kTimer0, kPreview));
    module.AddDialog(pages::Timer01Template(kTimer1, kPreview));
    module.AddDialog(pages::SplitTimerTemplate(kTimer2, kPreview));
    module.AddDialog(pages::SplitTimerTemplate(kTimer3, kPreview));
    // The calculators take no preview id because they open as dialogs of their own, not as pages
    // of the sheet.
    module.AddDialog(pages::BitRateCalculatorTemplate(kBitRateCalculator));
    module.AddDialog(pages::BaudRateCalculatorTemplate(kBaudRateCalculator));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_VANTOR_TIMERS, &RunTimers},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CTimer0PropPage, CTimer01Page, kTimer0, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer1PropPage, CTimer01Page, kTimer1, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer2PropPage, CSplitReloadTimerPage, kTimer2, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer3PropPage, CSplitReloadTimerPage, kTimer3, kContext)

INT_PTR RunTimersSheet(int page, Periph* timers, Periph* interrupts, Periph* portIO) {
    // The classes must stand in the same order as in RunTimers, so that a page number means the
    // same timer on both routes.
    return pages::RunTimerSheetOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage, CTimer3PropPage>(
        page, kTimers, kContext, timers, interrupts, portIO);
}

} // namespace vantor
