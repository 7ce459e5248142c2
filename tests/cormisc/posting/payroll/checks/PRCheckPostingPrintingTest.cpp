// The payroll area's check printing in front of the check posting: the waiting paychecks
// numbered and marked, the check-run log row opened, the posting run in the same transaction.

#include "PRCheckPostingCompany.h"

#include "cormisc/posting/engine/PostingRunEnd.h"
#include "cormisc/posting/sources/payroll/checks/PayrollCheckPrinting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Runs the payroll check printing with the check posting handed to it as a callback, and looks at
// what both leave in the tables. Three unnumbered paychecks wait in a fresh company; runCheckRun
// prints them and, once they are numbered, the callback posts them through the same session. The
// answers queued on the port before the call decide whether the run is finished or undone. The
// tests then read the checks, the next numbers, the journal and the check-run row, and confirm
// that no transaction stays open.
const Date PrintingCheckDate = makeDate(11, 15, 2024);
const Date PrintingWorkDate = makeDate(11, 12, 2024);

class PRCheckPostingPrintingTest : public ::testing::Test {
protected:
    // The three checks start with no number and a zero check date, so the numbers and dates the
    // tests find later come from the run itself. One employee has an active direct deposit and the
    // other has two paper checks, which brings both number sequences into play.
    PRCheckPostingPrintingTest()
    {
        company.giveDirectDeposit(HourlyEmployee, 1, company.addBankAccount(HourlyEmployee, "C"));
        deposited = company.addPrintedCheck(HourlyEmployee, "", "800.00", 0, PrintingWorkDate, 0);
        paper = company.addPrintedCheck(SalariedEmployee, "", "600.00", 0, PrintingWorkDate, 0);
        second = company.addPrintedCheck(SalariedEmployee, "", "50.00", 0, PrintingWorkDate, 0);
        company.withCheckRunRow = false; // the check printing opens it
        for (const std::int32_t employee : {HourlyEmployee, SalariedEmployee})
            company.changeEmployee(employee, [](data::PREMP::Record& row) { row.CheckPending = 0; });
    }

    // The check run as the program starts it: printed, then posted in the same transaction.
    PostingStepResult runCheckRun()
    {
        return RunPayrollCheckRun(
            company.session(),
            [this] {
                // Set first, so that a test can tell a run refused before posting from one whose
                // posting was reached.
                posted = true;
                EXPECT_EQ(company.globals().POSTTYPE, 27);
                company.postChecks();
            },
            runEnd);
    }

    PRCheckPostingCompany company;
    std::uint32_t deposited = 0;
    std::uint32_t paper = 0;
    std::uint32_t second = 0;
    bool posted = false;
    // Handed to the run and read afterwards; it tells a run with nothing to print from one that
    // found the tables held, since both return a failed result.
    PostingRunEnd runEnd = PostingRunEnd::NotRun;
};

// The deposit takes DD1050 from account 1020 and the paper checks take 5001 and 5002 from account
// 1000, so the next numbers end at 1051 and 5003.
TEST_F(PRCheckPostingPrintingTest, TheWaitingPaychecksAreNumberedAndPostedInOneRun)
{
    company.port().expect(PRCheckCompleted, "Finish");

    const PostingStepResult printed = runCheckRun();

    ASSERT_FALSE(printed.failed()) << printed.text;
    ASSERT_TRUE(posted);
    EXPECT_EQ(company.check(deposited).CHECKNO.str(), "DD1050");
    EXPECT_EQ(company.check(paper).CHECKNO.str(), "5001");
    EXPECT_EQ(company.check(second).CHECKNO.str(), "5002");
    for (const std::uint32_t id : {deposited, paper, second}) {
        EXPECT_EQ(company.check(id).Paid, 1) << id;
        EXPECT_EQ(company.check(id).CHECKDATE, PrintingCheckDate) << id;
    }
    EXPECT_EQ(Decimal(company.account("1000").NextCheckNo), dec("5003"));
    EXPECT_EQ(Decimal(company.account("1020").NextDDNo), dec("1051"));
    // The two paper checks share one line under the last number: 600.00 + 50.00 = 650.00. The
    // voucher's own line is 0.00, because its 800.00 leaves account 1020 in the transfer line.
    EXPECT_EQ(company.journalTexts(),
              (std::vector<std::string>{"1020 C 0.00 Direct Deposit DD1050", "1000 C 650.00 Payroll Check 5002",
                                        "1020 C 800.00 D.Deposit Transfer ", "2200 D 800.00 Direct Deposits ",
                                        "2200 D 650.00 Wages Payable (Reversal) "}));
    EXPECT_TRUE(company.checkRunLog().empty());
    EXPECT_FALSE(company.session().transactionActive());
}

// Undo takes back the numbers and marks on the checks, yet the check-run row must survive it,
// since paper has already been printed. Its range runs from 5001 to 5002 and leaves out voucher
// DD1050.
TEST_F(PRCheckPostingPrintingTest, AnUndoneRunLeavesThePaychecksUnprintedAndTheCheckRunRowWarning)
{
    company.port().expect(PRCheckCompleted, "Undo");
    company.port().expect("MUST| BE DESTROYED", 1);

    const PostingStepResult printed = runCheckRun();

    ASSERT_FALSE(printed.failed()) << printed.text;
    for (const std::uint32_t id : {deposited, paper, second}) {
        EXPECT_EQ(company.check(id).Paid, 0) << id;
        EXPECT_EQ(company.check(id).CHECKNO.str(), "") << id;
    }
    EXPECT_EQ(company.employee(SalariedEmployee).CheckPending, 0);
    const std::vector<data::CHECKLOG::Record> log = company.checkRunLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].Type.str(), "PR");
    EXPECT_EQ(log[0].Warning, 1);
    EXPECT_EQ(log[0].FirstCheckNo, 5001) << "the printed checks to destroy";
    EXPECT_EQ(log[0].LastCheckNo, 5002);
    EXPECT_FALSE(company.session().transactionActive());
}

TEST_F(PRCheckPostingPrintingTest, NothingWaitingPrintsNothingAndPostsNothing)
{
    data::Table<data::PRTRANS>& checks = company.session().access<data::PRTRANS>();
    for (const std::uint32_t id : {deposited, paper, second}) {
        checks.clear();
        checks.rec().TransID = id;
        ASSERT_EQ(checks.tryFetch(data::PRTRANS::KeyTransID), 0);
        checks.rec().Paid = 1; // paid by an earlier run
        ASSERT_EQ(checks.tryUpdate(), 0);
    }
    const std::vector<std::string> before = company.checkTables();
    const std::size_t logRows = company.checkRunLog().size();

    const PostingStepResult printed = runCheckRun();

    EXPECT_TRUE(printed.failed());
    EXPECT_EQ(printed.text, "There are no payroll checks to print.");
    EXPECT_EQ(runEnd, PostingRunEnd::NothingToPost) << "a check run run again has nothing to post";
    EXPECT_FALSE(posted);
    EXPECT_EQ(company.checkTables(), before);
    EXPECT_EQ(company.checkRunLog().size(), logRows);
    EXPECT_FALSE(company.session().transactionActive());
}

// Another station holds the payroll tables: nothing is printed and the run did not start for
// that reason, which the caller tells apart from a run with nothing to print.
TEST_F(PRCheckPostingPrintingTest, TablesAnotherStationHoldsPrintNothing)
{
    // A second session on the same company plays the other station, and its open transaction on
    // the check table is what the run meets.
    auto other = company.company.newSession();
    ASSERT_EQ(other->logout(1, {&data::PRTRANS::def()}), 0);
    const std::vector<std::string> before = company.checkTables();

    const PostingStepResult printed = runCheckRun();

    EXPECT_TRUE(printed.failed());
    EXPECT_EQ(runEnd, PostingRunEnd::TablesHeld);
    EXPECT_FALSE(posted);
    EXPECT_EQ(other->rollback(), 0);
    EXPECT_EQ(company.checkTables(), before);
}

} // namespace
} // namespace corlane::cormisc::testing
