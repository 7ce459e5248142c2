/*
 * Paints the three answer pictures as icons and gives each the name under which the window's list
 * refers to it. The drawing functions work on a grid of 16 units scaled to the side asked for, so
 * pen widths and shapes keep their proportions at any size.
 */
#include "cormisc/posting/clearance/windows/ClearancePictures.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace corlane::cormisc {

namespace {

// A sheet with red lines: waiting for an answer.
void drawClearanceWaiting(QPainter& painter, qreal side)
{
    const qreal unit = side / 16.0;
    painter.setPen(QPen(QColor(120, 120, 120), unit));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(3 * unit, 1.5 * unit, 10 * unit, 13 * unit));
    painter.setPen(QPen(QColor(200, 30, 30), 1.6 * unit, Qt::SolidLine, Qt::RoundCap));
    for (int line = 0; line < 4; ++line) {
        // The lines lie at 4.5, 7.3, 10.1 and 12.9 units, within the sheet that reaches from 1.5
        // to 14.5.
        const qreal y = (4.5 + 2.8 * line) * unit;
        painter.drawLine(QPointF(5 * unit, y), QPointF(11 * unit, y));
    }
}

// A green check mark: cleared.
void drawClearanceCleared(QPainter& painter, qreal side)
{
    const qreal unit = side / 16.0;
    QPainterPath check;
    check.moveTo(2.5 * unit, 8.5 * unit);
    check.lineTo(6.5 * unit, 12.5 * unit);
    check.lineTo(13.5 * unit, 3.5 * unit);
    painter.setPen(QPen(QColor(20, 150, 40), 2.6 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(check);
}

// A red circle struck through: not cleared.
void drawClearanceNotCleared(QPainter& painter, qreal side)
{
    const qreal unit = side / 16.0;
    painter.setPen(QPen(QColor(200, 30, 30), 2.2 * unit));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(2.5 * unit, 2.5 * unit, 11 * unit, 11 * unit));
    // The circle has its centre at 8 and a radius of 5.5 units. The stroke ends about 4.95 units
    // from the centre, so it stays inside the ring.
    painter.drawLine(QPointF(4.5 * unit, 11.5 * unit), QPointF(11.5 * unit, 4.5 * unit));
}

} // namespace

const char* clearancePictureName(ClearancePicture picture)
{
    switch (picture) {
    case ClearancePicture::Waiting: return "~redlist.ico";
    case ClearancePicture::Cleared: return "~checkon.ico";
    case ClearancePicture::NotCleared: return "~void.ico";
    }
    // Reached just by a value outside the enumeration.
    return "";
}

QIcon clearancePicture(ClearancePicture picture, int side)
{
    QPixmap pixmap(side, side);
    // A new pixmap's content is undefined; without the fill the space around the shapes would not
    // be see-through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (picture) {
    case ClearancePicture::Waiting: drawClearanceWaiting(painter, side); break;
    case ClearancePicture::Cleared: drawClearanceCleared(painter, side); break;
    case ClearancePicture::NotCleared: drawClearanceNotCleared(painter, side); break;
    }
    // The painter must let go of the pixmap before the icon takes a copy of it.
    painter.end();
    return QIcon(pixmap);
}

} // namespace corlane::cormisc
