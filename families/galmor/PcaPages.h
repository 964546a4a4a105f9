// The Galmor PCA sheet: the PCA0 page and three module pages, module 2 being the watchdog with its
// timeout calculator.
#pragma once

#include "FamilyClass.h"
#include "PcaSheet.h"

namespace galmor {

FAMILY_CLASS(CPca0PropPage, pages::CPcaCounterPage);

#define GALMOR_PCA_MODULES(X) X(0) X(1) X(2)

#define GALMOR_PCA_MODULE_PAGE(n)                                                                                      \
    class CPca0Module##n##PropPage : public pages::CPcaModulePage {                                                    \
        DECLARE_DYNCREATE(CPca0Module##n##PropPage)                                                                    \
    public:                                                                                                            \
        CPca0Module##n##PropPage();                                                                                    \
    };
GALMOR_PCA_MODULES(GALMOR_PCA_MODULE_PAGE)
#undef GALMOR_PCA_MODULE_PAGE

} // namespace galmor
