#include "SheetCommon.h"

#include "afxwin.h"

namespace pages {

const char* const kLegacyPageC = "    SFRPAGE   = LEGACY_PAGE;\r\n";
const char* const kLegacyPageAsm = "    mov  SFRPAGE,   #LEGACY_PAGE\r\n";

void SetLegacyPrefix(Periph* p, bool paged) {
    if (!p) return;
    p->cPrefix = paged ? kLegacyPageC : "";
    p->asmPrefix = paged ? kLegacyPageAsm : "";
}

void AppendLegacyPrefix(Periph& p) {
    const CString line = kLegacyPageC;
    if (p.cPrefix.Right(line.GetLength()) != line) p.cPrefix += line;
    p.asmPrefix = kLegacyPageAsm;
}

bool ConfirmReset(CWnd& page) {
    return page.MessageBox("Reset all registers to default for this peripheral?", "", MB_YESNO | MB_ICONQUESTION) ==
           IDYES;
}

} // namespace pages
