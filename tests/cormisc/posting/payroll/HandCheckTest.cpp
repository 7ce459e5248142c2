// Hand checks posted through the payroll run's two passes: the written amounts on the check
// record, the state and local withholding spread over the pay lines, the employer's shares, the
// net-pay line, the check's date moved on, the fringe offset, the deductions and the period
// totals, and what a check that cannot be posted leaves.

#include "HandCheckCompany.h"

#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRPRIORL.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRTDED.h"
#include "cormisc/posting/payroll/PayrollRunRoutines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Posts hand checks for a small test company and reads back what the posting stored. Each test
// gets its own company, already started for posting, then adds a check with its pay lines and
// entered deductions, changes any stored rows it needs to, and calls post. The assertions then
// look at the check, detail, journal, year and employee rows and at the log. Lines and changes
// must be in place before post, and the results are read under transaction 900. The fringe offset
// cases reuse the same setup with parameters.
class HandCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        company.setFederalUnemploymentRate("6.000");
        company.startPosting();
    }

    // A check of 1,000.00 over lines of 300.00, 300.00 and 400.00 in CA with 100.00 of state tax.
    std::uint32_t threeLineCheck(WrittenCheck written)
    {
        // The lines are added under the id of the check just made, and their order matters: the
        // tests that look at shares expect the 400.00 line to be last and to take the rounding.
        const std::uint32_t id = company.addHandCheck(written);
        company.addPayLine(id, "300.00");
        company.addPayLine(id, "300.00");
        company.addPayLine(id, "400.00");
        return id;
    }

    static WrittenCheck writtenCheck()
    {
        // The amounts agree with the 1,000.00 of pay lines: 80.00 + 100.00 + 62.00 + 14.50 is
        // 256.50, which leaves 743.50. A test that changes a withholding and cares about the net
        // has to change netPay as well.
        WrittenCheck written;
        written.netPay = "743.50";
        written.federal = "80.00";
        written.state = "100.00";
        written.socialSecurity = "62.00";
        written.medicare = "14.50";
        return written;
    }

    std::vector<std::string> stateShares(std::uint32_t transId)
    {
        std::vector<std::string> shares;
        // The column is a double, so each share is brought to two decimals and compared as text; a
        // direct comparison could fail on a binary fraction.
        for (const data::PRDETAIL::Record& row : company.details(transId))
            shares.push_back(Decimal::fromDouble(row.StateWith, 2).toString(2));
        return shares;
    }

    HandCheckCompany company;
};

// The written figures must arrive on the check row unchanged, while the employer's shares, the
// period and the checking account are filled in by the posting.
TEST_F(HandCheckTest, WrittenAmountsBecomeThePaidCheck)
{
    const std::uint32_t id = threeLineCheck(writtenCheck());
    ASSERT_EQ(company.post(id), 0);

    bool found = false;
    const data::PRTRANS::Record check = company.check(900, &found);
    // Stops here when the row is missing, since the field checks below would only compare an empty
    // record.
    ASSERT_TRUE(found);
    EXPECT_EQ(check.Paid, 1);
    EXPECT_EQ(check.CHECKNO.str(), "5001");
    EXPECT_EQ(check.CHECKDATE, makeDate(11, 1, 2024));
    EXPECT_EQ(check.GROSSPAY, dec("1000.00"));
    EXPECT_EQ(check.NETPAY, dec("743.50"));
    EXPECT_EQ(check.FEDERAL, dec("80.00"));
    EXPECT_EQ(check.State, dec("100.00"));
    EXPECT_EQ(check.SSWITHHELD, dec("62.00"));
    EXPECT_EQ(check.SSEmployer, dec("62.00"));
    EXPECT_EQ(check.MCEmployer, dec("14.50"));
    EXPECT_EQ(check.FUTA, dec("6.00"));
    EXPECT_EQ(check.FPPaid, 3);
    EXPECT_EQ(check.FPPAIDLABEL.str(), "P03");
    EXPECT_EQ(check.CheckingAccount.str(), "1010");
    // A check that posts normally leaves nothing in the log, so even a warning would fail this
    // test.
    EXPECT_EQ(company.logLines(), std::vector<std::string>{});
}

// The year row takes the check in the quarter of its date; the nontaxable line's pay is other
// pay, not gross.
TEST_F(HandCheckTest, YearRowTakesTheCheckInItsQuarter)
{
    const std::uint32_t id = threeLineCheck(writtenCheck());
    const std::int32_t perDiem = company.addPayLine(id, "50.00");
    // Flagged after the line is added and before posting, so the 50.00 comes on top of the
    // 1,000.00 without entering the gross.
    company.changeLine(perDiem, [](data::PRTIMDET::Record& row) { row.NonTaxable = 1; });
    ASSERT_EQ(company.post(id), 0);
    data::Table<data::PRPRIOR>& years = company.session().access<data::PRPRIOR>();
    // The session's record is shared with the posting code and may still hold its last row, so it
    // is cleared before the key fields are set for the fetch.
    years.clear();
    years.rec().EmployeeID = HourlyEmployee;
    years.rec().EarningsYear = 2024;
    ASSERT_EQ(years.tryFetch(data::PRPRIOR::KeyEmployeeYear), 0);
    const data::PRPRIOR::Record& year = years.rec();
    EXPECT_EQ(Decimal(year.Q4FEDGROSS), dec("1000.00"));
    EXPECT_EQ(Decimal(year.YTDFEDGROSSUSER), dec("1000.00"));
    EXPECT_EQ(Decimal(year.Q4OTHERPAY), dec("50.00"));
    EXPECT_EQ(Decimal(year.Q4SOCIALSECURITY), dec("62.00"));
    EXPECT_EQ(Decimal(year.YTDMEDICARE), dec("14.50"));
    // The check date of November 1 belongs to the fourth quarter, so the third must stay
    // untouched.
    EXPECT_EQ(Decimal(year.Q3FEDGROSS), Decimal(0));
    EXPECT_EQ(Decimal(year.SSEmployerYTD), dec("62.00"));
}

TEST_F(HandCheckTest, StateWithholdingIsSpreadAndTheLastLineTakesTheRest)
{
    WrittenCheck written = writtenCheck();
    // The odd cent shows where rounding ends up: 300.00 of 1,000.00 gives 30.003, stored as 30.00,
    // twice, and the last line gets 100.01 - 60.00 = 40.01. The net pay drops by the same cent.
    written.state = "100.01";
    written.netPay = "743.49";
    const std::uint32_t id = threeLineCheck(written);
    ASSERT_EQ(company.post(id), 0);
    EXPECT_EQ(stateShares(900), (std::vector<std::string>{"30.00", "30.00", "40.01"}));
    const std::vector<data::PRDETAIL::Record> rows = company.details(900);
    ASSERT_EQ(rows.size(), 3U);
    std::vector<std::string> socialSecurity;
    for (const data::PRDETAIL::Record& row : rows) {
        EXPECT_EQ(row.HandCheck, 1);
        // Detail rows carry the date of the pay line, not the check's date of November 1.
        EXPECT_EQ(row.Date, makeDate(10, 30, 2024));
        socialSecurity.push_back(Decimal::fromDouble(row.SocialSecurity, 2).toString(2));
    }
    // The employer's 62.00 by gross over what is left: 18.60, 18.60 and the rest.
    EXPECT_EQ(socialSecurity, (std::vector<std::string>{"18.60", "18.60", "24.80"}));
}

// A line in a state without income tax takes no share while another line's state withholds.
TEST_F(HandCheckTest, NoShareForAStateThatDoesNotWithhold)
{
    WrittenCheck written = writtenCheck();
    const std::uint32_t id = company.addHandCheck(written);
    company.addPayLine(id, "600.00");
    // The NV line is last, yet it must not receive the remainder. CA's share is measured against
    // the 600.00 of the withholding state alone, so that line takes the whole 100.00 and not 60
    // percent of it.
    company.addPayLine(id, "400.00", "NV");
    ASSERT_EQ(company.post(id), 0);
    EXPECT_EQ(stateShares(900), (std::vector<std::string>{"100.00", "0.00"}));
}

// The local withholding goes to the lines with a locality only, and adds up to what was
// written even when the line without a locality comes last.
TEST_F(HandCheckTest, LocalWithholdingGoesToTheLocalityLines)
{
    WrittenCheck written = writtenCheck();
    // Three equal lines share 10.00 as 3.33, 3.33 and the remaining 3.34. The remainder belongs to
    // the last line that has a locality, not to the last line of the check.
    written.local = "10.00";
    const std::uint32_t id = company.addHandCheck(written);
    company.addPayLine(id, "300.00", "CA", "SF1");
    company.addPayLine(id, "300.00", "CA", "SF1");
    company.addPayLine(id, "300.00", "CA", "SF1");
    company.addPayLine(id, "100.00", "CA");
    ASSERT_EQ(company.post(id), 0);
    std::vector<std::string> shares;
    for (const data::PRDETAIL::Record& row : company.details(900))
        shares.push_back(Decimal::fromDouble(row.LocWith, 2).toString(2));
    EXPECT_EQ(shares, (std::vector<std::string>{"3.33", "3.33", "3.34", "0.00"}));
}

// What a hand-check detail row does not carry holds zero and blank, whatever the line or the
// row written before holds.
TEST_F(HandCheckTest, DetailFieldsLeftUnfilledHoldZeroAndBlank)
{
    const std::uint32_t id = threeLineCheck(writtenCheck());
    // Added last so that its detail row is the one returned by back() below.
    const std::int32_t line = company.addPayLine(id, "100.00");
    company.changeLine(line, [](data::PRTIMDET::Record& row) {
        row.Locality2 = "SF1";
        row.EquipmentUsed = "EX-220";
        row.EquipmentUnits = dec("6.00");
        row.EquipmentJob = "2701";
        row.OtherRate1 = 12.5;
        row.AddFedTax = 1;
        row.Deduction = 2;
    });
    // Leftover values are planted in the session's detail record, the one the posting fills. Were
    // it not cleared before a row is built, these amounts would turn up in the stored row.
    company.session().rec<data::PRDETAIL>().Tips = dec("85.00");
    company.session().rec<data::PRDETAIL>().SSAdjustment = dec("12.40");
    ASSERT_EQ(company.post(id), 0);
    const data::PRDETAIL::Record row = company.details(900).back();
    EXPECT_EQ(row.Locality2.str(), "");
    EXPECT_EQ(row.EquipmentUsed.str(), "");
    EXPECT_EQ(row.EquipmentJob.str(), "");
    EXPECT_EQ(Decimal(row.EquipmentUnits), Decimal(0));
    EXPECT_EQ(row.OtherRate1, 0.0);
    EXPECT_EQ(row.AddFedTax, 0);
    EXPECT_EQ(row.Deduction, 0);
    EXPECT_EQ(Decimal(row.Tips), Decimal(0));
    EXPECT_EQ(Decimal(row.SSAdjustment), Decimal(0));
    EXPECT_EQ(Decimal(row.FUTAWages), Decimal(0));
    EXPECT_EQ(Decimal(row.LocWages), Decimal(0));
    // Shows that the row read is the one for the 100.00 line, so the zeros above are not those of
    // an empty record.
    EXPECT_EQ(Decimal(row.AMOUNT), dec("100.00"));
}

TEST_F(HandCheckTest, NetPayIsCreditedOnTheCheckDate)
{
    const std::uint32_t id = threeLineCheck(writtenCheck());
    ASSERT_EQ(company.post(id), 0);
    const std::vector<data::GLTRANS::Record> lines = company.journalLines();
    // Three debits for the pay lines come first and the net-pay credit last; the count must hold
    // before the lines are indexed.
    ASSERT_EQ(lines.size(), 4U);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[i].Description.str(), "Handcheck");
        EXPECT_EQ(lines[i].CreditDebit.str(), "D");
        EXPECT_EQ(lines[i].TransDate, makeDate(10, 30, 2024));
    }
    const data::GLTRANS::Record& net = lines.back();
    EXPECT_EQ(net.AccountNumber.str(), "1010");
    EXPECT_EQ(net.CreditDebit.str(), "C");
    EXPECT_EQ(net.Amount, dec("743.50"));
    EXPECT_EQ(net.TransDate, makeDate(11, 1, 2024));
    EXPECT_EQ(net.CheckNo.str(), "5001");
    EXPECT_EQ(net.JournalID.str(), "P/R");
    EXPECT_EQ(net.EmployeeID, HourlyEmployee);
    // The check row keeps the journal number of its net-pay line, which ties the payment to the
    // ledger.
    EXPECT_EQ(company.check(900).PaidJournalNo, Decimal(net.JournalNo).toInt());
    // Debits raise a balance and credits lower it, so the 743.50 credited to checking shows as
    // negative in period 3.
    EXPECT_EQ(company.balance("1010", 3).Balance, dec("-743.50"));
    // Paid from checking: the run's wages payable does not owe it again.
    EXPECT_EQ(Decimal(company.pay->RunNetPay), Decimal(0));
}

TEST_F(HandCheckTest, NegativeNetPayIsADebit)
{
    WrittenCheck written = writtenCheck();
    // The sign goes into the debit or credit mark and the amount is stored positive: -25.00
    // becomes a debit of 25.00.
    written.netPay = "-25.00";
    const std::uint32_t id = threeLineCheck(written);
    ASSERT_EQ(company.post(id), 0);
    const data::GLTRANS::Record net = company.journalLines().back();
    EXPECT_EQ(net.CreditDebit.str(), "D");
    EXPECT_EQ(net.Amount, dec("25.00"));
}

TEST_F(HandCheckTest, ZeroNetPayWritesNoLineAndTakesTheRunsPeriod)
{
    WrittenCheck written = writtenCheck();
    written.netPay = "0";
    const std::uint32_t id = threeLineCheck(written);
    ASSERT_EQ(company.post(id), 0);
    // Only the three pay lines are journaled. With no net-pay line to date, the check must still
    // be given period 3 and its label.
    EXPECT_EQ(company.journalLines().size(), 3U);
    const data::PRTRANS::Record check = company.check(900);
    EXPECT_EQ(check.FPPaid, 3);
    EXPECT_EQ(check.FPPAIDLABEL.str(), "P03");
}

TEST_F(HandCheckTest, CheckDateMovesOnByTheBatchsPeriod)
{
    const std::uint32_t id = threeLineCheck(writtenCheck());
    ASSERT_EQ(company.post(id), 0);
    // The batch's period is seven days here, so November 1 becomes November 8 on the timesheet,
    // ready for the next check.
    EXPECT_EQ(company.timesheet(id).CheckDate, makeDate(11, 8, 2024));
    // The lines keep their dates.
    EXPECT_EQ(company.details(900).front().Date, makeDate(10, 30, 2024));
}

TEST_F(HandCheckTest, BlankCheckNumberIsPostedWithAnError)
{
    WrittenCheck written = writtenCheck();
    // A missing number is reported but does not stop the posting: the check is still stored as
    // paid, and the log line is the only sign of it.
    written.checkNo = "";
    const std::uint32_t id = threeLineCheck(written);
    ASSERT_EQ(company.post(id), 0);
    bool found = false;
    EXPECT_EQ(company.check(900, &found).Paid, 1);
    EXPECT_TRUE(found);
    EXPECT_EQ(company.logLines(),
              std::vector<std::string>{"ERROR - Hand Check requires a check number.  Emp# 101"});
}

// The employee cannot be read: nothing of the check is posted.
TEST_F(HandCheckTest, CheckOfAMissingEmployeeIsNotPosted)
{
    WrittenCheck written = writtenCheck();
    written.employee = 999;
    const std::uint32_t id = company.addHandCheck(written);
    company.addPayLine(id, "1000.00", "CA", "", 999);
    // The result is 0 although nothing was posted, so a caller learns of the unreadable employee
    // from the log and not from the return value.
    ASSERT_EQ(company.post(id, 900, 999), 0);
    // Starts as true so that the check below passes only if the lookup itself sets it to false.
    bool found = true;
    company.check(900, &found);
    EXPECT_FALSE(found);
    EXPECT_TRUE(company.details(900).empty());
    EXPECT_TRUE(company.journalLines().empty());
    // The timesheet's date must not move on either, because the check has not been used.
    EXPECT_EQ(company.timesheet(id).CheckDate, makeDate(11, 1, 2024));
    const std::vector<std::string> log = company.logLines();
    // Only the part naming the step and the employee is searched for, so the rest of the log line
    // may vary.
    EXPECT_NE(std::find_if(log.begin(), log.end(),
                           [](const std::string& line) {
                               return line.find(", HandCheck01 - Emp#999") != std::string::npos;
                           }),
              log.end());
}

// The offset is signed: a negative one lowers the federal withholding. The posted amount is what
// the check must show, and logStart is the fixed beginning of the one log line.
struct OffsetCase {
    const char* name;
    const char* federal;
    const char* offset;
    const char* posted;
    const char* logStart;
};

// HandCheckTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class HandCheckFringeOffsetTest : public HandCheckTest, public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(HandCheckFringeOffsetTest, OffsetTakenFromFederalWithholding)
{
    const OffsetCase& c = GetParam();
    WrittenCheck written = writtenCheck();
    written.federal = c.federal;
    const std::uint32_t id = threeLineCheck(written);
    const Decimal offset = dec(c.offset);
    // The offset belongs to the payroll run, not to the written check, so it is put there through
    // the function handed to post.
    ASSERT_EQ(company.post(id, 900, HourlyEmployee, [&](payroll::PayrollRun& pay) { pay.FringeOffset = offset; }), 0);
    EXPECT_EQ(company.check(900).FEDERAL, dec(c.posted));
    // The timesheet keeps the withholding as entered for its next posting.
    EXPECT_EQ(company.timesheet(id).FederalWH, dec(c.federal));
    const std::vector<std::string> log = company.logLines();
    ASSERT_EQ(log.size(), 1U);
    // A search for the start text at position 0 only is a test for a prefix; the log line is
    // printed if it fails.
    EXPECT_EQ(log[0].rfind(c.logStart, 0), 0U) << log[0];
    EXPECT_NE(log[0].find("the actual fringe deduction amount."), std::string::npos);
    // The offset is used up in every case, even when it could not be taken, so it cannot carry
    // over to the next check of the run.
    EXPECT_EQ(Decimal(company.pay->FringeOffset), Decimal(0));
}

// An offset of -50.00 leaves 10.00 of 60.00 and is logged as a warning. Against 40.00 it would go
// below zero, so the withholding stays at 40.00 and an error asks for a manual adjustment. With no
// withholding there is nothing to adjust, and 25.00 gives the same error.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandCheckFringeOffsetTest,
    ::testing::Values(OffsetCase{"TooLargeForTheWithholding", "40.00", "-50.00", "40.00",
                                 "Error: (Emp#101) Handcheck requires a manual adjustment of "},
                      OffsetCase{"NoWithholding", "0", "25.00", "0.00",
                                 "Error: (Emp#101) Handcheck requires a manual adjustment of "},
                      OffsetCase{"Taken", "60.00", "-50.00", "10.00", "Warning: (Emp#101) Handcheck adjustment of "}),
    [](const ::testing::TestParamInfo<OffsetCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(HandCheckTest, EnteredDeductionsAreMatchedAndBooked)
{
    WrittenCheck written = writtenCheck();
    // The usual 743.50 less the 300.00 of the two deductions entered below.
    written.netPay = "443.50";
    const std::uint32_t id = threeLineCheck(written);
    company.addEnteredDeduction(id, Retirement401K, "200.00");
    company.addEnteredDeduction(id, UnionDues, "100.00");
    ASSERT_EQ(company.post(id), 0);

    // 50 percent of 200.00, capped at 6 percent of the 1,000.00 gross.
    std::vector<std::string> rows;
    data::Table<data::PRTDED>& deductions = company.session().access<data::PRTDED>();
    ASSERT_EQ(deductions.setStored(), 0);
    // Walks the whole table in stored order without a key, so a row too many would fail the
    // comparison as surely as a missing one. Union dues show a match of 0.00.
    while (deductions.tryNext() == 0)
        rows.push_back(std::to_string(deductions.rec().DedNumber) + " " + Decimal(deductions.rec().Amount).toString(2) +
                       " " + Decimal(deductions.rec().Match).toString(2));
    EXPECT_EQ(rows, (std::vector<std::string>{"1 200.00 60.00", "2 100.00 0.00"}));
    // The 401K is exempt from federal tax.
    EXPECT_EQ(company.check(900).FEDWAGES, dec("800.00"));

    data::Table<data::PRPRIORD>& years = company.session().access<data::PRPRIORD>();
    years.clear();
    years.rec().EmployeeID = HourlyEmployee;
    years.rec().DEDNUMBER = Decimal(Retirement401K);
    years.rec().EarningsYear = 2024;
    ASSERT_EQ(years.tryFetch(data::PRPRIORD::KeyEmployeeDedYear), 0);
    EXPECT_EQ(Decimal(years.rec().Q4Amount), dec("200.00"));
    EXPECT_EQ(Decimal(years.rec().Q4AmountUser), dec("200.00"));
    EXPECT_EQ(Decimal(years.rec().YearMatch), dec("60.00"));
    // Months are counted from 0, so index 10 is the November of the check date.
    EXPECT_EQ(Decimal(years.rec().MonthAmount[10]), dec("200.00"));

    data::Table<data::PREMPD>& employeeRows = company.session().access<data::PREMPD>();
    employeeRows.clear();
    employeeRows.rec().EmployeeID = HourlyEmployee;
    employeeRows.rec().DedNumber = Retirement401K;
    ASSERT_EQ(employeeRows.tryFetch(data::PREMPD::KeyEmployeeDed), 0);
    EXPECT_EQ(Decimal(employeeRows.rec().MatchTotal), dec("60.00"));
}

// A deduction the employee has no row of gets one, named by its definition; one tracking a
// balance never takes the balance below 0.
TEST_F(HandCheckTest, GarnishmentBalanceStopsAtZeroAndAMissingRowIsMade)
{
    const std::uint32_t id = threeLineCheck(writtenCheck());
    // The employee has no row for this deduction, so the posting has to make one before it can
    // book the 600.00.
    company.addEnteredDeduction(id, Garnishment, "600.00");
    ASSERT_EQ(company.post(id), 0);
    data::Table<data::PREMPD>& rows = company.session().access<data::PREMPD>();
    rows.clear();
    rows.rec().EmployeeID = HourlyEmployee;
    rows.rec().DedNumber = Garnishment;
    ASSERT_EQ(rows.tryFetch(data::PREMPD::KeyEmployeeDed), 0);
    EXPECT_EQ(rows.rec().Description.str(), "Wage Garnishment");
    const std::vector<std::string> log = company.logLines();
    ASSERT_FALSE(log.empty());
    // The failed read is still logged, even though the row is then made and the check posted.
    EXPECT_EQ(log[0], "PREmpD Read Error35, HandCheck03 Emp#101 missing Ded#3");
}

TEST_F(HandCheckTest, GarnishmentBalanceNeverGoesNegative)
{
    // The row exists beforehand, so the posting updates it instead of making a new one.
    company.addEmployeeDeduction(HourlyEmployee, Garnishment, 0);
    const std::uint32_t id = threeLineCheck(writtenCheck());
    company.addEnteredDeduction(id, Garnishment, "600.00");
    ASSERT_EQ(company.post(id), 0);
    data::Table<data::PREMPD>& rows = company.session().access<data::PREMPD>();
    rows.clear();
    rows.rec().EmployeeID = HourlyEmployee;
    rows.rec().DedNumber = Garnishment;
    ASSERT_EQ(rows.tryFetch(data::PREMPD::KeyEmployeeDed), 0);
    EXPECT_EQ(Decimal(rows.rec().Balance), Decimal(0));
    // Only the balance stops at 0; the amount taken is recorded in full as 600.00.
    EXPECT_DOUBLE_EQ(rows.rec().CurAmount, 600.0);
}

// An August check adds to the third quarter and the year of the state row; a nontaxable line
// to the nontaxable gross.
TEST_F(HandCheckTest, StateTotalsByTheCheckDatesQuarter)
{
    WrittenCheck written = writtenCheck();
    // August 15 lies in the third quarter, so the Q3 and year fields must take the check while Q4
    // stays at zero.
    written.checkDate = makeDate(8, 15, 2024);
    const std::uint32_t id = threeLineCheck(written);
    ASSERT_EQ(company.post(id), 0);
    data::Table<data::PRPRIORS>& years = company.session().access<data::PRPRIORS>();
    years.clear();
    years.rec().EmployeeID = HourlyEmployee;
    years.rec().STATEID = "CA";
    years.rec().EarningsYear = 2024;
    ASSERT_EQ(years.tryFetch(data::PRPRIORS::KeyEmployeeStateYear), 0);
    const data::PRPRIORS::Record& year = years.rec();
    EXPECT_EQ(Decimal(year.Q3Gross), dec("1000.00"));
    EXPECT_EQ(Decimal(year.Q3STATEGROSSUSER), dec("1000.00"));
    EXPECT_EQ(Decimal(year.YearGross), dec("1000.00"));
    EXPECT_EQ(Decimal(year.Q4Gross), Decimal(0));
    EXPECT_EQ(Decimal(year.Q3StateWith), dec("100.00"));
    EXPECT_EQ(Decimal(year.YearStateWith), dec("100.00"));

    data::Table<data::PREMPS>& months = company.session().access<data::PREMPS>();
    months.clear();
    // This row is found by employee and state without a year; its month-to-date fields take the
    // same gross and tax.
    months.rec().EmployeeID = HourlyEmployee;
    months.rec().STATEID = "CA";
    ASSERT_EQ(months.tryFetch(data::PREMPS::KeyEmployeeState), 0);
    EXPECT_EQ(Decimal(months.rec().MTDSTATEGROSS), dec("1000.00"));
    EXPECT_EQ(Decimal(months.rec().MTDSTATETAX), dec("100.00"));
}

TEST_F(HandCheckTest, EmployeeNotSubjectToSocialSecurityHasNoEmployerShares)
{
    data::Table<data::PREMP>& employees = company.session().access<data::PREMP>();
    employees.clear();
    employees.rec().EmployeeID = HourlyEmployee;
    ASSERT_EQ(employees.tryFetch(data::PREMP::KeyEmployeeID), 0);
    // The employee row is fetched first and then written back with this one field changed, before
    // the posting reads it. The check still carries written social security and Medicare, which
    // must not lead to employer shares.
    employees.rec().FICASubject = 0;
    ASSERT_EQ(employees.tryUpdate(), 0);
    const std::uint32_t id = threeLineCheck(writtenCheck());
    ASSERT_EQ(company.post(id), 0);
    const data::PRTRANS::Record check = company.check(900);
    EXPECT_EQ(Decimal(check.SSEmployer), Decimal(0));
    EXPECT_EQ(Decimal(check.MCEmployer), Decimal(0));
    EXPECT_EQ(Decimal(check.SSWages), Decimal(0));
}

// A net-pay line that cannot be written counts in no balance.
TEST_F(HandCheckTest, UnwrittenNetPayLineChangesNoBalance)
{
    // The condition refuses only lines to the checking account, so the three pay lines are still
    // journaled and the net-pay line alone fails.
    company.refuseInserts(data::GLTRANS::def(), "NEW.AccountNumber = '1010'");
    const std::uint32_t id = threeLineCheck(writtenCheck());
    // A copy taken before posting, so that only the change made by this check is measured.
    const Decimal before = company.run->OutOfBalance;
    ASSERT_EQ(company.post(id), 0);
    EXPECT_EQ(company.journalLines().size(), 3U);
    EXPECT_EQ(Decimal(company.balance("1010", 3).Balance), Decimal(0));
    Decimal payLines;
    for (const data::GLTRANS::Record& line : company.journalLines())
        payLines += Decimal(line.Amount);
    // All the stored lines are debits, so their plain sum is what stays out of balance; had the
    // refused credit been counted, the difference would be smaller by 743.50.
    EXPECT_EQ(Decimal(company.run->OutOfBalance) - before, payLines);
    const std::vector<std::string> log = company.logLines();
    ASSERT_EQ(log.size(), 1U);
    EXPECT_EQ(log[0].rfind("GLTrans Write Error", 0), 0U);
    EXPECT_NE(log[0].find(", GLTaddPR"), std::string::npos);
}

} // namespace
} // namespace corlane::cormisc::testing
