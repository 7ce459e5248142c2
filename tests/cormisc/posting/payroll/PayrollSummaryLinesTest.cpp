// The payroll run's summary lines (PRfinal) on the payroll posting company, from run totals set
// by hand: the side and amount of each line, the liabilities queued for payables and how an
// employer accrual joins its deduction, the earned income credit taken back from the tax
// deposit, the deduction texts and what voids settled through checking, the direct deposits
// voids took back, the ten state lines, and a cancel in a loop.

#include "PayrollPostingCompany.h"

#include "cordata/tables/PRDED.h"
#include "cordata/tables/PRFRINGE.h"
#include "cordata/tables/PRLOCAL.h"
#include "cordata/tables/PRSTATE.h"
#include "cormisc/posting/payroll/PRfinal.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/payroll/PayrollRunRoutines.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// One summary line as the tests compare it.
struct SummaryLine {
    std::string description;
    std::string account;
    std::string side;
    // Text with two decimals, so expected values are written to the cent and a failure shows them
    // the same way.
    std::string amount;
    // Comparing member by member lets whole vectors of lines be checked with one EXPECT_EQ, order
    // included.
    bool operator==(const SummaryLine&) const = default;
};

// gtest finds this operator through the namespace of SummaryLine, so it has to stay beside the
// struct for failures to print readable lines.
std::ostream& operator<<(std::ostream& out, const SummaryLine& line)
{
    return out << line.description << " " << line.account << " " << line.side << " " << line.amount;
}

// Each test sets totals on pay or in the tables, calls final() once for each case, and compares
// lines() or payables() with what it expects.
class PayrollSummaryLinesTest : public ::testing::Test {
protected:
    // Also called by the tests themselves between cases: it starts a new run and journal on the
    // same company, and the journal lines written earlier stay in the store.
    void SetUp() override
    {
        // Nothing but the totals a test sets: the fixture's week-to-date figures start at zero.
        zeroTables();
        company.run = company.newRun();
        ASSERT_EQ(StartRunLog(*company.run, "Start Payroll Posting"), 0);
        std::int64_t journal = 0;
        ASSERT_EQ(NextJournalNo(*company.run, journal), 0);
        company.run->JournalNo = Decimal(journal);
        company.run->PostingPeriod = 3;
        ASSERT_EQ(LastGLRecordId(*company.run, company.run->GLTransRecordID), 0);
        PrimeGLTrans(*company.run);
        // The payroll run is built on the run created above, so the two are replaced together; a
        // fresh one also drops the totals and queues of the case before.
        pay = std::make_unique<payroll::PayrollRun>(*company.run);
        pay->PayrollYear = 2024;
        pay->GLDate = company.module.EFFECTIVEDATE;
        // Fills the session record that setup() hands out, so a test changes its settings after
        // SetUp, not before.
        ASSERT_EQ(ReadSystemsRecord(company.session()), 0);
    }

    // Clears the deductions' figures only; states, localities and fringes are left as the fixture
    // has them.
    void zeroTables()
    {
        // Works through a list of rows fetched beforehand, because updateRow reuses the session's
        // table buffer for every row it changes.
        for (data::PRDED::Record row : company.allRows<data::PRDED>())
            updateRow<data::PRDED>([&](data::PRDED::Record& r) { r.DedNumber = row.DedNumber; },
                                   data::PRDED::KeyDedNumber, [](data::PRDED::Record& r) {
                                       r.WTDAmount = Decimal(0);
                                       r.WTDMatch = Decimal(0);
                                       r.WTDOtherPay = Decimal(0);
                                   });
    }

    // Reads one row by key, changes it and writes it back: find fills the key fields, change sets
    // the new values. The ASSERTs leave only this helper when they fail, so the calling test still
    // runs on.
    template <class Table, class Find, class Change>
    void updateRow(Find find, int key, Change change)
    {
        data::Table<Table>& table = company.session().template access<Table>();
        ASSERT_EQ(table.tryOpen(), 0);
        // Clearing has to come before find, or it would wipe the key fields just set; it also
        // drops values left from a row read earlier.
        table.clear();
        find(table.rec());
        ASSERT_EQ(table.tryFetch(key), 0);
        change(table.rec());
        ASSERT_EQ(table.tryUpdate(), 0);
    }

    // Returns the live session record by reference. PRfinal takes its settings from it, so the
    // tests change them here without writing the row to the store.
    data::SYSTEMS::Record& setup() { return company.session().rec<data::SYSTEMS>(); }

    // With no argument PRfinal gets an empty cancel check. The result is expected to be 0 for a
    // cancelled posting too; the cancel shows in runState instead. As a method name, final is
    // legal because it is a keyword only in certain places.
    void final(const payroll::SummaryCancelCheck& cancelled = {})
    {
        EXPECT_EQ(payroll::PRfinal(*pay, cancelled), 0);
    }

    // Returns the company's journal lines in the order journalLines gives them, trailing blanks
    // cut. After several cases in one test this includes the earlier cases' lines, so such tests
    // note the count beforehand and look only past it.
    std::vector<SummaryLine> lines()
    {
        std::vector<SummaryLine> result;
        for (const data::GLTRANS::Record& line : company.journalLines()) {
            EXPECT_EQ(line.JournalID.str(), "P/R");
            result.push_back({clip(line.Description.str()), clip(line.AccountNumber.str()), line.CreditDebit.str(),
                              Decimal(line.Amount).toString(2)});
        }
        return result;
    }

    // The queued liabilities in queue order; nothing here turns them into payables.
    std::vector<payroll::CreateAPEntry> payables() { return pay->PRcreateAPQue.entries(); }

    PayrollPostingCompany company;
    // Declared after company so that it is destroyed first, as it is built on the run that company
    // holds.
    std::unique_ptr<payroll::PayrollRun> pay;
};

// A positive total is a credit, a negative one a debit of its absolute value, one that rounds to
// 0.00 writes nothing.
TEST_F(PayrollSummaryLinesTest, AWagesPayableTotalGivesItsSideOrNoLine)
{
    struct Case {
        const char* total;
        std::vector<SummaryLine> expected;
    };
    // The last total, 0.004, is not zero itself: it must be rounded to the cent before the
    // decision whether to write a line.
    for (const Case& c : {Case{"1234.56", {{"Wages Payable", "2200", "C", "1234.56"}}},
                          Case{"-25.10", {{"Wages Payable", "2200", "D", "25.10"}}},
                          Case{"0.004", {}}}) {
        SCOPED_TRACE(c.total);
        // gtest has already run SetUp once; this second call gives each case its own run, so no
        // total of the previous case is posted again.
        SetUp();
        const std::size_t before = company.journalLines().size();
        pay->RunNetPay = dec(c.total);
        final();
        std::vector<SummaryLine> written = lines();
        // Drops the lines of the earlier cases, leaving those this case wrote. The vector is empty
        // for 0.004.
        written.erase(written.begin(), written.begin() + static_cast<std::ptrdiff_t>(before));
        EXPECT_EQ(written, c.expected);
    }
}

TEST_F(PayrollSummaryLinesTest, TheFederalLinesCreditEachLiabilityAndTheJournalBalancesWithTheExpenses)
{
    setup().PayrollLiabilitiesToAP = 0; // the company pays its liabilities itself
    pay->RunNetPay = dec("700.00");
    pay->RunFederalWH = dec("120.00");
    pay->RunSSWH = dec("62.00");
    // Adjustments lower the employee's part: 62.00 less 2.00 is posted as 60.00, while the
    // employer's 62.00 stays as it is.
    pay->RunSSAdjustments = dec("2.00");
    pay->RunSSEmployer = dec("62.00");
    pay->RunMedicareWH = dec("14.50");
    pay->RunMCEmployer = dec("14.50");
    pay->RunFUTA = dec("6.00");
    final();
    const std::vector<SummaryLine> expected = {
        {"Wages Payable", "2200", "C", "700.00"},        {"Federal Withholdings", "2210", "C", "120.00"},
        {"Soc. Sec. Deductions", "2220", "C", "60.00"},  {"Accrued Soc. Sec.", "2221", "C", "62.00"},
        {"Medicare Deductions", "2230", "C", "14.50"},   {"Accrued Medicare", "2231", "C", "14.50"},
        {"Federal Unemployment Insur.", "2250", "C", "6.00"}};
    EXPECT_EQ(lines(), expected);
    // Credits count as negative: 700 + 120 + 60 + 62 + 14.50 + 14.50 + 6 = 977.00. The expense
    // debits that would bring the balance to zero are not posted in this test.
    EXPECT_EQ(company.run->OutOfBalance.value(), dec("-977.00"));
    // PRfinal leaves the adjusted figure in the run total, so code reading RunSSWH afterwards must
    // not take the adjustments off again.
    EXPECT_EQ(Decimal(pay->RunSSWH), dec("60.00"));
    EXPECT_TRUE(payables().empty()) << "liabilities are queued only when they go through payables";
}

TEST_F(PayrollSummaryLinesTest, CanadianAndRailroadCompaniesWordTheirLines)
{
    struct Case {
        std::uint8_t country;
        std::uint8_t railroad;
        std::vector<std::string> expected;
    };
    // In both cases the amounts and accounts matter little; only the wording and the order of the
    // four lines are compared.
    for (const Case& c : {Case{1, 0, {"CPP Deductions", "Accrued CPP", "Emp Ins Deductions", "Accrued Emp Ins"}},
                          Case{0, 1, {"Tier I Deductions", "Accrued Tier I", "Medicare Deductions", "Accrued Medicare"}}}) {
        // Converted to int because a uint8_t would be streamed as a character, not as a number.
        SCOPED_TRACE(int(c.country));
        setup().Country = c.country;
        setup().RailroadRetirement = c.railroad;
        // Set again for each case, since both cases share one run here and no SetUp comes between
        // them.
        pay->RunSSWH = dec("10.00");
        pay->RunSSEmployer = dec("10.00");
        pay->RunMedicareWH = dec("3.00");
        pay->RunMCEmployer = dec("3.00");
        const std::size_t before = company.journalLines().size();
        final();
        std::vector<std::string> texts;
        for (const SummaryLine& line : lines())
            texts.push_back(line.description);
        // Removes the texts of the first case, whose lines are still in the journal during the
        // second.
        texts.erase(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(before));
        EXPECT_EQ(texts, c.expected);
    }
}

// Social security deduction and accrual of one payee: one payable "Social Security" when both
// post to one account; two when the accounts differ or the deduction wrote no line.
TEST_F(PayrollSummaryLinesTest, AnAccrualJoinsItsDeductionsPayableOnlyOnTheSameAccount)
{
    struct Case {
        const char* name;
        const char* accrualAccount;
        const char* adjustments;
        std::vector<std::pair<std::string, std::string>> expected;
    };
    // The deduction posts to 2220 throughout. In the first case 50.00 and 60.00 meet on that
    // account and become one payable of 110.00. In the second the accrual goes to 2221 and each
    // keeps its own. In the third 50.00 less 50.00 leaves no deduction line, so the accrual has
    // nothing to join although the accounts match.
    for (const Case& c :
         {Case{"same account", "2220", "0", {{"Social Security", "110.00"}}},
          Case{"other account", "2221", "0", {{"Soc. Sec. Deductions", "50.00"}, {"Accrued Soc. Sec.", "60.00"}}},
          Case{"deduction adjusted away", "2220", "50.00", {{"Accrued Soc. Sec.", "60.00"}}}}) {
        SCOPED_TRACE(c.name);
        // The cases share one payroll run, so the payables of the case before would otherwise
        // still be in the queue and be compared again.
        pay->PRcreateAPQue.free();
        setup().PayrollLiabilitiesToAP = 1;
        setup().SocSecAPVendor = 77;
        setup().SocSecAPBatch = 3;
        // Only the accrual's account varies; the deduction's account comes from the fixture.
        setup().SSAccrual = c.accrualAccount;
        pay->RunSSWH = dec("50.00");
        pay->RunSSAdjustments = dec(c.adjustments);
        pay->RunSSEmployer = dec("60.00");
        final();
        std::vector<std::pair<std::string, std::string>> queued;
        for (const payroll::CreateAPEntry& entry : payables()) {
            // Payee and batch are checked on each entry, so a split into two payables must carry
            // both on either one.
            EXPECT_EQ(entry.VendorID, 77);
            EXPECT_EQ(entry.VendorSeq, 3);
            queued.emplace_back(clip(entry.Description.str()), Decimal(entry.Amount).toString(2));
        }
        EXPECT_EQ(queued, c.expected);
    }
}

// The earned income credit (with what earlier runs carried) is credited to the EIC account and
// taken back from the liabilities in order: federal, social security deduction, Medicare
// deduction, social security accrual, Medicare accrual.
TEST_F(PayrollSummaryLinesTest, TheEarnedIncomeCreditIsTakenBackFromTheDepositInOrder)
{
    struct Case {
        const char* name;
        const char* eic;
        const char* carried;
        const char* federal;
        const char* ssDeduction;
        const char* ssAccrual;
        std::vector<SummaryLine> expected;
        // What is left of the credit for a later run once the deposit has been used up.
        const char* carriedAfter;
    };
    // Credit to give back is the run's plus the carried one, limited by the deposit. First case:
    // 100.00 against 60.00 moves 60.00 and carries 40.00. Second: 30.00 takes all 20.00 of federal
    // and 10.00 of social security, so the 430.00 accrual is not touched. Third: 10.00 + 15.00
    // moves 25.00, though the text in brackets names only the run's 10.00. Fourth: with no deposit
    // no line is written, and 50.00 + 5.00 is carried.
    const Case cases[] = {
        {"deposit smaller than the credit", "100.00", "0", "60.00", "0", "0",
         {{"EIC Transfer, (100.00)", "2260", "C", "60.00"}, {"EIC Transfer, Fed Withholdings", "2210", "D", "60.00"}},
         "40.00"},
        {"federal first, then social security", "30.00", "0", "20.00", "50.00", "430.00",
         {{"EIC Transfer, (30.00)", "2260", "C", "30.00"},
          {"EIC Transfer, Fed Withholdings", "2210", "D", "20.00"},
          {"EIC Transfer, SS Ded", "2220", "D", "10.00"}},
         "0.00"},
        {"carried credit joins the run's", "10.00", "15.00", "100.00", "0", "0",
         {{"EIC Transfer, (10.00)", "2260", "C", "25.00"}, {"EIC Transfer, Fed Withholdings", "2210", "D", "25.00"}},
         "0.00"},
        {"no deposit: carried on", "50.00", "5.00", "0", "0", "0", {}, "55.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Set after SetUp, which reads the systems record again, and needed for every case because
        // the one before leaves its own remainder.
        setup().EICCarryForward = dec(c.carried);
        pay->RunEIC = dec(c.eic);
        pay->RunFederalWH = dec(c.federal);
        pay->RunSSWH = dec(c.ssDeduction);
        pay->RunSSEmployer = dec(c.ssAccrual);
        const std::size_t before = company.journalLines().size();
        final();
        std::vector<SummaryLine> transfer;
        const std::vector<SummaryLine> all = lines();
        // The liabilities are credited in full on lines of their own, so only the transfer lines
        // past the earlier cases' output are picked out.
        for (std::size_t i = before; i < all.size(); ++i)
            if (all[i].description.rfind("EIC Transfer", 0) == 0)
                transfer.push_back(all[i]);
        EXPECT_EQ(transfer, c.expected);
        // Read from the session record, where PRfinal leaves the new remainder.
        EXPECT_EQ(Decimal(setup().EICCarryForward), dec(c.carriedAfter));
    }
}

// With liabilities to payables the transfer lowers the payables it takes back from; one that
// reaches 0 is removed.
TEST_F(PayrollSummaryLinesTest, TheCreditTransferLowersThePayablesItTakesBackFrom)
{
    // The credit of 30.00 uses up the federal payable of 20.00, which disappears, and takes the
    // other 10.00 from social security, which falls from 50.00 to 40.00. Two different payees keep
    // the entries apart.
    setup().PayrollLiabilitiesToAP = 1;
    setup().FederalAPVendor = 5;
    setup().SocSecAPVendor = 6;
    pay->RunEIC = dec("30.00");
    pay->RunFederalWH = dec("20.00");
    pay->RunSSWH = dec("50.00");
    final();
    std::vector<std::pair<std::string, std::string>> queued;
    for (const payroll::CreateAPEntry& entry : payables())
        queued.emplace_back(clip(entry.Description.str()), Decimal(entry.Amount).toString(2));
    const std::vector<std::pair<std::string, std::string>> expected = {{"Soc. Sec. Deductions", "40.00"}};
    EXPECT_EQ(queued, expected);
    // Lowering one entry and removing the other must leave no message about the queue in the run
    // log.
    EXPECT_TRUE(company.logged("PRcreateAPQue").empty());
}

TEST_F(PayrollSummaryLinesTest, DeductionTextsNameTheAbbreviationAndTheDescription)
{
    struct Case {
        const char* code;
        const char* description;
        std::uint8_t accrual;
        const char* deductionText;
        const char* matchText;
    };
    // With both texts the abbreviation goes in brackets, but one equal to the description is shown
    // once. If one is empty the other stands alone, and with neither only the leading word is
    // left, without a colon. The accrual flag changes the second line's word from Match to
    // Accrual.
    for (const Case& c : {Case{"DENT", "Dental", 0, "Deduction: (DENT) Dental", "Match: (DENT) Dental"},
                          Case{"UNION", "UNION", 0, "Deduction: UNION", "Match: UNION"},
                          Case{"", "Vision", 1, "Deduction: Vision", "Accrual: Vision"},
                          Case{"GARN", "", 0, "Deduction: GARN", "Match: GARN"},
                          Case{"", "", 0, "Deduction", "Match"}}) {
        SCOPED_TRACE(c.deductionText);
        // Resets the week-to-date figures through zeroTables, so each case starts from the same
        // deduction row amounts.
        SetUp();
        updateRow<data::PRDED>([](data::PRDED::Record& r) { r.DedNumber = UnionDues; }, data::PRDED::KeyDedNumber,
                               [&](data::PRDED::Record& r) {
                                   r.Abbreviation = c.code;
                                   r.DESCRIPTION = c.description;
                                   r.MatchIsAccrual = c.accrual;
                                   r.WTDAmount = dec("40.00");
                                   // Other pay is taken off the deduction, 40.00 less 15.00 giving
                                   // 25.00, but not off the match, which stays at 8.00.
                                   r.WTDOtherPay = dec("15.00");
                                   r.WTDMatch = dec("8.00");
                               });
        const std::size_t before = company.journalLines().size();
        final();
        const std::vector<SummaryLine> all = lines();
        // ASSERT, not EXPECT: the two checks below index into the vector and must not run if lines
        // are missing.
        ASSERT_EQ(all.size(), before + 2);
        EXPECT_EQ(all[before], (SummaryLine{c.deductionText, "2130", "C", "25.00"}));
        EXPECT_EQ(all[before + 1], (SummaryLine{c.matchText, "2130", "C", "8.00"}));
    }
}

// What voids settled through the payroll checking account for a direct-deposit deduction is
// credited there and taken off the deduction and match lines; a match below its settled part
// turns into a debit of the difference.
TEST_F(PayrollSummaryLinesTest, ADirectDepositDeductionSettledThroughCheckingMovesToTheCheckingAccount)
{
    updateRow<data::PRDED>([](data::PRDED::Record& r) { r.DedNumber = UnionDues; }, data::PRDED::KeyDedNumber,
                           [](data::PRDED::Record& r) {
                               r.Abbreviation = "DD";
                               r.DESCRIPTION = "Savings";
                               r.DirectDeposit = 1;
                               r.WTDAmount = dec("100.00");
                               r.WTDMatch = dec("5.00");
                           });
    // Filled in field order: the deduction, the checking account, the settled part of the
    // deduction and the settled part of the match. Thus 100.00 less 30.00 leaves a credit of
    // 70.00, and 5.00 less 12.00 is -7.00, written as a debit of 7.00.
    pay->DeductionCheckingQue.buffer = {UnionDues, String<12>("1010"), dec("30.00"), dec("12.00")};
    pay->DeductionCheckingQue.add();
    final();
    // The checking lines come before the deduction's own. The credits of 30, 12 and 70 less the
    // debit of 7 make 105.00, the full deduction and match.
    const std::vector<SummaryLine> expected = {{"Savings", "1010", "C", "30.00"},
                                               {"DD Match", "1010", "C", "12.00"},
                                               {"Deduction: (DD) Savings", "2130", "C", "70.00"},
                                               {"Match: (DD) Savings", "2130", "D", "7.00"}};
    EXPECT_EQ(lines(), expected);
}

TEST_F(PayrollSummaryLinesTest, DirectDepositsTakenBackByVoidsMoveFromCheckingToWagesPayable)
{
    pay->DirectDepositTransferQue.buffer = {String<12>("1010"), dec("40.00")};
    pay->DirectDepositTransferQue.add();
    // An entry of zero is not skipped, unlike a run total of zero: it writes its pair of lines at
    // 0.00, and both fall on the debit side because only an amount above zero credits checking.
    pay->DirectDepositTransferQue.buffer = {String<12>("1010"), dec("0")};
    pay->DirectDepositTransferQue.add();
    final();
    const std::vector<SummaryLine> expected = {{"D.Deposit Transfer", "1010", "C", "40.00"},
                                               {"Direct Deposits", "2200", "D", "40.00"},
                                               {"D.Deposit Transfer", "1010", "D", "0.00"},
                                               {"Direct Deposits", "2200", "D", "0.00"}};
    EXPECT_EQ(lines(), expected);
}

TEST_F(PayrollSummaryLinesTest, AStateWritesItsTenLiabilitiesWithItsPayees)
{
    setup().PayrollLiabilitiesToAP = 1;
    updateRow<data::PRSTATE>([](data::PRSTATE::Record& r) { r.StateID = "CA"; }, data::PRSTATE::KeyStateID,
                             [](data::PRSTATE::Record& r) {
                                 // Ten different amounts, so two totals posted to each other's
                                 // account would show in the comparison.
                                 r.StateWithTotal = 10;
                                 r.SDIWithTotal = dec("1.00");
                                 r.WCEmplrTotal = 2;
                                 r.WCEmpleTotal = 3;
                                 r.AddWCEmplrTotal = dec("4.00");
                                 r.AddWCEmpleTotal = dec("5.00");
                                 r.SUTAEmplrTotal = 6;
                                 r.SUTAEmpleTotal = 7;
                                 r.LiabEmplrTotal = 8;
                                 r.LiabEmpleTotal = 9;
                                 // Two different payees show which lines go to which: the
                                 // withholding goes to 40, the employer's workers' compensation
                                 // line to 41.
                                 r.WCAPVendor = 41;
                                 r.WithholdingAPVendor = 40;
                             });
    final();
    const std::vector<SummaryLine> expected = {
        {"California", "2310", "C", "10.00"},          {"California SDI Withholdings", "2311", "C", "1.00"},
        {"California WC (Employer)", "2312", "C", "2.00"}, {"California WC (Employee)", "2313", "C", "3.00"},
        {"California Addl. WC Accr.", "2314", "C", "4.00"}, {"California Addl. WC Ded.", "2315", "C", "5.00"},
        {"California UnEmp.(Employer)", "2316", "C", "6.00"}, {"California UnEmp.(Employee)", "2317", "C", "7.00"},
        {"California Liab.(Employer)", "2318", "C", "8.00"}, {"California Liab.(Employee)", "2319", "C", "9.00"}};
    EXPECT_EQ(lines(), expected);
    const std::vector<payroll::CreateAPEntry> queued = payables();
    // The entries are read by position below, and they stand in the same order as the journal
    // lines.
    ASSERT_EQ(queued.size(), 10u);
    EXPECT_EQ(queued[0].VendorID, 40);
    EXPECT_EQ(queued[2].VendorID, 41);
    EXPECT_EQ(clip(queued[2].Account.str()), "2312");
}

// A cancel in the states loop stops there: the localities, deductions and fringes write nothing.
TEST_F(PayrollSummaryLinesTest, ACancelInTheStatesLoopLeavesTheLaterLinesUnwritten)
{
    updateRow<data::PRSTATE>([](data::PRSTATE::Record& r) { r.StateID = "CA"; }, data::PRSTATE::KeyStateID,
                             [](data::PRSTATE::Record& r) { r.StateWithTotal = 10; });
    // The locality and the deduction get totals that would write lines, so their absence below is
    // the work of the cancel and not of empty figures.
    updateRow<data::PRLOCAL>([](data::PRLOCAL::Record& r) { r.LocalID = "SF1"; }, data::PRLOCAL::KeyLocalID,
                             [](data::PRLOCAL::Record& r) { r.WithheldTotal = dec("3.00"); });
    updateRow<data::PRDED>([](data::PRDED::Record& r) { r.DedNumber = UnionDues; }, data::PRDED::KeyDedNumber,
                           [](data::PRDED::Record& r) { r.WTDAmount = dec("4.00"); });
    std::vector<std::string> captions;
    // Answers yes the first time it is asked. California's line is written all the same, and the
    // single caption recorded shows that the question is not put again by a later loop.
    final([&](std::string_view caption) {
        captions.emplace_back(caption);
        return true;
    });
    const std::vector<SummaryLine> expected = {{"California", "2310", "C", "10.00"}};
    EXPECT_EQ(lines(), expected);
    EXPECT_EQ(captions, std::vector<std::string>{"(D) Exit Posting Process"});
    EXPECT_EQ(company.run->runState, payroll::PayrollRunState::Cancelled);
}

TEST_F(PayrollSummaryLinesTest, ALocalityAndAFringeCreditTheirAccountsWithTheirReference)
{
    updateRow<data::PRLOCAL>([](data::PRLOCAL::Record& r) { r.LocalID = "SF1"; }, data::PRLOCAL::KeyLocalID,
                             [](data::PRLOCAL::Record& r) { r.WithheldTotal = dec("3.00"); });
    data::Table<data::PRFRINGE>& fringes = company.session().access<data::PRFRINGE>();
    ASSERT_EQ(fringes.tryOpen(), 0);
    // A new row is built here, so leftovers of a record read before must not be inserted with it.
    fringes.clear();
    fringes.rec().FringeID = 2;
    fringes.rec().Description = "Pension";
    fringes.rec().Account = "2330";
    fringes.rec().WTDAmount = dec("12.25");
    ASSERT_EQ(fringes.tryInsert(), 0);
    // The cancel check is present but declines each time, so the loops run to their end and reach
    // the fringes.
    final([](std::string_view) { return false; });
    const std::vector<SummaryLine> expected = {{"San Francisco", "2320", "C", "3.00"}, {"Pension", "2330", "C", "12.25"}};
    EXPECT_EQ(lines(), expected);
}

// A line the ledger refuses is logged and counts neither in the period balance nor in the run's
// balance, so that both hold exactly the lines that were written.
TEST_F(PayrollSummaryLinesTest, ALineThatCannotBeWrittenReachesNeitherTheBalancesNorTheRunBalance)
{
    // The condition matches one description only, so the wages line before it is still accepted by
    // the same table.
    company.refuseInserts(data::GLTRANS::def(), "NEW.Description = 'Federal Withholdings'");
    pay->RunNetPay = dec("100.00");
    pay->RunFederalWH = dec("20.00");
    // Taken as a value before the posting; the account may already have a balance, so the test
    // compares with it and not with zero.
    const Decimal before = company.balance("2210", 3).Balance;
    final();
    const std::vector<SummaryLine> expected = {{"Wages Payable", "2200", "C", "100.00"}};
    EXPECT_EQ(lines(), expected);
    // Only the written 100.00 counts; had the refused line been added, this would be -120.00.
    EXPECT_EQ(company.run->OutOfBalance.value(), dec("-100.00"));
    EXPECT_EQ(Decimal(company.balance("2210", 3).Balance), before);
    EXPECT_EQ(company.logged("GLTrans Write Error").size(), 1u);
}

// A check's line the ledger refuses leaves no check id behind for the line after it, and sets no
// payroll bit of the data integrity test; a check's line that is written sets it.
TEST_F(PayrollSummaryLinesTest, ARefusedChecksLineLeavesNoCheckIdForTheNextLine)
{
    company.refuseInserts(data::GLTRANS::def(), "NEW.Description = 'Refused'");
    // Starts with no bits set, so the bit checked below can only come from the lines this test
    // writes.
    setup().DataIntegrityTests = 0;
    // The session's ledger buffer, which GLTaddPR writes from. It is one record for all three
    // lines, so a field not reset is still there for the next.
    data::GLTRANS::Record& line = company.session().rec<data::GLTRANS>();
    // Fills the buffer and the run's current account, then writes. GLTaddPR is expected to return
    // 0 even for the refused line, so the result does not tell whether a line was written.
    const auto writeCheckLine = [&](const char* description, std::int32_t check) {
        line.Description = description;
        line.PRTransIID = check;
        line.CreditDebit = "D";
        line.Amount = dec("1.00");
        company.run->CurrentAccount = "6010";
        company.run->AccountLabel = "test";
        EXPECT_EQ(payroll::GLTaddPR(*pay), 0);
    };
    writeCheckLine("Refused", 77);
    EXPECT_EQ(line.PRTransIID, 0);
    EXPECT_EQ(setup().DataIntegrityTests & 4u, 0u);
    // Sets the text but deliberately not the check id: a 77 left over from the refused line would
    // be stored with this one and fail the check below.
    line.Description = "Summary";
    EXPECT_EQ(payroll::GLTaddPR(*pay), 0);
    const std::vector<data::GLTRANS::Record> written = company.journalLines();
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.back().Description.str(), "Summary");
    EXPECT_EQ(written.back().PRTransIID, 0);
    writeCheckLine("Written", 78);
    // Bit 4 appears only now, after a line with a check id was stored; neither the refused line
    // nor the summary line set it.
    EXPECT_EQ(setup().DataIntegrityTests & 4u, 4u);
    EXPECT_EQ(company.journalLines().back().PRTransIID, 78);
}

} // namespace
} // namespace corlane::cormisc::testing
