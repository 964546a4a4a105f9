/*
 * Runs the application from start-up to exit and opens projects in three ways: new from the
 * dialog, from a project file, or from an XML import. In each case the family's module is bound
 * first and the part's document template is looked up afterwards, when the module's init entry has
 * had its turn. Bound modules stay in familyDll until ExitInstance frees them. Steps that fail
 * mostly show their own message, so callers simply return.
 */
#include "SetwiseApp.h"

#include "AppResources.h"
#include "DeviceDlg.h"
#include "DeviceDocument.h"
#include "DeviceTables.h"
#include "FileAccess.h"
#include "Host.h"
#include "MainFrame.h"
#include "NewProjectDlg.h"
#include "PreviewPropPage.h"
#include "XmlConfiguration.h"

#include <cstdio>

namespace {

// One row per module slot. Abrel and Brisko name the same module file but different init entries,
// so each needs its own row and slot.
struct FamilyEntry {
    const char* name;
    const char* module;
    const char* entry;
};

// The family table: display name, module path relative to the program folder, init entry.
// The order is the order of the module slots.
const FamilyEntry kFamilies[CSetwiseApp::kFamilyCount] = {
    {"Solvek", "DeviceDLLs/DevSolvek.so", "InitSolvekDLL"},
    {"Belvor", "DeviceDLLs/DevBelvor.so", "InitBelvorDLL"},
    {"Ostrel", "DeviceDLLs/DevOstrel.so", "InitOstrelDLL"},
    {"Nalvor", "DeviceDLLs/DevNalvor.so", "InitNalvorDLL"},
    {"Parvik", "DeviceDLLs/DevParvik.so", "InitParvikDLL"},
    {"Zorvan", "DeviceDLLs/DevZorvan.so", "InitZorvanDLL"},
    {"Jastel", "DeviceDLLs/DevJastel.so", "InitJastelDLL"},
    {"Isvar", "DeviceDLLs/DevIsvar.so", "InitIsvarDLL"},
    {"Wendal", "DeviceDLLs/DevWendal.so", "InitWendalDLL"},
    {"Hennik", "DeviceDLLs/DevHennik.so", "InitHennikDLL"},
    {"Kovrin", "DeviceDLLs/DevKovrin.so", "InitKovrinDLL"},
    {"Corvish", "DeviceDLLs/DevCorvish.so", "InitCorvishDLL"},
    {"Dravik", "DeviceDLLs/DevDravik.so", "InitDravikDLL"},
    {"Kelmar", "DeviceDLLs/DevKelmar.so", "InitKelmarDLL"},
    {"Forsk", "DeviceDLLs/DevForsk.so", "InitForskDLL"},
    {"Quenmar", "DeviceDLLs/DevQuenmar.so", "InitQuenmarDLL"},
    {"Marrek", "DeviceDLLs/DevMarrek.so", "InitMarrekDLL"},
    {"Imbral", "DeviceDLLs/DevImbral.so", "InitImbralDLL"},
    {"Yelvik", "DeviceDLLs/DevYelvik.so", "InitYelvikDLL"},
    {"Helvik", "DeviceDLLs/DevHelvik.so", "InitHelvikDLL"},
    {"Ulvric", "DeviceDLLs/DevUlvric.so", "InitUlvricDLL"},
    {"Rivask", "DeviceDLLs/DevRivask.so", "InitRivaskDLL"},
    {"Dunmar", "DeviceDLLs/DevDunmar.so", "InitDunmarDLL"},
    {"Erwold", "DeviceDLLs/DevErwold.so", "InitErwoldDLL"},
    {"Faskin", "DeviceDLLs/DevFaskin.so", "InitFaskinDLL"},
    {"Calvet", "DeviceDLLs/DevCalvet.so", "InitCalvetDLL"},
    {"Abrel", "DeviceDLLs/DevAbrel.so", "InitAbrelDLL"},
    {"Brisko", "DeviceDLLs/DevAbrel.so", "InitBriskoDLL"},
    {"Elvrin", "DeviceDLLs/DevElvrin.so", "InitElvrinDLL"},
    {"Vantor", "DeviceDLLs/DevVantor.so", "InitVantorDLL"},
    {"Tarven", "DeviceDLLs/DevTarven.so", "InitTarvenDLL"},
    {"Galmor", "DeviceDLLs/DevGalmor.so", "InitGalmorDLL"},
    {"Ambrek", "DeviceDLLs/DevAmbrek.so", "InitAmbrekDLL"},
    {"Jorvek", "DeviceDLLs/DevJorvek.so", "InitJorvekDLL"},
    {"Gorvan", "DeviceDLLs/DevGorvan.so", "InitGorvanDLL"},
    {"Lorvin", "DeviceDLLs/DevLorvin.so", "InitLorvinDLL"},
};

// Has no owner window, so it also works before the main frame exists. It returns once the user has
// dismissed it.
void Warn(const char* text) { MessageBox(nullptr, text, "", MB_OK | MB_ICONWARNING); }

CSetwiseApp* g_setwise = nullptr;

} // namespace

// Null before the application object is constructed and after it is destroyed.
CSetwiseApp* SetwiseApp() { return g_setwise; }

BEGIN_MESSAGE_MAP(CSetwiseApp, CScaledApp)
ON_COMMAND(57664, &CSetwiseApp::OnAppAbout)
ON_COMMAND(57601, &CSetwiseApp::OnFileOpen)
ON_COMMAND(33000, &CSetwiseApp::OnHelpHelp)
ON_COMMAND(57600, &CSetwiseApp::OnFileNew)
ON_COMMAND(57606, &CWinApp::OnFilePrintSetup)
END_MESSAGE_MAP()

CSetwiseApp::CSetwiseApp() : CScaledApp(nullptr) {
    g_setwise = this;
    // Fills and registers the resources before InitInstance needs the menu and dialogs.
    AppResources();
}

CSetwiseApp::~CSetwiseApp() {
    // The application owns the frame that InitInstance created.
    delete m_pMainWnd;
    m_pMainWnd = nullptr;
    if (g_setwise == this) g_setwise = nullptr;
}

BOOL CSetwiseApp::InitInstance() {
    CResourceScope scope(&AppResources());
    m_pszAppName = "Setwise";
    CString path = GetModuleFileName();
    // Keeps the part before the last slash: "/opt/setwise/Setwise" gives "/opt/setwise". With an
    // empty path the folder stays empty and the working directory is not changed below.
    if (!path.IsEmpty()) programFolder = path.Left(path.ReverseFind('/'));

    // Checked before any window is created. On FALSE, RunSetwise skips the event loop but still
    // calls ExitInstance.
    if (!CHost::Current().HasComponent("MSHierarchicalFlexGridLib.MSHFlexGrid.6")) {
        Warn("Could not find MSHFLXGD.OCX in Registry.\n\nThis Registry Key is needed to run the Setwise.\n"
             "Please reinstall the Setwise application or some\noptions might not function properly.");
        return FALSE;
    }

    // Must precede LoadStdProfileSettings, which reads the recent-file list, here up to 4 entries,
    // from under this key.
    SetRegistryKey("Setwise - Quarrow, Inc.");
    LoadStdProfileSettings(4);

    auto* frame = new CMainFrame;
    if (!frame->LoadFrame(1007, WS_OVERLAPPEDWINDOW)) {
        // m_pMainWnd is not set yet, so the destructor will not delete this frame a second time.
        delete frame;
        return FALSE;
    }
    m_pMainWnd = frame;

    CCommandLineInfo info;
    ParseCommandLine(info);

    frame->ShowWindow(SW_SHOW);
    frame->UpdateWindow();

    if (!programFolder.IsEmpty()) SetCurrentDirectory(programFolder);

    // Comes before a project is opened, so that the grid scale factors are being measured ahead of
    // the project's own property sheets.
    CreatePreviewSheet();

    CString file = info.m_strFileName;
    if (file.IsEmpty()) {
        OnFileNew();
    } else {
        // The extension is searched in the bare name, so a dot in a folder does not count:
        // "/work.old/plan" has none and goes to OpenProjectFile. The comparison is case-sensitive.
        // Without a slash, ReverseFind gives -1 and Mid(0) keeps the whole name.
        CString name = file.Mid(file.ReverseFind('/') + 1);
        int dot = name.ReverseFind('.');
        CString ext = dot < 0 ? CString() : name.Mid(dot);
        if (ext == ".kvp")
            ImportXmlProject(file);
        else
            OpenProjectFile(file);
    }
    return TRUE;
}

// Slots and pointers are cleared after release, so a repeated call has nothing left to free. The
// sheet goes before the page it was given through AddPage.
int CSetwiseApp::ExitInstance() {
    for (HMODULE& slot : familyDll)
        if (slot) {
            FreeLibrary(slot);
            slot = nullptr;
        }
    delete previewSheet;
    previewSheet = nullptr;
    delete previewPage;
    previewPage = nullptr;
    return CWinApp::ExitInstance();
}

void CSetwiseApp::CreatePreviewSheet() {
    CResourceScope scope(&AppResources());
    previewSheet = new CDeviceDlg("Preview", nullptr, 0);
    previewPage = new CPreviewPropPage;
    previewSheet->AddPage(previewPage);
    // Creating the sheet starts the measurement in the page's OnInitDialog. The page then closes
    // the window, but both objects stay allocated until ExitInstance.
    previewSheet->Create(nullptr, WS_MINIMIZE, 0);
}

// ---------------------------------------------------------------------------------------------
// Family modules

int CSetwiseApp::BindFamily(const CString& family) {
    // Names must match exactly. The row index also picks the slot, so the table and familyDll must
    // stay parallel. Returns 1 on success and 0 after a message.
    for (int i = 0; i < kFamilyCount; ++i)
        if (family == kFamilies[i].name) return LoadFamilyModule(kFamilies[i].module, familyDll[i], kFamilies[i].entry);
    Warn("Device family not recognized.");
    return 0;
}

int CSetwiseApp::LoadFamilyModule(const CString& path, HMODULE& slot, const CString& entry) {
    // A filled slot returns at once, so init is not run again for a family already in use.
    if (slot) return 1;
    // The module paths are relative, and the working directory may have changed since start-up.
    SetCurrentDirectory(programFolder);
    if (!FileExists(path)) {
        Warn("Unable to locate the selected device DLL.");
        return 0;
    }
    slot = LoadLibrary(path);
    if (!slot) {
        Warn("Unable to locate the selected device DLL.");
        return 0;
    }
    auto init = reinterpret_cast<void (*)()>(GetProcAddress(slot, entry));
    if (!init) {
        Warn(FormatString("Error: Found %s, Failed to Initialize.", path.c_str()));
        return 0;
    }
    init();
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Templates and device ids

CDocTemplate* CSetwiseApp::FindTemplateByDocName(const CString& docName) const {
    for (CDocTemplate* t : DocTemplates()) {
        CString name;
        t->GetDocString(name, CDocTemplate::docName);
        // The comparison includes the trailing blank of the part name.
        if (name == docName) return t;
    }
    return nullptr;
}

CDocTemplate* CSetwiseApp::FindTemplateForDeviceId(DWORD id) const {
    CString part = DeviceTables::PartForDeviceId(id);
    // An id without a part returns null here instead of searching for a template with an empty
    // name.
    return part.IsEmpty() ? nullptr : FindTemplateByDocName(part);
}

CString CSetwiseApp::FamilyForDeviceId(DWORD id) const { return DeviceTables::FamilyForDeviceId(id); }

CString CSetwiseApp::FamilyForPart(const CString& part) const { return DeviceTables::FamilyForPart(part); }

// ---------------------------------------------------------------------------------------------
// New, Open, import

void CSetwiseApp::OnFileNew() {
    CResourceScope scope(&AppResources());
    CNewProjectDlg dlg;
    // Also left this way when the dialog has opened an existing project itself.
    if (dlg.DoModal() != IDOK) return;
    CString family = dlg.GetFamily(), part = dlg.GetPart();
    if (!BindFamily(family)) return;
    NewProject(part, nullptr);
}

// A new document of the part (designation with its blank), titled "Untitled " + part; an
// import's register list is handed to it before it is built.
void CSetwiseApp::NewProject(const CString& part, const std::vector<ImportedSFR>* imported) {
    CDocTemplate* t = FindTemplateByDocName(part);
    if (!t) return;
    CDocument* doc = t->CreateNewDocument();
    if (!doc) return;
    // The document gets its own copy, because importedSFRs of the application is filled again by
    // the next import.
    if (imported)
        if (auto* device = dynamic_cast<CDeviceDocument*>(doc)) device->importedSFRs = CopyImportedSFRs(*imported);
    CMDIChildWnd* frame = t->CreateNewFrame(doc);
    if (!frame) {
        // Without a frame nothing would close this document, so it is deleted here.
        delete doc;
        return;
    }
    doc->OnNewDocument();
    doc->SetTitle("Untitled " + part);
    // Last, so that the views get their first update from a document that is built and titled.
    t->InitialUpdateFrame(frame, doc, TRUE);
}

void CSetwiseApp::OnFileOpen() {
    CFileDialog d(TRUE, "tqn", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                  "Setwise Files (*.tqn)|*.tqn|All Files (*.*)|*.*|");
    if (d.DoModal() == IDOK) OpenProjectFile(d.GetPathName());
}

// The head has two forms. A first byte other than 0xFF is the id itself; 0xFF announces four more
// bytes, lowest first, so FF 0A 00 00 02 reads as 0x0200000A. A one-byte file holding 05 is
// therefore accepted. On failure id is left untouched.
bool CSetwiseApp::ReadDeviceId(const CString& path, DWORD& id) {
    // Only a regular file: a pipe or a device is refused at once.
    FILE* in = OpenRegularFile(path);
    unsigned char head[5];
    size_t got = in ? std::fread(head, 1, sizeof head, in) : 0;
    if (in) std::fclose(in);
    // A file shorter than its head cannot be opened.
    if (got == 0 || (head[0] == 0xFF && got < 5)) {
        Warn("Error: Could Not Open File.");
        return false;
    }
    // Each byte is widened to DWORD before the shift, so a high byte of 0x80 or more does not
    // overflow a signed int.
    id = head[0] != 0xFF ? DWORD(head[0])
                         : DWORD(head[1]) | DWORD(head[2]) << 8 | DWORD(head[3]) << 16 | DWORD(head[4]) << 24;
    return true;
}

void CSetwiseApp::OpenProjectFile(const CString& path) {
    DWORD id;
    if (!ReadDeviceId(path, id)) return;
    // An id without a known family ends here with BindFamily's message; a known family without a
    // template for the part gets the one below.
    if (!BindFamily(FamilyForDeviceId(id))) return;
    CDocTemplate* t = FindTemplateForDeviceId(id);
    if (!t) {
        Warn("Error: Could Not Find Specified Part Number.");
        return;
    }
    t->OpenDocumentFile(path, TRUE);
}

// The framework's recent-file commands arrive here. The steps are those of OpenProjectFile, but
// the caller gets the document, or null when a step fails.
CDocument* CSetwiseApp::OpenDocumentFile(LPCTSTR path) {
    DWORD id;
    if (!ReadDeviceId(path, id)) return nullptr;
    if (!BindFamily(FamilyForDeviceId(id))) return nullptr;
    CDocTemplate* t = FindTemplateForDeviceId(id);
    if (!t) {
        // Never handed to another part's template.
        Warn("Error: Could Not Find Specified Part Number.");
        return nullptr;
    }
    if (!t->OpenDocumentFile(path, TRUE)) return nullptr;
    // The framework activates the first open document of that path: for a project that was
    // already open, its earlier window, with the new one behind it.
    return CWinApp::OpenDocumentFile(path);
}

void CSetwiseApp::ImportXmlProject(const CString& path) {
    CString project, folder, device;
    ReadXmlConfiguration(path, project, folder, device, importedSFRs);
    if (!BindFamily(FamilyForPart(device))) return;
    // FamilyForPart takes the device name as read, while the template lookup needs it with the
    // blank.
    NewProject(device + " ", &importedSFRs);
}

// ---------------------------------------------------------------------------------------------
// About and Help

void CSetwiseApp::OnAppAbout() {
    CResourceScope scope(&AppResources());
    CAboutDlg dlg;
    dlg.DoModal();
}

void CSetwiseApp::OnHelpHelp() {
    CString path = GetModuleFileName();
    CString help = "SetwiseHelp.chm";
    // The + 1 keeps the slash, so "/opt/setwise/Setwise" leads to "/opt/setwise/SetwiseHelp.chm".
    // An empty path or one over 259 characters leaves the bare file name.
    if (path.GetLength() >= 1 && path.GetLength() <= 259) help = path.Left(path.ReverseFind('/') + 1) + help;
    CHost::Current().ShellOpen(help);
}
