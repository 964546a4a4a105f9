// The Qt main window mirroring the MDI frame of the layer: menus, toolbar, status bar and the
// part windows with their views.
#pragma once

#include "afxdoc.h"

#include <QHash>
#include <QSet>
#include <QMainWindow>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTextEdit;
class QToolBar;
class QAction;
class QKeyEvent;
class QLabel;

namespace qthost {

// Caps, Num and Scroll Lock as the status bar shows them.
struct LockKeys {
    bool caps = false, num = false, scroll = false;
    bool operator==(const LockKeys&) const = default;
};
// The lock states after a key event. On X11 the event carries the modifier state from before
// the key (Lock and Mod2 bits); elsewhere only the lock keys' own presses tell.
LockKeys NextLockKeys(LockKeys before, int key, bool press, unsigned nativeModifiers, bool x11);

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
    static void ClearMenu(QMenu* menu);
    // The status bar text of a command while it is highlighted: its prompt, or a blank pane.
    void SetPrompt(QAction* action, UINT id);
    void UpdateToolBar();
    void SyncView(CMDIChildWnd* child);
    void Route(UINT id);
    void AddAccelerators();
    void ShowLockKeys();
    bool PartWindowKey(const QKeyEvent* k);
    bool MenuBarKey(const QKeyEvent* k);
    bool OpenMenuKey(QMenu* menu, const QKeyEvent* k);
    void TrackSelection(CMDIChildWnd* child, QTextEdit* edit);

    CMDIFrameWnd* frame_;
    QMdiArea* mdi_;
    QToolBar* toolbar_;
    QHash<CMDIChildWnd*, QMdiSubWindow*> subs_;
    QHash<UINT, QAction*> toolActions_;
    QList<QPointer<QMenu>> menus_; // the menu bar's menus of the last build
    QSet<CMDIChildWnd*> pendingViews_;
    QLabel* locks_[3] = {};
    LockKeys lockKeys_;
    bool syncing_ = false;
};

} // namespace qthost
