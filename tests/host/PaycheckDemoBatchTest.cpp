// The demonstration company's payroll batch computed check by check through the driver with the
// taxes, contributions, standard deductions and withholding between and after the passes (Rosa
// Marquez's timesheet carries a bonus that must come to 200.00 net, Hank Hale has a hand check):
// every check's net is its pay less what it withheld and the deductions it took, its detail rows
// add up to its pay and carry its state, disability and local withholding, the hand check posts
// its net pay to the payroll checking account, and a rolled-back run leaves every table as it was.

#include "cordata/FieldValue.h"
#include "cordata/TestCompany.h"
#include "cordata/tables/CONVERTLOG.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQLOG.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/PRBATCH.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRFRINGE.h"
#include "cordata/tables/PRHCKDET.h"
#include "cordata/tables/PRLOCAL.h"
#include "cordata/tables/PRMONDED.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRPRIORF.h"
#include "cordata/tables/PRPRIORL.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/PRUNTRAN.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/FakeRunEndings.h"
#include "cormisc/posting/engine/ScriptedRunControl.h"
#include "cormisc/posting/payroll/EmployeeCheckDriver.h"
#include "cormisc/posting/payroll/PaycheckPasses.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"
#include "host/demo/DemoCompany.h"
#include "support/TableChanges.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace corlane::host {
namespace {

using cormisc::payroll::PayrollRun;

// Computed checks count up from 901 and hand checks from 950, so the two runs of ids stay apart
// while a batch has fewer than 50 computed checks. The first hand check in the stored order of the
// timesheet headers gets exactly this id, and the hand check test finds its check by it.
constexpr std::uint32_t HandCheckIds = 950;

// Makes a fresh demonstration company for each test and leaves the posting to computeBatch, so
// that a test can look at the tables, or open a transaction, before anything is written.
class PaycheckDemoBatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(createDemoCompany(session()), 0) << session().errorText();
        auto& systems = session().access<data::SYSTEMS>();
        ASSERT_EQ(systems.open(), 0);
        // Reads the first stored SYSTEMS row into the table's record and leaves it there: the hand
        // check test later takes the payroll checking account from that record without fetching it
        // again.
        ASSERT_EQ(systems.setStored(), 0);
        ASSERT_EQ(systems.tryNext(), 0);
        session().globals().ACCNUMLEN = {4, 0, 0};
        session().globals().USERID = "DEM";
    }

    data::Session& session() { return company.session(); }

    // Computes every employee's check of the batch; answers the checks' ids.
    std::vector<std::uint32_t> computeBatch()
    {
        // The date, the period and the year have to agree: January 15, 2027 goes with posting
        // period 1, which lies within the fiscal periods 1 to 12, and with payroll year 2027
        // below.
        module.EFFECTIVEDATE = makeDate(1, 15, 2027);
        module.HighestFiscalPeriod = 12;
        module.LowestFiscalPeriod = 1;
        run = std::make_unique<cormisc::PostingRun>(session(), module);
        run->PostingPeriod = 1;
        // The steps here and below use EXPECT because ASSERT cannot be used in a function that
        // returns a value: a failed step is reported and the run goes on. The journal number and
        // the last ledger record id are put into the run before PrimeGLTrans, which is handed
        // nothing but the run.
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

        // A hand check is a check of its own (ids from HandCheckIds), posted after the
        // employee's computed one.
        std::map<std::uint32_t, std::vector<std::int32_t>> timesheets;
        std::map<std::uint32_t, std::vector<cormisc::payroll::HandCheckTimesheet>> handChecks;
        std::uint32_t handCheckId = HandCheckIds;
        auto& headers = session().access<data::PRTIMHD>();
        EXPECT_EQ(headers.setStored(), 0);
        // Sorts the timesheets by whether they carry a hand check number. Ordinary ones are
        // gathered per employee, so several of them become one check; each hand check timesheet
        // takes the next id in stored order, 950 and then 951, whichever employee it belongs to.
        while (headers.tryNext() == 0) {
            const auto id = static_cast<std::int32_t>(headers.rec().TimesheetID);
            if (headers.rec().HandCheckNo.empty())
                timesheets[headers.rec().EmployeeID].push_back(id);
            else
                handChecks[headers.rec().EmployeeID].push_back({id, handCheckId++});
        }

        std::vector<std::uint32_t> checks;
        std::uint32_t checkId = 900;
        // The map goes through the employees in ascending number, which gives their checks 901,
        // 902 and so on. Only employees with an ordinary timesheet are visited, and their hand
        // checks go along in the same call; for an employee without one the lookup yields an empty
        // list.
        for (const auto& [employee, ids] : timesheets) {
            SCOPED_TRACE("employee " + std::to_string(employee));
            EXPECT_EQ(driver.computeCheck(
                          {employee, ++checkId, ids, handChecks[employee]},
                          [&](PayrollRun& payroll) { cormisc::payroll::PaycheckBetweenPasses(payroll, *control); },
                          [&](PayrollRun& payroll) { cormisc::payroll::PaycheckAfterPasses(payroll, *control); }),
                      0);
            // The id was already raised in the call above, so this is the id just computed. Hand
            // check ids are not in the answer, and a test that wants one has to ask for it by
            // number.
            checks.push_back(checkId);
        }
        return checks;
    }

    // Fetches one check by its id. The record is returned by value, so a caller's copy stays as it
    // is when the next fetch refills the table's record. A missing id is reported as a failure,
    // but the caller still gets a record back.
    data::PRTRANS::Record check(std::uint32_t transId)
    {
        auto& checks = session().access<data::PRTRANS>();
        checks.clear();
        checks.rec().TransID = transId;
        EXPECT_EQ(checks.tryFetch(data::PRTRANS::KeyTransID), 0);
        return checks.rec();
    }

    // Turns a table into one line of text per row, in stored order, so that two states can be
    // compared as plain vectors. A table that cannot be opened or positioned gives no lines, just
    // as an empty one does.
    std::vector<std::string> rows(const data::TableDef& table)
    {
        data::TableManager& manager = session().manager(table);
        std::vector<std::string> result;
        if (manager.tryOpen() != 0 || manager.setStored() != 0)
            return result;
        while (manager.tryNext() == 0) {
            std::string row = std::string(table.name) + ": ";
            for (const data::FieldDef& field : table.fields) {
                // Gaps are left out of the text, so a difference in them alone does not make two
                // rows differ.
                if (field.gap)
                    continue;
                // An array field is written element by element. A field with the text 7 followed
                // by an array of 1 and 2 ends up as "7|1|2|" after the table's name.
                for (int element = 0; element < field.dim; ++element)
                    row += data::toText(data::readField(field, manager.record(), element)) + "|";
            }
            result.push_back(row);
        }
        return result;
    }

    // The tables a payroll run takes into its transaction.
    static std::vector<const data::TableDef*> writtenTables()
    {
        // The rollback test hands this list to logout and dump reads the same one, so both cover
        // the same tables. The run log, CONVERTLOG, is not among them.
        return {&data::GLTRANS::def(),  &data::JCCOST::def(),   &data::GLBAL::def(),    &data::PRBATCH::def(),
                &data::PRTRANS::def(),  &data::PRDETAIL::def(), &data::PREMP::def(),    &data::PREMPS::def(),
                &data::PREMPL::def(),   &data::PRPRIOR::def(),  &data::PRPRIORS::def(), &data::PRTIMHD::def(),
                &data::PRTIMDET::def(), &data::PRPRIORL::def(), &data::PRPRIORD::def(), &data::PRPRIORF::def(),
                &data::PREMPD::def(),   &data::PRSTATE::def(),  &data::PRLOCAL::def(),  &data::PRDED::def(),
                &data::PRTDED::def(),   &data::PRMONDED::def(), &data::PRUNTRAN::def(), &data::PRFRINGE::def(),
                &data::PRHCKDET::def(), &data::EQLOG::def(),    &data::EQCOST::def(),   &data::JCCOD::def()};
    }

    std::vector<std::string> dump()
    {
        std::vector<std::string> all;
        for (const data::TableDef* table : writtenTables())
            for (const std::string& row : rows(*table))
                all.push_back(row);
        return all;
    }

    // The order of the members matters: each of the objects below is built from ones declared
    // above it, and members are destroyed in reverse, so the payroll run goes before the posting
    // run and the company goes last.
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
    // Without a check the loop below would have nothing to compare.
    ASSERT_FALSE(checks.empty());

    std::map<std::uint32_t, Decimal> deducted;
    auto& deductions = session().access<data::PRTDED>();
    ASSERT_EQ(deductions.setStored(), 0);
    while (deductions.tryNext() == 0)
        deducted[static_cast<std::uint32_t>(deductions.rec().TransID)] += Decimal(deductions.rec().Amount);
    std::map<std::uint32_t, Decimal> stateWithheld;
    std::map<std::uint32_t, Decimal> disabilityWithheld;
    std::map<std::uint32_t, Decimal> localWithheld;
    std::map<std::uint32_t, Decimal> refunded; // social security over-withheld before, paid back
    std::map<std::uint32_t, Decimal> paid;     // the pay of the lines
    auto& details = session().access<data::PRDETAIL>();
    ASSERT_EQ(details.setStored(), 0);
    while (details.tryNext() == 0) {
        const data::PRDETAIL::Record& detail = details.rec();
        // State and local withholding are stored as floating point, so each line is brought to two
        // decimals before it is added; the sums can then be compared exactly with the check's own
        // totals.
        stateWithheld[detail.TransID] += Decimal::fromDouble(detail.StateWith, 2);
        disabilityWithheld[detail.TransID] += Decimal(detail.SDIWith);
        localWithheld[detail.TransID] += Decimal::fromDouble(detail.LocWith, 2);
        // A refund is a negative adjustment on the line, so subtracting it gives a positive
        // amount: -5.00 counts as 5.00 refunded.
        refunded[detail.TransID] -= Decimal(detail.SSAdjustment);
        // Lines of record type 5 count in the withholding sums above but not in the pay, which has
        // to equal the check's gross and nontaxable pay together.
        if (detail.RecordType != 5)
            paid[detail.TransID] += Decimal(detail.AMOUNT);
    }

    Decimal allFederal;
    Decimal allDisability;
    for (const std::uint32_t transId : checks) {
        SCOPED_TRACE("check " + std::to_string(transId));
        const data::PRTRANS::Record row = check(transId);
        // For example, a gross of 1,000.00 with 5.00 nontaxable, all of it refund, 200.00 withheld
        // and 50.00 deducted must leave 1,000.00 + 5.00 - 5.00 - 200.00 - 50.00 = 750.00 net.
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
        EXPECT_EQ(disabilityWithheld[transId], Decimal(row.SDIWH));
        EXPECT_EQ(localWithheld[transId], Decimal(row.Local));
        EXPECT_EQ(paid[transId], Decimal(row.GROSSPAY) + Decimal(row.NONTAXPAY));
        allFederal += Decimal(row.FEDERAL);
        allDisability += Decimal(row.SDIWH);
    }
    // The comparisons for each check would also hold if nothing had been withheld at all; the
    // totals over the batch show that federal tax and disability were really computed.
    EXPECT_GT(allFederal, Decimal(0));
    EXPECT_GT(allDisability, Decimal(0)); // Hank Hale's day in MO
    auto& log = session().access<data::CONVERTLOG>();
    ASSERT_EQ(log.setStored(), 0);
    // The text "rror" matches both "Error" and "error" in the log's entries.
    while (log.tryNext() == 0)
        EXPECT_EQ(log.rec().Error.str().find("rror"), std::string::npos) << log.rec().Error.str();
}

// Hank Hale's hand check 4817 is posted as written: its net pay is credited to the payroll
// checking account on the day it was written.
TEST_F(PaycheckDemoBatch, HandCheckPostsItsNetPayLine)
{
    computeBatch();
    const data::PRTRANS::Record handCheck = check(HandCheckIds);
    EXPECT_EQ(Decimal(handCheck.NETPAY), Decimal::parse("372.00").value());
    const std::string checking = session().rec<data::SYSTEMS>().PRChecking.str();
    int netPayLines = 0;
    auto& lines = session().access<data::GLTRANS>();
    ASSERT_EQ(lines.setStored(), 0);
    while (lines.tryNext() == 0) {
        const data::GLTRANS::Record& line = lines.rec();
        // Other ledger lines of the same hand check are passed over; only the one with this
        // description carries the net pay.
        if (line.PRTransIID != static_cast<std::int32_t>(HandCheckIds) || line.Description.str() != "Handcheck")
            continue;
        ++netPayLines;
        EXPECT_EQ(line.AccountNumber.str(), checking);
        EXPECT_EQ(line.CreditDebit.str(), "C");
        EXPECT_EQ(Decimal(line.Amount), Decimal::parse("372.00").value());
        EXPECT_EQ(line.TransDate, handCheck.CHECKDATE);
    }
    // The checks inside the loop say nothing if no line matches, so the count proves that the line
    // exists and was posted once.
    EXPECT_EQ(netPayLines, 1);
}

TEST_F(PaycheckDemoBatch, RolledBackRunLeavesEveryTableAsItWas)
{
    const std::vector<std::string> before = dump();
    const testsupport::TableSnapshot everyTable(session());
    ASSERT_EQ(everyTable.errorCode(), 0) << everyTable.failedTable();
    std::vector<const data::TableDef*> tables = writtenTables();
    ASSERT_EQ(session().logout(5, tables), 0);
    computeBatch();
    // Shows that the run did write to these tables; otherwise finding them unchanged after the
    // rollback would prove nothing.
    EXPECT_NE(dump(), before);
    ASSERT_EQ(session().rollback(), 0);
    EXPECT_EQ(dump(), before);
    // The dump covers only the tables in the transaction. This second snapshot also catches a
    // write to a table outside it, which the rollback would not undo.
    const testsupport::TableSnapshot after(session());
    ASSERT_EQ(after.errorCode(), 0) << after.failedTable();
    // The run log is kept whatever becomes of the run.
    for (const auto& [file, text] : after.changesSince(everyTable)) {
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix; the dot keeps out a table whose name merely begins with CONVERTLOG.
        if (file.rfind("CONVERTLOG.", 0) != 0)
            ADD_FAILURE() << file << " changed:\n" << text;
    }
}

} // namespace
} // namespace corlane::host
