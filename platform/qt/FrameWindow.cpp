#include "FrameWindow.h"

#include "Icons.h"
#include "RichText.h"
#include "WidgetTree.h"
#include "afxrich.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <utility>

namespace qthost {

namespace {

CMDIChildWnd* ChildOf(WndState* s) {
    for (WndState* w = s; w; w = w->parent)
        if (w->owner)
            if (auto* c = dynamic_cast<CMDIChildWnd*>(w->owner)) return c;
    return nullptr;
}

} // namespace

LockKeys NextLockKeys(LockKeys k, int key, bool press, unsigned nativeModifiers, bool x11) {
    enum : unsigned { kLockMask = 0x2, kNumMask = 0x10 };
    if (x11) {
        k.caps = nativeModifiers & kLockMask;
        k.num = nativeModifiers & kNumMask;
    }
    if (!press) return k;
    // The state read above is the one before this key: a lock key turns it over.
    switch (key) {
    case Qt::Key_CapsLock: k.caps = !k.caps; break;
    case Qt::Key_NumLock: k.num = !k.num; break;
    case Qt::Key_ScrollLock: k.scroll = !k.scroll; break;
    default: break;
    }
    return k;
}

FrameWindow::FrameWindow(CMDIFrameWnd* frame) : frame_(frame) {
    setWindowTitle(ToQt(frame->GetTitle()));
    mdi_ = new QMdiArea(this);
    mdi_->setViewMode(QMdiArea::SubWindowView);
    setCentralWidget(mdi_);
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        if (syncing_ || !sub) return;
        for (auto it = subs_.begin(); it != subs_.end(); ++it)
            if (it.value() == sub && frame_->MDIGetActive() != it.key()) {
                frame_->MDIActivate(it.key());
                RebuildMenuBar();
            }
    });

    toolbar_ = addToolBar("Standard");
    toolbar_->setMovable(true);
    toolbar_->setIconSize(QSize(16, 16));
    struct Tool {
        UINT id;
        const char* tip;
    } tools[] = {{ID_FILE_NEW, "New"},   {ID_FILE_OPEN, "Open"}, {ID_FILE_SAVE, "Save"},   {0, nullptr},
                 {ID_EDIT_CUT, "Cut"},   {ID_EDIT_COPY, "Copy"}, {ID_EDIT_PASTE, "Paste"}, {0, nullptr},
                 {ID_FILE_PRINT, "Print"}, {0, nullptr},       {ID_APP_ABOUT, "About"}};
    for (const Tool& t : tools) {
        if (!t.id) {
            toolbar_->addSeparator();
            continue;
        }
        QString tip = ToQt(frame_->CommandString(t.id)).section('\n', 1, 1);
        QAction* a = toolbar_->addAction(ToolIcon(t.id), tip.isEmpty() ? QString(t.tip) : tip);
        SetPrompt(a, t.id);
        UINT id = t.id;
        connect(a, &QAction::triggered, this, [this, id] { Route(id); });
        toolActions_.insert(id, a);
    }
    // The idle text stands in the message pane whenever no prompt covers it.
    QString idleText = ToQt(CResourceModule::LookupString(AFX_IDS_IDLEMESSAGE));
    auto* ready = new QLabel(idleText.isEmpty() ? QString("Ready") : idleText, this);
    ready->setObjectName("idleMessage");
    statusBar()->addWidget(ready, 1);
    const UINT indicators[] = {ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    const char* names[] = {"CAP", "NUM", "SCRL"};
    for (int i = 0; i < 3; ++i) {
        QString text = ToQt(CResourceModule::LookupString(indicators[i]));
        locks_[i] = new QLabel(text.isEmpty() ? QString(names[i]) : text, this);
        locks_[i]->setObjectName(names[i]);
        statusBar()->addPermanentWidget(locks_[i]);
    }
    ShowLockKeys();
    qApp->installEventFilter(this);
    AddAccelerators();
    // Toolbar buttons follow the commands' handlers, as the menus do.
    auto* idle = new QTimer(this);
    connect(idle, &QTimer::timeout, this, [this] { UpdateToolBar(); });
    idle->start(250);

    SyncChildren();
    RebuildMenuBar();
    UpdateToolBar();
    FitToWorkArea();
}

void FrameWindow::FitToWorkArea() {
    QRect area = WorkArea();
    QSize decor = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
    QSize room = area.size() - decor;
    resize(QSize(1000, 720).boundedTo(room));
    move(PlaceInside(area, size() + decor, area.center()));
}

// The MDI area still reports activations while the window's base is destroyed: not to this object.
FrameWindow::~FrameWindow() { disconnect(mdi_, nullptr, this, nullptr); }

bool FrameWindow::Owns(WndState* s) const {
    return s && (s->TopLevel() == frame_->m_hWnd || subs_.contains(ChildOf(s)));
}

void FrameWindow::Forget(WndState* s) {
    if (CMDIChildWnd* c = ChildOf(s)) {
        if (c->m_hWnd == s && subs_.contains(c)) {
            QMdiSubWindow* sub = subs_.take(c);
            syncing_ = true;
            mdi_->removeSubWindow(sub);
            sub->deleteLater();
            syncing_ = false;
        }
    }
}

void FrameWindow::AddAccelerators() {
    struct Key {
        QKeySequence keys;
        UINT id;
    } keys[] = {{QKeySequence(Qt::CTRL | Qt::Key_N), ID_FILE_NEW},
                {QKeySequence(Qt::CTRL | Qt::Key_O), ID_FILE_OPEN},
                {QKeySequence(Qt::CTRL | Qt::Key_S), ID_FILE_SAVE},
                {QKeySequence(Qt::CTRL | Qt::Key_P), ID_FILE_PRINT},
                {QKeySequence(Qt::CTRL | Qt::Key_C), ID_EDIT_COPY},
                {QKeySequence(Qt::CTRL | Qt::Key_Insert), ID_EDIT_COPY}};
    // Window-wide: they stay in force while a part window has the focus.
    for (const Key& k : keys) {
        auto* sc = new QShortcut(k.keys, this);
        sc->setContext(Qt::WindowShortcut);
        UINT id = k.id;
        connect(sc, &QShortcut::activated, this, [this, id] { Route(id); });
    }
}

void FrameWindow::ShowLockKeys() {
    bool on[] = {lockKeys_.caps, lockKeys_.num, lockKeys_.scroll};
    for (int i = 0; i < 3; ++i) locks_[i]->setEnabled(on[i]);
}

void FrameWindow::TrackSelection(CMDIChildWnd* child, QTextEdit* edit) {
    // The user's selection is the view's: Copy follows it.
    connect(edit, &QTextEdit::selectionChanged, this, [this, child, edit] {
        if (syncing_ || !subs_.contains(child)) return;
        CView* view = child->GetActiveView();
        if (!view || !view->m_hWnd) return;
        QTextCursor c = edit->textCursor();
        StoreRichTextSelection(view->m_hWnd, c.selectionStart(), c.selectionEnd());
        UpdateToolBar();
    });
}

void FrameWindow::Route(UINT id) {
    frame_->RouteCommand(id);
    if (frame_->m_hWnd) {
        SyncChildren();
        RebuildMenuBar();
    }
}

void FrameWindow::Sync(WndState* s, UINT what) {
    if (s == frame_->m_hWnd) {
        if (what & WC_TEXT) setWindowTitle(FileTextToQt(s->text));
        if (what & WC_SHOW) setVisible(s->visible);
        if (what & WC_CHILDREN) SyncChildren();
        if (what & WC_SELECTION) SyncActive();
        if (what & WC_STYLE) {
            toolbar_->setVisible(frame_->m_bToolBarVisible);
            statusBar()->setVisible(frame_->m_bStatusBarVisible);
        }
        if (what & (WC_CHILDREN | WC_SELECTION)) RebuildMenuBar();
        return;
    }
    CMDIChildWnd* child = ChildOf(s);
    if (!child || !subs_.contains(child)) return;
    if (s == child->m_hWnd) {
        if (what & WC_TEXT) subs_[child]->setWindowTitle(FileTextToQt(s->text));
        if (what & WC_SHOW) subs_[child]->setVisible(s->visible);
        return;
    }
    // A regeneration changes the text and then many formats: draw once, when it is done.
    if (!pendingViews_.contains(child)) {
        pendingViews_.insert(child);
        QTimer::singleShot(0, this, [this, child] {
            pendingViews_.remove(child);
            if (subs_.contains(child)) SyncView(child);
        });
    }
}

void FrameWindow::SyncChildren() {
    syncing_ = true;
    for (CMDIChildWnd* c : frame_->Children()) {
        if (subs_.contains(c)) continue;
        auto* view = new QTextEdit;
        view->setReadOnly(true);
        view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        view->setLineWrapMode(QTextEdit::NoWrap);
        TrackSelection(c, view);
        auto* sub = mdi_->addSubWindow(view);
        sub->setWindowIcon(windowIcon());
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        sub->setWindowTitle(FileTextToQt(c->GetTitle()));
        sub->installEventFilter(this);
        subs_.insert(c, sub);
        SyncView(c);
        Cascade(sub);
        sub->show();
    }
    for (auto it = subs_.begin(); it != subs_.end();) {
        const auto& kids = frame_->Children();
        if (std::find(kids.begin(), kids.end(), it.key()) == kids.end()) {
            mdi_->removeSubWindow(it.value());
            it.value()->deleteLater();
            it = subs_.erase(it);
        } else {
            ++it;
        }
    }
    syncing_ = false;
    SyncActive();
}

// A new part window opens one title bar lower and to the right of the one before, as an MDI
// client places windows, and starts again at the top left before it would leave the client area.
void FrameWindow::Cascade(QMdiSubWindow* sub) {
    if (QLayout* l = layout()) l->activate();
    QSize client = mdi_->contentsRect().size();
    int step = std::max(1, sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub));
    QSize size = QSize(640, 480).boundedTo(client * 4 / 5).expandedTo(sub->minimumSizeHint()).boundedTo(client);
    int room = std::min(client.width() - size.width(), client.height() - size.height()) / step;
    int place = int(subs_.size() - 1) % (std::max(0, room) + 1);
    sub->setGeometry(place * step, place * step, size.width(), size.height());
}

void FrameWindow::SyncActive() {
    CMDIChildWnd* active = frame_->MDIGetActive();
    CDocument* doc = frame_->GetActiveDocument();
    setWindowTitle(ToQt(frame_->GetTitle()) + (doc ? " - [" + FileTextToQt(doc->GetTitle()) + "]" : QString()));
    if (active && subs_.contains(active) && mdi_->activeSubWindow() != subs_[active]) {
        syncing_ = true;
        mdi_->setActiveSubWindow(subs_[active]);
        syncing_ = false;
    }
}

void FrameWindow::SyncView(CMDIChildWnd* child) {
    QMdiSubWindow* sub = subs_.value(child);
    auto* edit = sub ? qobject_cast<QTextEdit*>(sub->widget()) : nullptr;
    CView* view = child->GetActiveView();
    if (!edit || !view || !view->m_hWnd) return;
    sub->setWindowTitle(FileTextToQt(child->m_hWnd ? child->m_hWnd->text : child->GetTitle()));
    bool was = syncing_;
    syncing_ = true;
    RenderRichText(view->m_hWnd, edit);
    syncing_ = was;
}

void FrameWindow::SetPrompt(QAction* action, UINT id) {
    QString prompt = id ? ToQt(frame_->CommandString(id)).section('\n', 0, 0) : QString();
    // An empty tip would bring back the idle text; a highlighted item without a prompt shows none.
    action->setStatusTip(prompt.isEmpty() ? QString(" ") : prompt);
}

void FrameWindow::FillMenu(QMenu* menu, const std::vector<MenuItem>& items) {
    for (const MenuItem& m : items) {
        if (m.IsSeparator()) {
            menu->addSeparator();
        } else if (m.IsPopup()) {
            QMenu* sub = menu->addMenu(ToQt(m.text));
            SetPrompt(sub->menuAction(), 0);
            FillMenu(sub, m.popup);
        } else {
            // The recent-file items show paths.
            const bool recent = m.id >= ID_FILE_MRU_FILE1 && m.id <= ID_FILE_MRU_FILE16;
            QAction* a = menu->addAction(recent ? FileTextToQt(m.text) : ToQt(m.text));
            SetPrompt(a, m.id);
            a->setEnabled(!m.grayed);
            a->setCheckable(m.checked);
            a->setChecked(m.checked);
            UINT id = m.id;
            connect(a, &QAction::triggered, this, [this, id] { QTimer::singleShot(0, this, [this, id] { Route(id); }); });
        }
    }
}

// Clearing a menu removes its items but leaves alive the submenus it made: they go with it.
void FrameWindow::ClearMenu(QMenu* menu) {
    menu->clear();
    for (QMenu* sub : menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) sub->deleteLater();
}

void FrameWindow::RebuildMenuBar() {
    if (!frame_->m_hWnd) return;
    QMenuBar* bar = menuBar();
    bar->clear();
    // The menus of the last build go with their titles: each one that was shown keeps its drawing buffer.
    for (QMenu* m : std::exchange(menus_, {}))
        if (m) m->deleteLater();
    CMenu shown = frame_->BuildDisplayMenu();
    for (const MenuItem& top : shown.Items()) {
        if (!top.IsPopup()) continue;
        QMenu* m = bar->addMenu(ToQt(top.text));
        menus_.push_back(m);
        SetPrompt(m->menuAction(), 0);
        // Greying and check marks are brought up to date whenever a menu opens.
        connect(m, &QMenu::aboutToShow, this, [this, m, title = top.text] {
            CMenu now = frame_->BuildDisplayMenu();
            for (const MenuItem& t : now.Items())
                if (t.IsPopup() && t.text == title) {
                    ClearMenu(m);
                    FillMenu(m, t.popup);
                }
        });
        FillMenu(m, top.popup);
    }
}

void FrameWindow::UpdateToolBar() {
    if (!frame_->m_hWnd) return;
    for (auto it = toolActions_.begin(); it != toolActions_.end(); ++it) {
        CCmdUI ui;
        ui.m_nID = it.key();
        AFX_MSGARGS args;
        args.cmdUI = &ui;
        bool enabled;
        if (frame_->OnCmdMsg(it.key(), CN_UPDATE_COMMAND_UI, &args) && ui.m_bEnableSet)
            enabled = ui.m_bEnabled;
        else
            enabled = frame_->OnCmdMsg(it.key(), CN_COMMAND, nullptr, true);
        it.value()->setEnabled(enabled);
    }
}

bool FrameWindow::eventFilter(QObject* watched, QEvent* e) {
    // Each key once, where it is first delivered (it then travels up to the parents).
    QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) && watched == first) {
        auto* k = static_cast<QKeyEvent*>(e);
        LockKeys next = NextLockKeys(lockKeys_, k->key(), e->type() == QEvent::KeyPress && !k->isAutoRepeat(),
                                     k->nativeModifiers(), QGuiApplication::platformName() == "xcb");
        if (!(next == lockKeys_)) {
            lockKeys_ = next;
            ShowLockKeys();
        }
        if (e->type() == QEvent::KeyPress && first && first->window() == this && (PartWindowKey(k) || MenuBarKey(k)))
            return true;
    }
    // An open menu has the keys while its window keeps the focus.
    if (e->type() == QEvent::KeyPress && watched == QApplication::activePopupWidget() &&
        OpenMenuKey(qobject_cast<QMenu*>(watched), static_cast<QKeyEvent*>(e)))
        return true;
    if (e->type() == QEvent::Close) {
        // Closing a part window is File > Close on its document.
        for (auto it = subs_.begin(); it != subs_.end(); ++it)
            if (it.value() == watched) {
                e->ignore();
                CMDIChildWnd* child = it.key();
                QTimer::singleShot(0, this, [this, child] {
                    const auto& kids = frame_->Children();
                    if (std::find(kids.begin(), kids.end(), child) == kids.end()) return;
                    frame_->MDIActivate(child);
                    Route(ID_FILE_CLOSE);
                });
                return true;
            }
    }
    return QMainWindow::eventFilter(watched, e);
}

// The keys of a multiple-document window, wherever the focus is in the main window: Ctrl+F6 and
// Ctrl+Tab activate the next part window in opening order, with Shift the one before; Ctrl+F4
// closes the active one (a part window's own Ctrl+F4 comes the same way, through its close);
// Alt+F4 closes the main window, also where no desktop takes the key.
bool FrameWindow::PartWindowKey(const QKeyEvent* k) {
    Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::AltModifier && k->key() == Qt::Key_F4) {
        close();
        return true;
    }
    if (!(mods & Qt::ControlModifier) || (mods & ~(Qt::ControlModifier | Qt::ShiftModifier))) return false;
    bool back = mods & Qt::ShiftModifier;
    switch (k->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_F6:
        if (back)
            mdi_->activatePreviousSubWindow();
        else
            mdi_->activateNextSubWindow();
        return true;
    case Qt::Key_F4:
        if (back || !mdi_->activeSubWindow()) return false;
        mdi_->activeSubWindow()->close();
        return true;
    default: return false;
    }
}

// F10 moves the keyboard to the menu bar, its first menu highlighted, as Alt alone does; F10 again
// or Escape gives it back.
bool FrameWindow::MenuBarKey(const QKeyEvent* k) {
    if (k->key() != Qt::Key_F10 || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    // What the menu bar sees of Alt alone: the press as a shortcut override, then the release.
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &press);
    QCoreApplication::sendEvent(this, &release);
    return true;
}

// F10 in an open menu of the menu bar (or a submenu of one) closes the menus, and the keyboard
// leaves the menu bar, as F10 on it does.
bool FrameWindow::OpenMenuKey(QMenu* menu, const QKeyEvent* k) {
    if (!menu || k->key() != Qt::Key_F10 || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    QObject* top = menu;
    while (top && std::none_of(menus_.begin(), menus_.end(), [top](const QPointer<QMenu>& m) { return m == top; }))
        top = top->parent();
    if (!top) return false;
    // The submenu first, then the menus it opened from.
    for (QWidget* open = menu; qobject_cast<QMenu*>(open) && open->isVisible(); open = QApplication::activePopupWidget())
        open->close();
    if (menuBar()->hasFocus()) MenuBarKey(k);
    return true;
}

void FrameWindow::closeEvent(QCloseEvent* e) {
    e->ignore();
    QTimer::singleShot(0, this, [this] { Route(ID_APP_EXIT); });
}

} // namespace qthost
