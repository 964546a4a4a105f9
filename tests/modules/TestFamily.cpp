// A family module for tests: two part templates of the family "Solvek" (as DevSolvek.so); with
// TEST_FAMILY_WATCHDOG as well, two parts of the family "Galmor" (as DevGalmor.so) whose watchdog
// lives in the counter array; or, built without TEST_FAMILY_INIT, a module that lacks its init
// entry (as DevBelvor.so).
#include "DeviceDocument.h"
#include "MakePeriph.h"
#include "Resources.h"
#include "afxdoc.h"

#include <cstdio>

#define EXPORT extern "C" __attribute__((visibility("default")))

#ifdef TEST_FAMILY_INIT
namespace testfamily {

#ifdef TEST_FAMILY_WATCHDOG
// The first part stops the watchdog in C only, the second in assembler only.
constexpr const char* kModule = "DevGalmor";
constexpr const char* kPartNames[2] = {"\nGalmor01 \nGalmor01", "\nGalmor02 \nGalmor02"};
constexpr int kPartIds[2] = {226, 227};
constexpr const char* kHeaders[2] = {"Galmor01_defs", "Galmor02_defs"};
#else
constexpr const char* kModule = "DevSolvek";
constexpr const char* kPartNames[2] = {"\nSolvek01 \nSolvek01", "\nSolvek02 \nSolvek02"};
constexpr int kPartIds[2] = {176, 177};
constexpr const char* kHeaders[2] = {"Solvek01_defs", "Solvek02_defs"};
#endif

CResourceModule& Module() {
    static CResourceModule module(kModule);
    static bool filled = false;
    if (filled) return module;
    filled = true;
    using namespace menu;
    for (UINT id : {100u, 101u}) {
        module.AddString(id, kPartNames[id - 100]);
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
#ifdef TEST_FAMILY_WATCHDOG
        // The watchdog's mode register written in both languages, its stop line in one of them only.
        Periph pca = MakePeriph(6, "PCA_Init", {MakeReg("PCA0MD", 0x40)});
        Reg& md = pca.regs[0];
        md.value = 0x08;
        const bool inAsm = id_ == kPartIds[1];
        (inAsm ? md.asmBefore : md.cBefore) = inAsm ? "    anl  PCA0MD,    #0BFh\r\n" : "    PCA0MD    &= ~0x40;\r\n";
        deviceData.periphs.emplace(6, std::move(pca));
#endif
    }

private:
    int id_;
    const char* header_;
};

class CFirstPartDoc : public CTestPartDoc {
    DECLARE_DYNCREATE(CFirstPartDoc)
public:
    CFirstPartDoc() : CTestPartDoc(kPartIds[0], kHeaders[0]) {}
};
IMPLEMENT_DYNCREATE(CFirstPartDoc, CDeviceDocument)

class CSecondPartDoc : public CTestPartDoc {
    DECLARE_DYNCREATE(CSecondPartDoc)
public:
    CSecondPartDoc() : CTestPartDoc(kPartIds[1], kHeaders[1]) {}
};
IMPLEMENT_DYNCREATE(CSecondPartDoc, CDeviceDocument)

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

#ifdef TEST_FAMILY_WATCHDOG
EXPORT void InitGalmorDLL() {
#else
EXPORT void InitSolvekDLL() {
#endif
    using namespace testfamily;
    CResourceScope scope(&Module());
    AfxGetApp()->AddDocTemplate(
        new CMultiDocTemplate(100, RUNTIME_CLASS(CFirstPartDoc), RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CTestView)));
    AfxGetApp()->AddDocTemplate(
        new CMultiDocTemplate(101, RUNTIME_CLASS(CSecondPartDoc), RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CTestView)));
}
#endif

EXPORT unsigned short GetDLLVersion() { return 0; }
