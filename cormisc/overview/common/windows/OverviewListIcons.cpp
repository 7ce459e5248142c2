/*
 * Paints the paper clip itself, takes the other pictures from clearancePicture, and registers each
 * with the model under the name by which the lists ask for it.
 */
#include "cormisc/overview/common/windows/OverviewListIcons.h"

#include "cormisc/posting/clearance/windows/ClearancePictures.h"
#include "framework/BrowseModel.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace corlane::cormisc {

namespace {

// A grey paper clip.
QIcon overviewAttachmentPicture(int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The points below lie on a grid of 16, so a side of 32 would double each length and the pen's
    // width with it.
    const qreal unit = side / 16.0;
    QPainterPath clip;
    clip.moveTo(10 * unit, 4 * unit);
    clip.lineTo(10 * unit, 12 * unit);
    // A negative sweep runs clockwise in Qt: this half turn goes from the right edge through the
    // bottom to the left, and the next arc, from 180, goes over the top.
    clip.arcTo(QRectF(5 * unit, 10 * unit, 5 * unit, 5 * unit), 0, -180);
    clip.lineTo(5 * unit, 3 * unit);
    clip.arcTo(QRectF(5 * unit, 1 * unit, 7 * unit, 4 * unit), 180, -180);
    clip.lineTo(12 * unit, 11 * unit);
    painter.setPen(QPen(QColor(90, 90, 110), 1.4 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(clip);
    painter.end();
    return QIcon(pixmap);
}

} // namespace

void loadOverviewListIcons(fw::BrowseModel& model)
{
    constexpr int side = 16;
    model.setIcon("~attach.ico", overviewAttachmentPicture(side));
    for (const ClearancePicture picture :
         {ClearancePicture::Waiting, ClearancePicture::Cleared, ClearancePicture::NotCleared})
        model.setIcon(clearancePictureName(picture), clearancePicture(picture, side));
}

} // namespace corlane::cormisc
