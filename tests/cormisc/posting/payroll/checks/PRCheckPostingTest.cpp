// The payroll check posting: checks paid, the period totals, the direct deposits, the ledger
// lines of the employees and of the run, and Undo and Preview taking everything back.

#include "PRCheckPostingCompany.h"

#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRPRIORS.h"
#include "cormisc/posting/engine/OverridePermission.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

namespace fs = std::filesystem;

// Posts payroll check runs against small prepared companies and compares what they leave behind
// with exact expectations. A test arranges employees, bank accounts and printed checks, queues the
// answers to the run's questions on the port, and only then calls postChecks, because the
// questions come up while it runs. The results are read back as journal lines in text form, table
// rows, the run log and the recorded calls for deposit entries and reports. Tests of a run that is
// undone, stopped or empty take a snapshot of the tables first and expect it unchanged.
const Date PostingCheckDate = makeDate(11, 15, 2024);
// Differs from the check date on purpose: a run that stored the check date as the employee's last
// paid work date would fail the tests below.
const Date PostingWorkDate = makeDate(11, 12, 2024);

// The framework builds a new fixture, and with it a new company, for each test. Tests that loop
// over cases and need untouched numbers and tables build their own company inside the loop.
class PRCheckPostingTest : public ::testing::Test {
protected:
    PRCheckPostingCompany company;
};

// One case of a check run: the company prepared by `arrange`, the lines the run writes.
struct CheckRunCase {
    const char* name;
    std::function<void(PRCheckPostingCompany&)> arrange;
    // A line reads account, C or D, amount, description and reference; a line without a reference
    // keeps the space after its description. The order matters, since the whole vector is
    // compared.
    std::vector<std::string> lines;
    // The deposit-entry calls in the order they were made. A run without any deposit still makes
    // the closing "end" call.
    std::vector<std::string> achCalls;
};

// Each case is checked for its exact lines and for a journal that sums to zero. In the funds
// transfer case the credits are 0.00 + 600.00 + 800.00 + 1400.00 and the debits 800.00 + 600.00 +
// 1400.00, 2800.00 on both sides. A check without pay writes one 0.00 line and no reversal on
// 2200.
TEST_F(PRCheckPostingTest, EachKindOfRunWritesItsLinesAndBalances)
{
    const std::vector<CheckRunCase> cases{
        {"paper checks only",
         [](PRCheckPostingCompany& c) {
             // Account 1000 gets one credit per employee, while the reversal on 2200 is a single
             // line for the run: 800.00 + 600.00 = 1400.00.
             c.addPrintedCheck(HourlyEmployee, "5003", "800.00", PostingCheckDate, PostingWorkDate);
             c.addPrintedCheck(SalariedEmployee, "5004", "600.00", PostingCheckDate, PostingWorkDate);
         },
         {"1000 C 800.00 Payroll Check 5003", "1000 C 600.00 Payroll Check 5004",
          "2200 D 1400.00 Wages Payable (Reversal) "},
         {"end"}},
        {"an active direct deposit",
         [](PRCheckPostingCompany& c) {
             // Status 1 is an active deposit. The employee's line shows the voucher number with
             // 0.00, and the 800.00 is credited to 1020 and debited to 2200 by lines for the run,
             // so the wages reversal holds only the 600.00 paid on paper.
             c.giveDirectDeposit(HourlyEmployee, 1, c.addBankAccount(HourlyEmployee, "C"));
             c.addPrintedCheck(HourlyEmployee, "DD1057", "800.00", PostingCheckDate, PostingWorkDate);
             c.addPrintedCheck(SalariedEmployee, "5004", "600.00", PostingCheckDate, PostingWorkDate);
         },
         {"1020 C 0.00 Direct Deposit DD1057", "1000 C 600.00 Payroll Check 5004",
          "1020 C 800.00 D.Deposit Transfer ", "2200 D 800.00 Direct Deposits ",
          "2200 D 600.00 Wages Payable (Reversal) "},
         {"entries 101 checking 800.00 savings 0.00 prenote 0.00", "end"}},
        {"a prenote is paid by paper check",
         [](PRCheckPostingCompany& c) {
             // Status 2 is a prenote. The account is a savings account, but the 800.00 is passed
             // as the prenote amount and not as savings, and the journal is that of a paper check.
             c.giveDirectDeposit(HourlyEmployee, 2, c.addBankAccount(HourlyEmployee, "S"));
             c.addPrintedCheck(HourlyEmployee, "5003", "800.00", PostingCheckDate, PostingWorkDate);
         },
         {"1000 C 800.00 Payroll Check 5003", "2200 D 800.00 Wages Payable (Reversal) "},
         {"entries 101 checking 0.00 savings 0.00 prenote 800.00", "end"}},
        {"several checks of one employee make one line with the last check's number",
         [](PRCheckPostingCompany& c) {
             // The two checks have different check dates and still merge: 300.00 + 500.25 = 800.25
             // under number 5004.
             c.addPrintedCheck(HourlyEmployee, "5003", "300.00", makeDate(11, 8, 2024), PostingWorkDate);
             c.addPrintedCheck(HourlyEmployee, "5004", "500.25", PostingCheckDate, PostingWorkDate);
         },
         {"1000 C 800.25 Payroll Check 5004", "2200 D 800.25 Wages Payable (Reversal) "},
         {"end"}},
        {"a check without pay",
         [](PRCheckPostingCompany& c) { c.addPrintedCheck(HourlyEmployee, "5003", "0.00", PostingCheckDate, PostingWorkDate); },
         {"1000 C 0.00 Void Check 5003"},
         {"end"}},
        {"the funds transfer",
         [](PRCheckPostingCompany& c) {
             // The transfer covers the whole run, deposits and paper alike: 800.00 + 600.00 =
             // 1400.00 credited to the source account 2100 and debited to 1010. Its two lines
             // balance each other and leave the others as they are without a transfer.
             c.changeSetup([](data::SYSTEMS::Record& setup) {
                 setup.PRFundTransfer = 1;
                 setup.PRFundSource = "2100";
             });
             c.giveDirectDeposit(HourlyEmployee, 1, c.addBankAccount(HourlyEmployee, "C"));
             c.addPrintedCheck(HourlyEmployee, "DD1057", "800.00", PostingCheckDate, PostingWorkDate);
             c.addPrintedCheck(SalariedEmployee, "5004", "600.00", PostingCheckDate, PostingWorkDate);
         },
         {"1020 C 0.00 Direct Deposit DD1057", "1000 C 600.00 Payroll Check 5004",
          "1020 C 800.00 D.Deposit Transfer ", "2200 D 800.00 Direct Deposits ",
          "2200 D 600.00 Wages Payable (Reversal) ", "2100 C 1400.00 Funds Transfer ",
          "1010 D 1400.00 Funds Transfer "},
         {"entries 101 checking 800.00 savings 0.00 prenote 0.00", "end"}},
        {"a savings deduction paid by direct deposit beside a paper check",
         [](PRCheckPostingCompany& c) {
             // Only the deduction goes to the bank here; the employee has no direct deposit of
             // pay. The 100.00 therefore goes through 1020 without a voucher line, and 2200 is
             // debited 100.00 for the deposit and 700.00 for the paper check.
             const std::int32_t savings = c.addBankAccount(HourlyEmployee, "S");
             c.payDeductionInto(HourlyEmployee, SavingsDeposit, savings);
             c.addCheckDeduction(c.addPrintedCheck(HourlyEmployee, "5003", "700.00", PostingCheckDate, PostingWorkDate),
                                 SavingsDeposit, "100.00");
         },
         {"1000 C 700.00 Payroll Check 5003", "1020 C 100.00 D.Deposit Transfer ",
          "2200 D 100.00 Direct Deposits ", "2200 D 700.00 Wages Payable (Reversal) "},
         {"entries 101 checking 0.00 savings 100.00 prenote 0.00", "end"}},
        {"forced paper checks pay a direct-deposit employee by check",
         [](PRCheckPostingCompany& c) {
             // The switch wins over the active deposit set up next: the bank gets no entry for the
             // employee and the full 800.00 is credited to 1000.
             c.globals().FORCEPAYCHECKS = 1;
             c.giveDirectDeposit(HourlyEmployee, 1, c.addBankAccount(HourlyEmployee, "C"));
             c.addPrintedCheck(HourlyEmployee, "5003", "800.00", PostingCheckDate, PostingWorkDate);
         },
         {"1000 C 800.00 Payroll Check 5003", "2200 D 800.00 Wages Payable (Reversal) "},
         {"end"}},
    };
    for (const CheckRunCase& c : cases) {
        // A company per case keeps the journal number at 41 and the log and call lists free of
        // what an earlier case left.
        PRCheckPostingCompany fresh;
        c.arrange(fresh);
        fresh.port().expect(PRCheckCompleted, "Finish");

        fresh.postChecks();

        // A failed ASSERT leaves the whole test function, so the remaining cases are not tried;
        // the EXPECT lines after it let the loop go on.
        ASSERT_EQ(fresh.run->runState, RunState::WentThrough) << c.name << ": " << fresh.runLog().back();
        EXPECT_EQ(fresh.journalTexts(), c.lines) << c.name;
        EXPECT_EQ(fresh.journalBalance(), Decimal(0)) << c.name;
        EXPECT_EQ(fresh.achCalls, c.achCalls) << c.name;
        // These runs log two lines, so an error or warning that changes no journal line still
        // shows up as a different count.
        EXPECT_EQ(fresh.runLog().size(), 2u) << c.name << ": " << fresh.runLog().back();
        EXPECT_EQ(fresh.reportCalls, std::vector<std::string>{"PrintPRCkRegisterPost 41"}) << c.name;
        // The company's last journal is number 40 before a run, so one posted run takes exactly
        // one number, the same one the register is printed for.
        EXPECT_EQ(fresh.lastJournalNo(), 41u) << c.name;
    }
}

TEST_F(PRCheckPostingTest, ChecksArePaidIntoTheRunsJournalAndTheEmployeeIsNoLongerPending)
{
    // The pending amounts are set so that each has somewhere to go: 250.00 of pending wage base
    // joins the 1000.00 to date, and the pending exempt amounts of 40.00 and 30.00 move into the
    // employee's year row. The pending fields must then be zero, or the next run would add them
    // again.
    company.changeEmployee(HourlyEmployee, [](data::PREMP::Record& row) {
        row.WageBaseToDate1 = dec("1000.00");
        row.WageBasePending1 = dec("250.00");
        row.PendingSSExempt = dec("40.00");
        row.PendingMCExempt = dec("30.00");
        row.CheckOnlyGross = dec("999.00");
    });
    const std::uint32_t first = company.addPrintedCheck(HourlyEmployee, "5003", "300.00", makeDate(11, 8, 2024),
                                                        makeDate(11, 6, 2024));
    const std::uint32_t second = company.addPrintedCheck(HourlyEmployee, "5004", "500.00", PostingCheckDate, PostingWorkDate);
    // Its work date, November 14, is later than those of the two printed checks. The last paid
    // work date asserted below would show it if the run took this check into account.
    const std::uint32_t unprinted =
        company.addPrintedCheck(HourlyEmployee, "", "90.00", PostingCheckDate, makeDate(11, 14, 2024), 0);
    company.port().expect(PRCheckCompleted, "Finish");

    company.postChecks();

    ASSERT_EQ(company.run->runState, RunState::WentThrough) << company.runLog().back();
    for (const std::uint32_t id : {first, second}) {
        const data::PRTRANS::Record check = company.check(id);
        EXPECT_EQ(check.Paid, 1) << id;
        EXPECT_EQ(check.PaidJournalNo, 41) << id;
        // The checks are dated in November, so the period paid is a fiscal period and not the
        // calendar month.
        EXPECT_EQ(check.FPPaid, 3) << id;
        EXPECT_EQ(check.FPPAIDLABEL.str(), "P03") << id;
        EXPECT_EQ(check.CheckingAccount.str(), "1000") << id;
        EXPECT_EQ(check.DirectDeposit, 0) << id;
    }
    EXPECT_EQ(company.check(unprinted).Paid, 0) << "a check that was not printed waits";
    const data::PREMP::Record employee = company.employee(HourlyEmployee);
    EXPECT_EQ(employee.CheckPending, 0);
    EXPECT_EQ(employee.LastPaidWorkDate, PostingWorkDate) << "the latest work date of the posted checks";
    EXPECT_EQ(Decimal(employee.WageBaseToDate1), dec("1250.00"));
    EXPECT_EQ(Decimal(employee.WageBasePending1), Decimal(0));
    EXPECT_EQ(Decimal(employee.PendingSSExempt), Decimal(0));
    EXPECT_EQ(Decimal(employee.CheckOnlyGross), Decimal(0));
    // The year row is found by employee and year together, so the buffer is cleared and both key
    // fields are set before the fetch.
    data::Table<data::PRPRIOR>& years = company.session().access<data::PRPRIOR>();
    years.clear();
    years.rec().EmployeeID = HourlyEmployee;
    years.rec().EarningsYear = 2024;
    ASSERT_EQ(years.tryFetch(data::PRPRIOR::KeyEmployeeYear), 0);
    EXPECT_EQ(Decimal(years.rec().SSExempt), dec("40.00"));
    EXPECT_EQ(Decimal(years.rec().SSExemptUser), dec("40.00"));
    EXPECT_EQ(Decimal(years.rec().MCExempt), dec("30.00"));
    // One past 5004, the higher of the two printed numbers; the unprinted check has no number to
    // add.
    EXPECT_EQ(Decimal(company.account("1000").NextCheckNo), dec("5005"));
    EXPECT_TRUE(company.checkRunLog().empty()) << "the committed run's check-run log row goes";
}

// The employee row is changed by every check of the employee: what the first check added must
// not be lost to the second, nor a later work date of the first to an earlier one of the second.
TEST_F(PRCheckPostingTest, AnEmployeeWithSeveralChecksKeepsWhatEachCheckAdded)
{
    // The month-to-date amounts are marked as belonging to period 3, the period these checks are
    // paid in, so the run has to add to them and not start the month again.
    company.changeEmployee(HourlyEmployee, [](data::PREMP::Record& row) {
        row.MTDFiscalPeriod = 3;
        row.MTDFEDGROSS = dec("50.00");
        row.MTDFEDERAL = dec("5.00");
        row.LastPaidWorkDate = makeDate(10, 30, 2024);
    });
    // The work dates run backwards, November 12, 6 and 1, so taking the date of whichever check
    // came last would leave November 1.
    company.addPrintedCheck(HourlyEmployee, "5003", "300.00", makeDate(11, 8, 2024), PostingWorkDate);
    company.addPrintedCheck(HourlyEmployee, "5004", "500.00", PostingCheckDate, makeDate(11, 6, 2024));
    company.addPrintedCheck(HourlyEmployee, "5005", "100.00", PostingCheckDate, makeDate(11, 1, 2024));
    company.port().expect(PRCheckCompleted, "Finish");

    company.postChecks();

    ASSERT_EQ(company.run->runState, RunState::WentThrough) << company.runLog().back();
    const data::PREMP::Record employee = company.employee(HourlyEmployee);
    EXPECT_EQ(employee.LastPaidWorkDate, PostingWorkDate) << "the first check's work date is the latest";
    // The gross does not follow the net pay: the checks pay 900.00 together, but their gross adds
    // 1500.00 to the 50.00 already there.
    EXPECT_EQ(Decimal(employee.MTDFEDGROSS), dec("1550.00")) << "50.00 and the gross of all three checks";
    // The starting 5.00 plus 600.00 of federal tax from the three checks.
    EXPECT_EQ(Decimal(employee.MTDFEDERAL), dec("605.00"));
    EXPECT_EQ(employee.CheckPending, 0);
}

// A twelve-digit account number does not fit a 32-bit integer, so the number would come back
// changed if any step carried it in one. The check row, the journal line and the account's next
// number are each looked up by the full number.
TEST_F(PRCheckPostingTest, TheHandedOverCheckingAccountIsKeptWhole)
{
    company.addAccount("100000000012", "Payroll checking");
    company.addBalances("100000000012");
    company.setNextNumbers("100000000012", "7001", "0");
    // The caller names the checking account through this global; the run then credits it in place
    // of 1000.
    company.globals().ACCOUNTFIELD = "100000000012";
    const std::uint32_t paid = company.addPrintedCheck(HourlyEmployee, "7001", "800.00", PostingCheckDate, PostingWorkDate);
    company.port().expect(PRCheckCompleted, "Finish");

    company.postChecks();

    ASSERT_EQ(company.run->runState, RunState::WentThrough) << company.runLog().back();
    EXPECT_EQ(company.check(paid).CheckingAccount.str(), "100000000012");
    EXPECT_EQ(company.journalTexts(), (std::vector<std::string>{"100000000012 C 800.00 Payroll Check 7001",
                                                                "2200 D 800.00 Wages Payable (Reversal) "}));
    EXPECT_EQ(Decimal(company.account("100000000012").NextCheckNo), dec("7002"));
}

TEST_F(PRCheckPostingTest, VoucherNumbersMoveTheNextDirectDepositNumberAndPaperChecksTheCheckRunRow)
{
    struct Case {
        // The number on the printed check; the "DD" prefix sets a voucher apart from a paper
        // check.
        const char* voucher;
        // Written to account 1020 before the run and expected again after an undo.
        const char* nextBefore;
        const char* nextAfter;
    };
    // The next number starts below, at and above the voucher's own number. All three runs are
    // undone, so whichever way the number moved during the run, it has to be back at its start.
    for (const Case& c : std::vector<Case>{{"DD1057", "1050", "1058"}, {"DD1057", "1057", "1058"},
                                           {"DD1057", "1060", "1060"}}) {
        PRCheckPostingCompany fresh;
        fresh.setNextNumbers("1020", "0", c.nextBefore);
        fresh.giveDirectDeposit(HourlyEmployee, 1, fresh.addBankAccount(HourlyEmployee, "C"));
        fresh.addPrintedCheck(HourlyEmployee, c.voucher, "800.00", PostingCheckDate, PostingWorkDate);
        fresh.addPrintedCheck(SalariedEmployee, "5003", "600.00", PostingCheckDate, PostingWorkDate);
        // An undone run with printed checks asks a second question, that the paper be destroyed,
        // so both answers are queued.
        fresh.port().expect(PRCheckCompleted, "Undo");
        fresh.port().expect("MUST| BE DESTROYED", 1);

        fresh.postChecks();

        // Undone: the row is written back as the run left it, with its paper checks only.
        const std::vector<data::CHECKLOG::Record> log = fresh.checkRunLog();
        ASSERT_EQ(log.size(), 1u) << c.nextBefore;
        // The voucher was posted in the same run, yet the range begins and ends at 5003: only
        // numbers of paper checks that may need destroying belong in the row.
        EXPECT_EQ(log[0].FirstCheckNo, 5003) << c.nextBefore;
        EXPECT_EQ(log[0].LastCheckNo, 5003) << c.nextBefore;
        EXPECT_EQ(Decimal(fresh.account("1020").NextDDNo), dec(c.nextBefore)) << "undone";
    }
    // The same rule on a finished run: 1057 moves 1050 up to 1058, while 1060 is already past it
    // and stays.
    for (const Case& c : std::vector<Case>{{"DD1057", "1050", "1058"}, {"DD1057", "1060", "1060"}}) {
        PRCheckPostingCompany fresh;
        fresh.setNextNumbers("1020", "0", c.nextBefore);
        fresh.giveDirectDeposit(HourlyEmployee, 1, fresh.addBankAccount(HourlyEmployee, "C"));
        fresh.addPrintedCheck(HourlyEmployee, c.voucher, "800.00", PostingCheckDate, PostingWorkDate);
        fresh.port().expect(PRCheckCompleted, "Finish");
        fresh.postChecks();
        EXPECT_EQ(Decimal(fresh.account("1020").NextDDNo), dec(c.nextAfter)) << c.nextBefore;
        EXPECT_EQ(Decimal(fresh.account("1000").NextCheckNo), dec("5001")) << "a voucher is no paper check";
    }
}

// The checks of a run alternate between the vouchers' account and the paper checks' account:
// each account's next number moves past the highest of its own checks, whichever account the
// checks between them were paid from. A lower voucher after a higher one moves nothing.
TEST_F(PRCheckPostingTest, TheNextNumbersOfAccountsTakenInTurnMovePastTheHighestOfTheirChecks)
{
    // The third employee gives account 1020 a second turn after account 1000 has had one, which is
    // what shows a highest number forgotten or mixed up between accounts.
    constexpr std::int32_t ThirdEmployee = 103;
    company.addEmployee(ThirdEmployee, "Cole", "Dana", 52);
    company.giveDirectDeposit(HourlyEmployee, 1, company.addBankAccount(HourlyEmployee, "C"));
    company.giveDirectDeposit(ThirdEmployee, 1, company.addBankAccount(ThirdEmployee, "C"));
    company.addPrintedCheck(HourlyEmployee, "DD1060", "800.00", PostingCheckDate, PostingWorkDate);
    company.addPrintedCheck(SalariedEmployee, "5003", "600.00", PostingCheckDate, PostingWorkDate);
    company.addPrintedCheck(ThirdEmployee, "DD1057", "700.00", PostingCheckDate, PostingWorkDate);
    company.port().expect(PRCheckCompleted, "Finish");

    company.postChecks();

    ASSERT_EQ(company.run->runState, RunState::WentThrough) << company.runLog().back();
    // DD1060 sets the number to 1061; DD1057 would ask for 1058, which is lower.
    EXPECT_EQ(Decimal(company.account("1020").NextDDNo), dec("1061")) << "past DD1060, not moved back by DD1057";
    // The zeros here and below show that each account moves only the sequence it was used for:
    // vouchers leave the check number alone, and paper checks leave the deposit number alone.
    EXPECT_EQ(Decimal(company.account("1020").NextCheckNo), Decimal(0));
    EXPECT_EQ(Decimal(company.account("1000").NextCheckNo), dec("5004"));
    EXPECT_EQ(Decimal(company.account("1000").NextDDNo), Decimal(0));
}

TEST_F(PRCheckPostingTest, DirectDepositsReachTheBankAccountsAndAPrenoteGoesLive)
{
    const std::int32_t checking = company.addBankAccount(HourlyEmployee, "C");
    company.giveDirectDeposit(HourlyEmployee, 1, checking);
    // The prenote employee's check below carries the plain number 5003, because the pay is still
    // printed on paper while the bank account is being tried out.
    const std::int32_t prenote = company.addBankAccount(SalariedEmployee, "S");
    company.giveDirectDeposit(SalariedEmployee, 2, prenote);
    const std::uint32_t deposited = company.addPrintedCheck(HourlyEmployee, "DD1057", "800.00", PostingCheckDate, PostingWorkDate);
    const std::uint32_t prenoteCheck = company.addPrintedCheck(SalariedEmployee, "5003", "600.00", PostingCheckDate, PostingWorkDate);
    company.port().expect(PRCheckCompleted, "Finish");

    company.postChecks();

    ASSERT_EQ(company.run->runState, RunState::WentThrough) << company.runLog().back();
    // The prenote employee's pay is a paper check on the checks' account.
    EXPECT_EQ(company.check(prenoteCheck).DirectDeposit, 0);
    EXPECT_EQ(company.check(prenoteCheck).CheckingAccount.str(), "1000");
    EXPECT_EQ(Decimal(company.account("1000").NextCheckNo), dec("5004"));
    EXPECT_EQ(Decimal(company.account("1020").NextCheckNo), Decimal(0));
    EXPECT_EQ(Decimal(company.bankAccount(checking).CurrentDeposit), dec("800.00"));
    // A bank account starts with 100.00 deposited to date, so the 800.00 brings it to 900.00. The
    // prenote account keeps its 100.00, as no money went there.
    EXPECT_EQ(Decimal(company.bankAccount(checking).DepositToDate), dec("900.00"));
    EXPECT_EQ(Decimal(company.bankAccount(prenote).CurrentDeposit), Decimal(0)) << "cleared for the run";
    EXPECT_EQ(Decimal(company.bankAccount(prenote).DepositToDate), dec("100.00"));
    EXPECT_EQ(company.check(deposited).DirectDeposit, 1);
    EXPECT_EQ(company.check(deposited).CheckingAccount.str(), "1020");
    EXPECT_EQ(company.employee(SalariedEmployee).DDStatus, 1) << "live from the next run";
    EXPECT_EQ(company.employee(HourlyEmployee).DDStatus, 1);
}

// The same account of type "X" serves both the pay and a deduction, so the run meets the missing
// type on two paths, logged as Error1 and Error3. The check number still begins with "DD", but the
// pay is credited to the paper checks' account.
TEST_F(PRCheckPostingTest, ABankAccountOfNoKnownTypeReceivesNothingAndThePayGoesOnThePaperLine)
{
    // The run ends with errors, and this right lets the user finish it without another user's
    // consent.
    company.setFinishRight(MayFinishWithErrors);
    const std::int32_t unknown = company.addBankAccount(HourlyEmployee, "X");
    company.giveDirectDeposit(HourlyEmployee, 1, unknown);
    company.payDeductionInto(HourlyEmployee, SavingsDeposit, unknown);
    // The inner call adds the check first and returns its id, to which the deduction is then
    // attached.
    company.addCheckDeduction(company.addPrintedCheck(HourlyEmployee, "DD1057", "800.00", PostingCheckDate, PostingWorkDate),
                              SavingsDeposit, "50.00");
    company.port().expect("with ERROR(S)", "Finish").answer("Yes");

    company.postChecks();

    const std::vector<std::string> log = company.runLog();
    auto logged = [&](const std::string& text) {
        for (const std::string& line : log)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(logged("Direct Deposit Error1: Missing type (savings or checking) for Emp# 101"));
    EXPECT_TRUE(logged("Direct Deposit Error3: Missing type (savings or checking) for Emp# 101"));
    EXPECT_EQ(Decimal(company.bankAccount(unknown).CurrentDeposit), Decimal(0));
    EXPECT_EQ(Decimal(company.bankAccount(unknown).DepositToDate), dec("100.00"));
    // The full 800.00 is on the paper line, and the 50.00 deduction adds no deposit or transfer
    // line.
    EXPECT_EQ(company.journalTexts(), (std::vector<std::string>{"1000 C 800.00 Payroll Check DD1057",
                                                                "2200 D 800.00 Wages Payable (Reversal) "}));
    EXPECT_EQ(company.achCalls, std::vector<std::string>{"end"}) << "no entry for the account";
}

TEST_F(PRCheckPostingTest, ADepositNoEntryCarriesStaysOnThePaperCheckAndOutOfTheTransfer)
{
    const std::int32_t checking = company.addBankAccount(HourlyEmployee, "C");
    company.giveDirectDeposit(HourlyEmployee, 1, checking);
    company.addPrintedCheck(HourlyEmployee, "DD1057", "800.00", PostingCheckDate, PostingWorkDate);
    // The entry step is made to report 800.00 as not sent, both in the checking total and in the
    // row for the bank account. The run has to take it out of the journal's transfer and out of
    // the account's own amounts, and the assertions look at each.
    company.achResult.CheckingNotSent = dec("800.00");
    company.achResult.NotSent.push_back({checking, "C", dec("800.00")});
    company.port().expect(PRCheckCompleted, "Finish");

    company.postChecks();

    ASSERT_EQ(company.run->runState, RunState::WentThrough) << company.runLog().back();
    EXPECT_EQ(company.journalTexts(), (std::vector<std::string>{"1000 C 800.00 Payroll Check DD1057",
                                                                "2200 D 800.00 Wages Payable (Reversal) "}));
    // 800.00 to deposit less 800.00 not sent leaves nothing for the transfer and direct deposit
    // lines.
    EXPECT_EQ(Decimal(company.run->DirectDepositTotal), Decimal(0));
    EXPECT_EQ(Decimal(company.bankAccount(checking).CurrentDeposit), Decimal(0));
    EXPECT_EQ(Decimal(company.bankAccount(checking).DepositToDate), dec("100.00")) << "as before the run";
}

// Both cases use the same company one after the other, so the preview also starts from the tables
// the undo left.
TEST_F(PRCheckPostingTest, UndoAndPreviewLeaveEveryTableAsItWasAndNoWorkFile)
{
    const std::int32_t checking = company.addBankAccount(HourlyEmployee, "C");
    company.giveDirectDeposit(HourlyEmployee, 1, checking);
    const std::int32_t savings = company.addBankAccount(HourlyEmployee, "S");
    company.payDeductionInto(HourlyEmployee, SavingsDeposit, savings);
    company.addCheckDeduction(company.addPrintedCheck(HourlyEmployee, "DD1057", "800.00", PostingCheckDate, PostingWorkDate),
                              SavingsDeposit, "25.00");
    company.addPrintedCheck(SalariedEmployee, "5003", "600.00", PostingCheckDate, PostingWorkDate);
    struct Case {
        const char* name;
        int preview;
        const char* question;
    };
    for (const Case& c : std::vector<Case>{{"undo", 0, PRCheckCompleted},
                                           {"preview", 1, "Payroll Check Posting preview is completed."}}) {
        const std::vector<std::string> before = company.checkTables();
        // This global tells the run whether it is a preview: 0 posts and 1 previews.
        company.globals().DECIMALVARIABLE = Decimal(c.preview);
        company.port().expect(c.question, "Undo");
        // A preview is not followed by the question about destroying checks, so an answer queued
        // for it would stay on the port and fail the count at the end of the loop.
        if (c.preview == 0)
            company.port().expect("MUST| BE DESTROYED", 1);

        company.postChecks();

        EXPECT_EQ(company.run->runState, RunState::WentThrough) << c.name;
        EXPECT_EQ(company.checkTables(), before) << c.name;
        for (const char* work : {"Post1.TXT", "Post2.TXT", "Post3.TXT"})
            EXPECT_FALSE(fs::exists(company.dataFolder() / work)) << c.name << " " << work;
        EXPECT_EQ(company.port().remaining(), 0u) << c.name;
    }
}

// No printed check waits: no journal, no register, and the check-run log row stays as it was,
// without a warning that checks of the run must be destroyed, since the run has none.
TEST_F(PRCheckPostingTest, ARunWithoutAPrintedCheckIsNothingToPost)
{
    company.addPrintedCheck(HourlyEmployee, "", "90.00", PostingCheckDate, PostingWorkDate, 0);
    // The row is opened by the test itself and the helper's own row is switched off next, so there
    // is exactly the row whose state is compared.
    company.openCheckRunLog();
    const std::vector<data::CHECKLOG::Record> logBefore = company.checkRunLog();
    company.withCheckRunRow = false;
    const std::vector<std::string> before = company.checkTables();
    company.port().expect("Nothing to post", "OK");

    company.postChecks();

    EXPECT_EQ(company.run->runState, RunState::NothingToPost);
    EXPECT_EQ(company.checkTables(), before);
    // Still the number from before the run: an empty run must not use up a journal number.
    EXPECT_EQ(company.lastJournalNo(), 40u);
    EXPECT_TRUE(company.reportCalls.empty());
    EXPECT_TRUE(company.achCalls.empty());
    const std::vector<data::CHECKLOG::Record> log = company.checkRunLog();
    ASSERT_EQ(log.size(), logBefore.size());
    EXPECT_EQ(log.back().Warning, 1);
    EXPECT_EQ(log.back().FirstCheckNo, 0);
    EXPECT_EQ(company.port().remaining(), 0u);
}

// A committed run leaves no check waiting: the run started again posts nothing and prints no
// second register.
TEST_F(PRCheckPostingTest, ASecondRunAfterACommittedOnePostsNothingAgain)
{
    company.addPrintedCheck(HourlyEmployee, "5003", "800.00", PostingCheckDate, PostingWorkDate);
    company.port().expect(PRCheckCompleted, "Finish");
    company.postChecks();
    ASSERT_EQ(company.globals().POSTTYPE, PostType::Committed);
    // Taken after the first run was committed, so the comparison covers only what the second run
    // does.
    const std::vector<std::string> posted = company.checkTables();
    company.port().expect("Nothing to post", "OK");

    company.postChecks();

    EXPECT_EQ(company.run->runState, RunState::NothingToPost);
    EXPECT_EQ(company.checkTables(), posted);
    // The list grows over both runs, so a single entry means that the second one printed no
    // register.
    EXPECT_EQ(company.reportCalls, (std::vector<std::string>{"PrintPRCkRegisterPost 41"}));
    EXPECT_EQ(company.port().remaining(), 0u);
}

TEST_F(PRCheckPostingTest, ACheckRunRowOfAnotherRunIsLoggedAndKept)
{
    company.setFinishRight(MayFinishWithErrors);
    // Without the helper's own row, the only one the run can find is that of user "XYZ".
    company.withCheckRunRow = false;
    company.openCheckRunLog("XYZ");
    company.addPrintedCheck(HourlyEmployee, "5003", "800.00", PostingCheckDate, PostingWorkDate);
    // The missing row counts as an error but does not stop the posting; the user may finish and
    // confirms with "Yes".
    company.port().expect("with ERROR(S)", "Finish").answer("Yes");

    company.postChecks();

    bool logged = false;
    for (const std::string& line : company.runLog())
        logged = logged || line.find("CheckLog Read Error0, PRCheckPosting29") != std::string::npos;
    EXPECT_TRUE(logged);
    const std::vector<data::CHECKLOG::Record> log = company.checkRunLog();
    ASSERT_EQ(log.size(), 1u) << "another user's row is neither removed nor numbered";
    EXPECT_EQ(log[0].UserID.str(), "XYZ");
    EXPECT_EQ(log[0].FirstCheckNo, 0);
}

// The stop comes when work on the run has begun, so the unchanged snapshot shows the rollback and
// not merely a run that never started.
TEST_F(PRCheckPostingTest, CancellingBetweenEmployeesRollsTheRunBack)
{
    company.addPrintedCheck(HourlyEmployee, "5003", "800.00", PostingCheckDate, PostingWorkDate);
    company.addPrintedCheck(SalariedEmployee, "5004", "600.00", PostingCheckDate, PostingWorkDate);
    const std::vector<std::string> before = company.checkTables();
    company.stopAtCheck = 1;
    company.port().expect("Do you wish to cancel the posting?", "Yes").answer(1).answer(1);

    company.postChecks();

    EXPECT_EQ(company.run->runState, RunState::Stopped);
    EXPECT_EQ(company.checkTables(), before);
}


// A check whose lines pay in two states: the employee's state totals and their year rows hold
// both states' pay once the run is through, and a cancel between two of the check's lines
// leaves every table as it was (the rows the lines raised are held until the lines are done,
// and never written after the run is rolled back).
TEST_F(PRCheckPostingTest, ACheckAcrossTwoStatesReachesBothAndACancelBetweenItsLinesLeavesNothing)
{
    // Zero lets the run go through, and 2 cancels it between the check's lines.
    for (const int stopAt : {0, 2}) {
        SCOPED_TRACE(stopAt);
        PRCheckPostingCompany fresh;
        const std::uint32_t id =
            fresh.addPrintedCheck(HourlyEmployee, "5003", "800.00", PostingCheckDate, PostingWorkDate);
        data::Table<data::PRDETAIL>& details = fresh.session().access<data::PRDETAIL>();
        std::uint32_t detailId = 1000;
        // California comes back after Arizona, so its held row has to be found again and added to:
        // 300.00 + 100.00 = 400.00. A row replaced by the later line would end with 100.00.
        for (const auto& [state, amount] : {std::pair{"CA", "300.00"}, std::pair{"AZ", "200.00"},
                                            std::pair{"CA", "100.00"}}) {
            details.clear();
            details.rec().DetailID = ++detailId;
            details.rec().TransID = id;
            details.rec().EmployeeID = HourlyEmployee;
            details.rec().Date = PostingWorkDate;
            details.rec().RecordType = 1;
            details.rec().AMOUNT = dec(amount);
            details.rec().State = state;
            // Each line withholds 10.00, so the tax counts the lines per state: two for California
            // give 20.00, one for Arizona 10.00.
            details.rec().StateWith = 10;
            details.rec().DetailType = "G/L Account";
            ASSERT_EQ(details.tryInsert(), 0);
        }
        // Taken after the lines are inserted, since they belong to the state a cancelled run must
        // return to.
        const std::vector<std::string> before = fresh.checkTables();
        fresh.stopAtCheck = stopAt;
        if (stopAt != 0)
            fresh.port().expect("Do you wish to cancel the posting?", "Yes").answer(1).answer(1);
        else
            fresh.port().expect(PRCheckCompleted, "Finish");

        fresh.postChecks();

        if (stopAt != 0) {
            EXPECT_EQ(fresh.run->runState, RunState::Stopped);
            EXPECT_EQ(fresh.checkTables(), before);
            continue;
        }
        ASSERT_EQ(fresh.run->runState, RunState::WentThrough) << fresh.runLog().back();
        std::map<std::string, Decimal> yearGross;
        std::map<std::string, Decimal> yearTax;
        for (const data::PRPRIORS::Record& row : fresh.allRows<data::PRPRIORS>()) {
            if (row.EmployeeID != HourlyEmployee || row.EarningsYear != 2024)
                continue;
            // Amounts are summed per state, so the test does not depend on how many year rows a
            // state has. A state without a row reads as zero from the map and fails the comparison
            // below.
            yearGross[row.STATEID.str()] += Decimal(row.YearGross);
            yearTax[row.STATEID.str()] += Decimal(row.YearStateWith);
        }
        EXPECT_EQ(yearGross["CA"], dec("400.00"));
        EXPECT_EQ(yearGross["AZ"], dec("200.00"));
        EXPECT_EQ(yearTax["CA"], dec("20.00"));
        EXPECT_EQ(yearTax["AZ"], dec("10.00"));
    }
}

} // namespace
} // namespace corlane::cormisc::testing
