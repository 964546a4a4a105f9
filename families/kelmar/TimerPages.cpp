#include "TimerPages.h"

#include "CalculatorPages.h"
#include "Context.h"
#include "KelmarDocs.h"
#include "KelmarView.h"

namespace kelmar {

using pages::CSplitReloadTimerPage;
using pages::CTimer01Page;

namespace {

constexpr int kEie1 = 1;

constexpr pages::SplitTimerRegisters kTimer3Regs = {
    .control = 12, .rll = 13, .rlh = 14, .l = 15, .h = 16, .lowSysclk = 0x40, .highSysclk = 0x80,
    .interruptReg = kEie1, .interruptBit = 0x80};

// Controls every timer page has under the same ids.
enum : UINT {
    kModeFirst = 11091, kPrescalerFirst = 11095, kSourceSysclk = 11103, kSourcePrescaled = 11104,
    kSourceExternal = 11105, kConfigureInterrupts = 11113, kBitRateBox = 11169, kChangeBitRate = 11158,
    kSixteenBit = 11091, kSplit = 11092, kCapture = 11165, kUsbStartOfFrame = 11006, kFallingEdgeLF = 11008,
};

const pages::Timer01Binding kTimer0 = {
    .dialogId = 11042,
    .timer = 0,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 11117,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 11251,
    .enable = 11099,
    .gate = 11100,
    .level = 11101,
    .edge = 11102,
    .pinText = 11325,
    .configureInt = 11121,
    .enableTH0 = 11126,
    .th0Sysclk = 11128,
    .th0Prescaled = 11129,
    .thBox = 11122,
    .tlBox = 11109,
    .bitRateBox = kBitRateBox,
    .changeBitRate = kChangeBitRate,
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .quotientBitRate = true,
};

const pages::Timer01Binding kTimer1 = {
    .dialogId = 11043,
    .timer = 1,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 11116,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 11252,
    .enable = 11119,
    .gate = 11118,
    .level = 11111,
    .edge = 11112,
    .pinText = 11326,
    .configureInt = 11114,
    .thBox = 11123,
    .tlBox = 11124,
    .baudBox = 11167,
    .changeBaud = 11157,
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
    b.captureSource[0] = kUsbStartOfFrame;
    b.captureSource[1] = kFallingEdgeLF;
    b.captureSources[0] = "USB Start-Of-Frame";
    b.captureSources[1] = "Falling Edge L-F Oscillator";
    b.quotientBitRate = true;
    return b;
}

const pages::SplitTimerBinding kTimer2 = SplitTimer({
    .dialogId = 11044,
    .timer = 2,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = kSixteenBit,
    .split = kSplit,
    .low = {.sysclk = 11106, .div12 = 11107, .alt0 = 11108},
    .high = {.sysclk = 11147, .div12 = 11148, .alt0 = 11149},
    .enable = 11130,
    .overflow = 11120,
    .interruptText = 11254,
    .configureInterrupts = kConfigureInterrupts,
    .capture = kCapture,
    .captureGroup = "Low Frequency Capture For Timer 2",
    .hBox = 11131,
    .lBox = 11132,
    .rlhBox = 11127,
    .rllBox = 11125,
    .highRateBox = 11172,
    .lowRateBox = 11387,
    .changeHighRate = 11159,
    .changeLowRate = 11388,
    .lowClockGroup = "Clock Source (TL2 in Mode 2)",
    .highClockGroup = "TH2 Clock Source",
    .controlNote = "(Only enables TH2 in Mode 2,\nTL2 is always running)",
});

const pages::SplitTimerBinding kTimer3 = SplitTimer({
    .dialogId = 11045,
    .timer = 3,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = kSixteenBit,
    .split = kSplit,
    .low = {.sysclk = 11144, .div12 = 11145, .alt0 = 11146},
    .high = {.sysclk = 11141, .div12 = 11142, .alt0 = 11143},
    .enable = 11136,
    .overflow = 11134,
    .interruptText = 11253,
    .configureInterrupts = kConfigureInterrupts,
    .capture = kCapture,
    .captureGroup = "Low Frequency Capture For Timer 3",
    .hBox = 11137,
    .lBox = 11138,
    .rlhBox = 11139,
    .rllBox = 11140,
    .timeoutText = 11386,
    .setOverflow25ms = 11115,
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
    {Registry(), ID_KELMAR_TIMERS, &RunTimers},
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

} // namespace kelmar
