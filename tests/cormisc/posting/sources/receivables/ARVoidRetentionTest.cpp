// Voiding a posted retention billing: each invoice whose retention it billed gets back exactly the
// amount the billing settled on it, and no more; retention other billings still hold in their
// batches stays with them; an invoice it did not bill is not touched. Into a void batch the
// billed amount waits in the batch again, and posting that batch settles it once more.

#include "ARPostCompany.h"

#include "cormisc/posting/sources/receivables/ARInvPosting.h"
#include "cormisc/posting/sources/receivables/ARVoid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace arvoidretentiontest {

constexpr const char* RetentionPosted = "Accounts Receivable posting process is completed";
constexpr const char* RetentionVoided = "Accounts Receivable voiding process is completed";

// What a billed invoice carries of retention billings: applied, reconciled, waiting in a batch.
struct BilledState {
    const char* applied;
    const char* reconciled;
    const char* inBatch;
};

// Every row of a table in stored order.
template <class T>
std::vector<typename T::Record> allRows(ARPostCompany& company)
{
    data::Table<T>& table = company.session().access<T>();
    std::vector<typename T::Record> found;
    table.clear();
    if (table.setStored() == 0)
        while (table.tryNext() == 0)
            found.push_back(table.rec());
    return found;
}

class RetentionVoidCompany {
public:
    // Posted invoices 30, 31 and 32 with retention held; billing 8 of batch 1 bills 200.00 of
    // invoice 30 (which has 50.00 more billed by a billing waiting elsewhere) and 120.00 of 31.
    RetentionVoidCompany()
    {
        company.addBatch(1);
        company.addBatch(7);
        addPostedInvoice(30, "500.00", "250.00");
        addPostedInvoice(31, "300.00", "120.00");
        addPostedInvoice(32, "400.00", "75.00");
        ARTestInvoice billing;
        billing.id = 8;
        billing.type = 3;
        billing.amount = "320.00";
        company.addBatchInvoice(billing, "1");
        company.addBatchRetention(8, "200.00", 30);
        company.addBatchRetention(8, "120.00", 31);
    }

    void addPostedInvoice(std::uint32_t id, const char* retention, const char* inBatch)
    {
        ARTestInvoice earlier;
        earlier.id = id;
        earlier.type = 2;
        earlier.amount = "5000.00";
        earlier.retention = retention;
        company.loadInvoice(earlier);
        data::ARINV::Record& posted = company.session().rec<data::ARINV>();
        posted.Posted = 1;
        posted.POSTEDJOURNALNO = 4;
        posted.AmountReconciled = dec("1000.00");
        posted.RetentionBillingInBatch = dec(inBatch);
        ASSERT_EQ(company.session().access<data::ARINV>().tryInsert(), 0);
    }

    // Posts batch `batchId`; answers the id of the last posted invoice.
    std::int32_t postBatch(std::int16_t batchId)
    {
        company.globals().TAGQUE.free();
        company.tag(batchId);
        company.port().expect(RetentionPosted, "Finish");
        company.post();
        EXPECT_EQ(company.port().remaining(), 0u);
        EXPECT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());
        return static_cast<std::int32_t>(allRows<data::ARINV>(company).back().InvoiceID);
    }

    void voidInvoice(std::int32_t invoiceId, std::int32_t batchNo)
    {
        company.globals().POSTTYPE = PostType::ARInvoiceVoid;
        company.globals().GLTRANSDESC = "Retention billed twice";
        company.globals().DECIMALVARIABLE = Decimal(batchNo);
        company.globals().TAGQUE.free();
        company.tag(invoiceId);
        company.port().expect(RetentionVoided, "Finish");
        company.runSource(ARVoid);
        EXPECT_EQ(company.port().remaining(), 0u) << "the void asks its closing question";
        EXPECT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());
    }

    data::ARINV::Record invoice(std::int32_t id)
    {
        data::Table<data::ARINVALIAS>& invoices = company.session().access<data::ARINVALIAS>();
        invoices.clear();
        invoices.rec().InvoiceID = static_cast<std::uint32_t>(id);
        EXPECT_EQ(invoices.tryFetch(data::ARINVALIAS::KeyInvoiceID), 0) << id;
        return invoices.rec();
    }

    void expectBilled(std::int32_t id, const BilledState& state, const std::string& when)
    {
        const data::ARINV::Record billed = invoice(id);
        EXPECT_EQ(Decimal(billed.RetentionBillingsApplied), dec(state.applied)) << id << " " << when;
        EXPECT_EQ(Decimal(billed.AmountReconciled), dec(state.reconciled)) << id << " " << when;
        EXPECT_EQ(Decimal(billed.RetentionBillingInBatch), dec(state.inBatch)) << id << " " << when;
    }

    Decimal customerBalance()
    {
        data::Table<data::ARCUST>& customers = company.session().access<data::ARCUST>();
        customers.clear();
        customers.rec().CUSTOMERID = ARCustomerId;
        EXPECT_EQ(customers.tryFetch(data::ARCUST::KeyCustomerID), 0);
        return Decimal(customers.rec().CurrentBalance);
    }

    ARPostCompany company;
};

TEST(ARVoidRetentionTest, EachBilledInvoiceGetsBackExactlyItsOwnAmount)
{
    struct Case {
        std::int32_t voidBatch;
        BilledState invoice30, invoice31;
    };
    const Case cases[] = {
        {0, {"0.00", "1000.00", "50.00"}, {"0.00", "1000.00", "0.00"}},
        {7, {"0.00", "1000.00", "250.00"}, {"0.00", "1000.00", "120.00"}},
    };
    for (const Case& c : cases) {
        RetentionVoidCompany billings;
        const std::string when = "void batch " + std::to_string(c.voidBatch);
        const Decimal balanceBefore = billings.customerBalance();
        const std::int32_t billingId = billings.postBatch(1);
        billings.expectBilled(30, {"200.00", "1200.00", "50.00"}, "posted");
        billings.expectBilled(31, {"120.00", "1120.00", "0.00"}, "posted");

        billings.voidInvoice(billingId, c.voidBatch);

        billings.expectBilled(30, c.invoice30, when);
        billings.expectBilled(31, c.invoice31, when);
        billings.expectBilled(32, {"0.00", "1000.00", "75.00"}, when);
        EXPECT_TRUE(allRows<data::ARRETREC>(billings.company).empty()) << when;
        EXPECT_EQ(billings.customerBalance(), balanceBefore) << "an unpaid retention billing leaves the balance; " << when;
        const std::vector<data::ARRETRECB::Record> waiting = allRows<data::ARRETRECB>(billings.company);
        if (c.voidBatch == 0) {
            EXPECT_TRUE(waiting.empty()) << when;
            continue;
        }
        ASSERT_EQ(waiting.size(), 2u) << when;
        const std::vector<data::ARINVB::Record> batch = allRows<data::ARINVB>(billings.company);
        ASSERT_EQ(batch.size(), 1u);
        for (const data::ARRETRECB::Record& row : waiting)
            EXPECT_EQ(row.InvoiceID, static_cast<std::int32_t>(batch[0].InvoiceID));
        EXPECT_EQ(Decimal(waiting[0].Amount), dec("200.00"));
        EXPECT_EQ(waiting[0].InvoiceReconciled, 30);
        EXPECT_EQ(Decimal(waiting[1].Amount), dec("120.00"));
        EXPECT_EQ(waiting[1].InvoiceReconciled, 31);

        // Posting the void batch bills the same retention again, once.
        billings.postBatch(7);
        billings.expectBilled(30, {"200.00", "1200.00", "50.00"}, "posted again");
        billings.expectBilled(31, {"120.00", "1120.00", "0.00"}, "posted again");
        billings.expectBilled(32, {"0.00", "1000.00", "75.00"}, "posted again");
    }
}

} // namespace arvoidretentiontest
} // namespace corlane::cormisc::testing
