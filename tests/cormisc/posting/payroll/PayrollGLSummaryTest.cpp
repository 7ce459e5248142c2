// The general-ledger summary of a payroll posting: the lines of the journal the posting hands
// over (not the last line's), their employee, job and equipment texts and signed hours, totals
// that agree with the journal, the notes, the empty journal, and the job cost summary that
// follows a journal with a job line when the company asks for it.

#include "PayrollPostingReportCompany.h"

#include "cormisc/postingreports/PayablesGLSummary.h"
#include "cormisc/postingreports/PayrollGLSummary.h"
#include "cormisc/postingreports/PrintEQGLPosting.h"
#include "cormisc/postingreports/PrintPRGLPosting.h"

#include "cordata/tables/EQLIMITS.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace corlane::cormisc::testing {
namespace {

// Writes ledger lines into a test company, runs the payroll ledger summary for journal 30 and
// reads the result back from the recorded pages and the PDF files on disk. Tests fill a line
// through glLine and store it with insertGLLine, or do both with addGLLine, then print and compare
// whole columns of the DETAIL and TOTALS bands. A message the run should show has to be queued on
// the port before printing. The two parameterized fixtures reuse the same company and helpers for
// the notes and for the job cost summary. The last test calls the cost text function directly,
// with no report.
class PayrollGLSummaryTest : public ::testing::Test {
protected:
    // Employee 57 is the plain case. The first name of 58 starts with blanks, and the expected
    // text "Lee A" shows that the initial is taken from the first letter, not from the first
    // character.
    void SetUp() override
    {
        company.addEmployee(57, "John", "Smith");
        company.addEmployee(58, "  Ann", "Lee");
    }

    // A message that was queued but not shown during the test is still counted here, so a missing
    // prompt fails the test even when its own checks pass.
    void TearDown() override { EXPECT_EQ(company.company.port.remaining(), 0u); }

    // Gives the pages of one delivered report, counted from 0 in order of delivery: 0 is the
    // ledger summary, 1 the job cost summary that may follow it. A missing report is noted by the
    // expectation, and at() then throws instead of reading past the end.
    const report::PageModel& printed(std::size_t report = 0)
    {
        EXPECT_GT(output.delivered.size(), report);
        return output.delivered.at(report).pages;
    }

    PayrollStrings column(const char* control) { return columnText(printed(), "DETAIL", control); }
    // The first TOTALS value is taken with at(0), so a report without that band throws here and
    // does not compare an empty text.
    std::string total(const char* control) { return columnText(printed(), "TOTALS", control).at(0); }

    // Journal 30 of a payroll posting: wages to a job, equipment time, an office line and the
    // net pay; then journal 31, the separate equipment journal written after it.
    void addPayrollJournal()
    {
        // Lies in journal 29 with an amount found nowhere else, so that a stray line would show in
        // the debit total as 1449.00 instead of 450.00.
        company.addGLLine(1, 29, "D", "999.00", "Older posting");
        // The reference is to the record being built: its fields must be set before insertGLLine
        // stores it, and the next glLine call starts another line.
        data::GLTRANS::Record& job = company.glLine(2, 30, "D", "400.00");
        job.EmployeeID = 57;
        job.SubsidiaryID = "J";
        job.JobID = "1001";
        job.CostCode = "100";
        job.CostType = "L";
        job.GroupCode = "010";
        job.SubsidiaryQuantity = dec("8");
        company.insertGLLine();
        data::GLTRANS::Record& unit = company.glLine(3, 30, "D", "50.00", "Equipment time");
        unit.EmployeeID = 58;
        unit.SubsidiaryID = "E";
        unit.EquipmentID = "EX-220";
        unit.CostCategory = "R";
        company.insertGLLine();
        // Has no employee and an amount of zero, which covers two blanks at once: no name before
        // the description, and neither a debit nor a credit printed.
        data::GLTRANS::Record& office = company.glLine(4, 30, "D", "0.00", "Office");
        office.SubsidiaryCode = "OFFICE-7";
        company.insertGLLine();
        data::GLTRANS::Record& net = company.glLine(5, 30, "C", "450.00", "Wages Payable");
        // A quantity on a credit line prints negative, so this 8 is expected as -8.00 while the 8
        // of the debit line stays 8.00.
        net.SubsidiaryQuantity = dec("8");
        // Fourteen characters, two more than the column shows: the expected text ends at
        // 123456789012.
        net.CheckNo = "12345678901234";
        company.insertGLLine();
        // Written after journal 30, so a report that took the last line's journal instead of the
        // number handed over would print this line.
        company.addGLLine(6, 31, "D", "75.00", "Equipment journal");
    }

    PayrollPostingReportCompany company;
    RecordingReportOutput output;
};

TEST_F(PayrollGLSummaryTest, ListsTheHandedJournalWithEmployeeJobAndEquipmentTexts)
{
    addPayrollJournal();

    // The cast to bool checks the outcome of the run. A failed run stops the test here, before the
    // helpers look for pages that were not delivered.
    ASSERT_TRUE(static_cast<bool>(PrintPRGLPosting(company.session(), &output, 30)));

    EXPECT_EQ(column("JOURNALSTRING"), (PayrollStrings{"P/R 30-2", "P/R 30-3", "P/R 30-4", "P/R 30-5"}));
    EXPECT_EQ(column("DESCRIPTIONSTRING"), (PayrollStrings{"(57) Smith J:Regular wages", "(58) Lee A:Equipment time",
                                                           "Office", "Wages Payable"}));
    // A job line shows job, cost code, type and group, an equipment line the unit and its
    // category, and the office line its subsidiary code. The net pay line has none of these and
    // stays blank.
    EXPECT_EQ(column("COSTDISBURSEMENT"), (PayrollStrings{"1001 100L010", "EX-220 R", "OFFICE-7", ""}));
    EXPECT_EQ(column("SUBSIDIARYQUANTITY"), (PayrollStrings{"8.00", "", "", "-8.00"}));
    EXPECT_EQ(column("GLT:CheckNo"), (PayrollStrings{"", "", "", "123456789012"}));
    EXPECT_EQ(column("MOD:DEBITAMOUNT"), (PayrollStrings{"400.00", "50.00", "", ""}));
    EXPECT_EQ(column("MOD:CREDITAMOUNT"), (PayrollStrings{"", "", "", "450.00"}));
    // 400.00 + 50.00 + 0.00 of journal 30, equal to the single credit of 450.00, which is why no
    // out-of-balance band is expected below.
    EXPECT_EQ(total("MOD:DEBITTOTAL"), "450.00");
    EXPECT_EQ(total("MOD:CREDITTOTAL"), "450.00");
    EXPECT_TRUE(bandsNamed(printed(), "OUTOFBALANCE").empty());

    // The ledger summary is the run's report 4. Its file is read as well as the recorded pages,
    // because the title and period are checked in the PDF's text.
    const std::filesystem::path pdf = company.reportPdf(RunFiles, 4);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = RunEndCompany::pdfText(pdf);
    EXPECT_NE(text.find("General Ledger Summary of Payroll Posting"), std::string::npos);
    EXPECT_NE(text.find("Pay Period Ending 11/08/2024"), std::string::npos);
    EXPECT_EQ(text.find("Equipment journal"), std::string::npos) << "journal 31 is not this summary's";
}

TEST_F(PayrollGLSummaryTest, AnEmployeeNotOnFilePrintsABlankNameNotTheOneReadBefore)
{
    data::GLTRANS::Record& known = company.glLine(1, 30, "D", "10.00");
    known.EmployeeID = 57;
    company.insertGLLine();
    // Employee 99 has no record, and the line comes right after one of employee 57, so a name left
    // over from the earlier lookup would print here as "(99) Smith J".
    data::GLTRANS::Record& gone = company.glLine(2, 30, "C", "10.00", "Wages Payable");
    gone.EmployeeID = 99;
    company.insertGLLine();

    ASSERT_TRUE(static_cast<bool>(PrintPRGLPosting(company.session(), &output, 30)));

    // The two blanks after (99) are the one before the empty last name and the one between it and
    // the empty initial.
    EXPECT_EQ(column("DESCRIPTIONSTRING"), (PayrollStrings{"(57) Smith J:Regular wages", "(99)  :Wages Payable"}));
}

TEST_F(PayrollGLSummaryTest, EachLineNamesItsOwnEmployeeWhenEmployeesTakeTurns)
{
    // Covers a repeated employee, a repeated missing one, a change from missing to known, and a
    // return to 57 after others. A name kept from line to line must be replaced at each change,
    // also when the new employee is not on file.
    const std::int32_t employees[] = {57, 57, 99, 99, 58, 57};
    std::int32_t line = 0;
    for (const std::int32_t employee : employees) {
        data::GLTRANS::Record& row = company.glLine(++line, 30, "D", "1.00", "Pay");
        row.EmployeeID = employee;
        company.insertGLLine();
    }

    ASSERT_TRUE(static_cast<bool>(PrintPRGLPosting(company.session(), &output, 30)));

    EXPECT_EQ(column("DESCRIPTIONSTRING"), (PayrollStrings{"(57) Smith J:Pay", "(57) Smith J:Pay", "(99)  :Pay",
                                                           "(99)  :Pay", "(58) Lee A:Pay", "(57) Smith J:Pay"}));
}

TEST_F(PayrollGLSummaryTest, AJournalWithoutLinesPrintsNothingAndWritesNoPdf)
{
    // The ledger is not empty, but its one line belongs to journal 29, so journal 30 has nothing
    // to print.
    company.addGLLine(1, 29, "D", "10.00", "Older posting");
    company.company.port.expect(NoPayrollGLTransactionsText, "OK");

    // An empty journal still counts as a successful run: the user gets the message, and no pages
    // or file are made.
    ASSERT_TRUE(static_cast<bool>(PrintPRGLPosting(company.session(), &output, 30)));

    EXPECT_TRUE(output.delivered.empty());
    EXPECT_FALSE(std::filesystem::exists(company.reportPdf(RunFiles, 4)));
    EXPECT_EQ(company.company.port.shown().back().caption, "Nothing to Print...");
}

// One debit of 100.00 is common to the cases; the credits here decide the balance. A blank
// expectedNote means that the OUTOFBALANCE band must not print at all.
struct PayrollNoteCase {
    const char* name;
    const char* creditAmount;
    const char* thirdLine; // a further credit of 5.00 with this description; none when blank
    const char* expectedNote;
};

class PayrollGLSummaryNoteTest : public PayrollGLSummaryTest, public ::testing::WithParamInterface<PayrollNoteCase> {};

TEST_P(PayrollGLSummaryNoteTest, PrintsTheNoteThatFitsTheJournal)
{
    const PayrollNoteCase& wanted = GetParam();
    company.addGLLine(1, 30, "D", "100.00");
    company.addGLLine(2, 30, "C", wanted.creditAmount, "Wages Payable");
    if (*wanted.thirdLine != '\0')
        company.addGLLine(3, 30, "C", "5.00", wanted.thirdLine);

    ASSERT_TRUE(static_cast<bool>(PrintPRGLPosting(company.session(), &output, 30)));

    const PayrollStrings notes = columnText(printed(), "OUTOFBALANCE", "NOTE:");
    const std::size_t noteBands = bandsNamed(printed(), "OUTOFBALANCE").size();
    if (*wanted.expectedNote == '\0') {
        EXPECT_EQ(noteBands, 0u);
    } else {
        // Must stop the test on a mismatch, since front() below needs a band to exist.
        ASSERT_EQ(noteBands, 1u);
        std::string text;
        // The note may be laid out as several text runs, so the runs of its control are joined
        // with single blanks before comparing. Items that hold no text, or belong to another
        // control, are passed over.
        for (const report::PlacedItem& item : bandsNamed(printed(), "OUTOFBALANCE").front()->items)
            if (const auto* run = std::get_if<report::TextRun>(&item.content); run != nullptr &&
                                                                              item.control == "OUTOFBALANCEMESSAGE")
                text += (text.empty() ? "" : " ") + run->text;
        EXPECT_EQ(text, wanted.expectedNote);
    }
}

// With the adjustment the credits are 95.00 + 5.00 = 100.00 in the third case, balanced but noted
// as adjusted. In the fourth they are 100.00 + 5.00 = 105.00 against 100.00, and the unbalanced
// note takes precedence over the adjustment note.
INSTANTIATE_TEST_SUITE_P(
    Journals, PayrollGLSummaryNoteTest,
    ::testing::Values(
        PayrollNoteCase{"Balanced", "100.00", "", ""},
        PayrollNoteCase{"OffByOneCent", "99.99", "", UnbalancedPostingNote},
        PayrollNoteCase{"BalancedByAnAdjustment", "95.00", OutOfBalanceAdjustmentText, AdjustedPostingNote},
        PayrollNoteCase{"UnbalancedWithAnAdjustment", "100.00", OutOfBalanceAdjustmentText, UnbalancedPostingNote}),
    [](const ::testing::TestParamInfo<PayrollNoteCase>& param) { return std::string(param.param.name); });

// The summary needs both conditions, so each of the two is also tried without the other.
struct PayrollJobCostCase {
    const char* name;
    bool jobLine;
    std::uint8_t companyOption;
    bool summaryPrinted;
};

class PayrollGLJobCostTest : public PayrollGLSummaryTest, public ::testing::WithParamInterface<PayrollJobCostCase> {};

TEST_P(PayrollGLJobCostTest, TheJobCostSummaryFollowsAJobLineWhenTheCompanyAsks)
{
    const PayrollJobCostCase& wanted = GetParam();
    const std::uint8_t option = wanted.companyOption;
    company.changeSystems([option](data::SYSTEMS::Record& row) { row.PRJobCostSummary = option; });
    if (wanted.jobLine)
        company.addJobLine(1, 30, "D", "400.00", "8");
    else
        company.addGLLine(1, 30, "D", "400.00");
    company.addGLLine(2, 30, "C", "400.00", "Wages Payable");
    // The equipment journal written after the payroll journal charges another job.
    company.addJobLine(3, 31, "D", "75.00", "2");

    ASSERT_TRUE(static_cast<bool>(PrintPRGLPosting(company.session(), &output, 30)));

    EXPECT_TRUE(std::filesystem::exists(company.reportPdf(RunFiles, 4)));
    EXPECT_EQ(std::filesystem::exists(company.reportPdf(RunFiles, 8)), wanted.summaryPrinted);
    // Stops the test when the count is wrong, because printed(1) below relies on a second report.
    ASSERT_EQ(output.delivered.size(), wanted.summaryPrinted ? 2u : 1u);
    if (wanted.summaryPrinted) {
        EXPECT_TRUE(testsupport::headerShows(printed(1).pages.front(), "Job Cost Summary of Payroll Posting"));
        EXPECT_EQ(columnText(printed(1), "DETAIL", "CCQ:AMOUNT"), PayrollStrings{"400.00"})
            << "the summary lists the payroll journal, not the one written last";
        // The shared global has to be back at zero once the summary has run, so that no amount is
        // carried into later work.
        EXPECT_EQ(company.globals().DECIMALVARIABLE, Decimal(0));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Journals, PayrollGLJobCostTest,
    ::testing::Values(PayrollJobCostCase{"JobLineAndOption", true, 1, true},
                      PayrollJobCostCase{"JobLineWithoutOption", true, 0, false},
                      PayrollJobCostCase{"OptionWithoutJobLine", false, 1, false}),
    [](const ::testing::TestParamInfo<PayrollJobCostCase>& param) { return std::string(param.param.name); });

// The job cost summary of the payroll journal and the ledger summary of the separate equipment
// journal both have the digit 8: in a payroll posting the second keeps a file of its own beside
// the first, so that neither replaces the other before the posting's files are merged.
TEST_F(PayrollGLSummaryTest, TheTwoDigitEightReportsOfAPayrollPostingKeepApart)
{
    company.changeSystems([](data::SYSTEMS::Record& row) { row.PRJobCostSummary = 1; });
    company.addJobLine(1, 30, "D", "400.00", "8");
    company.addGLLine(2, 30, "C", "400.00", "Wages Payable");
    company.addGLLine(3, 31, "D", "75.00", "Equipment journal");
    company.addGLLine(4, 31, "C", "75.00", "Equipment income");
    // The equipment report takes a set of journals instead of one number; only journal 31 is noted
    // in it.
    RunJournals equipment;
    equipment.note(31);
    data::Table<data::EQLIMITS>& limits = company.table<data::EQLIMITS>();
    limits.clear();
    limits.rec().LIMITID = 1;
    ASSERT_EQ(limits.tryInsert(), 0);

    // Runs without a recording output, as the check is on the files alone. The order matters: the
    // payroll run takes the plain name with digit 8 first, and the equipment run then gets 8-2.
    ASSERT_TRUE(static_cast<bool>(PrintPRGLPosting(company.session(), nullptr, 30)));
    ASSERT_TRUE(static_cast<bool>(PrintEQGLPosting(company.session(), nullptr, equipment)));

    const std::string first = RunEndCompany::pdfText(company.reportPdf(RunFiles, 8));
    EXPECT_NE(first.find("Job Cost Summary of Payroll Posting"), std::string::npos) << first;
    const std::string second = RunEndCompany::pdfText(company.pdfFolder() / (std::string(RunFiles) + "8-2.pdf"));
    EXPECT_NE(second.find("General Ledger Summary of Equipment Posting"), std::string::npos) << second;
}

TEST_F(PayrollGLSummaryTest, CostDisbursementOfEachKindOfLine)
{
    struct Case {
        const char* subsidiary;
        const char* changeOrder;
        const char* expected;
    };
    for (const Case& wanted : {Case{"J", "", "1001 100L010"}, Case{"J", "CO-7", "1001 100L010 CO-7"},
                               Case{"E", "", "EX-220 R"}, Case{"N", "", "1001-100L010"}}) {
        // A copy, not a reference: nothing is inserted, and each case changes a record of its own.
        data::GLTRANS::Record line = company.glLine(1, 30, "D", "1.00");
        // The job, equipment and code fields below are filled in every case, so the subsidiary
        // kind alone decides which of them are printed. Kind N gives the stored code unchanged,
        // with its hyphen, where J builds the text from its parts with a blank.
        line.SubsidiaryID = wanted.subsidiary;
        line.SubsidiaryCode = "1001-100L010";
        line.JobID = "1001";
        line.CostCode = "100";
        line.CostType = "L";
        line.GroupCode = "010";
        line.ChangeOrder = wanted.changeOrder;
        line.EquipmentID = "EX-220";
        line.CostCategory = "R";
        EXPECT_EQ(payrollCostDisbursement(line), wanted.expected) << wanted.subsidiary << wanted.changeOrder;
    }
}

} // namespace
} // namespace corlane::cormisc::testing
