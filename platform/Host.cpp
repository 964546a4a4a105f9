/*
 * Keeps the installed host and the console fallback, and sends the free message box functions to
 * whichever is current. The base CHost answers defined here decline: dialogs count as cancelled
 * and printing fails. Component registration is a process-wide set of names that HasComponent
 * consults by default.
 */
#include "Host.h"

#include "afxwin.h"

#include <cstdio>
#include <set>

namespace {

// Used until a real host is installed: reports on standard error, answers with the first button,
// ends modal dialogs at once with Cancel.
class CConsoleHost : public CHost {
public:
    int MessageBox(const CString& text, const CString& caption, UINT type) override {
        std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
        return DefaultMessageBoxAnswer(type);
    }
};

CConsoleHost g_consoleHost;
// Null selects the console host. The pointer is not owned, so a host must be uninstalled with Set
// before it is destroyed.
CHost* g_host = nullptr;

std::set<std::string>& Components() {
    // Built on first use, so registration also works from the static initialisers of other files.
    static std::set<std::string> components;
    return components;
}

} // namespace

CHost& CHost::Current() { return g_host ? *g_host : g_consoleHost; }

void CHost::Set(CHost* host) { g_host = host; }

void CHost::RunModal(CWnd& dialog) {
    // The two types are tried separately, each through its own EndDialog; a window of neither type
    // is left alone.
    if (auto* d = dynamic_cast<CDialog*>(&dialog))
        d->EndDialog(IDCANCEL);
    else if (auto* s = dynamic_cast<CPropertySheet*>(&dialog))
        s->EndDialog(IDCANCEL);
}

bool CHost::FileDialog(CFileDialogRequest&) { return false; }
bool CHost::PrintDialog(CString&) { return false; }
bool CHost::ChoosePrinter(CString& printerName, CString& outputFile) {
    // Cleared so that an old path is not taken for a choice to print to a file. PrintDialog is
    // virtual, so a host overriding only that is still asked.
    outputFile.Empty();
    return PrintDialog(printerName);
}
bool CHost::Print(const CPrintJob&) { return false; }
bool CHost::HasComponent(const CString& progId) { return AfxIsComponentRegistered(progId); }

int DefaultMessageBoxAnswer(UINT type) {
    // The mask drops icon and default-button flags, so MB_YESNO with an icon still gives IDYES.
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return IDOK;
    case MB_ABORTRETRYIGNORE: return IDABORT;
    case MB_YESNOCANCEL:
    case MB_YESNO: return IDYES;
    case MB_RETRYCANCEL: return IDRETRY;
    default: return IDOK;
    }
}

int MessageBox(HWND, LPCTSTR text, LPCTSTR caption, UINT type) {
    return CHost::Current().MessageBox(text, caption ? caption : "Error", type);
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT) {
    return CHost::Current().MessageBox(text, "Setwise", type);
}

// A set keeps one entry per name, so a single unregister undoes repeated registrations.
void AfxRegisterComponent(const CString& progId) { Components().insert(progId.str()); }
void AfxUnregisterComponent(const CString& progId) { Components().erase(progId.str()); }
bool AfxIsComponentRegistered(const CString& progId) { return Components().count(progId.str()) != 0; }
