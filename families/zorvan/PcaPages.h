// The Zorvan counter array pages: PCA0 and modules 0 to 5, on the PCA engine.
#pragma once

#include "FamilyClass.h"
#include "PcaSheet.h"

namespace zorvan {

// Six modules without a watchdog on the Zorvan PCA record (PCA0L/H 8 and 9, PCA0CPLn 10+n,
// PCA0CPHn 16+n, no PCA0PWM).
extern const pages::PcaBinding kPcaBinding;

FAMILY_CLASS(CPca0PropPage, pages::CPcaCounterPage);
FAMILY_CLASS(CPca0Module0PropPage, pages::CPcaModulePage);
FAMILY_CLASS(CPca0Module1PropPage, pages::CPcaModulePage);
FAMILY_CLASS(CPca0Module2PropPage, pages::CPcaModulePage);
FAMILY_CLASS(CPca0Module3PropPage, pages::CPcaModulePage);
FAMILY_CLASS(CPca0Module4PropPage, pages::CPcaModulePage);
FAMILY_CLASS(CPca0Module5PropPage, pages::CPcaModulePage);

} // namespace zorvan
