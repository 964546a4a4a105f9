#include "ErwoldView.h"

#include "ErwoldDocs.h"
#include "OscillatorPages.h"
#include "Paging.h"
#include "SerialEngines.h"

namespace erwold {

using pages::CFamilyView;

IMPLEMENT_DYNCREATE(CErwoldView, CFamilyView)

// Every part names the same header: "Erwold01_defs" in C, "Erwold01" in assembler.
const pages::ViewBinding kViewBinding = {
    {ID_ERWOLD_SAVE_SOURCE, ID_ERWOLD_CODEFORMAT_C, ID_ERWOLD_CODEFORMAT_ASM, ID_ERWOLD_HELP, ID_ERWOLD_LOWRES,
     ID_ERWOLD_HIGHRES},
    ID_ERWOLD_RESET_ALL, "Erwold01_defs", "Erwold01", Registry};

// Low resolution until the first update or a View > Resolution command says otherwise.
CErwoldView::CErwoldView() : CFamilyView(kViewBinding) {}

// The imported values are in; the registers that the pages write between page switches get
// those switches as their pages would give them.
void CErwoldView::FixImport(CDeviceDocument* doc) {
    doc->PageImportedRecords({{kPortIO, UpdatePortIOPaging},
                              {kEMI, UpdateEmiPaging},
                              {kUART, UpdateUartPaging},
                              {kTimers, UpdateTimer45Paging},
                              {kComparators, UpdateComparator2Paging},
                              {kSMBus, pages::PageSmbusAddressRegisters},
                              {kOscillators, UpdateOscillatorPaging}});
}

pages::PageRegistry& Registry() {
    static pages::PageRegistry registry;
    return registry;
}

} // namespace erwold
