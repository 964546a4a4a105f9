// The Belvor calculator dialogs: the SAR clock of either converter.
#pragma once

#include "SarCalculator.h"

namespace belvor {

// "Calculate SAR" for ADC0 (0) or ADC1 (1): the divider goes into ADC0CF or ADC1CF bits 7-3; the
// ADC0 page adds the one dialog template.
const pages::SarCalculatorBinding& SarCalculator(int adc);

} // namespace belvor
