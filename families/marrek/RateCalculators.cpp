#include "RateCalculators.h"

#include "MarrekView.h"

namespace marrek {

namespace {

// The bit-rate question names the register after "T": selector 4 (TMR5RLL) reads "5L" like the
// Timer 2 bytes.
const char* const kTimerLabels[5] = {"0H", "1H", "2L", "2H", "5L"};

} // namespace

// TCON .. TMR5H at positions 0 to 27.
const pages::RateCalculatorBinding kBaudRateCalculator = {
    .dialogId = 24830, .sysclkBox = 24912, .targetBox = 24913, .changeClock = 24918, .regs = {.count = 28}};

const pages::RateCalculatorBinding kBitRateCalculator = {.dialogId = 24889,
                                                         .sysclkBox = 24912,
                                                         .targetBox = 24913,
                                                         .changeClock = 24918,
                                                         .regs = {.count = 28},
                                                         .timerLabels = kTimerLabels,
                                                         .selector4 = &kTimer5Regs};

} // namespace marrek
