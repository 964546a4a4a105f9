// The Faskin counter array pages: PCA0 and modules 0 to 2 (modules 3 to 5 have no page).
#pragma once

#include "FamilyClass.h"
#include "PcaSheet.h"

namespace faskin {

FAMILY_CLASS(CPCA0PropPage, pages::CPcaCounterPage);
FAMILY_CLASS(CPCA0Module0PropPage, pages::CPcaModulePage);
FAMILY_CLASS(CPCA0Module1PropPage, pages::CPcaModulePage);
FAMILY_CLASS(CPCA0Module2PropPage, pages::CPcaModulePage);

// PCA0MD, PCA0CPM0 to PCA0CPM2 and PCA0PWM: one switch to the configuration page before the
// first that differs from its reset value, one back to the legacy page after the last.
void UpdatePcaSfrPaging(Periph* pca);

} // namespace faskin
