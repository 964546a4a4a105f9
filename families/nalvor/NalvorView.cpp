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
    static constexpr struct {
        int id;
        void (*rule)(Periph&);
    } kRules[] = {{kUART, UpdateUartPaging},   {kDMA, UpdateDmaPaging},     {kEMI, UpdateEmiPaging},
                  {kADC, UpdateAdcPaging},     {kTimers, UpdateTimerPaging}, {kComparators, UpdateComparatorPaging}};
    auto& periphs = doc->deviceData.periphs;
    for (const auto& r : kRules)
        if (periphs.count(r.id)) r.rule(periphs[r.id]);
}

pages::PageRegistry& Registry() {
    static pages::PageRegistry registry;
    return registry;
}

} // namespace nalvor
