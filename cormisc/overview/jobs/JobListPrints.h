#pragma once
// The job list's three reports: the job cost analysis, a job summary and the bonding report,
// each printed through a temporary JCLIMITS row carrying the user's limits (the shared limits-row
// print: inserted, handed over by its id, deleted by that id), or from the report's own saved
// limits.

#include "cordata/tables/JCLIMITS.h"
#include "runtime/Dates.h"

#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
}

namespace corlane::cormisc {

enum class JobListReport { Analysis, Summary, Bonding };

// The temporary row of `report` from the user's row `user`; `managerId` is the project manager
// the list runs for (0 none), `letter` the summary's format, `today` the bonding row's date.
void fillJobListPrintRow(data::JCLIMITS::Record& row, JobListReport report, const data::JCLIMITS::Record& user,
                         std::int32_t managerId, const std::string& letter, Date today);

inline constexpr const char* JobListAnalysisQuestion =
    "Please indicate whether you wish to print a Complete Job|Cost Analysis Report according to the list of "
    "displayed |jobs or select from a list of Analysis Report limits.";
inline constexpr const char* JobListBondingQuestion =
    "Please indicate whether you wish to print a Bonding|Report according to the list of displayed jobs or "
    "|select from a list of Bonding Report limits.";

// The analysis or bonding report: in project-manager mode at once, otherwise after the question.
// The user's row is in the JCLIMITS buffer before and after.
void printJobListReport(data::Session& session, const fw::ProcedureRegistry& registry,
                        fw::WindowEnvironment& environment, JobListReport report);

// The summary report in the format `letter` the summary selector answered ("X": the saved
// limits; blank: nothing is printed).
void printJobListSummary(data::Session& session, const fw::ProcedureRegistry& registry,
                         fw::WindowEnvironment& environment, const std::string& letter);

} // namespace corlane::cormisc
