/*
 * Prints a job cost summary job by job: a header, the job's rows and its totals. Each row is added
 * to its job's totals and to the grand totals, which are returned unprinted for the caller to
 * place with setJobCostSummaryTotals.
 */
#include "cormisc/postingreports/JobCostSummaryPrinting.h"

namespace corlane::cormisc {

namespace {

void printJobCostSummaryRow(report::Report& page, const std::string& codeTypeGroup, const JobCostSummaryRow& row,
                            const char* detailBand)
{
    page.control("CCQ:DESCRIPTION").setText(row.description);
    page.control("CCQ:CODETYPEGROUP").setText(codeTypeGroup);
    page.control("CCQ:CURRENTBUDGET").setValue(row.currentBudget);
    page.control("CCQ:QUANTITYBUDGET").setValue(row.quantityBudget);
    page.control("CCQ:COSTTODATE").setValue(row.costToDate);
    page.control("CCQ:QUANTITYTODATE").setValue(row.quantityToDate);
    page.control("CCQ:AMOUNT").setValue(row.amount);
    page.control("CCQ:SUBSIDIARYQUANTITY").setValue(row.hours);
    page.control("CCQ:PERCENTCOMPLETE").setValue(row.percentComplete);
    page.control("CCQ:CALCCOMP").setValue(row.calculatedComplete);
    page.print(detailBand);
}

} // namespace

// Sums only amounts, quantities to date and hours; the percentages and the quantity budget are not
// added up.
void JobCostSummaryTotals::add(const JobCostSummaryRow& row)
{
    budget += row.currentBudget;
    toDate += row.costToDate;
    toDateQuantity += row.quantityToDate;
    thisPosting += row.amount;
    hours += row.hours;
}

// The prefix picks the set of controls: "TOTAL" fills TOTALBUDGET, TOTALHOURS and so on.
void setJobCostSummaryTotals(report::Report& page, const std::string& prefix, const JobCostSummaryTotals& totals)
{
    page.control(prefix + "BUDGET").setValue(totals.budget);
    page.control(prefix + "JTDAMOUNT").setValue(totals.toDate);
    page.control(prefix + "JTDQUANTITY").setValue(totals.toDateQuantity);
    page.control(prefix + "THISPOSTING").setValue(totals.thisPosting);
    page.control(prefix + "HOURS").setValue(totals.hours);
}

JobCostSummaryTotals printJobCostSummaryJobs(report::Report& page, const JobCostSummary& summary,
                                             const char* detailBand)
{
    JobCostSummaryTotals grand;
    // A job without rows still prints its header and zero totals; rows of a job not listed here
    // are neither printed nor counted.
    for (const auto& [job, name] : summary.jobs) {
        JobCostSummaryTotals totals;
        page.control("JBQ:JOBNUMBERNAME").setText(name);
        page.print("JOBHEADER");
        // Rows are ordered by job, then by group. An empty group sorts first, so this finds the
        // job's first row, and the loop ends where the job changes.
        for (auto row = summary.rows.lower_bound({job, std::string()});
             row != summary.rows.end() && row->first.first == job; ++row) {
            totals.add(row->second);
            grand.add(row->second);
            printJobCostSummaryRow(page, row->first.second, row->second, detailBand);
        }
        setJobCostSummaryTotals(page, "TOTAL", totals);
        page.print("JOBTOTALS");
    }
    return grand;
}

} // namespace corlane::cormisc
