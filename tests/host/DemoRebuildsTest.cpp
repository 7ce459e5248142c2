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
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRPRIORF.h"
#include "cordata/tables/PRPRIORL.h"
#include "cordata/tables/PRPRIORS.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/recalculation/RecalcEquipment.h"
#include "cormisc/utilities/recalculation/RecalcInventory.h"
#include "cormisc/utilities/recalculation/RecalcJobCost.h"
#include "cormisc/utilities/recalculation/RecalcPayroll.h"
#include "runtime/Dates.h"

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

// Every row the job cost rebuild may write: jobs, cost lines, change-order lines and the journal.
std::map<std::string, std::string> jobRows(data::Session& session)
{
    std::map<std::string, std::string> figures;
    everyColumn<data::JCCOST>(session, [](const data::JCCOST::Record& line) { return line.RecordID.str(); }, figures);
    everyColumn<data::JCHEADER>(session, [](const data::JCHEADER::Record& job) { return job.JobID.str(); }, figures);
    everyColumn<data::JCCOD>(session, [](const data::JCCOD::Record& line) { return std::to_string(line.CODID); },
                             figures);
    everyColumn<data::GLTRANS>(
        session, [](const data::GLTRANS::Record& line) { return std::to_string(line.RecordID); }, figures);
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

TEST(DemoRebuildsTest, TheJobCostRebuildChangesNoRowOfTheDemonstration)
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
    EXPECT_EQ(changes(before, jobRows(session)), (std::map<std::string, std::string>{}));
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

// The change orders of the demonstration's Maple Street job, rebuilt from its change-order lines
// over two cost lines whose change orders were set wrong: every line's budget change sits in its cost
// line, a line without change-order lines holds none, and only the approved CO-001 raises the
// current contract (374,500.00 + 8,200.00; the pending, internal and rejected ones do not).
TEST(DemoRebuildsTest, TheJobCostRebuildTakesTheChangeOrdersFromTheirLines)
{
    HostTestProgram company;
    data::Session& session = company.program.session();
    openCompanyTables(session);
    {
        data::Table<data::JCCOST>& lines = session.access<data::JCCOST>();
        for (const char* line : {"2701      01-100    L", "2701      03-300    M"}) {
            lines.clear();
            lines.rec().RecordID = line;
            ASSERT_EQ(lines.fetch(data::JCCOST::KeyRecordID), 0) << line;
            lines.rec().ChangeOrders = *Decimal::parse("999.00");
            lines.rec().ChangeOrderUnits = *Decimal::parse("9");
            ASSERT_EQ(lines.update(), 0) << line;
        }
    }
    cormisc::JobCostOptions options = cormisc::silentJobCostOptions();
    options.currentContract = true;
    cormisc::RecalcJobCostRun step(session, options);
    cormisc::UtilityTransaction transaction(session, "Recalculate Job Cost Totals");
    ASSERT_TRUE(transaction.begin(step.tables()));
    step.rebuildIn(transaction);
    ASSERT_TRUE(transaction.commit());
    const std::map<std::string, std::string> expected = {
        {"2701      01-100    L", "0.00 0.0000"},       // no line: CO-002 is pending
        {"2701      03-300    L", "0.00 0.0000"},       // no line: CO-004 was rejected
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

// Every column of every payroll year row (employee, state, locality, deduction and fringe), by
// table and row id.
std::map<std::string, std::string> payrollYearRows(data::Session& session)
{
    std::map<std::string, std::string> figures;
    const auto byId = [](const auto& row) { return std::to_string(row.RecordID); };
    everyColumn<data::PRPRIOR>(session, byId, figures);
    everyColumn<data::PRPRIORS>(session, byId, figures);
    everyColumn<data::PRPRIORL>(session, byId, figures);
    everyColumn<data::PRPRIORD>(session, byId, figures);
    everyColumn<data::PRPRIORF>(session, byId, figures);
    return figures;
}

// The payroll year rows of the demonstration's year are the sums of its paid checks, as the
// payroll recalculation rebuilds them from the checks and their lines: a year row a cent off its
// checks fails this. The one difference kept is Gail Ostrander's employer social security and
// federal unemployment carried over from her former company, which no check here paid and which
// have no user copy for the recalculation to keep.
TEST(DemoRebuildsTest, ThePayrollRecalculationOfTheYearChangesNoFigureButTheCarriedOverOnes)
{
    HostTestProgram company;
    data::Session& session = company.program.session();
    openCompanyTables(session);
    const std::map<std::string, std::string> before = payrollYearRows(session);
    cormisc::RecalcPayrollOptions options;
    options.selectedYears = true;
    options.yearFrom = options.yearTo = yearOf(testing::demoTestDay());
    ASSERT_EQ(cormisc::RecalcPayrollRun(session, options).run(), cormisc::RecalcPayrollEnd::Done);
    const std::map<std::string, std::string> carriedOver = {
        {"PRPRIOR 1 SSEmployerYTD", "11439.00 -> "},
        {"PRPRIOR 1 FUTAYTD", "42.00 -> "},
    };
    EXPECT_EQ(changes(before, payrollYearRows(session)), carriedOver);
}

} // namespace
} // namespace corlane::host
