// The Calvet PCA sheet: the PCA0 page and three module pages, module 2 being the watchdog.
#pragma once

#include "FamilyClass.h"
#include "PcaSheet.h"

namespace calvet {

FAMILY_CLASS(CPCA0PropPage, pages::CPcaCounterPage);

#define CALVET_PCA_MODULE_PAGE(n)                                                                                      \
    class CPCA0Module##n##PropPage : public pages::CPcaModulePage {                                                    \
        DECLARE_DYNCREATE(CPCA0Module##n##PropPage)                                                                    \
    public:                                                                                                            \
        CPCA0Module##n##PropPage();                                                                                    \
    };
CALVET_PCA_MODULE_PAGE(0)
CALVET_PCA_MODULE_PAGE(1)
CALVET_PCA_MODULE_PAGE(2)
#undef CALVET_PCA_MODULE_PAGE

} // namespace calvet
