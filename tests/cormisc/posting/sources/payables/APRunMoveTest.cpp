// Moving batch AP invoices into the posted tables: new ids above the posted tables' highest,
// the payments, lines and line payment shares following their invoice, the receipts, notes and
// attachments re-pointed, the vendor's payment history, and a repeating batch keeping its rows.

#include "APRunCompany.h"

#include "cormisc/posting/sources/payables/MakeAPInvFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Moves batch invoices one at a time through MakeAPInvFiles and compares the posted and batch
// tables afterwards. A test enters its rows through company, loads an invoice with loadForMove,
// moves it, then reads the result back with fetch, tableRows or historyOf. The run and work
// members carry the id counters and the map of moved invoices from one move to the next, so
// expected ids depend on the order of the moves. GoogleTest builds a new fixture for each test,
// which restarts the counters.
class APRunMoveTest : public ::testing::Test {
protected:
    APRunMoveTest()
    {
        // Batch 1 is emptied by a move, while batch 2, entered with two extra arguments, is the
        // repeating one that keeps its rows.
        company.addBatch(1);
        company.addBatch(2, 1, 1);
        company.addPostedRows(40, 400, 70);
        run = company.newRun();
        work.nextAPInvoiceId = 40;
        work.lastAPDetailId = 400;
        work.lastAPPaymentId = 70;
    }

    // Invoice 5 of the batch for vendor 501: two lines, a payment of 100 with 10 retention paid,
    // shared by the first line, a note and an attachment.
    void enterInvoice(std::uint32_t batch)
    {
        company.addInvoice(5, batch, 501, "INV-5", "300.00");
        company.addLine(11, 5, "5100", "200.00");
        company.addLine(12, 5, "5200", "100.00");
        company.addPayment(21, 5, "100.00", "10.00");
        company.addLineShare(31, 11, 21, "100.00");
        company.addNote(61, "APInvB", 5);
        company.addAttachment(81, "APInvB", 5);
    }

    void move(std::uint32_t batch)
    {
        // MakeAPInvFiles takes no invoice id, so the invoice has to be loaded first. Loading it
        // again here also means that changes a test made to the record count only if it saved
        // them.
        company.loadForMove(batch, 5);
        EXPECT_EQ(MakeAPInvFiles(*run, work), 0);
    }

    // Reads one row by its id. The key passed in must be the one over the field filled below. The
    // record is returned by value, so a second fetch from the same table does not overwrite the
    // first result.
    template <class Table>
    typename Table::Record fetch(int key, std::uint32_t id)
    {
        data::Table<Table>& table = company.session().template access<Table>();
        table.clear();
        // Invoices and lines have id fields of their own; the other tables used here, the batch
        // invoices included, go by RecordID, whose type differs between tables and therefore needs
        // the cast.
        if constexpr (std::is_same_v<Table, data::APINV>)
            table.rec().InvoiceID = id;
        else if constexpr (std::is_same_v<Table, data::APDETAIL>)
            table.rec().DetailID = id;
        else
            table.rec().RecordID = static_cast<decltype(table.rec().RecordID)>(id);
        // EXPECT is used because the ASSERT macros need a function returning void. After a failed
        // fetch the caller still gets a record, and its own comparisons run on that.
        EXPECT_EQ(table.tryFetch(key), 0) << Table::def().name << " " << id;
        return table.rec();
    }

    // Gives the vendor's 2024 payment total. A missing row also gives 0, so a test that must prove
    // no row was written has to look at the table itself.
    Decimal historyOf(std::int32_t vendor)
    {
        data::Table<data::APHIST>& history = company.session().access<data::APHIST>();
        history.clear();
        history.rec().VendorID = vendor;
        history.rec().Year = 2024;
        if (history.tryFetch(data::APHIST::KeyVendorYear) != 0)
            return Decimal(0);
        return Decimal(history.rec().Amount);
    }

    APRunCompany company;
    std::unique_ptr<PostingRun> run;
    PayablesWork work;
};

TEST_F(APRunMoveTest, TheInvoiceItsPaymentsLinesAndSharesTakeNewIdsAndLeaveTheBatch)
{
    enterInvoice(1);
    move(1);

    const data::APINV::Record invoice = fetch<data::APINV>(data::APINV::KeyInvoiceID, 41);
    // The move leaves the invoice unposted; it only takes its place among the posted tables with a
    // new id.
    EXPECT_EQ(invoice.Posted, 0);
    EXPECT_EQ(invoice.VendorID, 501u);
    EXPECT_EQ(invoice.InvoiceNo.clip(), "INV-5");
    EXPECT_EQ(Decimal(invoice.ApprovedAmount), dec("300.00"));
    EXPECT_EQ(invoice.BatchNo.clip(), "1");

    // Lines are numbered in the order they were entered: 11 becomes 401 and 12 becomes 402.
    const data::APDETAIL::Record first = fetch<data::APDETAIL>(data::APDETAIL::KeyDetailID, 401);
    const data::APDETAIL::Record second = fetch<data::APDETAIL>(data::APDETAIL::KeyDetailID, 402);
    EXPECT_EQ(first.InvoiceID, 41u);
    EXPECT_EQ(first.ControlAccount.clip(), "5100");
    // No argument in enterInvoice gives this freight, so the expected 1.25 depends on the value
    // filled in outside this test.
    EXPECT_EQ(Decimal(first.FreightAmount), dec("1.25"));
    EXPECT_EQ(second.ControlAccount.clip(), "5200");

    const data::APINVPMT::Record payment = fetch<data::APINVPMT>(data::APINVPMT::KeyRecordID, 71);
    EXPECT_EQ(payment.InvoiceID, 41u);
    EXPECT_EQ(payment.PaidJournalNo, 0);
    EXPECT_EQ(payment.CheckNo.clip(), "7001");

    const std::vector<std::string> shares = company.tableRows(data::APDETPMT::def());
    ASSERT_EQ(shares.size(), 1u);
    data::Table<data::APDETPMT>& shareTable = company.session().access<data::APDETPMT>();
    // The share's own new id is not known here, so it is found through the first field of the line
    // key, the new line id 401.
    shareTable.clear();
    shareTable.rec().DetailID = 401;
    ASSERT_EQ(shareTable.setPrefix(data::APDETPMT::KeyDetailID, 1), 0);
    ASSERT_EQ(shareTable.tryNext(), 0);
    EXPECT_EQ(shareTable.rec().APIPID, 71);
    EXPECT_EQ(Decimal(shareTable.rec().Amount), dec("100.00"));

    // Despite its name, this counter now holds the id just given out, 41, and not the one after
    // it.
    EXPECT_EQ(work.nextAPInvoiceId, 41);
    EXPECT_EQ(work.lastAPDetailId, 402);
    EXPECT_EQ(work.lastAPPaymentId, 71);
    ASSERT_EQ(work.invoiceIdMap.size(), 1u);
    EXPECT_EQ(work.invoiceIdMap[0].batchInvoiceId, 5);
    EXPECT_EQ(work.invoiceIdMap[0].postedInvoiceId, 41);
    // Payments are looked up by their batch id: 21 leads to 71. The pointer is checked before it
    // is followed.
    ASSERT_NE(work.postedPaymentOf(21), nullptr);
    EXPECT_EQ(work.postedPaymentOf(21)->postedPaymentId, 71);

    for (const data::TableDef* batchTable :
         {&data::APINVB::def(), &data::APDETB::def(), &data::APINVPMB::def(), &data::APDETPMB::def()})
        EXPECT_TRUE(company.tableRows(*batchTable).empty()) << batchTable->name;
    // The history takes the payment and the retention paid together: 100.00 + 10.00 = 110.00.
    EXPECT_EQ(historyOf(501), dec("110.00"));
    EXPECT_EQ(run->LogErrorCount, 1);
}

TEST_F(APRunMoveTest, NotesAttachmentsAndOnlyTheInvoicesReceiptFollowTheInvoice)
{
    enterInvoice(1);
    company.addNote(62, "APInvB", 6); // another batch invoice's note stays
    // Order 900 has details 91, 92 and 93, and the receipt of detail 92 alone points at batch
    // invoice 5.
    company.addPurchaseOrder(900, {91, 92, 93}, {92}, 5);
    company.session().access<data::APINVB>().clear();
    company.loadForMove(1, 5);
    company.session().rec<data::APINVB>().POID = 900;
    // The order number must be saved because move loads the invoice again from its table.
    company.saveInvoice();
    move(1);

    const data::NOTES::Record note = fetch<data::NOTES>(data::NOTES::KeyRecordID, 61);
    EXPECT_EQ(note.Filename.clip(), "APInv");
    EXPECT_EQ(note.EntityID.clip(), "41");
    EXPECT_EQ(fetch<data::NOTES>(data::NOTES::KeyRecordID, 62).Filename.clip(), "APInvB");
    const data::IMAGES::Record image = fetch<data::IMAGES>(data::IMAGES::KeyRecordID, 81);
    EXPECT_EQ(image.Type.clip(), "APInv");
    EXPECT_EQ(image.NumericID, 41);

    data::Table<data::POREC>& receipts = company.session().access<data::POREC>();
    receipts.clear();
    ASSERT_EQ(receipts.setFirst(data::POREC::KeyRecordID), 0);
    std::vector<std::pair<std::int32_t, std::int32_t>> found;
    while (receipts.tryNext() == 0)
        found.emplace_back(receipts.rec().DetailID, receipts.rec().InvoiceID);
    // Detail 92 now names posted invoice 41 instead of batch invoice 5; the other two keep 0.
    EXPECT_EQ(found, (std::vector<std::pair<std::int32_t, std::int32_t>>{{91, 0}, {92, 41}, {93, 0}}));
}

// Several invoices moved in one run: the batch payments and shares are looked up once, so the
// invoices without any must not keep another invoice's rows from following it, whatever their
// order, and a line sharing in the payment of its invoice keeps its share.
TEST_F(APRunMoveTest, InOneRunOnlyTheInvoicesAndLinesThatHavePaymentsAndSharesMoveThem)
{
    company.addInvoice(5, 1, 501, "INV-5", "50.00");
    company.addLine(11, 5, "5100", "50.00");
    company.addInvoice(6, 1, 501, "INV-6", "300.00");
    company.addLine(12, 6, "5100", "200.00");
    company.addLine(13, 6, "5200", "100.00");
    // Invoice 6, with both payments, sits between two invoices that have none, so an empty lookup
    // is tried before and after the one that finds rows.
    company.addPayment(21, 6, "100.00");
    company.addPayment(22, 6, "40.00");
    company.addLineShare(31, 13, 21, "100.00");
    company.addLineShare(32, 13, 22, "40.00");
    company.addInvoice(7, 1, 501, "INV-7", "20.00");
    company.addLine(14, 7, "5100", "20.00");
    for (const std::uint32_t invoice : {5u, 6u, 7u}) {
        company.loadForMove(1, invoice);
        EXPECT_EQ(MakeAPInvFiles(*run, work), 0);
    }

    // Invoice 6 became 42, its lines 402 and 403, its payments 71 and 72.
    EXPECT_EQ(fetch<data::APINVPMT>(data::APINVPMT::KeyRecordID, 71).InvoiceID, 42u);
    EXPECT_EQ(fetch<data::APINVPMT>(data::APINVPMT::KeyRecordID, 72).InvoiceID, 42u);
    EXPECT_EQ(work.lastAPPaymentId, 72);
    data::Table<data::APDETPMT>& shares = company.session().access<data::APDETPMT>();
    std::vector<std::pair<std::int32_t, std::int32_t>> moved; // line, payment
    shares.clear();
    ASSERT_EQ(shares.setStored(), 0);
    while (shares.tryNext() == 0)
        moved.emplace_back(shares.rec().DetailID, shares.rec().APIPID);
    // Sorting makes the comparison independent of the order in which the shares are stored.
    std::sort(moved.begin(), moved.end());
    EXPECT_EQ(moved, (std::vector<std::pair<std::int32_t, std::int32_t>>{{403, 71}, {403, 72}}));
    EXPECT_EQ(fetch<data::APDETAIL>(data::APDETAIL::KeyDetailID, 404).InvoiceID, 43u);
    for (const data::TableDef* batchTable :
         {&data::APINVB::def(), &data::APDETB::def(), &data::APINVPMB::def(), &data::APDETPMB::def()})
        EXPECT_TRUE(company.tableRows(*batchTable).empty()) << batchTable->name;
    // The two payments were entered without retention, so the history is 100.00 + 40.00.
    EXPECT_EQ(historyOf(501), dec("140.00"));
    // Still 1 after three moves, the same as after a single one, so the moves add nothing to the
    // count.
    EXPECT_EQ(run->LogErrorCount, 1);
}

// Several invoices moved in one run: the batch invoices' notes and attachments are looked up
// once, so each invoice that has some takes its own, whatever the order, and the notes and
// attachments of other owners stay where they are.
TEST_F(APRunMoveTest, InOneRunOnlyTheInvoicesWithNotesOrAttachmentsMoveThemAndEachTakesItsOwn)
{
    for (const std::uint32_t invoice : {5u, 6u, 7u}) {
        company.addInvoice(invoice, 1, 501, ("INV-" + std::to_string(invoice)).c_str(), "10.00");
        company.addLine(10 + invoice, invoice, "5100", "10.00");
    }
    // Invoice 5 has just an attachment, invoice 6 has nothing and invoice 7 has two notes and an
    // attachment.
    company.addAttachment(81, "APInvB", 5);
    company.addNote(61, "APInvB", 7);
    company.addNote(62, "APInvB", 7);
    company.addAttachment(82, "APInvB", 7);
    company.addNote(63, "APInvB", 9);  // a batch invoice this run does not move
    // The owner number 6 is also that of a moved batch invoice, so only the owner type keeps this
    // note and attachment 83 in place.
    company.addNote(64, "ARInvB", 6);  // another kind of owner
    company.addAttachment(83, "ARInvB", 6);
    for (const std::uint32_t invoice : {5u, 6u, 7u}) {
        company.loadForMove(1, invoice);
        EXPECT_EQ(MakeAPInvFiles(*run, work), 0);
    }

    // Invoices 5, 6 and 7 became 41, 42 and 43.
    const auto noteOwner = [&](std::int32_t id) {
        const data::NOTES::Record note = fetch<data::NOTES>(data::NOTES::KeyRecordID, id);
        return std::string(note.Filename.clip()) + " " + std::string(note.EntityID.clip());
    };
    const auto attachmentOwner = [&](std::int32_t id) {
        const data::IMAGES::Record image = fetch<data::IMAGES>(data::IMAGES::KeyRecordID, id);
        return std::string(image.Type.clip()) + " " + std::to_string(image.NumericID);
    };
    EXPECT_EQ(attachmentOwner(81), "APInv 41");
    EXPECT_EQ(noteOwner(61), "APInv 43");
    EXPECT_EQ(noteOwner(62), "APInv 43");
    EXPECT_EQ(attachmentOwner(82), "APInv 43");
    EXPECT_EQ(noteOwner(63), "APInvB 9");
    EXPECT_EQ(noteOwner(64), "ARInvB 6");
    EXPECT_EQ(attachmentOwner(83), "ARInvB 6");
    EXPECT_EQ(run->LogErrorCount, 1);
}

// The batch invoice of a posted one, found in a map filled in the rising order a run gives the
// ids, and in one filled otherwise; an id the map does not hold finds nothing.
TEST(APRunInvoiceIdMap, EachPostedInvoiceFindsItsOwnBatchInvoice)
{
    struct Case {
        const char* name;
        std::vector<APInvoiceIdPair> pairs;
    };
    // Pairs are posted id, then batch id. The mixed case would fail under a search that takes
    // rising order for granted, and the jump from 43 to 47 keeps an id from being worked out as a
    // position in the map.
    const std::vector<Case> cases = {
        {"rising", {{41, 5}, {42, 9}, {43, 6}, {47, 2}, {48, 8}}},
        {"mixed", {{47, 2}, {42, 9}, {48, 8}, {41, 5}, {43, 6}}},
        {"one", {{43, 6}}},
    };
    for (const Case& c : cases) {
        PayablesWork work;
        work.invoiceIdMap = c.pairs;
        for (const APInvoiceIdPair& pair : c.pairs) {
            const APInvoiceIdPair* found = work.batchInvoiceOf(pair.postedInvoiceId);
            ASSERT_NE(found, nullptr) << c.name << " " << pair.postedInvoiceId;
            EXPECT_EQ(found->batchInvoiceId, pair.batchInvoiceId) << c.name << " " << pair.postedInvoiceId;
        }
        // The missing ids lie below the lowest (0 and 40), in the gap (44) and above the highest
        // (49).
        for (const std::int32_t missing : {0, 40, 44, 49})
            EXPECT_EQ(work.batchInvoiceOf(missing), nullptr) << c.name << " " << missing;
    }
}

// The batch lines are walked once across a batch's invoices: each invoice takes its own lines
// and no other's, whether they follow the lines of the invoice moved before, lie after lines of
// another batch's invoices, or are none; a batch moved after it starts at its own invoices.
TEST_F(APRunMoveTest, EachInvoiceTakesItsOwnLinesWhereverTheyLieAmongTheBatchLines)
{
    company.addBatch(3);
    company.addBatch(4);
    const struct {
        std::uint32_t invoiceId;
        std::uint32_t batchId;
    } invoices[] = {{1, 1}, {2, 3}, {3, 1}, {4, 3}, {5, 4}, {6, 1}, {9, 1}};
    // Batch 1 holds invoices 1, 3, 6 and 9, batch 3 holds 2 and 4, and batch 4 holds 5, so the
    // invoice ids of the batches interleave.
    for (const auto& invoice : invoices)
        company.addInvoice(invoice.invoiceId, invoice.batchId, 501, ("I-" + std::to_string(invoice.invoiceId)).c_str(),
                           "10.00");
    // Entered out of their invoices' order; invoice 3 has none.
    const struct {
        std::uint32_t detailId;
        std::uint32_t invoiceId;
        const char* amount;
    } lines[] = {{11, 9, "9.01"}, {12, 6, "6.01"}, {13, 5, "5.01"}, {14, 4, "4.01"},
                 {15, 2, "2.01"}, {16, 1, "1.01"}, {17, 1, "1.02"}, {18, 9, "9.02"}};
    for (const auto& line : lines)
        company.addLine(line.detailId, line.invoiceId, "5100", line.amount);

    for (const std::uint32_t batchInvoice : {1u, 3u, 6u, 9u}) {
        company.loadForMove(1, batchInvoice);
        EXPECT_EQ(MakeAPInvFiles(*run, work), 0);
    }
    // Batch 3 starts at invoice 2, below invoice 9 moved just before, so its lines are found only
    // if the walk does not simply carry on from where batch 1 ended.
    for (const std::uint32_t batchInvoice : {2u, 4u}) {
        company.loadForMove(3, batchInvoice);
        EXPECT_EQ(MakeAPInvFiles(*run, work), 0);
    }

    std::vector<std::string> posted;
    data::Table<data::APDETAIL>& detail = company.session().access<data::APDETAIL>();
    detail.clear();
    detail.rec().DetailID = 401;
    detail.set(data::APDETAIL::KeyDetailID);
    while (detail.tryNext() == 0)
        posted.push_back(std::to_string(detail.rec().DetailID) + " " + std::to_string(detail.rec().InvoiceID) + " " +
                         Decimal(detail.rec().Amount).toString(2));
    EXPECT_EQ(posted, (std::vector<std::string>{"401 41 1.01", "402 41 1.02", "403 43 6.01", "404 44 9.01",
                                                "405 44 9.02", "406 45 2.01", "407 46 4.01"}));
    for (const auto& [invoiceId, invoiceNo] : std::vector<std::pair<std::uint32_t, const char*>>{
             {41, "I-1"}, {42, "I-3"}, {43, "I-6"}, {44, "I-9"}, {45, "I-2"}, {46, "I-4"}})
        EXPECT_EQ(fetch<data::APINV>(data::APINV::KeyInvoiceID, invoiceId).InvoiceNo.clip(), invoiceNo);
    const std::vector<std::string> left = company.tableRows(data::APDETB::def());
    // The line left is that of invoice 5 in batch 4, which was never moved.
    ASSERT_EQ(left.size(), 1u);
    EXPECT_NE(left.front().find("5.01"), std::string::npos) << left.front();
}

TEST_F(APRunMoveTest, ARepeatingBatchKeepsItsRowsAndEachPostingMakesANewCopy)
{
    enterInvoice(2);
    move(2);
    move(2);

    EXPECT_EQ(fetch<data::APINV>(data::APINV::KeyInvoiceID, 41).InvoiceNo.clip(), "INV-5");
    // The second copy is made from the batch invoice whose number the first move cleared.
    EXPECT_EQ(fetch<data::APINV>(data::APINV::KeyInvoiceID, 42).InvoiceNo.clip(), "");
    // One line was there before, and two copies of two lines make five. Likewise payments are 1 +
    // 2, and shares, with none beforehand, are 2.
    EXPECT_EQ(company.tableRows(data::APDETAIL::def()).size(), 5u);
    EXPECT_EQ(company.tableRows(data::APINVPMT::def()).size(), 3u);
    EXPECT_EQ(company.tableRows(data::APDETPMT::def()).size(), 2u);
    // The payment counts again with the second copy: 2 x 110.00.
    EXPECT_EQ(historyOf(501), dec("220.00"));

    const data::APINVB::Record kept = fetch<data::APINVB>(data::APINVB::KeyRecordID, 5);
    EXPECT_EQ(kept.ReadyFlag, 0);
    EXPECT_EQ(kept.InvoiceNo.clip(), "");
    EXPECT_EQ(company.tableRows(data::APDETB::def()).size(), 2u);
    EXPECT_EQ(company.tableRows(data::APINVPMB::def()).size(), 1u);
    EXPECT_EQ(company.tableRows(data::APDETPMB::def()).size(), 1u);
    // The note went with the first copy.
    const data::NOTES::Record note = fetch<data::NOTES>(data::NOTES::KeyRecordID, 61);
    // After the first move the note belongs to posted invoice 41, so the second move finds no
    // batch note to take to 42.
    EXPECT_EQ(note.EntityID.clip(), "41");
}

TEST_F(APRunMoveTest, AnInvoiceWithoutVendorLeavesThePaymentHistoryAlone)
{
    enterInvoice(1);
    company.loadForMove(1, 5);
    company.session().rec<data::APINVB>().VendorID = 0;
    company.saveInvoice();
    move(1);
    // The payment itself still moves, next to the one already posted; only the history is skipped.
    EXPECT_EQ(company.tableRows(data::APINVPMT::def()).size(), 2u);
    EXPECT_TRUE(company.tableRows(data::APHIST::def()).empty());
}

TEST_F(APRunMoveTest, AShareOfAPaymentNotMovedWithTheInvoiceIsLoggedAndPaysNoPayment)
{
    enterInvoice(1);
    // No batch payment has the id 99, so postedPaymentOf has nothing to map it to.
    company.addLineShare(32, 12, 99, "5.00");
    move(1);
    const std::vector<std::string> log = company.runLog();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.find("Read Error30 APIPtable, MakeAPInvFiles06: APDPB:APIPID=99") != std::string::npos;
    })) << ::testing::PrintToString(log);
    data::Table<data::APDETPMT>& shares = company.session().access<data::APDETPMT>();
    shares.clear();
    shares.rec().DetailID = 402;
    ASSERT_EQ(shares.setPrefix(data::APDETPMT::KeyDetailID, 1), 0);
    ASSERT_EQ(shares.tryNext(), 0);
    EXPECT_EQ(shares.rec().APIPID, 0);
}

TEST_F(APRunMoveTest, ARefusedPostedInvoiceIsLoggedWithBothIdsAndTheMoveGoesOn)
{
    enterInvoice(1);
    // Refusal starts after the fixture has written posted invoice 40, so it strikes the insert of
    // 41. The move still returns 0, which leaves the log as the place where the failure shows.
    company.refuseInserts(data::APINV::def());
    move(1);
    const std::vector<std::string> log = company.runLog();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.find(" APInv, MakeAPInvFiles01 - APIB:InvoiceID=5 (41)") != std::string::npos;
    })) << ::testing::PrintToString(log);
    // Both lines are posted although their invoice row was refused: 1 already there + 2.
    EXPECT_EQ(company.tableRows(data::APDETAIL::def()).size(), 3u);
}

} // namespace
} // namespace corlane::cormisc::testing
