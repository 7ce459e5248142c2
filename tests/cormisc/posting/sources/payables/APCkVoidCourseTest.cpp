// The AP check void as the posting engine runs it: checks reopened (payments reversed, invoices
// open again, the check's amount back on the checking account, the payables owed again), checks
// whose invoices are voided by posted copies ('V', and 'B' back into a batch), the refusals, and
// nothing left behind by an undone run or a preview.

#include "APCkVoidCompany.h"

#include "cordata/tables/APIPALIAS.h"
#include "cormisc/posting/sources/payables/APCkVoid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

constexpr const char* Completed = "A/P Check voiding process is completed";
constexpr const char* CompletedWithErrors = "A/P Check voiding process is completed with ERROR(S).";
constexpr const char* BackupQuestion = "Did you backup prior to this posting?";
constexpr std::int32_t CashLine = 600;

bool logHas(const std::vector<std::string>& log, std::string_view text)
{
    return std::any_of(log.begin(), log.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

class APCkVoidCourseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        company.globals().POSTTYPE = PostType::APCheckVoid;
        company.makePayablesReady();
        // Two posted trade invoices of vendor 501.
        company.addInvoice(40, 501, "1000.00");
        company.addLine(90, 40, "1000.00", "5100");
        company.addInvoice(42, 501, "500.00");
        company.addLine(92, 42, "500.00", "5200");
    }

    // Check 1042 of 1,480.00 paid invoice 40 (980.00 and a discount of 20.00) and invoice 42 in two
    // payment rows (300.00 and 200.00).
    void addCheckOfTwoInvoices(const char* mode, const char* voidAmount = "1480.00")
    {
        company.addCheck(1, "1042", CashLine, "1480.00", mode);
        if (std::string(voidAmount) != "1480.00") {
            data::Table<data::APVOID>& voids = company.session().access<data::APVOID>();
            voids.rec().Amount = dec(voidAmount);
            ASSERT_EQ(voids.tryUpdate(), 0);
        }
        company.addPayment(300, 40, CashLine, "1042", "980.00", "20.00");
        company.addLinePayment(700, 90, 300, "1042", "1000.00");
        company.markPaid(40, "980.00", "20.00", "1042");
        company.addPayment(301, 42, CashLine, "1042", "300.00");
        company.addPayment(302, 42, CashLine, "1042", "200.00");
        company.addLinePayment(701, 92, 301, "1042", "300.00");
        company.markPaid(42, "500.00", "0", "1042");
    }

    void expectCompletion(bool withErrors = false)
    {
        if (withErrors) {
            company.setFinishRight(2);
            company.port().expect(CompletedWithErrors, "Finish").expect(BackupQuestion, "Yes");
        } else {
            company.port().expect(Completed, "Finish");
        }
    }

    void voidChecks(std::int32_t batchNo = 0)
    {
        company.globals().DECIMALVARIABLE = Decimal(batchNo);
        company.runSource(APChecKVoid);
    }

    std::vector<data::APINVPMT::Record> paymentsWithCheckNo(std::string_view checkNo)
    {
        std::vector<data::APINVPMT::Record> found;
        for (const data::APINVPMT::Record& payment : company.all<data::APINVPMT>())
            if (payment.CheckNo.clip() == checkNo)
                found.push_back(payment);
        return found;
    }

    const data::GLTRANS::Record* runLineNamed(const std::vector<data::GLTRANS::Record>& lines, std::string_view text)
    {
        for (const data::GLTRANS::Record& line : lines)
            if (line.Description.clip() == text)
                return &line;
        return nullptr;
    }

    APCkVoidCompany company;
};

TEST_F(APCkVoidCourseTest, ReopeningACheckReversesItsPaymentsAndReopensItsInvoices)
{
    addCheckOfTwoInvoices("R");
    expectCompletion();

    voidChecks();

    ASSERT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());
    for (const std::int32_t invoiceId : {40, 42}) {
        const data::APINV::Record invoice = company.invoice(invoiceId);
        EXPECT_EQ(invoice.Payments, dec("0")) << invoiceId;
        EXPECT_EQ(invoice.DiscountTaken, dec("0")) << invoiceId;
        EXPECT_EQ(invoice.PayStatusFlag.str(), "O") << invoiceId;
    }
    // One reversing row per invoice; the second payment of invoice 42 is added into the first.
    const std::vector<data::APINVPMT::Record> reversals = paymentsWithCheckNo("1042:1");
    ASSERT_EQ(reversals.size(), 2u);
    EXPECT_EQ(reversals[0].InvoiceID, 40u);
    EXPECT_EQ(reversals[0].AMOUNTPAID, dec("-980.00"));
    EXPECT_EQ(reversals[0].DISCOUNTTAKEN, dec("-20.00"));
    EXPECT_EQ(reversals[1].InvoiceID, 42u);
    EXPECT_EQ(reversals[1].AMOUNTPAID, dec("-500.00"));
    for (const data::APINVPMT::Record& reversal : reversals) {
        EXPECT_EQ(reversal.POSTED, 1u);
        EXPECT_EQ(reversal.FPPaid, 3);
        EXPECT_EQ(reversal.PaidJournalNo, 11);
        EXPECT_EQ(reversal.PAIDDATE, company.module.EFFECTIVEDATE);
    }
    // The lines' payments taken back by reversing line payments of the reversing rows.
    EXPECT_EQ(Decimal(company.all<data::APDETAIL>()[0].Payments), dec("0"));
    EXPECT_EQ(Decimal(company.all<data::APDETAIL>()[1].Payments), dec("0"));
    std::vector<std::string> linePayments;
    for (const data::APDETPMT::Record& row : company.all<data::APDETPMT>())
        linePayments.push_back(std::to_string(row.DetailID) + "|" + std::to_string(row.APIPID) + "|" +
                               row.CheckNo.str() + "|" + Decimal(row.Amount).toString());
    EXPECT_EQ(linePayments, (std::vector<std::string>{"90|300|1042|1000.00", "92|301|1042|300.00",
                                                      "90|" + std::to_string(reversals[0].RecordID) +
                                                          "|1042:1|-1000.00",
                                                      "92|" + std::to_string(reversals[1].RecordID) +
                                                          "|1042:1|-300.00"}));
    // The vendor is owed what the check paid again.
    const data::APVENDOR::Record vendor = company.all<data::APVENDOR>().front();
    EXPECT_EQ(vendor.CurrentBalance, dec("1480.00"));
    EXPECT_EQ(vendor.PaidThisYear, dec("-1480.00"));
    ASSERT_EQ(company.all<data::APHIST>().size(), 1u);
    EXPECT_EQ(Decimal(company.all<data::APHIST>().front().Amount), dec("-1480.00"));
    // The journal: the check back on the bank, the payables and the discount owed again.
    EXPECT_EQ(company.runNet("1000"), dec("1480.00"));
    EXPECT_EQ(company.runNet("2000"), dec("-1500.00"));
    EXPECT_EQ(company.runNet("4000"), dec("20.00"));
    EXPECT_TRUE(company.runNet().isZero());
    const std::vector<data::GLTRANS::Record> lines = company.runLines();
    const data::GLTRANS::Record* voidLine = runLineNamed(lines, "Void Check");
    ASSERT_NE(voidLine, nullptr);
    EXPECT_EQ(voidLine->CheckNo.str(), "1042:1");
    EXPECT_EQ(voidLine->Voided, CashLine);
    EXPECT_EQ(voidLine->VoidText.str(), "Voids Check#: 1042");
    const data::GLTRANS::Record cash = company.line(CashLine);
    EXPECT_EQ(cash.Voided, voidLine->RecordID);
    EXPECT_EQ(cash.VoidText.str(), "Lost in the mail");
    // The row is stamped with the run's period; the journal number is kept.
    const data::APVOID::Record row = company.voidRow(1);
    EXPECT_EQ(row.Posted, 1);
    EXPECT_EQ(row.FiscalPeriod, 3);
    EXPECT_EQ(row.FPLabel.str(), company.globals().SELECTEDFPLABEL.str());
    EXPECT_EQ(company.lastJournalNo(), 11u);
}

// A reopened check goes back on the checking account of its payment rows, a full twelve
// characters kept, or on the company's AP checking account when they name none.
struct CheckingAccountCase {
    const char* name;
    const char* paymentAccount;
    const char* lineAccount;
};

class APCkVoidCheckingAccountTest : public APCkVoidCourseTest,
                                    public ::testing::WithParamInterface<CheckingAccountCase> {};

TEST_P(APCkVoidCheckingAccountTest, ReopensOnTheChecksAccount)
{
    company.addAccount("1000-200-300", "Payroll checking");
    company.addBalances("1000-200-300");
    company.addCheck(1, "1042", CashLine, "500.00", "R");
    company.addPayment(301, 42, CashLine, "1042", "500.00", "0", "0", GetParam().paymentAccount);
    company.markPaid(42, "500.00");
    expectCompletion();

    voidChecks();

    ASSERT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());
    const std::vector<data::GLTRANS::Record> lines = company.runLines();
    const data::GLTRANS::Record* voidLine = runLineNamed(lines, "Void Check");
    ASSERT_NE(voidLine, nullptr);
    EXPECT_EQ(voidLine->AccountNumber.str(), GetParam().lineAccount);
    EXPECT_EQ(voidLine->CreditDebit.str(), "D");
    EXPECT_EQ(voidLine->Amount, dec("500.00"));
    EXPECT_EQ(company.runNet(GetParam().lineAccount), dec("500.00"));
}

INSTANTIATE_TEST_SUITE_P(
    Accounts, APCkVoidCheckingAccountTest,
    ::testing::Values(CheckingAccountCase{"NoAccountTakesTheCompanys", "", "1000"},
                      CheckingAccountCase{"AFullLengthAccountIsKeptWhole", "1000-200-300", "1000-200-300"}),
    [](const ::testing::TestParamInfo<CheckingAccountCase>& param) { return std::string(param.param.name); });

// An invoice of another vendor than the check's is reported, and its payment reversed all the
// same.
TEST_F(APCkVoidCourseTest, AnInvoiceOfAnotherVendorIsReportedAndReopened)
{
    company.addInvoice(46, 502, "250.00");
    company.addCheck(1, "1042", CashLine, "250.00", "R");
    company.addPayment(304, 46, CashLine, "1042", "250.00");
    company.markPaid(46, "250.00");
    expectCompletion(true);

    voidChecks();

    ASSERT_EQ(company.globals().POSTTYPE, PostType::Committed) << ::testing::PrintToString(company.runLog());
    EXPECT_TRUE(logHas(company.runLog(), "API:VendorID,502 does not Vendor (501) - APChecKVoid62"))
        << ::testing::PrintToString(company.runLog());
    EXPECT_EQ(company.invoice(46).PayStatusFlag.str(), "O");
    EXPECT_EQ(company.runNet("1000"), dec("250.00"));
    EXPECT_TRUE(company.runNet().isZero());
}

// The check's amount in APVOID differs from what its payment rows paid, and its cash line has
// another amount: the void goes on with an error, and neither line points at the other.
TEST_F(APCkVoidCourseTest, AnAmountThatDiffersIsReportedAndLeavesTheCashLineUnmarked)
{
    addCheckOfTwoInvoices("R", "1500.00");
    expectCompletion(true);

    voidChecks();

    ASSERT_EQ(company.globals().POSTTYPE, PostType::Committed) << ::testing::PrintToString(company.runLog());
    const std::vector<std::string> log = company.runLog();
    EXPECT_TRUE(logHas(log, "Error: Ck# 1042 for ")) << ::testing::PrintToString(log);
    EXPECT_TRUE(logHas(log, "is on file as a different amount of")) << ::testing::PrintToString(log);
    EXPECT_EQ(company.line(CashLine).Voided, 0);
    const std::vector<data::GLTRANS::Record> lines = company.runLines();
    const data::GLTRANS::Record* voidLine = runLineNamed(lines, "Void Check");
    ASSERT_NE(voidLine, nullptr);
    EXPECT_EQ(voidLine->Voided, 0);
    EXPECT_EQ(voidLine->Amount, dec("1480.00"));
    EXPECT_TRUE(company.runNet().isZero());
}

// A payment row whose invoice is gone is reported and left alone: nothing is reversed for it, and
// the check's total found (0.00 here) is reported against the amount in APVOID.
TEST_F(APCkVoidCourseTest, APaymentOfAMissingInvoiceIsReportedAndNotReversed)
{
    company.addCheck(1, "1042", CashLine, "300.00", "R");
    company.addPayment(305, 77, CashLine, "1042", "300.00");
    expectCompletion(true);

    voidChecks();

    ASSERT_EQ(company.globals().POSTTYPE, PostType::Committed) << ::testing::PrintToString(company.runLog());
    const std::vector<std::string> log = company.runLog();
    EXPECT_TRUE(logHas(log, "missing InvoiceID=77 - APChecKVoid05")) << ::testing::PrintToString(log);
    EXPECT_TRUE(logHas(log, "is on file as a different amount of")) << ::testing::PrintToString(log);
    EXPECT_TRUE(paymentsWithCheckNo("1042:1").empty());
    EXPECT_TRUE(company.all<data::APHIST>().empty());
    const std::vector<data::GLTRANS::Record> lines = company.runLines();
    const data::GLTRANS::Record* voidLine = runLineNamed(lines, "Void Check");
    ASSERT_NE(voidLine, nullptr);
    EXPECT_EQ(voidLine->Amount, dec("0.00"));
    EXPECT_TRUE(company.runNet().isZero());
    EXPECT_EQ(company.voidRow(1).Posted, 1);
}

// A check whose cash line cannot be read keeps waiting in APVOID with an error: nothing of it is
// reversed, and the next check is voided all the same.
TEST_F(APCkVoidCourseTest, ACheckWhoseCashLineCannotBeReadKeepsWaiting)
{
    company.addVoidRow(1, "1041", 999, "500.00", "R");
    company.addPayment(301, 42, 999, "1041", "500.00");
    company.markPaid(42, "500.00", "0", "1041");
    company.addCheck(2, "1042", CashLine, "980.00", "R");
    company.addPayment(300, 40, CashLine, "1042", "980.00", "20.00");
    company.markPaid(40, "980.00", "20.00", "1042");
    expectCompletion(true);

    voidChecks();

    ASSERT_EQ(company.globals().POSTTYPE, PostType::Committed) << ::testing::PrintToString(company.runLog());
    EXPECT_TRUE(logHas(company.runLog(), "APChecKVoid61")) << ::testing::PrintToString(company.runLog());
    EXPECT_EQ(company.voidRow(1).Posted, 0);
    EXPECT_EQ(company.invoice(42).PayStatusFlag.str(), "P");
    EXPECT_TRUE(paymentsWithCheckNo("1041:1").empty());
    EXPECT_EQ(company.voidRow(2).Posted, 1);
    EXPECT_EQ(company.invoice(40).PayStatusFlag.str(), "O");
    EXPECT_EQ(company.runNet("1000"), dec("980.00"));
    EXPECT_TRUE(company.runNet().isZero());
}

// Mode 'V': the paid invoice is voided by a posted negative copy of itself, whose lines cancel
// the invoice's and whose reversing payment puts the check back on the bank.
TEST_F(APCkVoidCourseTest, VoidingTheInvoicesOfACheckPostsTheirVoidCopies)
{
    company.invoice(40); // the discount the vendor offered
    company.session().rec<data::APINV>().DISCOUNT = dec("20.00");
    ASSERT_EQ(company.session().access<data::APINV>().tryUpdate(), 0);
    company.addCheck(1, "1042", CashLine, "980.00", "V");
    company.addPayment(300, 40, CashLine, "1042", "980.00", "20.00");
    company.addLinePayment(700, 90, 300, "1042", "1000.00");
    company.markPaid(40, "980.00", "20.00", "1042");
    expectCompletion();

    voidChecks();

    ASSERT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());
    const data::APINV::Record voided = company.invoice(40);
    const data::APINV::Record copy = company.invoice(43);
    EXPECT_EQ(voided.Voided, 43);
    EXPECT_EQ(voided.VoidReason.str(), "Lost in the mail");
    EXPECT_EQ(voided.Payments, dec("980.00"));
    EXPECT_EQ(copy.Voided, 40);
    EXPECT_EQ(copy.VoidReason.str(), "Voids InvoiceID: 40");
    EXPECT_EQ(copy.ApprovedAmount, dec("-1000.00"));
    EXPECT_EQ(copy.DiscountTaken, dec("-20.00"));
    EXPECT_EQ(copy.CheckNo.str(), "1042:1");
    EXPECT_EQ(copy.PayStatusFlag.str(), "P");
    EXPECT_EQ(copy.DISCOUNT, dec("-20.00"));
    EXPECT_NE(copy.Posted, 0);
    // One reversing line of what the check paid on the line, with its line payment.
    std::vector<data::APDETAIL::Record> copyLines;
    for (const data::APDETAIL::Record& line : company.all<data::APDETAIL>())
        if (line.InvoiceID == 43u)
            copyLines.push_back(line);
    ASSERT_EQ(copyLines.size(), 1u);
    EXPECT_EQ(copyLines[0].Amount, dec("-1000.00"));
    const std::vector<data::APINVPMT::Record> reversals = paymentsWithCheckNo("1042:1");
    ASSERT_EQ(reversals.size(), 1u);
    EXPECT_EQ(reversals[0].InvoiceID, 43u);
    EXPECT_EQ(reversals[0].AMOUNTPAID, dec("-980.00"));
    EXPECT_EQ(reversals[0].POSTED, 1u); // posted with the copy
    bool linePaymentFound = false;
    for (const data::APDETPMT::Record& row : company.all<data::APDETPMT>())
        if (row.DetailID == static_cast<std::int32_t>(copyLines[0].DetailID)) {
            linePaymentFound = true;
            EXPECT_EQ(row.APIPID, static_cast<std::int32_t>(reversals[0].RecordID));
            EXPECT_EQ(row.Amount, dec("-1000.00"));
            EXPECT_EQ(row.CheckNo.str(), "1042:1");
        }
    EXPECT_TRUE(linePaymentFound);
    // The expense taken back, the check back on the bank, the discount given back; balanced.
    EXPECT_EQ(company.runNet("5100"), dec("-1000.00"));
    EXPECT_EQ(company.runNet("1000"), dec("980.00"));
    EXPECT_EQ(company.runNet("4000"), dec("20.00"));
    EXPECT_TRUE(company.runNet().isZero());
    // The copy's payment line is dated with the void, and points at the check's cash line.
    const std::vector<data::GLTRANS::Record> lines = company.runLines();
    const data::GLTRANS::Record* voidLine = runLineNamed(lines, "Void Check");
    ASSERT_NE(voidLine, nullptr);
    EXPECT_EQ(voidLine->TransDate, company.module.EFFECTIVEDATE);
    EXPECT_EQ(voidLine->Voided, CashLine);
    EXPECT_EQ(voidLine->AccountNumber.str(), "1000");
    // What the check paid leaves the vendor's paid-this-year total and its yearly history alike.
    EXPECT_EQ(company.all<data::APVENDOR>().front().PaidThisYear, dec("-980.00"));
    ASSERT_EQ(company.all<data::APHIST>().size(), 1u);
    EXPECT_EQ(Decimal(company.all<data::APHIST>().front().Amount), dec("-980.00"));
    EXPECT_EQ(company.line(CashLine).Voided, CashLine);
    EXPECT_EQ(company.voidRow(1).Posted, 1);
}

// Mode 'B': the same void copy, and the voided invoice back in the batch once, with its line,
// although the check paid it in two payment rows.
TEST_F(APCkVoidCourseTest, VoidingBackIntoABatchPutsEachInvoiceIntoTheBatchOnce)
{
    company.addCheck(1, "1042", CashLine, "500.00", "B");
    company.addPayment(301, 42, CashLine, "1042", "300.00");
    company.addPayment(302, 42, CashLine, "1042", "200.00");
    company.addLinePayment(701, 92, 301, "1042", "500.00");
    company.markPaid(42, "500.00", "0", "1042");
    expectCompletion();

    voidChecks(7);

    ASSERT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());
    const std::vector<data::APINVB::Record> batch = company.all<data::APINVB>();
    ASSERT_EQ(batch.size(), 1u);
    EXPECT_EQ(batch.front().BatchNo.str(), "7");
    EXPECT_EQ(company.all<data::APDETB>().size(), 1u);
    const data::APINV::Record copy = company.invoice(43);
    EXPECT_EQ(copy.ApprovedAmount, dec("-500.00"));
    EXPECT_EQ(paymentsWithCheckNo("1042:1").size(), 2u);
    EXPECT_EQ(company.runNet("5200"), dec("-500.00"));
    EXPECT_EQ(company.runNet("1000"), dec("500.00"));
    EXPECT_TRUE(company.runNet().isZero());
}

TEST_F(APCkVoidCourseTest, VoidingBackIntoABatchWithoutABatchStillVoidsTheInvoice)
{
    company.addCheck(1, "1042", CashLine, "500.00", "B");
    company.addPayment(301, 42, CashLine, "1042", "500.00");
    company.addLinePayment(701, 92, 301, "1042", "500.00");
    company.markPaid(42, "500.00", "0", "1042");
    expectCompletion(true);

    voidChecks(0);

    ASSERT_EQ(company.globals().POSTTYPE, PostType::Committed) << ::testing::PrintToString(company.runLog());
    EXPECT_TRUE(logHas(company.runLog(), "No batch assigned to Invoice, APChecKVoid47"));
    EXPECT_TRUE(company.all<data::APINVB>().empty());
    EXPECT_EQ(company.invoice(42).Voided, 43);
    EXPECT_TRUE(company.runNet().isZero());
}

// Whether the check paid the invoice's whole open amount is decided at cents: 1,000.10 paid and
// a discount of 0.20 settle 1,000.30, although their binary sum is not exactly that.
TEST_F(APCkVoidCourseTest, AWholePaymentIsRecognisedAtCents)
{
    data::APINV::Record& invoice = company.addInvoice(44, 501, "1000.30", "100.00");
    invoice.RetentionBillingsApplied = dec("0");
    ASSERT_EQ(company.session().access<data::APINV>().tryUpdate(), 0);
    company.addCheck(1, "1042", CashLine, "900.10", "V");
    company.addPayment(303, 44, CashLine, "1042", "900.10", "0.20");
    company.markPaid(44, "900.10", "0.20", "1042");
    expectCompletion(true); // the invoice has no line: the posting of its copy reports it

    voidChecks();

    ASSERT_EQ(company.globals().POSTTYPE, PostType::Committed) << ::testing::PrintToString(company.runLog());
    EXPECT_EQ(company.invoice(44).RetentionBillingsApplied, dec("100.00"));
    const data::APINV::Record copy = company.invoice(45);
    EXPECT_EQ(copy.RetentionBillingsApplied, dec("-100.00"));
    EXPECT_EQ(copy.RetentionPayments, dec("-100.00"));
    EXPECT_EQ(copy.ApprovedAmount, dec("-1000.30"));
}

TEST_F(APCkVoidCourseTest, WithNoCheckInAPVoidThereIsNothingToPost)
{
    company.port().expect("Nothing to post; selected batches are empty.", "OK");

    voidChecks();

    EXPECT_EQ(company.run->runState, RunState::NothingToPost);
    EXPECT_EQ(company.lastJournalNo(), 10u);
}

// Only checks voided already: no line, but the run goes through and keeps its journal number.
TEST_F(APCkVoidCourseTest, OnlyVoidedChecksWriteNoLineAndKeepTheJournalNumber)
{
    company.addCheck(1, "1042", CashLine, "500.00", "R");
    data::Table<data::APVOID>& voids = company.session().access<data::APVOID>();
    voids.rec().Posted = 1;
    ASSERT_EQ(voids.tryUpdate(), 0);
    expectCompletion();

    voidChecks();

    EXPECT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());
    EXPECT_TRUE(company.runLines().empty());
    EXPECT_EQ(company.lastJournalNo(), 11u);
}

// With the original-period option a 'V' check that paid an invoice posted in another period is
// reopened instead, with the reminder and the two warnings, and its reversing row filed like the
// payment.
TEST_F(APCkVoidCourseTest, AnInvoiceOfAnotherPeriodTurnsAVoidIntoAReopen)
{
    company.addCheck(1, "1042", CashLine, "500.00", "V");
    data::APINVPMT::Record& payment = company.addPayment(301, 42, CashLine, "1042", "500.00");
    payment.FPPaid = 3;
    payment.FPPaidLabel = "P03";
    ASSERT_EQ(company.session().access<data::APINVPMT>().tryUpdate(), 0);
    company.markPaid(42, "500.00", "0", "1042");
    company.module.VOIDORGFP = 1;
    company.port().expect("A/P Check voiding process is completed with", "Finish");

    voidChecks();

    ASSERT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());
    const std::vector<std::string> log = company.runLog();
    EXPECT_TRUE(logHas(log, "Posting to multiple fiscal periods is not allowed")) << ::testing::PrintToString(log);
    EXPECT_TRUE(logHas(log, "Failed on Invoice #42."));
    EXPECT_TRUE(logHas(log, "Check number 1042 has been voided to its original FP, and Invoice #42"));
    EXPECT_EQ(company.invoice(42).PayStatusFlag.str(), "O");
    EXPECT_EQ(company.invoice(42).Voided, 0);
    const std::vector<data::APINVPMT::Record> reversals = paymentsWithCheckNo("1042:1");
    ASSERT_EQ(reversals.size(), 1u);
    EXPECT_EQ(reversals[0].FPPaid, 3);
    EXPECT_EQ(reversals[0].PAIDDATE, testCheckDate());
    EXPECT_EQ(company.voidRow(1).VoidMode.str(), "V");
}

// An undone run, a preview and a cancelled run leave every table as it was.
struct RollbackCase {
    const char* name;
    std::uint8_t preview;
    const char* message;
    const char* button;
    int stopAtCheck;
};

class APCkVoidRollbackTest : public APCkVoidCourseTest, public ::testing::WithParamInterface<RollbackCase> {};

TEST_P(APCkVoidRollbackTest, LeavesEveryTableAsItWas)
{
    addCheckOfTwoInvoices("R");
    company.addCheck(2, "1043", CashLine + 1, "1000.00", "B");
    company.addPayment(303, 40, CashLine + 1, "1043", "1000.00");
    const std::vector<std::string> before = company.checkVoidTables();
    company.module.PreviewMode = GetParam().preview;
    company.stopAtCheck = GetParam().stopAtCheck;
    company.setFinishRight(2);
    if (GetParam().stopAtCheck != 0)
        company.port().expect("Do you wish to cancel the posting?", "Yes");
    company.port().expect(GetParam().message, GetParam().button);

    voidChecks(7);

    EXPECT_EQ(company.checkVoidTables(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, APCkVoidRollbackTest,
    ::testing::Values(RollbackCase{"Undo", 0, "A/P Check voiding process is completed", "Undo", 0},
                      RollbackCase{"Preview", 1, "A/P Check voiding preview is completed", "Undo", 0},
                      RollbackCase{"Cancel", 0, "A/P Check voiding process was halted", "OK", 1}),
    [](const ::testing::TestParamInfo<RollbackCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace corlane::cormisc::testing

namespace corlane::cormisc::testing {
namespace {

// A waiting check whose cash line is not in the journal is named with the line it could not
// find; when no waiting check can be voided the run stops with that, instead of ending as a
// run that posted nothing.
TEST_F(APCkVoidCourseTest, ACheckWhoseCashLineIsUnknownAloneStopsTheRunAndIsNamed)
{
    company.addVoidRow(1, "1041", 999, "500.00", "R");
    company.addPayment(301, 42, 999, "1041", "500.00");
    company.markPaid(42, "500.00", "0", "1041");
    company.port().expect("Check# 1041: its cash line GLT:RecordID=999 was not found.|", "OK");

    voidChecks();

    EXPECT_EQ(company.run->runState, RunState::Stopped) << ::testing::PrintToString(company.runLog());
    ASSERT_FALSE(company.port().shown().empty());
    EXPECT_EQ(company.port().shown().back().text,
              "Check# 1041: its cash line GLT:RecordID=999 was not found.|A/P Check voiding process was halted.");
    EXPECT_TRUE(logHas(company.runLog(), "APChecKVoid61 - Check# 1041, cash line GLT:RecordID=999 not found"))
        << ::testing::PrintToString(company.runLog());
    EXPECT_EQ(company.voidRow(1).Posted, 0);
}

} // namespace
} // namespace corlane::cormisc::testing
