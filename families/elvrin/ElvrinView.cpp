#include "ElvrinView.h"

namespace elvrin {

using pages::CFamilyView;

IMPLEMENT_DYNCREATE(CElvrinView, CFamilyView)

const pages::ViewBinding kViewBinding = {
    {ID_ELVRIN_SAVE_SOURCE, ID_ELVRIN_CODEFORMAT_C, ID_ELVRIN_CODEFORMAT_ASM, ID_ELVRIN_HELP},
    ID_ELVRIN_RESET_ALL, "Elvrin01_defs", "Elvrin01", Registry};

CElvrinView::CElvrinView() : CFamilyView(kViewBinding) {}

pages::PageRegistry& Registry() {
    static pages::PageRegistry registry;
    return registry;
}

} // namespace elvrin
