// The Nalvor ADC pages and the "ADCs" sheet: ADC0 and ADC1 on the conversion-time converter
// engine, ADC2 (Nalvor01 to Nalvor04) on the 8-bit converter engine.
#pragma once

#include "Adc8BitPage.h"
#include "ConversionTimeAdcPage.h"
#include "FamilyClass.h"

namespace nalvor {

FAMILY_CLASS(CAdc0PropPage, pages::CConversionTimeAdcPage);

FAMILY_CLASS(CAdc1PropPage, pages::CConversionTimeAdcPage);

FAMILY_CLASS(CAdc2PropPage, pages::CAdc8BitPage);

} // namespace nalvor
