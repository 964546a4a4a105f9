// The Erwold counter-array sheets: PCA0 with modules 0 to 5 (module 5 the watchdog with its
// timeout calculator) and PCA1 with modules 6 to 11.
#pragma once

#include "FamilyClass.h"
#include "PcaSheet.h"

namespace erwold {

FAMILY_CLASS(CPCA0PropPage, pages::CPcaCounterPage);
FAMILY_CLASS(CPCA1PropPage, pages::CPcaCounterPage);

#define ERWOLD_PCA0_MODULES(X) X(0, 0) X(1, 1) X(2, 2) X(3, 3) X(4, 4) X(5, 5)
#define ERWOLD_PCA1_MODULES(X) X(6, 0) X(7, 1) X(8, 2) X(9, 3) X(10, 4) X(11, 5)

#define ERWOLD_PCA_MODULE_PAGE(array, n)                                                                               \
    class CPCA##array##Module##n##PropPage : public pages::CPcaModulePage {                                            \
        DECLARE_DYNCREATE(CPCA##array##Module##n##PropPage)                                                            \
    public:                                                                                                            \
        CPCA##array##Module##n##PropPage();                                                                            \
    };
#define ERWOLD_PCA0_MODULE_PAGE(n, i) ERWOLD_PCA_MODULE_PAGE(0, n)
#define ERWOLD_PCA1_MODULE_PAGE(n, i) ERWOLD_PCA_MODULE_PAGE(1, n)
ERWOLD_PCA0_MODULES(ERWOLD_PCA0_MODULE_PAGE)
ERWOLD_PCA1_MODULES(ERWOLD_PCA1_MODULE_PAGE)
#undef ERWOLD_PCA0_MODULE_PAGE
#undef ERWOLD_PCA1_MODULE_PAGE
#undef ERWOLD_PCA_MODULE_PAGE

} // namespace erwold
