#include "HennikView.h"

namespace hennik {

using pages::CFamilyView;

IMPLEMENT_DYNCREATE(CHennikView, CFamilyView)

const pages::ViewBinding kViewBinding = {
    {ID_HENNIK_SAVE_SOURCE, ID_HENNIK_CODEFORMAT_C, ID_HENNIK_CODEFORMAT_ASM, ID_HENNIK_HELP},
    ID_HENNIK_RESET_ALL, "Hennik01_defs", "Hennik01", Registry};

CHennikView::CHennikView() : CFamilyView(kViewBinding) {}

pages::PageRegistry& Registry() {
    static pages::PageRegistry registry;
    return registry;
}

} // namespace hennik
