#include "TimerPages.h"

#include "CalculatorPages.h"
#include "Context.h"
#include "GalmorDocs.h"
#include "GalmorView.h"

namespace galmor {

using pages::CSplitReloadTimerPage;
using pages::CTimer01Page;

namespace {

constexpr int kEie1 = 1;

constexpr pages::SplitTimerRegisters kTimer3Regs = {
    .control = 12, .rll = 13, .rlh = 14, .l = 15, .h = 16, .lowSysclk = 0x40, .highSysclk = 0x80,
    .interruptReg = kEie1, .interruptBit = 0x80};

// Controls every timer page has under the same ids.
enum : UINT {
    kModeFirst = 22626, kPrescalerFirst = 22630, kSourceSysclk = 22638, kSourcePrescaled = 22639,
    kSourceExternal = 22640, kConfigureInterrupts = 22647, kBitRateBox = 22729, kChangeBitRate = 22723,
    kSixteenBit = 22626, kSplit = 22627, kCapture = 22727, kUsbStartOfFrame = 22522, kFallingEdgeLF = 22524,
};

const pages::Timer01Binding kTimer0 = {
    .dialogId = 22583,
    .timer = 0,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 22651,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 22732,
    .enable = 22634,
    .gate = 22635,
    .level = 22636,
    .edge = 22637,
    .pinText = 22776,
    .configureInt = 22657,
    .enableTH0 = 22667,
    .th0Sysclk = 22671,
    .th0Prescaled = 22673,
    .thBox = 22659,
    .tlBox = 22644,
    .bitRateBox = kBitRateBox,
    .changeBitRate = kChangeBitRate,
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .th0BoxInMode3Only = true, // the refresh sets the TH0 box only in mode 3
    .quotientBitRate = true,
    .bitRateBoxCx = 36, // SYSCLK / 3 at 48 MHz has eight digits
};

const pages::Timer01Binding kTimer1 = {
    .dialogId = 22585,
    .timer = 1,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 22650,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 22733,
    .enable = 22653,
    .gate = 22652,
    .level = 22645,
    .edge = 22646,
    .pinText = 22778,
    .configureInt = 22648,
    .thBox = 22661,
    .tlBox = 22663,
    .baudBox = 22728,
    .changeBaud = 22721,
    .bitRateBox = kBitRateBox,
    .changeBitRate = kChangeBitRate,
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .baudRateCalculator = &kBaudRateCalculator,
    .plainGateBox = true,
    .quotientBitRate = true,
    .baudBoxCx = 36, // SYSCLK / 2 and / 3 at 48 MHz have eight digits
    .bitRateBoxCx = 36,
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
    b.captureSource[0] = kUsbStartOfFrame;
    b.captureSource[1] = kFallingEdgeLF;
    b.captureSources[0] = "USB Start-Of-Frame";
    b.captureSources[1] = "Falling Edge L-F Oscillator";
    b.quotientBitRate = true;
    return b;
}

const pages::SplitTimerBinding kTimer2 = SplitTimer({
    .dialogId = 22587,
    .timer = 2,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = kSixteenBit,
    .split = kSplit,
    .low = {.sysclk = 22641, .div12 = 22642, .alt0 = 22643},
    .high = {.sysclk = 22705, .div12 = 22707, .alt0 = 22708},
    .enable = 22675,
    .overflow = 22655,
    .interruptText = 22735,
    .configureInterrupts = kConfigureInterrupts,
    .capture = kCapture,
    .captureGroup = "Low Frequency Capture For Timer 2",
    .hBox = 22677,
    .lBox = 22679,
    .rlhBox = 22669,
    .rllBox = 22665,
    .highRateBox = 22730,
    .lowRateBox = 22821,
    .changeHighRate = 22725,
    .changeLowRate = 22822,
    .lowClockGroup = "Clock Source (TL2 in Mode 2)",
    .highClockGroup = "TH2 Clock Source",
    .controlNote = "(Only enables TH2 in Mode 2,\nTL2 is always running)",
    .rateBoxCx = 36, // SYSCLK / 3 at 48 MHz has eight digits
});

const pages::SplitTimerBinding kTimer3 = SplitTimer({
    .dialogId = 22589,
    .timer = 3,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = kSixteenBit,
    .split = kSplit,
    .low = {.sysclk = 22699, .div12 = 22701, .alt0 = 22703},
    .high = {.sysclk = 22693, .div12 = 22695, .alt0 = 22697},
    .enable = 22685,
    .overflow = 22682,
    .interruptText = 22734,
    .configureInterrupts = kConfigureInterrupts,
    .capture = kCapture,
    .captureGroup = "Low Frequency Capture For Timer 3",
    .hBox = 22686,
    .lBox = 22688,
    .rlhBox = 22689,
    .rllBox = 22691,
    .timeoutText = 22820,
    .setOverflow25ms = 22649,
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

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_GALMOR_TIMERS, &RunTimers},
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

} // namespace galmor
