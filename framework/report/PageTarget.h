#pragma once
// Where pages are painted: a PDF file, a printer, an image. The engine renders a page model
// page by page into a target; the widgets layer makes a target of its QPrinter (QPrinter is a
// QPagedPaintDevice), so printing needs nothing of the engine but this interface.

#include "framework/report/PageModel.h"

#include <QPainter>

#include <string>

class QPagedPaintDevice;

namespace corlane::report {

class PageTarget {
public:
    virtual ~PageTarget() = default;
    // Starts the next page in the page's format and answers a painter set to thousandths of an
    // inch from the paper's top left corner; nullptr when the device refused.
    virtual QPainter* beginPage(const Page& page) = 0;
    // Ends the document; false when the device failed.
    virtual bool finish() = 0;
    // What went wrong, after a failure.
    virtual std::string errorText() const = 0;
};

// A target over a paged device: a QPdfWriter, or a QPrinter the widgets layer set up.
class PagedDeviceTarget : public PageTarget {
public:
    explicit PagedDeviceTarget(QPagedPaintDevice& device);
    ~PagedDeviceTarget() override;

    QPainter* beginPage(const Page& page) override;
    bool finish() override;
    std::string errorText() const override { return error_; }

private:
    bool applyFormat(const PageFormat& format);
    void scaleToPaper();

    QPagedPaintDevice& device_;
    QPainter painter_;
    bool started_ = false;
    PageFormat format_;
    std::string error_;
};

// Which pages, how many copies, in which order.
struct RenderOptions {
    int copies = 1;
    // Collated: each copy is the whole document in page order. Not collated: each page the
    // number of copies times, then the next page.
    bool collate = true;
    int firstPage = 1;
    int lastPage = 0; // 0: the last page of the model
};

// Paints the chosen pages into the target and ends it; false (the target's errorText() says
// why) when the target failed. An empty model, or a range without pages, paints nothing and
// answers false with the target untouched.
bool renderPages(const PageModel& model, PageTarget& target, const RenderOptions& options = {});

} // namespace corlane::report
