// The property sheet of every peripheral dialog: the first page's font, the measured scale
// factors, every page initialised once, and a Reset button (8888) for the active page in place
// of Apply.
#pragma once

#include "afxdoc.h"

class CDeviceDlg : public CPropertySheet {
    DECLARE_DYNAMIC(CDeviceDlg)
public:
    explicit CDeviceDlg(LPCTSTR caption, CWnd* parent = nullptr, UINT firstPage = 0);

    CString pageFontFace;
    int pageFontSize = 0;

    void BuildPropPageArray() override;
    BOOL OnInitDialog() override;

    // The scaling arithmetic: a window keeps its centre while its client area grows by the
    // factors; a child's rectangle (client coordinates of its parent) is multiplied.
    static CRect ScaleWindowRect(const CRect& window, const CRect& client, double sx, double sy);
    static CRect ScaleChildRect(const CRect& child, double sx, double sy);
};
