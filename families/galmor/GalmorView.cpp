#include "GalmorView.h"

#include "GalmorDocs.h"

namespace galmor {

using pages::CFamilyView;

IMPLEMENT_DYNCREATE(CGalmorView, CFamilyView)

const pages::ViewBinding kViewBinding = {
    {ID_GALMOR_SAVE_SOURCE, ID_GALMOR_CODEFORMAT_C, ID_GALMOR_CODEFORMAT_ASM, ID_GALMOR_HELP},
    ID_GALMOR_RESET_ALL, "Galmor03_defs", "Galmor03_defs", Registry};

CGalmorView::CGalmorView() : CFamilyView(kViewBinding) {}

void CGalmorView::FixImport(CDeviceDocument* doc) {
    auto it = doc->deviceData.periphs.find(kCompResetSource);
    if (it == doc->deviceData.periphs.end()) return;
    for (Reg& r : it->second.regs) r.value = r.resetValue;
}

pages::PageRegistry& Registry() {
    static pages::PageRegistry registry;
    return registry;
}

} // namespace galmor
