// The Dunmar ADC0 page.
#pragma once

#include "FamilyClass.h"
#include "Adc0Page.h"

namespace dunmar {

FAMILY_CLASS(CADC0PropPage, pages::CAdc0Page);

} // namespace dunmar
