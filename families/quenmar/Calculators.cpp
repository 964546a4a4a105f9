#include "Calculators.h"

namespace quenmar {

namespace {

// The question names the bit-rate register "T" + one of these.
const char* const kBitRateLabels[4] = {"0H", "1H", "2L", "2H"};

} // namespace

const pages::RateCalculatorBinding kBaudRateCalculator = {.dialogId = 16810,
                                                          .sysclkBox = kCalcSysclkBox,
                                                          .targetBox = kCalcTargetBox,
                                                          .changeClock = kCalcChangeClock,
                                                          .regs = kTimerRegs};

const pages::RateCalculatorBinding kBitRateCalculator = {.dialogId = 16809,
                                                         .sysclkBox = kCalcSysclkBox,
                                                         .targetBox = kCalcTargetBox,
                                                         .changeClock = kCalcChangeClock,
                                                         .regs = kTimerRegs,
                                                         .timerLabels = kBitRateLabels,
                                                         .dialogCy = 68};

} // namespace quenmar
