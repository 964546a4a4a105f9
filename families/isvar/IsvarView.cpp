#include "IsvarView.h"

#include "IsvarDocs.h"

namespace isvar {

using pages::CFamilyView;

IMPLEMENT_DYNCREATE(CIsvarView, CFamilyView)

const pages::ViewBinding kViewBinding = {
    {ID_ISVAR_SAVE_SOURCE, ID_ISVAR_CODEFORMAT_C, ID_ISVAR_CODEFORMAT_ASM, ID_ISVAR_HELP},
    ID_ISVAR_RESET_ALL, "Isvar01_defs", "Isvar01", Registry};

CIsvarView::CIsvarView() : CFamilyView(kViewBinding) {}

pages::PageRegistry& Registry() {
    static pages::PageRegistry registry;
    return registry;
}

} // namespace isvar
