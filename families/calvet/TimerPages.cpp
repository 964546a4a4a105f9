#include "TimerPages.h"

#include "CalvetDocs.h"
#include "CalvetView.h"
#include "Context.h"

namespace calvet {

using pages::CSplitReloadTimerPage;
using pages::CTimer01Page;

namespace {

// The Calvet timers record: TCON .. TMR2H at positions 0 to 11, no Timer 3.
constexpr pages::TimerRegisters kTimerRegs = {.count = 12};

const pages::RateCalculatorBinding kBaudRateCalculator = {
    .dialogId = 19853, .sysclkBox = 19912, .targetBox = 19913, .changeClock = 19916, .regs = kTimerRegs};
const pages::RateCalculatorBinding kBitRateCalculator = {
    .dialogId = 19852, .sysclkBox = 19912, .targetBox = 19913, .changeClock = 19916, .regs = kTimerRegs};

const pages::Timer01Binding kTimer0 = {
    .dialogId = 19848,
    .timer = 0,
    .modeFirst = 19856,
    .prescalerFirst = 19860,
    .sourceSysclk = 19868,
    .sourcePrescaled = 19869,
    .sourceExternal = 19870,
    .configureExternal = 19879,
    .configureInterrupts = 19875,
    .interruptText = 19989,
    .enable = 19864,
    .gate = 19865,
    .level = 19866,
    .edge = 19867,
    .pinText = 20098,
    .configureInt = 19883,
    .enableTH0 = 19888,
    .th0Sysclk = 19890,
    .th0Prescaled = 19891,
    .thBox = 19884,
    .tlBox = 19871,
    .bitRateBox = 19915,
    .changeBitRate = 19909,
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .quotientBitRate = true,
};

const pages::Timer01Binding kTimer1 = {
    .dialogId = 19849,
    .timer = 1,
    .modeFirst = 19856,
    .prescalerFirst = 19860,
    .sourceSysclk = 19868,
    .sourcePrescaled = 19869,
    .sourceExternal = 19870,
    .configureExternal = 19878,
    .configureInterrupts = 19875,
    .interruptText = 19990,
    .enable = 19881,
    .gate = 19880,
    .level = 19873,
    .edge = 19874,
    .pinText = 20101,
    .configureInt = 19876,
    .thBox = 19885,
    .tlBox = 19886,
    .baudBox = 19913,
    .changeBaud = 19907,
    .bitRateBox = 19915,
    .changeBitRate = 19909,
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .baudRateCalculator = &kBaudRateCalculator,
    .quotientBitRate = true,
};

const pages::SplitTimerBinding kTimer2 = {
    .dialogId = 19850,
    .timer = 2,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = 19856,
    .split = 19857,
    .low = {.sysclk = 20308, .div12 = 20306, .alt0 = 20307},
    .high = {.sysclk = 20312, .div12 = 20309, .alt0 = 20310},
    .altClocks = {"External Oscillator / 8", nullptr},
    .enable = 19892,
    .overflow = 19882,
    .interruptText = 19992,
    .configureInterrupts = 19875,
    .capture = 19911,
    .captureGroup = "Comparator 0 Capture",
    .captureCaption = "Enable Comparator 0 Rising Edge Capture",
    .captureLines = 2,
    .hBox = 19893,
    .lBox = 19894,
    .rlhBox = 19889,
    .rllBox = 19887,
    .highRateBox = 19918,
    .lowRateBox = 20131,
    .changeHighRate = 19910,
    .changeLowRate = 20132,
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .quotientBitRate = true,
};

void RunTimers(CDeviceView& view) {
    CTimer0PropPage timer0;
    CTimer1PropPage timer1;
    CTimer2PropPage timer2;
    pages::RunTimersCommand(view, kTimers, kContext, {&timer0, &timer1, &timer2});
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::Timer01Template(kTimer0, kPreview));
    module.AddDialog(pages::Timer01Template(kTimer1, kPreview));
    module.AddDialog(pages::SplitTimerTemplate(kTimer2, kPreview));
    module.AddDialog(pages::BaudRateCalculatorTemplate(kBaudRateCalculator));
    module.AddDialog(pages::BitRateCalculatorTemplate(kBitRateCalculator));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_CALVET_TIMERS, &RunTimers},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CTimer0PropPage, CTimer01Page, kTimer0, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer1PropPage, CTimer01Page, kTimer1, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer2PropPage, CSplitReloadTimerPage, kTimer2, kContext)

INT_PTR RunTimersSheet(int page, Periph* timers, Periph* interrupts, Periph* portIO) {
    return pages::RunTimerSheetOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage>(page, kTimers, kContext, timers,
                                                                                      interrupts, portIO);
}

} // namespace calvet
