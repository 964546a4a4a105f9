#include "TimerPages.h"

#include "Context.h"
#include "CorvishDocs.h"
#include "CorvishView.h"

namespace corvish {

using pages::CSplitReloadTimerPage;
using pages::CTimer01Page;

namespace {

// TCON .. TMR3H at positions 0 to 16; Reset restores all of them.
constexpr pages::TimerRegisters kTimerRegs = {};
// In the interrupt record: IE 0, EIE1 2, IT01CF 4.
constexpr int kIe = 0, kEie1 = 2, kIt01cf = 4;

enum : UINT {
    kModeFirst = 10006, kSplit = 10007, kSourceSysclk = 10039, kSourcePrescaled = 10041, kSourceExternal = 10043,
    kConfigureInterrupts = 10062, kBitRateBox = 10140, kChangeBitRate = 10123,
};

// The prescaler radios skip 10013.
constexpr UINT kPrescalerIds[4] = {10010, 10011, 10012, 10014};

const char* const kTimerLabels[4] = {"0H", "1H", "2L", "2H"};

// The calculators' system clock box, target box and "Change Clock Frequency" are ours (10131,
// 10132, 10137), the same in every Corvish calculator.
const pages::RateCalculatorBinding kBitRateCalculator = {.dialogId = 10107,
                                                         .sysclkBox = 10131,
                                                         .targetBox = 10132,
                                                         .changeClock = 10137,
                                                         .regs = kTimerRegs,
                                                         .timerLabels = kTimerLabels};

const pages::RateCalculatorBinding kBaudRateCalculator = {
    .dialogId = 10038, .sysclkBox = 10131, .targetBox = 10132, .changeClock = 10137, .regs = kTimerRegs};

const pages::Timer01Binding kTimer0 = {
    .dialogId = 10016,
    .timer = 0,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerIds[0],
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 10067,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 10233,
    .enable = 10020,
    .gate = 10022,
    .level = 10023,
    .edge = 10025,
    .pinText = 10377,
    .configureInt = 10071,
    .enableTH0 = 10079,
    .th0Sysclk = 10081,
    .th0Prescaled = 10083,
    .thBox = 10073,
    .tlBox = 10053,
    .bitRateBox = kBitRateBox,
    .changeBitRate = kChangeBitRate,
    .regs = kTimerRegs,
    .it01cf = kIt01cf,
    .ie = kIe,
    .bitRateCalculator = &kBitRateCalculator,
    .prescalerIds = {kPrescalerIds[0], kPrescalerIds[1], kPrescalerIds[2], kPrescalerIds[3]},
    .th0BoxInMode3Only = true, // the refresh sets the TH0 box only in mode 3
    .quotientBitRate = true,
};

const pages::Timer01Binding kTimer1 = {
    .dialogId = 10019,
    .timer = 1,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerIds[0],
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 10066,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 10234,
    .enable = 10069,
    .gate = 10068,
    .level = 10060,
    .edge = 10061,
    .pinText = 10379,
    .configureInt = 10063,
    .thBox = 10075,
    .tlBox = 10077,
    .baudBox = 10136,
    .changeBaud = 10122,
    .bitRateBox = kBitRateBox,
    .changeBitRate = kChangeBitRate,
    .regs = kTimerRegs,
    .it01cf = kIt01cf,
    .ie = kIe,
    .bitRateCalculator = &kBitRateCalculator,
    .baudRateCalculator = &kBaudRateCalculator,
    .prescalerIds = {kPrescalerIds[0], kPrescalerIds[1], kPrescalerIds[2], kPrescalerIds[3]},
    .plainGateBox = true,
    .quotientBitRate = true,
    .baudBoxCx = 36, // SYSCLK / 2 at 20 MHz and more has eight digits
};

constexpr const char* kCaptureCaption = "Enable Low Frequency Capture";

// Timer 2 keeps its TMR2H radios enabled in 16-bit mode.
const pages::SplitTimerBinding kTimer2 = {
    .dialogId = 10021,
    .timer = 2,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = kModeFirst,
    .split = kSplit,
    .low = {.sysclk = 10045, .div12 = 10048, .alt0 = 10050},
    .high = {.sysclk = 10112, .div12 = 10113, .alt0 = 10114},
    .altClocks = {"External Oscillator / 8", nullptr},
    .enable = 10084,
    .overflow = 10070,
    .interruptText = 10236,
    .configureInterrupts = kConfigureInterrupts,
    .capture = 10130,
    .captureGroup = "Low Frequency Capture For Timer 2",
    .captureCaption = kCaptureCaption,
    .hBox = 10085,
    .lBox = 10087,
    .rlhBox = 10080,
    .rllBox = 10078,
    .highRateBox = 10143,
    .lowRateBox = 10458,
    .changeHighRate = 10124,
    .changeLowRate = 10459,
    .t = {.interruptReg = kIe, .interruptBit = 0x20},
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .highDiv12In16Bit = true,
    .sysclkRadioFirst = true,
    .highRadiosAlwaysEnabled = true,
    .quotientBitRate = true,
};

const pages::SplitTimerBinding kTimer3 = {
    .dialogId = 10024,
    .timer = 3,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = kModeFirst,
    .split = kSplit,
    .low = {.sysclk = 10108, .div12 = 10110, .alt0 = 10111},
    .high = {.sysclk = 10102, .div12 = 10104, .alt0 = 10106},
    .altClocks = {"External Oscillator / 8", nullptr},
    .enable = 10092,
    .overflow = 10090,
    .interruptText = 10235,
    .configureInterrupts = kConfigureInterrupts,
    .capture = 10130,
    .captureGroup = "Low Frequency Capture For Timer 3",
    .captureCaption = kCaptureCaption,
    .hBox = 10094,
    .lBox = 10096,
    .rlhBox = 10098,
    .rllBox = 10100,
    .timeoutText = 10457,
    .setOverflow25ms = 10065,
    .t = {.control = 12, .rll = 13, .rlh = 14, .l = 15, .h = 16, .lowSysclk = 0x40, .highSysclk = 0x80,
          .interruptReg = kEie1, .interruptBit = 0x80},
    .regs = kTimerRegs,
    .timeoutTop = 65535,
    .highDiv12In16Bit = true,
    .sysclkRadioFirst = true,
    .timeoutWholeTicks = true,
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
    module.AddDialog(pages::BaudRateCalculatorTemplate(kBaudRateCalculator));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_CORVISH_TIMERS, &RunTimers},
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

} // namespace corvish
