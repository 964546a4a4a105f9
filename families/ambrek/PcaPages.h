// The Ambrek counter array pages: PCA0, modules 0 and 1, and module 2 with the watchdog timer,
// and their calculators.
#pragma once

#include "FamilyClass.h"
#include "PcaSheet.h"

namespace ambrek {

// Three modules on the Ambrek PCA record (PCA0PWM 5, PCA0L/H 6 and 7, the compare pairs from 8),
// module 2 the watchdog (PCA0CPL2); no real-time clock source.
extern const pages::PcaBinding kPcaBinding;

FAMILY_CLASS(CPca0PropPage, pages::CPcaCounterPage);
FAMILY_CLASS(CPca0Module0PropPage, pages::CPcaModulePage);
FAMILY_CLASS(CPca0Module1PropPage, pages::CPcaModulePage);
FAMILY_CLASS(CPca0Module2PropPage, pages::CPcaModulePage);

} // namespace ambrek
