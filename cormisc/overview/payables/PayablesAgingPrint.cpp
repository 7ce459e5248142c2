/*
 * Fills the limits rows for printing the AP aging and words the question asked before each print.
 * The full-aging filler lays down the shared base row, and the period and vendor fillers call it
 * first and then set only what differs. The print function hands the question, the report and
 * limits procedure names and the chosen filler to printNowOrFromLimits.
 */
#include "cormisc/overview/payables/PayablesAgingPrint.h"

#include "cormisc/overview/accounting/OverviewLimitsRow.h"
#include "cormisc/overview/payables/PayablesOpenAmounts.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

void fillPayablesOverviewAgingRow(data::APLIMITS::Record& row)
{
    row.Report = "Posted Invoice Analysis";
    row.ReportTitle = "Accounts Payable Overview";
    row.InvoiceKind = "B";
    row.CostCodeTo = "A";
    row.StatusOpen = 1;
    row.StatusReady = 1;
    row.DateKind = "I";
    row.DateMode = 0;
    row.DetailFormat = "St";
    row.Option218 = "P";
    row.JobFilter = "B";
    row.AgingChoice = "User";
}

void fillPayablesPeriodAgingRow(data::APLIMITS::Record& row, int period)
{
    // The base has to be laid down first, as it sets the same three fields to "I", 0 and "User"
    // and would undo them if it ran last. Period 2 ends up with "D", 1 and "31-60".
    fillPayablesOverviewAgingRow(row);
    row.DateKind = "D";
    row.DateMode = 1;
    row.AgingChoice = payablesAgingChoice(period);
}

void fillPayablesVendorAgingRow(data::APLIMITS::Record& row, std::uint32_t vendorId)
{
    fillPayablesOverviewAgingRow(row);
    row.VendorMode = 1;
    // Equal ends narrow the range to a single vendor: id 12 gives 12 to 12.
    row.VendorFrom = static_cast<std::int32_t>(vendorId);
    row.VendorTo = static_cast<std::int32_t>(vendorId);
}

std::string payablesOverviewPrintQuestion()
{
    return "Please indicate whether you wish to print a full |current AP Aging Report or choose from a list of "
           "|AP Aging Report limits.";
}

std::string payablesPeriodPrintQuestion(int period)
{
    // Lowered to fit mid-sentence: "31-60 Days" reads "31-60 days".
    return "Please indicate whether you wish to print an |AP Aging Report including all invoices overdue |" +
           lower(clip(payablesAgingDescription(period))) + ", or choose from a list of |AP Aging Report limits.";
}

std::string payablesVendorPrintQuestion(std::uint32_t vendorId, const std::string& vendorName)
{
    return "Please indicate whether you wish to print |a full current AP Aging Report for Vendor |" +
           std::to_string(vendorId) + " (" + clip(vendorName) + ") or choose from |a list of AP Aging Report limits.";
}

} // namespace corlane::cormisc

namespace corlane::cormisc {

void printPayablesAging(data::Session& session, const fw::ProcedureRegistry& registry,
                        fw::WindowEnvironment& environment, const std::string& question,
                        const std::function<void(data::APLIMITS::Record&)>& fill)
{
    printNowOrFromLimits<data::APLIMITS>(session, registry, environment, question, PayablesAgingReport,
                                         PayablesAgingLimits, fill);
}

} // namespace corlane::cormisc
