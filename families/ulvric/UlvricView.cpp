#include "UlvricView.h"

namespace ulvric {

using pages::CFamilyView;

IMPLEMENT_DYNCREATE(CUlvricView, CFamilyView)

const pages::ViewBinding kViewBinding = {
    {ID_ULVRIC_SAVE_SOURCE, ID_ULVRIC_CODEFORMAT_C, ID_ULVRIC_CODEFORMAT_ASM, ID_ULVRIC_HELP},
    ID_ULVRIC_RESET_ALL, "Ulvric01_defs", "Ulvric01", Registry};

CUlvricView::CUlvricView() : CFamilyView(kViewBinding) {}

pages::PageRegistry& Registry() {
    static pages::PageRegistry registry;
    return registry;
}

} // namespace ulvric
