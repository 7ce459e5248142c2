#pragma once
// Where the pages of a report go one by one as they are finished, when the report is not to keep
// them: a PDF written page by page (PdfPageStream.h), so that a report of any length holds only
// the page being filled.

#include "framework/report/PageModel.h"

namespace corlane::report {

class PageSink {
public:
    virtual ~PageSink() = default;
    // The page is complete; the sink keeps nothing of it that it does not copy.
    virtual void addPage(const Page& page) = 0;
};

} // namespace corlane::report
