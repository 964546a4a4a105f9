/*
 * Connects the Faskin menu commands, import fix-ups and header names to the shared device view. A
 * command goes first to the module's page registry and, if no entry takes it, on to the base view
 * and the message map below. The import and open hooks pass the document either to CImportFixup or
 * to the rules held in that same registry.
 */
#include "FaskinView.h"

#include "ImportFixup.h"

namespace faskin {

IMPLEMENT_DYNCREATE(CFaskinView, CDeviceView)

BEGIN_MESSAGE_MAP(CFaskinView, CDeviceView)
ON_COMMAND(ID_FASKIN_SAVE_SOURCE, &CFaskinView::OnFileSaveSource)
ON_COMMAND(ID_FASKIN_HELP, &CFaskinView::OnHelpHelp)
ON_COMMAND(ID_FASKIN_CODEFORMAT_C, &CFaskinView::OnOptionsCodeformatC)
ON_COMMAND(ID_FASKIN_CODEFORMAT_ASM, &CFaskinView::OnOptionsCodeformatAsm)
ON_COMMAND(ID_FASKIN_HIGHRES, &CFaskinView::OnViewResolutionHighres)
ON_COMMAND(ID_FASKIN_LOWRES, &CFaskinView::OnViewResolutionLowres)
ON_COMMAND(ID_FASKIN_RESET_ALL, &CFaskinView::OnPeripheralsResetall)
END_MESSAGE_MAP()

// Low resolution until the first update or a View > Resolution command says otherwise.
CFaskinView::CFaskinView() {
    menuIds = {ID_FASKIN_CODEFORMAT_C, ID_FASKIN_CODEFORMAT_ASM, ID_FASKIN_LOWRES, ID_FASKIN_HIGHRES};
    highRes = 0;
}

void CFaskinView::HeaderNames(int, CString& cName, CString& asmName) const {
    cName = "Faskin01_defs";
    asmName = "Faskin01";
}

// No null check is needed here, because Apply returns at once when the fix-up holds no document.
void CFaskinView::FixImport(CDeviceDocument* doc) {
    CImportFixup fixup(doc);
    fixup.Apply();
}

void CFaskinView::ApplyImportRules(CDeviceDocument* doc) {
    if (doc) Registry().ApplyImportRules(*doc);
}

void CFaskinView::ApplyOpenRules(CDeviceDocument* doc) {
    if (doc) Registry().ApplyOpenRules(*doc);
}

// The query flag goes to both handlers, so a mere status request is not mistaken for a command to
// run.
BOOL CFaskinView::OnCmdMsg(UINT id, int code, AFX_MSGARGS* args, bool query) {
    if (Registry().Dispatch(id, code, *this, query)) return TRUE;
    return CDeviceView::OnCmdMsg(id, code, args, query);
}

// Built on the first call, so the static entries of the page files can register whatever order
// their translation units are initialised in.
pages::PageRegistry& Registry() {
    static pages::PageRegistry registry;
    return registry;
}

} // namespace faskin
