/*
 * Defines the four timer pages and the sheet that holds them. Timers 0 and 1 share one page
 * engine, and Timers 2 and 3 share another whose common settings come from SplitTimer. The sheet
 * can be reached from the menu through the registry or through RunTimersSheet, where the caller
 * chooses the page and supplies the records. Both ways list the page classes in timer order, so a
 * page index equals the timer number.
 */
#include "TimerPages.h"

#include "Calculators.h"
#include "Context.h"
#include "QuenmarDocs.h"
#include "QuenmarView.h"

namespace quenmar {

using pages::CSplitReloadTimerPage;
using pages::CTimer01Page;

namespace {

// Position of EIE1 in the interrupt record; Timer 3's interrupt bit is 0x80 there.
constexpr int kEie1 = 1;

// Positions in the timer record. The SMBus binding repeats 12, 13 and 14 for its timeout timer, so
// the two places have to change together.
constexpr pages::SplitTimerRegisters kTimer3Regs = {
    .control = 12, .rll = 13, .rlh = 14, .l = 15, .h = 16, .lowSysclk = 0x40, .highSysclk = 0x80,
    .interruptReg = kEie1, .interruptBit = 0x80};

// Controls every timer page has under the same ids.
enum : UINT {
    // kModeFirst and kSixteenBit are both 16404 without a clash, since the first is used in the
    // Timer 0 and 1 dialogs and the second in those of Timers 2 and 3. From 16404 there is room
    // for four mode ids before the prescalers start at 16408.
    kModeFirst = 16404, kPrescalerFirst = 16408, kSourceSysclk = 16416, kSourcePrescaled = 16417,
    kSourceExternal = 16418, kConfigureInterrupts = 16426, kBitRateBox = 16483, kChangeBitRate = 16471,
    kSixteenBit = 16404, kSplit = 16405,
};

// The three TH0 controls are bound for this timer alone, because mode 3 of an 8051 splits Timer 0
// into two separate 8-bit timers and does not do so with Timer 1.
const pages::Timer01Binding kTimer0 = {
    .dialogId = 16805,
    .timer = 0,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 16430,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 16561,
    .enable = 16412,
    .gate = 16413,
    .level = 16414,
    .edge = 16415,
    .pinText = 16693,
    .configureInt = 16434,
    .enableTH0 = 16439,
    .th0Sysclk = 16441,
    .th0Prescaled = 16442,
    .thBox = 16435,
    .tlBox = 16422,
    .bitRateBox = kBitRateBox,
    .changeBitRate = kChangeBitRate,
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .quotientBitRate = true,
};

// Timer 1 clocks UART0, which is why this binding adds a baud rate box and calculator to the bit
// rate ones. The TH0 fields are not set.
const pages::Timer01Binding kTimer1 = {
    .dialogId = 16806,
    .timer = 1,
    .modeFirst = kModeFirst,
    .prescalerFirst = kPrescalerFirst,
    .sourceSysclk = kSourceSysclk,
    .sourcePrescaled = kSourcePrescaled,
    .sourceExternal = kSourceExternal,
    .configureExternal = 16429,
    .configureInterrupts = kConfigureInterrupts,
    .interruptText = 16562,
    .enable = 16432,
    .gate = 16431,
    .level = 16424,
    .edge = 16425,
    .pinText = 16696,
    .configureInt = 16427,
    .thBox = 16436,
    .tlBox = 16437,
    .baudBox = 16480,
    .changeBaud = 16469,
    .bitRateBox = kBitRateBox,
    .changeBitRate = kChangeBitRate,
    .regs = kTimerRegs,
    .bitRateCalculator = &kBitRateCalculator,
    .baudRateCalculator = &kBaudRateCalculator,
    .plainGateBox = true,
    .quotientBitRate = true,
};

// What Timers 2 and 3 share beyond their ids: three clock radios per byte on the shared external
// clock bit (the rates and the 25 ms check count the external oscillator / 8 for it), no capture,
// the 25 ms check in either mode.
pages::SplitTimerBinding SplitTimer(pages::SplitTimerBinding b) {
    // b is the caller's binding by value, and these assignments win over whatever it set in the
    // same fields. This label belongs to the alt0 radio ids that both timers bind for their low
    // and high bytes.
    b.altClocks[0] = "External Oscillator / 8";
    b.regs = kTimerRegs;
    b.bitRateCalculator = &kBitRateCalculator;
    // The largest 16-bit count, against which a 25 ms overflow is measured: at 24 MHz it would
    // take 600000 ticks, too many, while at 24 MHz / 12 it takes 50000, which fits.
    b.timeoutTop = 65535;
    b.highDiv12In16Bit = true;
    b.timeoutWholeTicks = true;
    b.longByteLabels = true;
    b.sysclkRadioFirst = true;
    b.quotientBitRate = true;
    return b;
}

// Timer 2 has rate boxes and change buttons for the high and low bytes, where Timer 3 has the 25
// ms controls. The capture id is 0 and its texts are null because the page offers no capture.
const pages::SplitTimerBinding kTimer2 = SplitTimer({
    .dialogId = 16807,
    .timer = 2,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = kSixteenBit,
    .split = kSplit,
    .low = {.sysclk = 16419, .div12 = 16420, .alt0 = 16421},
    .high = {.sysclk = 16460, .div12 = 16461, .alt0 = 16462},
    .enable = 16443,
    .overflow = 16433,
    .interruptText = 16564,
    .configureInterrupts = kConfigureInterrupts,
    .capture = 0,
    .captureGroup = nullptr,
    .captureCaption = nullptr,
    .hBox = 16444,
    .lBox = 16445,
    .rlhBox = 16440,
    .rllBox = 16438,
    .highRateBox = 16488,
    .lowRateBox = 16763,
    .changeHighRate = 16472,
    .changeLowRate = 16764,
    .lowClockGroup = "Clock Source (TL2 in Mode 2)",
    .highClockGroup = "TH2 Clock Source",
    .controlNote = "(Only enables TH2 in Mode 2,\nTL2 is always running)",
});

// t is set here and not for Timer 2; it directs the engine to Timer 3's positions and clock masks.
// The 25 ms controls are here because this timer measures the SMBus SCL low timeout.
const pages::SplitTimerBinding kTimer3 = SplitTimer({
    .dialogId = 16808,
    .timer = 3,
    .clocks = pages::SplitClocks::ThreeWay,
    .sixteenBit = kSixteenBit,
    .split = kSplit,
    .low = {.sysclk = 16457, .div12 = 16458, .alt0 = 16459},
    .high = {.sysclk = 16454, .div12 = 16455, .alt0 = 16456},
    .enable = 16449,
    .overflow = 16447,
    .interruptText = 16563,
    .configureInterrupts = kConfigureInterrupts,
    .capture = 0,
    .captureGroup = nullptr,
    .captureCaption = nullptr,
    .hBox = 16450,
    .lBox = 16451,
    .rlhBox = 16452,
    .rllBox = 16453,
    .timeoutText = 16762,
    .setOverflow25ms = 16428,
    .t = kTimer3Regs,
    .lowClockGroup = "Clock Source (TL3 in Mode 2)",
    .highClockGroup = "TH3 Clock Source",
    .controlNote = "(Only enables TH3 in Mode 3,\nTL3 is always running)",
});

// The order of the page classes decides the page order in the sheet and has to match the list in
// RunTimersSheet.
void RunTimers(CDeviceView& view) {
    pages::RunTimersCommandOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage, CTimer3PropPage>(view, kTimers,
                                                                                                   kContext);
}

// The calculators are passed along with the timers because the timer bindings point to them and
// their dialogs need templates too.
void AddTemplates(CResourceModule& module) {
    pages::AddTimerSheetTemplates(module, kTimer0, kTimer1, kTimer2, kTimer3, kBaudRateCalculator, kBitRateCalculator,
                                  kPreview);
}

const pages::PageRegistry::Entry kRegistered[] = {
    {Registry(), ID_QUENMAR_TIMERS, &RunTimers},
    {Registry(), &AddTemplates},
};

} // namespace

IMPLEMENT_FAMILY_CLASS(CTimer0PropPage, CTimer01Page, kTimer0, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer1PropPage, CTimer01Page, kTimer1, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer2PropPage, CSplitReloadTimerPage, kTimer2, kContext)

IMPLEMENT_FAMILY_CLASS(CTimer3PropPage, CSplitReloadTimerPage, kTimer3, kContext)

INT_PTR RunTimersSheet(int page, Periph* timers, Periph* interrupts, Periph* portIO) {
    // page counts from 0 in the order of the class list, so 3 opens Timer 3, the value the SMBus
    // binding holds as timeoutTimerPage. The caller passes the timer, interrupt and port records
    // and keeps ownership of them, whereas RunTimers starts from the view.
    return pages::RunTimerSheetOf<CTimer0PropPage, CTimer1PropPage, CTimer2PropPage, CTimer3PropPage>(
        page, kTimers, kContext, timers, interrupts, portIO);
}

} // namespace quenmar
