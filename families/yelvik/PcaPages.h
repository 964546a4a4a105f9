// The Yelvik PCA sheet: the PCA0 page and six module pages, module 5 being the watchdog with its
// timeout calculator.
#pragma once

#include "FamilyClass.h"
#include "PcaSheet.h"

namespace yelvik {

FAMILY_CLASS(CPca0PropPage, pages::CPcaCounterPage);

#define YELVIK_PCA_MODULES(X) X(0) X(1) X(2) X(3) X(4) X(5)

#define YELVIK_PCA_MODULE_PAGE(n)                                                                                      \
    class CPca0Module##n##PropPage : public pages::CPcaModulePage {                                                    \
        DECLARE_DYNCREATE(CPca0Module##n##PropPage)                                                                    \
    public:                                                                                                            \
        CPca0Module##n##PropPage();                                                                                    \
    };
YELVIK_PCA_MODULES(YELVIK_PCA_MODULE_PAGE)
#undef YELVIK_PCA_MODULE_PAGE

} // namespace yelvik
