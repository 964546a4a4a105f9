#include "DravikView.h"

namespace dravik {

using pages::CFamilyView;

IMPLEMENT_DYNCREATE(CDravikView, CFamilyView)

const pages::ViewBinding kViewBinding = {
    {ID_DRAVIK_SAVE_SOURCE, ID_DRAVIK_CODEFORMAT_C, ID_DRAVIK_CODEFORMAT_ASM, ID_DRAVIK_HELP},
    ID_DRAVIK_RESET_ALL, "Dravik01_defs", "Dravik01", Registry};

CDravikView::CDravikView() : CFamilyView(kViewBinding) {}

pages::PageRegistry& Registry() {
    static pages::PageRegistry registry;
    return registry;
}

} // namespace dravik
