/*
 * Defines the bindings of the two rate dialogs, which share their boxes and the timer register
 * layout and differ in dialog id and labels.
 */
#include "Calculators.h"

#include "SerialPages.h"

namespace hennik {

namespace {

// The question names the bit-rate register "T" + one of these.
const char* const kBitRateLabels[4] = {"0H", "1H", "2L", "2H"};

constexpr UINT kCalcTargetBox = 8579;

} // namespace

// A namespace-scope const is local to its file unless declared extern first, so the include of
// Calculators.h is what lets other files link to both bindings.
const pages::RateCalculatorBinding kBaudRateCalculator = {.dialogId = 8899,
                                                          .sysclkBox = kCalcSysclkBox,
                                                          .targetBox = kCalcTargetBox,
                                                          .changeClock = kCalcChangeClock,
                                                          .regs = kTimerRegs};

// Labels follow the order TH0, TH1, TMR2RLL, TMR2RLH: entry 2 gives "T2L".
const pages::RateCalculatorBinding kBitRateCalculator = {.dialogId = 8900,
                                                         .sysclkBox = kCalcSysclkBox,
                                                         .targetBox = kCalcTargetBox,
                                                         .changeClock = kCalcChangeClock,
                                                         .regs = kTimerRegs,
                                                         .timerLabels = kBitRateLabels};

} // namespace hennik
