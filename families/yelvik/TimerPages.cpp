/*
 * Describes the four timers as binding tables and leaves the behaviour to shared page classes, one
 * for Timers 0 and 1 and one for Timers 2 and 3. The same tables go to the template builder and to
 * the page classes, which keeps the control ids of a dialog and its code in step. The sheet opens
 * in two ways: from the view's timer command, or through RunTimersSheet with records handed in by
 * the caller. Both list the same four pages in the same order.
 */
#include "TimerPages.h"

#include "Calculators.h"
#include "Context.h"
#include "YelvikDocs.h"
#include "YelvikView.h"

namespace yelvik {

using pages::CSplitReloadTimerPage;
using pages::CTimer01Page;

namespace {

// In the interrupt record: EIE1 at 1, IT01CF at 5, IE at 6.
constexpr int kEie1 = 1, kIt01cf = 5, kIe = 6;

// Names only the interrupt enable, bit 5 of IE. Register positions and clock bits are left to the
// struct's own defaults; the radio test expects CKCON bits 0x10 and 0x20 for this timer's low and
// high bytes.
constexpr pages::SplitTimerRegisters kTimer2Regs = {.interruptReg = kIe, .interruptBit = 0x20};
// The positions are indexes into the timer record, with the low reload and count registers ahead
// of the high ones. CKCON bit 0x40 gives the low byte SYSCLK and 0x80 the high byte. The interrupt
// enable is bit 7 of EIE1, not a bit of IE as for Timer 2.
constexpr pages::SplitTimerRegisters kTimer3Regs = {
    .control = 12, .rll = 13, .rlh = 14, .l = 15, .h = 16, .lowSysclk = 0x40, .highSysclk = 0x80,
    .interruptReg = kEie1, .interruptBit = 0x80};

// Controls every timer page has under the same ids.
enum : UINT {
    // Some numbers appear twice on purpose: 13449 is the first mode radio on Timers 0 and 1 and
    // the 16-bit radio on Timers 2 and 3. Control ids need to be unique only within one dialog.
    kModeFirst = 13449, kPrescalerFirst = 13453, kSourceSysclk = 13459, kSourcePrescaled = 13460,
    kSourceExternal = 13461, kConfigureInterrupts = 13118, kBitRateBox = 13155, kChangeBitRate = 13146,
    kSixteenBit = 13449, kSplit = 13450, kCapture = 13148,
};

// In mode 3 the 8051 runs TL0 and TH0 as two separate 8-bit timers, hence the extra TH0 enable and
// clock radios, which Timer 1's table does not have.
const pages::Timer01Binding kTimer0 = {
    .dialogId = 13025,
    .timer = 0,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 13122,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 13207,
    .enable = 13114,
    .gate = 13115,
    .level = 13457,
    .edge = 13458,
    .pinText = 13315,
    .configureInt = 13126,
    .enableTH0 = 13131,
    .th0Sysclk = 13467,
    .th0Prescaled = 13468,
    .thBox = 13127,
    .tlBox = 13116,
    .bitRateBox = kBitRateBox,
    .changeBitRate = kChangeBitRate,
    .regs = kTimerRegs,
    .it01cf = kIt01cf,
    .ie = kIe,
    .bitRateCalculator = &kBitRateCalculator,
    .th0BoxInMode3Only = true, // the refresh sets the TH0 box only in mode 3
    .quotientBitRate = true,
    .bitRateBoxCx = 36, // SYSCLK / 3 at 30 MHz and more has eight digits
};

// Timer 1 can supply the UART's baud rate, so this table adds a baud box, its change button and
// the baud rate calculator to the bit rate set that Timer 0 has.
const pages::Timer01Binding kTimer1 = {
    .dialogId = 13026,
    .timer = 1,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 13121,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 13208,
    .enable = 13124,
    .gate = 13123,
    .level = 13465,
    .edge = 13466,
    .pinText = 13318,
    .configureInt = 13119,
    .thBox = 13128,
    .tlBox = 13129,
    .baudBox = 13152,
    .changeBaud = 13144,
    .bitRateBox = kBitRateBox,
    .changeBitRate = kChangeBitRate,
    .regs = kTimerRegs,
    .it01cf = kIt01cf,
    .ie = kIe,
    .bitRateCalculator = &kBitRateCalculator,
    .baudRateCalculator = &kBaudRateCalculator,
    .gateOffWhileDisabled = true, // the gate box counts Timer 1's own mode
    .quotientBitRate = true,
    .baudBoxCx = 36, // SYSCLK / 2 at 20 MHz and more has eight digits
    .bitRateBoxCx = 36,
};

// What Timers 2 and 3 share beyond their ids: three clock radios per byte on the shared external
// clock bit, the RTC capture with its two capture-clock radios (control bit 1), the 25 ms check
// in either mode.
pages::SplitTimerBinding SplitTimer(pages::SplitTimerBinding b) {
    // Caption of the alt0 radios. Those of both bytes set one and the same bit: on Timer 2, 13464
    // and 13477 each set TMR2CN bit 0, so the two bytes cannot choose it independently.
    b.altClocks[0] = "External Oscillator / 8";
    b.regs = kTimerRegs;
    b.bitRateCalculator = &kBitRateCalculator;
    b.highDiv12In16Bit = true;
    b.longByteLabels = false;
    b.capture = kCapture;
    // The assignments here run after the table's own initialisers and win over them: both tables
    // pass a null captureCaption and end up with this text. A setting that differs between the
    // timers must therefore not be assigned in this function.
    b.captureCaption = "Enable RTC Capture";
    // Index 0 goes with control bit 1 clear and index 1 with the bit set, for the ids and for the
    // captions below, so the two pairs must stay in the same order.
    b.captureSource[0] = 13444;
    b.captureSource[1] = 13445;
    b.captureSources[0] = "Capture at RTC0/8  / Count at EXT/8";
    b.captureSources[1] = "Capture at EXT/8  / Count at RTC0/8";
    b.leftColumnExtra = 20; // the capture-clock radios' long captions
    // The capture clock can be chosen before capture is switched on; the radio test clicks these
    // two without any preparing step.
    b.captureSourcesAlwaysEnabled = true;
    b.captureSourceGroup = "RTC Capture Clock";
    b.quotientBitRate = true;
    b.rateBoxCx = 36; // SYSCLK / 3 at 30 MHz and more has eight digits
    return b;
}

// The low byte's radios work in 16-bit mode as well, while the high byte's need split mode first.
// Timer 2 has a rate box and a change button for each byte, where Timer 3's table has the timeout
// text and the 25 ms button instead.
const pages::SplitTimerBinding kTimer2 = SplitTimer({
    .dialogId = 13027,
    .timer = 2,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = kSixteenBit,
    .split = kSplit,
    .low = {.sysclk = 13462, .div12 = 13463, .alt0 = 13464},
    .high = {.sysclk = 13475, .div12 = 13476, .alt0 = 13477},
    .enable = 13133,
    .overflow = 13125,
    .interruptText = 13210,
    .configureInterrupts = kConfigureInterrupts,
    .capture = kCapture,
    .captureGroup = "RTC Capture For Timer 2",
    .captureCaption = nullptr,
    .hBox = 13134,
    .lBox = 13135,
    .rlhBox = 13132,
    .rllBox = 13130,
    .highRateBox = 13159,
    .lowRateBox = 13376,
    .changeHighRate = 13147,
    .changeLowRate = 13377,
    .t = kTimer2Regs,
    .lowClockGroup = "Clock Source (TMR2L in Mode 2)",
    .highClockGroup = "TMR2H Clock Source",
});

// The TMR3H and TMR3L radios in the order of Timer 2's: SYSCLK, SYSCLK / 12, external / 8.
const pages::SplitTimerBinding kTimer3 = SplitTimer({
    .dialogId = 13028,
    .timer = 3,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = kSixteenBit,
    .split = kSplit,
    .low = {.sysclk = 13472, .div12 = 13473, .alt0 = 13474},
    .high = {.sysclk = 13469, .div12 = 13470, .alt0 = 13471},
    .enable = 13137,
    .overflow = 13136,
    .interruptText = 13209,
    .configureInterrupts = kConfigureInterrupts,
    .capture = kCapture,
    .captureGroup = "RTC Capture For Timer 3",
    .captureCaption = nullptr,
    .hBox = 13138,
    .lBox = 13139,
    .rlhBox = 13140,
    .rllBox = 13141,
    .timeoutText = 13375,
    .setOverflow25ms = 13120,
    .t = kTimer3Regs,
    .lowClockGroup = "Clock Source (TMR3L in Mode 2)",
    .highClockGroup = "TMR3H Clock Source",
});

void RunTimers(CDeviceView& view) {
    pages::RunTimersCommandOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage, CTimer3PropPage>(view, kTimers,
                                                                                                   kContext);
}

void AddTemplates(CResourceModule& module) {
    // The two calculator dialogs are added along with the pages, since the change buttons on the
    // timer pages lead to them.
    pages::AddTimerSheetTemplates(module, kTimer0, kTimer1, kTimer2, kTimer3, kBaudRateCalculator, kBitRateCalculator,
                                  kPreview);
}

// The entries are given function addresses only, so the tables are read when a command or
// AddTemplates runs, not while the entries are being built.
const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_YELVIK_TIMERS, &RunTimers},
    {Registry(), &AddTemplates},
};

} // namespace

// The paired classes differ only in their binding, so a difference between two timers belongs in
// its table.
IMPLEMENT_FAMILY_CLASS(CTimer0PropPage, CTimer01Page, kTimer0, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer1PropPage, CTimer01Page, kTimer1, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer2PropPage, CSplitReloadTimerPage, kTimer2, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer3PropPage, CSplitReloadTimerPage, kTimer3, kContext)

INT_PTR RunTimersSheet(int page, Periph* timers, Periph* interrupts, Periph* portIO) {
    // Works on the three records passed in, without a view; the page argument is handed on
    // unchanged.
    return pages::RunTimerSheetOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage, CTimer3PropPage>(
        page, kTimers, kContext, timers, interrupts, portIO);
}

} // namespace yelvik
