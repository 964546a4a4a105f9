#include "DeviceDlg.h"

#include "ScaledApp.h"

IMPLEMENT_DYNAMIC(CDeviceDlg, CPropertySheet)

CDeviceDlg::CDeviceDlg(LPCTSTR caption, CWnd* parent, UINT firstPage) : CPropertySheet(caption, parent, firstPage) {}

void CDeviceDlg::BuildPropPageArray() {
    CPropertySheet::BuildPropPageArray();
    if (CPropertyPage* first = GetPage(0)) {
        CResourceScope scope(first->GetResourceModule());
        if (const DlgTemplate* t = CResourceModule::LookupDialog(first->m_nIDTemplate)) {
            pageFontFace = t->fontFace;
            pageFontSize = t->fontSize;
        }
    }
}

BOOL CDeviceDlg::OnInitDialog() {
    CPropertySheet::OnInitDialog();
    int remembered = GetActiveIndex();
    double sx, sy;
    CScaledApp::GetScale(sx, sy);
    m_hWnd->scaleX = sx;
    m_hWnd->scaleY = sy;
    // Every page is created (and initialised) once, so every page sees OK.
    for (int i = 0; i < GetPageCount(); ++i) SetActivePage(i);
    SetActivePage(remembered);
    static const DlgItem reset = dlg::Push(8888, "Reset", WS_GROUP);
    AfxCreateControl(m_hWnd, reset);
    if (CWnd* apply = GetDlgItem(ID_APPLY_NOW)) apply->ShowWindow(SW_HIDE);
    GetDlgItem(IDOK)->SetWindowText("OK");
    GetDlgItem(IDCANCEL)->SetWindowText("Cancel");
    AfxWindowChanged(m_hWnd, WC_CHILDREN);
    return TRUE;
}

CRect CDeviceDlg::ScaleWindowRect(const CRect& window, const CRect& client, double sx, double sy) {
    int cw = client.Width(), ch = client.Height();
    int ncw = int(cw * sx), nch = int(ch * sy);
    int extraX = window.Width() - cw, extraY = window.Height() - ch;
    CRect r;
    r.left = window.left - (ncw - cw) / 2;
    r.top = window.top - (nch - ch) / 2;
    r.right = r.left + ncw + extraX;
    r.bottom = r.top + nch + extraY;
    return r;
}

CRect CDeviceDlg::ScaleChildRect(const CRect& child, double sx, double sy) {
    return {int(child.left * sx), int(child.top * sy), int(child.right * sx), int(child.bottom * sy)};
}
