/*
 * Paints a chosen range of a page model into a paged Qt device. renderPages() works out the order
 * of pages and copies, asks the target for a painter before each page and ends the target after
 * the last. PagedDeviceTarget keeps one QPainter open from the first page to finish() and scales
 * it anew for each page. A page that cannot be begun stops the run, and finish() is then not
 * called.
 */
#include "framework/report/PageTarget.h"

#include "framework/report/PagePainter.h"
#include "framework/report/PaperLayout.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>

#include <algorithm>

namespace corlane::report {

PagedDeviceTarget::PagedDeviceTarget(QPagedPaintDevice& device) : device_(device) {}

// After a refused page the painter may still be open; it is ended here, so the device must outlive
// the target.
PagedDeviceTarget::~PagedDeviceTarget() {
    if (painter_.isActive()) {
        painter_.end();
    }
}

bool PagedDeviceTarget::applyFormat(const PageFormat& format) {
    format_ = format;
    const QPageLayout layout = paperLayout(format);
    if (device_.setPageLayout(layout)) {
        return true;
    }
    // A printer refuses margins below its own; the size and orientation still apply, and
    // scaleToPaper() measures from the paper's corner whatever the margins.
    return device_.setPageSize(layout.pageSize()) && device_.setPageOrientation(layout.orientation());
}

void PagedDeviceTarget::scaleToPaper() {
    const int dotsPerInchX = device_.logicalDpiX();
    const int dotsPerInchY = device_.logicalDpiY();
    const QRect paintRect = device_.pageLayout().paintRectPixels(dotsPerInchX);
    // The transform lasts from page to page, so it is reset first. The move to the paper's corner
    // is in dots and so comes before the scale: at 600 dots per inch the scale is 0.6, and 1000
    // units cover 600 dots.
    painter_.resetTransform();
    painter_.translate(-paintRect.left(), -paintRect.top());
    painter_.scale(dotsPerInchX / 1000.0, dotsPerInchY / 1000.0);
}

QPainter* PagedDeviceTarget::beginPage(const Page& page) {
    if (!started_) {
        if (!applyFormat(page.format)) {
            error_ = "The page size could not be set.";
            return nullptr;
        }
        if (!painter_.begin(&device_)) {
            error_ = "The output could not be started.";
            return nullptr;
        }
        started_ = true;
    } else {
        // Set before newPage(), as a layout applies to the page started after it.
        if (!(page.format == format_) && !applyFormat(page.format)) {
            error_ = "The page size could not be set.";
            return nullptr;
        }
        if (!device_.newPage()) {
            error_ = "A new page could not be started.";
            return nullptr;
        }
    }
    scaleToPaper();
    return &painter_;
}

bool PagedDeviceTarget::finish() {
    if (!started_ || !painter_.isActive()) {
        error_ = "Nothing was printed.";
        return false;
    }
    if (!painter_.end()) {
        error_ = "The output could not be completed.";
        return false;
    }
    return true;
}

bool renderPages(const PageModel& model, PageTarget& target, const RenderOptions& options) {
    // With 5 pages, a range of 2 to 9 paints 2 to 5. An empty model gives last 0 and first 1, so
    // it ends below.
    const int last = options.lastPage > 0 ? std::min(options.lastPage, model.pageCount()) : model.pageCount();
    const int first = std::max(options.firstPage, 1);
    if (first > last) {
        return false;
    }
    const int copies = std::max(options.copies, 1);
    // Two copies of pages 1 to 3 run 1 2 3 1 2 3 in two rounds, or 1 1 2 2 3 3 in two repeats.
    const int rounds = options.collate ? copies : 1;
    const int repeats = options.collate ? 1 : copies;
    PagePainter pagePainter;
    for (int round = 0; round < rounds; ++round) {
        for (int number = first; number <= last; ++number) {
            const Page& page = model.pages[static_cast<std::size_t>(number - 1)];
            for (int repeat = 0; repeat < repeats; ++repeat) {
                QPainter* painter = target.beginPage(page);
                if (painter == nullptr) {
                    return false;
                }
                pagePainter.paint(*painter, page);
            }
        }
    }
    return target.finish();
}

} // namespace corlane::report
