#pragma once
// Where the pages of a report go one by one as they are finished, when the report is not to keep
// them: a PDF made page by page (PdfPageStream.h), so that a report of any length holds only a
// few pages.

#include "framework/report/PageModel.h"

#include <vector>

namespace corlane::report {

class PageSink {
public:
    virtual ~PageSink() = default;
    // The page is complete and the sink's.
    virtual void addPage(Page&& page) = 0;
    // Pages the sink is done with, handed back so that the report lays its next bands out in
    // their room; a sink that keeps none hands back none.
    virtual std::vector<Page> takeSpentPages() { return {}; }
};

} // namespace corlane::report
