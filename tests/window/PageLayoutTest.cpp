// Every positioned dialog template of every built family module, shown as real widgets offscreen:
// one caption size per page, every check box and radio caption whole on its template row, no two
// of them overlapping, no two static texts drawn into or against each other, nothing outside the
// page; at the sheets' scale, every text whole and clear of the boxes and frames around it in all
// its states, every check box and radio caption within its place and what it draws clear of its
// neighbours, a group's single check box clear of the group's frame line, text boxes, lists and
// buttons clear of their groups' frame lines, group frames clear of the code preview, and three
// whole lines of code above the scroll bar in every page's preview. In every template each radio
// belongs to a group that starts at a control with the group style.
#include "DialogItemCheck.h"
#include "Module.h"
#include "QtHost.h"
#include "TestFolders.h"
#include "WidgetTree.h"
#include "afxdoc.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QRadioButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The family modules, loaded once; the toolkit starts with the first page shown.
struct Session {
    // Being a member, it is built before the constructor body runs, so an application object
    // already exists when the first module is loaded and its entry called. The object lives inside
    // the static of TheSession and so stays until the program ends.
    CWinApp app;
    // Runs through the module folder one time for the whole program. Each library is loaded, its
    // family name is cut out of its file name, and the entries built from that name are called;
    // what they register is then found through CResourceModule::Registered(), on which Templates,
    // ModuleNamed and the radio group test rely.
    Session() {
        // Each module's entries register its resources; the Abrel module serves two families.
        for (const QString& file : QDir(MODULE_DIR).entryList({"Dev*.so"}, QDir::Files)) {
            // entryList returns bare file names, so the folder is put back in front before
            // loading. The handle is not released anywhere here: the registered templates and the
            // entries belong to the library, which has to stay loaded while the tests use them.
            HMODULE m = LoadLibrary(QDir(MODULE_DIR).filePath(file).toUtf8().constData());
            // A library that does not load adds no templates, and nothing is reported at this
            // point. The lower bounds on the number of templates (100) and of radios (1000) in the
            // tests below are what notices a folder from which too few modules came.
            if (!m) continue;
            // Cuts the leading "Dev" and the trailing ".so", six characters in all. "DevForsk.so"
            // has 11 characters, so mid(3, 5) gives "Forsk" and the entry looked up is
            // "InitForskDLL". A library named by another pattern would need its own rule here.
            const QString family = file.mid(3, file.size() - 6);
            // Both entry names are tried on each module; a name that the module does not export
            // gives a null address and is passed over, and a module that exports both has both
            // called. The cast fixes the contract: an entry takes no arguments and returns
            // nothing.
            for (QString entry : {"Init" + family + "DLL", QString("InitBriskoDLL")})
                if (auto* init = reinterpret_cast<void (*)()>(GetProcAddress(m, entry.toUtf8().constData()))) init();
        }
    }
};

// Each test reaches this first, directly or by way of Templates, because StartToolkit and the
// helpers that show a template do not load modules themselves. A helper called before it would
// find no registered module under the name it is given.
Session& TheSession() {
    // A function's static is built at the first call and not again, so the modules are loaded and
    // their entries run one time however many tests call this.
    static Session s;
    return s;
}

// Called anew for each template that is shown, not one time per run, so everything in here has to
// bear being repeated. It must come before the first widget is made, since Qt needs its
// application object by then.
void StartToolkit() {
    // Comes before the toolkit starts, so that whatever the start or a page reads from the user
    // folders is read with the test folders in force.
    UseTestUserFolders(TEST_USER_FOLDERS);
    // The argument count, the name and the array are static because Qt's application object keeps
    // referring to argc and argv for as long as it lives; locals would be gone when this function
    // returns. The array ends with a null pointer, as argv does by convention, and that one is not
    // counted in argc.
    static int argc = 1;
    static char name[] = "page_layout_tests";
    static char* argv[] = {name, nullptr};
    qthost::InitApplication(argc, argv);
    CHost::Set(&qthost::Host());
}

// A template shown as a dialog of its own, without its page class.
class CTemplateView : public CDialog {
public:
    // An id alone does not name a template, since each module has its own list of dialogs. The
    // module is therefore recorded along with the id before Create makes the window. Callers also
    // hold a CResourceScope for the same module around the view's life.
    CTemplateView(UINT id, CResourceModule* module) : CDialog(id) { m_pModule = module; }
    // Makes the window without a parent. A false result means that there is nothing to look at,
    // and callers stop there: the widget tree is built from m_hWnd, which is meaningful only after
    // this has succeeded.
    bool Create() { return CreateFromTemplate(nullptr, WndKind::Dialog); }
};

// The key by which the tests pass a template around. It holds a name and a number and no pointer,
// so a row of a table can spell it out as {"DevAbrel", 23094}; ModuleNamed turns the name back
// into the module each time it is needed.
struct Shown {
    std::string module;
    UINT id;
};

// A template counts as positioned as soon as one of its items has a place; a negative x marks an
// item without one. The items looked at are those at the top level of the template, not those
// nested in its group boxes. A template without items gives false.
bool Positioned(const DlgTemplate& t) {
    for (const DlgItem& i : t.items)
        if (i.x >= 0) return true;
    return false;
}

// Lists what the tests that go over all templates work on, in the order of registration and of
// each module's ids. It loads the modules itself, so a test may start with it. With no module
// loaded the list is empty and a loop over it checks nothing, which is why tests compare its size
// with 100.
std::vector<Shown> Templates() {
    TheSession();
    std::vector<Shown> out;
    // The result of FindDialog is dereferenced at once: this rests on DialogIds giving just those
    // ids that the same module can find. Templates without any placed item are left out here, so
    // the layout checks do not see them, while the radio group test walks the modules itself and
    // does.
    for (CResourceModule* m : CResourceModule::Registered())
        for (UINT id : m->DialogIds())
            if (Positioned(*m->FindDialog(id))) out.push_back({m->Name().c_str(), id});
    return out;
}

// Compares whole names, case included, and returns the first module that matches, or null when
// none does. Where copes with a null; for names taken from Templates the question does not arise,
// because they were read from registered modules.
CResourceModule* ModuleNamed(const std::string& name) {
    for (CResourceModule* m : CResourceModule::Registered())
        if (name == m->Name().c_str()) return m;
    return nullptr;
}

// The heading of a failure message, such as DevAbrel dialog 23094 followed by the quoted caption.
// An unknown module or id leaves the caption empty rather than stopping the test, so a wrong row
// in a table can still be reported by its name and number.
QString Where(const Shown& s) {
    const CResourceModule* m = ModuleNamed(s.module);
    const DlgTemplate* t = m ? m->FindDialog(s.id) : nullptr;
    // The arguments go in one after the other and the caption last, so that a percent sign with a
    // digit in a caption is not taken for a place where a later argument belongs.
    return QString("%1 dialog %2 \"%3\"").arg(s.module.c_str()).arg(s.id).arg(t ? qthost::ToQt(t->caption) : QString());
}

// The runs of non-blank characters of a static text as the label draws them, in its parent's
// coordinates: each line placed by the label's alignment, lines stacked and centred as a block.
std::vector<QRect> InkRuns(const QLabel* l) {
    std::vector<QRect> runs;
    // An empty label and one that shows a picture have no letters, so they give no runs. Callers
    // need no special case for them: a loop over nothing finds no meeting.
    if (l->text().isEmpty() || !l->pixmap().isNull()) return runs;
    const QFontMetrics fm(l->font());
    const QStringList lines = l->text().split('\n');
    // contentsRect is in the label's own coordinates. Moving it by the label's position puts the
    // runs into the parent's, the same system as geometry() of the other controls, with which
    // callers compare them.
    const QRect box = l->contentsRect().translated(l->pos());
    // Each line takes the height of the font without extra leading, and an empty line counts like
    // any other. Two lines of 13 pixels make a block of 26.
    const int blockCy = int(lines.size()) * fm.height();
    const Qt::Alignment a = l->alignment();
    // Top alignment is asked first, then bottom, and anything else is centred. QRect::bottom() is
    // the last row inside, hence the + 1. In a box from row 10 that is 30 high, a block of 26
    // starts at 10 when aligned to the top, at 39 + 1 - 26 = 14 at the bottom, and at 10 + 4 / 2 =
    // 12 when centred.
    int top = a & Qt::AlignTop ? box.top() : a & Qt::AlignBottom ? box.bottom() + 1 - blockCy : box.top() + (box.height() - blockCy) / 2;
    for (const QString& line : lines) {
        // The width of the whole line, blanks included, because the alignment moves the line as
        // one piece. Each line is placed on its own, so lines of different widths in a centred or
        // right-aligned text start at different columns.
        const int width = fm.horizontalAdvance(line);
        const int left = a & Qt::AlignHCenter ? box.left() + (box.width() - width) / 2
                         : a & Qt::AlignRight ? box.right() + 1 - width
                                              : box.left();
        // The loop has no step of its own: a blank moves on by one character and a run jumps to
        // the blank after it. A run has at least one character, so each round makes progress and
        // the loop ends.
        for (int i = 0; i < line.size();) {
            if (line[i].isSpace()) {
                ++i;
                continue;
            }
            int end = i;
            while (end < line.size() && !line[end].isSpace()) ++end;
            // The start is the width of everything to the left of the run, blanks included, so a
            // wide gap inside a text stays free of runs and another label may stand in it. "A
            // B" gives two short runs, not one long one. The height is that of a full line, not of
            // the letters' ink.
            runs.emplace_back(left + fm.horizontalAdvance(line.left(i)), top, fm.horizontalAdvance(line.mid(i, end - i)), fm.height());
            i = end;
        }
        // Moves down for lines that gave no run as well, so that a blank line keeps its place in
        // the stack and the lines below it are not measured too high.
        top += fm.height();
    }
    return runs;
}

// Picks out check boxes and radios that show a text. Push buttons are left out, though they share
// the base class, and so are boxes without a caption, which have nothing that could be cut. The
// pointer must not be null; callers test that first.
bool IsCaptioned(const QAbstractButton* b) {
    return (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b)) && !b->text().isEmpty();
}

// What is wrong with a page's widgets, one line each.
QStringList Faults(const Shown& shown) {
    // Needed before the view's widgets are made. The modules have to be loaded by now, which the
    // caller sees to by getting its list from Templates.
    StartToolkit();
    CResourceModule* module = ModuleNamed(shown.module);
    // Declared before the view and therefore destroyed after it, so the module stays in scope from
    // the creation of the window until the view is gone. Swapping the two lines would end the
    // scope while the view still exists.
    CResourceScope scope(module);
    CTemplateView view(shown.id, module);
    // Reported as a fault of its own, so a template that cannot be made fails the test instead of
    // passing for having no widgets to complain about.
    if (!view.Create()) return {"not created"};
    QStringList faults;
    {
        // Lives in a block of its own so that the widgets are destroyed before DestroyWindow takes
        // away the window and controls they were built from.
        qthost::WidgetTree tree(view.m_hWnd);
        // The page is the first direct child of the dialog widget. The empty name matches any
        // widget, and looking at direct children keeps the search from descending into the
        // controls. The controls' geometry is measured against this widget's rectangle below.
        QWidget* page = tree.Dialog()->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        // Collects each font size one time, so a page set in one size ends with one entry. Sizes
        // are compared exactly, and a difference of a fraction of a point counts as a second size.
        std::set<qreal> sizes;
        // The template item is kept beside each widget because the overlap checks need both: the
        // widget's pixels show that two controls meet, and the item's place tells whether the
        // template meant them to share it.
        std::vector<std::pair<const DlgItem*, QAbstractButton*>> boxes;
        std::vector<std::pair<const DlgItem*, QLabel*>> labels;
        for (auto& c : view.m_hWnd->children) {
            QWidget* w = tree.Widget(c.get());
            // Controls without a widget and hidden ones are passed over, so this function judges
            // the template as it first appears. The checks built on ShownTemplate see hidden
            // controls too, unless they ask for visible themselves.
            if (!w || !c->visible) continue;
            QString name = QString("control %1 \"%2\"").arg(c->id).arg(qthost::ToQt(c->text));
            // The size counts for static texts, group titles, check boxes and radios. Text boxes,
            // lists and push buttons may have another font size without being reported here.
            if (qobject_cast<QLabel*>(w) || qobject_cast<QGroupBox*>(w) || qobject_cast<QCheckBox*>(w) ||
                qobject_cast<QRadioButton*>(w))
                sizes.insert(w->font().pointSizeF());
            // Edges may touch: on a page 500 pixels wide a control at x 400 that is 100 wide ends
            // on pixel 499 and passes, while one of 101 is reported.
            if (!page->rect().contains(w->geometry()))
                faults << QString("%1 at %2,%3 %4x%5 lies outside the page of %6x%7")
                              .arg(name).arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())
                              .arg(page->width()).arg(page->height());
            // Kept for the comparison of the texts after the loop. A control may have no template
            // item, or an item without a place; neither has a template position to compare, so
            // both are left out.
            if (auto* l = qobject_cast<QLabel*>(w); l && c->item && c->item->x >= 0) labels.emplace_back(c->item, l);
            auto* b = qobject_cast<QAbstractButton*>(w);
            if (!b || !IsCaptioned(b)) continue;
            // Only a multi-line box breaks its caption into lines, at blanks.
            const bool broken = b->text() != qthost::ToQt(c->text);
            // Two things pass: a caption shown just as written, and one on a multi-line box that
            // differs only where a blank became a line break. "Enable Crossbar" shown on two lines
            // is thus accepted with BS_MULTILINE and reported without it; a changed, shortened or
            // added letter is reported either way.
            if (broken && (!(c->style & BS_MULTILINE) || QString(b->text()).replace('\n', ' ') != QString(qthost::ToQt(c->text)).replace('\n', ' ')))
                faults << name + " is shown as \"" + b->text() + "\"";
            // The size hint is what the widget asks for to show indicator and caption whole, so a
            // widget smaller than it in either direction cuts something off. It is checked before
            // the place, and therefore for boxes without a template position as well.
            if (b->sizeHint().width() > b->width() || b->sizeHint().height() > b->height())
                faults << QString("%1 needs %2x%3 pixels, has %4x%5").arg(name).arg(b->sizeHint().width()).arg(b->sizeHint().height()).arg(b->width()).arg(b->height());
            const DlgItem* item = c->item;
            // From here on the widget is compared with its place in the template, so controls
            // without one leave the loop. They are also missing from the overlap check, which
            // works on the list filled in the next step.
            if (!item || item->x < 0) continue;
            boxes.emplace_back(item, b);
            double dx, dy;
            // Gives the pixels per dialog unit across and down for this template. This view is
            // shown unscaled, so these factors apply as they are; MarkFaults, which looks at
            // scaled pages, works out its own from the page's real size.
            qthost::DluSize(view.GetTemplate(), dx, dy);
            // The middle of the template's row in pixels. Top and height are cut to whole pixels
            // separately: at 1.625 pixels per unit an item at y 20 that is 10 high gives 32 + 16 /
            // 2 = 40.
            const int middle = int(item->y * dy) + int(item->cy * dy) / 2;
            // One pixel is left for rounding. The check looks to the left alone: a box that grows
            // to show its caption may do so to the right, where the overlap and page checks watch
            // it.
            if (b->x() < int(item->x * dx) - 1)
                faults << QString("%1 reaches left of its template box (%2, not %3)").arg(name).arg(b->x()).arg(int(item->x * dx));
            // Compares centres and not tops, so a widget may be taller than its template box as
            // long as it grows evenly up and down. With the row's middle at 40, a widget at y 28
            // that is 24 high has its centre at 40 and passes; at y 26 it is 2 pixels off and is
            // reported.
            if (std::abs(b->y() + b->height() / 2 - middle) > 1)
                faults << QString("%1 moved off its row (%2, not %3)").arg(name).arg(b->y() + b->height() / 2).arg(middle);
        }
        // No caption at all or a single size is fine. Otherwise the page gets one fault that names
        // all its sizes, smallest first, since the set is ordered.
        if (sizes.size() > 1) {
            QStringList list;
            for (qreal s : sizes) list << QString::number(s);
            faults << "captions in " + list.join(", ") + " pt";
        }
        // Boxes the template stacks on each other take turns; any others stay apart.
        auto placed = [](const DlgItem* i) { return QRect(i->x, i->y, i->cx, i->cy); };
        // Each pair is looked at one time. An overlap in pixels is a fault only if the places in
        // the template are apart. Places that merely touch count as apart: an item at x 10 that is
        // 20 wide covers units 10 to 29 and does not meet a neighbour at 30, so if their widgets
        // overlap on screen the pair is reported.
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j)
                if (boxes[i].second->geometry().intersects(boxes[j].second->geometry()) &&
                    !placed(boxes[i].first).intersects(placed(boxes[j].first)))
                    faults << QString("\"%1\" overlaps \"%2\"").arg(boxes[i].second->text(), boxes[j].second->text());
        // One-line texts keep two pixels apart where their lines meet (a label in the gap of a
        // bracket text included). Copies of one text, the notes that pages swap by part (more
        // lines) and texts the template puts in one place take turns there.
        for (size_t i = 0; i < labels.size(); ++i)
            for (size_t j = i + 1; j < labels.size(); ++j) {
                // Compared first as whole strings to drop pairs that take turns. Inside the loops
                // below the same two names stand for rectangles, which is why the message fetches
                // the texts from the labels again.
                const QString a = labels[i].second->text(), b = labels[j].second->text();
                if (a == b || a.contains('\n') || b.contains('\n')) continue;
                // Here the places must be equal, not just overlapping: two different one-line
                // texts whose template boxes partly cover each other are still compared by their
                // letters.
                if (placed(labels[i].first) == placed(labels[j].first)) continue;
                // Set by any pair of runs and read after both loops, so two labels give one fault
                // however many of their words collide.
                bool meet = false;
                // One side is widened by two pixels left and right, which asks for two free
                // columns between the letters. A run on columns 10 to 29 becomes 8 to 31: a
                // neighbour that starts at 32 is clear, one that starts at 31 is reported. Rows
                // are not widened, so texts stacked directly under each other do not meet.
                for (const QRect& a : InkRuns(labels[i].second))
                    for (const QRect& b : InkRuns(labels[j].second)) meet = meet || a.adjusted(-2, 0, 2, 0).intersects(b);
                if (meet)
                    faults << QString("the text \"%1\" runs into \"%2\"").arg(labels[i].second->text(), labels[j].second->text());
            }
    }
    // Comes after the block that owns the widget tree, when no widget refers to the window any
    // more. The faults are plain strings and outlive both.
    view.DestroyWindow();
    return faults;
}

// ---------------------------------------------------------------------------------------------
// Texts whole in the sheets

// A sheet shows its pages at the scale that fits the start-up preview grid's cells to its box
// (514 pixels of cells where 342 dialog units give 547 across, 369 where 227 give 368 down);
// other templates are dialogs of their own, shown unscaled. A page is a template with a code
// preview.
bool IsPage(const DlgTemplate& t) {
    // Looks at the items on the template's top level for a text box that is both multi-line and
    // read-only. IsPreviewBox asks the same of a live control; a change to one of them has to be
    // made in the other, or a page would be scaled without its preview being found.
    return std::any_of(t.items.begin(), t.items.end(), [](const DlgItem& i) {
        return i.kind == WndKind::Edit && (i.style & ES_MULTILINE) && (i.style & ES_READONLY);
    });
}

// A template shown as the user sees it: a page at the sheets' scale.
struct ShownTemplate {
    // The order of these members matters. They are built from top to bottom, so the module is in
    // scope before the view is made, and taken down in reverse, so the scope ends last.
    CResourceScope scope;
    CTemplateView view;
    // Stays null when the dialog could not be created. That is the sign of failure callers have:
    // each of them tests it before calling ForEach, which dereferences it.
    std::unique_ptr<qthost::WidgetTree> tree;

    // The toolkit is started in the body, after the view object exists but before Create, which is
    // early enough because no widget is made until the tree is built. The module is looked up by
    // name two times, for the scope and for the view.
    explicit ShownTemplate(const Shown& shown) : scope(ModuleNamed(shown.module)), view(shown.id, ModuleNamed(shown.module)) {
        StartToolkit();
        if (!view.Create()) return;
        // The scale is set on the window before the tree is built, since the tree takes its sizes
        // from there. Across, 514 / 547 is about 0.94, so a control 100 pixels wide gets about 94;
        // down, 369 / 368 changes next to nothing. Templates without a code preview keep the
        // factors they were created with.
        if (IsPage(*view.GetTemplate())) {
            view.m_hWnd->scaleX = 514.0 / 547;
            view.m_hWnd->scaleY = 369.0 / 368;
        }
        tree = std::make_unique<qthost::WidgetTree>(view.m_hWnd);
    }
    // Takes the widgets down before the window they were built from, the same order as in Faults.
    // Without the explicit reset the tree would go after this body has run, that is, after
    // DestroyWindow. The window is tested because Create may have failed.
    ~ShownTemplate() {
        tree.reset();
        if (view.m_hWnd) view.DestroyWindow();
    }
    // Each positioned control with its widget.
    template <typename F> void ForEach(F f) {
        // Calls f for hidden controls too, so that texts a page shows later are checked as well; a
        // caller that wants just the visible ones tests c.visible itself. Controls without a
        // widget or without a place in the template are skipped. The tree must exist.
        for (auto& c : view.m_hWnd->children)
            if (QWidget* w = tree->Widget(c.get()); w && c->item && c->item->x >= 0) f(*c, w);
    }
};

// Line breaks are written as a backslash and an n so that a fault stays on one line. The form is
// read again elsewhere: CrowdedTexts takes the id from between the first two blanks, and the lists
// of excused captions are matched against the quoted text. Changing it means changing those.
QString Name(const WndState& c) {
    return QString("control %1 \"%2\"").arg(c.id).arg(qthost::ToQt(c.text).replace('\n', "\\n"));
}

// Left, top and size as in 25,143 35x11, in pixels and in whatever coordinates the rectangle came
// with; the faults pass rectangles in the page's, except for group titles, which are in the group
// box's own.
QString Box(const QRect& r) { return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// The widest line of a text.
int TextCx(const QFontMetrics& fm, const QString& text) {
    // An empty text gives 0. Lines are measured one by one because horizontalAdvance would take a
    // text with breaks as a single line and return far too much.
    int cx = 0;
    for (const QString& line : text.split('\n')) cx = std::max(cx, fm.horizontalAdvance(line));
    return cx;
}

// Where a group box draws a part of itself (its title, its frame), in its own coordinates.
QRect GroupPart(QGroupBox* g, QStyle::SubControl part) {
    // initStyleOption is protected in QGroupBox; the using declaration makes the name callable
    // from here. The struct adds no data of its own.
    struct Options : QGroupBox {
        using QGroupBox::initStyleOption;
    };
    // Filled by the group box itself with its title, font, size and state, so that the style's
    // answer is the one it also paints by.
    QStyleOptionGroupBox opt;
    static_cast<Options*>(g)->initStyleOption(&opt);
    // The result is relative to the group box. Callers that compare it with other controls move it
    // by the box's position first: the frame by pos(), the contents' top by y().
    return g->style()->subControlRect(QStyle::CC_GroupBox, &opt, part, g);
}

// The caption a control of a template shows as a real widget.
QString ShownCaption(const Shown& shown, UINT control) {
    // Goes through ShownTemplate, so a page's caption is read at the sheets' scale. The text comes
    // from the widget and not from the template: if the host broke the caption into lines, the
    // break is in it and the comparison with a one-line text fails.
    ShownTemplate t(shown);
    // The two texts in brackets stand for a dialog that was not made and a control that was not
    // found. They appear in the message of the failed comparison, where an empty string would not
    // tell one case from the other.
    if (!t.tree) return "(no dialog)";
    QString text = "(no control)";
    t.ForEach([&](const WndState& c, QWidget* w) {
        // Takes only buttons, which includes check boxes and radios; a control of another kind
        // with this id leaves the placeholder in place. If several buttons share the id, the last
        // one in the order of the controls decides.
        if (auto* b = c.id == control ? qobject_cast<QAbstractButton*>(w) : nullptr) text = b->text();
    });
    return text;
}

// Captions that once wrapped or shrank while their neighbours did not: one line, as written, as
// the sheets show them.
TEST(PageLayout, NamedCaptionsShowOnOneLine) {
    TheSession();
    // One expected caption: the template, the control in it and the text. The template is needed
    // beside the control id because the same id occurs in several dialogs, as 23537 does in 23094
    // and 23054.
    struct Case {
        Shown page;
        UINT control;
        const char* text;
    };
    const Case cases[] = {
        {{"DevAbrel", 23094}, 23537, "Enable Crossbar"},
        {{"DevAbrel", 23054}, 23537, "Enable Crossbar"},
        {{"DevAbrel", 23094}, 23534, "SMBus"},
        // The crossbar switches, on one line each as Lorvin's and Marrek's pages show them.
        {{"DevQuenmar", 16279}, 16587, "Enable Crossbar"},
        {{"DevQuenmar", 16279}, 16588, "Disable Weak Pull-Up"},
        {{"DevSolvek", 15080}, 15083, "Enable Crossbar"},
        {{"DevSolvek", 15080}, 15084, "Disable Weak Pull-Up"},
        {{"DevRivask", 18461}, 18556, "Enable Crossbar"},
        {{"DevRivask", 18461}, 18557, "Disable Weak Pull-Up"},
        {{"DevRivask", 18565}, 18557, "Disable Weak Pull-Up"},
        {{"DevBelvor", 2008}, 2221, "Enable Crossbar"},
        {{"DevBelvor", 2008}, 2222, "Disable Weak Pull-Up"},
        {{"DevBelvor", 2025}, 2221, "Enable Crossbar"},
        {{"DevBelvor", 2025}, 2222, "Disable Weak Pull-Up"},
        {{"DevYelvik", 13005}, 13226, "Enable Crossbar"},
        {{"DevYelvik", 13005}, 13227, "Disable Weak Pull-Up"},
        {{"DevYelvik", 13008}, 13226, "Enable Crossbar"},
        {{"DevYelvik", 13008}, 13227, "Disable Weak Pull-Up"},
    };
    // EXPECT and not ASSERT, so one wrong caption does not hide those after it. Each row shows its
    // dialog afresh, even when the row before used the same one.
    for (const Case& c : cases)
        EXPECT_EQ(ShownCaption(c.page, c.control).toStdString(), c.text) << Where(c.page).toStdString();
}

// The width a text box or static text gives its text, in pixels, and the rest of its width
// (frame and margins); -1: neither.
int TextRoom(QWidget* w, int& rest) {
    // For a label the style need not be asked: contentsRect already leaves out frame and margins.
    // A label 100 pixels wide with contents of 96 returns 96 and sets rest to 4.
    if (auto* l = qobject_cast<QLabel*>(w)) {
        rest = l->width() - l->contentsRect().width();
        return l->contentsRect().width();
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // A line edit does not offer the rectangle of its text, so the style is asked with an
        // option filled in by hand, much as the widget does for itself. initFrom brings font and
        // state; rectangle and frame width have to be added.
        QStyleOptionFrame opt;
        opt.initFrom(e);
        opt.rect = e->rect();
        // A text box without a frame gets a width of 0; otherwise the style would take off a frame
        // that is not drawn, and the room would come out too small.
        opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
        const QMargins m = e->textMargins();
        // The style's rectangle still includes the margins set on the widget, so they are taken
        // off here. Whatever is then missing from the full width goes into rest, which keeps room
        // + rest equal to the widget's width.
        const int room = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).width() - m.left() - m.right();
        rest = e->width() - room;
        return room;
    }
    // Any other kind of control, multi-line text boxes included. rest is left as it was, and
    // HoldsText reads the negative value as a text that does not fit.
    return -1;
}

// Whether a static text or text box of a template holds a text that its page writes into it
// later, in the sheet: on the default screen a sheet shows its pages at about 0.94 of the
// template's width (frames and margins keep their size).
bool HoldsText(const Shown& shown, UINT control, const char* text) {
    // Shows the template unscaled and applies the sheet's scale by arithmetic at the end, unlike
    // ShownTemplate, which scales the window. The modules must already be loaded, so the tests
    // call TheSession before going through their rows.
    StartToolkit();
    CResourceModule* module = ModuleNamed(shown.module);
    CResourceScope scope(module);
    CTemplateView view(shown.id, module);
    if (!view.Create()) return false;
    // Stays false when no control with this id has a widget, so a mistyped id in a table fails the
    // test instead of passing unseen.
    bool holds = false;
    // Written before the widget tree is built, so the widget starts out with the run-time text, as
    // it would after its page had written it.
    view.SetDlgItemText(int(control), text);
    {
        qthost::WidgetTree tree(view.m_hWnd);
        for (auto& c : view.m_hWnd->children)
            if (QWidget* w = c->id == control ? tree.Widget(c.get()) : nullptr) {
                int rest = 0;
                const int room = TextRoom(w, rest);
                // The full width shrinks to 94 hundredths, then frame and margins come off at
                // their full size. With a room of 196 and a rest of 4 this is 200 * 94 - 4 * 100 =
                // 18400, so a text may be up to 184 pixels wide. Both sides are kept times 100 to
                // stay in whole numbers without rounding. Should several controls share the id,
                // the last one decides.
                holds = room >= 0 && QFontMetrics(w->font()).horizontalAdvance(text) * 100 <= (room + rest) * 94 - rest * 100;
            }
    }
    view.DestroyWindow();
    return holds;
}

// Status texts and rates that pages write at run time, in their longest forms: whole on their one
// line.
TEST(PageLayout, LongestStatusTextsFitTheirLabels) {
    TheSession();
    // A row is one text in one control of one template. The texts are written out here as the page
    // would show them; nothing is computed from them, and digits are measured like any other
    // letters.
    struct Case {
        Shown page;
        UINT control;
        const char* text;
    };
    // A control that can show several long texts has a row for each, because which one is widest
    // depends on the letters and not on their number: control 1413 is tried with both the "Analog"
    // and the "Digital" sentence. A page that gets a longer message needs a new row, since no test
    // reads the messages from the pages.
    const Case cases[] = {
        {{"DevIsvar", 1515}, 1413, "P0.0 is Analog and Not Skipped for VREF: NOT Configured Properly"},
        {{"DevIsvar", 1515}, 1413, "P0.0 is Digital and Not Skipped for VREF: NOT Configured Properly"},
        {{"DevIsvar", 1494}, 1417, "P0.2 for XTAL1 is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevIsvar", 1494}, 1418, "P0.3 for XTAL2 is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevIsvar", 1516}, 1397, "P0.6 is NOT Skipped For CNVSTR: NOT Configured Properly"},
        {{"DevIsvar", 1516}, 1368, "Pin is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevIsvar", 1516}, 1369, "Pin is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevIsvar", 1516}, 1395, "ADC0 Window Interrupt is Disabled"},
        {{"DevIsvar", 1513}, 1368, "Pin is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevIsvar", 1513}, 1332, "Comparator0 Falling Interrupt is Disabled"},
        {{"DevIsvar", 1498}, 1397, "Timer 2 does not overflow at 25 ms, NOT Configured Properly"},
        {{"DevIsvar", 1498}, 1482, "Minimum SCL Low Time is 1.0031 ms"},
        {{"DevIsvar", 1502}, 1479, "Timer 2 will NOT overflow at 25 ms"},
        {{"DevIsvar", 1506}, 1441, "CEX0 is Not Enabled on the Crossbar"},
        {{"DevIsvar", 1508}, 1441, "CEX2 is Not Enabled on the Crossbar"},
        {{"DevIsvar", 1499}, 1356, "UART0 is Disabled on the Crossbar"},
        {{"DevIsvar", 1514}, 1345, "Comparator0 is Disabled"},
        {{"DevIsvar", 1500}, 1328, "Timer 0 Interrupt is Disabled"},
        {{"DevIsvar", 1501}, 1269, "12250000"},
        {{"DevIsvar", 1501}, 1272, "8166666"},
        {{"DevIsvar", 1500}, 1272, "8166666"},
    };
    // The text is part of the message because several rows can share a template and a control. A
    // row fails the same way whether the text is too wide, the control missing or the dialog not
    // created.
    for (const Case& c : cases) EXPECT_TRUE(HoldsText(c.page, c.control, c.text)) << Where(c.page).toStdString() << " " << c.text;
}

// The broadest check: Faults on each positioned template, shown unscaled and with its visible
// controls. There is no list of exceptions here, so a single fault in any module fails it.
TEST(PageLayout, EveryTemplateShowsItsCaptionsWholeInOneSizeAndNothingOutside) {
    const std::vector<Shown> shown = Templates();
    // Without a lower bound the test would pass when no module was loaded, for the loop below
    // would have nothing to do. The message names the folder, which works because MODULE_DIR is a
    // string literal joined to the text at compile time.
    EXPECT_GE(shown.size(), 100u) << "family modules in " MODULE_DIR;
    // All faults of a template go into one message under its name, and the loop goes on to the
    // next, so one run shows the state of all modules.
    for (const Shown& s : shown) {
        QStringList faults = Faults(s);
        EXPECT_TRUE(faults.isEmpty()) << Where(s).toStdString() << ":\n  " << faults.join("\n  ").toStdString();
    }
}

// A radio's group runs from the nearest control with the group style at or before it: every
// radio has one, so that its group is not whatever the page's first controls happen to be.
TEST(PageLayout, EveryRadioGroupStartsAtAControlWithTheGroupStyle) {
    TheSession();
    // Counts the radios seen, nested ones included, so that the test can tell a clean result from
    // a walk that found nothing; the bound is checked after the loops.
    size_t radios = 0;
    for (CResourceModule* m : CResourceModule::Registered())
        for (UINT id : m->DialogIds()) {
            // In the order the controls are made: a group box, then what it holds.
            bool started = false;
            // A std::function, because the lambda calls itself for the contents of group boxes and
            // a plain lambda has no name for itself inside its body. It holds started and radios
            // by reference, so both carry on through the nested levels.
            std::function<void(const std::vector<DlgItem>&)> walk = [&](const std::vector<DlgItem>& items) {
                for (const DlgItem& i : items) {
                    // Once set, this stays set for the rest of the template, also after a group
                    // box has been left. What is caught is therefore a radio that comes before any
                    // control with the group style; a group box that has the style itself counts
                    // for the radios inside it.
                    started = started || (i.style & WS_GROUP);
                    // The type of a button is a number in the low bits, not a set of flags, so it
                    // is masked and compared as a whole. In the Windows headers a radio is 4 and a
                    // group box 7; a test for the bit of 4 would take the group box for a radio.
                    const DWORD type = i.style & BS_TYPEMASK;
                    if (i.kind == WndKind::Button && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON)) {
                        ++radios;
                        EXPECT_TRUE(started) << m->Name().c_str() << " dialog " << id << ": radio " << i.id << " "
                                             << i.text.c_str();
                    }
                    // Descends after the box itself has been looked at and before its next
                    // sibling, which keeps the order in which the controls are made.
                    if (i.IsGroupBox()) walk(i.children);
                }
            };
            // Starts again with started false for each dialog, since a group does not reach from
            // one dialog into another. Templates without positions are walked too: the order of
            // the controls matters there just as much.
            walk(m->FindDialog(id)->items);
        }
    EXPECT_GE(radios, 1000u) << "family modules in " MODULE_DIR;
}

// A static text or picture that a template holds twice on one place, with no id by which its page
// could hide one of them, is drawn twice there and looks bold.
TEST(PageLayout, NoTemplateDrawsAStaticTextTwiceOnOnePlace) {
    // This check reads the templates themselves and makes no widgets, so neither the toolkit nor a
    // scale is involved; places in its messages are in dialog units, not pixels.
    const std::vector<Shown> shown = Templates();
    EXPECT_GE(shown.size(), 100u) << "family modules in " MODULE_DIR;
    // ModuleNamed and FindDialog are used without a null test because both name and id come from
    // Templates, which read them from the registered modules. Each doubled item is a failure of
    // its own, with the id, so that it can be found in its template.
    for (const Shown& s : shown)
        for (const DlgItem* i : dlgcheck::TextsDrawnTwice(*ModuleNamed(s.module)->FindDialog(s.id)))
            ADD_FAILURE() << Where(s).toStdString() << ": \"" << i->text.c_str() << "\" (id " << i->id << ") twice at "
                          << i->x << "," << i->y << " " << i->cx << "x" << i->cy;
}

// Pixels a push button's text keeps from the inside of its frame on either side, and a static
// text from a box on its row.
constexpr int kButtonMargin = 4, kBoxGap = 4;

// Texts a page writes in place of its template's own: the counter array modules show a timeout,
// a duty cycle or a frequency.
const struct {
    // Anchored at both ends, so just the whole caption matches and not a longer text that contains
    // it. \d+ stands for the number of the module, which lets one entry serve CEX0 as well as
    // CEX5.
    const char* pattern;
    // The replacements, without the template's own text, which States puts in front of them.
    std::vector<const char*> texts;
} kRunTimeTexts[] = {
    {"^CEX\\d+ Frequency:$", {"Timeout Interval:", "Duty Cycle:"}},
    {"^Change CEX\\d+ Frequency$", {"Change Timeout Interval", "Change Duty Cycle"}},
};

// The texts a control shows in its states: its template's and those its page writes there.
QStringList States(const QString& text) {
    // Starts with the text as the template has it, so that one is checked whether or not a pattern
    // matches. "CEX0 Frequency:" gives three states: itself, "Timeout Interval:" and "Duty
    // Cycle:". A text without a pattern gives a list of one.
    QStringList all = {text};
    for (const auto& r : kRunTimeTexts)
        if (QRegularExpression(r.pattern).match(text).hasMatch())
            for (const char* t : r.texts) all << t;
    return all;
}

// What a page or dialog cuts or crowds of its texts, in any of their states, one line each: a
// static text wider than itself or drawn within kBoxGap pixels of a text box, list or button on
// its row; a push button's text closer than kButtonMargin to its frame; a group box's title
// wider than its place; a check box or radio that its caption pushes onto its group's frame.
QStringList CrowdedTexts(const Shown& shown) {
    ShownTemplate t(shown);
    if (!t.tree) return {"not created"};
    QStringList faults;
    // Filled in one pass over the controls and compared after it. A text and the box it crowds can
    // stand in either order in the template, so comparing during the pass would miss neighbours
    // still to come. Hidden controls are in these lists as well.
    std::vector<QWidget*> boxes;
    std::vector<std::pair<QString, QLabel*>> labels;
    std::vector<QGroupBox*> groups;
    std::vector<std::pair<QString, QAbstractButton*>> marks;
    t.ForEach([&](const WndState& c, QWidget* w) {
        const QFontMetrics fm(w->font());
        if (auto* l = qobject_cast<QLabel*>(w); l && l->pixmap().isNull() && !l->text().isEmpty()) {
            // Measured for each state, not just the one shown, against the width inside the
            // label's frame and margins. The widest line decides; the height is not looked at.
            for (const QString& text : States(l->text()))
                if (TextCx(fm, text) > l->contentsRect().width())
                    faults << QString("control %1 \"%2\" needs %3 pixels, has %4")
                                  .arg(c.id).arg(text).arg(TextCx(fm, text)).arg(l->contentsRect().width());
            labels.emplace_back(Name(c), l);
        } else if (auto* p = qobject_cast<QPushButton*>(w)) {
            // The option is filled by hand for the same reason as in TextRoom: the style can then
            // tell how much of the button lies inside its frame.
            QStyleOptionButton opt;
            opt.initFrom(p);
            opt.rect = p->rect();
            const int room = p->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, p).width();
            // The text needs its margin on both sides: with 60 pixels inside the frame it may be
            // at most 60 - 2 * 4 = 52 wide. Captions of a single character are exempt, as they
            // belong to buttons that are hardly wider than their letter.
            for (const QString& text : States(p->text()))
                if (text.size() > 1 && TextCx(fm, text) + 2 * kButtonMargin > room)
                    faults << QString("control %1 \"%2\" leaves %3 of %4 pixels beside its text")
                                  .arg(c.id).arg(QString(text).replace('\n', "\\n")).arg(room - TextCx(fm, text)).arg(room);
            // A push button plays both parts: its own text was checked above, and static texts
            // have to keep clear of it as they do of text boxes and lists.
            boxes.push_back(w);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            groups.push_back(g);
            const QRect title = GroupPart(g, QStyle::SC_GroupBoxLabel);
            // The room for a title runs from where the style starts it to the right edge of the
            // group box: a title that begins at 8 in a box 100 wide may take 92 pixels. A negative
            // start means that the style had to push it out to the left.
            if (!g->title().isEmpty() && (title.left() < 0 || fm.horizontalAdvance(g->title()) > g->width() - title.left()))
                faults << QString("%1 needs %2 pixels for its title, has %3 in %4")
                              .arg(Name(c)).arg(fm.horizontalAdvance(g->title())).arg(Box(title), Box(g->rect()));
        } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) {
            boxes.push_back(w);
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            marks.emplace_back(Name(c), static_cast<QAbstractButton*>(w));
        }
    });
    for (auto& [name, b] : marks)
        for (QGroupBox* g : groups) {
            // The indicator on the left, the caption as wide as it needs.
            const QRect r(b->pos(), QSize(std::min(b->width(), b->sizeHint().width()), b->height()));
            // The side lines of the frame with a little air: a group on columns 10 to 109 leaves
            // 13 to 106. Top and bottom are not narrowed, because this check is about captions
            // that grow sideways; CheckBoxesOnTheFrame looks at the top line.
            const QRect inside = g->geometry().adjusted(3, 0, -3, 0);
            // The mark belongs to a group if the centre of what it draws lies in it, so one that
            // sticks out a little is still compared with its own group and not dropped. With
            // nested groups it is checked against each that contains it.
            if (g->geometry().contains(r.center()) && (r.left() < inside.left() || r.right() > inside.right()))
                faults << QString("%1 at %2 reaches the frame of \"%3\" at %4").arg(name, Box(r), g->title(), Box(g->geometry()));
        }
    for (auto& [name, l] : labels) {
        // A copy of the template's text, needed because the label's own text is replaced in the
        // loop below and has to be put back afterwards.
        const QString text = l->text();
        for (const QString& state : States(text)) {
            // The state is put into the real label so that InkRuns places it by the label's
            // alignment. In a centred or right-aligned label a longer text starts further left,
            // which measuring the string alone would not show.
            l->setText(state);
            for (const QRect& run : InkRuns(l))
                for (QWidget* b : boxes) {
                    // A box is on the text's row if the two share at least three rows of pixels;
                    // less is taken for the line above or below it. A run that lies wholly within
                    // the box is skipped too.
                    const QRect box = b->geometry();
                    // A text in a box's place takes turns with it.
                    if (run.bottom() < box.top() + 2 || run.top() > box.bottom() - 2 || box.contains(run)) continue;
                    // Asks for kBoxGap free columns on both sides. A text that ends on column 95
                    // is clear of a box that starts at 100, with 96 to 99 between them; a box at
                    // 99 is reported. Runs are compared one by one, so a box in the gap of a
                    // bracket text is measured against the words beside it.
                    if (run.right() + kBoxGap >= box.left() && run.left() <= box.right() + kBoxGap)
                        faults << QString("control %1 is drawn at %2, against the box at %3")
                                      .arg(name.section(' ', 1, 1), Box(run), Box(box)) + " (\"" + state + "\")";
                }
        }
        // The label is left as it was found, so that the next checks and messages see the
        // template's text.
        l->setText(text);
    }
    return faults;
}

// What a check box or radio draws: its indicator and its caption from its left.
QRect Drawn(const QAbstractButton* b) {
    // The smaller of the two widths counts: a widget 120 pixels wide whose caption needs 70 draws
    // on 70, and one that is too narrow cuts its caption at its own edge. The height is the whole
    // widget's. The rectangle is in the parent's coordinates, like geometry().
    return QRect(b->pos(), QSize(std::min(b->width(), b->sizeHint().width()), b->height()));
}

// The check boxes and radios of a page or dialog, at the sheets' scale, one fault a line: a
// caption wider than the box its template gives it, and what a box draws (indicator and caption)
// running into another control, a grid or a static text's letters. Controls the template puts in
// one place take turns there; a group box holds what it frames.
QStringList MarkFaults(const Shown& shown) {
    ShownTemplate t(shown);
    if (!t.tree) return {"not created"};
    // What a mark may run into. A text has one rectangle for each of its words, anything else has
    // one, hence the list. The place is the template's, in pixels, and tells whether the two
    // controls are meant to take turns.
    struct Other {
        QString name;
        std::vector<QRect> drawn;
        QRect placed;
    };
    std::vector<Other> others;
    // The check boxes and radios to be judged. They are entered in the list above as well, so two
    // marks are compared both ways and a collision between them is reported from each side.
    std::vector<std::tuple<QString, QAbstractButton*, QRect>> marks;
    const DlgTemplate* tpl = t.view.GetTemplate();
    t.ForEach([&](const WndState& c, QWidget* w) {
        // Hidden controls take no part here. Group boxes are left out because they surround the
        // very controls being judged and would collide with all of them.
        if (!c.visible || qobject_cast<QGroupBox*>(w)) return;
        const QWidget* page = w->parentWidget();
        // The factors come from the page's real size, so the sheets' scale is already in them. A
        // page of 342 units shown 514 pixels wide has about 1.503 pixels per unit, and a box of 35
        // units gets int(52.6) = 52 pixels.
        const double dx = double(page->width()) / tpl->cx, dy = double(page->height()) / tpl->cy;
        const QRect placed(int(c.item->x * dx), int(c.item->y * dy), int(c.item->cx * dx), int(c.item->cy * dy));
        // Check boxes and radios without a caption and push buttons do not match and fall through
        // to the last branch, where the whole widget counts as drawn.
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && IsCaptioned(b)) {
            marks.emplace_back(Name(c), b, placed);
            others.push_back({Name(c), {Drawn(b)}, placed});
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            // A static text counts by its words, so a caption may reach into the empty part of a
            // label's box without a fault. A label with a picture gives no words and is thereby
            // left out of the comparison.
            others.push_back({Name(c), InkRuns(l), placed});
        } else {
            others.push_back({Name(c), {w->geometry()}, placed});
        }
    });
    QStringList faults;
    for (const auto& [name, b, placed] : marks) {
        // One pixel of rounding between the template's units and the widget's place.
        if (b->sizeHint().width() > placed.width() + 1)
            faults << QString("%1 needs %2 pixels, its place has %3").arg(name).arg(b->sizeHint().width()).arg(placed.width());
        const QRect drawn = Drawn(b);
        // A control is told from others by its name, which holds id and text; two controls with
        // the same id and the same text are thus not compared with each other. Controls whose
        // template places overlap take turns and are skipped too.
        for (const Other& o : others) {
            if (o.name == name || o.placed.intersects(placed)) continue;
            for (const QRect& r : o.drawn)
                if (r.intersects(drawn)) {
                    faults << QString("%1 drawn at %2 runs into %3 at %4").arg(name, Box(drawn), o.name, Box(r));
                    // One hit is enough: a caption that runs through several words of a text gives
                    // one fault for that text. The loop over the other controls goes on.
                    break;
                }
        }
    }
    return faults;
}

// Boxes at the places and sizes their dialogs are defined with, which the host's font at the
// sheets' scale leaves too narrow.
const struct {
    // An entry applies when the module is in this list and the dialog in the next one; the two are
    // not paired up by position. The dialogs of all three modules can share a list because each id
    // belongs to one of them.
    std::vector<const char*> modules;
    std::vector<UINT> dialogs;
    // Compared with the caption between the quotes of a fault, so it has to be written in full and
    // exactly as the control shows it.
    const char* caption;
    // The reason for the entry, in dialog units, for whoever has to decide whether it still holds.
    // Matching goes by module, dialog and caption.
    const char* rule;
} kPlacedMarks[] = {
    {{"DevAbrel", "DevGorvan", "DevJorvek"}, {23054, 23094, 25521, 25561, 24113, 24537}, "SMBus",
     "Abrel's crossbar box stands at 25,143, 35 by 11 units (Gorvan and Jorvek show Abrel's dialogs)"},
    {{"DevAbrel", "DevGorvan", "DevJorvek"}, {23054, 23094, 25521, 25561, 24113, 24537}, "ECI",
     "Abrel's crossbar box stands at 35,267, 25 by 9 units"},
    {{"DevAbrel", "DevGorvan", "DevJorvek"}, {23054, 23094, 25521, 25561, 24113, 24537}, "Timer 1",
     "Abrel's crossbar box stands at 23,286, 37 by 10 units"},
};

// Each template's faults but those an entry of `placed` excuses (`excuses(entry, shown, fault)`);
// the entries that excused one go into `used`.
template <typename Entries, typename Excuses>
void ExpectNoOtherFaults(QStringList (*faultsOf)(const Shown&), const Entries& placed, Excuses excuses,
                         std::set<const void*>& used) {
    // Shared by the tests that have a list of exceptions. faultsOf makes and takes down the dialog
    // itself, so templates do not influence each other, and a fault that no entry excuses is
    // reported together with the template's others.
    for (const Shown& s : Templates()) {
        QStringList faults;
        for (const QString& f : faultsOf(s)) {
            bool excused = false;
            // Goes on after a match, so that each entry that covers the fault is marked as used.
            // Stopping at the first would make a later entry for the same fault look out of date.
            for (const auto& p : placed)
                if (excuses(p, s, f)) {
                    excused = true;
                    // An entry is known by its address. That works because placed is a reference
                    // to the caller's own table: the caller later looks up the addresses of the
                    // same elements. Passed by value, the table would have other addresses and
                    // each entry would seem unused.
                    used.insert(&p);
                }
            if (!excused) faults << f;
        }
        EXPECT_TRUE(faults.isEmpty()) << Where(s).toStdString() << ":\n  " << faults.join("\n  ").toStdString();
    }
}

TEST(PageLayout, CheckBoxAndRadioCaptionsWholeAndClearOfTheirNeighbours) {
    // Filled during the run over all templates and read after it. An entry is in use if it excused
    // at least one fault in one of its dialogs; it need not do so in each of them.
    std::set<const void*> used;
    // The quoted caption must be followed by "needs", the wording MarkFaults uses for a caption
    // wider than its place. The same box running into a neighbour is worded differently and is
    // still reported, so the exception covers its width and nothing else.
    ExpectNoOtherFaults(MarkFaults, kPlacedMarks, [](const auto& p, const Shown& s, const QString& f) {
        return std::count(p.modules.begin(), p.modules.end(), s.module) && std::count(p.dialogs.begin(), p.dialogs.end(), s.id) &&
               f.contains(QString("\"%1\" needs").arg(p.caption));
    }, used);
    // Keeps the list from outliving its reasons: an entry that excuses nothing fails the test, so
    // an exception cannot stay behind and hide a new fault later.
    for (const auto& p : kPlacedMarks)
        EXPECT_TRUE(used.count(&p)) << "\"" << p.caption << "\" is no longer too narrow: drop it from the list";
}

// Texts at the places their dialogs are defined with, which the host's font leaves crowded.
const struct {
    // One module to an entry here, unlike the list above, because the same text can come with
    // different dialogs and reasons in each module.
    const char* module;
    std::vector<UINT> dialogs;
    // Matched with its quotes, so it has to be the entire text with its exact blanks; the spaced
    // row of X is an example. A shorter piece of the text would not match.
    const char* text;
    const char* rule;
} kPlacedTexts[] = {
    {"DevAbrel", {23054, 23094}, "Analog / Digital -->", "the arrows stand at 38,300 and 14,309, the pins from 101"},
    {"DevAbrel", {23054, 23094}, "Push-Pull / Open Drain -->", "the arrows stand at 38,300 and 14,309, the pins from 101"},
    {"DevAbrel", {23094}, "Enable Crossbar", "the box stands at 303,15, 42 by 17 units, on one line"},
    // Gorvan and Jorvek show Abrel's crossbar dialogs with their own ids.
    {"DevGorvan", {25521, 25561}, "Analog / Digital -->", "Abrel's arrows at 38,300 and 14,309"},
    {"DevGorvan", {25521, 25561}, "Push-Pull / Open Drain -->", "Abrel's arrows at 38,300 and 14,309"},
    {"DevGorvan", {25561}, "Enable Crossbar", "Abrel's box at 303,15, 42 by 17 units"},
    {"DevJorvek", {24113, 24537}, "Analog / Digital -->", "Abrel's arrows at 38,300 and 14,309"},
    {"DevJorvek", {24113, 24537}, "Push-Pull / Open Drain -->", "Abrel's arrows at 38,300 and 14,309"},
    {"DevJorvek", {24537}, "Enable Crossbar", "Abrel's box at 303,15, 42 by 17 units"},
    {"DevNalvor", {4441}, "X     X      X     X     X", "one text over P4 bits 4 to 0, spaced with blanks"},
    {"DevForsk", {12417}, "Calculate Other Properties", "the box heads its group in the place of its caption \"C\""},
};

TEST(PageLayout, NoTextIsCutOrCrowdedInAnyOfItsStates) {
    std::set<const void*> used;
    // Any fault of CrowdedTexts that quotes the text is excused in the dialogs listed, whether it
    // is about width, margin or a box nearby. This is wider than in the test for check boxes,
    // where the wording of the fault has to fit as well.
    ExpectNoOtherFaults(CrowdedTexts, kPlacedTexts, [](const auto& p, const Shown& s, const QString& f) {
        return s.module == p.module && std::count(p.dialogs.begin(), p.dialogs.end(), s.id) &&
               f.contains(QString("\"%1\"").arg(p.text));
    }, used);
    // The same rule as for the check boxes: each exception has to be needed in at least one of its
    // dialogs, or the test asks for it to be dropped.
    for (const auto& p : kPlacedTexts)
        EXPECT_TRUE(used.count(&p)) << p.module << " \"" << p.text << "\" is no longer crowded: drop it from the list";
}

// A group of one check box or radio: what stands within kFrameClearance pixels of the group's
// top frame line, one line each.
constexpr int kFrameClearance = 4;

// Looks at the top line of the frame for groups that hold one mark and nothing else of the kind.
// It works at the sheets' scale and includes hidden controls, since ForEach hands them over as
// well.
QStringList CheckBoxesOnTheFrame(const Shown& shown) {
    ShownTemplate t(shown);
    if (!t.tree) return {"not created"};
    std::vector<QGroupBox*> groups;
    std::vector<std::pair<QString, QAbstractButton*>> marks;
    t.ForEach([&](const WndState& c, QWidget* w) {
        if (auto* g = qobject_cast<QGroupBox*>(w)) groups.push_back(g);
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) marks.emplace_back(Name(c), static_cast<QAbstractButton*>(w));
    });
    QStringList faults;
    for (QGroupBox* g : groups) {
        std::vector<std::pair<QString, QAbstractButton*>> inside;
        // Judged by the centre of the whole widget, so a mark that sticks out over the frame still
        // belongs to its group and is measured instead of being missed.
        for (auto& m : marks)
            if (g->geometry().contains(m.second->geometry().center())) inside.push_back(m);
        // Groups without a mark and groups with several are left alone. The count goes by position
        // on the page, not by nesting in the template, so a mark in an inner group counts for the
        // outer one too.
        if (inside.size() != 1) continue;
        auto [name, b] = inside.front();
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.rect = b->rect();
        const bool check = qobject_cast<QCheckBox*>(b);
        // Measures from the top of the indicator and not of the widget, which is usually taller
        // than the little box it draws: a widget at y 40 whose indicator starts 3 pixels down
        // counts from 43. The style has separate elements for the two kinds, hence the choice.
        const int top = b->y() + b->style()->subElementRect(check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &opt, b).top();
        // The frame's top line runs along the top of the group's contents.
        const int line = g->y() + GroupPart(g, QStyle::SC_GroupBoxContents).top();
        // With the line at 40, an indicator that starts at 44 passes and one at 43 is reported.
        // One that starts above the line gives a negative distance and is reported as well.
        if (top - line < kFrameClearance)
            faults << QString("%1 stands %2 pixels below the frame line of \"%3\"").arg(name).arg(top - line).arg(g->title());
    }
    return faults;
}

// Has no exceptions: each template has to pass. It takes all positioned templates, pages and
// free-standing dialogs alike.
TEST(PageLayout, AGroupsSingleCheckBoxStandsClearOfItsFrame) {
    for (const Shown& s : Templates()) {
        const QStringList faults = CheckBoxesOnTheFrame(s);
        EXPECT_TRUE(faults.isEmpty()) << Where(s).toStdString() << ":\n  " << faults.join("\n  ").toStdString();
    }
}

// Pixels a text box, list or push button inside a group keeps from the group's frame lines, and
// a group's frame from the code preview below it; the lines every page's code preview shows at
// least above its horizontal scroll bar (code lines are wider than the box).
constexpr int kFrameLineClearance = 2, kPreviewGap = 2, kPreviewLines = 3;

// The counterpart of IsPage for a control that exists: kind and both styles must fit. A text box
// that is multi-line but can be edited is not a preview.
bool IsPreviewBox(const WndState& c) {
    return c.kind == WndKind::Edit && (c.style & ES_MULTILINE) && (c.style & ES_READONLY);
}

// The whole lines a code preview shows above its horizontal scroll bar, filled with code lines
// wider than itself, as its font and viewport draw them.
int WholePreviewLines(QPlainTextEdit* preview) {
    // Opens up three protected members of QPlainTextEdit by which it places its lines for
    // painting. The struct adds no data of its own.
    struct Lines : QPlainTextEdit {
        using QPlainTextEdit::blockBoundingGeometry;
        using QPlainTextEdit::contentOffset;
        using QPlainTextEdit::firstVisibleBlock;
    };
    auto* p = static_cast<Lines*>(preview);
    QStringList code;
    // Each line ends in 200 letters, far wider than the box, which brings up the horizontal scroll
    // bar that real code lines would cause. Twenty lines are more than enough to fill the box, so
    // the number found is limited by the room and not by the text.
    for (int i = 0; i < 20; ++i) code << QString("    SFR%1 = 0x00;    // ").arg(i) + QString(200, 'x');
    p->setPlainText(code.join('\n'));
    // A widget that is not shown has not laid out its scroll bars, and its viewport would still
    // have the full height. Showing the window and letting the pending events run brings layout
    // and viewport to their final state before they are measured.
    p->window()->show();
    QApplication::processEvents();
    int whole = 0;
    // The viewport leaves out the frame and the scroll bar, so its height is the room that is left
    // for lines.
    const int bottom = p->viewport()->height();
    // Starts at the first line in view and goes to the end of the text. Lines below the viewport
    // do not count because of their bottom edge, so no separate end of the loop is needed.
    for (QTextBlock b = p->firstVisibleBlock(); b.isValid(); b = b.next()) {
        const QRectF r = p->blockBoundingGeometry(b).translated(p->contentOffset());
        // A line counts if it is inside the viewport from top to bottom. With lines of 15 pixels
        // that start at 4 in a viewport 50 high, the third ends at 49 and counts, the fourth would
        // end at 64 and does not.
        if (r.top() >= 0 && r.bottom() <= bottom) ++whole;
    }
    // The window goes back to hidden, but the preview keeps the lines put in above. Anything that
    // needs the preview's own text has to read it before this function is called.
    p->window()->hide();
    return whole;
}

// What stands on a group's frame lines or against the code preview, and a preview too low for its
// lines, one line each.
QStringList FramesAndPreviewFaults(const Shown& shown) {
    ShownTemplate t(shown);
    if (!t.tree) return {"not created"};
    std::vector<std::pair<QString, QGroupBox*>> groups;
    std::vector<std::pair<QString, QWidget*>> boxes;
    // Stays null in a dialog that has no code preview; the checks that involve it are then
    // skipped, and those on the group frames remain.
    QPlainTextEdit* preview = nullptr;
    t.ForEach([&](const WndState& c, QWidget* w) {
        if (!c.visible) return;
        if (auto* g = qobject_cast<QGroupBox*>(w))
            groups.emplace_back(Name(c), g);
        else if (IsPreviewBox(c))
            preview = qobject_cast<QPlainTextEdit*>(w);
        else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QPushButton*>(w))
            boxes.emplace_back(Name(c), w);
    });
    QStringList faults;
    for (auto& [gname, g] : groups) {
        // The style's frame rectangle is relative to the group box, so it is moved to the page's
        // coordinates. It can start below the top of the widget, as the title takes part of the
        // height, which is why geometry() would not do.
        const QRect frame = GroupPart(g, QStyle::SC_GroupBoxFrame).translated(g->pos());
        for (auto& [bname, b] : boxes) {
            const QRect r = b->geometry();
            // A box belongs to the frame that holds its centre. Its first and last row are then
            // compared with the top and bottom lines: for a frame on rows 50 to 149 the box has to
            // stay within 52 to 147.
            if (frame.contains(r.center()) &&
                (r.top() < frame.top() + kFrameLineClearance || r.bottom() > frame.bottom() - kFrameLineClearance))
                faults << QString("%1 at %2 stands on the frame lines of %3 at %4").arg(bname, Box(r), gname, Box(frame));
        }
        // A group above the preview, beside none of it.
        const QRect p = preview ? preview->geometry() : QRect();
        // Picks frames that end above the preview's middle and share columns with it. The number
        // of free rows is p.top() - frame.bottom() - 1: a frame that ends on row 200 leaves two
        // rows to a preview at 203 and passes, but one to a preview at 202 and is reported. A
        // frame that reaches into the preview gives a negative number and is reported too.
        if (preview && frame.bottom() < p.center().y() && frame.right() > p.left() && frame.left() < p.right() &&
            p.top() - frame.bottom() - 1 < kPreviewGap)
            faults << QString("%1 ends at %2, %3 pixels above the code preview at %4")
                          .arg(gname).arg(frame.bottom()).arg(p.top() - frame.bottom() - 1).arg(Box(p));
    }
    if (preview) {
        // Left to the end because it shows the window and replaces the preview's text; the
        // geometry for the checks above has been read by then.
        const int lines = WholePreviewLines(preview);
        if (lines < kPreviewLines)
            faults << QString("the code preview at %1 shows %2 whole lines above its scroll bar, not %3")
                          .arg(Box(preview->geometry())).arg(lines).arg(kPreviewLines);
    }
    return faults;
}

// Goes over all positioned templates; for those without a preview only the boxes and frames count.
// There is no list of exceptions.
TEST(PageLayout, BoxesStandInsideTheirGroupsAndTheCodePreviewHasRoom) {
    for (const Shown& s : Templates()) {
        const QStringList faults = FramesAndPreviewFaults(s);
        EXPECT_TRUE(faults.isEmpty()) << Where(s).toStdString() << ":\n  " << faults.join("\n  ").toStdString();
    }
}

// The same for Forsk, Galmor, Hennik, Jastel and Kovrin: the longest status texts, the rates with
// the most digits at each family's fastest clock and the SCL low times at a slow one.
TEST(PageLayout, LongestStatusTextsFitTheirLabelsB) {
    TheSession();
    // The same shape of row as in the first test of status texts; each test has its own struct, so
    // the tables can change independently.
    struct Case {
        Shown page;
        UINT control;
        const char* text;
    };
    // Rows are grouped by module, and the rates follow from the clock named above each group: with
    // 49000000 for Forsk, 24500000 is its half and 16333333 its third, cut to a whole number.
    // Where a box can show rates in different forms, such as 24500000 and 100.0000 in control
    // 12316, each form has a row, because a decimal point is narrower than a digit in most fonts.
    const Case cases[] = {
        // Forsk: SYSCLK up to 49000000 (internal oscillator times two).
        {{"DevForsk", 12416}, 12240, "ADC0 Interrupt is Disabled"},
        {{"DevForsk", 12416}, 12236, "49000000"},
        {{"DevForsk", 12416}, 12242, "2048"},
        {{"DevForsk", 12416}, 12245, "19140.625"},
        {{"DevForsk", 12416}, 12244, "21915.734"},
        {{"DevForsk", 12417}, 12079, "49000000"},
        // The clock calculator's conversion period in ms, as "%.15g" writes it.
        {{"DevForsk", 12417}, 12377, "10.6997551020408"},
        {{"DevForsk", 12417}, 12377, "1365.33333333333"},
        {{"DevForsk", 12414}, 12282, "P1.6 is NOT Skipped For IDA0: NOT Configured Properly"},
        {{"DevForsk", 12415}, 12282, "P1.7 is NOT Skipped For IDA1: NOT Configured Properly"},
        {{"DevForsk", 12398}, 12161, "Comparator0 Interrupt is Disabled"},
        {{"DevForsk", 12398}, 12191, "CP0 is Disabled on the Crossbar"},
        {{"DevForsk", 12398}, 12193, "CP0A is Disabled on the Crossbar"},
        {{"DevForsk", 12398}, 12199, "Pin is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevForsk", 12398}, 12201, "Pin is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevForsk", 12410}, 12084, "49000000"},
        {{"DevForsk", 12411}, 12084, "49000000"},
        {{"DevForsk", 12411}, 12268, "P0.2 for XTAL1 is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevForsk", 12411}, 12269, "P0.3 for XTAL2 is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevForsk", 12412}, 12084, "49000000"},
        {{"DevForsk", 12412}, 12395, "24500000"},
        {{"DevForsk", 12412}, 12397, "12500000"},
        {{"DevForsk", 12384}, 12156, "Timer 0 Interrupt is Disabled"},
        {{"DevForsk", 12384}, 12265, "/INT0 is on P0.7"},
        {{"DevForsk", 12384}, 12082, "16333333"},
        {{"DevForsk", 12386}, 12157, "Timer 1 Interrupt is Disabled"},
        {{"DevForsk", 12386}, 12267, "/INT1 is on P0.7"},
        {{"DevForsk", 12386}, 12080, "24500000"},
        {{"DevForsk", 12386}, 12082, "16333333"},
        {{"DevForsk", 12388}, 12159, "Timer 2 Interrupt is Disabled"},
        {{"DevForsk", 12388}, 12086, "16333333"},
        {{"DevForsk", 12388}, 12344, "16333333"},
        {{"DevForsk", 12390}, 12158, "Timer 3 Interrupt is Disabled"},
        {{"DevForsk", 12390}, 12343, "Timer 3 will NOT overflow at 25 ms"},
        {{"DevForsk", 12400}, 12285, "PCA0 Interrupt is Disabled"},
        {{"DevForsk", 12401}, 12306, "CEX0 is Not Enabled on the Crossbar"},
        {{"DevForsk", 12401}, 12316, "24500000"},
        {{"DevForsk", 12401}, 12316, "100.0000"},
        {{"DevForsk", 12402}, 12306, "CEX1 is Not Enabled on the Crossbar"},
        {{"DevForsk", 12402}, 12316, "24500000"},
        {{"DevForsk", 12403}, 12306, "CEX2 is Not Enabled on the Crossbar"},
        {{"DevForsk", 12403}, 12316, "24500000"},
        {{"DevForsk", 12403}, 12316, "263196.7"},
        {{"DevForsk", 12404}, 12079, "49000000"},
        {{"DevForsk", 12404}, 12088, "49000000"},
        {{"DevForsk", 12406}, 12325, "49000000"},
        {{"DevForsk", 12408}, 20661, "Comparator0 is Disabled"},
        {{"DevForsk", 12420}, 12079, "49000000"},
        {{"DevForsk", 12421}, 12079, "49000000"},
        {{"DevForsk", 12422}, 12079, "49000000"},
        {{"DevForsk", 12382}, 12152, "UART0 Interrupt is Disabled"},
        {{"DevForsk", 12382}, 12186, "UART0 is Disabled on the Crossbar"},
        {{"DevForsk", 12382}, 12080, "24500000"},
        {{"DevForsk", 12396}, 12243, "Timer 3 does not overflow at 25 ms, NOT Configured Properly"},
        {{"DevForsk", 12396}, 12346, "Minimum SCL Low Time is 375.3666 ms"},
        {{"DevForsk", 12396}, 12336, "SMBus Interrupt is Disabled"},
        {{"DevForsk", 12396}, 12332, "SMBus is Disabled on the Crossbar"},
        {{"DevForsk", 12396}, 12082, "16333333"},
        {{"DevForsk", 12367}, 12155, "SPI0 Interrupt is Disabled"},
        {{"DevForsk", 12367}, 12197, "SPI0 is Disabled on the Crossbar"},
        {{"DevForsk", 12367}, 12144, "24500000"},
        // Galmor: SYSCLK up to 48000000 (four times the internal oscillator).
        {{"DevGalmor", 22681}, 22829, "PCA0 Interrupt is Disabled"},
        {{"DevGalmor", 22683}, 22847, "CEX0 is Not Enabled on the Crossbar"},
        {{"DevGalmor", 22683}, 22855, "24000000"},
        {{"DevGalmor", 22683}, 22855, "100.0000"},
        {{"DevGalmor", 22684}, 22847, "CEX1 is Not Enabled on the Crossbar"},
        {{"DevGalmor", 22684}, 22855, "24000000"},
        {{"DevGalmor", 22687}, 22847, "CEX2 is Not Enabled on the Crossbar"},
        {{"DevGalmor", 22687}, 22855, "24000000"},
        {{"DevGalmor", 22583}, 22732, "Timer 0 Interrupt is Disabled"},
        {{"DevGalmor", 22583}, 22776, "/INT0 is on P0.7"},
        {{"DevGalmor", 22583}, 22729, "16000000"},
        {{"DevGalmor", 22585}, 22733, "Timer 1 Interrupt is Disabled"},
        {{"DevGalmor", 22585}, 22778, "/INT1 is on P0.7"},
        {{"DevGalmor", 22585}, 22728, "24000000"},
        {{"DevGalmor", 22585}, 22729, "16000000"},
        {{"DevGalmor", 22587}, 22735, "Timer 2 Interrupt is Disabled"},
        {{"DevGalmor", 22587}, 22730, "16000000"},
        {{"DevGalmor", 22587}, 22821, "16000000"},
        {{"DevGalmor", 22589}, 22734, "Timer 3 Interrupt is Disabled"},
        {{"DevGalmor", 22589}, 22820, "Timer 3 will NOT overflow at 25 ms"},
        {{"DevGalmor", 22581}, 22731, "UART0 Interrupt is Disabled"},
        {{"DevGalmor", 22581}, 22740, "UART0 is Disabled on the Crossbar"},
        {{"DevGalmor", 22581}, 22728, "24000000"},
        {{"DevGalmor", 22526}, 22528, "UART1 Interrupt is Disabled"},
        {{"DevGalmor", 22526}, 22530, "UART1 is Disabled on the Crossbar"},
        {{"DevGalmor", 22526}, 22576, "UART1 is Disabled"},
        {{"DevGalmor", 22526}, 22728, "24000000"},
        {{"DevGalmor", 22676}, 22873, "SMBus Interrupt is Disabled"},
        {{"DevGalmor", 22676}, 22871, "SMBus is Disabled on the Crossbar"},
        {{"DevGalmor", 22676}, 22819, "Timer 3 does not overflow at 25 ms, NOT Configured Properly"},
        {{"DevGalmor", 22676}, 22880, "Minimum SCL Low Time is 1230.7692 ms"},
        {{"DevGalmor", 22676}, 22729, "16000000"},
        {{"DevGalmor", 22664}, 22796, "SPI0 Interrupt is Disabled"},
        {{"DevGalmor", 22664}, 22808, "SPI0 is Disabled on the Crossbar"},
        {{"DevGalmor", 22664}, 22786, "24000000"},
        {{"DevGalmor", 22670}, 22826, "P1.0 for XTAL1 is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevGalmor", 22670}, 22827, "P1.1 for XTAL2 is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevGalmor", 22674}, 22745, "48000000"},
        {{"DevGalmor", 22674}, 22893, "48000000"},
        {{"DevGalmor", 22674}, 22891, "80000"},
        {{"DevGalmor", 22674}, 22892, "48000000"},
        {{"DevGalmor", 22712}, 22502, "Crossbar SYSCLK signal is currently DISABLED"},
        {{"DevGalmor", 22712}, 22745, "48000000"},
        {{"DevGalmor", 22654}, 22743, "48000000"},
        {{"DevGalmor", 22656}, 22743, "48000000"},
        {{"DevGalmor", 22666}, 22743, "48000000"},
        {{"DevGalmor", 22694}, 22743, "48000000"},
        {{"DevGalmor", 22694}, 22749, "48000000"},
        {{"DevGalmor", 22698}, 22864, "48000000"},
        // Hennik: SYSCLK up to 24000000 (the clock multiplier / 2); the USB clock 48000000.
        {{"DevHennik", 8940}, 8761, "ADC0 Interrupt is Disabled"},
        {{"DevHennik", 8940}, 8762, "ADC0 Window Interrupt is Disabled"},
        {{"DevHennik", 8940}, 8763, "ADC0 is in Single-ended Mode"},
        {{"DevHennik", 8940}, 8764, "P0.6 is NOT Skipped For CNVSTR: NOT Configured Properly"},
        {{"DevHennik", 8940}, 8707, "Pin is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevHennik", 8940}, 8709, "Pin is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevHennik", 8940}, 8745, "ADC conversion initiated:"},
        {{"DevHennik", 8940}, 8747, "and lasts 3 SARs clocks, followed by conversion."},
        {{"DevHennik", 8940}, 8754, "24000000"},
        {{"DevHennik", 8938}, 8668, "Comparator0 Interrupt is Disabled"},
        {{"DevHennik", 8938}, 8699, "CP0 is Disabled on the Crossbar"},
        {{"DevHennik", 8938}, 8701, "CP0A is Disabled on the Crossbar"},
        {{"DevHennik", 8938}, 8707, "Pin is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevHennik", 8938}, 8709, "Pin is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevHennik", 8939}, 8668, "Comparator1 Interrupt is Disabled"},
        {{"DevHennik", 8939}, 8928, "CP1 is Disabled on the Crossbar"},
        {{"DevHennik", 8939}, 8930, "CP1A is Disabled on the Crossbar"},
        {{"DevHennik", 8939}, 8707, "Pin is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevHennik", 8939}, 8709, "Pin is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevHennik", 8895}, 8663, "Timer 0 Interrupt is Disabled"},
        {{"DevHennik", 8895}, 8793, "/INT0 is on P0.7"},
        {{"DevHennik", 8895}, 8581, "8000000"},
        {{"DevHennik", 8896}, 8664, "Timer 1 Interrupt is Disabled"},
        {{"DevHennik", 8896}, 8796, "/INT1 is on P0.7"},
        {{"DevHennik", 8896}, 8579, "12000000"},
        {{"DevHennik", 8896}, 8581, "8000000"},
        {{"DevHennik", 8897}, 8666, "Timer 2 Interrupt is Disabled"},
        {{"DevHennik", 8897}, 8584, "8000000"},
        {{"DevHennik", 8897}, 8861, "8000000"},
        {{"DevHennik", 8898}, 8665, "Timer 3 Interrupt is Disabled"},
        {{"DevHennik", 8898}, 8860, "Timer 3 will NOT overflow at 25 ms"},
        {{"DevHennik", 8893}, 8659, "UART0 Interrupt is Disabled"},
        {{"DevHennik", 8893}, 8694, "UART0 is Disabled on the Crossbar"},
        {{"DevHennik", 8893}, 8579, "12000000"},
        {{"DevHennik", 8912}, 8853, "SMBus Interrupt is Disabled"},
        {{"DevHennik", 8912}, 8849, "SMBus is Disabled on the Crossbar"},
        {{"DevHennik", 8912}, 8764, "Timer 3 does not overflow at 25 ms, NOT Configured Properly"},
        {{"DevHennik", 8912}, 8863, "Minimum SCL Low Time is 375.3666 ms"},
        {{"DevHennik", 8912}, 8581, "8000000"},
        {{"DevHennik", 8904}, 8662, "SPI0 Interrupt is Disabled"},
        {{"DevHennik", 8904}, 8705, "SPI0 is Disabled on the Crossbar"},
        {{"DevHennik", 8904}, 8651, "12000000"},
        {{"DevHennik", 8907}, 8798, "P0.2 for XTAL1 is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevHennik", 8907}, 8800, "P0.3 for XTAL2 is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevHennik", 8908}, 8876, "12000000"},
        {{"DevHennik", 8908}, 8932, "24000000"},
        {{"DevHennik", 8910}, 8878, "48000000"},
        {{"DevHennik", 8910}, 8582, "48000000"},
        {{"DevHennik", 8916}, 8802, "PCA0 Interrupt is Disabled"},
        {{"DevHennik", 8917}, 9040, "CEX0 is Not Enabled on the Crossbar"},
        {{"DevHennik", 8917}, 8833, "12000000"},
        {{"DevHennik", 8917}, 8833, "100.0000"},
        {{"DevHennik", 8919}, 9040, "CEX1 is Not Enabled on the Crossbar"},
        {{"DevHennik", 8923}, 9040, "CEX2 is Not Enabled on the Crossbar"},
        {{"DevHennik", 8925}, 9040, "CEX3 is Not Enabled on the Crossbar"},
        {{"DevHennik", 8921}, 9040, "CEX4 is Not Enabled on the Crossbar"},
        {{"DevHennik", 8921}, 8833, "12000000"},
        {{"DevHennik", 8934}, 8789, "P0.7 is Digital and Not Skipped for VREF: NOT Configured Properly"},
        {{"DevHennik", 8936}, 9002, "Comparator0 is Disabled"},
        {{"DevHennik", 8899}, 8578, "24000000"},
        {{"DevHennik", 8900}, 8578, "24000000"},
        {{"DevHennik", 8905}, 8578, "24000000"},
        {{"DevHennik", 8931}, 8578, "24000000"},
        {{"DevHennik", 8931}, 8587, "24000000"},
        {{"DevHennik", 8933}, 8842, "24000000"},
        {{"DevHennik", 8941}, 8578, "24000000"},
        {{"DevHennik", 8942}, 8582, "24000000"},
        // Jastel: SYSCLK up to 16000000 (the internal oscillator).
        {{"DevJastel", 1600}, 1608, "ADC Interrupt is Disabled"},
        {{"DevJastel", 1600}, 1609, "ADC Window Interrupt is Disabled"},
        {{"DevJastel", 1600}, 1604, "ADC conversion initiated:"},
        {{"DevJastel", 1600}, 1605, "and lasts 3 SARs clocks, followed by conversion."},
        {{"DevJastel", 1600}, 1900, "P0.0 is Digital: NOT Configured Properly"},
        {{"DevJastel", 1694}, 1697, "Comparator0 Falling Interrupt is Disabled"},
        {{"DevJastel", 1694}, 1706, "Comparator0 Rising Interrupt is Disabled"},
        {{"DevJastel", 1694}, 1708, "CP0 is Disabled on the Crossbar"},
        {{"DevJastel", 1695}, 1710, "Comparator1 Falling Interrupt is Disabled"},
        {{"DevJastel", 1695}, 1711, "Comparator1 Rising Interrupt is Disabled"},
        {{"DevJastel", 1695}, 1712, "CP1 is Disabled on the Crossbar"},
        {{"DevJastel", 1649}, 1680, "Timer 0 Interrupt is Disabled"},
        {{"DevJastel", 1649}, 1682, "/INT0 is Not Enabled"},
        {{"DevJastel", 1650}, 1681, "Timer 1 Interrupt is Disabled"},
        {{"DevJastel", 1650}, 1683, "/INT1 is Not Enabled"},
        {{"DevJastel", 1650}, 1679, "1000000"},
        {{"DevJastel", 1652}, 1691, "Timer 2 Interrupt is Disabled"},
        {{"DevJastel", 1652}, 1692, "T2EX is Not Enabled"},
        {{"DevJastel", 1652}, 1679, "1000000"},
        {{"DevJastel", 1634}, 1627, "UART Interrupt is Disabled"},
        {{"DevJastel", 1634}, 1631, "UART is Disabled on the Crossbar"},
        {{"DevJastel", 1634}, 1633, "1333333"},
        {{"DevJastel", 1634}, 1637, "1333333"},
        {{"DevJastel", 1719}, 1734, "SPI0 Interrupt is Disabled"},
        {{"DevJastel", 1719}, 1735, "SPI0 is Disabled on the Crossbar"},
        {{"DevJastel", 1719}, 1728, "8000000"},
        {{"DevJastel", 1713}, 15205, "Comparator0 is Disabled"},
        {{"DevJastel", 1812}, 15063, "16000000"},
        {{"DevJastel", 1813}, 15063, "16000000"},
        {{"DevJastel", 1641}, 1721, "16000000"},
        {{"DevJastel", 1651}, 1721, "16000000"},
        {{"DevJastel", 1720}, 1721, "16000000"},
        // Kovrin: SYSCLK up to 24000000 (the clock multiplier / 2); the USB clock 48000000.
        {{"DevKovrin", 3724}, 3713, "12000000"},
        {{"DevKovrin", 3724}, 3716, "48000000"},
        {{"DevKovrin", 3725}, 3706, "24000000"},
        {{"DevKovrin", 3726}, 3706, "48000000"},
        {{"DevKovrin", 3726}, 3715, "48000000"},
        {{"DevKovrin", 3792}, 3788, "Timer 0 Interrupt is Disabled"},
        {{"DevKovrin", 3792}, 3790, "/INT0 is on P0.2"},
        {{"DevKovrin", 3793}, 3789, "Timer 1 Interrupt is Disabled"},
        {{"DevKovrin", 3793}, 3791, "/INT1 is activated when the internal oscillator resumes from suspend."},
        {{"DevKovrin", 3794}, 3795, "UART0 Interrupt is Disabled"},
        {{"DevKovrin", 3794}, 3820, "UART0 is Disabled"},
        {{"DevKovrin", 3794}, 3797, "Global Digital Inputs MUST be"},
        {{"DevKovrin", 3794}, 3787, "24000000"},
        {{"DevKovrin", 3821}, 3825, "48000000"},
    };
    // The control's id is in the message here because many rows share one template and even one
    // text: 49000000 alone stands in several boxes. Each row builds its dialog anew, so a text
    // written for one row is not there for the next.
    for (const Case& c : cases) EXPECT_TRUE(HoldsText(c.page, c.control, c.text)) << Where(c.page).toStdString() << " " << c.control << " " << c.text;
}

// The same for the Yelvik, Zorvan, Ambrek, Belvor, Corvish, Dravik and Elvrin pages. Two-state
// texts in both states where they are near in width; rate boxes at the family's highest SYSCLK
// (Yelvik 98 MHz, Zorvan 100 MHz, Belvor 16 MHz, the others 24.5 MHz), the SCL low time at a 10 kHz
// SYSCLK.
TEST(PageLayout, LongestStatusTextsFitTheirLabelsA) {
    // Needed although the rows name their modules: HoldsText looks those names up among the
    // registered modules and does not load any itself.
    TheSession();
    struct Case {
        Shown page;
        UINT control;
        const char* text;
    };
    // "Enabled" and "Disabled" have rows of their own where both can appear, since their widths
    // are close and depend on the font. Rates that are not the full clock are written as cut off,
    // not rounded: a third of 98000000 is 32666666. Short texts such as "Hz", "ms" and "%" are
    // there because the small unit label beside a value is rewritten together with it.
    const Case cases[] = {
        // Yelvik
        {{"DevYelvik", 13013}, 13200, "98000000"},
        {{"DevYelvik", 13013}, 13206, "SPI0 Interrupt is Disabled"},
        {{"DevYelvik", 13013}, 13206, "SPI0 Interrupt is Enabled"},
        {{"DevYelvik", 13013}, 13242, "SPI0 is Disabled on the Crossbar"},
        {{"DevYelvik", 13013}, 13242, "SPI0 is Enabled on the Crossbar"},
        {{"DevYelvik", 13014}, 13151, "98000000"},
        {{"DevYelvik", 13018}, 13320, "P1.0 for XTAL1 is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevYelvik", 13018}, 13320, "P1.0 for XTAL1 is Analog and Not Skipped: NOT Configured Properly"},
        {{"DevYelvik", 13018}, 13322, "P1.1 for XTAL2 is Analog and Not Skipped: NOT Configured Properly"},
        {{"DevYelvik", 13018}, 13322, "P1.1 for XTAL2 is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevYelvik", 13019}, 13411, "98000000"},
        {{"DevYelvik", 13019}, 13412, "98000000"},
        {{"DevYelvik", 13020}, 13154, "98000000"},
        {{"DevYelvik", 13021}, 13219, "Comparator0 is Disabled"},
        {{"DevYelvik", 13021}, 13219, "Comparator0 is Enabled"},
        {{"DevYelvik", 13024}, 13155, "98000000"},
        {{"DevYelvik", 13024}, 13293, "Timer 3 does not overflow at 25 ms, NOT Configured Properly"},
        {{"DevYelvik", 13024}, 13370, "SMBus is Disabled on the Crossbar"},
        {{"DevYelvik", 13024}, 13370, "SMBus is Enabled on the Crossbar"},
        {{"DevYelvik", 13024}, 13372, "SMBus Interrupt is Disabled"},
        {{"DevYelvik", 13024}, 13372, "SMBus Interrupt is Enabled"},
        {{"DevYelvik", 13024}, 13378, "Minimum SCL Low Time is 1228.8000 ms"},
        {{"DevYelvik", 13025}, 13155, "32666666"},
        {{"DevYelvik", 13025}, 13207, "Timer 0 Interrupt is Disabled"},
        {{"DevYelvik", 13025}, 13207, "Timer 0 Interrupt is Enabled"},
        {{"DevYelvik", 13025}, 13315, "/INT0 is on P0.0"},
        {{"DevYelvik", 13026}, 13152, "49000000"},
        {{"DevYelvik", 13026}, 13155, "32666666"},
        {{"DevYelvik", 13026}, 13208, "Timer 1 Interrupt is Disabled"},
        {{"DevYelvik", 13026}, 13208, "Timer 1 Interrupt is Enabled"},
        {{"DevYelvik", 13026}, 13318, "/INT1 is on P0.0"},
        {{"DevYelvik", 13027}, 13159, "32666666"},
        {{"DevYelvik", 13027}, 13210, "Timer 2 Interrupt is Disabled"},
        {{"DevYelvik", 13027}, 13210, "Timer 2 Interrupt is Enabled"},
        {{"DevYelvik", 13027}, 13376, "32666666"},
        {{"DevYelvik", 13028}, 13209, "Timer 3 Interrupt is Disabled"},
        {{"DevYelvik", 13028}, 13209, "Timer 3 Interrupt is Enabled"},
        {{"DevYelvik", 13028}, 13375, "Timer 3 will NOT overflow at 25 ms"},
        {{"DevYelvik", 13030}, 13151, "98000000"},
        {{"DevYelvik", 13031}, 13151, "98000000"},
        {{"DevYelvik", 13032}, 13341, "PCA0 Interrupt is Disabled"},
        {{"DevYelvik", 13032}, 13341, "PCA0 Interrupt is Enabled"},
        {{"DevYelvik", 13033}, 13348, "CEX0 is Not Enabled on the Crossbar"},
        {{"DevYelvik", 13033}, 13354, "CEX0 Frequency:"},
        {{"DevYelvik", 13033}, 13357, "Hz"},
        {{"DevYelvik", 13033}, 13358, "5981"},
        {{"DevYelvik", 13034}, 13348, "CEX1 is Not Enabled on the Crossbar"},
        {{"DevYelvik", 13034}, 13354, "Duty Cycle:"},
        {{"DevYelvik", 13034}, 13357, "%"},
        {{"DevYelvik", 13034}, 13358, "100.0000"},
        {{"DevYelvik", 13035}, 13348, "CEX2 is Not Enabled on the Crossbar"},
        {{"DevYelvik", 13036}, 13348, "CEX3 is Not Enabled on the Crossbar"},
        {{"DevYelvik", 13037}, 13348, "CEX5 is Not Enabled on the Crossbar"},
        {{"DevYelvik", 13037}, 13354, "Timeout Interval:"},
        {{"DevYelvik", 13037}, 13357, "ms"},
        {{"DevYelvik", 13037}, 13358, "1020000.0"},
        {{"DevYelvik", 13041}, 13151, "98000000"},
        {{"DevYelvik", 13041}, 13153, "98000000"},
        {{"DevYelvik", 13041}, 13156, "98000000"},
        {{"DevYelvik", 13041}, 13160, "1302"},
        {{"DevYelvik", 13042}, 13348, "CEX4 is Not Enabled on the Crossbar"},
        {{"DevYelvik", 13042}, 13354, "Duty Cycle:"},
        {{"DevYelvik", 13042}, 13357, "%"},
        {{"DevYelvik", 13042}, 13358, "100.0000"},
        {{"DevYelvik", 13043}, 13337, "P0.0 is NOT Skipped For IDA0: NOT Configured Properly"},
        {{"DevYelvik", 13044}, 13337, "P0.1 is NOT Skipped For IDA1: NOT Configured Properly"},
        {{"DevYelvik", 13045}, 13152, "98000000"},
        {{"DevYelvik", 13045}, 13203, "UART0 Interrupt is Disabled"},
        {{"DevYelvik", 13045}, 13203, "UART0 Interrupt is Enabled"},
        {{"DevYelvik", 13045}, 13231, "UART0 is Disabled on the Crossbar"},
        {{"DevYelvik", 13045}, 13231, "UART0 is Enabled on the Crossbar"},
        {{"DevYelvik", 13046}, 13287, "98000000"},
        {{"DevYelvik", 13046}, 13293, "P0.6 for CNVSTR is Not Skipped, NOT Configured Properly"},
        {{"DevYelvik", 13046}, 13390, "Internal Bias Generator is Off, NOT Configured Properly"},
        {{"DevYelvik", 13046}, 13391, "Internal Reference Buffer is Off"},
        {{"DevYelvik", 13046}, 13391, "Internal Reference Buffer is On"},
        {{"DevYelvik", 13046}, 13397, "ADC0 Interrupt is Disabled"},
        {{"DevYelvik", 13046}, 13397, "ADC0 Interrupt is Enabled"},
        {{"DevYelvik", 13046}, 13398, "ADC0 Window Interrupt is Disabled"},
        {{"DevYelvik", 13046}, 13398, "ADC0 Window Interrupt is Enabled"},
        {{"DevYelvik", 13046}, 13399, "Pin is Analog and Not Skipped: NOT Configured Properly"},
        {{"DevYelvik", 13046}, 13399, "Pin is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevYelvik", 13047}, 13311, "P1.2 is Analog and Not Skipped for VREF: NOT Configured Properly"},
        {{"DevYelvik", 13047}, 13311, "P1.2 is Digital and Not Skipped for VREF: NOT Configured Properly"},
        {{"DevYelvik", 13049}, 13212, "Comparator0 Interrupt is Disabled"},
        {{"DevYelvik", 13049}, 13212, "Comparator0 Interrupt is Enabled"},
        {{"DevYelvik", 13049}, 13236, "CP0 is Disabled on the Crossbar"},
        {{"DevYelvik", 13049}, 13236, "CP0 is Enabled on the Crossbar"},
        {{"DevYelvik", 13049}, 13238, "CP0A is Disabled on the Crossbar"},
        {{"DevYelvik", 13049}, 13238, "CP0A is Enabled on the Crossbar"},
        {{"DevYelvik", 13049}, 13244, "Pin is Analog and Not Skipped: NOT Configured Properly"},
        {{"DevYelvik", 13049}, 13244, "Pin is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevYelvik", 13049}, 13246, "Pin is Analog and Not Skipped: NOT Configured Properly"},
        {{"DevYelvik", 13049}, 13246, "Pin is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevYelvik", 13050}, 13108, "Comparator1 Interrupt is Disabled"},
        {{"DevYelvik", 13050}, 13108, "Comparator1 Interrupt is Enabled"},
        {{"DevYelvik", 13050}, 13109, "CP1 is Disabled on the Crossbar"},
        {{"DevYelvik", 13050}, 13109, "CP1 is Enabled on the Crossbar"},
        {{"DevYelvik", 13050}, 13110, "CP1A is Disabled on the Crossbar"},
        {{"DevYelvik", 13050}, 13110, "CP1A is Enabled on the Crossbar"},
        {{"DevYelvik", 13050}, 13244, "Pin is Analog and Not Skipped: NOT Configured Properly"},
        {{"DevYelvik", 13050}, 13244, "Pin is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevYelvik", 13050}, 13246, "Pin is Analog and Not Skipped: NOT Configured Properly"},
        {{"DevYelvik", 13050}, 13246, "Pin is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevYelvik", 13051}, 13151, "98000000"},
        // Zorvan
        {{"DevZorvan", 6015}, 6110, "6272000000"},
        {{"DevZorvan", 6016}, 6110, "2147483647"},
        {{"DevZorvan", 6016}, 6116, "2147483647"},
        {{"DevZorvan", 6017}, 6177, "Timer 0 Interrupt is Disabled"},
        {{"DevZorvan", 6017}, 6177, "Timer 0 Interrupt is Enabled"},
        {{"DevZorvan", 6017}, 6266, "/INT0 is Not Enabled"},
        {{"DevZorvan", 6018}, 6111, "100000000"},
        {{"DevZorvan", 6018}, 6178, "Timer 1 Interrupt is Disabled"},
        {{"DevZorvan", 6018}, 6178, "Timer 1 Interrupt is Enabled"},
        {{"DevZorvan", 6018}, 6270, "/INT1 is Not Enabled"},
        {{"DevZorvan", 6018}, 6431, "100000000"},
        {{"DevZorvan", 6019}, 6108, "100000000"},
        {{"DevZorvan", 6019}, 6112, "100000000"},
        {{"DevZorvan", 6019}, 6368, "Timer 2 Interrupt is Disabled"},
        {{"DevZorvan", 6019}, 6368, "Timer 2 Interrupt is Enabled"},
        {{"DevZorvan", 6019}, 6390, "T2EX is Not Enabled"},
        {{"DevZorvan", 6020}, 6108, "100000000"},
        {{"DevZorvan", 6020}, 6112, "100000000"},
        {{"DevZorvan", 6020}, 6390, "T2EX is Not Enabled"},
        {{"DevZorvan", 6020}, 6392, "Timer 3 Interrupt is Disabled"},
        {{"DevZorvan", 6020}, 6392, "Timer 3 Interrupt is Enabled"},
        {{"DevZorvan", 6020}, 6427, "Timer 3 will NOT overflow at 25 ms"},
        {{"DevZorvan", 6021}, 6108, "0"},
        {{"DevZorvan", 6021}, 6112, "16"},
        {{"DevZorvan", 6021}, 6399, "Timer 4 Interrupt is Disabled"},
        {{"DevZorvan", 6021}, 6399, "Timer 4 Interrupt is Enabled"},
        {{"DevZorvan", 6021}, 6400, "T4EX is Not Enabled"},
        {{"DevZorvan", 6022}, 6107, "100000000"},
        {{"DevZorvan", 6023}, 6107, "100000000"},
        {{"DevZorvan", 6024}, 6331, "100000000"},
        {{"DevZorvan", 6028}, 6317, "CEX0 is Not Enabled on the Crossbar"},
        {{"DevZorvan", 6028}, 6321, "CEX0 Frequency:"},
        {{"DevZorvan", 6028}, 6324, "Hz"},
        {{"DevZorvan", 6028}, 6325, "100.0000"},
        {{"DevZorvan", 6029}, 6317, "CEX1 is Not Enabled on the Crossbar"},
        {{"DevZorvan", 6029}, 6321, "CEX1 Frequency:"},
        {{"DevZorvan", 6029}, 6324, "Hz"},
        {{"DevZorvan", 6029}, 6325, "100000000"},
        {{"DevZorvan", 6030}, 6317, "CEX2 is Not Enabled on the Crossbar"},
        {{"DevZorvan", 6030}, 6321, "CEX2 Frequency:"},
        {{"DevZorvan", 6030}, 6324, "Hz"},
        {{"DevZorvan", 6030}, 6325, "100000000"},
        {{"DevZorvan", 6031}, 6317, "CEX3 is Not Enabled on the Crossbar"},
        {{"DevZorvan", 6032}, 6317, "CEX4 is Not Enabled on the Crossbar"},
        {{"DevZorvan", 6032}, 6321, "Duty Cycle:"},
        {{"DevZorvan", 6032}, 6324, "%"},
        {{"DevZorvan", 6032}, 6325, "100.0000"},
        {{"DevZorvan", 6033}, 6317, "CEX5 is Not Enabled on the Crossbar"},
        {{"DevZorvan", 6034}, 6298, "PCA0 Interrupt is Disabled"},
        {{"DevZorvan", 6034}, 6298, "PCA0 Interrupt is Enabled"},
        {{"DevZorvan", 6035}, 6413, "100000000"},
        {{"DevZorvan", 6035}, 6415, "100000000"},
        {{"DevZorvan", 6035}, 6416, "UART0 is Disabled on the Crossbar"},
        {{"DevZorvan", 6035}, 6416, "UART0 is Enabled on the Crossbar"},
        {{"DevZorvan", 6035}, 6417, "UART0 Interrupt is Disabled"},
        {{"DevZorvan", 6035}, 6417, "UART0 Interrupt is Enabled"},
        {{"DevZorvan", 6036}, 6108, "100000000"},
        {{"DevZorvan", 6036}, 6173, "UART1 Interrupt is Disabled"},
        {{"DevZorvan", 6036}, 6173, "UART1 Interrupt is Enabled"},
        {{"DevZorvan", 6036}, 6203, "UART1 is Disabled on the Crossbar"},
        {{"DevZorvan", 6036}, 6203, "UART1 is Enabled on the Crossbar"},
        {{"DevZorvan", 6037}, 6114, "100000000"},
        {{"DevZorvan", 6037}, 6242, "Timer 3 does not overflow at 25 ms, NOT Configured Properly"},
        {{"DevZorvan", 6037}, 6337, "SMBus is Disabled on the Crossbar"},
        {{"DevZorvan", 6037}, 6337, "SMBus is Enabled on the Crossbar"},
        {{"DevZorvan", 6037}, 6339, "SMBus Interrupt is Disabled"},
        {{"DevZorvan", 6037}, 6339, "SMBus Interrupt is Enabled"},
        {{"DevZorvan", 6037}, 6342, "SCL Low Time is 1020000000.0000 us"},
        {{"DevZorvan", 6037}, 6344, "SCL High Time is 1028000000.6250 us"},
        {{"DevZorvan", 6038}, 6107, "100000000"},
        {{"DevZorvan", 6039}, 6165, "100000000"},
        {{"DevZorvan", 6039}, 6176, "SPI0 Interrupt is Disabled"},
        {{"DevZorvan", 6039}, 6176, "SPI0 Interrupt is Enabled"},
        {{"DevZorvan", 6039}, 6207, "SPI0 is Disabled on the Crossbar"},
        {{"DevZorvan", 6039}, 6207, "SPI0 is Enabled on the Crossbar"},
        {{"DevZorvan", 6040}, 6107, "100000000"},
        {{"DevZorvan", 6048}, 6227, "ADC conversion initiated:"},
        {{"DevZorvan", 6048}, 6228, "and lasts 3 SARs clocks, followed by conversion."},
        {{"DevZorvan", 6048}, 6232, "100000000"},
        {{"DevZorvan", 6048}, 6238, "ADC0 Interrupt is Disabled"},
        {{"DevZorvan", 6048}, 6238, "ADC0 Interrupt is Enabled"},
        {{"DevZorvan", 6048}, 6240, "ADC0 Window Interrupt is Disabled"},
        {{"DevZorvan", 6048}, 6240, "ADC0 Window Interrupt is Enabled"},
        {{"DevZorvan", 6048}, 6242, "CNVSTR0 is Disabled on the Crossbar, NOT Configured Properly"},
        {{"DevZorvan", 6048}, 6448, "Internal Bias Generator is Off, NOT Configured Properly"},
        {{"DevZorvan", 6048}, 6449, "Internal Reference Buffer is Off"},
        {{"DevZorvan", 6048}, 6449, "Internal Reference Buffer is On"},
        {{"DevZorvan", 6049}, 6107, "100000000"},
        {{"DevZorvan", 6051}, 6180, "Comparator0 Falling Interrupt is Disabled"},
        {{"DevZorvan", 6051}, 6180, "Comparator0 Falling Interrupt is Enabled"},
        {{"DevZorvan", 6051}, 6189, "Comparator0 Rising Interrupt is Disabled"},
        {{"DevZorvan", 6051}, 6189, "Comparator0 Rising Interrupt is Enabled"},
        {{"DevZorvan", 6051}, 6205, "CP0 is Disabled on the Crossbar"},
        {{"DevZorvan", 6051}, 6205, "CP0 is Enabled on the Crossbar"},
        {{"DevZorvan", 6052}, 6497, "Comparator1 Falling Interrupt is Disabled"},
        {{"DevZorvan", 6052}, 6497, "Comparator1 Falling Interrupt is Enabled"},
        {{"DevZorvan", 6052}, 6498, "Comparator1 Rising Interrupt is Disabled"},
        {{"DevZorvan", 6052}, 6498, "Comparator1 Rising Interrupt is Enabled"},
        {{"DevZorvan", 6052}, 6499, "CP1 is Disabled on the Crossbar"},
        {{"DevZorvan", 6052}, 6499, "CP1 is Enabled on the Crossbar"},
        {{"DevZorvan", 6054}, 6193, "Comparator0 is Disabled"},
        {{"DevZorvan", 6054}, 6193, "Comparator0 is Enabled"},
        {{"DevZorvan", 6055}, 6107, "100000000"},
        // Ambrek
        {{"DevAmbrek", 10500}, 10601, "UART0 Interrupt is Disabled"},
        {{"DevAmbrek", 10500}, 10601, "UART0 Interrupt is Enabled"},
        {{"DevAmbrek", 10500}, 10631, "UART0 is Disabled on the Crossbar"},
        {{"DevAmbrek", 10500}, 10631, "UART0 is Enabled on the Crossbar"},
        {{"DevAmbrek", 10500}, 10840, "24500000"},
        {{"DevAmbrek", 10501}, 10530, "24500000"},
        {{"DevAmbrek", 10502}, 10530, "24500000"},
        {{"DevAmbrek", 10503}, 10530, "24500000"},
        {{"DevAmbrek", 10503}, 10699, "P0.3 for EXTCLK is Analog and Not Skipped: NOT Configured Properly"},
        {{"DevAmbrek", 10503}, 10699, "P0.3 for EXTCLK is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevAmbrek", 10507}, 10694, "P0.0 is Analog and Not Skipped for VREF: NOT Configured Properly"},
        {{"DevAmbrek", 10507}, 10694, "P0.0 is Digital and Not Skipped for VREF: NOT Configured Properly"},
        {{"DevAmbrek", 10508}, 10620, "Comparator0 is Disabled"},
        {{"DevAmbrek", 10508}, 10620, "Comparator0 is Enabled"},
        {{"DevAmbrek", 10511}, 10593, "24500000"},
        {{"DevAmbrek", 10511}, 10604, "SPI0 Interrupt is Disabled"},
        {{"DevAmbrek", 10511}, 10604, "SPI0 Interrupt is Enabled"},
        {{"DevAmbrek", 10511}, 10642, "SPI0 is Disabled on the Crossbar"},
        {{"DevAmbrek", 10511}, 10642, "SPI0 is Enabled on the Crossbar"},
        {{"DevAmbrek", 10512}, 10529, "24500000"},
        {{"DevAmbrek", 10513}, 10606, "Comparator0 Interrupt is Disabled"},
        {{"DevAmbrek", 10513}, 10606, "Comparator0 Interrupt is Enabled"},
        {{"DevAmbrek", 10513}, 10635, "CP0 is Disabled on the Crossbar"},
        {{"DevAmbrek", 10513}, 10635, "CP0 is Enabled on the Crossbar"},
        {{"DevAmbrek", 10513}, 10638, "CP0A is Disabled on the Crossbar"},
        {{"DevAmbrek", 10513}, 10638, "CP0A is Enabled on the Crossbar"},
        {{"DevAmbrek", 10513}, 10644, "Pin is Analog and Not Skipped: NOT Configured Properly"},
        {{"DevAmbrek", 10513}, 10644, "Pin is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevAmbrek", 10513}, 10646, "Pin is Analog and Not Skipped: NOT Configured Properly"},
        {{"DevAmbrek", 10513}, 10646, "Pin is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevAmbrek", 10514}, 10712, "P0.1 is NOT Skipped For IDA0: NOT Configured Properly"},
        {{"DevAmbrek", 10775}, 10843, "8166666"},
        {{"DevAmbrek", 10775}, 10846, "Timer 0 Interrupt is Disabled"},
        {{"DevAmbrek", 10775}, 10846, "Timer 0 Interrupt is Enabled"},
        {{"DevAmbrek", 10775}, 10870, "/INT0 is on P0.1"},
        {{"DevAmbrek", 10776}, 10840, "12250000"},
        {{"DevAmbrek", 10776}, 10843, "8166666"},
        {{"DevAmbrek", 10776}, 10847, "Timer 1 Interrupt is Disabled"},
        {{"DevAmbrek", 10776}, 10847, "Timer 1 Interrupt is Enabled"},
        {{"DevAmbrek", 10776}, 10871, "/INT1 is on P0.0"},
        {{"DevAmbrek", 10778}, 10844, "8166666"},
        {{"DevAmbrek", 10778}, 10849, "Timer 2 Interrupt is Disabled"},
        {{"DevAmbrek", 10778}, 10849, "Timer 2 Interrupt is Enabled"},
        {{"DevAmbrek", 10778}, 10921, "8166666"},
        {{"DevAmbrek", 10780}, 10718, "Internal LF Oscillator Disabled,"},
        {{"DevAmbrek", 10780}, 10718, "Internal LF Oscillator Enabled,"},
        {{"DevAmbrek", 10780}, 10720, "Internal LF Oscillator Disabled,"},
        {{"DevAmbrek", 10780}, 10720, "Internal LF Oscillator Enabled,"},
        {{"DevAmbrek", 10780}, 10848, "Timer 3 Interrupt is Disabled"},
        {{"DevAmbrek", 10780}, 10848, "Timer 3 Interrupt is Enabled"},
        {{"DevAmbrek", 10780}, 10920, "Timer 3 will NOT overflow at 25 ms"},
        {{"DevAmbrek", 10783}, 10529, "24500000"},
        {{"DevAmbrek", 10804}, 10644, "Pin is Analog and Not Skipped: NOT Configured Properly"},
        {{"DevAmbrek", 10804}, 10644, "Pin is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevAmbrek", 10804}, 10852, "ADC conversion initiated:"},
        {{"DevAmbrek", 10804}, 10853, "and lasts 3 SARs clocks, followed by conversion."},
        {{"DevAmbrek", 10804}, 10854, "24500000"},
        {{"DevAmbrek", 10804}, 10858, "ADC0 Interrupt is Disabled"},
        {{"DevAmbrek", 10804}, 10858, "ADC0 Interrupt is Enabled"},
        {{"DevAmbrek", 10804}, 10859, "ADC0 Window Interrupt is Disabled"},
        {{"DevAmbrek", 10804}, 10859, "ADC0 Window Interrupt is Enabled"},
        {{"DevAmbrek", 10804}, 10860, "P0.6 is NOT Skipped For CNVSTR: NOT Configured Properly"},
        {{"DevAmbrek", 10809}, 10529, "24500000"},
        {{"DevAmbrek", 10816}, 10873, "PCA0 Interrupt is Disabled"},
        {{"DevAmbrek", 10816}, 10873, "PCA0 Interrupt is Enabled"},
        {{"DevAmbrek", 10820}, 10885, "CEX2 is Not Enabled on the Crossbar"},
        {{"DevAmbrek", 10820}, 10891, "CEX2 Frequency:"},
        {{"DevAmbrek", 10820}, 10894, "ms"},
        {{"DevAmbrek", 10820}, 10895, "1020000.0"},
        {{"DevAmbrek", 10822}, 10885, "CEX0 is Not Enabled on the Crossbar"},
        {{"DevAmbrek", 10822}, 10891, "CEX0 Frequency:"},
        {{"DevAmbrek", 10822}, 10894, "Hz"},
        {{"DevAmbrek", 10822}, 10895, "100.0000"},
        {{"DevAmbrek", 10824}, 10885, "CEX1 is Not Enabled on the Crossbar"},
        {{"DevAmbrek", 10824}, 10891, "CEX1 Frequency:"},
        {{"DevAmbrek", 10824}, 10894, "Hz"},
        {{"DevAmbrek", 10824}, 10895, "100.0000"},
        {{"DevAmbrek", 10826}, 10529, "24500000"},
        {{"DevAmbrek", 10826}, 10841, "24500000"},
        {{"DevAmbrek", 10826}, 10842, "24500000"},
        {{"DevAmbrek", 10826}, 10845, "7975"},
        {{"DevAmbrek", 10828}, 10961, "24500000"},
        {{"DevAmbrek", 10830}, 10843, "24500000"},
        {{"DevAmbrek", 10830}, 10860, "Timer 3 does not overflow at 25 ms, NOT Configured Properly"},
        {{"DevAmbrek", 10830}, 10911, "SMBus is Disabled on the Crossbar"},
        {{"DevAmbrek", 10830}, 10911, "SMBus is Enabled on the Crossbar"},
        {{"DevAmbrek", 10830}, 10913, "SMBus Interrupt is Disabled"},
        {{"DevAmbrek", 10830}, 10913, "SMBus Interrupt is Enabled"},
        {{"DevAmbrek", 10830}, 10923, "Minimum SCL Low Time is 1228.8000 ms"},
        {{"DevAmbrek", 10831}, 10529, "24500000"},
        // Belvor
        {{"DevBelvor", 2028}, 2412, "Internal Bias Generator is Off, NOT Configured Properly"},
        {{"DevBelvor", 2040}, 2412, "Internal Bias Generator is Off, NOT Configured Properly"},
        {{"DevBelvor", 2043}, 2511, "Comparator0 is Disabled"},
        {{"DevBelvor", 2043}, 2511, "Comparator0 is Enabled"},
        {{"DevBelvor", 2045}, 2202, "Comparator0 Falling Interrupt is Disabled"},
        {{"DevBelvor", 2045}, 2202, "Comparator0 Falling Interrupt is Enabled"},
        {{"DevBelvor", 2045}, 2211, "Comparator0 Rising Interrupt is Disabled"},
        {{"DevBelvor", 2045}, 2211, "Comparator0 Rising Interrupt is Enabled"},
        {{"DevBelvor", 2045}, 2226, "CP0 is Disabled on the Crossbar"},
        {{"DevBelvor", 2045}, 2226, "CP0 is Enabled on the Crossbar"},
        {{"DevBelvor", 2047}, 2473, "Comparator1 Falling Interrupt is Disabled"},
        {{"DevBelvor", 2047}, 2473, "Comparator1 Falling Interrupt is Enabled"},
        {{"DevBelvor", 2047}, 2474, "Comparator1 Rising Interrupt is Disabled"},
        {{"DevBelvor", 2047}, 2474, "Comparator1 Rising Interrupt is Enabled"},
        {{"DevBelvor", 2047}, 2475, "CP1 is Disabled on the Crossbar"},
        {{"DevBelvor", 2047}, 2475, "CP1 is Enabled on the Crossbar"},
        {{"DevBelvor", 2053}, 2138, "16000000"},
        {{"DevBelvor", 2053}, 2264, "Timer 3 does not overflow at 25 ms, NOT Configured Properly"},
        {{"DevBelvor", 2053}, 2356, "SMBus is Disabled on the Crossbar"},
        {{"DevBelvor", 2053}, 2356, "SMBus is Enabled on the Crossbar"},
        {{"DevBelvor", 2053}, 2358, "SMBus Interrupt is Disabled"},
        {{"DevBelvor", 2053}, 2358, "SMBus Interrupt is Enabled"},
        {{"DevBelvor", 2053}, 2361, "SCL Low Time is 255000000.0000 us"},
        {{"DevBelvor", 2053}, 2362, "SCL High Time is 257000000.6250 us"},
        {{"DevBelvor", 2057}, 2503, "16000000"},
        {{"DevBelvor", 2058}, 2503, "16000000"},
        {{"DevBelvor", 2059}, 2199, "Timer 0 Interrupt is Disabled"},
        {{"DevBelvor", 2059}, 2199, "Timer 0 Interrupt is Enabled"},
        {{"DevBelvor", 2059}, 2289, "/INT0 is Not Enabled"},
        {{"DevBelvor", 2061}, 2136, "1000000"},
        {{"DevBelvor", 2061}, 2200, "Timer 1 Interrupt is Disabled"},
        {{"DevBelvor", 2061}, 2200, "Timer 1 Interrupt is Enabled"},
        {{"DevBelvor", 2061}, 2292, "/INT1 is Not Enabled"},
        {{"DevBelvor", 2061}, 2422, "1000000"},
        {{"DevBelvor", 2063}, 2135, "16000000"},
        {{"DevBelvor", 2064}, 2135, "16000000"},
        {{"DevBelvor", 2065}, 2191, "16000000"},
        {{"DevBelvor", 2065}, 2198, "SPI0 Interrupt is Disabled"},
        {{"DevBelvor", 2065}, 2198, "SPI0 Interrupt is Enabled"},
        {{"DevBelvor", 2065}, 2228, "SPI0 is Disabled on the Crossbar"},
        {{"DevBelvor", 2065}, 2228, "SPI0 is Enabled on the Crossbar"},
        {{"DevBelvor", 2067}, 2317, "PCA0 Interrupt is Disabled"},
        {{"DevBelvor", 2067}, 2317, "PCA0 Interrupt is Enabled"},
        {{"DevBelvor", 2068}, 2336, "CEX0 is Not Enabled on the Crossbar"},
        {{"DevBelvor", 2068}, 2340, "CEX0 Frequency:"},
        {{"DevBelvor", 2068}, 2343, "Hz"},
        {{"DevBelvor", 2068}, 2344, "100.0000"},
        {{"DevBelvor", 2069}, 2336, "CEX1 is Not Enabled on the Crossbar"},
        {{"DevBelvor", 2069}, 2340, "Duty Cycle:"},
        {{"DevBelvor", 2069}, 2343, "%"},
        {{"DevBelvor", 2069}, 2344, "100.0000"},
        {{"DevBelvor", 2070}, 2336, "CEX2 is Not Enabled on the Crossbar"},
        {{"DevBelvor", 2070}, 2340, "CEX2 Frequency:"},
        {{"DevBelvor", 2070}, 2343, "Hz"},
        {{"DevBelvor", 2070}, 2344, "16000000"},
        {{"DevBelvor", 2071}, 2336, "CEX3 is Not Enabled on the Crossbar"},
        {{"DevBelvor", 2071}, 2340, "CEX3 Frequency:"},
        {{"DevBelvor", 2071}, 2343, "Hz"},
        {{"DevBelvor", 2071}, 2344, "10"},
        {{"DevBelvor", 2072}, 2336, "CEX4 is Not Enabled on the Crossbar"},
        {{"DevBelvor", 2075}, 2351, "16000000"},
        {{"DevBelvor", 2078}, 2062, "16000000"},
        {{"DevBelvor", 2078}, 2142, "16000000"},
        {{"DevBelvor", 2078}, 2195, "UART1 Interrupt is Disabled"},
        {{"DevBelvor", 2078}, 2195, "UART1 Interrupt is Enabled"},
        {{"DevBelvor", 2078}, 2224, "UART1 is Disabled on the Crossbar"},
        {{"DevBelvor", 2078}, 2224, "UART1 is Enabled on the Crossbar"},
        {{"DevBelvor", 2079}, 2014, "UART0 Interrupt is Disabled"},
        {{"DevBelvor", 2079}, 2014, "UART0 Interrupt is Enabled"},
        {{"DevBelvor", 2079}, 2022, "UART0 is Disabled on the Crossbar"},
        {{"DevBelvor", 2079}, 2022, "UART0 is Enabled on the Crossbar"},
        {{"DevBelvor", 2079}, 2062, "16000000"},
        {{"DevBelvor", 2079}, 2142, "16000000"},
        {{"DevBelvor", 2080}, 2248, "ADC conversion initiated:"},
        {{"DevBelvor", 2080}, 2249, "and lasts 3 SARs clocks, followed by conversion."},
        {{"DevBelvor", 2080}, 2253, "16000000"},
        {{"DevBelvor", 2080}, 2259, "ADC0 Interrupt is Disabled"},
        {{"DevBelvor", 2080}, 2259, "ADC0 Interrupt is Enabled"},
        {{"DevBelvor", 2080}, 2261, "ADC0 Window Interrupt is Disabled"},
        {{"DevBelvor", 2080}, 2261, "ADC0 Window Interrupt is Enabled"},
        {{"DevBelvor", 2080}, 2264, "CNVSTR is Disabled on the Crossbar, NOT Configured Properly"},
        {{"DevBelvor", 2080}, 2437, "Internal Bias Generator is Off, NOT Configured Properly"},
        {{"DevBelvor", 2080}, 2438, "Internal Reference Buffer is Off"},
        {{"DevBelvor", 2080}, 2438, "Internal Reference Buffer is On"},
        {{"DevBelvor", 2083}, 2248, "ADC conversion initiated:"},
        {{"DevBelvor", 2083}, 2249, "and lasts 3 SARs clocks, followed by conversion."},
        {{"DevBelvor", 2083}, 2253, "16000000"},
        {{"DevBelvor", 2083}, 2264, "CNVSTR is Disabled on the Crossbar, NOT Configured Properly"},
        {{"DevBelvor", 2083}, 2437, "Internal Bias Generator is Off, NOT Configured Properly"},
        {{"DevBelvor", 2083}, 2438, "Internal Reference Buffer is Off"},
        {{"DevBelvor", 2083}, 2438, "Internal Reference Buffer is On"},
        {{"DevBelvor", 2083}, 2451, "ADC1 Interrupt is Disabled"},
        {{"DevBelvor", 2083}, 2451, "ADC1 Interrupt is Enabled"},
        {{"DevBelvor", 2083}, 2455, "AIN1.0 is Digital and Open Drain: NOT Configured Properly"},
        {{"DevBelvor", 2083}, 2455, "AIN1.7 is Digital and Push-Pull: NOT Configured Properly"},
        {{"DevBelvor", 2083}, 2455, "AIN1.7 is Analog and Push-Pull: NOT Configured Properly"},
        {{"DevBelvor", 2084}, 2135, "16000000"},
        {{"DevBelvor", 2085}, 2136, "16000000"},
        {{"DevBelvor", 2085}, 2384, "Timer 2 Interrupt is Disabled"},
        {{"DevBelvor", 2085}, 2384, "Timer 2 Interrupt is Enabled"},
        {{"DevBelvor", 2085}, 2404, "T2EX is Not Enabled"},
        {{"DevBelvor", 2086}, 2029, "T4EX is Not Enabled"},
        {{"DevBelvor", 2086}, 2033, "Timer 4 Interrupt is Disabled"},
        {{"DevBelvor", 2086}, 2033, "Timer 4 Interrupt is Enabled"},
        {{"DevBelvor", 2086}, 2136, "2403"},
        {{"DevBelvor", 2087}, 2048, "Timer 3 Interrupt is Disabled"},
        {{"DevBelvor", 2087}, 2048, "Timer 3 Interrupt is Enabled"},
        {{"DevBelvor", 2087}, 2418, "Timer 3 will NOT overflow at 25 ms"},
        {{"DevBelvor", 2520}, 2135, "16000000"},
        {{"DevBelvor", 2522}, 2135, "16000000"},
        // Corvish
        {{"DevCorvish", 10016}, 10140, "8166666"},
        {{"DevCorvish", 10016}, 10233, "Timer 0 Interrupt is Disabled"},
        {{"DevCorvish", 10016}, 10233, "Timer 0 Interrupt is Enabled"},
        {{"DevCorvish", 10016}, 10377, "/INT0 is on P0.1"},
        {{"DevCorvish", 10019}, 10136, "12250000"},
        {{"DevCorvish", 10019}, 10140, "8166666"},
        {{"DevCorvish", 10019}, 10234, "Timer 1 Interrupt is Disabled"},
        {{"DevCorvish", 10019}, 10234, "Timer 1 Interrupt is Enabled"},
        {{"DevCorvish", 10019}, 10379, "/INT1 is on P0.0"},
        {{"DevCorvish", 10021}, 10143, "8166666"},
        {{"DevCorvish", 10021}, 10236, "Timer 2 Interrupt is Disabled"},
        {{"DevCorvish", 10021}, 10236, "Timer 2 Interrupt is Enabled"},
        {{"DevCorvish", 10021}, 10458, "8166666"},
        {{"DevCorvish", 10024}, 10235, "Timer 3 Interrupt is Disabled"},
        {{"DevCorvish", 10024}, 10235, "Timer 3 Interrupt is Enabled"},
        {{"DevCorvish", 10024}, 10457, "Timer 3 will NOT overflow at 25 ms"},
        {{"DevCorvish", 10027}, 10136, "24500000"},
        {{"DevCorvish", 10027}, 10229, "UART0 Interrupt is Disabled"},
        {{"DevCorvish", 10027}, 10229, "UART0 Interrupt is Enabled"},
        {{"DevCorvish", 10027}, 10281, "UART0 is Disabled on the Crossbar"},
        {{"DevCorvish", 10027}, 10281, "UART0 is Enabled on the Crossbar"},
        {{"DevCorvish", 10032}, 10138, "24500000"},
        {{"DevCorvish", 10034}, 10138, "24500000"},
        {{"DevCorvish", 10036}, 10138, "24500000"},
        {{"DevCorvish", 10036}, 10380, "P0.2 for XTAL1 is Analog and Not Skipped: NOT Configured Properly"},
        {{"DevCorvish", 10036}, 10380, "P0.2 for XTAL1 is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevCorvish", 10036}, 10381, "P0.3 for XTAL2 is Analog and Not Skipped: NOT Configured Properly"},
        {{"DevCorvish", 10036}, 10381, "P0.3 for XTAL2 is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevCorvish", 10038}, 10131, "24500000"},
        {{"DevCorvish", 10046}, 10373, "P0.0 is Analog and Not Skipped for VREF: NOT Configured Properly"},
        {{"DevCorvish", 10046}, 10373, "P0.0 is Digital and Not Skipped for VREF: NOT Configured Properly"},
        {{"DevCorvish", 10049}, 10028, "Comparator0 is Disabled"},
        {{"DevCorvish", 10049}, 10028, "Comparator0 is Enabled"},
        {{"DevCorvish", 10055}, 10221, "24500000"},
        {{"DevCorvish", 10055}, 10232, "SPI0 Interrupt is Disabled"},
        {{"DevCorvish", 10055}, 10232, "SPI0 Interrupt is Enabled"},
        {{"DevCorvish", 10055}, 10293, "SPI0 is Disabled on the Crossbar"},
        {{"DevCorvish", 10055}, 10293, "SPI0 is Enabled on the Crossbar"},
        {{"DevCorvish", 10057}, 10238, "Comparator0 Interrupt is Disabled"},
        {{"DevCorvish", 10057}, 10238, "Comparator0 Interrupt is Enabled"},
        {{"DevCorvish", 10057}, 10285, "CP0 is Disabled on the Crossbar"},
        {{"DevCorvish", 10057}, 10285, "CP0 is Enabled on the Crossbar"},
        {{"DevCorvish", 10057}, 10288, "CP0A is Disabled on the Crossbar"},
        {{"DevCorvish", 10057}, 10288, "CP0A is Enabled on the Crossbar"},
        {{"DevCorvish", 10057}, 10295, "Pin is Analog and Not Skipped: NOT Configured Properly"},
        {{"DevCorvish", 10057}, 10295, "Pin is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevCorvish", 10057}, 10297, "Pin is Analog and Not Skipped: NOT Configured Properly"},
        {{"DevCorvish", 10057}, 10297, "Pin is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevCorvish", 10059}, 10131, "24500000"},
        {{"DevCorvish", 10076}, 10295, "Pin is Analog and Not Skipped: NOT Configured Properly"},
        {{"DevCorvish", 10076}, 10295, "Pin is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevCorvish", 10076}, 10297, "Pin is Analog and Not Skipped: NOT Configured Properly"},
        {{"DevCorvish", 10076}, 10297, "Pin is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevCorvish", 10076}, 10333, "ADC conversion initiated:"},
        {{"DevCorvish", 10076}, 10334, "and lasts 3 SARs clocks, followed by conversion."},
        {{"DevCorvish", 10076}, 10337, "24500000"},
        {{"DevCorvish", 10076}, 10341, "ADC0 Interrupt is Disabled"},
        {{"DevCorvish", 10076}, 10341, "ADC0 Interrupt is Enabled"},
        {{"DevCorvish", 10076}, 10342, "ADC0 Window Interrupt is Disabled"},
        {{"DevCorvish", 10076}, 10342, "ADC0 Window Interrupt is Enabled"},
        {{"DevCorvish", 10076}, 10343, "ADC0 is in Single-ended Mode"},
        {{"DevCorvish", 10076}, 10344, "P0.6 is NOT Skipped For CNVSTR: NOT Configured Properly"},
        {{"DevCorvish", 10082}, 10131, "24500000"},
        {{"DevCorvish", 10086}, 10394, "P0.1 is NOT Skipped For IDA0: NOT Configured Properly"},
        {{"DevCorvish", 10089}, 10396, "PCA0 Interrupt is Disabled"},
        {{"DevCorvish", 10089}, 10396, "PCA0 Interrupt is Enabled"},
        {{"DevCorvish", 10093}, 10417, "CEX2 is Not Enabled on the Crossbar"},
        {{"DevCorvish", 10093}, 10425, "CEX2 Frequency:"},
        {{"DevCorvish", 10093}, 10428, "ms"},
        {{"DevCorvish", 10093}, 10429, "1020000.0"},
        {{"DevCorvish", 10095}, 10417, "CEX0 is Not Enabled on the Crossbar"},
        {{"DevCorvish", 10095}, 10425, "CEX0 Frequency:"},
        {{"DevCorvish", 10095}, 10428, "Hz"},
        {{"DevCorvish", 10095}, 10429, "25.0000"},
        {{"DevCorvish", 10097}, 10417, "CEX1 is Not Enabled on the Crossbar"},
        {{"DevCorvish", 10097}, 10425, "CEX1 Frequency:"},
        {{"DevCorvish", 10097}, 10428, "Hz"},
        {{"DevCorvish", 10097}, 10429, "100.0000"},
        {{"DevCorvish", 10099}, 10131, "24500000"},
        {{"DevCorvish", 10099}, 10432, "0"},
        {{"DevCorvish", 10099}, 10439, "5000"},
        {{"DevCorvish", 10099}, 10447, "996"},
        {{"DevCorvish", 10101}, 10131, "24500000"},
        {{"DevCorvish", 10105}, 10140, "24500000"},
        {{"DevCorvish", 10105}, 10344, "Timer 3 does not overflow at 25 ms, NOT Configured Properly"},
        {{"DevCorvish", 10105}, 10445, "SMBus is Disabled on the Crossbar"},
        {{"DevCorvish", 10105}, 10445, "SMBus is Enabled on the Crossbar"},
        {{"DevCorvish", 10105}, 10449, "SMBus Interrupt is Disabled"},
        {{"DevCorvish", 10105}, 10449, "SMBus Interrupt is Enabled"},
        {{"DevCorvish", 10105}, 10460, "Minimum SCL Low Time is 1228.8000 ms"},
        {{"DevCorvish", 10107}, 10131, "24500000"},
        // Dravik
        {{"DevDravik", 9022}, 9121, "8166666"},
        {{"DevDravik", 9022}, 9200, "Timer 0 Interrupt is Disabled"},
        {{"DevDravik", 9022}, 9200, "Timer 0 Interrupt is Enabled"},
        {{"DevDravik", 9022}, 9255, "/INT0 is on P0.1"},
        {{"DevDravik", 9023}, 9117, "12250000"},
        {{"DevDravik", 9023}, 9121, "8166666"},
        {{"DevDravik", 9023}, 9201, "Timer 1 Interrupt is Disabled"},
        {{"DevDravik", 9023}, 9201, "Timer 1 Interrupt is Enabled"},
        {{"DevDravik", 9023}, 9256, "/INT1 is on P0.0"},
        {{"DevDravik", 9025}, 9124, "8166666"},
        {{"DevDravik", 9025}, 9203, "Timer 2 Interrupt is Disabled"},
        {{"DevDravik", 9025}, 9203, "Timer 2 Interrupt is Enabled"},
        {{"DevDravik", 9025}, 9321, "8166666"},
        {{"DevDravik", 9028}, 9202, "Timer 3 Interrupt is Disabled"},
        {{"DevDravik", 9028}, 9202, "Timer 3 Interrupt is Enabled"},
        {{"DevDravik", 9028}, 9320, "Timer 3 will NOT overflow at 25 ms"},
        {{"DevDravik", 9030}, 9117, "24500000"},
        {{"DevDravik", 9030}, 9196, "UART0 Interrupt is Disabled"},
        {{"DevDravik", 9030}, 9196, "UART0 Interrupt is Enabled"},
        {{"DevDravik", 9030}, 9220, "UART0 is Disabled on the Crossbar"},
        {{"DevDravik", 9030}, 9220, "UART0 is Enabled on the Crossbar"},
        {{"DevDravik", 9031}, 9119, "24500000"},
        {{"DevDravik", 9032}, 9119, "24500000"},
        {{"DevDravik", 9033}, 9119, "24500000"},
        {{"DevDravik", 9033}, 9257, "P0.2 for XTAL1 is Analog and Not Skipped: NOT Configured Properly"},
        {{"DevDravik", 9033}, 9257, "P0.2 for XTAL1 is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevDravik", 9033}, 9258, "P0.3 for XTAL2 is Analog and Not Skipped: NOT Configured Properly"},
        {{"DevDravik", 9033}, 9258, "P0.3 for XTAL2 is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevDravik", 9034}, 9116, "24500000"},
        {{"DevDravik", 9042}, 9253, "P0.0 is Analog and Not Skipped for VREF: NOT Configured Properly"},
        {{"DevDravik", 9042}, 9253, "P0.0 is Digital and Not Skipped for VREF: NOT Configured Properly"},
        {{"DevDravik", 9044}, 9218, "Comparator0 is Disabled"},
        {{"DevDravik", 9044}, 9218, "Comparator0 is Enabled"},
        {{"DevDravik", 9049}, 9188, "24500000"},
        {{"DevDravik", 9049}, 9199, "SPI0 Interrupt is Disabled"},
        {{"DevDravik", 9049}, 9199, "SPI0 Interrupt is Enabled"},
        {{"DevDravik", 9049}, 9226, "SPI0 is Disabled on the Crossbar"},
        {{"DevDravik", 9049}, 9226, "SPI0 is Enabled on the Crossbar"},
        {{"DevDravik", 9050}, 9116, "24500000"},
        {{"DevDravik", 9051}, 9205, "Comparator0 Interrupt is Disabled"},
        {{"DevDravik", 9051}, 9205, "Comparator0 Interrupt is Enabled"},
        {{"DevDravik", 9051}, 9222, "CP0 is Disabled on the Crossbar"},
        {{"DevDravik", 9051}, 9222, "CP0 is Enabled on the Crossbar"},
        {{"DevDravik", 9051}, 9224, "CP0A is Disabled on the Crossbar"},
        {{"DevDravik", 9051}, 9224, "CP0A is Enabled on the Crossbar"},
        {{"DevDravik", 9051}, 9227, "Pin is Analog and Not Skipped: NOT Configured Properly"},
        {{"DevDravik", 9051}, 9227, "Pin is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevDravik", 9051}, 9228, "Pin is Analog and Not Skipped: NOT Configured Properly"},
        {{"DevDravik", 9051}, 9228, "Pin is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevDravik", 9065}, 9227, "Pin is Analog and Not Skipped: NOT Configured Properly"},
        {{"DevDravik", 9065}, 9227, "Pin is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevDravik", 9065}, 9228, "Pin is Analog and Not Skipped: NOT Configured Properly"},
        {{"DevDravik", 9065}, 9228, "Pin is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevDravik", 9065}, 9231, "ADC conversion initiated:"},
        {{"DevDravik", 9065}, 9232, "and lasts 3 SARs clocks, followed by conversion."},
        {{"DevDravik", 9065}, 9235, "24500000"},
        {{"DevDravik", 9065}, 9239, "ADC0 Interrupt is Disabled"},
        {{"DevDravik", 9065}, 9239, "ADC0 Interrupt is Enabled"},
        {{"DevDravik", 9065}, 9240, "ADC0 Window Interrupt is Disabled"},
        {{"DevDravik", 9065}, 9240, "ADC0 Window Interrupt is Enabled"},
        {{"DevDravik", 9065}, 9241, "ADC0 is in Single-ended Mode"},
        {{"DevDravik", 9065}, 9242, "P0.6 is NOT Skipped For CNVSTR: NOT Configured Properly"},
        {{"DevDravik", 9071}, 9116, "24500000"},
        {{"DevDravik", 9075}, 9199, "P0.1 is NOT Skipped For IDA0: NOT Configured Properly"},
        {{"DevDravik", 9078}, 9273, "PCA0 Interrupt is Disabled"},
        {{"DevDravik", 9078}, 9273, "PCA0 Interrupt is Enabled"},
        {{"DevDravik", 9082}, 9285, "CEX2 is Not Enabled on the Crossbar"},
        {{"DevDravik", 9082}, 9291, "CEX2 Frequency:"},
        {{"DevDravik", 9082}, 9294, "ms"},
        {{"DevDravik", 9082}, 9295, "1020000.0"},
        {{"DevDravik", 9084}, 9285, "CEX0 is Not Enabled on the Crossbar"},
        {{"DevDravik", 9084}, 9291, "CEX0 Frequency:"},
        {{"DevDravik", 9084}, 9294, "Hz"},
        {{"DevDravik", 9084}, 9295, "100.0000"},
        {{"DevDravik", 9086}, 9285, "CEX1 is Not Enabled on the Crossbar"},
        {{"DevDravik", 9086}, 9291, "CEX1 Frequency:"},
        {{"DevDravik", 9086}, 9294, "Hz"},
        {{"DevDravik", 9086}, 9295, "100.0000"},
        {{"DevDravik", 9088}, 9116, "24500000"},
        {{"DevDravik", 9088}, 9120, "996"},
        {{"DevDravik", 9088}, 9122, "0"},
        {{"DevDravik", 9088}, 9125, "0"},
        {{"DevDravik", 9090}, 9116, "24500000"},
        {{"DevDravik", 9092}, 9121, "24500000"},
        {{"DevDravik", 9092}, 9242, "Timer 3 does not overflow at 25 ms, NOT Configured Properly"},
        {{"DevDravik", 9092}, 9311, "SMBus is Disabled on the Crossbar"},
        {{"DevDravik", 9092}, 9311, "SMBus is Enabled on the Crossbar"},
        {{"DevDravik", 9092}, 9313, "SMBus Interrupt is Disabled"},
        {{"DevDravik", 9092}, 9313, "SMBus Interrupt is Enabled"},
        {{"DevDravik", 9092}, 9323, "Minimum SCL Low Time is 1228.8000 ms"},
        {{"DevDravik", 9093}, 9116, "24500000"},
        // Elvrin
        {{"DevElvrin", 11533}, 11513, "24500000"},
        {{"DevElvrin", 11534}, 11513, "24500000"},
        {{"DevElvrin", 11534}, 11532, "P0.3 for EXTCLK is Analog and Not Skipped: NOT Configured Properly"},
        {{"DevElvrin", 11534}, 11532, "P0.3 for EXTCLK is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevElvrin", 11668}, 11622, "8166666"},
        {{"DevElvrin", 11668}, 11652, "Timer 0 Interrupt is Disabled"},
        {{"DevElvrin", 11668}, 11652, "Timer 0 Interrupt is Enabled"},
        {{"DevElvrin", 11668}, 11658, "/INT0 is on P0.0"},
        {{"DevElvrin", 11669}, 11621, "12250000"},
        {{"DevElvrin", 11669}, 11622, "8166666"},
        {{"DevElvrin", 11669}, 11653, "Timer 1 Interrupt is Disabled"},
        {{"DevElvrin", 11669}, 11653, "Timer 1 Interrupt is Enabled"},
        {{"DevElvrin", 11669}, 11659, "/INT1 is on P0.0"},
        {{"DevElvrin", 11670}, 11623, "8166666"},
        {{"DevElvrin", 11670}, 11654, "Timer 2 Interrupt is Disabled"},
        {{"DevElvrin", 11670}, 11654, "Timer 2 Interrupt is Enabled"},
        {{"DevElvrin", 11670}, 11660, "Timer 2 will NOT overflow at 25 ms"},
        {{"DevElvrin", 11670}, 11661, "8166666"},
        {{"DevElvrin", 11671}, 11620, "24500000"},
        {{"DevElvrin", 11672}, 11620, "24500000"},
        {{"DevElvrin", 11689}, 11622, "24500000"},
        {{"DevElvrin", 11689}, 11673, "Timer 2 does not overflow at 25 ms, NOT Configured Properly"},
        {{"DevElvrin", 11689}, 11679, "SMBus is Disabled on the Crossbar"},
        {{"DevElvrin", 11689}, 11679, "SMBus is Enabled on the Crossbar"},
        {{"DevElvrin", 11689}, 11681, "SMBus Interrupt is Disabled"},
        {{"DevElvrin", 11689}, 11681, "SMBus Interrupt is Enabled"},
        {{"DevElvrin", 11689}, 11688, "Minimum SCL Low Time is 1228.8000 ms"},
        {{"DevElvrin", 11699}, 11621, "24500000"},
        {{"DevElvrin", 11699}, 11697, "UART0 Interrupt is Disabled"},
        {{"DevElvrin", 11699}, 11697, "UART0 Interrupt is Enabled"},
        {{"DevElvrin", 11699}, 11698, "UART0 is Disabled on the Crossbar"},
        {{"DevElvrin", 11699}, 11698, "UART0 is Enabled on the Crossbar"},
        {{"DevElvrin", 11747}, 11704, "PCA0 Interrupt is Disabled"},
        {{"DevElvrin", 11747}, 11704, "PCA0 Interrupt is Enabled"},
        {{"DevElvrin", 11748}, 11725, "CEX0 is Not Enabled on the Crossbar"},
        {{"DevElvrin", 11748}, 11731, "CEX0 Frequency:"},
        {{"DevElvrin", 11748}, 11734, "Hz"},
        {{"DevElvrin", 11748}, 11735, "100.0000"},
        {{"DevElvrin", 11749}, 11725, "CEX1 is Not Enabled on the Crossbar"},
        {{"DevElvrin", 11749}, 11731, "CEX1 Frequency:"},
        {{"DevElvrin", 11749}, 11734, "Hz"},
        {{"DevElvrin", 11749}, 11735, "100.0000"},
        {{"DevElvrin", 11750}, 11725, "CEX2 is Not Enabled on the Crossbar"},
        {{"DevElvrin", 11750}, 11731, "CEX2 Frequency:"},
        {{"DevElvrin", 11750}, 11734, "ms"},
        {{"DevElvrin", 11750}, 11735, "1020000.0"},
        {{"DevElvrin", 11752}, 11741, "24500000"},
        {{"DevElvrin", 11754}, 11620, "24500000"},
        {{"DevElvrin", 11754}, 11700, "24500000"},
        {{"DevElvrin", 11754}, 11701, "24500000"},
        {{"DevElvrin", 11754}, 11702, "2990"},
        {{"DevElvrin", 11776}, 11757, "Comparator0 Falling Interrupt is Disabled"},
        {{"DevElvrin", 11776}, 11757, "Comparator0 Falling Interrupt is Enabled"},
        {{"DevElvrin", 11776}, 11766, "Comparator0 Rising Interrupt is Disabled"},
        {{"DevElvrin", 11776}, 11766, "Comparator0 Rising Interrupt is Enabled"},
        {{"DevElvrin", 11776}, 11769, "CP0 is Disabled on the Crossbar"},
        {{"DevElvrin", 11776}, 11769, "CP0 is Enabled on the Crossbar"},
        {{"DevElvrin", 11776}, 11770, "CP0A is Disabled on the Crossbar"},
        {{"DevElvrin", 11776}, 11770, "CP0A is Enabled on the Crossbar"},
        {{"DevElvrin", 11776}, 11772, "Pin is Analog and Not Skipped: NOT Configured Properly"},
        {{"DevElvrin", 11776}, 11772, "Pin is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevElvrin", 11776}, 11773, "Pin is Analog and Not Skipped: NOT Configured Properly"},
        {{"DevElvrin", 11776}, 11773, "Pin is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevElvrin", 11782}, 11781, "Comparator0 is Disabled"},
        {{"DevElvrin", 11782}, 11781, "Comparator0 is Enabled"},
        {{"DevElvrin", 11787}, 11786, "P0.0 is Analog and Not Skipped for VREF: NOT Configured Properly"},
        {{"DevElvrin", 11787}, 11786, "P0.0 is Digital and Not Skipped for VREF: NOT Configured Properly"},
        {{"DevElvrin", 11811}, 11673, "P0.6 is NOT Skipped For CNVSTR: NOT Configured Properly"},
        {{"DevElvrin", 11811}, 11772, "Pin is Analog and Not Skipped: NOT Configured Properly"},
        {{"DevElvrin", 11811}, 11772, "Pin is Digital and Not Skipped: NOT Configured Properly"},
        {{"DevElvrin", 11811}, 11794, "ADC conversion initiated:"},
        {{"DevElvrin", 11811}, 11795, "and lasts 3 SARs clocks, followed by conversion."},
        {{"DevElvrin", 11811}, 11796, "24500000"},
        {{"DevElvrin", 11811}, 11800, "ADC0 Interrupt is Disabled"},
        {{"DevElvrin", 11811}, 11800, "ADC0 Interrupt is Enabled"},
        {{"DevElvrin", 11811}, 11801, "ADC0 Window Interrupt is Disabled"},
        {{"DevElvrin", 11811}, 11801, "ADC0 Window Interrupt is Enabled"},
        {{"DevElvrin", 11812}, 11620, "24500000"},
    };
    // A row that fails does not stop the others, so one run lists all texts that are too wide,
    // each with its template, control and wording.
    for (const Case& c : cases)
        EXPECT_TRUE(HoldsText(c.page, c.control, c.text)) << Where(c.page).toStdString() << " control " << c.control << " " << c.text;
}

} // namespace
