/*
 * Builds the four timer property pages from constant bindings that map each page's roles to
 * control ids. Each binding feeds both its page class and its dialog template, so the two cannot
 * disagree about an id. Control arrives two ways: the menu command goes through kRegistered to
 * RunTimers, which works from the view, while RunTimersSheet opens the same pages on records its
 * caller supplies. Timers 0 and 1 share one page engine, Timers 2 and 3 another. All four lead to
 * the same bit rate calculator, and Timer 1 also to the baud rate one.
 */
#include "TimerPages.h"

#include "Context.h"
#include "JorvekDocs.h"
#include "JorvekView.h"

namespace jorvek {

using pages::CSplitReloadTimerPage;
using pages::CTimer01Page;

namespace {

// No Jorvek dialogs of their own: the calculators keep the design's dialog and control ids.
const pages::RateCalculatorBinding kBaudRateCalculator = {
    .dialogId = 23072, .sysclkBox = 23420, .targetBox = 23421, .changeClock = 23424};
// Differs from the baud rate calculator in its dialog id alone. The box and button ids can repeat
// because a control id has to be unique only within its own dialog.
const pages::RateCalculatorBinding kBitRateCalculator = {
    .dialogId = 23071, .sysclkBox = 23420, .targetBox = 23421, .changeClock = 23424};

// Controls shared by the four pages.
enum : UINT {
    // Start of a run of ids that ends just before kPrescalerFirst, which leaves four ids, 24145 to
    // 24148. The bindings give only the first id of each run, so a control moved out of its run is
    // no longer found by counting from there. Timers 2 and 3 use 24145 and 24146 for their 16-bit
    // and split radios.
    kModeFirst = 24145,
    kPrescalerFirst = 24149,
    kSourceSysclk = 24157,
    kSourcePrescaled = 24158,
    kSourceExternal = 24159,
    kConfigureInterrupts = 24168,
    kChangeBitRate = 24214,
    kBitRate = 24220,
};

// Only this binding names the TH0 controls, and it has no baud rate box or calculator. Members
// left out of a designated initializer take their defaults, so a control this page lacks is simply
// not listed.
const pages::Timer01Binding kTimer0 = {
    .dialogId = 24134,
    .timer = 0,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 24172,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 24308,
    .enable = 24153,
    .gate = 24154,
    .level = 24155,
    .edge = 24156,
    .pinText = 24418,
    .configureInt = 24176,
    .enableTH0 = 24181,
    .th0Sysclk = 24183,
    .th0Prescaled = 24184,
    .thBox = 24177,
    .tlBox = 24164,
    .bitRateBox = kBitRate,
    .changeBitRate = kChangeBitRate,
    .bitRateCalculator = &kBitRateCalculator,
    .quotientBitRate = true,
};

const pages::Timer01Binding kTimer1 = {
    .dialogId = 24135,
    .timer = 1,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 24171,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 24309,
    .enable = 24174,
    .gate = 24173,
    .level = 24166,
    .edge = 24167,
    .pinText = 24421,
    .configureInt = 24169,
    .thBox = 24178,
    .tlBox = 24179,
    .baudBox = 24218,
    .changeBaud = 24212,
    .bitRateBox = kBitRate,
    .changeBitRate = kChangeBitRate,
    .bitRateCalculator = &kBitRateCalculator,
    .baudRateCalculator = &kBaudRateCalculator,
    .quotientBitRate = true,
};

// The interrupt texts of Timers 2 and 3 have no ids of their own in this family; they take the
// free ids after Timer 1's (24311 Timer 2, 24310 Timer 3).
const pages::SplitTimerBinding kTimer2 = {
    .dialogId = 24136,
    .timer = 2,
    .clocks = pages::SplitClocks::FourWay,
    .sixteenBit = 24145,
    .split = 24146,
    .low = {.sysclk = 24160, .div12 = 24161, .alt0 = 24162, .alt1 = 24163},
    .high = {.sysclk = 24202, .div12 = 24204, .alt0 = 24206, .alt1 = 24208},
    .altClocks = {"Comparator 0", "Real Time Clock / 8"},
    .enable = 24185,
    .overflow = 24175,
    .interruptText = 24311,
    .configureInterrupts = kConfigureInterrupts,
    .capture = 24216,
    .captureGroup = "RTC Capture For Timer 2",
    .captureCaption = "Enable RTC Capture",
    .captureSource = {24116, 24117},
    .captureSources = {"Real Time Clock / 8", "Comparator 0"},
    .hBox = 24186,
    .lBox = 24187,
    .rlhBox = 24182,
    .rllBox = 24180,
    .highRateBox = 24223,
    .lowRateBox = 24450,
    .changeHighRate = 24215,
    .changeLowRate = 24451,
    .bitRateCalculator = &kBitRateCalculator,
    .quotientBitRate = true,
};

// The t member gives positions in the timer record: TMR3CN at 12 up to TMR3H at 16. The SYSCLK
// masks are CKCON bits, and interruptReg 1 is the position of EIE1 in the interrupt record. The
// capture sources run opposite to altClocks because the codes do: as clocks, External Oscillator /
// 8 is 1 and Comparator 1 is 3, but with capture on bit 1 alone chooses, 0 for Comparator 1 and 2
// for the oscillator.
const pages::SplitTimerBinding kTimer3 = {
    .dialogId = 24137,
    .timer = 3,
    .clocks = pages::SplitClocks::FourWay,
    .sixteenBit = 24145,
    .split = 24146,
    .low = {.sysclk = 24198, .div12 = 24199, .alt0 = 24200, .alt1 = 24201},
    .high = {.sysclk = 24194, .div12 = 24195, .alt0 = 24196, .alt1 = 24197},
    .altClocks = {"External Oscillator / 8", "Comparator 1"},
    .enable = 24189,
    .overflow = 24188,
    .interruptText = 24310,
    .configureInterrupts = kConfigureInterrupts,
    .capture = 24216,
    .captureGroup = "RTC Capture For Timer 3",
    .captureCaption = "Enable RTC Capture",
    .captureSource = {24116, 24117},
    .captureSources = {"Comparator 1", "External Oscillator / 8"},
    .hBox = 24190,
    .lBox = 24191,
    .rlhBox = 24192,
    .rllBox = 24193,
    .timeoutText = 24449,
    .setOverflow25ms = 24170,
    .t = {.control = 12, .rll = 13, .rlh = 14, .l = 15, .h = 16, .lowSysclk = 0x40, .highSysclk = 0x80,
          .interruptReg = 1, .interruptBit = 0x80}, // EIE1 bit 7
};

// Keep the page classes in the same order as in RunTimersSheet, so that both ways in show the same
// sheet.
void RunTimers(CDeviceView& view) {
    pages::RunTimersCommandOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage, CTimer3PropPage>(view, kTimers,
                                                                                                   kContext);
}

// The calculators go in along with the pages, since the bindings refer to them by dialog id and
// the module must hold a template under that id.
void AddTemplates(CResourceModule& module) {
    pages::AddTimerSheetTemplates(module, kTimer0, kTimer1, kTimer2, kTimer3, kBaudRateCalculator, kBitRateCalculator,
                                  kPreview);
}

// Nothing reads this array; constructing its entries is what hands the command and the templates
// to the registry. It stands below the bindings, which are therefore initialized first.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_JORVEK_TIMERS, &RunTimers},
    {Registry(), &AddTemplates},
};

} // namespace

// The binding named here must be the one AddTemplates passes for the same timer, or the page would
// look for ids its dialog does not have.
IMPLEMENT_FAMILY_CLASS(CTimer0PropPage, CTimer01Page, kTimer0, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer1PropPage, CTimer01Page, kTimer1, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer2PropPage, CSplitReloadTimerPage, kTimer2, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer3PropPage, CSplitReloadTimerPage, kTimer3, kContext)

INT_PTR RunTimersSheet(int page, Periph* timers, Periph* interrupts, Periph* portIO) {
    // The result of the sheet goes back to the caller, which owns the three records and must keep
    // them alive while the sheet is open.
    return pages::RunTimerSheetOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage, CTimer3PropPage>(
        page, kTimers, kContext, timers, interrupts, portIO);
}

} // namespace jorvek
