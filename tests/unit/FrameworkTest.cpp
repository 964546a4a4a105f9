// Message maps, command routing, menus and document templates of the framework layer.
#include "TestFolders.h"
#include "TestHost.h"
#include "afxdoc.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// Log shared by the handlers and tests here. A handler appends one token ending in a semicolon,
// and a test clears the string before it acts, then compares the whole text. That checks which
// handler ran, how often and in what order.
std::string g_calls;

class CBaseTarget : public CCmdTarget {
public:
    void OnA() { g_calls += "base.A;"; }
    void OnRange(UINT id) { g_calls += "base.range" + std::to_string(id) + ";"; }
    void OnChange() { g_calls += "base.change;"; }
    void OnClicked() { g_calls += "base.clicked;"; }
    void OnUpdateA(CCmdUI* ui) {
        g_calls += "base.updateA;";
        ui->SetCheck(1);
    }
    DECLARE_MESSAGE_MAP()
};

// Both ends of a command range belong to it: the test gets 200 and 210 handled, while 199 and 211
// are not. Entries 300 and 301 also depend on the notification code, so the same id with another
// code finds nothing.
BEGIN_MESSAGE_MAP(CBaseTarget, CCmdTarget)
ON_COMMAND(100, &CBaseTarget::OnA)
ON_COMMAND_RANGE(200, 210, &CBaseTarget::OnRange)
ON_EN_CHANGE(300, &CBaseTarget::OnChange)
ON_BN_CLICKED(301, &CBaseTarget::OnClicked)
ON_UPDATE_COMMAND_UI(100, &CBaseTarget::OnUpdateA)
END_MESSAGE_MAP()

class CDerivedTarget : public CBaseTarget {
public:
    // Hides the base method but does not override it, since OnA is not virtual. Which one runs is
    // decided by the map entry found first, so the derived map needs its own entry for 100.
    void OnA() { g_calls += "derived.A;"; }
    void OnRangeHigh(UINT id) { g_calls += "derived.range" + std::to_string(id) + ";"; }
    DECLARE_MESSAGE_MAP()
};

// The inner range 205 to 206 lies within the base's 200 to 210, so 205 reaches OnRangeHigh while
// 207 falls through to the base. The test sends CN_COMMAND and still expects this BN_CLICKED entry
// to answer, because MFC gives both codes the value 0.
BEGIN_MESSAGE_MAP(CDerivedTarget, CBaseTarget)
ON_COMMAND(100, &CDerivedTarget::OnA)
ON_CONTROL_RANGE(BN_CLICKED, 205, 206, &CDerivedTarget::OnRangeHigh)
END_MESSAGE_MAP()

} // namespace

TEST(MessageMap, DispatchFollowsTheClassChainAndIdRanges) {
    struct Case {
        bool derived;
        UINT id;
        int code;
        bool handled;
        const char* calls;
    } cases[] = {
        {false, 100, CN_COMMAND, true, "base.A;"},
        {true, 100, CN_COMMAND, true, "derived.A;"},  // a derived entry hides the base's
        {false, 199, CN_COMMAND, false, ""},
        {false, 200, CN_COMMAND, true, "base.range200;"},
        {false, 210, CN_COMMAND, true, "base.range210;"},
        {false, 211, CN_COMMAND, false, ""},
        {true, 205, CN_COMMAND, true, "derived.range205;"},
        {true, 207, CN_COMMAND, true, "base.range207;"},
        {false, 300, EN_CHANGE, true, "base.change;"},
        {false, 300, CN_COMMAND, false, ""},          // a click is not a change
        {false, 301, BN_CLICKED, true, "base.clicked;"},
        {false, 301, EN_CHANGE, false, ""},
        {false, 302, BN_CLICKED, false, ""},
    };
    for (const Case& c : cases) {
        CBaseTarget base;
        CDerivedTarget derived;
        // Both arms are lvalues, so the reference binds to the real object without a copy, and the
        // dispatch starts at the map of the object's own class.
        CCmdTarget& t = c.derived ? static_cast<CCmdTarget&>(derived) : base;
        g_calls.clear();
        EXPECT_EQ(bool(t.OnCmdMsg(c.id, c.code, nullptr)), c.handled) << c.id << " " << c.code;
        EXPECT_EQ(g_calls, c.calls) << c.id << " " << c.code;
        // A query reports the same without calling anything.
        g_calls.clear();
        EXPECT_EQ(bool(t.OnCmdMsg(c.id, c.code, nullptr, true)), c.handled);
        EXPECT_EQ(g_calls, "");
    }
}

// Id 100 has an entry in the derived map too, but for the command code. The lookup for the update
// code therefore goes on to the base map, whose handler sets the check to 1. Id 101 has no update
// entry in either map, so the call returns false.
TEST(MessageMap, UpdateHandlersFillTheCommandUi) {
    CDerivedTarget t;
    CCmdUI ui;
    AFX_MSGARGS args;
    args.cmdUI = &ui;
    g_calls.clear();
    EXPECT_TRUE(t.OnCmdMsg(100, CN_UPDATE_COMMAND_UI, &args));
    EXPECT_EQ(g_calls, "base.updateA;");
    EXPECT_TRUE(ui.m_bCheckSet);
    EXPECT_EQ(ui.m_nCheck, 1);
    EXPECT_FALSE(t.OnCmdMsg(101, CN_UPDATE_COMMAND_UI, &args));
}

// ---------------------------------------------------------------------------------------------
// Routing through view, document, frame and application

namespace {

// kTemplate numbers the document template, its string and its menu alike, so the three must stay
// equal. kMainMenu does the same for the frame's string and menu.
enum : UINT { kTemplate = 7001, kMainMenu = 7000 };
// CMD_BOTH is mapped in view and document, to show which one wins. CMD_NOBODY is in no map here,
// and CMD_CHECK has an update handler but no command handler.
enum : UINT { CMD_VIEW = 101, CMD_DOC = 102, CMD_BOTH = 103, CMD_APP = 104, CMD_NOBODY = 105, CMD_CHECK = 106 };

class CRouteDoc : public CDocument {
    DECLARE_DYNCREATE(CRouteDoc)
public:
    void OnDoc() { g_calls += "doc;"; }
    void OnBoth() { g_calls += "doc.both;"; }
    // Reads one int when loading and does nothing when storing. A file holding fewer than four
    // bytes fails inside the read, before the value is tested; a file holding -1 is refused by the
    // document itself.
    void Serialize(CArchive& ar) override {
        if (ar.IsLoading()) {
            int v;
            ar >> v;
            if (v == -1) {
                ::MessageBox(nullptr, "refused", "", MB_OK);
                // The message box comes first and the exception after it, so the user has already
                // been told when the open is abandoned. The last test relies on this to expect a
                // single box for a refused file.
                throw CUserException();
            }
        }
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CRouteDoc, CDocument)
BEGIN_MESSAGE_MAP(CRouteDoc, CDocument)
ON_COMMAND(CMD_DOC, &CRouteDoc::OnDoc)
ON_COMMAND(CMD_BOTH, &CRouteDoc::OnBoth)
END_MESSAGE_MAP()

class CRouteView : public CView {
    DECLARE_DYNCREATE(CRouteView)
public:
    // The document title goes into the token, so a test can tell which of several windows got the
    // command, not just that some view did.
    void OnView() { g_calls += "view:" + GetDocument()->GetTitle().str() + ";"; }
    void OnBoth() { g_calls += "view.both;"; }
    // The check follows the title, so the same menu shows a mark with the document "second" active
    // and none with "first".
    void OnUpdateCheck(CCmdUI* ui) { ui->SetCheck(GetDocument()->GetTitle() == "second"); }
    // Logs the title as it is at the moment of activation. For a new document that is still the
    // default one, because NewDoc sets the title after the window has opened.
    void OnActivateView(BOOL activate, CView*, CView*) override {
        g_calls += (activate ? "activate:" : "deactivate:") + GetDocument()->GetTitle().str() + ";";
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CRouteView, CView)
BEGIN_MESSAGE_MAP(CRouteView, CView)
ON_COMMAND(CMD_VIEW, &CRouteView::OnView)
ON_COMMAND(CMD_BOTH, &CRouteView::OnBoth)
ON_UPDATE_COMMAND_UI(CMD_CHECK, &CRouteView::OnUpdateCheck)
END_MESSAGE_MAP()

class CRouteApp : public CWinApp {
public:
    void OnApp() { g_calls += "app;"; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CRouteApp, CWinApp)
ON_COMMAND(CMD_APP, &CRouteApp::OnApp)
END_MESSAGE_MAP()

struct RoutingFixture : ::testing::Test {
    RecordingHost host;
    CResourceModule module{"RoutingTest"};
    CRouteApp app;
    // Created in SetUp and deleted in TearDown, unlike the template, which is handed to app
    // through AddDocTemplate and not deleted here.
    CMDIFrameWnd* main = nullptr;
    CDocTemplate* tmpl = nullptr;

    void SetUp() override {
        // The fields are separated by newlines: an empty window title, the document name "Part01 "
        // and the file-new name "Part01". The trailing space matters, as numbering the first new
        // document then gives "Part01 1".
        module.AddString(kTemplate, "\nPart01 \nPart01");
        module.AddString(kMainMenu, "Main");
        using namespace menu;
        // The last arguments of Item are the checked and greyed marks of the resource. Check
        // starts checked and Recent File starts greyed, so the menu test can see whether update
        // handling changes or keeps those marks.
        module.AddMenu({kTemplate,
                        {Popup("&File", {Item(CMD_VIEW, "View"), Item(CMD_DOC, "Doc"), Separator(),
                                         Item(ID_FILE_MRU_FILE1, "Recent File", false, true)}),
                         Popup("&Options", {Item(CMD_APP, "App"), Item(CMD_NOBODY, "Nobody"),
                                            Item(CMD_CHECK, "Check", true)})}});
        module.AddMenu({kMainMenu, {Popup("&File", {Item(CMD_APP, "App"), Item(CMD_VIEW, "View")})}});
        CResourceModule::Register(&module);
        // The scope lasts until SetUp returns, so it covers both LoadFrame and the template's
        // constructor, which are given bare ids and no module.
        CResourceScope scope(&module);
        main = new CMDIFrameWnd;
        // A failed assertion leaves SetUp at once and skips the test body, but GoogleTest still
        // runs TearDown, which then deletes the frame allocated above.
        ASSERT_TRUE(main->LoadFrame(kMainMenu));
        app.m_pMainWnd = main;
        tmpl = new CMultiDocTemplate(kTemplate, RUNTIME_CLASS(CRouteDoc), RUNTIME_CLASS(CMDIChildWnd),
                                     RUNTIME_CLASS(CRouteView));
        app.AddDocTemplate(tmpl);
        g_calls.clear();
    }
    void TearDown() override {
        // The frame goes before the module is unregistered, so the windows do not outlive the
        // registration of the menus and strings they were built from.
        delete main;
        CResourceModule::Unregister(&module);
    }
    CDocument* NewDoc(const char* title) {
        // A null path creates a new, untitled document and activates its window. The title given
        // by the caller is set afterwards, so the activation is logged under the default name.
        CDocument* d = tmpl->OpenDocumentFile(nullptr);
        d->SetTitle(title);
        return d;
    }
};

} // namespace

TEST_F(RoutingFixture, CommandsTravelViewDocumentFrameApplication) {
    EXPECT_EQ(main->GetMenu()->Find(CMD_DOC), nullptr); // no document: the frame's own menu
    NewDoc("first");
    NewDoc("second");
    struct Case {
        UINT id;
        bool handled;
        const char* calls;
    } cases[] = {
        {CMD_VIEW, true, "view:second;"},
        {CMD_DOC, true, "doc;"},
        {CMD_BOTH, true, "view.both;"},
        {CMD_APP, true, "app;"},
        {CMD_NOBODY, false, ""},
    };
    // The window opened last is active, so CMD_VIEW reaches "second". CMD_BOTH stops at the view
    // and the document is not asked; CMD_APP finds no handler before the application.
    for (const Case& c : cases) {
        g_calls.clear();
        EXPECT_EQ(bool(main->RouteCommand(c.id)), c.handled) << c.id;
        EXPECT_EQ(g_calls, c.calls) << c.id;
    }
    main->MDIActivate(main->Children()[0]);
    g_calls.clear();
    main->RouteCommand(CMD_VIEW);
    EXPECT_EQ(g_calls, "view:first;");
}

TEST_F(RoutingFixture, MenusGreyUnhandledCommandsAndFollowUpdateHandlers) {
    NewDoc("first");
    // The menu is returned by value and reflects the state at the time of the call, so it has to
    // be built again after another document becomes active.
    CMenu shown = main->BuildDisplayMenu();
    EXPECT_FALSE(shown.Find(CMD_VIEW)->grayed);
    EXPECT_FALSE(shown.Find(CMD_APP)->grayed);
    EXPECT_TRUE(shown.Find(CMD_NOBODY)->grayed);
    EXPECT_FALSE(shown.Find(CMD_CHECK)->checked); // the update handler clears the resource's mark
    EXPECT_TRUE(shown.Find(ID_FILE_MRU_FILE1)->grayed);
    NewDoc("second");
    EXPECT_TRUE(main->BuildDisplayMenu().Find(CMD_CHECK)->checked);
    // A greyed command does not run from the menu.
    g_calls.clear();
    EXPECT_FALSE(main->RouteCommand(CMD_NOBODY));
    // Marks set in code stay where no update handler speaks.
    tmpl->GetSharedMenu().CheckMenuItem(CMD_APP, MF_CHECKED);
    EXPECT_TRUE(main->BuildDisplayMenu().Find(CMD_APP)->checked);
}

TEST_F(RoutingFixture, ActivationAndClosing) {
    EXPECT_EQ(main->GetSafeHwnd(), main->m_hWnd);
    EXPECT_EQ(CWnd().GetSafeHwnd(), nullptr);
    CDocument* first = NewDoc("first");
    CDocument* second = NewDoc("second");
    // Opening the second window first deactivates the one before it, by then renamed to "first".
    // The new window is logged as "Part01 2", since its own title comes later.
    EXPECT_EQ(g_calls, "activate:Part01 1;deactivate:first;activate:Part01 2;");
    EXPECT_EQ(main->Children().size(), 2u);
    EXPECT_EQ(main->GetActiveDocument(), second);
    main->MDIActivate(main->Children()[0]);
    EXPECT_EQ(main->GetActiveDocument(), first);
    // Closing the active window activates the one active before it.
    main->MDIActivate(main->Children()[1]);
    g_calls.clear();
    main->RouteCommand(ID_FILE_CLOSE);
    EXPECT_EQ(main->Children().size(), 1u);
    EXPECT_EQ(main->GetActiveDocument(), first);
    EXPECT_EQ(tmpl->Documents().size(), 1u);
    // A modified document asks before it closes; Cancel keeps it.
    first->SetModifiedFlag();
    host.shown.clear();
    host.answers = {IDCANCEL};
    main->RouteCommand(ID_FILE_CLOSE);
    // This has to be an ASSERT, because the next lines index the first entry and an empty list
    // would be read out of bounds.
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, "Save changes to first?");
    EXPECT_EQ(host.shown[0].type, UINT(MB_YESNOCANCEL | MB_ICONEXCLAMATION));
    EXPECT_EQ(main->Children().size(), 1u);
    host.answers = {IDNO};
    main->RouteCommand(ID_FILE_CLOSE);
    EXPECT_TRUE(main->Children().empty());
    EXPECT_TRUE(tmpl->Documents().empty());
    EXPECT_EQ(main->GetActiveDocument(), nullptr);
}

// With several part windows, closing the active one returns to the one used last before it (not
// the oldest), and commands then reach that window's view.
TEST_F(RoutingFixture, ClosingTheActiveWindowReturnsToTheOneUsedLast) {
    // Windows are left in reverse order of their last use. With {1, 2, 0, 1} the use order, oldest
    // first, ends as 2, 0, 1: closing 1 returns to 0 ("first"), and closing 0 returns to 2
    // ("third").
    struct Case {
        std::vector<int> activated; // windows 0..2 activated in this order after opening
        const char* afterCloses;    // the view reached after each close of the active window
    } cases[] = {
        {{}, "view:second;view:first;"},
        {{0, 2}, "view:first;view:second;"},
        {{2, 0, 1}, "view:first;view:third;"},
        {{1, 2, 0, 1}, "view:first;view:third;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.activated));
        NewDoc("first");
        NewDoc("second");
        NewDoc("third");
        // A copy taken before the activations, so that indexes 0 to 2 keep meaning first, second
        // and third in opening order.
        const std::vector<CMDIChildWnd*> kids = main->Children();
        for (int i : c.activated) main->MDIActivate(kids[i]);
        g_calls.clear();
        for (int n = 0; n < 2; ++n) {
            main->RouteCommand(ID_FILE_CLOSE);
            main->RouteCommand(CMD_VIEW);
        }
        std::string reached;
        // Keeps the view tokens and drops the activation ones between them. From
        // "deactivate:third;activate:second;view:second;" it takes "view:second;", including the
        // semicolon; moving on by one avoids finding the same match again.
        for (size_t at = 0; (at = g_calls.find("view:", at)) != std::string::npos; ++at)
            reached += g_calls.substr(at, g_calls.find(';', at) + 1 - at);
        EXPECT_EQ(reached, c.afterCloses);
        // Two closes leave one window of the three. It must go before the next row, whose indexes
        // count from an empty frame.
        app.CloseAllDocuments(FALSE);
        EXPECT_TRUE(main->Children().empty());
    }
}

// A command's prompt comes from the module of the part window's menu, else from the frame's
// own module; a string of the same number in another module is another module's.
TEST_F(RoutingFixture, CommandStringsComeFromThePartsModuleThenTheFrames) {
    module.AddString(CMD_VIEW, "Frame view\nView");
    module.AddString(CMD_APP, "Frame app\nApp");
    CResourceModule part("PartModule"), other("OtherModule");
    part.AddString(kTemplate + 1, "\nPart02 \nPart02");
    part.AddMenu({kTemplate + 1, {menu::Popup("&File", {menu::Item(CMD_VIEW, "View")})}});
    part.AddString(CMD_VIEW, "Part view\nView");
    other.AddString(CMD_DOC, "Other doc\nDoc");
    CResourceModule::Register(&part);
    // Registered but not made current by a scope, and no window uses its menu. Its string for
    // CMD_DOC must therefore stay out of reach, which is why the CMD_DOC rows expect an empty
    // text.
    CResourceModule::Register(&other);
    CDocTemplate* partTmpl;
    {
        // Makes the part module current while the template is constructed. The scope has ended
        // when the documents are opened, yet the part's strings are still expected, so the
        // template must keep hold of its module.
        CResourceScope scope(&part);
        partTmpl = new CMultiDocTemplate(kTemplate + 1, RUNTIME_CLASS(CRouteDoc), RUNTIME_CLASS(CMDIChildWnd),
                                         RUNTIME_CLASS(CRouteView));
        app.AddDocTemplate(partTmpl);
    }
    struct Case {
        CDocTemplate* open; // the active part's template, nullptr for none
        UINT id;
        const char* text;
    } cases[] = {
        {nullptr, CMD_VIEW, "Frame view\nView"}, {nullptr, CMD_APP, "Frame app\nApp"}, {nullptr, CMD_DOC, ""},
        {partTmpl, CMD_VIEW, "Part view\nView"}, {partTmpl, CMD_APP, "Frame app\nApp"}, {partTmpl, CMD_DOC, ""},
        {tmpl, CMD_VIEW, "Frame view\nView"},
    };
    // Windows stay open from row to row and the newest is the active one. The rows with nullptr
    // therefore have to come first, while no part window exists.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        if (c.open) c.open->OpenDocumentFile(nullptr);
        EXPECT_EQ(main->CommandString(c.id), c.text);
    }
    // The two extra modules are locals that die when the test body ends, before TearDown. The
    // windows are destroyed first, then the modules are unregistered while they still exist.
    main->DestroyWindow();
    CResourceModule::Unregister(&other);
    CResourceModule::Unregister(&part);
}

TEST_F(RoutingFixture, DocumentStringsAndFailedOpens) {
    CString s;
    EXPECT_FALSE(tmpl->GetDocString(s, CDocTemplate::windowTitle));
    EXPECT_TRUE(tmpl->GetDocString(s, CDocTemplate::docName));
    EXPECT_EQ(s, "Part01 ");
    EXPECT_TRUE(tmpl->GetDocString(s, CDocTemplate::fileNewName));
    EXPECT_EQ(s, "Part01");
    EXPECT_FALSE(tmpl->GetDocString(s, CDocTemplate::filterExt));

    std::string folder = TempTemplate("framework-test");
    // mkdtemp writes the chosen name into the buffer it is given, so folder must be a writable
    // string and holds the real path only after this call.
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    std::string shortFile = std::string(folder) + "/short.bin", refused = std::string(folder) + "/refused.bin";
    std::ofstream(shortFile, std::ios::binary) << "ab";
    // Four bytes of 0xFF read back as the int -1, the value CRouteDoc refuses. Both streams are
    // temporaries, so the files are flushed and closed before the template opens them.
    std::ofstream(refused, std::ios::binary).write("\xff\xff\xff\xff", 4);
    // A file that ends early is reported by the framework; a refusal that reported itself is quiet.
    EXPECT_EQ(tmpl->OpenDocumentFile(shortFile.c_str()), nullptr);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, "Failed to open document.");
    EXPECT_EQ(tmpl->OpenDocumentFile(refused.c_str()), nullptr);
    // The count rises from 1 to 2, so the refusal added the document's own box and no second one
    // from the framework.
    ASSERT_EQ(host.shown.size(), 2u);
    EXPECT_EQ(host.shown[1].text, "refused");
    EXPECT_TRUE(main->Children().empty());
    EXPECT_TRUE(tmpl->Documents().empty());
    std::remove(shortFile.c_str());
    std::remove(refused.c_str());
    // rmdir removes just empty folders, so both files have to be deleted first.
    rmdir(folder.c_str());
}
