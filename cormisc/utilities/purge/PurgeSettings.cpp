/*
 * Checks the purge settings for the chosen module and supplies the warning texts to be confirmed
 * beforehand. The check picks its rules by module name and gives back the first problem found,
 * with a caption, a message and the control to focus, or nothing when the settings are complete.
 * Small helpers judge ranges, cut-offs and job choices, so modules with the same rule give the
 * same message. The functions keep no state of their own; the settings are passed in, and only the
 * reset changes them.
 */
#include "cormisc/utilities/purge/PurgeSettings.h"

#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

// The exclamation flag is false by default; only the missing PDF folder and the missing module
// choice set it.
PurgeProblem purgeProblem(std::string caption, std::string text, std::string focus, bool exclamation = false)
{
    return {std::move(caption), std::move(text), std::move(focus), exclamation};
}

// A number range is invalid when either bound is 0 or the last is below the first; the focus
// goes to the first bound unless only the last is missing.
std::optional<std::string> badNumberRange(std::int32_t from, std::int32_t to, const std::string& fromControl,
                                          const std::string& toControl)
{
    // Equal bounds form a valid range of one, so 25 to 25 passes.
    if (from != 0 && to != 0 && to >= from)
        return std::nullopt;
    // From 0 to 50 points at the first control, 10 to 0 at the second, and 50 to 10 at the first
    // again.
    if (from == 0)
        return fromControl;
    return to == 0 ? toControl : fromControl;
}

// A text range is invalid when either bound is blank or the last sorts before the first (as
// text: "D10" comes before "D9").
std::optional<std::string> badTextRange(const std::string& from, const std::string& to,
                                        const std::string& fromControl, const std::string& toControl)
{
    const std::string first = clip(from);
    const std::string last = clip(to);
    // Both bounds are compared after clipping, and a bound that clips to nothing counts as
    // missing.
    if (!first.empty() && !last.empty() && last >= first)
        return std::nullopt;
    if (first.empty())
        return fromControl;
    return last.empty() ? toControl : fromControl;
}

// For modules that accept either kind of cut-off. Only one control can take the focus, and it is
// the fiscal period.
PurgeProblem missingCutoff()
{
    return purgeProblem("Missing Cutoff", "Please provide either a Cutoff Fiscal Period or a Cutoff Date.", "?FPTO");
}

PurgeProblem missingCutoffDate()
{
    return purgeProblem("Missing Cutoff Date", "Please provide a Cutoff Date.", "?DATETO");
}

PurgeProblem missingFiscalPeriod()
{
    return purgeProblem("Missing Fiscal Period", "Please provide a valid Cutoff Fiscal Period.", "?FPTO");
}

// Shared by payables and purchase orders. The bounds are ignored unless the vendor selection is
// switched on, so leftover numbers do no harm then.
std::optional<PurgeProblem> vendorRangeProblem(const PurgeSettings& s)
{
    if (s.selectVendors != 1)
        return std::nullopt;
    if (const auto focus = badNumberRange(s.vendorFrom, s.vendorTo, "?VENDORFROM", "?VENDORTO"))
        return purgeProblem("Invalid Range of Vendors", "Please provide a valid range of Vendors.", *focus);
    return std::nullopt;
}

// "S" needs one job id and "R" needs both ends; any other type relies on the job list having an
// entry. For "R" only blank ends are caught here, the order of the two is not compared.
bool jobsMissing(const PurgeSettings& s, std::size_t jobListSize)
{
    if (s.jobLimitType == "S")
        return clip(s.purgeJobID).empty();
    if (s.jobLimitType == "R")
        return clip(s.purgeJobID).empty() || clip(s.purgeJobIDTo).empty();
    return jobListSize == 0;
}

} // namespace

// Clears the cut-offs and the vendor, customer, employee and equipment selections. The module
// choice, the account range, the job settings and the PDF folder are left as they are.
void resetPurgeSettings(PurgeSettings& s)
{
    s.fpTo = 0;
    s.dateTo = 0;
    s.selectVendors = 0;
    s.vendorFrom = 0;
    s.vendorTo = 0;
    s.selectCustomers = 0;
    s.customerFrom = 0;
    s.customerTo = 0;
    s.selectEmployees = 0;
    s.employeeFrom = 0;
    s.employeeTo = 0;
    s.selectEquipment = 0;
    s.equipmentFrom.clear();
    s.equipmentTo.clear();
}

// An empty result means the settings are complete. The tests run in a fixed order and the first
// hit is returned, so with several gaps the user is told of one at a time. A new module needs a
// branch here, or it ends at the last return as if nothing had been selected.
std::optional<PurgeProblem> checkPurgeSettings(const PurgeSettings& s, std::size_t jobListSize)
{
    const std::string module = clip(s.fileToPurge);
    // True only when both are missing: a period of 0 with a date set still counts as a cut-off.
    const bool noCutoff = s.fpTo == 0 && s.dateTo == 0;
    if (module == "General Ledger") {
        // A valid range, or no range at all, falls through to the period test below.
        if (s.selectAccounts == 1)
            if (const auto focus = badTextRange(s.accountFrom, s.accountTo, "?ACCOUNTFROM", "?ACCOUNTTO"))
                return purgeProblem("Invalid Range of Accounts", "Please provide a valid range of GL Account numbers.",
                                    *focus);
        // A cut-off date alone is not enough for the general ledger; the period is required.
        if (s.fpTo == 0)
            return missingFiscalPeriod();
        return std::nullopt;
    }
    if (module == "Accounts Payable") {
        if (auto problem = vendorRangeProblem(s))
            return problem;
        // The explicit std::optional is needed because the two arms of the conditional, a
        // PurgeProblem and std::nullopt, have no common type.
        return noCutoff ? std::optional(missingCutoff()) : std::nullopt;
    }
    if (module == "Accounts Receivable") {
        if (s.selectCustomers == 1)
            if (const auto focus = badNumberRange(s.customerFrom, s.customerTo, "?CUSTOMERFROM", "?CUSTOMERTO"))
                return purgeProblem("Invalid Range of Customers", "Please provide a valid range of Customers.", *focus);
        return noCutoff ? std::optional(missingCutoff()) : std::nullopt;
    }
    if (module == "Payroll") {
        if (s.selectEmployees == 1)
            if (const auto focus = badNumberRange(s.employeeFrom, s.employeeTo, "?EMPLOYEEFROM", "?EMPLOYEETO"))
                return purgeProblem("Invalid Range of Employees", "Please provide a valid range of Employees.", *focus);
        return noCutoff ? std::optional(missingCutoff()) : std::nullopt;
    }
    if (module == "Job Costs") {
        if (s.fpTo == 0)
            return missingFiscalPeriod();
        // The only use of jobListSize. The focus is left empty since the gap may lie in a job
        // field or in the list.
        if (jobsMissing(s, jobListSize))
            return purgeProblem("Missing Job Number", "Please provide job number(s).", "");
        return std::nullopt;
    }
    if (module == "Purchase Orders") {
        if (auto problem = vendorRangeProblem(s))
            return problem;
        // Purchase orders are judged by issue date, so a fiscal period does not stand in for the
        // date here.
        return s.dateTo == 0 ? std::optional(missingCutoffDate()) : std::nullopt;
    }
    if (module == "Equipment Logs") {
        // Equipment is compared as text, unlike the vendor, customer and employee numbers.
        if (s.selectEquipment == 1)
            if (const auto focus = badTextRange(s.equipmentFrom, s.equipmentTo, "?EQUIPMENTFROM", "?EQUIPMENTTO"))
                return purgeProblem("Invalid Range of Equipment", "Please provide a valid range of Equipment.", *focus);
        return noCutoff ? std::optional(missingCutoff()) : std::nullopt;
    }
    // These three have no range to check, so the date is all they need.
    if (module == "Price Quotes" || module == "Sales Orders" || module == "Activity Log")
        return s.dateTo == 0 ? std::optional(missingCutoffDate()) : std::nullopt;
    if (module == "Posting Log") {
        if (s.dateTo == 0)
            return missingCutoffDate();
        // Only a blank folder name is caught here. Whether the folder exists is tested when the
        // posting log purge starts its work.
        if (clip(s.pdfFolder).empty())
            return purgeProblem(
                "Posting Reports Must Be Extracted!",
                "You have not selected a folder for extraction of PDF Posting Reports.|The reports MUST be extracted "
                "to disk as part of the purge process.|Once they have been extracted, it is recommended that you store "
                "them|on CD, DVD, or other permanent storage medium.",
                "", true);
        return std::nullopt;
    }
    // Reached for a blank module name as well as for one that matches no branch above.
    return purgeProblem("Select File", "Please select a file to be purged", "", true);
}

// Gives the warning for one module, or an empty string for a name it does not know. The name is
// compared exactly as passed, without the clipping done in checkPurgeSettings, so a padded name
// would get no text. The bars stand where the message breaks into lines.
std::string purgeConfirmationText(std::string_view module)
{
    // Only the payables and payroll texts end with this shared warning. The others spell out their
    // own, because their line breaks or wording differ, so a change here does not reach them.
    const std::string backup = "WARNING!  It is strongly suggested that you make a backup of your|data files prior to "
                               "purging these files!||This could be a time-consuming process.  Are you sure you "
                               "wish|to proceed?";
    if (module == "General Ledger")
        return "The process you have selected will remove transactions from the |G/L Transaction file and recalculate "
               "general ledger balances for |all fiscal periods.||At the conclusion of the purge process, any Fiscal "
               "Period from which |transactions have been purged will be changed to a LOCKED status.|This means that "
               "NO MORE TRANSACTIONS can be posted to that period.||WARNING!  It is strongly suggested that you make a "
               "backup of your |data files prior to purging these files!||This could be a time-consuming process.  Are "
               "you sure you wish|to proceed?";
    if (module == "Accounts Payable")
        return "The process you have selected will remove paid invoices from the|A/P Invoice file.||" + backup;
    if (module == "Accounts Receivable")
        return "The process you have selected will remove paid invoices from the|A/R Invoice file and Receipts from "
               "the Receipts file.||WARNING!  It is strongly suggested that you make a backup of your| data files "
               "prior to purging these files!||This could be a time-consuming process.  Are you sure you wish|to "
               "proceed?";
    if (module == "Payroll")
        return "The process you have selected will remove transactions from the |Payroll Transaction files.||" + backup;
    // This text leaves out the remark about a time-consuming process, as do the quote and sales
    // order texts.
    if (module == "Job Costs")
        return "The process you have selected will remove all detail for the |selected job(s) posted within the "
               "selected Fiscal Period range |from the General Ledger Transaction file.||WARNING!  It is strongly "
               "suggested that you make a backup of your|data files prior to purging these files!||Are you sure you "
               "wish to proceed?";
    if (module == "Purchase Orders")
        return "The process you have selected will remove fully reconciled|purchase orders from the Purchase Order "
               "file.||WARNING!  It is strongly suggested that you make a backup|of your data files prior to purging "
               "this file!||This could be a time-consuming process.  Are you sure you| wish to proceed?";
    if (module == "Equipment Logs")
        return "The process you have selected will remove posted Equipment Log| Entries from the Equipment "
               "Log.||WARNING!  It is strongly suggested that you make a backup of|your data files prior to purging "
               "this file!||This could be a time-consuming process.  Are you sure you wish|to proceed?";
    // The promise about Instant Check records is kept by PurgePostingLog::work, which skips rows
    // of type "C"; the two have to change together.
    if (module == "Posting Log")
        return "The process you have selected will remove records from the PostLog|file.  The information in this "
               "file can be reviewed by selecting 'View|Postings and Backups' from the Utilities menu.  The file "
               "contains three|types of records, Postings, Backups/Restores and Instant Checks.|Posting records "
               "contain the PDF versions all posting documents.  For |security purposes, Instant Check records will "
               "NOT be removed during |this purge process.||WARNING!  It is strongly suggested that you make a backup "
               "of your|data files prior to purging this file!||This could be a time-consuming process.  Are you sure "
               "you wish|to proceed?";
    // Describes the rule in priceQuoteGoes, so a change to that rule should be reflected in this
    // wording.
    if (module == "Price Quotes")
        return "The process you have selected will remove Price Quotes that|have expired or have been converted to a "
               "Sales Order.||WARNING!  It is strongly suggested that you make a backup of your| data files prior to "
               "purging these records!||Are you sure you wish to proceed?";
    // The matching rule is salesOrderGoes, where status and stage decide.
    if (module == "Sales Orders")
        return "The process you have selected will remove Sales Orders that|have been fulfilled or converted to an AR "
               "Invoice.||WARNING!  It is strongly suggested that you make a backup of your| data files prior to "
               "purging these records!||Are you sure you wish to proceed?";
    if (module == "Activity Log")
        return "The process you have selected will remove records from the UserLog|file.  The information in this "
               "file can be reviewed by selecting 'View|Activity Log' from the Utilities menu.  The file contains "
               "information|about which programs were accessed by individual users.||WARNING!  It is strongly "
               "suggested that you make a backup of your|data files prior to purging this file!||This could be a "
               "time-consuming process.  Are you sure you wish|to proceed?";
    return {};
}

// An extra warning for the two invoice modules. Any other name returns an empty string, which
// leaves the caller nothing to show.
std::string openInvoicesConfirmationText(std::string_view module)
{
    std::string history;
    if (module == "Accounts Payable")
        history = "AP Invoice History";
    else if (module == "Accounts Receivable")
        history = "AR Invoice History";
    else
        return {};
    // Both modules share this wording and differ only in the history name, so "Accounts Payable"
    // yields a text about the AP Invoice History file.
    return "You have selected the option to \"Purge Open Invoices.\"|This will purge invoices from the " + history +
           "|File EVEN IF THEY ARE SHOWING AS OPEN ON YOUR|AGING LIST. You should only purge these invoices if|there "
           "has been a system error that has caused very old|invoices to suddenly appear on your aging list.||Are you "
           "ABSOLUTELY CERTAIN you want to purge|invoices that are showing as \"Open\" on your aging list?";
}

} // namespace corlane::cormisc
