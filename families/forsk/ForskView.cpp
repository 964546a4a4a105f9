#include "ForskView.h"

namespace forsk {

using pages::CFamilyView;

IMPLEMENT_DYNCREATE(CForskView, CFamilyView)

// Every part names the same header: "Forsk01_defs" in C, "Forsk01" in assembler.
const pages::ViewBinding kViewBinding = {
    {ID_FORSK_SAVE_SOURCE, ID_FORSK_CODEFORMAT_C, ID_FORSK_CODEFORMAT_ASM, ID_FORSK_HELP, 0, 0, true,
     "S&ave Source As...", "&Save Project...", "&Save Project As...", "&Status  Bar", "&Help"},
    ID_FORSK_RESET_ALL, "Forsk01_defs", "Forsk01", Registry};

CForskView::CForskView() : CFamilyView(kViewBinding) {}

pages::PageRegistry& Registry() {
    static pages::PageRegistry registry;
    return registry;
}

} // namespace forsk
