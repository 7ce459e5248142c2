// The record merge of every kind on the demonstration company, whose twins (a second library
// customer, a second record of Gail Ostrander, the canopy job, a second excavator record, a
// second PVC pipe number) each stand for a record entered twice:
// - through `corlane ... call MERGERECORDS` with a window script, after which no field that the
//   kind's data names holds the second id, the second record is gone, the survivor's figures are
//   the sums, the keys of every table it touched are whole, and a rebuild changes nothing;
// - with a write refused at each table the merge writes, which leaves the company as it was;
// - killed at points of the run, which leaves the company as it was.

#include "host/CommandLine.h"
#include "host/HostTestProgram.h"
#include "support/KillHarness.h"
#include "support/ProgramRun.h"

#include "cordata/Dictionary.h"
#include "cordata/FaultInjector.h"
#include "cordata/KeyMaintenance.h"
#include "cordata/RowFiles.h"
#include "cordata/Session.h"
#include "cordata/tables/AllTables.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/EQPRIORC.h"
#include "cordata/tables/INITEM.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPRICE.h"
#include "cordata/tables/INVENDOR.h"
#include "cordata/tables/JCCOH.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRPRIORS.h"
#include "cormisc/utilities/UtilityProgress.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/merge/MergeCustomers.h"
#include "cormisc/utilities/merge/MergeEmployees.h"
#include "cormisc/utilities/merge/MergeEquipment.h"
#include "cormisc/utilities/merge/MergeItems.h"
#include "cormisc/utilities/merge/MergeJobs.h"
#include "cormisc/utilities/merge/MergeKind.h"
#include "cormisc/utilities/merge/MergeRun.h"
#include "cormisc/utilities/recalculation/RecalcEquipment.h"
#include "cormisc/utilities/recalculation/RecalcJobCost.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <ostream>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace corlane::host {
namespace merge_kinds_call_test {

using testing::HostTestProgram;
using testsupport::differencesText;

// Built once, at the first call, from the build folder that the build passes in as a string
// constant.
const testsupport::Programs& mergeKindsPrograms()
{
    static const testsupport::Programs both{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                            std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    return both;
}

// Every row of every company table, as the row files spell it.
using CompanyRows = std::map<std::string, std::vector<std::vector<std::string>>>;

// Reads table by table into a map, so two readings can be compared without regard to the order in
// which tables are listed. A table without rows gets no entry, which the comparison treats the
// same as an empty one.
CompanyRows companyRows(data::Session& session)
{
    CompanyRows rows;
    for (const data::TableDef* table : data::allTables()) {
        // Tables outside the company's store are not the merge's concern, and an alias would bring
        // the rows of its base table in a second time.
        if (table->store != data::Store::Company || !table->aliasOf.empty())
            continue;
        std::vector<data::StoredRow> stored;
        // A failed read marks the test as failed and names the table, but the other tables are
        // still read.
        EXPECT_EQ(data::readStoredRows(session, *table, stored), 0) << table->name;
        for (data::StoredRow& row : stored)
            rows[std::string(table->name)].push_back(std::move(row.values));
    }
    return rows;
}

// The tables whose rows differ between two readings, with the first row that differs.
std::string companyChanges(const CompanyRows& before, const CompanyRows& after)
{
    // Stays empty when nothing differs, which is why the tests compare the result with "" and get
    // the differing rows printed on a failure.
    std::string changes;
    // The names of both readings are joined, so a table that lost all its rows or gained its first
    // ones is compared too.
    std::set<std::string> tables;
    for (const auto& [table, rows] : before)
        tables.insert(table);
    for (const auto& [table, rows] : after)
        tables.insert(table);
    for (const std::string& table : tables) {
        const auto was = before.find(table);
        const auto is = after.find(table);
        // Takes the place of a table missing from one reading. It is constant like the rows in the
        // maps, so the references below bind to either without copying.
        const std::vector<std::vector<std::string>> none;
        const auto& old = was == before.end() ? none : was->second;
        const auto& now = is == after.end() ? none : is->second;
        // Order counts: the same rows stored in another sequence are reported as a change.
        if (old == now)
            continue;
        changes += table + " (" + std::to_string(old.size()) + " rows, then " + std::to_string(now.size()) + ")";
        // Runs to the end of the longer list. With 3 rows before and 4 after, and the first 3
        // equal, the fourth is shown with nothing on its left side.
        for (std::size_t at = 0; at < std::max(old.size(), now.size()); ++at) {
            const std::vector<std::string> empty;
            const auto& left = at < old.size() ? old[at] : empty;
            const auto& right = at < now.size() ? now[at] : empty;
            if (left == right)
                continue;
            auto joined = [](const std::vector<std::string>& values) {
                std::string text;
                for (const std::string& value : values)
                    text += value + "|";
                return text;
            };
            changes += ": " + joined(left) + " -> " + joined(right);
            // One row is enough to find the cause, and the counts in front tell whether rows came
            // or went.
            break;
        }
        changes += "\n";
    }
    return changes;
}

// Returns nothing because the fatal check inside requires a void function. Such a failure leaves
// only this function, so the caller still goes on. The tables are picked by the same rule as in
// companyRows.
void openCompanyTables(data::Session& session)
{
    for (const data::TableDef* table : data::allTables()) {
        if (table->store == data::Store::Company && table->aliasOf.empty()) {
            ASSERT_EQ(session.manager(*table).open(), 0) << table->name;
        }
    }
}

// The figures a kind's merge adds or decides, read from the company as they stand.
using Figures = std::map<std::string, std::string>;

// Walks a whole table and leaves the choice of rows and of key names to the function passed in. If
// two rows produce the same key, the later one replaces the earlier, so a key has to hold
// everything that tells the wanted rows apart.
template <class T, class Pick>
void readFigures(data::Session& session, Figures& figures, Pick pick)
{
    data::Table<T>& table = session.access<T>();
    EXPECT_EQ(table.open(), 0);
    EXPECT_EQ(table.setStored(), 0);
    while (table.tryNext() == 0)
        pick(table.rec(), figures);
}

// The key texts are a contract with customersMerged, which erases and sets figures by the same
// words. A figure read here but not touched there, such as customer 1's balance, must come through
// the merge unchanged.
Figures customerFigures(data::Session& session)
{
    Figures figures;
    readFigures<data::ARCUST>(session, figures, [](const data::ARCUST::Record& row, Figures& into) {
        // Only the survivor, 1, and the twin, 91, take part in the comparison.
        if (row.CUSTOMERID != 1 && row.CUSTOMERID != 91)
            return;
        const std::string customer = "customer " + std::to_string(row.CUSTOMERID);
        into[customer + " sales"] = row.Ytd.toString() + " " + row.LastYear.toString();
        into[customer + " carried"] = row.AccumTotal.toString();
        into[customer + " balance"] = row.CurrentBalance.toString();
        // Amount and date form one text, so they can only be taken over together from the same
        // customer.
        into[customer + " last payment"] = row.AMOUNTLASTPAYMENT.toString() + " " + std::to_string(row.DATELASTPAYMENT);
    });
    return figures;
}

// Gathers the vacation, the prior earnings and the state earnings from three tables into one map,
// with a different first word in the keys of each.
Figures employeeFigures(data::Session& session)
{
    Figures figures;
    readFigures<data::PREMP>(session, figures, [](const data::PREMP::Record& row, Figures& into) {
        // The hours are a floating-point number, so they are printed with two decimals: a tiny
        // rounding remainder does not fail the comparison, and a tenth reads "0.10".
        if (row.EmployeeID == 301 || row.EmployeeID == 300)
            into["employee " + std::to_string(row.EmployeeID) + " vacation"] = QString::number(row.VACEARNED, 'f', 2).toStdString();
    });
    readFigures<data::PRPRIOR>(session, figures, [](const data::PRPRIOR::Record& row, Figures& into) {
        // The year is not part of the key, so without this filter an employee's other years would
        // overwrite each other. The state rows below carry the year in their key and need no
        // filter.
        if (row.EarningsYear == 2026)
            into["prior " + std::to_string(row.EmployeeID)] =
                row.YTDMCWAGES.toString() + " " + row.YTDAMOUNTK.toString() + " " + row.Q4AMOUNTKUSER.toString();
    });
    readFigures<data::PRPRIORS>(session, figures, [](const data::PRPRIORS::Record& row, Figures& into) {
        into["state " + std::to_string(row.EmployeeID) + " " + row.STATEID.str() + " " +
             std::to_string(row.EarningsYear)] = row.Q4Gross.toString() + " " + row.Q4STATEGROSSUSER.toString();
    });
    return figures;
}

// Reads all jobs, not just the two merged, so a merge that altered a third job's figures would
// fail as well.
Figures jobFigures(data::Session& session)
{
    Figures figures;
    readFigures<data::JCHEADER>(session, figures, [](const data::JCHEADER::Record& row, Figures& into) {
        const std::string job = "job " + row.JobID.str();
        into[job + " contract"] = row.OriginalContract.toString() + " " + row.CurrentContract.toString();
        into[job + " budget"] = row.TotalBudget.toString();
        into[job + " billed"] = row.Billed.toString() + " " + row.Received.toString();
        into[job + " cost"] = row.TotalCostToDate.toString();
    });
    readFigures<data::JCCOST>(session, figures, [](const data::JCCOST::Record& row, Figures& into) {
        // The key is the row's full record number with its padding: in "2791      01-100    L" the
        // job and the cost code each fill ten places before the category. The expected keys must
        // repeat these blanks exactly.
        into["cost " + row.RecordID.str()] = row.OriginalBudget.toString() + " " + row.CurrentBudget.toString();
        into["cost " + row.RecordID.str() + " to date"] = row.CostToDate.toString();
    });
    readFigures<data::JCCOH>(session, figures, [](const data::JCCOH::Record& row, Figures& into) {
        // The change order's own number is the key and its job the value, so a move to the other
        // job shows as a changed value and not as a new key.
        into["change order " + std::to_string(row.COID)] = row.JOBID.str();
    });
    return figures;
}

// Yearly figures are read as units and amount in one text, as in "430.00/6450.00". The category
// lines show mainly which lines exist, since their value only repeats the category.
Figures equipmentFigures(data::Session& session)
{
    Figures figures;
    readFigures<data::EQPRIORC>(session, figures, [](const data::EQPRIORC::Record& row, Figures& into) {
        into["year " + row.EquipmentID.str() + " " + row.Category.str() + " " + std::to_string(row.Year)] =
            row.UNITS.toString() + "/" + row.AMOUNT.toString();
    });
    readFigures<data::EQCOST>(session, figures, [](const data::EQCOST::Record& row, Figures& into) {
        into["category " + row.RecordID.str()] = row.CostCategory.str();
    });
    return figures;
}

// Covers all items. The stock lines are not mentioned in itemsMerged, so every quantity on hand
// must come out of the merge as it was read before.
Figures itemFigures(data::Session& session)
{
    Figures figures;
    readFigures<data::INVENDOR>(session, figures, [](const data::INVENDOR::Record& row, Figures& into) {
        into["vendor " + row.ItemID.str() + " " + std::to_string(row.VendorID)] = row.CatalogNumber.str();
    });
    readFigures<data::INPRICE>(session, figures, [](const data::INPRICE::Record& row, Figures& into) {
        into["price " + row.ItemID.str() + " " + std::to_string(row.PriceLevel)] = row.SellingPrice.toString();
    });
    readFigures<data::INITEM>(session, figures, [](const data::INITEM::Record& row, Figures& into) {
        // Location and bin belong to the key because an item can lie in several places, and each
        // place is a figure of its own.
        into["stock " + row.ItemID.str() + " " + row.LocationID.str() + "/" + row.BinID.str()] =
            row.OnHand.toString();
    });
    return figures;
}

// Removes the figures that must be gone after the merge. Each must have been there before: a
// misspelt key or a changed demonstration company would otherwise pass without notice.
void eraseAll(Figures& figures, std::initializer_list<const char*> gone)
{
    for (const char* key : gone)
        EXPECT_EQ(figures.erase(key), 1u) << key << " was not read before the merge";
}

// One kind of merge with all that the three tests need, so a further kind is a new row in the
// table below and a pair of functions for its figures. The members are filled by position, so
// their order must match that table.
struct MergeKindCase {
    const char* name;
    const char* choice;   // the drop list's item
    const char* entries[2]; // the first (stays) and second (goes) entry
    const char* ids[2];
    // Gives the list of tables and fields in which the kind looks for an id. The tests take their
    // tables from it too, so an entry added there is checked without a change here.
    const std::vector<cormisc::MergeReference>& (*references)();
    // The same id as ids[1], in the form the search of the references wants: a number for
    // customers and employees, a text for jobs, equipment and items. The two have to be kept equal
    // by hand.
    cormisc::MergeId second;
    // The table of the merged record itself, from which the second record is deleted.
    const data::TableDef& (*recordTable)();
    // Runs the merge inside the test's own process. The refused write needs this, because a fault
    // armed here would not reach a program started separately.
    bool (*merge)(data::Session&, const std::string&, const std::string&, cormisc::UtilityProgress&);
    Figures (*figures)(data::Session&);
    // The figures the merge must leave: those read before, with what the kind adds or decides.
    Figures (*expected)(Figures);
    const char* killPoint; // a write in the middle of the run
};

// Gives the merge by numbers the same signature as the merges by text, so one function pointer
// fits all kinds. An id that is not a number would throw here.
bool mergeCustomerIds(data::Session& session, const std::string& first, const std::string& second,
                      cormisc::UtilityProgress& progress)
{
    return cormisc::MergeCustomers(session, std::stoll(first), std::stoll(second), progress);
}

// The same adaptation for employees, whose ids are numbers as well.
bool mergeEmployeeIds(data::Session& session, const std::string& first, const std::string& second,
                      cormisc::UtilityProgress& progress)
{
    return cormisc::MergeEmployees(session, std::stoll(first), std::stoll(second), progress);
}

// Works on its own copy of the figures read before the merge. What it neither erases nor sets is
// expected back unchanged.
Figures customersMerged(Figures figures)
{
    // Must be read before the erasing below, since a lookup afterwards would quietly create an
    // empty figure and expect that.
    const std::string twinsPayment = figures["customer 91 last payment"];
    eraseAll(figures, {"customer 91 sales", "customer 91 carried", "customer 91 balance", "customer 91 last payment"});
    // Sales of both years and the carried amount add; the twin's payment is the later one.
    figures["customer 1 sales"] = "21500.00 800.00";
    // A fixed amount taken from the demonstration company, so a change to either customer's data
    // there means a change here.
    figures["customer 1 carried"] = "2300.00";
    figures["customer 1 last payment"] = twinsPayment;
    return figures;
}

// The twin's three figures disappear and the survivor's are set to fixed results, which hold for
// the demonstration company's two employee records.
Figures employeesMerged(Figures figures)
{
    eraseAll(figures, {"employee 300 vacation", "prior 300", "state 300 IL 2026"});
    figures["employee 301 vacation"] = "0.10";
    // The three parts stand in the order employeeFigures joins them: 202533.33 for the year's
    // wages in YTDMCWAGES, then 15.00 for YTDAMOUNTK and 15.00 for Q4AMOUNTKUSER.
    figures["prior 301"] = "202533.33 15.00 15.00";
    // The quarter's wages add; the survivor's hand correction stays as it was.
    figures["state 301 IL 2026"] = "1500.00 1250.00";
    return figures;
}

// Job 2791 leaves no figure under its own number. The billed amounts and the total cost of job
// 2701 are not set here, so they must stay as they were read.
Figures jobsMerged(Figures figures)
{
    eraseAll(figures, {"job 2791 contract", "job 2791 budget", "job 2791 billed", "job 2791 cost",
                       "cost 2791      01-100    L", "cost 2791      01-100    L to date",
                       "cost 2791      05-500    M", "cost 2791      05-500    M to date"});
    // The first amount is the contract as signed, the second the current one, here 8200.00 higher.
    figures["job 2701 contract"] = "384000.00 392200.00";
    figures["job 2701 budget"] = "339900.00";
    // A cost line both jobs have adds; the canopy's own line moves to job 2701.
    figures["cost 2701      01-100    L"] = "25600.00 25600.00";
    // Job 2791's line for 05-500 M goes on under job 2701 with its budget. The figure for its cost
    // to date moves along under a new key and is 0.00.
    figures["cost 2701      05-500    M"] = "6000.00 6000.00";
    figures["cost 2701      05-500    M to date"] = "0.00";
    figures["change order 91"] = "2701";
    return figures;
}

// Fuel for 2026 exists under the twin and ends up in the survivor's row as 430.00 units for
// 6450.00.
Figures equipmentMerged(Figures figures)
{
    eraseAll(figures, {"year EX-220-2 FUEL 2026", "category EX-220-2  FUEL", "category EX-220-2  TRANSPORT"});
    figures["year EX-220 FUEL 2026"] = "430.00/6450.00";
    // The twin's TRANSPORT line continues under EX-220, padded to ten places like every equipment
    // number in this key. Its FUEL line is erased and no new one is expected.
    figures["category EX-220    TRANSPORT"] = "TRANSPORT";
    return figures;
}

// Of the twin's two vendor rows and two price levels, one each is expected again under the
// survivor. The rows for vendor 61 and price level 1 are dropped, because the survivor's own take
// precedence.
Figures itemsMerged(Figures figures)
{
    eraseAll(figures, {"vendor PVC-4IN-S40-20 61", "vendor PVC-4IN-S40-20 71", "price PVC-4IN-S40-20 1",
                       "price PVC-4IN-S40-20 2"});
    // The survivor's own vendor row and price level stay; the others move to it.
    figures["vendor PVC-4IN-SCH40-20FT 71"] = "PVC420";
    // The price is compared as the text the table's decimal prints, so all fifteen decimals have
    // to be written out.
    figures["price PVC-4IN-SCH40-20FT 2"] = "22.000000000000000";
    return figures;
}

// The list is built once and feeds the parameterised tests. In each row the first id is the record
// that stays and the second the one that goes.
const std::vector<MergeKindCase>& mergeKindCases()
{
    static const std::vector<MergeKindCase> cases = {
        {"Customers", "Merge Two Customer Records", {"CUSTOMERONE", "CUSTOMERTWO"}, {"1", "91"},
         cormisc::customerMergeReferences, cormisc::MergeId::ofNumber(91), data::ARCUST::def, mergeCustomerIds,
         customerFigures, customersMerged, "update:ARSHIPTO:1"},
        {"Employees", "Merge Two Employee Records", {"EMPLOYEEONE", "EMPLOYEETWO"}, {"301", "300"},
         cormisc::employeeMergeReferences, cormisc::MergeId::ofNumber(300), data::PREMP::def, mergeEmployeeIds,
         employeeFigures, employeesMerged, "update:PRPRIOR:1"},
        {"Jobs", "Merge Two Jobs", {"JOBONE", "JOBTWO"}, {"2701", "2791"}, cormisc::jobMergeReferences,
         cormisc::MergeId::ofText("2791"), data::JCHEADER::def, cormisc::MergeJobs, jobFigures, jobsMerged,
         "update:JCCOH:1"},
        {"Equipment", "Merge Two Equipment Records", {"EQUIPMENTONE", "EQUIPMENTTWO"}, {"EX-220", "EX-220-2"},
         cormisc::equipmentMergeReferences, cormisc::MergeId::ofText("EX-220-2"), data::EQHEADER::def,
         cormisc::MergeEquipment, equipmentFigures, equipmentMerged, "update:GLTRANS:1"},
        {"Items", "Merge Two Items", {"ITEMONE", "ITEMTWO"}, {"PVC-4IN-SCH40-20FT", "PVC-4IN-S40-20"},
         cormisc::itemMergeReferences, cormisc::MergeId::ofText("PVC-4IN-S40-20"), data::INMASTER::def,
         cormisc::MergeItems, itemFigures, itemsMerged, "update:INVENDOR:1"},
    };
    return cases;
}

// The company after the rebuild of the stored totals the kind's merge changed: a rebuild that
// finds what the merge left changes nothing.
CompanyRows afterRebuild(data::Session& session, const MergeKindCase& kind)
{
    // Only jobs and equipment have a rebuild here. For the other kinds the function just reads the
    // company, and comparing its result with an earlier reading finds nothing to report.
    const std::string name = kind.name;
    if (name == "Jobs") {
        cormisc::RecalcJobCostRun step(session, cormisc::silentJobCostOptions());
        cormisc::UtilityTransaction transaction(session, "Recalculate Job Cost Totals");
        // The transaction has to be given the tables the rebuild will write before the rebuild
        // starts, and the totals count only once it has been committed.
        EXPECT_TRUE(transaction.begin(step.tables()));
        step.rebuildIn(transaction);
        EXPECT_TRUE(transaction.commit());
    } else if (name == "Equipment") {
        // Follows the same order as for jobs: begin on the step's tables, rebuild inside the
        // transaction, commit.
        cormisc::RecalcEquipmentRun step(session);
        cormisc::UtilityTransaction transaction(session, "Recalculate Equipment Costs");
        EXPECT_TRUE(transaction.begin(step.tables()));
        step.rebuildIn(transaction);
        EXPECT_TRUE(transaction.commit());
    }
    return companyRows(session);
}

// Holds only a working folder. Each test makes its own companies, several of them where a run must
// start from an untouched one.
class MergeKindsCallTest : public ::testing::TestWithParam<MergeKindCase> {
protected:
    // Takes the data folder as a parameter because the kill test needs the same call for a new
    // company each time.
    std::vector<std::string> mergeCall(const std::filesystem::path& dataFolder) const
    {
        const MergeKindCase& kind = GetParam();
        const std::filesystem::path script = work.path() / (std::string(kind.name) + ".txt");
        // For jobs the script reads: set MERGETYPE Merge Two Jobs, set JOBONE 2701, set JOBTWO
        // 2791, press PROCEED, close. The kind is set first, before the two entries that belong to
        // it.
        std::ofstream(script) << "set MERGETYPE " << kind.choice << "\nset " << kind.entries[0] << " " << kind.ids[0]
                              << "\nset " << kind.entries[1] << " " << kind.ids[1] << "\npress PROCEED\nclose\n";
        // The two answers are for the messages of the run, so a merge that asked a further
        // question would find no answer for it in this call.
        return {"--data", dataFolder.string(), "--user", "DEM", "call", "MERGERECORDS", "--answer", "1",
                "--answer", "1", "--window-script", script.string()};
    }

    testsupport::TempFolder work;
};

// The order of the steps matters: show that the twin is in use, settle the stored totals, work out
// the expected figures, merge in a separate process, and only then compare.
TEST_P(MergeKindsCallTest, NoFieldTheKindNamesHoldsTheSecondIdAndTheFiguresAreTheSums)
{
    const MergeKindCase& kind = GetParam();
    HostTestProgram company;
    data::Session& session = company.program.session();
    openCompanyTables(session);
    // Counts the references that find the second id before the merge. With none, the later check
    // that it is found nowhere would pass without proving anything.
    std::size_t naming = 0;
    for (const cormisc::MergeReference& reference : kind.references())
        naming += cormisc::mergeReferenceFound(session, reference, kind.second) ? 1 : 0;
    EXPECT_GE(naming, 1u) << "the demonstration's twin has history to move";
    // The stored totals as a rebuild leaves them, so that a rebuild after the merge has only the
    // merge's work to find.
    afterRebuild(session, kind);
    // Worked out from the company as it stands before the merge, since the twin's figures can no
    // longer be read afterwards.
    const Figures expected = kind.expected(kind.figures(session));

    std::vector<std::string> arguments = mergeCall(company.dataFolder());
    arguments.insert(arguments.begin(), mergeKindsPrograms().corlane.string());
    const testsupport::ProgramRun ran = testsupport::runProgram(arguments, testsupport::harmlessEnvironment());
    ASSERT_EQ(ran.exitCode, ExitDone) << ran.output;

    for (const cormisc::MergeReference& reference : kind.references()) {
        // Collects the field names for the failure text only, so that it tells which reference was
        // missed.
        std::string fields;
        for (const std::string& field : reference.fields)
            fields += " " + field;
        EXPECT_FALSE(cormisc::mergeReferenceFound(session, reference, kind.second))
            << reference.table->name << fields << " still names " << kind.ids[1];
    }
    EXPECT_EQ(kind.figures(session), expected);
    // A set, because several references may name the same table and its keys need only one check.
    // The record's own table is put in first, as the deletion changes its keys even if no
    // reference names it.
    std::set<const data::TableDef*> touched{&kind.recordTable()};
    for (const cormisc::MergeReference& reference : kind.references())
        touched.insert(reference.table);
    for (const data::TableDef* table : touched) {
        std::vector<std::string> problems;
        EXPECT_EQ(data::checkKeys(session, *table, problems), 0) << table->name;
        // The result above only tells that the check could be carried out. The faults it found
        // stand in this list, so both have to be looked at.
        EXPECT_EQ(problems, std::vector<std::string>{}) << table->name;
    }
    // Kept before the rebuild starts, because the rebuild writes to the same company and the
    // earlier state could not be read again.
    const CompanyRows merged = companyRows(session);
    EXPECT_EQ(companyChanges(merged, afterRebuild(session, kind)), "") << "a rebuild after the merge changed these";
}

// Each table the merge writes is refused its first update, or where the merge writes none, its
// first delete, on a fresh company each time.
TEST_P(MergeKindsCallTest, AWriteRefusedAtAnyTableItWritesLeavesTheCompanyAsItWas)
{
    // First finds out on one company which tables the merge will write, then lets it fail at each
    // of them in turn on others.
    const MergeKindCase& kind = GetParam();
    std::vector<std::string> tables;
    {
        HostTestProgram company;
        data::Session& session = company.program.session();
        openCompanyTables(session);
        // Only references that really find the second id are taken, as the merge has nothing to
        // write at the rest. Names are compared as stored, so an alias and its base table count as
        // one.
        for (const cormisc::MergeReference& reference : kind.references())
            if (cormisc::mergeReferenceFound(session, reference, kind.second) &&
                std::find(tables.begin(), tables.end(), reference.table->storedName()) == tables.end())
                tables.emplace_back(reference.table->storedName());
    }
    // Added apart from the references, because the second record itself is deleted from this
    // table.
    tables.emplace_back(kind.recordTable().name);
    for (const std::string& table : tables) {
        // Tells after both attempts whether the merge touched the table at all.
        bool struck = false;
        for (const data::FaultOperation operation : {data::FaultOperation::Update, data::FaultOperation::Delete}) {
            // Made anew for each operation, not just for each table: when the refused update never
            // came up, the merge has run to its end and the company is no longer the one to
            // compare with.
            HostTestProgram company;
            data::Session& session = company.program.session();
            openCompanyTables(session);
            const CompanyRows before = companyRows(session);
            // Lies ready for the message that reports the failed write. If the failure were kept
            // quiet, the answer would be left over and the check below would notice.
            company.messages.answer(1);
            // Armed after the reading and directly before the merge, so that it can strike only
            // the merge's own work. The 1 picks the first such operation on the table.
            data::armFault({data::FaultAction::Fail, operation, table, {}, 1});
            cormisc::UtilityProgress progress;
            const bool merged = kind.merge(session, kind.ids[0], kind.ids[1], progress);
            // Asked before the fault is disarmed, and disarmed before the company is read again,
            // so the comparison runs without it.
            struck = data::faultStruck();
            data::disarmFault();
            // The merge did not perform this operation on the table. After an update the loop goes
            // on to try the delete.
            if (!struck)
                continue;
            EXPECT_FALSE(merged) << table;
            EXPECT_EQ(company.messages.remaining(), 0u) << table << ": the failure is told";
            // Everything written before the refused step must have been taken back, in all company
            // tables and not just in this one.
            EXPECT_EQ(companyChanges(before, companyRows(session)), "") << table << " refused: the company changed";
            break;
        }
        // A table where neither operation was refused was listed as written but is not, so the
        // test would have proved nothing about it.
        EXPECT_TRUE(struck) << table << " is neither updated nor deleted by the merge";
    }
}

// The merge runs as a separate program here, since the kill must end a whole process and not the
// test.
TEST_P(MergeKindsCallTest, KilledInTheMiddleTheMergeLeavesTheCompanyAsItWas)
{
    const MergeKindCase& kind = GetParam();
    // For jobs this is "delete:JCHEADER:1", the moment the second record is removed.
    const std::string deletion = "delete:" + std::string(kind.recordTable().name) + ":1";
    // The points are the kind's own write in the middle, the deletion of the record and the
    // commit. All three are made strings, as the elements of such a list must share one type.
    for (const std::string& point : {std::string(kind.killPoint), deletion, std::string("commit:company")}) {
        HostTestProgram fresh;
        // The working folder is named after the kind and the first six letters of the point, such
        // as Jobs-update, Jobs-delete and Jobs-commit. A further point that starts with the same
        // six letters would share a folder with one of these.
        const testsupport::KillPlan plan{mergeKindsPrograms(),
                                         fresh.dataFolder(),
                                         work.path() / (std::string(kind.name) + "-" + point.substr(0, 6)),
                                         mergeCall(fresh.dataFolder()),
                                         point,
                                         {"--data", fresh.dataFolder().string(), "--user", "DEM", "call",
                                          "EDITACCOUNTNUM", "1000"},
                                         testsupport::killedRunLogAndStation()};
        const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
        // The comparison needs a complete reading from before the run, so the test ends here if
        // there is none.
        ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
        // A run that ended without this signal never reached the point, for example because the
        // merge no longer writes that table.
        EXPECT_EQ(outcome.killed.signal, SIGKILL) << point << outcome.killed.output;
        EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
        // The point is added to the text because the loop goes on after a failure and several may
        // be reported together.
        EXPECT_EQ(differencesText(outcome.changed), "") << point;
    }
}

// The test library finds this by its name and parameter in the type's own namespace and prints the
// kind's name instead of the structure's raw bytes.
void PrintTo(const MergeKindCase& kind, std::ostream* out)
{
    *out << kind.name;
}

// Runs each of the three tests once for every kind in the table.
INSTANTIATE_TEST_SUITE_P(Kinds, MergeKindsCallTest, ::testing::ValuesIn(mergeKindCases()),
                         [](const ::testing::TestParamInfo<MergeKindCase>& caseInfo) {
                             // The name becomes part of the test's name, so it must be unique and
                             // made of letters, digits and underscores, as "Customers" is. A name
                             // with a blank would be refused.
                             return std::string(caseInfo.param.name);
                         });

} // namespace merge_kinds_call_test
} // namespace corlane::host
