// The AR invoice void as the posting engine runs it: an invoice posted by the AR invoice posting
// and then voided nets every account it touched back to zero and gives the customer back; into a
// batch it comes back with its lines and retention; a second void, a void invoice, an unposted or
// missing id are refused with nothing written; an undone void leaves every table as it was.

#include "ARPostCompany.h"

#include "cordata/tables/ARINVREB.h"
#include "cordata/tables/ARRCPTB.h"
#include "cordata/tables/GLBAL.h"
#include "cormisc/posting/sources/receivables/ARInvPosting.h"
#include "cormisc/posting/sources/receivables/ARVoid.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace arvoidcoursetest {

// These texts have to match the closing message of each run word for word, since they are handed
// to the port as the message to expect.
constexpr const char* PostingDone = "Accounts Receivable posting process is completed";
constexpr const char* VoidDone = "Accounts Receivable voiding process is completed";

// Both routines run through runSource on one company, so the void works on rows the posting really
// wrote and not on rows built by hand.
class ARVoidCourseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Batch 1 holds the invoice to be posted; batch 7 is the empty one that a void can put the
        // invoice back into.
        data::Table<data::ARBATCH>& batches = company.session().access<data::ARBATCH>();
        for (const std::int16_t batchId : {1, 7}) {
            batches.clear();
            batches.rec().BatchID = batchId;
            ASSERT_EQ(batches.tryInsert(), 0);
        }
    }

    // A progress billing of 1,000.00 (100.00 retention, 50.00 tax) for job 300 in batch 1, posted
    // by the AR invoice posting; answers the posted invoice's id.
    std::int32_t postProgressBilling()
    {
        // The accumulated amount of 40.00 differs from every other figure on the invoice, so a
        // change of 40.00 in the customer's AccumTotal can only come from this field.
        data::Table<data::ARINVB>& invoices = company.session().access<data::ARINVB>();
        invoices.clear();
        data::ARINVB::Record& invoice = invoices.rec();
        invoice.InvoiceID = 5;
        invoice.BatchNo = "1";
        invoice.CustomerID = ARCustomerId;
        invoice.InvoiceNo = "PB-5";
        invoice.INVOICEDATE = makeDate(11, 2, 2024);
        invoice.Type = 2;
        invoice.Amount = dec("1000.00");
        invoice.Retention = dec("100.00");
        invoice.Tax1 = dec("50.00");
        invoice.JobID = "300";
        invoice.CostCode = "01-100";
        invoice.AccumAmount = dec("40.00");
        invoice.Description = "Progress billing 1";
        EXPECT_EQ(invoices.tryInsert(), 0);
        // The line is tied to the invoice by id 5 and carries its whole amount of 1,000.00.
        data::Table<data::ARDETB>& lines = company.session().access<data::ARDETB>();
        lines.clear();
        lines.rec().DetailID = 9;
        lines.rec().InvoiceID = 5;
        lines.rec().Description = "Phase 1";
        lines.rec().Amount = dec("1000.00");
        EXPECT_EQ(lines.tryInsert(), 0);

        // Post type and tag queue are globals that outlive a run. The queue is emptied first so
        // that this run takes batch 1 alone; for this post type a tag is a batch id.
        company.globals().POSTTYPE = PostType::ARInvoices;
        company.globals().TAGQUE.free();
        company.tag(1);
        // The answer is set up before the run, because the message comes up while runSource is
        // still working.
        company.port().expect(PostingDone, "Finish");
        company.runSource(ARInvPosting);
        EXPECT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());
        // The list is ordered by invoice id, so its last row is the invoice with the highest id,
        // the one just posted.
        return static_cast<std::int32_t>(postedInvoices().back().InvoiceID);
    }

    // For a void the tag is a posted invoice id, and the batch to bring the invoice back into
    // travels in DECIMALVARIABLE, with 0 for none. Callers set up the expected message themselves,
    // since it differs between a completed, an undone and a refused void.
    void voidInvoice(std::int32_t invoiceId, std::int32_t batchNo = 0)
    {
        company.globals().POSTTYPE = PostType::ARInvoiceVoid;
        // This reason has 33 characters, more than VoidText keeps: the first test expects "Billed
        // the wrong phase of the" on the voided invoice.
        company.globals().GLTRANSDESC = "Billed the wrong phase of the job";
        company.globals().DECIMALVARIABLE = Decimal(batchNo);
        company.globals().TAGQUE.free();
        company.tag(invoiceId);
        company.runSource(ARVoid);
    }

    // Walks the table in order of InvoiceID, not in stored order, because callers rely on the last
    // element being the newest invoice.
    std::vector<data::ARINV::Record> postedInvoices()
    {
        std::vector<data::ARINV::Record> found;
        data::Table<data::ARINV>& invoices = company.session().access<data::ARINV>();
        invoices.clear();
        if (invoices.setFirst(data::ARINV::KeyInvoiceID) == 0)
            while (invoices.tryNext() == 0)
                found.push_back(invoices.rec());
        return found;
    }

    // Returns a copy, so a test can hold the voided invoice and its void invoice side by side
    // although both pass through one buffer.
    data::ARINV::Record invoice(std::int32_t invoiceId)
    {
        data::Table<data::ARINV>& invoices = company.session().access<data::ARINV>();
        invoices.clear();
        invoices.rec().InvoiceID = static_cast<std::uint32_t>(invoiceId);
        EXPECT_EQ(invoices.tryFetch(data::ARINV::KeyInvoiceID), 0) << invoiceId;
        return invoices.rec();
    }

    // A copy again: the tests keep one from before a run and compare it with one read afterwards.
    data::ARCUST::Record customer()
    {
        data::Table<data::ARCUST>& customers = company.session().access<data::ARCUST>();
        customers.clear();
        customers.rec().CUSTOMERID = ARCustomerId;
        EXPECT_EQ(customers.tryFetch(data::ARCUST::KeyCustomerID), 0);
        return customers.rec();
    }

    // Debits less credits per account over every journal line.
    std::map<std::string, Decimal> accountNets()
    {
        // A line marked "D" adds its amount and one with any other mark takes it away, so a debit
        // of 1,000.00 and a credit of 1,000.00 on one account net to zero. The account stays in
        // the map with that zero.
        std::map<std::string, Decimal> nets;
        for (const data::GLTRANS::Record& line : company.ledgerLines())
            nets[line.AccountNumber.str()] += line.CreditDebit.str() == "D" ? Decimal(line.Amount) : -Decimal(line.Amount);
        return nets;
    }

    // The tables a void writes, one text per row.
    std::vector<std::string> voidTables()
    {
        // Each row is prefixed with its table's name and the lists are compared whole, so an
        // added, removed, changed or reordered row in any of these tables makes two dumps differ.
        // SYSTEMS is among them, so a change to the setup row shows as well.
        std::vector<std::string> dump;
        for (const data::TableDef* table :
             {&data::ARINV::def(), &data::ARDETAIL::def(), &data::ARINVB::def(), &data::ARDETB::def(),
              &data::ARRCPT::def(), &data::ARINVREC::def(), &data::ARRCPTB::def(), &data::ARINVREB::def(),
              &data::ARRETREC::def(), &data::ARRETRECB::def(), &data::ARCUST::def(), &data::ARINVC::def(),
              &data::GLTRANS::def(), &data::GLBAL::def(), &data::SYSTEMS::def(), &data::JCBILLHD::def(),
              &data::GLAMORT::def()})
            for (const std::string& row : company.rows(*table))
                dump.push_back(std::string(table->name) + ": " + row);
        return dump;
    }

    // GoogleTest builds a new fixture for each test, so each one starts with a new company and no
    // rows from another test.
    ARPostCompany company;
};

// The customer is read before the posting, not between posting and void, so the comparison at the
// end covers the whole round trip.
TEST_F(ARVoidCourseTest, APostedInvoiceVoidedNetsEveryAccountToZeroAndGivesTheCustomerBack)
{
    const data::ARCUST::Record before = customer();
    const std::int32_t postedId = postProgressBilling();
    const std::map<std::string, Decimal> posted = accountNets();
    // Without this check a posting that wrote no journal lines would let the loop over the
    // accounts pass with nothing to compare.
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(customer().AccumTotal, Decimal(before.AccumTotal) + dec("40.00"));

    company.port().expect(VoidDone, "Finish");
    voidInvoice(postedId);
    ASSERT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());

    // The sums run over the lines of the posting and of the void together, so an account comes to
    // zero only if the void wrote the exact opposite of what was posted to it.
    for (const auto& [account, net] : accountNets())
        EXPECT_TRUE(net.isZero()) << account << " nets " << net.toString(2);
    const data::ARCUST::Record after = customer();
    EXPECT_EQ(after.CurrentBalance, Decimal(before.CurrentBalance));
    EXPECT_EQ(after.AccumTotal, Decimal(before.AccumTotal)) << "the void takes the accumulated amount out once";

    // The void invoice takes the id right after the posted one, so it can be fetched as postedId +
    // 1. The local voidInvoice hides the fixture's method of that name for the rest of this test.
    const data::ARINV::Record voided = invoice(postedId);
    const data::ARINV::Record voidInvoice = invoice(postedId + 1);
    // The voided invoice counts as settled in full: its whole 1,000.00 and its retention of 100.00
    // are reconciled and its pay status is "P".
    EXPECT_EQ(voided.AmountReconciled, dec("1000.00"));
    EXPECT_EQ(voided.RetentionReconciled, dec("100.00"));
    EXPECT_EQ(voided.PayStatusFlag.str(), "P");
    // The two invoices point at each other through VoidLinkID, while the void invoice also names
    // the one it voids in VoidsInvoiceID.
    EXPECT_EQ(voided.VoidLinkID, postedId + 1);
    EXPECT_EQ(voided.VoidText.str(), "Billed the wrong phase of the");
    EXPECT_EQ(voidInvoice.Amount, dec("-1000.00"));
    EXPECT_EQ(voidInvoice.Retention, dec("-100.00"));
    EXPECT_EQ(voidInvoice.Tax1, dec("-50.00"));
    EXPECT_EQ(voidInvoice.VoidsInvoiceID, postedId);
    EXPECT_EQ(voidInvoice.VoidLinkID, postedId);
    EXPECT_EQ(voidInvoice.VoidText.str(), "Voids InvoiceID: " + std::to_string(postedId));

    // One void receipt of 0 settles both invoices.
    std::vector<data::ARINVREC::Record> links;
    // Read in stored order, the link of the posted invoice comes first and that of the void
    // invoice second. Their amounts, 1,000.00 and -1,000.00, add up to the receipt's 0.
    data::Table<data::ARINVREC>& linkTable = company.session().access<data::ARINVREC>();
    linkTable.clear();
    ASSERT_EQ(linkTable.setStored(), 0);
    while (linkTable.tryNext() == 0)
        links.push_back(linkTable.rec());
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].ReceiptNumber, links[1].ReceiptNumber);
    EXPECT_EQ(links[0].AmountReceived, dec("1000.00"));
    EXPECT_EQ(links[1].InvoiceID, static_cast<std::uint32_t>(postedId + 1));
    EXPECT_EQ(links[1].AmountReceived, dec("-1000.00"));
    EXPECT_EQ(links[1].RetentionReceived, dec("-100.00"));
}

// Into batch 7 the invoice comes back with its line, to be posted again; posting the batch again
// bills the customer as before.
TEST_F(ARVoidCourseTest, VoidedIntoABatchTheInvoiceComesBackAndPostsAgainAsBefore)
{
    // Two states of the customer are kept: the void has to lead back to the first, and posting
    // batch 7 has to lead to the second again.
    const data::ARCUST::Record before = customer();
    const std::int32_t postedId = postProgressBilling();
    const data::ARCUST::Record afterPosting = customer();
    company.port().expect(VoidDone, "Finish");
    voidInvoice(postedId, 7);
    ASSERT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());

    // The posting removed the batch row it came from, so the one row found here is the row the
    // void put back.
    data::Table<data::ARINVB>& batchInvoices = company.session().access<data::ARINVB>();
    batchInvoices.clear();
    ASSERT_EQ(batchInvoices.setStored(), 0);
    ASSERT_EQ(batchInvoices.tryNext(), 0);
    // Copied out because the tryNext below, which checks that no second row follows, uses the same
    // buffer.
    const data::ARINVB::Record batch = batchInvoices.rec();
    EXPECT_EQ(batch.BatchNo.str(), "7");
    EXPECT_EQ(batch.Amount, dec("1000.00"));
    EXPECT_EQ(batch.InvoiceNo.str(), "PB-5");
    EXPECT_NE(batchInvoices.tryNext(), 0) << "one batch invoice";
    EXPECT_EQ(customer().CurrentBalance, Decimal(before.CurrentBalance));

    data::Table<data::ARBATCH>& batches = company.session().access<data::ARBATCH>();
    batches.clear();
    batches.rec().BatchID = 7;
    ASSERT_EQ(batches.tryFetch(data::ARBATCH::KeyBatchID), 0);
    // The void left its own post type and an invoice id in the queue; both are replaced, since the
    // posting needs a batch id as its tag.
    company.globals().POSTTYPE = PostType::ARInvoices;
    company.globals().TAGQUE.free();
    company.tag(7);
    company.port().expect(PostingDone, "Finish");
    company.runSource(ARInvPosting);
    ASSERT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());
    EXPECT_EQ(customer().CurrentBalance, Decimal(afterPosting.CurrentBalance));
    // By now there are three posted invoices: the first one, its void and the new one, which has
    // the highest id and so comes last.
    const data::ARINV::Record reposted = postedInvoices().back();
    EXPECT_EQ(reposted.Amount, dec("1000.00"));
    EXPECT_EQ(reposted.InvoiceNo.str(), "PB-5");
}

// A tag that names no posted invoice, a voided invoice or a void invoice: the run log says why,
// nothing is written, and the run halts with that reason, naming the invoice.
TEST_F(ARVoidCourseTest, ASecondVoidAVoidInvoiceAndAnUnknownIdAreRefusedWithNothingWritten)
{
    // The dump is taken after the first, successful void, since that is the state the refused runs
    // must leave alone.
    const std::int32_t postedId = postProgressBilling();
    company.port().expect(VoidDone, "Finish");
    voidInvoice(postedId);
    ASSERT_EQ(company.run->runState, RunState::WentThrough);
    const std::vector<std::string> afterFirst = voidTables();

    struct Case {
        std::int32_t invoiceId;
        const char* reason;
        std::string ending;
    };
    // With a posted id of 1 the void invoice is 2, and the messages end in "is voided already (by
    // 2)" and "is a void invoice (of 1)".
    const std::string posted = std::to_string(postedId);
    const std::string voiding = std::to_string(postedId + 1);
    const Case cases[] = {
        {postedId, "is voided already", "ARI:InvoiceID=" + posted + " is voided already (by " + voiding + ")"},
        {postedId + 1, "is a void invoice", "ARI:InvoiceID=" + voiding + " is a void invoice (of " + posted + ")"},
        {9999, "names no invoice", "ARI:InvoiceID=9999 names no invoice"},
    };
    // The cases share one company and one dump. That works because a refused run writes nothing,
    // so each case starts from the state the one before it found.
    for (const Case& c : cases) {
        company.port().expect(c.ending + "; not voided.|Accounts Receivable voiding process was halted.", "OK");
        voidInvoice(c.invoiceId);
        EXPECT_EQ(company.run->runState, RunState::Stopped) << c.invoiceId;
        // The first entry of the log is its header, so the reason is looked for in the second; the
        // size check keeps that index valid.
        const std::vector<std::string> log = company.runLog();
        ASSERT_GE(log.size(), 2u);
        EXPECT_NE(log[1].find(c.reason), std::string::npos) << log[1];
        EXPECT_EQ(voidTables(), afterFirst) << c.invoiceId;
    }
}

// The void goes into batch 7 so that the undo has to cover the batch tables too, not only the
// posted invoices, the journal and the customer.
TEST_F(ARVoidCourseTest, AnUndoneVoidLeavesEveryTableAsItWas)
{
    const std::int32_t postedId = postProgressBilling();
    const std::vector<std::string> before = voidTables();
    // The closing message is answered with "Undo" after the void has done its work, so the equal
    // dumps show that its writes were taken back.
    company.port().expect(VoidDone, "Undo");
    voidInvoice(postedId, 7);
    EXPECT_EQ(voidTables(), before);
}

} // namespace arvoidcoursetest
} // namespace corlane::cormisc::testing
