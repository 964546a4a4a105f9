/*
 * Describes the four timer pages as tables of control ids and options, and leaves their behaviour
 * to the shared page classes. Each binding is used twice: AddTemplates builds the dialog from it
 * and the page class takes it as its own, so both agree on the ids. Static entries hand the menu
 * command and the template builder to the part registry. The pages open from that command or
 * through RunTimersSheet, which works on the records its caller passes.
 */
#include "TimerPages.h"

#include "CalculatorPages.h"
#include "Context.h"
#include "TarvenDocs.h"
#include "TarvenView.h"

namespace tarven {

using pages::CSplitReloadTimerPage;
using pages::CTimer01Page;

namespace {

constexpr int kEie1 = 1;

// The clock masks are Timer 3's own CKCON bits: 0x40 runs the low byte from SYSCLK and 0x80 the
// high byte, where Timer 2 has 0x10 and 0x20. Timer 2's binding leaves this member out and keeps
// the default.
constexpr pages::SplitTimerRegisters kTimer3Regs = {
    .control = 12, .rll = 13, .rlh = 14, .l = 15, .h = 16, .lowSysclk = 0x40, .highSysclk = 0x80,
    .interruptReg = kEie1, .interruptBit = 0x80};

// Controls every timer page has under the same ids.
enum : UINT {
    // The two "First" ids start runs of four radios that must stay consecutive: modes 21567 to
    // 21570 and prescalers 21571 to 21574. Timers 2 and 3 use 21567 and 21568 again for 16-bit and
    // split mode, which works because an id need only be unique within its dialog.
    kModeFirst = 21567, kPrescalerFirst = 21571, kSourceSysclk = 21579, kSourcePrescaled = 21580,
    kSourceExternal = 21581, kConfigureInterrupts = 21588, kBitRateBox = 21644, kChangeBitRate = 21633,
    kSixteenBit = 21567, kSplit = 21568, kCapture = 21640, kUsbStartOfFrame = 21487, kFallingEdgeLF = 21488,
};

// Only this binding names TH0 controls: in mode 3 the two halves of Timer 0 count separately, so
// TH0 needs its own enable box and clock radios.
const pages::Timer01Binding kTimer0 = {
    .dialogId = 21519,
    .timer = 0,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 21592,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 21697,
    .enable = 21575,
    .gate = 21576,
    .level = 21577,
    .edge = 21578,
    .pinText = 21748,
    .configureInt = 21596,
    .enableTH0 = 21601,
    .th0Sysclk = 21603,
    .th0Prescaled = 21604,
    .thBox = 21597,
    .tlBox = 21585,
    .bitRateBox = kBitRateBox,
    .changeBitRate = kChangeBitRate,
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .th0BoxInMode3Only = true, // the refresh sets the TH0 box only in mode 3
    .quotientBitRate = true,
};

// Timer 1 has a baud rate box beside the bit rate box, so it binds both calculators.
const pages::Timer01Binding kTimer1 = {
    .dialogId = 21520,
    .timer = 1,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 21591,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 21698,
    .enable = 21594,
    .gate = 21593,
    .level = 21586,
    .edge = 21587,
    .pinText = 21749,
    .configureInt = 21589,
    .thBox = 21598,
    .tlBox = 21599,
    .baudBox = 21642,
    .changeBaud = 21632,
    .bitRateBox = kBitRateBox,
    .changeBitRate = kChangeBitRate,
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .baudRateCalculator = &kBaudRateCalculator,
    .plainGateBox = true,
    .quotientBitRate = true,
};

// What Timers 2 and 3 share beyond their ids: three clock radios per byte on the shared external
// clock bit, both capture sources on every part, and the 25 ms check in either mode.
pages::SplitTimerBinding SplitTimer(pages::SplitTimerBinding b) {
    b.altClocks[0] = "External Oscillator / 8";
    b.regs = kTimerRegs;
    b.bitRateCalculator = &kBitRateCalculator;
    b.timeoutTop = 65535;
    b.highDiv12In16Bit = true;
    b.timeoutWholeTicks = true;
    b.captureSourcesAlwaysEnabled = true;
    b.captureSourceGroup = nullptr;
    b.longByteLabels = true;
    b.captureCaption = "Enable Low Frequency Capture";
    // The index ties each radio to its caption below: entry 0 is USB Start-Of-Frame, coded 0x00 in
    // TMRnCN, and entry 1 is the oscillator edge, coded 0x02.
    b.captureSource[0] = kUsbStartOfFrame;
    b.captureSource[1] = kFallingEdgeLF;
    b.captureSources[0] = "USB Start-Of-Frame";
    b.captureSources[1] = "Falling Edge L-F Oscillator";
    b.quotientBitRate = true;
    return b;
}

const pages::SplitTimerBinding kTimer2 = SplitTimer({
    .dialogId = 21521,
    .timer = 2,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = kSixteenBit,
    .split = kSplit,
    .low = {.sysclk = 21582, .div12 = 21583, .alt0 = 21584},
    .high = {.sysclk = 21622, .div12 = 21623, .alt0 = 21624},
    .enable = 21605,
    .overflow = 21595,
    .interruptText = 21700,
    .configureInterrupts = kConfigureInterrupts,
    .capture = kCapture,
    .captureGroup = "Low Frequency Capture For Timer 2",
    .hBox = 21606,
    .lBox = 21607,
    .rlhBox = 21602,
    .rllBox = 21600,
    .highRateBox = 21647,
    .lowRateBox = 21809,
    .changeHighRate = 21634,
    .changeLowRate = 21810,
    .lowClockGroup = "Clock Source (TL2 in Mode 2)",
    .highClockGroup = "TH2 Clock Source",
    .controlNote = "(Only enables TH2 in Mode 2,\nTL2 is always running)",
});

// Timer 3 carries the 25 ms overflow button and its text in place of Timer 2's two rate boxes. At
// a 1 MHz timer clock 25 ms is 25000 ticks and fits 16 bits; at 12 MHz it is 300000 and does not.
const pages::SplitTimerBinding kTimer3 = SplitTimer({
    .dialogId = 21522,
    .timer = 3,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = kSixteenBit,
    .split = kSplit,
    .low = {.sysclk = 21619, .div12 = 21620, .alt0 = 21621},
    .high = {.sysclk = 21616, .div12 = 21617, .alt0 = 21618},
    .enable = 21611,
    .overflow = 21609,
    .interruptText = 21699,
    .configureInterrupts = kConfigureInterrupts,
    .capture = kCapture,
    .captureGroup = "Low Frequency Capture For Timer 3",
    .hBox = 21612,
    .lBox = 21613,
    .rlhBox = 21614,
    .rllBox = 21615,
    .timeoutText = 21808,
    .setOverflow25ms = 21590,
    .t = kTimer3Regs,
    .lowClockGroup = "Clock Source (TL3 in Mode 2)",
    .highClockGroup = "TH3 Clock Source",
    .controlNote = "(Only enables TH3 in Mode 3,\nTL3 is always running)",
});

void RunTimers(CDeviceView& view) {
    pages::RunTimersCommandOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage, CTimer3PropPage>(view, kTimers,
                                                                                                   kContext);
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::Timer01Template(kTimer0, kPreview));
    module.AddDialog(pages::Timer01Template(kTimer1, kPreview));
    module.AddDialog(pages::SplitTimerTemplate(kTimer2, kPreview));
    module.AddDialog(pages::SplitTimerTemplate(kTimer3, kPreview));
    AddCalculatorTemplates(module);
}

// Constructing these entries does the registering, so nothing else refers to the array. They only
// store function addresses; the bindings are read later, when the functions run.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_TARVEN_TIMERS, &RunTimers},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CTimer0PropPage, CTimer01Page, kTimer0, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer1PropPage, CTimer01Page, kTimer1, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer2PropPage, CSplitReloadTimerPage, kTimer2, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer3PropPage, CSplitReloadTimerPage, kTimer3, kContext)

INT_PTR RunTimersSheet(int page, Periph* timers, Periph* interrupts, Periph* portIO) {
    // Keep the page classes in the same order as in RunTimers, so that both ways of opening the
    // sheet show the same tabs.
    return pages::RunTimerSheetOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage, CTimer3PropPage>(
        page, kTimers, kContext, timers, interrupts, portIO);
}

} // namespace tarven
