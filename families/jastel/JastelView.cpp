/*
 * Connects the part menus' commands to the shared view and repairs the reset records after an
 * import: FixImport hands the document to FixImportedResetRecords, which first splits RSTSRC and
 * then treats the watchdog.
 */
#include "JastelView.h"

#include "DeviceDocument.h"
#include "JastelDocs.h"
#include "ResetPages.h"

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

void FixImportedResetRecords(CDeviceDocument& doc) {
    ApplyImportedResetSources(doc);
    FixImportedWatchdog(doc);
}

// Created at the first call, because the page files' kRegistered arrays call this during static
// initialisation, in an order between files that C++ leaves open.
pages::PageRegistry& Registry() {
    static pages::PageRegistry registry;
    return registry;
}

} // namespace jastel
