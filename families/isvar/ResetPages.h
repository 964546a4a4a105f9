// The Isvar reset sources page on the shared page engine.
#pragma once

#include "FamilyClass.h"
#include "ResetSourcesPage.h"

namespace isvar {

using pages::CResetSourcesPage;

FAMILY_CLASS(CResetSourcesPropPage, CResetSourcesPage);

} // namespace isvar
