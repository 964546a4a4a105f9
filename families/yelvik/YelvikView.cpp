#include "YelvikView.h"

namespace yelvik {

using pages::CFamilyView;

IMPLEMENT_DYNCREATE(CYelvikView, CFamilyView)

// Every part names the same header: "Yelvik01_defs" in C, "Yelvik01" in assembler.
const pages::ViewBinding kViewBinding = {
    {ID_YELVIK_SAVE_SOURCE, ID_YELVIK_CODEFORMAT_C, ID_YELVIK_CODEFORMAT_ASM, ID_YELVIK_HELP, ID_YELVIK_LOWRES,
     ID_YELVIK_HIGHRES, true, "S&ave Source As...", "&Save Project...", "&Save Project As...",
     "&Status Bar", "&Help"},
    ID_YELVIK_RESET_ALL, "Yelvik01_defs", "Yelvik01", Registry};

// Low resolution until the first update or a View > Resolution command says otherwise.
CYelvikView::CYelvikView() : CFamilyView(kViewBinding) {}

pages::PageRegistry& Registry() {
    static pages::PageRegistry registry;
    return registry;
}

} // namespace yelvik
