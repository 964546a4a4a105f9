// The Ulvric voltage reference and voltage regulator pages on the shared page engines.
#pragma once

#include "FamilyClass.h"
#include "ReferenceControlPage.h"
#include "SupplyFormPage.h"

namespace ulvric {

using pages::CReferenceControlPage;
using pages::CSupplyFormPage;

FAMILY_CLASS(CVoltageRefPropPage, CReferenceControlPage);

FAMILY_CLASS(CVoltageRegPropPage, CSupplyFormPage);

// The nested "Voltage Reference" sheet on a reference copy with the caller's port I/O copy; OK
// stores the reference record (9).
INT_PTR RunNestedVoltageReference(Periph* reference, Periph* portIO);

} // namespace ulvric
