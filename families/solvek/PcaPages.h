// The Solvek PCA pages: the counter page and five module pages (8-bit PWM only, no frequency
// output, no watchdog) on the PCA engine.
#pragma once

#include "FamilyClass.h"
#include "PcaSheet.h"

namespace solvek {

FAMILY_CLASS(CPca0PropPage, pages::CPcaCounterPage);
FAMILY_CLASS(CPca0Module0PropPage, pages::CPcaModulePage);
FAMILY_CLASS(CPca0Module1PropPage, pages::CPcaModulePage);
FAMILY_CLASS(CPca0Module2PropPage, pages::CPcaModulePage);
FAMILY_CLASS(CPca0Module3PropPage, pages::CPcaModulePage);
FAMILY_CLASS(CPca0Module4PropPage, pages::CPcaModulePage);

} // namespace solvek
