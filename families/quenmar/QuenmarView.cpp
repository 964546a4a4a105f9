/*
 * Binds the Quenmar code window to its menu commands, header names and page registry. The binding
 * holds Registry as a function, and the page files add their entries to the same registry.
 */
#include "QuenmarView.h"

#include "QuenmarDocs.h"

namespace quenmar {

using pages::CFamilyView;

IMPLEMENT_DYNCREATE(CQuenmarView, CFamilyView)

// An assembler file includes "Quenmar01" for every part.
const pages::ViewBinding kViewBinding = {{.saveSource = ID_QUENMAR_SAVE_SOURCE,
                                          .codeC = ID_QUENMAR_CODEFORMAT_C,
                                          .codeAsm = ID_QUENMAR_CODEFORMAT_ASM,
                                          .help = ID_QUENMAR_HELP},
                                         ID_QUENMAR_RESET_ALL,
                                         "Quenmar01_defs",
                                         "Quenmar01",
                                         Registry};

CQuenmarView::CQuenmarView() : CFamilyView(kViewBinding) {}

void CQuenmarView::FixImport(CDeviceDocument* doc) {
    doc->PageImportedRecords({{kPortIO, UpdatePortMatchPaging}});
}

pages::PageRegistry& Registry() {
    // Built on the first call, so static entries in other source files can use it whatever their
    // initialization order.
    static pages::PageRegistry registry;
    return registry;
}

} // namespace quenmar
