// The one interface through which the program reaches the user outside its own windows:
// message boxes, modal loops, file dialogs, printing, screen metrics and the desktop.
// The Qt host shows the real thing; the scripted host answers from a test script.
#pragma once

#include "CString.h"
#include "afxtypes.h"

class CWnd;
struct DlgTemplate;

struct CFileDialogRequest {
    bool open = true;        // open or save
    CString defaultExt;      // without the dot
    CString fileName;        // initial file name
    CString filter;          // "Text (*.c)|*.c|All Files (*.*)|*.*|"
    DWORD flags = 0;
    CString title;
    CString folder;          // where the dialog opens
    CString chosenPath;      // the answer
};

struct CPrintJob {
    CString printerName;     // as chosen in the print dialog; empty: the default printer
    CString outputFile;      // a PDF file chosen in the print dialog instead of a printer
    CString docName;         // the job's name
    CString text;            // the whole text printed
};

class CHost {
public:
    virtual ~CHost() = default;

    // Shows a message box; returns IDOK, IDCANCEL, IDYES, IDNO ...
    virtual int MessageBox(const CString& text, const CString& caption, UINT type) = 0;
    // Runs a modal dialog or property sheet whose window exists; returns when it has ended.
    virtual void RunModal(CWnd& dialog);
    // A modal dialog or sheet has ended (EndDialog).
    virtual void EndModal(CWnd& dialog) {}
    // A modeless window (the start-up measuring sheet) was created and shown.
    virtual void ShowModeless(CWnd& window) {}
    // A window changed (what: WC_* flags) or is about to be destroyed.
    virtual void WindowChanged(WndState* wnd, UINT what) {}
    virtual void WindowDestroyed(WndState* wnd) {}
    // File open/save dialog: true with chosenPath set, false when cancelled.
    virtual bool FileDialog(CFileDialogRequest& request);
    // The print dialog: true with the chosen printer's name set, false when cancelled.
    virtual bool PrintDialog(CString& printerName);
    // The print dialog for a job: as PrintDialog, or with outputFile set (and no printer name)
    // when the user chose to print to a file.
    virtual bool ChoosePrinter(CString& printerName, CString& outputFile);
    // The printer and page setup (printer, paper, orientation); later print dialogs and jobs use
    // what was chosen. False when cancelled.
    virtual bool PrintSetup() { return false; }
    // Prints a text as one job; false when the printer cannot be used.
    virtual bool Print(const CPrintJob& job);
    // Whether the system has a default printer.
    virtual bool HasDefaultPrinter() { return true; }
    // Size of the primary screen in pixels.
    virtual int ScreenWidth() { return 1280; }
    virtual int ScreenHeight() { return 1024; }
    // The part of the screen that windows may cover (the screen less the desktop's panels).
    virtual CRect WorkArea() { return {0, 0, ScreenWidth(), ScreenHeight()}; }
    // The application asked to end (File > Exit).
    virtual void ExitRequested() {}
    // Logical pixels per inch of the screen, and the size in pixels of one dialog unit of a template.
    virtual int LogicalDpiX() { return 96; }
    virtual int LogicalDpiY() { return 96; }
    virtual void DialogUnitSize(const DlgTemplate* t, double& x, double& y) {
        x = 1.5;
        y = 1.625;
    }
    // Opens a file with the desktop's default application.
    virtual void ShellOpen(const CString& path) {}
    // Puts a text on the clipboard.
    virtual void SetClipboardText(const CString& text) {}
    // Whether a component the program relies on is installed (the grid control).
    virtual bool HasComponent(const CString& progId);

    static CHost& Current();
    // Installs a host (not owned); nullptr restores the default host.
    static void Set(CHost* host);
};

// The answer a message box gives when nobody can answer it: its first button.
int DefaultMessageBoxAnswer(UINT type);

int MessageBox(HWND owner, LPCTSTR text, LPCTSTR caption, UINT type);
int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);

// Components the program provides register here; the host answers HasComponent from it.
void AfxRegisterComponent(const CString& progId);
void AfxUnregisterComponent(const CString& progId);
bool AfxIsComponentRegistered(const CString& progId);
