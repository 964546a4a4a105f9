/*
 * Paints the toolbar's 16 by 16 pictures and the multi-size program icon with QPainter, so no
 * image files are read here. For a toolbar command, ToolIcon looks up a desktop theme name and
 * passes the drawn picture to QIcon as the fallback. ThemeName and Draw switch over the same eight
 * command ids, so a new command needs a case in both to get a theme icon and a drawing. The
 * program icon uses neither of them and is built once, on first use.
 */
#include "Icons.h"

#include "afxdoc.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace qthost {

namespace {

// A sheet of paper with a folded corner.
void Page(QPainter& p, QRectF r) {
    // The outline cuts off the top right corner by 4 units. For {3.5, 1.5, 9, 13} the cut runs
    // from (8.5, 1.5) to (12.5, 5.5). Callers pass half coordinates so that the one-unit pen is
    // centred on a pixel.
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - 4, r.top());
    path.lineTo(r.right(), r.top() + 4);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawPath(path);
    // These two strokes close the triangle of the fold: down from the start of the cut, then
    // across to its end.
    p.drawLine(QPointF(r.right() - 4, r.top()), QPointF(r.right() - 4, r.top() + 4));
    p.drawLine(QPointF(r.right() - 4, r.top() + 4), QPointF(r.right(), r.top() + 4));
}

// Text lines start 6 units down to stay clear of the fold. For {1.5, 1.5, 8, 10} they fall at y
// 7.5 and 9.5, as the loop stops before 10.5. The 8-unit sheet of the paste picture has room for
// just one.
void Lines(QPainter& p, QRectF r) {
    p.setPen(QPen(QColor(90, 120, 180), 1));
    for (qreal y = r.top() + 6; y < r.bottom() - 1; y += 2) p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

// Coordinates are pixels of a 16 by 16 picture. An id without a case paints nothing, which leaves
// the pixmap transparent. Straight shapes are drawn without antialiasing to stay crisp; the cut
// and about pictures turn it on for their slanted lines and circles.
void Draw(QPainter& p, UINT id) {
    p.setRenderHint(QPainter::Antialiasing, false);
    switch (id) {
    case ID_FILE_NEW:
        Page(p, {3.5, 1.5, 9, 13});
        p.setPen(QPen(QColor(230, 170, 0), 1));
        p.drawLine(12, 1, 15, 4);
        p.drawLine(15, 1, 12, 4);
        break;
    case ID_FILE_OPEN:
        p.setPen(QPen(QColor(120, 90, 10), 1));
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(QRectF(1.5, 4.5, 12, 9));
        p.drawRect(QRectF(1.5, 3.5, 5, 2));
        p.setBrush(QColor(250, 225, 130));
        // The front flap goes on last because it has to cover the lower part of the folder's back.
        p.drawPolygon(QPolygonF({{3.5, 7.5}, {15.5, 7.5}, {13.5, 13.5}, {1.5, 13.5}}));
        break;
    case ID_FILE_SAVE:
        p.setPen(QPen(QColor(20, 40, 90), 1));
        p.setBrush(QColor(50, 90, 170));
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(4.5, 9.5, 7, 5));
        break;
    case ID_EDIT_CUT:
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(70, 70, 70), 1.5));
        p.drawLine(QPointF(5, 1), QPointF(10.5, 10));
        p.drawLine(QPointF(11, 1), QPointF(5.5, 10));
        p.setPen(QPen(QColor(180, 30, 30), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(4.5, 12.5), 2.5, 2.5);
        p.drawEllipse(QPointF(11.5, 12.5), 2.5, 2.5);
        break;
    case ID_EDIT_COPY:
        Page(p, {1.5, 1.5, 8, 10});
        Lines(p, {1.5, 1.5, 8, 10});
        // The second sheet's white fill hides the overlapped part of the first, text lines
        // included. For the same reason Lines has to follow the Page it belongs to.
        Page(p, {6.5, 4.5, 8, 10});
        Lines(p, {6.5, 4.5, 8, 10});
        break;
    case ID_EDIT_PASTE:
        p.setPen(QPen(QColor(90, 60, 20), 1));
        p.setBrush(QColor(190, 140, 70));
        p.drawRect(QRectF(1.5, 2.5, 10, 12));
        p.setBrush(QColor(160, 160, 160));
        p.drawRect(QRectF(4.5, 1.5, 4, 2));
        Page(p, {7.5, 6.5, 7, 8});
        Lines(p, {7.5, 6.5, 7, 8});
        break;
    case ID_FILE_PRINT:
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(170, 170, 170));
        p.drawRect(QRectF(1.5, 6.5, 13, 6));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 10.5, 7, 4));
        p.setPen(QColor(40, 160, 40));
        p.drawPoint(12, 8);
        break;
    case ID_APP_ABOUT: {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(20, 50, 120), 1));
        p.setBrush(QColor(60, 110, 200));
        p.drawEllipse(QRectF(1, 1, 14, 14));
        QFont f("Liberation Serif");
        // A size in pixels keeps the glyph inside the 14-unit circle whatever the screen's DPI; a
        // point size would grow with it.
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, "?");
        break;
    }
    default: break;
    }
}

// A null result means that the command has no theme name, and ToolIcon then uses the drawing
// alone.
const char* ThemeName(UINT id) {
    switch (id) {
    case ID_FILE_NEW: return "document-new";
    case ID_FILE_OPEN: return "document-open";
    case ID_FILE_SAVE: return "document-save";
    case ID_EDIT_CUT: return "edit-cut";
    case ID_EDIT_COPY: return "edit-copy";
    case ID_EDIT_PASTE: return "edit-paste";
    case ID_FILE_PRINT: return "document-print";
    case ID_APP_ABOUT: return "help-about";
    default: return nullptr;
    }
}

} // namespace

QIcon DrawnToolIcon(UINT commandId) {
    QPixmap pix(16, 16);
    // A new QPixmap has undefined contents, so it must be cleared before the shapes are painted
    // over it.
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    Draw(p, commandId);
    p.end();
    return QIcon(pix);
}

QIcon ToolIcon(UINT commandId) {
    const char* name = ThemeName(commandId);
    QIcon drawn = DrawnToolIcon(commandId);
    return name ? QIcon::fromTheme(name, drawn) : drawn;
}

QIcon ProgramIcon() {
    // Later calls return copies of this one icon. The first call needs a running QGuiApplication,
    // as QPixmap does.
    static QIcon icon = [] {
        QIcon out;
        // Each size is painted from the shapes, so QIcon can pick a matching pixmap instead of
        // shrinking a large one.
        for (int size : {16, 24, 32, 48, 64}) {
            QPixmap pix(size, size);
            pix.fill(Qt::transparent);
            QPainter p(&pix);
            p.setRenderHint(QPainter::Antialiasing, true);
            // The shapes below use a 64-unit grid. At size 16 the factor is 0.25, so a pin 10
            // units wide covers 2.5 pixels.
            p.scale(size / 64.0, size / 64.0);
            // A chip with pins on two sides and a gear-like mark of the set-up it holds.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(170, 170, 170));
            for (int i = 0; i < 5; ++i) {
                p.drawRect(QRectF(2, 12 + i * 9, 10, 4));
                p.drawRect(QRectF(52, 12 + i * 9, 10, 4));
            }
            p.setBrush(QColor(35, 45, 60));
            // The body spans x 10 to 54 and covers the inner 2 units of the pins on both sides, so
            // it must be painted after them.
            p.drawRoundedRect(QRectF(10, 6, 44, 52), 4, 4);
            p.setBrush(QColor(0, 150, 200));
            p.drawEllipse(QRectF(20, 18, 24, 24));
            // A disc in the body's colour, on the same centre (32, 30), turns the blue disc into a
            // ring.
            p.setBrush(QColor(35, 45, 60));
            p.drawEllipse(QRectF(27, 25, 10, 10));
            p.setBrush(QColor(240, 190, 40));
            p.drawEllipse(QRectF(14, 10, 6, 6));
            p.end();
            out.addPixmap(pix);
        }
        return out;
    }();
    return icon;
}

} // namespace qthost
