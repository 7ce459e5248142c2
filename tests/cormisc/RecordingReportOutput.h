#pragma once
// A posting report output for tests: keeps every set of pages it is handed, and how.

#include "cormisc/postingreports/PostingReportOutput.h"

#include <vector>

namespace corlane::cormisc::testing {

class RecordingReportOutput : public PostingReportOutput {
public:
    struct Delivered {
        report::PageModel pages;
        PostingReportDelivery delivery;
    };

    void deliver(const report::PageModel& pages, const PostingReportDelivery& delivery) override
    {
        delivered.push_back({pages, delivery});
    }

    std::vector<Delivered> delivered;
};

} // namespace corlane::cormisc::testing
