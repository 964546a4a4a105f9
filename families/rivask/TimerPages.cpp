#include "TimerPages.h"

#include "Context.h"
#include "RivaskDocs.h"
#include "RivaskView.h"

namespace rivask {

using pages::CSplitReloadTimerPage;
using pages::CTimer01Page;

namespace {

// TCON .. TMR3H at positions 0 to 16; Reset restores all of them.
constexpr pages::TimerRegisters kTimerRegs = {};

const char* const kTimerLabels[4] = {"0H", "1H", "2L", "2H"};

const pages::RateCalculatorBinding kBitRateCalculator = {.dialogId = 18122,
                                                         .sysclkBox = 18269,
                                                         .targetBox = 18129,
                                                         .changeClock = 18270,
                                                         .regs = kTimerRegs,
                                                         .timerLabels = kTimerLabels};

const pages::Timer01Binding kTimer0 = {
    .dialogId = 18086,
    .timer = 0,
    .modeFirst = 18082,
    .prescalerFirst = 18178,
    .sourceSysclk = 18093,
    .sourcePrescaled = 18094,
    .sourceExternal = 18095,
    .configureExternal = 18106,
    .configureInterrupts = 18102,
    .interruptText = 18132,
    .enable = 18088,
    .gate = 18090,
    .level = 18091,
    .edge = 18092,
    .pinText = 18135,
    .configureInt = 18110,
    .enableTH0 = 18115,
    .th0Sysclk = 18117,
    .th0Prescaled = 18118,
    .thBox = 18111,
    .tlBox = 18099,
    .bitRateBox = 18130,
    .changeBitRate = 18126,
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .pinPort = 1,
    .th0BoxInMode3Only = true, // the refresh sets the TH0 box only in mode 3
};

// The bit-rate box has the id of Timer 0's.
const pages::Timer01Binding kTimer1 = {
    .dialogId = 18087,
    .timer = 1,
    .modeFirst = 18082,
    .prescalerFirst = 18178,
    .sourceSysclk = 18093,
    .sourcePrescaled = 18094,
    .sourceExternal = 18095,
    .configureExternal = 18105,
    .configureInterrupts = 18102,
    .interruptText = 18133,
    .enable = 18108,
    .gate = 18107,
    .level = 18100,
    .edge = 18101,
    .pinText = 18136,
    .configureInt = 18103,
    .thBox = 18112,
    .tlBox = 18113,
    .bitRateBox = 18130,
    .changeBitRate = 18126,
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .pinPort = 1,
    .plainGateBox = true,
};

const pages::SplitTimerBinding kTimer2 = {
    .dialogId = 18089,
    .timer = 2,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = 18082,
    .split = 18083,
    .low = {.sysclk = 18096, .div12 = 18097, .alt0 = 18098},
    .high = {.sysclk = 18123, .div12 = 18124, .alt0 = 18125},
    .altClocks = {"External Oscillator / 8", nullptr},
    .enable = 18119,
    .overflow = 18109,
    .interruptText = 18134,
    .configureInterrupts = 18102,
    .capture = 18128,
    .captureGroup = "Capture Mode",
    .captureCaption = "Enable Low Frequency Capture",
    .hBox = 18120,
    .lBox = 18121,
    .rlhBox = 18116,
    .rllBox = 18114,
    .highRateBox = 18131,
    .lowRateBox = 18138,
    .changeHighRate = 18127,
    .changeLowRate = 18139,
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .highDiv12In16Bit = true,
};

const pages::SplitTimerBinding kTimer3 = {
    .dialogId = 18172,
    .timer = 3,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = 18082,
    .split = 18083,
    .low = {.sysclk = 18020, .div12 = 18021, .alt0 = 18022},
    .high = {.sysclk = 18023, .div12 = 18024, .alt0 = 18025},
    .altClocks = {"External Oscillator / 8", nullptr},
    .enable = 18019,
    .overflow = 18017,
    .interruptText = 18018,
    .configureInterrupts = 18102,
    .capture = 18128,
    .captureGroup = "Capture Mode",
    .captureCaption = "Enable Low Frequency Capture",
    .hBox = 18026,
    .lBox = 18027,
    .rlhBox = 18028,
    .rllBox = 18029,
    .timeoutText = 18137,
    .setOverflow25ms = 18104,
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
    {Registry(), ID_RIVASK_TIMERS, &RunTimers},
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

} // namespace rivask
