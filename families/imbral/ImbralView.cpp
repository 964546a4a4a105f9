#include "ImbralView.h"

#include "ImbralDocs.h"

namespace imbral {

using pages::CFamilyView;

IMPLEMENT_DYNCREATE(CImbralView, CFamilyView)

const pages::ViewBinding kViewBinding = {
    {ID_IMBRAL_SAVE_SOURCE, ID_IMBRAL_CODEFORMAT_C, ID_IMBRAL_CODEFORMAT_ASM, ID_IMBRAL_HELP},
    ID_IMBRAL_RESET_ALL, "Imbral01_defs", "Imbral01_defs", Registry};

CImbralView::CImbralView() : CFamilyView(kViewBinding) {}

void CImbralView::FixImport(CDeviceDocument* doc) {
    doc->PageImportedRecords({{kTimers, UpdateTimerPaging}, {kSMBus, UpdateSmbus1Paging}});
}

pages::PageRegistry& Registry() {
    static pages::PageRegistry registry;
    return registry;
}

} // namespace imbral
