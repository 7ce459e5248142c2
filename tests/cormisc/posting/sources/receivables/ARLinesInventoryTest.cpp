// Stock relief of sold AR lines: the cost by costing method with missing stock, the income and
// cost-of-goods-sold of a trade line, the job cost of a T&M line, serialized units sold and
// given back by a void (once), the stock row and the inventory ticket.

#include "ARLinesCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/INITEM.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPURCH.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/INTKDET.h"
#include "cordata/tables/JCCOST.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/posting/sources/receivables/ARInvInventory.h"
#include "cormisc/posting/sources/receivables/ARInvoiceLineSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Each row sells one quantity of the item under one costing method and gives what the relief must
// leave behind. The amounts are strings that the test turns into decimals, so 2.50 and 2.5 compare
// equal, while the reconciled and log lists are compared whole, order included.
struct ReliefCase {
    const char* name;
    const char* method;
    const char* quantity;
    const char* cost;                     // the line's cost, lineAmount afterwards
    const char* unitCost;                 // ARD:UnitCost
    std::vector<std::string> reconciled;  // of the layers, oldest first
    // An empty list states that the relief logs nothing at all, because the whole log is compared
    // and not searched for one message.
    std::vector<std::string> log;
};

// Layers of 5 at 2.00 (older) and 5 at 3.00; standard cost 2.50, average 2.40, last cost 3.10.
class ARLinesReliefByMethodTest : public ::testing::TestWithParam<ReliefCase> {};

// The sale amount and the cost travel apart: the 100.00 goes straight to the ledger as income,
// while the cost replaces the amount in the work area and is added to the running
// cost-of-goods-sold total. A change that mixed them up would show as 100.00 in the cost or as the
// cost in account 4100.
TEST_P(ARLinesReliefByMethodTest, CostsTheTradeLineAndHandsItToCostOfGoodsSold)
{
    const ReliefCase& c = GetParam();
    ARLinesCompany company(c.method);
    company.addItem({.id = CostedItem, .account = "1300", .onHand = "10", .lastCost = "3.10", .averageCost = 2.40,
                     .standardCost = 2.50});
    company.addLayer({.item = CostedItem, .date = makeDate(10, 1, 2024), .quantity = "5", .unitCost = 2.00});
    company.addLayer({.item = CostedItem, .date = makeDate(10, 15, 2024), .quantity = "5", .unitCost = 3.00});
    company.addStock(CostedItem, "MAIN", "A1", "10");
    company.addInvoice({.amount = "100.00"});
    const std::int32_t line = company.addLine(
        {.item = CostedItem, .quantity = c.quantity, .amount = "100.00", .incomeAccount = "4100", .relieve = true});

    EXPECT_EQ(company.relieve(1, line), 0);

    // The work area's line amount has changed its meaning here: after the relief it holds the
    // cost, 16.00 in the first FIFO row, and no longer the sale amount of 100.00.
    EXPECT_EQ(company.work.lineAmount, dec(c.cost));
    EXPECT_EQ(company.work.cogsTotal, dec(c.cost));
    // The unit cost is the whole cost spread over the units sold, so a line that spans two layers
    // gets a blended figure: 16.00 over 7 units is 2.2857, expected as 2.29.
    EXPECT_EQ(Decimal(company.line(line).UnitCost), dec(c.unitCost));
    // A list longer than the two layers added above shows that the relief made a layer of its own
    // for the units it could not find.
    EXPECT_EQ(company.reconciled(CostedItem), c.reconciled);
    EXPECT_EQ(company.logged(), c.log);
    // The sale's income: the line's amount credited to its income account.
    EXPECT_EQ(company.ledger(), (std::vector<std::string>{"4100 C 100.00"}));
    // The quantity on hand falls by all that was sold, whether or not layers covered it, so the
    // sales of 13 leave it at -3.
    EXPECT_EQ(Decimal(company.item(CostedItem).OnHand), dec("10") - dec(c.quantity));
}

// FIFO takes 5 at 2.00 and 2 at 3.00, which is 16.00; LIFO takes 5 at 3.00 and 2 at 2.00, which is
// 19.00. The other methods price all 7 units at one figure, such as 7 at 2.40 for 16.80, but still
// consume layers: average cost from the oldest, last and standard cost from the newest. Selling 13
// empties both layers for 25.00 under FIFO, and the 3 missing units at the standard 2.50 add 7.50,
// which gives 32.50. The warning is expected under FIFO but not under standard cost, which uses
// that price anyway.
INSTANTIATE_TEST_SUITE_P(
    Methods, ARLinesReliefByMethodTest,
    ::testing::Values(
        ReliefCase{"FifoOlderLayerFirst", "F", "7", "16.00", "2.29", {"5", "2"}, {}},
        ReliefCase{"LifoNewerLayerFirst", "L", "7", "19.00", "2.71", {"2", "5"}, {}},
        ReliefCase{"AverageCost", "A", "7", "16.80", "2.40", {"5", "2"}, {}},
        ReliefCase{"LastCost", "C", "7", "21.70", "3.10", {"2", "5"}, {}},
        ReliefCase{"StandardCost", "S", "7", "17.50", "2.50", {"2", "5"}, {}},
        ReliefCase{"FifoShortfallAtStandardCost", "F", "13", "32.50", "2.50", {"5", "5", "3"},
                   {"Warning: Inventory missing, ItemID: FITTING-ELBOW-90DEG-4IN-A. Used Standard Cost instead of FIFO."}},
        ReliefCase{"StandardShortfallWithoutWarning", "S", "13", "32.50", "2.50", {"5", "5", "3"}, {}}),
    [](const ::testing::TestParamInfo<ReliefCase>& row) { return std::string(row.param.name); });

// An invoice posting's item with layers of 5 at 2.00 and 5 at 3.00 and 10 in MAIN A1, sold on two
// lines of 3 and 4 that are relieved as the posting relieves them, the rows it holds written when
// its lines end.
struct TwoLinesOfOneItem {
    ARLinesCompany company{"F"};
    // The ids that addLine returned, kept so that a test can read each posted line back and check
    // its own unit cost.
    std::int32_t first = 0;
    std::int32_t second = 0;

    TwoLinesOfOneItem()
    {
        company.addItem({.id = CostedItem, .account = "1300", .onHand = "10", .lastCost = "3.10",
                         .averageCost = 2.40, .standardCost = 2.50});
        company.addLayer({.item = CostedItem, .date = makeDate(10, 1, 2024), .quantity = "5", .unitCost = 2.00});
        company.addLayer({.item = CostedItem, .date = makeDate(10, 15, 2024), .quantity = "5", .unitCost = 3.00});
        company.addStock(CostedItem, "MAIN", "A1", "10");
        company.addInvoice({.amount = "70.00"});
        first = company.addLine({.item = CostedItem, .quantity = "3", .amount = "30.00", .incomeAccount = "4100",
                                 .relieve = true});
        second = company.addLine({.item = CostedItem, .quantity = "4", .amount = "40.00", .incomeAccount = "4100",
                                  .relieve = true});
    }

    // Runs the relief step itself for both lines in one work area and writes the held rows once at
    // the end. The two halves belong together: what the tests read back from the item, the stock
    // row and the layers is complete after the second one.
    void post()
    {
        for (const std::int32_t id : {first, second}) {
            company.readInvoice(1);
            // The relief overwrites this amount with the line's cost, so it is set anew for each
            // line. Without that the second line would start from the 6.00 that the first one cost
            // and not from its own 40.00.
            company.work.lineAmount = company.line(id).Amount;
            int stop = 0;
            EXPECT_TRUE(relieveLineStock(*company.run, company.work, stop, "ARInvoicePost33", "ARInvoicePost34"));
        }
        // This has to follow the last line. Both lines lower the same held rows, and one write at
        // the end carries the sum of 7 units, where a write per line would defeat the holding.
        writeHeldReliefRows(*company.run, company.work);
    }
};

// Each line takes from what the lines before it left of the item, its stock row and its layers.
TEST(ARLinesInventoryTest, TheLinesOfAnInvoicePostingTakeTheirStockFromWhatTheLinesBeforeThemLeft)
{
    TwoLinesOfOneItem sale;
    sale.post();
    ARLinesCompany& company = sale.company;
    // Both lines count: 10 less 3 less 4. A second line that started again from the stored row
    // would leave 6 here.
    EXPECT_EQ(Decimal(company.item(CostedItem).OnHand), dec("3"));
    EXPECT_EQ(company.reconciled(CostedItem), (std::vector<std::string>{"5", "2"}));
    EXPECT_EQ(Decimal(company.stock(CostedItem, "MAIN", "A1")->OnHand), dec("3"));
    // The second line: 2 units left of the older layer at 2.00, 2 of the newer at 3.00.
    EXPECT_EQ(Decimal(company.line(sale.first).UnitCost), dec("2.00"));
    // The first line took 3 of the 5 older units, so the second costs 2 at 2.00 plus 2 at 3.00,
    // which is 10.00 over 4 units. Had it started again at a full older layer it would have cost
    // 2.00 a unit.
    EXPECT_EQ(Decimal(company.line(sale.second).UnitCost), dec("2.50"));
    // The first line's 6.00 and the second line's 10.00.
    EXPECT_EQ(company.work.cogsTotal, dec("16.00"));
    EXPECT_TRUE(company.logged().empty());
}

// The item is written once, when the lines end: a refusal is logged then, once, as the last line
// that lowered it would have logged it; the stock row and the layers are written all the same.
TEST(ARLinesInventoryTest, AnItemThatCannotBeWrittenWhenTheLinesEndIsLoggedAsItsLastLineWouldHaveLoggedIt)
{
    TwoLinesOfOneItem sale;
    // Armed after the fixture is built, so that the update refused is the posting's own write of
    // the item and not a part of the set-up.
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Update, "INMASTER", {}, 1});
    sale.post();
    // Whether the fault struck is noted before it is disarmed, and it is disarmed before the
    // tables are read back. The check on it shows that the posting really tried to write the item,
    // so the unchanged quantity below comes from a refusal and not from a write left out.
    const bool struck = data::faultStruck();
    data::disarmFault();
    EXPECT_TRUE(struck);
    ARLinesCompany& company = sale.company;
    const std::vector<std::string> logged = company.logged();
    // The lines below index the first entry, so the test has to end here if the log is empty.
    ASSERT_EQ(logged.size(), 1u);
    // Finding the text at position 0 is a test of how the message starts. The start and the end
    // are compared and the middle is left open.
    EXPECT_EQ(logged[0].rfind("INMaster Read Error", 0), 0u) << logged[0];
    const std::string named = std::string(", ARInvInventory12 - ItemID=") + CostedItem + " InvoiceID=1";
    EXPECT_EQ(logged[0].substr(logged[0].size() - named.size()), named) << logged[0];
    // The item keeps its old 10 while its layers and stock row below show the 7 units gone: one
    // refused write does not hold back or undo the others.
    EXPECT_EQ(Decimal(company.item(CostedItem).OnHand), dec("10"));
    EXPECT_EQ(company.reconciled(CostedItem), (std::vector<std::string>{"5", "2"}));
    EXPECT_EQ(Decimal(company.stock(CostedItem, "MAIN", "A1")->OnHand), dec("3"));
}

// Selling 7 out of a layer of 4 leaves 3 units without a layer, and the relief records them in a
// new one. The test fixes that layer's date, place and quantities, which later postings would find
// on file.
TEST(ARLinesInventoryTest, AShortfallLayerIsDatedWithTheInvoiceEntryDateAtTheLinesPlace)
{
    ARLinesCompany company("F");
    company.addItem({.id = CostedItem, .onHand = "4", .standardCost = 2.50});
    company.addLayer({.item = CostedItem, .quantity = "4", .unitCost = 2.00});
    company.addStock(CostedItem, "MAIN", "A1", "4");
    company.addInvoice({});
    const std::int32_t line = company.addLine({.item = CostedItem, .quantity = "7", .amount = "70.00", .relieve = true});

    company.relieve(1, line);

    const std::vector<data::INPURCH::Record> layers = company.layers(CostedItem);
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[1].PurchaseDate, makeDate(11, 1, 2024));
    // The layer brought nothing in and yet has 3 units taken from it, so its balance is -3.
    // Together with the emptied layer of 4 this matches the stock row, where 4 less 7 is also -3.
    EXPECT_EQ(Decimal(layers[1].Quantity), Decimal(0));
    EXPECT_EQ(Decimal(layers[1].QuantityReconciled), dec("3"));
    EXPECT_EQ(layers[1].CurrentLocation.str(), "MAIN");
    // Every unit sold left the stock row: nothing waits unreconciled.
    const auto row = company.stock(CostedItem, "MAIN", "A1");
    // The row is optional and is dereferenced below, so a missing one has to end the test here.
    ASSERT_TRUE(row.has_value());
    // A row below zero stays on file and carries the shortage, unlike a row that reaches exactly
    // zero, which is removed.
    EXPECT_EQ(Decimal(row->OnHand), dec("-3"));
    EXPECT_EQ(Decimal(row->UnreconciledQuantity), Decimal(0));
}

// The ticket's id stays in the work area between the two reliefs, and this is how the second line
// finds the ticket that the first one made. Both calls therefore have to share one work area, as
// they do through the company.
TEST(ARLinesInventoryTest, TheRunsTicketIsMadeOnceAndEachLineIsRecordedOnIt)
{
    ARLinesCompany company("F");
    company.addStandardItems();
    company.addInvoice({.number = "INV-77"});
    const std::int32_t first = company.addLine({.item = PipeItem, .quantity = "3", .amount = "30.00", .relieve = true});
    const std::int32_t second = company.addLine({.item = PipeItem, .quantity = "2", .amount = "20.00", .relieve = true});

    company.relieve(1, first);
    company.relieve(1, second);

    EXPECT_EQ(company.rows(data::INTICKET::def()).size(), 1u);
    data::Table<data::INTICKET>& tickets = company.session().access<data::INTICKET>();
    tickets.clear();
    tickets.rec().TicketID = company.work.arTicketId;
    // Zero means that the row was found. The fields below are read from the table's current
    // record, so they mean nothing unless this fetch succeeded.
    ASSERT_EQ(tickets.tryFetch(data::INTICKET::KeyTicketID), 0);
    EXPECT_EQ(tickets.rec().Description.str(), "A/R Invoice Posting");
    EXPECT_EQ(tickets.rec().PostedBy.str(), "ABC");

    data::Table<data::INTKDET>& details = company.session().access<data::INTKDET>();
    ASSERT_EQ(details.setFirst(data::INTKDET::KeyDetailID), 0);
    // The first detail in order of its id belongs to the line relieved first, hence the quantity
    // of 3 and not 2.
    ASSERT_EQ(details.tryNext(), 0);
    EXPECT_EQ(details.rec().TicketID, company.work.arTicketId);
    EXPECT_EQ(details.rec().ItemID.str(), PipeItem); // the whole 25 characters
    EXPECT_EQ(Decimal(details.rec().Quantity), dec("3"));
    EXPECT_EQ(details.rec().JournalID.str(), "A/R");
    EXPECT_EQ(details.rec().SourceID, 7);
    EXPECT_EQ(details.rec().SourceReference.str(), "INV-77");
    EXPECT_EQ(details.rec().LineType.str(), "Location");
    // The ledger line written after the relief: the sale's line.
    EXPECT_EQ(details.rec().GLRecordID, 2);
    EXPECT_DOUBLE_EQ(details.rec().UnitCost, 2.00);
}

// The cost of a time-and-materials line goes to the job and not to the cost of goods sold. It is
// debited at once to the job cost control account, while the matching credit to inventory stays in
// a queue in the work area. After one relief the ledger is therefore one-sided, and whoever posts
// the queue completes it.
TEST(ARLinesInventoryTest, ATimeAndMaterialsLineChargesItsStockToTheJobAndWaitsForTheInventoryCredit)
{
    ARLinesCompany company("F");
    company.addStandardItems();
    company.addInvoice({.type = 1, .job = "100"});
    const std::int32_t line = company.addLine(
        {.item = PipeItem, .quantity = "12", .amount = "60.00", .relieve = true, .codeTypeGroup = "01-100M"});

    company.relieve(1, line);

    // 10 at 2.00 and 2 at 3.00: a debit of the job cost control account, no income line here.
    EXPECT_EQ(company.ledger(), (std::vector<std::string>{"7000 D 26.00"}));
    // The line's group 01-100M is split into the cost code 01-100 and the cost type M, and with
    // the job number these find the cost line to charge.
    const data::JCCOST::Record cost = company.costLine(jobCostRecordId("100", "01-100", "M", ""));
    EXPECT_EQ(Decimal(cost.CostToDate), dec("26.00"));
    EXPECT_EQ(Decimal(cost.UnitsToDate), dec("12"));
    // The queued amount is the 26.00 debited above, held against the item's inventory account
    // 1300.
    EXPECT_EQ(ARLinesCompany::queued(company.work.AccountValues), (std::vector<std::string>{"1300 26.00"}));
    // Were the cost added here as well, it would be charged twice, once to the job and once as the
    // cost of goods sold.
    EXPECT_TRUE(company.work.cogsTotal.isZero());
    // Using at() makes an empty journal fail with an exception, where a plain index would read
    // past the end.
    const data::GLTRANS::Record posted = company.journalLines().at(0);
    EXPECT_EQ(posted.JobID.str(), "100");
    EXPECT_EQ(posted.SubsidiaryID.str(), "J");
    EXPECT_EQ(posted.ItemID.str(), PipeItem);
    EXPECT_EQ(posted.ARInvoiceID, 1);
}

// Two lines that cannot reach a cost line take different ways. A code that the job does not have
// is treated as an error and sent to missing accounts with a log entry, while a line with no code
// at all is charged to account 5500 without one.
TEST(ARLinesInventoryTest, ATimeAndMaterialsLineWithoutACostLineGoesToMissingAccountsOrWithoutACodeToCostOfGoodsSold)
{
    ARLinesCompany company("F");
    company.addStandardItems();
    company.addInvoice({.type = 1, .job = "100"});
    const std::int32_t unknownCode = company.addLine(
        {.item = PipeItem, .quantity = "1", .amount = "5.00", .relieve = true, .codeTypeGroup = "09-999M"});
    const std::int32_t noCode = company.addLine({.item = PipeItem, .quantity = "1", .amount = "5.00", .relieve = true});

    company.relieve(1, unknownCode);
    company.relieve(1, noCode);

    // Each line costs one unit of the older layer at 2.00. The 5.00 that the customer pays has no
    // part in these debits.
    EXPECT_EQ(company.ledger(), (std::vector<std::string>{"9999 D 2.00", "5500 D 2.00"}));
    const std::vector<std::string> log = company.logged();
    ASSERT_EQ(log.size(), 1u);
    // The job and the cost code appear padded with blanks to a fixed width, and the comparison is
    // exact, so the blanks count.
    EXPECT_EQ(log[0], "JCCost Read Error35, ARInvInventory14 Missing:100       09-999    M Used:9999");
}

// A serialized unit is found through its reservation and not by its age. The reservation names the
// batch line, and the queue of line ids leads from the posted line back to it.
TEST(ARLinesInventoryTest, ASerializedUnitReservedForTheBatchLineIsSoldOnceAndASecondSaleIsRefused)
{
    ARLinesCompany company("F");
    company.addStandardItems();
    const std::vector<data::INPURCH::Record> units = company.layers(GeneratorItem);
    company.addInvoice({.amount = "3000.00"});
    const std::int32_t line = company.addLine({.item = GeneratorItem, .quantity = "1", .amount = "3000.00",
                                               .location = "YARD", .bin = "", .serial = units[0].SerialID});
    company.reserveUnit(units[0].PurchaseID, 501); // batch line 501 became this line
    // Each entry pairs a posted line with the batch line it came from. It has to be queued before
    // the relief, because the unit is still reserved under 501 and the posted line's own id would
    // not match.
    company.work.DetailIDQue.push_back({line, 501});

    company.relieve(1, line);

    const data::INPURCH::Record sold = company.layer(units[0].PurchaseID);
    EXPECT_EQ(sold.ReconcileDetailID, line);
    EXPECT_EQ(Decimal(sold.QuantityReconciled), Decimal(1));
    EXPECT_EQ(company.work.cogsTotal, dec("2450.00"));
    EXPECT_EQ(company.ledger(), (std::vector<std::string>{"4000 C 3000.00"}));
    EXPECT_TRUE(company.logged().empty());

    // The same line relieved again finds its unit sold already: nothing more is sold, and the
    // unit that found no stock waits on the stock row.
    company.relieve(1, line);
    // The first message comes from the unit, which is already reconciled. The second compares the
    // line's quantity of 1 with the 0 units that could be taken for it.
    EXPECT_EQ(company.logged(),
              (std::vector<std::string>{
                  "ERROR - Serialized item: GEN-5000 Serial No:SN-1001 has already been reconciled!",
                  "INPurch Read Error33, ARInvInventory05 Item: GEN-5000 - Quantities don't match. (ItmQnty=1 PurQty=0)"}));
    EXPECT_EQ(company.work.cogsTotal, dec("2450.00"));
    EXPECT_EQ(Decimal(company.stock(GeneratorItem, "YARD", "")->UnreconciledQuantity), Decimal(1));
}

// Posted lines and batch lines are numbered apart, so the same number can stand for one of each.
// The unit here is reserved for a batch line whose number equals the posted line's id, and a
// relief that compared the bare numbers would sell another line's unit.
TEST(ARLinesInventoryTest, AUnitReservedForAnotherBatchLineUnderTheSameNumberIsNotSold)
{
    ARLinesCompany company("F");
    company.addStandardItems();
    const std::vector<data::INPURCH::Record> units = company.layers(GeneratorItem);
    company.addInvoice({});
    const std::int32_t line = company.addLine({.item = GeneratorItem, .quantity = "1", .amount = "3000.00",
                                               .location = "YARD", .bin = ""});
    // Batch line `line` (a number the posted line shares) is another posted line's source.
    company.reserveUnit(units[0].PurchaseID, line);
    company.work.DetailIDQue.push_back({line, 900});
    company.work.DetailIDQue.push_back({line + 50, line});

    company.relieve(1, line);

    const data::INPURCH::Record untouched = company.layer(units[0].PurchaseID);
    EXPECT_EQ(untouched.ReconcileDetailID, line);
    EXPECT_EQ(Decimal(untouched.QuantityReconciled), Decimal(0));
}

// The batch decides what becomes of the unit once the void has given it back: without one it is
// tied to no line, and with one it is held for the batch line so that it can be sold again from
// there.
struct UnitVoidCase {
    const char* name;
    const char* batch;            // DECIMALVARIABLE
    std::int32_t reservedFor;     // INPU:ReconcileDetailID afterwards
    const char* returned;         // INPU:QuantityReturned afterwards
};

class ARLinesUnitVoidTest : public ::testing::TestWithParam<UnitVoidCase> {};

// The reversing line has a quantity of -1, so the steps of a sale run backwards: the cost leaves
// the total, the income is debited and the unit returns to stock. The second half voids the same
// sale again and expects that nothing more is taken back.
TEST_P(ARLinesUnitVoidTest, AVoidGivesTheUnitBackOnceFreedOrReservedForTheBatchLine)
{
    const UnitVoidCase& c = GetParam();
    ARLinesCompany company("F");
    company.addStandardItems();
    company.globals().POSTTYPE = PostType::ARInvoiceVoid;
    // Zero means that the invoice is voided without going back into a batch. With 3 the void
    // reserves the unit again.
    company.globals().DECIMALVARIABLE = dec(c.batch);
    const std::vector<data::INPURCH::Record> units = company.layers(GeneratorItem);
    company.addInvoice({.id = 2, .amount = "-3000.00"});
    const std::int32_t reversing = company.addLine({.invoice = 2, .item = GeneratorItem, .quantity = "-1",
                                                    .amount = "-3000.00", .location = "YARD", .bin = ""});
    company.reserveUnit(units[0].PurchaseID, reversing, "I", "1"); // sold, pointed at the reversing line
    company.work.DetailIDQue.push_back({reversing, 44});

    company.relieve(2, reversing);

    const data::INPURCH::Record returned = company.layer(units[0].PurchaseID);
    EXPECT_EQ(returned.ReconcileDetailID, c.reservedFor);
    EXPECT_EQ(Decimal(returned.QuantityReturned), dec(c.returned));
    EXPECT_EQ(Decimal(returned.QuantityReconciled), Decimal(0));
    EXPECT_EQ(company.work.cogsTotal, dec("-2450.00"));
    EXPECT_EQ(company.ledger(), (std::vector<std::string>{"4000 D 3000.00"}));
    EXPECT_EQ(Decimal(company.item(GeneratorItem).OnHand), dec("3"));

    // A second void of the same sale finds the unit given back: it is logged and left alone.
    company.reserveUnit(units[0].PurchaseID, reversing, "I", "0");
    company.relieve(2, reversing);
    EXPECT_EQ(company.logged().at(0),
              "ERROR - Serialized item: GEN-5000 Serial No:SN-1001 should have been reconciled!");
    // The total still shows a single void. Another 2450.00 taken off would make it -4900.00.
    EXPECT_EQ(company.work.cogsTotal, dec("-2450.00"));
}

INSTANTIATE_TEST_SUITE_P(Targets, ARLinesUnitVoidTest,
                         ::testing::Values(UnitVoidCase{"WithoutABatchTheUnitIsFreed", "0", 0, "0"},
                                           UnitVoidCase{"IntoABatchTheUnitIsReservedAgain", "3", 44, "1"}),
                         [](const ::testing::TestParamInfo<UnitVoidCase>& row) { return std::string(row.param.name); });

// A cost below zero changes the side of the ledger line: -2450.00 is written as a credit of
// 2450.00 to the job cost control account. The job's cost line and the queued inventory amount
// keep the minus sign.
TEST(ARLinesInventoryTest, AVoidedTimeAndMaterialsUnitTakesItsCostBackFromTheJob)
{
    ARLinesCompany company("F");
    company.addStandardItems();
    company.globals().POSTTYPE = PostType::ARInvoiceVoid;
    const std::vector<data::INPURCH::Record> units = company.layers(GeneratorItem);
    company.addInvoice({.id = 2, .type = 1, .job = "100"});
    const std::int32_t reversing = company.addLine({.invoice = 2, .item = GeneratorItem, .quantity = "-1",
                                                    .amount = "-3000.00", .location = "YARD", .bin = "",
                                                    .codeTypeGroup = "01-100M"});
    company.reserveUnit(units[0].PurchaseID, reversing, "I", "1");

    company.relieve(2, reversing);

    EXPECT_EQ(company.ledger(), (std::vector<std::string>{"7000 C 2450.00"}));
    EXPECT_EQ(Decimal(company.costLine(jobCostRecordId("100", "01-100", "M", "")).CostToDate), dec("-2450.00"));
    EXPECT_EQ(ARLinesCompany::queued(company.work.AccountValues), (std::vector<std::string>{"1310 -2450.00"}));
}

// An unknown costing method stops the costing but not the movement of stock. With no cost to put
// in its place, the line's amount stays at the sale's 30.00.
TEST(ARLinesInventoryTest, WithoutACostingMethodTheLayersStayAndTheTradeLineKeepsItsAmount)
{
    ARLinesCompany company("F");
    company.addStandardItems();
    company.useMethod("X");
    company.addInvoice({});
    const std::int32_t line = company.addLine({.item = PipeItem, .quantity = "3", .amount = "30.00", .relieve = true});

    company.relieve(1, line);

    EXPECT_EQ(company.reconciled(PipeItem), (std::vector<std::string>{"0", "0"}));
    EXPECT_EQ(company.work.lineAmount, dec("30.00"));
    EXPECT_EQ(company.logged(), (std::vector<std::string>{"ERROR (X) - SYS:InventoryType must be selected." +
                                                          std::string(PipeItem)}));
    // The 3 units still leave the stock row, 40 less 3, although no layer gave them up.
    EXPECT_EQ(Decimal(company.stock(PipeItem, "MAIN", "A1")->OnHand), dec("37"));
}

// A ledger line that the database refuses must leave no trace in the figures kept beside the
// ledger: neither in the run's out-of-balance amount nor in the account balance that is written
// later.
TEST(ARLinesInventoryTest, AnIncomeLineThatCannotBeWrittenCountsNowhere)
{
    ARLinesCompany company("F");
    company.addStandardItems();
    // The condition limits the refusal to account 4100, so other ledger inserts would still go
    // through.
    company.refuseInserts(data::GLTRANS::def(), "NEW.AccountNumber = '4100'");
    company.addInvoice({});
    const std::int32_t line =
        company.addLine({.item = PipeItem, .quantity = "1", .amount = "9.00", .incomeAccount = "4100", .relieve = true});

    company.relieve(1, line);

    EXPECT_TRUE(company.journalLines().empty());
    EXPECT_TRUE(Decimal(company.run->OutOfBalance).isZero());
    ASSERT_EQ(company.logged().size(), 1u);
    EXPECT_EQ(company.logged()[0].rfind("GLTrans ADD Error", 0), 0u);
    EXPECT_NE(company.logged()[0].find(", ARInvInventory32"), std::string::npos);
    // Balances are gathered in the run and reach the table with this call. Without it the balance
    // read below would be zero even if the refused line had been counted.
    WritePendingBalances(*company.run);
    EXPECT_TRUE(Decimal(company.balance("4100", 3).Balance).isZero());
}

// The 9 units returned exceed the 7 that the layers had given, 5 from the older and 2 from the
// newer. Each layer takes back no more than it gave, so its reconciled quantity stops at 0, and
// the remaining 2 units need a layer of their own.
TEST(ARLinesInventoryTest, AVoidGivesStockBackToTheLayersThatGaveItNoneBelowNothing)
{
    ARLinesCompany company("F");
    company.globals().POSTTYPE = PostType::ARInvoiceVoid;
    company.addItem({.id = CostedItem, .onHand = "3", .standardCost = 2.50});
    company.addLayer({.item = CostedItem, .date = makeDate(10, 1, 2024), .quantity = "5", .unitCost = 2.00,
                      .reconciled = "5"});
    company.addLayer({.item = CostedItem, .date = makeDate(10, 15, 2024), .quantity = "5", .unitCost = 3.00,
                      .reconciled = "2"});
    company.addStock(CostedItem, "MAIN", "A1", "3");
    company.addInvoice({.id = 2, .amount = "-90.00"});
    const std::int32_t line = company.addLine(
        {.invoice = 2, .item = CostedItem, .quantity = "-9", .amount = "-90.00", .glAccount = "1300", .relieve = true});

    company.relieve(2, line);

    // 5 at 2.00 and 2 at 3.00 back where they came from; the 2 that no layer gave at standard cost.
    EXPECT_EQ(company.work.lineAmount, dec("-21.00"));
    EXPECT_EQ(company.work.cogsTotal, dec("-21.00"));
    const std::vector<data::INPURCH::Record> layers = company.layers(CostedItem);
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(Decimal(layers[0].QuantityReconciled), Decimal(0));
    EXPECT_EQ(Decimal(layers[1].QuantityReconciled), Decimal(0));
    // This is the reverse of a shortfall layer: it holds 2 units that a later sale can take, with
    // nothing taken from it yet.
    EXPECT_EQ(Decimal(layers[2].Quantity), dec("2"));
    EXPECT_EQ(Decimal(layers[2].QuantityReconciled), Decimal(0));
    // The 3 on hand and the 9 returned make 12, which equals the three layers, now untaken at 5, 5
    // and 2.
    EXPECT_EQ(Decimal(company.item(CostedItem).OnHand), dec("12"));
}

// The row starts with 40 units, all of which are sold. Exactly zero removes it.
TEST(ARLinesInventoryTest, AStockRowThatReachesNothingIsRemoved)
{
    ARLinesCompany company("F");
    company.addStandardItems();
    company.addInvoice({});
    const std::int32_t line = company.addLine({.item = PipeItem, .quantity = "40", .amount = "400.00", .relieve = true});

    company.relieve(1, line);

    EXPECT_FALSE(company.stock(PipeItem, "MAIN", "A1").has_value());
}

TEST(ARLinesInventoryTest, AnUnknownPlaceIsReportedForEveryLineOfAnInvoicePosting)
{
    ARLinesCompany company("F");
    company.addStandardItems();
    company.addInvoice({.id = 12});
    // Pairs the invoice id 12 with the number 3, which the message repeats in brackets after the
    // id.
    company.work.QuePTR.push_back({3, 12});
    const std::int32_t first = company.addLine({.invoice = 12, .item = PipeItem, .quantity = "1", .amount = "9.00",
                                                .location = "SHED", .bin = "B9"});
    const std::int32_t second = company.addLine({.invoice = 12, .item = PipeItem, .quantity = "1", .amount = "9.00",
                                                 .location = "SHED", .bin = "B9"});

    company.relieve(12, first);
    company.relieve(12, second);

    const std::string expected = "No such location: SHED B9 (INBin Read Error35), Item:" + std::string(PipeItem) +
                                 ", InvoiceID=12 (3) - ARInvInventory41";
    // The same place fails twice and is reported twice, since each line may have to be corrected.
    // A cash sale warns about a repeated place once.
    EXPECT_EQ(company.logged(), (std::vector<std::string>{expected, expected}));
    // The units are not taken from another place instead, so the item's known row keeps its 40.
    EXPECT_EQ(Decimal(company.stock(PipeItem, "MAIN", "A1")->OnHand), dec("40"));
}

// This test fills the queue entry by hand and calls the relief directly, as a cash sale has no
// invoice line to read it from. Where an invoice posting reports the unknown place and leaves the
// stock rows alone, a cash sale takes the units from the item's default place.
TEST(ARLinesInventoryTest, ACashSaleFallsBackToTheItemsDefaultPlaceAndWarnsOnce)
{
    ARLinesCompany company("F");
    company.addStandardItems();
    data::Table<data::INMASTER>& items = company.session().access<data::INMASTER>();
    company.readItem(PipeItem);
    items.rec().LocationID = "MAIN";
    items.rec().BinID = "A1";
    ASSERT_EQ(items.tryUpdate(), 0);
    company.globals().POSTTYPE = PostType::CashSales;
    company.addInvoice({});

    for (int sale = 0; sale < 2; ++sale) {
        // The item is read again before each sale so that the second one works on the quantities
        // that the first one left.
        company.readItem(PipeItem);
        // A fresh entry keeps values that the first sale may have filled in from reaching the
        // second.
        company.work.ItemQ = ItemQEntry();
        company.work.ItemQ.ItemID = PipeItem;
        company.work.ItemQ.Quantity = dec("2");
        company.work.ItemQ.LocationID = "SHED";
        company.work.ItemQ.BinID = "B9";
        EXPECT_EQ(ARInvInventory(*company.run, company.work), 0);
    }

    EXPECT_EQ(company.logged(), (std::vector<std::string>{"Warning - No such location: SHED B9 Used: MAIN A1, Item: " +
                                                          std::string(PipeItem) + " - ARInvInventory46"}));
    // Both sales took their 2 units from the default place: 40 less 4.
    EXPECT_EQ(Decimal(company.stock(PipeItem, "MAIN", "A1")->OnHand), dec("36"));
    // A cash sale writes no income line; its cost reaches the cost of goods sold.
    EXPECT_TRUE(company.ledger().empty());
    // Twice 2 units from the layer at 2.00.
    EXPECT_EQ(company.work.cogsTotal, dec("8.00"));
}

} // namespace
} // namespace corlane::cormisc::testing
