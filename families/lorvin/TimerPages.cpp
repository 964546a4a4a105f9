#include "TimerPages.h"

#include "Context.h"
#include "LorvinDocs.h"
#include "LorvinView.h"

namespace lorvin {

using pages::CSplitReloadTimerPage;
using pages::CTimer01Page;

namespace {

// TCON .. TMR3H at positions 0 to 16; Reset restores all of them.
constexpr pages::TimerRegisters kTimerRegs = {};
// In the interrupt record: IE 0, EIE1 2, IT01CF 4.
constexpr int kIe = 0, kEie1 = 2, kIt01cf = 4;

const char* const kBitRateLabels[4] = {"0H", "1H", "2L", "2H"};

enum : UINT {
    kSysclkBox = 26692, kTargetBox = 26693, kChangeClock = 26698,
    kModeFirst = 26621, kPrescalerFirst = 26625, kSourceSysclk = 26633, kSourcePrescaled = 26634,
    kSourceExternal = 26635, kConfigureInterrupts = 26643, kBitRateBox = 26697, kChangeBitRate = 26682,
    kSixteenBit = 26621, kSplit = 26622, kCapture = 26689,
};

const pages::RateCalculatorBinding kBaudRateCalculator = {.dialogId = 26508,
                                                          .sysclkBox = kSysclkBox,
                                                          .targetBox = kTargetBox,
                                                          .changeClock = kChangeClock,
                                                          .regs = kTimerRegs,
                                                          .dialogCy = 68};

const pages::RateCalculatorBinding kBitRateCalculator = {.dialogId = 26529,
                                                         .sysclkBox = kSysclkBox,
                                                         .targetBox = kTargetBox,
                                                         .changeClock = kChangeClock,
                                                         .regs = kTimerRegs,
                                                         .timerLabels = kBitRateLabels,
                                                         .dialogCy = 68};

// "External Oscillator / 8" counts clock 4 / 8, not SYSCLK: no Lorvin page sets clock 4, so 0.
const pages::Timer01Binding kTimer0 = {
    .dialogId = 26500,
    .timer = 0,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 26647,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 26760,
    .enable = 26629,
    .gate = 26630,
    .level = 26631,
    .edge = 26632,
    .pinText = 26814,
    .configureInt = 26651,
    .enableTH0 = 26656,
    .th0Sysclk = 26658,
    .th0Prescaled = 26659,
    .thBox = 26652,
    .tlBox = 26639,
    .bitRateBox = kBitRateBox,
    .changeBitRate = kChangeBitRate,
    .regs = kTimerRegs,
    .it01cf = kIt01cf,
    .ie = kIe,
    .bitRateCalculator = &kBitRateCalculator,
    .quotientBitRate = true,
};

const pages::Timer01Binding kTimer1 = {
    .dialogId = 26501,
    .timer = 1,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 26646,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 26761,
    .enable = 26649,
    .gate = 26648,
    .level = 26641,
    .edge = 26642,
    .pinText = 26815,
    .configureInt = 26644,
    .thBox = 26653,
    .tlBox = 26654,
    .baudBox = 26693,
    .changeBaud = 26681,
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

// Both split timers: SYSCLK, SYSCLK / 12 and the external oscillator / 8 on control bit 0, whose
// bytes count SYSCLK / 12 in the rates; 16-bit mode leaves the high byte on SYSCLK / 12.
pages::SplitTimerBinding SplitTimer(pages::SplitTimerBinding b) {
    b.altClocks[0] = "External Oscillator / 8";
    b.regs = kTimerRegs;
    b.highDiv12In16Bit = true;
    b.sysclkRadioFirst = true;
    b.quotientBitRate = true;
    return b;
}

const pages::SplitTimerBinding kTimer2 = SplitTimer({
    .dialogId = 26502,
    .timer = 2,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = kSixteenBit,
    .split = kSplit,
    .low = {.sysclk = 26636, .div12 = 26637, .alt0 = 26638},
    .high = {.sysclk = 26671, .div12 = 26672, .alt0 = 26673},
    .enable = 26660,
    .overflow = 26650,
    .interruptText = 26763,
    .configureInterrupts = kConfigureInterrupts,
    .capture = kCapture,
    .captureGroup = "Low Frequency Capture For Timer 2",
    .captureCaption = "Enable Low Frequency Capture",
    .hBox = 26661,
    .lBox = 26662,
    .rlhBox = 26657,
    .rllBox = 26655,
    .highRateBox = 26700,
    .lowRateBox = 26880,
    .changeHighRate = 26683,
    .changeLowRate = 26881,
    .t = {.interruptReg = kIe, .interruptBit = 0x20},
    .bitRateCalculator = &kBitRateCalculator,
    .lowClockGroup = "Clock Source (TL2 in Mode 2)",
    .highClockGroup = "TH2 Clock Source",
    .controlNote = "(Only enables TH2 in Mode 2,\nTL2 is always running)",
});

// TH3 runs on SYSCLK or SYSCLK / 12 only; "Low Frequency Oscillator / 8" has no register. The
// 25 ms check counts 0xFFFF - reload whole ticks on SYSCLK, SYSCLK / 12 or the external
// oscillator / 8, in 16-bit mode only.
const pages::SplitTimerBinding kTimer3 = SplitTimer({
    .dialogId = 26503,
    .timer = 3,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = kSixteenBit,
    .split = kSplit,
    .low = {.sysclk = 26993, .div12 = 26994, .alt0 = 26995, .unbound = 26996},
    .high = {.sysclk = 26989, .div12 = 26990, .alt0 = 0},
    .unboundClock = "Low Frequency Oscillator / 8",
    .enable = 26666,
    .overflow = 26664,
    .interruptText = 26762,
    .configureInterrupts = kConfigureInterrupts,
    .capture = kCapture,
    .captureGroup = "Low Frequency Capture For Timer 3",
    .captureCaption = "Enable Low Frequency Capture",
    .hBox = 26667,
    .lBox = 26668,
    .rlhBox = 26669,
    .rllBox = 26670,
    .timeoutText = 26879,
    .setOverflow25ms = 26645,
    .t = {.control = 12, .rll = 13, .rlh = 14, .l = 15, .h = 16, .lowSysclk = 0x40, .highSysclk = 0x80,
          .interruptReg = kEie1, .interruptBit = 0x80},
    .timeoutTop = 65535,
    .timeoutSixteenBitOnly = true,
    .timeoutWholeTicks = true,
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
    {Registry(), ID_LORVIN_TIMERS, &RunTimers},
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

} // namespace lorvin
