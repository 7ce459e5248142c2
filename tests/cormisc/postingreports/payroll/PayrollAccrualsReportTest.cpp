// The payroll accruals summary of the run's journal: the employer's charges per state, the
// federal accruals with the breakdown by cost, workers' compensation and general liability by
// state and rate (the liability lines under their own state, with state rates worked out as the
// workers' compensation ones), per-hour rates, the deductions the employer matched, and the PDF
// whose totals agree with the journal's accrual lines.

#include "PayrollReportCompany.h"

#include "cormisc/postingreports/PrintPRAccruals.h"

#include "cordata/tables/SYSTEMS.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

using Cells = std::vector<std::string>;

// Fills one journal with known amounts, prints its accruals into a recorder and compares the
// printed cells. The report's other source of checks is its PDF, which one test reads back as text
// and holds against the ledger lines.
class PayrollAccrualsReportTest : public ::testing::Test {
protected:
    // Fails a test whose expected messages were not all shown.
    void TearDown() override { EXPECT_EQ(company.company.port.remaining(), 0u); }

    // Two paychecks of journal 40: an hourly job line whose workers' compensation state is
    // California and whose liability state is Nevada, and a salaried equipment line,
    // both insured for liability in Nevada at different rates; a non-taxable line (type 4) that
    // must add nothing; deductions matched on both checks.
    void addAccrualJournal()
    {
        const Date march5 = makeDate(3, 5, 2026);
        // The last three amounts of each check equal the Social Security, Medicare and federal
        // unemployment of its detail line below, so totals agree whether taken from checks or from
        // details: 62.00 + 124.00 = 186.00.
        company.addPaycheck({1, 1, 40, march5, "1000.00", "0", "0", "0", "0", "800.00", "0", false, "62.00", "14.50",
                             "6.00"});
        company.addPaycheck({2, 2, 40, march5, "2000.00", "0", "0", "0", "0", "1600.00", "0", false, "124.00",
                             "29.00", "12.00"});

        // The first number ties the line to its check and the second is the line type, the one
        // that tells the non-taxable line below apart.
        data::PRDETAIL::Record job = company.blankDetail(1, 1);
        job.DetailType = "Job";
        job.WCState = "CA";
        job.WCID = "5403";
        job.WCEmplrRate = 8.0;
        job.REGHOURS = dec("40.00");
        job.WCGross = dec("1000.00");
        // 8.0 per 100 of the 1,000.00 gross. The liability amount below follows the same rule, 1.0
        // per 100 giving 10.00.
        job.WorkComp = dec("80.00");
        job.AddWCEmplr = dec("2.00");
        // Differs from the workers' compensation state on purpose: a report that filed liability
        // under WCState would show the 10.00 in California.
        job.LBState = "NV";
        job.LBID = "GL1";
        job.LBEmplrRate = 1.0;
        job.LBGross = dec("1000.00");
        job.LBEMPLR = dec("10.00");
        job.UnempState = "CA";
        job.STATEUNEMPACCR = dec("34.00");
        job.FEDUNEMPACCR = dec("6.00");
        job.SocialSecurity = 62.0;
        job.EmployerMedicare = 14.5;
        // The only union amount that may count, so the union accruals must come to exactly 12.50.
        job.FRTOTAL = dec("12.50");
        company.insertDetail(job);

        // Its accruals come to 275.00: 124.00, 29.00, 12.00, 60.00, 10.00 and 40.00. All of it
        // belongs to equipment costs.
        data::PRDETAIL::Record equipment = company.blankDetail(2, 6);
        equipment.DetailType = "Equipment";
        equipment.WCState = "CA";
        equipment.WCID = "8810";
        equipment.WCEmplrRate = 0.5;
        equipment.WCGross = dec("2000.00");
        equipment.WorkComp = dec("10.00");
        equipment.LBState = "NV";
        // The same code and state as the job line but another rate, so the liability section must
        // keep two lines and not merge them.
        equipment.LBID = "GL1";
        equipment.LBEmplrRate = 2.0;
        equipment.LBGross = dec("2000.00");
        equipment.LBEMPLR = dec("40.00");
        equipment.UnempState = "NV";
        equipment.STATEUNEMPACCR = dec("60.00");
        equipment.FEDUNEMPACCR = dec("12.00");
        equipment.SocialSecurity = 124.0;
        equipment.EmployerMedicare = 29.0;
        company.insertDetail(equipment);

        // The 999.00 amounts sit in fields the report adds up for other lines, so a total that
        // took this line in would be far off.
        data::PRDETAIL::Record nonTaxable = company.blankDetail(2, 4);
        nonTaxable.WCState = "CA";
        nonTaxable.WCID = "5403";
        nonTaxable.WorkComp = dec("999.00");
        nonTaxable.FRTOTAL = dec("999.00");
        nonTaxable.STATEUNEMPACCR = dec("999.00");
        company.insertDetail(nonTaxable);

        // Deduction 1 is on both checks and adds up to 100.00 and 50.00. Deduction 2 has no
        // employer share and must not be listed. Deduction 9 has no description on file.
        company.addCheckDeduction(1, 1, "40.00", "20.00");
        company.addCheckDeduction(1, 2, "25.00", "0");
        company.addCheckDeduction(2, 1, "60.00", "30.00");
        company.addCheckDeduction(2, 9, "7.00", "3.50");

        // The credits equal the sums of the detail lines above, for example 94.00 = 34.00 + 60.00
        // for state unemployment, and total 496.00. A change to a detail amount needs the matching
        // change here, or the PDF test fails.
        company.addLedgerLine(40, "Social Security Accrual", "C", "186.00");
        company.addLedgerLine(40, "Medicare Accrual", "C", "43.50");
        company.addLedgerLine(40, "Federal Unemployment Accrual", "C", "18.00");
        company.addLedgerLine(40, "State Unemployment Accrual", "C", "94.00");
        company.addLedgerLine(40, "Workers Comp Accrual", "C", "90.00");
        company.addLedgerLine(40, "Additional Workers Comp Accrual", "C", "2.00");
        company.addLedgerLine(40, "Liability Insurance Accrual", "C", "50.00");
        company.addLedgerLine(40, "Union Accrual", "C", "12.50");
        // An older journal's paycheck, last in the table.
        company.addPaycheck({5, 1, 39, march5, "9999.00", "0", "0", "0", "0", "9999.00", "0", false, "999.00",
                             "0", "0"});
    }

    // Prints and returns the pages of the first delivery, which are the accruals. The reference
    // lasts only until the recorder receives another delivery.
    const report::PageModel& printAccruals()
    {
        // EXPECT, since a function that returns a value cannot hold a fatal assertion.
        EXPECT_FALSE(PrintPRAccruals(company.session(), &output).failed());
        // The detail listing and the ledger summary of the journal follow the accruals.
        EXPECT_GE(output.delivered.size(), 1u);
        return output.delivered.front().pages;
    }

    PayrollReportCompany company;
    RecordingReportOutput output;
};

TEST_F(PayrollAccrualsReportTest, StatesFederalAccrualsAndCostsOfTheRunsJournal)
{
    addAccrualJournal();
    const report::PageModel& pages = printAccruals();

    EXPECT_EQ(printedCells(pages, "STATESUMMARY", "STATENAME"), (Cells{"California", "Nevada"}));
    // Both liability lines count under Nevada, 10.00 + 40.00, though both have California as their
    // workers' compensation state.
    EXPECT_EQ(printedCells(pages, "STATESUMMARY", "LIABILITY"), (Cells{"0.00", "50.00"}));
    EXPECT_EQ(printedCells(pages, "STATESUMMARY", "UNEMPLOYMENT"), (Cells{"34.00", "60.00"}));
    // 80.00 from the job line and 10.00 from the equipment line; the 2.00 of additional
    // compensation has its own column.
    EXPECT_EQ(printedCells(pages, "STATESUMMARY", "WORKERSCOMP"), (Cells{"90.00", "0.00"}));
    EXPECT_EQ(printedCells(pages, "STATESUMMARY", "ADDITIONALWC"), (Cells{"2.00", "0.00"}));
    EXPECT_EQ(printedCells(pages, "STATESUMMARYTOTALS", "TOTALUNEMPLOYMENT"), Cells{"94.00"});

    // 62.00 + 124.00; the check of journal 39 would bring it to 1,185.00.
    EXPECT_EQ(printedCells(pages, "FEDERALSUMMARY", "FSACCRUEDSOCSECURITY"), Cells{"186.00"})
        << "the older journal's paycheck is left out";
    EXPECT_EQ(printedCells(pages, "FEDERALSUMMARY", "FSFEDERALUNEMPLOYMENT"), Cells{"18.00"});
    EXPECT_EQ(printedCells(pages, "FEDERALSUMMARY", "FSUNIONACCRUALS"), Cells{"12.50"});
    EXPECT_EQ(printedCells(pages, "FEDERALSUMMARY", "FSOTHERACCRUALS"), Cells{"0.00"});
    // 186.00 + 43.50 + 18.00 + 94.00 + 90.00 + 2.00 + 50.00 + 12.50. The cost breakdown below must
    // reach the same sum by another way.
    EXPECT_EQ(printedCells(pages, "FEDERALSUMMARY", "FSTOTALACCRUALS"), Cells{"496.00"});
    // The job line alone: 62.00 + 14.50 + 6.00 + 34.00 + 80.00 + 2.00 + 10.00 + 12.50.
    EXPECT_EQ(printedCells(pages, "FEDERALSUMMARY", "FSJOBCOSTS"), Cells{"221.00"});
    EXPECT_EQ(printedCells(pages, "FEDERALSUMMARY", "FSEQUIPMENTCOSTS"), Cells{"275.00"});
    EXPECT_EQ(printedCells(pages, "FEDERALSUMMARY", "FSOVERHEADCOSTS"), Cells{"0.00"});
    EXPECT_EQ(printedCells(pages, "FEDERALSUMMARY", "FSTOTALACCRUALSCOST"), Cells{"496.00"});

    // Two lines from three deductions: the one the employer did not match is left out, and the one
    // without a description still prints and counts in the total of 53.50.
    EXPECT_EQ(printedCells(pages, "EMPLOYERMATCHDETAIL", "MQDEDDESC"), (Cells{"Health", "No Description Found"}));
    EXPECT_EQ(printedCells(pages, "EMPLOYERMATCHDETAIL", "MQEMPLOYEE"), (Cells{"100.00", "7.00"}));
    EXPECT_EQ(printedCells(pages, "EMPLOYERMATCHDETAIL", "MQEMPLOYER"), (Cells{"50.00", "3.50"}));
    EXPECT_EQ(printedCells(pages, "EMPLOYERMATCHTOTAL", "TOTALEMPLOYERMATCH"), Cells{"53.50"});
    // The PDF is written beside the delivery, under the report digit 2.
    EXPECT_TRUE(std::filesystem::exists(company.reportPdf(RunFiles, 2)));
}

TEST_F(PayrollAccrualsReportTest, RateSectionsByStateAndRate)
{
    addAccrualJournal();
    const report::PageModel& pages = printAccruals();

    // Workers' compensation: two codes of California, by employer rate; the state's rates are
    // its amounts per 100 of its gross.
    EXPECT_EQ(printedCells(pages, "WORKERSCOMPDETAIL", "WCQ:WCCODE"), (Cells{"8810", "5403"}));
    // The state name prints on the first line of its group only.
    EXPECT_EQ(printedCells(pages, "WORKERSCOMPDETAIL", "WCSTATENAME"), (Cells{"California", ""}));
    // Sorted by rate, not by the order of entry: the 0.5 line was added after the 8.0 line.
    EXPECT_EQ(printedCells(pages, "WORKERSCOMPDETAIL", "WCQ:WCEMPLRRATE"), (Cells{"0.500", "8.000"}));
    // 90.00 per 3,000.00 of gross is 3.000. An average of the two rates would give 4.250.
    EXPECT_EQ(printedCells(pages, "WORKERSCOMPTOTAL", "WCSTATEEMPLRRATE"), Cells{"3.000"});
    // 2.00 per 3,000.00 of gross is 0.0667, rounded to three places.
    EXPECT_EQ(printedCells(pages, "WORKERSCOMPTOTAL", "WCSTATEADDEMPLRRATE"), Cells{"0.067"});
    EXPECT_EQ(printedCells(pages, "GRANDWCTOTAL", "WCGRANDEMPLRAMOUNT"), Cells{"90.00"});

    // General liability: both lines under Nevada, their own state, though the hourly line's
    // workers' compensation state is California; the state's rate is 50.00 per 3,000.00, the
    // same as the grand rate, not halved by its two lines.
    EXPECT_EQ(printedCells(pages, "LIABILITYDETAIL", "LBSTATENAME"), (Cells{"Nevada", ""}));
    EXPECT_EQ(printedCells(pages, "LIABILITYDETAIL", "LBQ:LBEMPLRRATE"), (Cells{"1.000", "2.000"}));
    EXPECT_EQ(printedCells(pages, "LIABILITYTOTAL", "LBSTATEEMPLRRATE"), Cells{"1.667"});
    EXPECT_EQ(printedCells(pages, "LIABILITYTOTAL", "LBSTATEGROSS"), Cells{"3,000.00"});
    EXPECT_EQ(printedCells(pages, "GRANDLBTOTAL", "LBGRANDEMPLRRATE"), Cells{"1.667"});
}

TEST_F(PayrollAccrualsReportTest, PerHourRatesAndSectionsWithoutAmounts)
{
    // No ledger lines are added in this test, so the ledger report that follows the accruals has
    // nothing to show and says so.
    company.company.port.expect("The are no transaction to post to G/L!", 1);
    company.addState("TX", "Texas", 3, 0);
    company.addPaycheck({1, 1, 40, makeDate(3, 5, 2026), "500.00", "0", "0", "0", "0", "450.00", "0", false, "0",
                         "0", "0"});
    data::PRDETAIL::Record hours = company.blankDetail(1, 1);
    hours.WCState = "TX";
    hours.WCID = "HOUR";
    // A rate per hour here: 1.25 for 8.00 regular and 2.00 overtime hours gives the 12.50 below,
    // where a rate per 100 of the gross would give 6.25.
    hours.WCEmplrRate = 1.25;
    hours.REGHOURS = dec("8.00");
    hours.OVTHOURS = dec("2.00");
    hours.WCGross = dec("500.00");
    hours.WorkComp = dec("12.50");
    // A liability code and state without any amount, to show that the code alone does not open the
    // liability section.
    hours.LBID = "GL0";
    hours.LBState = "TX";
    company.insertDetail(hours);

    const report::PageModel& pages = printAccruals();
    EXPECT_EQ(printedCells(pages, "WORKERSCOMPDETAIL", "PERHR"), Cells{"/hr"});
    EXPECT_EQ(printedCells(pages, "WORKERSCOMPDETAIL", "WCQ:TOTALHOURS"), Cells{"10.00"});
    EXPECT_EQ(printedCells(pages, "WORKERSCOMPDETAIL", "WCQ:WCGROSS"), Cells{""}) << "per-hour lines add no gross";
    // The per-hour line leaves the grand gross at zero, so there is nothing to divide by and the
    // rate must come out as 0.000.
    EXPECT_EQ(printedCells(pages, "GRANDWCTOTAL", "WCGRANDEMPLRRATE"), Cells{"0.000"});
    const std::vector<std::string> bands = printedBands(pages);
    EXPECT_EQ(std::count(bands.begin(), bands.end(), "WORKERSCOMPTOTAL"), 0) << "one line has no state total";
    EXPECT_EQ(std::count(bands.begin(), bands.end(), "LIABILITYHEADER"), 0) << "liability lines without amounts";
    // No deductions were added, so the section does not print even its header.
    EXPECT_EQ(std::count(bands.begin(), bands.end(), "EMPLOYERMATCHHEADER"), 0);
}

TEST_F(PayrollAccrualsReportTest, ThePdfTotalsAgreeWithTheAccrualLines)
{
    addAccrualJournal();
    // Without an output the report still runs through and writes its PDF, which is all this test
    // reads.
    ASSERT_FALSE(PrintPRAccruals(company.session(), nullptr).failed());

    const std::string text = company.reportText(2);
    // Looks for the amount in the line that carries the label, so the right figure beside a wrong
    // label fails. The amounts are below 1,000, so a thousands comma plays no part.
    const auto shows = [&](const std::string& label, const Decimal& amount) {
        const std::string line = textLineWith(text, label);
        EXPECT_NE(line.find(amount.toString(2)), std::string::npos)
            << label << " should show " << amount.toString(2) << ": [" << line << "]";
    };
    // The expected figures are read from the ledger lines and not written out, so this compares
    // the report with the journal itself.
    shows("Accrued Social Security:", company.ledgerCredit(40, "Social Security Accrual"));
    shows("Accrued Medicare:", company.ledgerCredit(40, "Medicare Accrual"));
    shows("Federal Unemployment:", company.ledgerCredit(40, "Federal Unemployment Accrual"));
    shows("State Unemployment:", company.ledgerCredit(40, "State Unemployment Accrual"));
    shows("Workers Compensation:", company.ledgerCredit(40, "Workers Comp Accrual"));
    shows("Liability Insurance:", company.ledgerCredit(40, "Liability Insurance Accrual"));
    shows("Union Accruals:", company.ledgerCredit(40, "Union Accrual"));
    // Adds up all eight accrual lines, among them the additional workers' compensation, which has
    // no label check above and is covered only by this total.
    Decimal allAccruals;
    for (const char* line : {"Social Security Accrual", "Medicare Accrual", "Federal Unemployment Accrual",
                             "State Unemployment Accrual", "Workers Comp Accrual", "Additional Workers Comp Accrual",
                             "Liability Insurance Accrual", "Union Accrual"})
        allAccruals += company.ledgerCredit(40, line);
    // Holds the ledger sum to the known figure first, so that the search for 496.00 below looks
    // for the journal's own total.
    EXPECT_EQ(allAccruals, dec("496.00"));
    EXPECT_NE(text.find("496.00"), std::string::npos) << text;
}

TEST_F(PayrollAccrualsReportTest, RailroadAndCanadianCompaniesGetTheirOwnFederalSummary)
{
    addAccrualJournal();
    data::Table<data::SYSTEMS>& systems = company.session().access<data::SYSTEMS>();
    ASSERT_EQ(systems.tryOpen(), 0);
    ASSERT_EQ(systems.setStored(), 0);
    // The row must be read before it is changed, or the update would have no current row to write.
    ASSERT_EQ(systems.tryNext(), 0);
    systems.rec().RailroadRetirement = 1;
    ASSERT_EQ(systems.tryUpdate(), 0);
    // Set together with the railroad flag to show which one wins: the railroad summary replaces
    // the other and keeps its own labels.
    company.globals().COUNTRY = "Canada";

    const report::PageModel& pages = printAccruals();

    const std::vector<std::string> bands = printedBands(pages);
    EXPECT_EQ(std::count(bands.begin(), bands.end(), "RAILROADFEDERALSUMMARY"), 1);
    EXPECT_EQ(std::count(bands.begin(), bands.end(), "FEDERALSUMMARY"), 0);
    EXPECT_EQ(printedCells(pages, "RAILROADFEDERALSUMMARY", "RRTIER1LABEL"), Cells{"Accrued Tier I Tax:"})
        << "the Canadian labels are the social security summary's only";
    EXPECT_EQ(printedCells(pages, "RAILROADFEDERALSUMMARY", "RRACCRUEDSOCSECURITY"), Cells{"186.00"});
    EXPECT_EQ(printedCells(pages, "RAILROADFEDERALSUMMARY", "RRTOTALACCRUALS"), Cells{"496.00"});

    // Now only the country differs from an ordinary company, so the usual summary returns with the
    // Canadian labels.
    systems.rec().RailroadRetirement = 0;
    ASSERT_EQ(systems.tryUpdate(), 0);
    // A recorder of its own, because front() of the fixture's would still be the railroad pages.
    RecordingReportOutput canadian;
    ASSERT_FALSE(PrintPRAccruals(company.session(), &canadian).failed());
    EXPECT_EQ(printedCells(canadian.delivered.front().pages, "FEDERALSUMMARY", "FSSOCSECLABEL"),
              Cells{"Accrued Canada Pension Plan:"});
    EXPECT_EQ(printedCells(canadian.delivered.front().pages, "FEDERALSUMMARY", "FSMEDICARELABEL"),
              Cells{"Accrued Employment Insurance:"});
}

TEST_F(PayrollAccrualsReportTest, APostingThatOnlyVoidedChecksPrintsNothing)
{
    addAccrualJournal();
    // The paychecks on file belong to journals 40 and 39, so the run's journal 42 has none.
    company.globals().LATESTJOURNALNO = 42;
    // One message for each of the three reports, in the order they run: accruals, detail listing,
    // ledger summary.
    company.company.port.expect("Check Void Only:|Summary of Accruals will not be printed.", 1);
    company.company.port.expect("Check Void Only:|The Detail Report will not be printed.", 1);
    company.company.port.expect("The are no transaction to post to G/L!", 1);

    // Having nothing to print is not a failure, so the call still succeeds.
    ASSERT_FALSE(PrintPRAccruals(company.session(), &output).failed());

    EXPECT_TRUE(output.delivered.empty());
    // The PDF is left out as well, unlike a run that has amounts but no output.
    EXPECT_FALSE(std::filesystem::exists(company.reportPdf(RunFiles, 2)));
}

} // namespace
} // namespace corlane::cormisc::testing
