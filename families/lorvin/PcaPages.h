// The Lorvin counter array pages: PCA0 and modules 0 to 2.
#pragma once

#include "FamilyClass.h"
#include "PcaSheet.h"

namespace lorvin {

FAMILY_CLASS(CPca0PropPage, pages::CPcaCounterPage);
FAMILY_CLASS(CPca0Module0PropPage, pages::CPcaModulePage);
FAMILY_CLASS(CPca0Module1PropPage, pages::CPcaModulePage);
FAMILY_CLASS(CPca0Module2PropPage, pages::CPcaModulePage);

// The "Programmable Counter Array" sheet of the comparator pages' "Configure PCA Comparator
// Clear Polarity".
INT_PTR RunPcaSheet(Periph* pca);

} // namespace lorvin
