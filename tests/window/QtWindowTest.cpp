// The real windows, driven offscreen with key and mouse events as a user's: the main frame's
// toolbar, status bar, accelerators and code window, and the keyboard in dialogs and sheets.
#include "AppResources.h"
#include "FrameWindow.h"
#include "Icons.h"
#include "Module.h"
#include "NewProjectDlg.h"
#include "QtHost.h"
#include "TestFolders.h"
#include "WidgetTree.h"
#include "afxrich.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace {

std::string g_calls;

enum : UINT { kMainMenu = 7100, kPart = 7101, kDialog = 7102, kPage1 = 7103, kPage2 = 7104, kWrapDialog = 7105 };
enum : UINT { kButtonsDialog = 7106, kButtonsPage = 7107, kButtonFirstPage = 7108, kGridDialog = 7109, kGridPage = 7110 };
enum : UINT { kListsDialog = 7111, kColumnsDialog = 7112, kColumnsPage = 7113 };
enum : UINT { kWrapped = 401, kMore = 501 };
enum : UINT { kEditableList = 801, kDropList, kListBox };
enum : UINT { kRowOneLeft = 601, kRowOneRight, kRowTwoLeft, kRowTwoRight, kLeftTop, kLeftBottom, kRightTop, kRightBottom };
enum : UINT { kAtop = 701, kMode, kSource, kCellOneLeft, kCellOneRight, kCellTwoLeft, kCellTwoRight, kControl, kValue, kWide, kUnderLeft, kUnderRight };
enum : UINT { kClock = 101, kSysclk = 102, kRate = 103, kSrc1 = 201, kSrc2 = 202, kSrc3 = 203, kEnable = 301 };
// Layouts whose rows or columns touch or nearly do: a dialog and a page of each.
enum : UINT { kTouchingRows = 7114, kApartRows = 7116, kTouchingColumns = 7118, kOutOfLineColumns = 7120 };
enum : UINT { kFarOutOfLineColumns = 7122, kUnderTwoColumns = 7124 };
// Their check boxes, numbered in reading order: six pins, or one in each of four (or five) boxes.
enum : UINT { kPinFirst = 901, kColumnFirst = 911 };
// A grid's two scroll bars with the controls around them; the same with a control left unplaced.
enum : UINT { kScrollBars = 7126, kLooseScrollBars = 7128 };
enum : UINT { kDownBar = 921, kAcrossBar, kBeside, kCorner, kUnder, kLoose };
std::vector<UINT> Numbered(UINT first, UINT count) {
    std::vector<UINT> ids;
    for (UINT n = 0; n < count; ++n) ids.push_back(first + n);
    return ids;
}

class CPartDoc : public CDocument {
    DECLARE_DYNCREATE(CPartDoc)
public:
    void OnSave() { g_calls += "save;"; }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CPartDoc, CDocument)
BEGIN_MESSAGE_MAP(CPartDoc, CDocument)
ON_COMMAND(ID_FILE_SAVE, &CPartDoc::OnSave)
END_MESSAGE_MAP()

class CPartView : public CRichEditView {
    DECLARE_DYNCREATE(CPartView)
public:
    void OnInitialUpdate() override {
        SetWindowText("line1\r\nline2\r\n");
        GetRichEditCtrl().SetReadOnly(TRUE);
    }
    void OnPrint() { g_calls += "print;"; }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CPartView, CRichEditView)
BEGIN_MESSAGE_MAP(CPartView, CRichEditView)
ON_COMMAND(ID_FILE_PRINT, &CPartView::OnPrint)
END_MESSAGE_MAP()

class CKeysApp : public CWinApp {
public:
    void OnNew() { g_calls += "new;"; }
    void OnOpen() { g_calls += "open;"; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CKeysApp, CWinApp)
ON_COMMAND(ID_FILE_NEW, &CKeysApp::OnNew)
ON_COMMAND(ID_FILE_OPEN, &CKeysApp::OnOpen)
END_MESSAGE_MAP()

// A calculator-like dialog: a value box, a radio group in a group box, a check box and two
// value boxes the user reads (one disabled, one read-only).
class CClockDlg : public CDialog {
public:
    CClockDlg() : CDialog(kDialog) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        SetDlgItemText(kClock, "0");
        SetDlgItemText(kSysclk, "24500000");
        SetDlgItemText(kRate, "9600");
        CheckRadioButton(kSrc1, kSrc3, kSrc2);
        return TRUE;
    }
};

// A dialog or page with a value box and a push button beside the default one: the button and
// OK record what they did under the window's name.
template <class Base>
class CButtons : public Base {
public:
    template <class... A>
    CButtons(std::string name, A... a) : Base(a...), name_(std::move(name)) {}
    std::function<void()> onMore;
    BOOL OnCommand(WPARAM w, LPARAM l) override {
        if (LOWORD(w) == kMore && HIWORD(w) == BN_CLICKED) {
            g_calls += name_ + "-more;";
            if (onMore) onMore();
            return TRUE;
        }
        return Base::OnCommand(w, l);
    }
    void OnOK() override {
        g_calls += name_ + "-ok;";
        Base::OnOK();
    }

private:
    std::string name_;
};
using CButtonsDlg = CButtons<CDialog>;

// The lists dialog, each list on "1.9 V"; it records the selection changes it is told of.
class CListsDlg : public CDialog {
public:
    CListsDlg() : CDialog(kListsDialog) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        for (UINT id : {kEditableList, kDropList, kListBox}) static_cast<CComboBox*>(GetDlgItem(id))->SetCurSel(1);
        return TRUE;
    }
    BOOL OnCommand(WPARAM w, LPARAM l) override {
        if (HIWORD(w) == CBN_SELCHANGE || HIWORD(w) == LBN_SELCHANGE)
            g_calls += "select " + std::to_string(LOWORD(w)) + " " +
                       std::to_string(static_cast<CComboBox*>(GetDlgItem(LOWORD(w)))->GetCurSel()) + ";";
        return CDialog::OnCommand(w, l);
    }
};
using CButtonsPage = CButtons<CPropertyPage>;

// The scroll bars' dialog, both bars halfway along a range of ten; it records what they report.
class CScrollDlg : public CDialog {
public:
    CScrollDlg() : CDialog(kScrollBars) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        for (UINT id : {kDownBar, kAcrossBar}) {
            auto* bar = static_cast<CScrollBar*>(GetDlgItem(id));
            bar->SetScrollRange(0, 10);
            bar->SetScrollPos(5);
        }
        return TRUE;
    }
    void OnVScroll(UINT code, UINT, CScrollBar*) { Report("vertical", code); }
    void OnHScroll(UINT code, UINT, CScrollBar*) { Report("horizontal", code); }
    DECLARE_MESSAGE_MAP()

private:
    static void Report(const char* bar, UINT code) {
        static const char* const names[] = {"line up", "line down", "page up", "page down", "thumb position",
                                            "thumb track", "top", "bottom", "end scroll"};
        g_calls += std::string(bar) + " " + (code < 9 ? names[code] : std::to_string(code)) + ";";
    }
};
BEGIN_MESSAGE_MAP(CScrollDlg, CDialog)
ON_WM_VSCROLL()
ON_WM_HSCROLL()
END_MESSAGE_MAP()

struct QtWindowTest : ::testing::Test {
    CResourceModule module{"QtWindowTest"};
    CKeysApp app;
    CMDIFrameWnd* main = nullptr;
    CDocTemplate* tmpl = nullptr;

    void SetUp() override {
        using namespace menu;
        using namespace dlg;
        module.AddString(kMainMenu, "Main");
        module.AddString(kPart, "\nPart01 \nPart01");
        module.AddString(AFX_IDS_IDLEMESSAGE, "Ready");
        module.AddString(ID_FILE_NEW, "Create a new document\nNew");
        module.AddString(ID_FILE_OPEN, "Open an existing document\nOpen");
        module.AddString(ID_EDIT_COPY, "Copy the selection and put it on the Clipboard\nCopy");
        module.AddMenu({kMainMenu, {Popup("&File", {Item(ID_FILE_NEW, "&New"), Item(ID_FILE_OPEN, "&Open...")})}});
        module.AddMenu({kPart, {Popup("&File", {Item(ID_FILE_NEW, "&New"), Item(ID_FILE_SAVE, "&Save")})}});
        DlgTemplate d;
        d.id = kDialog;
        d.caption = "Clock";
        d.cx = 200;
        d.cy = 150;
        d.items = {Label("Clock:"),
                   Edit(kClock),
                   Group("Source", {Radio(kSrc1, "One", BS_AUTORADIOBUTTON | WS_GROUP), Radio(kSrc2, "Two"),
                                    Radio(kSrc3, "Three")}),
                   Check(kEnable, "Enable", BS_AUTOCHECKBOX | WS_GROUP),
                   Label("SYSCLK:"),
                   Edit(kSysclk, ES_AUTOHSCROLL | WS_DISABLED),
                   Label("Rate:"),
                   Edit(kRate, ES_AUTOHSCROLL | ES_READONLY),
                   Push(IDOK, "OK", BS_DEFPUSHBUTTON),
                   Push(IDCANCEL, "Cancel")};
        module.AddDialog(d);
        DlgTemplate p1;
        p1.id = kPage1;
        p1.caption = "First";
        p1.items = {Label("Clock:"), Edit(kClock)};
        module.AddDialog(p1);
        DlgTemplate p2 = p1;
        p2.id = kPage2;
        p2.caption = "Second";
        module.AddDialog(p2);
        // A multi-line check box whose rectangle holds its caption, wrapped, in the dialog font.
        DlgTemplate w;
        w.id = kWrapDialog;
        w.caption = "Wrap";
        // One box per width from 90 to 129 units, so some line of the wrapped caption ends within
        // a few pixels of the edge.
        w.cx = 140;
        w.cy = 70;
        for (int i = 0; i < 40; ++i)
            w.items.push_back(At(Check(kWrapped + UINT(i),
                                       "Enable PCA 16-Bit Counter/Timer Overflow Interrupt\n(occurs when CF is set)",
                                       BS_AUTOCHECKBOX | BS_MULTILINE),
                                 7, 7, 90 + i, 60));
        module.AddDialog(w);
        DlgTemplate b;
        b.id = kButtonsDialog;
        b.caption = "Buttons";
        b.items = {Label("Clock:"), Edit(kClock), Push(kMore, "More..."), Push(IDOK, "OK", BS_DEFPUSHBUTTON),
                   Push(IDCANCEL, "Cancel")};
        module.AddDialog(b);
        b.id = kButtonsPage;
        b.caption = "Page";
        b.items = {Label("Clock:"), Edit(kClock), Push(kMore, "Configure...")};
        module.AddDialog(b);
        b.id = kButtonFirstPage;
        b.items = {Push(kMore, "Configure..."), Label("Clock:"), Edit(kClock)};
        module.AddDialog(b);
        // Two rows of two value boxes (labels before them), then two group boxes side by side, each
        // with two check boxes one above the other; the dialog's buttons on the row below.
        DlgTemplate g;
        g.id = kGridDialog;
        g.caption = "Grid";
        g.cx = 200;
        g.cy = 110;
        g.items = {At(Label("Reload:"), 7, 9, 30, 8),  At(Edit(kRowOneLeft), 40, 7, 50, 12),
                   At(Label("Count:"), 100, 9, 28, 8), At(Edit(kRowOneRight), 130, 7, 50, 12),
                   At(Label("Low:"), 7, 25, 30, 8),    At(Edit(kRowTwoLeft), 40, 23, 50, 12),
                   At(Label("High:"), 100, 25, 28, 8), At(Edit(kRowTwoRight), 130, 23, 50, 12),
                   At(Group("Left", {At(Check(kLeftTop, "Run"), 15, 54, 70, 10),
                                     At(Check(kLeftBottom, "Gate"), 15, 66, 70, 10)}),
                      7, 42, 90, 40),
                   At(Group("Right", {At(Check(kRightTop, "Split"), 111, 54, 70, 10),
                                      At(Check(kRightBottom, "Auto"), 111, 66, 70, 10)}),
                      103, 42, 90, 40),
                   At(Push(IDOK, "OK", BS_DEFPUSHBUTTON), 90, 90, 50, 14), At(Push(IDCANCEL, "Cancel"), 143, 90, 50, 14)};
        module.AddDialog(g);
        g.id = kGridPage;
        g.caption = "Grid page";
        g.items.resize(g.items.size() - 2);
        module.AddDialog(g);
        // The three kinds of list, the same items in each; OK is no default button.
        DlgTemplate l;
        l.id = kListsDialog;
        l.caption = "Lists";
        const std::vector<CString> items = {"1.8 V", "1.9 V", "2.5 V", "Auto", "Ceiling", "Pin", "Vdd", "Xtal", "Zero"};
        l.items = {Label("Output:"), Combo(kEditableList, items, CBS_DROPDOWN), Combo(kDropList, items),
                   List(kListBox, items), Push(IDOK, "OK"), Push(IDCANCEL, "Cancel")};
        module.AddDialog(l);
        // Two columns of group boxes whose gaps meet at one height (under Mode and Control), a check
        // box atop the right column, a grid of check boxes in the last box on the left; a box across
        // both columns, and a row of two check boxes under it.
        DlgTemplate c;
        c.id = kColumnsDialog;
        c.caption = "Columns";
        c.cx = 200;
        c.cy = 200;
        c.items = {At(Check(kAtop, "Enable"), 111, 7, 70, 10),
                   At(Group("Mode", {At(Check(kMode, "Run"), 15, 32, 70, 10)}), 7, 20, 90, 30),
                   At(Group("Source", {At(Check(kSource, "External"), 15, 66, 70, 10)}), 7, 54, 90, 30),
                   At(Group("Pins", {At(Check(kCellOneLeft, "P0"), 15, 100, 35, 10), At(Check(kCellOneRight, "P1"), 55, 100, 35, 10),
                                     At(Check(kCellTwoLeft, "P2"), 15, 114, 35, 10), At(Check(kCellTwoRight, "P3"), 55, 114, 35, 10)}),
                      7, 88, 90, 40),
                   At(Group("Control", {At(Check(kControl, "Gate"), 111, 32, 70, 10)}), 103, 20, 90, 30),
                   At(Group("Value", {At(Check(kValue, "Reload"), 111, 66, 70, 10)}), 103, 54, 90, 74),
                   At(Group("Wide", {At(Check(kWide, "Interrupt"), 15, 144, 70, 10)}), 7, 132, 186, 26),
                   At(Check(kUnderLeft, "Low"), 15, 162, 70, 10),
                   At(Check(kUnderRight, "High"), 111, 162, 70, 10),
                   At(Push(IDOK, "OK", BS_DEFPUSHBUTTON), 90, 180, 50, 14), At(Push(IDCANCEL, "Cancel"), 143, 180, 50, 14)};
        module.AddDialog(c);
        c.id = kColumnsPage;
        c.caption = "Columns page";
        c.items.resize(c.items.size() - 2);
        module.AddDialog(c);
        // Each of these as a dialog (id) with its buttons below and as a page (id + 1) without.
        auto addLayout = [&](UINT id, const char* caption, std::vector<DlgItem> items) {
            DlgTemplate t;
            t.id = id + 1;
            t.caption = caption;
            t.cx = 200;
            t.cy = 110;
            t.items = items;
            module.AddDialog(t);
            t.id = id;
            t.items.insert(t.items.end(), {At(Push(IDOK, "OK", BS_DEFPUSHBUTTON), 90, 90, 50, 14),
                                           At(Push(IDCANCEL, "Cancel"), 143, 90, 50, 14)});
            module.AddDialog(t);
        };
        // A box of pins in two columns and three rows, listed a column at a time as the port pin
        // groups are; the rows touch (their pitch their height) or stand one unit apart.
        auto pins = [](int pitch) {
            std::vector<DlgItem> p;
            for (int pin = 0; pin < 6; ++pin) {
                const int column = pin / 3, row = pin % 3;
                p.push_back(At(Check(kPinFirst + UINT(row * 2 + column), "Pin"), 15 + column * 85, 20 + row * pitch, 80, 10));
            }
            return std::vector<DlgItem>{At(Group("Pins", std::move(p)), 7, 7, 186, 60)};
        };
        addLayout(kTouchingRows, "Touching rows", pins(10));
        addLayout(kApartRows, "Rows apart", pins(11));
        // Boxes in two columns over two bands, listed a band at a time, the gap between the columns
        // `gap` wide at `upper` and at `lower`: the columns touch, or the lower band's gap stands
        // 8 units right of the upper one's (its left box 2 units into the right column above), or
        // 9 units (3 units into it).
        auto box = [](UINT id, int x, int y, int right) {
            return At(Group("Box", {At(Check(id, "Set"), x + 8, y + 12, std::min(60, right - x - 16), 10)}), x, y, right - x, 30);
        };
        auto columns = [box](int upper, int lower, int gap) {
            return std::vector<DlgItem>{box(kColumnFirst, 7, 7, upper), box(kColumnFirst + 2, upper + gap, 7, 193),
                                        box(kColumnFirst + 1, 7, 41, lower),
                                        box(kColumnFirst + 3, lower + gap, 41, 193)};
        };
        addLayout(kTouchingColumns, "Touching columns", columns(97, 97, 0));
        addLayout(kOutOfLineColumns, "Columns out of line", columns(95, 103, 6));
        addLayout(kFarOutOfLineColumns, "Columns further out of line", columns(94, 103, 6));
        // Three boxes side by side over two, the first of these under the two on the left.
        addLayout(kUnderTwoColumns, "A box under two columns",
                  {box(kColumnFirst, 7, 7, 67), box(kColumnFirst + 1, 67, 7, 130), box(kColumnFirst + 2, 130, 7, 193),
                   box(kColumnFirst + 3, 7, 41, 130), box(kColumnFirst + 4, 130, 41, 193)});
        // A grid's scroll bars (the grid itself takes no focus): a check box beside the grid, one
        // under the vertical bar right of the horizontal one, one under the horizontal bar.
        const std::vector<DlgItem> bars = {At(Scroll(kDownBar, SBS_VERT), 150, 7, 10, 50), At(Scroll(kAcrossBar), 7, 57, 140, 10),
                                           At(Check(kBeside, "Beside"), 165, 7, 30, 10)};
        std::vector<DlgItem> around = bars;
        around.insert(around.end(), {At(Check(kCorner, ""), 150, 68, 10, 10), At(Check(kUnder, "Under"), 7, 78, 70, 10)});
        addLayout(kScrollBars, "Scroll bars", around);
        // Without a control under the bars, and with one the template does not place.
        std::vector<DlgItem> loose = bars;
        loose.push_back(Check(kLoose, "Loose"));
        addLayout(kLooseScrollBars, "Scroll bars and a loose control", loose);
        CResourceModule::Register(&module);
        CResourceScope scope(&module);
        main = new CMDIFrameWnd;
        ASSERT_TRUE(main->LoadFrame(kMainMenu));
        app.m_pMainWnd = main;
        tmpl = new CMultiDocTemplate(kPart, RUNTIME_CLASS(CPartDoc), RUNTIME_CLASS(CMDIChildWnd),
                                     RUNTIME_CLASS(CPartView));
        app.AddDocTemplate(tmpl);
        CHost::Set(&qthost::Host());
        g_calls.clear();
    }
    void TearDown() override {
        CHost::Set(nullptr);
        delete main;
        CResourceModule::Unregister(&module);
    }

    // Shows the frame as the program does and makes it the active window.
    static void Activate(QWidget& w) {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    QTextEdit* CodeWindow(qthost::FrameWindow& w) {
        auto* mdi = w.findChild<QMdiArea*>();
        return mdi && mdi->activeSubWindow() ? qobject_cast<QTextEdit*>(mdi->activeSubWindow()->widget()) : nullptr;
    }
    QAction* Tool(qthost::FrameWindow& w, const char* tip) {
        for (QAction* a : w.findChild<QToolBar*>()->actions())
            if (a->toolTip() == tip) return a;
        return nullptr;
    }
    // Runs a modal dialog or sheet and, once it shows, the test's body on its widget.
    static void RunShown(const std::function<INT_PTR()>& doModal, const std::function<void(QWidget*)>& body) {
        QTimer::singleShot(0, [body] {
            QWidget* d = QApplication::activeModalWidget();
            if (d) {
                d->activateWindow();
                if (QTest::qWaitForWindowActive(d)) body(d);
                else ADD_FAILURE() << "dialog not active";
                d->close();
            } else {
                ADD_FAILURE() << "no dialog shown";
            }
        });
        doModal();
    }
};

// Captions are 8-bit text of the Windows code page: its curly quotes and dashes show as such, and
// every byte comes back as it went in.
TEST(TextConversion, WindowsCodePageBothWays) {
    EXPECT_EQ(qthost::ToQt(CString("write of \x91" "1\x92 \x96 \x80 \xE9")),
              QString::fromUtf8("write of \u20181\u2019 \u2013 \u20AC \u00E9"));
    std::string all;
    for (int b = 1; b < 256; ++b) all += char(b);
    EXPECT_EQ(qthost::FromQt(qthost::ToQt(CString(all))).str(), all);
    EXPECT_EQ(qthost::FromQt(QString::fromUtf8("\u4E2D")).str(), "?");
}

// Paths are the file system's bytes (names in UTF-8), both ways; a text that shows a file name
// reads UTF-8 where it is valid and the program's own 8-bit text elsewhere.
TEST(TextConversion, PathsAndTextsThatShowFileNames) {
    // One path: the literal is split so that the hex escape ends before "b".
    const char* const paths[] = {("/home/u/Projekte \xC3\xA4/\xC3\x9C" "berblick.tqn"),
                                 "/tmp/\xD0\x94\xD0\xBE\xD0\xBA/a.tqn", "/plain/a.tqn"};
    for (const char* p : paths) {
        EXPECT_EQ(qthost::PathToQt(CString(p)), QString::fromUtf8(p)) << p;
        EXPECT_EQ(qthost::PathFromQt(QString::fromUtf8(p)).str(), p) << p;
    }
    struct Case {
        const char* bytes;
        const char* shown; // UTF-8
    } cases[] = {
        {"Save changes to \xC3\x9C" "berblick.tqn?", "Save changes to \u00DCberblick.tqn?"},
        {"\xD0\xA1\xD1\x85\xD0\xB5\xD0\xBC\xD0\xB0.tqn", "\u0421\u0445\u0435\u043C\u0430.tqn"},
        {"Untitled Abrel04 ", "Untitled Abrel04 "},
        {"write of \x91" "1\x92", "write of \u20181\u2019"}, // not UTF-8: the program's own text
    };
    for (const Case& c : cases) EXPECT_EQ(qthost::FileTextToQt(CString(c.bytes)), QString::fromUtf8(c.shown)) << c.bytes;
}

TEST_F(QtWindowTest, CodeWindowCopiesTheUsersSelectionWhileCutAndPasteStayDisabled) {
    tmpl->OpenDocumentFile(nullptr);
    qthost::FrameWindow w(main);
    Activate(w);
    QTextEdit* code = CodeWindow(w);
    ASSERT_TRUE(code);
    QAction* copy = Tool(w, "Copy");
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->isEnabled()); // nothing selected
    // The user selects "ne1", the line end and "li" (positions count one character per line end).
    code->setFocus();
    QTextCursor c = code->textCursor();
    c.setPosition(2);
    c.setPosition(8, QTextCursor::KeepAnchor);
    code->setTextCursor(c);
    EXPECT_TRUE(copy->isEnabled());
    EXPECT_FALSE(Tool(w, "Cut")->isEnabled());
    EXPECT_FALSE(Tool(w, "Paste")->isEnabled());
    EXPECT_FALSE(code->isReadOnly() == false);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(code, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "ne1\nli");
    // Edit > Copy through the route gives the same.
    QGuiApplication::clipboard()->clear();
    main->RouteCommand(ID_EDIT_COPY);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "ne1\nli");
    // Typing does not change the read-only text.
    QTest::keyClicks(code, "xyz");
    EXPECT_EQ(main->MDIGetActive()->GetActiveView()->GetWindowText(), "line1\r\nline2\r\n");
}

TEST_F(QtWindowTest, AcceleratorsStayInForceWhileAPartWindowHasTheFocus) {
    tmpl->OpenDocumentFile(nullptr);
    qthost::FrameWindow w(main);
    Activate(w);
    QTextEdit* code = CodeWindow(w);
    ASSERT_TRUE(code);
    code->setFocus();
    for (Qt::Key k : {Qt::Key_N, Qt::Key_O, Qt::Key_S, Qt::Key_P}) QTest::keyClick(code, k, Qt::ControlModifier);
    EXPECT_EQ(g_calls, "new;open;save;print;");
}

// F10 moves the keyboard to the menu bar, as Alt alone does: the first menu highlighted (drawn
// as an opened one), not opened; Down opens it. Escape, or F10 again, gives the keyboard back to
// the part window.
TEST_F(QtWindowTest, F10MovesTheKeyboardToTheMenuBar) {
    tmpl->OpenDocumentFile(nullptr);
    qthost::FrameWindow w(main);
    Activate(w);
    QTextEdit* code = CodeWindow(w);
    ASSERT_TRUE(code);
    QMenuBar* bar = w.menuBar();
    QAction* file = bar->actions().front();
    auto picture = [&] { return bar->grab(bar->actionGeometry(file)).toImage(); };
    const QImage idle = picture();
    QImage highlighted;
    for (Qt::Key leave : {Qt::Key_Escape, Qt::Key_F10}) {
        SCOPED_TRACE(leave == Qt::Key_Escape ? "Escape" : "F10 again");
        code->setFocus();
        QTest::keyClick(code, Qt::Key_F10);
        EXPECT_EQ(QApplication::focusWidget(), bar);
        EXPECT_EQ(bar->activeAction(), file);
        EXPECT_FALSE(file->menu()->isVisible());
        highlighted = picture();
        EXPECT_NE(highlighted, idle);
        QTest::keyClick(QApplication::focusWidget(), leave);
        EXPECT_EQ(QApplication::focusWidget(), code);
        EXPECT_EQ(bar->activeAction(), nullptr);
        EXPECT_EQ(picture(), idle);
    }
    QTest::keyClick(code, Qt::Key_F10);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(file->menu()));
    EXPECT_EQ(picture(), highlighted);
    file->menu()->close();
}

TEST_F(QtWindowTest, StatusBarShowsThePromptUnderThePointerAndReadyAfterwards) {
    qthost::FrameWindow w(main);
    Activate(w);
    auto* ready = w.statusBar()->findChild<QLabel*>("idleMessage");
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->text().toStdString(), "Ready");
    EXPECT_TRUE(ready->isVisible());
    // A menu item under the pointer.
    QMenu* file = w.menuBar()->actions().front()->menu();
    ASSERT_TRUE(file);
    w.menuBar()->setActiveAction(w.menuBar()->actions().front()); // the user opens File
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    QAction* open = file->actions().at(1);
    file->setActiveAction(open); // what the pointer over the item does
    (void)QTest::qWaitFor([&] { return !w.statusBar()->currentMessage().isEmpty(); }, 2000);
    EXPECT_EQ(w.statusBar()->currentMessage().toStdString(), "Open an existing document");
    EXPECT_FALSE(ready->isVisible());
    file->hide();
    (void)QTest::qWaitFor([&] { return w.statusBar()->currentMessage().isEmpty(); }, 2000);
    EXPECT_TRUE(w.statusBar()->currentMessage().isEmpty());
    EXPECT_TRUE(ready->isVisible());
    // A toolbar button under the pointer: the prompt, and its short text as the tool tip.
    QAction* newTool = Tool(w, "New");
    w.activateWindow();
    ASSERT_TRUE(newTool);
    QWidget* button = w.findChild<QToolBar*>()->widgetForAction(newTool);
    QTest::mouseMove(button);
    (void)QTest::qWaitFor([&] { return !w.statusBar()->currentMessage().isEmpty(); }, 2000);
    EXPECT_EQ(w.statusBar()->currentMessage().toStdString(), "Create a new document");
    EXPECT_EQ(newTool->toolTip().toStdString(), "New");
    QTest::mouseMove(w.statusBar());
    (void)QTest::qWaitFor([&] { return w.statusBar()->currentMessage().isEmpty(); }, 2000);
    EXPECT_TRUE(w.statusBar()->currentMessage().isEmpty());
    EXPECT_TRUE(ready->isVisible());
}

TEST_F(QtWindowTest, LockIndicatorsFollowTheKeys) {
    using qthost::LockKeys;
    using qthost::NextLockKeys;
    struct Case {
        LockKeys before;
        int key;
        bool press;
        unsigned native;
        bool x11;
        LockKeys after;
    } cases[] = {
        {{}, Qt::Key_CapsLock, true, 0x0, true, {true, false, false}},       // turned on
        {{true}, Qt::Key_CapsLock, true, 0x2, true, {false, false, false}},  // turned off
        {{}, Qt::Key_A, true, 0x2 | 0x10, true, {true, true, false}},        // state carried by any key
        {{true, true}, Qt::Key_A, false, 0x0, true, {false, false, false}},  // also by a release
        {{}, Qt::Key_NumLock, true, 0x0, true, {false, true, false}},
        {{}, Qt::Key_ScrollLock, true, 0x0, true, {false, false, true}},
        {{false, false, true}, Qt::Key_ScrollLock, true, 0x0, true, {}},
        {{}, Qt::Key_CapsLock, true, 0x0, false, {true, false, false}},      // elsewhere: presses toggle
        {{true}, Qt::Key_A, true, 0x0, false, {true, false, false}},
        {{true}, Qt::Key_CapsLock, false, 0x0, false, {true, false, false}}, // a release changes nothing
    };
    for (const Case& c : cases) {
        LockKeys got = NextLockKeys(c.before, c.key, c.press, c.native, c.x11);
        EXPECT_TRUE(got == c.after) << c.key << " " << c.native << " " << c.x11;
    }
    qthost::FrameWindow w(main);
    Activate(w);
    auto* cap = w.statusBar()->findChild<QLabel*>("CAP");
    auto* scrl = w.statusBar()->findChild<QLabel*>("SCRL");
    ASSERT_TRUE(cap && scrl);
    EXPECT_FALSE(cap->isEnabled());
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
    QTest::keyClick(target, Qt::Key_CapsLock);
    EXPECT_TRUE(cap->isEnabled());
    QTest::keyClick(target, Qt::Key_ScrollLock);
    EXPECT_TRUE(scrl->isEnabled());
    QTest::keyClick(target, Qt::Key_CapsLock);
    EXPECT_FALSE(cap->isEnabled());
}

TEST_F(QtWindowTest, DialogOpensOnItsFirstControlAndTheKeyboardFollowsTheLayout) {
    CClockDlg dlg;
    WndState* state = nullptr;
    RunShown([&] { return dlg.DoModal(); }, [&](QWidget* d) {
        state = dlg.m_hWnd;
        // Opened on the value box, its text selected: typing replaces the "0".
        auto* clock = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(clock);
        EXPECT_EQ(clock->selectedText(), "0");
        QTest::keyClicks(clock, "9600");
        EXPECT_EQ(dlg.GetWindowText().str(), "Clock");
        CString typed;
        dlg.GetDlgItemText(kClock, typed);
        EXPECT_EQ(typed, "9600");
        // Tab goes down the page as it is laid out: the loose rows (the check box next), then the
        // group box under them.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto* box = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text(), "Enable");
        QTest::keyClick(box, Qt::Key_Backtab);
        ASSERT_EQ(QApplication::focusWidget(), clock);
        // Before the first control, around the end: the radio group is one stop, at its checked button.
        QTest::keyClick(clock, Qt::Key_Backtab);
        auto* radio = qobject_cast<QRadioButton*>(QApplication::focusWidget());
        ASSERT_TRUE(radio);
        EXPECT_EQ(radio->text(), "Two");
        // Arrow keys move the choice within the group, around its ends.
        QTest::keyClick(radio, Qt::Key_Down);
        EXPECT_EQ(dlg.GetCheckedRadioButton(kSrc1, kSrc3), int(kSrc3));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(dlg.GetCheckedRadioButton(kSrc1, kSrc3), int(kSrc1));
        auto* one = qobject_cast<QRadioButton*>(QApplication::focusWidget());
        ASSERT_TRUE(one);
        EXPECT_EQ(one->text(), "One");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        EXPECT_EQ(dlg.GetCheckedRadioButton(kSrc1, kSrc3), int(kSrc3));
        // Out of the group, around the end to the value box: its text is selected again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), clock);
        EXPECT_EQ(clock->selectedText(), "9600");
        QTest::keyClicks(clock, "12");
        dlg.GetDlgItemText(kClock, typed);
        EXPECT_EQ(typed, "12");
        // Value boxes the user reads: dark text, on the window's background.
        const QColor window = QApplication::palette().color(QPalette::Window);
        for (const char* text : {"24500000", "9600"}) {
            QLineEdit* e = nullptr;
            for (QLineEdit* x : d->findChildren<QLineEdit*>())
                if (x->text() == text && x != clock) e = x;
            ASSERT_TRUE(e) << text;
            QImage img = e->grab().toImage();
            int darkest = 255;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) darkest = std::min(darkest, qGray(img.pixel(x, y)));
            EXPECT_LT(darkest, 90) << text;
            EXPECT_EQ(img.pixelColor(img.width() - 4, img.height() / 2), window) << text;
        }
    });
    EXPECT_TRUE(state);
}

// A wrapped caption that fits its rectangle keeps the dialog's font (the indicator and its
// spacing are taken off the width before wrapping, so no word is pushed past the edge).
TEST_F(QtWindowTest, MultiLineCheckBoxKeepsTheDialogFontWhenItsCaptionFits) {
    CDialog dlg(kWrapDialog);
    RunShown([&] { return dlg.DoModal(); }, [&](QWidget* d) {
        int boxes = 0;
        for (QAbstractButton* box : d->findChildren<QAbstractButton*>()) {
            if (!box->text().startsWith("Enable PCA")) continue;
            ++boxes;
            EXPECT_EQ(box->font().pointSizeF(), d->font().pointSizeF()) << box->width();
            EXPECT_LE(box->sizeHint().width(), box->width());
            EXPECT_LE(box->sizeHint().height(), box->height());
        }
        EXPECT_EQ(boxes, 40);
    });
}

TEST_F(QtWindowTest, SheetOpensOnItsFirstControlAndCtrlPageKeysTurnThePages) {
    CPropertySheet sheet("Two pages");
    CPropertyPage first(kPage1), second(kPage2);
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    RunShown([&] { return sheet.DoModal(); }, [&](QWidget* d) {
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(edit);
        EXPECT_TRUE(d->isAncestorOf(edit));
        QTest::keyClick(edit, Qt::Key_PageDown, Qt::ControlModifier);
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        EXPECT_EQ(d->findChild<QTabWidget*>()->currentIndex(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
        EXPECT_EQ(sheet.GetActiveIndex(), 0); // around the end
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
    });
}

namespace {

QPushButton* Button(QWidget* d, const char* text) {
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text() == text && b->window() == d) return b;
    return nullptr;
}

// Makes a window the active one and returns its focus widget (the offscreen platform does not
// give the focus back to a window when the one over it closes).
QWidget* FocusIn(QWidget* d) {
    d->activateWindow();
    if (!QTest::qWaitForWindowActive(d) ||
        !QTest::qWaitFor([d] { return d->isAncestorOf(QApplication::focusWidget()); }, 2000))
        return nullptr;
    return QApplication::focusWidget();
}

// Runs body on the next modal window that opens (from inside the action that opens it, which may
// come later through the event loop).
void WhenShown(const std::function<void(QWidget*)>& body) {
    QWidget* before = QApplication::activeModalWidget();
    auto* poll = new QTimer;
    auto tries = std::make_shared<int>(200);
    QObject::connect(poll, &QTimer::timeout, [=] {
        QWidget* d = QApplication::activeModalWidget();
        if ((!d || d == before) && --*tries > 0) return;
        poll->stop();
        poll->deleteLater();
        if (!d || d == before) {
            ADD_FAILURE() << "no window opened";
            return;
        }
        if (FocusIn(d)) body(d);
        else ADD_FAILURE() << "window not active";
        if (d->isVisible()) d->close();
    });
    poll->start(10);
}

// Tab to the push button and Enter: the button, not the default; the default frame moves to the
// focused button and back. Enter in the value box then presses the default.
void EnterOnButtonThenValueBox(QWidget* d, const char* button) {
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(edit);
    QPushButton* more = Button(d, button);
    QPushButton* ok = Button(d, "OK");
    ASSERT_TRUE(more && ok);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(more->isDefault());
    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), more);
    EXPECT_TRUE(more->isDefault());
    EXPECT_FALSE(ok->isDefault());
    QTest::keyClick(more, Qt::Key_Return);
    ASSERT_TRUE(d->isVisible());
    ASSERT_EQ(FocusIn(d), more);
    QTest::keyClick(more, Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), edit);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(more->isDefault());
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

// Enter presses the focused push button, elsewhere the default one.
TEST_F(QtWindowTest, EnterPressesTheFocusedButtonElseTheDefault) {
    CButtonsDlg dlg("dialog", kButtonsDialog);
    INT_PTR result = 0;
    WhenShown([&](QWidget* d) { EnterOnButtonThenValueBox(d, "More..."); });
    result = dlg.DoModal();
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(g_calls, "dialog-more;dialog-ok;");
}

// The same in a property sheet, and in a sheet that a page's button opens over it.
TEST_F(QtWindowTest, EnterPressesTheFocusedButtonInSheetsAndNestedSheets) {
    CPropertySheet outer("Outer"), inner("Inner");
    CButtonsPage outerPage("outer", kButtonsPage), innerPage("inner", kButtonsPage);
    outer.AddPage(&outerPage);
    inner.AddPage(&innerPage);
    INT_PTR innerResult = 0;
    outerPage.onMore = [&] {
        WhenShown([&](QWidget* d) { EnterOnButtonThenValueBox(d, "Configure..."); });
        innerResult = inner.DoModal();
    };
    WhenShown([&](QWidget* d) { EnterOnButtonThenValueBox(d, "Configure..."); });
    EXPECT_EQ(outer.DoModal(), IDOK);
    EXPECT_EQ(innerResult, IDOK);
    EXPECT_EQ(g_calls, "outer-more;inner-more;inner-ok;outer-ok;");
}

// A page whose first control is a push button opens on the next one: Enter there OKs the sheet
// instead of opening what the button opens.
TEST_F(QtWindowTest, ASheetDoesNotOpenOnAPushButton) {
    CPropertySheet sheet("Sheet");
    CButtonsPage page("page", kButtonFirstPage);
    sheet.AddPage(&page);
    WhenShown([&](QWidget*) {
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(edit);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(g_calls, "page-ok;");
}

// The lists of a page: Ctrl and Alt with a character choose no item in any of them, but the text
// field of an editable one keeps its editing commands (Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+A, Ctrl+Z),
// as an edit box does. A typed text never becomes an item; Enter on an item's text chooses it.
TEST_F(QtWindowTest, ListsTakeNoModifiedKeysButAnEditableOneKeepsItsEditingCommands) {
    auto shows = [](QWidget* w) {
        if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText() + " " + QString::number(c->count());
        auto* l = qobject_cast<QListWidget*>(w);
        return QString::number(l->currentRow()) + " " + QString::number(l->count());
    };
    auto widget = [](UINT id) {
        for (QWidget* w : QApplication::activeModalWidget()->findChildren<QWidget*>())
            if (WndState* s = qthost::StateOf(w); s && s->id == id) return w;
        return static_cast<QWidget*>(nullptr);
    };
    {
        CListsDlg dlg;
        RunShown([&] { return dlg.DoModal(); }, [&](QWidget*) {
            auto* editable = qobject_cast<QComboBox*>(widget(kEditableList));
            ASSERT_TRUE(editable && editable->isEditable());
            editable->setFocus();
            auto key = [&](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k, Qt::ControlModifier); };
            QClipboard* clip = QGuiApplication::clipboard();
            clip->setText("2.5 V");
            key(Qt::Key_A);
            key(Qt::Key_V);
            EXPECT_EQ(editable->currentText().toStdString(), "2.5 V") << "Ctrl+A, Ctrl+V";
            key(Qt::Key_Z);
            EXPECT_EQ(editable->currentText().toStdString(), "1.9 V") << "Ctrl+Z";
            key(Qt::Key_A);
            key(Qt::Key_X);
            EXPECT_EQ(editable->currentText().toStdString(), "") << "Ctrl+A, Ctrl+X";
            EXPECT_EQ(clip->text().toStdString(), "1.9 V") << "Ctrl+X";
            key(Qt::Key_Z);
            clip->clear();
            key(Qt::Key_A);
            key(Qt::Key_C);
            EXPECT_EQ(clip->text().toStdString(), "1.9 V") << "Ctrl+A, Ctrl+C";
            EXPECT_EQ(editable->currentText().toStdString(), "1.9 V");
            // Ctrl and Alt with the items' first characters (and a digit), each key on its own.
            QApplication::setKeyboardInputInterval(0);
            for (UINT id : {kEditableList, kDropList, kListBox}) {
                QWidget* w = widget(id);
                w->setFocus();
                const QString before = shows(w);
                for (Qt::KeyboardModifier m : {Qt::ControlModifier, Qt::AltModifier})
                    for (QChar ch : QString("1acpvxz")) {
                        if (id == kEditableList && m == Qt::ControlModifier && QString("acvxz").contains(ch)) continue;
                        QTest::qSleep(2);
                        QTest::keyClick(QApplication::focusWidget(), ch.toLatin1(), m);
                        EXPECT_EQ(shows(w).toStdString(), before.toStdString())
                            << (m == Qt::AltModifier ? "Alt+" : "Ctrl+") << ch.toUpper().toLatin1() << " in " << id;
                    }
                EXPECT_EQ(qthost::StateOf(w)->curSel, 1) << id;
            }
            clip->clear();
        });
        EXPECT_EQ(g_calls, "");
    }
    const struct {
        const char* typed;
        const char* calls;
    } typed[] = {{"9.9 V", ""}, {"2.5 V", "select 801 2;"}};
    for (const auto& t : typed) {
        SCOPED_TRACE(t.typed);
        g_calls.clear();
        CListsDlg dlg;
        RunShown([&] { return dlg.DoModal(); }, [&](QWidget*) {
            auto* editable = qobject_cast<QComboBox*>(widget(kEditableList));
            ASSERT_TRUE(editable);
            editable->setFocus();
            editable->lineEdit()->selectAll();
            QTest::keyClicks(QApplication::focusWidget(), t.typed);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(editable->count(), 9);
            EXPECT_EQ(qthost::StateOf(editable)->items.size(), 9u);
        });
        EXPECT_EQ(g_calls, t.calls);
    }
}

// A laid-out dialog or page is read as a form: row by row, each left to right; a group box's
// controls together in its place, the boxes of one row left to right. A layout in columns is read
// a column at a time, also where the boxes of both columns leave a gap at one height, where the
// columns touch and where the gaps between them do not line up (by up to 3 units); the columns end
// at a box across them both (or across two of three), the rows of a grid are read a row at a time,
// also where they touch or stand one unit apart. A grid's scroll bars come together, the vertical
// one first, after the controls beside the grid and before those under it (or, where none is,
// before the controls the template does not place). Tab goes that way, Shift+Tab back.
TEST_F(QtWindowTest, TabReadsALaidOutWindowRowByRowAndGroupByGroup) {
    const struct {
        UINT dialog, page;
        std::vector<UINT> order;
    } layouts[] = {
        {kGridDialog, kGridPage,
         {kRowOneLeft, kRowOneRight, kRowTwoLeft, kRowTwoRight, kLeftTop, kLeftBottom, kRightTop, kRightBottom}},
        {kColumnsDialog, kColumnsPage,
         {kMode, kSource, kCellOneLeft, kCellOneRight, kCellTwoLeft, kCellTwoRight, kAtop, kControl, kValue, kWide,
          kUnderLeft, kUnderRight}},
        {kTouchingRows, kTouchingRows + 1, Numbered(kPinFirst, 6)},
        {kApartRows, kApartRows + 1, Numbered(kPinFirst, 6)},
        {kTouchingColumns, kTouchingColumns + 1, Numbered(kColumnFirst, 4)},
        {kOutOfLineColumns, kOutOfLineColumns + 1, Numbered(kColumnFirst, 4)},
        {kFarOutOfLineColumns, kFarOutOfLineColumns + 1, Numbered(kColumnFirst, 4)},
        {kUnderTwoColumns, kUnderTwoColumns + 1, Numbered(kColumnFirst, 5)},
        {kScrollBars, kScrollBars + 1, {kBeside, kCorner, kDownBar, kAcrossBar, kUnder}},
        // Without buttons in the dialog too: OK would stand under the horizontal bar.
        {kLooseScrollBars + 1, kLooseScrollBars + 1, {kBeside, kDownBar, kAcrossBar, kLoose}},
    };
    for (const auto& layout : layouts)
        for (bool sheet : {false, true}) {
            SCOPED_TRACE(std::string(sheet ? "page of a sheet " : "dialog ") + std::to_string(layout.dialog));
            const std::vector<UINT>& order = layout.order;
            std::vector<UINT> forward, back;
            // The page's controls Tab (or Shift+Tab) reaches, from the first one until it comes back.
            auto walk = [&](QWidget* d, Qt::Key key, std::vector<UINT>& seen) {
                QWidget* from = QApplication::focusWidget();
                for (int n = 0; n < 40; ++n) {
                    QTest::keyClick(QApplication::focusWidget(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                    QWidget* w = QApplication::focusWidget();
                    if (w == from || !d->isAncestorOf(w)) break;
                    if (WndState* s = qthost::StateOf(w); s && std::count(order.begin(), order.end(), s->id)) seen.push_back(s->id);
                }
            };
            auto body = [&](QWidget* d) {
                WndState* first = qthost::StateOf(QApplication::focusWidget());
                ASSERT_TRUE(first);
                EXPECT_EQ(first->id, order.front());
                walk(d, Qt::Key_Tab, forward);
                walk(d, Qt::Key_Backtab, back);
            };
            CDialog dlg(layout.dialog);
            CPropertySheet sh("Layout");
            CPropertyPage page(layout.page);
            sh.AddPage(&page);
            if (sheet)
                RunShown([&] { return sh.DoModal(); }, body);
            else
                RunShown([&] { return dlg.DoModal(); }, body);
            EXPECT_EQ(forward, std::vector<UINT>(order.begin() + 1, order.end()));
            EXPECT_EQ(back, std::vector<UINT>(order.rbegin(), order.rend() - 1));
        }
}

// A scroll bar with the focus scrolls by keys as the mouse does on its parts: the arrows a line,
// Page Up and Down a page, Home and End to either end. It shows the focus by a frame: without the
// focus it looks as a plain bar does, with it not.
TEST_F(QtWindowTest, AScrollBarWithTheFocusScrollsByKeysAndShowsIt) {
    CScrollDlg dlg;
    RunShown([&] { return dlg.DoModal(); }, [&](QWidget* d) {
        QScrollBar *down = nullptr, *across = nullptr;
        for (QScrollBar* b : d->findChildren<QScrollBar*>())
            if (WndState* s = qthost::StateOf(b)) (s->id == kDownBar ? down : across) = b;
        ASSERT_TRUE(down && across);
        const struct {
            QScrollBar* bar;
            Qt::Key key;
            const char* reports;
        } keys[] = {{down, Qt::Key_Down, "vertical line down;"},     {down, Qt::Key_Up, "vertical line up;"},
                    {down, Qt::Key_PageDown, "vertical page down;"}, {down, Qt::Key_PageUp, "vertical page up;"},
                    {down, Qt::Key_End, "vertical bottom;"},         {down, Qt::Key_Home, "vertical top;"},
                    {across, Qt::Key_Right, "horizontal line down;"}, {across, Qt::Key_Left, "horizontal line up;"},
                    {across, Qt::Key_PageDown, "horizontal page down;"}, {across, Qt::Key_PageUp, "horizontal page up;"}};
        for (const auto& k : keys) {
            k.bar->setFocus(Qt::TabFocusReason);
            g_calls.clear();
            QTest::keyClick(k.bar, k.key);
            EXPECT_EQ(g_calls, k.reports) << QKeySequence(k.key).toString().toStdString();
            EXPECT_EQ(QApplication::focusWidget(), k.bar);
        }
        QScrollBar plain(Qt::Vertical, down->parentWidget());
        plain.setRange(down->minimum(), down->maximum());
        plain.setPageStep(down->pageStep());
        plain.setValue(down->value());
        plain.setGeometry(down->geometry());
        plain.show();
        // The focus moved by keys (the frame shows where the keyboard moves it), from the
        // horizontal bar to the vertical one and on and back.
        QTest::keyClick(across, Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), down);
        QTest::keyClick(down, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), across);
        EXPECT_TRUE(down->grab().toImage() == plain.grab().toImage()) << "without the focus";
        QTest::keyClick(across, Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), down);
        EXPECT_FALSE(down->grab().toImage() == plain.grab().toImage()) << "with the focus";
    });
    g_calls.clear();
}

// A message asked from a dialog, a sheet's page or a sheet opened over a sheet stands over that
// window, also when the program passes no owner: the box is the window's child, so the desktop keeps
// it above the window and gives that window the keyboard back when it closes (not the main window,
// which the open dialog blocks).
TEST_F(QtWindowTest, AMessageBoxIsOwnedByTheWindowItIsAskedFrom) {
    enum class From { Dialog, Sheet, NestedSheet };
    for (From from : {From::Dialog, From::Sheet, From::NestedSheet}) {
        SCOPED_TRACE(from == From::Dialog ? "dialog" : from == From::Sheet ? "sheet" : "sheet over a sheet");
        std::vector<std::string> shown;
        // The window's button asks twice, as the program's own messages do; each box is answered at once.
        auto ask = [&] {
            QWidget* asking = QApplication::activeModalWidget();
            const std::string title = asking ? asking->windowTitle().toStdString() : "nothing";
            const struct {
                const char* how;
                std::function<void()> call;
            } forms[] = {{"AfxMessageBox", [] { AfxMessageBox("Frequency out of range", MB_OK | MB_ICONWARNING); }},
                         {"no owner", [] { MessageBox(nullptr, "Frequency out of range", "", MB_OK | MB_ICONWARNING); }}};
            for (const auto& f : forms) {
                WhenShown([&, asking, title, how = f.how](QWidget* box) {
                    auto* m = qobject_cast<QMessageBox*>(box);
                    ASSERT_TRUE(m);
                    QWidget* owner = m->parentWidget();
                    shown.push_back(std::string(how) + ": " + m->text().toStdString() + ", " +
                                    (asking && owner == asking ? "over the window asking"
                                                               : "owned by " + (owner ? owner->windowTitle().toStdString()
                                                                                      : std::string("nothing")) +
                                                                     ", asked from " + title));
                    m->button(QMessageBox::Ok)->click();
                });
                f.call();
            }
        };
        auto more = [](const char* button) {
            WhenShown([button](QWidget* d) {
                QPushButton* b = Button(d, button);
                ASSERT_TRUE(b);
                b->click();
            });
        };
        CButtonsDlg dlg("dialog", kButtonsDialog);
        CPropertySheet outer("Outer"), inner("Inner");
        CButtonsPage outerPage("outer", kButtonsPage), innerPage("inner", kButtonsPage);
        outer.AddPage(&outerPage);
        inner.AddPage(&innerPage);
        dlg.onMore = ask;
        innerPage.onMore = ask;
        if (from == From::Dialog) {
            more("More...");
            dlg.DoModal();
        } else {
            outerPage.onMore = from == From::Sheet ? std::function<void()>(ask) : [&] {
                more("Configure...");
                inner.DoModal();
            };
            more("Configure...");
            outer.DoModal();
        }
        EXPECT_EQ(shown, (std::vector<std::string>{"AfxMessageBox: Frequency out of range, over the window asking",
                                                   "no owner: Frequency out of range, over the window asking"}));
    }
}

// New Project: Enter on "Open existing project..." opens the file dialog and leaves the dialog
// open; Enter in the part list then takes the chosen part.
TEST_F(QtWindowTest, NewProjectEnterOnOpenExistingOpensTheFileDialog) {
    CResourceScope scope(&AppResources());
    CNewProjectDlg dlg;
    bool fileDialog = false;
    std::string part;
    WhenShown([&](QWidget* d) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // from the family list
        auto* parts = qobject_cast<QListWidget*>(QApplication::focusWidget());
        ASSERT_TRUE(parts);
        QTest::keyClick(parts, Qt::Key_Down); // the first part is chosen: OK is enabled
        ASSERT_TRUE(Button(d, "OK")->isEnabled());
        part = parts->currentItem()->text().toStdString() + " ";
        QTest::keyClick(parts, Qt::Key_Tab);
        QPushButton* open = Button(d, "Open existing project...");
        ASSERT_EQ(QApplication::focusWidget(), open);
        WhenShown([&](QWidget* f) { fileDialog = qobject_cast<QFileDialog*>(f); }); // and cancelled
        QTest::keyClick(open, Qt::Key_Return);
        ASSERT_TRUE(d->isVisible());
        ASSERT_EQ(FocusIn(d), open);
        QTest::keyClick(open, Qt::Key_Backtab);
        ASSERT_EQ(QApplication::focusWidget(), parts);
        QTest::keyClick(parts, Qt::Key_Return);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(fileDialog);
    EXPECT_EQ(dlg.GetPart().str(), part);
}

// New Project: the part list opens with no part chosen; Tab into it chooses none, and the first
// Down (or Up) chooses the first part, as in any list with no selection; the next Down the second.
TEST_F(QtWindowTest, NewProjectFirstArrowInThePartListChoosesTheFirstPart) {
    CResourceScope scope(&AppResources());
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
        CNewProjectDlg dlg;
        std::string first, second;
        WhenShown([&](QWidget* d) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // from the family list
            auto* parts = qobject_cast<QListWidget*>(QApplication::focusWidget());
            ASSERT_TRUE(parts);
            ASSERT_GE(parts->count(), 2);
            EXPECT_TRUE(parts->selectedItems().isEmpty());
            EXPECT_FALSE(Button(d, "OK")->isEnabled());
            QTest::keyClick(parts, key);
            ASSERT_EQ(parts->selectedItems().size(), 1);
            first = parts->selectedItems()[0]->text().toStdString();
            EXPECT_EQ(first, parts->item(0)->text().toStdString());
            EXPECT_TRUE(Button(d, "OK")->isEnabled());
            QTest::keyClick(parts, Qt::Key_Down);
            second = parts->item(1)->text().toStdString();
            QTest::keyClick(parts, Qt::Key_Return);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.GetPart().str(), second + " ") << "first key " << key << " chose " << first;
    }
}

// Part windows: Ctrl+F6 and Ctrl+Tab go through every one in turn (with Shift backwards), Ctrl+F4
// closes the active one as File > Close does, with its save question; from the code window and
// from the main window alike.
TEST_F(QtWindowTest, PartWindowsAnswerTheKeysOfAMultipleDocumentWindow) {
    for (bool inCodeWindow : {true, false}) {
        SCOPED_TRACE(inCodeWindow ? "code window" : "main window");
        for (int i = 0; i < 3; ++i) tmpl->OpenDocumentFile(nullptr);
        qthost::FrameWindow w(main);
        Activate(w);
        const std::vector<CMDIChildWnd*> kids = main->Children();
        ASSERT_EQ(kids.size(), 3u);
        auto* mdi = w.findChild<QMdiArea*>();
        auto press = [&](QKeyCombination key) {
            QWidget* target = inCodeWindow ? mdi->activeSubWindow()->widget() : static_cast<QWidget*>(&w);
            target->setFocus();
            QTest::keyClick(target, key.key(), key.keyboardModifiers());
        };
        auto at = [&] { return int(std::find(kids.begin(), kids.end(), main->MDIGetActive()) - kids.begin()); };
        struct Case {
            QKeyCombination key;
            int step;
        } cases[] = {{Qt::CTRL | Qt::Key_F6, 1}, {Qt::CTRL | Qt::Key_Tab, 1}, {Qt::CTRL | Qt::SHIFT | Qt::Key_F6, 2},
                     {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, 2}};
        for (const Case& c : cases)
            for (int i = 0; i < 4; ++i) {
                int from = at();
                ASSERT_LT(from, 3);
                press(c.key);
                EXPECT_EQ(at(), (from + c.step) % 3) << QKeySequence(c.key).toString().toStdString() << " #" << i;
                EXPECT_EQ(mdi->activeSubWindow()->windowTitle(), qthost::ToQt(main->MDIGetActive()->GetTitle()));
            }
        CMDIChildWnd* closing = main->MDIGetActive();
        closing->GetActiveDocument()->SetModifiedFlag();
        const std::string question = "Save changes to " + closing->GetTitle().str() + "?";
        std::string asked;
        WhenShown([&](QWidget* box) {
            auto* m = qobject_cast<QMessageBox*>(box);
            ASSERT_TRUE(m);
            asked = m->text().toStdString();
            m->button(QMessageBox::No)->click();
        });
        press(Qt::CTRL | Qt::Key_F4);
        (void)QTest::qWaitFor([&] { return main->Children().size() == 2; }, 2000);
        EXPECT_EQ(asked, question);
        EXPECT_EQ(main->Children().size(), 2u);
        EXPECT_EQ(mdi->subWindowList().size(), 2);
        app.CloseAllDocuments(FALSE);
        QApplication::processEvents();
    }
}

// The real file dialog opens where the program was started, though the program's working
// directory has changed since (to its own folder), then where the last project was opened or saved.
TEST_F(QtWindowTest, FileDialogOpensInTheStartFolderThenInTheLastProjectsFolder) {
    const CString start = GetCurrentDirectory();
    const QString tmp = QDir::tempPath();
    ASSERT_NE(QDir(qthost::ToQt(start)).canonicalPath(), QDir(tmp).canonicalPath());
    ASSERT_TRUE(SetCurrentDirectory(qthost::FromQt(tmp)));
    CDocument* doc = tmpl->OpenDocumentFile(nullptr);
    struct Case {
        const char* label;
        QString projectFolder; // empty: none opened or saved
        QString opensIn;
    } cases[] = {{"nothing opened yet", "", qthost::ToQt(start)}, {"a project saved", "/", "/"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (!c.projectFolder.isEmpty()) doc->SetPathName(qthost::FromQt(c.projectFolder + "a.tqn"), FALSE);
        QString shown;
        WhenShown([&](QWidget* d) {
            if (auto* f = qobject_cast<QFileDialog*>(d)) shown = f->directory().canonicalPath();
        });
        CFileDialog open(TRUE, "tqn", nullptr, 0, "Setwise Files (*.tqn)|*.tqn|");
        EXPECT_EQ(open.DoModal(), IDCANCEL);
        EXPECT_EQ(shown.toStdString(), QDir(c.opensIn).canonicalPath().toStdString());
    }
    SetCurrentDirectory(start);
}

TEST_F(QtWindowTest, WindowsCarryTheProgramsIconAndOneFontFamily) {
    tmpl->OpenDocumentFile(nullptr);
    qthost::FrameWindow w(main);
    Activate(w);
    QImage program = qthost::ProgramIcon().pixmap(16, 16).toImage();
    ASSERT_FALSE(program.isNull());
    EXPECT_EQ(w.windowIcon().pixmap(16, 16).toImage(), program);
    QMdiSubWindow* sub = w.findChild<QMdiArea*>()->activeSubWindow();
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->windowIcon().pixmap(16, 16).toImage(), program);
    QString dialogFamily = QFontInfo(qthost::DialogFont(nullptr)).family();
    for (const char* cls : {"QMenu", "QMenuBar", "QMessageBox", "QLabel", "QPushButton", "QStatusBar"})
        EXPECT_EQ(QFontInfo(QApplication::font(cls)).family(), dialogFamily) << cls;
    EXPECT_EQ(QFontInfo(w.menuBar()->font()).family(), dialogFamily);
}

TEST_F(QtWindowTest, ToolbarPicturesDifferPerCommandAndLookDisabledWhenDisabled) {
    const UINT ids[] = {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE,
                        ID_FILE_PRINT, ID_APP_ABOUT};
    std::vector<QImage> drawn;
    for (UINT id : ids) {
        QIcon icon = qthost::DrawnToolIcon(id);
        QImage normal = icon.pixmap(16, 16).toImage();
        EXPECT_NE(normal, icon.pixmap(16, 16, QIcon::Disabled).toImage()) << id;
        for (const QImage& other : drawn) EXPECT_NE(normal, other) << id;
        drawn.push_back(normal);
        EXPECT_FALSE(qthost::ToolIcon(id).isNull()) << id;
    }
    qthost::FrameWindow w(main);
    Activate(w);
    // Cut is disabled (no part window): its button shows the disabled picture.
    auto* cut = qobject_cast<QToolButton*>(w.findChild<QToolBar*>()->widgetForAction(Tool(w, "Cut")));
    ASSERT_TRUE(cut);
    EXPECT_FALSE(cut->isEnabled());
    QImage shown = cut->grab().toImage();
    QImage normalPicture = cut->icon().pixmap(16, 16).toImage();
    bool containsNormal = false;
    for (int y = 0; y + 16 <= shown.height() && !containsNormal; ++y)
        for (int x = 0; x + 16 <= shown.width() && !containsNormal; ++x)
            containsNormal = shown.copy(x, y, 16, 16).convertToFormat(normalPicture.format()) == normalPicture;
    EXPECT_FALSE(containsNormal);
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    UseTestUserFolders(TEST_USER_FOLDERS);
    qthost::InitApplication(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
