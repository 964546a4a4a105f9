/*
 * Implements a rich text view and its control wrapper over selection and format state kept per
 * window in RichTextExtra. The view's copy command and its enabling both go through
 * GetRichEditCtrl, which ties the wrapper to the view's window. Formatting acts on the stored
 * selection, so SetSel comes before SetSelectionCharFormat.
 */
#include "afxrich.h"

#include "Host.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CRichEditView, CView)

BEGIN_MESSAGE_MAP(CRichEditView, CView)
ON_COMMAND(ID_EDIT_COPY, &CRichEditView::OnEditCopy)
ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, &CRichEditView::OnUpdateNeedSel)
END_MESSAGE_MAP()

void CRichEditView::OnEditCopy() {
    CString text = GetRichEditCtrl().GetSelText();
    if (!text.IsEmpty()) CHost::Current().SetClipboardText(text);
}

void CRichEditView::OnUpdateNeedSel(CCmdUI* ui) {
    long start, end;
    GetRichEditCtrl().GetSel(start, end);
    ui->Enable(end > start);
}

CRichEditCtrl& CRichEditView::GetRichEditCtrl() {
    if (m_ctrl.m_hWnd != m_hWnd) m_ctrl.m_hWnd = m_hWnd; // the view's own window is the control
    return m_ctrl;
}

void CRichEditCtrl::SetSel(long start, long end) {
    if (!m_hWnd) return;
    RichTextExtra& r = RichTextExtra::Of(m_hWnd);
    long len = GetTextLength();
    // A negative or too large end means the end of the text: with 10 characters, SetSel(0, -1)
    // selects 0 to 10.
    if (end < 0 || end > len) end = len;
    start = std::clamp(start, 0L, len);
    r.selStart = int(std::min(start, end));
    r.selEnd = int(std::max(start, end));
}

void CRichEditCtrl::GetSel(long& start, long& end) const {
    // A window without rich text state reports an empty selection at 0.
    const RichTextExtra* r = RichTextExtra::Find(m_hWnd);
    start = r ? r->selStart : 0;
    end = r ? r->selEnd : 0;
}

CString CRichEditCtrl::GetSelText() const {
    long s, e;
    GetSel(s, e);
    return GetWindowText().Mid(int(s), int(e - s));
}

static CharFormat Apply(CharFormat f, const CHARFORMAT& cf) {
    // Only attributes flagged in dwMask change; the rest keep their value from f.
    if (cf.dwMask & CFM_COLOR) f.color = (cf.dwEffects & CFE_AUTOCOLOR) ? 0 : cf.crTextColor;
    if (cf.dwMask & CFM_FACE) f.face = cf.szFaceName;
    // yHeight is in twips, twentieths of a point: 200 gives 10 points.
    if (cf.dwMask & CFM_SIZE) f.pointSize = int(cf.yHeight / 20);
    if (cf.dwMask & CFM_BOLD) f.bold = (cf.dwEffects & CFE_BOLD) != 0;
    return f;
}

BOOL CRichEditCtrl::SetSelectionCharFormat(const CHARFORMAT& cf) {
    if (!m_hWnd) return FALSE;
    RichTextExtra& r = RichTextExtra::Of(m_hWnd);
    // Formatting the whole text replaces the default and drops the runs. FormatAt must be read
    // before they are cleared. Empty text also takes this branch.
    if (r.selStart == 0 && r.selEnd >= GetTextLength()) {
        r.defaultFormat = Apply(r.FormatAt(0), cf);
        r.runs.clear();
    } else if (r.selEnd > r.selStart) {
        // Spans come in text order: only the latest run can lie under this one (keeps colouring linear).
        CharFormat base = r.defaultFormat;
        if (!r.runs.empty()) {
            const RichTextExtra::Run& last = r.runs.back();
            if (r.selStart >= last.start && r.selStart < last.start + last.length) base = last.format;
        }
        // The new run starts from the format beneath it, so colouring 2 to 5 inside a bold run 0
        // to 10 stays bold.
        r.runs.push_back({r.selStart, r.selEnd - r.selStart, Apply(base, cf)});
    }
    AfxWindowChanged(m_hWnd, WC_CONTENT);
    return TRUE;
}

BOOL CRichEditCtrl::SetDefaultCharFormat(const CHARFORMAT& cf) {
    if (!m_hWnd) return FALSE;
    RichTextExtra& r = RichTextExtra::Of(m_hWnd);
    r.defaultFormat = Apply(r.defaultFormat, cf);
    AfxWindowChanged(m_hWnd, WC_CONTENT);
    return TRUE;
}

BOOL CRichEditCtrl::SetReadOnly(BOOL readOnly) {
    ModifyStyle(readOnly ? 0u : DWORD(ES_READONLY), readOnly ? DWORD(ES_READONLY) : 0u);
    return TRUE;
}

void CRichEditCtrl::ReplaceSel(LPCTSTR text) {
    long s, e;
    GetSel(s, e);
    CString t = GetWindowText();
    // An empty selection makes this an insertion; replacing 2 to 4 of "abcdef" with "X" gives
    // "abXef".
    SetWindowText(t.Left(int(s)) + text + t.Mid(int(e)));
}
