#include "TimerPages.h"

#include "Calculators.h"
#include "Context.h"
#include "WendalDocs.h"
#include "WendalView.h"

namespace wendal {

using pages::CSplitReloadTimerPage;
using pages::CTimer01Page;

namespace {

// In the interrupt record: EIE1 at 1, IT01CF at 3, IE at 4.
constexpr int kEie1 = 1, kIt01cf = 3, kIe = 4;

constexpr pages::SplitTimerRegisters kTimer2Regs = {.interruptReg = kIe, .interruptBit = 0x20};
constexpr pages::SplitTimerRegisters kTimer3Regs = {
    .control = 12, .rll = 13, .rlh = 14, .l = 15, .h = 16, .lowSysclk = 0x40, .highSysclk = 0x80,
    .interruptReg = kEie1, .interruptBit = 0x80};

// Controls every timer page has under the same ids.
enum : UINT {
    kModeFirst = 8006, kPrescalerFirst = 8010, kSourceSysclk = 8018, kSourcePrescaled = 8019,
    kSourceExternal = 8020, kConfigureInterrupts = 8028, kBitRateBox = 8086, kChangeBitRate = 8073,
    kSixteenBit = 8006, kSplit = 8007,
};

const pages::Timer01Binding kTimer0 = {
    .dialogId = 8405,
    .timer = 0,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 8032,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 8163,
    .enable = 8014,
    .gate = 8015,
    .level = 8016,
    .edge = 8017,
    .pinText = 8293,
    .configureInt = 8036,
    .enableTH0 = 8041,
    .th0Sysclk = 8043,
    .th0Prescaled = 8044,
    .thBox = 8037,
    .tlBox = 8024,
    .bitRateBox = kBitRateBox,
    .changeBitRate = kChangeBitRate,
    .regs = kTimerRegs,
    .it01cf = kIt01cf,
    .ie = kIe,
    .bitRateCalculator = &kBitRateCalculator,
    .quotientBitRate = true,
};

const pages::Timer01Binding kTimer1 = {
    .dialogId = 8406,
    .timer = 1,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 8031,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 8164,
    .enable = 8034,
    .gate = 8033,
    .level = 8026,
    .edge = 8027,
    .pinText = 8296,
    .configureInt = 8029,
    .thBox = 8038,
    .tlBox = 8039,
    .baudBox = 8083,
    .changeBaud = 8071,
    .bitRateBox = kBitRateBox,
    .changeBitRate = kChangeBitRate,
    .regs = kTimerRegs,
    .it01cf = kIt01cf,
    .ie = kIe,
    .bitRateCalculator = &kBitRateCalculator,
    .baudRateCalculator = &kBaudRateCalculator,
    .plainGateBox = true,
    .quotientBitRate = true,
};

// What Timers 2 and 3 share beyond their ids: three clock radios per byte on the shared external
// clock bit, no capture, the 25 ms check in either mode.
pages::SplitTimerBinding SplitTimer(pages::SplitTimerBinding b) {
    b.altClocks[0] = "External Oscillator / 8";
    b.regs = kTimerRegs;
    b.bitRateCalculator = &kBitRateCalculator;
    b.timeoutTop = 65535;
    b.highDiv12In16Bit = true;
    b.timeoutWholeTicks = true;
    b.longByteLabels = true;
    b.quotientBitRate = true;
    return b;
}

const pages::SplitTimerBinding kTimer2 = SplitTimer({
    .dialogId = 8407,
    .timer = 2,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = kSixteenBit,
    .split = kSplit,
    .low = {.sysclk = 8021, .div12 = 8022, .alt0 = 8023},
    .high = {.sysclk = 8062, .div12 = 8063, .alt0 = 8064},
    .enable = 8045,
    .overflow = 8035,
    .interruptText = 8166,
    .configureInterrupts = kConfigureInterrupts,
    .capture = 0,
    .captureGroup = nullptr,
    .captureCaption = nullptr,
    .hBox = 8046,
    .lBox = 8047,
    .rlhBox = 8042,
    .rllBox = 8040,
    .highRateBox = 8090,
    .lowRateBox = 8361,
    .changeHighRate = 8074,
    .changeLowRate = 8362,
    .t = kTimer2Regs,
    .lowClockGroup = "Clock Source (TL2 in Mode 2)",
    .highClockGroup = "TH2 Clock Source",
    .controlNote = "(Only enables TH2 in Mode 2,\nTL2 is always running)",
});

const pages::SplitTimerBinding kTimer3 = SplitTimer({
    .dialogId = 8408,
    .timer = 3,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = kSixteenBit,
    .split = kSplit,
    .low = {.sysclk = 8059, .div12 = 8060, .alt0 = 8061},
    .high = {.sysclk = 8056, .div12 = 8057, .alt0 = 8058},
    .enable = 8051,
    .overflow = 8049,
    .interruptText = 8165,
    .configureInterrupts = kConfigureInterrupts,
    .capture = 0,
    .captureGroup = nullptr,
    .captureCaption = nullptr,
    .hBox = 8052,
    .lBox = 8053,
    .rlhBox = 8054,
    .rllBox = 8055,
    .timeoutText = 8360,
    .setOverflow25ms = 8030,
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
    pages::AddTimerSheetTemplates(module, kTimer0, kTimer1, kTimer2, kTimer3, kBaudRateCalculator, kBitRateCalculator,
                                  kPreview);
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_WENDAL_TIMERS, &RunTimers},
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

} // namespace wendal
