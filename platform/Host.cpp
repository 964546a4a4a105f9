#include "Host.h"

#include <cstdio>

namespace {

// Used until a real host is installed: reports on standard error, answers with the first button.
class CConsoleHost : public CHost {
public:
    int MessageBox(const CString& text, const CString& caption, UINT type) override {
        std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
        return DefaultMessageBoxAnswer(type);
    }
};

CConsoleHost g_consoleHost;
CHost* g_host = nullptr;

} // namespace

CHost& CHost::Current() { return g_host ? *g_host : g_consoleHost; }

void CHost::Set(CHost* host) { g_host = host; }

int DefaultMessageBoxAnswer(UINT type) {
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
    return CHost::Current().MessageBox(text, caption, type);
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT) {
    return CHost::Current().MessageBox(text, "Setwise", type);
}
