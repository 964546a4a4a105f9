#include "KovrinView.h"

namespace kovrin {

using pages::CFamilyView;

IMPLEMENT_DYNCREATE(CKovrinView, CFamilyView)

const pages::ViewBinding kViewBinding = {
    {ID_KOVRIN_SAVE_SOURCE, ID_KOVRIN_CODEFORMAT_C, ID_KOVRIN_CODEFORMAT_ASM, ID_KOVRIN_HELP},
    ID_KOVRIN_RESET_ALL, "Kovrin01_defs", "Kovrin01", Registry};

CKovrinView::CKovrinView() : CFamilyView(kViewBinding) {}

pages::PageRegistry& Registry() {
    static pages::PageRegistry registry;
    return registry;
}

} // namespace kovrin
