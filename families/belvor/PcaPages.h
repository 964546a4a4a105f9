// The Belvor counter array pages: PCA0 and modules 0 to 4, on the PCA engine.
#pragma once

#include "FamilyClass.h"
#include "PcaSheet.h"

namespace belvor {

// Five modules without a watchdog on the Belvor PCA record (PCA0L/H 7 and 8, PCA0CPLn 9+n,
// PCA0CPHn 14+n, no PCA0PWM).
extern const pages::PcaBinding kPcaBinding;

FAMILY_CLASS(CPca0PropPage, pages::CPcaCounterPage);
FAMILY_CLASS(CPca0Module0PropPage, pages::CPcaModulePage);
FAMILY_CLASS(CPca0Module1PropPage, pages::CPcaModulePage);
FAMILY_CLASS(CPca0Module2PropPage, pages::CPcaModulePage);
FAMILY_CLASS(CPca0Module3PropPage, pages::CPcaModulePage);
FAMILY_CLASS(CPca0Module4PropPage, pages::CPcaModulePage);

} // namespace belvor
