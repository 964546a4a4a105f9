#include "StatusTexts.h"

#include "WidgetTree.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <algorithm>
#include <vector>

namespace scenario {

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
QStringList Faults(QWidget* page) {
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

QtMessageHandler g_messages = nullptr;

// The offscreen screen's note on each placed window says nothing about the sheet.
void QuietPlacing(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message != "This plugin does not support propagateSizeHints()") g_messages(type, context, message);
}

} // namespace

StatusTextMeter::StatusTextMeter(CWnd& sheet) : tree_(std::make_unique<qthost::WidgetTree>(sheet.m_hWnd)) {
    qthost::ModelDialog* d = tree_->Dialog();
    d->setAttribute(Qt::WA_DontShowOnScreen, true);
    g_messages = qInstallMessageHandler(QuietPlacing);
    tree_->Place();
    d->show();
    QApplication::processEvents();
}

StatusTextMeter::~StatusTextMeter() {
    tree_->Dialog()->hide();
    qInstallMessageHandler(g_messages);
}

void StatusTextMeter::Changed(WndState* wnd, UINT what) {
    if (tree_->Owns(wnd)) tree_->Sync(wnd, what);
}

void StatusTextMeter::Destroyed(WndState* wnd) {
    if (tree_->Owns(wnd)) tree_->Forget(wnd);
}

std::string StatusTextMeter::PageFaults(const std::string& where, const std::function<bool()>& ended) {
    // The layouts follow what the page shows (nothing else of the event loop changes a label).
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QTabWidget* tabs = tree_->Tabs();
    QWidget* page = tabs ? tabs->currentWidget() : tree_->Dialog();
    const QString at = QString::fromStdString(where) + (tabs ? " > " + tabs->tabText(tabs->currentIndex()) : QString());
    QStringList faults = Faults(page);
    // Each choice of the page in turn, for the texts it shows.
    for (QRadioButton* r : page->findChildren<QRadioButton*>()) {
        if (r->isChecked() || !r->isEnabled() || !r->isVisibleTo(page)) continue;
        r->click();
        if (ended()) return (at + ": \"" + r->text() + "\" leaves the sheet\n").toStdString();
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (const QString& f : Faults(page))
            if (!faults.contains(f)) faults << f;
    }
    std::string out;
    for (const QString& f : faults) out += (at + ": " + f).toStdString() + "\n";
    return out;
}

} // namespace scenario
