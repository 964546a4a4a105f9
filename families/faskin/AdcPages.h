// The Faskin ADC0 page and its SAR calculator.
#pragma once

#include "Adc0Page.h"
#include "FamilyClass.h"

namespace faskin {

FAMILY_CLASS(CADC0PropPage, pages::CAdc0Page);

} // namespace faskin
