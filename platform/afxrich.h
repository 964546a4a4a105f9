// The rich-text view: a read-only code window whose text carries character formats.
#pragma once

#include "RichText.h"
#include "afxdoc.h"

enum : DWORD {
    CFM_BOLD = 0x00000001,
    CFM_ITALIC = 0x00000002,
    CFM_UNDERLINE = 0x00000004,
    CFM_STRIKEOUT = 0x00000008,
    CFM_CHARSET = 0x08000000,
    CFM_OFFSET = 0x10000000,
    CFM_FACE = 0x20000000,
    CFM_COLOR = 0x40000000,
    CFM_SIZE = 0x80000000,
    CFE_BOLD = 0x0001,
    CFE_ITALIC = 0x0002,
    CFE_AUTOCOLOR = 0x40000000,
};

struct CHARFORMAT {
    UINT cbSize = sizeof(CHARFORMAT);
    DWORD dwMask = 0;
    DWORD dwEffects = 0;
    LONG yHeight = 0; // twips
    LONG yOffset = 0;
    COLORREF crTextColor = 0;
    BYTE bCharSet = 0;
    BYTE bPitchAndFamily = 0;
    char szFaceName[32] = {};
};

class CRichEditCtrl : public CWnd {
public:
    void SetSel(long start, long end);
    void GetSel(long& start, long& end) const;
    long GetTextLength() const { return GetWindowTextLength(); }
    CString GetSelText() const;
    // Applies the masked attributes to the selection; a selection of the whole text sets the
    // format of everything (and drops earlier runs).
    BOOL SetSelectionCharFormat(const CHARFORMAT& cf);
    BOOL SetDefaultCharFormat(const CHARFORMAT& cf);
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    void ReplaceSel(LPCTSTR text);
};

class CRichEditView : public CView {
    DECLARE_DYNAMIC(CRichEditView)
public:
    CRichEditCtrl& GetRichEditCtrl();

    // Edit > Copy puts the selected text on the clipboard; it is enabled while text is selected.
    // Cut and Paste have no handler: the code window is read-only.
    void OnEditCopy();
    void OnUpdateNeedSel(CCmdUI* ui);

private:
    CRichEditCtrl m_ctrl;
    DECLARE_MESSAGE_MAP()
};
