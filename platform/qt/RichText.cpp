#include "RichText.h"

#include "../RichText.h"
#include "WidgetTree.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace qthost {

static QTextCharFormat ToQt(const CharFormat& f) {
    QTextCharFormat q;
    QFont font(qthost::ToQt(f.face));
    font.setPointSize(f.pointSize);
    font.setBold(f.bold);
    font.setStyleHint(QFont::TypeWriter);
    q.setFont(font);
    q.setForeground(QColor(GetRValue(f.color), GetGValue(f.color), GetBValue(f.color)));
    return q;
}

// Position in the CR LF text of each position in the LF text.
static std::vector<int> CrLfPositions(const CString& raw) {
    std::vector<int> out;
    for (int i = 0; i < raw.GetLength(); ++i)
        if (!(raw[i] == '\r' && i + 1 < raw.GetLength() && raw[i + 1] == '\n')) out.push_back(i);
    out.push_back(raw.GetLength());
    return out;
}

void StoreRichTextSelection(WndState* wnd, int start, int end) {
    std::vector<int> pos = CrLfPositions(wnd->text);
    auto at = [&pos](int q) { return pos[size_t(std::clamp(q, 0, int(pos.size()) - 1))]; };
    RichTextExtra& rich = RichTextExtra::Of(wnd);
    rich.selStart = at(std::min(start, end));
    rich.selEnd = at(std::max(start, end));
}

void RenderRichText(WndState* wnd, QTextEdit* edit) {
    const RichTextExtra* rich = RichTextExtra::Find(wnd);
    CharFormat def = rich ? rich->defaultFormat : CharFormat();
    // Line ends count one character each in the formats, as CR LF pairs do in the control.
    QString text = qthost::ToQt(wnd->text);
    text.replace("\r\n", "\n");
    edit->clear();
    QTextCursor c(edit->document());
    c.insertText(text, ToQt(def));
    if (rich) {
        // Map positions in the CR LF text to positions in the LF text.
        const CString& raw = wnd->text;
        std::vector<int> map(size_t(raw.GetLength()) + 1);
        int q = 0;
        for (int i = 0; i < raw.GetLength(); ++i) {
            map[size_t(i)] = q;
            if (!(raw[i] == '\r' && i + 1 < raw.GetLength() && raw[i + 1] == '\n')) ++q;
        }
        map[size_t(raw.GetLength())] = q;
        for (const RichTextExtra::Run& r : rich->runs) {
            int s = std::clamp(r.start, 0, raw.GetLength()), e = std::clamp(r.start + r.length, 0, raw.GetLength());
            QTextCursor rc(edit->document());
            rc.setPosition(map[size_t(s)]);
            rc.setPosition(map[size_t(e)], QTextCursor::KeepAnchor);
            rc.setCharFormat(ToQt(r.format));
        }
    }
    edit->moveCursor(QTextCursor::Start);
}

} // namespace qthost
