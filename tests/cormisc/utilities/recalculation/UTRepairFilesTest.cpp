// The repair of zero ids and blank keys (UTRepairFiles): zero ids numbered from one above the
// table's highest in stored order, blank states and zero vendors removed (a zero vendor that
// invoices name kept), keys built again afterwards.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/KeyMaintenance.h"
#include "cordata/tables/GLDEPR.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/PREMPDEP.h"
#include "cordata/tables/PRSTATE.h"
#include "cormisc/utilities/recalculation/UTRepairFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace repair_files_test {

// Walks the table without a key until next() returns nonzero, so an id is seen at the place where
// its row is stored. Both signed and unsigned id fields are widened to one type, which lets every
// caller compare with the same kind of vector. It moves the table's position and overwrites its
// buffer.
template <class T, class Id>
std::vector<std::uint64_t> idsInStoredOrder(RecalculationCompany& company, Id T::Record::*id)
{
    std::vector<std::uint64_t> ids;
    data::Table<T>& table = company.session().access<T>();
    table.setStored();
    while (table.next() == 0)
        ids.push_back(static_cast<std::uint64_t>(table.rec().*id));
    return ids;
}

// One run over four kinds of damage at once: zero ids beside good ones, a table with nothing but
// zero ids, a blank state and a zero vendor that no invoice names.
TEST(UTRepairFilesTest, GivesAZeroIdTheNextIdAndRemovesBlankStatesAndZeroVendors)
{
    RecalculationCompany company;
    // The highest id is 9, so the zero row becomes 10 and stays in second place: 5, 10, 9 in
    // stored order.
    for (const std::int32_t id : {5, 0, 9})
        company.add<data::JCCOD>([&](data::JCCOD::Record& line) {
            // Setting the id here replaces the one that add() may have primed. That is how a zero
            // gets into the table.
            line.CODID = id;
            line.CHANGEORDERID = "CO-1";
        });
    // With no id above zero, numbering starts from 0 + 1 and the three rows become 1, 2 and 3.
    for (const std::uint32_t id : {0u, 0u, 0u})
        company.add<data::GLDEPR>([&](data::GLDEPR::Record& row) { row.RecordID = id; });
    company.add<data::PRSTATE>([](data::PRSTATE::Record& state) {
        state.StateID = "";
        state.STATENAME = "Nowhere";
    });
    company.add<data::PRSTATE>([](data::PRSTATE::Record& state) { state.StateID = "UT"; });
    company.addVendor(0, "Nobody");
    company.addVendor(4, "Ridge Steel");
    UTRepairFilesRun run(company.session());
    ASSERT_TRUE(run.run());
    EXPECT_EQ((idsInStoredOrder<data::JCCOD>(company, &data::JCCOD::Record::CODID)),
              (std::vector<std::uint64_t>{5, 10, 9}));
    EXPECT_EQ((idsInStoredOrder<data::GLDEPR>(company, &data::GLDEPR::Record::RecordID)),
              (std::vector<std::uint64_t>{1, 2, 3}));
    // Of the blank state and "UT" one row is left.
    EXPECT_EQ(company.session().access<data::PRSTATE>().records(), 1);
    EXPECT_EQ((idsInStoredOrder<data::APVENDOR>(company, &data::APVENDOR::Record::VendorID)),
              (std::vector<std::uint64_t>{4}));
    // A flag is set for a table in which something was repaired. Notes and dependants have no rows
    // here, so theirs stay false.
    EXPECT_TRUE(run.repaired().changeOrders);
    EXPECT_TRUE(run.repaired().depreciation);
    EXPECT_TRUE(run.repaired().vendors);
    EXPECT_FALSE(run.repaired().notes);
    EXPECT_FALSE(run.repaired().dependants);
    EXPECT_EQ(run.progress().percent(), 100.0);
    // Removing an unused zero vendor is done without telling the user; only one that is kept gives
    // a message.
    EXPECT_TRUE(company.messages().shown().empty());
}

// The counterpart of the removal above: a single invoice with vendor 0 is enough to keep the
// vendor row, and the run still counts as successful.
TEST(UTRepairFilesTest, KeepsAZeroVendorThatInvoicesNameAndSaysSo)
{
    RecalculationCompany company;
    company.addVendor(0, "Cash Vendor");
    // The empty fill leaves the invoice as addInvoice makes it, with id 1 and vendor 0.
    company.addInvoice(1, 0, [](data::APINV::Record&) {});
    company.messages().expect("Vendor 0 (Cash Vendor) was kept: invoices are entered for it.", "OK");
    ASSERT_TRUE(UTRepairFilesRun(company.session()).run());
    EXPECT_EQ(company.session().access<data::APVENDOR>().records(), 1);
    EXPECT_EQ(company.messages().remaining(), 0u);
}

// The repair takes its tables together or not at all: a hold on one of the six named in the
// message stops the whole run.
TEST(UTRepairFilesTest, TablesThatAnotherStationHoldsAreLeftAsTheyWere)
{
    RecalculationCompany company;
    company.addVendor(0, "Nobody");
    // A second session on the same company plays the other station. It holds JCCOD alone, yet the
    // message lists all the tables the repair wants.
    std::unique_ptr<data::Session> other = company.company.newSession();
    ASSERT_EQ(other->logout(0, {&data::JCCOD::def()}), 0);
    company.messages().expect("Another station is using the Notes, PRState, PREmpDep, APVendor, GLDepr and JCCOD tables.",
                              "OK");
    EXPECT_FALSE(UTRepairFilesRun(company.session()).run());
    // Ends the other session's hold before the table is read. Vendor 0 would have been removed by
    // a completed run, so a count of 1 shows that nothing was done.
    other->rollback();
    EXPECT_EQ(company.session().access<data::APVENDOR>().records(), 1);
}

// A row that cannot be saved does not undo the run: its message is shown, the remaining tables are
// still repaired and the transaction is committed.
TEST(UTRepairFilesTest, AFailedSaveIsToldWithItsTagAndTheOtherRowsAreNumbered)
{
    RecalculationCompany company;
    for (const std::int32_t id : {5, 0, 9})
        company.add<data::JCCOD>([&](data::JCCOD::Record& line) { line.CODID = id; });
    // Without the fault the zero row would become 8, one above 7. With it the row keeps its 0.
    for (const std::uint32_t id : {0u, 7u})
        company.add<data::PREMPDEP>([&](data::PREMPDEP::Record& row) { row.RecordID = id; });
    company.messages().expect(" Saving PREmpDep", "OK");
    // Armed after the rows are added and aimed at updates of this one table, so the setup and the
    // JCCOD repair are not touched by it.
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Update, "PREMPDEP", {}, 1});
    // The result is kept in a variable so that the fault is disarmed before anything is checked
    // and cannot reach a later test.
    const bool committed = UTRepairFilesRun(company.session()).run();
    data::disarmFault();
    EXPECT_TRUE(committed);
    EXPECT_EQ((idsInStoredOrder<data::PREMPDEP>(company, &data::PREMPDEP::Record::RecordID)),
              (std::vector<std::uint64_t>{0, 7}));
    EXPECT_EQ((idsInStoredOrder<data::JCCOD>(company, &data::JCCOD::Record::CODID)),
              (std::vector<std::uint64_t>{5, 10, 9}));
}

// Ids 5, 0, 9, 0: the zero ids get the ids above the highest, in stored order. (A key that is not
// unique holds several zero ids; a unique one, as that of NOTES, at most one.)
TEST(UTRepairFilesTest, IdsFiveZeroNineZeroBecomeFiveTenNineEleven)
{
    RecalculationCompany company;
    // The highest id is read as 9 and the count goes on from there: the second row gets 10 and the
    // fourth 11, while 5 and 9 are left alone.
    for (const std::uint32_t id : {5u, 0u, 9u, 0u})
        company.add<data::GLDEPR>([&](data::GLDEPR::Record& row) { row.RecordID = id; });
    for (const std::int32_t id : {3, 0})
        company.add<data::NOTES>([&](data::NOTES::Record& note) { note.RecordID = id; });
    UTRepairFilesRun run(company.session());
    ASSERT_TRUE(run.run());
    EXPECT_EQ((idsInStoredOrder<data::GLDEPR>(company, &data::GLDEPR::Record::RecordID)),
              (std::vector<std::uint64_t>{5, 10, 9, 11}));
    EXPECT_EQ((idsInStoredOrder<data::NOTES>(company, &data::NOTES::Record::RecordID)),
              (std::vector<std::uint64_t>{3, 4}));
    EXPECT_TRUE(run.repaired().notes);
    // The keys were built again after the commit, and list every row.
    for (const data::TableDef* table : {&data::GLDEPR::def(), &data::NOTES::def()}) {
        // Starts as true, so a check that returned without setting it would fail the test rather
        // than pass unnoticed.
        bool damaged = true;
        ASSERT_EQ(data::keysDamaged(company.session(), *table, 0, damaged), 0);
        EXPECT_FALSE(damaged) << table->name;
    }
}

} // namespace repair_files_test
} // namespace corlane::cormisc::testing
