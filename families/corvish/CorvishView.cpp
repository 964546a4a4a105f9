#include "CorvishView.h"

namespace corvish {

using pages::CFamilyView;

IMPLEMENT_DYNCREATE(CCorvishView, CFamilyView)

const pages::ViewBinding kViewBinding = {
    {ID_CORVISH_SAVE_SOURCE, ID_CORVISH_CODEFORMAT_C, ID_CORVISH_CODEFORMAT_ASM, ID_CORVISH_HELP},
    ID_CORVISH_RESET_ALL, "Corvish01_defs", "Corvish01", Registry};

CCorvishView::CCorvishView() : CFamilyView(kViewBinding) {}

pages::PageRegistry& Registry() {
    static pages::PageRegistry registry;
    return registry;
}

} // namespace corvish
