// The Erwold counter-array sheets: PCA0 with modules 0 to 5 (module 5 the watchdog with its
// timeout calculator) and PCA1 with modules 6 to 11.
#pragma once

#include "FamilyClass.h"
#include "PcaSheet.h"

namespace erwold {

FAMILY_CLASS(CPCA0PropPage, pages::CPcaCounterPage);
FAMILY_CLASS(CPCA1PropPage, pages::CPcaCounterPage);

// (array, module number, module of the array's record)
#define ERWOLD_PCA_MODULES(X)                                                                                          \
    X(0, 0, 0) X(0, 1, 1) X(0, 2, 2) X(0, 3, 3) X(0, 4, 4) X(0, 5, 5)                                                 \
    X(1, 6, 0) X(1, 7, 1) X(1, 8, 2) X(1, 9, 3) X(1, 10, 4) X(1, 11, 5)

#define ERWOLD_PCA_MODULE_PAGE(array, n, i)                                                                            \
    class CPCA##array##Module##n##PropPage : public pages::CPcaModulePage {                                            \
        DECLARE_DYNCREATE(CPCA##array##Module##n##PropPage)                                                            \
    public:                                                                                                            \
        CPCA##array##Module##n##PropPage();                                                                            \
    };
ERWOLD_PCA_MODULES(ERWOLD_PCA_MODULE_PAGE)
#undef ERWOLD_PCA_MODULE_PAGE

} // namespace erwold
