#include "MainFrame.h"

IMPLEMENT_DYNAMIC(CMainFrame, CMDIFrameWnd)
IMPLEMENT_DYNCREATE(CChildFrame, CMDIChildWnd)

// The toolbar (New, Open, Save, Cut, Copy, Paste, Print, About) and the status bar with its
// message pane and the CAP, NUM and SCRL indicators are drawn by the host's main window.
int CMainFrame::OnCreate() { return CMDIFrameWnd::OnCreate(); }
