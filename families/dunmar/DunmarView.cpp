#include "DunmarView.h"

#include "DunmarDocs.h"
#include "Paging.h"

namespace dunmar {

IMPLEMENT_DYNCREATE(CDunmarView, CDeviceView)

BEGIN_MESSAGE_MAP(CDunmarView, CDeviceView)
ON_COMMAND(ID_DUNMAR_SAVE_SOURCE, &CDunmarView::OnFileSaveSource)
ON_COMMAND(ID_DUNMAR_HELP, &CDunmarView::OnHelpHelp)
ON_COMMAND(ID_DUNMAR_CODEFORMAT_C, &CDunmarView::OnOptionsCodeformatC)
ON_COMMAND(ID_DUNMAR_CODEFORMAT_ASM, &CDunmarView::OnOptionsCodeformatAsm)
ON_COMMAND(ID_DUNMAR_HIGHRES, &CDunmarView::OnViewResolutionHighres)
ON_COMMAND(ID_DUNMAR_LOWRES, &CDunmarView::OnViewResolutionLowres)
ON_COMMAND(ID_DUNMAR_RESET_ALL, &CDunmarView::OnPeripheralsResetall)
END_MESSAGE_MAP()

// Low resolution until the first update or a View > Resolution command says otherwise.
CDunmarView::CDunmarView() {
    menuIds = {ID_DUNMAR_CODEFORMAT_C, ID_DUNMAR_CODEFORMAT_ASM, ID_DUNMAR_LOWRES, ID_DUNMAR_HIGHRES};
    highRes = 0;
}

void CDunmarView::HeaderNames(int, CString& cName, CString& asmName) const {
    cName = "Dunmar09_defs";
    asmName = "Dunmar09";
}

// The imported values are in; the registers that the pages write between page switches get
// those switches as their pages would give them.
void CDunmarView::FixImport(CDeviceDocument* doc) {
    auto& periphs = doc->deviceData.periphs;
    if (periphs.count(kUART)) UpdateUartPaging(periphs[kUART]);
    if (periphs.count(kEMI)) UpdateEmiPaging(periphs[kEMI]);
    if (periphs.count(kPortIO)) UpdatePortIOPaging(periphs[kPortIO]);
}

BOOL CDunmarView::OnCmdMsg(UINT id, int code, AFX_MSGARGS* args, bool query) {
    if (Registry().Dispatch(id, code, *this, query)) return TRUE;
    return CDeviceView::OnCmdMsg(id, code, args, query);
}

pages::PageRegistry& Registry() {
    static pages::PageRegistry registry;
    return registry;
}

} // namespace dunmar
