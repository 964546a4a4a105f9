// The Erwold ADC0 page.
#pragma once

#include "Adc0Page.h"
#include "FamilyClass.h"

namespace erwold {

FAMILY_CLASS(CADC0PropPage, pages::CAdc0Page);

} // namespace erwold
