#include "WendalView.h"

namespace wendal {

using pages::CFamilyView;

IMPLEMENT_DYNCREATE(CWendalView, CFamilyView)

const pages::ViewBinding kViewBinding = {
    {ID_WENDAL_SAVE_SOURCE, ID_WENDAL_CODEFORMAT_C, ID_WENDAL_CODEFORMAT_ASM, ID_WENDAL_HELP},
    ID_WENDAL_RESET_ALL, "Wendal01_defs", "Wendal01", Registry};

CWendalView::CWendalView() : CFamilyView(kViewBinding) {}

pages::PageRegistry& Registry() {
    static pages::PageRegistry registry;
    return registry;
}

} // namespace wendal
