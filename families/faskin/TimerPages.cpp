#include "TimerPages.h"

#include "Context.h"
#include "FaskinDocs.h"
#include "FaskinView.h"

namespace faskin {

using pages::CSplitReloadTimerPage;
using pages::CTimer01Page;

// TCON .. TMR3H at positions 0 to 16; Reset restores all of them.
constexpr pages::TimerRegisters kTimerRegs = {};

const pages::RateCalculatorBinding kBaudRateCalculator = {
    .dialogId = 17178, .sysclkBox = 17237, .targetBox = 17238, .changeClock = 17241, .regs = kTimerRegs};
const pages::RateCalculatorBinding kBitRateCalculator = {
    .dialogId = 17177, .sysclkBox = 17237, .targetBox = 17238, .changeClock = 17241, .regs = kTimerRegs};

namespace {

const pages::Timer01Binding kTimer0 = {
    .dialogId = 17172,
    .timer = 0,
    .modeFirst = 17181,
    .prescalerFirst = 17185,
    .sourceSysclk = 17193,
    .sourcePrescaled = 17194,
    .sourceExternal = 17195,
    .configureExternal = 17204,
    .configureInterrupts = 17200,
    .interruptText = 17314,
    .enable = 17189,
    .gate = 17190,
    .level = 17191,
    .edge = 17192,
    .pinText = 17423,
    .configureInt = 17208,
    .enableTH0 = 17213,
    .th0Sysclk = 17215,
    .th0Prescaled = 17216,
    .thBox = 17209,
    .tlBox = 17196,
    .bitRateBox = 17240,
    .changeBitRate = 17234,
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .quotientBitRate = true,
};

const pages::Timer01Binding kTimer1 = {
    .dialogId = 17173,
    .timer = 1,
    .modeFirst = 17181,
    .prescalerFirst = 17185,
    .sourceSysclk = 17193,
    .sourcePrescaled = 17194,
    .sourceExternal = 17195,
    .configureExternal = 17203,
    .configureInterrupts = 17200,
    .interruptText = 17315,
    .enable = 17206,
    .gate = 17205,
    .level = 17198,
    .edge = 17199,
    .pinText = 17426,
    .configureInt = 17201,
    .thBox = 17210,
    .tlBox = 17211,
    .baudBox = 17238,
    .changeBaud = 17232,
    .bitRateBox = 17240,
    .changeBitRate = 17234,
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .baudRateCalculator = &kBaudRateCalculator,
    .quotientBitRate = true,
};

const pages::SplitTimerBinding kTimer2 = {
    .dialogId = 17174,
    .timer = 2,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = 17181,
    .split = 17182,
    .low = {.sysclk = 17633, .div12 = 17631, .alt0 = 17632},
    .high = {.sysclk = 17637, .div12 = 17634, .alt0 = 17635},
    .altClocks = {"External Oscillator / 8", nullptr},
    .enable = 17217,
    .overflow = 17207,
    .interruptText = 17317,
    .configureInterrupts = 17200,
    .capture = 17236,
    .captureGroup = "Comparator 0 Capture",
    .captureCaption = "Enable Comparator 0 Rising Edge Capture",
    .captureLines = 2,
    .hBox = 17218,
    .lBox = 17219,
    .rlhBox = 17214,
    .rllBox = 17212,
    .highRateBox = 17243,
    .lowRateBox = 17456,
    .changeHighRate = 17235,
    .changeLowRate = 17457,
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .quotientBitRate = true,
};

// The low byte's SYSCLK radio reads "SYSCLK " (with a blank).
const pages::SplitTimerBinding kTimer3 = {
    .dialogId = 17175,
    .timer = 3,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = 17181,
    .split = 17182,
    .low = {.sysclk = 17639, .div12 = 17636, .alt0 = 17638},
    .high = {.sysclk = 17642, .div12 = 17640, .alt0 = 17641},
    .altClocks = {"External Oscillator / 8", nullptr},
    .enable = 17221,
    .overflow = 17220,
    .interruptText = 17316,
    .configureInterrupts = 17200,
    .capture = 17236,
    .captureGroup = "Comparator 0 Capture",
    .captureCaption = "Enable Comparator 0 Rising Edge Capture",
    .captureLines = 2,
    .hBox = 17222,
    .lBox = 17223,
    .rlhBox = 17224,
    .rllBox = 17225,
    .timeoutText = 17455,
    .setOverflow25ms = 17202,
    .t = {.control = 12, .rll = 13, .rlh = 14, .l = 15, .h = 16, .lowSysclk = 0x40, .highSysclk = 0x80,
          .interruptReg = 1, .interruptBit = 0x80}, // EIE1 bit 7
    .regs = kTimerRegs,
    .highDiv12In16Bit = true,
    .lowSysclkText = "SYSCLK ",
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
    module.AddDialog(pages::BaudRateCalculatorTemplate(kBaudRateCalculator));
    module.AddDialog(pages::BitRateCalculatorTemplate(kBitRateCalculator));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_FASKIN_TIMERS, &RunTimers},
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

} // namespace faskin
