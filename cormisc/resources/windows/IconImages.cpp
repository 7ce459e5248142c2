/*
 * Draws the icons that windows and buttons ask for by file name, using painter calls instead of
 * image files. A table pairs each name with a painting, and iconImage() runs the matching one at
 * two sizes to build the icon. The paintings take their measures as fractions of the size, so one
 * routine serves both. setIconImage() applies the result, treating buttons differently from other
 * widgets.
 */
#include "cormisc/resources/windows/IconImages.h"

#include "runtime/Strings.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

using Painting = std::function<void(QPainter&, qreal size)>;

// The icon drawn at the sizes a window's title and a button use.
QIcon drawn(const Painting& paint)
{
    QIcon icon;
    for (const int size : {16, 32}) {
        QPixmap pixmap(size, size);
        // A new pixmap's contents are undefined, so it is cleared first; what the painting leaves
        // untouched stays see-through.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(painter, size);
        // The painter must let go of the pixmap before the icon takes it.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// One or two arrow heads pointing right or left.
Painting arrow(bool right, bool doubled)
{
    return [right, doubled](QPainter& painter, qreal size) {
        // A single head is 0.55 of the size wide, each of two 0.4, so that a pair still fits. At
        // size 32 a pair takes 25.6, starts at 3.2, and its second head begins at 16.
        const qreal width = doubled ? size * 0.4 : size * 0.55;
        const qreal top = size * 0.15;
        const qreal bottom = size * 0.85;
        const int heads = doubled ? 2 : 1;
        const qreal start = (size - width * heads) / 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x1F, 0x6F, 0xB2));
        for (int head = 0; head < heads; ++head) {
            const qreal left = start + width * head;
            QPainterPath path;
            if (right) {
                // The tip lies at half height on the right edge of the head's box; the other
                // branch mirrors it, with the tip on the left.
                path.moveTo(left, top);
                path.lineTo(left + width, size / 2);
                path.lineTo(left, bottom);
            } else {
                path.moveTo(left + width, top);
                path.lineTo(left, size / 2);
                path.lineTo(left + width, bottom);
            }
            path.closeSubpath();
            painter.drawPath(path);
        }
    };
}

// An area's badge: its two letters in white on the area's colour.
Painting badge(const char* letters, QColor colour)
{
    // The pointer is captured, not the text, so the letters must outlive the painting; the string
    // literals in the table do.
    return [letters, colour](QPainter& painter, qreal size) {
        const QRectF box(size * 0.04, size * 0.04, size * 0.92, size * 0.92);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRoundedRect(box, size * 0.18, size * 0.18);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setBold(true);
        // Pixels, not points, keep the letters in proportion to the badge whatever the screen's
        // resolution: 8 at size 16, 16 at size 32.
        font.setPixelSize(static_cast<int>(size * 0.5));
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, QString::fromLatin1(letters));
    };
}

// A page with ruled lines: a report.
void report(QPainter& painter, qreal size)
{
    const QRectF page(size * 0.18, size * 0.06, size * 0.64, size * 0.88);
    // The outline is one pixel wide at size 16 and two at size 32.
    painter.setPen(QPen(QColor(0x44, 0x44, 0x44), size / 16));
    painter.setBrush(Qt::white);
    painter.drawRect(page);
    for (int line = 1; line <= 4; ++line) {
        // Four lines cut the page into five equal bands. At size 32 the page is 28.16 high from
        // 1.92, so the first line lies at about 7.55 and the others follow 5.63 apart.
        const qreal y = page.top() + page.height() * line / 5.0;
        painter.drawLine(QPointF(page.left() + size * 0.1, y), QPointF(page.right() - size * 0.1, y));
    }
}

// A grid with one marked cell: the grid reports.
void gridmark(QPainter& painter, qreal size)
{
    const qreal cell = size * 0.3;
    // Three cells of 0.3 leave a tenth of the size, halved here to centre the grid: at size 32 the
    // cells are 9.6 wide and start at 1.6.
    const qreal origin = (size - cell * 3) / 2;
    painter.setPen(QPen(QColor(0x44, 0x44, 0x44), size / 16));
    // drawRect must only outline: a filling brush would paint over the colour that fillRect has
    // just laid down.
    painter.setBrush(Qt::NoBrush);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const QRectF box(origin + cell * column, origin + cell * row, cell, cell);
            painter.fillRect(box, row == 1 && column == 1 ? QColor(0x2E, 0x8B, 0x57) : QColor(Qt::white));
            painter.drawRect(box);
        }
}

// A page with an arrow leaving it: a list sent on.
void sendToPage(QPainter& painter, qreal size)
{
    const QRectF page(size * 0.08, size * 0.1, size * 0.5, size * 0.8);
    painter.setPen(QPen(QColor(0x44, 0x44, 0x44), size / 16));
    painter.setBrush(Qt::white);
    painter.drawRect(page);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1F, 0x6F, 0xB2));
    QPainterPath arrowPath;
    // The shaft starts inside the page, whose right edge is at 0.58, and the tip ends at 0.94. The
    // page is drawn first so that the arrow lies over it.
    arrowPath.moveTo(size * 0.3, size * 0.42);
    arrowPath.lineTo(size * 0.62, size * 0.42);
    arrowPath.lineTo(size * 0.62, size * 0.26);
    arrowPath.lineTo(size * 0.94, size * 0.5);
    arrowPath.lineTo(size * 0.62, size * 0.74);
    arrowPath.lineTo(size * 0.62, size * 0.58);
    arrowPath.lineTo(size * 0.3, size * 0.58);
    arrowPath.closeSubpath();
    painter.drawPath(arrowPath);
}

// A calendar page: a red band over a grid of days, one of them marked.
void calendarPage(QPainter& painter, qreal size)
{
    const QRectF page(size * 0.1, size * 0.12, size * 0.8, size * 0.78);
    painter.setPen(QPen(QColor(0x44, 0x44, 0x44), size / 16));
    painter.setBrush(Qt::white);
    painter.drawRect(page);
    painter.fillRect(QRectF(page.left(), page.top(), page.width(), page.height() * 0.28), QColor(0xC0, 0x39, 0x2B));
    const qreal cellWidth = page.width() / 3;
    // The band takes 0.28 of the page's height and two rows of days share the other 0.72, so the
    // cells end exactly at the page's bottom edge.
    const qreal cellHeight = page.height() * 0.72 / 2;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column) {
            const QRectF day(page.left() + cellWidth * column, page.top() + page.height() * 0.28 + cellHeight * row,
                             cellWidth, cellHeight);
            // The mark is drawn slightly smaller than its cell, which keeps it clear of the grid
            // lines.
            if (row == 1 && column == 1)
                painter.fillRect(day.adjusted(size / 32, size / 32, -size / 32, -size / 32), QColor(0x1F, 0x6F, 0xB2));
            // The page's white brush is still set here; left on, it would cover the marked day
            // when its outline is drawn.
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(day);
        }
}

// The painting may be a plain function or a lambda with captured settings; both fit the same type.
struct NamedImage {
    const char* name;
    Painting paint;
};

const std::vector<NamedImage>& images()
{
    // Built once, on first use. Names must be in lower case and without "~", since iconImage()
    // compares them with a name reduced to that form.
    static const std::vector<NamedImage> all{
        {"rarrow.ico", arrow(true, false)},
        {"larrow.ico", arrow(false, false)},
        {"rdarrow.ico", arrow(true, true)},
        {"ldarrow.ico", arrow(false, true)},
        {"ap.ico", badge("AP", QColor(0x1F, 0x6F, 0xB2))},
        {"ar.ico", badge("AR", QColor(0x2E, 0x8B, 0x57))},
        {"gl.ico", badge("GL", QColor(0x6A, 0x4C, 0x93))},
        {"pr.ico", badge("PR", QColor(0xC0, 0x39, 0x2B))},
        {"in.ico", badge("IN", QColor(0xD3, 0x54, 0x00))},
        {"po.ico", badge("PO", QColor(0x9A, 0x7D, 0x0A))},
        {"jc.ico", badge("JC", QColor(0x11, 0x7A, 0x65))},
        {"eq.ico", badge("EQ", QColor(0x5D, 0x6D, 0x7E))},
        {"so.ico", badge("SO", QColor(0x8E, 0x44, 0xAD))},
        {"report.ico", report},
        {"gridmark.ico", gridmark},
        {"sendto.ico", sendToPage},
        {"calendar.ico", calendarPage},
    };
    return all;
}

} // namespace

QIcon iconImage(std::string_view name)
{
    // "~AP.ICO" becomes "ap.ico" here. Only one leading "~" is dropped, and the empty test
    // protects front() when the name is blank.
    std::string wanted = lower(clip(name));
    if (!wanted.empty() && wanted.front() == '~')
        wanted.erase(0, 1);
    for (const NamedImage& image : images())
        if (wanted == image.name)
            return drawn(image.paint);
    return {};
}

void setIconImage(QWidget& control, std::string_view name)
{
    const QIcon image = iconImage(name);
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        // A button's "icon" property is its picture.
        if (image.isNull())
            return;
        // The text must be saved before it is cleared below. A button already without text keeps
        // the accessible name it has, so naming an icon a second time does not erase it.
        if (!button->text().isEmpty())
            button->setAccessibleName(button->text());
        button->setText(QString());
        button->setIcon(image);
        return;
    }
    // The name is stored as given, with its "~", even when no image exists for it. The length is
    // passed because a string_view need not end in a null character.
    control.setProperty("icon", QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    if (!image.isNull())
        control.setWindowIcon(image);
}

} // namespace corlane::cormisc
