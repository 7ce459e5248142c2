// The payroll check register, PrintPRCkRegisterPost: the checks a journal paid, ordinary checks
// before direct deposits, rows of one check and employee added together, the deduction columns
// the run uses keyed by the whole deduction number, the totals against the journal's lines, the
// PDF with digit 7, the ledger summary that follows a check run (not a timesheet posting), and
// the account reconciliation file of the paper checks' account.

#include "PayrollCheckRegisterCompany.h"

#include "cormisc/postingreports/PayrollCheckRegister.h"
#include "cormisc/postingreports/PayrollReportRows.h"
#include "cormisc/postingreports/PrintPRCkRegisterPost.h"
#include "cormisc/postingreports/reconciliation/ReconciliationRun.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace corlane::cormisc::testing {
namespace {

using Texts = std::vector<std::string>;

class PrintPRCkRegisterPostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        company.addWorker(7, "Ana", "Moreno");
        company.addWorker(8, "Ben", "Ortiz");
        company.addWorker(9, "Cy", "Park");
    }

    void TearDown() override { EXPECT_EQ(company.company.port.remaining(), 0u); }

    PostingStepResult print(ReconciliationRun* files = nullptr)
    {
        return PrintPRCkRegisterPost(company.session(), &output, PaidJournal, files);
    }

    const report::PageModel& printed(std::size_t report = 0)
    {
        EXPECT_GT(output.delivered.size(), report);
        return output.delivered.at(report).pages;
    }

    Texts column(const char* band, const char* control) { return columnText(printed(), band, control); }
    std::string total(const char* control) { return column("TOTAL", control).at(0); }
    Texts headings()
    {
        Texts names;
        for (int slot = 1; slot <= 12; ++slot)
            names.push_back(column("HEADER", ("DEDNAME" + std::to_string(slot)).c_str()).at(0));
        return names;
    }

    // The sum of the journal's credit lines that pay a check.
    Decimal journalCheckCredits()
    {
        Decimal sum;
        data::Table<data::GLTRANS>& lines = company.table<data::GLTRANS>();
        EXPECT_EQ(lines.setStored(), 0);
        while (lines.tryNext() == 0)
            if (lines.rec().JournalNo.toInt() == PaidJournal && !lines.rec().CheckNo.empty()
                && lines.rec().CreditDebit.str() != "D")
                sum += lines.rec().Amount;
        return sum;
    }

    PayrollCheckRegisterCompany company;
    RecordingReportOutput output;
};

TEST_F(PrintPRCkRegisterPostTest, ChecksPrintBeforeDirectDepositsWithTheirFiguresAndTheJournalsTotals)
{
    data::PRTRANS::Record& first = company.paycheck(1, 7, "999", "700.00");
    first.GROSSPAY = dec("1000.00");
    first.REGHOURS = dec("40");
    first.OVTHOURS = dec("2");
    first.PREMIUMHOURS = dec("1");
    first.NONTAXPAY = dec("25.00");
    first.FEDWAGES = dec("950.00");
    first.FEDERAL = dec("120.00");
    first.SSWITHHELD = dec("62.00");
    first.MCWITHHELD = dec("14.50");
    first.T2WITHHELD = dec("3.50");
    first.State = dec("40.00");
    first.Local = dec("10.00");
    company.insertCheck();
    company.addPaycheck(2, 8, "1000", "300.00");
    company.addPaycheck(3, 8, "1000", "50.00");  // the same check and employee: one entry
    company.addDeposit(4, 9, "DD0007", "500.00");
    company.addPaycheck(5, 7, "1000", "10.00");  // the same number for another employee: its own entry
    company.paycheck(6, 9, "1001", "99.00", PaidJournal + 1); // another journal's check
    company.insertCheck();
    company.addJournalLine(1, PaperAccount, "C", "700.00", "999");
    company.addJournalLine(2, PaperAccount, "C", "350.00", "1000");
    company.addJournalLine(3, PaperAccount, "C", "10.00", "1000");
    company.addJournalLine(4, DepositAccount, "C", "500.00", "DD0007");
    company.addJournalLine(5, "2100", "D", "1560.00");

    ASSERT_TRUE(static_cast<bool>(print()));

    // Check numbers compare as text: "1000" before "999"; direct deposits last.
    EXPECT_EQ(column("DETAIL", "CQ:CHECKNO"), (Texts{"1000", "1000", "999", "DD0007 (DDep)"}));
    EXPECT_EQ(column("DETAIL", "PRE:FULLNAME"), (Texts{"Ana Moreno", "Ben Ortiz", "Ana Moreno", "Cy Park"}));
    EXPECT_EQ(column("DETAIL", "CQ:EMPLOYEEID"), (Texts{"7", "8", "7", "9"}));
    EXPECT_EQ(column("DETAIL", "CQ:CHECKDATE").at(0), "11/08/24");
    EXPECT_EQ(column("DETAIL", "CQ:NETWK"), (Texts{"10.00", "350.00", "700.00", "500.00"}));
    EXPECT_EQ(column("DETAIL", "CQ:GROSSWK").at(2), "1,000.00");
    EXPECT_EQ(column("DETAIL", "CQ:REGHOURSWK").at(2), "40.00");
    EXPECT_EQ(column("DETAIL", "CQ:OVTHOURSWK").at(2), "2.00");
    EXPECT_EQ(column("DETAIL", "CQ:PREMHOURSWK").at(2), "1.00");
    EXPECT_EQ(column("DETAIL", "CQ:NONTAXWK").at(2), "25.00");
    EXPECT_EQ(column("DETAIL", "CQ:FEDTAXABLEWK").at(2), "950.00");
    EXPECT_EQ(column("DETAIL", "CQ:FEDWK").at(2), "120.00");
    EXPECT_EQ(column("DETAIL", "CQ:SOCSECWK").at(2), "62.00");
    EXPECT_EQ(column("DETAIL", "CQ:MEDICAREWK").at(2), "18.00") << "Medicare with the railroad tier 2";
    EXPECT_EQ(column("DETAIL", "CQ:STATEWK").at(2), "40.00");
    EXPECT_EQ(column("DETAIL", "CQ:LOCAL1WK").at(2), "10.00");

    EXPECT_EQ(total("TOTNETWK"), "1,560.00");
    EXPECT_EQ(Decimal::parse("1560.00"), journalCheckCredits()) << "the register's net pay is the journal's checks";
    EXPECT_EQ(total("TOTGROSSWK"), "1,000.00");
    EXPECT_EQ(total("TOTMEDICAREWK"), "18.00");
    EXPECT_EQ(total("TOTALREGHOURS"), "40.00");
    EXPECT_EQ(column("HEADER", PayrollCheckFicaControl).at(0), "Soc Sec");
    // One spacing band, and one empty export line, between each two entries.
    EXPECT_EQ(testsupport::bandsNamed(printed(), "SPACE").size(), 3u);
    EXPECT_EQ(company.globals().RXQUEUE.records(), 3u);

    ASSERT_TRUE(std::filesystem::exists(company.reportPdf(RunFiles, 7)));
    const std::string text = PayrollCheckRegisterCompany::pdfText(company.reportPdf(RunFiles, 7));
    EXPECT_NE(text.find("Payroll Check Register"), std::string::npos) << text;
    EXPECT_NE(text.find("Standard Deductions"), std::string::npos) << text;
    EXPECT_NE(text.find("DD0007 (DDep)"), std::string::npos) << text;
    EXPECT_NE(text.find("1,560.00"), std::string::npos) << text;
    EXPECT_NE(text.find("Control Number"), std::string::npos) << text;
    // After a check run the ledger summary of the journal follows as a report of its own.
    EXPECT_EQ(output.producedBy, (Texts{"PrintPRCkRegisterPost", "PrintPRCkGLPosting"}));
    EXPECT_TRUE(std::filesystem::exists(company.reportPdf(RunFiles, 1)));
    EXPECT_EQ(output.delivered.at(0).delivery.previewFile, "~CORPR.TXT");
}

TEST_F(PrintPRCkRegisterPostTest, ATimesheetPostingsRegisterStartsNoLedgerSummary)
{
    company.globals().POSTTYPE = PostType::Payroll;
    company.addPaycheck(1, 7, "501", "100.00");

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(output.producedBy, (Texts{"PrintPRCkRegisterPost"}));
    EXPECT_FALSE(std::filesystem::exists(company.reportPdf(RunFiles, 1)));
    EXPECT_TRUE(std::filesystem::exists(company.reportPdf(RunFiles, 7)));
}

TEST_F(PrintPRCkRegisterPostTest, DeductionColumnsAreTheRunsWithholdingsThenDeductionsByTheirWholeNumber)
{
    company.addDeductionType(3, "Union");
    company.addDeductionType(7, "401K");
    company.addDeductionType(259, "Garn"); // 3 + 256: a column of its own
    company.addDeductionType(5, "ErOnly", true);
    company.addDeductionType(9, "Saving", false, true); // deposited to the employee's bank
    // Deduction 11 has no definition: a column with a blank heading.
    company.addPaycheck(1, 7, "601", "500.00");
    company.addWithholdings(1, 7, "3.00", "1.50", "0", "0", "2.25");
    company.addWithholdings(1, 7, "1.00", "0", "0", "0", "0");
    company.addDeduction(1, 3, "20.00", "0");
    company.addDeduction(1, 259, "15.00", "0");
    company.addDeduction(1, 7, "30.00", "0");
    company.addDeduction(1, 5, "8.00", "0");
    company.addDeduction(1, 9, "40.00", "0");
    company.addDeduction(1, 11, "4.00", "0");
    // A check with negative net pay: its deductions count with the opposite sign, its
    // withholdings keep theirs.
    company.addPaycheck(2, 8, "602", "-12.00");
    company.addWithholdings(2, 8, "0", "0", "0", "0", "1.00");
    company.addDeduction(2, 3, "25.00", "0");

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(headings(), (Texts{"WCDed", "SDI", "Union", "401K", "Saving", "", "Garn", "", "", "", "", ""}));
    // Columns 1-4 on line one, 5-8 on line two.
    EXPECT_EQ(column("DETAIL", "DEDWK1"), (Texts{"5.50", "0.00"}));
    EXPECT_EQ(column("DETAIL", "DEDWK2"), (Texts{"2.25", "1.00"}));
    EXPECT_EQ(column("DETAIL", "DEDWK3"), (Texts{"20.00", "-25.00"}));
    EXPECT_EQ(column("DETAIL", "DEDWK4"), (Texts{"30.00", "0.00"}));
    EXPECT_EQ(column("DETAIL", "DEDWK5"), (Texts{"40.00", "0.00"}));
    EXPECT_EQ(column("DETAIL", "DEDWK6"), (Texts{"4.00", "0.00"}));
    EXPECT_EQ(column("DETAIL", "DEDWK7"), (Texts{"15.00", "0.00"}));
    // The employer-only deduction is in no column; the deposited deduction is part of net pay.
    EXPECT_EQ(column("DETAIL", "CQ:NETWK"), (Texts{"540.00", "-12.00"}));
    EXPECT_EQ(total("TOTDEDWK3"), "-5.00");
    EXPECT_EQ(total("TOTDEDWK1"), "5.50");
    EXPECT_EQ(total("TOTNETWK"), "528.00");
}

// A check run hands the register the names and detail-line withholdings it has read of some
// checks, and the paid rows of its journal: the register prints each check from its own handed
// rows, in the journal's order, and reads those of a check it was not handed, so that the pages
// are those of a register that reads everything.
TEST_F(PrintPRCkRegisterPostTest, WhatACheckRunHandsOverPrintsAsTheRowsOnFileDo)
{
    company.addPaycheck(1, 7, "601", "500.00");
    company.addWithholdings(1, 7, "3.00", "1.50", "0", "0", "2.25");
    company.addWithholdings(1, 7, "1.00", "0", "0", "0", "0");
    company.addPaycheck(2, 8, "602", "400.00");
    company.addWithholdings(2, 8, "0", "0", "0.75", "0", "1.00");
    company.addPaycheck(3, 9, "603", "300.00");
    company.addWithholdings(3, 9, "2.00", "0", "0", "0.50", "0");
    // A second row of check 601, dated otherwise: the entry takes the date of the journal's first.
    company.paycheck(4, 7, "601", "20.00").CHECKDATE = makeDate(11, 9, 2024);
    company.insertCheck();
    const std::vector<const char*> controls{"PRE:FULLNAME", "DEDWK1", "DEDWK2", "DEDWK3", "DEDWK4", "CQ:NETWK",
                                            "CQ:CHECKDATE"};

    ASSERT_TRUE(static_cast<bool>(print()));
    std::vector<Texts> read;
    for (const char* control : controls)
        read.push_back(column("DETAIL", control));
    const Texts readHeadings = headings();

    PayrollCheckRunRows handed;
    for (const std::uint32_t employee : {7u, 8u}) {
        const data::PREMP::Record row = payrollEmployee(company.session(), employee);
        handed.employees[employee] = {row.FullName.str(), payrollLineEmployeeOf(row)};
    }
    for (const std::uint32_t check : {1u, 2u})
        for (const data::PRDETAIL::Record& line : checkDetails(company.session(), check))
            handed.withholdings[check].push_back(payrollLineWithholdings(line));
    // The paid rows in the order a run pays them, which need not be the journal's key order.
    handed.paidJournal = PaidJournal;
    data::Table<data::PRTRANS>& paychecks = company.session().access<data::PRTRANS>();
    for (const std::uint32_t check : {4u, 3u, 1u, 2u}) {
        paychecks.clear();
        paychecks.rec().TransID = check;
        ASSERT_EQ(paychecks.tryFetch(data::PRTRANS::KeyTransID), 0);
        handed.paidChecks.push_back(payrollRegisterPaycheckOf(paychecks.rec()));
    }
    output = RecordingReportOutput();
    ASSERT_TRUE(static_cast<bool>(PrintPRCkRegisterPost(company.session(), &output, PaidJournal, nullptr, &handed)));

    EXPECT_EQ(read.at(0), (Texts{"Ana Moreno", "Ben Ortiz", "Cy Park"}));
    EXPECT_EQ(read.at(1), (Texts{"5.50", "0.00", "2.00"}));
    EXPECT_EQ(read.at(6).at(0), "11/08/24");
    for (std::size_t at = 0; at < controls.size(); ++at)
        EXPECT_EQ(column("DETAIL", controls[at]), read.at(at)) << controls[at];
    EXPECT_EQ(headings(), readHeadings);
}

TEST_F(PrintPRCkRegisterPostTest, TheTwelfthColumnHoldsEveryLaterOneUnderMore)
{
    struct Case {
        int deductions;
        const char* twelfthHeading;
        const char* twelfthAmount;
    };
    for (const Case& c : {Case{12, "D12", "12.00"}, Case{14, "MORE", "39.00"}}) {
        SCOPED_TRACE(c.deductions);
        PayrollCheckRegisterCompany fresh;
        fresh.addWorker(7, "Ana", "Moreno");
        fresh.addPaycheck(1, 7, "701", "100.00");
        for (int number = 1; number <= c.deductions; ++number) {
            fresh.addDeductionType(static_cast<std::uint16_t>(number), ("D" + std::to_string(number)).c_str());
            fresh.addDeduction(1, static_cast<std::uint16_t>(number), (std::to_string(number) + ".00").c_str(), "0");
        }
        RecordingReportOutput out;
        ASSERT_TRUE(static_cast<bool>(PrintPRCkRegisterPost(fresh.session(), &out, PaidJournal)));
        const report::PageModel& pages = out.delivered.at(0).pages;
        EXPECT_EQ(columnText(pages, "HEADER", "DEDNAME11").at(0), "D11");
        EXPECT_EQ(columnText(pages, "HEADER", "DEDNAME12").at(0), c.twelfthHeading);
        EXPECT_EQ(columnText(pages, "DETAIL", "DEDWK11").at(0), "11.00");
        EXPECT_EQ(columnText(pages, "DETAIL", "DEDWK12").at(0), c.twelfthAmount);
        EXPECT_EQ(columnText(pages, "TOTAL", "TOTDEDWK12").at(0), c.twelfthAmount);
        EXPECT_EQ(fresh.company.port.remaining(), 0u);
    }
}

TEST_F(PrintPRCkRegisterPostTest, MissingRowsPrintBlankAndARailroadCompanyReadsRRTax)
{
    company.changeSystems([](data::SYSTEMS::Record& row) { row.RailroadRetirement = 1; });
    company.addPaycheck(1, 42, "801", "75.00"); // employee 42 is not on file
    company.addPaycheck(2, 7, "802", "60.00");
    // A long number keeps 15 characters with the direct-deposit mark.
    company.addDeposit(3, 8, "123456789012", "10.00");

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(column("DETAIL", "PRE:FULLNAME"), (Texts{"", "Ana Moreno", "Ben Ortiz"}));
    EXPECT_EQ(column("DETAIL", "CQ:CHECKNO"), (Texts{"801", "802", "123456789012 (D"}));
    EXPECT_EQ(column("HEADER", PayrollCheckFicaControl).at(0), "RR Tax");
}

TEST_F(PrintPRCkRegisterPostTest, AJournalWithoutChecksPrintsZeroTotalsAndTouchesNoLimits)
{
    company.addPaycheck(1, 7, "901", "75.00");
    company.paycheck(2, 7, "902", "10.00", PaidJournal - 1);
    company.insertCheck();

    ASSERT_TRUE(static_cast<bool>(PrintPRCkRegisterPost(company.session(), &output, PaidJournal + 5)));

    EXPECT_TRUE(column("DETAIL", "CQ:CHECKNO").empty());
    EXPECT_EQ(total("TOTNETWK"), "0.00");
    EXPECT_EQ(headings(), Texts(12, ""));
    EXPECT_EQ(company.table<data::GLLIMITS>().records(), 0) << "no limits row is lent or left";
}

TEST_F(PrintPRCkRegisterPostTest, SavedLedgerLimitsNeitherRepeatNorChangeTheRegister)
{
    for (std::uint32_t id : {3u, 4u, 5u}) {
        data::GLLIMITS::Record row{};
        row.LimitID = id;
        row.ReportTitle = "Saved limits";
        company.insert<data::GLLIMITS>(row);
    }
    company.addPaycheck(1, 7, "901", "75.00");

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(column("DETAIL", "CQ:CHECKNO"), (Texts{"901"}));
    EXPECT_EQ(testsupport::bandsNamed(printed(), "TOTAL").size(), 1u);
    EXPECT_EQ(company.table<data::GLLIMITS>().records(), 3);
}

// ---- The account reconciliation file ----

TEST_F(PrintPRCkRegisterPostTest, TheFileCoversThePaperChecksAccountAndLeavesDirectDepositsOut)
{
    company.addLayout();
    company.addDeductionType(9, "Saving", false, true);
    // The journal's first check is a direct deposit on the direct-deposit cash account; the
    // paper checks' account still gets its file.
    company.addDeposit(1, 9, "DD0001", "500.00");
    // A direct deposit with an ordinary number, on the paper checks' account: still no line.
    company.paycheck(2, 8, "4410", "200.00").DirectDeposit = 1;
    company.insertCheck();
    company.addPaycheck(3, 7, "4401", "812.40");
    company.addDeduction(3, 9, "40.00", "0");  // part of the pay went to the bank
    company.addPaycheck(4, 8, "4402", "100.00");
    company.paycheck(5, 9, "4403", "5.00").CheckingAccount = "1020"; // another account: no line
    company.insertCheck();
    ReconciliationRun files(company.session(), ReconciliationSource::Payroll, false);

    ASSERT_TRUE(static_cast<bool>(print(&files)));

    // The register shows the check with its deposited deduction; the bank gets the check's face
    // amount. The payroll check has no second payee: a blank field of its length.
    EXPECT_EQ(column("DETAIL", "CQ:NETWK").at(0), "852.40");
    EXPECT_EQ(files.detailLines(PaperAccount),
              (Texts{"4401           0000081240Ana Moreno        110824",
                     "4402           0000010000Ben Ortiz         110824"}));
    ASSERT_EQ(files.stagedFiles().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(company.reconciliationFile())) << "nothing before the commit";
    files.publish(company.desktop);
    const Texts lines = PayrollCheckRegisterCompany::fileLines(company.reconciliationFile());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(0, 4), "4401");
    EXPECT_EQ(lines[1].substr(0, 4), "4402");
}

TEST_F(PrintPRCkRegisterPostTest, APreviewOrAMissingRunMakesNoFile)
{
    company.addLayout();
    company.addPaycheck(1, 7, "4401", "812.40");
    {
        ReconciliationRun preview(company.session(), ReconciliationSource::Payroll, true);
        ASSERT_TRUE(static_cast<bool>(print(&preview)));
        EXPECT_TRUE(preview.stagedFiles().empty());
    }
    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_TRUE(std::filesystem::is_empty(company.bankFolder()));
}

TEST_F(PrintPRCkRegisterPostTest, ASecondRunsFileHoldsOnlyItsOwnChecks)
{
    company.addLayout();
    company.addPaycheck(1, 7, "4401", "812.40");
    company.paycheck(2, 8, "4501", "20.00", PaidJournal + 1);
    company.insertCheck();
    {
        ReconciliationRun first(company.session(), ReconciliationSource::Payroll, false);
        ASSERT_TRUE(static_cast<bool>(print(&first)));
    }
    ReconciliationRun second(company.session(), ReconciliationSource::Payroll, false);
    ASSERT_TRUE(static_cast<bool>(PrintPRCkRegisterPost(company.session(), &output, PaidJournal + 1, &second)));

    EXPECT_EQ(second.detailLines(PaperAccount), (Texts{"4501           0000002000Ben Ortiz         110824"}));
}

} // namespace
} // namespace corlane::cormisc::testing
