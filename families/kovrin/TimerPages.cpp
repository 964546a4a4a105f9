/*
 * Describes the Timer 0 and Timer 1 dialogs as two binding tables and hands them to the shared
 * timer page, which supplies the behaviour. Each table serves twice: the template builder lays out
 * the dialog from it, and the page class bound to it at the end finds its controls through it, so
 * an id changed in a table changes both together. The menu command opens both pages on the timers
 * record.
 */
#include "TimerPages.h"

#include "Context.h"
#include "KovrinDocs.h"
#include "KovrinView.h"

namespace kovrin {

namespace {

// TCON, TMOD, CKCON, TL0, TL1, TH0, TH1; Reset restores all seven.
constexpr pages::TimerRegisters kTimerRegs = {.count = 7};

// Controls both pages have under the same ids.
enum : UINT {
    // The mode and prescaler ids each start a run of four, 3760 to 3763 and 3764 to 3767, so other
    // controls must stay out of those ranges.
    kModeFirst = 3760, kPrescalerFirst = 3764, kSourceSysclk = 3772, kSourcePrescaled = 3773,
    kConfigureInterrupts = 3777,
};

const pages::Timer01Binding kTimer0 = {
    .dialogId = 3792,
    .timer = 0,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = 0,
    .configureExternal = 0,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 3788,
    .enable = 3768,
    .gate = 3769,
    .level = 3770,
    .edge = 3771,
    .pinText = 3790,
    .configureInt = 0,
    .enableTH0 = 3783,
    .th0Sysclk = 3784,
    .th0Prescaled = 3785,
    .thBox = 3780,
    .tlBox = 3774,
    .bitRateBox = 0,
    .changeBitRate = 0,
    .regs = kTimerRegs,
    .ie = 5,
    .noCounterInput = true,
    .gatePinTexts = {"/INT0 is on P0.0", "/INT0 is on P0.2"},
};

// TH0 controls are left out here and take their default values, since only Timer 0 splits into two
// 8-bit timers in mode 3. Both tables name the same registers, and the prescaler bits in CKCON are
// common to the two timers, so a prescaler chosen for one applies to the other.
const pages::Timer01Binding kTimer1 = {
    .dialogId = 3793,
    .timer = 1,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = 0,
    .configureExternal = 0,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 3789,
    .enable = 3779,
    .gate = 3778,
    .level = 3775,
    .edge = 3776,
    .pinText = 3791,
    .configureInt = 0,
    .thBox = 3781,
    .tlBox = 3782,
    .bitRateBox = 0,
    .changeBitRate = 0,
    .regs = kTimerRegs,
    .ie = 5,
    .plainGateBox = true,
    .noCounterInput = true,
    .gatePinTexts = {"/INT1 is activated when the internal oscillator resumes from suspend.",
                     "/INT1 is activated every 2 L-F oscillator cycles."},
};

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::Timer01Template(kTimer0, kPreview));
    module.AddDialog(pages::Timer01Template(kTimer1, kPreview));
}

void RunTimers(CDeviceView& view) {
    pages::RunTimersCommandOf<CTimer0PropPage, CTimer1PropPage>(view, kTimers, kContext);
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_KOVRIN_TIMERS, &RunTimers},
    {Registry(), &AddTemplates},
};

} // namespace

using pages::CTimer01Page;

IMPLEMENT_FAMILY_CLASS(CTimer0PropPage, CTimer01Page, kTimer0, kContext)
IMPLEMENT_FAMILY_CLASS(CTimer1PropPage, CTimer01Page, kTimer1, kContext)

} // namespace kovrin
