// A receipt whose posting turned an invoice's prepaid amount into a generated invoice, voided:
// the generated invoice is voided with it and the prepaid amount waits on the invoice again, so
// that the books, the customer and the invoice are as before the posting; a void into a batch
// copies the receipt's own application without the prepaid part, and posting that batch again
// turns the prepaid amount into an invoice as the first posting did.

#include "ARReceiptCompany.h"

#include "cordata/tables/GLBAL.h"
#include "cormisc/posting/sources/receivables/ARrecVoid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace recvoidprepaidtest {

constexpr const char* VoidCompleted = "Receipts voiding process is completed";

// The figures that differ between two readings, "was -> is"; empty when none.
std::vector<std::string> changedFigures(const std::vector<std::string>& was, const std::vector<std::string>& is)
{
    std::vector<std::string> changed;
    for (std::size_t index = 0; index < std::max(was.size(), is.size()); ++index) {
        const std::string before = index < was.size() ? was[index] : "";
        const std::string after = index < is.size() ? is[index] : "";
        if (before != after)
            changed.push_back(before + " -> " + after);
    }
    return changed;
}

class RecVoidPrepaidTest : public ::testing::Test {
protected:
    RecVoidPrepaidTest()
    {
        company.tag(1);
        // Invoice 43: 640.00 with 40.00 tax, 200.00 of it prepaid, 440.00 applied in batch by
        // receipt 501; invoice 45 of 100.00 without a prepaid amount, paid by receipt 502 of the
        // same run.
        ARTestInvoice prepaid;
        prepaid.id = 43;
        prepaid.amount = "640.00";
        prepaid.tax1 = "40.00";
        prepaid.job = "";
        prepaid.costCode = "";
        company.addOpenInvoice(prepaid, "200.00", "440.00");
        company.addInvoiceLine(1, 43, "600.00");
        ARTestInvoice plain = prepaid;
        plain.id = 45;
        plain.amount = "100.00";
        plain.tax1 = "0";
        company.addOpenInvoice(plain, "0", "100.00");
        company.addInvoiceLine(2, 45, "100.00");

        ARTestReceipt receipt;
        receipt.number = 501;
        receipt.amount = "440.00";
        company.addBatchReceipt(receipt);
        company.addBatchLink(501, 43, "440.00");
        ARTestReceipt second;
        second.number = 502;
        second.amount = "100.00";
        second.checkNo = "1002";
        company.addBatchReceipt(second);
        company.addBatchLink(502, 45, "100.00");
    }

    void post()
    {
        company.port().expect(ReceiptsCompleted, "Finish");
        company.postReceipts();
        ASSERT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());
    }

    void voidReceipts(const std::vector<std::int32_t>& numbers, int batchNo)
    {
        company.globals().POSTTYPE = PostType::ARReceiptVoid;
        company.globals().GLTRANSDESC = "Check returned";
        company.globals().DECIMALVARIABLE = Decimal(batchNo);
        company.globals().TAGQUE.free();
        for (const std::int32_t number : numbers)
            company.tag(number);
        company.port().expect(VoidCompleted, "Finish");
        company.runSource(ARrecVoid);
        ASSERT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());
        // The header and the closing line: no error, no warning.
        EXPECT_EQ(company.runLog().size(), 2u) << ::testing::PrintToString(company.runLog());
        EXPECT_TRUE(company.run->OutOfBalance.value().isZero());
    }

    // The posted receipt numbers of batch receipts 501 and 502, in that order.
    std::vector<std::int32_t> postedNumbers()
    {
        std::vector<std::int32_t> numbers;
        data::Table<data::ARRCPT>& receipts = company.session().access<data::ARRCPT>();
        receipts.clear();
        if (receipts.setFirst(data::ARRCPT::KeyReceiptNumber) == 0)
            while (receipts.tryNext() == 0)
                if (receipts.rec().VoidID == 0)
                    numbers.push_back(receipts.rec().ReceiptNumber);
        return numbers;
    }

    // What the posting changes and the void must give back: every account's balances, the
    // customer's balance and sales, and both invoices' receipt figures and prepaid amounts.
    std::vector<std::string> figures()
    {
        std::vector<std::string> found = company.tableRowsOf(data::GLBAL::def());
        const data::ARCUST::Record customer = company.customer(ARCustomerId);
        found.push_back("customer " + Decimal(customer.CurrentBalance).toString(2) + " sales " +
                        Decimal(customer.Ytd).toString(2) + " " + Decimal(customer.LastYear).toString(2));
        for (const std::uint32_t id : {43u, 45u}) {
            const data::ARINV::Record invoice = company.invoice(id);
            found.push_back("invoice " + std::to_string(id) + " reconciled " +
                            Decimal(invoice.AmountReconciled).toString(2) + " charges " +
                            Decimal(invoice.ChargesReceived).toString(2) + " prepaid " +
                            Decimal(invoice.PrePaidAmount).toString(2) + " " + invoice.PayStatusFlag.str());
        }
        return found;
    }

    // The invoices the posting generated: posted, not void invoices, ids above 45.
    std::vector<data::ARINV::Record> generatedInvoices()
    {
        std::vector<data::ARINV::Record> found;
        data::Table<data::ARINV>& invoices = company.session().access<data::ARINV>();
        invoices.clear();
        if (invoices.setFirst(data::ARINV::KeyInvoiceID) == 0)
            while (invoices.tryNext() == 0)
                if (invoices.rec().InvoiceID > 45 && invoices.rec().VoidsInvoiceID == 0)
                    found.push_back(invoices.rec());
        return found;
    }

    ARReceiptCompany company;
};

TEST_F(RecVoidPrepaidTest, TheVoidGivesTheGeneratedInvoiceAndThePrepaidAmountBack)
{
    const std::vector<std::string> before = figures();
    post();
    ASSERT_EQ(generatedInvoices().size(), 1u);
    ASSERT_TRUE(Decimal(company.invoice(43).PrePaidAmount).isZero());
    const std::vector<std::int32_t> numbers = postedNumbers();
    ASSERT_EQ(numbers.size(), 2u);

    voidReceipts(numbers, 0);

    EXPECT_EQ(changedFigures(before, figures()), std::vector<std::string>{});
    // Without a batch nothing waits to be applied again.
    EXPECT_TRUE(Decimal(company.invoice(43).AmountInBatch).isZero());
    // The generated invoice is voided: paid and naming its void invoice, which is reported.
    const std::vector<data::ARINV::Record> generated = generatedInvoices();
    ASSERT_EQ(generated.size(), 1u);
    EXPECT_NE(generated[0].VoidLinkID, 0);
    EXPECT_EQ(generated[0].PayStatusFlag.clip(), "P");
    EXPECT_EQ(company.invoice(static_cast<std::uint32_t>(generated[0].VoidLinkID)).Posted, 1);
    // Both receipts are voided.
    for (const std::int32_t number : numbers)
        EXPECT_NE(company.postedReceipt(number).VoidID, 0u) << number;
}

TEST_F(RecVoidPrepaidTest, AVoidedReceiptOfTheBatchTurnsThePrepaidAmountIntoAnInvoiceAgain)
{
    post();
    const std::vector<std::string> posted = figures();
    voidReceipts(postedNumbers(), 1);

    // The batch copy applies what the receipt itself paid; the prepaid amount waits on the
    // invoice, and nothing is applied to the voided generated invoice.
    const std::vector<std::string> batchLinks = company.tableRowsOf(data::ARINVREB::def());
    ASSERT_EQ(batchLinks.size(), 2u) << ::testing::PrintToString(batchLinks);
    data::Table<data::ARINVREB>& links = company.session().access<data::ARINVREB>();
    links.clear();
    std::vector<std::string> copies;
    if (links.setFirst(data::ARINVREB::KeyRecordID) == 0)
        while (links.tryNext() == 0)
            copies.push_back(std::to_string(links.rec().InvoiceID) + " " +
                             Decimal(links.rec().AmountReceived).toString(2));
    std::sort(copies.begin(), copies.end());
    EXPECT_EQ(copies, (std::vector<std::string>{"43 440.00", "45 100.00"}));
    EXPECT_EQ(Decimal(company.invoice(43).PrePaidAmount), dec("200.00"));
    EXPECT_EQ(Decimal(company.invoice(43).AmountInBatch), dec("440.00"));

    company.globals().TAGQUE.free();
    company.tag(1);
    post();

    EXPECT_EQ(changedFigures(posted, figures()), std::vector<std::string>{});
}

} // namespace recvoidprepaidtest
} // namespace corlane::cormisc::testing
