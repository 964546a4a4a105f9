// The Belvor ADC pages on one ADC record: ADC0 (differential pairs, gain, window detector,
// temperature sensor) and ADC1 (the eight AIN1 pins of port 1), on the ADC engine.
#pragma once

#include "Adc8BitPage.h"
#include "FamilyClass.h"

namespace belvor {

extern const pages::Adc8BitBinding kAdc0;
extern const pages::Adc8BitBinding kAdc1;

FAMILY_CLASS(CAdc0PropPage, pages::CAdc8BitPage);
FAMILY_CLASS(CAdc1PropPage, pages::CAdc8BitPage);

} // namespace belvor
