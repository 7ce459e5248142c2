#pragma once
// The settings of a history purge as the window "History File Purge" holds them: the module to
// purge, its cut-off and the ranges that limit it, and the checks a module's settings must pass
// before the purge is started. A failed check names its caption, text and the entry that takes
// the focus.

#include "runtime/Dates.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::cormisc {

// The eleven modules, by the texts of the window's list.
inline constexpr std::string_view PurgeModuleNames[] = {
    "General Ledger", "Accounts Payable", "Accounts Receivable", "Payroll",     "Job Costs",   "Purchase Orders",
    "Equipment Logs", "Price Quotes",     "Sales Orders",        "Posting Log", "Activity Log"};

struct PurgeSettings {
    std::string fileToPurge;
    std::string pdfFolder;
    std::uint8_t skipOpenJobs = 1;
    std::uint16_t fpTo = 0;
    Date dateTo = 0;
    std::string purgeJobID;
    std::string jobLimitType = "S";
    std::string purgeJobIDTo;
    std::uint8_t selectVendors = 0;
    std::int32_t vendorFrom = 0;
    std::int32_t vendorTo = 0;
    std::uint8_t selectEquipment = 0;
    std::string equipmentFrom;
    std::string equipmentTo;
    std::uint8_t selectEmployees = 0;
    std::int32_t employeeFrom = 0;
    std::int32_t employeeTo = 0;
    std::uint8_t deleteEmployees = 0;
    std::uint8_t selectCustomers = 0;
    std::int32_t customerFrom = 0;
    std::int32_t customerTo = 0;
    std::uint8_t selectAccounts = 0;
    std::string accountFrom;
    std::string accountTo;
    std::uint8_t purgeOpenInvoices = 0;
    std::uint8_t purgeOpenJobs = 0;
};

// Back to the start values of everything but the module, the job settings, the account range,
// the folder and the switches that outlive one purge.
void resetPurgeSettings(PurgeSettings& settings);

struct PurgeProblem {
    std::string caption;
    std::string text;
    std::string focus; // the control that takes the focus ("?VENDORFROM"); blank: unchanged
    bool exclamation = false;
};

// The first check the chosen module's settings fail, or none. `jobListSize` is the number of
// jobs of the saved job list (read only for Job Costs with a list). The folder of the posting
// reports is checked apart (it may have to be made).
std::optional<PurgeProblem> checkPurgeSettings(const PurgeSettings& settings, std::size_t jobListSize = 0);

// The question "Confirm Purge Process" asks for the module, and the second one for open invoices
// (blank when the module has none).
std::string purgeConfirmationText(std::string_view module);
std::string openInvoicesConfirmationText(std::string_view module);

} // namespace corlane::cormisc
