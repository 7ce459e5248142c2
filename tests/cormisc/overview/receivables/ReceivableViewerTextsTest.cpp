/*
 * Checks the wording and small calculations behind the invoice, receipt and customer viewers: void
 * and miscellaneous lines, receipt amounts, the reprint stamp, the draw request lookup, and the
 * captions and titles of attachments and notes. Most tests walk a table of cases, fill a cleared
 * record from each and compare the complete text, so a changed space or full stop fails. Only the
 * reconciled total and the draw request lookup read tables, through a ReceivablesCompany session.
 */
#include "cormisc/overview/receivables/ReceivableViewerTexts.h"

#include "cordata/tables/JCBILLHD.h"
#include "tests/cormisc/overview/receivables/ReceivablesCompany.h"

#include <gtest/gtest.h>

#include <vector>

namespace corlane::cormisc::receivablestest {
namespace {

TEST(ReceivableViewerTexts, TheVoidLineNamesThePriorDocumentOrTheReason)
{
    struct InvoiceCase {
        int voided;
        std::int32_t link;
        const char* reason;
        const char* line;
    };
    // The invoice is number 10. A voided one gives its reason if there is one and does not mention
    // its link, while an invoice that is not voided but has a link to 4 names that number as the
    // one it voids. With neither flag nor link the line is empty.
    for (const InvoiceCase& k : std::vector<InvoiceCase>{
             {0, 0, "", ""},
             {1, 20, "", "Invoice was Voided."},
             {1, 20, "Billed twice", "Invoice was Voided. Reason: Billed twice"},
             {0, 4, "", "This Invoice Voids a Prior Invoice (ref #4)."}}) {
        data::ARINV::Record invoice{};
        invoice.InvoiceID = 10;
        invoice.Voided = static_cast<std::uint8_t>(k.voided);
        invoice.VoidLinkID = k.link;
        invoice.VOIDREASON = k.reason;
        EXPECT_EQ(invoiceVoidLine(invoice), k.line) << k.link;
    }
    struct ReceiptCase {
        std::uint32_t voidId;
        const char* reason;
        const char* line;
    };
    // No flag is set on the receipt, so the direction comes from comparing VoidID with its own
    // number, 5000: 1234 is lower and names the prior receipt, 9000 is higher and means this
    // receipt was voided later. Zero means no void. In the last case the reason is shortened so
    // that the line ends at 50 characters, though the 53-character reference line comes out whole.
    for (const ReceiptCase& k : std::vector<ReceiptCase>{
             {0, "", ""},
             {1234, "", "This Receipt Voids a Prior Receipt (reference #1234)."},
             {9000, "", "This Receipt was Voided."},
             {9000, "Check returned by the bank unpaid", "This Receipt was Voided. Reason: Check returned by"}}) {
        data::ARRCPT::Record receipt{};
        receipt.ReceiptNumber = 5000;
        receipt.VoidID = k.voidId;
        receipt.VoidReason = k.reason;
        EXPECT_EQ(receiptVoidLine(receipt), k.line) << k.voidId;
    }
}

TEST(ReceivableViewerTexts, AMiscellaneousReceiptNamesWhatItWasChargedTo)
{
    struct Case {
        int misc;
        const char* job;
        const char* costCode;
        const char* line;
    };
    // The most specific target wins: job with cost code, then job alone, then the credit account.
    // CreditAccount is filled in each case, so the job lines also show that it is ignored once a
    // job is present. A receipt that is not miscellaneous gives an empty line even with a job.
    for (const Case& k : std::vector<Case>{
             {0, "J100", "", ""},
             {1, "", "", "Miscellaneous Receipt Charged to GL Account 4010."},
             {1, "J100", "", "Miscellaneous Receipt Charged to Job Income for Job J100."},
             {1, "J100", "01-200", "Miscellaneous Receipt Charged to Job J100, Cost Code 01-200."}}) {
        data::ARRCPT::Record receipt{};
        receipt.MiscReceipt = static_cast<std::uint8_t>(k.misc);
        receipt.JobID = k.job;
        receipt.CostCode = k.costCode;
        receipt.CreditAccount = "4010";
        EXPECT_EQ(miscellaneousReceiptLine(receipt), k.line);
    }
}

TEST(ReceivableViewerTexts, AReceiptsCardFeeAndOpenAmount)
{
    data::ARRCPT::Record receipt{};
    // The amount is what the invoices were paid; the fee was charged to the card on top of it.
    receipt.Amount = money("1000.00");
    receipt.CreditCardFee = money("30.00");
    // Open is amount less reconciled less refund, here 1000.00 - 1000.00 = 0.00. The fee enters
    // only cardCharged, 1000.00 + 30.00 = 1030.00; taking it from the open amount would give
    // -30.00.
    ReceiptAmounts amounts = receiptAmounts(receipt, money("1000.00"));
    EXPECT_TRUE(amounts.showsCardFee);
    EXPECT_EQ(amounts.open, money("0.00"));
    EXPECT_EQ(amounts.cardNet, money("1000.00"));
    EXPECT_EQ(amounts.cardCharged, money("1030.00"));
    receipt.RefundAmount = money("100.00");
    amounts = receiptAmounts(receipt, money("600.00"));
    // 1000.00 - 600.00 reconciled - 100.00 refunded. Clearing the fee below hides the card figures
    // and leaves this 300.00 as it is.
    EXPECT_EQ(amounts.open, money("300.00"));
    receipt.CreditCardFee = Decimal();
    amounts = receiptAmounts(receipt, money("600.00"));
    EXPECT_FALSE(amounts.showsCardFee);
    EXPECT_EQ(amounts.open, money("300.00"));
}

TEST(ReceivableViewerTexts, TheReconciledTotalCountsRetentionWithTheAmount)
{
    ReceivablesCompany c;
    c.applied(4, 1, "300.00", "30.00");
    c.applied(4, 2, "200.00");
    c.applied(5, 2, "999.00");
    Decimal reconciled;
    ASSERT_EQ(readReceiptReconciled(c.session(), 4, reconciled), 0);
    // The received amount already includes its retention, so the sum is 300.00 + 200.00 and the
    // 30.00 is not added again. Receipt 5 also paid invoice 2 but belongs to another total.
    EXPECT_EQ(reconciled, money("500.00"));
}

TEST(ReceivableViewerTexts, TheReprintAsksForTheStampAndHandsItsCode)
{
    struct Case {
        int dueDaysAgo;
        const char* status;
        InvoiceStamp stamp;
        const char* days;
        bool yes;
        const char* value;
    };
    // The paid flag is looked at before the due date: an invoice 45 days late with status "P" gets
    // the PAID stamp, and one not yet due gets it as well. An open invoice needs at least one day
    // past due, so one due today has no stamp. Only a count of one is written as a word.
    const std::vector<Case> cases = {
        {1, "O", InvoiceStamp::PastDue, "one day", true, "1042.10"},
        {30, "O", InvoiceStamp::PastDue, "30 days", true, "1042.10"},
        {30, "O", InvoiceStamp::PastDue, "30 days", false, "1042.00"},
        {0, "O", InvoiceStamp::None, "", true, "1042.00"},
        {-5, "O", InvoiceStamp::None, "", true, "1042.00"},
        {45, "P", InvoiceStamp::Paid, "", true, "1042.20"},
        {-5, "P", InvoiceStamp::Paid, "", false, "1042.00"},
    };
    for (const Case& k : cases) {
        data::ARINV::Record invoice{};
        invoice.InvoiceID = 1042;
        invoice.DueDate = Today - k.dueDaysAgo;
        invoice.PayStatusFlag = k.status;
        const InvoiceStamp stamp = invoiceStampAsked(invoice, Today);
        EXPECT_EQ(stamp, k.stamp) << k.dueDaysAgo;
        const std::string question = invoiceStampQuestion(invoice, Today);
        if (k.stamp == InvoiceStamp::PastDue) {
            EXPECT_EQ(question, "This invoice is " + std::string(k.days) +
                                    " past due. Do you want to include |a PAST DUE stamp on the reprinted invoice?");
            EXPECT_EQ(invoiceStampCaption(stamp), "Include PAST DUE stamp?");
        } else if (k.stamp == InvoiceStamp::Paid) {
            EXPECT_EQ(question,
                      "This invoice has been fully paid. Do you want to include |a PAID stamp on the reprinted invoice?");
            EXPECT_EQ(invoiceStampCaption(stamp), "Include PAID stamp?");
        } else {
            // An empty question means there is nothing to ask. The answer then has no effect: both
            // unstamped cases pass yes and still expect 1042.00.
            EXPECT_EQ(question, "");
        }
        // The invoice id and the stamp choice travel in one decimal: the whole part is the id and
        // the fraction is the code, .10 for past due and .20 for paid. Declining gives .00, the
        // same value as no stamp at all.
        EXPECT_EQ(invoiceReprintValue(1042, stamp, k.yes), money(k.value)) << k.dueDaysAgo;
    }
}

TEST(ReceivableViewerTexts, TheDrawRequestIsOfferedOnceItsBillingHeaderIsPosted)
{
    ReceivablesCompany c;
    // Adds one billing header. Ids are given by the caller because the lookup reports them and the
    // expectations below name them.
    const auto header = [&](std::int32_t id, const char* job, std::int32_t invoice, int posted) {
        c.add<data::JCBILLHD>([&](data::JCBILLHD::Record& r) {
            r.RecordID = id;
            r.JobID = job;
            r.InvoiceID = invoice;
            r.Posted = static_cast<std::uint8_t>(posted);
        });
    };
    header(1, "J100", 50, 1);
    header(2, "J100", 50, 1); // the last posted header wins
    header(3, "J100", 60, 0);
    header(4, "J200", 60, 1);
    struct Case {
        std::uint32_t invoice;
        int drawRequest;
        std::int32_t found;
    };
    // Invoice 50 has two posted headers and yields the later one, 2. Invoice 60 yields 0, since
    // its J100 header is unposted and its posted header belongs to J200, so job and invoice must
    // both match. Without DrawRequest on the invoice the headers are not considered, even though
    // posted ones exist.
    for (const Case& k : std::vector<Case>{{50, 1, 2}, {60, 1, 0}, {50, 0, 0}}) {
        data::ARINV::Record invoice{};
        invoice.InvoiceID = k.invoice;
        invoice.JobID = "J100";
        invoice.DrawRequest = static_cast<std::uint8_t>(k.drawRequest);
        // Starts at -1 so that an expected 0 proves the function wrote the result itself. Finding
        // nothing still returns code 0, so callers must look at the id.
        std::int32_t recordId = -1;
        ASSERT_EQ(findInvoiceDrawRequest(c.session(), invoice, recordId), 0);
        EXPECT_EQ(recordId, k.found) << k.invoice;
    }
}

TEST(ReceivableOwners, EachKindNamesItsOwnerInTheCaptionAndTheDropQuestion)
{
    data::ARCUST::Record customer{};
    customer.CUSTOMERID = 7;
    customer.CustomerName = "Acme Builders of the Greater Metropolitan Area";
    data::ARINV::Record invoice{};
    invoice.InvoiceID = 300;
    invoice.CustomerID = 7;
    invoice.InvoiceNo = "1042";
    data::ARINV::Record unnumbered = invoice;
    unnumbered.InvoiceNo = "";
    data::ARRCPT::Record receipt{};
    receipt.ReceiptNumber = 55;
    receipt.CUSTOMERID = 7;

    struct Case {
        AttachmentOwner owner;
        const char* kind;
        std::int32_t id;
        const char* caption;
        const char* drop;
    };
    // The long name makes each caption reach its limit of 50 characters, wherever in the name that
    // falls. An invoice without a number drops the "#" along with it. The owner's id is the
    // record's key, 300, and not the printed number 1042.
    const std::vector<Case> cases = {
        {invoiceAttachmentOwner(invoice, customer), "ARInv", 300, "Invoice #1042 to Customer (7) Acme Builders of the",
         "to this invoice?"},
        {invoiceAttachmentOwner(unnumbered, customer), "ARInv", 300, "Invoice to Customer (7) Acme Builders of the Great",
         "to this invoice?"},
        {customerAttachmentOwner(customer), "ARCust", 7, "Customer (7) Acme Builders of the Greater Metropol",
         "to this customer?"},
        {receiptAttachmentOwner(receipt, customer), "ARRcpt", 55, "Receipt from Customer (7) Acme Builders of the Gre",
         "to this receipt?"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.owner.kind, c.kind);
        EXPECT_EQ(c.owner.id, c.id) << c.kind;
        EXPECT_EQ(c.owner.describedCaption, c.caption) << c.kind;
        EXPECT_EQ(c.owner.dropOwner, c.drop) << c.kind;
        // "F" gives the file's own name whatever the owner.
        EXPECT_EQ(ownerAttachmentCaption(c.owner, "/home/u/Lien Waiver.pdf", "F"), "Lien Waiver.pdf");
        // "D" gives the owner's caption and ignores the path.
        EXPECT_EQ(ownerAttachmentCaption(c.owner, "/home/u/Lien Waiver.pdf", "D"), c.caption);
    }
    EXPECT_EQ(ownerAttachDropQuestion(2, "to this receipt?"), "Would you like to attach these files|to this receipt?");
}

TEST(ReceivableOwners, TheNotesListsAreTitledByTheirOwner)
{
    data::ARCUST::Record customer{};
    customer.CUSTOMERID = 7;
    customer.CustomerName = "Acme";
    data::ARINV::Record invoice{};
    invoice.InvoiceNo = "1042";
    // The title uses the printed InvoiceNo; InvoiceID is left at zero in this record.
    EXPECT_EQ(invoiceNotesTitle(invoice, customer), "Notes for Invoice 1042 from Customer (7) Acme");
    data::ARRCPT::Record receipt{};
    receipt.ReceiptNumber = 5001;
    EXPECT_EQ(receiptNotesTitle(receipt, customer), "Notes for Receipt 5001 from Customer (7) Acme");
    const std::string filter = customerNotesFilter(customer);
    // The filter has a fixed layout: the customer id padded with blanks to 15 characters, then the
    // title. Changing the pad width would move the title for whoever splits the string at that
    // position. The second check reads at most 25 characters, so it covers only the start of the
    // title.
    EXPECT_EQ(filter.substr(0, 15), "7              ");
    EXPECT_EQ(filter.substr(15, 25), "Notes for Customer (7) Ac");
}

} // namespace
} // namespace corlane::cormisc::receivablestest
