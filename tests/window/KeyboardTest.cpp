// The keyboard in the real program's sheets, as a user works them without a mouse. Each case runs
// the program in a child process (see ProgramDriver.h) and opens a part through the New Project
// dialog.
//
// - One part per family: every sheet of its Peripherals menu, every page of it, walked with Tab and
//   with Shift+Tab. Every enabled, shown control of the page is reached (a radio group once, on its
//   checked button), each once, in the order of the page's layout (no control comes after one it
//   stands above in the same column, or left of on the same row, and the walk goes back up into no
//   column it has left within a band), then the sheet's buttons and back to the tab bar; Shift+Tab
//   walks the same way back. Ctrl+Tab from the page's first stop turns to the next page and leaves
//   the focus on the tab bar; a sheet opens with the focus on its first page, not on a push button.
// - The pages where a user met alternating half-columns are read a column at a time, and so is
//   the SMBus page of every family with one.
// - After a page turn by Ctrl+Tab or a click on its tab, Enter OKs the sheet (and opens nothing).
// - With a combo or list box focused, Alt and Ctrl keys with characters change nothing, and Ctrl+Tab,
//   Ctrl+Shift+Tab, Ctrl+PgDn and Ctrl+PgUp turn the pages.
// - The low-resolution crossbar page at 1024 x 768: every pin and signal reached by Tab and the
//   scroll bars' keys. Enter in an editable list just reached by Tab OKs the sheet.
// - F10 with a menu open closes it.
#include "ProgramDriver.h"
#include "WidgetTree.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

using namespace program_driver;

namespace {

// ---------------------------------------------------------------------------------------------
// Inside the program

QDialog* ActiveDialog() { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }

QWidget* Focus() { return QApplication::focusWidget(); }

// The control a widget belongs to (an editable combo box for its text field), or the widget.
QWidget* ControlOf(QWidget* w) {
    for (QWidget* x = w; x; x = x->parentWidget())
        if (WndState* s = qthost::StateOf(x)) return s->kind == WndKind::Page ? w : x;
    return w;
}

QString Name(QWidget* w) {
    if (!w) return "nothing";
    if (qobject_cast<QTabBar*>(w)) return "the tab bar";
    if (WndState* s = qthost::StateOf(w)) return QString("control %1 \"%2\"").arg(s->id).arg(qthost::ToQt(s->text));
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return "\"" + b->text() + "\"";
    return w->metaObject()->className();
}

// A key the user presses; what it opens over the dialog is a fault (found from the loop that
// window runs, as the key does not come back while it is open).
void Key(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    QWidget* dialog = QApplication::activeModalWidget();
    const QString what = QKeySequence(modifiers | key).toString() + " in " + Name(ControlOf(Focus()));
    QTimer watch;
    watch.setInterval(300);
    QObject::connect(&watch, &QTimer::timeout, [dialog, what] {
        QWidget* now = QApplication::activeModalWidget();
        if (!now || now == dialog) return;
        auto* box = qobject_cast<QMessageBox*>(now);
        Fail((what + " opens " + (box ? "the message " + box->text() : now->windowTitle())).toStdString());
    });
    watch.start();
    QTest::sendKeyEvent(QTest::Click, Focus() ? Focus() : dialog, key, text, modifiers);
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const char ascii = QTest::keyToAscii(key);
    Key(key, ascii ? QString(QChar::fromLatin1(ascii)) : QString(), modifiers);
}

// A push button of a page or dialog (not one of the sheet's own): Enter on it presses it.
bool IsPagePushButton(QWidget* w) {
    auto* b = qobject_cast<QPushButton*>(w);
    return b && !b->isCheckable() && qthost::StateOf(w) && qthost::StateOf(w)->parent->kind != WndKind::Sheet;
}

// The controls the keyboard must reach, as the user sees them: buttons (check boxes and radio
// buttons too), text boxes, combo and list boxes, sliders and scroll bars.
bool IsStop(QWidget* w) {
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
           qobject_cast<QComboBox*>(w) || qobject_cast<QListWidget*>(w) || qobject_cast<QAbstractSlider*>(w);
}

// What Tab (or Shift+Tab) reaches from the focus, up to the widget it starts from; `closed` when it
// came back there.
std::vector<QWidget*> Cycle(bool forward, bool& closed) {
    QWidget* from = Focus();
    std::vector<QWidget*> seen;
    closed = false;
    for (int n = 0; n < 400 && !closed; ++n) {
        forward ? Press(Qt::Key_Tab) : Press(Qt::Key_Backtab, Qt::ShiftModifier);
        if (Focus() == from)
            closed = true;
        else
            seen.push_back(ControlOf(Focus()));
    }
    return seen;
}

// What a text, combo or list box shows.
QString Shows(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText() + " " + QString::number(qthost::StateOf(w)->curSel);
    if (auto* l = qobject_cast<QListWidget*>(w)) return QString::number(l->currentRow()) + " " + QString::number(qthost::StateOf(w)->curSel);
    return {};
}

// Alt (and, in a combo or list box, Ctrl but for a text field's editing commands) with characters
// that the box would take: a digit, a letter, and the first character of each item. Each key on its
// own, not typed on to the one before.
QString ModifiedKeysChange(QWidget* w) {
    const bool box = !qobject_cast<QLineEdit*>(w);
    auto* combo = qobject_cast<QComboBox*>(w);
    const bool textField = combo && combo->isEditable();
    QString keys = "p1";
    if (WndState* s = qthost::StateOf(w))
        for (const CString& item : s->items)
            if (QString first = qthost::ToQt(item).left(1).toLower(); !first.isEmpty() && !keys.contains(first)) keys += first;
    QApplication::setKeyboardInputInterval(0);
    const QString before = Shows(w);
    for (Qt::KeyboardModifier m : {Qt::AltModifier, Qt::ControlModifier}) {
        if (m == Qt::ControlModifier && !box) break; // Ctrl keys edit text (copy, paste ...)
        for (QChar ch : keys) {
            // An editable list's text field keeps its editing commands.
            if (m == Qt::ControlModifier && textField && QString("acvxz").contains(ch)) continue;
            QTest::qSleep(2);
            Key(Qt::Key(ch.toUpper().unicode()), QString(ch), m);
            if (Shows(w) != before) return QString(m == Qt::AltModifier ? "Alt+" : "Ctrl+") + ch.toUpper();
        }
    }
    return {};
}

// What is wrong with the keyboard on the shown page (of a sheet, `tabs` set) or dialog, one line
// each. The walk starts on the tab bar or, in a dialog, on the focus.
std::vector<std::string> PageFaults(QDialog* d, QTabWidget* tabs) {
    std::vector<std::string> faults;
    auto fault = [&](const QString& what) { faults.push_back(what.toStdString()); };
    QWidget* page = tabs ? tabs->currentWidget() : d;
    if (tabs) tabs->tabBar()->setFocus(Qt::TabFocusReason);
    bool closedForward = false, closedBack = false;
    const std::vector<QWidget*> forward = Cycle(true, closedForward);
    const std::vector<QWidget*> back = Cycle(false, closedBack);
    if (!closedForward) fault("Tab never comes back to " + QString(tabs ? "the tab bar" : "the first control"));
    if (!closedBack) fault("Shift+Tab never comes back");
    if (closedForward && closedBack && !std::equal(forward.begin(), forward.end(), back.rbegin(), back.rend()))
        fault("Shift+Tab does not walk back the way Tab went");

    // Page controls first, then the sheet's buttons as they stand, left to right.
    std::vector<QWidget*> onPage, buttons, sheetButtons;
    std::set<QWidget*> once;
    for (QWidget* w : forward) {
        if (!once.insert(w).second) fault(Name(w) + " is reached twice");
        if (page->isAncestorOf(w))
            (buttons.empty() ? onPage : buttons).push_back(w);
        else if (tabs && !tabs->isAncestorOf(w) && qobject_cast<QPushButton*>(w))
            buttons.push_back(w);
        else
            fault("Tab reaches " + Name(w) + (buttons.empty() ? " outside the page" : " after the sheet's buttons"));
    }
    if (tabs) {
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (!tabs->isAncestorOf(b) && b->isVisibleTo(d) && b->isEnabled()) sheetButtons.push_back(b);
        std::sort(sheetButtons.begin(), sheetButtons.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        if (buttons != sheetButtons) fault("after the page Tab does not reach the sheet's buttons left to right");
    }

    // Every usable control once, a radio group once on its checked button.
    std::map<WndState*, std::vector<QWidget*>> groups; // by the group's first button
    for (QWidget* w : page->findChildren<QWidget*>()) {
        WndState* s = qthost::StateOf(w);
        if (!s || !IsStop(w) || !w->isVisibleTo(d) || !w->isEnabled()) continue;
        if (s->IsRadio()) {
            groups[afxuser::RadioGroup(s).front()].push_back(w);
        } else if (!once.count(w)) {
            fault(Name(w) + " is never reached");
        }
    }
    for (auto& [first, members] : groups) {
        std::vector<QWidget*> reached, checked;
        for (QWidget* w : members) {
            if (once.count(w)) reached.push_back(w);
            if (qthost::StateOf(w)->check == BST_CHECKED) checked.push_back(w);
        }
        if (reached.empty())
            fault("the radio group of " + Name(members.front()) + " is never reached");
        else if (reached.size() > 1)
            fault("the radio group of " + Name(members.front()) + " is " + QString::number(reached.size()) + " stops");
        else if (!checked.empty() && reached.front() != checked.front())
            fault("the radio group's stop is " + Name(reached.front()) + ", not its checked " + Name(checked.front()));
    }

    // Alt and Ctrl keys change no box that takes text or chooses an item.
    for (QWidget* w : onPage) {
        auto* e = qobject_cast<QLineEdit*>(w);
        if (!(e && !e->isReadOnly()) && !qobject_cast<QComboBox*>(w) && !qobject_cast<QListWidget*>(w)) continue;
        w->setFocus(Qt::TabFocusReason);
        if (const QString key = ModifiedKeysChange(w); !key.isEmpty()) fault(key + " changes " + Name(w));
    }

    // The order of the layout: nothing comes after a control it stands above in the same column, or
    // left of on the same row.
    auto rect = [page](QWidget* w) { return QRect(w->mapTo(page, QPoint(0, 0)), w->size()); };
    for (size_t i = 0; i < onPage.size(); ++i)
        for (size_t j = i + 1; j < onPage.size(); ++j) {
            const QRect a = rect(onPage[i]), b = rect(onPage[j]);
            const bool column = b.left() < a.right() && a.left() < b.right();
            const bool row = b.center().y() >= a.top() && b.center().y() <= a.bottom() && a.center().y() >= b.top() &&
                             a.center().y() <= b.bottom();
            if (column && b.bottom() < a.top())
                fault(Name(onPage[j]) + " comes after " + Name(onPage[i]) + " but stands above it");
            else if (row && b.right() < a.left())
                fault(Name(onPage[j]) + " comes after " + Name(onPage[i]) + " but stands left of it on its row");
        }

    // A column at a time: within a band the walk comes back into no column it has left for one beside
    // it. Columns are those of the layout where the controls part: of the boxes or controls in the
    // innermost box that holds them all. Such a return goes back up beside what it leaves (the next
    // row of a grid starts under it); the band would end only at something spanning both columns.
    // A control on its box's title row heads no column of the box: it is read with the title.
    std::map<WndState*, QWidget*> widgetOf;
    for (QWidget* w : page->findChildren<QWidget*>())
        if (WndState* s = qthost::StateOf(w)) widgetOf.emplace(s, w);
    std::vector<std::vector<WndState*>> boxes; // of each stop, outermost first, ending with the stop
    for (QWidget* w : onPage) {
        std::vector<WndState*> chain;
        for (WndState* s = qthost::StateOf(w); s; s = s->groupBox) chain.insert(chain.begin(), s);
        boxes.push_back(chain);
    }
    auto parts = [&](std::initializer_list<size_t> stops) {
        size_t shared = 0;
        for (bool same = true; same; ++shared)
            for (size_t n : stops)
                same = same && shared + 1 < boxes[n].size() && boxes[n][shared] == boxes[*stops.begin()][shared];
        std::vector<QRect> out;
        for (size_t n : stops) out.push_back(rect(widgetOf.count(boxes[n][shared - 1]) ? widgetOf[boxes[n][shared - 1]] : onPage[n]));
        return out;
    };
    auto beside = [](const QRect& a, const QRect& b) { return b.right() < a.left() || a.right() < b.left(); };
    std::vector<QRect> shown;
    for (auto& [s, w] : widgetOf)
        if (w->isVisibleTo(d)) shown.push_back(rect(w));
    // Something spanning two columns between an upper and a lower part of one of them.
    auto parted = [&](const QRect& upper, const QRect& lower, const QRect& other) {
        return std::any_of(shown.begin(), shown.end(), [&](const QRect& s) {
            return s.top() > upper.bottom() && s.bottom() < lower.top() && !beside(s, upper) && !beside(s, other);
        });
    };
    auto onTitleRow = [&](size_t n) {
        WndState* box = qthost::StateOf(onPage[n])->groupBox;
        if (!box || !widgetOf.count(box)) return false;
        return rect(onPage[n]).center().y() < rect(widgetOf[box]).top() + widgetOf[box]->fontMetrics().height();
    };
    for (size_t k = 2; k < onPage.size(); ++k) {
        bool back = false;
        for (size_t j = 1; j < k && !back; ++j)
            for (size_t i = 0; i < j && !back; ++i) {
                if (onTitleRow(i)) continue;
                const std::vector<QRect> r = parts({i, j, k});
                const QRect &a = r[0], &b = r[1], &c = r[2];
                const bool row = b.center().y() >= c.top() && b.center().y() <= c.bottom() && c.center().y() >= b.top() &&
                                 c.center().y() <= b.bottom();
                if (!beside(b, c) || c.top() > b.bottom() || row || beside(a, c) || !beside(a, b) || parted(a, c, b))
                    continue;
                back = true;
                fault(Name(onPage[k]) + " goes back up into the column of " + Name(onPage[i]) + " after " +
                      Name(onPage[j]) + " beside it");
            }
    }
    return faults;
}

// Every page of the open sheet (or the dialog), in turn by Ctrl+Tab from the page's first stop.
std::vector<std::string> SheetFaults(QDialog* d) {
    std::vector<std::string> faults;
    auto* tabs = d->findChild<QTabWidget*>();
    const QString sheet = d->windowTitle();
    auto add = [&](const QString& where, const std::vector<std::string>& more) {
        for (const std::string& f : more) faults.push_back((sheet + " > " + where).toStdString() + ": " + f);
    };
    if (!tabs) {
        add("the dialog", PageFaults(d, nullptr));
        return faults;
    }
    if (IsPagePushButton(Focus()) || !(tabs->currentWidget()->isAncestorOf(Focus()) || Focus() == tabs->tabBar()))
        add(tabs->tabText(tabs->currentIndex()), {"the sheet opens with the focus on " + Name(Focus()).toStdString()});
    for (int n = 0; n < tabs->count(); ++n) {
        const int at = tabs->currentIndex();
        const QString caption = tabs->tabText(at);
        add(caption, PageFaults(d, tabs));
        if (tabs->count() == 1) break;
        Press(Qt::Key_Tab);
        const QString from = Name(Focus());
        Press(Qt::Key_Tab, Qt::ControlModifier);
        if (tabs->currentIndex() != (at + 1) % tabs->count())
            add(caption, {"Ctrl+Tab from " + from.toStdString() + " does not turn the page"});
        else if (Focus() != tabs->tabBar())
            add(tabs->tabText(tabs->currentIndex()), {"after Ctrl+Tab the focus is on " + Name(Focus()).toStdString()});
        if (tabs->currentIndex() == at) break;
    }
    return faults;
}

// The New Project dialog answered with a family and a part (the family's first when none is named).
Driver::Named NewPart(const QString& family, const QString& part) {
    return {"the New Project dialog", [=] {
                QDialog* d = ActiveDialog();
                if (!d || d->windowTitle() != "New Project") return false;
                QList<QListWidget*> lists = d->findChildren<QListWidget*>();
                std::sort(lists.begin(), lists.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
                if (lists.size() != 2) Fail("the New Project dialog has no family and part lists");
                QList<QListWidgetItem*> f = lists[0]->findItems(family, Qt::MatchExactly);
                if (f.isEmpty()) Fail("no family " + family.toStdString());
                lists[0]->setCurrentItem(f.front());
                QList<QListWidgetItem*> p = part.isEmpty() ? QList<QListWidgetItem*>{lists[1]->item(0)}
                                                           : lists[1]->findItems(part, Qt::MatchExactly);
                if (p.isEmpty() || !p.front()) Fail("no part " + part.toStdString());
                lists[1]->setCurrentItem(p.front());
                for (QPushButton* b : d->findChildren<QPushButton*>())
                    if (b->text() == "OK") QTimer::singleShot(0, b, &QAbstractButton::click);
                return true;
            }};
}

Driver::Named PartWindow() {
    return {"the part window", [] { return !QApplication::activeModalWidget() && PartWindows().size() == 1; }};
}

// The open dialog, once it is the active window.
QDialog* Shown() {
    QDialog* d = ActiveDialog();
    if (!d) return nullptr;
    if (!d->isActiveWindow()) {
        d->activateWindow();
        return nullptr;
    }
    return Focus() && d->isAncestorOf(Focus()) ? d : nullptr;
}

Driver::Named Closed() {
    return {"the sheet closed", [] { return !QApplication::activeModalWidget(); }};
}

Driver::Named ExitProgram() { return Choose("File", "Exit"); }

// ---------------------------------------------------------------------------------------------
// Every sheet of one part per family

struct FamilyPart {
    const char* family;
    const char* part; // null: the family's first part
};

// The parts named where a user met the faults; the first part elsewhere.
const FamilyPart kFamilies[] = {
    {"Abrel", nullptr},   {"Brisko", nullptr},  {"Calvet", nullptr},   {"Dunmar", nullptr},
    {"Erwold", nullptr},  {"Faskin", nullptr},  {"Gorvan", nullptr},   {"Helvik", nullptr},
    {"Imbral", nullptr},  {"Jorvek", nullptr},  {"Kelmar", nullptr},   {"Lorvin", "Lorvin01-GU/IU"},
    {"Marrek", nullptr},  {"Nalvor", nullptr},  {"Ostrel", "Ostrel01"}, {"Parvik", "Parvik01"},
    {"Quenmar", nullptr}, {"Rivask", nullptr},  {"Solvek", nullptr},   {"Tarven", "Tarven05"},
    {"Ulvric", nullptr},  {"Vantor", nullptr},  {"Wendal", nullptr},   {"Yelvik", nullptr},
    {"Zorvan", nullptr},  {"Ambrek", nullptr},  {"Belvor", nullptr},   {"Corvish", nullptr},
    {"Dravik", nullptr},  {"Elvrin", nullptr},  {"Forsk", nullptr},    {"Galmor", "Galmor03"},
    {"Hennik", nullptr},  {"Isvar", nullptr},   {"Jastel", nullptr},   {"Kovrin", "Kovrin01"},
};

void PrintTo(const FamilyPart& fp, std::ostream* os) { *os << fp.family << " " << (fp.part ? fp.part : "(first part)"); }

struct Walk {
    QStringList commands;
    std::vector<std::string> faults;
};

// The Peripherals menu's commands that open a sheet (all but Reset All).
Driver::Named Commands(std::shared_ptr<Walk> walk) {
    return {"the Peripherals menu", [walk] {
                if (QApplication::activeModalWidget()) return false;
                ChooseFromMenu("Peripherals", [&](const QString& t) {
                    if (t != "Reset All") walk->commands << t;
                    return false;
                });
                if (walk->commands.isEmpty()) Fail("no Peripherals commands");
                return true;
            }};
}

// The k-th command's sheet: opened, walked, cancelled.
Driver::Named WalkSheet(std::shared_ptr<Walk> walk, int k) {
    auto phase = std::make_shared<int>(0);
    return {"sheet " + std::to_string(k), [walk, k, phase] {
                if (k >= walk->commands.size()) return true;
                switch (*phase) {
                case 0:
                    if (QApplication::activeModalWidget()) return false;
                    if (!ChooseMenuItem("Peripherals", walk->commands[k])) Fail("no Peripherals > " + walk->commands[k].toStdString());
                    *phase = 1;
                    return false;
                case 1: {
                    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                        Fail(walk->commands[k].toStdString() + " shows the message " + box->text().toStdString());
                    QDialog* d = Shown();
                    if (!d) return false;
                    for (const std::string& f : SheetFaults(d)) walk->faults.push_back(f);
                    QTimer::singleShot(0, d, &QDialog::reject);
                    *phase = 2;
                    return false;
                }
                default: return !QApplication::activeModalWidget();
                }
            }};
}

class EverySheet : public testing::TestWithParam<FamilyPart> {};

TEST_P(EverySheet, EveryPageByTabAndShiftTab) {
    const FamilyPart fp = GetParam();
    Folder folder;
    Child child = Start(folder.path, "", [fp] {
        auto walk = std::make_shared<Walk>();
        std::vector<Driver::Named> steps = {NewPart(fp.family, fp.part ? fp.part : ""), PartWindow(), Commands(walk)};
        for (int k = 0; k < 40; ++k) steps.push_back(WalkSheet(walk, k));
        steps.push_back({"the faults", [walk] {
                             std::string all;
                             for (const std::string& f : walk->faults) all += "\n  " + f;
                             if (!all.empty()) Fail(std::to_string(walk->faults.size()) + " faults:" + all);
                             return true;
                         }});
        steps.push_back(Milestone('x'));
        steps.push_back(ExitProgram());
        return steps;
    });
    ExpectEndAfterExit(child, 150000);
}

INSTANTIATE_TEST_SUITE_P(OnePartPerFamily, EverySheet, testing::ValuesIn(kFamilies),
                         [](const testing::TestParamInfo<FamilyPart>& info) { return std::string(info.param.family); });

// ---------------------------------------------------------------------------------------------
// The pages where a user met the faults

QTabWidget* TabsOf(QDialog* d) {
    auto* tabs = d ? d->findChild<QTabWidget*>() : nullptr;
    if (!tabs) Fail("not a property sheet: " + (d ? d->windowTitle().toStdString() : std::string("nothing")));
    return tabs;
}

int PageNamed(QTabWidget* tabs, const QString& caption) {
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == caption) return i;
    Fail("no page " + caption.toStdString());
}

QString CodeText() {
    QList<QMdiSubWindow*> parts = PartWindows();
    auto* code = parts.size() == 1 ? qobject_cast<QTextEdit*>(parts.front()->widget()) : nullptr;
    return code ? code->toPlainText() : QString();
}

enum class Turn { CtrlTab, Click };

struct EnterCase {
    const char* family;
    const char* part;
    const char* sheet;
    const char* page;
    Turn turn;
};

// A case's program: the part opened, the sheet chosen from the Peripherals menu, `step` run once
// the sheet is shown (the step closes it), then the program left.
void OnSheet(const char* family, const char* part, const char* sheet, const std::string& what,
             std::function<void(QDialog*, QTabWidget*)> step, const std::string& platform = "offscreen") {
    Folder folder;
    Child child = Start(folder.path, "", [=] {
        return std::vector<Driver::Named>{
            NewPart(family, part),
            PartWindow(),
            Choose("Peripherals", sheet),
            {what, [step] {
                 QDialog* d = Shown();
                 if (!d) return false;
                 step(d, TabsOf(d));
                 return true;
             }},
            Closed(),
            Milestone('x'),
            ExitProgram(),
        };
    }, platform);
    ExpectEndAfterExit(child, 30000);
}

// The platform options of an offscreen screen of 1024 x 768 pixels, described in `folder`.
std::string Screen1024x768(const fs::path& folder) {
    const fs::path file = folder / "screen.json";
    QFile f(QString::fromStdString(file.string()));
    if (!f.open(QIODevice::WriteOnly) ||
        f.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96}]})") < 0)
        ADD_FAILURE() << "cannot write " << file;
    return "offscreen:configfile=" + file.string();
}

struct ReadCase {
    const char* family;
    const char* part;
    const char* sheet;
    const char* page;
    bool byBox;                     // the boxes the stops stand in, else the stops' own captions
    std::vector<const char*> first; // what Tab reaches first, in this order (repeats and blanks left out)
};

// What Tab from the tab bar reads on the shown page: the innermost boxes around the stops (`byBox`),
// else the stops' own captions; repeats and blanks left out.
QStringList TabReads(QTabWidget* tabs, bool byBox) {
    QWidget* page = tabs->currentWidget();
    tabs->tabBar()->setFocus(Qt::TabFocusReason);
    bool closed = false;
    QStringList names;
    auto rect = [page](QWidget* w) { return QRect(w->mapTo(page, QPoint(0, 0)), w->size()); };
    for (QWidget* w : Cycle(true, closed)) {
        if (!page->isAncestorOf(w)) continue;
        QString name;
        if (!byBox) {
            if (auto* b = qobject_cast<QAbstractButton*>(w)) name = b->text().replace('\n', ' ');
        } else {
            QRect around;
            for (QWidget* box : page->findChildren<QWidget*>()) {
                WndState* s = qthost::StateOf(box);
                if (s && s->kind == WndKind::Button && s->ButtonType() == BS_GROUPBOX && rect(box).contains(rect(w)) &&
                    (around.isNull() || around.contains(rect(box)))) {
                    around = rect(box);
                    name = qthost::ToQt(s->text);
                }
            }
        }
        if (!name.isEmpty() && (names.isEmpty() || names.back() != name)) names << name;
    }
    return names;
}

// Where a user met a page read in alternating half-columns: Tab from the tab bar reads it a column
// at a time. Timer 0's boxes go as its control list gives them: the left column's four, then the
// right column's three; the crossbar page starts at the top of its left column, not at "Enable
// Crossbar" top right.
TEST(KeyboardInSheets, PagesInColumnsAreReadAColumnAtATime) {
    const ReadCase cases[] = {
        {"Abrel", "Abrel01", "Timers", "Timer 0", true,
         {"Timer Mode", "Prescaled Clock Inputs", "Clock Source (TL0 in Mode 3)", "Timer Interrupt", "Timer Control",
          "Timer Initial Value (Hex)", "Bit Rate for SMBus"}},
        {"Abrel", "Abrel01", "Interrupts", "Enable Interrupts", true,
         {"Global Interrupt Enable", "Timer Interrupts", "UART Interrupts", "SPI Interrupts", "Comparator Interrupts",
          "SMBus Interrupts", "ADC Conversion Complete Interrupts", "Window Comparison ADC Interrupts", "PCA Interrupts",
          "Capacitive Touch Sense Interrupts", "Real Time Clock Interrupts", "Port Match Interrupts",
          "VDD/DC+ Supply Monitor Interrupts"}},
        {"Abrel", "Abrel01", "Port I/O", "Priority Crossbar", false,
         {"UART0", "SPI1", "SPI0", "SMBus", "CP0", "Enable Crossbar", "Disable Weak Pull-Up", "D"}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(std::string(c.part) + " " + c.sheet + " > " + c.page);
        OnSheet(c.family, c.part, c.sheet, "the page walked by Tab", [c](QDialog* d, QTabWidget* tabs) {
            tabs->setCurrentIndex(PageNamed(tabs, c.page));
            const QStringList names = TabReads(tabs, c.byBox);
            QStringList want;
            for (const char* n : c.first) want << n;
            if (names.mid(0, want.size()) != want)
                Fail("Tab reads " + names.join(", ").toStdString());
            QTimer::singleShot(0, d, &QDialog::reject);
        });
    }
}

// The SMBus page of every family with one: its boxes in two columns, the clock source over the
// interrupt and the bit rate over the crossbar, are read a column at a time, also where the
// bit-rate column is wider than the crossbar's under it (the gaps between the columns do not line
// up). Where the bit rate is in the clock-source box, or the clock rate box spans the page, the
// interrupt and crossbar boxes follow it.
enum class SmbusBoxes { SourceAndRate, RateInSource, ClockRate };

struct SmbusCase {
    const char* family;
    const char* part; // null: the family's first part
    const char* page;
    SmbusBoxes boxes;
};

void PrintTo(const SmbusCase& c, std::ostream* os) { *os << c.family << " " << c.page; }

class SmbusPage : public testing::TestWithParam<SmbusCase> {};

TEST_P(SmbusPage, IsReadAColumnAtATime) {
    const SmbusCase c = GetParam();
    const QString name = c.page;
    QStringList want = {name + (c.boxes == SmbusBoxes::ClockRate ? " Clock Rate" : " Clock Source Select"), name + " Interrupt"};
    if (c.boxes == SmbusBoxes::SourceAndRate) want << name + " Bit Rate";
    want << name + " on the Crossbar";
    OnSheet(c.family, c.part ? c.part : "", "SMBus", "the page walked by Tab", [c, want](QDialog* d, QTabWidget* tabs) {
        tabs->setCurrentIndex(PageNamed(tabs, c.page));
        const QStringList names = TabReads(tabs, true);
        const qsizetype at = names.indexOf(want.front());
        if (at < 0 || names.mid(at, want.size()) != want) Fail("Tab reads " + names.join(", ").toStdString());
        QTimer::singleShot(0, d, &QDialog::reject);
    });
}

const SmbusCase kSmbusPages[] = {
    {"Abrel", nullptr, "SMBus", SmbusBoxes::SourceAndRate},
    {"Brisko", nullptr, "SMBus", SmbusBoxes::SourceAndRate},
    {"Calvet", nullptr, "SMBus", SmbusBoxes::SourceAndRate},
    {"Dunmar", nullptr, "SMBus", SmbusBoxes::SourceAndRate},
    {"Erwold", nullptr, "SMBus", SmbusBoxes::SourceAndRate},
    {"Faskin", nullptr, "SMBus", SmbusBoxes::SourceAndRate},
    {"Gorvan", nullptr, "SMBus", SmbusBoxes::SourceAndRate},
    {"Helvik", nullptr, "SMBus", SmbusBoxes::SourceAndRate},
    {"Imbral", nullptr, "SMBus0", SmbusBoxes::SourceAndRate},
    {"Imbral", nullptr, "SMBus1", SmbusBoxes::SourceAndRate},
    {"Jorvek", nullptr, "SMBus", SmbusBoxes::SourceAndRate},
    {"Kelmar", nullptr, "SMBus", SmbusBoxes::SourceAndRate},
    {"Lorvin", "Lorvin01-GU/IU", "SMBus0", SmbusBoxes::RateInSource},
    {"Marrek", nullptr, "SMBus0", SmbusBoxes::RateInSource},
    {"Marrek", nullptr, "SMBus1", SmbusBoxes::RateInSource},
    {"Nalvor", nullptr, "SMBus", SmbusBoxes::ClockRate},
    {"Ostrel", "Ostrel01", "SMBus", SmbusBoxes::ClockRate},
    {"Parvik", "Parvik01", "SMBus", SmbusBoxes::ClockRate},
    {"Quenmar", nullptr, "SMBus", SmbusBoxes::SourceAndRate},
    {"Rivask", nullptr, "SMBus", SmbusBoxes::SourceAndRate},
    {"Solvek", nullptr, "SMBus", SmbusBoxes::ClockRate},
    {"Tarven", "Tarven05", "SMBus", SmbusBoxes::SourceAndRate},
    {"Vantor", nullptr, "SMBus", SmbusBoxes::SourceAndRate},
    {"Wendal", nullptr, "SMBus", SmbusBoxes::SourceAndRate},
    {"Yelvik", nullptr, "SMBus", SmbusBoxes::SourceAndRate},
    {"Zorvan", nullptr, "SMBus", SmbusBoxes::ClockRate},
    {"Ambrek", nullptr, "SMBus", SmbusBoxes::SourceAndRate},
    {"Belvor", nullptr, "SMBus", SmbusBoxes::ClockRate},
    {"Corvish", nullptr, "SMBus", SmbusBoxes::SourceAndRate},
    {"Dravik", nullptr, "SMBus", SmbusBoxes::SourceAndRate},
    {"Elvrin", nullptr, "SMBus", SmbusBoxes::SourceAndRate},
    {"Forsk", nullptr, "SMBus", SmbusBoxes::SourceAndRate},
    {"Galmor", "Galmor03", "SMBus", SmbusBoxes::SourceAndRate},
    {"Hennik", nullptr, "SMBus", SmbusBoxes::SourceAndRate},
    {"Isvar", nullptr, "SMBus", SmbusBoxes::SourceAndRate},
};

INSTANTIATE_TEST_SUITE_P(EveryFamily, SmbusPage, testing::ValuesIn(kSmbusPages),
                         [](const testing::TestParamInfo<SmbusCase>& info) {
                             return std::string(info.param.family) + "_" + info.param.page;
                         });

// Turned to the page by Ctrl+Tab or a click on its tab, the focus is on the tab bar, and Enter OKs
// the sheet without opening another: the code window shows the sheet's code (after a change by
// keys on the page the sheet opens on).
TEST(KeyboardInSheets, EnterAfterAPageTurnOksTheSheet) {
    const EnterCase cases[] = {
        {"Ostrel", "Ostrel01", "Timers", "Timer 1", Turn::CtrlTab},
        {"Ostrel", "Ostrel01", "Timers", "Timer 1", Turn::Click},
        {"Galmor", "Galmor03", "Oscillators", "SYSCLK Select", Turn::CtrlTab},
        {"Galmor", "Galmor03", "Oscillators", "SYSCLK Select", Turn::Click},
    };
    for (const EnterCase& c : cases) {
        SCOPED_TRACE(std::string(c.part) + " " + c.sheet + " > " + c.page + (c.turn == Turn::Click ? " by a click" : " by Ctrl+Tab"));
        Folder folder;
        Child child = Start(folder.path, "", [c] {
            auto before = std::make_shared<QString>();
            auto focus = std::make_shared<std::string>();
            return std::vector<Driver::Named>{
                NewPart(c.family, c.part),
                PartWindow(),
                {"the code before", [before] {
                     *before = CodeText();
                     return true;
                 }},
                Choose("Peripherals", c.sheet),
                {"the page turned to, Enter", [c, focus] {
                     QDialog* d = Shown();
                     if (!d) return false;
                     QTabWidget* tabs = TabsOf(d);
                     const int page = PageNamed(tabs, c.page);
                     // A change on the page the sheet opens on, so that OK shows in the code.
                     if (qobject_cast<QRadioButton*>(Focus()))
                         Press(Qt::Key_Down);
                     else if (qobject_cast<QCheckBox*>(Focus()))
                         Press(Qt::Key_Space);
                     else
                         Fail("the sheet opens on " + Name(Focus()).toStdString());
                     if (c.turn == Turn::Click) {
                         QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(page).center());
                     } else {
                         for (int n = 0; n < tabs->count() && tabs->currentIndex() != page; ++n) Press(Qt::Key_Tab, Qt::ControlModifier);
                     }
                     if (tabs->currentIndex() != page) Fail("the page was not turned to");
                     if (Focus() != tabs->tabBar()) *focus = "the focus is on " + Name(Focus()).toStdString() + "; ";
                     QTimer::singleShot(0, d, [] { Press(Qt::Key_Return); });
                     return true;
                 }},
                // The code window shows the stored code once the sheet's run has returned, a moment
                // after the sheet is gone.
                {"the sheet closed with its code, nothing opened", [c, before, focus] {
                     if (QWidget* m = QApplication::activeModalWidget()) {
                         if (m->windowTitle() != c.sheet) Fail(*focus + "Enter opened " + m->windowTitle().toStdString());
                         return false;
                     }
                     if (!focus->empty()) Fail(*focus);
                     return CodeText() != *before;
                 }},
                Milestone('x'),
                ExitProgram(),
                Answer("Save changes to ", QMessageBox::No),
            };
        });
        ExpectEndAfterExit(child, 30000);
    }
}

// A sheet whose OK asks a question (Galmor03's SYSCLK on the external oscillator at 0 Hz): once the
// message is answered with the keyboard and the sheet has closed, the main window is the active one
// again, so the keyboard reaches its menus without a click.
TEST(KeyboardInSheets, TheMainWindowHasTheKeyboardAfterASheetAndItsMessage) {
    Folder folder;
    Child child = Start(folder.path, "", [] {
        return std::vector<Driver::Named>{
            NewPart("Galmor", "Galmor03"),
            PartWindow(),
            Choose("Peripherals", "Oscillators"),
            {"SYSCLK on the external oscillator, Enter", [] {
                 QDialog* d = Shown();
                 if (!d) return false;
                 QTabWidget* tabs = TabsOf(d);
                 tabs->setCurrentIndex(PageNamed(tabs, "SYSCLK Select"));
                 Press(Qt::Key_Tab);
                 if (!qobject_cast<QRadioButton*>(Focus())) Fail("Tab from the tab bar reaches " + Name(Focus()).toStdString());
                 Press(Qt::Key_Down);
                 QTimer::singleShot(0, d, [] { Press(Qt::Key_Return); });
                 return true;
             }},
            {"the message answered by Enter", [] {
                 auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                 if (!box || !box->isActiveWindow()) return false;
                 if (!box->text().startsWith("Error: Invalid Frequency for SYSCLK.")) Fail("the message box says " + box->text().toStdString());
                 QTimer::singleShot(0, box, [] { Press(Qt::Key_Return); });
                 return true;
             }},
            // A moment after the sheet is gone its run returns; the main window is then active.
            {"the main window active again", [] {
                 return !QApplication::activeModalWidget() && QApplication::activeWindow() == MainWindow();
             }},
            Milestone('x'),
            ExitProgram(),
            Answer("Save changes to ", QMessageBox::No),
        };
    });
    ExpectEndAfterExit(child, 30000);
}

struct ListCase {
    const char* family;
    const char* part;
    const char* sheet;
    const char* page; // null: the page the sheet opens on
};

// What a combo or list box and the page's code preview show.
QString Shows(QWidget* list, QWidget* page) {
    QString text = Shows(list);
    for (QPlainTextEdit* e : page->findChildren<QPlainTextEdit*>()) text += "\n" + e->toPlainText();
    return text;
}

// With the page's first combo or list box focused (by Tab from the tab bar): Alt and Ctrl keys with
// characters change neither its choice nor the code preview, and Ctrl+Tab, Ctrl+Shift+Tab,
// Ctrl+PgDn and Ctrl+PgUp turn the page, the focus then on the tab bar.
TEST(KeyboardInSheets, AListTakesNoModifiedKeysAndTheCtrlKeysTurnThePages) {
    const ListCase cases[] = {
        {"Galmor", "Galmor03", "Interrupts", "INT0/INT1 Configuration"},
        {"Tarven", "Tarven05", "Interrupts", "INT0/INT1 Configuration"},
        {"Lorvin", "Lorvin01-GU/IU", "Watchdog Timer", nullptr},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(std::string(c.part) + " " + c.sheet + " > " + (c.page ? c.page : "its first page"));
        OnSheet(c.family, c.part, c.sheet, "the keys in the list", [c](QDialog* d, QTabWidget* tabs) {
            const int page = c.page ? PageNamed(tabs, c.page) : tabs->currentIndex();
            tabs->setCurrentIndex(page);
            tabs->tabBar()->setFocus(Qt::TabFocusReason);
            QWidget* list = nullptr;
            for (int n = 0; n < 100 && !list; ++n) {
                Press(Qt::Key_Tab);
                QWidget* w = ControlOf(Focus());
                if (qobject_cast<QComboBox*>(w) || qobject_cast<QListWidget*>(w)) list = w;
            }
            if (!list) Fail("Tab reaches no combo or list box");
            const QString before = Shows(list, tabs->currentWidget());
            if (const QString key = ModifiedKeysChange(list); !key.isEmpty())
                Fail(key.toStdString() + " changes " + Name(list).toStdString());
            if (Shows(list, tabs->currentWidget()) != before) Fail("the code preview changed");
            QTimer::singleShot(0, d, &QDialog::reject);
            if (tabs->count() < 2) return;
            const struct {
                Qt::Key key;
                Qt::KeyboardModifiers modifiers;
                int step;
                const char* name;
            } turns[] = {{Qt::Key_Tab, Qt::ControlModifier, 1, "Ctrl+Tab"},
                         {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1, "Ctrl+Shift+Tab"},
                         {Qt::Key_PageDown, Qt::ControlModifier, 1, "Ctrl+PgDn"},
                         {Qt::Key_PageUp, Qt::ControlModifier, -1, "Ctrl+PgUp"}};
            for (const auto& t : turns) {
                tabs->setCurrentIndex(page);
                list->setFocus(Qt::TabFocusReason);
                Press(t.key, t.modifiers);
                if (tabs->currentIndex() != (page + t.step + tabs->count()) % tabs->count())
                    Fail(std::string(t.name) + " in " + Name(list).toStdString() + " does not turn the page");
                if (Focus() != tabs->tabBar())
                    Fail(std::string("after ") + t.name + " the focus is on " + Name(Focus()).toStdString());
            }
        });
    }
}

struct CrossbarCase {
    const char* family;
    const char* part;
};

// The controls of a page that are shown and usable now (a radio group by its checked button).
std::set<QWidget*> ShownStops(QDialog* d, QWidget* page) {
    std::set<QWidget*> shown;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        auto* radio = qobject_cast<QRadioButton*>(w);
        if (qthost::StateOf(w) && IsStop(w) && w->isVisibleTo(d) && w->isEnabled() && !(radio && !radio->isChecked()))
            shown.insert(w);
    }
    return shown;
}

// What the grids of a page show, cell by cell.
QStringList GridTexts(QWidget* page) {
    QStringList texts;
    for (QTableWidget* grid : page->findChildren<QTableWidget*>())
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c) texts << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
    return texts;
}

// The low-resolution crossbar page at 1024 x 768 shows a quarter of its grid, pins and signals at
// a time; its two scroll bars choose the quarter. Tab reaches both bars, and on them the arrow
// keys, Page Up and Down, Home and End scroll as the mouse does: every pin control and signal box
// of each quarter is then reached by Tab. A bar shows when it has the focus.
TEST(KeyboardInSheets, TheLowResolutionCrossbarIsWalkedByTabAndItsScrollBars) {
    const CrossbarCase cases[] = {
        {"Abrel", "Abrel04"},   {"Belvor", "Belvor02"}, {"Brisko", "Brisko01"}, {"Dunmar", "Dunmar03"},
        {"Erwold", "Erwold03"}, {"Faskin", "Faskin01"}, {"Gorvan", "Gorvan01"}, {"Helvik", "Helvik07"},
        {"Jorvek", "Jorvek03"}, {"Nalvor", "Nalvor01"}, {"Ostrel", "Ostrel03"}, {"Parvik", "Parvik01"},
        {"Rivask", "Rivask07"}, {"Yelvik", "Yelvik03"}, {"Zorvan", "Parvik11"},
    };
    for (const CrossbarCase& c : cases) {
        SCOPED_TRACE(std::string(c.family) + " " + c.part);
        Folder screen;
        OnSheet(c.family, c.part, "Port I/O", "the crossbar walked", [](QDialog* d, QTabWidget* tabs) {
            tabs->setCurrentIndex(PageNamed(tabs, "Priority Crossbar"));
            QWidget* page = tabs->currentWidget();
            QScrollBar *across = nullptr, *down = nullptr;
            for (QScrollBar* bar : page->findChildren<QScrollBar*>())
                if (qthost::StateOf(bar) && bar->isVisibleTo(d)) (bar->orientation() == Qt::Horizontal ? across : down) = bar;
            if (!across || !down) Fail("the page has not its two scroll bars");
            std::set<QWidget*> shown, reached;
            std::vector<std::string> faults;
            auto walk = [&](const std::string& where) {
                const std::set<QWidget*> now = ShownStops(d, page);
                shown.insert(now.begin(), now.end());
                bool closed = false;
                for (QWidget* w : Cycle(true, closed)) reached.insert(w);
                if (!closed) faults.push_back(where + ": Tab never comes back");
            };
            tabs->tabBar()->setFocus(Qt::TabFocusReason);
            walk("at the start");
            // Each key once, round the four quarters twice.
            const struct {
                QScrollBar* bar;
                Qt::Key key;
                int position;
                const char* name;
            } moves[] = {{across, Qt::Key_Right, 1, "Right"},    {down, Qt::Key_Down, 1, "Down"},
                         {across, Qt::Key_Left, 0, "Left"},      {down, Qt::Key_Up, 0, "Up"},
                         {across, Qt::Key_End, 1, "End"},        {down, Qt::Key_PageDown, 1, "Page Down"},
                         {across, Qt::Key_Home, 0, "Home"},      {down, Qt::Key_PageUp, 0, "Page Up"}};
            std::set<QScrollBar*> seen;
            for (const auto& m : moves) {
                const std::string bar = std::string(m.bar == across ? "horizontal" : "vertical") + " scroll bar";
                const std::string what = std::string(m.name) + " on the " + bar;
                for (int n = 0; n < 400 && Focus() != m.bar; ++n) Press(Qt::Key_Tab);
                if (Focus() != m.bar) Fail("Tab never reaches the " + bar);
                // It shows that it has the focus.
                if (seen.insert(m.bar).second) {
                    const QImage focused = m.bar->grab().toImage();
                    Press(Qt::Key_Tab);
                    if (m.bar->grab().toImage() == focused) faults.push_back("the " + bar + " looks the same with the focus and without");
                    Press(Qt::Key_Backtab, Qt::ShiftModifier);
                }
                const QStringList before = GridTexts(page);
                Press(m.key);
                if (m.bar->value() != m.position) faults.push_back(what + " leaves it at " + std::to_string(m.bar->value()));
                if (GridTexts(page) == before) faults.push_back(what + " shows the same pins and signals in the grid");
                if (Focus() != m.bar) faults.push_back("after " + what + " the focus is on " + Name(Focus()).toStdString());
                walk("after " + what);
            }
            for (QWidget* w : shown)
                if (!reached.count(w)) faults.push_back(Name(w).toStdString() + " is never reached");
            std::string all;
            for (const std::string& f : faults) all += "\n  " + f;
            if (!all.empty()) Fail(std::to_string(faults.size()) + " faults:" + all);
            QTimer::singleShot(0, d, &QDialog::reject);
        }, Screen1024x768(screen.path));
    }
}

struct EditableListCase {
    const char* sheet;
    UINT list;
    bool keypad; // Enter of the keypad, else the main Enter key
};

// Enter (the main key or the keypad's) in an editable list that Tab has just reached presses OK, as
// in any other control, and leaves the list's choice as it is: the sheet closes with the change made
// before on the page.
TEST(KeyboardInSheets, EnterInAJustFocusedEditableListOksTheSheet) {
    const EditableListCase cases[] = {
        {"DMA", 23851, false}, {"AES", 23848, false}, {"DC-DC Converter", 23809, false}, {"DMA", 23851, true}};
    for (const EditableListCase& c : cases) {
        SCOPED_TRACE(std::string(c.sheet) + (c.keypad ? ", the keypad's Enter" : ""));
        Folder folder;
        Child child = Start(folder.path, "", [c] {
            auto before = std::make_shared<QString>();
            return std::vector<Driver::Named>{
                NewPart("Brisko", "Brisko02"),
                PartWindow(),
                {"the code before", [before] {
                     *before = CodeText();
                     return true;
                 }},
                Choose("Peripherals", c.sheet),
                {"a change on the page, the list reached by Tab, Enter", [c] {
                     QDialog* d = Shown();
                     if (!d) return false;
                     TabsOf(d)->tabBar()->setFocus(Qt::TabFocusReason);
                     bool changed = false;
                     for (int n = 0; n < 100; ++n) {
                         Press(Qt::Key_Tab);
                         WndState* s = qthost::StateOf(ControlOf(Focus()));
                         if (!changed && qobject_cast<QCheckBox*>(Focus())) {
                             Press(Qt::Key_Space);
                             changed = true;
                         } else if (!changed && qobject_cast<QRadioButton*>(Focus())) {
                             Press(Qt::Key_Down);
                             changed = true;
                         } else if (changed && s && s->id == c.list) {
                             break;
                         }
                     }
                     auto* list = qobject_cast<QComboBox*>(ControlOf(Focus()));
                     if (!list || !list->isEditable() || qthost::StateOf(list)->id != c.list)
                         Fail("Tab reaches no editable list " + std::to_string(c.list) + " after a change");
                     QTimer::singleShot(0, d, [list = QPointer<QComboBox>(list), keypad = c.keypad] {
                         const QString choice = Shows(list);
                         if (keypad) Press(Qt::Key_Enter, Qt::KeypadModifier);
                         else Press(Qt::Key_Return);
                         if (list && Shows(list) != choice) Fail("Enter changes the list to " + Shows(list).toStdString());
                     });
                     return true;
                 }},
                {"the sheet closed by Enter with its code", [c, before] {
                     if (QWidget* m = QApplication::activeModalWidget()) {
                         if (m->windowTitle() != c.sheet) Fail("Enter opened " + m->windowTitle().toStdString());
                         return false;
                     }
                     return CodeText() != *before;
                 }},
                Milestone('x'),
                ExitProgram(),
                Answer("Save changes to ", QMessageBox::No),
            };
        });
        ExpectEndAfterExit(child, 30000);
    }
}

// F10 with a menu of the menu bar open (opened by keys or by a click, or a submenu in it) closes
// the menus and gives the keyboard back to the code window, as F10 on the menu bar does; Shift+F10
// leaves the menu open.
TEST(KeyboardInMenus, F10WithAMenuOpenClosesIt) {
    enum class Open { ByKeys, SubmenuByKeys, ByClick };
    for (Open open : {Open::ByKeys, Open::SubmenuByKeys, Open::ByClick}) {
        SCOPED_TRACE(open == Open::ByKeys ? "File by F10, Down" : open == Open::SubmenuByKeys ? "Options > Code Format" : "File by a click");
        Folder folder;
        Child child = Start(folder.path, "", [open] {
            auto code = std::make_shared<QPointer<QWidget>>();
            return std::vector<Driver::Named>{
                NewPart("Abrel", ""),
                PartWindow(),
                {"a menu opened from the code window", [open, code] {
                     QMainWindow* m = MainWindow();
                     if (!m || !m->isActiveWindow()) return false;
                     *code = PartWindows().front()->widget();
                     (*code)->setFocus(Qt::OtherFocusReason);
                     QMenuBar* bar = m->menuBar();
                     if (open == Open::ByClick) {
                         QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().front()).center());
                     } else {
                         Press(Qt::Key_F10);
                         if (open == Open::SubmenuByKeys)
                             while (bar->activeAction() && Plain(bar->activeAction()->text()) != "Options") Press(Qt::Key_Right);
                         Press(Qt::Key_Down);
                     }
                     return true;
                 }},
                {"the menu shown, F10", [open] {
                     QWidget* popup = QApplication::activePopupWidget();
                     if (!popup || !popup->isVisible()) return false;
                     if (open == Open::SubmenuByKeys) {
                         auto* menu = qobject_cast<QMenu*>(popup);
                         if (!menu) Fail("the open popup is no menu");
                         if (Plain(menu->title()) == "Options") {
                             QTest::keyClick(menu, Qt::Key_Right);
                             return false;
                         }
                         if (Plain(menu->title()) != "Code Format") Fail("Right opened " + Plain(menu->title()).toStdString());
                     }
                     QTest::keyClick(popup, Qt::Key_F10, Qt::ShiftModifier);
                     if (QApplication::activePopupWidget() != popup || !popup->isVisible()) Fail("Shift+F10 closes the menu");
                     QTest::keyClick(popup, Qt::Key_F10);
                     return true;
                 }},
                {"the menus closed, the keyboard on the code window", [code] {
                     QMenuBar* bar = MainWindow()->menuBar();
                     std::string faults;
                     if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                         faults += " the menu " + Plain(menu->title()).toStdString() + " is still open;";
                     if (bar->activeAction()) faults += " the menu bar has " + Plain(bar->activeAction()->text()).toStdString() + " highlighted;";
                     if (Focus() != code->data()) faults += " the focus is on " + Name(Focus()).toStdString() + ";";
                     if (!faults.empty()) Fail("after F10:" + faults);
                     return true;
                 }},
                Milestone('x'),
                ExitProgram(),
            };
        });
        ExpectEndAfterExit(child, 30000);
    }
}

} // namespace
