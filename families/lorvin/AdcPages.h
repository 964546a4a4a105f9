// The Lorvin ADC0 page: the converter page with burst mode and the accumulator, ADC0CN1 after
// ADC0CN0, and the power control bits of ADC0PWR.
#pragma once

#include "Adc0Page.h"
#include "FamilyClass.h"

namespace lorvin {

FAMILY_CLASS(CADC0PropPage, pages::CAdc0Page);

} // namespace lorvin
