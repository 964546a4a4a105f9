/*
 * Binds the four timer property pages to their dialog controls, registers and calculators.
 * Constant binding tables feed two shared page classes, one for Timers 0 and 1 and one for Timers
 * 2 and 3, whose tables first pass through SplitTimer for the settings they have in common. The
 * same tables go to the template builder, so a control id changed here reaches both the page and
 * its dialog. The registry entries connect the sheet command and the templates, and both ways of
 * opening the sheet list the pages in timer order.
 */
#include "TimerPages.h"

#include "Calculators.h"
#include "Context.h"
#include "HennikDocs.h"
#include "HennikView.h"

namespace hennik {

using pages::CSplitReloadTimerPage;
using pages::CTimer01Page;

namespace {

// In the interrupt record: EIE1 at 1, IT01CF at 5, IE at 6.
constexpr int kEie1 = 1, kIt01cf = 5, kIe = 6;

// Names just the interrupt position, bit 5 of IE; the other members keep the defaults of
// SplitTimerRegisters.
constexpr pages::SplitTimerRegisters kTimer2Regs = {.interruptReg = kIe, .interruptBit = 0x20};
// Positions count from zero in the timer record, where TMR3CN is 12 and TMR3H is 16. The masks
// 0x40 and 0x80 are the CKCON bits that select SYSCLK for TL3 and TH3. Inserting a register
// earlier in the record shifts all five positions.
constexpr pages::SplitTimerRegisters kTimer3Regs = {
    .control = 12, .rll = 13, .rlh = 14, .l = 15, .h = 16, .lowSysclk = 0x40, .highSysclk = 0x80,
    .interruptReg = kEie1, .interruptBit = 0x80};

// Controls every timer page has under the same ids.
enum : UINT {
    // Ids need to be unique only within one dialog, so 8502 is the first mode radio on Timers 0
    // and 1 and the 16-bit radio on Timers 2 and 3.
    kModeFirst = 8502, kPrescalerFirst = 8506, kSourceSysclk = 8514, kSourcePrescaled = 8515,
    kSourceExternal = 8516, kConfigureInterrupts = 8524, kBitRateBox = 8581, kChangeBitRate = 8569,
    kSixteenBit = 8502, kSplit = 8503, kCapture = 8576,
};

// The First members name the start of a run of consecutive ids: modes are 8502 to 8505, prescalers
// 8506 to 8509. TH0 has its own enable and clock controls because mode 3 splits Timer 0 into two
// 8-bit timers.
const pages::Timer01Binding kTimer0 = {
    .dialogId = 8895,
    .timer = 0,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 8528,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 8663,
    .enable = 8510,
    .gate = 8511,
    .level = 8512,
    .edge = 8513,
    .pinText = 8793,
    .configureInt = 8532,
    .enableTH0 = 8537,
    .th0Sysclk = 8539,
    .th0Prescaled = 8540,
    .thBox = 8533,
    .tlBox = 8520,
    .bitRateBox = kBitRateBox,
    .changeBitRate = kChangeBitRate,
    .regs = kTimerRegs,
    .it01cf = kIt01cf,
    .ie = kIe,
    .bitRateCalculator = &kBitRateCalculator,
    .th0BoxInMode3Only = true, // the refresh sets the TH0 box only in mode 3
    .quotientBitRate = true,
};

// Compared with Timer 0, this page adds the baud rate box and its calculator and leaves out the
// TH0 controls, whose members stay at their defaults.
const pages::Timer01Binding kTimer1 = {
    .dialogId = 8896,
    .timer = 1,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 8527,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 8664,
    .enable = 8530,
    .gate = 8529,
    .level = 8522,
    .edge = 8523,
    .pinText = 8796,
    .configureInt = 8525,
    .thBox = 8534,
    .tlBox = 8535,
    .baudBox = 8579,
    .changeBaud = 8568,
    .bitRateBox = kBitRateBox,
    .changeBitRate = kChangeBitRate,
    .regs = kTimerRegs,
    .it01cf = kIt01cf,
    .ie = kIe,
    .bitRateCalculator = &kBitRateCalculator,
    .baudRateCalculator = &kBaudRateCalculator,
    .plainGateBox = true,
    .quotientBitRate = true,
    .baudBoxCx = 36, // SYSCLK / 2 at 24 MHz has eight digits
    .bitRateBoxCx = 36, // in line with the baud box
};

// What Timers 2 and 3 share beyond their ids: three clock radios per byte on the shared external
// clock bit, the low-frequency capture, the 25 ms check in either mode.
pages::SplitTimerBinding SplitTimer(pages::SplitTimerBinding b) {
    // Labels the alt0 radio of both bytes, for example 8519 and 8560 on Timer 2.
    b.altClocks[0] = "External Oscillator / 8";
    b.regs = kTimerRegs;
    b.bitRateCalculator = &kBitRateCalculator;
    // The largest 16-bit count, 0xFFFF.
    b.timeoutTop = 65535;
    b.highDiv12In16Bit = true;
    b.timeoutWholeTicks = true;
    b.longByteLabels = true;
    b.quotientBitRate = true;
    // The binding was taken by value, so the caller's table is completed in a copy. Settings
    // assigned above replace whatever the caller gave for them.
    return b;
}

// Timer 2 shows an overflow rate for each byte, with a change button beside each box, and has no
// timeout controls.
const pages::SplitTimerBinding kTimer2 = SplitTimer({
    .dialogId = 8897,
    .timer = 2,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = kSixteenBit,
    .split = kSplit,
    .low = {.sysclk = 8517, .div12 = 8518, .alt0 = 8519},
    .high = {.sysclk = 8558, .div12 = 8559, .alt0 = 8560},
    .enable = 8541,
    .overflow = 8531,
    .interruptText = 8666,
    .configureInterrupts = kConfigureInterrupts,
    .capture = kCapture,
    .captureGroup = "Low Frequency Capture For Timer 2",
    .captureCaption = "Enable Low Frequency Capture",
    .hBox = 8542,
    .lBox = 8543,
    .rlhBox = 8538,
    .rllBox = 8536,
    .highRateBox = 8584,
    .lowRateBox = 8861,
    .changeHighRate = 8570,
    .changeLowRate = 8862,
    .t = kTimer2Regs,
    .lowClockGroup = "Clock Source (TL2 in Mode 2)",
    .highClockGroup = "TH2 Clock Source",
    .controlNote = "(Only enables TH2 in Mode 2,\nTL2 is always running)",
});

// Timer 3 has the timeout text and the 25 ms check in place of Timer 2's rate boxes. Its low byte
// radios (8555 to 8557) have higher ids than its high byte radios (8552 to 8554), so the two
// groups are easily swapped by mistake.
const pages::SplitTimerBinding kTimer3 = SplitTimer({
    .dialogId = 8898,
    .timer = 3,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = kSixteenBit,
    .split = kSplit,
    .low = {.sysclk = 8555, .div12 = 8556, .alt0 = 8557},
    .high = {.sysclk = 8552, .div12 = 8553, .alt0 = 8554},
    .enable = 8547,
    .overflow = 8545,
    .interruptText = 8665,
    .configureInterrupts = kConfigureInterrupts,
    .capture = kCapture,
    .captureGroup = "Low Frequency Capture For Timer 3",
    .captureCaption = "Enable Low Frequency Capture",
    .hBox = 8548,
    .lBox = 8549,
    .rlhBox = 8550,
    .rllBox = 8551,
    .timeoutText = 8860,
    .setOverflow25ms = 8526,
    .t = kTimer3Regs,
    .lowClockGroup = "Clock Source (TL3 in Mode 2)",
    .highClockGroup = "TH3 Clock Source",
    .controlNote = "(Only enables TH3 in Mode 3,\nTL3 is always running)",
});

void RunTimers(CDeviceView& view) {
    // The order of the template arguments is the order of the pages, and must match the list in
    // RunTimersSheet for a page number to mean the same page.
    pages::RunTimersCommandOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage, CTimer3PropPage>(view, kTimers,
                                                                                                   kContext);
}

void AddTemplates(CResourceModule& module) {
    pages::AddTimerSheetTemplates(module, kTimer0, kTimer1, kTimer2, kTimer3, kBaudRateCalculator, kBitRateCalculator,
                                  kPreview);
}

// The entries take effect through their construction during static initialisation; no code in this
// file reads the array afterwards.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_HENNIK_TIMERS, &RunTimers},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CTimer0PropPage, CTimer01Page, kTimer0, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer1PropPage, CTimer01Page, kTimer1, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer2PropPage, CSplitReloadTimerPage, kTimer2, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer3PropPage, CSplitReloadTimerPage, kTimer3, kContext)

INT_PTR RunTimersSheet(int page, Periph* timers, Periph* interrupts, Periph* portIO) {
    // Unlike RunTimers, the caller supplies the start page and the peripheral records. The
    // interrupt record is needed besides the timers because the bindings point into it for IE,
    // EIE1 and IT01CF.
    return pages::RunTimerSheetOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage, CTimer3PropPage>(
        page, kTimers, kContext, timers, interrupts, portIO);
}

} // namespace hennik
