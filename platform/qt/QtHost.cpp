/*
 * Connects the portable window model to Qt: a single host object answers the program's requests
 * for messages, dialogs, printing, screen data and the clipboard, and free functions start the
 * application, run its loop and examine windows off screen. A modal window gets a temporary
 * WidgetTree that stays on a stack while its nested loop runs, and the main frame gets one
 * long-lived FrameWindow. Changes in the model come in through WindowChanged and WindowDestroyed
 * and are passed to whichever of these owns the window. InitApplication has to run before widgets
 * are made; the event loop, the grabs and the checks test for it and return a neutral result or a
 * message without it.
 */
#include "QtHost.h"

#include "FrameWindow.h"
#include "Icons.h"
#include "Module.h"
#include "Printing.h"
#include "WidgetTree.h"
#include "afxwin.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFont>
#include <QFontInfo>
#include <QMessageBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QStyleOptionMenuItem>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QPushButton>
#include <QHeaderView>
#include <QStyle>
#include <QScrollArea>
#include <QScrollBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLayout>
#include <QAbstractButton>
#include <QTimer>
#include <QUrl>

#include <clocale>
#include <dlfcn.h>
#include <memory>
#include <vector>

namespace qthost {

namespace {

// Null until InitApplication has run. The functions below use it as the sign that Qt may be
// touched.
QApplication* g_app = nullptr;

// "Text (*.c)|*.c|All Files (*.*)|*.*|" -> "Text (*.c);;All Files (*.*)"
QString ToQtFilter(const CString& filter) {
    // The parts alternate between name and patterns, and a closing '|' leaves one empty part at
    // the end. "C files|*.c;*.h|" gives "C files", "*.c;*.h" and "", and becomes "C files (*.c
    // *.h)".
    QStringList parts = ToQt(filter).split('|');
    QStringList out;
    // Steps by pairs; the bound i + 1 drops a last name that has no patterns.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty()) break;
        QString name = parts[i];
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        // Qt reads the patterns from the parentheses in the name, so a name that already has some
        // is kept as it is and its separate pattern part is not used.
        out << (name.contains('(') ? name : name + " (" + patterns + ")");
    }
    return out.join(";;");
}

class QtHost : public CHost {
public:
    int MessageBox(const CString& text, const CString& caption, UINT type) override {
        // Over the window it was asked from, so that closing it gives that window the keyboard back.
        QMessageBox box(Owner());
        box.setWindowTitle(ToQt(caption));
        // File text may be UTF-8 or in the 8-bit code page; FileTextToQt decides from the bytes.
        // The caption goes through ToQt, which takes the code page for granted.
        box.setText(FileTextToQt(text));
        switch (type & MB_ICONMASK) {
        case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
        case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
        case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
        case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
        default: box.setIcon(QMessageBox::NoIcon); break;
        }
        // Pairs a Qt button with the ID the caller expects, so one table serves both to build the
        // box and to translate the answer.
        struct B {
            QMessageBox::StandardButton b;
            int result;
        };
        // Order matters: the first entry becomes the default button, the one Enter presses.
        std::vector<B> buttons;
        switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL: buttons = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}; break;
        case MB_YESNO: buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}; break;
        case MB_YESNOCANCEL:
            buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
            break;
        case MB_RETRYCANCEL: buttons = {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}}; break;
        case MB_ABORTRETRYIGNORE:
            buttons = {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
            break;
        default: buttons = {{QMessageBox::Ok, IDOK}}; break;
        }
        QMessageBox::StandardButtons set;
        for (const B& b : buttons) set |= b.b;
        box.setStandardButtons(set);
        box.setDefaultButton(buttons.front().b);
        // For standard buttons exec() returns the button's own enum value, not a dialog code, so
        // it can be compared with the table directly.
        int clicked = box.exec();
        for (const B& b : buttons)
            if (clicked == b.b) return b.result;
        // Closed without a button: Cancel where there is one, else the only button.
        for (const B& b : buttons)
            if (b.result == IDCANCEL) return IDCANCEL;
        // Reached when the result matches no entry and there is no Cancel: a lone OK box gives
        // IDOK, a Yes/No box gives IDNO.
        return buttons.size() == 1 ? buttons.front().result : IDNO;
    }

    // Builds the widgets for a window, runs them in a nested event loop and returns when EndModal
    // stops that loop. The tree lives only for this call, while the window itself stays the
    // caller's.
    void RunModal(CWnd& dialog) override {
        // The tree is built before the owner is looked up and before it joins the stack. Owner()
        // therefore still answers with the window underneath; after the push it would name this
        // very dialog.
        WndState* top = dialog.m_hWnd;
        auto tree = std::make_unique<WidgetTree>(top);
        // Centred over the window it was opened from.
        QWidget* owner = Owner();
        // Changing the parent resets the window flags, so Qt::Dialog is passed again to keep it a
        // window of its own instead of a child drawn inside the owner.
        if (owner) tree->Dialog()->setParent(owner, Qt::Dialog);
        // The tree's constructor has already placed it, but without a parent; this second call
        // centres it on the owner and allows for the owner's decorations.
        tree->Place();
        // Must come before exec(): EndModal, WindowChanged and WindowDestroyed find the tree
        // through this list.
        trees_.push_back(tree.get());
        // A dialog that has already ended must not enter the loop, since the EndModal call that
        // would stop it is past.
        if (!Ended(dialog)) tree->Dialog()->exec();
        // The raw pointer leaves the list before the unique_ptr frees the tree at the end of the
        // function, so later notifications do not reach a deleted tree.
        trees_.erase(std::remove(trees_.begin(), trees_.end(), tree.get()), trees_.end());
        // The keyboard goes back to that window, also when a message box was the last one active.
        if (owner && owner->isVisible()) owner->activateWindow();
    }

    // Only stops the nested loop in RunModal, which then does the clean-up. The 0 is not read
    // there; the dialog's result is kept in the model.
    void EndModal(CWnd& dialog) override {
        for (WidgetTree* t : trees_)
            if (t->Top() == dialog.m_hWnd && t->Dialog()) t->Dialog()->done(0);
    }

    void ShowModeless(CWnd& window) override {
        // The start-up measuring sheet: it closes itself through a posted message.
        AfxPumpPostedMessages();
    }

    // Entry point for changes in the model. Open dialogs are tried first, then the main frame; the
    // what bits (WC_...) tell which properties need copying to the widgets.
    void WindowChanged(WndState* wnd, UINT what) override {
        for (WidgetTree* t : trees_)
            if (t->Owns(wnd)) t->Sync(wnd, what);
        // The main frame appears when it is first shown.
        if (!frame_ && wnd->kind == WndKind::Frame && !wnd->parent && (what & WC_SHOW) && wnd->visible)
            if (auto* main = dynamic_cast<CMDIFrameWnd*>(wnd->owner)) {
                // Made once, for a frame without a parent that turns visible while no FrameWindow
                // exists. The change that triggers it is not passed to Sync as well.
                frame_ = new FrameWindow(main);
                frame_->show();
                // Once the desktop has put its decorations on, the whole window fits the work area.
                QTimer::singleShot(200, frame_, [f = frame_] { f->FitToWorkArea(); });
                return;
            }
        if (frame_ && frame_->Owns(wnd)) frame_->Sync(wnd, what);
    }

    // Widgets are looked up by WndState pointer, so the entries must go when the window does;
    // otherwise a later lookup could meet a dangling key.
    void WindowDestroyed(WndState* wnd) override {
        for (WidgetTree* t : trees_)
            if (t->Owns(wnd)) t->Forget(wnd);
        if (frame_ && frame_->Frame()->m_hWnd == wnd) {
            // Deleting the frame also drops its pending 200 ms timer call, since the frame is that
            // timer's context object. Clearing the pointer makes Owner() return null and lets a
            // later main frame be created.
            delete frame_;
            frame_ = nullptr;
        } else if (frame_ && frame_->Owns(wnd)) {
            frame_->Forget(wnd);
        }
    }

    // The program has asked its questions and closed its documents: the event loop ends without
    // closing the windows again (a close of the main window is File > Exit).
    void ExitRequested() override {
        if (g_app) g_app->exit(0);
    }

    // Fills in r.chosenPath and returns true only when a file was accepted; after a cancel the
    // request is unchanged.
    bool FileDialog(CFileDialogRequest& r) override {
        QFileDialog d(Owner(), ToQt(r.title));
        d.setAcceptMode(r.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        d.setFileMode(r.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        d.setNameFilter(ToQtFilter(r.filter));
        // Qt adds this suffix to a typed name that has none.
        if (!r.defaultExt.IsEmpty()) d.setDefaultSuffix(ToQt(r.defaultExt));
        // Paths go through the file system's encoding rather than the code page used for titles
        // and filters, so names with other characters survive the round trip.
        if (!r.folder.IsEmpty()) d.setDirectory(PathToQt(r.folder));
        if (!r.fileName.IsEmpty()) d.selectFile(PathToQt(r.fileName));
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return false;
        r.chosenPath = PathFromQt(d.selectedFiles().front());
        return true;
    }

    // Same dialog as ChoosePrinter, for callers that have no use for an output file; the file name
    // chosen there is dropped.
    bool PrintDialog(CString& printerName) override {
        CString file;
        return ChoosePrinter(printerName, file);
    }

    bool PrintSetup() override {
        const PrintFunctions* p = Printing();
        return p && p->printSetup();
    }

    bool ChoosePrinter(CString& printerName, CString& outputFile) override {
        const PrintFunctions* p = Printing();
        return p && p->choosePrinter(printerName, outputFile);
    }

    bool HasDefaultPrinter() override {
        const PrintFunctions* p = Printing();
        return p && p->hasDefaultPrinter();
    }

    // Like the other print calls, returns false when the print module is not available, so callers
    // see one kind of failure.
    bool Print(const CPrintJob& job) override {
        const PrintFunctions* p = Printing();
        return p && p->print(job);
    }

    int ScreenWidth() override {
        QScreen* s = QGuiApplication::primaryScreen();
        // Without a screen a size of 1280 by 1024 is reported, so layout code still gets usable
        // numbers.
        return s ? s->size().width() : 1280;
    }
    int ScreenHeight() override {
        QScreen* s = QGuiApplication::primaryScreen();
        return s ? s->size().height() : 1024;
    }

    CRect WorkArea() override {
        QScreen* s = QGuiApplication::primaryScreen();
        if (!s) return CHost::WorkArea();
        QRect r = s->availableGeometry();
        // CRect's right and bottom lie one past the last pixel, while QRect::right() is the last
        // pixel itself. A 1920 wide area starting at 0 must give 1920, where QRect::right() gives
        // 1919; hence left plus width.
        return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }

    // The qthost:: prefix is needed: the bare name would find this member first and call itself
    // without end.
    int LogicalDpiX() override { return qthost::LogicalDpiX(); }
    int LogicalDpiY() override { return qthost::LogicalDpiY(); }
    void DialogUnitSize(const DlgTemplate* t, double& x, double& y) override { DluSize(t, x, y); }

    void ShellOpen(const CString& path) override { QDesktopServices::openUrl(QUrl::fromLocalFile(PathToQt(path))); }

    void SetClipboardText(const CString& text) override {
        QString t = ToQt(text);
        // The model's text ends lines with CR LF; Qt's clipboard text uses a plain LF.
        t.replace("\r\n", "\n");
        QGuiApplication::clipboard()->setText(t);
    }

private:
    // The window a new dialog or message opens over: the innermost open dialog, else the main
    // window (null before it exists).
    QWidget* Owner() const { return trees_.empty() ? static_cast<QWidget*>(frame_) : trees_.back()->Dialog(); }

    // The print module, loaded on first use (found beside this library); null when it cannot be.
    static const PrintFunctions* Printing() {
        // A function-local static, so the load is tried once. A failure is remembered too:
        // printing stays off for the rest of the run and the warning appears a single time.
        static const PrintFunctions* functions = [] {
            HMODULE module = LoadLibrary("libsetwise_qtprint.so");
            auto entry = reinterpret_cast<const PrintFunctions* (*)()>(GetProcAddress(module, "SetwisePrintFunctions"));
            if (!entry) qWarning("Printing is not available: %s", module ? "no entry" : dlerror());
            return entry ? entry() : nullptr;
        }();
        return functions;
    }

    // Dialogs and property sheets share no common IsEnded, so each is asked by its own type. Any
    // other window counts as ended, which keeps RunModal from starting a loop for it.
    static bool Ended(CWnd& w) {
        if (auto* d = dynamic_cast<CDialog*>(&w)) return d->IsEnded();
        if (auto* s = dynamic_cast<CPropertySheet*>(&w)) return s->IsEnded();
        return true;
    }

    // The open modal windows, innermost last. Not owned: each pointer is valid only while its
    // RunModal call is on the stack.
    std::vector<WidgetTree*> trees_;
    // Owned here. Null before the main frame is first shown and again after it is destroyed.
    FrameWindow* frame_ = nullptr;
};

QtHost g_host;

} // namespace

namespace {

// The toolkit's own look with the proportions the templates assume: check box and radio indicators
// of 13 pixels, their captions a few pixels away.
class DialogStyle : public QProxyStyle {
public:
    DialogStyle() : QProxyStyle("Fusion") {}
    // Qt asks the style for these sizes both when measuring and when drawing, so indicator and
    // caption stay in step. Metrics not listed keep Fusion's values.
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        switch (m) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight: return 13;
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing: return 3;
        default: break;
        }
        return QProxyStyle::pixelMetric(m, o, w);
    }
    // As tall as the indicator or the caption's lines, without padding: boxes stand on template
    // rows as little as 9 dialog units apart.
    QSize sizeFromContents(ContentsType t, const QStyleOption* o, const QSize& contents, const QWidget* w) const override {
        QSize size = QProxyStyle::sizeFromContents(t, o, contents, w);
        // Two caption lines in a font 14 pixels high give max(28, 13) = 28. FitCaption in the
        // widget tree compares this height with the template's rectangle, so padding added here
        // would make boxes grow into their neighbours.
        if (auto* b = qstyleoption_cast<const QStyleOptionButton*>(o); b && (t == CT_CheckBox || t == CT_RadioButton)) {
            const int lines = int(b->text.count('\n')) + 1;
            size.setHeight(std::max(lines * b->fontMetrics.height(), pixelMetric(PM_IndicatorHeight, o, w)));
        }
        return size;
    }
    // The menu the keyboard is on (after Alt or F10) shows highlighted, as an opened one does.
    void drawControl(ControlElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override {
        if (e == CE_MenuBarItem && (o->state & State_Selected) && w && w->hasFocus())
            if (auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(o)) {
                // The option is const and belongs to the menu bar, so a copy is altered for this
                // one drawing.
                QStyleOptionMenuItem shown = *item;
                shown.state |= State_Sunken;
                QProxyStyle::drawControl(e, &shown, p, w);
                return;
            }
        QProxyStyle::drawControl(e, o, p, w);
    }
};

} // namespace

// Does nothing on a second call. QApplication keeps a reference to argc and uses argv, so both
// must outlive it.
void InitApplication(int& argc, char** argv) {
    if (g_app) return;
    // The dialog templates name Windows fonts; these substitutions have to be known before the
    // first such font is resolved further down.
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("MS Shell Dlg", "Liberation Sans");
    QFont::insertSubstitution("Courier New", "Liberation Mono");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    g_app = new QApplication(argc, argv);
    // The toolkit takes the C library's locale from the environment; the program's numbers are
    // written and read with a decimal point in every locale.
    setlocale(LC_NUMERIC, "C");
    // QApplication takes ownership of the style.
    QApplication::setStyle(new DialogStyle);
    QApplication::setWindowIcon(ProgramIcon());
    // Menus, message boxes and the window's bars in the family of the dialog font.
    QFont font(QFontInfo(DialogFont(nullptr)).family());
    font.setPointSize(9);
    QApplication::setFont(font);
}

bool IsInitialized() { return g_app != nullptr; }

// Falls back to 96, the usual Windows value, when there is no screen. Fractions are cut off.
int LogicalDpiX() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? int(s->logicalDotsPerInchX()) : 96;
}

int LogicalDpiY() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? int(s->logicalDotsPerInchY()) : 96;
}

void DialogUnitSize(const DlgTemplate* t, double& x, double& y) { DluSize(t, x, y); }

CHost& Host() { return g_host; }

// Returns the code given to exit(), or 0 at once when Qt was never started.
int RunEventLoop() { return g_app ? g_app->exec() : 0; }

void Quit(int code) {
    if (g_app) g_app->exit(code);
}

// Draws a window into a PNG file without showing it. It builds temporary widgets from the model
// instead of using those on screen; false means no application, no window or a failed save.
bool GrabToPng(WndState* top, const CString& path) {
    if (!g_app || !top) return false;
    if (auto* main = top->kind == WndKind::Frame ? dynamic_cast<CMDIFrameWnd*>(top->owner) : nullptr) {
        FrameWindow w(main);
        // Qt lays out and polishes widgets only when they are shown, so the window is shown with
        // this attribute, which keeps it off the display. The events must be processed before the
        // grab for the layout to be final.
        w.setAttribute(Qt::WA_DontShowOnScreen, true);
        w.show();
        QApplication::processEvents();
        QPixmap pix = w.grab();
        w.hide();
        return pix.save(PathToQt(path), "PNG");
    }
    WidgetTree tree(top);
    // The dialog belongs to the tree and goes with it at the end of the function.
    ModelDialog* d = tree.Dialog();
    d->setAttribute(Qt::WA_DontShowOnScreen, true);
    d->show();
    QApplication::processEvents();
    QPixmap pix = d->grab();
    d->hide();
    return pix.save(PathToQt(path), "PNG");
}

namespace {

QString Describe(const QRect& r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Returns an empty string when the frame lies within the work area and its part windows within the
// client area, else a description of the first one that does not.
QString CheckFrame(CMDIFrameWnd* main) {
    FrameWindow w(main);
    w.setAttribute(Qt::WA_DontShowOnScreen, true);
    w.show();
    QApplication::processEvents();
    QRect area = WorkArea();
    if (!area.contains(w.frameGeometry()))
        return "the main window " + Describe(w.frameGeometry()) + " leaves the work area " + Describe(area);
    QRect client = w.Mdi()->viewport()->rect();
    for (QMdiSubWindow* sub : w.Mdi()->subWindowList())
        if (!client.contains(sub->geometry()))
            return "part window \"" + sub->windowTitle() + "\" " + Describe(sub->geometry()) + " leaves the client area " +
                   Describe(client);
    return {};
}

// Runs one check on a dialog that is already laid out. An empty result means it passed; otherwise
// the text describes the first failure. An id of 0 means that no control was named.
QString CheckDialog(WidgetTree& tree, ShownCheck check, UINT id) {
    ModelDialog* d = tree.Dialog();
    QRect area = WorkArea();
    QWidget* control = nullptr;
    WndState* state = nullptr;
    if (id) {
        // Searches depth first. A page never matches by its own id, but the controls on it are
        // still searched.
        std::function<WndState*(WndState*)> find = [&](WndState* s) -> WndState* {
            for (auto& c : s->children) {
                if (c->id == id && c->kind != WndKind::Page) return c.get();
                if (WndState* f = find(c.get())) return f;
            }
            return nullptr;
        };
        state = find(tree.Top());
        control = state ? tree.Widget(state) : nullptr;
        if (!control) return QString("no control %1 is shown").arg(id);
    }
    switch (check) {
    case ShownCheck::OnScreen: {
        if (!area.contains(d->frameGeometry()))
            return "the window " + Describe(d->frameGeometry()) + " leaves the work area " + Describe(area);
        if (control) {
            // The control's position is relative to its parent, which may be a page or content
            // widget, so it is mapped to the dialog before the comparison.
            QRect r(control->mapTo(d, QPoint(0, 0)), control->size());
            if (!d->rect().contains(r)) return QString("control %1 at %2 lies outside the window %3").arg(id).arg(Describe(r), Describe(d->rect()));
        }
        return {};
    }
    case ShownCheck::FitsScreen: {
        if (!area.contains(d->frameGeometry()))
            return "the window " + Describe(d->frameGeometry()) + " leaves the work area " + Describe(area);
        if (QScrollArea* s = tree.SheetScroll())
            if (s->horizontalScrollBar()->isVisible() || s->verticalScrollBar()->isVisible())
                return "the pages need scroll bars in a window of " + Describe(d->geometry());
        return {};
    }
    case ShownCheck::NoSideScroll: {
        if (!area.contains(d->frameGeometry()))
            return "the window " + Describe(d->frameGeometry()) + " leaves the work area " + Describe(area);
        // A vertical bar is accepted here, unlike in FitsScreen: tall pages may scroll, wide ones
        // may not.
        if (QScrollArea* s = tree.SheetScroll(); s && s->horizontalScrollBar()->isVisible())
            return "the pages need a horizontal scroll bar in a window of " + Describe(d->geometry());
        return {};
    }
    case ShownCheck::PagesFill: {
        QTabWidget* tabs = tree.Tabs();
        if (!tabs) return "not a property sheet";
        int widest = 0;
        // Each tab holds a host widget whose layout has the page content as its first item. Hosts
        // still without content are passed over.
        for (int i = 0; i < tabs->count(); ++i)
            if (QLayoutItem* page = tabs->widget(i)->layout()->itemAt(0); page && page->widget())
                widest = std::max(widest, page->widget()->width());
        const int room = tabs->currentWidget()->width();
        // Up to 4 pixels may stay blank: with 600 pixels of room a widest page of 597 passes, one
        // of 595 is reported as leaving 5.
        if (room - widest > 4) return QString("the widest page leaves %1 of %2 pixels blank").arg(room - widest).arg(room);
        return {};
    }
    case ShownCheck::TabsWhole: {
        QTabWidget* tabs = tree.Tabs();
        if (!tabs) return "not a property sheet";
        QTabBar* bar = tabs->tabBar();
        for (int i = 0; i < bar->count(); ++i) {
            QRect r = bar->tabRect(i);
            // A tab can lie inside the bar and still be squeezed, so its width is also compared
            // with that of its caption.
            if (!bar->rect().contains(r) || r.width() < bar->fontMetrics().horizontalAdvance(bar->tabText(i)))
                return "tab \"" + bar->tabText(i) + "\" is not shown whole (" + Describe(r) + " in a bar of " +
                       Describe(bar->rect()) + ")";
        }
        return {};
    }
    // Both checks look for cut texts; GridAligned also requires that all cells fit the viewport
    // and that the buttons below line up with the columns.
    case ShownCheck::GridAligned:
    case ShownCheck::GridTexts: {
        auto* grid = qobject_cast<QTableWidget*>(control);
        if (!grid) return QString("control %1 is not a grid").arg(id);
        QWidget* page = grid->parentWidget();
        int cellsCx = 0, cellsCy = 0;
        for (int c = 0; c < grid->columnCount(); ++c) cellsCx += grid->columnWidth(c);
        for (int r = 0; r < grid->rowCount(); ++r) cellsCy += grid->rowHeight(r);
        if (check == ShownCheck::GridAligned && (cellsCx > grid->viewport()->width() || cellsCy > grid->viewport()->height()))
            return QString("grid %1 shows %2x%3 of its %4x%5 pixels of cells")
                .arg(id).arg(grid->viewport()->width()).arg(grid->viewport()->height()).arg(cellsCx).arg(cellsCy);
        // A cell's text has the item view's margin on either side.
        const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
        const QFontMetrics fm(grid->font());
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c) {
                const QTableWidgetItem* it = grid->item(r, c);
                // A cell that spans several columns is skipped, because the width of its first
                // column says nothing about the room its text has.
                if (!it || it->text().isEmpty() || grid->columnSpan(r, c) > 1) continue;
                // With a margin of 3, a text of 35 pixels needs 41 and is reported in a column of
                // 40.
                if (fm.horizontalAdvance(it->text()) + 2 * margin > grid->columnWidth(c))
                    return QString("grid %1 cuts \"%2\" (row %3, column %4) at %5 pixels")
                        .arg(id).arg(it->text()).arg(r).arg(c).arg(grid->columnWidth(c));
            }
        if (check == ShownCheck::GridTexts) return {};
        // Push-like buttons below the grid, each under the pin column that holds its middle.
        const QPoint origin = grid->viewport()->mapTo(page, QPoint(0, 0));
        const int bottom = grid->geometry().bottom();
        for (QPushButton* b : page->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
            // Picks visible checkable buttons whose top edge lies from the grid's bottom to 60
            // pixels below it; other buttons on the page are not tied to columns.
            if (!b->isVisibleTo(page) || !b->isCheckable() || b->y() < bottom || b->y() > bottom + 60) continue;
            const double middle = b->x() + b->width() / 2.0;
            // columnAt expects viewport coordinates, so the viewport's offset on the page is taken
            // off. It gives -1 beside the columns; the next line drops that and column 0.
            const int column = grid->columnAt(int(middle) - origin.x());
            if (column < 1) continue;
            // The cell's last pixel is its grid line.
            const double cell = origin.x() + grid->columnViewportPosition(column) + (grid->columnWidth(column) - 1) / 2.0;
            if (std::abs(middle - cell) > 1.5)
                return QString("\"%1\" at %2 stands %3 pixels off the middle of grid column %4")
                    .arg(b->text()).arg(b->x()).arg(middle - cell).arg(column);
        }
        return {};
    }
    case ShownCheck::CaptionWhole: {
        auto* b = qobject_cast<QAbstractButton*>(control);
        if (!b) return QString("control %1 is not a button").arg(id);
        // The size hint already includes line breaks put into the caption when it was fitted.
        QSize need = b->sizeHint();
        if (need.width() > b->width() || need.height() > b->height())
            return QString("control %1 needs %2x%3 to show \"%4\", has %5x%6")
                .arg(id).arg(need.width()).arg(need.height()).arg(b->text()).arg(b->width()).arg(b->height());
        // It stays on the row that the template gives it.
        if (const DlgItem* item = state->item; item && item->x >= 0 && state->parent) {
            double x, y;
            DluSize(state->parent->dlgTemplate, x, y);
            y *= tree.Top()->scaleY;
            // Cuts to whole pixels at the same points as BuildContent does when it places the
            // control. At 1.625 pixels per unit, y 20 and height 10 give 32 + 16 / 2 = 40.
            // FitCaption may make a button taller but keeps its middle, so the middles are
            // compared, with one pixel allowed for rounding.
            int middle = int(item->y * y) + int(item->cy * y) / 2;
            int shown = b->y() + b->height() / 2;
            if (std::abs(shown - middle) > 1)
                return QString("control %1 moved off its row: middle at %2, the template's at %3").arg(id).arg(shown).arg(middle);
        }
        return {};
    }
    }
    return {};
}

} // namespace

// An empty result means the check passed. A main frame has one fixed check of its own, so check
// and id are not used for it.
CString CheckShown(WndState* top, ShownCheck check, UINT id) {
    if (!g_app || !top) return "no window";
    if (auto* main = top->kind == WndKind::Frame ? dynamic_cast<CMDIFrameWnd*>(top->owner) : nullptr)
        return FromQt(CheckFrame(main));
    WidgetTree tree(top);
    ModelDialog* d = tree.Dialog();
    d->setAttribute(Qt::WA_DontShowOnScreen, true);
    d->show();
    QApplication::processEvents();
    CString result = FromQt(CheckDialog(tree, check, id));
    d->hide();
    return result;
}

CSize ShownSize(WndState* top) {
    if (!g_app || !top) return {0, 0};
    WidgetTree tree(top);
    // Measured without showing anything. A sheet is computed from its tabs and button row, because
    // the size hint of the scroll area around the tabs is capped and could come out smaller than
    // the pages.
    const QSize size = tree.Tabs() ? tree.SheetSize() : tree.Dialog()->sizeHint();
    return {size.width(), size.height()};
}

} // namespace qthost
