#include "TimerPages.h"

#include "Context.h"
#include "NalvorDocs.h"
#include "NalvorView.h"

namespace nalvor {

using pages::CRcapTimerPage;
using pages::CTimer01Page;

namespace {

// TCON .. TMR4H at positions 0 to 24; Reset on any timer page restores all of them.
constexpr pages::TimerRegisters kTimerRegs = {.count = 25};

constexpr pages::RcapTimerRegisters kReloadTimers[3] = {{.cn = 7, .cf = 8, .rcapl = 9, .rcaph = 10, .l = 11, .h = 12},
                                                         {.cn = 13, .cf = 14, .rcapl = 15, .rcaph = 16, .l = 17, .h = 18},
                                                         {.cn = 19, .cf = 20, .rcapl = 21, .rcaph = 22, .l = 23, .h = 24}};

// Interrupt record: IE, EIE2; port I/O record: XBR1, XBR3, XBR2; UART record: SSTA0.
constexpr int kIe = 0, kEie2 = 3, kXbr1 = 11, kXbr3 = 12, kXbr2 = 13, kSsta0 = 1;

constexpr UINT kSysclkBox = 4058, kChangeClock = 4067;

// Both dialogs write Timer 1 or the reload timers "T2" to "T4".
const pages::RateCalculatorBinding kBaudRateCalculator = {.dialogId = 4390,
                                                          .sysclkBox = kSysclkBox,
                                                          .targetBox = 4059,
                                                          .changeClock = kChangeClock,
                                                          .regs = kTimerRegs,
                                                          .uart0Radio = 4502,
                                                          .uart1Radio = 4503,
                                                          .ssta0 = kSsta0,
                                                          .timer1SysclkBit = 0x10,
                                                          .reloadTimers = kReloadTimers,
                                                          .reloadTimerCount = 3};

const pages::RateCalculatorBinding kSquareWaveCalculator = {.dialogId = 4396,
                                                            .sysclkBox = kSysclkBox,
                                                            .targetBox = 4063,
                                                            .changeClock = kChangeClock,
                                                            .regs = kTimerRegs,
                                                            .reloadTimers = kReloadTimers,
                                                            .reloadTimerCount = 3};

const pages::Timer01Binding kTimer0 = {
    .dialogId = 4348,
    .timer = 0,
    .modeFirst = 4008,
    .prescalerFirst = 4012,
    .sourceSysclk = 4020,
    .sourcePrescaled = 4021,
    .sourceExternal = 4022,
    .configureExternal = 4031,
    .configureInterrupts = 4028,
    .interruptText = 4130,
    .enable = 4016,
    .gate = 4017,
    .level = 4018,
    .edge = 4019,
    .pinText = 4252,
    .configureInt = 4034,
    .enableTH0 = 4038,
    .th0Sysclk = 4039,
    .th0Prescaled = 4040,
    .thBox = 4035,
    .tlBox = 4024,
    .bitRateBox = 0,
    .changeBitRate = 0,
    .regs = kTimerRegs,
    .ie = kIe,
    .updatePaging = UpdateTimerPaging,
    .pinCrossbarReg = kXbr1,
    .pinCrossbarBit = 0x04,
    .sysclkBit = 0x08,
    .statusStyle = SS_CENTER,
    .externalKeepsTH0Clock = true,
};

const pages::Timer01Binding kTimer1 = {
    .dialogId = 4349,
    .timer = 1,
    .modeFirst = 4008,
    .prescalerFirst = 4012,
    .sourceSysclk = 4020,
    .sourcePrescaled = 4021,
    .sourceExternal = 4022,
    .configureExternal = 4030,
    .configureInterrupts = 4028,
    .interruptText = 4131,
    .enable = 4033,
    .gate = 4032,
    .level = 4026,
    .edge = 4027,
    .pinText = 4256,
    .configureInt = 4029,
    .thBox = 4036,
    .tlBox = 4037,
    .baudBox = 4062,
    .changeBaud = 4049,
    .bitRateBox = 0,
    .changeBitRate = 0,
    .regs = kTimerRegs,
    .ie = kIe,
    .baudRateCalculator = &kBaudRateCalculator,
    .baudGroup = "Baud Rate for UART0/1",
    .updatePaging = UpdateTimerPaging,
    .pinCrossbarReg = kXbr1,
    .pinCrossbarBit = 0x10,
    .uart1BaudBox = 4504,
    .uartId = kUART,
    .sysclkBit = 0x10,
    .statusStyle = SS_CENTER,
    .plainGateBox = true,
};

// What the three reload timers differ in.
struct ReloadTimer {
    UINT dialogId;
    int timer;
    UINT enable, hBox, lBox, reloadHBox, reloadLBox, pinText, configurePin, interruptText;
    int interruptReg;
    BYTE interruptBit;
    int crossbarReg;
    BYTE crossbarBit;
    const char* baudGroup;
};

constexpr pages::RcapTimerBinding Reload(const ReloadTimer& r) {
    return {.dialogId = r.dialogId, .timer = r.timer, .t = kReloadTimers[r.timer - 2], .autoReload = 4008,
            .capture = 4009, .timerFunction = 4389, .counterFunction = 4391, .clockFirst = 4020, .enable = r.enable,
            .enableEx = 4401, .upDown = 4405, .toggleOutput = 4403, .pinText = r.pinText, .configurePin = r.configurePin,
            .hBox = r.hBox, .lBox = r.lBox, .reloadHBox = r.reloadHBox, .reloadLBox = r.reloadLBox,
            .interruptText = r.interruptText, .configureInterrupts = 4028, .squareWaveBox = 4063,
            .changeSquareWave = 4411, .interruptReg = r.interruptReg, .interruptBit = r.interruptBit,
            .crossbarReg = r.crossbarReg, .crossbarBit = r.crossbarBit, .regs = kTimerRegs,
            .calculator = &kSquareWaveCalculator, .updatePaging = UpdateTimerPaging, .baudBox = 4059,
            .changeBaud = 4049, .baudCalculator = &kBaudRateCalculator, .baudGroup = r.baudGroup, .timeoutText = r.timer == 4 ? 4500u : 0u,
            .setOverflow25ms = r.timer == 4 ? 4501u : 0u, .reloadHLabel = "RCAP%dH:", .reloadLLabel = "RCAP%dL:",
            .reloadGroup = "Timer Reload Value (Hex)", .clockGroup = "Clock Sources", .controlGroup = "External Pin",
            .enableGroup = "Timer Enable", .statusStyle = SS_CENTER};
}

const pages::RcapTimerBinding kTimer2 = Reload({4351, 2, 4387, 4393, 4395, 4397, 4399, 4449, 4450, 4409, kIe, 0x20,
                                                kXbr1, 0x40, "Baud Rate for UART0"});
const pages::RcapTimerBinding kTimer3 = Reload({4355, 3, 4454, 4462, 4463, 4464, 4465, 4451, 4452, 4453, kEie2, 0x01,
                                                kXbr3, 0x02, "Baud Rate for UART0"});
const pages::RcapTimerBinding kTimer4 = Reload({4357, 4, 4466, 4455, 4456, 4457, 4458, 4461, 4459, 4460, kEie2, 0x04,
                                                kXbr2, 0x10, "Baud Rate for UART0 / SMBus Timeout"});

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::Timer01Template(kTimer0, kPreview));
    module.AddDialog(pages::Timer01Template(kTimer1, kPreview));
    for (const pages::RcapTimerBinding* t : {&kTimer2, &kTimer3, &kTimer4})
        module.AddDialog(pages::RcapTimerTemplate(*t, kPreview));
    module.AddDialog(pages::BaudRateCalculatorTemplate(kBaudRateCalculator));
    module.AddDialog(pages::SquareWaveCalculatorTemplate(kSquareWaveCalculator));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_NALVOR_TIMERS,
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
    return pages::RunTimerSheetsOf<CTimer1PropPage, CTimer2PropPage, CTimer3PropPage, CTimer4PropPage>(
        kTimers, kContext, timers, interrupts, portIO, uart);
}

INT_PTR RunTimer1SheetForUart(Periph* timers, Periph* interrupts, Periph* portIO, Periph* uart) {
    CTimer1PropPage page;
    return pages::RunTimerSheet({&page}, kTimers, kContext, timers, interrupts, portIO, uart);
}

} // namespace nalvor
