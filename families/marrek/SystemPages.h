// The Marrek reset pages (reset sources, VDD monitor) and the voltage reference page on the shared
// page engines.
#pragma once

#include "FamilyClass.h"
#include "ReferenceControlPage.h"
#include "ResetSourcesPage.h"
#include "SupplyFormPage.h"

namespace marrek {

using pages::CReferenceControlPage;
using pages::CResetSourcesPage;
using pages::CSupplyFormPage;

FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage);

FAMILY_CLASS(CResetVDDMonPropPage, CSupplyFormPage);

FAMILY_CLASS(CVoltageRefPropPage, CReferenceControlPage);

// The nested "Voltage Reference" sheet on a reference copy with the caller's port I/O copy; OK
// stores the reference record (10).
INT_PTR RunNestedVoltageReference(Periph* reference, Periph* portIO);

} // namespace marrek
