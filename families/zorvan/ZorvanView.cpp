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
    static constexpr struct {
        int id;
        void (*rule)(Periph&);
    } kRules[] = {{kUART, UpdateUartPaging},
                  {kEMI, UpdateEmiPaging},
                  {kADC, UpdateAdcPaging},
                  {kTimers, UpdateTimerGroupPaging},
                  {kComparators, UpdateComparatorGroupPaging}};
    auto& periphs = doc->deviceData.periphs;
    for (const auto& r : kRules)
        if (periphs.count(r.id)) r.rule(periphs[r.id]);
}

pages::PageRegistry& Registry() {
    static pages::PageRegistry registry;
    return registry;
}

} // namespace zorvan
