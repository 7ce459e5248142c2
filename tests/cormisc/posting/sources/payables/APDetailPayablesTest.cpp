// The end of an invoice: its payables per account and its vendor's balance, or for a paid
// invoice its payment rows and the payment line on the checking account.

#include "APDetailCompany.h"

#include "cormisc/posting/sources/payables/APpost.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {
namespace {

// Account 2000 is summed in the control total and gets 100 + 7 = 107, the 7 coming from the
// invoice without an account. The other account has an entry in the queue with 40 + 2.50 = 42.50.
TEST(APDetailPayables, EachPayableAccountGathersItsOwnInvoices)
{
    APDetailCompany company;
    company.addInvoice({.id = 1, .approved = "100.00", .apAccount = "2000"});
    company.addInvoice({.id = 2, .approved = "40.00", .apAccount = "2050"});
    company.addInvoice({.id = 3, .approved = "2.50", .apAccount = "2050"});
    company.addInvoice({.id = 4, .approved = "7.00", .apAccount = ""});
    for (std::uint32_t id = 1; id <= 4; ++id)
        company.post(id);

    EXPECT_EQ(company.work.apControlTotals[APControl::Accounts], dec("107.00"));
    // The size must be certain before the entry is indexed. One entry also shows that the second
    // invoice for 2050 was added to the first and not queued separately.
    ASSERT_EQ(company.work.accountsPayableQue.size(), 1u);
    EXPECT_EQ(company.work.accountsPayableQue[0].account.str(), "2050");
    EXPECT_EQ(company.work.accountsPayableQue[0].amount, dec("42.50"));
    EXPECT_TRUE(company.loggedWith("Warning: Missing API:APAccount in APdetail68 InvID:4 used Account:2000"));
    EXPECT_TRUE(company.invoice(4).APAccount.empty()) << "the invoice keeps its own account";
    // The vendor's balance does not depend on the payable account: 107 + 42.50 = 149.50.
    EXPECT_EQ(company.vendor().CurrentBalance, dec("149.50"));
}

// Invoices of two vendors in turn, owed and paid at entry: each vendor's row takes its own
// invoices only and every one of them, however the vendors alternate.
TEST(APDetailPayables, EachVendorTakesItsOwnInvoicesWhenTheVendorsAlternate)
{
    APDetailCompany company;
    const std::int32_t other = APVendorId + 1;
    company.addVendor(other);
    company.addInvoice({.id = 1, .approved = "100.00"});
    company.addInvoice({.id = 2, .approved = "40.00"});
    company.addInvoice({.id = 3, .approved = "25.00", .payStatus = "P", .prepaid = 1, .checkNo = "1503"});
    company.addPayment(3, "25.00");
    company.addInvoice({.id = 4, .approved = "7.00"});
    company.addInvoice({.id = 5, .approved = "12.00", .payStatus = "P", .prepaid = 1, .checkNo = "1504"});
    company.addPayment(5, "12.00");
    // The invoices are added without naming a vendor, so 2 and 5 are handed to the other vendor in
    // the stored rows. This has to happen before posting, which takes the vendor from the invoice.
    data::Table<data::APINV>& invoices = company.session().access<data::APINV>();
    for (const std::uint32_t id : {2u, 5u}) {
        invoices.clear();
        invoices.rec().InvoiceID = id;
        ASSERT_EQ(invoices.tryFetch(data::APINV::KeyInvoiceID), 0);
        invoices.rec().VendorID = static_cast<std::uint32_t>(other);
        ASSERT_EQ(invoices.tryUpdate(), 0);
    }
    // Posting in id order switches between the vendors at nearly each step, so a vendor row left
    // in the buffer from the previous invoice would show up as a wrong balance.
    for (std::uint32_t id = 1; id <= 5; ++id)
        company.post(id);

    data::Table<data::APVENDOR>& vendors = company.session().access<data::APVENDOR>();
    vendors.clear();
    vendors.rec().VendorID = other;
    ASSERT_EQ(vendors.tryFetch(data::APVENDOR::KeyVendorID), 0);
    // The other vendor is owed invoice 2 and was paid invoice 5. The first vendor is owed 100 + 7
    // = 107 and was paid 25. Paid invoices do not enter the current balance.
    EXPECT_EQ(Decimal(vendors.rec().CurrentBalance), dec("40.00"));
    EXPECT_EQ(Decimal(vendors.rec().PaidThisYear), dec("12.00"));
    const data::APVENDOR::Record first = company.vendor();
    EXPECT_EQ(Decimal(first.CurrentBalance), dec("107.00"));
    EXPECT_EQ(Decimal(first.PaidThisYear), dec("25.00"));
}

// The job bears the full 1000, and so does the vendor's balance. Only the control totals are
// split, into 100 retention and 1000 - 100 = 900 for subcontracts. The invoice has no detail line,
// so its own job and cost code supply the distribution.
TEST(APDetailPayables, ASubcontractInvoiceSplitsRetentionFromThePayable)
{
    APDetailCompany company;
    company.addInvoice({.id = 1, .type = "S", .approved = "1000.00", .retention = "100.00", .spAccount = "",
                        .job = "100", .costCode = "01-200S", .quantity = "1"});

    company.post(1);

    EXPECT_EQ(company.ledger(), (std::vector<std::string>{"7000 D 1000 J"}));
    EXPECT_EQ(company.journalLines().front().Description.str(), "Supplies Subcontract Invoice");
    EXPECT_EQ(company.work.apControlTotals[APControl::Retention], dec("100.00"));
    EXPECT_EQ(company.work.apControlTotals[APControl::Subcontracts], dec("900.00"));
    EXPECT_TRUE(company.loggedWith("Warning: Missing API:SPAccount in APdetail67 InvID:1 used Account:2100"));
    EXPECT_EQ(company.costLine(jobCostRecordId("100", "01-200", "S", "")).CostToDate, dec("1000.00"));
    EXPECT_EQ(company.vendor().CurrentBalance, dec("1000.00"));
}

// Invoice 1 is worth 1000, of which 900 is paid and 100 withheld. Releasing the 100 accounts for
// the whole amount, so its status turns from U to P. The rows for invoice 1 are set up as already
// posted, and only invoice 2 is run.
TEST(APDetailPayables, ARetentionInvoiceReleasesTheSubcontractInvoicesRetention)
{
    APDetailCompany company;
    company.addInvoice({.id = 1, .type = "S", .approved = "1000.00", .retention = "100.00", .payStatus = "U",
                        .payments = "900.00", .job = "100", .costCode = "01-200S", .retentionToBePosted = "100.00"});
    company.addInvoice({.id = 2, .type = "R", .approved = "100.00", .job = "100", .costCode = "01-200S"});
    // The retention invoice's line names the subcontract invoice it releases and the amount, and
    // so leads posting back to invoice 1.
    company.addLine({.invoice = 2, .releases = 1, .released = "100.00"});

    company.post(2);

    EXPECT_EQ(company.ledger(), (std::vector<std::string>{"2100 C 100 N"}));
    EXPECT_EQ(company.journalLines().front().Description.str(), "Supplies Retention Invoice");
    const data::APINV::Record subcontract = company.invoice(1);
    EXPECT_EQ(subcontract.RetentionBillingsApplied, dec("100.00"));
    EXPECT_TRUE(subcontract.RetentionToBePosted.isZero());
    EXPECT_EQ(subcontract.PayStatusFlag.str(), "P");
    // The retention total is negative because a release takes back what a subcontract invoice adds
    // to it.
    EXPECT_EQ(company.work.apControlTotals[APControl::Retention], dec("-100.00"));
    EXPECT_TRUE(company.vendor().CurrentBalance.isZero()) << "a retention invoice leaves the vendor alone";
    EXPECT_TRUE(company.logged().empty()) << company.logged().front();
}

// The retention a subcontract invoice withheld moves, with the retention invoice that bills it,
// from retention payable to the subcontractor's payable: the closing of the run debits the
// company's retention payable account and nothing goes to the other control accounts.
TEST(APDetailPayables, ARetentionInvoiceIsRelievedOnTheRetentionPayableAccount)
{
    APDetailCompany company;
    company.addInvoice({.id = 1, .type = "S", .approved = "1000.00", .retention = "100.00", .payStatus = "U",
                        .payments = "900.00", .job = "100", .costCode = "01-200S", .retentionToBePosted = "100.00"});
    company.addInvoice({.id = 2, .type = "R", .approved = "100.00", .job = "100", .costCode = "01-200S"});
    company.addLine({.invoice = 2, .releases = 1, .released = "100.00"});

    company.post(2);
    // The control lines are written from the totals gathered in the work area, so this call has to
    // follow the posting of the invoices.
    APpostControlLines(*company.run, company.work);

    // A negative retention total of 100 comes out as a debit of 100. Together with the credit on
    // the subcontract payable, the entry balances.
    EXPECT_EQ(company.ledger(), (std::vector<std::string>{"2100 C 100 N", "2200 D 100 N"}));
    const std::vector<data::GLTRANS::Record> lines = company.journalLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines.back().Description.str(), "Retention Payable");
    EXPECT_TRUE(company.logged().empty()) << company.logged().front();
}

// The lines release 60 of the 100 approved. The difference is reported with both figures, but it
// does not stop the posting, and the ledger takes the invoice's 100 and not the 60.
TEST(APDetailPayables, ARetentionInvoiceThatDoesNotAddUpIsLoggedAndPosted)
{
    APDetailCompany company;
    company.addInvoice({.id = 1, .type = "S", .approved = "1000.00", .retention = "100.00", .job = "100",
                        .costCode = "01-200S"});
    company.addInvoice({.id = 2, .type = "R", .approved = "100.00", .job = "100", .costCode = "01-200S"});
    company.addLine({.invoice = 2, .releases = 1, .released = "60.00"});

    company.post(2);

    EXPECT_TRUE(company.loggedWith("Retention amount(100) does not match subcontract amounts total(60): 100 01-200S"));
    EXPECT_EQ(company.ledger(), (std::vector<std::string>{"2100 C 100 N"}));
}

// Two payment rows give one line on the checking account, 0.10 + 0.20 = 0.30. The sum has to be
// made in decimals: in binary floating point it would differ slightly from 0.30 and be logged as a
// mismatch.
TEST(APDetailPayables, APaidInvoicePostsItsPaymentsOnTheCheckingAccount)
{
    APDetailCompany company;
    company.addInvoice({.id = 1, .approved = "0.30", .payStatus = "P", .prepaid = 1, .checkNo = "1501"});
    company.addLine({.total = "0.30"});
    company.addPayment(1, "0.10");
    company.addPayment(1, "0.20");

    company.post(1);

    EXPECT_EQ(company.ledger(), (std::vector<std::string>{"6200 D 0.3 N", "1010 C 0.3 N"}));
    const data::GLTRANS::Record payment = company.journalLines()[1];
    EXPECT_EQ(payment.Description.str(), "Prepaid Invoice");
    EXPECT_EQ(payment.CheckNo.str(), "1501");
    EXPECT_EQ(payment.TransDate, makeDate(11, 3, 2024));
    EXPECT_EQ(payment.APInvoiceID, 1);
    EXPECT_EQ(company.work.checkRegisterFlag, 1);
    EXPECT_TRUE(company.logged().empty()) << "0.10 + 0.20 is exactly 0.30: " << company.logged().front();
    EXPECT_EQ(company.invoice(1).Payments, dec("0.30"));
    EXPECT_EQ(company.vendor().PaidThisYear, dec("0.30"));
    EXPECT_TRUE(company.vendor().CurrentBalance.isZero());
    // The distribution debit and the payment credit cancel out, so unlike an owed invoice a paid
    // one leaves nothing for the control accounts to balance.
    EXPECT_EQ(company.run->OutOfBalance, Decimal(0));
    data::Table<data::APINVPMT>& payments = company.session().access<data::APINVPMT>();
    payments.clear();
    ASSERT_EQ(payments.setStored(), 0);
    while (payments.tryNext() == 0) {
        EXPECT_EQ(payments.rec().POSTED, 1u);
        EXPECT_EQ(payments.rec().PaidJournalNo, APJournal);
        // Both payment rows point to the same ledger line, the second one, since the first is the
        // distribution line.
        EXPECT_EQ(payments.rec().GLTID, 2);
        EXPECT_EQ(payments.rec().FPPaid, 3);
    }
}

// The checking account is credited with the 90 that the payment rows add up to, not with the 100
// expected from the invoice. The gap is only reported in the log.
TEST(APDetailPayables, PaymentsThatMissTheExpectedAmountAreLoggedAndPostedAsPaid)
{
    APDetailCompany company;
    company.addInvoice({.id = 1, .approved = "100.00", .payStatus = "P", .prepaid = 1, .checkNo = "1502"});
    company.addPayment(1, "90.00");

    company.post(1);

    EXPECT_TRUE(company.loggedWith(
        "[APdetail23] Error:  Transaction of 90 should be 100 for APIB:InvoiceID=101 (1)"));
    EXPECT_EQ(company.ledger(), (std::vector<std::string>{"1010 C 90 N"}));
}

// With 50 approved and 50 withheld nothing was left to pay, so a status of P alone does not lead
// to the payment branch. The sign of this is that the check register flag stays 0 and the checking
// account gets no line.
TEST(APDetailPayables, APaidInvoiceWhoseApprovedAmountIsItsRetentionTakesThePayableCourse)
{
    APDetailCompany company;
    company.addInvoice({.id = 1, .type = "S", .approved = "50.00", .retention = "50.00", .payStatus = "P",
                        .job = "100", .costCode = "01-200S"});

    company.post(1);

    EXPECT_EQ(company.ledger(), (std::vector<std::string>{"7000 D 50 J"}));
    EXPECT_EQ(company.work.apControlTotals[APControl::Retention], dec("50.00"));
    EXPECT_EQ(company.work.checkRegisterFlag, 0);
}

// Ledger amounts are written without a sign. A payment of -20 changes the side from credit to
// debit and appears as 20.
TEST(APDetailPayables, ANegativePaymentIsADebitOfTheCheckingAccount)
{
    APDetailCompany company;
    company.addInvoice({.id = 1, .approved = "-20.00", .payStatus = "P", .prepaid = 1, .checkNo = "1503"});
    company.addPayment(1, "-20.00");

    company.post(1);

    EXPECT_EQ(company.ledger(), (std::vector<std::string>{"1010 D 20 N"}));
}

TEST(APDetailPayables, ACheckVoidsPaymentLineCarriesTheVoidInsteadOfTheInvoice)
{
    APDetailCompany company;
    // The kind of posting, the link of the void and its check number reach the posting through
    // shared state and not through arguments, so they must be in place before post is called.
    company.globals().POSTTYPE = PostType::APCheckVoid;
    company.work.voidLink = 88;
    company.session().rec<data::APVOID>().CheckNo = "1504";
    company.addInvoice({.id = 1, .approved = "30.00", .payStatus = "P", .discountToBePosted = "0"});
    company.addPayment(1, "30.00");

    company.post(1);

    const data::GLTRANS::Record payment = company.journalLines().back();
    EXPECT_EQ(payment.Description.str(), "Void Check");
    // The line is tied to the void through its link, 88, and the invoice id is left at zero.
    EXPECT_EQ(payment.APInvoiceID, 0);
    EXPECT_EQ(payment.Voided, 88);
    EXPECT_EQ(payment.VoidText.str(), "Voids Check#: 1504");
    // The id of the void's ledger line is kept in the work area, so it can still be found after
    // the invoice is done.
    EXPECT_EQ(company.work.voidGLLineId, payment.RecordID);
}

// A prepaid retention invoice posts no distribution line; its payment releases the retention it
// names once, however many payment rows paid it.
TEST(APDetailPayables, APrepaidRetentionInvoiceReleasesTheRetentionOnceWithItsPayment)
{
    APDetailCompany company;
    company.addInvoice({.id = 1, .type = "S", .approved = "1000.00", .retention = "100.00", .payStatus = "U",
                        .payments = "900.00", .job = "100", .costCode = "01-200S", .retentionToBePosted = "100.00"});
    company.addInvoice({.id = 2, .type = "R", .approved = "100.00", .payStatus = "P", .prepaid = 1,
                        .checkNo = "1600", .job = "100", .costCode = "01-200S"});
    company.addLine({.invoice = 2, .releases = 1, .released = "100.00"});
    company.addPayment(2, "60.00");
    company.addPayment(2, "40.00");

    company.post(2);

    // The retention account is not on the ledger yet: the release stands in the control total as
    // -100, and the credit on the checking account is its counterpart.
    EXPECT_EQ(company.ledger(), (std::vector<std::string>{"1010 C 100 N"}));
    const data::APINV::Record subcontract = company.invoice(1);
    // A release for each of the two payment rows would have given 200 here, and the control total
    // would have reached -200.
    EXPECT_EQ(subcontract.RetentionBillingsApplied, dec("100.00"));
    EXPECT_TRUE(subcontract.RetentionToBePosted.isZero());
    EXPECT_EQ(subcontract.PayStatusFlag.str(), "P");
    EXPECT_EQ(company.work.apControlTotals[APControl::Retention], dec("-100.00"));
    EXPECT_EQ(company.vendor().PaidThisYear, dec("100.00"));
    EXPECT_TRUE(company.logged().empty()) << company.logged().front();
}

// A vendor that cannot be read is logged and never written; the payables are still gathered.
TEST(APDetailPayables, AMissingVendorIsLoggedAndThePayablesStillCount)
{
    APDetailCompany company;
    data::Table<data::APVENDOR>& vendors = company.session().access<data::APVENDOR>();
    vendors.clear();
    vendors.rec().VendorID = APVendorId;
    // The row is fetched first because the removal works on the current record. Afterwards the
    // invoice refers to a vendor that no longer exists.
    ASSERT_EQ(vendors.tryFetch(data::APVENDOR::KeyVendorID), 0);
    ASSERT_EQ(vendors.tryRemove(), 0);
    // A second vendor makes a wrong update visible: if the failed read fell through to another
    // row, that row would gain the 45.
    company.addVendor(777);
    company.addInvoice({.id = 1, .approved = "45.00"});
    company.addLine({.total = "45.00"});

    company.post(1);

    EXPECT_TRUE(company.loggedWith("APdetail45"));
    EXPECT_TRUE(company.loggedWith("APVendor Read Error"));
    EXPECT_TRUE(company.loggedWith("APdetail74 VendorID:500"));
    // The payable comes from the invoice itself, so a missing vendor must not keep it out of the
    // control total.
    EXPECT_EQ(company.work.apControlTotals[APControl::Accounts], dec("45.00"));
    vendors.clear();
    vendors.rec().VendorID = 777;
    ASSERT_EQ(vendors.tryFetch(data::APVENDOR::KeyVendorID), 0);
    EXPECT_TRUE(vendors.rec().CurrentBalance.isZero()) << "no other vendor takes the balance";
}

// Pending payments are built when posting only for an open invoice of a company that pays in
// full, and they reach the stored invoice row.
TEST(APDetailPayables, AnOpenInvoiceOfACompanyThatPaysInFullGetsItsPendingPayment)
{
    // The cases change one condition at a time from the first: the status, the company's setting,
    // the paid status and the prepaid flag. The first two expect a pending payment, the other
    // three none.
    struct Case {
        std::uint8_t autoPay;
        const char* status;
        std::uint8_t prepaid;
        const char* pending;   // API:PendingPayments afterwards
        std::size_t pendingRows;
    };
    const Case cases[] = {{1, "O", 0, "100.00", 1}, {1, "U", 0, "100.00", 1}, {0, "O", 0, "0", 0},
                          {1, "P", 0, "0", 0},       {1, "O", 1, "0", 0}};
    for (const Case& c : cases) {
        APDetailCompany company;
        // The setting is changed in the company's setup record before posting, which reads it to
        // decide on the pending payment.
        company.setup().AutoPayInFull = c.autoPay;
        company.addInvoice({.id = 1, .approved = "100.00", .payStatus = c.status, .prepaid = c.prepaid,
                            .checkNo = "1505"});
        company.addLine({.total = "100.00"});

        company.post(1);

        // The text joins setting, status and prepaid flag, for example "1O0" for the first case,
        // so that a failure in the loop names its case.
        const std::string which = std::to_string(c.autoPay) + c.status + std::to_string(c.prepaid);
        EXPECT_EQ(company.invoice(1).PENDINGPAYMENTS, dec(c.pending)) << which;
        // The rows are counted as well as the amount, so a pending total without its payment row,
        // or two rows for one invoice, would be noticed. A row counts as pending while POSTED is
        // zero.
        std::size_t rows = 0;
        data::Table<data::APINVPMT>& payments = company.session().access<data::APINVPMT>();
        payments.clear();
        ASSERT_EQ(payments.setStored(), 0);
        while (payments.tryNext() == 0)
            rows += payments.rec().POSTED == 0 ? 1 : 0;
        EXPECT_EQ(rows, c.pendingRows) << which;
    }
}

} // namespace
} // namespace corlane::cormisc::testing
