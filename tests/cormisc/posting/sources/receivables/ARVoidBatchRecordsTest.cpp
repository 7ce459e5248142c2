// A voided AR invoice put back into an AR batch: the batch invoice made from the posted one, the
// rows that hang on the invoice handed to it, its lines and the receipts that paid it.

#include "ARVoidCompany.h"

#include "cormisc/posting/sources/receivables/BatchARInvRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc::testing {
namespace arvoidbatchrecordstest {

// Drives the functions that turn a posted invoice, its lines and its receipts back into batch
// rows, then reads the tables to see what was written or handed over. BatchARInvRecord runs first
// in each test: the line and receipt functions are given no invoice id, yet their rows point at
// the batch invoice it made. The posted records reach these functions through the session's record
// buffers, so a test fills a buffer and calls straight afterwards. In most tests the error log
// must also stay empty.
class ARVoidBatchRecordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        company.startRunLog();
        company.globals().POSTTYPE = PostType::ARInvoiceVoid;
        company.systemsRow();
    }

    // GoogleTest builds a new fixture object for each test, so each one starts with its own
    // company and the first batch invoice gets id 1 again.
    ARVoidCompany company;
};

TEST_F(ARVoidBatchRecordsTest, TheBatchInvoiceCarriesTheEnteredFieldsWithItsOwnIdBatchAndAccounts)
{
    // The call below passes the run and batch number 9 but no invoice id. The fields set through
    // this reference are not followed by an update call, yet they arrive in the batch row, so what
    // counts is the current ARINV buffer.
    data::ARINV::Record& posted = company.addPostedInvoice(40, "1234.56", "100");
    posted.Retention = dec("100.00");
    posted.Tax1 = dec("-3.10");
    posted.AccumAmount = dec("99.99");
    posted.AmountReconciled = dec("500.00");
    posted.IncomeAccount = "4200";
    BatchARInvRecord(*company.run, 9);

    const std::vector<data::ARINVB::Record> batch = company.all<data::ARINVB>();
    ASSERT_EQ(batch.size(), 1u);
    const data::ARINVB::Record& row = batch[0];
    EXPECT_EQ(row.InvoiceID, 1u);
    // The new id has to remain in the ARINVB buffer after the call, because the steps that follow
    // for lines and receipts attach their rows to this invoice.
    EXPECT_EQ(company.session().rec<data::ARINVB>().InvoiceID, 1u) << "left in the buffer";
    EXPECT_EQ(row.BatchNo.str(), "9");
    EXPECT_TRUE(row.Reference.empty());
    EXPECT_EQ(row.InvoiceNo.str(), "INV-40");
    EXPECT_EQ(row.CustomerID, 12u);
    EXPECT_EQ(row.Amount, dec("1234.56"));
    EXPECT_EQ(row.Retention, dec("100.00"));
    EXPECT_EQ(row.Tax1, dec("-3.10")) << "a negative amount keeps its sign";
    EXPECT_EQ(row.AccumAmount, dec("99.99"));
    EXPECT_EQ(row.INVOICEDATE, makeDate(10, 20, 2024));
    EXPECT_EQ(row.Description.str(), "Posted invoice 40");
    EXPECT_EQ(row.IncomeAccount.str(), "4200");
    EXPECT_EQ(row.CashAccount.str(), "1000") << "the company's cash account when the invoice names none";
    EXPECT_EQ(company.errorsLogged(), std::vector<std::string>{});
}

TEST_F(ARVoidBatchRecordsTest, TheIncomeAccountFallsBackToProgressIncomeJobControlOrSalesIncome)
{
    struct Case {
        const char* income;
        const char* progress;
        const char* job;
        const char* expected;
    };
    // Each case blanks one more candidate. 4200 wins while the invoice names it; without it the
    // progress account 4300 is taken; with both blank, job 100 supplies 4100. A job number that
    // finds no row ends at 4000, just as a blank job does.
    const Case cases[] = {
        {"4200", "4300", "100", "4200"}, {"", "4300", "100", "4300"}, {"", "", "100", "4100"},
        {"", "", "999", "4000"}, // the job is missing
        {"", "", "", "4000"},    // a trade invoice without a job
    };
    std::int32_t invoiceId = 40;
    for (const Case& c : cases) {
        // The id counts up from 40 to 44, so no two cases share a posted invoice within the one
        // company.
        data::ARINV::Record& posted = company.addPostedInvoice(invoiceId++, "10.00", c.job);
        posted.IncomeAccount = c.income;
        posted.ProgressIncomeAccount = c.progress;
        // With an account named on the invoice, the company's default of 1000 must not replace it.
        posted.CashAccount = "1010";
        BatchARInvRecord(*company.run, 9);
        // Batch rows pile up over the loop, so the buffer is read here: it holds the row made by
        // the latest call.
        EXPECT_EQ(company.session().rec<data::ARINVB>().IncomeAccount.str(), c.expected) << c.job;
        EXPECT_EQ(company.session().rec<data::ARINVB>().CashAccount.str(), "1010");
    }
}

TEST_F(ARVoidBatchRecordsTest, ARepeatingNumberingBatchGivesTheNextInvoiceNumber)
{
    struct Case {
        std::uint8_t repeating, numberInvoices;
        std::string invoiceNo;
        std::int32_t nextInvoice;
    };
    // Both flags must be set for a new number: the invoice then takes 1050 and the counter moves
    // to 1051. With either flag off, INV-40 is kept and the counter stays at 1050, so no number is
    // used up.
    const Case cases[] = {{1, 1, "1050", 1051}, {1, 0, "INV-40", 1050}, {0, 1, "INV-40", 1050}};
    for (const Case& c : cases) {
        // A new company for each case puts the counter back at 1050; a shared one would carry the
        // first case's 1051 into the next.
        ARVoidCompany fresh;
        fresh.startRunLog();
        fresh.setBatch(9, c.repeating, c.numberInvoices);
        fresh.systemsRow();
        fresh.addPostedInvoice(40, "10.00");
        BatchARInvRecord(*fresh.run, 9);
        EXPECT_EQ(fresh.all<data::ARINVB>().at(0).InvoiceNo.str(), c.invoiceNo);
        EXPECT_EQ(fresh.systemsRow().NextARInvoice, c.nextInvoice);
    }
}

// Everything that hangs on the posted invoice by its id now hangs on the batch invoice; the rows
// of other invoices, and an unposted schedule, stay.
TEST_F(ARVoidBatchRecordsTest, RowsOfThePostedInvoiceAreHandedToTheBatchInvoice)
{
    // Rows for invoice 41 stand beside those for 40 as controls, and must come through unchanged.
    company.addNote("ARInv", 40);
    company.addNote("ARInv", 41);
    company.addAttachment("ARInv", 40);
    company.addShipment(60, 40);
    // Both shipments belong to order 60, so matching on the order alone would wrongly move this
    // one as well.
    company.addShipment(60, 41);
    // Three rows share invoice 40, so a hand-over that stopped after the first match would leave
    // two behind.
    for (int i = 0; i < 3; ++i)
        company.addCommission(40, 1, "12.50");
    company.addCommission(41, 1, "5.00");
    company.addSchedule(40, 1);
    company.addSchedule(40, 1);
    company.addSchedule(40, 0);
    company.addJobLine(10, "100", 1, 40);
    company.addJobLine(20, "100", 1, 40);
    company.addJobLine(30, "100", 1, 41);
    data::ARINV::Record& posted = company.addPostedInvoice(40, "300.00", "100");
    posted.OrderID = 60;
    // The start id splits the job lines: 10 lies below 15 and stays billed to invoice 40, 20 lies
    // above it and moves, and 30 is past it but belongs to invoice 41.
    posted.BillingStartID = 15;
    BatchARInvRecord(*company.run, 9);

    const std::vector<data::NOTES::Record> notes = company.all<data::NOTES>();
    EXPECT_EQ(notes[0].Filename.str() + notes[0].EntityID.str(), "ARInvB1");
    EXPECT_EQ(notes[1].Filename.str() + notes[1].EntityID.str(), "ARInv41");
    EXPECT_EQ(company.all<data::IMAGES>()[0].Type.str() + std::to_string(company.all<data::IMAGES>()[0].NumericID),
              "ARInvB1");
    EXPECT_EQ(company.all<data::ORASHD>()[0].InvoiceID, 1);
    EXPECT_EQ(company.all<data::ORASHD>()[1].InvoiceID, 41);
    const std::vector<data::ARINVC::Record> commissions = company.all<data::ARINVC>();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(commissions[i].INVOICEID, 1) << i;
        EXPECT_EQ(commissions[i].InvoicePosted, 0) << i;
        EXPECT_EQ(commissions[i].CommissionDue, dec("12.50"));
    }
    EXPECT_EQ(commissions[3].INVOICEID, 41);
    const std::vector<data::GLAMORT::Record> schedules = company.all<data::GLAMORT>();
    EXPECT_EQ(schedules[0].ARInvoiceID, 1);
    // A schedule that is handed over also loses its posted mark, so the invoice id, not this flag,
    // tells it from the unposted one.
    EXPECT_EQ(schedules[0].Posted, 0);
    EXPECT_EQ(schedules[1].ARInvoiceID, 1);
    EXPECT_EQ(schedules[2].ARInvoiceID, 40) << "an unposted schedule keeps its invoice";
    // The billed lines from the start id on go back to the batch invoice, marked 2.
    EXPECT_EQ(company.jobLine(10).Billed, 1);
    EXPECT_EQ(company.jobLine(10).BilledInvoiceID, 40);
    EXPECT_EQ(company.jobLine(20).Billed, 2);
    EXPECT_EQ(company.jobLine(20).BilledInvoiceID, 1);
    EXPECT_EQ(company.jobLine(30).BilledInvoiceID, 41);
    EXPECT_EQ(company.errorsLogged(), std::vector<std::string>{});
}

TEST_F(ARVoidBatchRecordsTest, EachPostedLineBecomesABatchLineWithANewIdAndAQueueEntry)
{
    company.addPostedInvoice(40, "300.00");
    BatchARInvRecord(*company.run, 9);
    std::vector<ARDetailIdPair> detailIds;
    // Each posted line is converted while it is still the current record, one call per line, and
    // every call appends to the same list.
    for (const std::int32_t detailId : {71, 72}) {
        company.addPostedLine(detailId, 40, detailId == 71 ? "100.00" : "-200.00");
        BatchARDetailRecord(*company.run, detailIds);
    }

    const std::vector<data::ARDETB::Record> lines = company.all<data::ARDETB>();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].DetailID, 1);
    EXPECT_EQ(lines[1].DetailID, 2);
    for (const data::ARDETB::Record& line : lines) {
        EXPECT_EQ(line.InvoiceID, 1);
        // Sequence, cost and percentage are zero on the batch line, while quantity, description
        // and signed amount carry over.
        EXPECT_EQ(line.SequenceNo, 0);
        EXPECT_TRUE(line.CostAmount.isZero());
        EXPECT_TRUE(line.Percent1.isZero());
        EXPECT_EQ(line.Quantity, dec("3"));
    }
    EXPECT_EQ(lines[1].Amount, dec("-200.00"));
    EXPECT_EQ(lines[0].Description.str(), "Posted line 71");
    ASSERT_EQ(detailIds.size(), 2u);
    EXPECT_EQ(detailIds[1].postedDetailId, 72);
    EXPECT_EQ(detailIds[1].batchDetailId, 2);
}

// A receipt of 500.00 that paid the voided invoice 200.00 comes back whole, with one application
// of the 200.00 to the batch invoice; its attachments follow it, its notes stay.
TEST_F(ARVoidBatchRecordsTest, AReceiptComesBackWholeWithOneApplicationToTheBatchInvoice)
{
    company.addPostedInvoice(40, "300.00");
    BatchARInvRecord(*company.run, 9);
    company.addAttachment("ARRcpt", 81);
    company.addNote("ARRcpt", 81);

    data::ARRCPT::Record& receipt = company.session().rec<data::ARRCPT>();
    company.session().access<data::ARRCPT>().clear();
    receipt.ReceiptNumber = 81;
    receipt.CUSTOMERID = 12;
    receipt.Amount = dec("500.00");
    receipt.CheckNumber = "3321";
    // The refund, fee and unapplied fields get non-zero values so that the zero checks below show
    // they were cleared, not merely never filled.
    receipt.RefundAmount = dec("20.00");
    receipt.RefundBatchID = 6;
    receipt.CreditCardFee = dec("4.00");
    receipt.CardFeeFlag = 1;
    receipt.UnappliedAmount = dec("7.00");
    receipt.Posted = 1;
    ASSERT_EQ(company.session().access<data::ARRCPT>().tryInsert(), 0);
    // Unlike the receipt, this link is never inserted; it stays in the ARINVREC buffer, from which
    // the call takes the 200.00 and the discount.
    data::ARINVREC::Record& link = company.session().rec<data::ARINVREC>();
    company.session().access<data::ARINVREC>().clear();
    link.RECORDID = 5;
    link.ReceiptNumber = 81;
    link.InvoiceID = 40;
    link.CustomerID = 12;
    link.AmountReceived = dec("200.00");
    link.Discount = dec("2.00");
    BatchARInvRecRecord(*company.run, 9);

    const std::vector<data::ARRCPTB::Record> receipts = company.all<data::ARRCPTB>();
    ASSERT_EQ(receipts.size(), 1u);
    EXPECT_EQ(receipts[0].BatchID, 9);
    EXPECT_EQ(receipts[0].Amount, dec("500.00"));
    EXPECT_EQ(receipts[0].CheckNumber.str(), "3321");
    EXPECT_EQ(receipts[0].CUSTOMERID, 12);
    for (const Decimal& cleared : {receipts[0].RefundAmount, receipts[0].CreditCardFee,
                                   receipts[0].UnappliedAmount})
        EXPECT_TRUE(cleared.isZero());
    EXPECT_EQ(receipts[0].RefundBatchID, 0);
    EXPECT_EQ(receipts[0].CardFeeFlag, 0);

    const std::vector<data::ARINVREB::Record> links = company.all<data::ARINVREB>();
    ASSERT_EQ(links.size(), 1u);
    // The application must carry the batch receipt's own number, or the two new rows would not
    // belong together.
    EXPECT_EQ(links[0].ReceiptNumber, receipts[0].ReceiptNumber);
    EXPECT_EQ(links[0].InvoiceID, 1);
    EXPECT_EQ(links[0].AmountReceived, dec("200.00"));
    EXPECT_EQ(links[0].Discount, dec("2.00"));
    EXPECT_EQ(company.all<data::IMAGES>()[0].Type.str(), "ARRcptB");
    EXPECT_EQ(company.all<data::NOTES>()[0].Filename.str(), "ARRcpt");
    EXPECT_EQ(company.errorsLogged(), std::vector<std::string>{});
}

} // namespace arvoidbatchrecordstest
} // namespace corlane::cormisc::testing
