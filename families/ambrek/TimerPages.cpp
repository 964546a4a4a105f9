#include "TimerPages.h"

#include "AmbrekDocs.h"
#include "AmbrekView.h"
#include "Context.h"
#include "OscillatorPages.h"

namespace ambrek {

using pages::CSplitReloadTimerPage;
using pages::CTimer01Page;

namespace {

// The timers record: TCON .. TMR3H at positions 0 to 16.
constexpr pages::TimerRegisters kTimerRegs = {.count = 17};

// Interrupts: IE 0, EIE1 2, IT01CF 4.
constexpr int kIe = 0, kEie1 = 2, kIt01cf = 4;

// The question names the bit-rate register "T" + one of these.
const char* const kBitRateLabels[4] = {"0H", "1H", "2L", "2H"};

const pages::RateCalculatorBinding kBaudRateCalculator = {.dialogId = 10783,
                                                          .sysclkBox = kCalcSysclkBox,
                                                          .targetBox = kCalcTargetBox,
                                                          .changeClock = kCalcChangeClock,
                                                          .regs = kTimerRegs};

const pages::RateCalculatorBinding kBitRateCalculator = {.dialogId = 10831,
                                                         .sysclkBox = kCalcSysclkBox,
                                                         .targetBox = kCalcTargetBox,
                                                         .changeClock = kCalcChangeClock,
                                                         .regs = kTimerRegs,
                                                         .timerLabels = kBitRateLabels,
                                                         .dialogCy = 68,
                                                         .zeroInputIgnored = true};

constexpr pages::SplitTimerRegisters kTimer2Regs = {.interruptReg = kIe, .interruptBit = 0x20};

constexpr pages::SplitTimerRegisters kTimer3Regs = {
    .control = 12, .rll = 13, .rlh = 14, .l = 15, .h = 16, .lowSysclk = 0x40, .highSysclk = 0x80,
    .interruptReg = kEie1, .interruptBit = 0x80};

// Timer 3's L-F oscillator texts under its byte radios make its page this much taller and wider
// (a wider left column); the other pages grow with it.
constexpr int kSheetExtraCy = 16, kSheetExtraCx = 12;

// Controls every timer page has under the same ids.
enum : UINT {
    kModeFirst = 10767, kPrescalerFirst = 10771, kSourceSysclk = 10784, kSourcePrescaled = 10785,
    kSourceExternal = 10786, kConfigureInterrupts = 10793, kBitRateBox = 10843, kChangeBitRate = 10837,
    kSixteenBit = 10767, kSplit = 10768, kCapture = 10839,
};

const pages::Timer01Binding kTimer0 = {
    .dialogId = 10775,
    .timer = 0,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 10797,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 10846,
    .enable = 10777,
    .gate = 10779,
    .level = 10781,
    .edge = 10782,
    .pinText = 10870,
    .configureInt = 10801,
    .enableTH0 = 10807,
    .th0Sysclk = 10810,
    .th0Prescaled = 10811,
    .thBox = 10802,
    .tlBox = 10790,
    .bitRateBox = kBitRateBox,
    .changeBitRate = kChangeBitRate,
    .regs = kTimerRegs,
    .it01cf = kIt01cf,
    .ie = kIe,
    .bitRateCalculator = &kBitRateCalculator,
    .th0BoxInMode3Only = true, // the refresh sets the TH0 box only in mode 3
    .extraCy = kSheetExtraCy,
    .extraCx = kSheetExtraCx,
    .quotientBitRate = true,
};

const pages::Timer01Binding kTimer1 = {
    .dialogId = 10776,
    .timer = 1,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 10796,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 10847,
    .enable = 10799,
    .gate = 10798,
    .level = 10791,
    .edge = 10792,
    .pinText = 10871,
    .configureInt = 10794,
    .thBox = 10803,
    .tlBox = 10805,
    .baudBox = 10840,
    .changeBaud = 10836,
    .bitRateBox = kBitRateBox,
    .changeBitRate = kChangeBitRate,
    .regs = kTimerRegs,
    .it01cf = kIt01cf,
    .ie = kIe,
    .bitRateCalculator = &kBitRateCalculator,
    .baudRateCalculator = &kBaudRateCalculator,
    .plainGateBox = true,
    .extraCy = kSheetExtraCy,
    .extraCx = kSheetExtraCx,
    .quotientBitRate = true,
    .baudBoxCx = 36, // SYSCLK / 2 at 20 MHz and more has eight digits
};

// What Timers 2 and 3 share beyond their ids: the shared external clock bit (the rates and the
// 25 ms check count the external oscillator / 8 for it), the 25 ms check in either mode.
pages::SplitTimerBinding SplitTimer(pages::SplitTimerBinding b) {
    b.altClocks[0] = "External Oscillator / 8";
    b.regs = kTimerRegs;
    b.bitRateCalculator = &kBitRateCalculator;
    b.timeoutTop = 65535;
    b.highDiv12In16Bit = true;
    b.timeoutWholeTicks = true;
    b.longByteLabels = true;
    b.sysclkRadioFirst = true;
    b.quotientBitRate = true;
    return b;
}

const pages::SplitTimerBinding kTimer2 = SplitTimer({
    .dialogId = 10778,
    .timer = 2,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = kSixteenBit,
    .split = kSplit,
    .low = {.sysclk = 10787, .div12 = 10788, .alt0 = 10789},
    .high = {.sysclk = 10833, .div12 = 10834, .alt0 = 10835},
    .enable = 10812,
    .overflow = 10800,
    .interruptText = 10849,
    .configureInterrupts = kConfigureInterrupts,
    .capture = kCapture,
    .captureGroup = "Timer Capture",
    .captureCaption = "Enable Low Frequency Capture",
    .hBox = 10813,
    .lBox = 10814,
    .rlhBox = 10808,
    .rllBox = 10806,
    .highRateBox = 10844,
    .lowRateBox = 10921,
    .changeHighRate = 10838,
    .changeLowRate = 10922,
    .t = kTimer2Regs,
    .lowClockGroup = "Clock Source (TL2 in Mode 2)",
    .highClockGroup = "TH2 Clock Source",
    .controlNote = "(Only enables TH2 in Mode 2,\nTL2 is always running)",
    .extraCy = kSheetExtraCy,
    .extraCx = kSheetExtraCx,
});

// TMR3CN bits 1-0: 0 SYSCLK / 12, 1 the external oscillator / 8, 3 the L-F oscillator / 8.
const pages::SplitTimerBinding kTimer3 = [] {
    pages::SplitTimerBinding b = SplitTimer({
        .dialogId = 10780,
        .timer = 3,
        .clocks = pages::SplitClocks::FourWay,
        .sixteenBit = kSixteenBit,
        .split = kSplit,
        .low = {.sysclk = 10930, .div12 = 10931, .alt0 = 10932, .alt1 = 10933},
        .high = {.sysclk = 10926, .div12 = 10927, .alt0 = 10928, .alt1 = 10929},
        .enable = 10819,
        .overflow = 10817,
        .interruptText = 10848,
        .configureInterrupts = kConfigureInterrupts,
        .capture = kCapture,
        .captureGroup = "Timer Capture",
        .captureCaption = "Enable Low Frequency Capture",
        .hBox = 10821,
        .lBox = 10823,
        .rlhBox = 10825,
        .rllBox = 10827,
        .timeoutText = 10920,
        .setOverflow25ms = 10795,
        .t = kTimer3Regs,
        .lowClockGroup = "Clock Source (TL3 in Mode 2)",
        .highClockGroup = "TH3 Clock Source",
        .controlNote = "(Only enables TH3 in Mode 3,\nTL3 is always running)",
    });
    b.altClocks[1] = "Low Frequency Oscillator / 8*";
    b.sharedClockField = true;
    // The L-F state texts under the byte radios need a wider left column.
    b.leftColumnExtra = kSheetExtraCx;
    b.lfTextLow = 10718;
    b.lfTextHigh = 10720;
    b.configureLf = 10722;
    b.lfOsclcn = 0;
    b.runLfOscillator = RunLowFrequencyOscillatorSheet;
    return b;
}();

void RunTimers(CDeviceView& view) {
    pages::RunTimersCommandOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage, CTimer3PropPage>(view, kTimers,
                                                                                                   kContext);
}

void AddTemplates(CResourceModule& module) {
    pages::AddTimerSheetTemplates(module, kTimer0, kTimer1, kTimer2, kTimer3, kBaudRateCalculator, kBitRateCalculator,
                                  kPreview);
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_AMBREK_TIMERS, &RunTimers},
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

} // namespace ambrek
