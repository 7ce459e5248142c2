// The rebuilds of stored totals on the demonstration company keep what its detail holds: the
// stock rows and item figures come out of the inventory rebuild as the demonstration has them,
// the job cost rebuild changes no figure of a job or a cost line (the cost of every line and job,
// the library steps' among them, and what job 2603 received), and the equipment rebuild keeps the
// units' yearly costs.

#include "host/HostTestProgram.h"

#include "cordata/Session.h"
#include "cordata/Dictionary.h"
#include "cordata/RowText.h"
#include "cordata/tables/AllTables.h"
#include "cordata/tables/EQPRIORC.h"
#include "cordata/tables/INITEM.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/recalculation/RecalcEquipment.h"
#include "cormisc/utilities/recalculation/RecalcInventory.h"
#include "cormisc/utilities/recalculation/RecalcJobCost.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace corlane::host {
namespace {

using testing::HostTestProgram;

// On hand (and pick quantity) by stock row, on hand and on order by item.
std::map<std::string, std::string> stockFigures(data::Session& session)
{
    std::map<std::string, std::string> figures;
    data::Table<data::INITEM>& rows = session.access<data::INITEM>();
    rows.setStored();
    while (rows.next() == 0)
        figures[rows.rec().ItemID.str() + " " + rows.rec().LocationID.str() + "/" + rows.rec().BinID.str()] =
            rows.rec().OnHand.toString() + " " + rows.rec().PickQuantity.toString();
    data::Table<data::INMASTER>& items = session.access<data::INMASTER>();
    items.setStored();
    while (items.next() == 0)
        figures[items.rec().ItemID.str()] = items.rec().OnHand.toString() + " " + items.rec().OnOrder.toString();
    return figures;
}

TEST(DemoRebuildsTest, TheInventoryRebuildKeepsTheDemonstrationsStock)
{
    HostTestProgram company;
    data::Session& session = company.program.session();
    cormisc::RecalcInventoryRun run(session, {});
    ASSERT_TRUE(cormisc::openUtilityTables(session, run.tables()));
    std::map<std::string, std::string> before = stockFigures(session);
    ASSERT_TRUE(run.run(company.dataFolder()));
    // The empty stock row keyed in lower case (the support toolbox's upper-case case) names no
    // item, and the rebuild, which keeps the rows of the items, drops it; every other row stays.
    EXPECT_EQ(before.erase("anchor-bolt-3/4x12 MAIN/A2"), 1u);
    EXPECT_EQ(stockFigures(session), before);
    EXPECT_TRUE(run.fixedLines().empty());
    // What the unposted sale lines take is committed: 10 lengths on an AR invoice, 10 at the
    // registers.
    data::Table<data::INMASTER>& items = session.access<data::INMASTER>();
    items.clear();
    items.rec().ItemID = "PVC-4IN-SCH40-20FT";
    ASSERT_EQ(items.fetch(data::INMASTER::KeyItemID), 0);
    EXPECT_EQ(items.rec().Committed, *Decimal::parse("20"));
    // Its order in bundles counts in lengths: five bundles of ten.
    EXPECT_EQ(items.rec().OnOrder, *Decimal::parse("50"));
}

void openCompanyTables(data::Session& session)
{
    for (const data::TableDef* table : data::allTables()) {
        if (table->store == data::Store::Company) {
            ASSERT_EQ(session.manager(*table).open(), 0) << table->name;
        }
    }
}

// The cost of each cost line, and of each job its cost totals (all types and each one), its
// budget and its billed and received figures: what the job list shows of it.
std::map<std::string, std::string> jobFigures(data::Session& session)
{
    std::map<std::string, std::string> figures;
    data::Table<data::JCCOST>& lines = session.access<data::JCCOST>();
    lines.setStored();
    while (lines.next() == 0)
        figures[lines.rec().RecordID.str()] = lines.rec().CostToDate.toString();
    data::Table<data::JCHEADER>& jobs = session.access<data::JCHEADER>();
    jobs.setStored();
    while (jobs.next() == 0) {
        const data::JCHEADER::Record& job = jobs.rec();
        figures[job.JobID.str()] = job.Billed.toString() + " " + job.Received.toString();
        figures[job.JobID.str() + " costs"] =
            job.TotalBudget.toString() + " " + job.TotalCostToDate.toString() + " " + job.LaborCostToDate.toString() +
            " " + job.MaterialCostToDate.toString() + " " + job.SubcontractCostToDate.toString() + " " +
            job.EquipmentCostToDate.toString() + " " + job.GeneralCostToDate.toString() + " " +
            job.BurdenCostToDate.toString();
    }
    return figures;
}

// Every column of every cost line and job, by its key ("2701      03-300    L", "2701") and the
// column's name.
template <class T, class Key>
void everyColumn(data::Session& session, Key key, std::map<std::string, std::string>& figures)
{
    data::Table<T>& rows = session.access<T>();
    rows.setStored();
    const std::vector<data::RowColumn> columns = data::columnsOf(T::def());
    while (rows.next() == 0) {
        const std::vector<std::string> values = data::rowTexts(T::def(), &rows.rec());
        for (std::size_t i = 0; i < columns.size(); ++i)
            figures[std::string(T::def().name) + " " + key(rows.rec()) + " " + data::columnName(T::def(), columns[i])] =
                values[i];
    }
}

std::map<std::string, std::string> jobRows(data::Session& session)
{
    std::map<std::string, std::string> figures;
    everyColumn<data::JCCOST>(session, [](const data::JCCOST::Record& line) { return line.RecordID.str(); }, figures);
    everyColumn<data::JCHEADER>(session, [](const data::JCHEADER::Record& job) { return job.JobID.str(); }, figures);
    return figures;
}

// What the rebuild changed: the figures of `after` that differ from `before`, before and after.
std::map<std::string, std::string> changes(const std::map<std::string, std::string>& before,
                                           const std::map<std::string, std::string>& after)
{
    std::map<std::string, std::string> changed;
    for (const auto& [name, value] : after) {
        const auto old = before.find(name);
        const std::string was = old == before.end() ? "(none)" : old->second;
        if (was != value)
            changed[name] = was + " -> " + value;
    }
    for (const auto& [name, value] : before)
        if (after.count(name) == 0)
            changed[name] = value + " -> (none)";
    return changed;
}

TEST(DemoRebuildsTest, TheJobCostRebuildChangesNoFigureOfTheDemonstrationsJobs)
{
    HostTestProgram company;
    data::Session& session = company.program.session();
    openCompanyTables(session);
    const std::map<std::string, std::string> before = jobRows(session);
    cormisc::RecalcJobCostRun step(session, cormisc::silentJobCostOptions());
    cormisc::UtilityTransaction transaction(session, "Recalculate Job Cost Totals");
    ASSERT_TRUE(transaction.begin(step.tables()));
    step.rebuildIn(transaction);
    ASSERT_TRUE(transaction.commit());
    // The rebuild counts the budget change of every change-order line in its cost line, whatever
    // the change order's status, while the demonstration's budgets add up with the approved and
    // internal ones alone (the job forms' rule): the pending CO-002 and CO-C01 and the rejected
    // CO-004 stay out of their lines, and these are all the rebuild changes.
    const std::map<std::string, std::string> changeOrders = {
        {"JCCOST 2701      01-100    L ChangeOrders", " -> 1800.00"},
        {"JCCOST 2701      01-100    L ChangeOrderUnits", " -> 45.0000"},
        {"JCCOST 2701      03-300    L ChangeOrders", " -> 9600.00"},
        {"JCCOST 2701      03-300    L ChangeOrderUnits", " -> 240.0000"},
        {"JCCOST 2791      05-500    M ChangeOrders", " -> 850.00"},
    };
    EXPECT_EQ(changes(before, jobRows(session)), changeOrders);
}

TEST(DemoRebuildsTest, TheJobCostRebuildKeepsTheDemonstrationsCostsAndReceipts)
{
    HostTestProgram company;
    data::Session& session = company.program.session();
    openCompanyTables(session);
    const std::map<std::string, std::string> before = jobFigures(session);
    cormisc::RecalcJobCostRun step(session, cormisc::silentJobCostOptions());
    cormisc::UtilityTransaction transaction(session, "Recalculate Job Cost Totals");
    ASSERT_TRUE(transaction.begin(step.tables()));
    step.rebuildIn(transaction);
    ASSERT_TRUE(transaction.commit());
    const std::map<std::string, std::string> after = jobFigures(session);
    EXPECT_EQ(after.at("2740      03-300    M"), "11200.00");
    // The library steps' header holds its one line's material cost.
    EXPECT_EQ(after.at("2740 costs"), "10000.00 11200.00 0.00 11200.00 0.00 0.00 0.00 0.00");
    EXPECT_EQ(after.at("2603"), "118500.00 118500.00");
    EXPECT_EQ(after, before);
}

// The change orders of the demonstration's Maple Street job, rebuilt from its change-order lines:
// every line's budget change sits in its cost line, and only the approved CO-001 raises the
// current contract (374,500.00 + 8,200.00; the pending, internal and rejected ones do not).
TEST(DemoRebuildsTest, TheJobCostRebuildTakesTheChangeOrdersFromTheirLines)
{
    HostTestProgram company;
    data::Session& session = company.program.session();
    openCompanyTables(session);
    cormisc::JobCostOptions options = cormisc::silentJobCostOptions();
    options.currentContract = true;
    cormisc::RecalcJobCostRun step(session, options);
    cormisc::UtilityTransaction transaction(session, "Recalculate Job Cost Totals");
    ASSERT_TRUE(transaction.begin(step.tables()));
    step.rebuildIn(transaction);
    ASSERT_TRUE(transaction.commit());
    const std::map<std::string, std::string> expected = {
        {"2701      01-100    L", "1800.00 45.0000"},   // CO-002, pending
        {"2701      03-300    L", "9600.00 240.0000"},  // CO-004, rejected
        {"2701      03-300    M", "6800.00 40.0000"},   // CO-001, approved
        {"2701      06-100    S", "2500.00 0.0000"},    // CO-003, internal
        {"2701      01-100    E", "0.00 0.0000"},
    };
    data::Table<data::JCCOST>& lines = session.access<data::JCCOST>();
    for (const auto& [line, figures] : expected) {
        lines.clear();
        lines.rec().RecordID = line;
        ASSERT_EQ(lines.fetch(data::JCCOST::KeyRecordID), 0) << line;
        EXPECT_EQ(lines.rec().ChangeOrders.toString() + " " + lines.rec().ChangeOrderUnits.toString(), figures)
            << line;
    }
    lines.clear();
    lines.rec().RecordID = "2701      06-100    S";
    ASSERT_EQ(lines.fetch(data::JCCOST::KeyRecordID), 0);
    EXPECT_EQ(lines.rec().OriginalContract.toString(), "142500.00");
    data::Table<data::JCHEADER>& jobs = session.access<data::JCHEADER>();
    jobs.clear();
    jobs.rec().JobID = "2701";
    ASSERT_EQ(jobs.fetch(data::JCHEADER::KeyJobID), 0);
    EXPECT_EQ(jobs.rec().CurrentContract.toString(), "382700.00");
}

// Units and amount of each unit, category and year.
std::map<std::string, std::string> equipmentYears(data::Session& session)
{
    std::map<std::string, std::string> figures;
    data::Table<data::EQPRIORC>& years = session.access<data::EQPRIORC>();
    years.setStored();
    while (years.next() == 0)
        figures[years.rec().EquipmentID.str() + " " + years.rec().Category.str() + " " +
                std::to_string(years.rec().Year)] = years.rec().UNITS.toString() + "/" + years.rec().AMOUNT.toString();
    return figures;
}

TEST(DemoRebuildsTest, TheEquipmentRebuildKeepsTheUnitsYearlyCosts)
{
    HostTestProgram company;
    data::Session& session = company.program.session();
    openCompanyTables(session);
    const std::map<std::string, std::string> before = equipmentYears(session);
    cormisc::RecalcEquipmentRun step(session);
    cormisc::UtilityTransaction transaction(session, "Recalculate Equipment Costs");
    ASSERT_TRUE(transaction.begin(step.tables()));
    step.rebuildIn(transaction);
    ASSERT_TRUE(transaction.commit());
    EXPECT_EQ(equipmentYears(session), before);
}

} // namespace
} // namespace corlane::host
