/*
 * Describes timers 0 to 3 to the shared timer engines and runs them as one sheet. Timers 0 and 1
 * share one binding type, the split reload timers 2 and 3 another. Differences between timers are
 * expressed by which fields a binding names, the others keeping their defaults. Pages and dialog
 * templates are built from the same bindings, so their control ids agree.
 */
#include "TimerPages.h"

#include "AbrelDocs.h"
#include "Context.h"
#include "PageCommon.h"

namespace abrel {

namespace {

// Both calculators use control ids 23420, 23421 and 23424. That works because ids need to be
// unique only within one dialog, and the dialogs differ: 23072 here, 23071 for the bit rate.
const pages::RateCalculatorBinding kBaudRateCalculator = {
    .dialogId = 23072, .sysclkBox = 23420, .targetBox = 23421, .changeClock = 23424};
const pages::RateCalculatorBinding kBitRateCalculator = {
    .dialogId = 23071, .sysclkBox = 23420, .targetBox = 23421, .changeClock = 23424};

bool Paged(int deviceId) { return IsBriskoId(deviceId); }

// Names the TH0 enable and its two clock choices, which kTimer1 leaves out, and has no baud rate
// fields. Ids such as 23348 and 23352 return in kTimer1, which is a separate dialog.
const pages::Timer01Binding kTimer0 = {
    .dialogId = 23066,
    .timer = 0,
    .modeFirst = 23348,
    .prescalerFirst = 23352,
    .sourceSysclk = 23360,
    .sourcePrescaled = 23361,
    .sourceExternal = 23362,
    .configureExternal = 23375,
    .configureInterrupts = 23371,
    .interruptText = 23511,
    .enable = 23356,
    .gate = 23357,
    .level = 23358,
    .edge = 23359,
    .pinText = 23621,
    .configureInt = 23379,
    .enableTH0 = 23384,
    .th0Sysclk = 23386,
    .th0Prescaled = 23387,
    .thBox = 23380,
    .tlBox = 23367,
    .bitRateBox = 23423,
    .changeBitRate = 23417,
    .bitRateCalculator = &kBitRateCalculator,
    .legacyPaged = Paged,
};

// Adds the baud rate box, button and calculator, so this binding points at both calculators. The
// enable, gate, level, edge and TH/TL box ids differ from those of kTimer0, while the mode,
// prescaler and clock source ids are the same.
const pages::Timer01Binding kTimer1 = {
    .dialogId = 23067,
    .timer = 1,
    .modeFirst = 23348,
    .prescalerFirst = 23352,
    .sourceSysclk = 23360,
    .sourcePrescaled = 23361,
    .sourceExternal = 23362,
    .configureExternal = 23374,
    .configureInterrupts = 23371,
    .interruptText = 23512,
    .enable = 23377,
    .gate = 23376,
    .level = 23369,
    .edge = 23370,
    .pinText = 23624,
    .configureInt = 23372,
    .thBox = 23381,
    .tlBox = 23382,
    .baudBox = 23421,
    .changeBaud = 23415,
    .bitRateBox = 23423,
    .changeBitRate = 23417,
    .bitRateCalculator = &kBitRateCalculator,
    .baudRateCalculator = &kBaudRateCalculator,
    .legacyPaged = Paged,
};

// altClocks and captureSources name the same two signals in opposite order: Comparator 0 is entry
// 0 of the first list and entry 1 of the second. An index into one therefore does not fit the
// other. The register layout t is not named, so it comes from the binding type's defaults.
const pages::SplitTimerBinding kTimer2 = {
    .dialogId = 23068,
    .timer = 2,
    .clocks = pages::SplitClocks::FourWay,
    .sixteenBit = 23348,
    .split = 23349,
    .low = {.sysclk = 23363, .div12 = 23364, .alt0 = 23365, .alt1 = 23366},
    .high = {.sysclk = 23405, .div12 = 23407, .alt0 = 23409, .alt1 = 23411},
    .altClocks = {"Comparator 0", "Real Time Clock / 8"},
    .enable = 23388,
    .overflow = 23378,
    .interruptText = 23514,
    .configureInterrupts = 23371,
    .capture = 23419,
    .captureGroup = "RTC Capture For Timer 2",
    .captureCaption = "Enable RTC Capture",
    .captureSource = {23339, 23340},
    .captureSources = {"Real Time Clock / 8", "Comparator 0"},
    .hBox = 23389,
    .lBox = 23390,
    .rlhBox = 23385,
    .rllBox = 23383,
    .highRateBox = 23426,
    .lowRateBox = 23653,
    .changeHighRate = 23418,
    .changeLowRate = 23654,
    .bitRateCalculator = &kBitRateCalculator,
    .legacyPaged = Paged,
};

// Names its own layout t, with the timer registers at positions 12 to 16 and the two clock select
// bits at 0x40 and 0x80. In place of the rate boxes and calculator of kTimer2 it has a timeout
// text and the setOverflow25ms control. Here too the clock and capture source lists run in
// opposite order.
const pages::SplitTimerBinding kTimer3 = {
    .dialogId = 23069,
    .timer = 3,
    .clocks = pages::SplitClocks::FourWay,
    .sixteenBit = 23348,
    .split = 23349,
    .low = {.sysclk = 23401, .div12 = 23402, .alt0 = 23403, .alt1 = 23404},
    .high = {.sysclk = 23397, .div12 = 23398, .alt0 = 23399, .alt1 = 23400},
    .altClocks = {"External Oscillator / 8", "Comparator 1"},
    .enable = 23392,
    .overflow = 23391,
    .interruptText = 23513,
    .configureInterrupts = 23371,
    .capture = 23419,
    .captureGroup = "RTC Capture For Timer 3",
    .captureCaption = "Enable RTC Capture",
    .captureSource = {23339, 23340},
    .captureSources = {"Comparator 1", "External Oscillator / 8"},
    .hBox = 23393,
    .lBox = 23394,
    .rlhBox = 23395,
    .rllBox = 23396,
    .timeoutText = 23652,
    .setOverflow25ms = 23373,
    .t = {.control = 12, .rll = 13, .rlh = 14, .l = 15, .h = 16, .lowSysclk = 0x40, .highSysclk = 0x80,
          .interruptReg = 1, .interruptBit = 0x80}, // EIE1 bit 7
    .legacyPaged = Paged,
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CTimer0PropPage, CTimer01Page, kTimer0, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer1PropPage, CTimer01Page, kTimer1, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer2PropPage, CSplitReloadTimerPage, kTimer2, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer3PropPage, CSplitReloadTimerPage, kTimer3, kContext)

INT_PTR RunTimersSheet(int page, Periph* timers, Periph* interrupts, Periph* portIO) {
    // The page classes are listed in timer order, 0 to 3; keep that order in step with the page
    // numbers callers pass.
    return pages::RunTimerSheetOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage, CTimer3PropPage>(
        page, kTimers, kContext, timers, interrupts, portIO);
}

// The cast hands the enumerator's number straight on as the page number, so renumbering
// TimerPageKind would change which page is asked for.
INT_PTR RunNestedTimers(TimerPageKind page, Periph* timers, Periph* interrupts, Periph* portIO) {
    return RunTimersSheet(int(page), timers, interrupts, portIO);
}

// Every binding above is registered once, the two calculators included; a further binding needs
// its own line here.
void AddTimerTemplates(CResourceModule& module) {
    module.AddDialog(pages::Timer01Template(kTimer0, kPreview));
    module.AddDialog(pages::Timer01Template(kTimer1, kPreview));
    module.AddDialog(pages::SplitTimerTemplate(kTimer2, kPreview));
    module.AddDialog(pages::SplitTimerTemplate(kTimer3, kPreview));
    module.AddDialog(pages::BaudRateCalculatorTemplate(kBaudRateCalculator));
    module.AddDialog(pages::BitRateCalculatorTemplate(kBitRateCalculator));
}

} // namespace abrel
