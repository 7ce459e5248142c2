/*
 * Maps a group code to the window's title and lists, and works out the row values that are not
 * stored as such. The functions keep no state.
 */
#include "cormisc/overview/company/OverviewRecent.h"

#include "runtime/Strings.h"

namespace corlane::cormisc {

std::string recentTitle(std::string_view group)
{
    // The comparison is exact: "ar" matches no group and gets the bare "Recent ". recentLists
    // tests the same codes, so a new group has to be added to both.
    const std::string name = corlane::clip(group);
    if (name == "AR")
        return "Recent Accounts Receivable Transactions";
    if (name == "AP")
        return "Recent Accounts Payable Transactions";
    if (name == "PR")
        return "Recent Payroll Transactions";
    if (name == "EQ")
        return "Recent Equipment Log Transactions";
    return "Recent ";
}

std::vector<RecentList> recentLists(std::string_view group)
{
    const std::string name = corlane::clip(group);
    if (name == "AR")
        return {RecentList::ARInvoices, RecentList::ARReceipts};
    if (name == "AP")
        return {RecentList::APInvoices, RecentList::APPayments};
    if (name == "PR")
        return {RecentList::Payroll};
    if (name == "EQ")
        return {RecentList::EquipmentLog};
    return {};
}

Decimal checkTotalHours(const data::PRTRANS::Record& check)
{
    // Example: 40 regular, 5 overtime and 2 premium hours give 47.
    return check.REGHOURS + check.OVTHOURS + check.PREMIUMHOURS;
}

Decimal checkTotalEarnings(const data::PRTRANS::Record& check)
{
    return check.RegularPay + check.OvertimePay + check.PremiumPay;
}

std::string equipmentLogDistribution(const data::EQLOG::Record& entry)
{
    const std::string type = corlane::clip(entry.DETAILTYPE.str());
    std::string text;
    if (type == "G/L Account")
        text = "Account " + entry.GLAccount.str();
    else if (type == "Job")
        text = "Job " + corlane::clip(entry.JobID.str()) + " " + entry.CostCode.str();
    else if (type == "Equipment")
        text = "Equipment " + corlane::clip(entry.ChargeEquipmentID.str()) + " " + entry.CostCategory.str();
    else if (type == "Maintenance")
        text = "Maintenance Category " + entry.CostCategory.str();
    // Cutting comes before clipping, so the end that the cut leaves is clipped too. An unmatched
    // type leaves an empty text, which substr accepts from position 0.
    return corlane::clip(text.substr(0, 40));
}

} // namespace corlane::cormisc
