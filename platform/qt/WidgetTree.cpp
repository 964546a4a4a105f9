#include "WidgetTree.h"

#include "Grid.h"
#include "afxfocus.h"
#include "Host.h"

#include <climits>
#include <cmath>

#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QShortcut>
#include <QImage>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QFile>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qthost {

// Text is 8-bit in the Windows code page: bytes 0x80-0x9F are typographic characters (curly
// quotes, dashes, the euro sign); the five it leaves undefined stand for themselves.
namespace {
constexpr char16_t kHighControls[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace

QString ToQt(const CString& s) {
    QString out;
    out.reserve(s.GetLength());
    for (unsigned char c : s.str()) out.append(c >= 0x80 && c < 0xA0 ? QChar(kHighControls[c - 0x80]) : QChar(c));
    return out;
}

QString PathToQt(const CString& path) { return QFile::decodeName(QByteArray::fromStdString(path.str())); }

CString PathFromQt(const QString& path) { return CString(QFile::encodeName(path).toStdString()); }

QString FileTextToQt(const CString& s) {
    const std::string& bytes = s.str();
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return (unsigned char)c < 0x80; })) return ToQt(s);
    QString text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    return text.toStdString() == bytes ? text : ToQt(s);
}

CString FromQt(const QString& s) {
    std::string out;
    out.reserve(size_t(s.size()));
    for (QChar q : s) {
        const char16_t u = q.unicode();
        char byte = '?';
        if (u < 0x100 && (u < 0x80 || u >= 0xA0)) {
            byte = char(u);
        } else {
            for (int i = 0; i < 32; ++i)
                if (kHighControls[i] == u) byte = char(0x80 + i);
        }
        out += byte;
    }
    return CString(out);
}

QFont DialogFont(const DlgTemplate* t) {
    QFont f(t ? ToQt(t->fontFace) : QString("MS Sans Serif"));
    f.setPointSize(t && t->fontSize > 0 ? t->fontSize : 8);
    return f;
}

void DluSize(const DlgTemplate* t, double& x, double& y) {
    QFontMetrics fm(DialogFont(t));
    double avg = fm.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52.0;
    x = avg / 4.0;
    // The cell height counts the partial pixels above and below the baseline whole.
    QFontMetricsF fmf(DialogFont(t));
    y = (std::ceil(fmf.ascent()) + std::ceil(fmf.descent())) / 8.0;
}

QRect WorkArea() {
    CRect r = CHost::Current().WorkArea();
    return QRect(r.left, r.top, r.Width(), r.Height());
}

QPoint PlaceInside(const QRect& area, QSize frame, QPoint centre) {
    auto clamp = [](int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); };
    return {clamp(centre.x() - frame.width() / 2, area.left(), area.right() + 1 - frame.width()),
            clamp(centre.y() - frame.height() / 2, area.top(), area.bottom() + 1 - frame.height())};
}

namespace {

// Breaks a caption into lines that fit a width, at blanks.
QString WrapToWidth(const QString& text, const QFontMetrics& fm, int width) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        QString candidate = line.isEmpty() ? word : line + ' ' + word;
        if (!line.isEmpty() && fm.horizontalAdvance(candidate) > width) {
            lines << line;
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines.join('\n');
}

bool IsPushButton(const WndState* s) {
    if (s->kind != WndKind::Button) return false;
    int t = s->ButtonType();
    return t == BS_PUSHBUTTON || t == BS_DEFPUSHBUTTON;
}

bool IsPushLike(const WndState* s) { return s->kind == WndKind::Button && (s->style & BS_PUSHLIKE) && !IsPushButton(s); }

bool IsField(const WndState* s) {
    return (s->kind == WndKind::Edit && !(s->style & ES_MULTILINE)) || s->kind == WndKind::ComboBox ||
           s->kind == WndKind::Slider || s->kind == WndKind::ScrollBar;
}

bool IsPicture(const WndState* s) {
    return s->kind == WndKind::Static && ((s->style & SS_TYPEMASK) == SS_ICON || (s->style & SS_TYPEMASK) == SS_BITMAP);
}

bool IsLabel(const WndState* s) { return s->kind == WndKind::Static && !IsPicture(s); }

// The bitmap a picture control names, from the resources of the dialog it belongs to.
QPixmap BitmapOf(const WndState* s) {
    CResourceModule* module = nullptr;
    for (const WndState* w = s->parent; w && !module; w = w->parent)
        if (auto* d = w->owner ? dynamic_cast<CDialog*>(w->owner) : nullptr) module = d->GetResourceModule();
    CResourceScope scope(module);
    const BitmapResource* b = CResourceModule::LookupBitmap(UINT(std::atoi(s->text.c_str())));
    if (!b || b->cx <= 0 || b->cy <= 0 || b->pixels.size() < size_t(b->cx) * size_t(b->cy)) return {};
    QImage image(b->cx, b->cy, QImage::Format_RGB32);
    for (int y = 0; y < b->cy; ++y)
        for (int x = 0; x < b->cx; ++x) {
            COLORREF c = b->pixels[size_t(y) * size_t(b->cx) + size_t(x)];
            image.setPixel(x, y, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
        }
    return QPixmap::fromImage(image);
}

Qt::CheckState ToCheckState(int check) {
    return check == BST_CHECKED ? Qt::Checked : check == BST_INDETERMINATE ? Qt::PartiallyChecked : Qt::Unchecked;
}

// Dialog units to pixels for the template's font.
struct Dlu {
    double x = 1.5, y = 1.625;
    explicit Dlu(const DlgTemplate* t) { DluSize(t, x, y); }
};

// Places controls in rows: a label beside its field, runs of buttons side by side, the rest alone.
class Flow {
public:
    explicit Flow(QGridLayout* grid) : grid_(grid) { grid_->setColumnStretch(1, 1); }

    void Add(WndState* s, QWidget* w) {
        if (IsLabel(s) && !s->text.IsEmpty()) {
            FlushRun();
            FlushLabel();
            label_ = w;
            return;
        }
        if (IsField(s) && label_) {
            FlushRun();
            grid_->addWidget(label_, row_, 0);
            grid_->addWidget(w, row_++, 1);
            label_ = nullptr;
            return;
        }
        FlushLabel();
        bool runnable = IsPushButton(s) || IsPushLike(s);
        if (runnable) {
            if (!run_ || runPushLike_ != IsPushLike(s)) {
                FlushRun();
                run_ = new QHBoxLayout;
                runPushLike_ = IsPushLike(s);
            }
            if (IsPushLike(s)) w->setMinimumWidth(28);
            run_->addWidget(w);
            return;
        }
        FlushRun();
        grid_->addWidget(w, row_++, 0, 1, 2);
    }

    void Finish() {
        FlushRun();
        FlushLabel();
    }

private:
    void FlushLabel() {
        if (label_) grid_->addWidget(label_, row_++, 0, 1, 2);
        label_ = nullptr;
    }
    void FlushRun() {
        if (!run_) return;
        if (!runPushLike_) run_->addStretch(1);
        grid_->addLayout(run_, row_++, 0, 1, 2);
        run_ = nullptr;
    }

    QGridLayout* grid_;
    int row_ = 0;
    QWidget* label_ = nullptr;
    QHBoxLayout* run_ = nullptr;
    bool runPushLike_ = false;
};

// Runs a function on the events of a widget; it returns whether it took the event.
class EventHook : public QObject {
public:
    EventHook(QWidget* w, std::function<bool(QEvent*)> fn) : QObject(w), fn_(std::move(fn)) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override { return fn_(e); }

private:
    std::function<bool(QEvent*)> fn_;
};

// Disabled and read-only edit boxes show values: their text keeps the normal colour, on the
// window's background instead of the field's.
void MakeReadable(QLineEdit* e) {
    QPalette pal = QApplication::palette(e);
    pal.setColor(QPalette::Disabled, QPalette::Text, pal.color(QPalette::Active, QPalette::Text));
    pal.setColor(QPalette::Disabled, QPalette::Base, pal.color(QPalette::Active, QPalette::Window));
    if (e->isReadOnly())
        for (auto group : {QPalette::Active, QPalette::Inactive})
            pal.setColor(group, QPalette::Base, pal.color(QPalette::Active, QPalette::Window));
    e->setPalette(pal);
}

// The controls the keyboard reaches in the order of the layout: buttons, text boxes, combo and list
// boxes, sliders. Group boxes and static texts take no focus, nor do grids (the mouse works them);
// scroll bars take it in the order of what they show (PlaceScrollBars).
bool IsKeyboardControl(const WndState* s) {
    switch (s->kind) {
    case WndKind::Button: return s->ButtonType() != BS_GROUPBOX;
    case WndKind::Edit:
    case WndKind::ComboBox:
    case WndKind::ListBox:
    case WndKind::Slider: return true;
    default: return false;
    }
}

bool TakesFocus(const WndState* s) {
    return s->IsEffectivelyEnabled() && s->IsEffectivelyVisible() && IsKeyboardControl(s);
}

// The same within its page or dialog, whether or not that is shown: a sheet's pages are built
// hidden but one, and hide no more than themselves.
bool TakesFocusOnPage(const WndState* s) {
    for (const WndState* w = s; w->parent && w->kind != WndKind::Page; w = w->parent)
        if (!w->enabled || !w->visible) return false;
    return IsKeyboardControl(s);
}

bool IsPositioned(const WndState* s) { return s->item && s->item->x >= 0; }

// A window's controls in the order of its layout, as a form reads: top to bottom, left to right,
// a group box's controls together in the box's place. The items of one level (controls and group
// boxes) are cut into bands where a horizontal line passes between them, the bands read top to
// bottom. A layout in columns is read a column at a time: a band whose columns stand under the
// columns above carries them on, so the band ends only at something that spans them; a row of
// controls side by side has no columns to carry on (a grid is read a row at a time). A band is
// cut into columns where a vertical line passes, or would but for a few units of overlap (the
// column gaps of two bands a little out of line), the columns read left to right; each part is
// cut again the same way. Items that overlap so that no line parts them go by their tops, then
// their left edges. Inside a box its own items go the same way.
QRect TemplateRect(const WndState* s) { return QRect(s->item->x, s->item->y, s->item->cx, s->item->cy); }

using Items = std::vector<WndState*>;

// The extent of items along one axis: [first, last) of their rectangles' tops (across) or lefts.
std::pair<int, int> Extent(const Items& items, bool across) {
    int first = INT_MAX, last = INT_MIN;
    for (const WndState* s : items) {
        const QRect r = TemplateRect(s);
        first = std::min(first, across ? r.top() : r.left());
        last = std::max(last, across ? r.top() + r.height() : r.left() + r.width());
    }
    return {first, last};
}

// Dialog units by which edges out of line still count as in line: the tops of a grid's row, the
// gaps between the columns of one band and of the next.
constexpr int kInLine = 3;

// How far extents along one axis may overlap and still part: rows that touch part, columns part
// up to kInLine units into each other.
int Slack(bool across) { return across ? 0 : kInLine; }

bool Meet(std::pair<int, int> a, std::pair<int, int> b, bool across) {
    return b.first < a.second - Slack(across) && a.first < b.second - Slack(across);
}

// Runs of items whose extents (vertical for bands, horizontal for columns) meet, in order.
std::vector<Items> Split(Items items, bool across) {
    std::stable_sort(items.begin(), items.end(), [across](WndState* a, WndState* b) {
        return Extent({a}, across).first < Extent({b}, across).first;
    });
    std::vector<Items> parts;
    int end = INT_MIN;
    for (WndState* s : items) {
        const auto [from, to] = Extent({s}, across);
        if (parts.empty() || from >= end - Slack(across)) parts.emplace_back();
        parts.back().push_back(s);
        end = std::max(end, to);
    }
    return parts;
}

// A row of a grid: controls side by side in two columns or more, their tops in line.
bool IsRow(const Items& band) {
    const int top = TemplateRect(band.front()).top();
    return Split(band, false).size() > 1 && std::all_of(band.begin(), band.end(), [top](const WndState* s) {
               return !s->item->IsGroupBox() && std::abs(TemplateRect(s).top() - top) <= kInLine;
           });
}

// Whether one part of a layout stands under (or over) another part's columns: each of its own
// columns stands under just one of theirs.
bool InColumns(const Items& part, const Items& other) {
    const std::vector<Items> columns = Split(other, false);
    for (const Items& own : Split(part, false)) {
        const auto extent = Extent(own, false);
        if (std::count_if(columns.begin(), columns.end(), [&](const Items& column) {
                return Meet(Extent(column, false), extent, false);
            }) != 1)
            return false;
    }
    return true;
}

// Whether a band carries on the columns of the bands above: it stands under their columns, or they
// start columns of its own (a box atop the right column), and they all still part into columns.
bool CarriesOn(const Items& above, const Items& band) {
    if (IsRow(above)) return false;
    Items all = above;
    all.insert(all.end(), band.begin(), band.end());
    if (Split(all, false).size() < 2) return false;
    return Split(above, false).size() > 1 ? InColumns(band, above) : InColumns(above, band);
}

void Cut(Items items, Items& out) {
    if (items.size() > 1) {
        std::vector<Items> bands;
        for (Items& band : Split(items, true)) {
            if (!bands.empty() && CarriesOn(bands.back(), band))
                bands.back().insert(bands.back().end(), band.begin(), band.end());
            else
                bands.push_back(std::move(band));
        }
        if (bands.size() == 1) bands = Split(items, false);
        if (bands.size() > 1) {
            for (Items& part : bands) Cut(std::move(part), out);
            return;
        }
        std::stable_sort(items.begin(), items.end(), [](WndState* a, WndState* b) {
            const QRect ra = TemplateRect(a), rb = TemplateRect(b);
            return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
        });
    }
    out.insert(out.end(), items.begin(), items.end());
}

void ReadInto(const std::vector<WndState*>& items, const QHash<WndState*, std::vector<WndState*>>& inBox,
              std::vector<WndState*>& out) {
    std::vector<WndState*> cut;
    Cut(items, cut);
    for (WndState* s : cut) {
        if (s->item->IsGroupBox())
            ReadInto(inBox.value(s), inBox, out);
        else
            out.push_back(s);
    }
}

std::vector<WndState*> ReadingOrder(WndState* container) {
    QHash<WndState*, std::vector<WndState*>> inBox;
    std::vector<WndState*> top, out, unplaced;
    for (auto& c : container->children) {
        WndState* s = c.get();
        if (!IsPositioned(s)) {
            if (IsKeyboardControl(s)) unplaced.push_back(s);
            continue;
        }
        if (!IsKeyboardControl(s) && !s->item->IsGroupBox()) continue;
        // A box whose frame is not positioned leaves its controls to the page; a control within a
        // box's frame that the template does not put in it goes with it all the same.
        WndState* box = s->groupBox && IsPositioned(s->groupBox) ? s->groupBox : nullptr;
        if (!s->groupBox && !s->item->IsGroupBox())
            for (auto& b : container->children)
                if (IsPositioned(b.get()) && b->item->IsGroupBox() && TemplateRect(b.get()).contains(TemplateRect(s)) &&
                    (!box || TemplateRect(box).contains(TemplateRect(b.get()))))
                    box = b.get();
        if (box)
            inBox[box].push_back(s);
        else
            top.push_back(s);
    }
    ReadInto(top, inBox, out);
    out.insert(out.end(), unplaced.begin(), unplaced.end());
    return out;
}

// The scroll bars of a window stand with the grid they scroll: together, the vertical one first,
// before the first control under the horizontal one's columns (the rows under the grid), so after
// the controls read beside the grid; without such a control, after the window's controls.
void PlaceScrollBars(WndState* container, std::vector<WndState*>& order) {
    std::vector<WndState*> bars;
    for (auto& c : container->children)
        if (c->kind == WndKind::ScrollBar && IsPositioned(c.get())) bars.push_back(c.get());
    if (bars.empty()) return;
    std::stable_sort(bars.begin(), bars.end(), [](WndState* a, WndState* b) {
        return bool(a->style & SBS_VERT) > bool(b->style & SBS_VERT);
    });
    auto under = [&](const WndState* s) {
        if (!IsPositioned(s)) return true;
        const QRect r = TemplateRect(s);
        return std::any_of(bars.begin(), bars.end(), [&r](const WndState* bar) {
            const QRect b = TemplateRect(bar);
            return !(bar->style & SBS_VERT) && r.top() > b.bottom() && r.center().x() >= b.left() && r.center().x() <= b.right();
        });
    };
    order.insert(std::find_if(order.begin(), order.end(), under), bars.begin(), bars.end());
}

// Windows that are shown, for StateOf.
QList<const WidgetTree*>& LiveTrees() {
    static QList<const WidgetTree*> trees;
    return trees;
}

// A key with Alt, Ctrl or Meta that writes a character: a mnemonic or a shortcut when one is
// defined (those are taken before the control sees the key), else nothing. Combo and list boxes
// would search their items for the character, edit boxes would insert it.
bool IsModifiedCharacter(QEvent* e, Qt::KeyboardModifiers modifiers) {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    return (k->modifiers() & modifiers) && !k->text().isEmpty();
}

// Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+A and Ctrl+Z: a text field's editing commands.
bool IsEditingCommand(QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier) return false;
    switch (k->key()) {
    case Qt::Key_C:
    case Qt::Key_V:
    case Qt::Key_X:
    case Qt::Key_A:
    case Qt::Key_Z: return true;
    default: return false;
    }
}

// A check box or radio button in its template rectangle, in the page's font: a multi-line one
// tall enough for two lines breaks its caption at blanks to the width; what is still missing, the
// box gains to its left (the boxes stand against the grid); a rectangle lower than the indicator
// grows about its middle, so the box stays on its row.
void FitCaption(QAbstractButton* b, bool multiline) {
    const QString caption = b->text();
    QRect r = b->geometry();
    const QFontMetrics fm(b->font());
    b->setText(QString()); // drops the size the button keeps from its last caption
    b->setText(caption);
    if (multiline && b->sizeHint().width() > r.width() && r.height() >= 2 * fm.lineSpacing()) {
        // What the indicator and its spacing take of the width.
        b->setText("x");
        const int chrome = b->sizeHint().width() - fm.horizontalAdvance('x');
        b->setText(WrapToWidth(caption, fm, r.width() - chrome));
    }
    QSize need = b->sizeHint();
    if (need.height() > r.height()) {
        int middle = r.top() + r.height() / 2;
        r.setTop(middle - need.height() / 2);
        r.setHeight(need.height());
    }
    if (need.width() > r.width()) r.setLeft(r.right() + 1 - need.width());
    b->setGeometry(r);
}

// A multi-line push button tall enough for two lines breaks its caption at blanks where it does
// not fit between the button's frame, with a few pixels to spare on either side.
void FitPushCaption(QPushButton* b, const QString& caption) {
    constexpr int kSpare = 4;
    const QFontMetrics fm(b->font());
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.rect = b->rect();
    const int room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width() - 2 * kSpare;
    const bool wrap = fm.horizontalAdvance(caption) > room && b->height() >= 2 * fm.lineSpacing();
    b->setText(wrap ? WrapToWidth(caption, fm, room) : caption);
}

// Whether a button shows this caption, perhaps broken into lines by FitCaption.
bool SameCaption(const QAbstractButton* b, const CString& text) {
    return QString(b->text()).replace('\n', ' ') == ToQt(text);
}

CPropertySheet* OwnerSheet(WndState* s) { return s && s->owner ? dynamic_cast<CPropertySheet*>(s->owner) : nullptr; }

int TwipsToPixels(int twips, int dpi) { return int(qint64(twips) * dpi / 1440); }

// Cell alignment codes: 0-2 left, 3-5 centre, 6-8 right (each top, centre, bottom); 9 and
// anything else general (numbers right, other text left, centred vertically).
Qt::Alignment CellAlignment(short code, const QString& text) {
    static const Qt::Alignment h[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment v[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    if (code >= 0 && code <= 8) return h[code / 3] | v[code % 3];
    bool number = false;
    text.trimmed().toDouble(&number);
    return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// A scroll bar that shows the focus, when it has it, by a focus frame around it.
class ScrollBarWidget : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void paintEvent(QPaintEvent* e) override {
        QScrollBar::paintEvent(e);
        if (!hasFocus()) return;
        QStylePainter p(this);
        QStyleOptionFocusRect o;
        o.initFrom(this);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, o);
    }
};

// A grid control: cells that cannot be edited or selected; a click reports the cell under the
// mouse (not the first cell of a merged run).
class GridWidget : public QTableWidget {
public:
    GridWidget(QWidget* parent, std::function<void(int, int)> onClick)
        : QTableWidget(parent), onClick_(std::move(onClick)) {
        horizontalHeader()->hide();
        verticalHeader()->hide();
        for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
            h->setMinimumSectionSize(1);
            h->setSectionResizeMode(QHeaderView::Fixed);
        }
        setEditTriggers(NoEditTriggers);
        setSelectionMode(NoSelection);
        // The page sizes the control to its cells: no scroll bars.
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFocusPolicy(Qt::NoFocus);
        setWordWrap(false);
        // A caption wider than its narrow pin column is clipped, not replaced by an ellipsis.
        setTextElideMode(Qt::ElideNone);
    }

    // The whole table, as far as the screen allows.
    QSize sizeHint() const override {
        int w = 2 * frameWidth(), h = 2 * frameWidth();
        for (int c = 0; c < columnCount(); ++c) w += columnWidth(c);
        for (int r = 0; r < rowCount(); ++r) h += rowHeight(r);
        return {std::min(w, 1200), std::min(h, 900)};
    }

    void Sync(const GridExtra& g) {
        setRowCount(g.Rows());
        setColumnCount(g.Cols());
        for (int c = 0; c < g.Cols(); ++c) setColumnWidth(c, TwipsToPixels(g.ColWidth(c), logicalDpiX()));
        for (int r = 0; r < g.Rows(); ++r) setRowHeight(r, TwipsToPixels(g.RowHeight(r), logicalDpiY()));
        clearSpans();
        for (int r = 0; r < g.Rows(); ++r) {
            for (int c = 0; c < g.Cols(); ++c) {
                QTableWidgetItem* it = item(r, c);
                if (!it) {
                    it = new QTableWidgetItem;
                    it->setFlags(Qt::ItemIsEnabled);
                    setItem(r, c, it);
                }
                QString text = ToQt(g.Text(r, c));
                COLORREF back = g.BackColor(r, c);
                it->setText(text);
                it->setTextAlignment(CellAlignment(g.ColAlignment(c), text));
                it->setBackground(QColor(GetRValue(back), GetGValue(back), GetBValue(back)));
            }
            for (auto [first, length] : g.MergedRuns(r)) setSpan(r, first, 1, length);
        }
        updateGeometry();
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        QTableWidget::mouseReleaseEvent(e);
        QPoint p = e->position().toPoint();
        int r = rowAt(p.y()), c = columnAt(p.x());
        if (e->button() == Qt::LeftButton && r >= 0 && c >= 0 && onClick_) onClick_(r, c);
    }

private:
    std::function<void(int, int)> onClick_;
};

} // namespace

void ModelDialog::reject() { tree_->Cancel(); }
void ModelDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    tree_->FocusFirstControl();
}
void ModelDialog::accept() { tree_->Accept(); }

WndState* StateOf(const QWidget* w) {
    for (const WidgetTree* t : LiveTrees())
        if (WndState* s = t->StateOfWidget(w)) return s;
    return nullptr;
}

WidgetTree::WidgetTree(WndState* top) : top_(top) {
    LiveTrees().push_back(this);
    dialog_ = new ModelDialog(this);
    dialog_->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog_->setWindowTitle(ToQt(top->text));
    widgets_.insert(top, dialog_);
    if (top->kind == WndKind::Sheet) {
        BuildSheet();
    } else {
        dialog_->setFont(DialogFont(top->dlgTemplate));
        auto* layout = new QVBoxLayout(dialog_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(BuildContent(top, dialog_));
        ChainKeyboard();
    }
    Place();
}

QSize WidgetTree::SheetSize() const {
    QLayout* l = dialog_->layout();
    QMargins m = l->contentsMargins();
    QSize pages = tabs_->sizeHint().expandedTo(tabs_->minimumSizeHint());
    QSize buttons = sheetButtons_->sizeHint();
    return {std::max(pages.width(), buttons.width()) + m.left() + m.right(),
            pages.height() + l->spacing() + buttons.height() + m.top() + m.bottom()};
}

void WidgetTree::Place() {
    QRect area = WorkArea();
    QWidget* owner = dialog_->parentWidget() ? dialog_->parentWidget()->window() : nullptr;
    if (owner && !owner->isVisible()) owner = nullptr;
    // The owner's decorations stand for the dialog's own, which are unknown until it is shown.
    QSize decor = owner ? owner->frameGeometry().size() - owner->size() : QSize(0, 0);
    if (tabs_) {
        const QSize room = area.size() - decor;
        QSize want = SheetSize();
        // Pages taller than the room scroll down: their scroll bar takes width, not the pages.
        if (want.height() > room.height()) want.rwidth() += scroll_->verticalScrollBar()->sizeHint().width();
        dialog_->resize(want.boundedTo(room));
    } else {
        dialog_->adjustSize();
        dialog_->resize(dialog_->size().boundedTo(area.size() - decor));
    }
    QPoint centre = owner ? owner->frameGeometry().center() : area.center();
    dialog_->move(PlaceInside(area, dialog_->size() + decor, centre));
}

WidgetTree::~WidgetTree() {
    LiveTrees().removeAll(this);
    delete dialog_.data();
}

WndState* WidgetTree::StateOfWidget(const QWidget* w) const {
    for (auto it = widgets_.begin(); it != widgets_.end(); ++it)
        if (it.value() == w) return it.key();
    return nullptr;
}

bool WidgetTree::Owns(WndState* s) const { return s && s->TopLevel() == top_; }

void WidgetTree::Forget(WndState* s) {
    widgets_.remove(s);
    pageHosts_.remove(s);
    order_.remove(s);
}

QWidget* WidgetTree::BuildContent(WndState* container, QWidget* parent) {
    const DlgTemplate* t = container->dlgTemplate;
    auto* content = new QWidget(parent);
    content->setFont(DialogFont(t));
    bool positioned = false;
    for (auto& c : container->children)
        if (c->item && c->item->x >= 0) positioned = true;

    if (positioned) {
        Dlu dlu(t);
        WndState* top = container->TopLevel();
        dlu.x *= top->scaleX * (container->kind == WndKind::Page ? pageStretch_ : 1.0);
        dlu.y *= top->scaleY;
        if (t) content->setFixedSize(int(t->cx * dlu.x), int(t->cy * dlu.y));
        for (auto& c : container->children) {
            QWidget* w = BuildControl(c.get(), content);
            if (c->item && c->item->x >= 0)
                w->setGeometry(int(c->item->x * dlu.x), int(c->item->y * dlu.y), int(c->item->cx * dlu.x),
                               int(c->item->cy * dlu.y));
            if (c->item && c->item->IsGroupBox()) w->lower();
            if (c->item && c->item->x >= 0 && (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)))
                FitCaption(static_cast<QAbstractButton*>(w), c->style & BS_MULTILINE);
            if (auto* p = qobject_cast<QPushButton*>(w); p && c->item && c->item->x >= 0 && (c->style & BS_MULTILINE))
                FitPushCaption(p, ToQt(c->text));
        }
        SetRadioStops(container);
        std::vector<WndState*> order = ReadingOrder(container);
        PlaceScrollBars(container, order);
        order_.insert(container, order);
        return content;
    }

    // Automatic layout: group boxes with their controls, the rest in the flow of the page; with
    // many group boxes two columns, the code preview under everything.
    auto* outer = new QVBoxLayout(content);
    outer->setContentsMargins(9, 9, 9, 9);
    std::vector<QWidget*> groups;
    QHash<WndState*, Flow*> flows;
    QList<Flow*> ownedFlows;
    auto* looseGrid = new QGridLayout;
    Flow loose(looseGrid);
    std::vector<QWidget*> bottom;
    // The Tab order follows the rows as placed: the loose controls, each group box's, the bottom's.
    std::vector<WndState*> loosePlaced, bottomPlaced;
    QHash<WndState*, std::vector<WndState*>> boxPlaced;
    for (auto& cp : container->children) {
        WndState* c = cp.get();
        if (c->kind == WndKind::Page) continue;
        if (c->item && c->item->IsGroupBox()) {
            auto* box = new QGroupBox(ToQt(c->text), content);
            widgets_.insert(c, box);
            SyncControl(c, box, WC_ENABLE | WC_SHOW);
            auto* grid = new QGridLayout(box);
            auto* flow = new Flow(grid);
            flows.insert(c, flow);
            ownedFlows.push_back(flow);
            groups.push_back(box);
            continue;
        }
        QWidget* w = BuildControl(c, content);
        const bool keyed = IsKeyboardControl(c);
        if (c->kind == WndKind::Edit && (c->style & ES_MULTILINE) && !c->groupBox) {
            bottom.push_back(w);
            bottomPlaced.push_back(c);
            continue;
        }
        if (c->groupBox && flows.contains(c->groupBox)) {
            flows[c->groupBox]->Add(c, w);
            if (keyed) boxPlaced[c->groupBox].push_back(c);
        } else {
            loose.Add(c, w);
            if (keyed) loosePlaced.push_back(c);
        }
    }
    std::vector<WndState*> order = loosePlaced;
    for (auto& cp : container->children)
        if (boxPlaced.contains(cp.get())) order.insert(order.end(), boxPlaced[cp.get()].begin(), boxPlaced[cp.get()].end());
    order.insert(order.end(), bottomPlaced.begin(), bottomPlaced.end());
    order_.insert(container, order);
    for (Flow* f : ownedFlows) f->Finish();
    loose.Finish();
    qDeleteAll(ownedFlows);

    outer->addLayout(looseGrid);
    if (groups.size() >= 4) {
        auto* cols = new QHBoxLayout;
        auto* left = new QVBoxLayout;
        auto* right = new QVBoxLayout;
        size_t half = (groups.size() + 1) / 2;
        for (size_t i = 0; i < groups.size(); ++i) (i < half ? left : right)->addWidget(groups[i]);
        left->addStretch(1);
        right->addStretch(1);
        cols->addLayout(left, 1);
        cols->addLayout(right, 1);
        outer->addLayout(cols);
    } else {
        for (QWidget* g : groups) outer->addWidget(g);
    }
    for (QWidget* w : bottom) outer->addWidget(w);
    outer->addStretch(1);
    SetRadioStops(container);
    return content;
}

QWidget* WidgetTree::BuildControl(WndState* s, QWidget* parent) {
    QWidget* w = nullptr;
    switch (s->kind) {
    case WndKind::Button: {
        int type = s->ButtonType();
        if (type == BS_GROUPBOX) {
            w = new QGroupBox(ToQt(s->text), parent);
        } else if (IsPushButton(s) || (s->style & BS_PUSHLIKE)) {
            auto* b = new QPushButton(parent);
            b->setCheckable(!IsPushButton(s));
            // Enter presses the focused push button, which shows the default frame meanwhile.
            b->setAutoDefault(IsPushButton(s));
            b->setDefault(type == BS_DEFPUSHBUTTON);
            QObject::connect(b, &QPushButton::clicked, b, [this, s] {
                if (syncing_) return;
                afxuser::Click(s);
                if (widgets_.contains(s)) SyncControl(s, widgets_[s], WC_ALL);
            });
            w = b;
        } else if (s->IsRadio()) {
            auto* r = new QRadioButton(parent);
            r->setAutoExclusive(false);
            new EventHook(r, [this, s](QEvent* e) {
                if (e->type() != QEvent::KeyPress) return false;
                switch (static_cast<QKeyEvent*>(e)->key()) {
                case Qt::Key_Up:
                case Qt::Key_Left: return MoveInRadioGroup(s, false);
                case Qt::Key_Down:
                case Qt::Key_Right: return MoveInRadioGroup(s, true);
                default: return false;
                }
            });
            QObject::connect(r, &QRadioButton::clicked, r, [this, s] {
                if (syncing_) return;
                afxuser::Click(s);
                if (widgets_.contains(s)) SyncControl(s, widgets_[s], WC_ALL);
            });
            w = r;
        } else {
            auto* c = new QCheckBox(parent);
            c->setTristate(type == BS_3STATE || type == BS_AUTO3STATE);
            QObject::connect(c, &QCheckBox::clicked, c, [this, s] {
                if (syncing_) return;
                afxuser::Click(s);
                if (widgets_.contains(s)) SyncControl(s, widgets_[s], WC_ALL);
            });
            w = c;
        }
        break;
    }
    case WndKind::Edit:
        if (s->style & ES_MULTILINE) {
            auto* e = new QPlainTextEdit(parent);
            QFont mono("Courier New");
            mono.setStyleHint(QFont::Monospace);
            mono.setPointSize(9);
            e->setFont(mono);
            e->setLineWrapMode(QPlainTextEdit::NoWrap);
            // Tab leaves the box, as it leaves every other control.
            e->setTabChangesFocus(true);
            // Six lines at least where the page is laid out automatically; a template's box keeps its size.
            if (!s->item || s->item->x < 0) e->setMinimumHeight(QFontMetrics(mono).height() * 6);
            QObject::connect(e, &QPlainTextEdit::textChanged, e, [this, s, e] {
                if (syncing_) return;
                afxuser::Type(s, FromQt(e->toPlainText()));
            });
            w = e;
        } else {
            auto* e = new QLineEdit(parent);
            if (s->style & ES_CENTER) e->setAlignment(Qt::AlignCenter);
            if (s->style & ES_RIGHT) e->setAlignment(Qt::AlignRight);
            if (s->style & ES_NUMBER)
                e->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), e));
            e->setReadOnly(s->style & ES_READONLY);
            MakeReadable(e);
            QObject::connect(e, &QLineEdit::textEdited, e, [this, s](const QString& text) {
                if (syncing_) return;
                afxuser::Type(s, FromQt(text));
                if (widgets_.contains(s)) SyncControl(s, widgets_[s], WC_TEXT);
            });
            new EventHook(e, [this, s](QEvent* ev) {
                if (ev->type() == QEvent::FocusIn && !syncing_) afxuser::Focus(s);
                // Ctrl keys are the box's editing commands (copy, paste ...).
                return IsModifiedCharacter(ev, Qt::AltModifier | Qt::MetaModifier);
            });
            w = e;
        }
        break;
    case WndKind::ComboBox: {
        auto* c = new QComboBox(parent);
        c->setEditable((s->style & 0x3) == CBS_DROPDOWN);
        // A typed text never becomes an item; Enter on an item's text still chooses it.
        c->setInsertPolicy(QComboBox::NoInsert);
        new EventHook(c, [c](QEvent* e) {
            if (c->isEditable() && IsEditingCommand(e)) return false;
            // Enter goes on to the dialog's default button. The text field's completion would take it
            // while the text is selected to its end, as it is on the focus; what it completes stands
            // in the field already.
            if (e->type() == QEvent::KeyPress && c->lineEdit()) {
                const int key = static_cast<QKeyEvent*>(e)->key();
                if (key == Qt::Key_Return || key == Qt::Key_Enter) c->lineEdit()->deselect();
            }
            return IsModifiedCharacter(e, Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
        });
        QObject::connect(c, QOverload<int>::of(&QComboBox::activated), c, [this, s](int index) {
            if (syncing_) return;
            afxuser::Select(s, index);
        });
        w = c;
        break;
    }
    case WndKind::ListBox: {
        auto* l = new QListWidget(parent);
        // What the user selects, not where the focus moves: a list with no selection, when it
        // gets the focus, has its first item current but none selected.
        QObject::connect(l, &QListWidget::itemSelectionChanged, l, [this, s, l] {
            const QList<QListWidgetItem*> chosen = l->selectedItems();
            if (syncing_ || chosen.isEmpty()) return;
            afxuser::Select(s, l->row(chosen.front()));
        });
        // With no selection the first arrow key selects the current item instead of moving on.
        new EventHook(l, [l](QEvent* e) {
            if (IsModifiedCharacter(e, Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) return true;
            if (e->type() != QEvent::KeyPress || !l->selectedItems().isEmpty() || l->count() == 0) return false;
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key != Qt::Key_Down && key != Qt::Key_Up) return false;
            l->setCurrentRow(std::max(0, l->currentRow()), QItemSelectionModel::ClearAndSelect);
            return true;
        });
        QObject::connect(l, &QListWidget::itemDoubleClicked, l, [this, s] {
            if (syncing_) return;
            afxuser::DoubleClick(s);
        });
        w = l;
        break;
    }
    case WndKind::Slider: {
        auto* sl = new QSlider((s->style & TBS_VERT) ? Qt::Vertical : Qt::Horizontal, parent);
        sl->setTickPosition(QSlider::TicksBelow);
        sl->setTickInterval(1);
        sl->setPageStep(1);
        QObject::connect(sl, &QSlider::sliderReleased, sl, [this, s, sl] {
            if (!syncing_) afxuser::Slide(s, sl->value());
        });
        QObject::connect(sl, &QSlider::actionTriggered, sl, [this, s, sl](int action) {
            if (syncing_ || action == QAbstractSlider::SliderMove) return;
            QMetaObject::invokeMethod(sl, [s, sl] { afxuser::Slide(s, sl->value()); }, Qt::QueuedConnection);
        });
        w = sl;
        break;
    }
    case WndKind::ScrollBar: {
        auto* sb = new ScrollBarWidget((s->style & SBS_VERT) ? Qt::Vertical : Qt::Horizontal, parent);
        // A range without a page size: a small thumb that shows the position, not one that fills
        // the bar.
        sb->setPageStep(0);
        sb->setFocusPolicy(Qt::StrongFocus);
        // The keys scroll as the mouse does on the bar's parts: the arrows a line, Page Up and Down a
        // page, Home and End to either end.
        new EventHook(sb, [sb](QEvent* e) {
            if (e->type() != QEvent::KeyPress) return false;
            auto* k = static_cast<QKeyEvent*>(e);
            if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
            QAbstractSlider::SliderAction action;
            switch (k->key()) {
            case Qt::Key_Up:
            case Qt::Key_Left: action = QAbstractSlider::SliderSingleStepSub; break;
            case Qt::Key_Down:
            case Qt::Key_Right: action = QAbstractSlider::SliderSingleStepAdd; break;
            case Qt::Key_PageUp: action = QAbstractSlider::SliderPageStepSub; break;
            case Qt::Key_PageDown: action = QAbstractSlider::SliderPageStepAdd; break;
            case Qt::Key_Home: action = QAbstractSlider::SliderToMinimum; break;
            case Qt::Key_End: action = QAbstractSlider::SliderToMaximum; break;
            default: return false;
            }
            sb->triggerAction(action);
            return true;
        });
        QObject::connect(sb, &QScrollBar::actionTriggered, sb, [this, s, sb](int action) {
            if (syncing_) return;
            UINT code = SB_ENDSCROLL;
            switch (action) {
            case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
            case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
            case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
            case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
            case QAbstractSlider::SliderMove: code = SB_THUMBTRACK; break;
            case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
            case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
            default: return;
            }
            int pos = sb->sliderPosition();
            afxuser::Scroll(s, code, pos);
            if (widgets_.contains(s)) SyncControl(s, widgets_[s], WC_POS);
        });
        w = sb;
        break;
    }
    case WndKind::Grid: {
        w = new GridWidget(parent, [this, s](int row, int col) {
            if (!syncing_) afxuser::ClickCell(s, row, col);
        });
        break;
    }
    case WndKind::Static:
    default: {
        auto* l = new QLabel(parent);
        if ((s->style & SS_TYPEMASK) == SS_ICON) {
            l->setPixmap(parent->style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
        } else if ((s->style & SS_TYPEMASK) == SS_BITMAP) {
            l->setScaledContents(true);
            l->setPixmap(BitmapOf(s));
        } else {
            l->setWordWrap(false);
            if ((s->style & 0x3) == SS_CENTER) l->setAlignment(Qt::AlignCenter);
            if ((s->style & 0x3) == SS_RIGHT) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (s->style & SS_SUNKEN) l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        }
        w = l;
        break;
    }
    }
    widgets_.insert(s, w);
    SyncControl(s, w, WC_ALL);
    return w;
}

void WidgetTree::BuildSheet() {
    CPropertySheet* sheet = OwnerSheet(top_);
    const DlgTemplate* first = sheet && sheet->GetPageCount() ? sheet->GetPage(0)->GetTemplate() : nullptr;
    dialog_->setFont(DialogFont(first));
    auto* layout = new QVBoxLayout(dialog_);
    // Every tab caption is shown whole, without scroll arrows: the sheet is as wide as its tabs.
    tabs_ = new QTabWidget;
    tabs_->setUsesScrollButtons(false);
    tabs_->setElideMode(Qt::ElideNone);
    // A click on a tab puts the focus on the tab bar.
    tabs_->tabBar()->setFocusPolicy(Qt::StrongFocus);
    // Pages larger than the work area scroll; the buttons below stay in view.
    scroll_ = new QScrollArea(dialog_);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(tabs_);
    layout->addWidget(scroll_, 1);
    auto* buttons = sheetButtons_ = new QHBoxLayout;
    buttons->addStretch(1);
    for (auto& c : top_->children) {
        if (c->kind != WndKind::Button) continue;
        auto* b = new QPushButton(dialog_);
        b->setAutoDefault(true);
        b->setDefault(c->id == IDOK);
        b->setMinimumWidth(75);
        WndState* s = c.get();
        QObject::connect(b, &QPushButton::clicked, b, [this, s] {
            if (!syncing_) afxuser::Click(s);
        });
        widgets_.insert(s, b);
        SyncControl(s, b, WC_ALL);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    // Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn and Ctrl+PgUp turn the pages, from any control of the sheet.
    const std::pair<QKeyCombination, int> turns[] = {{Qt::CTRL | Qt::Key_Tab, 1},
                                                     {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
                                                     {Qt::CTRL | Qt::Key_PageDown, 1},
                                                     {Qt::CTRL | Qt::Key_PageUp, -1}};
    for (auto [key, step] : turns) {
        auto* sc = new QShortcut(QKeySequence(key), dialog_);
        sc->setContext(Qt::WindowShortcut);
        QObject::connect(sc, &QShortcut::activated, tabs_, [this, step = step] { TurnPage(step); });
    }
    QObject::connect(tabs_, &QTabWidget::currentChanged, tabs_, [this](int index) {
        if (syncing_) return;
        if (CPropertySheet* sh = OwnerSheet(top_)) {
            sh->SetActivePage(index);
            AfxPumpPostedMessages();
        }
        SyncSheetTabs();
        // The user turned the page (a click on a tab, a key): the focus stays on the tab bar.
        if (dialog_->isActiveWindow()) tabs_->tabBar()->setFocus(Qt::TabFocusReason);
    });
    SyncSheetTabs();
}

double WidgetTree::PageStretch() const {
    CPropertySheet* sheet = OwnerSheet(top_);
    double widest = 0;
    for (int i = 0; sheet && i < sheet->GetPageCount(); ++i) {
        WndState* ps = sheet->GetPage(i)->m_hWnd;
        const DlgTemplate* t = ps ? ps->dlgTemplate : nullptr;
        if (!t) continue;
        bool positioned = false;
        for (auto& c : ps->children)
            if (c->item && c->item->x >= 0) positioned = true;
        if (!positioned) return 1.0;
        Dlu dlu(t);
        widest = std::max(widest, t->cx * dlu.x * top_->scaleX);
    }
    const int frame = 2 * tabs_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs_);
    const int room = tabs_->tabBar()->sizeHint().width() - frame;
    return widest > 0 && room > widest ? room / widest : 1.0;
}

void WidgetTree::SyncSheetTabs() {
    CPropertySheet* sheet = OwnerSheet(top_);
    if (!sheet || !tabs_) return;
    syncing_ = true;
    while (tabs_->count() < sheet->GetPageCount()) {
        auto* host = new QWidget;
        auto* l = new QVBoxLayout(host);
        l->setContentsMargins(0, 0, 0, 0);
        tabs_->addTab(host, ToQt(sheet->GetPage(tabs_->count())->GetCaption()));
    }
    if (pageHosts_.isEmpty()) pageStretch_ = PageStretch();
    bool built = false;
    for (int i = 0; i < sheet->GetPageCount(); ++i) {
        CPropertyPage* page = sheet->GetPage(i);
        WndState* ps = page->m_hWnd;
        if (ps && !pageHosts_.contains(ps)) {
            QWidget* host = tabs_->widget(i);
            QWidget* content = BuildContent(ps, host);
            static_cast<QVBoxLayout*>(host->layout())->addWidget(content, 0, Qt::AlignTop | Qt::AlignLeft);
            pageHosts_.insert(ps, content);
            widgets_.insert(ps, content);
            built = true;
        }
    }
    if (built) ChainKeyboard();
    const int active = sheet->GetActiveIndex();
    if (active >= 0 && active != tabs_->currentIndex()) {
        // The program turned the page: from a control of the page left, the focus goes to the new
        // page's first control (through the tab bar, so that no control of the page is passed).
        QWidget* focus = QApplication::focusWidget();
        const bool onPage = focus && tabs_->currentWidget() && tabs_->currentWidget()->isAncestorOf(focus);
        if (onPage) tabs_->tabBar()->setFocus(Qt::OtherFocusReason);
        tabs_->setCurrentIndex(active);
        if (onPage) FocusFirstControl();
    }
    syncing_ = false;
}

void WidgetTree::Sync(WndState* s, UINT what) {
    if (s == top_) {
        if (what & WC_TEXT) dialog_->setWindowTitle(ToQt(s->text));
        if (top_->kind == WndKind::Sheet && (what & (WC_CHILDREN | WC_SELECTION))) SyncSheetTabs();
        return;
    }
    if (s->kind == WndKind::Page) return; // tabs follow the sheet's selection
    auto it = widgets_.find(s);
    if (it != widgets_.end()) SyncControl(s, it.value(), what);
}

void WidgetTree::SyncControl(WndState* s, QWidget* w, UINT what) {
    bool was = syncing_;
    syncing_ = true;
    QSignalBlocker block(w);
    if (what & WC_ENABLE) w->setEnabled(s->enabled);
    if (what & WC_SHOW) w->setHidden(!s->visible);
    switch (s->kind) {
    case WndKind::Button:
        if (auto* box = qobject_cast<QGroupBox*>(w)) {
            if (what & WC_TEXT) box->setTitle(ToQt(s->text));
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            if ((what & WC_TEXT) && (s->style & BS_MULTILINE))
                FitPushCaption(b, ToQt(s->text));
            else if (what & WC_TEXT)
                b->setText(ToQt(s->text));
            if (what & WC_CHECK) b->setChecked(s->check == BST_CHECKED);
        } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
            if ((what & WC_TEXT) && !SameCaption(r, s->text)) r->setText(ToQt(s->text));
            if (what & WC_CHECK) r->setChecked(s->check == BST_CHECKED);
            if (what & (WC_CHECK | WC_ENABLE | WC_SHOW)) UpdateRadioStops(s);
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            if ((what & WC_TEXT) && !SameCaption(c, s->text)) c->setText(ToQt(s->text));
            if (what & WC_CHECK) c->setCheckState(ToCheckState(s->check));
        }
        break;
    case WndKind::Edit:
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if ((what & WC_TEXT) && e->text() != ToQt(s->text)) {
                int cursor = e->cursorPosition();
                e->setText(ToQt(s->text));
                e->setCursorPosition(std::min(cursor, int(e->text().size())));
            }
            if ((what & WC_STYLE || what == WC_ALL) && e->isReadOnly() != bool(s->style & ES_READONLY)) {
                e->setReadOnly(s->style & ES_READONLY);
                MakeReadable(e);
            }
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
            QString text = ToQt(s->text);
            text.replace("\r\n", "\n");
            if ((what & WC_TEXT) && p->toPlainText() != text) p->setPlainText(text);
            if (what & WC_STYLE || what == WC_ALL) {
                p->setReadOnly(s->style & ES_READONLY);
                // A read-only box shows where the focus is with its caret, as an edit box does.
                if (p->isReadOnly()) p->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            }
        }
        break;
    case WndKind::ComboBox:
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (what & WC_ITEMS) {
                c->clear();
                for (const CString& item : s->items) c->addItem(ToQt(item));
            }
            if (what & (WC_SELECTION | WC_ITEMS)) c->setCurrentIndex(s->curSel);
            if (c->isEditable() && (what & WC_TEXT)) c->setEditText(ToQt(s->text));
        }
        break;
    case WndKind::ListBox:
        if (auto* l = qobject_cast<QListWidget*>(w)) {
            if (what & WC_ITEMS) {
                l->clear();
                for (const CString& item : s->items) l->addItem(ToQt(item));
            }
            if (what & (WC_SELECTION | WC_ITEMS)) l->setCurrentRow(s->curSel);
        }
        break;
    case WndKind::Slider:
    case WndKind::ScrollBar:
        if (auto* sl = qobject_cast<QAbstractSlider*>(w)) {
            if (what & WC_RANGE) sl->setRange(s->rangeMin, std::max(s->rangeMin, s->rangeMax));
            if (what & (WC_POS | WC_RANGE)) sl->setValue(s->pos);
        }
        break;
    case WndKind::Grid:
        if (auto* g = dynamic_cast<GridWidget*>(w); g && (what & WC_CONTENT))
            if (const GridExtra* grid = GridExtra::Find(s)) g->Sync(*grid);
        break;
    case WndKind::Static:
        if (auto* l = qobject_cast<QLabel*>(w))
            if ((what & WC_TEXT) && !IsPicture(s)) l->setText(ToQt(s->text));
        break;
    default: break;
    }
    syncing_ = was;
}

void WidgetTree::SetRadioStops(WndState* container) {
    for (auto& c : container->children)
        if (c->IsRadio()) UpdateRadioStops(c.get());
}

void WidgetTree::UpdateRadioStops(WndState* radio) {
    std::vector<WndState*> group = afxuser::RadioGroup(radio);
    // The group's one tab stop: its checked button, else its first usable one.
    WndState* stop = nullptr;
    for (WndState* r : group)
        if (r->check == BST_CHECKED && TakesFocusOnPage(r)) stop = r;
    for (WndState* r : group)
        if (!stop && TakesFocusOnPage(r)) stop = r;
    for (WndState* r : group)
        if (QWidget* w = widgets_.value(r)) w->setFocusPolicy(r == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool WidgetTree::MoveInRadioGroup(WndState* radio, bool forward) {
    std::vector<WndState*> group = afxuser::RadioGroup(radio);
    auto at = std::find(group.begin(), group.end(), radio);
    if (at == group.end()) return false;
    int n = int(group.size()), i = int(at - group.begin());
    for (int step = 1; step < n; ++step) {
        WndState* next = group[size_t((i + (forward ? step : n - step)) % n)];
        if (!TakesFocus(next)) continue;
        QWidget* w = widgets_.value(next);
        if (!w) return true;
        w->setFocus(Qt::TabFocusReason);
        // Moving onto a button of the group chooses it, as a click does.
        if (next->check != BST_CHECKED) {
            afxuser::Click(next);
            if (widgets_.contains(next)) SyncControl(next, widgets_[next], WC_ALL);
        }
        return true;
    }
    return true;
}

void WidgetTree::ChainKeyboard() {
    std::vector<QWidget*> chain;
    auto add = [&](WndState* container) {
        for (WndState* s : order_.value(container))
            if (QWidget* w = widgets_.value(s)) chain.push_back(w);
    };
    CPropertySheet* sheet = tabs_ ? OwnerSheet(top_) : nullptr;
    if (sheet) {
        // The tab bar, the pages' controls (Qt passes over those of hidden pages), the buttons.
        chain.push_back(tabs_->tabBar());
        for (int i = 0; i < sheet->GetPageCount(); ++i)
            if (WndState* ps = sheet->GetPage(i)->m_hWnd; ps && pageHosts_.contains(ps)) add(ps);
        for (auto& c : top_->children)
            if (c->kind == WndKind::Button)
                if (QWidget* w = widgets_.value(c.get())) chain.push_back(w);
    } else {
        add(top_);
    }
    for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// The first control of the active page (of the dialog) in the Tab order, where Enter still presses
// the default button: a push button there would open what it opens. A page of push buttons only
// opens on its tab; a dialog on its default button.
void WidgetTree::FocusFirstControl() {
    WndState* container = top_;
    if (top_->kind == WndKind::Sheet) {
        CPropertySheet* sheet = OwnerSheet(top_);
        CPropertyPage* page = sheet ? sheet->GetActivePage() : nullptr;
        if (!page || !page->m_hWnd) return;
        container = page->m_hWnd;
    }
    for (WndState* s : order_.value(container)) {
        QWidget* w = widgets_.value(s);
        if (!w || IsPushButton(s) || !TakesFocus(s) || !(w->focusPolicy() & Qt::TabFocus)) continue;
        w->setFocus(Qt::TabFocusReason);
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
        return;
    }
    if (tabs_) {
        tabs_->tabBar()->setFocus(Qt::TabFocusReason);
        return;
    }
    for (QPushButton* b : dialog_->findChildren<QPushButton*>())
        if (b->isDefault() && b->isVisibleTo(dialog_) && b->isEnabled()) {
            b->setFocus(Qt::TabFocusReason);
            return;
        }
}

void WidgetTree::TurnPage(int step) {
    const int n = tabs_->count();
    if (n < 2) return;
    // The focus goes to the tab bar first: the page left does not hand it to a control of the next.
    tabs_->tabBar()->setFocus(Qt::ShortcutFocusReason);
    tabs_->setCurrentIndex((tabs_->currentIndex() + step + n) % n);
}

void WidgetTree::Cancel() {
    CWnd* top = CWnd::FromHandle(top_);
    top->OnCommand(MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    AfxPumpPostedMessages();
}

void WidgetTree::Accept() {
    CWnd* top = CWnd::FromHandle(top_);
    top->OnCommand(MAKEWPARAM(IDOK, BN_CLICKED), 0);
    AfxPumpPostedMessages();
}

} // namespace qthost
