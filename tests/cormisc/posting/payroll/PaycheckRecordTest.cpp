// The paycheck record of the payroll posting: the time-off accruals with their maximums, their
// history rows and time-off transactions; the running history memo that closes when full; the
// check row opened with the run's stamps and the timesheet's notes and attachments moved to it;
// a check reversed by negation.

#include "PayrollPostingCompany.h"

#include "cordata/FieldValue.h"
#include "cormisc/posting/payroll/PaycheckRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// The tests share the session's record buffers with the code under test: a case fills the PREMP,
// PRTRANS or other buffer, calls the payroll function, then reads results from the same buffer or
// from the stored rows. What a case leaves in a buffer is still there for the next one unless it
// is overwritten.
class PaycheckRecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (data::TableManager* table :
             {&session().access<data::PREMPHST>().manager(), &session().access<data::PRTOTRAN>().manager(),
              &session().access<data::PRTRANS>().manager(), &session().access<data::NOTES>().manager(),
              &session().access<data::IMAGES>().manager(), &session().access<data::PREMP>().manager()})
            ASSERT_EQ(table->tryOpen(), 0) << table->def().name;
        pay = company.newPayrollRun();
        // The accrual's history rows take their Type and the start of their Description from this
        // title, so the expected "Vacation" and "Vacation Accruals - Current" depend on it.
        company.changeSetup([](data::SYSTEMS::Record& setup) { setup.VACATIONTITLE = "Vacation"; });
    }

    data::Session& session() { return company.session(); }

    // The employee in the PREMP buffer with the vacation settings of a case, and the check's
    // hours.
    data::PREMP::Record& employee()
    {
        // Returns a reference to the live PREMP buffer, not a copy. Settings written through it
        // are what the accrual reads, and the new balance is read back through the same reference.
        // The fetch is checked with EXPECT because ASSERT can only be used in a function returning
        // void.
        data::Table<data::PREMP>& employees = session().access<data::PREMP>();
        employees.clear();
        employees.rec().EmployeeID = HourlyEmployee;
        EXPECT_EQ(employees.tryFetch(data::PREMP::KeyEmployeeID), 0);
        return employees.rec();
    }

    std::vector<data::PREMPHST::Record> history() { return company.allRows<data::PREMPHST>(); }
    std::vector<data::PRTOTRAN::Record> timeOff() { return company.allRows<data::PRTOTRAN>(); }

    PayrollPostingCompany company;
    // Declared after company, which creates it, so it is destroyed first.
    std::unique_ptr<payroll::PayrollRun> pay;
};

// Follows one accrual to three places: the balance in the employee buffer, the line in the history
// memo and the time-off transaction. A maximum limits the first two, while the transaction keeps
// the accrual as computed.
TEST_F(PaycheckRecordTest, AVacationAccrualKeepsToItsMaximumAndRecordsTheAccrualBeforeIt)
{
    struct Case {
        const char* name;
        const char* basis;
        double rate;
        double regularHours;
        const char* vacationHours; // paid on the check
        // 0 means no maximum: in NoMaximum a balance of 78 grows by the full 4 to 82.
        double maximum;
        // Chooses what the maximum limits: 1 the accrued hours of the year, 0 the balance itself.
        // With 0 the year's figure is expected to stay as it was.
        std::uint8_t perYear;
        double balance;
        double yearAccrued;
        double balanceAfter;
        double yearAfter;
        // The amount that reached the balance, after the maximum.
        const char* memo;        // the history line's amount; "" no line
        // The amount before the maximum. In YearlyMaximum 38 of 40 hours are used, so an accrual
        // of 4 adds 2: the balance goes from 20 to 22, the memo says 2.00 hr and the transaction
        // 4.00.
        const char* transaction; // the PRTOTRAN amount; "" no row
    };
    // Hourly cases multiply the rate by the hours less the leave paid on the check: (40 - 8) x
    // 0.05 = 1.60, and (4 - 8) x 0.5 = -2.00, which lowers the balance from 10 to 8. A pay-period
    // case accrues its rate even with no hours. A rate of 0 or a monthly basis leaves neither line
    // nor row, but a computed accrual of 0 still leaves a 0.00 hr line.
    for (const Case& c : {
             Case{"ByHours", "Hour", 0.05, 40, "0", 0, 0, 10, 0, 12, 0, "2.00 hr", "2.00"},
             Case{"PaidLeaveHoursAreNotWorked", "Reg. Hour", 0.05, 40, "8.00", 0, 0, 10, 0, 11.6, 0, "1.60 hr", "1.60"},
             Case{"PayPeriodWhateverTheHours", "Pay Period", 3, 0, "0", 0, 0, 10, 0, 13, 0, "3.00 hr", "3.00"},
             Case{"YearlyMaximum", "Pay Period", 4, 0, "0", 40, 1, 20, 38, 22, 40, "2.00 hr", "4.00"},
             Case{"BalanceMaximum", "Pay Period", 4, 0, "0", 80, 0, 78, 0, 80, 0, "2.00 hr", "4.00"},
             Case{"LandsOnTheMaximum", "Pay Period", 2, 0, "0", 80, 0, 78, 0, 80, 0, "2.00 hr", "2.00"},
             Case{"NoMaximum", "Pay Period", 4, 0, "0", 0, 0, 78, 0, 82, 0, "4.00 hr", "4.00"},
             // A balance already above its maximum is never lowered by an accrual.
             Case{"AboveTheMaximumStays", "Pay Period", 4, 0, "0", 80, 0, 90, 0, 90, 0, "0.00 hr", "4.00"},
             Case{"AboveTheYearlyMaximumStays", "Pay Period", 4, 0, "0", 40, 1, 20, 45, 20, 45, "0.00 hr", "4.00"},
             Case{"MoreLeaveThanHoursLowersTheBalance", "Hour", 0.5, 4, "8.00", 80, 0, 10, 0, 8, 0, "-2.00 hr",
                  "-2.00"},
             Case{"ZeroAccrualLeavesALineButNoRow", "Hour", 0.05, 0, "0", 0, 0, 10, 0, 10, 0, "0.00 hr", ""},
             Case{"ZeroRate", "Hour", 0, 40, "0", 0, 0, 10, 0, 10, 0, "", ""},
             Case{"MonthlyBasisAccruesOutsideThePosting", "Month", 4, 40, "0", 0, 0, 10, 0, 10, 0, "", ""},
         }) {
        SCOPED_TRACE(c.name);
        // The cases share one company, so both tables are emptied first; otherwise the counts of
        // exactly one row below would include rows of earlier cases.
        for (const data::TableDef* table : {&data::PREMPHST::def(), &data::PRTOTRAN::def()}) {
            data::TableManager& rows = session().manager(*table);
            ASSERT_EQ(rows.setStored(), 0);
            while (rows.tryNext() == 0)
                ASSERT_EQ(rows.tryRemove(), 0);
        }
        // Each vacation field and hour count used here is set again for every case, so no result
        // of the previous case carries over into the buffer.
        data::PREMP::Record& e = employee();
        e.VacAccrualRate = c.rate;
        e.VacAccrualBasis = c.basis;
        e.VACTYPE = "H";
        e.VACEARNED = c.balance;
        e.VacMaximum = Decimal::fromDouble(c.maximum, 4);
        e.VacMaxPerYear = c.perYear;
        e.VacYTDAccrued = c.yearAccrued;
        e.CheckRegHours = c.regularHours;
        e.CheckOvtHours = 0;
        e.CheckPremiumHours = 0;
        data::PRTRANS::Record& check = session().rec<data::PRTRANS>();
        // The leave hours are read from the check buffer. Starting from a blank record keeps the
        // 8.00 hours of one case out of the next.
        check = data::PRTRANS::Record{};
        check.VACATIONHOURS = dec(c.vacationHours);

        EXPECT_EQ(payroll::AccrueTimeOff(*pay), 0);

        // The balances are doubles, so they are compared within a few units of the last place: 10
        // + 32 x 0.05 need not be exactly the literal 11.6.
        EXPECT_DOUBLE_EQ(e.VACEARNED, c.balanceAfter);
        EXPECT_DOUBLE_EQ(e.VacYTDAccrued, c.yearAfter);
        const std::vector<data::PREMPHST::Record> lines = history();
        if (std::string(c.memo).empty()) {
            EXPECT_TRUE(lines.empty());
        } else {
            // ASSERT rather than EXPECT, because front() on an empty vector is undefined.
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines.front().Memo.str(), "11/05/24 " + std::string(c.memo));
            EXPECT_EQ(lines.front().Type.str(), "Vacation");
            EXPECT_EQ(lines.front().Description.str(), "Vacation Accruals - Current");
        }
        const std::vector<data::PRTOTRAN::Record> rows = timeOff();
        if (std::string(c.transaction).empty()) {
            EXPECT_TRUE(rows.empty());
        } else {
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(Decimal(rows.front().Amount), dec(c.transaction));
            EXPECT_EQ(rows.front().Type, 1);
            EXPECT_EQ(rows.front().Source, 1);
            EXPECT_EQ(rows.front().UserID.str(), "ABC");
        }
    }
}

// An hourly accrual counts the check's worked hours: all of them by the hour, the regular ones
// only by the regular hour (40 regular, 3 overtime and 2 premium hours at 0.05).
TEST_F(PaycheckRecordTest, ARegularHourAccrualLeavesOutOvertimeAndPremiumHours)
{
    struct Case {
        const char* basis;
        double balanceAfter;
        const char* accrued;
    };
    // The regular basis gives 40 x 0.05 = 2.00 and a balance of 12; the hourly basis gives (40 + 3
    // + 2) x 0.05 = 2.25 and 12.25.
    for (const Case& c : {Case{"Reg. Hour", 12, "2.00"}, Case{"Hour", 12.25, "2.25"}}) {
        SCOPED_TRACE(c.basis);
        for (const data::TableDef* table : {&data::PREMPHST::def(), &data::PRTOTRAN::def()}) {
            data::TableManager& rows = session().manager(*table);
            ASSERT_EQ(rows.setStored(), 0);
            while (rows.tryNext() == 0)
                ASSERT_EQ(rows.tryRemove(), 0);
        }
        data::PREMP::Record& e = employee();
        e.VacAccrualRate = 0.05;
        e.VacAccrualBasis = c.basis;
        e.VACTYPE = "H";
        e.VACEARNED = 10;
        // No maximum, so the whole accrual reaches the balance and the two bases can be told apart
        // there.
        e.VacMaximum = Decimal(0);
        e.VacMaxPerYear = 0;
        e.VacYTDAccrued = 0;
        e.CheckRegHours = 40;
        e.CheckOvtHours = 3;
        e.CheckPremiumHours = 2;
        // A blank check carries no paid leave that would reduce the worked hours.
        session().rec<data::PRTRANS>() = data::PRTRANS::Record{};

        EXPECT_EQ(payroll::AccrueTimeOff(*pay), 0);

        EXPECT_DOUBLE_EQ(e.VACEARNED, c.balanceAfter);
        const std::vector<data::PRTOTRAN::Record> rows = timeOff();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(Decimal(rows.front().Amount), dec(c.accrued));
    }
}

TEST_F(PaycheckRecordTest, AFullHistoryMemoIsClosedAsPastAndANewCurrentRowTakesTheLine)
{
    struct Case {
        const char* name;
        std::size_t memoLength;
        std::size_t rowsAfter;
    };
    // The new line is 16 characters, 18 with its line break. Added to 900 it makes 918 and still
    // goes into the row; with 990 it would make 1008, and a second row is opened instead.
    for (const Case& c : {Case{"Room", 900, 1}, Case{"Full", 990, 2}}) {
        SCOPED_TRACE(c.name);
        data::Table<data::PREMPHST>& rows = session().access<data::PREMPHST>();
        ASSERT_EQ(rows.setStored(), 0);
        while (rows.tryNext() == 0)
            ASSERT_EQ(rows.tryRemove(), 0);
        rows.clear();
        // The row gets its number after clear() and before the fields are filled, as clearing
        // later would wipe the number out.
        ASSERT_EQ(rows.tryPrimeAutoInc(), 0);
        rows.rec().EmployeeID = HourlyEmployee;
        rows.rec().Type = "Vacation";
        // Same title and wording as the accrual itself writes, so that this row stands as the
        // running one for the employee.
        rows.rec().Description = "Vacation Accruals - Current";
        rows.rec().Memo = std::string(c.memoLength, 'x');
        ASSERT_EQ(rows.tryInsert(), 0);
        // The hand-over carries the title, line, date and employee in, and the error code back
        // out; both it and the return value are expected to be 0.
        payroll::AccrualHandOver handOver;
        handOver.AccrualTitle = "Vacation";
        handOver.AccrualMemoLine = "2.00 hr";
        handOver.AccrualDate = makeDate(11, 5, 2024);
        handOver.AccrualEmployee = HourlyEmployee;

        EXPECT_EQ(payroll::AddPREmpHst(*pay, handOver), 0);

        EXPECT_EQ(handOver.AccrualError, 0);
        const std::vector<data::PREMPHST::Record> lines = history();
        ASSERT_EQ(lines.size(), c.rowsAfter);
        if (c.rowsAfter == 1) {
            // The newest line goes in front of the older text, separated by a carriage return and
            // line feed.
            EXPECT_EQ(lines[0].Memo.str(), "11/05/24 2.00 hr\r\n" + std::string(c.memoLength, 'x'));
        } else {
            // Closing a row changes its description but not its memo: the old text stays whole,
            // and the new row starts with the new line alone, without a line break.
            EXPECT_EQ(lines[0].Description.str(), "Vacation Accruals - Past");
            EXPECT_EQ(lines[0].Memo.str(), std::string(c.memoLength, 'x'));
            EXPECT_EQ(lines[1].Description.str(), "Vacation Accruals - Current");
            EXPECT_EQ(lines[1].Memo.str(), "11/05/24 2.00 hr");
        }
    }
}

TEST_F(PaycheckRecordTest, ANewCheckIsStampedAndTakesTheTimesheetsNotesAndAttachmentsInTheirOrder)
{
    const std::uint32_t timesheet = company.addTimesheet(PayrollBatch, HourlyEmployee);
    const std::uint32_t other = company.addTimesheet(PayrollBatch, SalariedEmployee);
    data::Table<data::NOTES>& notes = session().access<data::NOTES>();
    data::Table<data::IMAGES>& images = session().access<data::IMAGES>();
    // Two notes and two attachments belong to the timesheet being paid and one of each to another
    // employee's timesheet, which must stay where it is. The order of insertion is what the
    // indexes below rely on.
    for (const std::uint32_t owner : {timesheet, timesheet, other}) {
        notes.clear();
        ASSERT_EQ(notes.tryPrimeAutoInc(), 0);
        notes.rec().Filename = "PRTimHd";
        // Notes refer to their owner by its number as text, attachments by a numeric field, so a
        // move has to rewrite both forms.
        notes.rec().EntityID = std::to_string(owner);
        ASSERT_EQ(notes.tryInsert(), 0);
        images.clear();
        ASSERT_EQ(images.tryPrimeAutoInc(), 0);
        images.rec().Type = "PRTimHd";
        images.rec().NumericID = static_cast<std::int32_t>(owner);
        ASSERT_EQ(images.tryInsert(), 0);
    }
    // NewPRTransRec gets no timesheet argument; the one to be paid is the record current in the
    // PRTIMHD buffer.
    data::Table<data::PRTIMHD>& headers = session().access<data::PRTIMHD>();
    headers.clear();
    headers.rec().TimesheetID = timesheet;
    ASSERT_EQ(headers.tryFetch(data::PRTIMHD::KeyTimesheetID), 0);
    // The stamps come from three places: the journal number from the GLTRANS buffer, the period
    // from the run and its label from the globals.
    session().rec<data::GLTRANS>().JournalNo = Decimal(57);
    company.run->PostingPeriod = 3;
    company.globals().SELECTEDFPLABEL = "P03";

    EXPECT_EQ(payroll::NewPRTransRec(*pay, "December"), 0);

    const std::vector<data::PRTRANS::Record> checks = company.checks();
    ASSERT_EQ(checks.size(), 1u);
    const data::PRTRANS::Record& check = checks.front();
    // The new check is also left in the PRTRANS buffer, with the number under which it was stored.
    EXPECT_EQ(session().rec<data::PRTRANS>().TransID, check.TransID);
    EXPECT_EQ(check.EmployeeID, static_cast<std::uint32_t>(HourlyEmployee));
    EXPECT_EQ(check.PostedJournalNo, 57);
    EXPECT_EQ(check.FPPosted, 3);
    EXPECT_EQ(check.FPPOSTEDLABEL.str(), "P03");
    EXPECT_EQ(check.PayMonth.str(), "D");
    const std::vector<data::NOTES::Record> notesAfter = company.allRows<data::NOTES>();
    const std::vector<data::IMAGES::Record> imagesAfter = company.allRows<data::IMAGES>();
    ASSERT_EQ(notesAfter.size(), 3u);
    ASSERT_EQ(imagesAfter.size(), 3u);
    for (std::size_t at = 0; at < 2; ++at) {
        EXPECT_EQ(notesAfter[at].Filename.str(), "PRTrans");
        EXPECT_EQ(notesAfter[at].EntityID.str(), std::to_string(check.TransID));
        EXPECT_EQ(imagesAfter[at].Type.str(), "PRTrans");
        EXPECT_EQ(imagesAfter[at].NumericID, static_cast<std::int32_t>(check.TransID));
    }
    EXPECT_EQ(notesAfter[2].Filename.str(), "PRTimHd");
    EXPECT_EQ(imagesAfter[2].NumericID, static_cast<std::int32_t>(other));
}

// Works on the PRTRANS buffer alone; no check row is stored first.
TEST_F(PaycheckRecordTest, AReversedCheckHasItsAmountsNegatedAndItsIdentityKept)
{
    data::PRTRANS::Record& check = session().rec<data::PRTRANS>();
    check = data::PRTRANS::Record{};
    check.TransID = 12;
    check.EmployeeID = HourlyEmployee;
    check.CHECKNO = "1001";
    check.CHECKDATE = makeDate(11, 8, 2024);
    check.Paid = 1;
    check.GROSSPAY = dec("1000.00");
    check.NETPAY = dec("780.55");
    check.VACATIONHOURS = dec("8.00");
    check.REPORTEDTIPS = dec("25.00");
    // A negative amount turns positive, which tells a change of sign from merely forcing amounts
    // below zero.
    check.EIC = dec("-3.10");
    Decimal runTips = dec("100.00");

    EXPECT_EQ(payroll::ReverseCheckAmounts(*pay, runTips), 0);

    EXPECT_EQ(Decimal(check.GROSSPAY), dec("-1000.00"));
    EXPECT_EQ(Decimal(check.NETPAY), dec("-780.55"));
    EXPECT_EQ(Decimal(check.VACATIONHOURS), dec("-8.00"));
    EXPECT_EQ(Decimal(check.EIC), dec("3.10"));
    // The check's reported tips come off the run's total, passed by reference: 100.00 - 25.00 =
    // 75.00.
    EXPECT_EQ(runTips, dec("75.00"));
    EXPECT_EQ(check.TransID, 12u);
    EXPECT_EQ(check.CHECKNO.str(), "1001");
    EXPECT_EQ(check.CHECKDATE, makeDate(11, 8, 2024));
    EXPECT_EQ(check.Paid, 1);
}

// Every decimal field of the check, the first and the last of the row among them, turns to its
// negative at its field's places; a field at 0 stays 0.
TEST_F(PaycheckRecordTest, EveryDecimalFieldOfAReversedCheckIsNegated)
{
    data::PRTRANS::Record& check = session().rec<data::PRTRANS>();
    check = data::PRTRANS::Record{};
    // Holds pointers into the table's own definition, so the loop must bind each field by
    // reference; pointers to a loop copy would dangle.
    std::vector<const data::FieldDef*> decimals;
    for (const data::FieldDef& field : data::PRTRANS::def().fields)
        if (!field.gap && field.type == data::FieldType::Decimal)
            decimals.push_back(&field);
    // With at least three fields the zero in the middle is neither the first nor the last: 3 / 2 =
    // 1.
    ASSERT_GT(decimals.size(), 2u);
    // A distinct amount in each field but one in the middle, which stays at 0.
    const std::size_t zeroAt = decimals.size() / 2;
    // Amounts run 1.01, 2.02, 3.03 and so on, so a value that lands in the wrong field shows up as
    // a mismatch.
    for (std::size_t at = 0; at < decimals.size(); ++at)
        if (at != zeroAt)
            data::writeField(*decimals[at], &check, 0, Decimal::fromScaled(static_cast<long long>(at + 1) * 101, 2));
    Decimal runTips;

    EXPECT_EQ(payroll::ReverseCheckAmounts(*pay, runTips), 0);

    for (std::size_t at = 0; at < decimals.size(); ++at) {
        const Decimal value = data::toDecimal(data::readField(*decimals[at], &check, 0));
        const Decimal expected =
            at == zeroAt ? Decimal(0) : Decimal::fromScaled(-static_cast<long long>(at + 1) * 101, 2);
        EXPECT_EQ(value, expected) << decimals[at]->name;
        // Equal values can differ in their number of places, so the places are checked separately.
        EXPECT_EQ(value.places(), decimals[at]->places) << decimals[at]->name;
    }
}

} // namespace
} // namespace corlane::cormisc::testing
