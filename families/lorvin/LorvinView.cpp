/*
 * Supplies the family's view class, its command binding and the registry the pages share.
 */
#include "LorvinView.h"

namespace lorvin {

using pages::CFamilyView;

IMPLEMENT_DYNCREATE(CLorvinView, CFamilyView)

const pages::ViewBinding kViewBinding = {
    {ID_LORVIN_SAVE_SOURCE, ID_LORVIN_CODEFORMAT_C, ID_LORVIN_CODEFORMAT_ASM, ID_LORVIN_HELP},
    ID_LORVIN_RESET_ALL, "Lorvin01_defs", "Lorvin01", Registry};

CLorvinView::CLorvinView() : CFamilyView(kViewBinding) {}

pages::PageRegistry& Registry() {
    // Built on first use, so page tables in other files can reach it during static initialisation
    // in whatever order they run.
    static pages::PageRegistry registry;
    return registry;
}

} // namespace lorvin
