#include "DeviceView.h"

#include "CodeColorizer.h"
#include "FileAccess.h"
#include "Host.h"
#include "Module.h"
#include "RegisterPageHelper.h"

#include <cstdio>

IMPLEMENT_DYNAMIC(CDeviceView, CRichEditView)

BEGIN_MESSAGE_MAP(CDeviceView, CRichEditView)
ON_COMMAND(ID_FILE_SAVE_SOURCE, &CDeviceView::OnFileSaveSource)
ON_COMMAND(ID_HELP_HELP, &CDeviceView::OnHelpHelp)
ON_COMMAND(ID_FILE_PRINT, &CDeviceView::OnFilePrint)
ON_COMMAND(ID_OPTIONS_CODEFORMAT_C, &CDeviceView::OnOptionsCodeformatC)
ON_COMMAND(ID_OPTIONS_CODEFORMAT_ASM, &CDeviceView::OnOptionsCodeformatAsm)
ON_COMMAND(ID_VIEW_RESOLUTION_HIGHRES, &CDeviceView::OnViewResolutionHighres)
ON_COMMAND(ID_VIEW_RESOLUTION_LOWRES, &CDeviceView::OnViewResolutionLowres)
ON_COMMAND(ID_PERIPHERALS_RESETALL, &CDeviceView::OnPeripheralsResetall)
END_MESSAGE_MAP()

CDeviceDocument* CDeviceView::GetDeviceDocument() { return CRegisterPageHelper::GetDeviceDocument(); }

void CDeviceView::UpdateCodeWindow() {
    CDeviceDocument* doc = GetDeviceDocument();
    if (!doc) doc = GetViewDocument();
    if (!doc) return;
    SetWindowText(doc->GenerateCode());
    ColorizeText(nullptr);
}

void CDeviceView::ColorizeText(CDeviceDocument* doc) {
    if (!doc) doc = GetDeviceDocument();
    if (!doc) doc = GetViewDocument();
    CCodeColorizer colorizer;
    colorizer.SetCMode(doc && doc->deviceData.codeFormat == 0 ? 1 : 0);
    CRichEditCtrl& ctrl = GetRichEditCtrl();
    colorizer.Colorize(0, -1, ctrl);
    ctrl.SetSel(0, 0);
}

void CDeviceView::OnInitialUpdate() {
    CRichEditView::OnInitialUpdate();
    CDeviceDocument* doc = GetViewDocument();
    if (!doc) return;
    if (menuIds.highRes) {
        CHost& host = CHost::Current();
        int w = host.ScreenWidth(), h = host.ScreenHeight();
        if (w < 1024)
            highRes = 0;
        else if (h >= 800)
            highRes = 1;
    }
    // The resolution is known first: an import's page switch lines can follow the page it opens.
    doc->ApplyImportedSFRs();
    if (doc->importedSFRs) {
        ApplyImportRules(doc);
        FixImport(doc);
        doc->SetModifiedFlag(); // an import is a change not yet saved
    } else if (!doc->GetPathName().IsEmpty()) {
        ApplyOpenRules(doc);
    }
    SetWindowText(doc->GenerateCode());
    ColorizeText(doc);
    GetRichEditCtrl().SetReadOnly(TRUE);
}

void CDeviceView::SetMenuMarks() {
    auto* main = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    CMenu* menu = main ? main->GetMenu() : nullptr;
    CDeviceDocument* doc = GetViewDocument();
    if (!menu || !doc) return;
    if (menuIds.highRes) {
        menu->CheckMenuItem(menuIds.highRes, highRes ? MF_CHECKED : MF_UNCHECKED);
        menu->CheckMenuItem(menuIds.lowRes, highRes ? MF_UNCHECKED : MF_CHECKED);
    }
    bool c = doc->deviceData.codeFormat == 0;
    menu->CheckMenuItem(menuIds.codeC, c ? MF_CHECKED : MF_UNCHECKED);
    menu->CheckMenuItem(menuIds.codeAsm, c ? MF_UNCHECKED : MF_CHECKED);
}

void CDeviceView::OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) {
    // The marks follow the view being activated.
    if (activate) SetMenuMarks();
    CRichEditView::OnActivateView(activate, activateView, deactiveView);
}

void CDeviceView::SetCodeFormat(int format) {
    CDeviceDocument* doc = GetDeviceDocument();
    if (!doc) return;
    CString cName, asmName;
    HeaderNames(doc->deviceId, cName, asmName);
    doc->deviceData.headerName = format == 0 ? cName : asmName;
    if (format == 0) doc->deviceData.cInclude = "#include \"compiler_defs.h\"\r\n";
    doc->deviceData.codeFormat = format;
    SetMenuMarks();
    UpdateCodeWindow();
}

void CDeviceView::OnOptionsCodeformatC() { SetCodeFormat(0); }
void CDeviceView::OnOptionsCodeformatAsm() { SetCodeFormat(1); }

void CDeviceView::OnViewResolutionHighres() {
    CHost& host = CHost::Current();
    if (host.ScreenWidth() < 1024 || host.ScreenHeight() < 800) {
        int r = ::MessageBox(nullptr,
                           "Your current resolution will not fit all dialogs\non the screen if you change to High "
                           "Resolution. It\nnot suggested to switch to High Resolution. Are you\nsure you want to "
                           "continue?",
                           "", MB_YESNO | MB_ICONWARNING);
        if (r != IDYES) return;
    }
    highRes = 1;
    SetMenuMarks();
}

void CDeviceView::OnViewResolutionLowres() {
    highRes = 0;
    SetMenuMarks();
}

void CDeviceView::OnPeripheralsResetall() {
    CDeviceDocument* doc = GetDeviceDocument();
    if (doc && ::MessageBox(nullptr, "Reset all peripheral data to default?", "", MB_YESNO | MB_ICONQUESTION) == IDYES) {
        doc->InitializePeripherals();
        doc->SetModifiedFlag();
    }
    UpdateCodeWindow();
}

void CDeviceView::OnFileSaveSource() {
    CDeviceDocument* doc = GetDeviceDocument();
    bool c = !doc || doc->deviceData.codeFormat == 0;
    CFileDialog d(FALSE, c ? "c" : "asm", c ? "Untitled.c" : "Untitled.asm", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                  c ? "C Files (*.c)|*.c|All Files (*.*)|*.*|" : "ASM Files (*.asm)|*.asm|All Files (*.*)|*.*|");
    if (d.DoModal() != IDOK) return;
    const CString& text = GetWindowText();
    bool ok = ReplaceFileContents(d.GetPathName(), text.c_str(), size_t(text.GetLength()));
    if (!ok) ::MessageBox(nullptr, "Error: Could Not Open File For Save.", "", MB_OK | MB_ICONQUESTION);
}

void CDeviceView::OnHelpHelp() {
    CString path = GetModuleFileName();
    CString help = "SetwiseHelp.chm";
    if (path.GetLength() >= 1 && path.GetLength() <= 259) help = path.Left(path.ReverseFind('/') + 1) + help;
    CHost::Current().ShellOpen(help);
}

void CDeviceView::OnFilePrint() {
    CHost& host = CHost::Current();
    CString printer, file;
    if (AsksForPrinter() && !host.ChoosePrinter(printer, file)) return;
    // The whole text as one job named "Setwise" on the printer (or into the file) the user chose.
    if (printer.IsEmpty() && file.IsEmpty() && !host.HasDefaultPrinter()) {
        AfxMessageBox("No printer is selected.\nPlease select a default printer.", MB_OK);
        return;
    }
    CPrintJob job;
    job.printerName = printer;
    job.outputFile = file;
    job.docName = "Setwise";
    job.text = GetWindowText();
    if (!host.Print(job)) AfxMessageBox("Couldn't print document.", MB_OK);
}
