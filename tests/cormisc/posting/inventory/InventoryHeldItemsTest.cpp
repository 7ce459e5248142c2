// The item rows and the stock rows that issue lines change are written once when the lines end:
// an item issued on several tickets, with other lines between, ends with every issue taken off
// its item row and its stock row, and an "Add" or a "Location" line of the item in between reads
// the quantities that the issues before it left. A stock row the issues empty is deleted, and the
// next issue from its place makes a fresh one.

#include "InventoryPostingCompany.h"

#include "cordata/StoreConnection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

struct HeldItemCase {
    const char* name;
    // The lines of two tickets, in posting order.
    std::vector<TicketLineRow> first;
    std::vector<TicketLineRow> second;
    const char* pipeOnHand;
    const char* valveOnHand;
};

void PrintTo(const HeldItemCase& heldCase, std::ostream* out) { *out << heldCase.name; }

TicketLineRow pipeIssue(const char* quantity)
{
    return {.item = PipeItem, .quantity = quantity, .account = "6500"};
}

TicketLineRow valveIssue(const char* quantity)
{
    return {.item = ValveItem, .quantity = quantity, .fromBin = "A2", .account = "6500"};
}

TicketLineRow pipeAdd(const char* quantity)
{
    return {.type = "Add", .item = PipeItem, .quantity = quantity, .fromLocation = "", .fromBin = "",
            .toLocation = "MAIN", .toBin = "A1", .account = "6500", .value = "12.50", .unitCost = 2.5};
}

TicketLineRow pipeMove(const char* quantity)
{
    return {.type = "Location", .item = PipeItem, .quantity = quantity, .toLocation = "MAIN", .toBin = "A2"};
}

// Two tickets of batch 1 with their lines, posted; the run ends with `finished`.
void postTwoTickets(InventoryPostingCompany& company, const std::vector<TicketLineRow>& firstLines,
                    const std::vector<TicketLineRow>& secondLines, const char* finished)
{
    company.addBatch(1);
    const std::int32_t first = company.addTicket(1, "PT-1");
    const std::int32_t second = company.addTicket(1, "PT-2");
    for (TicketLineRow line : firstLines) {
        line.ticket = first;
        company.addTicketLine(line);
    }
    for (TicketLineRow line : secondLines) {
        line.ticket = second;
        company.addTicketLine(line);
    }
    company.setFinishRight(2);
    company.port().expect(finished, "Finish");
    company.post();
}

class InventoryHeldItemRows : public ::testing::TestWithParam<HeldItemCase> {};

TEST_P(InventoryHeldItemRows, EveryIssueIsTakenOffItsItemOnce)
{
    const HeldItemCase& heldCase = GetParam();
    InventoryPostingCompany company;
    postTwoTickets(company, heldCase.first, heldCase.second, "Inventory posting process is completed.");

    EXPECT_EQ(Decimal(company.item(PipeItem).OnHand), dec(heldCase.pipeOnHand));
    EXPECT_EQ(Decimal(company.item(ValveItem).OnHand), dec(heldCase.valveOnHand));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, InventoryHeldItemRows,
    ::testing::Values(
        HeldItemCase{"IssuesOnTwoTicketsWithAnotherItemBetween", {pipeIssue("1"), valveIssue("1")},
                     {valveIssue("2"), pipeIssue("2")}, "37", "10"},
        HeldItemCase{"AnAddBetweenIssuesOfItsItem", {pipeIssue("1"), pipeAdd("5")}, {pipeIssue("1")}, "43", "13"},
        HeldItemCase{"AMoveBetweenIssuesOfItsItem", {pipeIssue("2"), valveIssue("1"), pipeMove("3")},
                     {pipeIssue("1")}, "37", "12"}),
    [](const ::testing::TestParamInfo<HeldItemCase>& caseInfo) { return std::string(caseInfo.param.name); });

bool itemLogHolds(const std::vector<std::string>& log, const std::string& text)
{
    return std::any_of(log.begin(), log.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// The held rows are written when the lines end; a refused write is logged as the issue's own.
TEST(InventoryHeldItemsWrite, ARefusedItemWriteIsLoggedWithTheIssuesTag)
{
    InventoryPostingCompany company;
    company.addBatch(1);
    const std::int32_t ticket = company.addTicket(1, "PT-1");
    company.addTicketLine({.ticket = ticket, .item = PipeItem, .quantity = "1", .account = "6500"});
    {
        data::StoreConnection& store = company.company.company().store(data::Store::Company);
        std::lock_guard lock(store.mutex());
        std::string errorText;
        ASSERT_EQ(store.execute("CREATE TRIGGER refuse_item BEFORE UPDATE ON \"INMASTER\" BEGIN SELECT "
                                "RAISE(ABORT, 'refused'); END",
                                errorText),
                  0)
            << errorText;
    }
    company.setFinishRight(2);
    company.port()
        .expect("Inventory posting process is completed with ERROR(S).", "Finish")
        .expect("Did you backup prior to this posting?", "Yes");

    company.post();

    const std::vector<std::string> log = company.runLog();
    EXPECT_TRUE(itemLogHolds(log, "INMaster Write Error")) << ::testing::PrintToString(log);
    EXPECT_TRUE(itemLogHolds(log, ", INVdetail33")) << ::testing::PrintToString(log);
}

// What a stock row holds when the run has ended; no on-hand figure: the row is not there.
struct StockRowEnd {
    const char* location;
    const char* bin;
    const char* onHand;
    const char* unreconciled;
};

struct HeldStockCase {
    const char* name;
    // The lines of two tickets, in posting order.
    std::vector<TicketLineRow> first;
    std::vector<TicketLineRow> second;
    std::vector<StockRowEnd> pipeRows;
    const char* finished = "Inventory posting process is completed.";
};

void PrintTo(const HeldStockCase& heldCase, std::ostream* out) { *out << heldCase.name; }

class InventoryHeldStockRows : public ::testing::TestWithParam<HeldStockCase> {};

TEST_P(InventoryHeldStockRows, EveryIssueIsTakenOffItsStockRowOnce)
{
    const HeldStockCase& heldCase = GetParam();
    InventoryPostingCompany company;
    postTwoTickets(company, heldCase.first, heldCase.second, heldCase.finished);

    for (const StockRowEnd& end : heldCase.pipeRows) {
        const std::optional<data::INITEM::Record> row = company.stock(PipeItem, end.location, end.bin);
        ASSERT_TRUE(row.has_value()) << end.location << "/" << end.bin << "\n"
                                     << ::testing::PrintToString(company.runLog());
        EXPECT_EQ(Decimal(row->OnHand), dec(end.onHand)) << end.location << "/" << end.bin;
        EXPECT_EQ(Decimal(row->UnreconciledQuantity), dec(end.unreconciled)) << end.location << "/" << end.bin;
    }
    EXPECT_EQ(Decimal(company.stock(ValveItem, "MAIN", "A2")->OnHand), dec("10"));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, InventoryHeldStockRows,
    ::testing::Values(
        HeldStockCase{"IssuesOnTwoTicketsWithAnotherItemBetween",
                      {pipeIssue("1"), valveIssue("1")},
                      {valveIssue("2"), pipeIssue("2")},
                      {{"MAIN", "A1", "37", "0"}}},
        HeldStockCase{"IssuesThatEmptyTheRowThenAnIssueThatMakesAFreshOne",
                      {pipeIssue("15"), valveIssue("3")},
                      {pipeIssue("25"), pipeIssue("3")},
                      {{"MAIN", "A1", "-3", "0"}},
                      "Inventory posting process is completed with a Warning."},
        HeldStockCase{"AnAddBetweenIssuesOfItsItem",
                      {pipeIssue("1"), pipeAdd("5"), valveIssue("3")},
                      {pipeIssue("1")},
                      {{"MAIN", "A1", "43", "0"}}},
        HeldStockCase{"AMoveBetweenIssuesOfItsItem",
                      {pipeIssue("2"), valveIssue("3"), pipeMove("3")},
                      {pipeIssue("1")},
                      {{"MAIN", "A1", "34", "0"}, {"MAIN", "A2", "3", "0"}}}),
    [](const ::testing::TestParamInfo<HeldStockCase>& caseInfo) { return std::string(caseInfo.param.name); });

// An emptied row is deleted when the issue empties it, however many issues held it before.
TEST(InventoryHeldStockRows, ARowTheIssuesEmptyIsDeleted)
{
    InventoryPostingCompany company;
    company.addBatch(1);
    const std::int32_t ticket = company.addTicket(1, "PT-1");
    for (const char* quantity : {"10", "20", "10"})
        company.addTicketLine({.ticket = ticket, .item = PipeItem, .quantity = quantity, .account = "6500"});
    company.setFinishRight(2);
    company.port().expect("Inventory posting process is completed.", "Finish");

    company.post();

    EXPECT_FALSE(company.stock(PipeItem, "MAIN", "A1").has_value()) << ::testing::PrintToString(company.runLog());
    EXPECT_EQ(Decimal(company.item(PipeItem).OnHand), dec("0"));
}

} // namespace
} // namespace corlane::cormisc::testing
