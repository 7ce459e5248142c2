#pragma once
// "Print Summary" and "Print Bonding" of the one-job overview: after the question, the job-cost
// report prints through a temporary JCLIMITS row limited to the job (inserted, handed over by its
// id, deleted by that id), or the saved limits of the report are listed.

#include "cordata/tables/JCLIMITS.h"

#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
}

namespace corlane::cormisc {

enum class JobOverviewReport { Summary, Bonding };

// The temporary row of the report for the job.
void fillJobOverviewPrintRow(data::JCLIMITS::Record& row, JobOverviewReport report, const std::string& jobId);

// "Please indicate whether you wish to print a Comprehensive|Job Summary Report for Job 2701 ...".
std::string jobOverviewPrintQuestion(JobOverviewReport report, const std::string& jobId);

// The question, then the print or the limits list; the next print previews again.
void printJobOverviewReport(data::Session& session, const fw::ProcedureRegistry& registry,
                            fw::WindowEnvironment& environment, JobOverviewReport report, const std::string& jobId);

} // namespace corlane::cormisc
