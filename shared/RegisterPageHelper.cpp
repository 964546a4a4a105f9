/*
 * Gives property pages guarded access to the registers of the peripheral they edit, and reads and
 * checks their hex text. Register access goes through RegAt, whose null result turns a write into
 * nothing and a read into 0. The document is reached through the active view, so the answer
 * follows the active window and is null when there is no such view.
 */
#include "RegisterPageHelper.h"

#include "DeviceDocument.h"
#include "Host.h"

Reg* CRegisterPageHelper::RegAt(int reg) const {
    if (!periph || reg < 0 || reg >= int(periph->regs.size())) return nullptr;
    return &periph->regs[size_t(reg)];
}

BYTE CRegisterPageHelper::GetRegValue(int reg) const {
    Reg* r = RegAt(reg);
    return r ? r->value : 0;
}

void CRegisterPageHelper::SetRegBits(BOOL on, int reg, BYTE mask) {
    if (Reg* r = RegAt(reg)) r->value = on ? BYTE(r->value | mask) : BYTE(r->value & ~mask);
}

BOOL CRegisterPageHelper::TestRegBits(int reg, BYTE mask) const { return (GetRegValue(reg) & mask) != 0; }

CString CRegisterPageHelper::FormatRegField(int reg, BYTE mask, int shift) const {
    // The result has at least two digits: value 0xB4 with mask 0xF0 and shift 4 gives "0B".
    return FormatString("%02X", unsigned((GetRegValue(reg) & mask) >> shift));
}

void CRegisterPageHelper::SetRegField(int reg, BYTE clearMask, BYTE bits) {
    // Value 0x5A with clearMask 0x0F and bits 0x03 becomes 0x53. `bits` is not masked, so it must
    // already be shifted into place and lie within the field.
    if (Reg* r = RegAt(reg)) r->value = BYTE((r->value & ~clearMask) | bits);
}

CString CodePreview(const Periph& p) {
    CString out;
    for (const Reg& r : p.regs)
        if (r.IsEmitted()) out += FormatRegisterLine(r, 0);
    return out;
}

CString CRegisterPageHelper::GetCodePreview() const { return periph ? CodePreview(*periph) : CString(); }

CView* CRegisterPageHelper::GetDeviceView() {
    auto* main = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    CFrameWnd* frame = main ? main->GetActiveFrame() : nullptr;
    return frame ? frame->GetActiveView() : nullptr;
}

CDeviceDocument* CRegisterPageHelper::GetDeviceDocument() {
    CView* view = GetDeviceView();
    return view ? dynamic_cast<CDeviceDocument*>(view->GetDocument()) : nullptr;
}

// Short text is padded on the left and long text is read only up to `digits`: "1F" with 4 gives
// 0x1F, "1234" with 3 gives 0x123.
UINT HexToInt(CString text, int digits) {
    text.Trim();
    while (text.GetLength() < digits) text = "0" + text;
    if (digits <= 0) return 0;
    UINT result = 0;
    for (int i = 0; i < digits; ++i) {
        char c = text[i];
        UINT d = 0;
        if (c >= '1' && c <= '9')
            d = UINT(c - '0');
        else if (c >= 'A' && c <= 'F')
            d = UINT(c - 'A' + 10);
        result = result * 16 + d;
    }
    return result;
}

BOOL ValidateHex(CString& text, int maxDigits) {
    if (text.IsEmpty()) return TRUE;
    text.Trim();
    if (text.GetLength() > maxDigits) {
        text = text.Left(maxDigits);
        MessageBox(nullptr, "Error: Exceeded Size For Initial Value.", "", MB_OK | MB_ICONWARNING);
        return FALSE;
    }
    // Tested again because text of blanks only becomes empty through Trim.
    if (text.IsEmpty()) return TRUE;
    BOOL ok = TRUE;
    for (int i = 0; i < text.GetLength(); ++i) {
        char c = text[i];
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) {
            text = text.Left(text.GetLength() - 1);
            MessageBox(nullptr, "Error: Invalid HEX Character.", "", MB_OK | MB_ICONWARNING);
            ok = FALSE;
        }
    }
    return ok;
}
