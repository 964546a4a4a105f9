#include "TimerPages.h"

#include "CalculatorFrame.h"
#include "Context.h"
#include "ErwoldDocs.h"
#include "ErwoldView.h"
#include "Layout.h"
#include "Paging.h"
#include "PinStatus.h"

#include <string>

namespace erwold {

using pages::CSplitReloadTimerPage;
using pages::CRcapTimerPage;
using pages::CTimer01Page;

namespace {

// TCON .. TMR5H at positions 0 to 28; Reset on any timer page restores all of them.
constexpr pages::TimerRegisters kTimerRegs = {.count = 29};

const char* const kTimerLabels[4] = {"0H", "1H", "2L", "2H"};

constexpr UINT kSysclkBox = 7297, kChangeClock = 7010;

const pages::RateCalculatorBinding kBitRateCalculator = {.dialogId = 7449,
                                                         .sysclkBox = kSysclkBox,
                                                         .targetBox = 7286,
                                                         .changeClock = kChangeClock,
                                                         .regs = kTimerRegs,
                                                         .timerLabels = kTimerLabels};

// The baud-rate dialog on the timers record: a Timer 1 reload for UART1.
const pages::RateCalculatorBinding kBaudRateCalculator = {.dialogId = 7448,
                                                          .sysclkBox = kSysclkBox,
                                                          .targetBox = 7285,
                                                          .changeClock = kChangeClock,
                                                          .regs = kTimerRegs};


const pages::Timer01Binding kTimer0 = {
    .dialogId = 7467,
    .timer = 0,
    .modeFirst = 7360,
    .prescalerFirst = 7377,
    .sourceSysclk = 7321,
    .sourcePrescaled = 7322,
    .sourceExternal = 7323,
    .configureExternal = 7011,
    .configureInterrupts = 7020,
    .interruptText = 7434,
    .enable = 7104,
    .gate = 7113,
    .level = 7344,
    .edge = 7345,
    .pinText = 7424,
    .configureInt = 7015,
    .enableTH0 = 7105,
    .th0Sysclk = 7384,
    .th0Prescaled = 7385,
    .thBox = 7298,
    .tlBox = 7299,
    .bitRateBox = 7286,
    .changeBitRate = 7006,
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .pinPort = 1,
};

const pages::Timer01Binding kTimer1 = {
    .dialogId = 7468,
    .timer = 1,
    .modeFirst = 7360,
    .prescalerFirst = 7377,
    .sourceSysclk = 7321,
    .sourcePrescaled = 7322,
    .sourceExternal = 7323,
    .configureExternal = 7012,
    .configureInterrupts = 7020,
    .interruptText = 7435,
    .enable = 7106,
    .gate = 7114,
    .level = 7348,
    .edge = 7349,
    .pinText = 7425,
    .configureInt = 7016,
    .thBox = 7300,
    .tlBox = 7301,
    .baudBox = 7285,
    .changeBaud = 7487,
    .bitRateBox = 7286,
    .changeBitRate = 7006,
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .baudRateCalculator = &kBaudRateCalculator,
    .pinPort = 1,
    .baudGroup = "Baud Rate for UART1",
    .plainGateBox = true,
};

const pages::SplitTimerBinding kTimer2 = {
    .dialogId = 7469,
    .timer = 2,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = 7360,
    .split = 7361,
    .low = {.sysclk = 7392, .div12 = 7393, .alt0 = 7394},
    .high = {.sysclk = 7386, .div12 = 7387, .alt0 = 7388},
    .altClocks = {"External Oscillator / 8", nullptr},
    .enable = 7107,
    .overflow = 7254,
    .interruptText = 7436,
    .configureInterrupts = 7020,
    .capture = 7119,
    .captureGroup = "Capture Mode",
    .captureCaption = "Enable Low Frequency Capture",
    .hBox = 7302,
    .lBox = 7303,
    .rlhBox = 7304,
    .rllBox = 7305,
    .highRateBox = 7287,
    .lowRateBox = 7288,
    .changeHighRate = 7007,
    .changeLowRate = 7008,
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .highDiv12In16Bit = true,
};

const pages::SplitTimerBinding kTimer3 = {
    .dialogId = 7470,
    .timer = 3,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = 7360,
    .split = 7361,
    .low = {.sysclk = 7395, .div12 = 7396, .alt0 = 7397},
    .high = {.sysclk = 7389, .div12 = 7390, .alt0 = 7391},
    .altClocks = {"External Oscillator / 8", nullptr},
    .enable = 7108,
    .overflow = 7257,
    .interruptText = 7437,
    .configureInterrupts = 7020,
    .capture = 7119,
    .captureGroup = "Capture Mode",
    .captureCaption = "Enable Low Frequency Capture",
    .hBox = 7306,
    .lBox = 7307,
    .rlhBox = 7308,
    .rllBox = 7309,
    .timeoutText = 7440,
    .setOverflow25ms = 7023,
    .t = {.control = 12, .rll = 13, .rlh = 14, .l = 15, .h = 16, .lowSysclk = 0x40, .highSysclk = 0x80,
          .interruptReg = 1, .interruptBit = 0x40}, // EIE1 bit 6
    .regs = kTimerRegs,
    .timeoutTop = 65535,
    .highDiv12In16Bit = true,
};

// TMR4CN .. TMR5H; both timers' controls but the enable box, pin and boxes share their ids.
constexpr pages::RcapTimerRegisters kReloadTimers[2] = {{.cn = 17, .cf = 18, .rcapl = 19, .rcaph = 20, .l = 21, .h = 22},
                                                         {.cn = 23, .cf = 24, .rcapl = 25, .rcaph = 26, .l = 27, .h = 28}};

const pages::RateCalculatorBinding kSquareWaveCalculator = {.dialogId = 7466,
                                                            .sysclkBox = kSysclkBox,
                                                            .targetBox = 7296,
                                                            .changeClock = kChangeClock,
                                                            .regs = kTimerRegs,
                                                            .reloadTimers = kReloadTimers,
                                                            .reloadTimerCount = 2,
                                                            .firstReloadTimer = 4,
                                                            .reloadHigh = "TMR%cCAPH",
                                                            .reloadLow = "TMR%cCAPL"};

constexpr int kEie2 = 3, kXbr3 = 16;

constexpr pages::RcapTimerBinding Timer45(UINT dialogId, int timer, UINT enable, UINT pinText, UINT configurePin,
                                          UINT hBox, UINT lBox, UINT caphBox, UINT caplBox, UINT interruptText,
                                          BYTE interruptBit, BYTE crossbarBit) {
    return {.dialogId = dialogId, .timer = timer, .t = kReloadTimers[timer - 4], .autoReload = 7360, .capture = 7361,
            .timerFunction = 7342, .counterFunction = 7343, .clockFirst = 7321, .enable = enable, .enableEx = 7112,
            .upDown = 7095, .toggleOutput = 7269, .pinText = pinText, .configurePin = configurePin, .hBox = hBox,
            .lBox = lBox, .reloadHBox = caphBox, .reloadLBox = caplBox, .interruptText = interruptText,
            .configureInterrupts = 7020, .squareWaveBox = 7296, .changeSquareWave = 7024, .interruptReg = kEie2,
            .interruptBit = interruptBit, .crossbarReg = kXbr3, .crossbarBit = crossbarBit, .regs = kTimerRegs,
            .calculator = &kSquareWaveCalculator, .updatePaging = UpdateTimer45Paging};
}

const pages::RcapTimerBinding kTimer4 = Timer45(7471, 4, 7109, 7432, 7013, 7310, 7311, 7312, 7313, 7438, 0x40, 0x20);
const pages::RcapTimerBinding kTimer5 = Timer45(7472, 5, 7110, 7433, 7014, 7314, 7315, 7316, 7317, 7439, 0x80, 0x80);

void RunTimers(CDeviceView& view) {
    CTimer0PropPage timer0;
    CTimer1PropPage timer1;
    CTimer2PropPage timer2;
    CTimer3PropPage timer3;
    CTimer4PropPage timer4;
    CTimer5PropPage timer5;
    pages::RunTimersCommand(view, kTimers, kContext, {&timer0, &timer1, &timer2, &timer3, &timer4, &timer5});
}

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::Timer01Template(kTimer0, kPreview));
    module.AddDialog(pages::Timer01Template(kTimer1, kPreview));
    module.AddDialog(pages::SplitTimerTemplate(kTimer2, kPreview));
    module.AddDialog(pages::SplitTimerTemplate(kTimer3, kPreview));
    module.AddDialog(pages::RcapTimerTemplate(kTimer4, kPreview));
    module.AddDialog(pages::RcapTimerTemplate(kTimer5, kPreview));
    module.AddDialog(pages::BitRateCalculatorTemplate(kBitRateCalculator));
    module.AddDialog(pages::BaudRateCalculatorTemplate(kBaudRateCalculator));
    module.AddDialog(pages::SquareWaveCalculatorTemplate(kSquareWaveCalculator, "Target Square Wave Frequency"));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_ERWOLD_TIMERS, &RunTimers},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CTimer0PropPage, CTimer01Page, kTimer0, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer1PropPage, CTimer01Page, kTimer1, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer2PropPage, CSplitReloadTimerPage, kTimer2, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer3PropPage, CSplitReloadTimerPage, kTimer3, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer4PropPage, CRcapTimerPage, kTimer4, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer5PropPage, CRcapTimerPage, kTimer5, kContext)

INT_PTR RunTimersSheet(int page, Periph* timers, Periph* interrupts, Periph* portIO) {
    return pages::RunTimerSheetOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage, CTimer3PropPage,
                                  CTimer4PropPage, CTimer5PropPage>(page, kTimers, kContext, timers, interrupts,
                                                                    portIO);
}

} // namespace erwold
