// Every positioned dialog template of every built family module, shown as real widgets offscreen:
// one caption size per page, every check box and radio caption whole on its template row, no two
// of them overlapping, no two static texts drawn into or against each other, nothing outside the
// page.
#include "Module.h"
#include "QtHost.h"
#include "WidgetTree.h"
#include "afxdoc.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The family modules, loaded once; the toolkit starts with the first page shown.
struct Session {
    CWinApp app;
    Session() {
        // Each module's entries register its resources; the Abrel module serves two families.
        for (const QString& file : QDir(MODULE_DIR).entryList({"Dev*.so"}, QDir::Files)) {
            HMODULE m = LoadLibrary(QDir(MODULE_DIR).filePath(file).toUtf8().constData());
            if (!m) continue;
            const QString family = file.mid(3, file.size() - 6);
            for (QString entry : {"Init" + family + "DLL", QString("InitBriskoDLL")})
                if (auto* init = reinterpret_cast<void (*)()>(GetProcAddress(m, entry.toUtf8().constData()))) init();
        }
    }
};

Session& TheSession() {
    static Session s;
    return s;
}

void StartToolkit() {
    static int argc = 1;
    static char name[] = "page_layout_tests";
    static char* argv[] = {name, nullptr};
    qthost::InitApplication(argc, argv);
    CHost::Set(&qthost::Host());
}

// A template shown as a dialog of its own, without its page class.
class CTemplateView : public CDialog {
public:
    CTemplateView(UINT id, CResourceModule* module) : CDialog(id) { m_pModule = module; }
    bool Create() { return CreateFromTemplate(nullptr, WndKind::Dialog); }
};

struct Shown {
    std::string module;
    UINT id;
};

bool Positioned(const DlgTemplate& t) {
    for (const DlgItem& i : t.items)
        if (i.x >= 0) return true;
    return false;
}

std::vector<Shown> Templates() {
    TheSession();
    std::vector<Shown> out;
    for (CResourceModule* m : CResourceModule::Registered())
        for (UINT id : m->DialogIds())
            if (Positioned(*m->FindDialog(id))) out.push_back({m->Name().c_str(), id});
    return out;
}

CResourceModule* ModuleNamed(const std::string& name) {
    for (CResourceModule* m : CResourceModule::Registered())
        if (name == m->Name().c_str()) return m;
    return nullptr;
}

QString Where(const Shown& s) { return QString("%1 dialog %2").arg(s.module.c_str()).arg(s.id); }

// The runs of non-blank characters of a static text as the label draws them, in its parent's
// coordinates: each line placed by the label's alignment, lines stacked and centred as a block.
std::vector<QRect> InkRuns(const QLabel* l) {
    std::vector<QRect> runs;
    if (l->text().isEmpty() || !l->pixmap().isNull()) return runs;
    const QFontMetrics fm(l->font());
    const QStringList lines = l->text().split('\n');
    const QRect box = l->contentsRect().translated(l->pos());
    const int blockCy = int(lines.size()) * fm.height();
    const Qt::Alignment a = l->alignment();
    int top = a & Qt::AlignTop ? box.top() : a & Qt::AlignBottom ? box.bottom() + 1 - blockCy : box.top() + (box.height() - blockCy) / 2;
    for (const QString& line : lines) {
        const int width = fm.horizontalAdvance(line);
        const int left = a & Qt::AlignHCenter ? box.left() + (box.width() - width) / 2
                         : a & Qt::AlignRight ? box.right() + 1 - width
                                              : box.left();
        for (int i = 0; i < line.size();) {
            if (line[i].isSpace()) {
                ++i;
                continue;
            }
            int end = i;
            while (end < line.size() && !line[end].isSpace()) ++end;
            runs.emplace_back(left + fm.horizontalAdvance(line.left(i)), top, fm.horizontalAdvance(line.mid(i, end - i)), fm.height());
            i = end;
        }
        top += fm.height();
    }
    return runs;
}

bool IsCaptioned(const QAbstractButton* b) {
    return (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b)) && !b->text().isEmpty();
}

// What is wrong with a page's widgets, one line each.
QStringList Faults(const Shown& shown) {
    StartToolkit();
    CResourceModule* module = ModuleNamed(shown.module);
    CResourceScope scope(module);
    CTemplateView view(shown.id, module);
    if (!view.Create()) return {"not created"};
    QStringList faults;
    {
        qthost::WidgetTree tree(view.m_hWnd);
        QWidget* page = tree.Dialog()->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        std::set<qreal> sizes;
        std::vector<std::pair<const DlgItem*, QAbstractButton*>> boxes;
        std::vector<std::pair<const DlgItem*, QLabel*>> labels;
        for (auto& c : view.m_hWnd->children) {
            QWidget* w = tree.Widget(c.get());
            if (!w || !c->visible) continue;
            QString name = QString("control %1 \"%2\"").arg(c->id).arg(qthost::ToQt(c->text));
            if (qobject_cast<QLabel*>(w) || qobject_cast<QGroupBox*>(w) || qobject_cast<QCheckBox*>(w) ||
                qobject_cast<QRadioButton*>(w))
                sizes.insert(w->font().pointSizeF());
            if (!page->rect().contains(w->geometry()))
                faults << QString("%1 at %2,%3 %4x%5 lies outside the page of %6x%7")
                              .arg(name).arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height())
                              .arg(page->width()).arg(page->height());
            if (auto* l = qobject_cast<QLabel*>(w); l && c->item && c->item->x >= 0) labels.emplace_back(c->item, l);
            auto* b = qobject_cast<QAbstractButton*>(w);
            if (!b || !IsCaptioned(b)) continue;
            // Only a multi-line box breaks its caption into lines, at blanks.
            const bool broken = b->text() != qthost::ToQt(c->text);
            if (broken && (!(c->style & BS_MULTILINE) || QString(b->text()).replace('\n', ' ') != QString(qthost::ToQt(c->text)).replace('\n', ' ')))
                faults << name + " is shown as \"" + b->text() + "\"";
            if (b->sizeHint().width() > b->width() || b->sizeHint().height() > b->height())
                faults << QString("%1 needs %2x%3 pixels, has %4x%5").arg(name).arg(b->sizeHint().width()).arg(b->sizeHint().height()).arg(b->width()).arg(b->height());
            const DlgItem* item = c->item;
            if (!item || item->x < 0) continue;
            boxes.emplace_back(item, b);
            double dx, dy;
            qthost::DluSize(view.GetTemplate(), dx, dy);
            const int middle = int(item->y * dy) + int(item->cy * dy) / 2;
            if (b->x() < int(item->x * dx) - 1)
                faults << QString("%1 reaches left of its template box (%2, not %3)").arg(name).arg(b->x()).arg(int(item->x * dx));
            if (std::abs(b->y() + b->height() / 2 - middle) > 1)
                faults << QString("%1 moved off its row (%2, not %3)").arg(name).arg(b->y() + b->height() / 2).arg(middle);
        }
        if (sizes.size() > 1) {
            QStringList list;
            for (qreal s : sizes) list << QString::number(s);
            faults << "captions in " + list.join(", ") + " pt";
        }
        // Boxes the template stacks on each other take turns; any others stay apart.
        auto placed = [](const DlgItem* i) { return QRect(i->x, i->y, i->cx, i->cy); };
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
                const QString a = labels[i].second->text(), b = labels[j].second->text();
                if (a == b || a.contains('\n') || b.contains('\n')) continue;
                if (placed(labels[i].first) == placed(labels[j].first)) continue;
                bool meet = false;
                for (const QRect& a : InkRuns(labels[i].second))
                    for (const QRect& b : InkRuns(labels[j].second)) meet = meet || a.adjusted(-2, 0, 2, 0).intersects(b);
                if (meet)
                    faults << QString("the text \"%1\" runs into \"%2\"").arg(labels[i].second->text(), labels[j].second->text());
            }
    }
    view.DestroyWindow();
    return faults;
}

// The caption a control of a template shows as a real widget.
QString ShownCaption(const Shown& shown, UINT control) {
    StartToolkit();
    CResourceModule* module = ModuleNamed(shown.module);
    CResourceScope scope(module);
    CTemplateView view(shown.id, module);
    if (!view.Create()) return "(no dialog)";
    QString text = "(no control)";
    {
        qthost::WidgetTree tree(view.m_hWnd);
        for (auto& c : view.m_hWnd->children)
            if (auto* b = c->id == control ? qobject_cast<QAbstractButton*>(tree.Widget(c.get())) : nullptr) text = b->text();
    }
    view.DestroyWindow();
    return text;
}

// Captions that once wrapped or shrank while their neighbours did not: one line, as written.
TEST(PageLayout, NamedCaptionsShowOnOneLine) {
    TheSession();
    struct Case {
        Shown page;
        UINT control;
        const char* text;
    };
    const Case cases[] = {
        {{"DevAbrel", 23094}, 23537, "Enable Crossbar"},
        {{"DevAbrel", 23054}, 23537, "Enable Crossbar"},
        {{"DevAbrel", 23094}, 23534, "SMBus"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShownCaption(c.page, c.control).toStdString(), c.text) << Where(c.page).toStdString();
}

// The width a text box or static text gives its text, in pixels, and the rest of its width
// (frame and margins); -1: neither.
int TextRoom(QWidget* w, int& rest) {
    if (auto* l = qobject_cast<QLabel*>(w)) {
        rest = l->width() - l->contentsRect().width();
        return l->contentsRect().width();
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        QStyleOptionFrame opt;
        opt.initFrom(e);
        opt.rect = e->rect();
        opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
        const QMargins m = e->textMargins();
        const int room = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).width() - m.left() - m.right();
        rest = e->width() - room;
        return room;
    }
    return -1;
}

// Whether a static text or text box of a template holds a text that its page writes into it
// later, in the sheet: on the default screen a sheet shows its pages at about 0.94 of the
// template's width (frames and margins keep their size).
bool HoldsText(const Shown& shown, UINT control, const char* text) {
    StartToolkit();
    CResourceModule* module = ModuleNamed(shown.module);
    CResourceScope scope(module);
    CTemplateView view(shown.id, module);
    if (!view.Create()) return false;
    bool holds = false;
    view.SetDlgItemText(int(control), text);
    {
        qthost::WidgetTree tree(view.m_hWnd);
        for (auto& c : view.m_hWnd->children)
            if (QWidget* w = c->id == control ? tree.Widget(c.get()) : nullptr) {
                int rest = 0;
                const int room = TextRoom(w, rest);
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
    struct Case {
        Shown page;
        UINT control;
        const char* text;
    };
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
    for (const Case& c : cases) EXPECT_TRUE(HoldsText(c.page, c.control, c.text)) << Where(c.page).toStdString() << " " << c.text;
}

TEST(PageLayout, EveryTemplateShowsItsCaptionsWholeInOneSizeAndNothingOutside) {
    const std::vector<Shown> shown = Templates();
    EXPECT_GE(shown.size(), 100u) << "family modules in " MODULE_DIR;
    for (const Shown& s : shown) {
        QStringList faults = Faults(s);
        EXPECT_TRUE(faults.isEmpty()) << Where(s).toStdString() << ":\n  " << faults.join("\n  ").toStdString();
    }
}

// The same for Forsk, Galmor, Hennik, Jastel and Kovrin: the longest status texts, the rates with
// the most digits at each family's fastest clock and the SCL low times at a slow one.
TEST(PageLayout, LongestStatusTextsFitTheirLabelsB) {
    TheSession();
    struct Case {
        Shown page;
        UINT control;
        const char* text;
    };
    const Case cases[] = {
        // Forsk: SYSCLK up to 49000000 (internal oscillator times two).
        {{"DevForsk", 12416}, 12240, "ADC0 Interrupt is Disabled"},
        {{"DevForsk", 12416}, 12236, "49000000"},
        {{"DevForsk", 12416}, 12242, "2048"},
        {{"DevForsk", 12416}, 12245, "19140.625"},
        {{"DevForsk", 12416}, 12244, "21915.734"},
        {{"DevForsk", 12417}, 12079, "49000000"},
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
    for (const Case& c : cases) EXPECT_TRUE(HoldsText(c.page, c.control, c.text)) << Where(c.page).toStdString() << " " << c.control << " " << c.text;
}

} // namespace
