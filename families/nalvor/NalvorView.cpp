#include "NalvorView.h"

#include "NalvorDocs.h"

namespace nalvor {

using pages::CFamilyView;

IMPLEMENT_DYNCREATE(CNalvorView, CFamilyView)

const pages::ViewBinding kViewBinding = {{.saveSource = ID_NALVOR_SAVE_SOURCE,
                                          .codeC = ID_NALVOR_CODEFORMAT_C,
                                          .codeAsm = ID_NALVOR_CODEFORMAT_ASM,
                                          .help = ID_NALVOR_HELP,
                                          .lowRes = ID_NALVOR_LOWRES,
                                          .highRes = ID_NALVOR_HIGHRES,
                                          .codeFormatMnemonics = true},
                                         ID_NALVOR_RESET_ALL,
                                         "Nalvor01_defs",
                                         "Nalvor01",
                                         Registry};

CNalvorView::CNalvorView() : CFamilyView(kViewBinding) {}

void CNalvorView::FixImport(CDeviceDocument* doc) {
    doc->PageImportedRecords({{kUART, UpdateUartPaging},   {kDMA, UpdateDmaPaging},     {kEMI, UpdateEmiPaging},
                              {kADC, UpdateAdcPaging},     {kTimers, UpdateTimerPaging}, {kComparators, UpdateComparatorPaging}});
}

pages::PageRegistry& Registry() {
    static pages::PageRegistry registry;
    return registry;
}

} // namespace nalvor
