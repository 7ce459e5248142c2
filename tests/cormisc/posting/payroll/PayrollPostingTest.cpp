// The payroll posting run end to end on the payroll test company: the hourly and the salaried
// employee's timesheets become checks with detail and deduction rows under the run's journal;
// Undo, a preview and a cancelled employee loop leave every table as it was; a routine's non-zero
// result rolls the run back; a tagged timesheet the run does not post stays in its batch with a
// run-log line; batch 12 is not batch 120; nothing tagged posts nothing; a tax year that cannot
// be read halts the run.

#include "PayrollPostingCompany.h"

#include "cordata/Company.h"
#include "cordata/StoreConnection.h"
#include "cordata/tables/CHECKLOG.h"
#include "cormisc/frame/editors/FieldEditors.h"
#include "runtime/Strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// The user who may finish with errors finishes the run and says the backup was made.
void finishWithErrors(PayrollPostingCompany& posting)
{
    posting.setFinishRight(MayFinishWithErrors);
    posting.port().expect(PayrollCompletedWithErrors, "Finish").expect("Did you backup prior to this posting?", "Yes");
}

// Runs `sql` on the company's store; answers "" when it ran, else what the store said.
std::string executeOnStore(PayrollPostingCompany& posting, const std::string& sql)
{
    std::string errorText;
    if (posting.session().company().store(data::Store::Company).execute(sql.c_str(), errorText) == 0)
        return "";
    return errorText.empty() ? "the store refused it" : errorText;
}

// The timesheet lines the company holds, counted by timesheet.
std::map<std::uint32_t, int> linesLeftByTimesheet(PayrollPostingCompany& posting)
{
    std::map<std::uint32_t, int> linesLeft;
    for (const data::PRTIMDET::Record& row : posting.allRows<data::PRTIMDET>())
        ++linesLeft[static_cast<std::uint32_t>(row.TimesheetID)];
    return linesLeft;
}

// The timesheets whose headers the company holds.
std::set<std::uint32_t> headersLeft(PayrollPostingCompany& posting)
{
    std::set<std::uint32_t> left;
    for (const data::PRTIMHD::Record& row : posting.allRows<data::PRTIMHD>())
        left.insert(row.TimesheetID);
    return left;
}

class PayrollPostingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        company.tag(PayrollBatch);
    }
    void TearDown() override { EXPECT_EQ(company.port().remaining(), 0u) << "questions the run did not ask"; }

    std::vector<data::PRTIMHD::Record> timesheetsOfBatch(const std::string& batch)
    {
        std::vector<data::PRTIMHD::Record> kept;
        for (const data::PRTIMHD::Record& row : company.allRows<data::PRTIMHD>())
            if (row.BatchID.str() == batch)
                kept.push_back(row);
        return kept;
    }

    PayrollPostingCompany company;
};

TEST_F(PayrollPostingTest, EachEmployeesTimesheetBecomesACheckWithItsDetailAndDeductionsUnderTheRunsJournal)
{
    company.setLastJournalNo(40);
    finishWithErrors(company); // the summary lines are not posted yet: a finished run has errors

    company.post();

    EXPECT_EQ(company.globals().POSTTYPE, PostType::Committed);
    const std::uint32_t journal = 41;
    EXPECT_EQ(company.lastJournalNo(), journal);
    ASSERT_EQ(company.checks().size(), 2u);
    for (const std::int32_t employee : {HourlyEmployee, SalariedEmployee}) {
        SCOPED_TRACE(employee);
        const data::PRTRANS::Record check = company.checkOf(employee);
        EXPECT_EQ(check.PostedJournalNo, static_cast<std::int32_t>(journal));
        EXPECT_EQ(check.FPPosted, 3);
        EXPECT_EQ(check.FPPOSTEDLABEL.str(), "P03");
        EXPECT_EQ(check.Paid, 0);
        EXPECT_GT(Decimal(check.GROSSPAY), Decimal(0));
        EXPECT_GT(Decimal(check.NETPAY), Decimal(0));
        EXPECT_LT(Decimal(check.NETPAY), Decimal(check.GROSSPAY));
        EXPECT_FALSE(company.rowsOfCheck<data::PRDETAIL>(check.TransID).empty());
    }
    const data::PRTRANS::Record hourly = company.checkOf(HourlyEmployee);
    const data::PRTRANS::Record salaried = company.checkOf(SalariedEmployee);
    std::vector<std::uint16_t> hourlyDeductions;
    for (const data::PRTDED::Record& row : company.rowsOfCheck<data::PRTDED>(hourly.TransID))
        hourlyDeductions.push_back(row.DedNumber);
    EXPECT_NE(std::find(hourlyDeductions.begin(), hourlyDeductions.end(), Retirement401K), hourlyDeductions.end());
    EXPECT_NE(std::find(hourlyDeductions.begin(), hourlyDeductions.end(), UnionDues), hourlyDeductions.end());
    std::vector<std::uint16_t> salariedDeductions;
    for (const data::PRTDED::Record& row : company.rowsOfCheck<data::PRTDED>(salaried.TransID))
        salariedDeductions.push_back(row.DedNumber);
    EXPECT_NE(std::find(salariedDeductions.begin(), salariedDeductions.end(), Garnishment), salariedDeductions.end());

    // The run's ledger lines all belong to its one journal.
    const std::vector<data::GLTRANS::Record> lines = company.journalLines();
    ASSERT_FALSE(lines.empty());
    for (const data::GLTRANS::Record& line : lines) {
        EXPECT_EQ(line.JournalNo, Decimal(static_cast<int>(journal)));
        EXPECT_EQ(line.JournalID.str(), "P/R");
    }
    // The posted timesheets left their ordinary batch, which keeps the day it was posted.
    EXPECT_TRUE(timesheetsOfBatch("1").empty());
    EXPECT_TRUE(company.allRows<data::PRTIMDET>().empty());
    ASSERT_EQ(company.allRows<data::PRBATCH>().size(), 1u);
    EXPECT_EQ(company.allRows<data::PRBATCH>().front().DatePosted, makeDate(11, 5, 2024));
    // Each employee was last paid in the run's period.
    for (const data::PREMP::Record& employee : company.allRows<data::PREMP>())
        EXPECT_EQ(employee.LastFPPosted, 3) << employee.EmployeeID;
    // The summary lines close the journal: it needs no adjustment but for the employer accruals
    // (their expense side), the one closing step not written yet.
    EXPECT_EQ(company.logged("Out of Balance").empty(), company.logged("Payroll accruals not handled").empty());
    EXPECT_TRUE(company.logged("Conflict Error").empty());
}

// The run's "P/R" journal: debits equal credits, the period balances moved by exactly its lines,
// the wages payable line holds the checks' net pay and each withholding line the checks' total.
TEST_F(PayrollPostingTest, TheRunsJournalBalancesAndTheLedgerBalancesFollowItsLines)
{
    company.setLastJournalNo(40);
    std::map<std::string, Decimal> before;
    for (const data::GLBAL::Record& row : company.allRows<data::GLBAL>())
        before[clip(row.AccountNumber.str()) + "|" + std::to_string(row.FiscalPeriod)] = row.Balance;
    finishWithErrors(company);

    company.post();

    ASSERT_EQ(company.globals().POSTTYPE, PostType::Committed);
    Decimal debits;
    Decimal credits;
    std::map<std::string, Decimal> moved;
    std::map<std::string, Decimal> byDescription;
    for (const data::GLTRANS::Record& line : company.journalLines()) {
        EXPECT_EQ(line.JournalID.str(), "P/R") << line.Description.str();
        EXPECT_EQ(line.JournalNo, Decimal(41)) << line.Description.str();
        const bool debit = line.CreditDebit.str() == "D";
        (debit ? debits : credits) += Decimal(line.Amount);
        const Decimal signedAmount = debit ? Decimal(line.Amount) : -Decimal(line.Amount);
        moved[clip(line.AccountNumber.str()) + "|" + std::to_string(Decimal(line.FiscalPeriod).toInt())] += signedAmount;
        byDescription[clip(line.Description.str())] -= signedAmount;
    }
    EXPECT_GT(debits, Decimal(0));
    EXPECT_EQ(debits, credits);
    for (const data::GLBAL::Record& row : company.allRows<data::GLBAL>()) {
        const std::string key = clip(row.AccountNumber.str()) + "|" + std::to_string(row.FiscalPeriod);
        EXPECT_EQ(Decimal(row.Balance) - before[key], moved[key]) << key;
    }

    Decimal net;
    Decimal federal;
    Decimal socialSecurity;
    Decimal medicare;
    for (const data::PRTRANS::Record& check : company.checks()) {
        net += Decimal(check.NETPAY);
        federal += Decimal(check.FEDERAL);
        socialSecurity += Decimal(check.SSWITHHELD);
        medicare += Decimal(check.MCWITHHELD);
    }
    EXPECT_GT(net, Decimal(0));
    EXPECT_EQ(byDescription["Wages Payable"], net);
    EXPECT_EQ(byDescription["Federal Withholdings"], federal);
    EXPECT_EQ(byDescription["Soc. Sec. Deductions"], socialSecurity);
    EXPECT_EQ(byDescription["Medicare Deductions"], medicare);
    EXPECT_TRUE(company.logged("GLTrans Write Error").empty());
    // The employer accruals (their expense side) are the one closing step not written yet: only
    // while it is left undone may the journal need the Missing Accounts adjustment.
    EXPECT_EQ(company.logged("Out of Balance").empty(), company.logged("Payroll accruals not handled").empty());
}

// A run whose lines do not balance (here the ledger refuses its wages payable line) says so in
// the run log and balances on the Missing Accounts account, under the run's journal number: the
// larger of SYS:LastJournalNo + 1 and the highest journal number in the ledger + 1.
TEST_F(PayrollPostingTest, AnUnbalancedRunIsLoggedAndBalancedOnMissingAccountsUnderItsJournal)
{
    struct Case {
        const char* name;
        std::uint32_t lastJournalNo;
        int highestInLedger; // 0: no earlier line
        int journal;
    };
    for (const Case& c : {Case{"setup number", 40, 0, 41}, Case{"ledger ahead of the setup", 40, 57, 58},
                          Case{"setup ahead of the ledger", 60, 57, 61}}) {
        SCOPED_TRACE(c.name);
        PayrollPostingCompany posting;
        posting.tag(PayrollBatch);
        posting.setLastJournalNo(c.lastJournalNo);
        if (c.highestInLedger != 0)
            posting.addHistoryLine(1, c.highestInLedger, "1010", "D", "0.00");
        posting.refuseInserts(data::GLTRANS::def(), "NEW.Description = 'Wages Payable'");
        finishWithErrors(posting);

        posting.post();

        ASSERT_EQ(posting.globals().POSTTYPE, PostType::Committed);
        // The balance of the run's other lines: debits exceed credits once the wages payable
        // credit is missing.
        Decimal balance;
        std::vector<data::GLTRANS::Record> adjustments;
        for (const data::GLTRANS::Record& line : posting.journalLines()) {
            if (Decimal(line.JournalNo) != Decimal(c.journal))
                continue;
            EXPECT_NE(line.Description.str(), "Wages Payable");
            if (line.Description.str() == "Out of Balance Posting Adjustment")
                adjustments.push_back(line);
            else
                balance += line.CreditDebit.str() == "D" ? Decimal(line.Amount) : -Decimal(line.Amount);
        }
        ASSERT_GT(balance, Decimal(0));
        const std::vector<std::string> errors = posting.logged("ERROR: P/R Out of Balance Posting! Running Balance = ");
        ASSERT_EQ(errors.size(), 1u);
        const std::string shown = clip(EDITCURRENCY(balance.toDouble(), "Amount", "", posting.globals().GLO_CURRENCY).str());
        EXPECT_EQ(errors[0].substr(errors[0].size() - shown.size()), shown) << errors[0];
        ASSERT_EQ(adjustments.size(), 1u);
        EXPECT_EQ(adjustments[0].AccountNumber.str(), MissingAccount);
        EXPECT_EQ(adjustments[0].CreditDebit.str(), "C");
        EXPECT_EQ(Decimal(adjustments[0].Amount), balance);
        EXPECT_EQ(adjustments[0].JournalID.str(), "P/R");
        EXPECT_EQ(posting.lastJournalNo(), static_cast<std::uint32_t>(c.journal));
        EXPECT_EQ(posting.port().remaining(), 0u);
    }
}

TEST_F(PayrollPostingTest, UndoAPreviewAndACancelLeaveEveryTableAsItWas)
{
    struct Case {
        const char* name;
        std::uint8_t preview;
        int stopAt; // the stop request comes at this check (0 none, -1 the last timesheet, -2 the last
                    // summary row, the last time a run that goes through looks)
        const char* caption; // of the cancel question
    };
    // The employee loop asks after its last timesheet, when both checks are written.
    PayrollPostingCompany probe;
    probe.tag(PayrollBatch);
    probe.leaveEarlierWeekToDate();
    probe.port().expect(PayrollCompletedWithErrors, "Undo");
    probe.post();
    // After the last timesheet the summary lines look once per state, locality, deduction and
    // fringe row.
    const int summaryRows = static_cast<int>(probe.allRows<data::PRSTATE>().size() + probe.allRows<data::PRLOCAL>().size() +
                                             probe.allRows<data::PRDED>().size() + probe.allRows<data::PRFRINGE>().size());
    const int afterLastSummaryRow = probe.stopChecks;
    const int afterLastTimesheet = afterLastSummaryRow - summaryRows;

    for (const Case& c : {Case{"Undo", 0, 0, ""}, Case{"Preview", 1, 0, ""},
                          Case{"CancelWhileCounting", 0, 1, "Exit Posting Process"},
                          Case{"CancelInTheWeekToDateReset", 0, 3, "(5) Exit Posting Process"},
                          Case{"CancelInTheEmployeeLoop", 0, -1, "(8) Exit Posting Process"},
                          Case{"CancelInTheSummaryLines", 0, -2, "(5) Exit Posting Process"}}) {
        SCOPED_TRACE(c.name);
        PayrollPostingCompany posting;
        posting.tag(PayrollBatch);
        posting.leaveEarlierWeekToDate();
        posting.module.PreviewMode = c.preview;
        const std::vector<std::string> before = posting.payrollTables();
        if (c.stopAt != 0) {
            posting.stopAtCheck = c.stopAt == -1 ? afterLastTimesheet : c.stopAt == -2 ? afterLastSummaryRow : c.stopAt;
            posting.port().expect("Do you wish to cancel the posting?", "Yes").expect(PayrollHalted, 1);
        } else {
            posting.port().expect(c.preview != 0 ? "Payroll posting preview is completed."
                                                 : PayrollCompletedWithErrors,
                                  "Undo");
        }

        posting.post();

        EXPECT_EQ(posting.payrollTables(), before);
        EXPECT_EQ(posting.globals().POSTTYPE, PostType::NotCommitted);
        EXPECT_EQ(posting.port().remaining(), 0u);
        if (c.stopAt != 0) {
            EXPECT_EQ(posting.port().shown().front().caption, c.caption);
            EXPECT_EQ(posting.run->runState, RunState::Stopped);
        }
    }
}

// Local tax written on a hand check that no pay line of a locality takes has no account to go
// to: it is credited to the Missing Accounts account, where it is found, and the journal balances.
TEST_F(PayrollPostingTest, AHandChecksLocalTaxWithoutALocalityWaitsOnMissingAccounts)
{
    struct Case {
        const char* local;
        std::vector<std::string> expected;
    };
    for (const Case& c : {Case{"0", {}}, Case{"5.00", {"9999 C 5.00"}}}) {
        SCOPED_TRACE(c.local);
        PayrollPostingCompany posting;
        posting.tag(PayrollBatch);
        const std::uint32_t handCheck = posting.addTimesheet(PayrollBatch, SalariedEmployee);
        data::Table<data::PRTIMHD>& headers = posting.session().access<data::PRTIMHD>();
        headers.rec().CheckType = "H";
        headers.rec().HandCheckNo = "5001";
        headers.rec().CheckDate = makeDate(11, 1, 2024);
        headers.rec().NetPay = dec("400.00") - dec(c.local);
        headers.rec().FederalWH = dec("100.00");
        headers.rec().LocalWH = dec(c.local);
        ASSERT_EQ(headers.tryUpdate(), 0);
        TimesheetLine pay;
        pay.kind = 2;
        pay.detailType = "G/L Account";
        pay.description = "Hand pay";
        pay.account = "6010";
        pay.amount = "500.00";
        pay.date = makeDate(10, 30, 2024);
        posting.addLine(handCheck, SalariedEmployee, pay);
        finishWithErrors(posting);

        posting.post();

        std::vector<std::string> missing;
        for (const data::GLTRANS::Record& line : posting.journalLines())
            if (line.Description.str() == "Missing Accounts")
                missing.push_back(line.AccountNumber.str() + " " + line.CreditDebit.str() + " " +
                                  Decimal(line.Amount).toString(2));
        EXPECT_EQ(missing, c.expected);
        EXPECT_TRUE(posting.logged("Out of Balance").empty());
    }
}

TEST(PayrollPostingFunds, TheHandChecksNetPayMovesFromTheFundSourceWhenTheCompanyTransfersFunds)
{
    struct Case {
        const char* name;
        std::uint8_t transfer;
        std::vector<std::string> lines;
    };
    for (const Case& c : {Case{"NoTransfer", 0, {}},
                          Case{"Transfer", 1, {"1020 C 400.00 Funds Transfer", "1010 D 400.00 Funds Transfer"}}}) {
        SCOPED_TRACE(c.name);
        PayrollPostingCompany posting;
        posting.addAccount("1020", "Payroll fund");
        posting.addBalances("1020");
        posting.changeSetup([&](data::SYSTEMS::Record& setup) {
            setup.PRFundTransfer = c.transfer;
            setup.PRFundSource = "1020";
        });
        posting.addBatch(4, "Hand checks");
        const std::uint32_t handCheck = posting.addTimesheet(4, SalariedEmployee);
        data::Table<data::PRTIMHD>& headers = posting.session().access<data::PRTIMHD>();
        headers.rec().CheckType = "H";
        headers.rec().HandCheckNo = "5002";
        headers.rec().CheckDate = makeDate(11, 1, 2024);
        headers.rec().NetPay = dec("400.00");
        headers.rec().FederalWH = dec("100.00");
        ASSERT_EQ(headers.tryUpdate(), 0);
        TimesheetLine pay;
        pay.kind = 2;
        pay.detailType = "G/L Account";
        pay.description = "Hand pay";
        pay.account = "6010";
        pay.amount = "500.00";
        pay.date = makeDate(10, 30, 2024);
        posting.addLine(handCheck, SalariedEmployee, pay);
        posting.tag(4);
        // The one line of its run log is the pay computation's warning on the state's FUTA credit.
        posting.port().expect(PayrollCompletedWithWarning, "Finish");

        posting.post();

        std::vector<std::string> transfers;
        for (const data::GLTRANS::Record& line : posting.journalLines())
            if (line.Description.str() == "Funds Transfer")
                transfers.push_back(line.AccountNumber.str() + " " + line.CreditDebit.str() + " " +
                                    Decimal(line.Amount).toString() + " " + line.Description.str());
        EXPECT_EQ(transfers, c.lines);
        EXPECT_EQ(posting.port().remaining(), 0u);
    }
}

TEST_F(PayrollPostingTest, TheWeekToDateFiguresOfAnEarlierRunStartOverFromZero)
{
    company.leaveEarlierWeekToDate();
    finishWithErrors(company);

    company.post();

    const std::vector<data::PRFRINGE::Record> fringes = company.allRows<data::PRFRINGE>();
    ASSERT_EQ(fringes.size(), 1u);
    EXPECT_EQ(Decimal(fringes.front().WTDAmount), Decimal(0));
    const data::PRTRANS::Record hourly = company.checkOf(HourlyEmployee);
    const data::PRTRANS::Record salaried = company.checkOf(SalariedEmployee);
    for (const data::PRSTATE::Record& state : company.allRows<data::PRSTATE>()) {
        if (state.StateID.str() != "CA")
            continue;
        // Only this run's withholding: both checks withhold California tax.
        EXPECT_EQ(Decimal::fromDouble(state.StateWithTotal, 2), Decimal(hourly.State) + Decimal(salaried.State));
    }
    for (const data::PRLOCAL::Record& locality : company.allRows<data::PRLOCAL>())
        EXPECT_EQ(Decimal(locality.WithheldTotal), Decimal(hourly.Local) + Decimal(salaried.Local));
    Decimal deducted;
    for (const data::PRTDED::Record& row : company.rowsOfCheck<data::PRTDED>(hourly.TransID))
        if (row.DedNumber == Retirement401K)
            deducted += Decimal(row.Amount);
    for (const data::PREMPD::Record& row : company.allRows<data::PREMPD>()) {
        if (row.EmployeeID == HourlyEmployee && row.DedNumber == Retirement401K) {
            EXPECT_EQ(Decimal(row.WTDAmount), deducted);
        }
    }
}

TEST_F(PayrollPostingTest, AHandCheckBecomesAPaidCheckOfItsOwnBesideTheEmployeesComputedCheck)
{
    const std::uint32_t handCheck = company.addTimesheet(PayrollBatch, SalariedEmployee);
    data::Table<data::PRTIMHD>& headers = company.session().access<data::PRTIMHD>();
    headers.rec().CheckType = "H";
    headers.rec().HandCheckNo = "5001";
    headers.rec().CheckDate = makeDate(11, 1, 2024);
    headers.rec().NetPay = dec("400.00");
    headers.rec().FederalWH = dec("100.00");
    ASSERT_EQ(headers.tryUpdate(), 0);
    TimesheetLine pay;
    pay.kind = 2;
    pay.detailType = "G/L Account";
    pay.description = "Hand pay";
    pay.account = "6010";
    pay.amount = "500.00";
    pay.date = makeDate(10, 30, 2024);
    company.addLine(handCheck, SalariedEmployee, pay);
    finishWithErrors(company);

    company.post();

    std::vector<data::PRTRANS::Record> salaried;
    for (const data::PRTRANS::Record& check : company.checks())
        if (check.EmployeeID == static_cast<std::uint32_t>(SalariedEmployee))
            salaried.push_back(check);
    ASSERT_EQ(salaried.size(), 2u);
    // The computed check first, then the hand check in a row of its own.
    EXPECT_EQ(salaried[0].Paid, 0);
    EXPECT_LT(salaried[0].TransID, salaried[1].TransID);
    EXPECT_EQ(salaried[1].Paid, 1);
    EXPECT_EQ(salaried[1].CHECKNO.str(), "5001");
    EXPECT_EQ(Decimal(salaried[1].NETPAY), dec("400.00"));
    EXPECT_EQ(salaried[1].FPPOSTEDLABEL.str(), "P03");
    EXPECT_EQ(salaried[1].PostedJournalNo, salaried[0].PostedJournalNo);
    std::vector<std::string> handCheckLines;
    for (const data::GLTRANS::Record& line : company.journalLines())
        if (line.Description.str() == "Handcheck")
            handCheckLines.push_back(line.AccountNumber.str() + " " + line.CreditDebit.str() + " " +
                                     Decimal(line.Amount).toString());
    // Its pay is charged to its line's account and its net pay leaves the payroll checking
    // account.
    EXPECT_EQ(handCheckLines, (std::vector<std::string>{"6010 D 500.00", "1010 C 400.00"}));
    EXPECT_EQ(company.allRows<data::PRTIMHD>().size(), 0u);
}

// A line of `hours` regular hours at 30.00 on job 2701, cost code 01-100L.
TimesheetLine jobLine(const char* hours)
{
    TimesheetLine line;
    line.regularHours = hours;
    line.regularRate = 30;
    line.job = "2701";
    line.costCode = "01-100L";
    return line;
}

// A timesheet of `lines` copies of `line` for the employee in the batch; answers its id.
std::uint32_t addTimesheetOfLines(PayrollPostingCompany& posting, std::uint16_t batch, std::int32_t employee,
                                  int lines, const TimesheetLine& line)
{
    const std::uint32_t id = posting.addTimesheet(batch, employee);
    for (int added = 0; added < lines; ++added)
        posting.addLine(id, employee, line);
    return id;
}

TEST(PayrollPostingBatches, ATaggedBatchWithoutItsBatchRowIsKeptWithAnErrorLine)
{
    PayrollPostingCompany posting;
    const TimesheetLine line = jobLine("8.00");
    const std::uint32_t timesheet = posting.addTimesheet(9, HourlyEmployee);
    posting.addLine(timesheet, HourlyEmployee, line);
    posting.tag(9);
    finishWithErrors(posting);

    posting.post();

    EXPECT_EQ(posting.logged("PRBatchAdj - batch 9 kept as it is").size(), 1u);
    std::vector<std::uint32_t> kept;
    for (const data::PRTIMHD::Record& row : posting.allRows<data::PRTIMHD>())
        kept.push_back(row.TimesheetID);
    EXPECT_NE(std::find(kept.begin(), kept.end(), timesheet), kept.end());
    EXPECT_EQ(posting.port().remaining(), 0u);
}

TEST_F(PayrollPostingTest, ARoutineThatAnswersANonZeroResultRollsTheRunBack)
{
    const std::vector<std::string> before = company.payrollTables();
    payroll::PassTwoRoutines failing = payroll::lineDistributionRoutines();
    failing.PRdetail2 = [](payroll::PayrollRun&) -> std::uint8_t { return 1; };
    company.port().expect(std::string("PRdetail stopped the posting.|") + PayrollHalted, 1);

    company.post(&failing);

    EXPECT_EQ(company.run->runState, RunState::Stopped);
    EXPECT_EQ(company.logged("PRdetail stopped the posting, result 1").size(), 1u);
    EXPECT_EQ(company.payrollTables(), before);
    EXPECT_EQ(company.globals().POSTTYPE, PostType::NotCommitted);
}

TEST_F(PayrollPostingTest, ATaggedTimesheetTheRunDoesNotPostStaysInItsBatchWithARunLogLine)
{
    struct Case {
        const char* name;
        const char* kind;
        bool withLine;
        const char* why;
    };
    for (const Case& c : {Case{"CheckVoidRequest", "V", true, "its void request was refused"},
                          Case{"TimesheetVoidRequest", "S", false, "its void request was refused"},
                          Case{"NoLines", "T", false, "it was not posted"}}) {
        SCOPED_TRACE(c.name);
        PayrollPostingCompany posting;
        posting.tag(PayrollBatch);
        const std::uint32_t left = posting.addTimesheet(PayrollBatch, HourlyEmployee);
        data::Table<data::PRTIMHD>& headers = posting.session().access<data::PRTIMHD>();
        headers.rec().CheckType = c.kind;
        ASSERT_EQ(headers.tryUpdate(), 0);
        if (c.withLine) {
            TimesheetLine line;
            line.regularHours = "1.00";
            line.regularRate = 10;
            line.job = "2701";
            line.costCode = "01-100L";
            posting.addLine(left, HourlyEmployee, line);
        }
        finishWithErrors(posting);

        posting.post();

        std::vector<std::uint32_t> stayed;
        for (const data::PRTIMHD::Record& row : posting.allRows<data::PRTIMHD>())
            stayed.push_back(row.TimesheetID);
        EXPECT_EQ(stayed, std::vector<std::uint32_t>{left});
        EXPECT_EQ(posting.logged("Timesheet " + std::to_string(left) + " of Emp#" + std::to_string(HourlyEmployee) +
                                 " stays in batch 1: " + c.why)
                      .size(),
                  1u);
        EXPECT_EQ(posting.checks().size(), 2u);
        EXPECT_EQ(posting.port().remaining(), 0u);
    }
}

// A timesheet of an employee the company does not have makes no check: it stays in its batch,
// the run log says why, and the run's journal needs no balancing line.
TEST(PayrollPostingBatches, ATimesheetWhoseEmployeeDoesNotExistIsNotComputedAndStays)
{
    constexpr std::int32_t NoSuchEmployee = 999;
    PayrollPostingCompany posting;
    posting.tag(PayrollBatch);
    const std::uint32_t left = posting.addTimesheet(PayrollBatch, NoSuchEmployee);
    posting.addLine(left, NoSuchEmployee, jobLine("8.00"));
    finishWithErrors(posting);

    posting.post();

    std::vector<std::uint32_t> stayed;
    for (const data::PRTIMHD::Record& row : posting.allRows<data::PRTIMHD>())
        stayed.push_back(row.TimesheetID);
    EXPECT_EQ(stayed, std::vector<std::uint32_t>{left});
    EXPECT_EQ(linesLeftByTimesheet(posting), (std::map<std::uint32_t, int>{{left, 1}}));
    const std::string employee = std::to_string(NoSuchEmployee);
    EXPECT_EQ(posting.logged("PREmp Read Error35, PRposting07 - Emp#" + employee).size(), 1u);
    EXPECT_EQ(posting.logged("Timesheet " + std::to_string(left) + " of Emp#" + employee +
                             " stays in batch 1: its employee does not exist")
                  .size(),
              1u);
    ASSERT_EQ(posting.checks().size(), 2u);
    for (const data::PRTRANS::Record& check : posting.checks())
        EXPECT_NE(check.EmployeeID, static_cast<std::uint32_t>(NoSuchEmployee));
    EXPECT_TRUE(posting.logged("PRdetail01").empty());
    EXPECT_EQ(posting.logged("Out of Balance").empty(), posting.logged("Payroll accruals not handled").empty());
    EXPECT_EQ(posting.port().remaining(), 0u);
}

// Batches 12 and 120 with a timesheet of one line each: the hourly employee's in 12, the salaried
// employee's in 120. Answers the two timesheets' ids.
std::pair<std::uint32_t, std::uint32_t> addBatches12And120(PayrollPostingCompany& posting)
{
    posting.addBatch(12, "Twelve");
    posting.addBatch(120, "One hundred twenty");
    const TimesheetLine line = jobLine("8.00");
    const std::uint32_t twelve = posting.addTimesheet(12, HourlyEmployee);
    posting.addLine(twelve, HourlyEmployee, line);
    const std::uint32_t hundredTwenty = posting.addTimesheet(120, SalariedEmployee);
    posting.addLine(hundredTwenty, SalariedEmployee, line);
    return {twelve, hundredTwenty};
}

// The clean-up looks for hand-check deduction rows only while the table holds any: the rows of a
// posted timesheet go with it, those of a timesheet of another batch stay.
TEST(PayrollPostingBatches, TheHandCheckRowsOfAPostedTimesheetGoAndThoseOfAnotherBatchStay)
{
    PayrollPostingCompany posting;
    const auto [twelve, hundredTwenty] = addBatches12And120(posting);
    data::Table<data::PRHCKDET>& entered = posting.session().access<data::PRHCKDET>();
    ASSERT_EQ(entered.tryOpen(), 0);
    for (const std::uint32_t timesheet : {twelve, hundredTwenty, twelve}) {
        entered.clear();
        ASSERT_EQ(entered.tryPrimeAutoInc(), 0);
        entered.rec().TimesheetID = static_cast<std::int32_t>(timesheet);
        ASSERT_EQ(entered.tryInsert(), 0);
    }
    posting.tag(12);
    finishWithErrors(posting);

    posting.post();

    std::vector<std::int32_t> left;
    for (const data::PRHCKDET::Record& row : posting.allRows<data::PRHCKDET>())
        left.push_back(row.TimesheetID);
    EXPECT_EQ(left, (std::vector<std::int32_t>{static_cast<std::int32_t>(hundredTwenty)}));
    EXPECT_EQ(posting.port().remaining(), 0u);
}

TEST(PayrollPostingBatches, Batch12LeavesTheTimesheetsOfBatch120Alone)
{
    PayrollPostingCompany posting;
    const auto [twelve, hundredTwenty] = addBatches12And120(posting);
    posting.tag(12);
    finishWithErrors(posting);

    posting.post();

    ASSERT_EQ(posting.checks().size(), 1u);
    EXPECT_EQ(posting.checks().front().EmployeeID, static_cast<std::uint32_t>(HourlyEmployee));
    std::vector<std::uint32_t> left;
    for (const data::PRTIMHD::Record& row : posting.allRows<data::PRTIMHD>())
        left.push_back(row.TimesheetID);
    EXPECT_EQ(left, (std::vector<std::uint32_t>{posting.hourlyTimesheet, posting.salariedTimesheet, hundredTwenty}));
    EXPECT_EQ(posting.allRows<data::PRTIMDET>().size(), 11u);
    EXPECT_EQ(posting.port().remaining(), 0u);
}

// The lines of the posted timesheets of batch 12 go in walks over runs of close timesheet ids:
// the lines of a timesheet of batch 120 and of a refused void request of batch 12 that lie between
// them stay, whatever the order the timesheets were added in, and with enough lines to the
// timesheet that a walk reads them over several pages.
TEST(PayrollPostingBatches, TheLinesOfTheTimesheetsBetweenThePostedOnesStay)
{
    struct Case {
        const char* name;
        int linesEach;
        bool voidRequestFirst; // the void request added before the posted timesheets, else between
    };
    for (const Case& c : {Case{"OneLineEach", 1, false}, Case{"ManyLinesEach", 40, false},
                          Case{"VoidRequestFirst", 40, true}}) {
        SCOPED_TRACE(c.name);
        PayrollPostingCompany posting;
        posting.addBatch(12, "Twelve");
        posting.addBatch(120, "One hundred twenty");
        const TimesheetLine line = jobLine("1.00");
        const auto addTimesheet = [&](std::uint16_t batch, std::int32_t employee, int lines) {
            return addTimesheetOfLines(posting, batch, employee, lines, line);
        };
        const auto addVoidRequest = [&] {
            const std::uint32_t id = posting.addTimesheet(12, HourlyEmployee);
            data::Table<data::PRTIMHD>& headers = posting.session().access<data::PRTIMHD>();
            headers.rec().CheckType = "V";
            EXPECT_EQ(headers.tryUpdate(), 0);
            posting.addLine(id, HourlyEmployee, line);
            return id;
        };
        const std::uint32_t refusedFirst = c.voidRequestFirst ? addVoidRequest() : 0;
        const std::uint32_t first = addTimesheet(12, HourlyEmployee, c.linesEach);
        const std::uint32_t other = addTimesheet(120, SalariedEmployee, c.linesEach);
        const std::uint32_t refused = c.voidRequestFirst ? refusedFirst : addVoidRequest();
        const std::uint32_t last = addTimesheet(12, HourlyEmployee, c.linesEach);
        posting.tag(12);
        finishWithErrors(posting);

        posting.post();

        std::map<std::uint32_t, int> linesLeft = linesLeftByTimesheet(posting);
        EXPECT_EQ(linesLeft.count(first), 0u);
        EXPECT_EQ(linesLeft.count(last), 0u);
        EXPECT_EQ(linesLeft[other], c.linesEach);
        EXPECT_EQ(linesLeft[refused], 1);
        const std::set<std::uint32_t> headers = headersLeft(posting);
        EXPECT_EQ(headers.count(first) + headers.count(last), 0u);
        EXPECT_EQ(headers.count(other) + headers.count(refused), 2u);
        EXPECT_EQ(posting.logged("Timesheet " + std::to_string(refused) + " of Emp#" + std::to_string(HourlyEmployee) +
                                 " stays in batch 12: its void request was refused")
                      .size(),
                  1u);
        EXPECT_EQ(posting.port().remaining(), 0u);
    }
}

// A header the clean-up walked is changed behind the run while its lines go (a trigger on the
// lines, which the run's own writes do not see): the clean-up removes the header as the table then
// holds it, or logs why it cannot, and leaves the other posted header of the batch removed.
TEST(PayrollPostingBatches, AHeaderChangedBehindTheRunWhileItsLinesGoIsRemovedAsTheTableHoldsIt)
{
    struct Case {
        const char* name;
        const char* trigger; // %1: the timesheet changed behind the run
        bool headerLeft;
        const char* logged;  // the one error line expected, empty for none
    };
    const Case cases[] = {
        {"RemovedMeanwhile",
         "CREATE TRIGGER behind AFTER DELETE ON PRTIMDET WHEN old.TimesheetID = %1 BEGIN "
         "DELETE FROM PRTIMHD WHERE TimesheetID = %1; END",
         false, "PRTimHd Delete Error35, PRBatchAdj05 - PRTH:BatchID="},
        {"MovedToAnotherRowMeanwhile",
         "CREATE TRIGGER behind AFTER DELETE ON PRTIMDET WHEN old.TimesheetID = %1 BEGIN "
         "UPDATE PRTIMHD SET rowid = rowid + 100000 WHERE TimesheetID = %1; END",
         false, ""},
        {"RewrittenMeanwhile",
         "CREATE TRIGGER behind AFTER DELETE ON PRTIMDET WHEN old.TimesheetID = %1 BEGIN "
         "UPDATE PRTIMHD SET PeriodFlag = PeriodFlag + 1 WHERE TimesheetID = %1; END",
         false, ""},
        {"RefusedItsRemoval",
         "CREATE TRIGGER behind BEFORE DELETE ON PRTIMHD WHEN old.TimesheetID = %1 BEGIN "
         "SELECT RAISE(ABORT, 'refused'); END",
         true, "PRBatchAdj05 - PRTH:BatchID="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PayrollPostingCompany posting;
        posting.addBatch(12, "Twelve");
        const TimesheetLine line = jobLine("1.00");
        const std::uint32_t changed = posting.addTimesheet(12, HourlyEmployee);
        posting.addLine(changed, HourlyEmployee, line);
        posting.addLine(changed, HourlyEmployee, line);
        const std::uint32_t other = posting.addTimesheet(12, SalariedEmployee);
        posting.addLine(other, SalariedEmployee, line);
        std::string trigger = c.trigger;
        for (std::size_t at = trigger.find("%1"); at != std::string::npos; at = trigger.find("%1"))
            trigger.replace(at, 2, std::to_string(changed));
        ASSERT_EQ(executeOnStore(posting, trigger), "");
        posting.tag(12);
        finishWithErrors(posting);

        posting.post();

        const std::set<std::uint32_t> headers = headersLeft(posting);
        EXPECT_EQ(headers.count(changed), c.headerLeft ? 1u : 0u);
        EXPECT_EQ(headers.count(other), 0u);
        for (const data::PRTIMDET::Record& row : posting.allRows<data::PRTIMDET>())
            EXPECT_NE(static_cast<std::uint32_t>(row.TimesheetID), other);
        const std::vector<std::string> errors = posting.logged("PRTimHd Delete Error");
        if (*c.logged == '\0') {
            EXPECT_TRUE(errors.empty());
        } else {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors.front().find(c.logged), std::string::npos) << errors.front();
            EXPECT_NE(errors.front().find("PRTH:TimesheetID=" + std::to_string(changed)), std::string::npos)
                << errors.front();
        }
        EXPECT_EQ(posting.port().remaining(), 0u);
    }
}

// The lines of a posted timesheet change behind the run once its pass 1 has walked them (a
// trigger on the check's detail rows, which the run's own writes do not see): the clean-up takes
// the lines the table then holds, not those the walk met. The employee's other timesheet of the
// batch, unchanged, loses its lines too; the timesheet of batch 120 keeps its own and any line
// moved to it.
TEST(PayrollPostingBatches, TheLinesOfAPostedTimesheetChangedAfterItsWalkGoAsTheTableHoldsThem)
{
    struct Case {
        const char* name;
        const char* change; // %A: the changed timesheet, %O: the timesheet of batch 120
        int linesMovedToOther;
    };
    const Case cases[] = {
        {"NothingChanged", "SELECT 1;", 0},
        {"LineAdded", "INSERT INTO PRTIMDET (TimesheetID, DetailID, EmployeeID) VALUES (%A, 999, %E);", 0},
        {"LineRemoved",
         "DELETE FROM PRTIMDET WHERE rowid = (SELECT min(rowid) FROM PRTIMDET WHERE TimesheetID = %A);", 0},
        {"LineMovedToAnotherBatch",
         "UPDATE PRTIMDET SET TimesheetID = %O WHERE rowid = (SELECT min(rowid) FROM PRTIMDET WHERE TimesheetID = %A);",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PayrollPostingCompany posting;
        posting.addBatch(12, "Twelve");
        posting.addBatch(120, "One hundred twenty");
        const TimesheetLine line = jobLine("1.00");
        const auto addTimesheet = [&](std::uint16_t batch, std::int32_t employee, int lines) {
            return addTimesheetOfLines(posting, batch, employee, lines, line);
        };
        const std::uint32_t changed = addTimesheet(12, HourlyEmployee, 3);
        const std::uint32_t second = addTimesheet(12, HourlyEmployee, 2);
        const std::uint32_t other = addTimesheet(120, SalariedEmployee, 1);
        std::string change = c.change;
        const std::pair<const char*, std::string> values[] = {
            {"%A", std::to_string(changed)}, {"%O", std::to_string(other)}, {"%E", std::to_string(HourlyEmployee)}};
        for (const auto& [name, value] : values)
            for (std::size_t at = change.find(name); at != std::string::npos; at = change.find(name))
                change.replace(at, 2, value);
        // Once, at the first detail row the run writes.
        const std::string trigger = "CREATE TABLE behind_done (x); CREATE TRIGGER behind AFTER INSERT ON PRDETAIL "
                                    "WHEN NOT EXISTS (SELECT 1 FROM behind_done) BEGIN INSERT INTO behind_done "
                                    "VALUES (1); " +
                                    change + " END";
        ASSERT_EQ(executeOnStore(posting, trigger), "");
        posting.tag(12);
        finishWithErrors(posting);

        posting.post();

        std::map<std::uint32_t, int> linesLeft = linesLeftByTimesheet(posting);
        EXPECT_EQ(linesLeft.count(changed), 0u);
        EXPECT_EQ(linesLeft.count(second), 0u);
        EXPECT_EQ(linesLeft[other], 1 + c.linesMovedToOther);
        const std::set<std::uint32_t> headers = headersLeft(posting);
        EXPECT_EQ(headers.count(changed) + headers.count(second), 0u);
        EXPECT_EQ(headers.count(other), 1u);
        EXPECT_TRUE(posting.logged("Delete Error").empty());
        EXPECT_EQ(posting.port().remaining(), 0u);
    }
}

// A line the store refuses to remove stays, and so does its timesheet's header, with one error
// line; the employee's other timesheet of the batch is emptied.
TEST(PayrollPostingBatches, ALineThatCannotBeRemovedKeepsItsTimesheetWithAnErrorLine)
{
    PayrollPostingCompany posting;
    posting.addBatch(12, "Twelve");
    const TimesheetLine line = jobLine("1.00");
    const std::uint32_t refused = addTimesheetOfLines(posting, 12, HourlyEmployee, 3, line);
    const std::uint32_t second = posting.addTimesheet(12, HourlyEmployee);
    posting.addLine(second, HourlyEmployee, line);
    // The timesheet's last line is refused.
    const std::string trigger = "CREATE TRIGGER refuse BEFORE DELETE ON PRTIMDET WHEN old.TimesheetID = " +
                                std::to_string(refused) + " AND old.DetailID = (SELECT max(DetailID) FROM PRTIMDET " +
                                "WHERE TimesheetID = " + std::to_string(refused) +
                                ") BEGIN SELECT RAISE(ABORT, 'refused'); END";
    ASSERT_EQ(executeOnStore(posting, trigger), "");
    posting.tag(12);
    finishWithErrors(posting);

    posting.post();

    std::map<std::uint32_t, int> linesLeft = linesLeftByTimesheet(posting);
    EXPECT_EQ(linesLeft[refused], 1);
    EXPECT_EQ(linesLeft.count(second), 0u);
    const std::set<std::uint32_t> headers = headersLeft(posting);
    EXPECT_EQ(headers.count(refused), 1u);
    EXPECT_EQ(headers.count(second), 0u);
    const std::vector<std::string> errors = posting.logged("PRTimDet Delete Error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find(", PRBatchAdj04 - PRTH:BatchID="), std::string::npos) << errors.front();
    EXPECT_NE(errors.front().find("PRTH:TimesheetID=" + std::to_string(refused)), std::string::npos) << errors.front();
    EXPECT_TRUE(posting.logged("PRTimHd Delete Error").empty());
    EXPECT_EQ(posting.port().remaining(), 0u);
}

TEST(PayrollPostingBatches, ARepeatingBatchKeepsItsTimesheetsWithoutTheirCommissionLines)
{
    PayrollPostingCompany posting;
    posting.addBatch(7, "Weekly crew");
    data::Table<data::PRBATCH>& batches = posting.session().access<data::PRBATCH>();
    batches.rec().Repeating = 1;
    ASSERT_EQ(batches.tryUpdate(), 0);
    const TimesheetLine line = jobLine("8.00");
    const std::uint32_t timesheet = posting.addTimesheet(7, HourlyEmployee);
    data::Table<data::PRTIMHD>& headers = posting.session().access<data::PRTIMHD>();
    headers.rec().PeriodFlag = 1;
    ASSERT_EQ(headers.tryUpdate(), 0);
    const std::int32_t kept = posting.addLine(timesheet, HourlyEmployee, line);
    TimesheetLine commission = line;
    commission.description = "Sales commission";
    posting.addLine(timesheet, HourlyEmployee, commission);
    data::Table<data::PRTIMDET>& lines = posting.session().access<data::PRTIMDET>();
    lines.rec().Commission = 1;
    ASSERT_EQ(lines.tryUpdate(), 0);
    posting.tag(7);
    finishWithErrors(posting);

    posting.post();

    EXPECT_EQ(posting.checks().size(), 1u);
    std::vector<data::PRTIMHD::Record> headersLeft;
    for (const data::PRTIMHD::Record& row : posting.allRows<data::PRTIMHD>())
        if (row.TimesheetID == timesheet)
            headersLeft.push_back(row);
    ASSERT_EQ(headersLeft.size(), 1u);
    EXPECT_EQ(headersLeft.front().PeriodFlag, 0);
    std::vector<std::int32_t> linesLeft;
    for (const data::PRTIMDET::Record& row : posting.allRows<data::PRTIMDET>())
        if (row.TimesheetID == static_cast<std::int32_t>(timesheet))
            linesLeft.push_back(row.DetailID);
    EXPECT_EQ(linesLeft, std::vector<std::int32_t>{kept});
    EXPECT_EQ(posting.port().remaining(), 0u);
}

TEST(PayrollPostingRun, NothingTaggedPostsNothing)
{
    PayrollPostingCompany posting;
    posting.tag(5);
    const std::vector<std::string> before = posting.payrollTables();
    posting.port().expect("Nothing to post; selected batches are empty.", 1);

    posting.post();

    EXPECT_EQ(posting.run->runState, RunState::NothingToPost);
    EXPECT_EQ(posting.payrollTables(), before);
    EXPECT_EQ(posting.port().remaining(), 0u);
}

TEST(PayrollPostingRun, TheJanuaryPayMonthRaisesTheEarningsYearWhoseTaxYearMustExist)
{
    PayrollPostingCompany posting;
    posting.tag(PayrollBatch);
    posting.globals().SELECTEDFISCALPERIOD = 4;
    posting.module.PAYMONTH = "January";
    const std::vector<std::string> before = posting.payrollTables();
    posting.port().expect(std::string("PRTaxYr Read Error 02.1|") + PayrollHalted, 1);

    posting.post();

    EXPECT_EQ(posting.globals().BILLABLE, 1);
    EXPECT_EQ(posting.run->runState, RunState::Stopped);
    EXPECT_EQ(posting.logged(", PRposting01.1").size(), 1u);
    EXPECT_EQ(posting.payrollTables(), before);
    EXPECT_EQ(posting.port().remaining(), 0u);
}

TEST(PayrollPostingRun, AFlaggedPayrollCheckRunIsWarnedOfInTheRunLog)
{
    struct Case {
        const char* name;
        std::int32_t first;
        std::int32_t last;
        std::vector<std::string> lines;
    };
    for (const Case& c :
         {Case{"NotPosted", 0, 0,
               {"WARNING!  -  The last Payroll Check run did not post properly!",
                "ADVICE:   If those checks (or check) posted 11/01/24 were not",
                "ADVICE:   destroyed then you should \"UNDO\" this posting and post",
                "ADVICE:   those checks now (on white paper)."}},
          Case{"OneCheck", 1001, 1001,
               {"WARNING!  -  The last Payroll Check run was rejected with \"UNDO\".",
                "ADVICE:   Check 1001 (posted 11/01/24) was printed but not accounted",
                "ADVICE:   for.  If this check was not destroyed you should \"UNDO\" this",
                "ADVICE:   posting and post this check now (on white paper)."}},
          Case{"SeveralChecks", 1001, 1005,
               {"WARNING!  -  The last Payroll Check run was rejected with \"UNDO\".",
                "ADVICE:   Checks 1001 - 1005 (posted 11/01/24) were printed but",
                "ADVICE:   not accounted for.  If these checks were not destroyed you should",
                "ADVICE:   \"UNDO\" this posting and post these checks now (on white paper)."}}}) {
        SCOPED_TRACE(c.name);
        PayrollPostingCompany posting;
        posting.tag(PayrollBatch);
        data::Table<data::CHECKLOG>& checkRuns = posting.session().access<data::CHECKLOG>();
        ASSERT_EQ(checkRuns.tryOpen(), 0);
        for (const char* type : {"AP", "PR"}) {
            checkRuns.clear();
            ASSERT_EQ(checkRuns.tryPrimeAutoInc(), 0);
            checkRuns.rec().Type = type;
            checkRuns.rec().Date = makeDate(11, 1, 2024);
            checkRuns.rec().Warning = 1;
            checkRuns.rec().FirstCheckNo = c.first;
            checkRuns.rec().LastCheckNo = c.last;
            ASSERT_EQ(checkRuns.tryInsert(), 0);
        }
        posting.port().expect(PayrollCompletedWithErrors, "Undo");

        posting.post();

        std::vector<std::string> warnings;
        for (const std::string& line : posting.runLog())
            for (const std::string& wanted : c.lines)
                if (line.size() >= wanted.size() && line.compare(line.size() - wanted.size(), wanted.size(), wanted) == 0)
                    warnings.push_back(wanted);
        EXPECT_EQ(warnings, c.lines);
        EXPECT_EQ(posting.endings.calls.front(), "PreviewPostingErrors");
        EXPECT_EQ(posting.port().remaining(), 0u);
    }
}

// The run log's messages (without their number and time) that hold one of `parts`, in order.
std::vector<std::string> loggedMessages(PayrollPostingCompany& posting, const std::vector<std::string>& parts)
{
    std::vector<std::string> messages;
    for (const std::string& line : posting.runLog()) {
        const std::size_t start = line.find("  ");
        const std::string message = start == std::string::npos ? line : line.substr(start + 2);
        if (std::any_of(parts.begin(), parts.end(), [&](const std::string& part) { return message.find(part) != std::string::npos; }))
            messages.push_back(message);
    }
    return messages;
}

// A second timesheet of the hourly employee, so that his first one leaves the row to the second.
void addSecondHourlyTimesheet(PayrollPostingCompany& posting)
{
    const std::uint32_t second = posting.addTimesheet(PayrollBatch, HourlyEmployee);
    posting.addLine(second, HourlyEmployee, jobLine("2.00"));
}

// The batch posted to its end with errors, under `trigger` made on the store (none when empty).
void postUnder(PayrollPostingCompany& posting, const char* trigger)
{
    if (*trigger != 0) {
        ASSERT_EQ(executeOnStore(posting, trigger), "");
    }
    posting.tag(PayrollBatch);
    finishWithErrors(posting);
    posting.post();
}

// The employee row that a pass's last timesheet leaves is written with the run's next write of
// the row (the withholding's after pass 1, the check's end's after pass 2). Whatever the store
// refuses, the run log holds the lines of the two writes apart, where they came: every write
// refused, refused once the first detail row is in, the hourly employee's row removed at its
// first detail row (pass 2), refused until the first deduction row is in. The hourly employee
// has two timesheets, so its first one leaves the row to the second.
TEST(PayrollPostingEmployeeRow, WhatTheStoreRefusesIsLoggedAsTheWritesApartLoggedIt)
{
    struct Case {
        const char* name;
        const char* trigger;
        std::vector<std::string> lines; // those about the employee row or the federal tax table
    };
    const std::string federal = "Error35, Missing Federal Tax Table: 0 note, PRTI:TableID=0";
    for (const Case& c :
         {Case{"EveryWriteRefused",
               "CREATE TRIGGER refuse BEFORE UPDATE ON PREMP BEGIN SELECT RAISE(ABORT, 'refused'); END",
               {"Emp#101: PREmp Write Error90, PRdetail28", federal, "PREmp Write Error90, PRposting09",
                "Emp#101: PREmp Write Error90, PRdetail22", "PREmp Write Error90, PRposting53",
                "Emp#102: PREmp Write Error90, PRdetail28", federal, "PREmp Write Error90, PRposting09",
                "Emp#102: PREmp Write Error90, PRdetail22", "PREmp Write Error90, PRposting53"}},
          Case{"RefusedOnceADetailRowIsIn",
               "CREATE TRIGGER refuse BEFORE UPDATE ON PREMP WHEN EXISTS (SELECT 1 FROM PRDETAIL) BEGIN "
               "SELECT RAISE(ABORT, 'refused'); END",
               {federal, "Emp#101: PREmp Write Error90, PRdetail22", "PREmp Write Error90, PRposting53",
                "Emp#102: PREmp Write Error90, PRdetail28", federal, "PREmp Write Error90, PRposting09",
                "Emp#102: PREmp Write Error90, PRdetail22", "PREmp Write Error90, PRposting53"}},
          Case{"RowRemovedAtItsFirstDetailRow",
               "CREATE TRIGGER behind AFTER INSERT ON PRDETAIL WHEN NEW.EmployeeID = 101 BEGIN DELETE FROM PREMP "
               "WHERE EmployeeID = 101; END",
               {federal, "Emp#101: PREmp Write Error35, PRdetail22", "PREmp Write Error35, PRposting53", federal}},
          Case{"RefusedUntilADeductionRowIsIn",
               "CREATE TRIGGER refuse BEFORE UPDATE ON PREMP WHEN NOT EXISTS (SELECT 1 FROM PRTDED) BEGIN "
               "SELECT RAISE(ABORT, 'refused'); END",
               {"Emp#101: PREmp Write Error90, PRdetail28", federal, "PREmp Write Error90, PRposting09", federal}}}) {
        SCOPED_TRACE(c.name);
        PayrollPostingCompany posting;
        addSecondHourlyTimesheet(posting);
        postUnder(posting, c.trigger);

        EXPECT_EQ(loggedMessages(posting, {"PREmp", "Federal Tax Table"}), c.lines);
        EXPECT_EQ(posting.checks().size(), 2u);
        EXPECT_EQ(posting.port().remaining(), 0u);
    }
}

// A run cancelled while the row that the salaried employee's pass 1 left waits for the
// withholding (in the pre-tax deductions) still writes it, and logs its refusal as the write at
// the pass's end logged it. The hourly employee's check, computed first, writes its row.
TEST(PayrollPostingEmployeeRow, ARunCancelledBeforeTheWithholdingStillWritesTheRowPassOneLeft)
{
    // The last question of the salaried employee's pre-tax deductions: the last deduction
    // question (its caption) before that employee's federal tax, the run's second.
    const std::string deductionQuestion = "(9) Exit Posting Process";
    const std::string federal = "Missing Federal Tax Table";
    PayrollPostingCompany probe;
    probe.tag(PayrollBatch);
    probe.port().expect(PayrollCompletedWithErrors, "Undo");
    probe.post();
    // After the last timesheet the employee loop asks once, the summary lines once per row.
    const int summaryRows = static_cast<int>(probe.allRows<data::PRSTATE>().size() + probe.allRows<data::PRLOCAL>().size() +
                                             probe.allRows<data::PRDED>().size() + probe.allRows<data::PRFRINGE>().size());
    int stopAt = probe.stopChecks - summaryRows - 1;
    for (; stopAt > 0; --stopAt) {
        PayrollPostingCompany asked;
        asked.tag(PayrollBatch);
        asked.stopAtCheck = stopAt;
        asked.port().expect("Do you wish to cancel the posting?", "Yes").expect(PayrollHalted, 1);
        asked.post();
        if (asked.port().shown().front().caption == deductionQuestion && asked.logged(federal).size() == 1)
            break;
    }
    ASSERT_GT(stopAt, 0);

    PayrollPostingCompany posting;
    ASSERT_EQ(executeOnStore(posting, "CREATE TRIGGER refuse BEFORE UPDATE ON PREMP WHEN NEW.EmployeeID = 102 "
                                      "BEGIN SELECT RAISE(ABORT, 'refused'); END"),
              "");
    posting.tag(PayrollBatch);
    posting.stopAtCheck = stopAt;
    posting.port().expect("Do you wish to cancel the posting?", "Yes").expect(PayrollHalted, 1);

    posting.post();

    EXPECT_EQ(posting.port().shown().front().caption, deductionQuestion);
    EXPECT_EQ(loggedMessages(posting, {"PREmp", federal}),
              (std::vector<std::string>{"Error35, Missing Federal Tax Table: 0 note, PRTI:TableID=0",
                                        "Emp#102: PREmp Write Error90, PRdetail28"}));
    EXPECT_EQ(posting.port().remaining(), 0u);
}

// The salaried employee's withholding writes the row that waits for the write of his post-tax
// deduction of union dues, which then writes both. When the store refuses that one write, the
// rows it carried are written one after the other, each logged as it was alone: the row pass 1
// left is stored, and the withholding's and the deduction's writes are logged as refused.
TEST(PayrollPostingEmployeeRow, TheWithholdingsWriteLeftForTheDeductionsIsWrittenAsTheWritesApartWroteIt)
{
    struct Case {
        const char* name;
        const char* trigger;
        std::vector<std::string> lines; // those about the employee row or the federal tax table
        bool socialSecurityStored;
    };
    const std::string federal = "Error35, Missing Federal Tax Table: 0 note, PRTI:TableID=0";
    for (const Case& c :
         {Case{"NothingRefused", "", {federal, federal}, true},
          Case{"RefusedFromTheWithholdingOn",
               "CREATE TRIGGER refuse BEFORE UPDATE ON PREMP WHEN NEW.EmployeeID = 102 AND "
               "NEW.CheckSocialSecurity <> OLD.CheckSocialSecurity BEGIN SELECT RAISE(ABORT, 'refused'); END",
               {federal, federal, "PREmp Write Error90, PRposting09", "PREmp Write Error90, PRposting20a"},
               false}}) {
        SCOPED_TRACE(c.name);
        PayrollPostingCompany posting;
        addSecondHourlyTimesheet(posting);
        posting.addEmployeeDeduction(SalariedEmployee, UnionDues, 0);
        ASSERT_EQ(executeOnStore(posting, "UPDATE PREMPD SET Rate = 20 WHERE EmployeeID = 102 AND DedNumber = 2"), "");
        postUnder(posting, c.trigger);

        EXPECT_EQ(loggedMessages(posting, {"PREmp", "Federal Tax Table"}), c.lines);
        EXPECT_EQ(posting.checks().size(), 2u);
        const std::vector<data::PREMP::Record> employees = posting.allRows<data::PREMP>();
        const auto salaried = std::find_if(employees.begin(), employees.end(), [](const data::PREMP::Record& row) {
            return row.EmployeeID == static_cast<std::uint32_t>(SalariedEmployee);
        });
        ASSERT_NE(salaried, employees.end());
        EXPECT_GT(salaried->CheckGross, 0); // the row pass 1 left
        EXPECT_EQ(salaried->CheckSocialSecurity != 0, c.socialSecurityStored);
        EXPECT_EQ(posting.port().remaining(), 0u);
    }
}

} // namespace
} // namespace corlane::cormisc::testing
