// Inventory repairs of the toolbox: item ids upper-cased where they are not (a stock row whose
// upper-case id is taken at its place is left and named), serial units' links to AR batch lines
// cleared only where the line is missing, no item line or another item's.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/ARDETB.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/INITEM.h"
#include "cordata/tables/INPURCH.h"
#include "cordata/tables/INTKDET.h"
#include "cormisc/support/InventoryRepairs.h"
#include "cormisc/support/RepairRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace inventory_repairs_test {

// Reads the ids in stored order, blank ones included, so results can be compared with the added
// rows by position. It moves the table's cursor and overwrites its record buffer.
template <class T>
std::vector<std::string> storedItemIds(RecalculationCompany& company)
{
    std::vector<std::string> ids;
    data::Table<T>& table = company.session().access<T>();
    table.clear();
    table.setStored();
    while (table.next() == 0)
        ids.emplace_back(table.rec().ItemID.clip());
    return ids;
}

// The first two ids become equal once converted, which ledger and ticket lines allow. The inch
// mark and digits must pass unchanged, and a blank id stays blank.
const std::vector<std::string> ItemIdsBefore{"ab-12", "AB-12", "Pipe 3/4\"", ""};
const std::vector<std::string> ItemIdsAfter{"AB-12", "AB-12", "PIPE 3/4\"", ""};

TEST(InventoryRepairsTest, ItemIdsOfLedgerAndTicketLinesBecomeUpperCaseWithoutACompletionMessage)
{
    RecalculationCompany company;
    std::int32_t id = 1;
    for (const std::string& item : ItemIdsBefore) {
        company.add<data::GLTRANS>([&](data::GLTRANS::Record& line) {
            // Ledger lines get a record id of their own here because two of them end up with the
            // same item id; the counter is captured by reference and runs on over the loop.
            line.RecordID = id++;
            line.ItemID = item;
        });
        company.add<data::INTKDET>([&](data::INTKDET::Record& line) { line.ItemID = item; });
    }
    company.messages().expect("that are not Uppercase", "Yes");
    RepairTally tally;
    EXPECT_EQ(runRepair(company.session(), itemIdsUpperCaseRepair(), nullptr, &tally), RepairOutcome::Completed);
    EXPECT_EQ(storedItemIds<data::GLTRANS>(company), ItemIdsAfter);
    EXPECT_EQ(storedItemIds<data::INTKDET>(company), ItemIdsAfter);
    // In each of the two tables "ab-12" and "Pipe 3/4\"" change, which makes 4; "AB-12" and the
    // blank id are skipped.
    EXPECT_EQ(tally.fixed, 4); // ids already upper case are not written
    EXPECT_EQ(company.messages().shown().front().caption, "Convert ItemID Fields?");
    // The question is the sole message: this repair ends without the "Process Complete" that the
    // others show.
    EXPECT_EQ(company.messages().shown().size(), 1u);
}

TEST(InventoryRepairsTest, StockRowsWhoseUpperCaseIdIsTakenAtTheirPlaceAreLeftAndNamed)
{
    RecalculationCompany company;
    // One stock row and the id it should have after the repair.
    struct StockRow {
        const char* item;
        const char* location;
        const char* after;
    };
    // The upper-case id counts as taken per location. VALVE exists at MAIN, so valve stays there,
    // while at YARD the same id is free and the row is converted.
    const std::vector<StockRow> rows{
        {"valve", "MAIN", "valve"}, // VALVE at MAIN is taken
        {"VALVE", "MAIN", "VALVE"},
        {"valve", "YARD", "VALVE"},
        {"Elbow", "MAIN", "ELBOW"},
    };
    for (const StockRow& row : rows) {
        company.add<data::INITEM>([&](data::INITEM::Record& stock) {
            stock.ItemID = row.item;
            stock.LocationID = row.location;
        });
        company.add<data::INTKDET>([&](data::INTKDET::Record& line) { line.ItemID = row.item; });
        company.add<data::INPURCH>([&](data::INPURCH::Record& layer) { layer.ItemID = row.item; });
    }
    // The row that could not be converted is named by item and location in the closing message, so
    // that a user can settle it by hand.
    company.messages().expect("Upper Case in selected Inventory", "Yes").expect("valve at MAIN / ", "OK");
    EXPECT_EQ(runRepair(company.session(), inventoryItemIdsUpperCaseRepair(), nullptr), RepairOutcome::Completed);
    std::vector<std::string> stockAfter;
    for (const StockRow& row : rows)
        stockAfter.emplace_back(row.after);
    EXPECT_EQ(storedItemIds<data::INITEM>(company), stockAfter);
    // Ticket lines and purchase layers have no such conflict, so all of them are converted,
    // including the ones whose item is the stock row left as "valve".
    const std::vector<std::string> upper{"VALVE", "VALVE", "VALVE", "ELBOW"};
    EXPECT_EQ(storedItemIds<data::INTKDET>(company), upper);
    EXPECT_EQ(storedItemIds<data::INPURCH>(company), upper);
    // rfind with position 0 tests whether the text starts with the phrase; the list of rows left
    // follows it in the same message.
    EXPECT_EQ(company.messages().shown().back().text.rfind("Process Complete", 0), 0u);
    EXPECT_EQ(company.messages().remaining(), 0u);
}

// One purchase layer with its link to a batch line, and whether the repair should clear that link.
struct BatchLinkCase {
    std::int32_t serial;
    const char* reconciled;
    const char* kind;
    std::int32_t line; // 10 an item line of "PUMP", 11 a line of "HOSE", 12 no item line, else missing
    bool cleared;
};

TEST(InventoryRepairsTest, SerialLinksToMissingOrWrongBatchLinesAreClearedAndOthersLeft)
{
    const std::vector<BatchLinkCase> cases{
        {5, "1", "I", 10, false}, {5, "1", "I", 11, true}, {5, "1", "I", 12, true}, {5, "1", "I", 99, true},
        {0, "1", "I", 99, false}, {5, "2", "I", 99, false}, {5, "1", "C", 99, false}, {5, "0.5", "I", 99, false},
    };
    RecalculationCompany company;
    struct BatchLine {
        std::uint32_t id;
        const char* item;
        std::uint8_t itemFlag;
    };
    for (const BatchLine& line : {BatchLine{10, "PUMP", 1}, BatchLine{11, "HOSE", 1}, BatchLine{12, "PUMP", 0}})
        company.add<data::ARDETB>([&](data::ARDETB::Record& row) {
            row.DetailID = line.id;
            row.ItemID = line.item;
            row.ItemFlag = line.itemFlag;
        });
    for (const BatchLinkCase& item : cases)
        company.add<data::INPURCH>([&](data::INPURCH::Record& layer) {
            // All layers are for PUMP, so a link to the HOSE line is a link to another item's
            // line.
            layer.ItemID = "PUMP";
            layer.SerialID = item.serial;
            layer.QuantityReconciled = money(item.reconciled);
            layer.ReconcileKind = item.kind;
            layer.ReconcileDetailID = item.line;
        });
    company.messages().expect("non-existent or incorrect", "Yes").expect("Process Complete", "OK");
    EXPECT_EQ(runRepair(company.session(), purchaseBatchLinkRepair(), nullptr), RepairOutcome::Completed);
    data::Table<data::INPURCH>& layers = company.session().access<data::INPURCH>();
    layers.clear();
    layers.setStored();
    // Layers come back in the order they were added, so each case is checked against its own row.
    // A missing row stops the test before a stale record is compared.
    for (const BatchLinkCase& item : cases) {
        ASSERT_EQ(layers.next(), 0);
        const data::INPURCH::Record& layer = layers.rec();
        // Clearing covers quantity, kind and line together; a link with one of them left would be
        // half a link.
        if (item.cleared) {
            EXPECT_EQ(layer.QuantityReconciled, Decimal(0)) << item.line;
            EXPECT_TRUE(layer.ReconcileKind.empty()) << item.line;
            EXPECT_EQ(layer.ReconcileDetailID, 0) << item.line;
        } else {
            EXPECT_EQ(layer.QuantityReconciled, money(item.reconciled)) << item.line;
            EXPECT_EQ(layer.ReconcileDetailID, item.line) << item.line;
        }
    }
}

TEST(InventoryRepairsTest, AFailedWriteKeepsTheRowAsItWasAndTheRestIsCommitted)
{
    RecalculationCompany company;
    for (const char* item : {"ab", "cd", "ef"})
        company.add<data::INTKDET>([&](data::INTKDET::Record& line) { line.ItemID = item; });
    company.messages()
        .expect("Upper Case in selected Inventory", "Yes")
        .expect(" Saving INTkDet", "OK")
        .expect("1 record could not be saved", "OK")
        .expect("Process Complete", "OK");
    // The second update is the one for "cd", since all three ids need a write and the rows are
    // taken in stored order.
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Update, "INTKDET", {}, 2});
    RepairTally tally;
    EXPECT_EQ(runRepair(company.session(), inventoryItemIdsUpperCaseRepair(), nullptr, &tally),
              RepairOutcome::Completed);
    data::disarmFault();
    // The rows before and after the failed one are converted: the repair goes on after a refused
    // write and keeps what it could save.
    EXPECT_EQ(storedItemIds<data::INTKDET>(company), (std::vector<std::string>{"AB", "cd", "EF"}));
    // A failed row counts as failed and not as fixed, so the two numbers add up to the three rows
    // that needed a change.
    EXPECT_EQ(tally.fixed, 2);
    EXPECT_EQ(tally.failed, 1);
    EXPECT_EQ(company.messages().remaining(), 0u);
}

} // namespace inventory_repairs_test
} // namespace corlane::cormisc::testing
