#include "Calculators.h"

namespace yelvik {

namespace {

// The question names the bit-rate register "T" + one of these.
const char* const kBitRateLabels[4] = {"0H", "1H", "2L", "2H"};

} // namespace

const pages::RateCalculatorBinding kBaudRateCalculator = {.dialogId = 13031,
                                                          .sysclkBox = kCalcSysclkBox,
                                                          .targetBox = kCalcTargetBox,
                                                          .changeClock = kCalcChangeClock,
                                                          .regs = kTimerRegs};

const pages::RateCalculatorBinding kBitRateCalculator = {.dialogId = 13030,
                                                         .sysclkBox = kCalcSysclkBox,
                                                         .targetBox = kCalcTargetBox,
                                                         .changeClock = kCalcChangeClock,
                                                         .regs = kTimerRegs,
                                                         .timerLabels = kBitRateLabels,
                                                         .zeroInputIgnored = true};

} // namespace yelvik
