#include "JorvekView.h"

#include "Adc0Page.h"
#include "DesignImportFixup.h"
#include "JorvekDocs.h"
#include "PortIOPages.h"

namespace jorvek {

using pages::CFamilyView;

IMPLEMENT_DYNCREATE(CJorvekView, CFamilyView)

const pages::ViewBinding kViewBinding = {
    {ID_JORVEK_SAVE_SOURCE, ID_JORVEK_CODEFORMAT_C, ID_JORVEK_CODEFORMAT_ASM, ID_JORVEK_HELP, ID_JORVEK_LOWRES,
     ID_JORVEK_HIGHRES},
    ID_JORVEK_RESET_ALL, "Jorvek01_defs", "Jorvek01", Registry};

// Low resolution until the first update or a View > Resolution command says otherwise.
CJorvekView::CJorvekView() : CFamilyView(kViewBinding) {}

void CJorvekView::HeaderNames(int deviceId, CString& cName, CString& asmName) const {
    if (HasEMI(deviceId)) {
        CFamilyView::HeaderNames(deviceId, cName, asmName);
        return;
    }
    cName = "Jorvek07_defs";
    asmName = "Jorvek07";
}

// SPI0CN sits at position 2 of the Jorvek SPI record. The drive registers and ADC0TK/ADC0PWR,
// which sit on the configuration page, get the page switches that their pages would give them.
void CJorvekView::FixImport(CDeviceDocument* doc) {
    PinTableLayout layout;
    layout.spi0cn = 2;
    CImportFixup(doc, layout).Apply();
    doc->PageImportedRecords({{kPortIO, PlaceDriveSwitches},
                              {kADC, [](Periph& adc) { pages::PageAdc0Registers(adc, 4, 5); }}}); // ADC0TK, ADC0PWR
}

pages::PageRegistry& Registry() {
    static pages::PageRegistry registry;
    return registry;
}

} // namespace jorvek
