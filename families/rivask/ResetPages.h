// The Rivask reset sources and VDD monitor pages on the shared page engines.
#pragma once

#include "FamilyClass.h"
#include "ResetSourcesPage.h"
#include "SupplyFormPage.h"

namespace rivask {

FAMILY_CLASS(CResetSourcesPropPage, pages::CResetSourcesPage);

FAMILY_CLASS(CResetVDDMonPropPage, pages::CSupplyFormPage);

} // namespace rivask
