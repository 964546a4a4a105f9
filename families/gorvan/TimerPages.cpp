#include "TimerPages.h"

#include "Context.h"
#include "GorvanDocs.h"
#include "GorvanView.h"

namespace gorvan {

using pages::CSplitReloadTimerPage;
using pages::CTimer01Page;

namespace {

// No Gorvan dialog of its own: the calculators keep the design's dialog and control ids.
const pages::RateCalculatorBinding kBaudRateCalculator = {
    .dialogId = 23072, .sysclkBox = 23420, .targetBox = 23421, .changeClock = 23424};
const pages::RateCalculatorBinding kBitRateCalculator = {
    .dialogId = 23071, .sysclkBox = 23420, .targetBox = 23421, .changeClock = 23424};

// Controls shared by the four pages.
enum : UINT {
    kModeFirst = 25815,
    kPrescalerFirst = 25819,
    kSourceSysclk = 25827,
    kSourcePrescaled = 25828,
    kSourceExternal = 25829,
    kConfigureInterrupts = 25838,
    kChangeBitRate = 25884,
    kBitRate = 25890,
};

const pages::Timer01Binding kTimer0 = {
    .dialogId = 25533,
    .timer = 0,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 25842,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 25978,
    .enable = 25823,
    .gate = 25824,
    .level = 25825,
    .edge = 25826,
    .pinText = 26089,
    .configureInt = 25846,
    .enableTH0 = 25851,
    .th0Sysclk = 25853,
    .th0Prescaled = 25854,
    .thBox = 25847,
    .tlBox = 25834,
    .bitRateBox = kBitRate,
    .changeBitRate = kChangeBitRate,
    .bitRateCalculator = &kBitRateCalculator,
};

const pages::Timer01Binding kTimer1 = {
    .dialogId = 25534,
    .timer = 1,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 25841,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 25979,
    .enable = 25844,
    .gate = 25843,
    .level = 25836,
    .edge = 25837,
    .pinText = 26092,
    .configureInt = 25839,
    .thBox = 25848,
    .tlBox = 25849,
    .baudBox = 25888,
    .changeBaud = 25882,
    .bitRateBox = kBitRate,
    .changeBitRate = kChangeBitRate,
    .bitRateCalculator = &kBitRateCalculator,
    .baudRateCalculator = &kBaudRateCalculator,
};

// The rate texts of Timer 2 and the interrupt and 25 ms texts of Timers 2 and 3 have no ids of
// their own in this family; they take free ones beside their buttons.
const pages::SplitTimerBinding kTimer2 = {
    .dialogId = 25535,
    .timer = 2,
    .clocks = pages::SplitClocks::FourWay,
    .sixteenBit = 25815,
    .split = 25816,
    .low = {.sysclk = 25830, .div12 = 25831, .alt0 = 25832, .alt1 = 25833},
    .high = {.sysclk = 25872, .div12 = 25874, .alt0 = 25876, .alt1 = 25878},
    .altClocks = {"Comparator 0", "Real Time Clock / 8"},
    .enable = 25855,
    .overflow = 25845,
    .interruptText = 25980,
    .configureInterrupts = kConfigureInterrupts,
    .capture = 25886,
    .captureGroup = "RTC Capture For Timer 2",
    .captureCaption = "Enable RTC Capture",
    .captureSource = {25806, 25807},
    .captureSources = {"Real Time Clock / 8", "Comparator 0"},
    .hBox = 25856,
    .lBox = 25857,
    .rlhBox = 25852,
    .rllBox = 25850,
    .highRateBox = kBitRate,
    .lowRateBox = 26122,
    .changeHighRate = 25885,
    .changeLowRate = 26123,
    .bitRateCalculator = &kBitRateCalculator,
};

const pages::SplitTimerBinding kTimer3 = {
    .dialogId = 25536,
    .timer = 3,
    .clocks = pages::SplitClocks::FourWay,
    .sixteenBit = 25815,
    .split = 25816,
    .low = {.sysclk = 25868, .div12 = 25869, .alt0 = 25870, .alt1 = 25871},
    .high = {.sysclk = 25864, .div12 = 25865, .alt0 = 25866, .alt1 = 25867},
    .altClocks = {"External Oscillator / 8", "Comparator 1"},
    .enable = 25859,
    .overflow = 25858,
    .interruptText = 25981,
    .configureInterrupts = kConfigureInterrupts,
    .capture = 25886,
    .captureGroup = "RTC Capture For Timer 3",
    .captureCaption = "Enable RTC Capture",
    .captureSource = {25806, 25807},
    .captureSources = {"Comparator 1", "External Oscillator / 8"},
    .hBox = 25860,
    .lBox = 25861,
    .rlhBox = 25862,
    .rllBox = 25863,
    .timeoutText = 26121,
    .setOverflow25ms = 25840,
    .t = {.control = 12, .rll = 13, .rlh = 14, .l = 15, .h = 16, .lowSysclk = 0x40, .highSysclk = 0x80,
          .interruptReg = 1, .interruptBit = 0x80}, // EIE1 bit 7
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
    module.AddDialog(pages::BaudRateCalculatorTemplate(kBaudRateCalculator));
    module.AddDialog(pages::BitRateCalculatorTemplate(kBitRateCalculator));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_GORVAN_TIMERS, &RunTimers},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CTimer0PropPage, CTimer01Page, kTimer0, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer1PropPage, CTimer01Page, kTimer1, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer2PropPage, CSplitReloadTimerPage, kTimer2, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer3PropPage, CSplitReloadTimerPage, kTimer3, kContext)

INT_PTR RunTimersSheet(int page, Periph* timers, Periph* interrupts, Periph* portIO) {
    return pages::RunTimerSheetOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage, CTimer3PropPage>(
        page, kTimers, kContext, timers, interrupts, portIO);
}

} // namespace gorvan
