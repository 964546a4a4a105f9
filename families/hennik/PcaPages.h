// The Hennik PCA sheet: the PCA0 page and five module pages, module 4 being the watchdog with its
// timeout calculator.
#pragma once

#include "FamilyClass.h"
#include "PcaSheet.h"

namespace hennik {

FAMILY_CLASS(CPca0PropPage, pages::CPcaCounterPage);

#define HENNIK_PCA_MODULES(X) X(0) X(1) X(2) X(3) X(4)

#define HENNIK_PCA_MODULE_PAGE(n)                                                                                      \
    class CPca0Module##n##PropPage : public pages::CPcaModulePage {                                                    \
        DECLARE_DYNCREATE(CPca0Module##n##PropPage)                                                                    \
    public:                                                                                                            \
        CPca0Module##n##PropPage();                                                                                    \
    };
HENNIK_PCA_MODULES(HENNIK_PCA_MODULE_PAGE)
#undef HENNIK_PCA_MODULE_PAGE

} // namespace hennik
