// The purchase layers that issue lines take from are read once per item and written when the
// lines end: an item issued again, with another item's lines between, a return, a shortage or an
// "Add" in between, costs each line from what the lines before it left, and the layers end with
// every issue booked once. A cancelled run leaves them as they were.

#include "InventoryPostingCompany.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// The pipe's layers: 10 at 2.00 (1 Oct) and 30 at 3.00 (1 Nov); the valve's: 5 at 12.50 with
// 2 used and 10 at 13.75. Standard cost of the pipe 2.50.
struct HeldLayerCase {
    const char* name;
    std::vector<TicketLineRow> lines;         // one ticket, in posting order
    std::vector<const char*> pipeReconciled;  // INPU:QuantityReconciled of each pipe layer, oldest first
    std::vector<const char*> valveReconciled;
    const char* lastLineCost;                 // INTD:NetSalesPrice of the last line
    const char* pipeAverageCost;              // INM:AverageCost afterwards
    bool warned;                              // the run logs a warning (missing stock)
};

void PrintTo(const HeldLayerCase& layerCase, std::ostream* out) { *out << layerCase.name; }

TicketLineRow heldPipeIssue(const char* quantity)
{
    return {.item = PipeItem, .quantity = quantity, .account = "6500"};
}

TicketLineRow heldValveIssue(const char* quantity)
{
    return {.item = ValveItem, .quantity = quantity, .fromBin = "A2", .account = "6500"};
}

TicketLineRow heldPipeAdd(const char* quantity, const char* value)
{
    return {.type = "Add", .item = PipeItem, .quantity = quantity, .fromLocation = "", .fromBin = "",
            .toLocation = "MAIN", .toBin = "A1", .account = "6500", .value = value, .unitCost = 2.5};
}

std::vector<Decimal> reconciledOf(InventoryPostingCompany& company, const char* item)
{
    std::vector<Decimal> quantities;
    for (const data::INPURCH::Record& layer : company.layers(item))
        quantities.push_back(layer.QuantityReconciled);
    return quantities;
}

std::vector<Decimal> decimalsOf(const std::vector<const char*>& texts)
{
    std::vector<Decimal> values;
    for (const char* text : texts)
        values.push_back(dec(text));
    return values;
}

Decimal ticketLineCost(InventoryPostingCompany& company, std::int32_t detailId)
{
    data::Table<data::INTKDET>& details = company.session().access<data::INTKDET>();
    EXPECT_EQ(details.tryOpen(), 0);
    details.clear();
    details.rec().DetailID = detailId;
    EXPECT_EQ(details.tryFetch(data::INTKDET::KeyDetailID), 0) << detailId;
    return details.rec().NetSalesPrice;
}

class InventoryHeldLayers : public ::testing::TestWithParam<HeldLayerCase> {};

TEST_P(InventoryHeldLayers, EachLineCostsWhatTheLinesBeforeItLeft)
{
    const HeldLayerCase& layerCase = GetParam();
    InventoryPostingCompany company;
    company.addBatch(1);
    const std::int32_t ticket = company.addTicket(1, "PT-1");
    std::int32_t lastLine = 0;
    for (TicketLineRow line : layerCase.lines) {
        line.ticket = ticket;
        lastLine = company.addTicketLine(line);
    }
    company.setFinishRight(2);
    company.port().expect(layerCase.warned ? "Inventory posting process is completed with a Warning."
                                           : "Inventory posting process is completed.",
                          "Finish");

    company.post();

    EXPECT_EQ(reconciledOf(company, PipeItem), decimalsOf(layerCase.pipeReconciled));
    EXPECT_EQ(reconciledOf(company, ValveItem), decimalsOf(layerCase.valveReconciled));
    EXPECT_EQ(ticketLineCost(company, lastLine), dec(layerCase.lastLineCost));
    EXPECT_EQ(Decimal::fromDouble(company.item(PipeItem).AverageCost, 4), dec(layerCase.pipeAverageCost));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, InventoryHeldLayers,
    ::testing::Values(
        // 8 from the first layer; then its last 2 and 2 of the second.
        HeldLayerCase{"TwoIssuesOfAnItemWithAnotherItemBetween",
                      {heldPipeIssue("8"), heldValveIssue("4"), heldPipeIssue("4")},
                      {"10", "2"}, {"5", "1"}, "10.00", "0", false},
        // The used-up first layer gives nothing back; the second gives back what it gave.
        HeldLayerCase{"AReturnGivesBackWhatTheIssueBeforeItTook",
                      {heldPipeIssue("12"), heldValveIssue("1"), heldPipeIssue("-2")},
                      {"10", "0"}, {"3", "0"}, "-6.00", "0", false},
        // 2 from the second layer and 3 missing at the standard cost, on a layer of their own.
        HeldLayerCase{"AShortageFollowsTheLayersTheIssuesBeforeItUsed",
                      {heldPipeIssue("38"), heldValveIssue("1"), heldPipeIssue("5")},
                      {"10", "30", "3"}, {"3", "0"}, "13.50", "0", true},
        // The "Add" averages the layers as the first issue left them: (2 x 2.00 + 30 x 3.00 +
        // 12.50) / 37; the issue after it goes on from there.
        HeldLayerCase{"AnAddBetweenIssuesSeesWhatTheIssuesTook",
                      {heldPipeIssue("8"), heldPipeAdd("5", "12.50"), heldPipeIssue("4")},
                      {"10", "2", "0"}, {"2", "0"}, "10.00", "2.8784", false}),
    [](const ::testing::TestParamInfo<HeldLayerCase>& caseInfo) { return std::string(caseInfo.param.name); });

// An item of six layers of one unit each, at 1.00 to 6.00: an issue that needs more layers
// than the run holds for the item goes on to the later ones, and the next issue after them.
TEST(InventoryHeldLayersBeyond, AnIssuePastTheHeldLayersGoesOnToTheLaterOnes)
{
    constexpr const char* BoltItem = "BOLT-M12";
    InventoryPostingCompany company;
    company.addItem({.id = BoltItem, .description = "Bolt M12", .onHand = "6", .standardCost = 9.00});
    for (int day = 1; day <= 6; ++day)
        company.addLayer({.item = BoltItem, .date = makeDate(10, day, 2024), .quantity = "1", .unitCost = day * 1.0});
    company.addStock(BoltItem, "MAIN", "A1", "6");
    company.addBatch(1);
    const std::int32_t ticket = company.addTicket(1, "PT-1");
    std::vector<std::int32_t> lines;
    for (const char* quantity : {"2", "3", "1"}) {
        lines.push_back(company.addTicketLine({.ticket = ticket, .item = BoltItem, .quantity = quantity, .account = "6500"}));
        company.addTicketLine({.ticket = ticket, .item = PipeItem, .quantity = "1", .account = "6500"});
    }
    company.setFinishRight(2);
    company.port().expect("Inventory posting process is completed.", "Finish");

    company.post();

    EXPECT_EQ(reconciledOf(company, BoltItem), decimalsOf({"1", "1", "1", "1", "1", "1"}));
    EXPECT_EQ(ticketLineCost(company, lines[0]), dec("3.00"));
    EXPECT_EQ(ticketLineCost(company, lines[1]), dec("12.00"));
    EXPECT_EQ(ticketLineCost(company, lines[2]), dec("6.00"));
    EXPECT_EQ(reconciledOf(company, PipeItem), decimalsOf({"3", "0"}));
}

TEST(InventoryHeldLayersCancel, ACancelledRunLeavesEveryLayerAsItWas)
{
    InventoryPostingCompany company;
    company.addBatch(1);
    const std::int32_t ticket = company.addTicket(1, "PT-1");
    for (TicketLineRow line : {heldPipeIssue("8"), heldValveIssue("1"), heldPipeIssue("4")}) {
        line.ticket = ticket;
        company.addTicketLine(line);
    }
    const std::vector<std::string> before = company.postingTables();
    company.stopAtCheck = 3; // asked after the ticket's first two lines
    company.port()
        .expect("Do you wish to cancel the posting?", "Yes")
        .expect("Inventory posting process was halted.", 1);

    company.post();

    EXPECT_EQ(company.postingTables(), before);
}

} // namespace
} // namespace corlane::cormisc::testing
