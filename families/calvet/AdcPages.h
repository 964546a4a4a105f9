// The Calvet ADC0 page (parts of sets A and B).
#pragma once

#include "FamilyClass.h"
#include "Adc0Page.h"

namespace calvet {

FAMILY_CLASS(CADC0PropPage, pages::CAdc0Page);

} // namespace calvet
