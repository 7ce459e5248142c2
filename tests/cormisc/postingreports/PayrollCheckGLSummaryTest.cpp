// The general-ledger summary of a payroll check run, alone (PrintPRCkGLPosting) and as the group
// of a combined report: the lines of the journal the run hands over and no other, their
// employee texts and check numbers, totals that agree with the journal's lines, the note for
// totals that differ, no GLLIMITS row needed or touched, and the e-mail like every report's.

#include "cormisc/posting/payroll/PayrollPostingReportCompany.h"

#include "cormisc/postingreports/PayablesGLSummary.h"
#include "cormisc/postingreports/PayrollCheckGLSummary.h"
#include "cormisc/postingreports/PostingReportModule.h"
#include "cormisc/postingreports/PrintPRCkGLPosting.h"

#include "cordata/tables/GLLIMITS.h"
#include "cordata/tables/USERFILE.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

class PayrollCheckGLSummaryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        company.globals().POSTTYPE = 7;
        company.addEmployee(42, "Ana", "Moreno");
        // The blanks before John are deliberate: the initial must still come out as J in "Smith
        // J".
        company.addEmployee(57, "  John", "Smith");
    }

    void TearDown() override { EXPECT_EQ(company.company.port.remaining(), 0u); }

    // Demands a single delivery, so a test that prints again clears the output first or reads the
    // deliveries directly.
    const report::PageModel& printed()
    {
        EXPECT_EQ(output.delivered.size(), 1u);
        return output.delivered.at(0).pages;
    }

    PayrollStrings column(const char* control) { return columnText(printed(), "DETAIL", control); }
    // Takes the first totals band. Without one, at() throws and the test fails instead of reading
    // past the end.
    std::string total(const char* control) { return columnText(printed(), "TOTALS", control).at(0); }

    // Journal 30 of a check run between journal 29 and journal 31 of other postings.
    void addCheckRunJournal()
    {
        company.addGLLine(1, 29, "D", "999.00", "Older posting");
        // glLine hands back the line before it is stored, so employee and check number can be
        // added; insertGLLine then stores it. addGLLine is enough where no further fields are
        // needed.
        data::GLTRANS::Record& gross = company.glLine(2, 30, "D", "1200.00", "Net Pay");
        gross.EmployeeID = 42;
        gross.CheckNo = "7";
        company.insertGLLine();
        data::GLTRANS::Record& second = company.glLine(3, 30, "D", "300.25", "Net Pay");
        second.EmployeeID = 57;
        second.CheckNo = "12345";
        company.insertGLLine();
        data::GLTRANS::Record& cash = company.glLine(4, 30, "C", "1500.25", "Cash - Payroll");
        // Replaces the record id while the line keeps number 4, so the two can be told apart in
        // print: "12345678" in one column, "P/R 30-4" in the other.
        cash.RecordID = 12345678;
        cash.CheckNo = "DD1234";
        company.insertGLLine();
        company.addGLLine(5, 31, "D", "75.00", "Later posting");
    }

    // The debit and credit totals of the journal's lines, as GLTRANS holds them.
    std::pair<Decimal, Decimal> journalSums(int journal)
    {
        data::Table<data::GLTRANS>& lines = company.table<data::GLTRANS>();
        Decimal debit(0);
        Decimal credit(0);
        EXPECT_EQ(lines.setStored(), 0);
        // Reads the whole table in stored order and picks out the journal. A line marked D goes to
        // the debit sum and one with another mark to the credit sum.
        while (lines.tryNext() == 0)
            if (lines.rec().JournalNo.toInt() == journal)
                (lines.rec().CreditDebit == "D" ? debit : credit) += lines.rec().Amount;
        return {debit, credit};
    }

    // Takes the commas out of a printed amount so that it can be parsed: "1,500.25" becomes
    // "1500.25".
    static std::string withoutGrouping(std::string amount)
    {
        std::erase(amount, ',');
        return amount;
    }

    std::int64_t limitRows() { return company.table<data::GLLIMITS>().manager().records(); }

    PayrollPostingReportCompany company;
    RecordingReportOutput output;
};

TEST_F(PayrollCheckGLSummaryTest, ListsTheHandedJournalWithTotalsThatAgreeWithItsLines)
{
    addCheckRunJournal();
    // Set to another existing journal on purpose: the number handed over, 30, must win.
    postingReportModule().CurrentJournal = 31;

    ASSERT_TRUE(PrintPRCkGLPosting(company.session(), &output, 30));

    EXPECT_EQ(column("GLT:RecordID"), (PayrollStrings{"2", "3", "12345678"})) << "eight digits print whole";
    EXPECT_EQ(column("JOURNALSTRING"), (PayrollStrings{"P/R 30-2", "P/R 30-3", "P/R 30-4"}));
    // Lines with an employee start with surname, initial and id; the cash line has no employee and
    // prints its description alone.
    EXPECT_EQ(column("DESCRIPTIONSTRING"),
              (PayrollStrings{"Moreno A (42) Net Pay", "Smith J (57) Net Pay", "Cash - Payroll"}));
    // "7" is filled to five places, while the five digits and the longer "DD1234" stay as stored.
    EXPECT_EQ(column("CHECKNO"), (PayrollStrings{"00007", "12345", "DD1234"}));
    EXPECT_EQ(column("MOD:DEBITAMOUNT"), (PayrollStrings{"1,200.00", "300.25", ""}));
    EXPECT_EQ(column("MOD:CREDITAMOUNT"), (PayrollStrings{"", "", "1,500.25"}));

    // The printed totals are compared with sums made independently from the table, not with
    // figures written into the test.
    const auto [debit, credit] = journalSums(30);
    EXPECT_EQ(*Decimal::parse(withoutGrouping(total("MOD:DEBITTOTAL"))), debit);
    EXPECT_EQ(*Decimal::parse(withoutGrouping(total("MOD:CREDITTOTAL"))), credit);
    // Pins the sum at 1200.00 + 300.25, so the two comparisons above cannot agree merely because
    // both sides are zero.
    EXPECT_EQ(debit, dec("1500.25"));
    EXPECT_TRUE(bandsNamed(printed(), "OUTOFBALANCE").empty());
    // The run also leaves the journal handed over in the module's shared variable, in place of the
    // 31.
    EXPECT_EQ(postingReportModule().CurrentJournal, 30u);

    const std::filesystem::path pdf = company.reportPdf(RunFiles, 1);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = RunEndCompany::pdfText(pdf);
    EXPECT_NE(text.find("General Ledger Summary of Check Register Posting"), std::string::npos) << text;
    // Journals 29 and 31 lie on either side of journal 30, so a range open at one end would let
    // one of these texts in.
    EXPECT_EQ(text.find("Older posting"), std::string::npos);
    EXPECT_EQ(text.find("Later posting"), std::string::npos);
    EXPECT_EQ(company.session().thread().GLOBALRESPONSE, data::RequestCompleted);
}

// The report prints once for the company: no saved limits are needed, none are added or removed,
// and saved rows do not repeat it.
TEST_F(PayrollCheckGLSummaryTest, NeedsNoLimitsRowAndLeavesSavedRowsAlone)
{
    // Both passes share one company, so the second starts with the journal lines that the first
    // one stored.
    for (const int saved : {0, 3}) {
        SCOPED_TRACE(saved);
        data::Table<data::GLLIMITS>& limits = company.table<data::GLLIMITS>();
        for (int row = 1; row <= saved; ++row) {
            limits.clear();
            limits.rec().LimitID = static_cast<std::uint32_t>(row);
            limits.rec().Report = "Trial Balance";
            ASSERT_EQ(limits.tryInsert(), 0);
        }
        // Adding the pass value keeps the record ids apart: 10 and 20 in the first pass, 13 and 23
        // in the second.
        company.addGLLine(10 + saved, 30, "D", "10.00");
        company.addGLLine(20 + saved, 30, "C", "10.00", "Cash - Payroll");
        output.delivered.clear();

        ASSERT_TRUE(PrintPRCkGLPosting(company.session(), &output, 30));

        // Four lines in the second pass are the two old and two new ones; printed once per saved
        // row they would be twelve.
        EXPECT_EQ(column("GLT:RecordID").size(), saved == 0 ? 2u : 4u);
        EXPECT_EQ(bandsNamed(printed(), "TOTALS").size(), 1u);
        EXPECT_EQ(limitRows(), saved);
    }
}

TEST_F(PayrollCheckGLSummaryTest, NotesTotalsThatDifferButNoAdjustment)
{
    struct Case {
        const char* credit;
        const char* thirdLine; // a further credit of 5.00; none when blank
        bool note;
    };
    // The note depends on the totals alone. A cent of difference brings it; 95.00 plus an
    // adjustment of 5.00 equals the debit and brings none; 100.00 plus 5.00 is 105.00 against
    // 100.00 and brings it in spite of the adjustment line.
    for (const Case& wanted : {Case{"100.00", "", false}, Case{"99.99", "", true},
                               Case{"95.00", OutOfBalanceAdjustmentText, false},
                               Case{"100.00", OutOfBalanceAdjustmentText, true}}) {
        SCOPED_TRACE(std::string(wanted.credit) + " " + wanted.thirdLine);
        // Deliveries pile up over the cases, so their count gives each case a journal of its own,
        // 40 to 43, and record ids such as 401 to 403 that do not collide.
        const int journal = 40 + static_cast<int>(output.delivered.size());
        company.addGLLine(journal * 10 + 1, journal, "D", "100.00");
        company.addGLLine(journal * 10 + 2, journal, "C", wanted.credit, "Cash - Payroll");
        if (*wanted.thirdLine != '\0')
            company.addGLLine(journal * 10 + 3, journal, "C", "5.00", wanted.thirdLine);

        ASSERT_TRUE(PrintPRCkGLPosting(company.session(), &output, journal));

        const std::vector<const report::PlacedBand*> notes = bandsNamed(output.delivered.back().pages, "OUTOFBALANCE");
        ASSERT_EQ(notes.size(), wanted.note ? 1u : 0u);
        if (wanted.note) {
            const std::vector<std::string> texts = notes.front()->texts();
            EXPECT_NE(std::find(texts.begin(), texts.end(), PayrollCheckUnbalancedNoteLine1), texts.end());
            EXPECT_NE(std::find(texts.begin(), texts.end(), PayrollCheckUnbalancedNoteLine2), texts.end());
        }
    }
}

TEST_F(PayrollCheckGLSummaryTest, TheEmailButtonMailsThePdfToTheReportsAddressee)
{
    data::Table<data::USERFILE>& users = company.table<data::USERFILE>();
    users.clear();
    // The text of the mail comes from the row of the signed-on user, so the id must equal the one
    // in the globals.
    users.rec().UserID = company.globals().USERID.str();
    users.rec().EmailText = "The check run's ledger summary.";
    ASSERT_EQ(users.tryInsert(), 0);
    data::Globals& g = company.globals();
    g.PREVIEWPOSTINGREPORTS = 1;
    g.EMAILME = 1; // left by an earlier report: cleared before printing
    g.MM_TOADDRESS = "payroll@example.com";
    g.MM_TONAME = "Payroll";
    g.MM_SUBJECT = "Check run 124B5E07X";
    company.addGLLine(1, 30, "D", "10.00");
    company.addGLLine(2, 30, "C", "10.00", "Cash - Payroll");
    // Arranged before the call, because the button is pressed within the preview while the report
    // runs.
    output.pressButton(1);

    ASSERT_TRUE(PrintPRCkGLPosting(company.session(), &output, 30));

    ASSERT_EQ(output.delivered.size(), 1u);
    EXPECT_TRUE(output.delivered.front().delivery.preview);
    EXPECT_EQ(output.delivered.front().delivery.previewFile, "~CORPR.TXT");
    ASSERT_EQ(output.emailed.size(), 1u);
    const PostingReportEmail& mail = output.emailed.front();
    // The file mailed is the PDF of the run, not the preview file.
    EXPECT_EQ(mail.file, company.reportPdf(RunFiles, 1));
    EXPECT_EQ(mail.toAddress, "payroll@example.com");
    EXPECT_EQ(mail.toName, "Payroll");
    EXPECT_EQ(mail.subject, "Check run 124B5E07X");
    EXPECT_EQ(mail.text, "The check run's ledger summary.");
}

TEST_F(PayrollCheckGLSummaryTest, PreviewingWithoutTheEmailButtonMailsNothing)
{
    company.globals().PREVIEWPOSTINGREPORTS = 1;
    // Left set as if by an earlier report. No button is pressed here, so a flag that was not
    // cleared would still ask for a mail.
    company.globals().EMAILME = 1;
    company.addGLLine(1, 30, "D", "10.00");

    ASSERT_TRUE(PrintPRCkGLPosting(company.session(), &output, 30));

    EXPECT_EQ(company.globals().EMAILME, 0);
    EXPECT_TRUE(output.emailed.empty());
    EXPECT_TRUE(std::filesystem::exists(company.reportPdf(RunFiles, 1)));
}

TEST_F(PayrollCheckGLSummaryTest, CheckNumbersShorterThanFiveAreFilledWithZeros)
{
    // Filling counts characters, not digits, so "DD12" becomes "0DD12". Five or more characters
    // stay as they are, and a blank number stays blank instead of becoming zeros.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"7", "00007"}, {"12", "00012"}, {"1234", "01234"}, {"12345", "12345"},
        {"123456", "123456"}, {"", ""}, {"DD12", "0DD12"}, {"DD00012", "DD00012"},
    };
    for (const auto& [stored, printedAs] : cases)
        EXPECT_EQ(payrollCheckNumberText(stored), printedAs) << stored;
}

TEST_F(PayrollCheckGLSummaryTest, DescriptionsOfEachKindOfLine)
{
    struct Case {
        std::int32_t employee;
        std::string description;
        std::string expected;
    };
    // Longer than the 50 places of the column. With the prefix "Moreno A (42) ", which takes 14
    // places, 36 characters remain.
    const std::string sixty(60, 'x');
    const std::vector<Case> cases{
        {42, "Net Pay", "Moreno A (42) Net Pay"},
        {57, "Net Pay", "Smith J (57) Net Pay"},
        {99, "Net Pay", "(99) Net Pay"}, // not on file: the id alone
        {0, "Cash - Payroll", "Cash - Payroll"},
        {0, "", ""},
        {42, sixty, "Moreno A (42) " + sixty.substr(0, 36)}, // cut at 50 with its prefix
        {0, sixty, sixty.substr(0, 49)},                     // cut at 50, then the leading blank goes
    };
    for (const Case& wanted : cases) {
        // A copy of the prepared line is enough: the function works on the record it is given, so
        // nothing is inserted into the journal.
        data::GLTRANS::Record line = company.glLine(1, 30, "D", "1.00", wanted.description.c_str());
        line.EmployeeID = wanted.employee;
        EXPECT_EQ(payrollCheckGLDescription(company.session(), line), wanted.expected)
            << wanted.employee << " " << wanted.description;
    }
}

// The group as the combined payroll check report prints it: its own band names, the zero totals
// of a journal without lines, and the note of totals that differ.
TEST_F(PayrollCheckGLSummaryTest, PrintsAsTheGroupOfACombinedReport)
{
    report::ReportBuilder builder;
    builder.pageHeader({500, 500, PayrollCheckGLWidth, 1000});
    addPayrollCheckGLCaptions(builder, 895);
    builder.detail("REGISTER", 170).caption("a check", {0, 0, 1000, 170});
    // The bands get the group's own names here, and the same set must be passed to the print calls
    // below so that they find them.
    addPayrollCheckGLBands(builder, PayrollCheckGLGroupBands);
    report::Report page = builder.build();
    company.addGLLine(1, 30, "D", "10.00");
    company.addGLLine(2, 30, "C", "9.00", "Cash - Payroll");

    page.print("REGISTER");
    // Journal 77 has no lines, yet its totals band is printed with 0.00; equal totals of zero
    // bring no note.
    const PayrollCheckGLPrinted empty = printPayrollCheckGLSummary(page, company.session(), 77, PayrollCheckGLGroupBands);
    const PayrollCheckGLPrinted run = printPayrollCheckGLSummary(page, company.session(), 30, PayrollCheckGLGroupBands);
    // The report is ended before its pages are read.
    page.endReport();

    EXPECT_EQ(empty.lines, 0);
    EXPECT_EQ(run.lines, 2);
    EXPECT_EQ(run.debitTotal, dec("10.00"));
    EXPECT_EQ(run.creditTotal, dec("9.00"));
    // Shows the order of printing: the check, the totals of the empty journal, then two lines,
    // their totals and the note, since 10.00 and 9.00 differ.
    EXPECT_EQ(bodyBandNames(page.pages()), (PayrollStrings{"REGISTER", "GLTOTALS", "GLDETAIL", "GLDETAIL", "GLTOTALS",
                                                           "GLOUTOFBALANCE"}));
    EXPECT_EQ(columnText(page.pages(), "GLTOTALS", "MOD:DEBITTOTAL"), (PayrollStrings{"0.00", "10.00"}));
    EXPECT_TRUE(testsupport::headerShows(page.pages().pages.front(), "Check#"));
}

} // namespace
} // namespace corlane::cormisc::testing
