// The AR invoice posting run as the engine runs it: a batch of billings moved and posted under
// one balanced journal, with new invoice ids above every id in use, the job and its billing
// header, the retention settled, the batch stamped and the journal number stored; a batch number
// read as a number; nothing to post; a cancel, Undo and Preview leaving every table as it was.

#include "ARPostCompany.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

constexpr const char* ARCompleted = "Accounts Receivable posting process is completed.";

// Batches 1 and 2, and in batch 2 the progress billing 7 of job 100 (its billing header waiting)
// and the retention billing 8 of the earlier posted invoice 30, whose 500.00 of retention it
// bills.
void addBillingsBatch(ARPostCompany& company)
{
    company.setJobIncome("100", "4200");
    company.addBatch(1);
    company.addBatch(2);
    // An earlier posted invoice 30 whose retention of 500.00 a batch billing bills.
    ARTestInvoice earlier;
    earlier.id = 30;
    earlier.type = 2;
    earlier.amount = "5000.00";
    earlier.retention = "500.00";
    company.loadInvoice(earlier);
    data::ARINV::Record& posted = company.session().rec<data::ARINV>();
    posted.Posted = 1;
    posted.RetentionBillingInBatch = dec("500.00");
    ASSERT_EQ(company.session().access<data::ARINV>().tryInsert(), 0);
    // Batch 2: progress billing 7 of job 100 and retention billing 8 of invoice 30.
    ARTestInvoice progress;
    progress.id = 7;
    progress.type = 2;
    progress.amount = "1000.00";
    progress.retention = "100.00";
    progress.tax1 = "50.00";
    company.addBatchInvoice(progress, "2");
    ARTestInvoice retention;
    retention.id = 8;
    retention.type = 3;
    retention.amount = "500.00";
    company.addBatchInvoice(retention, "2");
    company.addBatchRetention(8, "500.00", 30);
    company.addBillingHeader(1, "100", 0, 7);
}

class ARPostRunTest : public ::testing::Test {
protected:
    ARPostRunTest() { addBillingsBatch(company); }

    data::ARINV::Record postedInvoice(std::uint32_t id)
    {
        data::Table<data::ARINVALIAS>& invoices = company.session().access<data::ARINVALIAS>();
        invoices.clear();
        invoices.rec().InvoiceID = id;
        EXPECT_EQ(invoices.tryFetch(data::ARINVALIAS::KeyInvoiceID), 0) << id;
        return invoices.rec();
    }

    ARPostCompany company;
};

TEST_F(ARPostRunTest, BatchOfBillingsPostsUnderOneBalancedJournal)
{
    company.tag(2);
    company.port().expect(ARCompleted, "Finish");

    company.post();

    ASSERT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());
    // New ids above the highest in use, in the batch's file order.
    const data::ARINV::Record progress = postedInvoice(31);
    const data::ARINV::Record retention = postedInvoice(32);
    EXPECT_EQ(progress.InvoiceNo.clip(), "B-7");
    EXPECT_EQ(retention.InvoiceNo.clip(), "B-8");
    for (const data::ARINV::Record& invoice : {progress, retention}) {
        EXPECT_EQ(invoice.FPPosted, 3);
        EXPECT_EQ(invoice.POSTEDJOURNALNO, 11);
        EXPECT_NE(invoice.Posted, 0);
    }
    EXPECT_TRUE(company.tableRowsOf(data::ARINVB::def()).empty());
    EXPECT_TRUE(company.tableRowsOf(data::ARRETRECB::def()).empty());

    // One journal, balanced, and GLBAL holding exactly its lines.
    const std::vector<data::GLTRANS::Record> lines = company.ledgerLines();
    ASSERT_FALSE(lines.empty());
    Decimal balance;
    std::map<std::string, Decimal> perAccount;
    for (const data::GLTRANS::Record& line : lines) {
        EXPECT_EQ(Decimal(line.JournalNo), Decimal(11));
        const Decimal amount = line.CreditDebit.clip() == "D" ? Decimal(line.Amount) : -Decimal(line.Amount);
        balance += amount;
        perAccount[std::string(line.AccountNumber.clip())] += amount;
    }
    EXPECT_TRUE(balance.isZero());
    for (const auto& [account, amount] : perAccount)
        EXPECT_EQ(Decimal(company.balance(account.c_str(), 3).Balance), amount) << account;
    EXPECT_EQ(company.ledgerSummary(),
              (std::vector<std::string>{"4200 C 1000.00 S/J", "1150 C 500.00 S/J", "2150 C 50.00 S/J",
                                        "1150 D 100.00 S/J", "1100 D 950.00 S/J", "1100 D 500.00 S/J"}));

    // The job, its billing header, the retention billed on invoice 30, the batch and the setup.
    const data::JCHEADER::Record job = company.job("100");
    EXPECT_EQ(Decimal(job.Billed), dec("1000.00"));
    EXPECT_EQ(Decimal(job.Retained), dec("100.00"));
    EXPECT_EQ(Decimal(job.RetentionReconciled), dec("500.00"));
    const data::JCBILLHD::Record header = company.billingHeader(1);
    EXPECT_EQ(header.Posted, 1);
    EXPECT_EQ(header.InvoiceID, 31);
    const data::ARINV::Record billed = postedInvoice(30);
    EXPECT_EQ(Decimal(billed.RetentionBillingsApplied), dec("500.00"));
    EXPECT_TRUE(Decimal(billed.RetentionBillingInBatch).isZero());
    data::Table<data::ARBATCH>& batches = company.session().access<data::ARBATCH>();
    batches.clear();
    batches.rec().BatchID = 2;
    ASSERT_EQ(batches.tryFetch(data::ARBATCH::KeyBatchID), 0);
    EXPECT_EQ(batches.rec().PostedDate, makeDate(11, 5, 2024));
    EXPECT_EQ(company.lastJournalNo(), 11U);
    EXPECT_EQ(company.globals().POSTTYPE, PostType::Committed);
}

TEST_F(ARPostRunTest, BatchNumberOfABatchInvoiceIsReadAsANumber)
{
    ARTestInvoice billing;
    billing.id = 9;
    billing.type = 2;
    billing.amount = "40.00";
    company.addBatchInvoice(billing, "01");
    ARTestInvoice other;
    other.id = 10;
    other.type = 2;
    other.amount = "60.00";
    company.addBatchInvoice(other, "1A");
    company.tag(1);
    company.port().expect(ARCompleted, "Finish");

    company.post();

    EXPECT_EQ(postedInvoice(31).InvoiceNo.clip(), "B-9");
    EXPECT_EQ(company.tableRowsOf(data::ARINVB::def()).size(), 3U); // 7 and 8 of batch 2, and 10
}

TEST_F(ARPostRunTest, TaggedBatchesWithoutInvoicesEndWithNothingToPostAndNoJournalNumber)
{
    company.tag(1);
    company.port().expect("Nothing to post; selected batches are empty.", "OK");

    company.post();

    EXPECT_EQ(company.run->runState, RunState::NothingToPost);
    EXPECT_EQ(company.lastJournalNo(), 10U);
    EXPECT_TRUE(company.ledgerLines().empty());
}

TEST_F(ARPostRunTest, LinesOfAMissingInvoiceRaiseTheNewIdsAboveThemWithOneWarning)
{
    data::Table<data::ARDETAIL>& lines = company.session().access<data::ARDETAIL>();
    lines.clear();
    lines.rec().DetailID = 70;
    lines.rec().InvoiceID = 44;
    lines.rec().SequenceNo = 5;
    ASSERT_EQ(lines.tryInsert(), 0);
    company.tag(2);
    company.port().expect("Accounts Receivable posting process is completed with a Warning.", "Finish");

    company.post();

    const std::vector<std::string> log = company.runLog();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& line) {
                                return line.find("Warning: Some ARdetail records exist without ARInv records! New "
                                                 "InvoiceID=45, ARInvPosting50") != std::string::npos;
                            }),
              1);
    EXPECT_EQ(postedInvoice(45).InvoiceNo.clip(), "B-7");
}

TEST_F(ARPostRunTest, CancelUndoAndPreviewLeaveEveryTableAsItWas)
{
    struct Case {
        const char* name;
        int stopAtCheck;
        std::uint8_t preview;
        std::vector<std::pair<const char*, const char*>> answers;
    };
    for (const Case& c :
         {Case{"cancel", 1, 0,
               {{"Do you wish to cancel the posting?", "Yes"}, {"Accounts Receivable posting process was halted.", "OK"}}},
          Case{"undo", 0, 0, {{ARCompleted, "Undo"}}},
          Case{"preview", 0, 1, {{"Accounts Receivable posting preview is completed.", "Undo"}}}}) {
        ARPostCompany posting;
        addBillingsBatch(posting);
        posting.tag(2);
        const std::vector<std::string> before = posting.postingTables();
        posting.stopAtCheck = c.stopAtCheck;
        posting.module.PreviewMode = c.preview;
        for (const auto& [question, answer] : c.answers)
            posting.port().expect(question, answer);

        posting.post();

        EXPECT_EQ(posting.postingTables(), before) << c.name;
        EXPECT_EQ(posting.globals().POSTTYPE, PostType::NotCommitted) << c.name;
    }
}

} // namespace
} // namespace corlane::cormisc::testing
