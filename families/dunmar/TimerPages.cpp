#include "TimerPages.h"

#include "Context.h"
#include "DunmarDocs.h"
#include "DunmarView.h"

namespace dunmar {

using pages::CSplitReloadTimerPage;
using pages::CTimer01Page;

namespace {

// TCON .. TMR3H at positions 0 to 16; Reset restores all of them.
constexpr pages::TimerRegisters kTimerRegs = {};

const char* const kTimerLabels[4] = {"0H", "1H", "2L", "2H"};

const pages::RateCalculatorBinding kBitRateCalculator = {.dialogId = 19247,
                                                         .sysclkBox = 19122,
                                                         .targetBox = 19254,
                                                         .changeClock = 19123,
                                                         .regs = kTimerRegs,
                                                         .timerLabels = kTimerLabels};

const pages::Timer01Binding kTimer0 = {
    .dialogId = 19211,
    .timer = 0,
    .modeFirst = 19207,
    .prescalerFirst = 19303,
    .sourceSysclk = 19218,
    .sourcePrescaled = 19219,
    .sourceExternal = 19220,
    .configureExternal = 19231,
    .configureInterrupts = 19227,
    .interruptText = 19257,
    .enable = 19213,
    .gate = 19215,
    .level = 19216,
    .edge = 19217,
    .pinText = 19260,
    .configureInt = 19235,
    .enableTH0 = 19240,
    .th0Sysclk = 19242,
    .th0Prescaled = 19243,
    .thBox = 19236,
    .tlBox = 19224,
    .bitRateBox = 19255,
    .changeBitRate = 19251,
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .pinPort = 1,
};

const pages::Timer01Binding kTimer1 = {
    .dialogId = 19212,
    .timer = 1,
    .modeFirst = 19207,
    .prescalerFirst = 19303,
    .sourceSysclk = 19218,
    .sourcePrescaled = 19219,
    .sourceExternal = 19220,
    .configureExternal = 19230,
    .configureInterrupts = 19227,
    .interruptText = 19258,
    .enable = 19233,
    .gate = 19232,
    .level = 19225,
    .edge = 19226,
    .pinText = 19261,
    .configureInt = 19228,
    .thBox = 19237,
    .tlBox = 19238,
    .bitRateBox = 19255,
    .changeBitRate = 19251,
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .pinPort = 1,
    .plainGateBox = true,
};

const pages::SplitTimerBinding kTimer2 = {
    .dialogId = 19214,
    .timer = 2,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = 19207,
    .split = 19208,
    .low = {.sysclk = 19221, .div12 = 19222, .alt0 = 19223},
    .high = {.sysclk = 19248, .div12 = 19249, .alt0 = 19250},
    .altClocks = {"External Oscillator / 8", nullptr},
    .enable = 19244,
    .overflow = 19234,
    .interruptText = 19259,
    .configureInterrupts = 19227,
    .capture = 19253,
    .captureGroup = "Capture Mode",
    .captureCaption = "Enable Low Frequency Capture",
    .hBox = 19245,
    .lBox = 19246,
    .rlhBox = 19241,
    .rllBox = 19239,
    .highRateBox = 19256,
    .lowRateBox = 19263,
    .changeHighRate = 19252,
    .changeLowRate = 19264,
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .highDiv12In16Bit = true,
};

const pages::SplitTimerBinding kTimer3 = {
    .dialogId = 19297,
    .timer = 3,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = 19207,
    .split = 19208,
    .low = {.sysclk = 19145, .div12 = 19146, .alt0 = 19147},
    .high = {.sysclk = 19148, .div12 = 19149, .alt0 = 19150},
    .altClocks = {"External Oscillator / 8", nullptr},
    .enable = 19144,
    .overflow = 19142,
    .interruptText = 19143,
    .configureInterrupts = 19227,
    .capture = 19253,
    .captureGroup = "Capture Mode",
    .captureCaption = "Enable Low Frequency Capture",
    .hBox = 19151,
    .lBox = 19152,
    .rlhBox = 19153,
    .rllBox = 19154,
    .timeoutText = 19262,
    .setOverflow25ms = 19229,
    .t = {.control = 12, .rll = 13, .rlh = 14, .l = 15, .h = 16, .lowSysclk = 0x40, .highSysclk = 0x80,
          .interruptReg = 1, .interruptBit = 0x40}, // EIE1 bit 6
    .regs = kTimerRegs,
    .timeoutTop = 65535,
    .highDiv12In16Bit = true,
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
    module.AddDialog(pages::BitRateCalculatorTemplate(kBitRateCalculator));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_DUNMAR_TIMERS, &RunTimers},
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

} // namespace dunmar
