// Moving a batch AR receipt into the posted tables: the next receipt numbers, the id map, the
// links to the invoices it pays under the posted number, notes and attachments following it, the
// batch rows removed; a receipt or link that cannot be written stays in its batch.

#include "ARVoidCompany.h"

#include "cormisc/posting/sources/receivables/MakeARRcptFiles.h"
#include "cormisc/posting/sources/receivables/ReceivablesWork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace corlane::cormisc::testing {
namespace recvoidmovetest {

// Each test fills the batch tables through addBatchReceipt and addBatchLink, hands one receipt at
// a time to MakeARRcptFiles through move, and then reads back the posted tables, what is left in
// the batch and the logged errors. The work object lives as long as the test, so its counter
// nextARId and its list QuePTR carry over from one move to the next. A receipt must be added
// before it is moved, because move fetches the row by its number. Where an insert is to fail, the
// refusal is switched on just before the move.
class RecVoidMoveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        company.startRunLog();
        company.globals().POSTTYPE = PostType::ARReceipts;
        // The counter holds the last number used, not the next free one: the first receipt moved
        // gets 69 + 1 = 70, the second 71, and the counter then stands at 71.
        work.nextARId = 69;
    }

    // Check number and description are built from the receipt number, so that receipt 5 carries
    // CK-5 and a test can tell whose fields arrived. Batch, customer, discount and fee are the
    // same for every receipt added here.
    void addBatchReceipt(std::int32_t number, const char* amount, const char* depositRef)
    {
        data::Table<data::ARRCPTB>& receipts = company.session().access<data::ARRCPTB>();
        receipts.clear();
        data::ARRCPTB::Record& receipt = receipts.rec();
        receipt.ReceiptNumber = number;
        receipt.BatchID = 1;
        receipt.CUSTOMERID = 12;
        receipt.RECEIPTDATE = makeDate(11, 4, 2024);
        receipt.Amount = dec(amount);
        receipt.Discount = dec("2.50");
        receipt.CheckNumber = "CK-" + std::to_string(number);
        receipt.DepositRef = depositRef;
        receipt.GLAccount = "1000";
        receipt.CreditCardFee = dec("3.00");
        receipt.Description = "Receipt " + std::to_string(number);
        ASSERT_EQ(receipts.tryInsert(), 0);
    }

    void addBatchLink(std::int32_t receiptNumber, std::int32_t invoiceId, const char* amount)
    {
        data::Table<data::ARINVREB>& links = company.session().access<data::ARINVREB>();
        links.clear();
        // The priming comes after clear, which would otherwise wipe what it prepared, and before
        // the fields are filled. The test sets no record id of its own.
        ASSERT_EQ(links.tryPrimeAutoInc(), 0);
        links.rec().ReceiptNumber = receiptNumber;
        links.rec().InvoiceID = invoiceId;
        links.rec().CustomerID = 12;
        links.rec().AmountReceived = dec(amount);
        links.rec().RetentionReceived = dec("1.25");
        links.rec().FiscalPeriod = 3;
        links.rec().JobID = "100";
        ASSERT_EQ(links.tryInsert(), 0);
    }

    // Moves batch receipt `number` as the posting does: the row in the ARRCPTB buffer.
    void move(std::int32_t number)
    {
        data::Table<data::ARRCPTB>& receipts = company.session().access<data::ARRCPTB>();
        receipts.clear();
        receipts.rec().ReceiptNumber = number;
        // A failed ASSERT leaves only this helper, not the calling test, which runs on and fails
        // again at its own expectations; the first failure reported is the one to look at.
        ASSERT_EQ(receipts.tryFetch(data::ARRCPTB::KeyReceiptNumber), 0);
        // Zero is expected even in the tests that refuse an insert: a row that cannot be written
        // is reported through the error log, not through the return value.
        EXPECT_EQ(MakeARRcptFiles(*company.run, work), 0);
    }

    // True when a logged line contains the text anywhere, so callers can pass just the part of a
    // message that matters to them.
    bool logged(const std::string& text)
    {
        const std::vector<std::string> log = company.errorsLogged();
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    ARVoidCompany company;
    ReceivablesWork work;
};

TEST_F(RecVoidMoveTest, ReceiptsTakeConsecutiveNumbersAboveTheHighestAndKeepTheirFields)
{
    addBatchReceipt(5, "500.00", "DEP-1");
    addBatchReceipt(6, "75.40", "");
    move(5);
    move(6);

    const std::vector<data::ARRCPT::Record> receipts = company.all<data::ARRCPT>();
    ASSERT_EQ(receipts.size(), 2u);
    EXPECT_EQ(receipts[0].ReceiptNumber, 70);
    EXPECT_EQ(receipts[1].ReceiptNumber, 71);
    EXPECT_EQ(work.nextARId, 71);
    const data::ARRCPT::Record& first = receipts[0];
    EXPECT_EQ(first.CUSTOMERID, 12);
    EXPECT_EQ(first.Amount, dec("500.00"));
    EXPECT_EQ(first.Discount, dec("2.50"));
    EXPECT_EQ(first.CreditCardFee, dec("3.00"));
    EXPECT_EQ(first.CheckNumber.str(), "CK-5");
    EXPECT_EQ(first.DepositRef.str(), "DEP-1");
    EXPECT_EQ(first.GLAccount.str(), "1000");
    EXPECT_EQ(first.RECEIPTDATE, makeDate(11, 4, 2024));
    EXPECT_EQ(first.Description.str(), "Receipt 5");
    EXPECT_EQ(first.BatchID, 1);
    // The move alone does not mark the receipt as posted: the posted flags, the label and the
    // journal number are still empty at this point.
    EXPECT_EQ(first.Posted, 0);
    EXPECT_EQ(first.FPPosted, 0);
    EXPECT_EQ(first.FPPostedLabel.str(), "");
    EXPECT_EQ(first.PostedJournalNo, 0);

    // One entry per moved receipt, in the order of the moves. The fields are named after invoices
    // but hold receipt numbers here: 5 became 70 and 6 became 71.
    ASSERT_EQ(work.QuePTR.size(), 2u);
    EXPECT_EQ(work.QuePTR[0].batchInvoiceId, 5);
    EXPECT_EQ(work.QuePTR[0].postedInvoiceId, 70);
    EXPECT_EQ(work.QuePTR[1].batchInvoiceId, 6);
    EXPECT_EQ(work.QuePTR[1].postedInvoiceId, 71);
    EXPECT_TRUE(company.all<data::ARRCPTB>().empty());
    EXPECT_TRUE(company.errorsLogged().empty());
}

TEST_F(RecVoidMoveTest, EachLinkOfTheReceiptBecomesAPostedLinkUnderTheNewNumber)
{
    addBatchReceipt(5, "500.00", "DEP-1");
    addBatchLink(5, 31, "100.00");
    addBatchLink(5, 32, "150.00");
    addBatchLink(5, 33, "250.00");
    // Receipt 6 is never moved. Its link is there to show that links are picked by receipt number
    // and not taken from the whole batch.
    addBatchReceipt(6, "10.00", "");
    addBatchLink(6, 34, "10.00");
    move(5);

    const std::vector<data::ARINVREC::Record> links = company.all<data::ARINVREC>();
    ASSERT_EQ(links.size(), 3u);
    for (const data::ARINVREC::Record& link : links) {
        EXPECT_EQ(link.ReceiptNumber, 70u);
        EXPECT_EQ(link.CustomerID, 12);
        EXPECT_EQ(link.RetentionReceived, dec("1.25"));
        EXPECT_EQ(link.FiscalPeriod, 3);
        EXPECT_EQ(link.JobID.str(), "100");
    }
    EXPECT_EQ(links[0].InvoiceID, 31u);
    EXPECT_EQ(links[1].InvoiceID, 32u);
    EXPECT_EQ(links[2].InvoiceID, 33u);
    EXPECT_EQ(links[2].AmountReceived, dec("250.00"));
    EXPECT_NE(links[0].RECORDID, links[1].RECORDID);

    // The other receipt's link stays in the batch with its receipt.
    const std::vector<data::ARINVREB::Record> left = company.all<data::ARINVREB>();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].ReceiptNumber, 6);
    EXPECT_EQ(company.all<data::ARRCPTB>().size(), 1u);
}

TEST_F(RecVoidMoveTest, AMiscellaneousReceiptWithoutLinksCreatesOnlyItsReceipt)
{
    addBatchReceipt(5, "80.00", "");
    move(5);
    EXPECT_EQ(company.all<data::ARRCPT>().size(), 1u);
    EXPECT_TRUE(company.all<data::ARINVREC>().empty());
}

TEST_F(RecVoidMoveTest, NotesAndAttachmentsFollowTheReceiptToItsPostedNumber)
{
    addBatchReceipt(5, "500.00", "");
    company.addNote("ARRcptB", 5);
    company.addNote("ARRcptB", 5);
    company.addAttachment("ARRcptB", 5);
    // Each of these two notes shares one half of the key with the moved receipt: the first has the
    // same file name but another number, the second the same number but another file name. Both
    // must stay untouched, so matching on one half alone would fail the test.
    company.addNote("ARRcptB", 6);
    company.addNote("ARInvB", 5);
    move(5);

    std::vector<std::string> notes;
    for (const data::NOTES::Record& note : company.all<data::NOTES>())
        notes.push_back(std::string(note.Filename.str()) + " " + std::string(note.EntityID.str()));
    // The comparison depends on order: the moved notes are still read first, ahead of the two that
    // stayed.
    EXPECT_EQ(notes, (std::vector<std::string>{"ARRcpt 70", "ARRcpt 70", "ARRcptB 6", "ARInvB 5"}));
    const std::vector<data::IMAGES::Record> images = company.all<data::IMAGES>();
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].Type.str(), "ARRcpt");
    EXPECT_EQ(images[0].NumericID, 70);
}

TEST_F(RecVoidMoveTest, AReceiptThatCannotBeAddedStaysWholeInItsBatch)
{
    addBatchReceipt(5, "500.00", "");
    addBatchLink(5, 31, "500.00");
    company.addNote("ARRcptB", 5);
    // Only inserts into ARRCPT are refused, and only after the batch rows are stored. The receipt
    // is thus the first thing to fail, and its link and note must not go ahead without it.
    company.refuseInserts(data::ARRCPT::def());
    move(5);

    EXPECT_TRUE(logged("Write Error"));
    // The message names the batch number 5 and, in brackets, the number the receipt would have
    // taken, 69 + 1 = 70.
    EXPECT_TRUE(logged(" ARRcpt, MakeARRcptFiles03 - ARRB:ReceiptNumber=5 (70)"));
    EXPECT_EQ(company.all<data::ARRCPTB>().size(), 1u);
    EXPECT_EQ(company.all<data::ARINVREB>().size(), 1u);
    EXPECT_TRUE(company.all<data::ARINVREC>().empty());
    ASSERT_EQ(company.all<data::NOTES>().size(), 1u);
    EXPECT_EQ(company.all<data::NOTES>()[0].Filename.str(), "ARRcptB");
}

TEST_F(RecVoidMoveTest, ALinkThatCannotBeAddedStaysInTheBatch)
{
    addBatchReceipt(5, "500.00", "");
    addBatchLink(5, 31, "500.00");
    // Here the receipt itself goes through and only its link is refused, so the receipt ends up
    // posted as 70 while the link remains in the batch table with its full amount.
    company.refuseInserts(data::ARINVREC::def());
    move(5);

    EXPECT_TRUE(logged("Error Inserting ARInvRec record, MakeARRcptFiles04.2 - ARRB:ReceiptNumber=5 (70)"));
    EXPECT_EQ(company.all<data::ARRCPT>().size(), 1u);
    const std::vector<data::ARINVREB::Record> left = company.all<data::ARINVREB>();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].AmountReceived, dec("500.00"));
}

} // namespace recvoidmovetest
} // namespace corlane::cormisc::testing
