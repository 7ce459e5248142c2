/*
 * Builds the column and total descriptions of the job summary lists as plain data, with a small
 * read function per column; no window is touched and no figure is added up. jobListTabs makes the
 * tabs one after another, and jobListWith puts the same three lead columns before each tab's own.
 * The read functions take a JobListRow when a caller runs them, so a description holds no row
 * data. Total fields name their column by zero-based position, which ties them to the lead columns
 * and to the order of the amounts.
 */
#include "cormisc/overview/jobs/windows/JobListColumns.h"

#include "runtime/Picture.h"

#include <cmath>
#include <cstdint>

namespace corlane::cormisc {

namespace {

using Read = std::function<data::FieldValue(const JobListRow&)>;

// The member pointer picks the figure, so one helper serves any Decimal field of the row. name is
// kept as a bare pointer and has to outlive the column, as a literal does; header is copied into
// the format, so a temporary string will do.
JobListColumn jobListAmount(const char* name, const std::string& header, int width, Decimal JobListRow::*figure,
                            const char* picture = "@n-21.2")
{
    // The format is width, alignment, header between tildes, then the picture closed by a second
    // @: width 62 and header Billed give 62R(2)|M~Billed~L(2)@n-21.2@. The picture argument
    // therefore brings its opening @ but not the closing one.
    return {name, [figure](const JobListRow& r) { return data::FieldValue(r.*figure); },
            std::to_string(width) + "R(2)|M~" + header + "~L(2)" + picture + "@"};
}

// These columns take positions 0, 1 and 2 in each list, so a tab's first own column is position 3.
// Adding or removing one here shifts the column numbers that the totals in jobListTabs rely on.
std::vector<JobListColumn> jobListLeadColumns(int nameWidth)
{
    // Exactly 1 gives icon number 1; 0, 2 or any other value gives 0.
    return {{"Icon", [](const JobListRow& r) { return data::FieldValue(std::int64_t(r.attachments == 1 ? 1 : 0)); },
             "10L(2)|MI@n3b@"},
            {"JCH:JobID", [](const JobListRow& r) { return data::FieldValue(r.jobId); }, "40L(2)|M~Job ID [+]~@s10@"},
            {"JCH:JobName", [](const JobListRow& r) { return data::FieldValue(r.jobName); },
             std::to_string(nameWidth) + "L(2)|M~Job Name~@s50@"}};
}

std::vector<JobListColumn> jobListWith(int nameWidth, std::vector<JobListColumn> more)
{
    std::vector<JobListColumn> all = jobListLeadColumns(nameWidth);
    // The order of more is kept, which the totals' column numbers count on: five columns in more
    // give a list of eight, at positions 0 to 7.
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

// Returns text because of the percent sign, so a column using it needs a string picture. Ten
// characters for the number and one for the sign fit the @s12@ of the two percent columns.
std::string jobListPercentText(const Decimal& value)
{
    return format(value, "@n-10.1") + "%";
}

} // namespace

std::vector<JobListTab> jobListTabs(const std::vector<std::string>& names)
{
    // Falls back when the list is too short as well as when an entry is empty. With names holding
    // Wages and then an empty string, index 0 gives Wages, index 1 Material and index 2
    // Subcontract. The size test comes first so that names is not read past its end.
    auto name = [&](std::size_t index, const char* fallback) {
        return index < names.size() && !names[index].empty() ? names[index] : std::string(fallback);
    };
    using R = JobListRow;
    std::vector<JobListTab> tabs;
    // The totals run from column 3, Contract, to column 7, Costs to Date. Equates differ between
    // tabs by small suffixes: the received total is ?LOC:TOTALRECEIVED:3 here, has no suffix on
    // the income list and ends in :2 on the income/cost list.
    tabs.push_back({"?TAB:2", "&General Information", "?LIST1GENERAL", "?SENDTO1", "Job Overview General Information",
                    "Job List General Information",
                    jobListWith(164, {jobListAmount("Contract", "Contract", 62, &R::contract),
                                      jobListAmount("Billed", "Billed to Date", 62, &R::billed),
                                      jobListAmount("Received", "Received To Date", 66, &R::received),
                                      jobListAmount("Budget", "Budget", 62, &R::budget),
                                      jobListAmount("CostsToDate", "Costs to Date", 88, &R::costsToDate)}),
                    {{"?TOTALJOBCONTRACTS", "contract", 3},
                     {"?TOTALBILLED", "billed", 4},
                     {"?LOC:TOTALRECEIVED:3", "received", 5},
                     {"?TOTALJOBBUDGETS", "budget", 6},
                     {"?TOTALJOBCOSTS", "costsToDate", 7}}});
    // Company names go in by their own index, not by column position: Man Hours has a fixed header
    // and uses no index, so Material is name 1 but column 5. ?TAB:3 here and ?TAB3 on the next tab
    // are two different equates.
    tabs.push_back({"?TAB:3", "&Cost Summary", "?LIST2COST", "?SENDTO2", "Job Overview Cost Summary",
                    "Job List Cost Summary",
                    jobListWith(108, {jobListAmount("Labor", name(0, "Labor"), 45, &R::labor),
                                      jobListAmount("ManHours", "Man Hours", 45, &R::manHours),
                                      jobListAmount("Material", name(1, "Material"), 45, &R::material),
                                      jobListAmount("Subcontract", name(2, "Subcontract"), 45, &R::subcontract),
                                      jobListAmount("Equipment", name(3, "Equipment"), 45, &R::equipment),
                                      jobListAmount("General", name(4, "General"), 45, &R::general),
                                      jobListAmount("Burden", name(5, "Burden"), 45, &R::burden),
                                      jobListAmount("TotalCosts", "Total Costs", 88, &R::costsToDate)}),
                    {{"?TOTALLABOR", "labor", 3},
                     {"?TOTALMANHOURS", "manHours", 4},
                     {"?TOTALMATERIALS", "material", 5},
                     {"?TOTALSUBCONTRACT", "subcontract", 6},
                     {"?TOTALEQUIPMENT", "equipment", 7},
                     {"?TOTALGENERAL", "general", 8},
                     {"?TOTALBURDEN", "burden", 9},
                     {"?GRANDTOTALCOSTS", "costsToDate", 10}}});
    // Last Billed is written out because jobListAmount takes only Decimal fields: its value goes
    // in as an integer and the @d1b@ picture shows it as a date. It stands at position 9, past the
    // last total at 8.
    tabs.push_back(
        {"?TAB3", "&Income Summary", "?LIST3INCOME", "?SENDTO3", "Job Overview Income Summary",
         "Job List Income Summary",
         jobListWith(107, {jobListAmount("OrigContract", "Orig. Contract", 56, &R::originalContract),
                           jobListAmount("CurrContract", "Curr. Contract", 56, &R::contract),
                           jobListAmount("Billed", "Billed", 56, &R::billed),
                           jobListAmount("Retained", "Retained", 56, &R::retained),
                           jobListAmount("Received", "Received", 56, &R::received),
                           jobListAmount("Remaining", "Remaining", 56, &R::remaining),
                           {"LastBilled", [](const R& r) { return data::FieldValue(std::int64_t(r.lastBilled)); },
                            "35R(2)|M~Last Billed~L(2)@d1b@"}}),
         {{"?TOTALORIGCONTRACT", "originalContract", 3},
          {"?TOTALCURRCONTRACT", "contract", 4},
          {"?LOC:TOTALBILLED", "billed", 5},
          {"?LOC:TOTALRETAINED", "retained", 6},
          {"?LOC:TOTALRECEIVED", "received", 7},
          {"?TOTALREMAINING", "remaining", 8}}});
    tabs.push_back(
        {"?TAB4", "Income / Cost S&ummary", "?LIST4INCOMECOST", "?SENDTO4", "Job Overview Income/Cost Summary",
         "Job List Income Cost Summary",
         jobListWith(107, {jobListAmount("CurrContract", "Curr. Contract", 50, &R::contract),
                           jobListAmount("Billed", "Billed", 50, &R::billed),
                           jobListAmount("ToBeBilled", "To Be Billed", 50, &R::toBeBilled),
                           jobListAmount("CostToDate", "Cost To Date", 50, &R::costsToDate, "@n-15.2"),
                           jobListAmount("Received", "Received", 50, &R::received),
                           jobListAmount("BilledNotReceived", "Billed not Rec'd", 52, &R::billedNotReceived),
                           {"Mkp",
                            [](const R& r) {
                                // The markup is a double and becomes a Decimal without decimals
                                // before it is formatted, so 12.4 shows as 12 and a percent sign.
                                // Six characters and the sign fit the @s8@ picture.
                                return data::FieldValue(format(Decimal::fromDouble(r.markup, 0), "@n6") + "%");
                            },
                            "23R(2)|M~Mkp~L(2)@s8@"},
                           jobListAmount("CashMargin", "Cash Margin", 50, &R::cashMargin)}),
         {{"?TOTALCURRCONTRACT:2", "contract", 3},
          {"?LOC:TOTALBILLED:2", "billed", 4},
          {"?TOTALREMAINING:2", "remaining", 5},
          {"?GRANDTOTALCOSTS:2", "costsToDate", 6},
          {"?LOC:TOTALRECEIVED:2", "received", 7}}});
    // A header that starts with | leaves its upper line empty, so Cost To Date stands level with
    // the Amount of Contract|Amount. The Spacer column reads a constant 0 and uses nothing of the
    // row. The empty braces at the end mean that this list has no totals.
    tabs.push_back(
        {"?TAB5", "&Bonding Summary", "?LIST5BONDING", "?SENDTO5", "Job Overview Bonding Summary",
         "Job List Bonding Summary",
         jobListWith(
             106,
             {// Two-line headers: the upper line, "|", the lower line.
              jobListAmount("ContractAmount", "Contract|Amount", 56, &R::contract, "@n-19.2"),
              jobListAmount("CostToDate", "|Cost To Date", 55, &R::costsToDate, "@n-19.2"),
              jobListAmount("PriorYrsCost", "|Prior Yrs Cost", 56, &R::priorYearsCost, "@n-19.2"),
              jobListAmount("CurrentYrCost", "|Current Yr Cost", 55, &R::currentYearCost, "@n-19.2"),
              jobListAmount("CostToComplete", "Cost|to Complete", 48, &R::costToComplete, "@n-19.2"),
              jobListAmount("EstimatedTotalCost", "Estimated|Total Cost", 59, &R::estimatedTotalCost, "@n-19.2"),
              jobListAmount("EstimatedFinalProfit", "Estimated|Final Profit", 48, &R::estimatedFinalProfit,
                            "@n-19.2"),
              jobListAmount("GrossProfitToDate", "Gross Profit|to Date", 48, &R::grossProfitToDate, "@n-19.2"),
              jobListAmount("PriorYearsProfit", "Prior Years|Profit", 56, &R::priorYearsProfit, "@n-19.2"),
              jobListAmount("CurrentYearProfit", "Current Year|Profit", 48, &R::currentYearProfit, "@n-19.2"),
              jobListAmount("CostPlusProfit", "Cost plus|Profit to Date", 48, &R::costPlusProfitToDate, "@n-19.2"),
              jobListAmount("PriorYearEarnings", "Prior Year|Earnings to Date", 48, &R::priorYearEarningsToDate,
                            "@n-19.2"),
              jobListAmount("CurrentCostPlusProfit", "Current Cost|plus Profit", 48, &R::currentCostPlusProfit,
                            "@n-19.2"),
              jobListAmount("BilledToDate", "Billed|to Date", 48, &R::billed, "@n-19.2"),
              jobListAmount("PriorYearsBillings", "Prior Years|Billings", 56, &R::priorYearsBillings, "@n-19.2"),
              jobListAmount("CurrentYearBillings", "Current Year|Billings", 48, &R::currentYearBillings, "@n-19.2"),
              jobListAmount("BillingsInExcess", "Billings|in Excess", 48, &R::billingsInExcess, "@n-19.2"),
              jobListAmount("CostsInExcess", "Costs|In Excess", 48, &R::costsInExcess, "@n-19.2"),
              jobListAmount("ContractBalance", "Contract|Balance", 48, &R::contractBalance, "@n-19.2"),
              {"PercentComplete", [](const R& r) { return data::FieldValue(jobListPercentText(r.percentComplete)); },
               "20R(2)|M~Percent|Complete~L(2)@s12@"},
              {"GrossMarginPercent",
               [](const R& r) { return data::FieldValue(jobListPercentText(r.grossMarginPercent)); },
               "37R(2)|M~Percent|Gross Margin~L(2)@s12@"},
              {"Spacer", [](const R&) { return data::FieldValue(std::int64_t(0)); }, "4R(2)@n1b@"}}),
         {}});
    // Nothing returned refers to names, whose text was copied into the format strings, so the
    // caller's list need not outlive the tabs.
    return tabs;
}

} // namespace corlane::cormisc
