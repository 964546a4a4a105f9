/*
 * Holds the family's view, its command ids and header names, and the registry that the page files
 * fill and the view binding refers to.
 */
#include "ParvikView.h"

#include "ParvikDocs.h"

namespace parvik {

using pages::CFamilyView;

IMPLEMENT_DYNCREATE(CParvikView, CFamilyView)

const pages::ViewBinding kViewBinding = {{.saveSource = ID_PARVIK_SAVE_SOURCE,
                                          .codeC = ID_PARVIK_CODEFORMAT_C,
                                          .codeAsm = ID_PARVIK_CODEFORMAT_ASM,
                                          .help = ID_PARVIK_HELP,
                                          .lowRes = ID_PARVIK_LOWRES,
                                          .highRes = ID_PARVIK_HIGHRES,
                                          .codeFormatMnemonics = true},
                                         ID_PARVIK_RESET_ALL,
                                         "Parvik01_defs",
                                         "Parvik01",
                                         Registry};

CParvikView::CParvikView() : CFamilyView(kViewBinding) {}

void CParvikView::FixImport(CDeviceDocument* doc) {
    // Imported values bypass the commands that normally set page switches on OK, so the five paged
    // records are run through their paging functions here. A newly paged record needs an entry
    // too.
    doc->PageImportedRecords({{kUART, UpdateUartPaging},
                              {kEMI, UpdateEmiPaging},
                              {kADC, UpdateAdcPaging},
                              {kTimers, UpdateTimerGroupPaging},
                              {kComparators, UpdateComparatorGroupPaging}});
}

pages::PageRegistry& Registry() {
    // Built on first use, so page files can register during static initialization in whatever
    // order they are loaded.
    static pages::PageRegistry registry;
    return registry;
}

} // namespace parvik
