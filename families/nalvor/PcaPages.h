// The Nalvor counter array pages: PCA0 and modules 0 to 5, on the PCA engine.
#pragma once

#include "FamilyClass.h"
#include "PcaSheet.h"

namespace nalvor {

FAMILY_CLASS(CPca0PropPage, pages::CPcaCounterPage);
FAMILY_CLASS(CPca0Module0PropPage, pages::CPcaModulePage);
FAMILY_CLASS(CPca0Module1PropPage, pages::CPcaModulePage);
FAMILY_CLASS(CPca0Module2PropPage, pages::CPcaModulePage);
FAMILY_CLASS(CPca0Module3PropPage, pages::CPcaModulePage);
FAMILY_CLASS(CPca0Module4PropPage, pages::CPcaModulePage);
FAMILY_CLASS(CPca0Module5PropPage, pages::CPcaModulePage);

} // namespace nalvor
