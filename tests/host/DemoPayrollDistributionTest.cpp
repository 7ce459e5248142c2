// The demonstration company's payroll batch computed check by check through both passes with its
// lines distributed: every check's detail rows carry its employer charges, every employer cost
// is on its line's ledger line or in an accrual queue, and the ledger balances with the run.

#include "cordata/TestCompany.h"
#include "cordata/tables/GLTRANSALIAS.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/FakeRunEndings.h"
#include "cormisc/posting/engine/ScriptedRunControl.h"
#include "cormisc/posting/payroll/EmployeeCheckDriver.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"
#include "host/demo/DemoCompany.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace corlane::host {
namespace {

using cormisc::payroll::PayrollRun;

Decimal realCents(double value) { return Decimal::fromDouble(value, 2); }

// What the run computes between the passes: the check's gross and wages to share, and its
// social security and Medicare at 6.2% and 1.45%.
void demoBetweenPasses(PayrollRun& pay)
{
    data::PRTRANS::Record& check = pay.run.session.rec<data::PRTRANS>();
    const Decimal gross = check.GROSSPAY;
    pay.CheckGrossLeft = gross;
    check.SSWages = gross - pay.CheckSocSecExempt;
    check.MedicareWages = gross - pay.CheckMedicareExempt;
    pay.CheckSocSecWagesLeft = Decimal(check.SSWages);
    pay.CheckMedicareWagesLeft = Decimal(check.MedicareWages);
    pay.distribution.PensionContribution = (Decimal(check.SSWages) * Decimal::parse("0.062").value()).roundedTo(2);
    pay.distribution.InsurancePremium = (Decimal(check.MedicareWages) * Decimal::parse("0.0145").value()).roundedTo(2);
}

Decimal accrued(PayrollRun& pay)
{
    Decimal total;
    for (Queue<cormisc::payroll::FieldAccrualEntry>* queue :
         {&pay.FieldFICAQue, &pay.FieldUnempQue, &pay.FieldWorkCompQue, &pay.FieldLiabilityQue, &pay.FieldUnionQue,
          &pay.FieldMatchQue, &pay.PremiumEarningsQue}) {
        queue->startWalk();
        while (queue->next() == 0)
            total += Decimal(queue->buffer.Amount);
    }
    pay.OfficeAccrualsQue.startWalk();
    while (pay.OfficeAccrualsQue.next() == 0)
        for (const cormisc::payroll::Cents& amount : pay.OfficeAccrualsQue.buffer.Amounts)
            total += Decimal(amount);
    return total;
}

TEST(DemoPayrollDistribution, EveryCheckOfTheBatchAddsUpAndEveryCostIsPostedOrAccrued)
{
    data::testing::TestCompany company;
    data::Session& session = company.session();
    ASSERT_EQ(createDemoCompany(session), 0) << session.errorText();
    auto& systems = session.access<data::SYSTEMS>();
    ASSERT_EQ(systems.open(), 0);
    ASSERT_EQ(systems.setStored(), 0);
    ASSERT_EQ(systems.tryNext(), 0);

    session.globals().ACCNUMLEN = {4, 0, 0};
    session.globals().USERID = "DEM";
    // The bonus that must come to a net of its own needs the withholding's gross-up, which the
    // stand-in between the passes here does not make (PaycheckDemoBatch computes it).
    auto& timesheetLines = session.access<data::PRTIMDET>();
    ASSERT_EQ(timesheetLines.open(), 0);
    ASSERT_EQ(timesheetLines.setStored(), 0);
    while (timesheetLines.tryNext() == 0) {
        if (timesheetLines.rec().TargetNet == 1) {
            ASSERT_EQ(timesheetLines.tryRemove(), 0);
        }
    }
    cormisc::PostingModule module;
    module.EFFECTIVEDATE = makeDate(1, 15, 2027);
    module.HighestFiscalPeriod = 12;
    module.LowestFiscalPeriod = 1;
    cormisc::PostingRun run(session, module);
    run.PostingPeriod = 1;
    ASSERT_EQ(cormisc::StartRunLog(run, "Start Payroll Posting"), 0);
    std::int64_t journal = 0;
    ASSERT_EQ(cormisc::NextJournalNo(run, journal), 0);
    run.JournalNo = Decimal(journal);
    ASSERT_EQ(cormisc::LastGLRecordId(run, run.GLTransRecordID), 0);
    cormisc::PrimeGLTrans(run);
    cormisc::PrepareBurden(run, true);
    PayrollRun pay(run);
    pay.PayrollYear = 2027;
    cormisc::testing::FakeRunEndings endings;
    cormisc::testing::ScriptedRunControl control(endings);
    cormisc::payroll::EmployeeCheckDriver driver(pay, control);

    // A hand check is a check of its own (ids from 950), posted after the employee's computed one.
    std::map<std::uint32_t, std::vector<std::int32_t>> timesheets;
    std::map<std::uint32_t, std::vector<cormisc::payroll::HandCheckTimesheet>> handChecks;
    std::uint32_t handCheckId = 950;
    auto& headers = session.access<data::PRTIMHD>();
    ASSERT_EQ(headers.open(), 0);
    ASSERT_EQ(headers.setStored(), 0);
    while (headers.tryNext() == 0) {
        const auto id = static_cast<std::int32_t>(headers.rec().TimesheetID);
        if (headers.rec().HandCheckNo.empty())
            timesheets[headers.rec().EmployeeID].push_back(id);
        else
            handChecks[headers.rec().EmployeeID].push_back({id, handCheckId++});
    }
    ASSERT_FALSE(timesheets.empty());
    ASSERT_FALSE(handChecks.empty());

    std::uint32_t checkId = 900;
    for (const auto& [employee, ids] : timesheets) {
        SCOPED_TRACE("employee " + std::to_string(employee));
        ASSERT_EQ(driver.computeCheck({employee, ++checkId, ids, handChecks[employee]}, demoBetweenPasses), 0);
        EXPECT_TRUE(pay.CheckGrossLeft.isZero());
        EXPECT_TRUE(pay.distribution.PensionContribution.isZero());
        EXPECT_TRUE(pay.distribution.InsurancePremium.isZero());
    }

    // Every check's detail rows carry its employer social security, Medicare and FUTA.
    std::map<std::uint32_t, Decimal> socialSecurity;
    std::map<std::uint32_t, Decimal> futa;
    Decimal owed;
    auto& details = session.access<data::PRDETAIL>();
    ASSERT_EQ(details.setStored(), 0);
    while (details.tryNext() == 0) {
        const data::PRDETAIL::Record& row = details.rec();
        if (row.TransID <= 900)
            continue; // a paycheck of the demonstration's year, not of this batch
        socialSecurity[row.TransID] += realCents(row.SocialSecurity);
        futa[row.TransID] += Decimal(row.FEDUNEMPACCR);
        owed += Decimal(row.AMOUNT) + Decimal(row.WorkComp) + Decimal(row.AddWCEmplr) + Decimal(row.FEDUNEMPACCR) +
                Decimal(row.STATEUNEMPACCR) + Decimal(row.LBEMPLR) + realCents(row.SocialSecurity) +
                Decimal(row.TierII) + realCents(row.EmployerMedicare) + Decimal(row.FRTOTAL) + Decimal(row.Match);
    }
    ASSERT_FALSE(socialSecurity.empty());
    auto& checks = session.access<data::PRTRANS>();
    for (const auto& [transId, employerShare] : socialSecurity) {
        checks.clear();
        checks.rec().TransID = transId;
        ASSERT_EQ(checks.tryFetch(data::PRTRANS::KeyTransID), 0);
        EXPECT_EQ(Decimal(checks.rec().SSEmployer), employerShare) << transId;
        EXPECT_EQ(Decimal(checks.rec().FUTA), futa[transId]) << transId;
    }

    // The ledger lines of the run and the accrual queues hold every line's pay and cost.
    Decimal posted;
    auto& journalLines = session.access<data::GLTRANSALIAS>();
    journalLines.clear();
    journalLines.rec().JournalNo = Decimal(journal);
    ASSERT_EQ(journalLines.setPrefix(data::GLTRANSALIAS::KeyJournalNo, 1), 0);
    while (journalLines.tryNext() == 0)
        posted += journalLines.rec().CreditDebit == "C" ? -Decimal(journalLines.rec().Amount)
                                                         : Decimal(journalLines.rec().Amount);
    EXPECT_EQ(posted, Decimal(run.OutOfBalance));
    // A hand check's net pay is credited to the checking account by its own line.
    Decimal handCheckNet;
    for (std::uint32_t transId = 950; transId < handCheckId; ++transId) {
        checks.clear();
        checks.rec().TransID = transId;
        ASSERT_EQ(checks.tryFetch(data::PRTRANS::KeyTransID), 0) << transId;
        EXPECT_EQ(checks.rec().Paid, 1);
        handCheckNet += Decimal(checks.rec().NETPAY);
    }
    EXPECT_FALSE(handCheckNet.isZero());
    EXPECT_EQ(posted + accrued(pay), owed - handCheckNet);
    // Nothing of the demonstration batch is an error of the run.
    EXPECT_EQ(run.LogErrorCount, 1) << run.LastLogText.str();
}

} // namespace
} // namespace corlane::host
