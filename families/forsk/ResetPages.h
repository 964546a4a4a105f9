// The Forsk reset pages (reset sources, VDD monitor) and the prefetch engine page on the shared
// page engines.
#pragma once

#include "FamilyClass.h"
#include "ResetSourcesPage.h"
#include "SupplyFormPage.h"

namespace forsk {

using pages::CResetSourcesPage;
using pages::CSupplyFormPage;

FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage);

FAMILY_CLASS(CResetVDDMonPropPage, CSupplyFormPage);

FAMILY_CLASS(CPrefetchPropPage, CSupplyFormPage);

} // namespace forsk
