/*
 * Routes the part menus' commands and the document's import and open steps to one shared page
 * registry. A command is offered to the registry first and falls back to the base class, and so to
 * the message map, only when the registry declines it.
 */
#include "CalvetView.h"

#include "ImportFixup.h"

namespace calvet {

IMPLEMENT_DYNCREATE(CCalvetView, CDeviceView)

BEGIN_MESSAGE_MAP(CCalvetView, CDeviceView)
ON_COMMAND(ID_CALVET_SAVE_SOURCE, &CCalvetView::OnFileSaveSource)
ON_COMMAND(ID_CALVET_HELP, &CCalvetView::OnHelpHelp)
ON_COMMAND(ID_CALVET_CODEFORMAT_C, &CCalvetView::OnOptionsCodeformatC)
ON_COMMAND(ID_CALVET_CODEFORMAT_ASM, &CCalvetView::OnOptionsCodeformatAsm)
ON_COMMAND(ID_CALVET_RESET_ALL, &CCalvetView::OnPeripheralsResetall)
END_MESSAGE_MAP()

CCalvetView::CCalvetView() { menuIds = {ID_CALVET_CODEFORMAT_C, ID_CALVET_CODEFORMAT_ASM, 0, 0}; }

void CCalvetView::HeaderNames(int, CString& cName, CString& asmName) const {
    cName = "Calvet01_defs";
    asmName = "Calvet01";
}

void CCalvetView::FixImport(CDeviceDocument* doc) {
    CImportFixup fixup(doc);
    fixup.Apply();
}

void CCalvetView::ApplyImportRules(CDeviceDocument* doc) {
    if (doc) Registry().ApplyImportRules(*doc);
}

void CCalvetView::ApplyOpenRules(CDeviceDocument* doc) {
    if (doc) Registry().ApplyOpenRules(*doc);
}

BOOL CCalvetView::OnCmdMsg(UINT id, int code, AFX_MSGARGS* args, bool query) {
    if (Registry().Dispatch(id, code, *this, query)) return TRUE;
    return CDeviceView::OnCmdMsg(id, code, args, query);
}

// The function-local static is built on first use, so entries in other source files can register
// during static initialisation, whichever file is initialised first.
pages::PageRegistry& Registry() {
    static pages::PageRegistry registry;
    return registry;
}

} // namespace calvet
