#include "DunmarView.h"

#include "DunmarDocs.h"
#include "OscillatorPages.h"
#include "DunmarTables.h"
#include "SerialEngines.h"

namespace dunmar {

using pages::CFamilyView;

IMPLEMENT_DYNCREATE(CDunmarView, CFamilyView)

const pages::ViewBinding kViewBinding = {
    {ID_DUNMAR_SAVE_SOURCE, ID_DUNMAR_CODEFORMAT_C, ID_DUNMAR_CODEFORMAT_ASM, ID_DUNMAR_HELP, ID_DUNMAR_LOWRES,
     ID_DUNMAR_HIGHRES},
    ID_DUNMAR_RESET_ALL, "Dunmar09_defs", "Dunmar09", Registry};

// Low resolution until the first update or a View > Resolution command says otherwise.
CDunmarView::CDunmarView() : CFamilyView(kViewBinding) {}

// The imported values are in; the registers that the pages write between page switches get
// those switches as their pages would give them.
void CDunmarView::FixImport(CDeviceDocument* doc) {
    doc->PageImportedRecords({{kUART, UpdateUartPaging},
                              {kEMI, UpdateEmiPaging},
                              {kPortIO, UpdatePortIOPaging},
                              {kOscillators, UpdateOscillatorPaging},
                              {kSMBus, pages::PageSmbusAddressRegisters}});
}

pages::PageRegistry& Registry() {
    static pages::PageRegistry registry;
    return registry;
}

} // namespace dunmar
