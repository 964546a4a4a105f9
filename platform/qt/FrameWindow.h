// The Qt main window mirroring the MDI frame of the layer: menus, toolbar, status bar and the
// part windows with their views.
#pragma once

#include "afxdoc.h"

#include <QHash>
#include <QSet>
#include <QMainWindow>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTextEdit;
class QToolBar;
class QAction;

namespace qthost {

class FrameWindow : public QMainWindow {
public:
    explicit FrameWindow(CMDIFrameWnd* frame);
    ~FrameWindow() override;

    CMDIFrameWnd* Frame() const { return frame_; }
    void Sync(WndState* s, UINT what);
    void Forget(WndState* s);
    bool Owns(WndState* s) const;
    QMdiArea* Mdi() const { return mdi_; }
    // Fits the window into the work area (less its decorations, once they are known).
    void FitToWorkArea();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void SyncChildren();
    void Cascade(QMdiSubWindow* sub);
    void SyncActive();
    void RebuildMenuBar();
    void FillMenu(QMenu* menu, const std::vector<MenuItem>& items);
    void UpdateToolBar();
    void SyncView(CMDIChildWnd* child);
    void Route(UINT id);

    CMDIFrameWnd* frame_;
    QMdiArea* mdi_;
    QToolBar* toolbar_;
    QHash<CMDIChildWnd*, QMdiSubWindow*> subs_;
    QHash<UINT, QAction*> toolActions_;
    QSet<CMDIChildWnd*> pendingViews_;
    bool syncing_ = false;
};

} // namespace qthost
