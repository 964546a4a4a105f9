/*
 * Ties the shared family view to the Zorvan parts: the constant binding gives the base class the
 * command ids, header names and page registry, and the import hook pairs peripheral records with
 * the functions that page their registers.
 */
#include "ZorvanView.h"

#include "ZorvanDocs.h"

namespace zorvan {

using pages::CFamilyView;

IMPLEMENT_DYNCREATE(CZorvanView, CFamilyView)

const pages::ViewBinding kViewBinding = {{.saveSource = ID_ZORVAN_SAVE_SOURCE,
                                          .codeC = ID_ZORVAN_CODEFORMAT_C,
                                          .codeAsm = ID_ZORVAN_CODEFORMAT_ASM,
                                          .help = ID_ZORVAN_HELP,
                                          .lowRes = ID_ZORVAN_LOWRES,
                                          .highRes = ID_ZORVAN_HIGHRES,
                                          .codeFormatMnemonics = true},
                                         ID_ZORVAN_RESET_ALL,
                                         "Parvik01_defs",
                                         "Parvik01",
                                         Registry};

CZorvanView::CZorvanView() : CFamilyView(kViewBinding) {}

void CZorvanView::FixImport(CDeviceDocument* doc) {
    doc->PageImportedRecords({{kUART, UpdateUartPaging},
                              {kEMI, UpdateEmiPaging},
                              {kADC, UpdateAdcPaging},
                              {kTimers, UpdateTimerGroupPaging},
                              {kComparators, UpdateComparatorGroupPaging}});
}

pages::PageRegistry& Registry() {
    // Constructed on the first call, so a caller that runs during static initialisation in another
    // source file already gets a complete registry; every caller shares this one.
    static pages::PageRegistry registry;
    return registry;
}

} // namespace zorvan
