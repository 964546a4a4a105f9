/*
 * Runs the document side of an MDI program: a template creates a document, its child frame and its
 * view together, and the application finds, opens, saves and closes documents through its
 * templates. Commands go inwards first, from the main frame to the active child's view, its
 * document and that document's template, then back out to the frames and the application. Menu
 * states are asked for along the same route. A child frame owns its view and window states and
 * deletes itself, and destroying the last frame of an auto-deleting document closes the document
 * as well.
 */
#include "afxdoc.h"

#include "FileAccess.h"
#include "Host.h"
#include "Module.h"
#include "Profile.h"

#include <algorithm>
#include <functional>
#include <cstdio>
#include <iterator>
#include <unistd.h>

namespace {
CWinApp* g_app = nullptr;

// For "/a/b.txt" the last slash is at 2, so the name starts at 3. Without a slash, -1 + 1 gives 0
// and the whole text is returned.
CString FileNameOf(const CString& path) { return path.Mid(path.ReverseFind('/') + 1); }
} // namespace

CWinApp* AfxGetApp() { return g_app; }
CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }

// ---------------------------------------------------------------------------------------------
// Menus

static MenuItem* FindItem(std::vector<MenuItem>& items, UINT id) {
    // Depth first, so the first match in menu order wins. Id 0 never matches, since separators and
    // pop-ups carry it. The result points into the vectors and is lost once items are added or
    // removed.
    for (MenuItem& m : items) {
        if (m.id == id && !m.IsPopup() && id != 0) return &m;
        if (MenuItem* sub = FindItem(m.popup, id)) return sub;
    }
    return nullptr;
}

BOOL CMenu::LoadMenu(UINT id) {
    const MenuResource* r = CResourceModule::LookupMenu(id);
    if (!r) return FALSE;
    // A copy, so checking and greying items here leaves the resource untouched.
    m_items = r->items;
    return TRUE;
}

MenuItem* CMenu::Find(UINT id) { return FindItem(m_items, id); }
// The cast only lets both versions share one search; FindItem changes nothing and the result is
// const again.
const MenuItem* CMenu::Find(UINT id) const { return FindItem(const_cast<std::vector<MenuItem>&>(m_items), id); }

// Returns the previous state, or 0xFFFFFFFF when the menu has no such command.
UINT CMenu::CheckMenuItem(UINT id, UINT check) {
    MenuItem* m = Find(id);
    if (!m) return 0xFFFFFFFF;
    UINT old = m->checked ? MF_CHECKED : MF_UNCHECKED;
    m->checked = (check & MF_CHECKED) != 0;
    return old;
}

UINT CMenu::EnableMenuItem(UINT id, UINT enable) {
    MenuItem* m = Find(id);
    if (!m) return 0xFFFFFFFF;
    UINT old = m->grayed ? MF_GRAYED : MF_ENABLED;
    // Disabled and greyed share one flag, so an item set with MF_DISABLED reads back as MF_GRAYED.
    m->grayed = (enable & (MF_GRAYED | MF_DISABLED)) != 0;
    return old;
}

// The second argument is ignored: items are looked up by id, not by position.
UINT CMenu::GetMenuState(UINT id, UINT) const {
    const MenuItem* m = Find(id);
    if (!m) return 0xFFFFFFFF;
    return (m->checked ? UINT(MF_CHECKED) : 0u) | (m->grayed ? UINT(MF_GRAYED) : 0u);
}

// ---------------------------------------------------------------------------------------------
// Documents

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
ON_COMMAND(ID_FILE_CLOSE, &CDocument::OnFileClose)
ON_COMMAND(ID_FILE_SAVE, &CDocument::OnFileSave)
ON_COMMAND(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs)
END_MESSAGE_MAP()

CDocument::CDocument() = default;

CDocument::~CDocument() {
    // Takes the document off the template's list before it is gone. The pointer is null if the
    // template was destroyed first.
    if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
}

// The emptied path makes the next save ask for a file name.
BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

// The whole file is read before the old contents are dropped, so a file that cannot be opened
// leaves the document as it was. Once loading has started, a failure leaves it empty. The path is
// not recorded here; the template does that after success.
BOOL CDocument::OnOpenDocument(LPCTSTR path) {
    FILE* in = OpenRegularFile(path);
    if (!in) {
        AfxMessageBox(FormatString("Cannot open %s.", path), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    std::vector<BYTE> bytes;
    BYTE chunk[65536];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, in)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(in);
    DeleteContents();
    CArchive ar(std::move(bytes));
    try {
        Serialize(ar);
    } catch (const CUserException&) {
        // This handler has to stand before the CException one, which would also catch the derived
        // type and show a further message.
        DeleteContents();
        return FALSE;
    } catch (const CException&) {
        DeleteContents();
        AfxMessageBox("Failed to open document.", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR path) {
    // Serialize writes into memory first, so an exception there leaves the file on disk untouched.
    // The modified flag is cleared only once the file has been replaced.
    CArchive ar;
    try {
        Serialize(ar);
    } catch (const CException&) {
        AfxMessageBox("Failed to save document.", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    if (!ReplaceFileContents(path, ar.Bytes().data(), ar.Bytes().size())) {
        AfxMessageBox("Failed to save document.", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

// A null or empty `path` asks the user for one. FALSE means nothing was saved, whether by
// cancelling or by an error, and SaveModified passes that on to stop a close.
BOOL CDocument::DoSave(LPCTSTR path, BOOL replace) {
    CString target = path ? path : "";
    if (target.IsEmpty()) {
        CFileDialog d(FALSE, nullptr, m_strTitle, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr);
        if (d.DoModal() != IDOK) return FALSE;
        target = d.GetPathName();
    }
    if (!OnSaveDocument(target)) return FALSE;
    // With `replace` FALSE the file is written as a copy and the document keeps its own name.
    if (replace) SetPathName(target);
    return TRUE;
}

BOOL CDocument::DoFileSave() { return DoSave(m_strPathName.IsEmpty() ? nullptr : m_strPathName.c_str()); }

// TRUE means the caller may go on and discard the contents: nothing had changed, the save worked,
// or the user answered No.
BOOL CDocument::SaveModified() {
    if (!IsModified()) return TRUE;
    switch (AfxMessageBox(FormatString("Save changes to %s?", m_strTitle.c_str()), MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDCANCEL: return FALSE;
    case IDYES: return DoFileSave();
    default: return TRUE;
    }
}

void CDocument::OnCloseDocument() {
    // Closing the last frame deletes the document; keep it alive until every frame is gone.
    BOOL autoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;
    // The front is read afresh each round because destroying the frame also removes the view from
    // this list.
    while (!m_viewList.empty()) {
        CView* view = m_viewList.front();
        if (CFrameWnd* frame = view->GetParentFrame())
            frame->DestroyWindow();
        else
            RemoveView(view);
    }
    m_bAutoDelete = autoDelete;
    DeleteContents();
    // Must stay the last step, and callers must not touch the document afterwards. Without
    // auto-delete it lives on, emptied.
    if (m_bAutoDelete) delete this;
}

// Also renames the frames of all views; a frame with no window attached yet only stores the title.
void CDocument::SetTitle(LPCTSTR title) {
    m_strTitle = title;
    for (CView* v : m_viewList)
        if (CFrameWnd* f = v->GetParentFrame()) {
            f->SetTitle(title);
            if (f->m_hWnd) {
                f->m_hWnd->text = title;
                AfxWindowChanged(f->m_hWnd, WC_TEXT);
            }
        }
}

// Called after a successful load or save. "/home/p/a.dat" gives the title "a.dat", becomes the
// source of the file dialog folder and, if wanted, goes to the recent files. The last two are
// skipped when there is no application object.
void CDocument::SetPathName(LPCTSTR path, BOOL addToMRU) {
    m_strPathName = path;
    SetTitle(FileNameOf(m_strPathName));
    if (!AfxGetApp()) return;
    AfxGetApp()->NoteProjectPath(m_strPathName);
    if (addToMRU) AfxGetApp()->AddToRecentFileList(m_strPathName);
}

void CDocument::AddView(CView* view) {
    m_viewList.push_back(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view) {
    m_viewList.erase(std::remove(m_viewList.begin(), m_viewList.end(), view), m_viewList.end());
    // Keeps the view's destructor from calling back into a document that no longer lists it.
    view->m_pDocument = nullptr;
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject) {
    // Walks a copy, so a view that adds or removes views in OnUpdate does not disturb the loop.
    for (CView* v : std::vector<CView*>(m_viewList))
        if (v != sender) v->OnUpdate(sender, hint, hintObject);
}

BOOL CDocument::OnCmdMsg(UINT id, int code, AFX_MSGARGS* args, bool query) {
    if (CCmdTarget::OnCmdMsg(id, code, args, query)) return TRUE;
    return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(id, code, args, query);
}

// The document may be deleted by OnCloseDocument, so nothing may follow that call.
void CDocument::OnFileClose() {
    if (!SaveModified()) return;
    OnCloseDocument();
}

void CDocument::OnFileSave() { DoFileSave(); }
// The null path brings up the file dialog even when the document already has a name.
void CDocument::OnFileSaveAs() { DoSave(nullptr); }

// ---------------------------------------------------------------------------------------------
// Views

IMPLEMENT_DYNAMIC(CView, CWnd)

CView::~CView() {
    if (m_pDocument) m_pDocument->RemoveView(this);
}

BOOL CView::OnCmdMsg(UINT id, int code, AFX_MSGARGS* args, bool query) {
    if (CWnd::OnCmdMsg(id, code, args, query)) return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(id, code, args, query);
}

// ---------------------------------------------------------------------------------------------
// Frames

IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_COMMAND(ID_VIEW_TOOLBAR, &CFrameWnd::OnViewToolBar)
ON_COMMAND(ID_VIEW_STATUS_BAR, &CFrameWnd::OnViewStatusBar)
ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, &CFrameWnd::OnUpdateViewToolBar)
ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, &CFrameWnd::OnUpdateViewStatusBar)
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd() = default;
CFrameWnd::~CFrameWnd() = default;

// The pointer changes before either view is told, so a handler that asks for the active view gets
// the new one. The old view is told first.
void CFrameWnd::SetActiveView(CView* view) {
    CView* old = m_pViewActive;
    if (old == view) return;
    m_pViewActive = view;
    if (old) old->OnActivateView(FALSE, view, old);
    if (view) view->OnActivateView(TRUE, view, old);
}

CDocument* CFrameWnd::GetActiveDocument() { return m_pViewActive ? m_pViewActive->GetDocument() : nullptr; }

// The show command is ignored; the frame is simply shown.
void CFrameWnd::ActivateFrame(int) {
    if (m_hWnd) ShowWindow(SW_SHOW);
}

void CFrameWnd::InitialUpdateFrame(CDocument* doc, BOOL makeVisible) {
    if (m_pViewActive) m_pViewActive->OnInitialUpdate();
    if (makeVisible) ActivateFrame();
}

CMenu* CFrameWnd::GetMenu() { return &m_menu; }

// Visits every item at any depth and asks the command route for its state. The stack holds
// pointers into the menu's vectors, so an update handler must not add or remove items.
void CFrameWnd::UpdateMenuState(CMenu& menu) {
    std::vector<MenuItem*> stack;
    for (MenuItem& m : menu.Items()) stack.push_back(&m);
    while (!stack.empty()) {
        MenuItem* m = stack.back();
        stack.pop_back();
        for (MenuItem& sub : m->popup) stack.push_back(&sub);
        if (m->IsPopup() || m->id == 0) continue;
        // Recent-file entries are left alone; BuildDisplayMenu settles their state.
        if (m->id >= ID_FILE_MRU_FILE1 && m->id <= ID_FILE_MRU_FILE16) continue;
        CCmdUI ui;
        ui.m_nID = m->id;
        AFX_MSGARGS args;
        args.cmdUI = &ui;
        if (OnCmdMsg(m->id, CN_UPDATE_COMMAND_UI, &args)) {
            if (ui.m_bEnableSet) m->grayed = !ui.m_bEnabled;
            if (ui.m_bCheckSet) m->checked = ui.m_nCheck != 0;
            if (ui.m_bTextSet) m->text = ui.m_text;
            // An explicit Enable call by the handler outranks automatic greying. A handler that
            // sets only the check mark still falls through to the test below.
            if (ui.m_bEnableSet || !m_bAutoMenuEnable) continue;
        }
        // Asks with `query` set whether something along the route takes the command, and greys the
        // item if nothing does.
        if (m_bAutoMenuEnable) m->grayed = !OnCmdMsg(m->id, CN_COMMAND, nullptr, true);
    }
}

BOOL CFrameWnd::OnCmdMsg(UINT id, int code, AFX_MSGARGS* args, bool query) {
    if (m_pViewActive && m_pViewActive->OnCmdMsg(id, code, args, query)) return TRUE;
    return CWnd::OnCmdMsg(id, code, args, query);
}

// States are refreshed in the frame's own menu, but the recent files are expanded only in a copy.
// That keeps the placeholder for the next call, when the list may have changed.
CMenu CFrameWnd::BuildDisplayMenu() {
    CMenu* menu = GetMenu();
    if (!menu) return CMenu();
    UpdateMenuState(*menu);
    CMenu shown = *menu;
    // The recent-file placeholder becomes the list of recent files.
    CRecentFileList* mru = AfxGetApp() ? AfxGetApp()->GetRecentFileList() : nullptr;
    // A std::function, because the lambda has to call itself for nested pop-ups.
    std::function<void(std::vector<MenuItem>&)> expand = [&](std::vector<MenuItem>& items) {
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].IsPopup()) {
                expand(items[i].popup);
                continue;
            }
            if (items[i].id != ID_FILE_MRU_FILE1) continue;
            if (!mru || mru->GetCount() == 0) {
                items[i].grayed = true;
                continue;
            }
            std::vector<MenuItem> entries;
            // Three recent files become entries numbered 1 to 3, with ids running from
            // ID_FILE_MRU_FILE1 to that plus 2; OnOpenRecentFile turns the id back into an index.
            for (int k = 0; k < mru->GetCount(); ++k)
                entries.push_back(menu::Item(ID_FILE_MRU_FILE1 + UINT(k), FormatString("&%d %s", k + 1, (*mru)[k].c_str())));
            items.erase(items.begin() + long(i));
            items.insert(items.begin() + long(i), entries.begin(), entries.end());
            // Steps over the inserted entries: three of them at index 2 move i to 4, and the loop
            // goes on at 5. The list is not empty here, so size() - 1 cannot wrap.
            i += entries.size() - 1;
        }
    };
    expand(shown.Items());
    return shown;
}

// Judged on the menu as shown: the recent files replace their greyed placeholder, whose id is
// that of the first recent file.
bool CFrameWnd::IsCommandGreyed(UINT id) {
    CMenu shown = BuildDisplayMenu();
    const MenuItem* m = shown.Find(id);
    // A command that is not in the menu counts as not greyed and can still be routed.
    return m && m->grayed;
}

// Refreshes the menu state first, so a command obeys the same greying wherever it was issued.
BOOL CFrameWnd::RouteCommand(UINT id) {
    if (IsCommandGreyed(id)) return FALSE;
    BOOL handled = OnCmdMsg(id, CN_COMMAND, nullptr);
    AfxPumpPostedMessages();
    return handled;
}

// The bars belong to the main window: a part window's View menu shows and toggles those.
CFrameWnd* CFrameWnd::BarFrame() {
    if (auto* child = dynamic_cast<CMDIChildWnd*>(this))
        if (child->m_pMDIFrame) return child->m_pMDIFrame;
    return this;
}

void CFrameWnd::OnViewToolBar() {
    CFrameWnd* f = BarFrame();
    f->m_bToolBarVisible = !f->m_bToolBarVisible;
    AfxWindowChanged(f->m_hWnd, WC_STYLE);
}
void CFrameWnd::OnViewStatusBar() {
    CFrameWnd* f = BarFrame();
    f->m_bStatusBarVisible = !f->m_bStatusBarVisible;
    AfxWindowChanged(f->m_hWnd, WC_STYLE);
}
void CFrameWnd::OnUpdateViewToolBar(CCmdUI* ui) { ui->SetCheck(BarFrame()->m_bToolBarVisible); }
void CFrameWnd::OnUpdateViewStatusBar(CCmdUI* ui) { ui->SetCheck(BarFrame()->m_bStatusBarVisible); }

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

CMDIChildWnd::~CMDIChildWnd() {
    // Detaching comes first so that the window object does not point at a destroyed state.
    Detach();
    m_ownedState.reset();
}

// All frames of one template share its menu, so check marks and greying hold only for the frame
// that refreshed them last.
CMenu* CMDIChildWnd::GetMenu() { return m_pTemplate ? &m_pTemplate->GetSharedMenu() : &m_menu; }

void CMDIChildWnd::ActivateFrame(int cmdShow) {
    CFrameWnd::ActivateFrame(cmdShow);
    if (m_pMDIFrame) m_pMDIFrame->MDIActivate(this);
}

// Ends by deleting the frame, so the caller must not use it afterwards; the order of the steps
// matters throughout.
BOOL CMDIChildWnd::DestroyWindow() {
    // Done while the view still exists, because RemoveChild tells it that it is being deactivated.
    if (m_pMDIFrame) m_pMDIFrame->RemoveChild(this);
    // Fetched now, since RemoveView clears the view's link to its document.
    CDocument* doc = m_view ? m_view->GetDocument() : nullptr;
    if (m_view) {
        if (doc) doc->RemoveView(m_view.get());
        m_pViewActive = nullptr;
        m_view->Detach();
        m_view.reset();
    }
    if (m_ownedState) {
        // The host is told while the states still exist, first the frame's and then those of its
        // direct children.
        CHost::Current().WindowDestroyed(m_ownedState.get());
        for (auto& c : m_ownedState->children) CHost::Current().WindowDestroyed(c.get());
    }
    Detach();
    m_ownedState.reset();
    // The last view of a document takes the document with it.
    if (doc && doc->Views().empty() && doc->m_bAutoDelete) doc->OnCloseDocument();
    delete this;
    return TRUE;
}

IMPLEMENT_DYNAMIC(CMDIFrameWnd, CFrameWnd)

CMDIFrameWnd::CMDIFrameWnd() = default;

CMDIFrameWnd::~CMDIFrameWnd() { DestroyWindow(); }

// One resource id names both the menu and the title string. Fails when there is no such menu or
// when OnCreate returns -1. The module current now is kept for CommandString.
BOOL CMDIFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd*) {
    m_nIDResource = resourceId;
    m_pModule = CResourceModule::Current();
    if (!m_menu.LoadMenu(resourceId)) return FALSE;
    m_ownedState = std::make_unique<WndState>();
    m_ownedState->kind = WndKind::Frame;
    m_ownedState->id = resourceId;
    m_ownedState->style = style;
    m_ownedState->text = CResourceModule::LookupString(resourceId);
    m_ownedState->visible = false; // shown by ShowWindow
    m_strTitle = m_ownedState->text;
    // Attached before OnCreate, so that the handler already has a window state to work with.
    Attach(m_ownedState.get());
    if (OnCreate() == -1) {
        Detach();
        m_ownedState.reset();
        return FALSE;
    }
    return TRUE;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const { return m_active; }

// A null `child` leaves no window active. Activating the one that is already active does nothing,
// so views get no repeated notices.
void CMDIFrameWnd::MDIActivate(CMDIChildWnd* child) {
    if (m_active == child) return;
    CMDIChildWnd* old = m_active;
    m_active = child;
    if (child) {
        // The history holds each child once, latest last: with A, B, C, activating A gives B, C,
        // A. RemoveChild picks the next window from its end.
        m_history.erase(std::remove(m_history.begin(), m_history.end(), child), m_history.end());
        m_history.push_back(child);
    }
    CView* oldView = old ? old->GetActiveView() : nullptr;
    CView* newView = child ? child->GetActiveView() : nullptr;
    if (oldView) oldView->OnActivateView(FALSE, newView, oldView);
    if (newView) newView->OnActivateView(TRUE, newView, oldView);
    AfxWindowChanged(m_hWnd, WC_SELECTION);
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame() { return m_active ? static_cast<CFrameWnd*>(m_active) : this; }

CDocument* CMDIFrameWnd::GetActiveDocument() { return m_active ? m_active->GetActiveDocument() : nullptr; }

CMenu* CMDIFrameWnd::GetMenu() { return m_active ? m_active->GetMenu() : &m_menu; }

// The active part's module comes first, then the main window's own. The general lookup serves only
// a frame with no module, since it could return another module's text for the same id.
CString CMDIFrameWnd::CommandString(UINT id) const {
    CDocTemplate* part = m_active ? m_active->m_pTemplate : nullptr;
    for (CResourceModule* m : {part ? part->GetResourceModule() : nullptr, m_pModule})
        if (const CString* s = m ? m->FindString(id) : nullptr) return *s;
    return m_pModule ? CString() : CResourceModule::LookupString(id);
}

// The active child is asked first, then this frame, then the application. The first that handles
// the command ends the search.
BOOL CMDIFrameWnd::OnCmdMsg(UINT id, int code, AFX_MSGARGS* args, bool query) {
    if (m_active && m_active->OnCmdMsg(id, code, args, query)) return TRUE;
    if (CFrameWnd::OnCmdMsg(id, code, args, query)) return TRUE;
    return AfxGetApp() && AfxGetApp()->OnCmdMsg(id, code, args, query);
}

// Only links the child in; it becomes active later, through ActivateFrame.
void CMDIFrameWnd::AddChild(CMDIChildWnd* child) {
    child->m_pMDIFrame = this;
    m_children.push_back(child);
    AfxWindowChanged(m_hWnd, WC_CHILDREN);
}

void CMDIFrameWnd::RemoveChild(CMDIChildWnd* child) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    m_children.erase(it);
    // Removed from the history before a successor is chosen, so the closing window cannot be
    // activated again.
    m_history.erase(std::remove(m_history.begin(), m_history.end(), child), m_history.end());
    if (m_active == child) {
        // The window active before it becomes active again, as the MDI area does.
        m_active = nullptr;
        // The old view is told here because MDIActivate, starting from no active window, will not
        // do it. With history A, B, C, closing C then activates B.
        if (CView* v = child->GetActiveView()) v->OnActivateView(FALSE, nullptr, v);
        if (!m_history.empty()) MDIActivate(m_history.back());
    }
    child->m_pMDIFrame = nullptr;
    AfxWindowChanged(m_hWnd, WC_CHILDREN | WC_SELECTION);
}

// The loop ends because each child takes itself off the list through RemoveChild. A later call,
// such as the one from the destructor, finds no children and no state.
BOOL CMDIFrameWnd::DestroyWindow() {
    while (!m_children.empty()) m_children.back()->DestroyWindow();
    if (m_ownedState) CHost::Current().WindowDestroyed(m_ownedState.get());
    Detach();
    m_ownedState.reset();
    return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Document templates

CDocTemplate::CDocTemplate(UINT resourceId, const CRuntimeClass* docClass, const CRuntimeClass* frameClass,
                           const CRuntimeClass* viewClass)
    : m_nIDResource(resourceId), m_pDocClass(docClass), m_pFrameClass(frameClass), m_pViewClass(viewClass),
      m_pModule(CResourceModule::Current()) {
    CResourceScope scope(m_pModule);
    m_strDocStrings = CResourceModule::LookupString(resourceId);
    m_menu.LoadMenu(resourceId);
}

CDocTemplate::~CDocTemplate() {
    // Documents can outlive the template; the cleared pointer keeps their destructors from calling
    // back into it.
    for (CDocument* d : std::vector<CDocument*>(m_docList)) d->m_pDocTemplate = nullptr;
}

CMultiDocTemplate::~CMultiDocTemplate() = default;

// The string holds fields separated by newlines, counted from 0. In "\nPart\nPart files" index 1
// starts at 1, ends before the newline at 5 and gives "Part"; index 3 runs out of newlines and
// fails. An empty field also returns FALSE.
BOOL CDocTemplate::GetDocString(CString& out, DocStringIndex index) const {
    out.Empty();
    int field = 0, start = 0;
    const CString& s = m_strDocStrings;
    while (field < int(index)) {
        int nl = s.Find('\n', start);
        if (nl < 0) return FALSE;
        start = nl + 1;
        ++field;
    }
    int end = s.Find('\n', start);
    out = end < 0 ? s.Mid(start) : s.Mid(start, end - start);
    return !out.IsEmpty();
}

void CDocTemplate::AddDocument(CDocument* doc) {
    doc->m_pDocTemplate = this;
    m_docList.push_back(doc);
}

void CDocTemplate::RemoveDocument(CDocument* doc) {
    m_docList.erase(std::remove(m_docList.begin(), m_docList.end(), doc), m_docList.end());
    doc->m_pDocTemplate = nullptr;
}

CDocument* CDocTemplate::CreateNewDocument() {
    // Makes the module that was current when the template was built current again, so resource ids
    // used during creation resolve there first.
    CResourceScope scope(m_pModule);
    CObject* o = m_pDocClass ? m_pDocClass->CreateObject() : nullptr;
    auto* doc = dynamic_cast<CDocument*>(o);
    if (!doc) {
        delete o;
        return nullptr;
    }
    AddDocument(doc);
    return doc;
}

// Needs an MDI main window. If that, the frame or the view is missing, whatever was created is
// deleted and null is returned; the document stays with the caller.
CMDIChildWnd* CDocTemplate::CreateNewFrame(CDocument* doc) {
    CResourceScope scope(m_pModule);
    auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    CObject* fo = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
    auto* frame = dynamic_cast<CMDIChildWnd*>(fo);
    CObject* vo = m_pViewClass ? m_pViewClass->CreateObject() : nullptr;
    auto* view = dynamic_cast<CView*>(vo);
    if (!main || !frame || !view) {
        delete fo;
        delete vo;
        return nullptr;
    }
    frame->m_pTemplate = this;
    frame->m_ownedState = std::make_unique<WndState>();
    WndState* fs = frame->m_ownedState.get();
    fs->kind = WndKind::Frame;
    fs->id = m_nIDResource;
    fs->text = doc ? doc->GetTitle() : CString();
    fs->visible = false;
    frame->Attach(fs);
    auto vs = std::make_unique<WndState>();
    vs->kind = WndKind::Window;
    vs->id = 0xE900;
    vs->parent = fs;
    view->Attach(vs.get());
    fs->children.push_back(std::move(vs));
    // The frame owns the view; the document keeps only a plain pointer to it.
    frame->m_view.reset(view);
    view->m_pFrame = frame;
    if (doc) doc->AddView(view);
    // Set directly, so the view gets no activation notice until the main frame activates this
    // child.
    frame->m_pViewActive = view;
    main->AddChild(frame);
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible) {
    CResourceScope scope(m_pModule);
    frame->InitialUpdateFrame(doc, makeVisible);
}

void CDocTemplate::SetDefaultTitle(CDocument* doc) {
    CString name;
    // The counter belongs to the template: with the name "Part" and the counter at 2, the title is
    // "Part3". A template without a name gives "Untitled" and does not count.
    if (GetDocString(name, docName))
        name.AppendFormat("%d", ++m_nUntitledCount);
    else
        name = "Untitled";
    doc->SetTitle(name);
}

// A null `path` makes a new document. Null is returned on failure.
CDocument* CDocTemplate::OpenDocumentFile(LPCTSTR path, BOOL makeVisible) {
    CResourceScope scope(m_pModule);
    CDocument* doc = CreateNewDocument();
    if (!doc) return nullptr;
    CMDIChildWnd* frame = CreateNewFrame(doc);
    if (!frame) {
        // No frame holds the document yet, so it is deleted directly. In the failures further
        // down, destroying the frame takes an auto-deleting document with it.
        delete doc;
        return nullptr;
    }
    if (!path) {
        SetDefaultTitle(doc);
        if (!doc->OnNewDocument()) {
            frame->DestroyWindow();
            return nullptr;
        }
    } else {
        if (!doc->OnOpenDocument(path)) {
            frame->DestroyWindow();
            return nullptr;
        }
        // Only after loading has worked, so a file that fails to open does not enter the recent
        // list.
        doc->SetPathName(path);
    }
    // Last, so that the view's first update finds the contents and title in place.
    InitialUpdateFrame(frame, doc, makeVisible);
    return doc;
}

// ---------------------------------------------------------------------------------------------
// Application

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
ON_COMMAND_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, &CWinApp::OnOpenRecentFile)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR appName) : m_pszAppName(appName ? appName : ""), m_strStartFolder(GetCurrentDirectory()) {
    g_app = this;
}

CWinApp::~CWinApp() {
    for (CDocTemplate* t : m_templates) delete t;
    if (g_app == this) g_app = nullptr;
}

int CWinApp::ExitInstance() {
    if (m_pRecentFileList) m_pRecentFileList->WriteList();
    return 0;
}

// The application takes ownership and deletes the template in its destructor. Order counts: new
// files and files not yet open go to the first template.
void CWinApp::AddDocTemplate(CDocTemplate* t) { m_templates.push_back(t); }

// Compares the path text, so one file reached under two spellings counts as two documents.
CDocument* CWinApp::FindOpenDocument(LPCTSTR path) const {
    for (CDocTemplate* t : m_templates)
        for (CDocument* d : t->Documents())
            if (d->GetPathName() == path) return d;
    return nullptr;
}

// A document that is already open is brought forward instead of being loaded twice, and is
// returned as a success.
CDocument* CWinApp::OpenDocumentFile(LPCTSTR path) {
    if (CDocument* open = FindOpenDocument(path)) {
        for (CView* v : open->Views())
            if (CFrameWnd* f = v->GetParentFrame()) f->ActivateFrame();
        return open;
    }
    if (m_templates.empty()) return nullptr;
    return m_templates.front()->OpenDocumentFile(path);
}

void CWinApp::SetRegistryKey(LPCTSTR key) { m_pszRegistryKey = key; }

// The registry key has to be set beforehand, since the profile is built from it here. With
// `maxMRU` 0 there is no recent-file list, and its users check for that.
void CWinApp::LoadStdProfileSettings(UINT maxMRU) {
    m_profile = std::make_unique<CProfile>(m_pszRegistryKey, m_pszAppName);
    if (maxMRU) {
        // The list keeps a reference to the profile, which therefore has to outlive it.
        m_pRecentFileList = std::make_unique<CRecentFileList>(*m_profile, int(maxMRU));
        m_pRecentFileList->ReadList();
    }
}

CString CWinApp::FileDialogFolder() const {
    return m_strProjectFolder.IsEmpty() ? m_strStartFolder : m_strProjectFolder;
}

// "/a/b.dat" gives "/a" and a bare "b.dat" gives the current directory. For "/b.dat" the part
// before the slash is empty, which FileDialogFolder would take as no folder, so "/" is stored.
void CWinApp::NoteProjectPath(LPCTSTR path) {
    CString p = path;
    int slash = p.ReverseFind('/');
    if (slash < 0)
        m_strProjectFolder = GetCurrentDirectory();
    else
        m_strProjectFolder = slash == 0 ? CString("/") : p.Left(slash);
}

void CWinApp::AddToRecentFileList(LPCTSTR path) {
    if (!m_pRecentFileList) return;
    m_pRecentFileList->Add(path);
    m_pRecentFileList->WriteList();
}

// Before LoadStdProfileSettings there is no profile: reads give the default and writes return
// FALSE.
CString CWinApp::GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR def) {
    return m_profile ? m_profile->GetProfileString(section, entry, def) : CString(def);
}

BOOL CWinApp::WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value) {
    return m_profile && m_profile->WriteProfileString(section, entry, value);
}

// Takes the first argument that does not start with '-' as the file to open and ignores the rest.
// Started in /home/p, "a.dat" becomes "/home/p/a.dat"; if the directory cannot be read, the name
// is used as given.
void CWinApp::ParseCommandLine(CCommandLineInfo& info) {
    for (int i = 1; i < m_argc; ++i) {
        const char* a = m_argv[i];
        if (a[0] == '-') continue;
        // Named relative to where the user started the program, whatever the program's own
        // current directory becomes later.
        CString cwd = a[0] == '/' ? CString() : GetCurrentDirectory();
        info.m_strFileName = cwd.IsEmpty() ? CString(a) : cwd + "/" + a;
        info.m_nShellCommand = CCommandLineInfo::FileOpen;
        break;
    }
}

// Stops at the first document whose save fails or is cancelled. Those saved before it stay saved,
// and none is closed.
BOOL CWinApp::SaveAllModified() {
    for (CDocTemplate* t : m_templates)
        for (CDocument* d : std::vector<CDocument*>(t->Documents()))
            if (!d->SaveModified()) return FALSE;
    return TRUE;
}

// Asks nothing about unsaved changes. The loop relies on each close deleting the document, whose
// destructor takes it off the template's list.
void CWinApp::CloseAllDocuments(BOOL) {
    for (CDocTemplate* t : m_templates)
        while (!t->Documents().empty()) t->Documents().front()->OnCloseDocument();
}

void CWinApp::OnFileNew() {
    if (!m_templates.empty()) m_templates.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen() {
    CFileDialog d(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "All Files (*.*)|*.*|");
    if (d.DoModal() == IDOK) OpenDocumentFile(d.GetPathName());
}

void CWinApp::OnFilePrintSetup() { CHost::Current().PrintSetup(); }

void CWinApp::OnAppExit() {
    // Every document is asked about before any is closed, so a cancel leaves them all open.
    if (!SaveAllModified()) return;
    CloseAllDocuments(FALSE);
    m_bExitRequested = true;
    CHost::Current().ExitRequested();
}

void CWinApp::OnOpenRecentFile(UINT id) {
    int index = int(id - ID_FILE_MRU_FILE1);
    if (!m_pRecentFileList || index >= m_pRecentFileList->GetCount()) return;
    // Copied first, because a successful open moves the entry to the front and `index` then names
    // another file. A failed open leaves the order alone, so `index` still fits the entry to
    // remove.
    CString path = (*m_pRecentFileList)[index];
    if (!OpenDocumentFile(path)) {
        m_pRecentFileList->Remove(index);
        m_pRecentFileList->WriteList();
    }
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* ui) { ui->Enable(m_pRecentFileList && m_pRecentFileList->GetCount() > 0); }
