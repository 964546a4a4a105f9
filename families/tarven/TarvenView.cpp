/*
 * Binds the shared family view to the Tarven commands and owns the page registry.
 */
#include "TarvenView.h"

namespace tarven {

using pages::CFamilyView;

IMPLEMENT_DYNCREATE(CTarvenView, CFamilyView)

const pages::ViewBinding kViewBinding = {
    {ID_TARVEN_SAVE_SOURCE, ID_TARVEN_CODEFORMAT_C, ID_TARVEN_CODEFORMAT_ASM, ID_TARVEN_HELP},
    ID_TARVEN_RESET_ALL, "Tarven05_defs", "Tarven05_defs", Registry};

CTarvenView::CTarvenView() : CFamilyView(kViewBinding) {}

// Built on the first call, so static entries in page files can register whatever the
// initialization order.
pages::PageRegistry& Registry() {
    static pages::PageRegistry registry;
    return registry;
}

} // namespace tarven
