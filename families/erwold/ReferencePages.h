// The Erwold voltage reference page ("Reference Control").
#pragma once

#include "FamilyClass.h"
#include "ReferenceControlPage.h"

namespace erwold {

FAMILY_CLASS(CVoltageRefPropPage, pages::CReferenceControlPage);

// The "Voltage Reference" sheet on a reference copy with the caller's port I/O copy (the ADC
// page's reference button); OK stores the reference.
INT_PTR RunReferenceControl(Periph* reference, Periph* portIO);

} // namespace erwold
