/*
 * Binds the four timer pages and their two rate calculators to the shared timer engines through
 * constant tables of control ids and register positions. Timers 0 and 1 use one engine, the split
 * reload Timers 2 and 3 another, and each table serves both the dialog template and the page
 * class. The pages open in two ways: the menu command works from the view, while RunTimersSheet
 * lets another page open the sheet at a chosen timer on records the caller supplies. Both list the
 * pages in timer order.
 */
#include "TimerPages.h"

#include "Context.h"
#include "DravikDocs.h"
#include "DravikView.h"

namespace dravik {

using pages::CSplitReloadTimerPage;
using pages::CTimer01Page;

namespace {

// TCON .. TMR3H at positions 0 to 16; Reset restores all of them.
constexpr pages::TimerRegisters kTimerRegs = {};
// In the interrupt record: IE 0, EIE1 2, IT01CF 4.
constexpr int kIe = 0, kEie1 = 2, kIt01cf = 4;

// Ids that several timer dialogs share. For Timers 0 and 1 only the first radio of a group is
// named: the modes run from 9014 to 9017 and the prescalers from 9018 to 9021, so these ids must
// stay consecutive. On Timers 2 and 3 the same 9014 and 9015 are the 16-bit and split radios.
enum : UINT {
    kModeFirst = 9014, kSplit = 9015, kPrescalerFirst = 9018, kSourceSysclk = 9035, kSourcePrescaled = 9037,
    // The bit rate box and its button serve Timers 0 and 1. Timer 2 has a pair of its own for each
    // byte, since in split mode the two bytes run at separate rates.
    kSourceExternal = 9039, kConfigureInterrupts = 9054, kBitRateBox = 9121, kChangeBitRate = 9106,
};

// The timer bytes named in the bit rate calculator. Timer 3 is not among them, and its binding
// accordingly names no bit rate calculator.
const char* const kTimerLabels[4] = {"0H", "1H", "2L", "2H"};

// The calculators' system clock box 9116, target box 9118 and "Change Clock Frequency" 9112.
const pages::RateCalculatorBinding kBitRateCalculator = {.dialogId = 9093,
                                                         .sysclkBox = 9116,
                                                         .targetBox = 9118,
                                                         .changeClock = 9112,
                                                         .regs = kTimerRegs,
                                                         .timerLabels = kTimerLabels};

// Only Timer 1 points here, being the timer that clocks UART0. The control ids repeat those of the
// bit rate calculator, but the dialog is another one (9034, not 9093).
const pages::RateCalculatorBinding kBaudRateCalculator = {
    .dialogId = 9034, .sysclkBox = 9116, .targetBox = 9118, .changeClock = 9112, .regs = kTimerRegs};

// Timer 0 alone has the TH0 controls: in mode 3 TL0 and TH0 run as two separate 8-bit counters, so
// TH0 needs an enable and a clock choice of its own. The ie and it01cf positions count in the
// interrupt record, unlike regs, which counts in the timers record.
const pages::Timer01Binding kTimer0 = {
    .dialogId = 9022,
    .timer = 0,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 9058,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 9200,
    .enable = 9024,
    .gate = 9026,
    .level = 9027,
    .edge = 9029,
    .pinText = 9255,
    .configureInt = 9062,
    .enableTH0 = 9068,
    .th0Sysclk = 9070,
    .th0Prescaled = 9072,
    .thBox = 9063,
    .tlBox = 9047,
    .bitRateBox = kBitRateBox,
    .changeBitRate = kChangeBitRate,
    .regs = kTimerRegs,
    .it01cf = kIt01cf,
    .ie = kIe,
    .bitRateCalculator = &kBitRateCalculator,
    .th0BoxInMode3Only = true, // the refresh sets the TH0 box only in mode 3
    .quotientBitRate = true,
};

// Differs from Timer 0 in having a baud rate box with its own calculator and no TH0 controls.
// Members not named here keep their defaults, so a control added to the engine has to be bound in
// both tables to appear on both pages.
const pages::Timer01Binding kTimer1 = {
    .dialogId = 9023,
    .timer = 1,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 9057,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 9201,
    .enable = 9060,
    .gate = 9059,
    .level = 9052,
    .edge = 9053,
    .pinText = 9256,
    .configureInt = 9055,
    .thBox = 9064,
    .tlBox = 9066,
    .baudBox = 9117,
    .changeBaud = 9105,
    .bitRateBox = kBitRateBox,
    .changeBitRate = kChangeBitRate,
    .regs = kTimerRegs,
    .it01cf = kIt01cf,
    .ie = kIe,
    .bitRateCalculator = &kBitRateCalculator,
    .baudRateCalculator = &kBaudRateCalculator,
    .plainGateBox = true,
    .quotientBitRate = true,
    .baudBoxCx = 36, // SYSCLK / 2 at 20 MHz and more has eight digits
};

// In 16-bit mode the TH2 clock radios are disabled; split mode and "Change Bit Rate" enable them.
const pages::SplitTimerBinding kTimer2 = {
    .dialogId = 9025,
    .timer = 2,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = kModeFirst,
    .split = kSplit,
    .low = {.sysclk = 9041, .div12 = 9043, .alt0 = 9045},
    .high = {.sysclk = 9095, .div12 = 9096, .alt0 = 9097},
    .altClocks = {"External Oscillator / 8", nullptr},
    .enable = 9073,
    .overflow = 9061,
    .interruptText = 9203,
    .configureInterrupts = kConfigureInterrupts,
    .capture = 9113,
    .captureGroup = "Capture Mode",
    .captureCaption = "Enable Low Frequency Capture",
    .hBox = 9074,
    .lBox = 9076,
    .rlhBox = 9069,
    .rllBox = 9067,
    .highRateBox = 9124,
    .lowRateBox = 9321,
    .changeHighRate = 9107,
    .changeLowRate = 9322,
    .t = {.interruptReg = kIe, .interruptBit = 0x20},
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .highDiv12In16Bit = true,
    .sysclkRadioFirst = true,
    .quotientBitRate = true,
};

// Both bytes share TMR3CN bits 1-0: SYSCLK / 12, the external oscillator / 8 or the L-F
// oscillator / 8 (3); a byte on SYSCLK has its CKCON bit.
const pages::SplitTimerBinding kTimer3 = {
    .dialogId = 9028,
    .timer = 3,
    .clocks = pages::SplitClocks::FourWay,
    .sixteenBit = kModeFirst,
    .split = kSplit,
    .low = {.sysclk = 9444, .div12 = 9445, .alt0 = 9446, .alt1 = 9447},
    .high = {.sysclk = 9440, .div12 = 9441, .alt0 = 9442, .alt1 = 9443},
    .altClocks = {"External Oscillator / 8", "Low Frequency Oscillator / 8"},
    .enable = 9081,
    .overflow = 9079,
    .interruptText = 9202,
    .configureInterrupts = kConfigureInterrupts,
    .capture = 9113,
    .captureGroup = "Capture Mode",
    .captureCaption = "Enable Low Frequency Capture",
    .hBox = 9083,
    .lBox = 9085,
    .rlhBox = 9087,
    .rllBox = 9089,
    .timeoutText = 9320,
    .setOverflow25ms = 9056,
    .t = {.control = 12, .rll = 13, .rlh = 14, .l = 15, .h = 16, .lowSysclk = 0x40, .highSysclk = 0x80,
          .interruptReg = kEie1, .interruptBit = 0x80},
    .regs = kTimerRegs,
    .timeoutTop = 65535,
    .highDiv12In16Bit = true,
    .timeoutWholeTicks = true,
    .sharedClockField = true,
};

// The pages are locals passed by address, so they must outlive the call that shows them; returning
// from it ends their use.
void RunTimers(CDeviceView& view) {
    CTimer0PropPage timer0;
    CTimer1PropPage timer1;
    CTimer2PropPage timer2;
    CTimer3PropPage timer3;
    // The list order is the tab order, and it must match the type list in RunTimersSheet for a
    // page number to mean the same timer in both.
    pages::RunTimersCommand(view, kTimers, kContext, {&timer0, &timer1, &timer2, &timer3});
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::Timer01Template(kTimer0, kPreview));
    module.AddDialog(pages::Timer01Template(kTimer1, kPreview));
    // One builder lays out both split timers. ThreeWay gives Timer 2 three clock radios a byte
    // (low: 9041, 9043, 9045); FourWay gives Timer 3 a fourth, 9447 for the low byte and 9443 for
    // the high.
    module.AddDialog(pages::SplitTimerTemplate(kTimer2, kPreview));
    module.AddDialog(pages::SplitTimerTemplate(kTimer3, kPreview));
    module.AddDialog(pages::BitRateCalculatorTemplate(kBitRateCalculator));
    module.AddDialog(pages::BaudRateCalculatorTemplate(kBaudRateCalculator));
}

// The calculators get templates but no command of their own, as they are reached from the timer
// pages.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_DRAVIK_TIMERS, &RunTimers},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CTimer0PropPage, CTimer01Page, kTimer0, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer1PropPage, CTimer01Page, kTimer1, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer2PropPage, CSplitReloadTimerPage, kTimer2, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer3PropPage, CSplitReloadTimerPage, kTimer3, kContext)

INT_PTR RunTimersSheet(int page, Periph* timers, Periph* interrupts, Periph* portIO) {
    // The page argument counts from 0 in the order of these types, so it equals the timer number:
    // the SMBus binding in SerialPages.cpp asks for page 3 to reach Timer 3. Inserting or
    // reordering a page would send such callers to the wrong timer.
    return pages::RunTimerSheetOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage, CTimer3PropPage>(
        page, kTimers, kContext, timers, interrupts, portIO);
}

} // namespace dravik
