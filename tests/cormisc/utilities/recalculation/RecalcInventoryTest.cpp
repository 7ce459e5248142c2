// The inventory rebuild (RecalcInventory): stock per location and bin from the documents that
// move it, the committed and on-order figures, the repairs on the way, the costs, a range of
// items, "FixedErrors.txt", held tables and failed writes.

#include "cormisc/utilities/recalculation/InventoryRebuildCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/INBIN.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace corlane::cormisc::testing {
namespace recalc_inventory_test {

// Selects a range with both ends included. The flag has to be set as well: default options accept
// every id tried in the range test at the end.
InventoryOptions onlyItems(const char* from, const char* to)
{
    InventoryOptions options;
    options.selectedItems = true;
    options.itemFrom = from;
    options.itemTo = to;
    return options;
}

TEST(RecalcInventoryTest, EveryItemsStockIsRebuiltFromTheDocumentsThatMoveIt)
{
    InventoryRebuildCompany company;
    ASSERT_TRUE(company.rebuild({}));
    // Keys read "item location/bin" and values "on hand/committed", both to four places. The whole
    // map is compared, so a row that should have been removed fails the test just like a wrong
    // figure.
    const std::map<std::string, std::string> expected = {
        {"BOLT A/1", "15.0000/7.0000"},         // -5 moved away, +20 added; 6 on order 1, 1 on a cash sale
        {"BOLT B/2", "5.0000/0.0000"},          // the other side of the move
        {"BOLT C/3", "-4.0000/0.0000"},         // the AP line, -3 repaired to -4 by its journal line
        {"BOLT BLANK/BLANK", "-2.0000/0.0000"}, // the AR line without a place
        {"BOLT MAIN/A1", "1.0000/0.0000"},      // 2 received on order line 10, 1 removed from the default place
        {"NUT BLANK/BLANK", "0.0000/9.0000"},   // its order line without a place; its 40 had no document
    };
    EXPECT_EQ(company.stock(), expected); // the stale row, the empty one and committed-from-nowhere are gone
    // The item's totals are kept apart from its rows. BOLT's rows add up to 7 committed, yet the
    // item shows 10, because the 3 without a place count for the item but get no row.
    const data::INMASTER::Record bolt = company.item("BOLT");
    EXPECT_EQ(bolt.OnHand, money("15"));    // 15 + 5 - 4 - 2 + 1: the move leaves the total as it was
    EXPECT_EQ(bolt.Committed, money("10")); // 6 + 1 + 3 committed from nowhere
    EXPECT_EQ(bolt.OnOrder, money("48"));   // (12 - 6 - 2) dozen; the closed line adds nothing
    EXPECT_EQ(bolt.AverageCost, 9.99);      // costs only when asked
    EXPECT_EQ(bolt.LastCost, money("9.99"));
    const data::INMASTER::Record nut = company.item("NUT");
    EXPECT_EQ(nut.OnHand, money("0"));
    EXPECT_EQ(nut.Committed, money("9"));
    EXPECT_EQ(nut.OnOrder, money("0"));
}

TEST(RecalcInventoryTest, AnOverReceivedOrderLineLowersTheOnOrderFigureBelowZero)
{
    InventoryRebuildCompany company;
    // The figure is 10 - 8 - 5 = -3. It is not held at zero, so a line that took in more than was
    // ordered shows up as a negative amount on order.
    company.addPurchaseLine(20, "NUT", "EA", "10", "8", "5", 1);
    ASSERT_TRUE(company.rebuild({}));
    EXPECT_EQ(company.item("NUT").OnOrder, money("-3"));
}

TEST(RecalcInventoryTest, TheDocumentsAreRepairedOnTheWay)
{
    InventoryRebuildCompany company;
    ASSERT_TRUE(company.rebuild({}));
    data::Table<data::INTKDET>& lines = company.session().access<data::INTKDET>();
    std::map<std::string, std::string> ticketLines;
    lines.setStored();
    while (lines.next() == 0) {
        const data::INTKDET::Record& line = lines.rec();
        // The key is made of the journal, the line type and the quantity as entered. A blank line
        // type leaves two spaces, as in "A/P  -3.0000". The value shows both places and the
        // extended quantity, which are the parts that the rebuild may repair.
        ticketLines[line.JournalID.str() + " " + line.LineType.str() + " " + line.Quantity.toString()] =
            line.FromLocationID.str() + "/" + line.FromBinID.str() + " " + line.ToLocationID.str() + "/" +
            line.ToBinID.str() + " " + line.ExtQuantity.toString();
    }
    EXPECT_EQ(ticketLines.at("INV Remove 1.0000"), "MAIN/A1 / 1.0000"); // default place, quantity as entered
    // Only the extended quantity is corrected to -4. The entered quantity stays at -3, which is
    // why the line is still found under its old key.
    EXPECT_EQ(ticketLines.at("A/P  -3.0000"), "/ C/3 -4.0000");
    EXPECT_EQ(ticketLines.at("A/R  2.0000"), "BLANK/BLANK / 2.0000");
    ASSERT_EQ(company.fixedLines.size(), 1u);
    // The text is a heading, a blank line, a row of column names and one tab-separated row for
    // each repair. The last columns show the wrong quantity, the right one and the unit cost.
    EXPECT_EQ(fixedErrorsText(company.fixedLines),
              "The following problems were found and fixed in your data files\n\n"
              "ItemID\tVendorID\tInv#\tInvDate\tQtyAddedToInventory\tShouldHaveBeen\tUnitCost\n"
              "BOLT\t12\tINV-5501\t02/03/27\t-3\t-4\t1.25\n");
    // Recovered places, each a warehouse; MAIN was on file already. A movement without a place
    // recovers no location of a blank name.
    std::map<std::string, std::string> locations;
    data::Table<data::INLOC>& places = company.session().access<data::INLOC>();
    places.setStored();
    while (places.next() == 0)
        locations[places.rec().LocationID.str()] = places.rec().Description.str() + " " + places.rec().Type.str();
    // A recovered location gets the type "W". MAIN keeps its own description and its blank type,
    // which shows as the trailing space, so places already on file are not rewritten.
    const std::map<std::string, std::string> recovered = {
        {"A", "Recovered Location W"}, {"B", "Recovered Location W"},     {"BLANK", "Recovered Location W"},
        {"C", "Recovered Location W"}, {"MAIN", "Main warehouse "},
    };
    EXPECT_EQ(locations, recovered);
    data::Table<data::INBIN>& bins = company.session().access<data::INBIN>();
    // The bin key has two parts, so both location and bin are filled in after clear() and before
    // the fetch.
    bins.clear();
    bins.rec().LocationID = "B";
    bins.rec().BinID = "2";
    ASSERT_EQ(bins.tryFetch(data::INBIN::KeyLocBin), 0);
    EXPECT_EQ(bins.rec().Description.clip(), "Recovered Area");
    EXPECT_EQ(bins.records(), 5); // A/1, B/2, C/3, BLANK/BLANK and MAIN/A1
    // The orphaned cash-sale line and the lot whose order line is gone are deleted; closed order
    // lines of every item give up what they showed as received.
    EXPECT_EQ(company.session().access<data::CSDETB>().records(), 1);
    EXPECT_EQ(company.session().access<data::INPURCH>().records(), 4);
    EXPECT_EQ(company.row<data::PODETAIL>(data::PODETAIL::KeyDetailID, &data::PODETAIL::Record::DetailID, 11)
                  .ReceivedNotInvoiced,
              money("0"));
    EXPECT_EQ(company.row<data::PODETAIL>(data::PODETAIL::KeyDetailID, &data::PODETAIL::Record::DetailID, 10)
                  .ReceivedNotInvoiced,
              money("2"));
    // An order line without a place is itself rewritten to BLANK/BLANK, so that the document
    // agrees with the stock row its quantity was committed to.
    data::Table<data::ORDETAIL>& orderLines = company.session().access<data::ORDETAIL>();
    orderLines.setStored();
    while (orderLines.next() == 0) {
        if (orderLines.rec().ItemID.clip() == "NUT") {
            EXPECT_EQ(orderLines.rec().LocationID.str() + "/" + orderLines.rec().BinID.str(), "BLANK/BLANK");
        }
    }
}

TEST(RecalcInventoryTest, TheCostsFollowTheLotsOnlyWhenAsked)
{
    struct CostCase {
        bool average;
        bool last;
        double averageCost;
        const char* lastCost;
    };
    // The two options work independently: the cost that was not asked for must stay at the 9.99 it
    // started with. The average weighs each lot's cost by the quantity still left in it.
    const CostCase cases[] = {
        {true, false, 27.0 / 11.0, "9.99"}, // (6 x 2.00 + 5 x 3.00) / 11 = 2.4545...
        {false, true, 9.99, "3.0000"},      // the last lot in key order
        {true, true, 27.0 / 11.0, "3.0000"},
    };
    for (const CostCase& c : cases) {
        // A fresh company for each case, because a rebuild overwrites the very costs that the next
        // case expects to find untouched.
        InventoryRebuildCompany company;
        InventoryOptions options;
        options.resetAverage = c.average;
        options.resetLastCost = c.last;
        ASSERT_TRUE(company.rebuild(options));
        const data::INMASTER::Record bolt = company.item("BOLT");
        // The average is a double that comes from a division, so it is compared within a
        // tolerance. The last cost is a decimal and must match exactly.
        EXPECT_NEAR(bolt.AverageCost, c.averageCost, 1e-12) << c.average << c.last;
        EXPECT_EQ(bolt.LastCost, money(c.lastCost)) << c.average << c.last;
    }
}

TEST(RecalcInventoryTest, LotsAllReconciledLeaveTheAverageCostAsItWas)
{
    InventoryRebuildCompany company;
    company.addItem("WASHER", "Washer", "EA");
    // All 5 of the 5 are reconciled, so nothing is left to weigh and an average would mean
    // dividing by zero. The item keeps its 9.99 instead of taking the lot's 1.00.
    company.addLot("WASHER", makeDate(1, 1, 2027), "5", 1.0, "5");
    InventoryOptions options;
    options.resetAverage = true;
    ASSERT_TRUE(company.rebuild(options));
    EXPECT_EQ(company.item("WASHER").AverageCost, 9.99);
}

TEST(RecalcInventoryTest, AUnitCostIsRepairedWhenItDiffersAtFourPlaces)
{
    InventoryRebuildCompany company;
    // The cost is checked against extended cost divided by quantity. Here 10.00 / 3 rounds to the
    // stored 3.3333, so the lot is left alone. The next lot gives 30.00 / 10 = 3.0 against a
    // stored 2.5 and is rewritten.
    company.addLot("NUT", makeDate(2, 1, 2027), "3", 3.3333, "0", [](data::INPURCH::Record& lot) {
        lot.ExtendedCost = money("10.00"); // 3.33333...: the same at four places
    });
    company.addLot("NUT", makeDate(2, 2, 2027), "10", 2.5, "0", [](data::INPURCH::Record& lot) {
        lot.ExtendedCost = money("30.00");
    });
    InventoryOptions options;
    options.resetUnitCost = true;
    ASSERT_TRUE(company.rebuild(options));
    // One repair for the two lots added here. It also shows that the lots the company starts with
    // need none.
    EXPECT_EQ(company.repairs, 1);
    data::Table<data::INPURCH>& lots = company.session().access<data::INPURCH>();
    // The two lots have different purchase dates, so the date is enough to tell them apart.
    std::map<Date, double> unitCosts;
    lots.setStored();
    while (lots.next() == 0)
        if (lots.rec().ItemID.clip() == "NUT")
            unitCosts[lots.rec().PurchaseDate] = lots.rec().UnitCost;
    EXPECT_EQ(unitCosts.at(makeDate(2, 1, 2027)), 3.3333);
    EXPECT_EQ(unitCosts.at(makeDate(2, 2, 2027)), 3.0);
}

TEST(RecalcInventoryTest, AReservationForAnInvoiceLineThatIsGoneIsFreed)
{
    InventoryRebuildCompany company;
    company.add<data::ARDETB>([](data::ARDETB::Record& line) { line.ItemID = "NUT"; });
    // The id is taken from the session's record right after the add, while it still holds the new
    // line.
    const std::int32_t kept = company.session().rec<data::ARDETB>().DetailID;
    // One lot is reserved for a line that exists, the other for an id 50 higher, which has no
    // line. The lots are otherwise alike, so a different outcome can come only from the missing
    // line.
    for (const std::int32_t saleLine : {kept, kept + 50}) {
        company.addLot("NUT", makeDate(3, 1, 2027), "1", 1.0, "0", [&](data::INPURCH::Record& lot) {
            lot.QuantityPending = money("1");
            lot.ReconcileKind = "I";
            lot.ReconcileDetailID = saleLine;
        });
    }
    ASSERT_TRUE(company.rebuild({}));
    std::map<std::int32_t, std::string> reservations;
    data::Table<data::INPURCH>& lots = company.session().access<data::INPURCH>();
    lots.setStored();
    while (lots.next() == 0)
        if (lots.rec().PurchaseDate == makeDate(3, 1, 2027))
            reservations[lots.rec().PurchaseID] = lots.rec().QuantityPending.toString() + " " +
                                                  lots.rec().ReconcileKind.str() + " " +
                                                  std::to_string(lots.rec().ReconcileDetailID);
    ASSERT_EQ(reservations.size(), 2u);
    EXPECT_EQ(reservations.begin()->second, "1.0000 I " + std::to_string(kept));
    // A freed lot loses the whole reservation: the pending quantity is zero, the kind is blank,
    // hence the two spaces, and the line id is 0.
    EXPECT_EQ(reservations.rbegin()->second, "0.0000  0");
}

TEST(RecalcInventoryTest, ARangeOfOneItemLeavesTheOthersAsTheyWere)
{
    InventoryRebuildCompany company;
    ASSERT_TRUE(company.rebuild(onlyItems("BOLT", "BOLT")));
    const std::map<std::string, std::string> stock = company.stock();
    EXPECT_EQ(stock.at("BOLT A/1"), "15.0000/7.0000");
    // NUT's 40 has no document behind it, and a full rebuild sets it to 0. Here it survives, since
    // an item outside the range keeps even figures that are wrong.
    EXPECT_EQ(stock.at("NUT MAIN/A1"), "40.0000/0.0000"); // out of range: kept
    EXPECT_EQ(stock.count("NUT /"), 0u);                   // but the sweep takes the empty row
    EXPECT_EQ(company.item("NUT").OnHand, money("999"));
    EXPECT_EQ(company.item("BOLT").OnHand, money("15"));
    // Closed order lines and orphaned cash-sale lines of any item.
    EXPECT_EQ(company.row<data::PODETAIL>(data::PODETAIL::KeyDetailID, &data::PODETAIL::Record::DetailID, 12)
                  .ReceivedNotInvoiced,
              money("0"));
    EXPECT_EQ(company.session().access<data::CSDETB>().records(), 1);
}

TEST(RecalcInventoryTest, SelectedItemsWithBothFieldsBlankChangeNoItem)
{
    InventoryRebuildCompany company;
    // With the flag set, blank ends are a range that holds no item, not a wish for all of them.
    // The steps that do not go item by item still run, as the checks below show.
    ASSERT_TRUE(company.rebuild(onlyItems("", "")));
    EXPECT_EQ(company.item("BOLT").OnHand, money("999"));
    const std::map<std::string, std::string> stock = company.stock();
    // This stale row disappears in a full rebuild. It stays here because BOLT itself was not
    // rebuilt.
    EXPECT_EQ(stock.at("BOLT Z/9"), "99.0000/0.0000");
    EXPECT_EQ(stock.count("NUT /"), 0u);                              // the sweep still runs
    EXPECT_EQ(company.session().access<data::CSDETB>().records(), 1); // orphans still go
    EXPECT_EQ(company.row<data::PODETAIL>(data::PODETAIL::KeyDetailID, &data::PODETAIL::Record::DetailID, 11)
                  .ReceivedNotInvoiced,
              money("5")); // no item in range: the order lines are not read
}

TEST(RecalcInventoryTest, ASecondRunChangesNothing)
{
    InventoryRebuildCompany company;
    InventoryOptions options;
    // The cost options are all switched on, so that the second run would show up a cost that
    // drifts from one run to the next.
    options.resetAverage = options.resetLastCost = options.resetUnitCost = true;
    ASSERT_TRUE(company.rebuild(options));
    const std::string once = company.everything(false);
    const std::map<std::string, std::string> stock = company.stock();
    ASSERT_TRUE(company.rebuild(options));
    EXPECT_EQ(company.everything(false), once);
    EXPECT_EQ(company.stock(), stock);
    // The list and the count belong to the latest rebuild. They must be empty now, because the AP
    // line already stands at -4 and the costs have been settled.
    EXPECT_TRUE(company.fixedLines.empty());
    EXPECT_EQ(company.repairs, 0);
}

TEST(RecalcInventoryTest, TheListOfRepairsIsWrittenOnlyOnceTheRunCommits)
{
    testsupport::TempFolder folder;
    {
        // First a run that commits: the file must hold the same text as the list kept by the run,
        // and the run must report where it was written.
        InventoryRebuildCompany company;
        RecalcInventoryRun run(company.session(), {});
        ASSERT_TRUE(run.run(folder.path()));
        EXPECT_EQ(run.fixedErrorsFile(), folder.path() / "FixedErrors.txt");
        std::ifstream file(folder.path() / "FixedErrors.txt");
        std::stringstream text;
        text << file.rdbuf();
        EXPECT_EQ(text.str(), fixedErrorsText(run.fixedLines()));
        EXPECT_NE(text.str().find("\t-3\t-4\t"), std::string::npos);
    }
    // The first run's file is removed, so that the check for its absence at the end speaks for the
    // second run alone.
    std::filesystem::remove(folder.path() / "FixedErrors.txt");
    InventoryRebuildCompany company;
    const std::string before = company.everything();
    company.messages().expect("Nothing was changed.", "OK");
    // The fault hits the commit itself, after the repairs have been made inside the transaction. A
    // list written before the commit would then report repairs that were rolled back.
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Commit, {}, {}, 1});
    RecalcInventoryRun run(company.session(), {});
    const bool committed = run.run(folder.path());
    data::disarmFault();
    EXPECT_FALSE(committed);
    // The path stays empty when no file was written, so a caller can tell from it whether there is
    // a list to show.
    EXPECT_TRUE(run.fixedErrorsFile().empty());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "FixedErrors.txt"));
    EXPECT_EQ(company.everything(), before);
}

TEST(RecalcInventoryTest, TablesThatAnotherStationHoldsStopTheRunBeforeItWritesAnything)
{
    testsupport::TempFolder folder;
    InventoryRebuildCompany company;
    const std::string before = company.everything();
    std::unique_ptr<data::Session> other = company.company.newSession();
    // Holding INITEM alone stops the run, although the message begins with other tables, because
    // the tables are asked for together.
    ASSERT_EQ(other->logout(0, {&data::INITEM::def()}), 0);
    company.messages().expect("Another station is using the INMaster, PODetail", "OK");
    RecalcInventoryRun run(company.session(), {});
    EXPECT_FALSE(run.run(folder.path()));
    // The other session lets go first, since the comparison reads the tables again.
    other->rollback();
    EXPECT_EQ(company.everything(), before);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "FixedErrors.txt"));
}

struct InventoryFailedWrite {
    data::FaultOperation operation;
    const char* table;
    const char* told;
};

// The company's sample data gives each of these writes a reason to happen, so no extra rows are
// needed. Rewriting a lot is the exception: it needs a wrong unit cost and the option to mend it,
// and has a test of its own below.
const InventoryFailedWrite inventoryFailedWrites[] = {
    {data::FaultOperation::Update, "INTKDET", " Saving INTkDet"},
    {data::FaultOperation::Update, "ORDETAIL", " Saving ORDetail"},
    {data::FaultOperation::Update, "PODETAIL", " Saving PODetail"},
    {data::FaultOperation::Update, "INMASTER", " Saving INMaster"},
    {data::FaultOperation::Insert, "INITEM", " Inserting INItem"},
    {data::FaultOperation::Update, "INITEM", " Saving INItem"},
    {data::FaultOperation::Delete, "INITEM", " Deleting INItem"},
    {data::FaultOperation::Delete, "CSDETB", " Deleting CSDetB"},
    {data::FaultOperation::Delete, "INPURCH", " Deleting INPurch"},
    {data::FaultOperation::Insert, "INLOC", " Inserting INLoc"},
    {data::FaultOperation::Insert, "INBIN", " Inserting INBin"},
};

TEST(RecalcInventoryTest, AFailedWriteIsToldWithItsTagAndTheRestIsCommitted)
{
    for (const InventoryFailedWrite& c : inventoryFailedWrites) {
        InventoryRebuildCompany company;
        // Just the tag is expected. Unlike the balance rebuild, these runs queue no completion
        // message.
        company.messages().expect(c.told, "OK");
        data::armFault({data::FaultAction::Fail, c.operation, c.table, {}, 1});
        const bool committed = company.rebuild({});
        // Read before the fault is disarmed. If a change to the sample data meant that a write no
        // longer took place, this check would fail instead of letting the case pass for nothing.
        const bool struck = data::faultStruck();
        data::disarmFault();
        EXPECT_TRUE(struck) << c.told;
        // A single failed write does not undo the run. It is told to the user and the other
        // changes are still committed.
        EXPECT_TRUE(committed) << c.told;
        EXPECT_EQ(company.messages().remaining(), 0u) << c.told;
        EXPECT_EQ(company.item("NUT").OnOrder, money("0")) << c.told; // the rest of the run stands
    }
}

TEST(RecalcInventoryTest, AFailedRewriteOfALotIsTold)
{
    InventoryRebuildCompany company;
    // At 30.00 / 10 the cost should be 3.0 and not 2.5, so with resetUnitCost on the run has a lot
    // to save and the fault has a write to strike.
    company.addLot("NUT", makeDate(2, 2, 2027), "10", 2.5, "0", [](data::INPURCH::Record& lot) {
        lot.ExtendedCost = money("30.00");
    });
    company.messages().expect(" Saving INPurch", "OK");
    InventoryOptions options;
    options.resetUnitCost = true;
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Update, "INPURCH", {}, 1});
    const bool committed = company.rebuild(options);
    data::disarmFault();
    EXPECT_TRUE(committed);
    EXPECT_EQ(company.messages().remaining(), 0u);
}

TEST(RecalcInventoryTest, TheRangeComparesTheIdsAsTheyAreStored)
{
    struct RangeCase {
        const char* from;
        const char* to;
        const char* id;
        bool in;
    };
    // Ids compare as text, with both ends included. "CA" sorts after "C" and falls outside A to C,
    // although it begins with the last id. A blank lower end lets "BOLT" in up to "ZZ", while two
    // blank ends shut "A" out.
    const RangeCase cases[] = {
        {"A", "C", "B", true},  {"A", "C", "A", true}, {"A", "C", "C", true},    {"A", "C", "CA", false},
        {"B", "C", "A", false}, {"", "", "A", false},  {"", "ZZ", "BOLT", true}, {"BOLT", "BOLT", "BOLT", true},
    };
    for (const RangeCase& c : cases) {
        EXPECT_EQ(onlyItems(c.from, c.to).inRange(c.id), c.in) << c.from << ".." << c.to << " " << c.id;
        // Without selectedItems the ends are not looked at, so even an id that the range above
        // turns away is accepted.
        EXPECT_TRUE(InventoryOptions{}.inRange(c.id));
    }
}

} // namespace recalc_inventory_test
} // namespace corlane::cormisc::testing
