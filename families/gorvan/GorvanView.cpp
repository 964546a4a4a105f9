#include "GorvanView.h"

#include "Adc0Page.h"
#include "GorvanDocs.h"
#include "PortIOPages.h"

namespace gorvan {

using pages::CFamilyView;

IMPLEMENT_DYNCREATE(CGorvanView, CFamilyView)

const pages::ViewBinding kViewBinding = {
    {ID_GORVAN_SAVE_SOURCE, ID_GORVAN_CODEFORMAT_C, ID_GORVAN_CODEFORMAT_ASM, ID_GORVAN_HELP, ID_GORVAN_LOWRES,
     ID_GORVAN_HIGHRES},
    ID_GORVAN_RESET_ALL, "Gorvan01_defs", "Gorvan01", Registry};

// Low resolution until the first update or a View > Resolution command says otherwise.
CGorvanView::CGorvanView() : CFamilyView(kViewBinding) {}

void CGorvanView::HeaderNames(int deviceId, CString& cName, CString& asmName) const {
    if (HasEMI(deviceId)) {
        CFamilyView::HeaderNames(deviceId, cName, asmName);
        return;
    }
    cName = "Gorvan07_defs";
    asmName = "Gorvan07";
}

void CGorvanView::FixImport(CDeviceDocument* doc) {
    doc->PageImportedRecords({{kPortIO, PlaceDriveSwitches},
                              {kADC, [](Periph& adc) { pages::PageAdc0Registers(adc, 4, 5); }}}); // ADC0TK, ADC0PWR
}

pages::PageRegistry& Registry() {
    static pages::PageRegistry registry;
    return registry;
}

} // namespace gorvan
