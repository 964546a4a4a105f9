// The Ulvric ADC0 page and its SAR calculator on the converter engine.
#pragma once

#include "Adc0Page.h"
#include "FamilyClass.h"

namespace ulvric {

FAMILY_CLASS(CAdc0PropPage, pages::CAdc0Page);

} // namespace ulvric
