#include "VantorView.h"

namespace vantor {

using pages::CFamilyView;

IMPLEMENT_DYNCREATE(CVantorView, CFamilyView)

const pages::ViewBinding kViewBinding = {
    {ID_VANTOR_SAVE_SOURCE, ID_VANTOR_CODEFORMAT_C, ID_VANTOR_CODEFORMAT_ASM, ID_VANTOR_HELP},
    ID_VANTOR_RESET_ALL, "Vantor01_defs", "Vantor01", Registry};

CVantorView::CVantorView() : CFamilyView(kViewBinding) {}

pages::PageRegistry& Registry() {
    static pages::PageRegistry registry;
    return registry;
}

} // namespace vantor
