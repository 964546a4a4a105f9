// The Yelvik analog pages: ADC0 with its SAR calculator.
#pragma once

#include "Adc0Page.h"
#include "FamilyClass.h"

namespace yelvik {

FAMILY_CLASS(CAdc0PropPage, pages::CAdc0Page);

// The parts with the smaller package (Yelvik02 and Yelvik04): no P2.3 to P2.6 on the ADC.
bool SmallPackage(int deviceId);

} // namespace yelvik
