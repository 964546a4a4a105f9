// The Lorvin reset pages (reset sources, VDD monitor) and the voltage reference page on the shared
// page engines.
#pragma once

#include "FamilyClass.h"
#include "ReferenceControlPage.h"
#include "ResetSourcesPage.h"
#include "SupplyFormPage.h"

namespace lorvin {

using pages::CReferenceControlPage;
using pages::CResetSourcesPage;
using pages::CSupplyFormPage;

FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage);

FAMILY_CLASS(CResetVDDMonPropPage, CSupplyFormPage);

FAMILY_CLASS(CVoltageRefPropPage, CReferenceControlPage);

} // namespace lorvin
