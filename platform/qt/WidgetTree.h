// Qt widgets mirroring one top-level window of the layer (dialog, property sheet).
#pragma once

#include "afxwin.h"

#include <QDialog>
#include <QHash>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

#include <vector>

class QHBoxLayout;
class QScrollArea;
class QTabWidget;
class QWidget;
class QFont;

namespace qthost {

// The program's own texts: 8-bit in the Windows code page.
QString ToQt(const CString& s);
CString FromQt(const QString& s);
// A path is the file system's bytes, its names spelt in UTF-8.
QString PathToQt(const CString& path);
CString PathFromQt(const QString& path);
// A text that shows file names (a part window's title, a message that names a file): read as
// the file system spells names where it is valid UTF-8 (the program's own words in it are ASCII,
// which reads the same), else as the program's own text.
QString FileTextToQt(const CString& s);
// The dialog font of a template ("MS Sans Serif" 8 and the like), through the substitutions.
QFont DialogFont(const DlgTemplate* t);
// Pixels per dialog unit of a template's font.
void DluSize(const DlgTemplate* t, double& x, double& y);
// The host's work area (the screen less the desktop's panels).
QRect WorkArea();
// Keeps a top-level window of a given frame size inside the work area, centred on a point.
QPoint PlaceInside(const QRect& area, QSize frame, QPoint centre);

class WidgetTree;

// The control that a widget of a shown window mirrors; null for the toolkit's own parts of it.
WndState* StateOf(const QWidget* w);

// The top-level widget: closing it or pressing Escape asks the model to cancel.
class ModelDialog : public QDialog {
public:
    ModelDialog(WidgetTree* tree) : tree_(tree) {}
    void reject() override;
    void accept() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    WidgetTree* tree_;
};

class WidgetTree {
public:
    explicit WidgetTree(WndState* top);
    ~WidgetTree();

    ModelDialog* Dialog() const { return dialog_; }
    QTabWidget* Tabs() const { return tabs_; }
    QScrollArea* SheetScroll() const { return scroll_; }
    QWidget* Widget(WndState* s) const { return widgets_.value(s); }
    // Sizes the window to its content, as far as the work area allows (a sheet scrolls its
    // pages beyond that), and centres it on its owner inside the work area.
    void Place();
    // The size the window asks for: a sheet with its pages and buttons whole, without scroll bars.
    QSize SheetSize() const;
    WndState* Top() const { return top_; }
    bool Owns(WndState* s) const;
    void Sync(WndState* s, UINT what);
    void Forget(WndState* s);
    WndState* StateOfWidget(const QWidget* w) const;

private:
    friend class ModelDialog;
    QWidget* BuildContent(WndState* container, QWidget* parent);
    QWidget* BuildControl(WndState* s, QWidget* parent);
    void BuildSheet();
    void SyncSheetTabs();
    // Pages laid out by their templates, narrower than the sheet's tabs, widen to them.
    double PageStretch() const;
    void SyncControl(WndState* s, QWidget* w, UINT what);
    // Keyboard: the Tab order of a window is its layout's (ReadingOrder in the source); one stop
    // per radio group, arrow keys within a group; a page opens on its first control.
    void ChainKeyboard();
    void SetRadioStops(WndState* container);
    void UpdateRadioStops(WndState* radio);
    bool MoveInRadioGroup(WndState* radio, bool forward);
    void FocusFirstControl();
    // Ctrl+Tab and the like: the next or previous page, the focus on the tab bar.
    void TurnPage(int step);
    void Cancel();
    void Accept();

    WndState* top_;
    QPointer<ModelDialog> dialog_;
    QTabWidget* tabs_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QHBoxLayout* sheetButtons_ = nullptr;
    QHash<WndState*, QWidget*> widgets_;
    QHash<WndState*, QWidget*> pageHosts_; // tab page containers by page window
    QHash<WndState*, std::vector<WndState*>> order_; // the Tab order of each built container
    bool syncing_ = false;
    double pageStretch_ = 1.0;
};

} // namespace qthost
