#pragma once
// The temporary limits rows the payables overview windows print the AP aging with: the whole
// open aging, the invoices overdue in one aging period, or one vendor's aging. Every field not
// set here keeps what clearing the record and priming its id gave it.

#include "cordata/tables/APLIMITS.h"

#include <cstdint>
#include <functional>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr const char* PayablesAgingReport = "PRINTAPAGINGSTANDARD";
inline constexpr const char* PayablesAgingLimits = "BROWSEAPAGINGLIMITS";

// The full current aging by invoice dates.
void fillPayablesOverviewAgingRow(data::APLIMITS::Record& row);
// The invoices due in an aging period (0 to 5) by due dates.
void fillPayablesPeriodAgingRow(data::APLIMITS::Record& row, int period);
// One vendor's full current aging.
void fillPayablesVendorAgingRow(data::APLIMITS::Record& row, std::uint32_t vendorId);

// The print questions of the three windows.
std::string payablesOverviewPrintQuestion();
std::string payablesPeriodPrintQuestion(int period);
std::string payablesVendorPrintQuestion(std::uint32_t vendorId, const std::string& vendorName);

} // namespace corlane::cormisc

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

// "Print Aging Report": asks whether to print now or choose saved limits; "&Print Now" prints
// through a temporary row that `fill` completes, "&View Limits" opens the saved limits. The
// user's own row in the buffer and the preview choice are as before afterwards, "&Cancel"
// included.
void printPayablesAging(data::Session& session, const fw::ProcedureRegistry& registry,
                        fw::WindowEnvironment& environment, const std::string& question,
                        const std::function<void(data::APLIMITS::Record&)>& fill);

} // namespace corlane::cormisc
