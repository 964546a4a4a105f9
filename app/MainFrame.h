// The main window of Setwise and the About box.
#pragma once

#include "afxdoc.h"

class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNAMIC(CMainFrame)
public:
    int OnCreate() override;
};

// Declared for the templates' frame class; the family modules use CMDIChildWnd itself.
class CChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CChildFrame)
};

class CAboutDlg : public CDialog {
public:
    CAboutDlg() : CDialog(1003) {}
};
