/*
 * Plays back queued dialog answers and records what it is asked to do. choose() and cancel()
 * append to one queue, which choosePrinter() uses up from the front; print() needs no script and
 * reports success.
 */
#include "framework/ScriptedReportPrintPort.h"

namespace corlane::fw {

ScriptedReportPrintPort& ScriptedReportPrintPort::choose(ReportPrintSettings settings) {
    answers_.emplace_back(settings);
    return *this;
}

ScriptedReportPrintPort& ScriptedReportPrintPort::cancel() {
    answers_.emplace_back(std::nullopt);
    return *this;
}

bool ScriptedReportPrintPort::choosePrinter(const std::string& jobName, ReportPrintSettings& settings) {
    // Recorded before the script is consulted, so an unexpected dialog is listed too.
    opened_.push_back(settings);
    if (next_ >= answers_.size()) {
        throw UnexpectedPrintDialog("no scripted answer left for the print dialog of " + jobName);
    }
    // A cancel uses up its answer as well and leaves `settings` alone.
    const std::optional<ReportPrintSettings>& answer = answers_[next_++];
    if (!answer) {
        return false;
    }
    settings = *answer;
    return true;
}

std::string ScriptedReportPrintPort::print(const report::PageModel& pages, const std::string& jobName,
                                           const ReportPrintSettings& settings) {
    // Keeps the page count, not the pages.
    printed_.push_back({jobName, pages.pageCount(), settings});
    return {};
}

} // namespace corlane::fw
