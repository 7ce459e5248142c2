// The demonstration company's payroll batch computed check by check through the driver with the
// taxes, contributions, standard deductions and withholding between and after the passes (and a
// target-net payment added to one employee's timesheet): every check's net is its pay less what
// it withheld and the deductions it took, its detail rows carry its state and local withholding,
// and a rolled-back run leaves every table it wrote as it was.

#include "cordata/FieldValue.h"
#include "cordata/TestCompany.h"
#include "cordata/tables/CONVERTLOG.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRLOCAL.h"
#include "cordata/tables/PRMONDED.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/FakeRunEndings.h"
#include "cormisc/ScriptedRunControl.h"
#include "cormisc/payroll/EmployeeCheckDriver.h"
#include "cormisc/payroll/PaycheckPasses.h"
#include "cormisc/payroll/PayrollRun.h"
#include "cormisc/posting/GeneralLedgerPrimitives.h"
#include "cormisc/posting/JobCostPrimitives.h"
#include "cormisc/posting/RunLog.h"
#include "host/DemoCompany.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace corlane::host {
namespace {

using cormisc::payroll::PayrollRun;

constexpr std::uint32_t TargetNetEmployee = 102;

class PaycheckDemoBatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(createDemoCompany(session()), 0) << session().errorText();
        auto& systems = session().access<data::SYSTEMS>();
        ASSERT_EQ(systems.open(), 0);
        ASSERT_EQ(systems.setStored(), 0);
        ASSERT_EQ(systems.tryNext(), 0);
        session().globals().ACCNUMLEN = {4, 0, 0};
        session().globals().USERID = "DEM";
        addTargetNetLine();
    }

    data::Session& session() { return company.session(); }

    // A bonus that must come to 200.00 net on Rosa Marquez's timesheet.
    void addTargetNetLine()
    {
        auto& headers = session().access<data::PRTIMHD>();
        ASSERT_EQ(headers.open(), 0);
        ASSERT_EQ(headers.setStored(), 0);
        std::uint32_t timesheet = 0;
        while (headers.tryNext() == 0)
            if (headers.rec().EmployeeID == TargetNetEmployee)
                timesheet = headers.rec().TimesheetID;
        ASSERT_NE(timesheet, 0u);
        auto& lines = session().access<data::PRTIMDET>();
        ASSERT_EQ(lines.open(), 0);
        lines.clear();
        lines.rec().TimesheetID = static_cast<std::int32_t>(timesheet);
        lines.rec().EmployeeID = TargetNetEmployee;
        lines.rec().RecordType = 3;
        lines.rec().DetailType = "Job";
        lines.rec().JobID = "2701";
        lines.rec().CostCode = "03-300L";
        lines.rec().Description = "Safety bonus, net";
        lines.rec().Amount = Decimal(200);
        lines.rec().State = "IL";
        lines.rec().UnempState = "IL";
        lines.rec().WCState = "IL";
        lines.rec().WCID = "5403";
        lines.rec().LBState = "IL";
        lines.rec().LBID = "GL1";
        lines.rec().Date = makeDate(1, 14, 2027);
        lines.rec().SpecialType = "X";
        lines.rec().TargetNet = 1;
        ASSERT_EQ(lines.tryPrimeAutoInc(), 0);
        ASSERT_EQ(lines.tryInsert(), 0);
    }

    // Computes every employee's check of the batch; answers the checks' ids.
    std::vector<std::uint32_t> computeBatch()
    {
        module.EFFECTIVEDATE = makeDate(1, 15, 2027);
        module.HighestFiscalPeriod = 12;
        module.LowestFiscalPeriod = 1;
        run = std::make_unique<cormisc::PostingRun>(session(), module);
        run->PostingPeriod = 1;
        EXPECT_EQ(cormisc::StartRunLog(*run, "Start Payroll Posting"), 0);
        std::int64_t journal = 0;
        EXPECT_EQ(cormisc::NextJournalNo(*run, journal), 0);
        run->JournalNo = Decimal(journal);
        EXPECT_EQ(cormisc::LastGLRecordId(*run, run->GLTransRecordID), 0);
        cormisc::PrimeGLTrans(*run);
        cormisc::PrepareBurden(*run, true);
        pay = std::make_unique<PayrollRun>(*run);
        pay->PayrollYear = 2027;
        control = std::make_unique<cormisc::testing::ScriptedRunControl>(endings);
        cormisc::payroll::EmployeeCheckDriver driver(*pay, *control);

        std::map<std::uint32_t, std::vector<std::int32_t>> timesheets;
        auto& headers = session().access<data::PRTIMHD>();
        EXPECT_EQ(headers.setStored(), 0);
        while (headers.tryNext() == 0)
            timesheets[headers.rec().EmployeeID].push_back(static_cast<std::int32_t>(headers.rec().TimesheetID));

        std::vector<std::uint32_t> checks;
        std::uint32_t checkId = 900;
        for (const auto& [employee, ids] : timesheets) {
            SCOPED_TRACE("employee " + std::to_string(employee));
            EXPECT_EQ(driver.computeCheck(
                          {employee, ++checkId, ids},
                          [&](PayrollRun& payroll) { cormisc::payroll::PaycheckBetweenPasses(payroll, *control); },
                          [&](PayrollRun& payroll) { cormisc::payroll::PaycheckAfterPasses(payroll, *control); }),
                      0);
            checks.push_back(checkId);
        }
        return checks;
    }

    data::PRTRANS::Record check(std::uint32_t transId)
    {
        auto& checks = session().access<data::PRTRANS>();
        checks.clear();
        checks.rec().TransID = transId;
        EXPECT_EQ(checks.tryFetch(data::PRTRANS::KeyTransID), 0);
        return checks.rec();
    }

    std::vector<std::string> rows(const data::TableDef& table)
    {
        data::TableManager& manager = session().manager(table);
        std::vector<std::string> result;
        if (manager.tryOpen() != 0 || manager.setStored() != 0)
            return result;
        while (manager.tryNext() == 0) {
            std::string row = std::string(table.name) + ": ";
            for (const data::FieldDef& field : table.fields) {
                if (field.gap)
                    continue;
                for (int element = 0; element < field.dim; ++element)
                    row += data::toText(data::readField(field, manager.record(), element)) + "|";
            }
            result.push_back(row);
        }
        return result;
    }

    static std::vector<const data::TableDef*> writtenTables()
    {
        return {&data::PRTRANS::def(), &data::PRDETAIL::def(), &data::PRTDED::def(),  &data::PREMP::def(),
                &data::PREMPD::def(),  &data::PREMPS::def(),   &data::PREMPL::def(), &data::PRSTATE::def(),
                &data::PRLOCAL::def(), &data::PRMONDED::def(), &data::PRPRIOR::def(), &data::PRPRIORD::def(),
                &data::PRDED::def()};
    }

    std::vector<std::string> dump()
    {
        std::vector<std::string> all;
        for (const data::TableDef* table : writtenTables())
            for (const std::string& row : rows(*table))
                all.push_back(row);
        return all;
    }

    data::testing::TestCompany company;
    cormisc::PostingModule module;
    cormisc::testing::FakeRunEndings endings;
    std::unique_ptr<cormisc::PostingRun> run;
    std::unique_ptr<cormisc::testing::ScriptedRunControl> control;
    std::unique_ptr<PayrollRun> pay;
};

TEST_F(PaycheckDemoBatch, EveryNetIsThePayLessWithholdingAndDeductions)
{
    const std::vector<std::uint32_t> checks = computeBatch();
    ASSERT_FALSE(checks.empty());

    std::map<std::uint32_t, Decimal> deducted;
    auto& deductions = session().access<data::PRTDED>();
    ASSERT_EQ(deductions.setStored(), 0);
    while (deductions.tryNext() == 0)
        deducted[static_cast<std::uint32_t>(deductions.rec().TransID)] += Decimal(deductions.rec().Amount);
    std::map<std::uint32_t, Decimal> stateWithheld;
    std::map<std::uint32_t, Decimal> localWithheld;
    std::map<std::uint32_t, Decimal> refunded; // social security over-withheld before, paid back
    auto& details = session().access<data::PRDETAIL>();
    ASSERT_EQ(details.setStored(), 0);
    while (details.tryNext() == 0) {
        stateWithheld[details.rec().TransID] += Decimal::fromDouble(details.rec().StateWith, 2);
        localWithheld[details.rec().TransID] += Decimal::fromDouble(details.rec().LocWith, 2);
        refunded[details.rec().TransID] -= Decimal(details.rec().SSAdjustment);
    }

    Decimal allFederal;
    for (const std::uint32_t transId : checks) {
        SCOPED_TRACE("check " + std::to_string(transId));
        const data::PRTRANS::Record row = check(transId);
        const Decimal withheld = Decimal(row.SSWITHHELD) + Decimal(row.MCWITHHELD) + Decimal(row.T2WITHHELD) +
                                 Decimal(row.FEDERAL) + Decimal(row.State) + Decimal(row.Local) + Decimal(row.SDIWH) +
                                 Decimal(row.WCWithheld) + Decimal(row.SUTAWithheld) + Decimal(row.LiabWithheld);
        EXPECT_GT(Decimal(row.GROSSPAY), Decimal(0));
        // A refund of social security lowers the check's withholding and is paid as nontaxable
        // pay: it counts once.
        EXPECT_EQ(Decimal(row.NETPAY),
                  Decimal(row.GROSSPAY) + Decimal(row.NONTAXPAY) - refunded[transId] - withheld - deducted[transId]);
        EXPECT_GE(Decimal(row.NETPAY), Decimal(0));
        EXPECT_EQ(stateWithheld[transId], Decimal(row.State));
        EXPECT_EQ(localWithheld[transId], Decimal(row.Local));
        allFederal += Decimal(row.FEDERAL);
    }
    EXPECT_GT(allFederal, Decimal(0));
    auto& log = session().access<data::CONVERTLOG>();
    ASSERT_EQ(log.setStored(), 0);
    while (log.tryNext() == 0)
        EXPECT_EQ(log.rec().Error.str().find("rror"), std::string::npos) << log.rec().Error.str();
}

TEST_F(PaycheckDemoBatch, RolledBackRunLeavesEveryTableAsItWas)
{
    const std::vector<std::string> before = dump();
    std::vector<const data::TableDef*> tables = writtenTables();
    ASSERT_EQ(session().logout(5, tables), 0);
    computeBatch();
    EXPECT_NE(dump(), before);
    ASSERT_EQ(session().rollback(), 0);
    EXPECT_EQ(dump(), before);
}

} // namespace
} // namespace corlane::host
