#include "SfrPaging.h"

const PageSwitch kToConfigPage = {"    SFRPAGE   = CONFIG_PAGE;", "    mov  SFRPAGE,   #CONFIG_PAGE"};
const PageSwitch kToLegacyPage = {"    SFRPAGE   = LEGACY_PAGE;", "    mov  SFRPAGE,   #LEGACY_PAGE"};
const PageSwitch kToActivePage = {"    SFRPAGE   = ACTIVE_PAGE;", "    mov  SFRPAGE,   #ACTIVE_PAGE"};

void ClearTexts(Reg& r) {
    r.cBefore.Empty();
    r.asmBefore.Empty();
    r.cAfter.Empty();
    r.asmAfter.Empty();
}

void SetPageSwitches(const std::vector<Reg*>& regs, const PageSwitch& open, const PageSwitch& close) {
    Reg* first = nullptr;
    Reg* last = nullptr;
    for (Reg* r : regs) {
        ClearTexts(*r);
        if (r->value != r->resetValue) {
            if (!first) first = r;
            last = r;
        }
    }
    if (!first) return;
    first->cBefore = CString(open.c) + "\r\n";
    first->asmBefore = CString(open.asmText) + "\r\n";
    last->cAfter = CString(close.c) + "\r\n";
    last->asmAfter = CString(close.asmText) + "\r\n";
}
