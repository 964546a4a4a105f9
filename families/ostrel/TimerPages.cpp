/*
 * Describes five timer pages and two rate calculators as constant bindings of control ids and
 * register positions, and leaves their behaviour to the shared page engine. Timers 0 and 1 are
 * written out in full, while Timers 2 to 4 pass through the builder Reload, which adds what they
 * have in common. The same bindings feed the dialog templates and the page classes, and the timer
 * bindings point to the calculators they open. Sheets start from the registered command, from
 * RunTimersSheet or from RunUartTimersSheet, and the last two work on records passed in by the
 * caller.
 */
#include "TimerPages.h"

#include "Context.h"
#include "OstrelDocs.h"
#include "OstrelView.h"

namespace ostrel {

using pages::CRcapTimerPage;
using pages::CTimer01Page;

namespace {

// TCON .. TMR4H at positions 0 to 24; Reset on any timer page restores all of them.
constexpr pages::TimerRegisters kTimerRegs = {.count = 25};

// Indexed by timer number minus 2. Each timer takes six positions after the one before it, so
// Timer 2 has 7 to 12, Timer 3 has 13 to 18 and Timer 4 has 19 to 24, the last of the 25 in
// kTimerRegs.
constexpr pages::RcapTimerRegisters kReloadTimers[3] = {{.cn = 7, .cf = 8, .rcapl = 9, .rcaph = 10, .l = 11, .h = 12},
                                                         {.cn = 13, .cf = 14, .rcapl = 15, .rcaph = 16, .l = 17, .h = 18},
                                                         {.cn = 19, .cf = 20, .rcapl = 21, .rcaph = 22, .l = 23, .h = 24}};

// Interrupt record: IE, EIE2; port I/O record: XBR1, XBR3, XBR2; UART record: SSTA0.
constexpr int kIe = 0, kEie2 = 3, kXbr1 = 12, kXbr3 = 13, kXbr2 = 14, kSsta0 = 1;

// Both calculators use these ids, which is possible because an id has to be unique within one
// dialog and not across dialogs.
constexpr UINT kSysclkBox = 3114, kChangeClock = 3122;

// Both dialogs write Timer 1 or the reload timers "T2" to "T4".
const pages::RateCalculatorBinding kBaudRateCalculator = {.dialogId = 3055,
                                                          .sysclkBox = kSysclkBox,
                                                          .targetBox = 3120,
                                                          .changeClock = kChangeClock,
                                                          .regs = kTimerRegs,
                                                          .uart0Radio = 3502,
                                                          .uart1Radio = 3503,
                                                          .ssta0 = kSsta0,
                                                          .timer1SysclkBit = 0x10,
                                                          .reloadTimers = kReloadTimers,
                                                          .reloadTimerCount = 3,
                                                          .inputErrorUntitled = true};

// The UART radios, the SSTA0 position and the Timer 1 clock bit are left at their defaults here.
const pages::RateCalculatorBinding kSquareWaveCalculator = {.dialogId = 3056,
                                                            .sysclkBox = kSysclkBox,
                                                            .targetBox = 3124,
                                                            .changeClock = kChangeClock,
                                                            .regs = kTimerRegs,
                                                            .reloadTimers = kReloadTimers,
                                                            .reloadTimerCount = 3};

// The mode and prescaler ids are listed one by one because they have gaps: 3007 + 2 would give
// 3009, but the third mode button is 3010. Crossbar bit 0x04 of XBR1 is the one that routes /INT0
// to a pin.
const pages::Timer01Binding kTimer0 = {
    .dialogId = 3043,
    .timer = 0,
    .modeFirst = 3007,
    .prescalerFirst = 3015,
    .sourceSysclk = 3034,
    .sourcePrescaled = 3036,
    .sourceExternal = 3038,
    .configureExternal = 3068,
    .configureInterrupts = 3062,
    .interruptText = 3184,
    .enable = 3027,
    .gate = 3029,
    .level = 3031,
    .edge = 3032,
    .pinText = 3318,
    .configureInt = 3078,
    .enableTH0 = 3087,
    .th0Sysclk = 3089,
    .th0Prescaled = 3091,
    .thBox = 3080,
    .tlBox = 3050,
    .bitRateBox = 0,
    .changeBitRate = 0,
    .regs = kTimerRegs,
    .ie = kIe,
    .updatePaging = UpdateTimerPaging,
    .pinCrossbarReg = kXbr1,
    .pinCrossbarBit = 0x04,
    .sysclkBit = 0x08,
    .modeIds = {3007, 3008, 3010, 3012},
    .prescalerIds = {3015, 3017, 3019, 3021},
    .externalKeepsTH0Clock = true,
};

// Unlike Timer 0 this one has baud rate boxes and a calculator, and no TH0 controls. Crossbar bit
// 0x10 of XBR1 routes /INT1. The value of sysclkBit is also in kBaudRateCalculator as
// timer1SysclkBit, so the two have to change together.
const pages::Timer01Binding kTimer1 = {
    .dialogId = 3044,
    .timer = 1,
    .modeFirst = 3007,
    .prescalerFirst = 3015,
    .sourceSysclk = 3034,
    .sourcePrescaled = 3036,
    .sourceExternal = 3038,
    .configureExternal = 3066,
    .configureInterrupts = 3062,
    .interruptText = 3185,
    .enable = 3073,
    .gate = 3070,
    .level = 3058,
    .edge = 3060,
    .pinText = 3322,
    .configureInt = 3064,
    .thBox = 3082,
    .tlBox = 3084,
    .baudBox = 3118,
    .changeBaud = 3106,
    .bitRateBox = 0,
    .changeBitRate = 0,
    .regs = kTimerRegs,
    .ie = kIe,
    .baudRateCalculator = &kBaudRateCalculator,
    .baudGroup = "Baud Rate for UART0/1",
    .updatePaging = UpdateTimerPaging,
    .pinCrossbarReg = kXbr1,
    .pinCrossbarBit = 0x10,
    .uart1BaudBox = 3504,
    .uartId = kUART,
    .sysclkBit = 0x10,
    .modeIds = {3007, 3008, 3010, 3012},
    .prescalerIds = {3015, 3017, 3019, 3021},
    .plainGateBox = true,
};

// What the three reload timers differ in.
struct ReloadTimer {
    // The rows for Timers 2 to 4 fill these members by position, so the order here must match
    // theirs. Two swapped ids would still compile.
    UINT dialogId;
    int timer;
    UINT enable, hBox, lBox, reloadHBox, reloadLBox, pinText, configurePin, interruptText;
    // A position in the interrupt record, whereas crossbarReg is a position in the port I/O
    // record.
    int interruptReg;
    BYTE interruptBit;
    int crossbarReg;
    BYTE crossbarBit;
    const char* baudGroup;
};

// Accepts timer numbers 2 to 4, since the number minus 2 picks the register block: 4 gives entry
// 2. Timer 4 alone gets the SMBus timeout controls 3500 and 3501, and the other two carry 0 there.
constexpr pages::RcapTimerBinding Reload(const ReloadTimer& r) {
    return {.dialogId = r.dialogId, .timer = r.timer, .t = kReloadTimers[r.timer - 2], .autoReload = 3007,
            .capture = 3008, .timerFunction = 3416, .counterFunction = 3417, .clockFirst = 3034, .enable = r.enable,
            .enableEx = 3422, .upDown = 3424, .toggleOutput = 3423, .pinText = r.pinText, .configurePin = r.configurePin,
            .hBox = r.hBox, .lBox = r.lBox, .reloadHBox = r.reloadHBox, .reloadLBox = r.reloadLBox,
            .interruptText = r.interruptText, .configureInterrupts = 3062, .squareWaveBox = 3119,
            .changeSquareWave = 3426, .interruptReg = r.interruptReg, .interruptBit = r.interruptBit,
            .crossbarReg = r.crossbarReg, .crossbarBit = r.crossbarBit, .regs = kTimerRegs,
            .calculator = &kSquareWaveCalculator, .updatePaging = UpdateTimerPaging, .baudBox = 3115,
            .changeBaud = 3106, .baudCalculator = &kBaudRateCalculator, .baudGroup = r.baudGroup,
            .timeoutText = r.timer == 4 ? 3500u : 0u, .setOverflow25ms = r.timer == 4 ? 3501u : 0u,
            .reloadHLabel = "RCAP%dH:", .reloadLLabel = "RCAP%dL:", .reloadGroup = "Timer Reload Value (Hex)",
            .clockGroup = "Clock Sources", .controlGroup = "External Pin", .enableGroup = "Timer Enable",
            .clockIds = {3034, 3036, 3038, 3040}, .squareWaveWithEnable = true};
}

const pages::RcapTimerBinding kTimer2 = Reload({3045, 2, 3414, 3418, 3419, 3420, 3421, 3448, 3450, 3425, kIe, 0x20,
                                                kXbr1, 0x40, "Baud Rate for UART0"});
// Timers 3 and 4 have their interrupt bits in EIE2, Timer 2 in IE. The crossbar bits of the three
// rows are those of T2EX, T3EX and T4EX.
const pages::RcapTimerBinding kTimer3 = Reload({3046, 3, 3452, 3460, 3461, 3462, 3463, 3004, 3005, 3451, kEie2, 0x01,
                                                kXbr3, 0x02, "Baud Rate for UART0"});
const pages::RcapTimerBinding kTimer4 = Reload({3047, 4, 3464, 3453, 3454, 3455, 3456, 3459, 3457, 3458, kEie2, 0x04,
                                                kXbr2, 0x10, "Baud Rate for UART0 / SMBus Timeout"});

void AddTemplates(CResourceModule& module) {
    module.AddDialog(pages::Timer01Template(kTimer0, kPreview));
    module.AddDialog(pages::Timer01Template(kTimer1, kPreview));
    // Looping over pointers avoids copying the bindings into the initializer list.
    for (const pages::RcapTimerBinding* t : {&kTimer2, &kTimer3, &kTimer4})
        module.AddDialog(pages::RcapTimerTemplate(*t, kPreview));
    // The calculators are plain dialogs without a code preview, so no kPreview is passed.
    module.AddDialog(pages::BaudRateCalculatorTemplate(kBaudRateCalculator));
    module.AddDialog(pages::SquareWaveCalculatorTemplate(kSquareWaveCalculator));
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_OSTREL_TIMERS,
     [](CDeviceView& view) {
         // Keep this page order the same as in RunTimersSheet, where the caller picks a page by
         // number.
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

// Offers the timers whose bindings name the baud rate calculator, which leaves out Timer 0.
INT_PTR RunUartTimersSheet(Periph* timers, Periph* interrupts, Periph* portIO, Periph* uart) {
    return pages::RunTimerSheetsOf<CTimer1PropPage, CTimer2PropPage, CTimer3PropPage, CTimer4PropPage>(
        kTimers, kContext, timers, interrupts, portIO, uart);
}

} // namespace ostrel
