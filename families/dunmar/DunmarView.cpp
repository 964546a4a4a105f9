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
    auto& periphs = doc->deviceData.periphs;
    if (periphs.count(kUART)) UpdateUartPaging(periphs[kUART]);
    if (periphs.count(kEMI)) UpdateEmiPaging(periphs[kEMI]);
    if (periphs.count(kPortIO)) UpdatePortIOPaging(periphs[kPortIO]);
    if (periphs.count(kOscillators)) UpdateOscillatorPaging(periphs[kOscillators]);
    if (periphs.count(kSMBus)) pages::PageSmbusAddressRegisters(periphs[kSMBus]);
}

pages::PageRegistry& Registry() {
    static pages::PageRegistry registry;
    return registry;
}

} // namespace dunmar
