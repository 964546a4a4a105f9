// The Isvar counter array pages: PCA0, modules 0 and 1, and module 2 with the watchdog timer,
// and their calculators.
#pragma once

#include "FamilyClass.h"
#include "PcaSheet.h"

namespace isvar {

// Three modules on the Isvar PCA record (PCA0L/H at 5 and 6, PCA0CPL0-2 at 7-9, PCA0CPH0-2 at
// 10-12), module 2 the watchdog (PCA0CPL2); 8 and 16-bit PWM only.
extern const pages::PcaBinding kPcaBinding;

FAMILY_CLASS(CPca0PropPage, pages::CPcaCounterPage);
FAMILY_CLASS(CPca0Module0PropPage, pages::CPcaModulePage);
FAMILY_CLASS(CPca0Module1PropPage, pages::CPcaModulePage);
FAMILY_CLASS(CPca0Module2PropPage, pages::CPcaModulePage);

} // namespace isvar
