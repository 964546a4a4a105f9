#include "JastelView.h"

#include "DeviceDocument.h"
#include "JastelDocs.h"
#include "ResetPages.h"
#include "WatchdogTimerPage.h"

namespace jastel {

using pages::CFamilyView;

IMPLEMENT_DYNCREATE(CJastelView, CFamilyView)

const pages::ViewBinding kViewBinding = {{.saveSource = ID_JASTEL_SAVE_SOURCE,
                                          .codeC = ID_JASTEL_CODEFORMAT_C,
                                          .codeAsm = ID_JASTEL_CODEFORMAT_ASM,
                                          .help = ID_JASTEL_HELP,
                                          .codeFormatMnemonics = true},
                                         ID_JASTEL_RESET_ALL,
                                         "Jastel01_defs",
                                         "Jastel01",
                                         Registry};

CJastelView::CJastelView() : CFamilyView(kViewBinding) {}

void CJastelView::FixImport(CDeviceDocument* doc) {
    if (doc) FixImportedResetRecords(*doc);
}

namespace {

Reg* RegIn(CDeviceDocument& doc, int id, size_t pos) {
    auto it = doc.deviceData.periphs.find(id);
    if (it == doc.deviceData.periphs.end() || pos >= it->second.regs.size()) return nullptr;
    return &it->second.regs[pos];
}

} // namespace

void FixImportedResetRecords(CDeviceDocument& doc) {
    ApplyImportedResetSources(doc);
    Reg* wdtcn = RegIn(doc, kResetSources, 0);
    if (wdtcn && wdtcn->value == pages::kWatchdogDisabled) pages::DisableWatchdogRegister(*wdtcn);
}

pages::PageRegistry& Registry() {
    static pages::PageRegistry registry;
    return registry;
}

} // namespace jastel
