#include "TimerPages.h"

#include "Context.h"
#include "UlvricDocs.h"
#include "UlvricView.h"

namespace ulvric {

using pages::CSplitReloadTimerPage;
using pages::CTimer01Page;

namespace {

// TCON .. TMR2H at positions 0 to 11; Reset restores all of them.
constexpr pages::TimerRegisters kTimerRegs = {.count = 12};
// In the interrupt record: IT01CF 3, IE 4.
constexpr int kIt01cf = 3, kIe = 4;

enum : UINT {
    kModeFirst = 12852, kPrescalerFirst = 12856, kSourceSysclk = 12864, kSourcePrescaled = 12865,
    kSourceExternal = 12866, kConfigureInterrupts = 12873,
};

const pages::RateCalculatorBinding kBaudRateCalculator = {
    .dialogId = 12851, .sysclkBox = 12663, .targetBox = 12897, .changeClock = 12664, .regs = kTimerRegs};

// No SMBus: no bit-rate boxes. "External Oscillator / 8" counts clock 3 / 8, not SYSCLK.
const pages::Timer01Binding kTimer0 = {
    .dialogId = 12848,
    .timer = 0,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 12876,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 12898,
    .enable = 12860,
    .gate = 12861,
    .level = 12862,
    .edge = 12863,
    .pinText = 12901,
    .configureInt = 12880,
    .enableTH0 = 12885,
    .th0Sysclk = 12887,
    .th0Prescaled = 12888,
    .thBox = 12881,
    .tlBox = 12870,
    .bitRateBox = 0,
    .changeBitRate = 0,
    .regs = kTimerRegs,
    .it01cf = kIt01cf,
    .ie = kIe,
    .th0BoxInMode3Only = true, // the refresh sets the TH0 box only in mode 3
};

const pages::Timer01Binding kTimer1 = {
    .dialogId = 12849,
    .timer = 1,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 12875,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 12899,
    .enable = 12878,
    .gate = 12877,
    .level = 12871,
    .edge = 12872,
    .pinText = 12902,
    .configureInt = 12874,
    .thBox = 12882,
    .tlBox = 12883,
    .baudBox = 12897,
    .changeBaud = 12895,
    .bitRateBox = 0,
    .changeBitRate = 0,
    .regs = kTimerRegs,
    .it01cf = kIt01cf,
    .ie = kIe,
    .baudRateCalculator = &kBaudRateCalculator,
};

// SYSCLK, SYSCLK / 12 and the external oscillator / 8 on TMR2CN bit 0, shared by both bytes;
// 16-bit mode leaves the high byte on SYSCLK / 12.
const pages::SplitTimerBinding kTimer2 = {
    .dialogId = 12850,
    .timer = 2,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = 12852,
    .split = 12853,
    .low = {.sysclk = 12867, .div12 = 12868, .alt0 = 12869},
    .high = {.sysclk = 12892, .div12 = 12893, .alt0 = 12894},
    .altClocks = {"External Oscillator / 8"},
    .enable = 12889,
    .overflow = 12879,
    .interruptText = 12900,
    .configureInterrupts = kConfigureInterrupts,
    .capture = 12896,
    .captureGroup = "Capture",
    .captureCaption = "Enable Capture using External Oscillator / 8",
    .captureLines = 2,
    .hBox = 12890,
    .lBox = 12891,
    .rlhBox = 12886,
    .rllBox = 12884,
    .t = {.interruptReg = kIe, .interruptBit = 0x20},
    .regs = kTimerRegs,
    .highDiv12In16Bit = true,
    .sysclkRadioFirst = true,
    .lowClockGroup = "Clock Source (TMR2L in Mode 2)",
    .highClockGroup = "TMR2H Clock Source",
};

void RunTimers(CDeviceView& view) {
    pages::RunTimersCommandOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage>(view, kTimers, kContext);
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::Timer01Template(kTimer0, kPreview));
    module.AddDialog(pages::Timer01Template(kTimer1, kPreview));
    module.AddDialog(pages::SplitTimerTemplate(kTimer2, kPreview));
    module.AddDialog(pages::BaudRateCalculatorTemplate(kBaudRateCalculator));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ULVRIC_TIMERS, &RunTimers},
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

} // namespace ulvric
