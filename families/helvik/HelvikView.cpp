#include "HelvikView.h"

#include "Context.h"
#include "HelvikDocs.h"
#include "OscillatorSheet.h"
#include "SerialEngines.h"

namespace helvik {

using pages::CFamilyView;

IMPLEMENT_DYNCREATE(CHelvikView, CFamilyView)

// Every part names the same header: "Helvik01_defs" in C, "Helvik01" in assembler.
const pages::ViewBinding kViewBinding = {
    {ID_HELVIK_SAVE_SOURCE, ID_HELVIK_CODEFORMAT_C, ID_HELVIK_CODEFORMAT_ASM, ID_HELVIK_HELP, ID_HELVIK_LOWRES,
     ID_HELVIK_HIGHRES},
    ID_HELVIK_RESET_ALL, "Helvik01_defs", "Helvik01", Registry};

// Low resolution until the first update or a View > Resolution command says otherwise.
CHelvikView::CHelvikView() : CFamilyView(kViewBinding) {}

// The imported values are in; the registers that the pages write between page switches get
// those switches as their pages would give them.
void CHelvikView::FixImport(CDeviceDocument* doc) {
    doc->PageImportedRecords(
        {{kUART, UpdateUartPaging},
         {kEMI, UpdateEmiPaging},
         {kPortIO, UpdatePortIOPaging},
         {kSMBus, pages::PageSmbusAddressRegisters},
         {kOscillators, [](Periph& oscillators) { pages::UpdateOscillatorCode(oscillators, pages::kMultiplierFamilyClock); }}});
}

pages::PageRegistry& Registry() {
    static pages::PageRegistry registry;
    return registry;
}

} // namespace helvik
