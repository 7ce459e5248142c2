// A check computed end to end through the timesheet computation with its lines distributed:
// the detail rows add up to the check, every employer cost is either on its line's ledger line
// or in an accrual queue, the ledger balances with the run, and a rollback leaves every table
// as it was.

#include "PayrollCompany.h"

#include "cormisc/posting/engine/FakeRunEndings.h"
#include "cormisc/posting/engine/ScriptedRunControl.h"
#include "cordata/tables/AllTables.h"
#include "cordata/tables/ARINVCP.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/EmployeeCheckDriver.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// The TransID given to the driver, which check() fetches by and which each detail row is expected
// to carry.
constexpr std::uint32_t HourlyCheck = 601;

// Each test starts from the run that SetUp prepares, calls computeHourlyCheck once and then reads
// the results from the tables, the run and the queues. The helpers return sums or copies, so a
// test can compare figures after the table cursors have moved on.
class CheckDistributionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The 03-100 line is the one whose CostToDate the ledger test compares with the journal
        // lines.
        company.addCostLine("2701", "03-100", "L", "");
        company.addCostLine("2701", "01-100", "L", "");
        payroll = company.newPayrollRun();
        ASSERT_EQ(StartRunLog(*company.run, "Start Payroll Posting"), 0);
        // The journal number and the last ledger record ID are put into the run before
        // PrimeGLTrans and PrepareBurden receive it. An ASSERT failing in SetUp keeps the test
        // body from running on a half-prepared run.
        std::int64_t journal = 0;
        ASSERT_EQ(NextJournalNo(*company.run, journal), 0);
        company.run->JournalNo = Decimal(journal);
        ASSERT_EQ(LastGLRecordId(*company.run, company.run->GLTransRecordID), 0);
        PrimeGLTrans(*company.run);
        PrepareBurden(*company.run, true);
        control = std::make_unique<ScriptedRunControl>(endings);
    }

    // The check's figures that the run computes between the passes: what the lines share by
    // gross and wages, the state withholding and the social security and Medicare of the check.
    static void betweenPasses(payroll::PayrollRun& pay)
    {
        data::Session& session = pay.run.session;
        data::PRTRANS::Record& check = session.rec<data::PRTRANS>();
        const Decimal gross = check.GROSSPAY;
        // The distribution starts with the whole gross left to share out. The first test expects
        // zero here once the lines have taken their parts.
        pay.CheckGrossLeft = gross;
        check.SSWages = gross - pay.CheckSocSecExempt;
        check.MedicareWages = gross - pay.CheckMedicareExempt;
        pay.CheckSocSecWagesLeft = Decimal(check.SSWages);
        pay.CheckMedicareWagesLeft = Decimal(check.MedicareWages);
        // The contributions are rounded to cents once for the whole check, before any line takes a
        // share. Wages of 1,000.00 give 62.00 and 14.50.
        pay.distribution.PensionContribution = (Decimal(check.SSWages) * dec("0.062")).round(dec("0.01"));
        pay.distribution.InsurancePremium = (Decimal(check.MedicareWages) * dec("0.0145")).round(dec("0.01"));
        // The withheld amounts are copied while the contributions are still whole, because the
        // distribution brings both figures down to zero. Employee and employer amounts are
        // therefore equal, and one sum of the rows can be compared with both.
        check.SSWITHHELD = pay.distribution.PensionContribution;
        check.MCWITHHELD = pay.distribution.InsurancePremium;
    }

    // Computes the check from a single timesheet and returns the driver's status, where zero means
    // success. betweenPasses is handed over as the callback that supplies the check's figures.
    std::uint8_t computeHourlyCheck()
    {
        payroll::EmployeeCheckDriver driver(*payroll, *control);
        return driver.computeCheck(
            payroll::EmployeeCheck{HourlyEmployee, HourlyCheck, {static_cast<std::int32_t>(company.hourlyTimesheet)}},
            betweenPasses);
    }

    // Walks the details in KeyDetailID order and copies each record until a read returns a nonzero
    // status. A table that can't be opened or positioned gives an empty list, so a test that
    // merely sums the rows would see zero.
    std::vector<data::PRDETAIL::Record> detailRows()
    {
        data::Table<data::PRDETAIL>& details = company.session().access<data::PRDETAIL>();
        std::vector<data::PRDETAIL::Record> rows;
        if (details.tryOpen() != 0 || details.setFirst(data::PRDETAIL::KeyDetailID) != 0)
            return rows;
        while (details.tryNext() == 0)
            rows.push_back(details.rec());
        return rows;
    }

    // Reads the stored check back by its key. The lookup uses EXPECT because ASSERT can't be used
    // in a function that returns a value; after a failed fetch the buffer is returned as it
    // stands.
    data::PRTRANS::Record check()
    {
        data::Table<data::PRTRANS>& checks = company.session().access<data::PRTRANS>();
        checks.clear();
        checks.rec().TransID = HourlyCheck;
        EXPECT_EQ(checks.tryFetch(data::PRTRANS::KeyTransID), 0);
        return checks.rec();
    }

    // Adds up the employer's part of one detail row. SocialSecurity and EmployerMedicare are
    // floating point, so they are converted at two decimals to keep the sum exact.
    static Decimal employerCost(const data::PRDETAIL::Record& row)
    {
        return Decimal(row.WorkComp) + Decimal(row.AddWCEmplr) + Decimal(row.FEDUNEMPACCR) + Decimal(row.STATEUNEMPACCR) + Decimal(row.LBEMPLR) +
               Decimal::fromDouble(row.SocialSecurity, 2) + Decimal(row.TierII) +
               Decimal::fromDouble(row.EmployerMedicare, 2) + Decimal(row.FRTOTAL) + Decimal(row.Match);
    }

    // Sums what waits in the accrual queues. The seven field queues hold one Amount per entry,
    // while an office entry holds an array of amounts that needs an inner loop.
    Decimal queued()
    {
        Decimal total;
        for (Queue<payroll::FieldAccrualEntry>* queue :
             {&payroll->FieldFICAQue, &payroll->FieldUnempQue, &payroll->FieldWorkCompQue, &payroll->FieldLiabilityQue,
              &payroll->FieldUnionQue, &payroll->FieldMatchQue, &payroll->PremiumEarningsQue}) {
            queue->startWalk();
            while (queue->next() == 0)
                total += Decimal(queue->buffer.Amount);
        }
        payroll->OfficeAccrualsQue.startWalk();
        while (payroll->OfficeAccrualsQue.next() == 0)
            for (const payroll::Cents& amount : payroll->OfficeAccrualsQue.buffer.Amounts)
                total += Decimal(amount);
        return total;
    }

    // Members are destroyed in reverse order, so control goes before the endings it was built
    // from, and payroll before the company that created it.
    PayrollCompany company;
    std::unique_ptr<payroll::PayrollRun> payroll;
    FakeRunEndings endings;
    std::unique_ptr<ScriptedRunControl> control;
};

TEST_F(CheckDistributionTest, TheDetailRowsAddUpToTheCheck)
{
    ASSERT_EQ(computeHourlyCheck(), 0);
    const std::vector<data::PRDETAIL::Record> rows = detailRows();
    const data::PRTRANS::Record paid = check();
    ASSERT_FALSE(rows.empty());
    Decimal socialSecurity;
    Decimal employerMedicare;
    Decimal futa;
    Decimal stateWages;
    Decimal futaWages;
    for (const data::PRDETAIL::Record& row : rows) {
        EXPECT_EQ(row.TransID, HourlyCheck);
        socialSecurity += Decimal::fromDouble(row.SocialSecurity, 2);
        employerMedicare += Decimal::fromDouble(row.EmployerMedicare, 2);
        futa += Decimal(row.FEDUNEMPACCR);
        stateWages += Decimal(row.StateWages);
        futaWages += Decimal(row.FUTAWages);
    }
    // Both sides of the check must match the same row sum, since betweenPasses set them to equal
    // amounts.
    EXPECT_EQ(socialSecurity, Decimal(paid.SSEmployer));
    EXPECT_EQ(socialSecurity, Decimal(paid.SSWITHHELD));
    EXPECT_EQ(employerMedicare, Decimal(paid.MCEmployer));
    EXPECT_EQ(employerMedicare, Decimal(paid.MCWITHHELD));
    EXPECT_EQ(futa, Decimal(paid.FUTA));
    EXPECT_EQ(stateWages, Decimal(paid.StateWages));
    EXPECT_EQ(futaWages, Decimal(paid.FUTAWages));
    // Nothing may be left undistributed. Three equal shares of 10.00 rounded to 3.33, for example,
    // would leave 0.01 here.
    EXPECT_TRUE(payroll->CheckGrossLeft.isZero());
    EXPECT_TRUE(payroll->distribution.PensionContribution.isZero());
    EXPECT_TRUE(payroll->distribution.InsurancePremium.isZero());
}

TEST_F(CheckDistributionTest, EveryEmployerCostIsOnItsLedgerLineOrInAnAccrualQueue)
{
    ASSERT_EQ(computeHourlyCheck(), 0);
    Decimal owed;
    for (const data::PRDETAIL::Record& row : detailRows())
        owed += Decimal(row.AMOUNT) + employerCost(row);
    Decimal posted;
    // Credits count as negative, so a debit of 100.00 and a credit of 30.00 give 70.00.
    for (const data::GLTRANS::Record& line : company.journalLines())
        posted += line.CreditDebit == "C" ? -Decimal(line.Amount) : Decimal(line.Amount);
    // A cost that was both posted and queued, or neither, would break this equality. The journal
    // lines needn't net to zero at this stage, but the run's OutOfBalance must carry the same net
    // amount.
    EXPECT_EQ(posted + queued(), owed);
    EXPECT_EQ(Decimal(company.run->OutOfBalance), posted);
    // The job's cost lines hold what their ledger lines hold.
    const data::JCCOST::Record framing = company.costLine(jobCostRecordId("2701", "03-100", "L", ""));
    Decimal jobLines;
    for (const data::GLTRANS::Record& line : company.journalLines())
        if (line.SubsidiaryCode == framing.RecordID)
            jobLines += Decimal(line.Amount);
    // Without this check the next comparison could pass with zero on both sides.
    EXPECT_FALSE(jobLines.isZero());
    EXPECT_EQ(Decimal(framing.CostToDate), jobLines);
}

TEST_F(CheckDistributionTest, ARollbackLeavesEveryTableAsItWas)
{
    const std::vector<const data::TableDef*> tables{
        &data::PRDETAIL::def(), &data::PRTRANS::def(), &data::GLTRANS::def(), &data::GLBAL::def(),
        &data::JCCOST::def(),   &data::JCHEADER::def(), &data::PREMP::def(),  &data::PREMPS::def(),
        &data::PREMPD::def(),   &data::PRPRIOR::def(), &data::PRTDED::def(),  &data::ARINVCP::def()};
    // Puts the table's name before each row, so equal rows of different tables stay distinct and a
    // difference shows where it arose.
    const auto dump = [&] {
        std::vector<std::string> rows;
        for (const data::TableDef* table : tables)
            for (const std::string& row : company.rows(*table))
                rows.push_back(std::string(table->name) + ": " + row);
        return rows;
    };
    // Taken before the transaction opens, so it is the state that the rollback has to restore.
    const std::vector<std::string> before = dump();
    std::vector<const data::TableDef*> companyTables;
    // The transaction takes its tables from the full list by store, not from the tables compared
    // above.
    for (const data::TableDef* table : data::allTables())
        if (table->store == data::Store::Company)
            companyTables.push_back(table);
    ASSERT_EQ(company.session().logout(5, companyTables), 0);
    ASSERT_EQ(computeHourlyCheck(), 0);
    // Balances are written inside the transaction too, so the rollback has to undo them as well as
    // the check.
    ASSERT_EQ(WritePendingBalances(*company.run), 0);
    // Proves that the computation changed something; otherwise the comparison after the rollback
    // would mean nothing.
    EXPECT_NE(dump(), before);
    ASSERT_EQ(company.session().rollback(), 0);
    EXPECT_EQ(dump(), before);
}

} // namespace
} // namespace corlane::cormisc::testing
