// The steps of the AR invoice posting on each moved invoice before its ledger lines: the stamp,
// the amortisation schedules and commissions taken over from the batch invoice, the retention a
// retention billing settles (its own amount only), the customer's totals and a prepaid invoice's
// receipt and link.

#include "ARPostCompany.h"

#include "cormisc/posting/sources/receivables/ARInvPostingCourse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Each test loads one moved invoice, id 41 unless it says otherwise, into the ARINV record, calls
// postARInvoiceStamp on its own without the rest of the run, and then reads the tables back. The
// step takes its input from that record and from the run's work queues, so the invoice must be
// loaded and stored before the call. Tests that loop over cases build a new company for each case
// instead of using the member.
class ARPostStampTest : public ::testing::Test {
protected:
    // The pair says that batch invoice 9 was moved to posted invoice 41. The stamp looks 41 up
    // here to learn the batch id, under which schedules, commissions and card rows are still
    // filed.
    ARPostStampTest() { company.work.QuePTR.push_back({9, 41}); }

    // Reads through ARINVALIAS, which sees the rows stored through ARINV but has its own record,
    // so the loaded invoice stays as it is. The row is returned by value, so a second call does
    // not change the first result. The fetch is checked with EXPECT because ASSERT cannot be used
    // in a function that returns a value.
    data::ARINV::Record invoice(std::uint32_t id)
    {
        data::Table<data::ARINVALIAS>& invoices = company.session().access<data::ARINVALIAS>();
        invoices.clear();
        invoices.rec().InvoiceID = id;
        EXPECT_EQ(invoices.tryFetch(data::ARINVALIAS::KeyInvoiceID), 0);
        return invoices.rec();
    }

    data::ARCUST::Record customer()
    {
        data::Table<data::ARCUST>& customers = company.session().access<data::ARCUST>();
        customers.clear();
        customers.rec().CUSTOMERID = ARCustomerId;
        EXPECT_EQ(customers.tryFetch(data::ARCUST::KeyCustomerID), 0);
        return customers.rec();
    }

    // An earlier posted invoice whose retention retention billings bill.
    void addBilledInvoice(std::uint32_t id, const char* inBatch, const char* applied)
    {
        // Stored through the alias, so that the ARINV record is left for the invoice being posted.
        // AmountReconciled starts at 1000.00, not zero, so a test can tell an added amount from an
        // overwritten one.
        data::Table<data::ARINVALIAS>& invoices = company.session().access<data::ARINVALIAS>();
        invoices.clear();
        invoices.rec().InvoiceID = id;
        invoices.rec().Posted = 1;
        invoices.rec().RetentionBillingInBatch = dec(inBatch);
        invoices.rec().RetentionBillingsApplied = dec(applied);
        invoices.rec().AmountReconciled = dec("1000.00");
        ASSERT_EQ(invoices.tryInsert(), 0);
    }

    void addRetentionRow(std::int32_t billingId, const char* amount, std::int32_t billedId)
    {
        data::Table<data::ARRETREC>& rows = company.session().access<data::ARRETREC>();
        rows.clear();
        // The record number is primed after clear, which would otherwise wipe it, and before the
        // insert, so several rows can be added for one billing.
        ASSERT_EQ(rows.tryPrimeAutoInc(), 0);
        rows.rec().InvoiceID = billingId;
        rows.rec().Amount = dec(amount);
        rows.rec().InvoiceReconciled = billedId;
        ASSERT_EQ(rows.tryInsert(), 0);
    }

    bool logged(const std::string& text)
    {
        const std::vector<std::string> log = company.runLog();
        // Matches part of a line, so a test need not know what the run log puts before or after
        // the text.
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    ARPostCompany company;
};

TEST_F(ARPostStampTest, StampsTheInvoicePostedInTheRunsPeriodAndJournal)
{
    company.loadInvoice(ARTestInvoice{}, true);

    postARInvoiceStamp(*company.run, company.work);

    const data::ARINV::Record posted = invoice(41);
    EXPECT_EQ(posted.Posted, 2);
    EXPECT_EQ(posted.FPPosted, 3);
    EXPECT_EQ(posted.FPPostedLabel.clip(), "P03");
    EXPECT_EQ(posted.POSTEDJOURNALNO, ARJournal);
    // The batch id comes from the queue pair {9, 41}; it is not on the posted invoice itself.
    EXPECT_EQ(company.work.batchInvoiceId, 9);
}

// Two retention billings of invoice 30 wait: this one bills 200.00, another (still in its batch)
// 300.00. Posting this one applies its 200.00 only; the other's 300.00 stays waiting.
TEST_F(ARPostStampTest, RetentionBillingSettlesItsOwnAmountOnTheBilledInvoice)
{
    // Invoice 30 has 500.00 waiting, the sum of the 200.00 row of billing 41 and the 300.00 row of
    // billing 55, and 50.00 applied before. Settling 200.00 gives 50.00 + 200.00 = 250.00 applied,
    // 1000.00 + 200.00 = 1200.00 reconciled and 500.00 - 200.00 = 300.00 still waiting.
    addBilledInvoice(30, "500.00", "50.00");
    addBilledInvoice(31, "120.00", "0");
    addRetentionRow(41, "200.00", 30);
    addRetentionRow(41, "120.00", 31);
    // Names the same billed invoice but belongs to billing 55, so the walk over the rows of 41
    // must not take it.
    addRetentionRow(55, "300.00", 30);
    ARTestInvoice billing;
    billing.type = 3;
    billing.amount = "320.00";
    company.loadInvoice(billing, true);

    postARInvoiceStamp(*company.run, company.work);

    const data::ARINV::Record first = invoice(30);
    EXPECT_EQ(Decimal(first.RetentionBillingsApplied), dec("250.00"));
    EXPECT_EQ(Decimal(first.AmountReconciled), dec("1200.00"));
    EXPECT_EQ(Decimal(first.RetentionBillingInBatch), dec("300.00"));
    const data::ARINV::Record second = invoice(31);
    EXPECT_EQ(Decimal(second.RetentionBillingsApplied), dec("120.00"));
    EXPECT_EQ(Decimal(second.RetentionBillingInBatch), dec("0"));
    // An unpaid retention billing leaves the customer's balance alone: the retention is in it.
    EXPECT_EQ(Decimal(customer().CurrentBalance), dec("1000.00"));
}

TEST_F(ARPostStampTest, RetentionRowOfAMissingInvoiceIsLoggedAndTheOthersSettle)
{
    addBilledInvoice(31, "120.00", "0");
    // The row of the missing invoice 29 is added first, so the test also shows that the failed
    // read does not end the walk before the row of invoice 31.
    addRetentionRow(41, "80.00", 29);
    addRetentionRow(41, "120.00", 31);
    ARTestInvoice billing;
    billing.type = 3;
    company.loadInvoice(billing, true);

    postARInvoiceStamp(*company.run, company.work);

    EXPECT_TRUE(logged("ARInvAlias Read Error"));
    // The number in brackets is the batch invoice id, which lets a reader of the log find the
    // billing under both of its ids.
    EXPECT_TRUE(logged(", Inv#29, ARInvPosting48 - ARI:InvoiceID=41 (9)"));
    EXPECT_EQ(Decimal(invoice(31).RetentionBillingsApplied), dec("120.00"));
}

TEST_F(ARPostStampTest, CustomerTotalsByKindOfInvoice)
{
    struct Case {
        const char* name;
        std::uint8_t type;
        std::uint8_t prepaid;
        const char* accum;
        const char* balance;
        const char* ytd;
        const char* lastPayment;
        const char* accumTotal;
    };
    // The customer starts with a balance of 1000.00. On account, the 400.00 is added in full:
    // 1400.00. Prepaid, 400.00 - 40.00 retention = 360.00 is received at once, so the balance ends
    // at 1000.00 + 400.00 - 360.00 = 1040.00. A retention billing (type 3) adds to neither the
    // balance nor Ytd, and an AccumAmount of 25.00 goes to AccumTotal alone.
    for (const Case& c : {Case{"on account", 0, 0, "0", "1400.00", "400.00", "0", "0"},
                          Case{"prepaid keeps the retention owed", 2, 1, "0", "1040.00", "400.00", "360.00", "0"},
                          Case{"unpaid retention billing", 3, 0, "0", "1000.00", "0", "0", "0"},
                          Case{"carried total", 0, 0, "25.00", "1400.00", "400.00", "0", "25.00"}}) {
        // Totals add up on the customer row, so each case needs its own company to start from
        // 1000.00 again.
        ARPostCompany fresh;
        fresh.work.QuePTR.push_back({9, 41});
        ARTestInvoice row;
        row.type = c.type;
        row.prepaid = c.prepaid;
        row.amount = "400.00";
        row.retention = "40.00";
        // With false the invoice is only filled in, not stored, so that AccumAmount can be set
        // before the insert below.
        fresh.loadInvoice(row, false);
        fresh.session().rec<data::ARINV>().AccumAmount = dec(c.accum);
        ASSERT_EQ(fresh.session().access<data::ARINV>().tryInsert(), 0);

        postARInvoiceStamp(*fresh.run, fresh.work);

        data::Table<data::ARCUST>& customers = fresh.session().access<data::ARCUST>();
        customers.clear();
        customers.rec().CUSTOMERID = ARCustomerId;
        ASSERT_EQ(customers.tryFetch(data::ARCUST::KeyCustomerID), 0);
        const data::ARCUST::Record& after = customers.rec();
        EXPECT_EQ(Decimal(after.CurrentBalance), dec(c.balance)) << c.name;
        EXPECT_EQ(Decimal(after.Ytd), dec(c.ytd)) << c.name;
        EXPECT_EQ(Decimal(after.AMOUNTLASTPAYMENT), dec(c.lastPayment)) << c.name;
        EXPECT_EQ(Decimal(after.AccumTotal), dec(c.accumTotal)) << c.name;
    }
}

TEST_F(ARPostStampTest, PrepaidInvoiceGetsItsReceiptLinkAndPayStatus)
{
    struct Case {
        const char* retention;
        const char* receipt;
        const char* status;
    };
    // The receipt is the amount less retention and discount: 1000.00 - 100.00 - 20.00 = 880.00,
    // and the invoice stays open (O) because the 100.00 of retention is still owed. Without
    // retention it is 980.00, which with the discount covers the whole 1000.00, so the status is
    // P.
    for (const Case& c : {Case{"100.00", "880.00", "O"}, Case{"0", "980.00", "P"}}) {
        ARPostCompany fresh;
        fresh.work.QuePTR.push_back({9, 41});
        ARTestInvoice row;
        row.prepaid = 1;
        row.amount = "1000.00";
        row.retention = c.retention;
        row.discount = "20.00";
        fresh.loadInvoice(row, false);
        data::ARINV::Record& invoice = fresh.session().rec<data::ARINV>();
        invoice.PaymentAccount = "1020";
        invoice.PaymentCheckNo = "88120";
        invoice.PaymentDate = makeDate(11, 3, 2024);
        invoice.PaymentDepositRef = "DEP-7";
        ASSERT_EQ(fresh.session().access<data::ARINV>().tryInsert(), 0);

        postARInvoiceStamp(*fresh.run, fresh.work);

        data::Table<data::ARRCPT>& receipts = fresh.session().access<data::ARRCPT>();
        receipts.clear();
        ASSERT_EQ(receipts.setFirst(data::ARRCPT::KeyReceiptNumber), 0);
        ASSERT_EQ(receipts.tryNext(), 0);
        // Copied, because the tryNext that checks for a second receipt moves the table on, and the
        // checks on the queue and the link below still need this row.
        const data::ARRCPT::Record receipt = receipts.rec();
        EXPECT_EQ(Decimal(receipt.Amount), dec(c.receipt));
        EXPECT_EQ(Decimal(receipt.Discount), dec("20.00"));
        EXPECT_EQ(receipt.CheckNumber.clip(), "88120");
        EXPECT_EQ(receipt.GLAccount.clip(), "1020");
        EXPECT_EQ(receipt.DepositRef.clip(), "DEP-7");
        EXPECT_EQ(receipt.RECEIPTDATE, makeDate(11, 3, 2024));
        EXPECT_EQ(receipt.Posted, 1);
        EXPECT_EQ(receipt.FPPosted, 3);
        // The end of the table right after the first row proves that the invoice made exactly one
        // receipt.
        EXPECT_EQ(receipts.tryNext(), data::ErrorCode::RecordNotAvailable);
        // The queue hands the receipt number and cash account on within the run. ASSERT stops the
        // test here if it is empty, since the next lines index its first entry.
        ASSERT_EQ(fresh.work.ARRQue.size(), 1U);
        EXPECT_EQ(fresh.work.ARRQue[0].receiptNumber, receipt.ReceiptNumber);
        EXPECT_EQ(fresh.work.ARRQue[0].cashAccount.clip(), "1020");

        data::Table<data::ARINVREC>& links = fresh.session().access<data::ARINVREC>();
        links.clear();
        ASSERT_EQ(links.setFirst(data::ARINVREC::KeyRecordID), 0);
        ASSERT_EQ(links.tryNext(), 0);
        EXPECT_EQ(links.rec().ReceiptNumber, static_cast<std::uint32_t>(receipt.ReceiptNumber));
        EXPECT_EQ(links.rec().InvoiceID, 41U);
        EXPECT_EQ(Decimal(links.rec().AmountReceived), dec(c.receipt));
        EXPECT_EQ(links.rec().FiscalPeriod, 3);

        data::Table<data::ARINVALIAS>& invoices = fresh.session().access<data::ARINVALIAS>();
        invoices.clear();
        invoices.rec().InvoiceID = 41;
        ASSERT_EQ(invoices.tryFetch(data::ARINVALIAS::KeyInvoiceID), 0);
        EXPECT_EQ(invoices.rec().PayStatusFlag.clip(), c.status);
        // The discount is kept apart from the money received: 880.00 and 20.00 settle 900.00 of
        // the first case, not 900.00 in one field.
        EXPECT_EQ(Decimal(invoices.rec().AmountReconciled), dec(c.receipt));
        EXPECT_EQ(Decimal(invoices.rec().DiscountReconciled), dec("20.00"));
        EXPECT_EQ(invoices.rec().Posted, 2);
    }
}

// The card authorisation entered with the batch invoice is filed with the receipt and the posted
// invoice; when its posted row cannot be written the batch row stays, so that it is not lost.
TEST_F(ARPostStampTest, CardAuthorisationIsFiledOrKeptInItsBatch)
{
    for (const bool refused : {false, true}) {
        ARPostCompany fresh;
        fresh.work.QuePTR.push_back({9, 41});
        data::Table<data::CSAUTHB>& batchCards = fresh.session().access<data::CSAUTHB>();
        batchCards.clear();
        batchCards.rec().RecordID = 3;
        // Filed under the batch id 9, not 41, so the step can find it only through the queue pair.
        batchCards.rec().InvoiceID = 9;
        batchCards.rec().Amount = dec("140.40");
        batchCards.rec().AuthCode = "A1B2C3";
        ASSERT_EQ(batchCards.tryInsert(), 0);
        // Only inserts into the posted card table are refused; the receipt and the invoice can
        // still be written, so the failure is limited to the card row.
        if (refused)
            fresh.refuseInserts(data::CSAUTH::def());
        ARTestInvoice row;
        row.prepaid = 1;
        row.amount = "140.40";
        fresh.loadInvoice(row, true);

        postARInvoiceStamp(*fresh.run, fresh.work);

        EXPECT_EQ(fresh.tableRowsOf(data::CSAUTHB::def()).size(), refused ? 1U : 0U) << refused;
        data::Table<data::CSAUTH>& cards = fresh.session().access<data::CSAUTH>();
        cards.clear();
        cards.rec().InvoiceID = 41;
        // The prefix limits the walk to the cards of invoice 41. When the insert was refused there
        // is none, so filed is false and the checks on the card's fields are skipped.
        const bool filed = cards.setPrefix(data::CSAUTH::KeyInvoiceID, 1) == 0 && cards.tryNext() == 0;
        EXPECT_EQ(filed, !refused);
        if (filed) {
            EXPECT_EQ(cards.rec().AuthCode.clip(), "A1B2C3");
            ASSERT_EQ(fresh.work.ARRQue.size(), 1U);
            EXPECT_EQ(cards.rec().ReceiptID, fresh.work.ARRQue[0].receiptNumber);
        }
    }
}

TEST_F(ARPostStampTest, SchedulesAndCommissionsOfTheBatchInvoiceMoveToThePostedOne)
{
    data::Table<data::GLAMORT>& schedules = company.session().access<data::GLAMORT>();
    // The values are record id, invoice id and posted flag. Only row 1 is both unposted and of
    // batch invoice 9; row 2 has the same number but is already posted, and row 3 belongs to
    // invoice 8. The first entry names std::tuple so that the braces after it take that type.
    for (const auto& [id, invoiceId, posted] : {std::tuple{1, 9, 0}, {2, 9, 1}, {3, 8, 0}}) {
        schedules.clear();
        schedules.rec().RecordID = id;
        schedules.rec().ARInvoiceID = invoiceId;
        schedules.rec().Posted = static_cast<std::uint8_t>(posted);
        ASSERT_EQ(schedules.tryInsert(), 0);
    }
    data::Table<data::ARINVC>& commissions = company.session().access<data::ARINVC>();
    // Two commissions wait under invoice 9, and both must move even though moving the first
    // changes the INVOICEID by which they are found. Row 3 is already posted and must keep its 9.
    for (const auto& [id, invoiceId, posted] : {std::tuple{1, 9, 0}, {2, 9, 0}, {3, 9, 1}}) {
        commissions.clear();
        commissions.rec().COMMISSIONID = id;
        commissions.rec().INVOICEID = invoiceId;
        commissions.rec().InvoicePosted = static_cast<std::uint8_t>(posted);
        ASSERT_EQ(commissions.tryInsert(), 0);
    }
    company.loadInvoice(ARTestInvoice{}, true);

    postARInvoiceStamp(*company.run, company.work);

    std::vector<std::string> scheduleRows;
    schedules.clear();
    ASSERT_EQ(schedules.setFirst(data::GLAMORT::KeyRecordID), 0);
    while (schedules.tryNext() == 0)
        scheduleRows.push_back(std::to_string(schedules.rec().ARInvoiceID) + "/" +
                               std::to_string(schedules.rec().Posted) + "/" +
                               std::to_string(schedules.rec().FiscalPeriod) + "/" +
                               schedules.rec().FiscalPeriodLabel.str());
    // Each text is invoice id, posted flag, period and period label, in record id order. The moved
    // schedule also takes the run's period 3, while the other two keep period 0 and no label.
    EXPECT_EQ(scheduleRows, (std::vector<std::string>{"41/1/3/P03", "9/1/0/", "8/0/0/"}));
    std::vector<std::string> commissionRows;
    commissions.clear();
    ASSERT_EQ(commissions.setFirst(data::ARINVC::KeyCommissionID), 0);
    while (commissions.tryNext() == 0)
        commissionRows.push_back(std::to_string(commissions.rec().INVOICEID) + "/" +
                                 std::to_string(commissions.rec().InvoicePosted));
    EXPECT_EQ(commissionRows, (std::vector<std::string>{"41/1", "41/1", "9/1"}));
}

TEST_F(ARPostStampTest, InvoiceTheRunDidNotMoveIsLoggedAndKeepsTheBatchSchedules)
{
    // Without the pair the batch id cannot be found and stays 0, which is the number the log shows
    // in brackets.
    company.work.QuePTR.clear();
    data::Table<data::GLAMORT>& schedules = company.session().access<data::GLAMORT>();
    schedules.clear();
    schedules.rec().RecordID = 1;
    // A schedule tied to no invoice has id 0, the same as a batch id that was not found. Taking
    // over schedules by that 0 would attach this row to invoice 41, so it must stay unposted.
    schedules.rec().ARInvoiceID = 0;
    ASSERT_EQ(schedules.tryInsert(), 0);
    company.loadInvoice(ARTestInvoice{}, true);

    postARInvoiceStamp(*company.run, company.work);

    EXPECT_TRUE(logged("QuePTR Read Error"));
    EXPECT_TRUE(logged(", ARInvPosting54 - ARI:InvoiceID=41 (0)"));
    schedules.clear();
    schedules.rec().RecordID = 1;
    ASSERT_EQ(schedules.tryFetch(data::GLAMORT::KeyRecordID), 0);
    EXPECT_EQ(schedules.rec().Posted, 0);
    // The failed lookup costs only the takeover from the batch; the invoice itself is still
    // stamped.
    EXPECT_EQ(invoice(41).Posted, 2);
}

} // namespace
} // namespace corlane::cormisc::testing
