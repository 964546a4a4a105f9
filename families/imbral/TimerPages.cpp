#include "TimerPages.h"

#include "Context.h"
#include "ImbralDocs.h"
#include "ImbralView.h"
#include "SerialPages.h"

namespace imbral {

using pages::CSplitReloadTimerPage;
using pages::CTimer01Page;

namespace {

// TCON .. TMR5H at positions 0 to 27; Reset on any timer page restores all of them.
constexpr pages::TimerRegisters kTimerRegs = {.count = 28};

constexpr int kCkcon1 = 17, kEie1 = 1, kEie2 = 3;

constexpr pages::SplitTimerRegisters kTimer3Regs = {
    .control = 12, .rll = 13, .rlh = 14, .l = 15, .h = 16, .lowSysclk = 0x40, .highSysclk = 0x80,
    .interruptReg = kEie1, .interruptBit = 0x80};
constexpr pages::SplitTimerRegisters kTimer4Regs = {
    .control = 18, .rll = 19, .rlh = 20, .l = 21, .h = 22, .lowSysclk = 0x01, .highSysclk = 0x02,
    .interruptReg = kEie2, .interruptBit = 0x10, .clockReg = kCkcon1};
constexpr pages::SplitTimerRegisters kTimer5Regs = {
    .control = 23, .rll = 24, .rlh = 25, .l = 26, .h = 27, .lowSysclk = 0x04, .highSysclk = 0x08,
    .interruptReg = kEie2, .interruptBit = 0x20, .clockReg = kCkcon1};

const char* const kTimerLabels[5] = {"0H", "1H", "MR2RLL", "MR2RLH", "MR5RLL"};

const pages::RateCalculatorBinding kBitRateCalculator = {.dialogId = 20904,
                                                         .sysclkBox = 20601,
                                                         .targetBox = 20968,
                                                         .changeClock = 20603,
                                                         .regs = kTimerRegs,
                                                         .timerLabels = kTimerLabels,
                                                         .timerDigits = "01225",
                                                         .selector4 = &kTimer5Regs};

// Controls every timer page has under the same ids.
enum : UINT {
    kModeFirst = 20592, kPrescalerFirst = 20905, kSourceSysclk = 20913, kSourcePrescaled = 20914,
    kSourceExternal = 20915, kConfigureInterrupts = 20922, kBitRateBox = 20969, kChangeBitRate = 20965,
    kSixteenBit = 20592, kSplit = 20593, kCapture = 20967, kUsbStartOfFrame = 20870, kFallingEdgeLF = 20871,
    kTimeoutText = 20979, kSetOverflow25ms = 20924,
};

const pages::Timer01Binding kTimer0 = {
    .dialogId = 20899,
    .timer = 0,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 20926,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 20972,
    .enable = 20909,
    .gate = 20910,
    .level = 20911,
    .edge = 20912,
    .pinText = 20977,
    .configureInt = 20930,
    .enableTH0 = 20935,
    .th0Sysclk = 20937,
    .th0Prescaled = 20938,
    .thBox = 20931,
    .tlBox = 20919,
    .bitRateBox = kBitRateBox,
    .changeBitRate = kChangeBitRate,
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .bitRateGroup = "Bit Rate for SMBus0/1",
    .updatePaging = UpdateTimerPaging,
    .quotientBitRate = true,
};

// "Change Baud Rate" opens the family's baud-rate calculator once that is bound here.
const pages::Timer01Binding kTimer1 = {
    .dialogId = 20900,
    .timer = 1,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 20925,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 20973,
    .enable = 20928,
    .gate = 20927,
    .level = 20920,
    .edge = 20921,
    .pinText = 20978,
    .configureInt = 20923,
    .thBox = 20932,
    .tlBox = 20933,
    .baudBox = 20968,
    .changeBaud = 20964,
    .bitRateBox = kBitRateBox,
    .changeBitRate = kChangeBitRate,
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .baudRateCalculator = &kBaudRateCalculator,
    .bitRateGroup = "Bit Rate for SMBus0",
    .updatePaging = UpdateTimerPaging,
    .plainGateBox = true,
    .quotientBitRate = true,
};

// Imbral09 to Imbral12 have no USB: no start-of-frame capture source.
bool HidesUsbStartOfFrame(int deviceId) { return !HasUsbClock(deviceId); }

constexpr const char* kCaptureCaption = "Enable Low Frequency Capture";

// What Timers 2 to 5 share beyond their ids: three clock radios per byte on the shared external
// clock bit, rates and 25 ms checks counting as the family's pages count.
pages::SplitTimerBinding SplitTimer(pages::SplitTimerBinding b) {
    b.altClocks[0] = "External Oscillator / 8";
    b.regs = kTimerRegs;
    b.bitRateCalculator = &kBitRateCalculator;
    b.timeoutTop = 65535;
    b.highDiv12In16Bit = true;
    b.updatePaging = UpdateTimerPaging;
    b.timeoutSixteenBitOnly = true;
    b.timeoutWholeTicks = true;
    b.captureSourcesAlwaysEnabled = true;
    b.captureSourceGroup = nullptr;
    b.longByteLabels = true;
    if (b.capture) {
        b.captureSource[0] = kUsbStartOfFrame;
        b.captureSource[1] = kFallingEdgeLF;
        b.captureSources[0] = "USB Start-Of-Frame";
        b.captureSources[1] = "Falling Edge L-F Oscillator";
        b.hidesFirstCaptureSource = HidesUsbStartOfFrame;
    }
    b.quotientBitRate = true;
    return b;
}

const pages::SplitTimerBinding kTimer2 = SplitTimer({
    .dialogId = 20901,
    .timer = 2,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = kSixteenBit,
    .split = kSplit,
    .low = {.sysclk = 20916, .div12 = 20917, .alt0 = 20918},
    .high = {.sysclk = 20954, .div12 = 20955, .alt0 = 20956},
    .enable = 20939,
    .overflow = 20929,
    .interruptText = 20975,
    .configureInterrupts = kConfigureInterrupts,
    .capture = kCapture,
    .captureGroup = "Low Frequency Capture For Timer 2",
    .captureCaption = kCaptureCaption,
    .hBox = 20940,
    .lBox = 20941,
    .rlhBox = 20936,
    .rllBox = 20934,
    .highRateBox = 20970,
    .lowRateBox = 20980,
    .changeHighRate = 20966,
    .changeLowRate = 20981,
    .lowClockGroup = "Clock Source (TL2 in Mode 2)",
    .highClockGroup = "TH2 Clock Source",
    .controlNote = "(Only enables TH2 in Mode 2,\nTL2 is always running)",
    .rateGroup = "Bit Rate for SMBus0/1",
});

const pages::SplitTimerBinding kTimer3 = SplitTimer({
    .dialogId = 20902,
    .timer = 3,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = kSixteenBit,
    .split = kSplit,
    .low = {.sysclk = 20951, .div12 = 20952, .alt0 = 20953},
    .high = {.sysclk = 20948, .div12 = 20949, .alt0 = 20950},
    .enable = 20943,
    .overflow = 20942,
    .interruptText = 20974,
    .configureInterrupts = kConfigureInterrupts,
    .capture = kCapture,
    .captureGroup = "Low Frequency Capture For Timer 3",
    .captureCaption = kCaptureCaption,
    .hBox = 20944,
    .lBox = 20945,
    .rlhBox = 20946,
    .rllBox = 20947,
    .timeoutText = kTimeoutText,
    .setOverflow25ms = kSetOverflow25ms,
    .t = kTimer3Regs,
    .lowClockGroup = "Clock Source (TL3 in Mode 2)",
    .highClockGroup = "TH3 Clock Source",
    .controlNote = "(Only enables TH3 in Mode 3,\nTL3 is always running)",
    .timeoutGroup = "Configure for SMBus0 Timeout",
});

const pages::SplitTimerBinding kTimer4 = SplitTimer({
    .dialogId = 20983,
    .timer = 4,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = kSixteenBit,
    .split = kSplit,
    .low = {.sysclk = 20844, .div12 = 20845, .alt0 = 20846},
    .high = {.sysclk = 20847, .div12 = 20848, .alt0 = 20849},
    .enable = 20852,
    .overflow = 20850,
    .interruptText = 20851,
    .configureInterrupts = kConfigureInterrupts,
    .capture = 0,
    .captureGroup = nullptr,
    .captureCaption = nullptr,
    .hBox = 20853,
    .lBox = 20854,
    .rlhBox = 20855,
    .rllBox = 20856,
    .timeoutText = kTimeoutText,
    .setOverflow25ms = kSetOverflow25ms,
    .t = kTimer4Regs,
    .lowClockGroup = "Clock Source (TL4 in Mode 2)",
    .highClockGroup = "TH4 Clock Source",
    .controlNote = "(Only enables TH4 in Mode 4,\nTL4 is always running)",
    .timeoutGroup = "Configure for SMBus1 Timeout",
});

const pages::SplitTimerBinding kTimer5 = SplitTimer({
    .dialogId = 20982,
    .timer = 5,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = kSixteenBit,
    .split = kSplit,
    .low = {.sysclk = 20857, .div12 = 20858, .alt0 = 20859},
    .high = {.sysclk = 20860, .div12 = 20861, .alt0 = 20862},
    .enable = 20865,
    .overflow = 20863,
    .interruptText = 20864,
    .configureInterrupts = kConfigureInterrupts,
    .capture = 0,
    .captureGroup = nullptr,
    .captureCaption = nullptr,
    .hBox = 20866,
    .lBox = 20867,
    .rlhBox = 20868,
    .rllBox = 20869,
    .lowRateBox = kBitRateBox,
    .changeLowRate = kChangeBitRate,
    .t = kTimer5Regs,
    .lowSelector = 4,
    .lowClockGroup = "Clock Source (TL5 in Mode 2)",
    .highClockGroup = "TH5 Clock Source",
    .controlNote = "(Only enables TH5 in Mode 5,\nTL5 is always running)",
    .rateGroup = "Bit Rate for SMBus1",
});

void RunTimers(CDeviceView& view) {
    pages::RunTimersCommandOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage, CTimer3PropPage, CTimer4PropPage,
                              CTimer5PropPage>(view, kTimers, kContext);
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::Timer01Template(kTimer0, kPreview));
    module.AddDialog(pages::Timer01Template(kTimer1, kPreview));
    for (const pages::SplitTimerBinding* b : {&kTimer2, &kTimer3, &kTimer4, &kTimer5})
        module.AddDialog(pages::SplitTimerTemplate(*b, kPreview));
    module.AddDialog(pages::BitRateCalculatorTemplate(kBitRateCalculator));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_IMBRAL_TIMERS, &RunTimers},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CTimer0PropPage, CTimer01Page, kTimer0, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer1PropPage, CTimer01Page, kTimer1, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer2PropPage, CSplitReloadTimerPage, kTimer2, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer3PropPage, CSplitReloadTimerPage, kTimer3, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer4PropPage, CSplitReloadTimerPage, kTimer4, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer5PropPage, CSplitReloadTimerPage, kTimer5, kContext)

INT_PTR RunTimersSheet(int page, Periph* timers, Periph* interrupts, Periph* portIO) {
    return pages::RunTimerSheetOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage, CTimer3PropPage, CTimer4PropPage,
                                  CTimer5PropPage>(page, kTimers, kContext, timers, interrupts, portIO);
}

} // namespace imbral
