// The Dunmar voltage reference page ("Reference Control").
#pragma once

#include "FamilyClass.h"
#include "ReferenceControlPage.h"

namespace dunmar {

FAMILY_CLASS(CVoltageRefPropPage, pages::CReferenceControlPage);

// The "Voltage Reference" sheet of the ADC page's "Configure Reference Control".
INT_PTR RunReferenceControl(Periph* reference, Periph* portIO);

} // namespace dunmar
