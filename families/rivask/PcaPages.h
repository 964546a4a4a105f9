// The Rivask PCA sheet: the PCA0 page and six module pages, module 5 being the watchdog with its
// timeout calculator.
#pragma once

#include "FamilyClass.h"
#include "PcaSheet.h"

namespace rivask {

FAMILY_CLASS(CPCA0PropPage, pages::CPcaCounterPage);

#define RIVASK_PCA_MODULES(X) X(0) X(1) X(2) X(3) X(4) X(5)

#define RIVASK_PCA_MODULE_PAGE(n)                                                                                      \
    class CPCA0Module##n##PropPage : public pages::CPcaModulePage {                                                    \
        DECLARE_DYNCREATE(CPCA0Module##n##PropPage)                                                                    \
    public:                                                                                                            \
        CPCA0Module##n##PropPage();                                                                                    \
    };
RIVASK_PCA_MODULES(RIVASK_PCA_MODULE_PAGE)
#undef RIVASK_PCA_MODULE_PAGE

} // namespace rivask
