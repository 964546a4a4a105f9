/*
 * Ties the common family view to Ostrel: the constructor hands it one constant binding of command
 * ids, header names and the registry, and an import sends four record groups through their paging
 * rules. The registry goes in as a function that is not called here, so building the binding needs
 * no registry yet.
 */
#include "OstrelView.h"

#include "OstrelDocs.h"

namespace ostrel {

using pages::CFamilyView;

IMPLEMENT_DYNCREATE(COstrelView, CFamilyView)

const pages::ViewBinding kViewBinding = {{.saveSource = ID_OSTREL_SAVE_SOURCE,
                                          .codeC = ID_OSTREL_CODEFORMAT_C,
                                          .codeAsm = ID_OSTREL_CODEFORMAT_ASM,
                                          .help = ID_OSTREL_HELP,
                                          .lowRes = ID_OSTREL_LOWRES,
                                          .highRes = ID_OSTREL_HIGHRES,
                                          .codeFormatMnemonics = true},
                                         ID_OSTREL_RESET_ALL,
                                         "Ostrel01_defs",
                                         "Ostrel01",
                                         Registry};

COstrelView::COstrelView() : CFamilyView(kViewBinding) {}

// The UART and ADC rules are the commands' on OK, the timer and comparator rules the pages'.
void COstrelView::FixImport(CDeviceDocument* doc) {
    doc->PageImportedRecords({{kUART, UpdateUartPaging},
                              {kADC, UpdateAdcPaging},
                              {kTimers, UpdateTimerPaging},
                              {kComparators, UpdateComparatorPaging}});
}

// Built on the first call, because the page files call it from their own static initialisers,
// whose order across files is not fixed; a plain global could be used there before it exists.
pages::PageRegistry& Registry() {
    static pages::PageRegistry registry;
    return registry;
}

} // namespace ostrel
