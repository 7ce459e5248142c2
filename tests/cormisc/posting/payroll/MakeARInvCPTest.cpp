// Commissions of AR invoices paid on a payroll check by the timesheet line they are linked to.

#include "DistributionCompany.h"

#include "cormisc/posting/payroll/MakeARInvCP.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing::linedistribution {
namespace {

// Each test stores commissions linked to a timesheet line, pays one line through MakeARInvCP, and
// then reads back the commission rows, the payment rows and the check's total. Data reaches the
// routine through the session's record buffers: pay() leaves the timesheet line and the detail
// number there. commission() overwrites the ARINVC buffer, so it returns a copy of the row.
class MakeARInvCPTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DistributedLine line;
        line.recordType = 3;
        line.amount = "100.00";
        line.commission = 1;
        firstLine = company.addLine(line);
        secondLine = company.addLine(line);
        // The run starts after both lines exist; their two amounts of 100.00 match the 200.00
        // given here.
        company.startRun("200.00");
    }

    void addCommission(std::int32_t id, std::int32_t employee, std::int32_t line, const char* due, const char* paid,
                       const char* toPay)
    {
        data::Table<data::ARINVC>& commissions = company.session().access<data::ARINVC>();
        ASSERT_EQ(commissions.open(), 0);
        commissions.clear();
        data::ARINVC::Record& row = commissions.rec();
        row.COMMISSIONID = id;
        row.EmployeeID = employee;
        row.INVOICEID = 900 + id;
        row.CommissionDue = dec(due);
        row.CommissionPaid = dec(paid);
        // The amount to pay this time, kept apart from what was paid before; it is zero again once
        // the payment is booked.
        row.CommissionPaid2 = dec(toPay);
        row.TimesheetID = Timesheet;
        row.TimesheetLineID = line;
        ASSERT_EQ(commissions.insert(), 0);
    }

    // Pays the commissions of `line` on the check, as if its detail row `detailId` was written.
    void pay(std::int32_t line, std::uint32_t detailId)
    {
        // MakeARInvCP gets no line as an argument, so the row has to be fetched into the PRTIMDET
        // buffer before the call.
        data::Table<data::PRTIMDET>& lines = company.session().access<data::PRTIMDET>();
        lines.clear();
        lines.rec().DetailID = line;
        ASSERT_EQ(lines.fetch(data::PRTIMDET::KeyDetailID), 0);
        company.session().rec<data::PRDETAIL>().DetailID = detailId;
        // Zero is expected even where a commission is refused: those failures show in the run log
        // and in the rows, not in the result.
        ASSERT_EQ(payroll::MakeARInvCP(*company.pay), 0);
    }

    data::ARINVC::Record commission(std::int32_t id)
    {
        data::Table<data::ARINVC>& commissions = company.session().access<data::ARINVC>();
        commissions.clear();
        commissions.rec().COMMISSIONID = id;
        // An ASSERT would need a void function, so a failed read is recorded here and the test
        // goes on.
        EXPECT_EQ(commissions.tryFetch(data::ARINVC::KeyCommissionID), 0);
        return commissions.rec();
    }

    // Reads the check from the PRTRANS buffer, so the total is seen without the row being stored.
    Decimal checkCommission() { return Decimal(company.session().rec<data::PRTRANS>().CommissionPaid); }

    DistributionCompany company;
    std::int32_t firstLine = 0;
    std::int32_t secondLine = 0;
};

TEST_F(MakeARInvCPTest, TheLinesCommissionsArePaidAndUnlinkedAndOthersWaitForTheirLine)
{
    addCommission(1, Employee, firstLine, "50.00", "0", "50.00");
    addCommission(2, Employee, firstLine, "30.00", "0", "30.00");
    addCommission(3, Employee, secondLine, "20.00", "0", "20.00");
    pay(firstLine, 41);

    for (const std::int32_t id : {1, 2}) {
        const data::ARINVC::Record row = commission(id);
        EXPECT_EQ(row.StatusFlag, 1) << id;
        EXPECT_EQ(row.TimesheetID, 0) << id;
        EXPECT_EQ(row.TimesheetLineID, 0) << id;
        EXPECT_TRUE(Decimal(row.CommissionPaid2).isZero()) << id;
    }
    EXPECT_EQ(commission(3).TimesheetLineID, secondLine);
    EXPECT_TRUE(Decimal(commission(3).CommissionPaid).isZero());
    // 50.00 + 30.00 of the first line; the 20.00 linked to the second line is not included.
    EXPECT_EQ(checkCommission(), dec("80.00"));
    const std::vector<std::string> payments = company.rows(data::ARINVCP::def());
    ASSERT_EQ(payments.size(), 2u);
    EXPECT_EQ(payments[0], "1|1|501|3|50.00|41|");
    EXPECT_EQ(payments[1], "2|2|501|3|30.00|41|");
}

TEST_F(MakeARInvCPTest, ACommissionIsPaidInFullOnlyOnceItsPaidTotalReachesWhatIsDue)
{
    struct Case {
        const char* due;
        const char* paidBefore;
        const char* toPay;
        std::uint8_t paidInFull;
    };
    // The paid total is what was paid before plus what is paid now: 60.00 + 40.00 reaches 100.00,
    // 0 + 60.00 does not. For a negative amount due the comparison turns round: -20.00 is above
    // -50.00 and still not paid in full.
    const std::vector<Case> cases{
        {"100.00", "0", "60.00", 0},
        {"100.00", "60.00", "40.00", 1},
        {"100.00", "90.00", "20.00", 1}, // paid beyond what is due
        {"-50.00", "0", "-50.00", 1},    // a commission taken back
        {"-50.00", "0", "-20.00", 0},
    };
    std::int32_t id = 10;
    // The cases share one company and one line. A paid commission loses its link, so each pay()
    // finds just the commission added in the same pass.
    for (const Case& c : cases) {
        addCommission(++id, Employee, firstLine, c.due, c.paidBefore, c.toPay);
        pay(firstLine, 41);
        EXPECT_EQ(commission(id).StatusFlag, c.paidInFull) << c.due << " " << c.paidBefore << " " << c.toPay;
    }
}

TEST_F(MakeARInvCPTest, ACommissionOfAnotherEmployeeIsReportedAndKeepsItsLinks)
{
    // Employee 8 earns the commission while the check belongs to employee 7, which is the mismatch
    // the log text names.
    addCommission(1, 8, firstLine, "50.00", "0", "50.00");
    pay(firstLine, 41);
    EXPECT_EQ(commission(1).TimesheetLineID, firstLine);
    EXPECT_TRUE(checkCommission().isZero());
    // The first 15 characters of the log line are skipped and the rest compared whole; the report
    // has to be the last line logged.
    EXPECT_EQ(company.runLog().back().substr(15),
              "Employee conflict Error! MakeARInvCP01 - ARIC:EmployeeID=8, yet PRTH:EmployeeID=7");
}

TEST_F(MakeARInvCPTest, ACommissionWhosePaymentIsNotWrittenStaysLinkedAndUnpaid)
{
    addCommission(1, Employee, firstLine, "50.00", "0", "50.00");
    // Set before pay(), so that the payment row is the write that fails; the commission must then
    // keep all the values it was stored with.
    company.refuseInserts(data::ARINVCP::def());
    pay(firstLine, 41);
    const data::ARINVC::Record row = commission(1);
    EXPECT_EQ(row.TimesheetLineID, firstLine);
    EXPECT_EQ(row.TimesheetID, Timesheet);
    EXPECT_EQ(Decimal(row.CommissionPaid2), dec("50.00"));
    EXPECT_TRUE(Decimal(row.CommissionPaid).isZero());
    EXPECT_EQ(row.StatusFlag, 0);
    EXPECT_TRUE(checkCommission().isZero());
    EXPECT_EQ(company.runLog().back().substr(15), "Error Inserting ARInvCP record, MakeARInvCP02.2");
}

} // namespace
} // namespace corlane::cormisc::testing::linedistribution
