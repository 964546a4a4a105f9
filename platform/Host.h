// The one interface through which the program reaches the user outside its own windows:
// message boxes (and, with the GUI hosts, file dialogs, printing, screen metrics, the desktop).
// The Qt host shows the real thing; the scripted host answers from a test script.
#pragma once

#include "CString.h"
#include "afxtypes.h"

class CHost {
public:
    virtual ~CHost() = default;

    // Shows a message box; returns IDOK, IDCANCEL, IDYES, IDNO ...
    virtual int MessageBox(const CString& text, const CString& caption, UINT type) = 0;

    static CHost& Current();
    // Installs a host (not owned); nullptr restores the default host.
    static void Set(CHost* host);
};

// The answer a message box gives when nobody can answer it: its first button.
int DefaultMessageBoxAnswer(UINT type);

int MessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type);
int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
