#pragma once
// A report print port for tests: answers the print dialog from a script and records the pages
// it was asked to print, printing nothing. A print dialog the script does not expect throws,
// so a test fails at once instead of waiting for a user.

#include "framework/ReportPrintPort.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <vector>

namespace corlane::fw {

class UnexpectedPrintDialog : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class ScriptedReportPrintPort : public ReportPrintPort {
public:
    // The next print dialog is answered with these settings, or cancelled.
    ScriptedReportPrintPort& choose(ReportPrintSettings settings);
    ScriptedReportPrintPort& cancel();

    bool choosePrinter(const std::string& jobName, ReportPrintSettings& settings) override;
    std::string print(const report::PageModel& pages, const std::string& jobName,
                      const ReportPrintSettings& settings) override;

    struct PrintJob {
        std::string jobName;
        int pageCount = 0;
        ReportPrintSettings settings;
    };
    // The settings each dialog opened on, and every print asked for, in order.
    const std::vector<ReportPrintSettings>& dialogsOpened() const { return opened_; }
    const std::vector<PrintJob>& printed() const { return printed_; }
    // Dialog answers not used yet; a test ends by checking that this is 0.
    std::size_t remaining() const { return answers_.size() - next_; }

private:
    std::vector<std::optional<ReportPrintSettings>> answers_;
    std::size_t next_ = 0;
    std::vector<ReportPrintSettings> opened_;
    std::vector<PrintJob> printed_;
};

} // namespace corlane::fw
