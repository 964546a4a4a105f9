// The application object of Setwise.
#pragma once

#include "ImportedSFR.h"
#include "Module.h"
#include "ScaledApp.h"

#include <vector>

class CDeviceDlg;
class CPreviewPropPage;

class CSetwiseApp : public CScaledApp {
public:
    // Sizes both familyDll and the family table. An extra table row would not compile, but a
    // missing one would leave null names for BindFamily to compare.
    static constexpr int kFamilyCount = 36;

    CSetwiseApp();
    ~CSetwiseApp() override;

    // Owned here together with previewPage: created by CreatePreviewSheet and deleted in
    // ExitInstance.
    CDeviceDlg* previewSheet = nullptr;
    CPreviewPropPage* previewPage = nullptr;
    // Has no trailing slash.
    CString programFolder;
    // Slot i belongs to row i of the family table and is null until that module is loaded.
    HMODULE familyDll[kFamilyCount] = {};
    // The register list of the latest XML import.
    std::vector<ImportedSFR> importedSFRs;

    BOOL InitInstance() override;
    int ExitInstance() override;
    CDocument* OpenDocumentFile(LPCTSTR path) override;

    void CreatePreviewSheet();
    // Returns 1 when the module is bound, otherwise 0 with the user already told.
    int BindFamily(const CString& family);
    int LoadFamilyModule(const CString& path, HMODULE& slot, const CString& entry);
    void OpenProjectFile(const CString& path);
    CDocTemplate* FindTemplateByDocName(const CString& docName) const;
    CDocTemplate* FindTemplateForDeviceId(DWORD id) const;
    CString FamilyForDeviceId(DWORD id) const;
    CString FamilyForPart(const CString& part) const;
    void ImportXmlProject(const CString& path);
    void NewProject(const CString& part, const std::vector<ImportedSFR>* imported);

    void OnAppAbout();
    void OnHelpHelp();
    void OnFileNew();
    void OnFileOpen();

private:
    // Reads the device id at the head of a project file; false (after the message) when unreadable.
    bool ReadDeviceId(const CString& path, DWORD& id);
    DECLARE_MESSAGE_MAP()
};

CSetwiseApp* SetwiseApp();
