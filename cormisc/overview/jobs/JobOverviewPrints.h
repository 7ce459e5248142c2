#pragma once
// The prints of the one-job overview: the detail listing (of the highlighted cost line or of
// every budgeted code), the comprehensive job summary, the bonding report and the analysis in the
// format the selector gives. After its question each prints through a temporary JCLIMITS row
// limited to the job (inserted, handed over by its id, deleted by that id), or the saved limits of
// the report are listed. Seen from a signed-in superintendent or project manager the saved
// limits are not offered and the summary and bonding report print without a question.

#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCLIMITS.h"

#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
struct Globals;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
}

namespace corlane::cormisc {

enum class JobOverviewReport { Summary, Bonding, Analysis, DetailListing };

struct JobOverviewPrintChoice {
    std::uint8_t fieldReports = 0;                      // "Field Reports are Current"
    std::string analysisFormat;                         // the analysis's format letter
    const data::JCCOST::Record* highlighted = nullptr;  // the detail listing's one line; none: every code
};

// The temporary row of the report for the job.
void fillJobOverviewPrintRow(data::JCLIMITS::Record& row, JobOverviewReport report, const std::string& jobId,
                             const JobOverviewPrintChoice& choice = {});

// "Please indicate whether you wish to print a Comprehensive|Job Summary Report for Job 2701 ...".
std::string jobOverviewPrintQuestion(JobOverviewReport report, const std::string& jobId);

// Seen from the superintendent view or the project manager's job list.
bool jobOverviewSignedIn(const data::Globals& globals);

// The summary or the bonding report: the question (none when signed in), then the print or the
// limits list; the next print previews again.
void printJobOverviewReport(data::Session& session, const fw::ProcedureRegistry& registry,
                            fw::WindowEnvironment& environment, JobOverviewReport report, const std::string& jobId);

// "Print &Detail Listing": the highlighted line, all codes, or the saved limits.
void printJobOverviewDetailListing(data::Session& session, const fw::ProcedureRegistry& registry,
                                   fw::WindowEnvironment& environment, const std::string& jobId,
                                   const data::JCCOST::Record& highlighted);

// "Print Analysis": the format from OVReportSelector, "X" the saved limits, blank nothing.
void printJobOverviewAnalysis(data::Session& session, const fw::ProcedureRegistry& registry,
                              fw::WindowEnvironment& environment, const std::string& jobId);

} // namespace corlane::cormisc
