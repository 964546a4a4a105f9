// The Helvik voltage reference page: the Dunmar page with its control ids on dialog 14204.
#pragma once

#include "FamilyClass.h"
#include "ReferenceControlPage.h"

namespace helvik {

FAMILY_CLASS(CVoltageRefPropPage, pages::CReferenceControlPage);

// The "Voltage Reference" sheet of the ADC page's "Configure Reference Control".
INT_PTR RunReferenceControl(Periph* reference, Periph* portIO);

} // namespace helvik
