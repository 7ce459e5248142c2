#pragma once
// Where the pages of a report go one by one as they are finished, when the report is not to keep
// them: a PDF made page by page (PdfPageStream.h), so that a report of any length holds only a
// few pages.

#include "framework/report/PageModel.h"

namespace corlane::report {

class PageSink {
public:
    virtual ~PageSink() = default;
    // The page is complete and the sink's.
    virtual void addPage(Page&& page) = 0;
};

} // namespace corlane::report
