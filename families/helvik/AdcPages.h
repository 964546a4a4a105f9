// The Helvik ADC0 page.
#pragma once

#include "Adc0Page.h"
#include "FamilyClass.h"

namespace helvik {

FAMILY_CLASS(CADC0PropPage, pages::CAdc0Page);

} // namespace helvik
