// ARInvoicePost on retention and progress billings: the ledger lines, the receivable (or cash)
// queued per account, the run totals and the job's billing figures, prepaid or not, posted or
// voided; the income account a progress billing falls back to; the billing header that an
// invoice marks per posting type.

#include "ARPostCompany.h"

#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/receivables/ARInvoicePost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// An empty queue gives no text at all, and each entry ends in a semicolon, so joined queues stay
// readable.
std::string queueText(const char* name, const std::vector<ARAccountAmount>& queue)
{
    std::string text;
    for (const ARAccountAmount& entry : queue)
        text += std::string(name) + " " + std::string(entry.account.clip()) + " " + entry.amount.toString(2) + ";";
    return text;
}

// Joins the queues in a fixed order. Since every entry appears with its queue's name, an expected
// text that mentions only "progress" also demands that the other four are empty.
std::string allQueues(const ReceivablesWork& work)
{
    return queueText("check", work.ARcheckQue) + queueText("prepaid", work.ARPrePaidQue) +
           queueText("invoice", work.ARInvoiceQue) + queueText("progress", work.ARProgressQue) +
           queueText("retention", work.ARRetentionQue);
}

// One billing with everything it should leave behind. The job figures are final values, and they
// equal the effect of the one billing because job 100 starts at zero.
struct HeaderCase {
    const char* name;
    ARTestInvoice invoice;
    std::uint8_t postType;
    std::vector<std::string> lines;   // account, side, amount, journal
    std::string queues;
    const char* retentionTotal;
    // The job's figures afterwards: billed, retained, received, retention reconciled, tax billed,
    // tax received.
    std::vector<const char*> job;
};

// Both variants carry 50.00 of tax and 20.00 of freight; the prepaid one splits the tax 30.00 and
// 20.00 to show that both tax fields count. With 1000.00 and 100.00 retention, the customer owes
// 1000.00 + 50.00 + 20.00 - 100.00 = 970.00.
ARTestInvoice progress(std::uint8_t prepaid, const char* amount, const char* retention)
{
    ARTestInvoice invoice;
    invoice.type = 2;
    invoice.prepaid = prepaid;
    invoice.amount = amount;
    invoice.retention = retention;
    invoice.tax1 = prepaid ? "30.00" : "50.00";
    invoice.tax2 = prepaid ? "20.00" : "0";
    invoice.freight = "20.00";
    invoice.checkNo = prepaid ? "5521" : "";
    return invoice;
}

// Bills 300.00 of retention held earlier plus 10.00 tax. Only the 300.00 relieves 1150; the full
// 310.00 goes to the receivable or to cash.
ARTestInvoice retentionBilling(std::uint8_t prepaid, const char* cashAccount)
{
    ARTestInvoice invoice;
    invoice.type = 3;
    invoice.prepaid = prepaid;
    invoice.amount = "300.00";
    invoice.tax1 = "10.00";
    invoice.cashAccount = cashAccount;
    invoice.checkNo = prepaid ? "5522" : "";
    return invoice;
}

// Takes the invoice by value and returns the changed copy, so calls can be nested inside the case
// table.
ARTestInvoice withARAccount(ARTestInvoice invoice, const char* account)
{
    invoice.arAccount = account;
    return invoice;
}

// Writes fixed amounts instead of flipping signs, so it fits only progress(0, "1000.00",
// "100.00"). Change both together, or the void no longer mirrors the billing.
ARTestInvoice negated(ARTestInvoice invoice)
{
    invoice.amount = "-1000.00";
    invoice.retention = "-100.00";
    invoice.tax1 = "-50.00";
    invoice.freight = "-20.00";
    invoice.voidsInvoiceId = 40;
    return invoice;
}

class ARPostInvoiceTest : public ::testing::TestWithParam<HeaderCase> {
protected:
    ARPostCompany company;
};

// Calls ARInvoicePost alone, without the closing step. The receivable, cash, tax and freight are
// therefore still in the work area and not in the ledger.
TEST_P(ARPostInvoiceTest, PostsTheHeaderLinesQueuesAndJobFigures)
{
    const HeaderCase& c = GetParam();
    // The posting type is set before the call because the void case depends on it; the constructor
    // leaves it at invoice posting.
    company.globals().POSTTYPE = c.postType;
    company.loadInvoice(c.invoice);

    EXPECT_EQ(ARInvoicePost(*company.run, company.work), 0);

    EXPECT_EQ(company.ledgerSummary(), c.lines);
    EXPECT_EQ(allQueues(company.work), c.queues);
    EXPECT_EQ(company.work.retentionTotal, dec(c.retentionTotal));
    const data::JCHEADER::Record job = company.job("100");
    // Stops here if a case lists too few figures, since the lines below index up to 5.
    ASSERT_EQ(c.job.size(), 6U);
    EXPECT_EQ(Decimal(job.Billed), dec(c.job[0]));
    EXPECT_EQ(Decimal(job.Retained), dec(c.job[1]));
    EXPECT_EQ(Decimal(job.Received), dec(c.job[2]));
    EXPECT_EQ(Decimal(job.RetentionReconciled), dec(c.job[3]));
    EXPECT_EQ(Decimal(job.TaxBilled), dec(c.job[4]));
    EXPECT_EQ(Decimal(job.TaxReceived), dec(c.job[5]));
    // Every line the routine wrote counts in the running balance: credits lower it.
    Decimal balance;
    // For ProgressOnAccount this gives -1000.00. The invoice evens out once the rest is posted:
    // credits of 1000.00, 50.00 tax and 20.00 freight against debits of 970.00 receivable and
    // 100.00 retention.
    for (const data::GLTRANS::Record& line : company.ledgerLines())
        balance += line.CreditDebit.clip() == "D" ? Decimal(line.Amount) : -Decimal(line.Amount);
    EXPECT_EQ(company.run->OutOfBalance.value(), balance);
}

// In the void case the income credit of -1000.00 is written as a debit of 1000.00, while queues,
// totals and job figures keep their minus sign. In the prepaid progress case the 900.00 queued as
// prepaid will be debited to 1110 and cancels the receipt credit already written there.
INSTANTIATE_TEST_SUITE_P(
    Cases, ARPostInvoiceTest,
    ::testing::Values(
        // The job has no income account of its own: the company's job income takes the billing.
        HeaderCase{"ProgressOnAccount", progress(0, "1000.00", "100.00"), PostType::ARInvoices,
                   {"4200 C 1000.00 S/J"}, "progress 1100 970.00;", "100.00",
                   {"1000.00", "100.00", "0", "0", "50.00", "0"}},
        // Prepaid: the cash receives amount + charges - retention, the receipt line clears the
        // receivable of amount - retention on the invoice's own A/R account.
        HeaderCase{"ProgressPrepaid", withARAccount(progress(1, "1000.00", "100.00"), "1110"), PostType::ARInvoices,
                   {"4200 C 1000.00 S/J", "1110 C 900.00 C/R"}, "check 1010 970.00;prepaid 1110 900.00;", "100.00",
                   {"1000.00", "100.00", "900.00", "0", "50.00", "50.00"}},
        HeaderCase{"RetentionOnAccount", retentionBilling(0, ""), PostType::ARInvoices, {"1150 C 300.00 S/J"},
                   "retention 1100 310.00;", "0", {"0", "0", "0", "300.00", "10.00", "0"}},
        HeaderCase{"RetentionPrepaid", retentionBilling(1, "1020"), PostType::ARInvoices, {"1150 C 300.00 S/J"},
                   "check 1020 310.00;", "0", {"0", "0", "300.00", "300.00", "10.00", "10.00"}},
        // The reversing copy of a progress billing takes everything back with the same steps.
        HeaderCase{"ProgressVoided", negated(progress(0, "1000.00", "100.00")), PostType::ARInvoiceVoid,
                   {"4200 D 1000.00 S/J"}, "progress 1100 -970.00;", "-100.00",
                   {"-1000.00", "-100.00", "0", "0", "-50.00", "0"}}),
    [](const ::testing::TestParamInfo<HeaderCase>& param) { return std::string(param.param.name); });

// A prepaid progress billing writes two lines, and only the income line is tied to the invoice;
// the receipt line has invoice id 0.
TEST(ARPostInvoiceLines, HeaderLinesCarryTheInvoiceJobCustomerAndCheck)
{
    ARPostCompany company;
    ARTestInvoice row = progress(1, "500.00", "0");
    company.loadInvoice(row);

    ASSERT_EQ(ARInvoicePost(*company.run, company.work), 0);

    const std::vector<data::GLTRANS::Record> lines = company.ledgerLines();
    ASSERT_EQ(lines.size(), 2U);
    const data::GLTRANS::Record& income = lines[0];
    EXPECT_EQ(income.RecordID, 1);
    EXPECT_EQ(Decimal(income.LineNo), Decimal(1));
    EXPECT_EQ(Decimal(income.JournalNo), Decimal(ARJournal));
    // The invoice's own description comes first, followed by the kind of billing.
    EXPECT_EQ(income.Description.clip(), "Phase 2 billing Progress Billing");
    EXPECT_EQ(income.ARInvoiceID, 41);
    EXPECT_EQ(income.CustomerID, static_cast<std::int32_t>(ARCustomerId));
    EXPECT_EQ(income.CheckNo.clip(), "5521");
    EXPECT_EQ(income.SubsidiaryID.clip(), "J");
    // Job and cost code share one field, with the job padded by spaces in front of the cost code.
    // The spaces are part of the value, so a change of width would fail here.
    EXPECT_EQ(income.SubsidiaryCode.str(), "100       01-100");
    EXPECT_EQ(income.TransDate, makeDate(11, 2, 2024));
    EXPECT_EQ(Decimal(income.FiscalPeriod), Decimal(3));
    const data::GLTRANS::Record& receipt = lines[1];
    EXPECT_EQ(receipt.Description.clip(), "Progress Billing (Receipt)");
    EXPECT_EQ(receipt.ARInvoiceID, 0);
    // This invoice names no A/R account, so the receipt clears the setup's 1100.
    EXPECT_EQ(receipt.AccountNumber.clip(), "1100");
    // A line with an AR invoice id marks the receivables integrity test.
    EXPECT_EQ(company.setup().DataIntegrityTests & 2U, 2U);
}

// An account is used only if the ledger has it: 8888 is skipped and the job's 4250 is taken. 4100
// on job 300 shows the invoice's own account winning over the job's. Only the last resort, the
// company's 4200, is logged.
TEST(ARPostInvoiceIncome, ProgressBillingFallsBackFromItsOwnToTheJobsToTheCompanysAccount)
{
    struct Case {
        const char* job;
        const char* ownAccount;
        const char* posted;
        bool logged;
    };
    for (const Case& c : {Case{"300", "4100", "4100", false}, Case{"300", "", "4250", false},
                          Case{"300", "8888", "4250", false}, Case{"100", "", "4200", true},
                          // A job that does not exist never lends another job's income account.
                          Case{"777", "", "4200", true}}) {
        // A new company for each case keeps ledger lines and log entries of one case out of the
        // next.
        ARPostCompany company;
        ARTestInvoice row = progress(0, "100.00", "0");
        row.job = c.job;
        row.progressIncome = c.ownAccount;
        // The job read before the billing is job 300, whose account must not serve job 777.
        company.job("300");
        company.loadInvoice(row);

        ASSERT_EQ(ARInvoicePost(*company.run, company.work), 0);

        const std::vector<data::GLTRANS::Record> lines = company.ledgerLines();
        ASSERT_EQ(lines.size(), 1U) << c.job << c.ownAccount;
        EXPECT_EQ(lines[0].AccountNumber.clip(), c.posted) << c.job << c.ownAccount;
        const std::vector<std::string> log = company.runLog();
        const bool logged = std::any_of(log.begin(), log.end(), [](const std::string& line) {
            // Both fragments must be in the same log line: the first reports the account that
            // could not be read, the second the account used instead.
            return line.find("GLMaster Read Error0, Missing (") != std::string::npos &&
                   line.find("- Used: SYS:JobIncome,4200") != std::string::npos;
        });
        EXPECT_EQ(logged, c.logged) << c.job << c.ownAccount;
    }
}

// A header is marked only if its job matches too: header 1 has the same invoice 9 but belongs to
// job 300 and stays as it was. A void looks for the header posted with the voided invoice instead
// and resets it.
TEST(ARPostBillingHeader, MarksTheFirstMatchingHeaderOfThePostingType)
{
    struct Case {
        const char* name;
        std::uint8_t postType;
        int intoBatch;            // DECIMALVARIABLE of a void
        std::int32_t compareWith; // batch invoice id or receipt link id
        std::vector<std::string> after; // headers 1 to 4: posted/invoice
    };
    // Headers: 1 another job's, 2 and 3 both wait for batch invoice 9 (only the first is marked),
    // 4 posted with invoice 40.
    for (const Case& c :
         {Case{"invoice posting", PostType::ARInvoices, 0, 9, {"0/9", "1/41", "0/9", "1/40"}},
          Case{"receipt posting", PostType::ARReceipts, 0, 9, {"0/9", "1/41", "0/9", "1/40"}},
          Case{"void", PostType::ARInvoiceVoid, 0, 0, {"0/9", "0/9", "0/9", "0/0"}},
          Case{"void into batch", PostType::ARInvoiceVoid, 2, 0, {"0/9", "0/9", "0/9", "0/77"}},
          Case{"other posting", PostType::CashSales, 0, 9, {"0/9", "0/9", "0/9", "1/40"}}}) {
        ARPostCompany company;
        company.addBillingHeader(1, "300", 0, 9);
        company.addBillingHeader(2, "100", 0, 9);
        company.addBillingHeader(3, "100", 0, 9);
        company.addBillingHeader(4, "100", 1, 40);
        company.globals().POSTTYPE = c.postType;
        company.globals().DECIMALVARIABLE = Decimal(c.intoBatch);
        // Only the buffer is set and no batch row is stored. A void into a batch puts this 77 on
        // the released header, where a plain void puts 0.
        company.session().rec<data::ARINVB>().InvoiceID = 77;
        // Both fields get the same number, so the invoice and receipt cases can share one column
        // although each posting type has its own field.
        company.work.batchInvoiceId = c.compareWith;
        company.work.receiptLinkId = c.compareWith;
        ARTestInvoice row = progress(0, "100.00", "0");
        // Set in every case. That header 4 stays at 1/40 outside the voids shows that the field
        // counts only when voiding.
        row.voidsInvoiceId = 40;
        company.loadInvoice(row);
        const char* const tags[3] = {") T1", ") T2", ") T3"};

        UpdateBillingHeader(*company.run, company.work, tags);

        std::vector<std::string> after;
        for (std::int32_t id = 1; id <= 4; ++id) {
            const data::JCBILLHD::Record header = company.billingHeader(id);
            after.push_back(std::to_string(header.Posted) + "/" + std::to_string(header.InvoiceID));
        }
        EXPECT_EQ(after, c.after) << c.name;
    }
}

// Profit goes to fields of the work area and not to a queue. They hold one invoice at a time, so
// the profit line has to be made before the next invoice is posted.
TEST(ARPostInvoiceProfit, KeepsTheProfitAndItsDescriptionForTheProfitLine)
{
    ARPostCompany company;
    ARTestInvoice row = retentionBilling(0, "");
    row.profit = "75.50";
    // The description uses the first ten characters of this name, "Harbor Bui", so the test sets
    // the buffer itself and does not rely on what earlier calls left there.
    company.session().rec<data::ARCUST>().CustomerName = "Harbor Builders Incorporated";
    company.loadInvoice(row);

    ASSERT_EQ(ARInvoicePost(*company.run, company.work), 0);

    EXPECT_EQ(company.work.profitAmount, dec("75.50"));
    EXPECT_EQ(company.work.profitDescription.clip(), "A/R Posting: Profit (#R-41) - Harbor Bui (701) -11/02/24");
    EXPECT_EQ(company.work.profitInvoiceId, 41);
    EXPECT_EQ(company.work.profitJob.clip(), "100");

    // The next invoice without profit clears what the last one kept.
    row.profit = "0";
    // A new id makes this a second invoice in the same run and work area, which is what would
    // expose values left over from the first.
    row.id = 42;
    company.loadInvoice(row);
    ASSERT_EQ(ARInvoicePost(*company.run, company.work), 0);
    EXPECT_TRUE(company.work.profitAmount.isZero());
    EXPECT_TRUE(company.work.profitDescription.empty());
}

// A failed insert is logged and the routine still returns 0, so the balance checks are the only
// proof that the lost line was not counted.
TEST(ARPostInvoiceLines, ALineThatCannotBeAddedCountsNeitherInTheBalanceNorInGLBAL)
{
    ARPostCompany company;
    // The ledger already holds record id 1 from elsewhere: the line's insert fails.
    company.addHistoryLine(1, 5, "4100", "C", "12.00");
    // Sets the run's last id back to 0 so that the next line takes id 1 and collides with the
    // history line.
    company.run->GLTransRecordID = 0;
    PrimeGLTrans(*company.run);
    company.run->JournalNo = Decimal(ARJournal);
    // The buffer was primed before the run's journal number was set, so the number is put into the
    // buffer as well.
    company.session().rec<data::GLTRANS>().JournalNo = Decimal(ARJournal);
    const data::GLBAL::Record before = company.balance("1150", 3);
    company.loadInvoice(retentionBilling(0, ""));

    ASSERT_EQ(ARInvoicePost(*company.run, company.work), 0);

    EXPECT_TRUE(company.run->OutOfBalance.value().isZero());
    // Balance changes wait in the run until they are written. Without this step GLBAL would look
    // unchanged even if the failed line had been counted.
    ASSERT_EQ(WritePendingBalances(*company.run), 0);
    const data::GLBAL::Record after = company.balance("1150", 3);
    EXPECT_EQ(Decimal(after.Balance), Decimal(before.Balance));
    const std::vector<std::string> log = company.runLog();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.find("GLTrans Write Error") != std::string::npos &&
               line.find(", ARInvoicePost02") != std::string::npos;
    }));
}

} // namespace
} // namespace corlane::cormisc::testing
