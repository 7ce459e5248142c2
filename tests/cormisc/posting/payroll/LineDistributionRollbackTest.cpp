// A distribution that is rolled back leaves every table it wrote as it was.

#include "DistributionCompany.h"

#include "cormisc/posting/payroll/DeductionRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing::linedistribution {
namespace {

// Runs a deduction, two line distributions and the pending balance writes inside one transaction,
// rolls it back and compares a text dump of the tables from before and after. One table list
// serves both the transaction and the dump, so a table that a distribution starts to write must be
// added here, or the comparison will not notice it.
std::vector<const data::TableDef*> writtenTables()
{
    return {&data::PRDETAIL::def(), &data::GLTRANS::def(), &data::GLBAL::def(),  &data::JCCOST::def(),
            &data::JCHEADER::def(), &data::PREMPS::def(),  &data::PRPRIOR::def(), &data::ARINVC::def(),
            &data::ARINVCP::def(),  &data::PRTDED::def(),  &data::PREMPD::def(), &data::PREMP::def()};
}

// Each row is prefixed with its table's name, so a mismatch tells which table differs and equal
// rows of two tables stay distinct.
std::vector<std::string> dump(DistributionCompany& company)
{
    std::vector<std::string> rows;
    for (const data::TableDef* table : writtenTables())
        for (const std::string& row : company.rows(*table))
            rows.push_back(std::string(table->name) + ": " + row);
    return rows;
}

TEST(LineDistributionRollback, LeavesEveryTableAsItWas)
{
    DistributionCompany company;
    company.addEmployeeState("CA", "10.00", "180.00");
    DistributedLine job;
    job.detailType = "Job";
    job.job = "100";
    job.costCode = "01-100LA";
    job.regHours = "8";
    job.regRate = 10;
    job.state = "CA";
    const std::int32_t first = company.addLine(job);
    DistributedLine commission;
    commission.recordType = 3;
    commission.amount = "100.00";
    commission.state = "CA";
    commission.commission = 1;
    const std::int32_t second = company.addLine(commission);
    {
        // The commission row points at the commission line through its id, so it can be inserted
        // only after addLine has returned that id.
        data::Table<data::ARINVC>& commissions = company.session().access<data::ARINVC>();
        ASSERT_EQ(commissions.open(), 0);
        commissions.clear();
        commissions.rec().COMMISSIONID = 1;
        commissions.rec().EmployeeID = Employee;
        commissions.rec().CommissionDue = dec("100.00");
        commissions.rec().CommissionPaid2 = dec("100.00");
        commissions.rec().TimesheetID = Timesheet;
        commissions.rec().TimesheetLineID = second;
        ASSERT_EQ(commissions.insert(), 0);
    }
    company.session().rec<data::SYSTEMS>().FieldAccrualsFICA = "2000";
    company.startRun("180.00");
    // Taken after startRun, so anything the set-up stored belongs to the expected state, and
    // before the transaction opens.
    const std::vector<std::string> before = dump(company);

    ASSERT_EQ(company.session().logout(5, writtenTables()), 0);
    company.pay->DeductionNumber = 1;
    company.pay->WorkDecimal = dec("5.00");
    company.pay->DeductionState = "CA";
    ASSERT_EQ(payroll::FillDeduction(*company.pay), 0);
    ASSERT_EQ(payroll::SavePREmpDWTD(*company.pay), 0);
    ASSERT_EQ(company.distribute(first, "80.00"), 0);
    ASSERT_EQ(company.distribute(second, "100.00"), 0);
    // Pending balances have to be written before the rollback, so that their rows are among those
    // undone.
    ASSERT_EQ(WritePendingBalances(*company.run), 0);
    // Proves that the steps above changed something; without it the last comparison would also
    // pass if nothing had been written.
    EXPECT_NE(dump(company), before);
    ASSERT_EQ(company.session().rollback(), 0);

    EXPECT_EQ(dump(company), before);
}

} // namespace
} // namespace corlane::cormisc::testing::linedistribution
