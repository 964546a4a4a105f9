#include "TimerPages.h"

#include "Context.h"
#include "ForskDocs.h"
#include "ForskView.h"

namespace forsk {

using pages::CSplitReloadTimerPage;
using pages::CTimer01Page;

namespace {

// TCON .. TMR3H at positions 0 to 16; Reset restores all of them.
constexpr pages::TimerRegisters kTimerRegs = {};
// In the interrupt record: EIE1 1, IT01CF 3, IE 4.
constexpr int kEie1 = 1, kIt01cf = 3, kIe = 4;

enum : UINT {
    kModeFirst = 12005, kSplit = 12006, kPrescalerFirst = 12009, kSourceSysclk = 12017, kSourcePrescaled = 12018,
    kSourceExternal = 12019, kConfigureInterrupts = 12027, kBitRateBox = 12082, kChangeBitRate = 12070,
};

// The question names the reload bytes "0H", "1H", "2L", "2H".
const char* const kTimerLabels[4] = {"0H", "1H", "2L", "2H"};

// The calculators' system clock box and "Change Clock Frequency" are the family's (12079,
// 12085); the dialog and target box ids are ours.
const pages::RateCalculatorBinding kBitRateCalculator = {.dialogId = 12421,
                                                         .sysclkBox = 12079,
                                                         .targetBox = 12323,
                                                         .changeClock = 12085,
                                                         .regs = kTimerRegs,
                                                         .timerLabels = kTimerLabels};

const pages::RateCalculatorBinding kBaudRateCalculator = {
    .dialogId = 12420, .sysclkBox = 12079, .targetBox = 12323, .changeClock = 12085, .regs = kTimerRegs};

// "Change Bit Rate" opens the calculator for TH0 here too. The bit rates of every Forsk timer page
// are the plain quotient clock / (256 - reload) / 3, as the SMBus page shows them.
const pages::Timer01Binding kTimer0 = {
    .dialogId = 12384,
    .timer = 0,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 12031,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 12156,
    .enable = 12013,
    .gate = 12014,
    .level = 12015,
    .edge = 12016,
    .pinText = 12265,
    .configureInt = 12035,
    .enableTH0 = 12040,
    .th0Sysclk = 12042,
    .th0Prescaled = 12043,
    .thBox = 12036,
    .tlBox = 12023,
    .bitRateBox = kBitRateBox,
    .changeBitRate = kChangeBitRate,
    .regs = kTimerRegs,
    .it01cf = kIt01cf,
    .ie = kIe,
    .bitRateCalculator = &kBitRateCalculator,
    .th0ClockFromCkcon = true,
    .quotientBitRate = true,
    .bitRateBoxCx = 36, // SYSCLK / 3 at 49 MHz has eight digits
};

const pages::Timer01Binding kTimer1 = {
    .dialogId = 12386,
    .timer = 1,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 12030,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 12157,
    .enable = 12033,
    .gate = 12032,
    .level = 12025,
    .edge = 12026,
    .pinText = 12267,
    .configureInt = 12028,
    .thBox = 12037,
    .tlBox = 12038,
    .baudBox = 12080,
    .changeBaud = 12069,
    .bitRateBox = kBitRateBox,
    .changeBitRate = kChangeBitRate,
    .regs = kTimerRegs,
    .it01cf = kIt01cf,
    .ie = kIe,
    .bitRateCalculator = &kBitRateCalculator,
    .baudRateCalculator = &kBaudRateCalculator,
    .plainGateBox = true,
    .quotientBitRate = true,
    .baudBoxCx = 36, // SYSCLK / 2 and / 3 at 49 MHz have eight digits
    .bitRateBoxCx = 36,
};

// No capture; in 16-bit mode the high-byte radios fall back to SYSCLK / 12 and are disabled. A
// byte on "External Oscillator / 8" counts the external oscillator frequency / 8 in its bit rate.
const pages::SplitTimerBinding kTimer2 = {
    .dialogId = 12388,
    .timer = 2,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = kModeFirst,
    .split = kSplit,
    .low = {.sysclk = 12020, .div12 = 12021, .alt0 = 12022},
    .high = {.sysclk = 12059, .div12 = 12060, .alt0 = 12061},
    .altClocks = {"External Oscillator / 8", nullptr},
    .enable = 12044,
    .overflow = 12034,
    .interruptText = 12159,
    .configureInterrupts = kConfigureInterrupts,
    .capture = 0,
    .hBox = 12045,
    .lBox = 12046,
    .rlhBox = 12041,
    .rllBox = 12039,
    .highRateBox = 12086,
    .lowRateBox = 12344,
    .changeHighRate = 12071,
    .changeLowRate = 12345,
    .t = {.interruptReg = kIe, .interruptBit = 0x20},
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .highDiv12In16Bit = true,
    .sysclkRadioFirst = true,
    .quotientBitRate = true,
    .rateBoxCx = 36, // SYSCLK / 3 at 49 MHz has eight digits
};

const pages::SplitTimerBinding kTimer3 = {
    .dialogId = 12390,
    .timer = 3,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = kModeFirst,
    .split = kSplit,
    .low = {.sysclk = 12056, .div12 = 12057, .alt0 = 12058},
    .high = {.sysclk = 12053, .div12 = 12054, .alt0 = 12055},
    .altClocks = {"External Oscillator / 8", nullptr},
    .enable = 12048,
    .overflow = 12047,
    .interruptText = 12158,
    .configureInterrupts = kConfigureInterrupts,
    .capture = 0,
    .hBox = 12049,
    .lBox = 12050,
    .rlhBox = 12051,
    .rllBox = 12052,
    .timeoutText = 12343,
    .setOverflow25ms = 12029,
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
    {Registry(), ID_FORSK_TIMERS, &RunTimers},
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

} // namespace forsk
