#include "TimerPages.h"

#include "Context.h"
#include "ZorvanDocs.h"
#include "ZorvanView.h"

namespace zorvan {

using pages::CRcapTimerPage;
using pages::CTimer01Page;

namespace {

// TCON .. TMR4H at positions 0 to 24; Reset on any timer page restores all of them.
constexpr pages::TimerRegisters kTimerRegs = {.count = 25};

constexpr pages::RcapTimerRegisters kReloadTimers[3] = {{.cn = 7, .cf = 8, .rcapl = 9, .rcaph = 10, .l = 11, .h = 12},
                                                         {.cn = 13, .cf = 14, .rcapl = 15, .rcaph = 16, .l = 17, .h = 18},
                                                         {.cn = 19, .cf = 20, .rcapl = 21, .rcaph = 22, .l = 23, .h = 24}};

// Interrupt record: IE, EIE2; port I/O record: XBR1, XBR2; UART record: SSTA0.
constexpr int kIe = 0, kEie2 = 3, kXbr1 = 10, kXbr2 = 11, kSsta0 = 1;

constexpr UINT kSysclkBox = 6107, kChangeClock = 6117;

// Both dialogs write Timer 1 or the reload timers "T2" to "T4".
const pages::RateCalculatorBinding kBaudRateCalculator = {.dialogId = 6022,
                                                          .sysclkBox = kSysclkBox,
                                                          .targetBox = 6108,
                                                          .changeClock = kChangeClock,
                                                          .regs = kTimerRegs,
                                                          .uart0Radio = 6429,
                                                          .uart1Radio = 6430,
                                                          .ssta0 = kSsta0,
                                                          .timer1SysclkBit = 0x10,
                                                          .reloadTimers = kReloadTimers,
                                                          .reloadTimerCount = 3};

// The square-wave dialog of Timers 2 and 4 (ids of the family's other calculators).
const pages::RateCalculatorBinding kSquareWaveCalculator = {.dialogId = 6023,
                                                            .sysclkBox = kSysclkBox,
                                                            .targetBox = 6112,
                                                            .changeClock = kChangeClock,
                                                            .regs = kTimerRegs,
                                                            .reloadTimers = kReloadTimers,
                                                            .reloadTimerCount = 3};

const pages::Timer01Binding kTimer0 = {
    .dialogId = 6017,
    .timer = 0,
    .modeFirst = 6058,
    .prescalerFirst = 6062,
    .sourceSysclk = 6070,
    .sourcePrescaled = 6071,
    .sourceExternal = 6072,
    .configureExternal = 6081,
    .configureInterrupts = 6078,
    .interruptText = 6177,
    .enable = 6066,
    .gate = 6067,
    .level = 6068,
    .edge = 6069,
    .pinText = 6266,
    .configureInt = 6084,
    .enableTH0 = 6088,
    .th0Sysclk = 6089,
    .th0Prescaled = 6090,
    .thBox = 6085,
    .tlBox = 6074,
    .bitRateBox = 0,
    .changeBitRate = 0,
    .regs = kTimerRegs,
    .ie = kIe,
    .updatePaging = UpdateTimerGroupPaging,
    .pinCrossbarReg = kXbr1,
    .pinCrossbarBit = 0x04,
    .sysclkBit = 0x08,
    .externalKeepsTH0Clock = true,
    .th0ClockFromCkcon = true,
    .calculatorKeepsMode = true,
};

const pages::Timer01Binding kTimer1 = {
    .dialogId = 6018,
    .timer = 1,
    .modeFirst = 6058,
    .prescalerFirst = 6062,
    .sourceSysclk = 6070,
    .sourcePrescaled = 6071,
    .sourceExternal = 6072,
    .configureExternal = 6080,
    .configureInterrupts = 6078,
    .interruptText = 6178,
    .enable = 6083,
    .gate = 6082,
    .level = 6076,
    .edge = 6077,
    .pinText = 6270,
    .configureInt = 6079,
    .thBox = 6086,
    .tlBox = 6087,
    .baudBox = 6111,
    .changeBaud = 6099,
    .bitRateBox = 0,
    .changeBitRate = 0,
    .regs = kTimerRegs,
    .ie = kIe,
    .baudRateCalculator = &kBaudRateCalculator,
    .baudGroup = "Baud Rate for UART0/1",
    .updatePaging = UpdateTimerGroupPaging,
    .pinCrossbarReg = kXbr1,
    .pinCrossbarBit = 0x10,
    .uart1BaudBox = 6431,
    .uartId = kUART,
    .sysclkBit = 0x10,
    .plainGateBox = true,
    .calculatorKeepsMode = true,
};

// What the three reload timers differ in. Timer 3 names T2EX (and reads its crossbar bit) and
// checks the SMBus 25 ms timeout; its square wave is shown, truncated, without a calculator.
struct ReloadTimer {
    UINT dialogId;
    int timer;
    UINT enable, hBox, lBox, reloadHBox, reloadLBox, pinText, configurePin, interruptText;
    int interruptReg;
    BYTE interruptBit;
    int crossbarReg;
    BYTE crossbarBit;
};

constexpr pages::RcapTimerBinding Reload(const ReloadTimer& r) {
    const bool timer3 = r.timer == 3;
    return {.dialogId = r.dialogId, .timer = r.timer, .t = kReloadTimers[r.timer - 2], .autoReload = 6058,
            .capture = 6059, .timerFunction = 6359, .counterFunction = 6360, .clockFirst = 6070, .enable = r.enable,
            .enableEx = 6365, .upDown = 6367, .toggleOutput = 6366, .pinText = r.pinText, .configurePin = r.configurePin,
            .hBox = r.hBox, .lBox = r.lBox, .reloadHBox = r.reloadHBox, .reloadLBox = r.reloadLBox,
            .interruptText = r.interruptText, .configureInterrupts = 6078, .squareWaveBox = 6112,
            .changeSquareWave = timer3 ? 0u : 6369u, .interruptReg = r.interruptReg, .interruptBit = r.interruptBit,
            .crossbarReg = r.crossbarReg, .crossbarBit = r.crossbarBit, .regs = kTimerRegs,
            .calculator = &kSquareWaveCalculator, .updatePaging = UpdateTimerGroupPaging, .baudBox = 6108,
            .changeBaud = 6099, .baudCalculator = &kBaudRateCalculator, .baudGroup = "Baud Rate for UART0",
            .timeoutText = timer3 ? 6427u : 0u, .setOverflow25ms = timer3 ? 6428u : 0u, .reloadHLabel = "RCAP%dH:",
            .reloadLLabel = "RCAP%dL:", .reloadGroup = "Timer Reload Value (Hex)", .clockGroup = "Clock Sources",
            .controlGroup = "External Pin", .enableGroup = "Timer Enable", .exTimer = timer3 ? 2 : 0,
            .externalTimeoutClock = true, .squareWaveTruncated = timer3, .calculatorKeepsMode = true};
}

const pages::RcapTimerBinding kTimer2 = Reload({6019, 2, 6357, 6361, 6362, 6363, 6364, 6390, 6391, 6368, kIe, 0x20,
                                                kXbr1, 0x40});
const pages::RcapTimerBinding kTimer3 = Reload({6020, 3, 6393, 6401, 6402, 6403, 6404, 6390, 6391, 6392, kEie2, 0x01,
                                                kXbr1, 0x40});
const pages::RcapTimerBinding kTimer4 = Reload({6021, 4, 6405, 6394, 6395, 6396, 6397, 6400, 6398, 6399, kEie2, 0x04,
                                                kXbr2, 0x10});

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::Timer01Template(kTimer0, kPreview));
    module.AddDialog(pages::Timer01Template(kTimer1, kPreview));
    for (const pages::RcapTimerBinding* t : {&kTimer2, &kTimer3, &kTimer4})
        module.AddDialog(pages::RcapTimerTemplate(*t, kPreview));
    module.AddDialog(pages::BaudRateCalculatorTemplate(kBaudRateCalculator));
    module.AddDialog(pages::SquareWaveCalculatorTemplate(kSquareWaveCalculator));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ZORVAN_TIMERS,
     [](CDeviceView& view) {
         pages::RunTimersCommandOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage, CTimer3PropPage,
                                   CTimer4PropPage>(view, kTimers, kContext);
     }},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CTimer0PropPage, CTimer01Page, kTimer0, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer1PropPage, CTimer01Page, kTimer1, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer2PropPage, CRcapTimerPage, kTimer2, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer3PropPage, CRcapTimerPage, kTimer3, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer4PropPage, CRcapTimerPage, kTimer4, kContext)

INT_PTR RunTimersSheet(int page, Periph* timers, Periph* interrupts, Periph* portIO) {
    return pages::RunTimerSheetOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage, CTimer3PropPage,
                                  CTimer4PropPage>(page, kTimers, kContext, timers, interrupts, portIO);
}

INT_PTR RunUartTimersSheet(Periph* timers, Periph* interrupts, Periph* portIO, Periph* uart) {
    CTimer1PropPage timer1;
    CTimer2PropPage timer2;
    CTimer3PropPage timer3;
    CTimer4PropPage timer4;
    return pages::RunTimerSheet({&timer1, &timer2, &timer3, &timer4}, kTimers, kContext, timers, interrupts, portIO,
                                uart);
}

} // namespace zorvan
