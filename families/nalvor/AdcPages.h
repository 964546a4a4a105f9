// The Nalvor ADC pages and the "ADCs" sheet: ADC0 on the conversion-time converter engine.
#pragma once

#include "ConversionTimeAdcPage.h"
#include "FamilyClass.h"

namespace nalvor {

FAMILY_CLASS(CAdc0PropPage, pages::CConversionTimeAdcPage);

} // namespace nalvor
