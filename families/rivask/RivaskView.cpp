#include "RivaskView.h"

#include "DunmarTables.h"
#include "OscillatorSheet.h"
#include "RivaskDocs.h"
#include "SerialEngines.h"

namespace rivask {

using pages::CFamilyView;

IMPLEMENT_DYNCREATE(CRivaskView, CFamilyView)

// Every part names the same header: "Rivask01_defs" in C, "Rivask01" in assembler.
const pages::ViewBinding kViewBinding = {
    {ID_RIVASK_SAVE_SOURCE, ID_RIVASK_CODEFORMAT_C, ID_RIVASK_CODEFORMAT_ASM, ID_RIVASK_HELP, ID_RIVASK_LOWRES,
     ID_RIVASK_HIGHRES},
    ID_RIVASK_RESET_ALL, "Rivask01_defs", "Rivask01", Registry};

// Low resolution until the first update or a View > Resolution command says otherwise.
CRivaskView::CRivaskView() : CFamilyView(kViewBinding) {}

void CRivaskView::FixImport(CDeviceDocument* doc) {
    doc->PageImportedRecords(
        {{kUART, dunmar::UpdateUartPaging},
         {kPortIO, UpdatePortIOPaging},
         {kSMBus, pages::PageSmbusAddressRegisters},
         {kOscillators, [](Periph& oscillators) { pages::UpdateOscillatorCode(oscillators, pages::kMultiplierFamilyClock); }}});
}

pages::PageRegistry& Registry() {
    static pages::PageRegistry registry;
    return registry;
}

} // namespace rivask
