// The inventory ticket repair: ticket ids of detail lines rebuilt from the lines stored before
// them, posted tickets without a fiscal period given that of their ledger line, a failed line
// write shown with its record number while the lines after it are numbered on.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/INTKDET.h"
#include "cormisc/support/InventoryTicketRepair.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace inventory_ticket_repair_test {

// Seeds a fresh company with detail lines, tickets and ledger lines, runs the inventory ticket
// repair on its session and compares the tables read back with the expected rows. Ticket ids are
// read back either as the rows are stored or by line id, depending on which order a case is about.
// Expected messages have to be queued before the run that shows them: the completed runs that pass
// true end with a completion message, while the period run passes false and shows none. The failed
// write test arms a fault around its run and disarms it before reading back.
std::vector<std::int32_t> storedTicketIds(RecalculationCompany& company)
{
    std::vector<std::int32_t> ids;
    data::Table<data::INTKDET>& lines = company.session().access<data::INTKDET>();
    lines.clear();
    lines.setStored();
    while (lines.next() == 0)
        ids.push_back(lines.rec().TicketID);
    return ids;
}

// Inserts one line for each id in the order given, so the position in the list is also the
// position storedTicketIds reads back. Equal ids next to each other stand for several lines of one
// ticket.
void addDetailLines(RecalculationCompany& company, const std::vector<std::int32_t>& ticketIds)
{
    for (const std::int32_t id : ticketIds)
        company.add<data::INTKDET>([&](data::INTKDET::Record& line) { line.TicketID = id; });
}

struct TicketIdCase {
    std::vector<std::int32_t> stored;
    std::vector<std::int32_t> rebuilt;
};

TEST(InventoryTicketRepairTest, DamagedTicketIdsAreRebuiltFromTheLinesStoredBefore)
{
    // In the first two cases the damaged id comes back 256 higher: 44 becomes 300 and 49 becomes
    // 305, which is not simply one more than the 299 before it. In the third case 44 + 256 would
    // give 300 again, the id of the lines before, so 301 is expected; the second 44 shares it and
    // 45 moves on to 302. The run 5, 6, 7 stays, since small ids alone are no damage when they do
    // not drop.
    const std::vector<TicketIdCase> cases{
        {{298, 299, 44, 45}, {298, 299, 300, 301}},
        {{299, 49}, {299, 305}},
        {{300, 300, 44, 44, 45}, {300, 300, 301, 301, 302}},
        // Below the line before but not below 256: sound, and the comparison starts anew.
        {{600, 300, 45}, {600, 300, 301}},
        {{5, 6, 7}, {5, 6, 7}},
    };
    for (const TicketIdCase& item : cases) {
        RecalculationCompany company;
        addDetailLines(company, item.stored);
        company.messages().expect("Process Complete", "OK");
        EXPECT_EQ(runInventoryTicketRepair(company.session(), true, nullptr), RepairOutcome::Completed);
        EXPECT_EQ(storedTicketIds(company), item.rebuilt) << item.stored.front();
        EXPECT_EQ(company.messages().shown().back().caption, "Note");
        EXPECT_EQ(company.messages().remaining(), 0u);
        // A second run finds nothing more to rebuild.
        RepairTally tally;
        // Passing false here keeps the run from showing a completion message, for which nothing is
        // queued any more.
        EXPECT_EQ(runInventoryTicketRepair(company.session(), false, nullptr, &tally), RepairOutcome::Completed);
        EXPECT_EQ(tally.fixed, 0);
    }
}

struct StoredLine {
    std::uint32_t detailId;
    std::int32_t ticketId;
};

struct WritingOrderCase {
    std::vector<StoredLine> stored; // in the order the rows are inserted
    std::vector<std::int32_t> rebuilt; // by line id
};

std::vector<std::int32_t> ticketIdsByLineId(RecalculationCompany& company)
{
    std::vector<std::int32_t> ids;
    data::Table<data::INTKDET>& lines = company.session().access<data::INTKDET>();
    lines.clear();
    // Walks the line id key instead of the stored order, so the result does not depend on the
    // order of insertion.
    lines.setFirst(data::INTKDET::KeyDetailID);
    while (lines.next() == 0)
        ids.push_back(lines.rec().TicketID);
    return ids;
}

// Rows loaded out of the order they were written in (a restore, an import) are read by their
// line ids: sound lines stay, and a damaged one takes its id from the line written before it.
TEST(InventoryTicketRepairTest, LinesAreReadInTheOrderTheirLineIdsWereWritten)
{
    const std::vector<WritingOrderCase> cases{
        {{{10, 5}, {11, 5}, {1, 1}, {2, 1}, {3, 2}}, {1, 1, 2, 5, 5}},
        {{{21, 44}, {20, 299}}, {299, 300}},
    };
    for (const WritingOrderCase& item : cases) {
        RecalculationCompany company;
        for (const StoredLine& line : item.stored)
            company.add<data::INTKDET>([&](data::INTKDET::Record& row) {
                row.DetailID = line.detailId;
                row.TicketID = line.ticketId;
            });
        company.messages().expect("Process Complete", "OK");
        EXPECT_EQ(runInventoryTicketRepair(company.session(), true, nullptr), RepairOutcome::Completed);
        EXPECT_EQ(ticketIdsByLineId(company), item.rebuilt) << item.stored.front().detailId;
    }
}

struct TicketPeriodCase {
    std::uint8_t posted;
    std::int16_t period;
    std::int32_t ledgerLine; // the detail line's ledger line; 0 none, 99 one that does not exist
    std::int16_t expected;
};

TEST(InventoryTicketRepairTest, PostedTicketsWithoutAPeriodTakeThatOfTheirLedgerLine)
{
    const std::vector<TicketPeriodCase> cases{
        {1, 0, 7, 4}, {1, 0, 0, 0}, {1, 0, 99, 0}, {0, 0, 7, 0}, {2, 0, 7, 0}, {1, 3, 7, 3},
    };
    RecalculationCompany company;
    company.add<data::GLTRANS>([](data::GLTRANS::Record& line) {
        line.RecordID = 7;
        line.FiscalPeriod = Decimal(4);
        line.FiscalPeriodLabel = "APR27";
    });
    // Ids rise from 300, so none of these lines looks damaged and the id rebuilding leaves the
    // tickets and their lines matched.
    std::int32_t ticket = 300;
    for (const TicketPeriodCase& item : cases) {
        company.add<data::INTICKET>([&](data::INTICKET::Record& row) {
            row.TicketID = ticket;
            row.Posted = item.posted;
            row.FiscalPeriod = item.period;
        });
        company.add<data::INTKDET>([&](data::INTKDET::Record& line) {
            line.TicketID = ticket;
            line.GLRecordID = item.ledgerLine;
        });
        ++ticket;
    }
    EXPECT_EQ(runInventoryTicketRepair(company.session(), false, nullptr), RepairOutcome::Completed);
    EXPECT_TRUE(company.messages().shown().empty());
    ticket = 300;
    for (const TicketPeriodCase& item : cases) {
        const data::INTICKET::Record& row = company.row<data::INTICKET>(
            data::INTICKET::KeyTicketID, &data::INTICKET::Record::TicketID, ticket++);
        EXPECT_EQ(row.FiscalPeriod, item.expected) << ticket - 1;
        // The label goes with the period: only the ticket that took period 4 gets APR27, and the
        // one that kept its own period 3 keeps its blank label too.
        EXPECT_EQ(std::string(row.FiscalPeriodLabel.clip()), item.expected == 4 ? "APR27" : "") << ticket - 1;
    }
}

TEST(InventoryTicketRepairTest, WithoutDetailLinesNothingIsDoneWhateverTheTicketsHold)
{
    RecalculationCompany company;
    // This posted ticket without a period would be a candidate for the period step, but it has no
    // detail line, so the run is declined before any message.
    company.add<data::INTICKET>([](data::INTICKET::Record& row) {
        row.TicketID = 1;
        row.Posted = 1;
    });
    EXPECT_EQ(runInventoryTicketRepair(company.session(), true, nullptr), RepairOutcome::Declined);
    EXPECT_TRUE(company.messages().shown().empty());
}

TEST(InventoryTicketRepairTest, AFailedLineWriteIsShownWithItsRecordAndTheLinesAfterAreNumberedOn)
{
    RecalculationCompany company;
    addDetailLines(company, {298, 299, 44, 45});
    company.messages()
        .expect("INTkDet Write Error", "OK")
        .expect("1 record could not be saved", "OK")
        .expect("Process Complete", "OK");
    // The fault makes one line update fail: the third row, the first that needs a new id. It has
    // to be disarmed after the run, or it could reach into later work.
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Update, "INTKDET", {}, 1});
    RepairTally tally;
    EXPECT_EQ(runInventoryTicketRepair(company.session(), true, nullptr, &tally), RepairOutcome::Completed);
    data::disarmFault();
    // The third row keeps 44 because its write failed, yet the fourth still becomes 301. Compared
    // with the stored 44, 45 would look like a sound next id and be left alone, so the numbering
    // has to go on from the rebuilt 300.
    EXPECT_EQ(storedTicketIds(company), (std::vector<std::int32_t>{298, 299, 44, 301}));
    EXPECT_EQ(tally.fixed, 1);
    EXPECT_EQ(tally.failed, 1);
    EXPECT_NE(company.messages().shown().front().text.find(" at Record# 3"), std::string::npos)
        << company.messages().shown().front().text;
    EXPECT_EQ(company.messages().remaining(), 0u);
}

} // namespace inventory_ticket_repair_test
} // namespace corlane::cormisc::testing
