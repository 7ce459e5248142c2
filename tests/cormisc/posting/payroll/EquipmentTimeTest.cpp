// The equipment time of timesheet lines in pass 1: straight into the usage log for the payroll
// run's equipment posting, or into the payroll batch's equipment batch.

#include "PayComputationCompany.h"

#include "cordata/tables/JCHEADER.h"
#include "cormisc/posting/payroll/EquipmentTime.h"

namespace corlane::cormisc::payroll::testing {
namespace {

// Builds timesheets whose lines carry equipment use, computes the worker's check and reads back
// the usage rows it left. With EquipmentLogDirect set the rows land in EQLOG; otherwise they land
// in EQLOGB under the batch number held by the payroll batch. The helper, the setup changes and
// the reader work on one company session, so setup and batch rows must be in place before compute
// runs. Googletest builds a new fixture for each test, so no rows carry over between them.
class EquipmentTimeTest : public ::testing::Test {
protected:
    // Units, cost code and location stay the same on each line, so only charge, job and date set
    // the cases apart. A date of 0 means the line has none.
    std::int32_t equipmentLine(std::int32_t sheet, const char* charge, const char* job, Date date)
    {
        return company.addHours(sheet, "8", "20.00", [&](data::PRTIMDET::Record& line) {
            line.EquipmentUsed = "EX-220";
            line.EquipmentUnits = dec("6.5");
            line.EquipmentCharge = dec(charge);
            line.EquipmentDetailType = "Job";
            line.EquipmentJob = job;
            line.EquipmentCostCode = "200-E";
            line.EquipmentLocation = "North Yard";
            line.Date = date;
        });
    }

    // Rows come back in stored order, which lets the tests match them to lines by index. A table
    // that can't be opened or positioned gives an empty vector, so check the size before indexing.
    template <class T>
    std::vector<typename T::Record> rowsOf()
    {
        std::vector<typename T::Record> found;
        data::Table<T>& table = company.session().access<T>();
        if (table.tryOpen() != 0 || table.setStored() != 0)
            return found;
        while (table.tryNext() == 0)
            found.push_back(table.rec());
        return found;
    }

    PayComputationCompany company;
};

TEST_F(EquipmentTimeTest, DirectEntriesWaitForThisRunsEquipmentPosting)
{
    company.changeSetup([](data::SYSTEMS::Record& setup) { setup.EquipmentLogDirect = 1; });
    const std::int32_t sheet = company.addTimesheet(Worker);
    equipmentLine(sheet, "180.00", "100", makeDate(10, 29, 2024));
    equipmentLine(sheet, "0", "100", 0); // units without a charge make no entry
    equipmentLine(sheet, "45.00", "404", 0);
    ASSERT_EQ(company.compute(Worker, {sheet}), 0);
    const auto entries = rowsOf<data::EQLOG>();
    // Three lines leave two entries: the one with charge 0 drops out, so entries[1] belongs to the
    // line on job 404.
    ASSERT_EQ(entries.size(), 2u); // pass 2 adds none
    EXPECT_EQ(entries[0].EquipmentID.str(), "EX-220");
    EXPECT_EQ(entries[0].DATE, makeDate(10, 29, 2024));
    EXPECT_EQ(Decimal(entries[0].UNITS), dec("6.50"));
    EXPECT_EQ(Decimal(entries[0].GROSSAMOUNT), dec("180.00"));
    EXPECT_EQ(Decimal(entries[0].ADJUSTEDAMOUNT), dec("180.00"));
    EXPECT_EQ(entries[0].COMMENTS.str(), company.job("100").JobName.str().substr(0, 20));
    EXPECT_EQ(entries[0].EMPLOYEEID, static_cast<std::int32_t>(Worker));
    EXPECT_EQ(entries[0].LOCATION.str(), "North"); // cut to five characters
    // The direct route marks the entry for this run's equipment posting, where the batch route
    // leaves Posted at 0.
    EXPECT_EQ(entries[0].Posted, EquipmentTimeForThisRun);
    EXPECT_EQ(entries[0].BatchID, 0);
    // Without a date the period's end; a job that does not exist leaves the comments blank.
    EXPECT_EQ(entries[1].DATE, makeDate(11, 2, 2024));
    EXPECT_EQ(entries[1].COMMENTS.str(), "");
    EXPECT_EQ(company.logged("JCHeader Read Error").size(), 1u);
    EXPECT_EQ(company.logged(", PRdetail05 - PRTD:EquipmentJob=404 Emp: 7").size(), 1u);
    EXPECT_EQ(company.payroll->HasEquipmentTime, 1);
}

TEST_F(EquipmentTimeTest, BatchEntriesGoToThePayrollBatchsEquipmentBatch)
{
    company.addBatch(2, 0);
    data::Table<data::EQBATCH>& batches = company.session().access<data::EQBATCH>();
    ASSERT_EQ(batches.open(), 0);
    batches.clear();
    // Batch 14 has to exist as a row of its own, or the number set on the payroll batch would
    // point at nothing.
    batches.rec().BatchID = 14;
    ASSERT_EQ(batches.tryInsert(), 0);
    data::Table<data::PRBATCH>& payrollBatches = company.session().access<data::PRBATCH>();
    payrollBatches.clear();
    payrollBatches.rec().BatchID = 1;
    // The row is fetched before one field is changed, so that the update keeps its other fields.
    ASSERT_EQ(payrollBatches.tryFetch(data::PRBATCH::KeyBatchID), 0);
    payrollBatches.rec().EquipmentLogBatch = 14;
    ASSERT_EQ(payrollBatches.tryUpdate(), 0);

    const std::int32_t sheet = company.addTimesheet(Worker);
    equipmentLine(sheet, "180.00", "100", 0);
    ASSERT_EQ(company.compute(Worker, {sheet}), 0);
    const auto entries = rowsOf<data::EQLOGB>();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].BatchID, 14);
    EXPECT_EQ(entries[0].Posted, 0);
    EXPECT_EQ(company.logged("not a valid EQ batch number").size(), 0u);
}

// A payroll batch with no equipment batch number loses no usage: both entries are written under
// batch 0, and the message is logged for each line, so two lines give two messages.
TEST_F(EquipmentTimeTest, BatchWithoutEquipmentBatchIsLoggedAndStillWritten)
{
    const std::int32_t sheet = company.addTimesheet(Worker);
    equipmentLine(sheet, "180.00", "100", 0);
    equipmentLine(sheet, "90.00", "100", 0);
    ASSERT_EQ(company.compute(Worker, {sheet}), 0);
    const auto entries = rowsOf<data::EQLOGB>();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].BatchID, 0);
    EXPECT_EQ(company.logged("PRB:EquipmentLogBatch =0 is not a valid EQ batch number, PRdetail53").size(), 2u);
}

} // namespace
} // namespace corlane::cormisc::payroll::testing
