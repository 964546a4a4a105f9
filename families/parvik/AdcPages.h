// The Parvik converter pages: ADC0 and ADC2, on the paired-input
// ADC engine.
#pragma once

#include "Adc8BitPage.h"
#include "FamilyClass.h"

namespace parvik {

extern const pages::Adc8BitBinding kAdc0;
extern const pages::Adc8BitBinding kAdc2;

FAMILY_CLASS(CAdc0PropPage, pages::CAdc8BitPage);
FAMILY_CLASS(CAdc2PropPage, pages::CAdc8BitPage);

} // namespace parvik
