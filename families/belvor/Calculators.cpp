#include "Calculators.h"

namespace belvor {

namespace {

constexpr pages::SarCalculatorBinding kSar0 = {.dialogId = 2084,
                                               .targetBox = 2253,
                                               .fclkBox = 2135,
                                               .changeClock = 2143,
                                               .adc0cf = 2,
                                               .adc0cn = 3,
                                               .fclkLabel = "SYSCLK Frequency",
                                               .fieldName = "AD0SC"};

constexpr pages::SarCalculatorBinding kSar1 = [] {
    pages::SarCalculatorBinding b = kSar0;
    b.adc0cf = 8;
    b.adc0cn = 10;
    b.fieldName = "AD1SC";
    return b;
}();

} // namespace

const pages::SarCalculatorBinding& SarCalculator(int adc) { return adc == 1 ? kSar1 : kSar0; }

} // namespace belvor
