// The Belvor voltage reference page (REF0CN: the ADC0 and ADC1 reference selects, bias generator,
// reference buffer and temperature sensor) on the reference control engine.
#pragma once

#include "FamilyClass.h"
#include "ReferenceControlPage.h"

namespace belvor {

FAMILY_CLASS(CVoltageRef0PropPage, pages::CReferenceControlPage);

// The "Voltage Reference" sheet with the page alone on the caller's reference copy; OK stores it.
INT_PTR RunReferenceSheet(Periph* reference);

} // namespace belvor
