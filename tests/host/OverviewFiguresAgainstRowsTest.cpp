// The figures of the job list, the one-job overview, the receivables overview's customer rows and
// the payroll overview on a fresh demonstration company, each set against the same figure worked
// out by SQL straight from the company's tables (amounts as the store keeps them: whole cents), and
// the figures two of these windows share set against each other. Nothing here pins a figure of the
// demonstration: every expected value is read from the company itself, so the suite follows its
// rows wherever they move, and a single cent off in any figure fails it.

#include "areas/corjc/JobCostCalculation.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/overview/company/OverviewFigures.h"
#include "cormisc/overview/company/OverviewReceivables.h"
#include "cormisc/overview/company/OverviewStoredFigures.h"
#include "cormisc/overview/jobs/JobFigureRoutines.h"
#include "cormisc/overview/jobs/JobFigures.h"
#include "cormisc/overview/jobs/JobList.h"
#include "cormisc/overview/jobs/JobOverviewGraphs.h"
#include "cormisc/overview/payables/PayablesOverviewList.h"
#include "cormisc/overview/payroll/PayrollOverviewFigures.h"
#include "cormisc/overview/receivables/CustomerOverviewRows.h"
#include "cormisc/overview/receivables/ReceivableRules.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "runtime/Strings.h"
#include "support/ValuePrinters.h"
#include "tests/host/CompanyRows.h"
#include "tests/host/DemoRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace corlane::host {
namespace {

// A day inside the demonstration's fiscal year: its invoices fall into every aging column.
const Date Today = makeDate(1, 29, 2027);

using testing::CompanyRows;
using testing::quotedText;

class OverviewFiguresAgainstRows : public testing::DemoCompanyBesideItsRows {
protected:
    OverviewFiguresAgainstRows() : DemoCompanyBesideItsRows(Today) {}
};

// The job's cost lines of one cost type (all types for an empty letter) summed by SQL.
std::string jobLines(const std::string& job, const char* sum, const std::string& type = "")
{
    return "SELECT COALESCE(SUM(" + std::string(sum) + "), 0) FROM JCCOST WHERE TRIM(JobID) = " + quotedText(job) +
           (type.empty() ? "" : " AND CostType = " + quotedText(type));
}

// A line's current variance: the budget earned so far less its cost. The earned budget is the
// percent complete of the budget (stored with two places: the percent x 100), rounded to the cent;
// a line without a percent complete has earned what it cost, up to its budget.
constexpr const char* LineVariance =
    "CASE WHEN PercentComplete = 0 THEN MIN(CostToDate, CurrentBudget)"
    " ELSE CAST(ROUND(CurrentBudget * PercentComplete / 10000.0) AS INTEGER) END - CostToDate";

TEST_F(OverviewFiguresAgainstRows, TheJobListShowsEachJobsStoredTotalsAndSumsThemUnderItsColumns)
{
    data::JCLIMITS::Record limits;
    limits.LimitID = 40;
    limits.TYPEG = 1;
    limits.TYPEE = 1;
    cormisc::JobList list;
    ASSERT_EQ(cormisc::BuildJobList(session(), limits, 0, list), 0);
    ASSERT_FALSE(list.rows.empty());
    struct Column {
        const char* field;
        Decimal cormisc::JobListRow::*row;
        Decimal cormisc::JobListTotals::*total;
    };
    using R = cormisc::JobListRow;
    using T = cormisc::JobListTotals;
    const std::vector<Column> columns = {
        {"CurrentContract", &R::contract, &T::contract},
        {"Billed", &R::billed, &T::billed},
        {"Received", &R::received, &T::received},
        {"TotalBudget", &R::budget, &T::budget},
        {"TotalCostToDate", &R::costsToDate, &T::costsToDate},
        {"LaborCostToDate", &R::labor, &T::labor},
        {"TotalManHours", &R::manHours, &T::manHours},
        {"MaterialCostToDate", &R::material, &T::material},
        {"SubcontractCostToDate", &R::subcontract, &T::subcontract},
        {"EquipmentCostToDate", &R::equipment, &T::equipment},
        {"GeneralCostToDate", &R::general, &T::general},
        {"BurdenCostToDate", &R::burden, &T::burden},
        {"OriginalContract", &R::originalContract, &T::originalContract},
        {"Retained", &R::retained, &T::retained},
    };
    std::string listed;
    for (const cormisc::JobListRow& row : list.rows) {
        const std::string job = quotedText(clip(row.jobId));
        listed += (listed.empty() ? "" : ", ") + job;
        for (const Column& column : columns)
            EXPECT_EQ(row.*column.row, rows->money("SELECT " + std::string(column.field) +
                                                   " FROM JCHEADER WHERE TRIM(JobID) = " + job))
                << row.jobId << " " << column.field;
        EXPECT_EQ(row.remaining, row.contract - row.received) << row.jobId;
    }
    for (const Column& column : columns)
        EXPECT_EQ(list.totals.*column.total, rows->money("SELECT COALESCE(SUM(" + std::string(column.field) +
                                                         "), 0) FROM JCHEADER WHERE TRIM(JobID) IN (" + listed + ")"))
            << "total " << column.field;
    EXPECT_EQ(list.totals.remaining(),
              rows->money("SELECT SUM(CurrentContract - Received) FROM JCHEADER WHERE TRIM(JobID) IN (" + listed + ")"));
}

// The one-job overview of every job of the demonstration: its totals and its six cost types from
// the job's cost lines, the same totals as the job list's row of the job, and the cost-type graphs
// naming each bar by the type whose figures it draws.
TEST_F(OverviewFiguresAgainstRows, EachJobsOverviewSumsItsCostLinesAndAgreesWithItsJobListRow)
{
    const auto jobs = testing::demoRowsOf<data::JCHEADER>(session());
    ASSERT_FALSE(jobs.empty());
    const std::array<const char*, cormisc::JobCostTypeCount> names = {"Labor",     "Material", "Subcontract",
                                                                       "Equipment", "General",  "Burden"};
    const std::array<const char*, cormisc::JobCostTypeCount> listFields = {
        "LaborCostToDate",     "MaterialCostToDate", "SubcontractCostToDate",
        "EquipmentCostToDate", "GeneralCostToDate",  "BurdenCostToDate"};
    int withLines = 0;
    for (const data::JCHEADER::Record& job : jobs) {
        const std::string id = clip(job.JobID.str());
        cormisc::JobCalculation calculation;
        cormisc::JobFigures figures;
        const cormisc::JobCalculationSource source = [](data::Session& s, std::string_view jobId,
                                                        std::string_view fieldReports, cormisc::JobCalculation& queue) {
            return areas::JCCALCVIEW(s, jobId, fieldReports, queue);
        };
        ASSERT_EQ(cormisc::LoadJobCalculation(session(), job, 0, source, calculation), 0) << id;
        ASSERT_EQ(cormisc::ComputeJobFigures(session(), job, calculation, figures), 0) << id;
        withLines += rows->integers("SELECT COUNT(*) FROM JCCOST WHERE TRIM(JobID) = " + quotedText(id)).front() > 0;
        EXPECT_EQ(figures.totalCost, rows->money(jobLines(id, "CostToDate"))) << id;
        EXPECT_EQ(figures.totalBudget, rows->money(jobLines(id, "CurrentBudget"))) << id;
        EXPECT_EQ(figures.totalOrigBudget, rows->money(jobLines(id, "OriginalBudget"))) << id;
        EXPECT_EQ(figures.totalVar, rows->money(jobLines(id, LineVariance))) << id;
        // Shared with the job list, which shows the job header's stored totals.
        EXPECT_EQ(figures.totalBudget,
                  rows->money("SELECT TotalBudget FROM JCHEADER WHERE TRIM(JobID) = " + quotedText(id)))
            << id << " job list budget";
        EXPECT_EQ(figures.totalCost,
                  rows->money("SELECT TotalCostToDate FROM JCHEADER WHERE TRIM(JobID) = " + quotedText(id)))
            << id << " job list cost to date";
        const report::Chart amounts = cormisc::jobCostTypeAmountGraph(job, figures);
        ASSERT_EQ(amounts.series.size(), 3u);
        for (int type = 0; type < cormisc::JobCostTypeCount; ++type) {
            const auto t = static_cast<std::size_t>(type);
            const std::string letter(1, cormisc::JobCostTypeLetters[type]);
            const cormisc::JobTypeSums& sums = figures.types[t];
            const Decimal cost = rows->money(jobLines(id, "CostToDate", letter));
            const Decimal budget = rows->money(jobLines(id, "CurrentBudget", letter));
            EXPECT_EQ(sums.actual, cost) << id << " " << letter;
            EXPECT_EQ(sums.budget, budget) << id << " " << letter;
            EXPECT_EQ(sums.currentVariance, rows->money(jobLines(id, LineVariance, letter))) << id << " " << letter;
            EXPECT_EQ(cost, rows->money("SELECT " + std::string(listFields[t]) +
                                        " FROM JCHEADER WHERE TRIM(JobID) = " + quotedText(id)))
                << id << " job list " << listFields[t];
            ASSERT_EQ(amounts.series[0].points.size(), names.size());
            EXPECT_EQ(amounts.series[0].points[t].name, names[t]) << id;
            EXPECT_EQ(amounts.series[0].points[t].value, cost.toDouble()) << id << " " << names[t];
            EXPECT_EQ(amounts.series[1].points[t].value, budget.toDouble()) << id << " " << names[t];
        }
    }
    EXPECT_GT(withLines, 0);
}

// The receivables overview's row of every customer: open amounts of its invoices (voided or not)
// by the cascade that stops after the third period, less what its counted receipts leave
// unapplied, and its open retention.
TEST_F(OverviewFiguresAgainstRows, EachCustomersReceivablesRowSumsItsInvoicesAndUnappliedReceipts)
{
    const auto setup = testing::demoRowsOf<data::SYSTEMS>(session());
    ASSERT_FALSE(setup.empty());
    const data::SYSTEMS::Record& system = setup.front();
    const cormisc::AgingLimits limits = {system.AgingPeriod1, system.AgingPeriod2, system.AgingPeriod3,
                                         system.AgingPeriod4, system.AgingPeriod5};
    const std::string today = std::to_string(Today);
    const std::string gross = "(Amount + CASE WHEN Type = 2 THEN Tax1 + Tax2 + Tax3 + Tax4 + Tax5 ELSE 0 END)";
    const std::string retention = "(Retention - RetentionReconciled - RetentionBillingsApplied)";
    const std::string open = "(" + gross + " - AmountReconciled - DiscountReconciled - " + retention + ")";
    int owing = 0;
    for (const data::ARCUST::Record& customer : testing::demoRowsOf<data::ARCUST>(session())) {
        const std::string id = std::to_string(customer.CUSTOMERID);
        const std::string invoices = " FROM ARINV WHERE CustomerID = " + id;
        const std::string unapplied =
            "SELECT COALESCE(SUM(r.Amount - r.Retention - r.CreditCardFee - COALESCE((SELECT SUM(l.AmountReceived - "
            "l.RetentionReceived) FROM ARINVREC l WHERE l.ReceiptNumber = r.ReceiptNumber), 0)), 0) FROM ARRCPT r "
            "WHERE r.CUSTOMERID = " + id + " AND r.MiscReceipt = 0 AND r.VoidID = 0";
        cormisc::CustomerOverviewFigures figures;
        ASSERT_EQ(cormisc::computeCustomerOverviewFigures(session(), customer.CUSTOMERID, Today, limits, figures), 0);
        const Decimal total = rows->money("SELECT COALESCE(SUM(" + open + "), 0)" + invoices) - rows->money(unapplied);
        owing += !total.isZero();
        EXPECT_EQ(figures.amountOpen, total) << "customer " << id << " Total";
        EXPECT_EQ(figures.currentOpen, rows->money("SELECT COALESCE(SUM(" + open + "), 0)" + invoices +
                                                   " AND DueDate >= " + today))
            << "customer " << id << " Current";
        // The cascade that stops after the third period: each column holds what is due before the
        // start of the one above it and on or after its own limit's day.
        const auto dueFrom = [&](int days) { return " AND DueDate >= " + today + " - " + std::to_string(days); };
        const auto dueBefore = [&](int days) { return " AND DueDate < " + today + " - " + std::to_string(days); };
        const std::array<std::string, 4> columns = {dueBefore(0) + dueFrom(limits[0]),
                                                    dueBefore(limits[0]) + dueFrom(limits[1]),
                                                    dueBefore(limits[1]) + dueFrom(limits[2]), dueBefore(limits[2])};
        for (std::size_t column = 0; column < columns.size(); ++column)
            EXPECT_EQ(figures.aging[column],
                      rows->money("SELECT COALESCE(SUM(" + open + "), 0)" + invoices + columns[column]))
                << "customer " << id << " past-due column " << column + 1;
        EXPECT_EQ(figures.openRetention, rows->money("SELECT COALESCE(SUM(" + retention + "), 0)" + invoices))
            << "customer " << id << " Retention";
        // Unapplied receipts lower the Total alone: the columns add to the Total plus them.
        Decimal columnsSum = figures.currentOpen;
        for (const Decimal& value : figures.aging)
            columnsSum += value;
        EXPECT_EQ(columnsSum - rows->money(unapplied), figures.amountOpen) << "customer " << id;
    }
    EXPECT_GT(owing, 0);
    // Shared with the company overview's calculation, whose figures the list shows under it: the
    // retention receivable is the customers' open retention together. (Its A/R balance follows the
    // receipts' applications where the customer rows follow the invoices' reconciled amounts, so
    // the two agree only while every reconciled amount has its applications.)
    Decimal retained;
    for (const data::ARCUST::Record& customer : testing::demoRowsOf<data::ARCUST>(session())) {
        cormisc::CustomerOverviewFigures figures;
        ASSERT_EQ(cormisc::computeCustomerOverviewFigures(session(), customer.CUSTOMERID, Today, limits, figures), 0);
        retained += figures.openRetention;
    }
    cormisc::OverviewFigures companyFigures;
    cormisc::CustomerAgingList aging;
    cormisc::ReceivablesInput input;
    input.today = Today;
    input.currentPeriod = static_cast<int>(system.CurrentFiscalPeriod.toInt());
    input.companyPeriod = input.currentPeriod;
    input.agingDays = limits;
    ASSERT_EQ(cormisc::computeReceivables(session(), input, companyFigures, aging), 0);
    EXPECT_EQ(retained, companyFigures.RetentionReceivable);
    EXPECT_EQ(retained, rows->money("SELECT COALESCE(SUM(Retention - RetentionReconciled - RetentionBillingsApplied), 0)"
                                    " FROM ARINV"));
}

// The receivables overview as the company overview opens it on a fresh company: the stored
// figures of the current period, which the company is made with, give its Customer Totals, and the
// aging flags stored with them choose the customers it lists by default. Every customer that owes
// or is owed something is flagged, and no other; the company totals of the aging periods add up to
// the customers' rows, and the receivable balance stands at the receivables control account's less
// the 350.00 the accounting overview shows on purpose (host/demo/README.md).
TEST_F(OverviewFiguresAgainstRows, TheStoredFiguresOfTheCurrentPeriodListAndTotalEveryCustomerThatOwes)
{
    const auto setup = testing::demoRowsOf<data::SYSTEMS>(session());
    ASSERT_FALSE(setup.empty());
    const data::SYSTEMS::Record& system = setup.front();
    const int period = static_cast<int>(system.CurrentFiscalPeriod.toInt());
    cormisc::OverviewFigures stored;
    bool found = false;
    ASSERT_EQ(cormisc::readStoredFigures(session(), period, stored, found), 0);
    ASSERT_TRUE(found) << "no overview figures of the current period " << period;
    const cormisc::AgingLimits limits = {system.AgingPeriod1, system.AgingPeriod2, system.AgingPeriod3,
                                         system.AgingPeriod4, system.AgingPeriod5};
    Decimal owed;
    Decimal current;
    int listed = 0;
    for (const data::ARCUST::Record& customer : testing::demoRowsOf<data::ARCUST>(session())) {
        cormisc::CustomerOverviewFigures figures;
        ASSERT_EQ(cormisc::computeCustomerOverviewFigures(session(), customer.CUSTOMERID, Today, limits, figures), 0);
        bool shows = !figures.amountOpen.isZero() || !figures.currentOpen.isZero();
        for (const Decimal& column : figures.aging)
            shows = shows || !column.isZero();
        EXPECT_EQ(cormisc::customerListedInOverview(customer, false), shows)
            << "customer " << customer.CUSTOMERID << " Total " << figures.amountOpen.toString();
        listed += shows;
        owed += figures.amountOpen;
        current += figures.currentOpen;
    }
    EXPECT_GT(listed, 1);
    Decimal aged = stored.ARAgingCurrent;
    for (const Decimal& bucket : stored.ARAging)
        aged += bucket;
    EXPECT_FALSE(stored.ARAgingCurrent.isZero());
    EXPECT_EQ(aged, owed) << "the aging periods' totals against the customers' rows";
    EXPECT_EQ(stored.CurrentARBalance, owed);
    const std::string account = quotedText(clip(system.AccountsReceivableTrade.str()));
    const Decimal control =
        rows->money("SELECT COALESCE(SUM(CASE WHEN CreditDebit = 'C' THEN -Amount ELSE Amount END), 0) FROM GLTRANS"
                    " WHERE TRIM(AccountNumber) = " + account);
    EXPECT_EQ(control - stored.CurrentARBalance, Decimal::fromScaled(35000, 2)) << "control account " << account;
}

// The payables overview lists the open and ready invoices (voided ones while they are shown), each
// with its approved amount less retention and payments as its open amount (a discount taken is
// not subtracted there) and its retention not yet billed.
TEST_F(OverviewFiguresAgainstRows, EveryPayablesOverviewRowShowsItsInvoicesOpenAmountAndRetention)
{
    for (const bool hideVoided : {true, false}) {
        std::vector<cormisc::PayablesOverviewRow> listed;
        ASSERT_EQ(cormisc::loadPayablesOverviewList(session(), hideVoided, Today, listed), 0);
        const std::string filter = std::string(" FROM APINV WHERE UPPER(PayStatusFlag) IN ('O', 'R')") +
                                   (hideVoided ? " AND Voided = 0" : "");
        std::vector<std::int64_t> ids = rows->integers("SELECT InvoiceID" + filter + " ORDER BY InvoiceID");
        std::vector<std::int64_t> shown;
        for (const cormisc::PayablesOverviewRow& row : listed)
            shown.push_back(row.invoiceId);
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, ids) << (hideVoided ? "voided hidden" : "voided shown");
        for (const cormisc::PayablesOverviewRow& row : listed) {
            const std::string invoice = " FROM APINV WHERE InvoiceID = " + std::to_string(row.invoiceId);
            EXPECT_EQ(row.amount, rows->money("SELECT ApprovedAmount" + invoice)) << row.invoiceId;
            EXPECT_EQ(row.openAmount, rows->money("SELECT ApprovedAmount - Retention - Payments" + invoice))
                << row.invoiceId;
            EXPECT_EQ(row.openRetention, rows->money("SELECT Retention - RetentionBillingsApplied" + invoice))
                << row.invoiceId;
        }
        EXPECT_FALSE(listed.empty());
    }
}

// The payroll overview's year rows of the calendar year of the day it opens: the state gross
// wages and withholding of every employee's state rows (the figures the user may have corrected),
// by quarter and for the year.
TEST_F(OverviewFiguresAgainstRows, ThePayrollOverviewsStateFiguresSumTheStateYearRowsOfItsYear)
{
    const auto setup = testing::demoRowsOf<data::SYSTEMS>(session());
    ASSERT_FALSE(setup.empty());
    cormisc::PayrollOverviewFigures figures;
    ASSERT_EQ(cormisc::computePayrollOverview(session(), Today, static_cast<int>(setup.front().CurrentFiscalPeriod.toInt()),
                                              figures),
              0);
    const std::string year = std::to_string(yearOf(Today));
    // A state row counts once for every state the employee is set up for that matches it, and
    // only for an employee with the year's own row.
    const std::string counted = " FROM PRPRIORS s JOIN PREMPS e ON e.EmployeeID = s.EmployeeID AND e.STATEID = s.STATEID"
                                " WHERE s.EarningsYear = " + year +
                                " AND EXISTS (SELECT 1 FROM PRPRIOR p WHERE p.EmployeeID = s.EmployeeID AND "
                                "p.EarningsYear = " + year + ")";
    struct Measure {
        cormisc::PayrollMeasure measure;
        const char* stem;
    };
    const std::vector<Measure> measures = {{cormisc::PayrollMeasure::STATEWAGE, "STATEGROSSUSER"},
                                           {cormisc::PayrollMeasure::STATETAX, "STATETAXUSER"}};
    const std::array<const char*, cormisc::PayrollColumns> prefixes = {"Q1", "Q2", "Q3", "Q4", "YTD"};
    Decimal yearWages;
    for (const Measure& m : measures)
        for (int column = 0; column < cormisc::PayrollColumns; ++column) {
            const Decimal expected = rows->money("SELECT COALESCE(SUM(s." + std::string(prefixes[column]) + m.stem +
                                                 "), 0)" + counted);
            EXPECT_EQ(figures.at(m.measure, column), expected) << prefixes[column] << m.stem;
            if (m.measure == cormisc::PayrollMeasure::STATEWAGE && column == cormisc::YearColumn)
                yearWages = expected;
        }
    EXPECT_FALSE(yearWages.isZero()) << "the demonstration pays state wages in the year of " << year;
}

// The setup's last journal number is the highest journal the ledger holds, so that the journal
// number of every posting follows what the ledger used.
TEST_F(OverviewFiguresAgainstRows, TheSetupsLastJournalNumberIsTheLedgersHighest)
{
    const std::vector<std::int64_t> highest = rows->integers("SELECT CAST(MAX(JournalNo) AS INTEGER) FROM GLTRANS");
    ASSERT_EQ(highest.size(), 1u);
    EXPECT_GT(highest.front(), 1);
    EXPECT_EQ(rows->integers("SELECT LastJournalNo FROM SYSTEMS"), highest);
}

// Every payroll year row holds its quarters in its year figures: for each figure kept by quarter
// and for the year (the plain figure and the user's alike), the year is never below the four
// quarters together. (It may be above them: wages carried over from another company, or a year
// whose earlier quarters were not kept.) The payroll overview shows the quarters beside the years.
TEST_F(OverviewFiguresAgainstRows, EveryPayrollYearRowsYearFiguresHoldItsQuarters)
{
    int pairs = 0;
    for (const char* table : {"PRPRIOR", "PRPRIORS", "PRPRIORL", "PRPRIORD", "PRPRIORF"}) {
        const std::vector<std::string> columns =
            rows->texts("SELECT name FROM pragma_table_info(" + quotedText(table) + ")");
        const auto named = [&](const std::string& wanted) {
            for (const std::string& column : columns)
                if (upper(column) == upper(wanted))
                    return column;
            return std::string();
        };
        for (const std::string& first : columns) {
            if (upper(first).rfind("Q1", 0) != 0)
                continue;
            const std::string stem = first.substr(2);
            std::string year = named("YTD" + stem);
            if (year.empty())
                year = named("Year" + stem);
            const std::string q2 = named("Q2" + stem), q3 = named("Q3" + stem), q4 = named("Q4" + stem);
            if (year.empty() || q2.empty() || q3.empty() || q4.empty())
                continue;
            ++pairs;
            const std::vector<std::string> below =
                rows->texts("SELECT 'row ' || rowid FROM " + std::string(table) + " WHERE " + first +
                            " + " + q2 + " + " + q3 + " + " + q4 + " > " + year);
            EXPECT_TRUE(below.empty()) << table << " " << year << " below its quarters in "
                                        << (below.empty() ? "" : below.front());
        }
    }
    EXPECT_GT(pairs, 20);
}

} // namespace
} // namespace corlane::host
