// The Quenmar counter array pages: PCA0 and modules 0 to 5, on the PCA engine; modules 4 and 5
// can each be a watchdog, at the same time.
#pragma once

#include "FamilyClass.h"
#include "PcaSheet.h"

namespace quenmar {

extern const pages::PcaBinding kPcaBinding;

FAMILY_CLASS(CPca0PropPage, pages::CPcaCounterPage);
FAMILY_CLASS(CPca0Module0PropPage, pages::CPcaModulePage);
FAMILY_CLASS(CPca0Module1PropPage, pages::CPcaModulePage);
FAMILY_CLASS(CPca0Module2PropPage, pages::CPcaModulePage);
FAMILY_CLASS(CPca0Module3PropPage, pages::CPcaModulePage);
FAMILY_CLASS(CPca0Module4PropPage, pages::CPcaModulePage);
FAMILY_CLASS(CPca0Module5PropPage, pages::CPcaModulePage);

} // namespace quenmar
