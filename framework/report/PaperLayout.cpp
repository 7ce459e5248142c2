/*
 * Turns a page format into a Qt page layout without margins, choosing the paper by its number
 * first and by its measures otherwise.
 */
#include "framework/report/PaperLayout.h"

#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>

namespace corlane::report {
namespace {

QPageSize pageSizeOf(const PaperSize& paper) {
    if (paper.paperCode != 0) {
        const QPageSize::PageSizeId id = QPageSize::id(paper.paperCode);
        if (id != QPageSize::Custom) {
            return QPageSize(id);
        }
    }
    // Reached for code 0 or a number Qt does not know; 8500 by 11000 becomes 8.5 by 11 inches.
    return QPageSize(QSizeF(paper.width / 1000.0, paper.height / 1000.0), QPageSize::Inch, QString(),
                     QPageSize::FuzzyMatch);
}

} // namespace

QPageLayout paperLayout(const PageFormat& format) {
    return QPageLayout(pageSizeOf(format.paper),
                       format.orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

} // namespace corlane::report
