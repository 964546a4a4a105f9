// The status bar of the real main window while the user goes over menu items and toolbar
// buttons: each command's prompt from the string table of the module it belongs to, a blank pane
// for items without one, and "Ready" again afterwards.
#include "AppResources.h"
#include "FrameWindow.h"
#include "MainFrame.h"
#include "RealHost.h"
#include "SetwiseApp.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const kBlank = nullptr; // the message pane shows nothing

// Members are destroyed in reverse order, so session outlives app. window is a borrowed pointer
// that SetUp looks up; the frame behind it goes in TearDown.
struct PromptSession : ::testing::Test {
    RealHostSession session;
    CSetwiseApp app;
    qthost::FrameWindow* window = nullptr;

    void SetUp() override {
        app.programFolder = TEST_BIN_DIR;
        // The scope lasts to the end of SetUp, so the program's resources are in force while the
        // frame loads and is shown.
        CResourceScope scope(&AppResources());
        auto* frame = new CMainFrame;
        ASSERT_TRUE(frame->LoadFrame(1007, WS_OVERLAPPEDWINDOW));
        // Set after LoadFrame has succeeded; after a failed load it is left alone and SetUp
        // returns.
        app.m_pMainWnd = frame;
        frame->ShowWindow(SW_SHOW); // the host puts up its main window
        // The frame is an MFC-style object, so its Qt widget is looked up among the top-level ones
        // by its type.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<qthost::FrameWindow*>(w)) window = f;
        ASSERT_TRUE(window);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void TearDown() override {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        // The part windows go before their modules.
        if (app.m_pMainWnd) app.m_pMainWnd->DestroyWindow();
        app.ExitInstance();
    }

    void OpenPart(const char* family, const char* part) {
        // The family is bound before the project is made; any result but 1 leaves without making
        // one.
        ASSERT_EQ(app.BindFamily(family), 1) << family;
        app.NewProject(CString(part) + " ", nullptr);
        QApplication::processEvents();
    }
    // This is the status bar's temporary message only. It is empty while the idle label shows, so
    // "Ready" has to be checked through ReadyShown.
    QString Shown() const { return window->statusBar()->currentMessage(); }
    bool ReadyShown() const {
        // Found by object name; a missing label counts as not ready. The visibility test matters
        // because a hidden label keeps its text.
        auto* ready = window->statusBar()->findChild<QLabel*>("idleMessage");
        return ready && ready->isVisible() && ready->text() == "Ready";
    }
    // What the pane shows, as the test states it: the prompt, or kBlank for nothing.
    void ExpectShown(const char* want) {
        // The wait's result is dropped because the expectation after it makes the same check and
        // prints the text found on a timeout.
        if (want) {
            (void)QTest::qWaitFor([&] { return Shown() == want; }, 2000);
            EXPECT_EQ(Shown().toStdString(), want);
        } else {
            (void)QTest::qWaitFor([&] { return !Shown().isEmpty(); }, 2000);
            EXPECT_FALSE(Shown().isEmpty()) << "the idle text stays";
            // A blank pane is a message of white space: " " passes, while "" fails the check
            // before, since an empty message is the idle state.
            EXPECT_EQ(Shown().trimmed().toStdString(), "");
        }
        EXPECT_FALSE(ReadyShown());
    }
    // Both halves are needed: the message must be gone and the label back. It also gives the next
    // case a clean start, so that a prompt left over from the last one cannot satisfy it.
    void ExpectReadyAgain() {
        (void)QTest::qWaitFor([&] { return Shown().isEmpty() && ReadyShown(); }, 2000);
        EXPECT_TRUE(Shown().isEmpty()) << Shown().toStdString();
        EXPECT_TRUE(ReadyShown());
    }

    // Compares the whole text, mnemonic marks included: "&File" matches, "File" does not. The
    // first match wins, and null means none.
    static QAction* Find(const QList<QAction*>& actions, const char* text) {
        for (QAction* a : actions)
            if (a->text() == text) return a;
        return nullptr;
    }
    // Opens the menus along `path` and highlights its last item, as the pointer does.
    void Highlight(const std::vector<const char*>& path) {
        // The path must hold at least the title. With the title alone, the loop below does not run
        // and its menu is just opened.
        QAction* title = Find(window->menuBar()->actions(), path.front());
        ASSERT_TRUE(title) << path.front();
        window->menuBar()->setActiveAction(title);
        QMenu* menu = title->menu();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        for (size_t i = 1; i < path.size(); ++i) {
            QAction* item = Find(menu->actions(), path[i]);
            ASSERT_TRUE(item) << path[i];
            menu->setActiveAction(item);
            // Goes down a level only when more of the path follows. For Options, Code Format, Asm
            // it enters Code Format at i = 1 and stops on Asm at i = 2; without Asm it stops on
            // Code Format itself, so the submenu item's own pane is checked.
            if (i + 1 < path.size()) {
                menu = item->menu();
                ASSERT_TRUE(menu) << path[i];
                ASSERT_TRUE(QTest::qWaitForWindowExposed(menu)) << path[i];
            }
        }
    }
    void CloseMenus() {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }
};

} // namespace

TEST_F(PromptSession, MenuItemsShowTheirPromptWhileHighlighted) {
    struct Case {
        const char* family; // with a part of it open; nullptr: no part open
        // Rows without a part come first: the loop closes no part, so after an Abrel row they
        // would run with Abrel04 open.
        const char* part;
        std::vector<const char*> path;
        const char* shown;
    } cases[] = {
        {nullptr, nullptr, {"&File", "&New"}, "Create a new document"},
        {nullptr, nullptr, {"&File", "&Open Project..."}, "Open an existing document"},
        {nullptr, nullptr, {"&File", "P&rint Setup..."}, "Change the printer and printing options"},
        {nullptr, nullptr, {"&File", "E&xit"}, "Quit the application; prompts to save documents"},
        {nullptr, nullptr, {"&View", "&Status Bar"}, "Show or hide the status bar"},
        {nullptr, nullptr, {"&Help", "&About..."}, "Display program information, version number and copyright"},
        {nullptr, nullptr, {"&Help", "&Help..."}, kBlank},
        {nullptr, nullptr, {"&View"}, kBlank},
        {"Abrel", "Abrel04", {"&File", "&Save Project"}, "Save the active document"},
        {"Abrel", "Abrel04", {"&File", "Save Project &As..."}, "Save the active document with a new name"},
        {"Abrel", "Abrel04", {"&File", "&Close Project"}, "Close the active document"},
        {"Abrel", "Abrel04", {"&File", "&Print..."}, "Print the active document"},
        {"Abrel", "Abrel04", {"&Help", "&About Setwise..."}, "Display program information, version number and copyright"},
        {"Abrel", "Abrel04", {"&File", "Sa&ve Source As..."}, kBlank},
        {"Abrel", "Abrel04", {"&Options", "Code Format"}, kBlank},
        {"Abrel", "Abrel04", {"&Options", "Code Format", "Asm"}, kBlank},
        {"Abrel", "Abrel04", {"&View", "&Resolution", "&High Res"}, kBlank},
        {"Abrel", "Abrel04", {"&Peripherals"}, kBlank},
        {"Calvet", "Calvet01", {"&File", "&Close Project"}, "Close the active document"},
        {"Calvet", "Calvet01", {"&View", "&Toolbar"}, "Show or hide the toolbar"},
        {"Calvet", "Calvet01", {"&Peripherals", "Port I/O"}, kBlank},
        {"Dunmar", "Dunmar01", {"&File", "Save Project &As..."}, "Save the active document with a new name"},
        {"Dunmar", "Dunmar01", {"&View", "&Resolution"}, kBlank},
        {"Helvik", "Helvik01", {"&File", "E&xit"}, "Quit the application; prompts to save documents"},
        {"Kelmar", "Kelmar01", {"&Help", "&About Setwise..."}, "Display program information, version number and copyright"},
        {"Imbral", "Imbral01", {"&File", "&Close Project"}, "Close the active document"},
    };
    const char* open = nullptr;
    for (const Case& c : cases) {
        std::string label = std::string(c.part ? c.part : "no part") + ":";
        for (const char* p : c.path) label += std::string(" ") + p;
        SCOPED_TRACE(label);
        // Compares contents, not pointers, and opens a part only when it changes: the first
        // Abrel04 row opens it and the following ones reuse it until Calvet01.
        if (c.part && (!open || std::string(open) != c.part)) {
            OpenPart(c.family, c.part);
            open = c.part;
        }
        Highlight(c.path);
        // Checked before CloseMenus, as the prompt lasts only while the item is highlighted.
        ExpectShown(c.shown);
        CloseMenus();
        ExpectReadyAgain();
    }
}

TEST_F(PromptSession, ToolbarButtonsShowTheirPromptUnderThePointer) {
    struct Case {
        const char* tip;
        const char* shown;
    } cases[] = {
        {"New", "Create a new document"},
        {"Save", "Save the active document"},
        {"Cut", "Cut the selection and put it on the Clipboard"},
        {"Copy", "Copy the selection and put it on the Clipboard"},
        {"Paste", "Insert Clipboard contents"},
        {"Print", "Print the active document"},
        {"About", "Display program information, version number and copyright"},
    };
    OpenPart("Gorvan", "Gorvan01");
    auto* bar = window->findChild<QToolBar*>();
    ASSERT_TRUE(bar);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        // Despite its name, tip is matched against the action's text.
        QAction* a = Find(bar->actions(), c.tip);
        ASSERT_TRUE(a);
        // Without a position, mouseMove goes to the centre of the button.
        QTest::mouseMove(bar->widgetForAction(a));
        ExpectShown(c.shown);
        // Leaves the button, so each one is entered from the idle state.
        QTest::mouseMove(window->statusBar());
        ExpectReadyAgain();
    }
}

// The blank pane of a menu title belongs to an open menu: the pointer passing over the bar
// leaves "Ready".
TEST_F(PromptSession, PassingOverTheMenuBarLeavesReady) {
    QMenuBar* bar = window->menuBar();
    for (const char* title : {"&File", "&View", "&Help"}) {
        SCOPED_TRACE(title);
        QAction* a = Find(bar->actions(), title);
        ASSERT_TRUE(a);
        // Menu titles are not widgets of their own, so the pointer is aimed at the title's
        // rectangle within the bar.
        QTest::mouseMove(bar, bar->actionGeometry(a).center());
        QApplication::processEvents();
        // Checked at once, without a wait: "Ready" should not have gone away at all, and a wait
        // could hide a brief change.
        EXPECT_TRUE(ReadyShown());
    }
    QTest::mouseMove(window->statusBar());
    ExpectReadyAgain();
}
