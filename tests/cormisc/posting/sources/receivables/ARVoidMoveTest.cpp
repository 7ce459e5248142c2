// Moving a batch AR invoice into the posted tables: new ids from the run's counters, the id maps,
// the lines and billed retention, the rows that hang on the invoice, and the batch rows removed
// or, in a repeating batch, kept (renumbered when the batch numbers its invoices).

#include "ARVoidCompany.h"

#include "cormisc/posting/sources/receivables/MakeARInvFiles.h"
#include "cormisc/posting/sources/receivables/ReceivablesWork.h"

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc::testing {
namespace arvoidmovetest {

// MakeARInvFiles is called directly, without the posting around it, so the fixture supplies what
// it needs: a run log, the post type and the counters.
class ARVoidMoveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        company.startRunLog();
        company.globals().POSTTYPE = PostType::ARInvoices;
        // The counters hold the last number used, not the next one: the first invoice moved gets
        // id 40, its first line id 201 and sequence number 501.
        work.nextARId = 39;
        work.lastARDetailId = 200;
        work.arLineSequence = 500;
    }

    // Moves batch invoice `invoiceId` as the posting does: the row in the ARINVB buffer.
    void move(std::int32_t invoiceId)
    {
        // MakeARInvFiles gets no invoice id; it moves the row that is current in the ARINVB
        // buffer, so the fetch must come right before it. A failed ASSERT here leaves only this
        // helper and the test body goes on.
        data::Table<data::ARINVB>& invoices = company.session().access<data::ARINVB>();
        invoices.clear();
        invoices.rec().InvoiceID = static_cast<std::uint32_t>(invoiceId);
        ASSERT_EQ(invoices.tryFetch(data::ARINVB::KeyInvoiceID), 0);
        EXPECT_EQ(MakeARInvFiles(*company.run, work), 0);
    }

    ARVoidCompany company;
    // Shared by all moves of one test, so counters and id maps run on from one invoice to the
    // next.
    ReceivablesWork work;
};

TEST_F(ARVoidMoveTest, InvoicesAndLinesTakeTheNextIdsAndTheMapsRecordThem)
{
    company.addBatchInvoice(3, "300.00");
    company.addBatchLine(31, 3, "100.00");
    company.addBatchLine(32, 3, "200.00");
    company.addBatchInvoice(4, "50.00");
    company.addBatchLine(41, 4, "50.00");
    move(3);
    move(4);

    const std::vector<data::ARINV::Record> invoices = company.all<data::ARINV>();
    ASSERT_EQ(invoices.size(), 2u);
    EXPECT_EQ(invoices[0].InvoiceID, 40u);
    EXPECT_EQ(invoices[1].InvoiceID, 41u);
    EXPECT_EQ(invoices[0].Amount, dec("300.00"));
    EXPECT_EQ(invoices[0].Description.str(), "Batch invoice 3");
    EXPECT_EQ(invoices[0].InvoiceDate, makeDate(10, 20, 2024));
    EXPECT_EQ(invoices[0].BatchNo.str(), "7");
    EXPECT_EQ(invoices[0].Posted, 0);
    EXPECT_EQ(invoices[0].PayStatusFlag.str(), "O");

    const std::vector<data::ARDETAIL::Record> lines = company.all<data::ARDETAIL>();
    ASSERT_EQ(lines.size(), 3u);
    // For the third line the loop expects id 203, sequence number 503 and invoice 41: line numbers
    // do not start again with a new invoice.
    const std::uint32_t expectedInvoice[] = {40, 40, 41};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].DetailID, 201u + i);
        EXPECT_EQ(lines[i].SequenceNo, static_cast<std::int32_t>(501 + i)) << "the sequence runs on across invoices";
        EXPECT_EQ(lines[i].InvoiceID, expectedInvoice[i]);
    }
    EXPECT_EQ(lines[1].Amount, dec("200.00"));
    EXPECT_EQ(lines[1].Quantity, dec("2"));

    // The maps get one entry for each row moved, in the order of the moves, and keep the old id
    // beside the new one after the batch rows are gone.
    ASSERT_EQ(work.QuePTR.size(), 2u);
    EXPECT_EQ(work.QuePTR[0].batchInvoiceId, 3);
    EXPECT_EQ(work.QuePTR[0].postedInvoiceId, 40);
    ASSERT_EQ(work.DetailIDQue.size(), 3u);
    EXPECT_EQ(work.DetailIDQue[2].postedDetailId, 203);
    EXPECT_EQ(work.DetailIDQue[2].batchDetailId, 41);

    // Batch 7 is not repeating here, so moving both invoices leaves no batch rows behind.
    EXPECT_TRUE(company.all<data::ARINVB>().empty());
    EXPECT_TRUE(company.all<data::ARDETB>().empty());
    EXPECT_EQ(company.errorsLogged(), std::vector<std::string>{});
}

// Notes, attachments, shipment rows and billed retention follow the invoice; those of other
// invoices stay where they are.
TEST_F(ARVoidMoveTest, RowsThatHangOnTheBatchInvoiceFollowIt)
{
    // The builder's row is still in the buffer, so setting the order and updating is enough. Both
    // shipment rows below carry order 60, so the order alone does not decide: only the row that
    // also names invoice 3 goes to invoice 40.
    data::ARINVB::Record& batch = company.addBatchInvoice(3, "300.00");
    batch.OrderID = 60;
    ASSERT_EQ(company.session().access<data::ARINVB>().tryUpdate(), 0);
    company.addNote("ARInvB", 3);
    company.addNote("ARInvB", 4);
    company.addAttachment("ARInvB", 3);
    company.addShipment(60, 3);
    company.addShipment(60, 4);
    company.addBatchRetention(3, "75.00", 12);
    company.addBatchRetention(4, "20.00", 13);
    move(3);

    const std::vector<data::NOTES::Record> notes = company.all<data::NOTES>();
    EXPECT_EQ(notes[0].Filename.str() + notes[0].EntityID.str(), "ARInv40");
    EXPECT_EQ(notes[1].Filename.str() + notes[1].EntityID.str(), "ARInvB4");
    EXPECT_EQ(company.all<data::IMAGES>()[0].Type.str(), "ARInv");
    EXPECT_EQ(company.all<data::IMAGES>()[0].NumericID, 40);
    const std::vector<data::ORASHD::Record> shipments = company.all<data::ORASHD>();
    EXPECT_EQ(shipments[0].InvoiceID, 40);
    EXPECT_EQ(shipments[1].InvoiceID, 4);

    // Only the owning invoice gets a new id. InvoiceReconciled stays 12, and the row of batch
    // invoice 4 stays in the batch table.
    const std::vector<data::ARRETREC::Record> retention = company.all<data::ARRETREC>();
    ASSERT_EQ(retention.size(), 1u);
    EXPECT_EQ(retention[0].InvoiceID, 40);
    EXPECT_EQ(retention[0].Amount, dec("75.00"));
    EXPECT_EQ(retention[0].InvoiceReconciled, 12);
    const std::vector<data::ARRETRECB::Record> left = company.all<data::ARRETRECB>();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].InvoiceID, 4);
    EXPECT_EQ(company.errorsLogged(), std::vector<std::string>{});
}

// Only the job's lines billed by this batch invoice, from its first billable record id on, are
// billed by the posted invoice; with no start id no line is touched.
TEST_F(ARVoidMoveTest, BilledJobLinesFromTheStartIdFollowTheInvoice)
{
    struct Case {
        std::int32_t billingStart;
        std::uint8_t billedAt10, billedAt20;
        std::int32_t invoiceAt10, invoiceAt20;
    };
    const Case cases[] = {
        {15, 2, 1, 3, 40}, // line 10 is below the start
        {5, 1, 1, 40, 40},
        {0, 2, 2, 3, 3},
    };
    for (const Case& c : cases) {
        ARVoidCompany fresh;
        fresh.startRunLog();
        fresh.addJobLine(10, "100", 2, 3);
        fresh.addJobLine(20, "100", 2, 3);
        fresh.addJobLine(30, "100", 2, 4); // another batch invoice's
        fresh.addJobLine(40, "200", 2, 3); // another job
        // No fetch is needed before the move, because the row just added and updated is still the
        // current one in the ARINVB buffer.
        data::ARINVB::Record& batch = fresh.addBatchInvoice(3, "300.00", "100");
        batch.BillingStartID = c.billingStart;
        ASSERT_EQ(fresh.session().access<data::ARINVB>().tryUpdate(), 0);
        // Only the invoice counter is set, since no line ids are checked here; 39 makes the posted
        // invoice 40 in each case.
        ReceivablesWork runWork;
        runWork.nextARId = 39;
        EXPECT_EQ(MakeARInvFiles(*fresh.run, runWork), 0);

        EXPECT_EQ(fresh.jobLine(10).Billed, c.billedAt10) << c.billingStart;
        EXPECT_EQ(fresh.jobLine(10).BilledInvoiceID, c.invoiceAt10) << c.billingStart;
        EXPECT_EQ(fresh.jobLine(20).Billed, c.billedAt20) << c.billingStart;
        EXPECT_EQ(fresh.jobLine(20).BilledInvoiceID, c.invoiceAt20) << c.billingStart;
        EXPECT_EQ(fresh.jobLine(30).BilledInvoiceID, 4);
        EXPECT_EQ(fresh.jobLine(40).BilledInvoiceID, 3);
        EXPECT_EQ(fresh.all<data::ARINV>().at(0).BillingStartID, c.billingStart);
    }
}

TEST_F(ARVoidMoveTest, ARepeatingBatchKeepsItsRowsAndNumbersItsInvoiceWhenAsked)
{
    struct Case {
        std::uint8_t numberInvoices;
        std::string keptInvoiceNo;
        std::int32_t nextInvoice;
    };
    // With numbering on, the first posting posts "B-3" and gives the kept row 1050; the second
    // posts 1050 and gives it 1051, which leaves the counter at 1052. That is why the checks below
    // add one to the 1051 given here. With numbering off, both postings use "B-3" and the counter
    // stays at 1050.
    const Case cases[] = {{1, "1050", 1051}, {0, "B-3", 1050}};
    for (const Case& c : cases) {
        ARVoidCompany fresh;
        fresh.startRunLog();
        fresh.setBatch(7, 1, c.numberInvoices);
        // Called for its effect on the buffer: it leaves the setup row with the next invoice
        // number current before the moves.
        fresh.systemsRow();
        fresh.addBatchInvoice(3, "300.00");
        fresh.addBatchLine(31, 3, "100.00");
        fresh.addBatchRetention(3, "75.00", 12);
        // Declared outside the posting loop, so the second posting goes on counting: the posted
        // invoices get ids 1 and 2.
        ReceivablesWork runWork;
        for (std::int32_t posting = 0; posting < 2; ++posting) {
            // The row is fetched again for each posting, so the second one starts from the stored
            // row with the number the first one gave it.
            data::Table<data::ARINVB>& invoices = fresh.session().access<data::ARINVB>();
            invoices.clear();
            invoices.rec().InvoiceID = 3;
            ASSERT_EQ(invoices.tryFetch(data::ARINVB::KeyInvoiceID), 0);
            EXPECT_EQ(MakeARInvFiles(*fresh.run, runWork), 0);
        }

        const std::vector<data::ARINVB::Record> kept = fresh.all<data::ARINVB>();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0].InvoiceNo.str(), c.numberInvoices ? "1051" : c.keptInvoiceNo);
        EXPECT_EQ(fresh.all<data::ARDETB>().size(), 1u);
        EXPECT_EQ(fresh.all<data::ARRETRECB>().size(), 1u);
        // The batch still holds one invoice, one line and one retention row, while each posting
        // added its own copy of all three, which makes two of each in the posted tables.
        const std::vector<data::ARINV::Record> posted = fresh.all<data::ARINV>();
        ASSERT_EQ(posted.size(), 2u);
        EXPECT_EQ(posted[0].InvoiceID, 1u);
        EXPECT_EQ(posted[1].InvoiceID, 2u);
        EXPECT_EQ(posted[0].InvoiceNo.str(), "B-3");
        EXPECT_EQ(posted[1].InvoiceNo.str(), c.keptInvoiceNo) << "the second posting takes the kept number";
        EXPECT_EQ(fresh.all<data::ARDETAIL>().size(), 2u);
        EXPECT_EQ(fresh.all<data::ARRETREC>().size(), 2u);
        EXPECT_EQ(fresh.systemsRow().NextARInvoice, c.nextInvoice + (c.numberInvoices ? 1 : 0));
        EXPECT_EQ(fresh.errorsLogged(), std::vector<std::string>{});
    }
}

} // namespace arvoidmovetest
} // namespace corlane::cormisc::testing
