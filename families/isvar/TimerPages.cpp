#include "TimerPages.h"

#include "Context.h"
#include "IsvarDocs.h"
#include "IsvarView.h"

namespace isvar {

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
    kModeFirst = 1206, kSplit = 1207, kPrescalerFirst = 1210, kSourceSysclk = 1218, kSourcePrescaled = 1219,
    kSourceExternal = 1220, kConfigureInterrupts = 1228, kBaudRateBox = 1269, kBitRateBox = 1272,
    kChangeBaudRate = 1259, kChangeBitRate = 1260,
};

const char* const kTimerLabels[4] = {"0H", "1H", "2L", "2H"};

const pages::RateCalculatorBinding kBitRateCalculator = {.dialogId = 1504,
                                                         .sysclkBox = 1268,
                                                         .targetBox = 1269,
                                                         .changeClock = 1276,
                                                         .regs = kTimerRegs,
                                                         .timerLabels = kTimerLabels,
                                                         .bitRateSysclkBits = {kTimer0Sysclk, kTimer1Sysclk,
                                                                               kTimer2LowSysclk, kTimer2HighSysclk}};

const pages::RateCalculatorBinding kBaudRateCalculator = {.dialogId = 1503,
                                                          .sysclkBox = 1268,
                                                          .targetBox = 1269,
                                                          .changeClock = 1276,
                                                          .regs = kTimerRegs,
                                                          .timer1SysclkBit = kTimer1Sysclk};

const pages::Timer01Binding kTimer0 = {
    .dialogId = 1500,
    .timer = 0,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 1232,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 1328,
    .enable = 1214,
    .gate = 1215,
    .level = 1216,
    .edge = 1217,
    .pinText = 1415,
    .configureInt = 1236,
    .enableTH0 = 1241,
    .th0Sysclk = 1243,
    .th0Prescaled = 1244,
    .thBox = 1237,
    .tlBox = 1224,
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
    .dialogId = 1501,
    .timer = 1,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 1231,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 1329,
    .enable = 1234,
    .gate = 1233,
    .level = 1226,
    .edge = 1227,
    .pinText = 1416,
    .configureInt = 1229,
    .thBox = 1238,
    .tlBox = 1239,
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
    .dialogId = 1502,
    .timer = 2,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = kModeFirst,
    .split = kSplit,
    .low = {.sysclk = 1221, .div12 = 1222, .alt0 = 1223},
    .high = {.sysclk = 1249, .div12 = 1250, .alt0 = 1251},
    .altClocks = {"External Oscillator / 8", nullptr},
    .enable = 1245,
    .overflow = 1235,
    .interruptText = 1330,
    .configureInterrupts = kConfigureInterrupts,
    .capture = 0,
    .captureGroup = nullptr,
    .captureCaption = nullptr,
    .hBox = 1246,
    .lBox = 1247,
    .rlhBox = 1242,
    .rllBox = 1240,
    .highRateBox = 1275,
    .lowRateBox = 1480,
    .changeHighRate = 1261,
    .changeLowRate = 1481,
    .timeoutText = 1479,
    .setOverflow25ms = 1230,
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
    {Registry(), ID_ISVAR_TIMERS, &RunTimers},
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

} // namespace isvar
