// Application object, documents, views, frames, document templates and menus.
#pragma once

#include "CArchive.h"
#include "afxwin.h"

#include <memory>
#include <vector>

class CDocument;
class CView;
class CFrameWnd;
class CMDIChildWnd;
class CMDIFrameWnd;
class CDocTemplate;
class CWinApp;
class CProfile;
class CRecentFileList;

// Standard command ids.
enum : UINT {
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_MRU_FILE1 = 57616,
    ID_FILE_MRU_FILE16 = 57631,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
    AFX_IDS_IDLEMESSAGE = 57345,
    ID_INDICATOR_CAPS = 59137,
    ID_INDICATOR_NUM = 59138,
    ID_INDICATOR_SCRL = 59139,
};

enum : UINT {
    MF_BYCOMMAND = 0x0,
    MF_ENABLED = 0x0,
    MF_UNCHECKED = 0x0,
    MF_GRAYED = 0x1,
    MF_DISABLED = 0x2,
    MF_CHECKED = 0x8,
};

// ---------------------------------------------------------------------------------------------
// Menus

class CMenu {
public:
    CMenu() = default;
    explicit CMenu(const MenuResource& resource) : m_items(resource.items) {}

    BOOL LoadMenu(UINT id);
    UINT CheckMenuItem(UINT id, UINT check);   // returns the previous state, or 0xFFFFFFFF
    UINT EnableMenuItem(UINT id, UINT enable); // likewise
    UINT GetMenuState(UINT id, UINT flags = MF_BYCOMMAND) const;
    MenuItem* Find(UINT id);
    const MenuItem* Find(UINT id) const;
    std::vector<MenuItem>& Items() { return m_items; }
    const std::vector<MenuItem>& Items() const { return m_items; }

private:
    std::vector<MenuItem> m_items;
};

// ---------------------------------------------------------------------------------------------
// Documents and views

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    ~CDocument() override;

    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(LPCTSTR path);
    virtual BOOL OnSaveDocument(LPCTSTR path);
    virtual void OnCloseDocument();
    virtual void DeleteContents() {}
    // Asks whether to save a modified document: TRUE when closing may go on.
    virtual BOOL SaveModified();
    virtual BOOL DoFileSave();
    virtual BOOL DoSave(LPCTSTR path, BOOL replace = TRUE);

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCTSTR title);
    const CString& GetPathName() const { return m_strPathName; }
    virtual void SetPathName(LPCTSTR path, BOOL addToMRU = TRUE);
    BOOL IsModified() const { return m_bModified; }
    void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    void AddView(CView* view);
    void RemoveView(CView* view);
    const std::vector<CView*>& Views() const { return m_viewList; }
    void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);

    BOOL OnCmdMsg(UINT id, int code, AFX_MSGARGS* args, bool query = false) override;
    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();

    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate = nullptr;
    std::vector<CView*> m_viewList;
    BOOL m_bModified = FALSE;
    BOOL m_bAutoDelete = TRUE;

    DECLARE_MESSAGE_MAP()
};

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    ~CView() override;
    CDocument* GetDocument() const { return m_pDocument; }
    CFrameWnd* GetParentFrame() const { return m_pFrame; }
    virtual void OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }
    virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) {}
    virtual void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) {}
    BOOL OnCmdMsg(UINT id, int code, AFX_MSGARGS* args, bool query = false) override;

    CDocument* m_pDocument = nullptr;
    CFrameWnd* m_pFrame = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Frames

class CFrameWnd : public CWnd {
    DECLARE_DYNAMIC(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* view);
    virtual CDocument* GetActiveDocument();
    virtual CFrameWnd* GetActiveFrame() { return this; }
    virtual void ActivateFrame(int cmdShow = -1);
    virtual void InitialUpdateFrame(CDocument* doc, BOOL makeVisible);
    // Updates the menu's greying and check marks from the handlers along the route.
    void UpdateMenuState(CMenu& menu);
    // The menu as the user sees it now: updated, with the recent files in place of their placeholder.
    CMenu BuildDisplayMenu();
    virtual CMenu* GetMenu();
    void SetTitle(LPCTSTR title) { m_strTitle = title; }
    CString GetTitle() const { return m_strTitle; }
    BOOL OnCmdMsg(UINT id, int code, AFX_MSGARGS* args, bool query = false) override;
    // Whether the menu as the user sees it shows the command greyed.
    bool IsCommandGreyed(UINT id);
    // Handles a command as the menu would: greyed commands do nothing. Returns whether it ran.
    BOOL RouteCommand(UINT id);

    CView* m_pViewActive = nullptr;
    CString m_strTitle;
    bool m_bAutoMenuEnable = true;
    CMenu m_menu;
    bool m_bToolBarVisible = true;
    bool m_bStatusBarVisible = true;

    // The frame whose toolbar and status bar this frame's View commands act on.
    CFrameWnd* BarFrame();
    void OnViewToolBar();
    void OnViewStatusBar();
    void OnUpdateViewToolBar(CCmdUI* ui);
    void OnUpdateViewStatusBar(CCmdUI* ui);
    DECLARE_MESSAGE_MAP()
};

class CMDIChildWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIChildWnd)
public:
    ~CMDIChildWnd() override;
    CMDIFrameWnd* GetMDIFrame() const { return m_pMDIFrame; }
    CMenu* GetMenu() override;
    void ActivateFrame(int cmdShow = -1) override;
    BOOL DestroyWindow() override;
    void MDIDestroy() { DestroyWindow(); }

    CMDIFrameWnd* m_pMDIFrame = nullptr;
    CDocTemplate* m_pTemplate = nullptr;
    std::unique_ptr<WndState> m_ownedState;
    std::unique_ptr<CView> m_view;
};

class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNAMIC(CMDIFrameWnd)
public:
    CMDIFrameWnd();
    ~CMDIFrameWnd() override;

    // Creates the frame window with the menu of resource id.
    virtual BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW, CWnd* parent = nullptr);
    virtual int OnCreate() { return 0; }
    CMDIChildWnd* MDIGetActive() const;
    void MDIActivate(CMDIChildWnd* child);
    const std::vector<CMDIChildWnd*>& Children() const { return m_children; }
    CFrameWnd* GetActiveFrame() override;
    CDocument* GetActiveDocument() override;
    CMenu* GetMenu() override;
    BOOL OnCmdMsg(UINT id, int code, AFX_MSGARGS* args, bool query = false) override;
    BOOL DestroyWindow() override;
    // A command's prompt string ("status bar text\ntool tip"), empty when it has none: from the
    // module of the active part's menu, else from the module the frame was loaded from.
    CString CommandString(UINT id) const;

    void AddChild(CMDIChildWnd* child);
    void RemoveChild(CMDIChildWnd* child);

    UINT m_nIDResource = 0;

private:
    CResourceModule* m_pModule = nullptr;
    std::unique_ptr<WndState> m_ownedState;
    std::vector<CMDIChildWnd*> m_children; // in opening order
    std::vector<CMDIChildWnd*> m_history;  // in activation order, most recent last
    CMDIChildWnd* m_active = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Document templates

class CDocTemplate : public CCmdTarget {
public:
    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };

    CDocTemplate(UINT resourceId, const CRuntimeClass* docClass, const CRuntimeClass* frameClass,
                 const CRuntimeClass* viewClass);
    ~CDocTemplate() override;

    BOOL GetDocString(CString& out, DocStringIndex index) const;
    UINT GetResourceId() const { return m_nIDResource; }
    CResourceModule* GetResourceModule() const { return m_pModule; }
    CMenu& GetSharedMenu() { return m_menu; }

    virtual CDocument* CreateNewDocument();
    virtual CMDIChildWnd* CreateNewFrame(CDocument* doc);
    virtual void InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible = TRUE);
    virtual CDocument* OpenDocumentFile(LPCTSTR path, BOOL makeVisible = TRUE);
    virtual void SetDefaultTitle(CDocument* doc);
    void AddDocument(CDocument* doc);
    void RemoveDocument(CDocument* doc);
    const std::vector<CDocument*>& Documents() const { return m_docList; }

protected:
    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    CResourceModule* m_pModule;
    CString m_strDocStrings;
    CMenu m_menu;
    std::vector<CDocument*> m_docList;
    int m_nUntitledCount = 0;
};

// Its code lives here, not in the modules that create templates: a template outlives its module.
class CMultiDocTemplate : public CDocTemplate {
public:
    using CDocTemplate::CDocTemplate;
    ~CMultiDocTemplate() override;
};

// ---------------------------------------------------------------------------------------------
// Application

class CCommandLineInfo {
public:
    enum { FileNew, FileOpen, FileNothing } m_nShellCommand = FileNew;
    CString m_strFileName;
};

class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(LPCTSTR appName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance();
    virtual CDocument* OpenDocumentFile(LPCTSTR path);

    void AddDocTemplate(CDocTemplate* t);
    const std::vector<CDocTemplate*>& DocTemplates() const { return m_templates; }
    CDocument* FindOpenDocument(LPCTSTR path) const;

    void SetRegistryKey(LPCTSTR key);
    void LoadStdProfileSettings(UINT maxMRU = 4);
    void AddToRecentFileList(LPCTSTR path);
    // File dialogs open in the folder of the last project opened or saved, else in the working
    // directory the program started in.
    CString FileDialogFolder() const;
    void NoteProjectPath(LPCTSTR path);
    CRecentFileList* GetRecentFileList() const { return m_pRecentFileList.get(); }
    CString GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR def = "");
    BOOL WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value);
    // The first argument that is no option is the file; a relative name becomes absolute.
    void ParseCommandLine(CCommandLineInfo& info);
    // Asks each modified document whether to save it; FALSE when the user cancelled.
    BOOL SaveAllModified();
    void CloseAllDocuments(BOOL endSession);

    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnAppExit();
    void OnOpenRecentFile(UINT id);
    void OnUpdateRecentFileMenu(CCmdUI* ui);

    CString m_pszAppName;
    CString m_pszRegistryKey;
    CWnd* m_pMainWnd = nullptr;
    int m_argc = 0;
    char** m_argv = nullptr;
    bool m_bExitRequested = false;

private:
    std::vector<CDocTemplate*> m_templates; // owned
    std::unique_ptr<CProfile> m_profile;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    CString m_strStartFolder;
    CString m_strProjectFolder;
    DECLARE_MESSAGE_MAP()
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
