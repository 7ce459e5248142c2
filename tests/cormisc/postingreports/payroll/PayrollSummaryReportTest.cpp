// The payroll posting summary of the run's journal: pay by category, withholding by state and
// locality, deductions, net pay beside the hand checks and the projected direct deposit, union
// fringes, costs, and the federal liability with the EIC transfer; its PDF agrees with the
// journal's ledger lines; a paycheck whose employee is gone, or a deduction that is not on file,
// lends nothing of the row read before it; a posting that only voided checks prints nothing;
// the accruals summary follows.

#include "PayrollReportCompany.h"

#include "cormisc/postingreports/PostingReportModule.h"

#include "cormisc/postingreports/PayrollSummaryFigures.h"
#include "cormisc/postingreports/PrintPayrollSummary.h"

#include "cordata/tables/SYSTEMS.h"
#include "runtime/Picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

using Cells = std::vector<std::string>;

// Checks the three shapes of the text: empty without dates, singular for one date, plural with
// commas for more, in the order given and not sorted by date.
TEST(PayPeriodText, OneDateOrSeveral)
{
    const Date march5 = makeDate(3, 5, 2026);
    const Date december31 = makeDate(12, 31, 2025);
    EXPECT_EQ(payPeriodText({}), "");
    EXPECT_EQ(payPeriodText({march5}), "For Pay Period Ending: 03/05/26");
    EXPECT_EQ(payPeriodText({march5, december31}), "For Pay Periods Ending: 03/05/26, 12/31/25");
    // Uncut, the text would have 24 characters of heading, 30 dates of 8 and 29 separators of 2,
    // which makes 322. Equal dates are not folded into one here.
    const std::string many = payPeriodText(std::vector<Date>(30, march5));
    EXPECT_EQ(many.size(), 200u) << "cut at the width of the line";
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the text.
    EXPECT_EQ(many.rfind("For Pay Periods Ending: 03/05/26, 03/05/26", 0), 0u);
}

class PayrollSummaryReportTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(company.company.port.remaining(), 0u); }

    // Prints only the summary and hands back its recorded pages. The reference points into the
    // output member and stays good for the test. Call it once per test: it expects exactly one
    // delivered report, so a second print needs a recorder of its own.
    const report::PageModel& printSummary()
    {
        // EXPECT is used because the fatal ASSERT macros can't be used in a function that returns
        // a value.
        EXPECT_FALSE(printPayrollSummaryOnly(company.session(), &output).failed());
        EXPECT_EQ(output.delivered.size(), 1u);
        return output.delivered.front().pages;
    }

    PayrollReportCompany company;
    RecordingReportOutput output;
};

TEST_F(PayrollSummaryReportTest, TheRunsJournalIsSummedByCategory)
{
    company.addPostedJournal();
    const report::PageModel& pages = printSummary();

    EXPECT_EQ(postingReportModule().CurrentJournal, PayrollJournal);
    // The summary leaves the journal and the pay period in the shared module, where the reports
    // after it can read them; the page header must show the same text.
    EXPECT_EQ(postingReportModule().PayPeriodString.str(), "For Pay Periods Ending: 03/05/26, 02/26/26");
    EXPECT_EQ(printedCells(pages, "HEADER", "PAYPERIODSTRING").front(), "For Pay Periods Ending: 03/05/26, 02/26/26");
    EXPECT_EQ(printedCells(pages, "DETAIL1", "TOTALHOURLY"), Cells{"1,300.00"});
    EXPECT_EQ(printedCells(pages, "DETAIL1", "TOTALSALARY"), Cells{"2,000.00"});
    EXPECT_EQ(printedCells(pages, "DETAIL1", "TAXABLEOTHER"), Cells{"100.00"});
    // The three categories above add up to 3,400.00, so the total also holds 50.00 that none of
    // them shows.
    EXPECT_EQ(printedCells(pages, "DETAIL1", "TOTALINCOME"), Cells{"3,450.00"}) << "the older journal's check is left out";
    EXPECT_EQ(printedCells(pages, "DETAIL1", "FEDERALWITHHOLDING"), Cells{"340.00"});

    // States in the order first met; lines without a state (the deduction lines, and the line of
    // the employee who is gone) make a line of their own, rounded once to the cent.
    EXPECT_EQ(printedCells(pages, "STATETAXES", "STATESTRING"),
              (Cells{"California State Tax", " State Tax", "Nevada State Tax"}));
    EXPECT_EQ(printedCells(pages, "STATETAXES", "STATETOTAL"), (Cells{"50.00", "5.00", "60.00"}));
    EXPECT_EQ(printedCells(pages, "SDI", "SDITOTAL"), Cells{"9.00"});
    // The state lines give 50.00 + 5.00 + 60.00 = 115.00, and the 9.00 of SDI brings the total to
    // 124.00.
    EXPECT_EQ(printedCells(pages, "TOTALSTATETAX", "TOTALSTATESTAX"), Cells{"124.00"});
    EXPECT_EQ(printedCells(pages, "LOCALTAXES", "LOCALSTRING"), Cells{"Los Angeles Local Tax"})
        << "localities without tax print no line";
    EXPECT_EQ(printedCells(pages, "LOCALTAXTOTAL", "LOCALTOTAL"), Cells{"10.00"});
    // Federal 340.00, state 124.00 and local 10.00 make 474.00; the other 229.50 are the social
    // security and Medicare deductions.
    EXPECT_EQ(printedCells(pages, "TOTALLOCALTAX", "MANDATORYDEDUCTIONS"), Cells{"703.50"});

    // Deduction 3 is an employer accrual; deduction 9 is not on file and keeps a blank name.
    EXPECT_EQ(printedCells(pages, "STANDARDDEDUCTIONS", "SDNAME"),
              (Cells{"Health", "DD Savings", "", "Employee Paid W.C.", "Employee Paid Liability",
                     "Employee Paid Unempl."}));
    EXPECT_EQ(printedCells(pages, "STANDARDDEDUCTIONS", "SDAMOUNT"),
              (Cells{"100.00", "25.00", "7.00", "6.00", "2.00", "3.00"}));
    // The six lines above: 100.00 + 25.00 + 7.00 + 6.00 + 2.00 + 3.00 = 143.00. The deduction that
    // is not on file counts in the total although its name is blank.
    EXPECT_EQ(printedCells(pages, "MISCDEDUCTIONSHEADING", "TOTALSTANDARDDEDUCTIONS"), Cells{"143.00"});
    EXPECT_EQ(printedCells(pages, "MISCDEDUCTIONSHEADING", "TOTALNET"), Cells{"2,290.00"});
    EXPECT_EQ(printedCells(pages, "MISCDEDUCTIONSHEADING", "TOTALHANDCHECKS"), Cells{"250.00"});
    // The direct-deposit employee's net pay and direct-deposit deduction; not the hand check,
    // and nothing of the paycheck whose employee is gone.
    EXPECT_EQ(printedCells(pages, "DIRECTDEPOSITTOTAL", "TOTALDIRECTDEPOSIT"), Cells{"725.00"});
    EXPECT_EQ(printedCells(pages, "MISCDEDUCTIONS", "MISCDESCR"), Cells{"Uniform"})
        << "a blank line of no amount is skipped";
    EXPECT_EQ(printedCells(pages, "MISCDEDUCTIONS", "MISCAMOUNT"), Cells{"20.00"});

    EXPECT_EQ(printedCells(pages, "FRINGEDETAIL", "FRNAME"), (Cells{"Dues *", "Pension"}));
    EXPECT_EQ(printedCells(pages, "FRINGEDETAIL", "FRQ:AMOUNT"), (Cells{"4.00", "12.50"}));
    // The three cost figures split the whole income: 1,000.00 + 2,000.00 + 450.00 = 3,450.00, the
    // TOTALINCOME checked above.
    EXPECT_EQ(printedCells(pages, "COSTS", "TOTALJOBCOSTS"), Cells{"1,000.00"});
    EXPECT_EQ(printedCells(pages, "COSTS", "TOTALEQUIPCOST"), Cells{"2,000.00"});
    EXPECT_EQ(printedCells(pages, "COSTS", "TOTALOTHERCOSTS"), Cells{"450.00"});
    // The liability takes the withheld 340.00 and the 229.50 of social security and Medicare
    // twice, as deduction and as accrual: 340.00 + 459.00 = 799.00. The transfer of 80.00 then
    // leaves 719.00 to remit.
    EXPECT_EQ(printedCells(pages, "FEDERALLIABILITY", "TOTALTAXLIABILITY"), Cells{"799.00"});
    EXPECT_EQ(printedCells(pages, "FEDERALLIABILITY", "EICTRANSFER"), Cells{"-80.00"});
    EXPECT_EQ(printedCells(pages, "FEDERALLIABILITY", "IRSAMOUNT"), Cells{"719.00"});

    const std::vector<std::string> bands = printedBands(pages);
    // A band that was not printed gets the position after the last one, so the comparison below
    // can hold only if FREEHEADING is on the page.
    const auto position = [&](const char* band) { return std::find(bands.begin(), bands.end(), band) - bands.begin(); };
    EXPECT_LT(position("FREEHEADING"), position("FRERHEADING"));
    EXPECT_EQ(std::count(bands.begin(), bands.end(), "RAILROADLIABILITY"), 0);
    // The PDF is written even though the pages also went to a recorder.
    EXPECT_TRUE(std::filesystem::exists(company.reportPdf(RunFiles, 1)));
}

// Takes the expected amounts from the ledger lines of journal 40 instead of constants, so that the
// summary and the journal are checked against each other.
TEST_F(PayrollSummaryReportTest, ThePdfAgreesWithTheJournalsLedgerLines)
{
    company.addPostedJournal();
    ASSERT_FALSE(printPayrollSummaryOnly(company.session(), nullptr).failed());

    const std::string text = company.reportText(1);
    ASSERT_NE(text.find("Payroll Posting Summary"), std::string::npos) << text;
    // Looks for the amount on the line of its label. The picture pads to a fixed width, so the
    // leading blanks are dropped first; 2290 is searched as "2,290.00".
    const auto shows = [&](const std::string& label, const Decimal& amount) {
        const std::string line = textLineWith(text, label);
        EXPECT_NE(line.find(format(amount, "n-13.2").substr(format(amount, "n-13.2").find_first_not_of(' '))),
                  std::string::npos)
            << label << " should show " << amount.toString() << ": [" << line << "]";
    };
    shows("NET PAY", company.ledgerCredit(40, "Wages Payable"));
    shows("Federal Tax Withholding", company.ledgerCredit(40, "Federal Withholding"));
    shows("Social Security Deduction", company.ledgerCredit(40, "Social Security Withholding"));
    shows("Medicare Deduction", company.ledgerCredit(40, "Medicare Withholding"));
    shows("Social Security Accrual", company.ledgerCredit(40, "Social Security Accrual"));
    shows("Medicare Accrual", company.ledgerCredit(40, "Medicare Accrual"));
    EXPECT_NE(text.find("For Pay Periods Ending: 03/05/26, 02/26/26"), std::string::npos);
    // Paid 50.00 of advance EIC, transferred 80.00: 30.00 came from before.
    EXPECT_NE(textLineWith(text, "Less EIC Payments (Current: $50.00 Prior: $30.00)"), "") << text;
}

TEST_F(PayrollSummaryReportTest, TheEicLabelFollowsPaymentsAndTransfer)
{
    // One paycheck and at most one transfer line. The remittance starts from the 17.00 of federal
    // withholding; a credit transfer lowers it and a debit raises it.
    struct Case {
        const char* eicPaid;
        const char* transferSide; // "" no transfer line
        const char* transfer;
        const char* label;
        const char* remit;
    };
    // The label compares the 50.00 paid with the transfer. With 80.00, the 30.00 above it are
    // prior payments; with 50.00 the two agree and the plain label stays; with 20.00 or no
    // transfer only the payment is named. The remittance follows the transfer alone: 17.00 - 80.00
    // = -63.00, and the debit gives 17.00 + 10.00 = 27.00.
    const std::vector<Case> cases = {
        {"0", "", "0", "Less Advance EIC Payments", "17.00"},
        {"50.00", "C", "80.00", "Less EIC Payments (Current: $50.00 Prior: $30.00)", "-63.00"},
        {"50.00", "C", "50.00", "Less Advance EIC Payments", "-33.00"},
        {"50.00", "C", "20.00", "Less EIC Payments ($50.00)", "-3.00"},
        {"50.00", "", "0", "Less EIC Payments ($50.00)", "17.00"},
        {"0", "D", "10.00", "Less Advance EIC Payments", "27.00"},
    };
    // All cases share one company, so each paycheck needs its own number and each case its own
    // journal; otherwise a case would also sum the rows of those before it.
    std::uint32_t transId = 10;
    int journal = 50;
    for (const Case& wanted : cases) {
        SCOPED_TRACE(wanted.label);
        // The pay balances: 100.00 less 17.00 of federal withholding is a net of 83.00.
        company.addPaycheck({transId++, 2, journal, makeDate(3, 5, 2026), "100.00", "0", "17.00", "0", "0", "83.00",
                             wanted.eicPaid, false, "0", "0", "0"});
        if (*wanted.transferSide != '\0')
            company.addLedgerLine(journal, "EIC Transfer, (x)", wanted.transferSide, wanted.transfer);
        // The run's journal is set to this case's number, and only then does the counter move on
        // for the next case.
        company.globals().LATESTJOURNALNO = journal++;
        // A new recorder per case keeps the count of delivered reports at one.
        RecordingReportOutput seen;
        ASSERT_FALSE(printPayrollSummaryOnly(company.session(), &seen).failed());
        ASSERT_EQ(seen.delivered.size(), 1u);
        EXPECT_EQ(printedCells(seen.delivered.front().pages, "FEDERALLIABILITY", "EICSTRING"), Cells{wanted.label});
        EXPECT_EQ(printedCells(seen.delivered.front().pages, "FEDERALLIABILITY", "IRSAMOUNT"), Cells{wanted.remit});
    }
}

TEST_F(PayrollSummaryReportTest, TheJournalsLastTransferLineCountsWhereverTheOthersStand)
{
    // Each journal holds two transfer lines among other lines, and the journal after it holds
    // one more: only the journal's last transfer line is remitted against.
    struct Line {
        const char* description;
        const char* side;
        const char* amount;
    };
    struct Case {
        std::vector<Line> lines;
        const char* remit;
    };
    // From 17.00 of withholding, the first case ends on the debit of 10.00 and gives 27.00; adding
    // up both lines would give -3.00. Its last transfer line counts despite the leading blank. The
    // second ends on the credit of 30.00 and gives -13.00. In the third the line "EIC Transfer,
    // Fed Withholdings" is passed over, so the debit of 10.00 before it counts; with the 30.00 the
    // result would be 47.00.
    const std::vector<Case> cases = {
        {{{"EIC Transfer, (a)", "C", "30.00"}, {"Wages Payable", "C", "83.00"}, {" EIC Transfer, (b)", "D", "10.00"},
          {"Federal Withholding", "C", "17.00"}},
         "27.00"},
        {{{"Wages Payable", "C", "83.00"}, {"EIC Transfer, (a)", "D", "10.00"}, {"EIC Transfer, (b)", "C", "30.00"}},
         "-13.00"},
        {{{"EIC Transfer, (a)", "D", "10.00"}, {"EIC Transfer, Fed Withholdings", "D", "30.00"},
          {"Federal Withholding", "C", "17.00"}},
         "27.00"},
    };
    std::uint32_t transId = 10;
    int journal = 60;
    for (const Case& wanted : cases) {
        SCOPED_TRACE(wanted.remit);
        company.addPaycheck({transId++, 2, journal, makeDate(3, 5, 2026), "100.00", "0", "17.00", "0", "0", "83.00",
                             "0", false, "0", "0", "0"});
        for (const Line& line : wanted.lines)
            company.addLedgerLine(journal, line.description, line.side, line.amount);
        // A search that ran past the end of the journal would find this credit and remit 17.00 -
        // 500.00 = -483.00.
        company.addLedgerLine(journal + 1, "EIC Transfer, (next)", "C", "500.00");
        company.globals().LATESTJOURNALNO = journal;
        // Steps over the following journal as well, since it already holds the 500.00 line and
        // would spoil the next case.
        journal += 2;
        RecordingReportOutput seen;
        ASSERT_FALSE(printPayrollSummaryOnly(company.session(), &seen).failed());
        ASSERT_EQ(seen.delivered.size(), 1u);
        EXPECT_EQ(printedCells(seen.delivered.front().pages, "FEDERALLIABILITY", "IRSAMOUNT"), Cells{wanted.remit});
    }
}

TEST_F(PayrollSummaryReportTest, APostingThatOnlyVoidedChecksPrintsNothing)
{
    company.addPostedJournal();
    // Moves the run to journal 42, away from the journal 40 whose paychecks were just added, so
    // that the summary finds nothing to sum.
    company.globals().LATESTJOURNALNO = 42;
    // The four messages belong to the four reports named at the end of the test, one each and in
    // the same order.
    company.company.port.expect("No Summmary will be printed.", 1);
    company.company.port.expect("Summary of Accruals will not be printed.", 1);
    company.company.port.expect("The Detail Report will not be printed.", 1);
    company.company.port.expect("The are no transaction to post to G/L!", 1);

    // PrintPayrollSummary goes on to the reports after the summary, unlike
    // printPayrollSummaryOnly. A report with nothing to print does not count as failed.
    ASSERT_FALSE(PrintPayrollSummary(company.session(), &output).failed());

    EXPECT_TRUE(output.delivered.empty());
    EXPECT_FALSE(std::filesystem::exists(company.reportPdf(RunFiles, 1)));
    EXPECT_FALSE(std::filesystem::exists(company.reportPdf(RunFiles, 2)));
    // The recorder notes each report that ran, even one that delivered no pages, which shows that
    // an empty summary does not end the chain.
    EXPECT_EQ(output.producedBy, (std::vector<std::string>{"PrintPayrollSummary", "PrintPRAccruals",
                                                           "PrintPRDetailListing", "PrintPRGLPosting"}))
        << "the accruals summary still follows";
}

TEST_F(PayrollSummaryReportTest, OutsideAPayrollPostingAnEmptySummaryCountsThePaychecks)
{
    // Outside a payroll posting the summary describes the newest paycheck's journal; these
    // paychecks carry none, so nothing prints and the note counts the paychecks on file.
    company.globals().POSTTYPE = PostType::NotCommitted;
    // The note has three wordings: no paycheck, one, and several with their number.
    const std::vector<std::pair<int, const char*>> cases = {
        {0, "The primary file has no records!"},
        {1, "Your Limits have excluded the one record!"},
        {3, "Your Limits have excluded all 3 records!"},
    };
    for (const auto& [checks, note] : cases) {
        SCOPED_TRACE(note);
        data::Table<data::PRTRANS>& paychecks = company.session().access<data::PRTRANS>();
        ASSERT_EQ(paychecks.tryOpen(), 0);
        // Tops the table up to the wanted number, so the counts must rise from case to case: none
        // is added for 0, one for 1 and two more for 3. The third argument, journal 0, is what
        // leaves the paychecks without a journal.
        while (paychecks.records() < checks)
            company.addPaycheck({static_cast<std::uint32_t>(paychecks.records() + 1), 1, 0, makeDate(3, 5, 2026),
                                 "0", "0", "0", "0", "0", "0", "0", false, "0", "0", "0"});
        company.company.port.expect(note, 1);
        RecordingReportOutput seen;
        ASSERT_FALSE(printPayrollSummaryOnly(company.session(), &seen).failed());
        EXPECT_TRUE(seen.delivered.empty());
    }
}

TEST_F(PayrollSummaryReportTest, NoUserRowIsNeededAndTheAccrualsSummaryFollows)
{
    company.addPostedJournal();
    // No row is added for this user, and the reports must print all the same.
    company.globals().USERID = "ZZZ";

    // Without a recorder the test reads the results back from the PDFs of digits 1 and 2.
    ASSERT_FALSE(PrintPayrollSummary(company.session(), nullptr).failed());

    EXPECT_NE(company.reportText(1).find("NET PAY"), std::string::npos);
    EXPECT_NE(company.reportText(2).find("Payroll Posting Summary of Accruals"), std::string::npos);
    EXPECT_NE(company.reportText(2).find("For Pay Periods Ending: 03/05/26, 02/26/26"), std::string::npos)
        << "the accruals summary prints the pay period the summary left";
    EXPECT_EQ(company.session().thread().GLOBALRESPONSE, 1);
}

// Prints the same journal twice, first for a railroad company and then for a Canadian one, and
// checks which bands and labels change.
TEST_F(PayrollSummaryReportTest, RailroadAndCanadianCompaniesGetTheirOwnLabels)
{
    company.addPostedJournal();
    {
        data::Table<data::SYSTEMS>& systems = company.session().access<data::SYSTEMS>();
        ASSERT_EQ(systems.tryOpen(), 0);
        // Starts at the front in stored order, and the read that follows makes the first row
        // current, as the update needs a row to change.
        ASSERT_EQ(systems.setStored(), 0);
        ASSERT_EQ(systems.tryNext(), 0);
        systems.rec().RailroadRetirement = 1;
        ASSERT_EQ(systems.tryUpdate(), 0);
    }
    const report::PageModel& railroad = printSummary();
    const std::vector<std::string> bands = printedBands(railroad);
    EXPECT_EQ(std::count(bands.begin(), bands.end(), "RAILROADTOTALLOCALTAX"), 1);
    EXPECT_EQ(std::count(bands.begin(), bands.end(), "RAILROADLIABILITY"), 1);
    EXPECT_EQ(std::count(bands.begin(), bands.end(), "FEDERALLIABILITY"), 0);
    // The railroad band takes the place of the federal one but arrives at the same remittance of
    // 719.00.
    EXPECT_EQ(printedCells(railroad, "RAILROADLIABILITY", "RLIRSAMOUNT"), Cells{"719.00"});

    {
        data::Table<data::SYSTEMS>& systems = company.session().access<data::SYSTEMS>();
        ASSERT_EQ(systems.setStored(), 0);
        ASSERT_EQ(systems.tryNext(), 0);
        // The railroad setting is taken back, since the Canadian labels are looked up in the
        // FEDERALLIABILITY band, which a railroad company does not print.
        systems.rec().RailroadRetirement = 0;
        ASSERT_EQ(systems.tryUpdate(), 0);
    }
    company.globals().COUNTRY = "Canada";
    // A second recorder is needed because the fixture's own already holds the railroad report.
    RecordingReportOutput canadian;
    ASSERT_FALSE(printPayrollSummaryOnly(company.session(), &canadian).failed());
    const report::PageModel& pages = canadian.delivered.front().pages;
    EXPECT_EQ(printedCells(pages, "TOTALLOCALTAX", "SSDEDUCTIONLABEL"), Cells{"Canada Pension Plan Deduction"});
    EXPECT_EQ(printedCells(pages, "FEDERALLIABILITY", "FLMEDTOTALLABEL"), Cells{"Employment Insurance"});
    EXPECT_EQ(printedCells(pages, "TOTALSTATETAX", "TOTALSTATETAXLABEL"), Cells{"Total Provincial Tax"});
    EXPECT_EQ(printedCells(pages, "STATETAXES", "STATESTRING").front(), "California Provincial Tax");
}

} // namespace
} // namespace corlane::cormisc::testing
