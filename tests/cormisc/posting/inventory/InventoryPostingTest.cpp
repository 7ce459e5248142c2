// What the inventory posting does beyond its posting cases: a failed write of an Add line names
// the table the step writes, an assembly whose components find no assembled item is reported by
// the assembly check, and tagged batches post from the last tag to the first.

#include "InventoryPostingCompany.h"

#include "cordata/StoreConnection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Matches a part of a log line, so the tests need not know the text the run puts around a message.
// An empty log holds nothing, so an EXPECT_FALSE on this proves something only beside a check that
// finds its text.
bool logHolds(const std::vector<std::string>& log, const std::string& text)
{
    return std::any_of(log.begin(), log.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// Installs a trigger in the company's own store, so that a chosen write fails inside the real
// posting. RAISE(ABORT) makes the store reject just the statement that meets the trigger's WHEN
// condition; other writes to the same table go through. It has to be called after the test has
// added its rows and before post().
void refuse(InventoryPostingCompany& company, const std::string& trigger)
{
    data::StoreConnection& store = company.company.company().store(data::Store::Company);
    // The statement runs on the connection the company itself uses, so the connection's mutex is
    // held until the trigger is in place.
    std::lock_guard lock(store.mutex());
    std::string errorText;
    // A failed ASSERT leaves only this helper, not the test that called it. The test would then go
    // on without its trigger and fail again at its log checks.
    ASSERT_EQ(store.execute(trigger.c_str(), errorText), 0) << errorText;
}

// The trigger lets through every update of INTKDET except one that already carries a ledger record
// id while its journal id is still blank. That picks out a single step of posting an Add line, and
// the log must then name that step and its table.
TEST(InventoryPostingAddLine, AFailedWriteBeforeItsLedgerLineNamesTheTicketLines)
{
    InventoryPostingCompany company;
    company.addBatch(1);
    const std::int32_t ticket = company.addTicket(1, "PT-1");
    // The value agrees with quantity and unit cost: 5 units at 2.5 make 12.50.
    company.addTicketLine({.ticket = ticket, .type = "Add", .item = PumpItem, .quantity = "5", .fromLocation = "",
                           .fromBin = "", .toLocation = "MAIN", .toBin = "A1", .account = "6500", .value = "12.50",
                           .unitCost = 2.5});
    // The line may be written once it names its journal ("INV"), not before.
    refuse(company, "CREATE TRIGGER refuse_add_line BEFORE UPDATE ON \"INTKDET\" WHEN NEW.\"JournalID\" = '' "
                    "AND NEW.\"GLRecordID\" <> 0 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    company.setFinishRight(2);
    // The dialogs and their answers are set up ahead of post(), because the run asks for them
    // while it posts.
    company.port()
        .expect("Inventory posting process is completed with ERROR(S).", "Finish")
        .expect("Did you backup prior to this posting?", "Yes");

    company.post();

    const std::vector<std::string> log = company.runLog();
    // DetailID=1 is the one line this ticket has, so the message leads back to the exact ticket
    // line as well as to the step.
    EXPECT_TRUE(logHolds(log, ", INVdetail12 - INTD:ItemID=PUMP-KIT, INTD:DetailID=1")) << ::testing::PrintToString(log);
    EXPECT_TRUE(logHolds(log, "INTkDet Write Error")) << ::testing::PrintToString(log);
    // The refused write was to the ticket lines, so a message naming the item table would send the
    // reader to the wrong place.
    EXPECT_FALSE(logHolds(log, "INItem Write Error")) << ::testing::PrintToString(log);
}

// Forces a rounding difference so that the run has to write an adjustment, then refuses that one
// insert. The failure must be logged under the posting's own tag.
TEST(InventoryPostingBalance, AFailedWriteOfTheOutOfBalanceLineNamesTheInventoryPosting)
{
    InventoryPostingCompany company;
    company.addItem({.id = "BOLT-HALF", .description = "Anchor bolt", .onHand = "2"});
    // The half cent makes the difference: 1.005 rounds to 1.01 on each of two ledger lines, 2.02
    // in all, while two units together cost 2.01. A unit cost in whole cents would leave nothing
    // to adjust.
    company.addLayer({.item = "BOLT-HALF", .date = makeDate(10, 5, 2024), .quantity = "2", .unitCost = 1.005});
    company.addBatch(1);
    const std::int32_t ticket = company.addTicket(1, "PT-1");
    // Each issue posts 1.01 while the account's summary line credits 2.01: a cent out of balance.
    for (int issue = 0; issue < 2; ++issue)
        company.addTicketLine({.ticket = ticket, .item = "BOLT-HALF", .account = "6500"});
    // The condition is on the description, so the ordinary ledger lines are still inserted and
    // only the adjustment is turned away.
    refuse(company, "CREATE TRIGGER refuse_adjustment BEFORE INSERT ON \"GLTRANS\" WHEN NEW.\"Description\" = "
                    "'Out of Balance Posting Adjustment' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    company.setFinishRight(2);
    company.port()
        .expect("Inventory posting process is completed with ERROR(S).", "Finish")
        .expect("Did you backup prior to this posting?", "Yes");

    company.post();

    const std::vector<std::string> log = company.runLog();
    // This is the check that the adjustment was attempted. The loop after it shows only that no
    // such line reached the journal, which would also hold if the run had never tried.
    EXPECT_TRUE(logHolds(log, "INVposting49")) << ::testing::PrintToString(log);
    for (const data::GLTRANS::Record& line : company.journalLines())
        EXPECT_NE(line.Description.str(), "Out of Balance Posting Adjustment");
}

// The assembly header names an item the company does not have, so the component's cost leaves
// stock with no assembled item to receive it. The check has to report the open amount and the
// journal must still balance.
TEST(InventoryPostingAssemblyCheck, ComponentsWhoseAssembledItemIsNotPostedAreReported)
{
    InventoryPostingCompany company;
    company.addBatch(1);
    const std::int32_t ticket = company.addTicket(1, "AS-1", "", makeDate(11, 4, 2024), "A");
    const std::int32_t assembly = company.addAssembly(ticket, "NO-SUCH-KIT", "1", "MAIN", "A1");
    // The assembly id ties the component to its header; the check adds up by that id. One valve
    // costs 12.50, which is the amount left unaccounted for.
    company.addTicketLine({.ticket = ticket, .type = "Remove", .item = ValveItem, .quantity = "1", .fromBin = "A2",
                           .assembly = assembly});
    company.setFinishRight(2);
    company.port()
        .expect("Inventory posting process is completed with ERROR(S).", "Finish")
        .expect("Did you backup prior to this posting?", "Yes");

    company.post();

    const std::vector<std::string> log = company.runLog();
    // The log prints the amount without its trailing zero, 12.5, while the ledger comparison
    // further down is by value and takes 12.50.
    EXPECT_TRUE(logHolds(log, "Error0, AssembID=" + std::to_string(assembly) + " has not accounted for 12.5, INVposting49"))
        << ::testing::PrintToString(log);
    // The component's credit is balanced on the Missing Accounts account.
    const std::vector<data::GLTRANS::Record> lines = company.journalLines();
    // Stops the test here on a wrong count, since the checks below index the first two lines
    // directly.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].CreditDebit.str(), "C");
    EXPECT_EQ(lines[1].AccountNumber.str(), MissingAccount);
    EXPECT_EQ(lines[1].CreditDebit.str(), "D");
    EXPECT_EQ(Decimal(lines[1].Amount), dec("12.50"));
}

// Each batch issues a different item on the same account 6500, so the item id alone tells which
// batch a ledger line came from.
TEST(InventoryPostingBatches, TaggedBatchesPostFromTheLastTagToTheFirst)
{
    InventoryPostingCompany company;
    company.addBatch(1);
    company.addBatch(2);
    company.addTicketLine({.ticket = company.addTicket(1, "B1"), .item = ValveItem, .quantity = "1", .fromBin = "A2",
                           .account = "6500"});
    company.addTicketLine({.ticket = company.addTicket(2, "B2"), .item = PipeItem, .quantity = "1", .account = "6500"});
    company.port().expect("Inventory posting process is completed.", "Finish");

    company.post();

    const std::vector<data::GLTRANS::Record> lines = company.journalLines();
    // Two issue lines and two summary lines: the items sit on different inventory accounts, so
    // their credits are not merged into one.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].ItemID.str(), PipeItem);
    EXPECT_EQ(lines[1].ItemID.str(), ValveItem);
    // The summary lines follow in the order their accounts were first met.
    EXPECT_EQ(lines[2].AccountNumber.str(), "1300");
    // Batch 2 posts first, so the pipe's account 1300 is met before the valve's 1310. Posting the
    // batches the other way round would swap the summary lines too.
    EXPECT_EQ(lines[3].AccountNumber.str(), "1310");
}

// The run remembers the accounts it has found, not the ones it has not: every line on an account
// missing from GLMASTER is logged and goes to the Missing Accounts account, however often the
// account comes back, and a found account keeps its lines.
TEST(InventoryPostingAccounts, AMissingAccountIsReportedForEveryLineThatChargesIt)
{
    InventoryPostingCompany company;
    company.addBatch(1);
    const std::int32_t ticket = company.addTicket(1, "PT-1");
    // The order matters: the second 7777 shows that a failed lookup is repeated and logged again,
    // and the last 6500 shows that the failures in between did not disturb an account already
    // found.
    for (const char* account : {"6500", "7777", "7777", "6500"})
        company.addTicketLine({.ticket = ticket, .item = PipeItem, .quantity = "1", .account = account});
    company.setFinishRight(2);
    company.port()
        .expect("Inventory posting process is completed with ERROR(S).", "Finish")
        .expect("Did you backup prior to this posting?", "Yes");

    company.post();

    const std::vector<std::string> log = company.runLog();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& line) { return line.find("7777 not in GLMaster") != std::string::npos; }),
              2)
        << ::testing::PrintToString(log);
    const std::vector<data::GLTRANS::Record> lines = company.journalLines();
    // Only a lower bound, because summary lines follow the ticket's own four. Those four come
    // first and in ticket order, which the comparison below relies on.
    ASSERT_GE(lines.size(), 4u);
    const char* expected[] = {"6500", MissingAccount, MissingAccount, "6500"};
    for (std::size_t line = 0; line < 4; ++line)
        EXPECT_EQ(lines[line].AccountNumber.str(), expected[line]) << "line " << line + 1;
}

// With no adjustment entered, the run must stop before it takes a journal number, so the last
// number is still 10 and no gap appears in the journal's numbering.
TEST(InventoryPostingNothing, NoUnpostedAdjustmentEndsWithNothingToPostAndNoJournalNumber)
{
    InventoryPostingCompany company;
    company.port().expect("Nothing to post; selected batches are empty.", "OK");

    company.post(PostType::InventoryAdjustments);

    EXPECT_EQ(company.run->runState, RunState::NothingToPost);
    EXPECT_EQ(company.lastJournalNo(), 10u);
    EXPECT_TRUE(company.journalLines().empty());
}

} // namespace
} // namespace corlane::cormisc::testing

namespace corlane::cormisc::testing {
namespace {

// INBIN and INSERIAL are not among the run's tables: the posting makes them ready itself.
TEST(InventoryPostingLookups, BinsAndSerialNumbersAreReadWhenNothingHasReadThemBefore)
{
    InventoryPostingCompany company;
    company.addBatch(1);
    const std::int32_t ticket = company.addTicket(1, "PT-1");
    company.addTicketLine({.ticket = ticket, .type = "Location", .item = PipeItem, .quantity = "3", .toLocation = "MAIN",
                           .toBin = "A2"});
    company.addTicketLine({.ticket = ticket, .item = GeneratorItem, .quantity = "1", .fromLocation = "YARD",
                           .fromBin = "", .account = "6500", .serial = 1});
    // The same serial number is issued a second time on purpose. The first issue reconciles it, so
    // the second must be turned down, and that can be noticed only if INSERIAL is really read.
    company.addTicketLine({.ticket = ticket, .item = GeneratorItem, .quantity = "1", .fromLocation = "YARD",
                           .fromBin = "", .account = "6500", .serial = 1});
    // Closed after the ticket is entered, so that nothing done while setting up the company leaves
    // these two tables open for the run.
    company.session().manager(data::INBIN::def()).close();
    company.session().manager(data::INSERIAL::def()).close();
    company.setFinishRight(2);
    company.port()
        .expect("Inventory posting process is completed with ERROR(S).", "Finish")
        .expect("Did you backup prior to this posting?", "Yes");

    company.post();

    const std::vector<std::string> log = company.runLog();
    // An unread INBIN would make the transfer's target bin look unknown, so the absence of this
    // message goes together with the stock check at the end.
    EXPECT_FALSE(logHolds(log, "No such location")) << ::testing::PrintToString(log);
    EXPECT_TRUE(logHolds(log, "Serial No:SN-1001 has already been reconciled!")) << ::testing::PrintToString(log);
    ASSERT_TRUE(company.stock(PipeItem, "MAIN", "A2").has_value());
    EXPECT_EQ(Decimal(company.stock(PipeItem, "MAIN", "A2")->OnHand), dec("3"));
}

} // namespace
} // namespace corlane::cormisc::testing

namespace corlane::cormisc::testing {
namespace {

// The lines of a ticket, in INTD:KeyTicketID order.
std::vector<data::INTKDET::Record> linesOfTicket(InventoryPostingCompany& company, std::int32_t ticket)
{
    // Walks the key on its first part only, the ticket id, and copies each record out, because
    // every tryNext overwrites the table's one buffer. A ticket without lines gives an empty
    // vector. The session's INTKDET buffer is changed by the call.
    std::vector<data::INTKDET::Record> found;
    data::Table<data::INTKDET>& lines = company.session().access<data::INTKDET>();
    // Cleared first so that no value from an earlier read stays in the buffer beside the ticket id
    // being searched for.
    lines.clear();
    lines.rec().TicketID = ticket;
    if (lines.setPrefix(data::INTKDET::KeyTicketID, 1) == 0)
        while (lines.tryNext() == 0)
            found.push_back(lines.rec());
    return found;
}

struct RepeatingHeaderCase {
    // Becomes the last part of the generated test name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    const char* ticketType; // "A" an assembly ticket, blank a ticket with a distribution
};

class InventoryPostingRepeatingHeader : public ::testing::TestWithParam<RepeatingHeaderCase> {};

// A repeating batch copies its ticket and the ticket's line forward before the ticket posts; the
// copy's line keeps the header's assembly id. Posting the ticket takes its own line only: one
// valve leaves the shelf, and the copy still holds its line for the next posting.
TEST_P(InventoryPostingRepeatingHeader, TheTicketPostsOnlyItsOwnLinesAndTheCopyKeepsItsLine)
{
    const RepeatingHeaderCase& row = GetParam();
    InventoryPostingCompany company;
    // The second argument makes the batch a repeating one; without it there would be no copy to
    // look for afterwards.
    company.addBatch(1, true);
    const std::int32_t ticket = company.addTicket(1, "PT-1", "", makeDate(11, 4, 2024), row.ticketType);
    const std::int32_t header = company.addAssembly(ticket, PumpItem, "1", "MAIN", "A1");
    {
        // Turns the header from an assembled item into a charge to account 6500. The row is
        // fetched by its key before the update, so the other fields are written back as they were.
        data::Table<data::INASHD>& headers = company.session().access<data::INASHD>();
        headers.clear();
        headers.rec().AssemblyID = header;
        ASSERT_EQ(headers.tryFetch(data::INASHD::KeyAssemblyID), 0);
        headers.rec().LineType = "GL Account";
        headers.rec().Account = "6500";
        ASSERT_EQ(headers.tryUpdate(), 0);
    }
    // The line gives no account here; it is tied to the header, which holds 6500.
    company.addTicketLine({.ticket = ticket, .type = "GL Account", .item = ValveItem, .quantity = "1", .fromBin = "A2",
                           .assembly = header});
    company.port().expect("Inventory posting process is completed.", "Finish");

    company.post();

    const std::vector<data::GLTRANS::Record> lines = company.journalLines();
    // If the copy's line were taken as well, having the same assembly id, the valve would appear
    // twice, the summary would be 25.00 and the shelf would hold 11 instead of 12.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const data::GLTRANS::Record& line) { return line.ItemID.str() == ValveItem; }),
              1)
        << ::testing::PrintToString(company.postingTables());
    for (const data::GLTRANS::Record& line : lines)
        EXPECT_EQ(Decimal(line.Amount), dec("12.50")) << line.AccountNumber.str() << " " << line.ItemID.str();
    ASSERT_TRUE(company.stock(ValveItem, "MAIN", "A2").has_value());
    EXPECT_EQ(Decimal(company.stock(ValveItem, "MAIN", "A2")->OnHand), dec("12"));
    EXPECT_EQ(Decimal(company.item(ValveItem).OnHand), dec("12"));
    // The copy is the next ticket made after the original, so its id is one higher.
    const std::vector<data::INTKDET::Record> copyLines = linesOfTicket(company, ticket + 1);
    ASSERT_EQ(copyLines.size(), 1u) << ::testing::PrintToString(company.inventoryTables());
    EXPECT_EQ(copyLines[0].ItemID.str(), ValveItem);
    // A blank journal id marks the copied line as not yet posted.
    EXPECT_EQ(copyLines[0].JournalID.str(), "");
}

// Both ticket types go through the same body, since the header's assembly id is shared by original
// and copy in either case.
INSTANTIATE_TEST_SUITE_P(Headers, InventoryPostingRepeatingHeader,
                         ::testing::Values(RepeatingHeaderCase{"Distribution", ""}, RepeatingHeaderCase{"Assembly", "A"}),
                         [](const ::testing::TestParamInfo<RepeatingHeaderCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace corlane::cormisc::testing
