/*
 * Describes Marrek's six timers to the shared timer page engines and opens them as one sheet,
 * either from the menu or nested inside another page. Timers 0 and 1 share one engine and Timers 2
 * to 5 another, so what sets the pages apart lies in their bindings. A binding joins dialog
 * control ids with positions in the timers and interrupt records. The bindings for Timers 2 to 5
 * pass through a helper that adds their common settings. The order of the page classes in the two
 * sheet functions fixes the page numbers.
 */
#include "TimerPages.h"

#include "Context.h"
#include "MarrekDocs.h"
#include "MarrekView.h"
#include "RateCalculators.h"
#include "StandardTables.h"

namespace marrek {

using pages::CSplitReloadTimerPage;
using pages::CTimer01Page;

namespace {

// TCON .. TMR5H at positions 0 to 27; Reset on any timer page restores all of them.
constexpr pages::TimerRegisters kTimerRegs = {.count = 28};

// Position in the timers record, within the 28 registers that Reset restores. Timer 4 takes its
// clock selection from here.
constexpr int kCkcon1 = 17;
// In the interrupt record: IE 0, EIE1 3, EIE2 4, IT01CF 9.
constexpr int kIe = 0, kEie1 = 3, kEie2 = 4, kIt01cf = 9;

// Only the interrupt enable is given, IE bit 5; the other fields keep the defaults of
// SplitTimerRegisters.
constexpr pages::SplitTimerRegisters kTimer2Regs = {.interruptReg = kIe, .interruptBit = 0x20};
// Control, reload low, reload high, counter low and counter high sit at consecutive positions, 12
// to 16. The masks 0x40 and 0x80 are the SYSCLK selects of the low and high byte, and the
// interrupt enable is EIE1 bit 7.
constexpr pages::SplitTimerRegisters kTimer3Regs = {
    .control = 12, .rll = 13, .rlh = 14, .l = 15, .h = 16, .lowSysclk = 0x40, .highSysclk = 0x80,
    .interruptReg = kEie1, .interruptBit = 0x80};
// The same register order as Timer 3, starting at 18. The SYSCLK selects are bits 0 and 1 of the
// register named by clockReg, so clockReg and the two masks have to change together.
constexpr pages::SplitTimerRegisters kTimer4Regs = {
    .control = 18, .rll = 19, .rlh = 20, .l = 21, .h = 22, .lowSysclk = 0x01, .highSysclk = 0x02,
    .interruptReg = kEie2, .interruptBit = 0x02, .clockReg = kCkcon1};

// Control ids only need to be unique within a dialog. That is why kModeFirst and kSixteenBit can
// both be 24810: the first is used by Timers 0 and 1, the second by Timers 2 to 5. The names
// ending in First start a run of radios, so their ids must stay consecutive.
enum : UINT {
    kModeFirst = 24810, kPrescalerFirst = 24814, kSourceSysclk = 24831, kSourcePrescaled = 24833,
    kSourceExternal = 24835, kConfigureInterrupts = 24850, kBitRateBox = 24917, kChangeBitRate = 24902,
    kSixteenBit = 24810, kSplit = 24811, kCapture = 24909, kSetOverflow25ms = 24852,
};

// "External Oscillator / 8" counts the external oscillator (clock 4) / 8, not SYSCLK.
const pages::Timer01Binding kTimer0 = {
    .dialogId = 24818,
    .timer = 0,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 24854,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 24982,
    .enable = 24820,
    .gate = 24822,
    .level = 24823,
    .edge = 24825,
    .pinText = 25037,
    .configureInt = 24858,
    .enableTH0 = 24864,
    .th0Sysclk = 24866,
    .th0Prescaled = 24868,
    .thBox = 24859,
    .tlBox = 24843,
    .bitRateBox = kBitRateBox,
    .changeBitRate = kChangeBitRate,
    .regs = kTimerRegs,
    .it01cf = kIt01cf,
    .ie = kIe,
    .bitRateCalculator = &kBitRateCalculator,
    .updatePaging = UpdateCrossbarLineTimerPaging,
};

// Unlike Timer 0, this binding has no ids for a separately enabled and clocked TH0, but adds a
// baud rate box with its own calculator. Both timers use the same bit rate calculator, mode ids
// and clock source ids, which works because each has its own dialog.
const pages::Timer01Binding kTimer1 = {
    .dialogId = 24819,
    .timer = 1,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 24853,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 24983,
    .enable = 24856,
    .gate = 24855,
    .level = 24848,
    .edge = 24849,
    .pinText = 25038,
    .configureInt = 24851,
    .thBox = 24860,
    .tlBox = 24862,
    .baudBox = 24913,
    .changeBaud = 24901,
    .bitRateBox = kBitRateBox,
    .changeBitRate = kChangeBitRate,
    .regs = kTimerRegs,
    .it01cf = kIt01cf,
    .ie = kIe,
    .bitRateCalculator = &kBitRateCalculator,
    .baudRateCalculator = &kBaudRateCalculator,
    .updatePaging = UpdateCrossbarLineTimerPaging,
    .plainGateBox = true,
};

// Used by Timers 2 and 3; Timers 4 and 5 have no capture and pass id 0 with null texts instead.
constexpr const char* kCaptureCaption = "Enable Low Frequency Capture";

// What Timers 2 to 5 share: SYSCLK, SYSCLK / 12 and the external oscillator / 8 on control bit 0
// (a byte on it counts the external oscillator / 8 in the rates and the 25 ms check); 16-bit mode
// leaves the high byte on SYSCLK / 12; the 25 ms check counts 0xFFFF - reload whole ticks, in
// 16-bit mode only.
pages::SplitTimerBinding SplitTimer(pages::SplitTimerBinding b) {
    // These assignments come after the caller's initializer and overwrite it, so a timer that
    // needs another value for one of these fields must set it on the result. The first alternative
    // clock names the radio that each binding lists as alt0.
    b.altClocks[0] = "External Oscillator / 8";
    b.regs = kTimerRegs;
    b.bitRateCalculator = &kBitRateCalculator;
    b.highDiv12In16Bit = true;
    b.sysclkRadioFirst = true;
    b.updatePaging = UpdateCrossbarLineTimerPaging;
    // With a reload of 0xF000 the check counts 65535 - 61440 = 4095 ticks. The three timeout
    // settings are given to all four timers, though just Timers 3 and 4 name a status text and a
    // button for the 25 ms overflow.
    b.timeoutTop = 65535;
    b.timeoutSixteenBitOnly = true;
    b.timeoutWholeTicks = true;
    b.longByteLabels = true;
    b.quotientBitRate = true;
    return b;
}

// This page shows a bit rate for each byte of the split timer, so the high and low rates have
// separate boxes and change buttons.
const pages::SplitTimerBinding kTimer2 = SplitTimer({
    .dialogId = 24821,
    .timer = 2,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = kSixteenBit,
    .split = kSplit,
    .low = {.sysclk = 24837, .div12 = 24839, .alt0 = 24841},
    .high = {.sysclk = 24891, .div12 = 24892, .alt0 = 24893},
    .enable = 24869,
    .overflow = 24857,
    .interruptText = 24985,
    .configureInterrupts = kConfigureInterrupts,
    .capture = kCapture,
    .captureGroup = "Low Frequency Capture For Timer 2",
    .captureCaption = kCaptureCaption,
    .hBox = 24870,
    .lBox = 24872,
    .rlhBox = 24865,
    .rllBox = 24863,
    .highRateBox = 24920,
    .lowRateBox = 25103,
    .changeHighRate = 24903,
    .changeLowRate = 25104,
    .t = kTimer2Regs,
    .lowClockGroup = "Clock Source (TL2 in Mode 2)",
    .highClockGroup = "TH2 Clock Source",
    .controlNote = "(Only enables TH2 in Mode 2,\nTL2 is always running)",
});

// "Low Frequency Oscillator / 8" in both clock groups has no register and no handler.
const pages::SplitTimerBinding kTimer3 = SplitTimer({
    .dialogId = 24824,
    .timer = 3,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = kSixteenBit,
    .split = kSplit,
    .low = {.sysclk = 25220, .div12 = 25221, .alt0 = 25222, .unbound = 25223},
    .high = {.sysclk = 25216, .div12 = 25217, .alt0 = 25218, .unbound = 25219},
    .unboundClock = "Low Frequency Oscillator / 8",
    .enable = 24877,
    .overflow = 24875,
    .interruptText = 24984,
    .configureInterrupts = kConfigureInterrupts,
    .capture = kCapture,
    .captureGroup = "Low Frequency Capture For Timer 3",
    .captureCaption = kCaptureCaption,
    .hBox = 24879,
    .lBox = 24881,
    .rlhBox = 24883,
    .rllBox = 24885,
    .timeoutText = 25102,
    .setOverflow25ms = kSetOverflow25ms,
    .t = kTimer3Regs,
    .lowClockGroup = "Clock Source (TL3 in Mode 2)",
    .highClockGroup = "TH3 Clock Source",
    .controlNote = "(Only enables TH3 in Mode 3,\nTL3 is always running)",
});

// The 25 ms status keeps the id 20979 that the Marrek dialog gives it.
const pages::SplitTimerBinding kTimer4 = SplitTimer({
    .dialogId = 25269,
    .timer = 4,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = kSixteenBit,
    .split = kSplit,
    .low = {.sysclk = 25242, .div12 = 25243, .alt0 = 25244},
    .high = {.sysclk = 25245, .div12 = 25246, .alt0 = 25247},
    .enable = 25250,
    .overflow = 25248,
    .interruptText = 25249,
    .configureInterrupts = kConfigureInterrupts,
    .capture = 0,
    .captureGroup = nullptr,
    .captureCaption = nullptr,
    .hBox = 25251,
    .lBox = 25252,
    .rlhBox = 25253,
    .rllBox = 25254,
    .timeoutText = 20979,
    .setOverflow25ms = kSetOverflow25ms,
    .t = kTimer4Regs,
    .lowClockGroup = "Clock Source (TL4 in Mode 2)",
    .highClockGroup = "TH4 Clock Source",
    .controlNote = "(Only enables TH4 in Mode 4,\nTL4 is always running)",
});

// Only the low byte has a rate box here. It reuses the box and button ids of the Timer 0 and Timer
// 1 pages, while Timer 2 has ids of its own for this.
const pages::SplitTimerBinding kTimer5 = SplitTimer({
    .dialogId = 25268,
    .timer = 5,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = kSixteenBit,
    .split = kSplit,
    .low = {.sysclk = 25255, .div12 = 25256, .alt0 = 25257},
    .high = {.sysclk = 25258, .div12 = 25259, .alt0 = 25260},
    .enable = 25263,
    .overflow = 25261,
    .interruptText = 25262,
    .configureInterrupts = kConfigureInterrupts,
    .capture = 0,
    .captureGroup = nullptr,
    .captureCaption = nullptr,
    .hBox = 25264,
    .lBox = 25265,
    .rlhBox = 25266,
    .rllBox = 25267,
    .lowRateBox = kBitRateBox,
    .changeLowRate = kChangeBitRate,
    .t = kTimer5Regs,
    .lowSelector = 4,
    .lowClockGroup = "Clock Source (TL5 in Mode 2)",
    .highClockGroup = "TH5 Clock Source",
    .controlNote = "(Only enables TH5 in Mode 5,\nTL5 is always running)",
});

void RunTimers(CDeviceView& view) {
    // Keep this class list in the same order as the one in RunTimersSheet, so that a page has the
    // same place in both sheets.
    pages::RunTimersCommandOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage, CTimer3PropPage, CTimer4PropPage,
                              CTimer5PropPage>(view, kTimers, kContext);
}

void AddTemplates(CResourceModule& module) {
    // The shared call covers Timers 0 to 3 and the two calculator dialogs, which leaves Timers 4
    // and 5 to be added one by one. A page whose template is not added has no dialog to open.
    pages::AddTimerSheetTemplates(module, kTimer0, kTimer1, kTimer2, kTimer3, kBaudRateCalculator, kBitRateCalculator,
                                  kPreview);
    module.AddDialog(pages::SplitTimerTemplate(kTimer4, kPreview));
    module.AddDialog(pages::SplitTimerTemplate(kTimer5, kPreview));
}

// Constructing the entries registers the command and the templates; the array itself is not read
// here.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_MARREK_TIMERS, &RunTimers},
    {Registry(), &AddTemplates},
};

} // namespace

// These stand outside the unnamed namespace because the header declares the classes in marrek.
// Each one pairs an engine with the binding of its timer, and all share kContext.
IMPLEMENT_FAMILY_CLASS(CTimer0PropPage, CTimer01Page, kTimer0, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer1PropPage, CTimer01Page, kTimer1, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer2PropPage, CSplitReloadTimerPage, kTimer2, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer3PropPage, CSplitReloadTimerPage, kTimer3, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer4PropPage, CSplitReloadTimerPage, kTimer4, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer5PropPage, CSplitReloadTimerPage, kTimer5, kContext)

INT_PTR RunTimersSheet(int page, Periph* timers, Periph* interrupts, Periph* portIO) {
    // The page number counts through this list from 0, so 3 opens Timer 3. Inserting a class
    // anywhere but at the end would shift the numbers that callers pass.
    return pages::RunTimerSheetOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage, CTimer3PropPage, CTimer4PropPage,
                                  CTimer5PropPage>(page, kTimers, kContext, timers, interrupts, portIO);
}

} // namespace marrek
