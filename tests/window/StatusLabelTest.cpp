// Every status text of every family's pages, whole in its label in each of its states. The real
// program (a child process, see ProgramDriver.h) opens each part of the family in turn and every
// sheet of its Peripherals menu, shows every page and chooses each of its radio buttons in turn
// (a question is answered No, a dialog closed; the sheet is cancelled). A static text that the
// page has written (its text is not the template's) or that reads a state is measured in its
// widest form: each word that changes with the state in its widest alternative ("Analog" /
// "Digital", "Not Skipped" / "Skipped", "NOT Configured Properly" / "Configured Properly" ...), in
// the label's font, against the room of the label as the sheet shows it.
#include "ProgramDriver.h"
#include "WidgetTree.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <algorithm>
#include <memory>

using namespace program_driver;

namespace {

// The words of the status texts that change with the state, each with what stands in its place in
// the texts' other states. A word takes the first set it is in.
const std::vector<QStringList> kStateWords = {
    {"Analog", "Digital"},
    {"Not Skipped", "Skipped"},
    {"NOT Skipped", "Skipped"},
    {"NOT skipped", "skipped"},
    {"NOT Configured Properly", "Configured Properly"},
    {"NOT configured properly", "configured properly"},
    {"Enabled", "Disabled"},
    {"Not Enabled", "Enabled"},
    {"ENABLED", "DISABLED"},
    {"will NOT overflow", "will overflow"},
    {"Will NOT Overflow", "Will Overflow"},
    {"does not overflow at 25 ms", "overflows at 25 ms", "overflows at 0 ms"},
    {"is On", "is Off"},
    {"Single-ended", "Differential"},
};

// The state words as one pattern, the longest first, each whole.
const QRegularExpression& StateWordPattern() {
    static const QRegularExpression pattern = [] {
        QStringList words;
        for (const QStringList& set : kStateWords) words << set;
        std::sort(words.begin(), words.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
        for (QString& w : words) w = "\\b" + QRegularExpression::escape(w) + "\\b";
        return QRegularExpression(words.join('|'));
    }();
    return pattern;
}

// The text with every state word in its widest alternative.
QString Widest(const QString& text, const QFontMetrics& fm) {
    QString out;
    qsizetype at = 0;
    for (auto it = StateWordPattern().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(at, m.capturedStart() - at);
        const QString word = m.captured();
        const auto set = std::find_if(kStateWords.begin(), kStateWords.end(), [&](const QStringList& s) { return s.contains(word); });
        QString widest = word;
        for (const QString& w : *set)
            if (fm.horizontalAdvance(w) > fm.horizontalAdvance(widest)) widest = w;
        out += widest;
        at = m.capturedEnd();
    }
    return out + text.mid(at);
}

// The status labels of the shown page whose widest text does not fit, one line each.
QStringList PageFaults(QWidget* page) {
    QStringList faults;
    for (QLabel* l : page->findChildren<QLabel*>()) {
        WndState* s = qthost::StateOf(l);
        if (!s || s->id == 0xFFFF || !l->isVisibleTo(page) || !l->pixmap().isNull()) continue;
        const QString text = l->text();
        const QString written = s->item ? qthost::ToQt(s->item->text) : QString();
        if (text.isEmpty() || (text == written && !StateWordPattern().match(text).hasMatch())) continue;
        const QFontMetrics fm(l->font());
        const int room = l->contentsRect().width();
        for (const QString& line : Widest(text, fm).split('\n'))
            if (fm.horizontalAdvance(line) > room)
                faults << QString("control %1 \"%2\" needs %3 pixels, has %4")
                              .arg(s->id).arg(line).arg(fm.horizontalAdvance(line)).arg(room);
    }
    return faults;
}

QDialog* ActiveDialog() { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }

// Clicks a button; a message or dialog that the click opens is answered No, else closed.
void ClickAnswered(QAbstractButton* b) {
    QWidget* before = QApplication::activeModalWidget();
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [before] {
        QWidget* now = QApplication::activeModalWidget();
        if (!now || now == before) return;
        auto* box = qobject_cast<QMessageBox*>(now);
        if (box && box->button(QMessageBox::No))
            box->button(QMessageBox::No)->click();
        else if (auto* d = qobject_cast<QDialog*>(now))
            d->reject();
    });
    answer.start();
    b->click();
}

// The start-up New Project dialog answered with the family's k-th part: reports 'p', or 'n' and
// ends the program when the family has no such part.
Driver::Named NewPartAt(const QString& family, int k, std::shared_ptr<QString> part) {
    return {"the New Project dialog", [=] {
                QDialog* d = ActiveDialog();
                if (!d || d->windowTitle() != "New Project") return false;
                QList<QListWidget*> lists = d->findChildren<QListWidget*>();
                std::sort(lists.begin(), lists.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
                if (lists.size() != 2) Fail("the New Project dialog has no family and part lists");
                QList<QListWidgetItem*> f = lists[0]->findItems(family, Qt::MatchExactly);
                if (f.isEmpty()) Fail("no family " + family.toStdString());
                lists[0]->setCurrentItem(f.front());
                if (k >= lists[1]->count()) {
                    Report("n");
                    std::_Exit(0);
                }
                lists[1]->setCurrentRow(k);
                *part = lists[1]->item(k)->text();
                Report("p");
                for (QPushButton* b : d->findChildren<QPushButton*>())
                    if (b->text() == "OK") QTimer::singleShot(0, b, &QAbstractButton::click);
                return true;
            }};
}

struct Walk {
    QStringList commands;
    QStringList faults;
};

// The Peripherals menu's commands that open a sheet (all but Reset All).
Driver::Named Commands(std::shared_ptr<Walk> walk) {
    return {"the Peripherals menu", [walk] {
                if (QApplication::activeModalWidget() || PartWindows().size() != 1) return false;
                ChooseFromMenu("Peripherals", [&](const QString& t) {
                    if (t != "Reset All") walk->commands << t;
                    return false;
                });
                if (walk->commands.isEmpty()) Fail("no Peripherals commands");
                return true;
            }};
}

// The k-th command's sheet: opened, every page shown and measured, cancelled.
Driver::Named MeasureSheet(std::shared_ptr<Walk> walk, std::shared_ptr<QString> part, int k) {
    auto phase = std::make_shared<int>(0);
    return {"sheet " + std::to_string(k), [=] {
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
                    QDialog* d = ActiveDialog();
                    if (!d || !d->isVisible()) return false;
                    auto* tabs = d->findChild<QTabWidget*>();
                    for (int i = 0; i < (tabs ? tabs->count() : 1); ++i) {
                        if (tabs) tabs->setCurrentIndex(i);
                        QWidget* page = tabs ? tabs->currentWidget() : d;
                        const QString where = *part + " " + d->windowTitle() + (tabs ? " > " + tabs->tabText(i) : QString());
                        QStringList faults = PageFaults(page);
                        // Each choice of the page in turn, for the texts it shows.
                        for (QRadioButton* r : page->findChildren<QRadioButton*>()) {
                            if (r->isChecked() || !r->isEnabled() || !r->isVisibleTo(page)) continue;
                            ClickAnswered(r);
                            if (QApplication::activeModalWidget() != d) Fail((where + ": \"" + r->text() + "\" leaves the sheet").toStdString());
                            for (const QString& f : PageFaults(page))
                                if (!faults.contains(f)) faults << f;
                        }
                        for (const QString& f : faults) walk->faults << where + ": " + f;
                    }
                    QTimer::singleShot(0, d, &QDialog::reject);
                    *phase = 2;
                    return false;
                }
                default: return !QApplication::activeModalWidget();
                }
            }};
}

class EveryStatusLabel : public testing::TestWithParam<const char*> {};

TEST_P(EveryStatusLabel, ShowsItsWidestTextWholeOnEveryPartsPages) {
    const QString family = GetParam();
    int parts = 0;
    for (int k = 0;; ++k) {
        Folder folder;
        Child child = Start(folder.path, "", [family, k] {
            auto walk = std::make_shared<Walk>();
            auto part = std::make_shared<QString>();
            std::vector<Driver::Named> steps = {NewPartAt(family, k, part), Commands(walk)};
            for (int n = 0; n < 40; ++n) steps.push_back(MeasureSheet(walk, part, n));
            steps.push_back({"the faults", [walk] {
                                 if (!walk->faults.isEmpty())
                                     Fail(std::to_string(walk->faults.size()) + " texts cut:\n  " + walk->faults.join("\n  ").toStdString());
                                 return true;
                             }});
            steps.push_back(Milestone('x'));
            steps.push_back(Choose("File", "Exit"));
            return steps;
        });
        ASSERT_GT(child.pid, 0);
        std::string failure;
        if (!Await(child, 'p', 30000, failure)) {
            Ended(child, 2000);
            close(child.fd);
            ASSERT_EQ(failure, "the program ended first") << family.toStdString() << " part " << k;
            break;
        }
        ++parts;
        ExpectEndAfterExit(child, 120000);
    }
    EXPECT_GT(parts, 0);
}

const char* const kFamilies[] = {
    "Abrel",  "Brisko", "Calvet",  "Dunmar", "Erwold", "Faskin", "Gorvan", "Helvik", "Imbral",
    "Jorvek", "Kelmar", "Lorvin",  "Marrek", "Nalvor", "Ostrel", "Parvik", "Quenmar", "Rivask",
    "Solvek", "Tarven", "Ulvric",  "Vantor", "Wendal", "Yelvik", "Zorvan", "Ambrek", "Belvor",
    "Corvish", "Dravik", "Elvrin", "Forsk", "Galmor", "Hennik", "Isvar", "Jastel", "Kovrin",
};

INSTANTIATE_TEST_SUITE_P(EveryFamily, EveryStatusLabel, testing::ValuesIn(kFamilies),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
