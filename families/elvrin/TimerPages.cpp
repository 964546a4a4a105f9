#include "TimerPages.h"

#include "Context.h"
#include "ElvrinDocs.h"
#include "ElvrinView.h"

namespace elvrin {

using pages::CSplitReloadTimerPage;
using pages::CTimer01Page;

namespace {

// TCON .. TMR2H at positions 0 to 11; Reset restores all twelve.
constexpr pages::TimerRegisters kTimerRegs = {.count = 12};
// In the interrupt record: IT01CF 3, IE 4.
constexpr int kIt01cf = 3, kIe = 4;
// CKCON: Timer 0 on SYSCLK by bit 3, Timer 1 by bit 4, the Timer 2 bytes by bits 5 (low) and 6.
constexpr BYTE kTimer0Sysclk = 0x08, kTimer1Sysclk = 0x10, kTimer2LowSysclk = 0x20, kTimer2HighSysclk = 0x40;

enum : UINT {
    kModeFirst = 11573, kSplit = 11574, kPrescalerFirst = 11577, kSourceSysclk = 11585, kSourcePrescaled = 11586,
    kSourceExternal = 11587, kConfigureInterrupts = 11594, kBaudRateBox = 11621, kBitRateBox = 11622,
    kChangeBaudRate = 11617, kChangeBitRate = 11618,
};

const char* const kTimerLabels[4] = {"0H", "1H", "2L", "2H"};

const pages::RateCalculatorBinding kBitRateCalculator = {.dialogId = 11672,
                                                         .sysclkBox = 11620,
                                                         .targetBox = 11621,
                                                         .changeClock = 11624,
                                                         .regs = kTimerRegs,
                                                         .timerLabels = kTimerLabels,
                                                         .bitRateSysclkBits = {kTimer0Sysclk, kTimer1Sysclk,
                                                                               kTimer2LowSysclk, kTimer2HighSysclk}};

const pages::RateCalculatorBinding kBaudRateCalculator = {.dialogId = 11671,
                                                          .sysclkBox = 11620,
                                                          .targetBox = 11621,
                                                          .changeClock = 11624,
                                                          .regs = kTimerRegs,
                                                          .timer1SysclkBit = kTimer1Sysclk};

const pages::Timer01Binding kTimer0 = {
    .dialogId = 11668,
    .timer = 0,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 11598,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 11652,
    .enable = 11581,
    .gate = 11582,
    .level = 11583,
    .edge = 11584,
    .pinText = 11658,
    .configureInt = 11602,
    .enableTH0 = 11607,
    .th0Sysclk = 11609,
    .th0Prescaled = 11610,
    .thBox = 11603,
    .tlBox = 11591,
    .bitRateBox = kBitRateBox,
    .changeBitRate = kChangeBitRate,
    .regs = kTimerRegs,
    .it01cf = kIt01cf,
    .ie = kIe,
    .bitRateCalculator = &kBitRateCalculator,
    .sysclkBit = kTimer0Sysclk,
    .quotientBitRate = true,
};

const pages::Timer01Binding kTimer1 = {
    .dialogId = 11669,
    .timer = 1,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 11597,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 11653,
    .enable = 11600,
    .gate = 11599,
    .level = 11592,
    .edge = 11593,
    .pinText = 11659,
    .configureInt = 11595,
    .thBox = 11604,
    .tlBox = 11605,
    .baudBox = kBaudRateBox,
    .changeBaud = kChangeBaudRate,
    .bitRateBox = kBitRateBox,
    .changeBitRate = kChangeBitRate,
    .regs = kTimerRegs,
    .it01cf = kIt01cf,
    .ie = kIe,
    .bitRateCalculator = &kBitRateCalculator,
    .baudRateCalculator = &kBaudRateCalculator,
    .sysclkBit = kTimer1Sysclk,
    .plainGateBox = true,
    .quotientBitRate = true,
    .baudBoxCx = 36, // SYSCLK / 2 at 20 MHz and more has eight digits
};

// Both bytes share the external oscillator / 8 (TMR2CN bit 0); the 25 ms status and proposal
// count from 0xFFFF in whole ticks.
const pages::SplitTimerBinding kTimer2 = {
    .dialogId = 11670,
    .timer = 2,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = kModeFirst,
    .split = kSplit,
    .low = {.sysclk = 11588, .div12 = 11589, .alt0 = 11590},
    .high = {.sysclk = 11614, .div12 = 11615, .alt0 = 11616},
    .altClocks = {"External Oscillator / 8", nullptr},
    .enable = 11611,
    .overflow = 11601,
    .interruptText = 11654,
    .configureInterrupts = kConfigureInterrupts,
    .capture = 0,
    .captureGroup = nullptr,
    .captureCaption = nullptr,
    .hBox = 11612,
    .lBox = 11613,
    .rlhBox = 11608,
    .rllBox = 11606,
    .highRateBox = 11623,
    .lowRateBox = 11661,
    .changeHighRate = 11619,
    .changeLowRate = 11662,
    .timeoutText = 11660,
    .setOverflow25ms = 11596,
    .t = {.lowSysclk = kTimer2LowSysclk, .highSysclk = kTimer2HighSysclk, .interruptReg = kIe, .interruptBit = 0x20},
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .timeoutTop = 65535,
    .highDiv12In16Bit = true,
    .sysclkRadioFirst = true,
    .timeoutWholeTicks = true,
    .timeoutInLeftColumn = true,
    .quotientBitRate = true,
};

void RunTimers(CDeviceView& view) {
    CTimer0PropPage timer0;
    CTimer1PropPage timer1;
    CTimer2PropPage timer2;
    pages::RunTimersCommand(view, kTimers, kContext, {&timer0, &timer1, &timer2});
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::Timer01Template(kTimer0, kPreview));
    module.AddDialog(pages::Timer01Template(kTimer1, kPreview));
    module.AddDialog(pages::SplitTimerTemplate(kTimer2, kPreview));
    module.AddDialog(pages::BitRateCalculatorTemplate(kBitRateCalculator));
    module.AddDialog(pages::BaudRateCalculatorTemplate(kBaudRateCalculator));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ELVRIN_TIMERS, &RunTimers},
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

} // namespace elvrin
