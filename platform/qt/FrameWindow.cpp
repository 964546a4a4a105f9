#include "FrameWindow.h"

#include "RichText.h"
#include "WidgetTree.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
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

namespace qthost {

namespace {

CMDIChildWnd* ChildOf(WndState* s) {
    for (WndState* w = s; w; w = w->parent)
        if (w->owner)
            if (auto* c = dynamic_cast<CMDIChildWnd*>(w->owner)) return c;
    return nullptr;
}

} // namespace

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
    struct Tool {
        UINT id;
        QStyle::StandardPixmap icon;
        const char* tip;
    } tools[] = {{ID_FILE_NEW, QStyle::SP_FileIcon, "New"},
                 {ID_FILE_OPEN, QStyle::SP_DialogOpenButton, "Open"},
                 {ID_FILE_SAVE, QStyle::SP_DialogSaveButton, "Save"},
                 {0, QStyle::SP_CustomBase, nullptr},
                 {ID_EDIT_CUT, QStyle::SP_DialogDiscardButton, "Cut"},
                 {ID_EDIT_COPY, QStyle::SP_FileDialogDetailedView, "Copy"},
                 {ID_EDIT_PASTE, QStyle::SP_FileDialogContentsView, "Paste"},
                 {0, QStyle::SP_CustomBase, nullptr},
                 {ID_FILE_PRINT, QStyle::SP_ComputerIcon, "Print"},
                 {0, QStyle::SP_CustomBase, nullptr},
                 {ID_APP_ABOUT, QStyle::SP_MessageBoxQuestion, "About"}};
    for (const Tool& t : tools) {
        if (!t.id) {
            toolbar_->addSeparator();
            continue;
        }
        QAction* a = toolbar_->addAction(style()->standardIcon(t.icon), t.tip);
        UINT id = t.id;
        connect(a, &QAction::triggered, this, [this, id] { Route(id); });
        toolActions_.insert(id, a);
    }
    statusBar()->showMessage("Ready");
    for (const char* indicator : {"CAP", "NUM", "SCRL"}) {
        auto* l = new QLabel(indicator, this);
        l->setEnabled(false);
        statusBar()->addPermanentWidget(l);
    }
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

FrameWindow::~FrameWindow() = default;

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

void FrameWindow::Route(UINT id) {
    frame_->RouteCommand(id);
    if (frame_->m_hWnd) {
        SyncChildren();
        RebuildMenuBar();
    }
}

void FrameWindow::Sync(WndState* s, UINT what) {
    if (s == frame_->m_hWnd) {
        if (what & WC_TEXT) setWindowTitle(ToQt(s->text));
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
        if (what & WC_TEXT) subs_[child]->setWindowTitle(ToQt(s->text));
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
        view->setLineWrapMode(QTextEdit::NoWrap);
        auto* sub = mdi_->addSubWindow(view);
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        sub->setWindowTitle(ToQt(c->GetTitle()));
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
    setWindowTitle(ToQt(frame_->GetTitle()) + (doc ? " - [" + ToQt(doc->GetTitle()) + "]" : QString()));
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
    sub->setWindowTitle(ToQt(child->m_hWnd ? child->m_hWnd->text : child->GetTitle()));
    RenderRichText(view->m_hWnd, edit);
}

void FrameWindow::FillMenu(QMenu* menu, const std::vector<MenuItem>& items) {
    for (const MenuItem& m : items) {
        if (m.IsSeparator()) {
            menu->addSeparator();
        } else if (m.IsPopup()) {
            FillMenu(menu->addMenu(ToQt(m.text)), m.popup);
        } else {
            QAction* a = menu->addAction(ToQt(m.text));
            a->setEnabled(!m.grayed);
            a->setCheckable(m.checked);
            a->setChecked(m.checked);
            UINT id = m.id;
            connect(a, &QAction::triggered, this, [this, id] { QTimer::singleShot(0, this, [this, id] { Route(id); }); });
        }
    }
}

void FrameWindow::RebuildMenuBar() {
    if (!frame_->m_hWnd) return;
    QMenuBar* bar = menuBar();
    bar->clear();
    CMenu shown = frame_->BuildDisplayMenu();
    for (const MenuItem& top : shown.Items()) {
        if (!top.IsPopup()) continue;
        QMenu* m = bar->addMenu(ToQt(top.text));
        // Greying and check marks are brought up to date whenever a menu opens.
        connect(m, &QMenu::aboutToShow, this, [this, m, title = top.text] {
            CMenu now = frame_->BuildDisplayMenu();
            for (const MenuItem& t : now.Items())
                if (t.IsPopup() && t.text == title) {
                    m->clear();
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

void FrameWindow::closeEvent(QCloseEvent* e) {
    e->ignore();
    QTimer::singleShot(0, this, [this] { Route(ID_APP_EXIT); });
}

} // namespace qthost
