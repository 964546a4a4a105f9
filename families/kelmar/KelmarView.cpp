#include "KelmarView.h"

namespace kelmar {

using pages::CFamilyView;

IMPLEMENT_DYNCREATE(CKelmarView, CFamilyView)

const pages::ViewBinding kViewBinding = {
    {ID_KELMAR_SAVE_SOURCE, ID_KELMAR_CODEFORMAT_C, ID_KELMAR_CODEFORMAT_ASM, ID_KELMAR_HELP},
    ID_KELMAR_RESET_ALL, "Kelmar01_defs", "Kelmar01", Registry};

CKelmarView::CKelmarView() : CFamilyView(kViewBinding) {}

pages::PageRegistry& Registry() {
    static pages::PageRegistry registry;
    return registry;
}

} // namespace kelmar
