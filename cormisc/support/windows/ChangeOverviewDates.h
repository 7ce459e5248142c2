#pragma once
// ChangeOverviewDates, "Global Date Change for Overview Figures": the number of months to add
// (negative to go back), a warning to confirm, then every date of the overview tables moved with
// a progress bar, in one transaction, and "Process Complete". It needs the restore right.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

inline constexpr const char* ChangeOverviewDatesName = "ChangeOverviewDates";
inline constexpr const char* ChangeOverviewDatesQuestion =
    "This program will go through all the data files and Change Dates! ||YOU SHOULD ONLY PERFORM THIS "
    "PROCEDURE IF YOU HAVE BEEN |INSTRUCTED TO DO SO BY A DARNMOOR SUPPORT TECHNICIAN!||Proceed?";

int ChangeOverviewDates(data::Session& session, fw::WindowEnvironment& environment);

void registerOverviewDateShift(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
