// A row that an older-toolbox repair writes inside the walk of another table and that the store
// refuses is told with the runtime's error text and the repair's own words, and the walk goes on
// to the rows after it, which are kept.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/JCCOH.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCPHASE.h"
#include "cormisc/support/PriorVersionPayablesRepairs.h"
#include "cormisc/support/PriorVersionPayrollRepairs.h"
#include "cormisc/support/RepairRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace corlane::cormisc::testing {
namespace prior_version_failed_writes_test {

// One repair with the data it needs, the write to refuse and the way to count what survived. The
// test body is the same for all cases, so a new repair needs only a new entry.
struct FailedWriteCase {
    const char* name;
    std::function<void(RecalculationCompany&)> fill; // two rows the repair writes
    // A plain function pointer, so only repairs whose factory takes no argument fit here.
    const RepairDescriptor& (*repair)();
    data::FaultOperation operation;
    const char* table;
    const char* told;
    // With two rows to write and the first one refused, the count has to be 1: 0 would mean the
    // walk stopped, 2 that the fault never struck.
    std::function<std::int64_t(RecalculationCompany&)> kept; // rows written after the failure
};

// Builds two orders and two phases of one job, where each phase names its order and shares its
// description. The names serve the draw flag repair, which looks for orders that a phase names;
// the descriptions serve the phase repair, which matches on them.
void addTwoPhasesNamingOrders(RecalculationCompany& company)
{
    for (const char* order : {"CO1", "CO2"}) {
        company.add<data::JCCOH>([&](data::JCCOH::Record& header) {
            header.JOBID = "J1";
            header.CHANGEORDERID = order;
            header.DESCRIPTION = order;
        });
        company.add<data::JCPHASE>([&](data::JCPHASE::Record& phase) {
            phase.JobID = "J1";
            phase.PhaseID = order;
            phase.ChangeOrderID = order;
            phase.Description = order;
        });
    }
    company.add<data::JCHEADER>([](data::JCHEADER::Record& job) {
        job.RecordID = 1;
        job.JobID = "J1";
        // The phase repair passes over jobs whose flag is 0, so without this line it would have
        // nothing to write.
        job.PhaseFlag = 1;
    });
}

// Adds up the flags themselves, which equals the number of flagged orders as long as a flag is 0
// or 1.
std::int64_t ordersInDraw(RecalculationCompany& company)
{
    std::int64_t count = 0;
    data::Table<data::JCCOH>& orders = company.session().access<data::JCCOH>();
    orders.clear();
    orders.setStored();
    while (orders.next() == 0)
        count += orders.rec().InsertInDraw;
    return count;
}

// Counts the phases that name an order; a blank order field counts as none.
std::int64_t phasesWithOrder(RecalculationCompany& company)
{
    std::int64_t count = 0;
    data::Table<data::JCPHASE>& phases = company.session().access<data::JCPHASE>();
    phases.clear();
    phases.setStored();
    while (phases.next() == 0)
        count += phases.rec().ChangeOrderID.clip().empty() ? 0 : 1;
    return count;
}

TEST(PriorVersionFailedWritesTest, ARefusedRowIsToldWithTheRepairsWordsAndTheRowsAfterItAreKept)
{
    const std::vector<FailedWriteCase> cases{
        {"button 2, a change order", addTwoPhasesNamingOrders, priorInsertInDrawRepair, data::FaultOperation::Update,
         "JCCOH", " Saving JCCOH", ordersInDraw},
        {"button 17, a phase",
         [](RecalculationCompany& company) {
             // The shared data already names an order in each phase, and the repair fills only
             // blank ones, so the orders are taken out again below.
             addTwoPhasesNamingOrders(company);
             data::Table<data::JCPHASE>& phases = company.session().access<data::JCPHASE>();
             phases.clear();
             phases.setStored();
             // The numbers are collected before anything is written, because fetching a row for
             // the update uses the same table object as the walk and would move its position.
             std::vector<std::int32_t> ids;
             while (phases.next() == 0)
                 ids.push_back(phases.rec().RecordID);
             for (const std::int32_t id : ids) {
                 company.row<data::JCPHASE>(data::JCPHASE::KeyRecordID, &data::JCPHASE::Record::RecordID, id)
                     .ChangeOrderID = "";
                 // A failed ASSERT leaves only this lambda, not the test around it. The update
                 // writes the record that the row call above has just loaded and changed.
                 ASSERT_EQ(phases.update(), 0);
             }
         },
         priorPhaseChangeOrderRepair, data::FaultOperation::Update, "JCPHASE", " Saving JCPhase", phasesWithOrder},
        {"button 19, a ledger line",
         [](RecalculationCompany& company) {
             company.add<data::GLFISCAL>([](data::GLFISCAL::Record& period) {
                 period.FiscalPeriod = 1;
                 period.Label = "JAN26";
             });
             for (const std::int32_t id : {1, 2}) {
                 company.add<data::GLTRANS>([&](data::GLTRANS::Record& line) {
                     // The lines start without a label, so a JAN26 found afterwards can only come
                     // from the repair.
                     line.RecordID = id;
                     line.FiscalPeriod = Decimal(1);
                 });
             }
         },
         priorPeriodLabelsRepair, data::FaultOperation::Update, "GLTRANS", " Saving GLTrans",
         [](RecalculationCompany& company) {
             std::int64_t labelled = 0;
             data::Table<data::GLTRANS>& lines = company.session().access<data::GLTRANS>();
             lines.clear();
             lines.setStored();
             while (lines.next() == 0)
                 labelled += lines.rec().FiscalPeriodLabel.str() == "JAN26" ? 1 : 0;
             return labelled;
         }},
    };
    for (const FailedWriteCase& failure : cases) {
        SCOPED_TRACE(failure.name);
        // Every case gets its own company, so no rows or messages carry over from the case before.
        RecalculationCompany company;
        failure.fill(company);
        // The messages are the question, the refused row and the closing notice; the refusal is
        // told once because only one write fails.
        company.messages().expect("YOU SHOULD ONLY PERFORM", "Yes").expect(failure.told, "OK").expect("Process Complete", "OK");
        // Armed after the data is filled in, since the phase case makes updates of its own to the
        // same table and the first of those would use up the fault. The final 1 picks the first
        // matching operation.
        data::armFault({data::FaultAction::Fail, failure.operation, failure.table, {}, 1});
        // A single refused row does not change the outcome: the run still counts as completed.
        EXPECT_EQ(runRepair(company.session(), failure.repair(), nullptr), RepairOutcome::Completed);
        data::disarmFault();
        EXPECT_EQ(failure.kept(company), 1);
        // Nothing may remain, which shows that each expected message really appeared.
        EXPECT_EQ(company.messages().remaining(), 0u);
    }
}

// The lines of one invoice stand or fall together. In the third case the first line has already
// been inserted when the second is refused, and it must be gone again at the end.
TEST(PriorVersionFailedWritesTest, AnInvoiceOneOfWhoseRebuiltLinesIsRefusedGetsNoneOfThem)
{
    // The first line's number, its insert, and the second line's insert.
    for (const auto& [operation, nth, told] :
         {std::tuple{data::FaultOperation::Prime, 1, " AutoIncrementing APDetail"},
          std::tuple{data::FaultOperation::Insert, 1, " Inserting APDetail"},
          std::tuple{data::FaultOperation::Insert, 2, " Inserting APDetail"}}) {
        SCOPED_TRACE(told + std::to_string(nth));
        RecalculationCompany company;
        company.addInvoice(1, 7, [](data::APINV::Record& invoice) {
            invoice.Type = "T";
            invoice.Posted = 1;
        });
        // Two ledger lines make two lines to rebuild, which gives the fault with number 2 an
        // insert to strike.
        for (const std::int32_t id : {1, 2}) {
            company.add<data::GLTRANS>([&](data::GLTRANS::Record& line) {
                line.RecordID = id;
                line.APInvoiceID = 1;
                line.SubsidiaryID = "N";
            });
        }
        // After the error itself comes a summary that counts 1 record, the same whether the first
        // or the second line failed.
        company.messages()
            .expect("YOU SHOULD ONLY PERFORM", "Yes")
            .expect(told, "OK")
            .expect("1 record could not be saved", "OK")
            .expect("Process Complete", "OK");
        data::armFault({data::FaultAction::Fail, operation, "APDETAIL", {}, nth});
        EXPECT_EQ(runRepair(company.session(), priorRebuildInvoiceLinesRepair(), nullptr), RepairOutcome::Completed);
        data::disarmFault();
        // Counts the whole table, so a line left under any invoice would be caught.
        EXPECT_EQ(company.session().access<data::APDETAIL>().records(), 0);
        EXPECT_EQ(company.messages().remaining(), 0u);
    }
}

} // namespace prior_version_failed_writes_test
} // namespace corlane::cormisc::testing
