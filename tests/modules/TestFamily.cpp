// A family module for tests: two part templates of the family "Solvek" (as DevSolvek.so), or,
// built without TEST_FAMILY_INIT, a module that lacks its init entry (as DevBelvor.so).
#include "DeviceDocument.h"
#include "MakePeriph.h"
#include "Resources.h"
#include "afxdoc.h"

#include <cstdio>

#define EXPORT extern "C" __attribute__((visibility("default")))

#ifdef TEST_FAMILY_INIT
namespace testfamily {

CResourceModule& Module() {
    static CResourceModule module("DevSolvek");
    static bool filled = false;
    if (filled) return module;
    filled = true;
    using namespace menu;
    for (UINT id : {100u, 101u}) {
        module.AddString(id, id == 100 ? "\nSolvek01 \nSolvek01" : "\nSolvek02 \nSolvek02");
        module.AddMenu({id,
                        {Popup("&File", {Item(57600, "&New"), Item(57601, "&Open Project..."), Item(57603, "&Save Project"),
                                         Item(57604, "Save Project &As..."), Item(57602, "&Close Project"), Separator(),
                                         Item(55018, "Sa&ve Source As..."), Separator(), Item(57616, "Recent File", false, true),
                                         Separator(), Item(57665, "E&xit")}),
                         Popup("&Peripherals", {Item(47001, "Timers...")}),
                         Popup("&Options", {Popup("Code Format", {Item(55020, "C", true), Item(55021, "Asm")})}),
                         Popup("&Help", {Item(57664, "&About Setwise...")})}});
    }
    DlgTemplate timers;
    timers.id = 120;
    timers.caption = "Timer 0";
    timers.items = {dlg::Check(121, "Clear Timer 0 First")};
    module.AddDialog(timers);
    CResourceModule::Register(&module);
    return module;
}

Reg MakeReg(const char* name, BYTE reset) {
    Reg r;
    r.name = name;
    r.value = r.resetValue = reset;
    return r;
}

class CTestPartDoc : public CDeviceDocument {
public:
    explicit CTestPartDoc(int id, const char* header) : id_(id), header_(header) {}
    BOOL OnNewDocument() override {
        if (!CDeviceDocument::OnNewDocument()) return FALSE;
        deviceId = id_;
        deviceData.cInclude = "#include \"compiler_defs.h\"\r\n";
        deviceData.headerName = header_;
        deviceData.codeFormat = 0;
        InitializePeripherals();
        return TRUE;
    }
    void InitializePeripherals() override {
        deviceData.periphs.clear();
        int defaults[5] = {2500000, 24500000, 20000000, 0, 0};
        std::copy(defaults, defaults + 5, clocks);
        deviceData.periphs.emplace(4, MakePeriph(4, "UART_Init", {MakeReg("SCON0", 0x00)}));
        deviceData.periphs.emplace(3, MakePeriph(3, "Timer_Init", {MakeReg("TCON", 0x00), MakeReg("TMOD", 0x00)}));
        deviceData.periphs.emplace(12, MakePeriph(12, "Voltage_Reference_Init", {MakeReg("REF0CN", 0x18)}));
    }

private:
    int id_;
    const char* header_;
};

class CSolvek01Doc : public CTestPartDoc {
    DECLARE_DYNCREATE(CSolvek01Doc)
public:
    CSolvek01Doc() : CTestPartDoc(176, "Solvek01_defs") {}
};
IMPLEMENT_DYNCREATE(CSolvek01Doc, CDeviceDocument)

class CSolvek02Doc : public CTestPartDoc {
    DECLARE_DYNCREATE(CSolvek02Doc)
public:
    CSolvek02Doc() : CTestPartDoc(177, "Solvek02_defs") {}
};
IMPLEMENT_DYNCREATE(CSolvek02Doc, CDeviceDocument)

// A page with a fault that a look at it shows in the assembler only: "Clear Timer 0 First" gives
// TCON the lines that clear TL0 before it, but OK writes the assembler line only after a click on
// the box.
class CTimerPage : public CPropertyPage {
public:
    explicit CTimerPage(CDeviceDocument& doc) : CPropertyPage(120), doc_(doc) {}
    BOOL OnInitDialog() override {
        CPropertyPage::OnInitDialog();
        CheckDlgButton(121, Tcon().cBefore.IsEmpty() ? BST_UNCHECKED : BST_CHECKED);
        return TRUE;
    }
    void OnClear() { clicked_ = true; }
    void OnOK() override {
        Reg& tcon = Tcon();
        const bool clear = IsDlgButtonChecked(121) == BST_CHECKED;
        tcon.alwaysEmit = clear;
        tcon.cBefore = clear ? "    TL0       = 0x00;\r\n" : "";
        tcon.asmBefore = clear && clicked_ ? "    mov  TL0,       #000h\r\n" : "";
    }
    DECLARE_MESSAGE_MAP()

private:
    Reg& Tcon() { return doc_.deviceData.periphs[3].regs[0]; }
    CDeviceDocument& doc_;
    bool clicked_ = false;
};
BEGIN_MESSAGE_MAP(CTimerPage, CPropertyPage)
ON_BN_CLICKED(121, &CTimerPage::OnClear)
END_MESSAGE_MAP()

// A code view: applies an import on first display, shows the generated file, switches the format.
class CTestView : public CView {
    DECLARE_DYNCREATE(CTestView)
public:
    CDeviceDocument* Doc() const { return static_cast<CDeviceDocument*>(GetDocument()); }
    void OnInitialUpdate() override {
        if (Doc()->importedSFRs) {
            Doc()->ApplyImportedSFRs();
            Doc()->SetModifiedFlag();
        }
        Regenerate();
    }
    void Regenerate() { SetWindowText(Doc()->GenerateCode()); }
    void OnFormatC() {
        Doc()->deviceData.codeFormat = 0;
        Regenerate();
    }
    void OnFormatAsm() {
        Doc()->deviceData.codeFormat = 1;
        Regenerate();
    }
    void OnTimers() {
        CResourceScope scope(&Module());
        CPropertySheet sheet("Timers");
        CTimerPage page(*Doc());
        sheet.AddPage(&page);
        if (sheet.DoModal() == IDOK) Regenerate();
    }
    void OnUpdateFormat(CCmdUI* ui) { ui->SetCheck(Doc()->deviceData.codeFormat == (ui->m_nID == 55021 ? 1 : 0)); }
    void OnSaveSource() {
        CFileDialog d(FALSE, "c", "Untitled.c", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "C Files (*.c)|*.c|All Files (*.*)|*.*|");
        if (d.DoModal() != IDOK) return;
        if (FILE* f = std::fopen(d.GetPathName(), "wb")) {
            std::fwrite(GetWindowText().c_str(), 1, size_t(GetWindowTextLength()), f);
            std::fclose(f);
        }
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestView, CView)
BEGIN_MESSAGE_MAP(CTestView, CView)
ON_COMMAND(55018, &CTestView::OnSaveSource)
ON_COMMAND(55020, &CTestView::OnFormatC)
ON_COMMAND(55021, &CTestView::OnFormatAsm)
ON_COMMAND(47001, &CTestView::OnTimers)
ON_UPDATE_COMMAND_UI_RANGE(55020, 55021, &CTestView::OnUpdateFormat)
END_MESSAGE_MAP()

} // namespace testfamily

EXPORT void InitSolvekDLL() {
    using namespace testfamily;
    CResourceScope scope(&Module());
    AfxGetApp()->AddDocTemplate(
        new CMultiDocTemplate(100, RUNTIME_CLASS(CSolvek01Doc), RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CTestView)));
    AfxGetApp()->AddDocTemplate(
        new CMultiDocTemplate(101, RUNTIME_CLASS(CSolvek02Doc), RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CTestView)));
}
#endif

EXPORT unsigned short GetDLLVersion() { return 0; }
