// The AP invoice void run as the posting engine runs it: reversing invoices posted, voided
// invoices settled, put back into a batch, refused when voided already, and nothing left behind
// by an undone run or a preview.

#include "APVoidCompany.h"

#include "cordata/tables/APHIST.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOST.h"
#include "cormisc/posting/sources/payables/APVoid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// The completion question, with or without the warnings of reports not yet available.
constexpr const char* Completed = "Accounts Payable voiding process is completed";

class APVoidCourseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        company.globals().POSTTYPE = PostType::APInvoiceVoid;
        company.globals().GLTRANSDESC = "Wrong vendor";
        // A posted trade invoice of 1,000.00 on two expense lines.
        company.addInvoice(40, 501, "1000.00");
        company.addLine(90, 40, "600.00", "5100");
        company.addLine(91, 40, "400.00", "5200");
        company.addNote("APInv", 40);
    }

    void voidInvoice(std::int32_t invoiceId, std::int32_t batchNo = 0)
    {
        company.globals().TAGQUE.free();
        company.tag(invoiceId);
        company.globals().DECIMALVARIABLE = Decimal(batchNo);
        company.runSource(APVoid);
    }

    // Every table the void may change, one text per row.
    std::vector<std::string> voidTables()
    {
        return company.dumpTables({&data::APINV::def(), &data::APDETAIL::def(), &data::APINVB::def(),
                                   &data::APDETB::def(), &data::APINVPMT::def(), &data::APHIST::def(),
                                   &data::NOTES::def(), &data::GLTRANS::def(), &data::GLBAL::def(),
                                   &data::SYSTEMS::def(), &data::JCCOST::def(), &data::GLAMORT::def(),
                                   &data::GLLOAN::def()});
    }

    Decimal journalBalance()
    {
        Decimal balance;
        for (const data::GLTRANS::Record& line : company.journalLines())
            balance += line.CreditDebit.str() == "D" ? Decimal(line.Amount) : -Decimal(line.Amount);
        return balance;
    }

    APVoidCompany company;
};

TEST_F(APVoidCourseTest, VoidingBackIntoABatchPostsTheReversalAndSettlesBothInvoices)
{
    company.port().expect(Completed, "Finish");

    voidInvoice(40, 7);

    ASSERT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());
    const data::APINV::Record voided = company.invoice(40);
    const data::APINV::Record reversing = company.invoice(41);
    EXPECT_NE(reversing.Posted, 0);
    EXPECT_EQ(reversing.ApprovedAmount, dec("-1000.00"));
    EXPECT_EQ(voided.Voided, 41);
    EXPECT_EQ(reversing.Voided, 40);
    EXPECT_EQ(voided.VoidReason.str(), "Wrong vendor");
    EXPECT_EQ(voided.PayStatusFlag.str(), "P");
    EXPECT_EQ(reversing.PayStatusFlag.str(), "P");
    // The reversal's lines credit the expenses and debit the payables, in one balanced journal.
    const std::vector<data::GLTRANS::Record> lines = company.journalLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(journalBalance().isZero());
    Decimal expenses;
    for (const data::GLTRANS::Record& line : lines)
        if (line.AccountNumber.str() == "5100" || line.AccountNumber.str() == "5200")
            expenses += line.CreditDebit.str() == "C" ? Decimal(line.Amount) : -Decimal(line.Amount);
    EXPECT_EQ(expenses, dec("1000.00"));
    // Back in batch 7, with both lines and the note.
    const std::vector<data::APINVB::Record> batch = company.all<data::APINVB>();
    ASSERT_EQ(batch.size(), 1u);
    EXPECT_EQ(batch.front().BatchNo.str(), "7");
    EXPECT_EQ(company.all<data::APDETB>().size(), 2u);
    EXPECT_EQ(company.all<data::NOTES>().front().Filename.str(), "APInvB");
    EXPECT_EQ(company.all<data::APINVPMT>().size(), 2u);
}

TEST_F(APVoidCourseTest, ASecondVoidOfTheSameInvoiceIsRefusedAndPostsNothing)
{
    company.port().expect(Completed, "Finish");
    voidInvoice(40);
    ASSERT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());
    const std::vector<std::string> afterFirst = voidTables();

    company.port().expect("Nothing to post; selected batches are empty.", "OK");
    voidInvoice(40);

    EXPECT_EQ(company.run->runState, RunState::NothingToPost);
    const std::vector<std::string> log = company.runLog();
    ASSERT_GE(log.size(), 2u);
    EXPECT_NE(log[1].find("Invoice ID: 40 (INV-40) is voided already by Invoice ID: 41, APVoid54"),
              std::string::npos)
        << ::testing::PrintToString(log);
    EXPECT_EQ(voidTables(), afterFirst);
}

TEST_F(APVoidCourseTest, VoidingTheReversingInvoiceIsRefused)
{
    company.port().expect(Completed, "Finish");
    voidInvoice(40);
    ASSERT_EQ(company.run->runState, RunState::WentThrough);

    company.port().expect("Nothing to post; selected batches are empty.", "OK");
    voidInvoice(41);

    EXPECT_EQ(company.run->runState, RunState::NothingToPost);
    EXPECT_EQ(company.all<data::APINV>().size(), 2u);
}

// An undone run and a preview leave every table as it was: no reversing invoice, batch row,
// payment row or journal line stays behind.
TEST_F(APVoidCourseTest, AnUndoneRunLeavesTheTablesAsTheyWere)
{
    const std::vector<std::string> before = voidTables();
    company.port().expect(Completed, "Undo");

    voidInvoice(40, 7);

    EXPECT_EQ(voidTables(), before);
}

TEST_F(APVoidCourseTest, APreviewLeavesTheTablesAsTheyWere)
{
    const std::vector<std::string> before = voidTables();
    company.module.PreviewMode = 1;
    company.port().expect("Accounts Payable voiding preview is completed.", "Undo");

    voidInvoice(40, 7);

    EXPECT_EQ(voidTables(), before);
}

TEST_F(APVoidCourseTest, CancellingTheRunLeavesTheTablesAsTheyWere)
{
    const std::vector<std::string> before = voidTables();
    company.stopAtCheck = 1;
    company.port()
        .expect("Do you wish to cancel the posting?", "Yes")
        .expect("Accounts Payable voiding process was halted", "OK");

    voidInvoice(40, 7);

    EXPECT_EQ(company.run->runState, RunState::Stopped);
    EXPECT_EQ(voidTables(), before);
}

// With the original-period option the whole reversal, its closing lines included, goes into the
// period of the invoice's own GL lines; the period chosen for the run is the caller's again
// afterwards.
TEST_F(APVoidCourseTest, AVoidInTheOriginalPeriodPutsEveryLineInTheInvoicesPeriod)
{
    company.addHistoryLine(500, 7, "5100", "D", "600.00");
    data::Table<data::GLTRANS>& journal = company.session().access<data::GLTRANS>();
    journal.rec().APInvoiceID = 40;
    journal.rec().FiscalPeriod = Decimal(2);
    journal.rec().FiscalPeriodLabel = "P02";
    journal.rec().TransDate = makeDate(10, 21, 2024);
    ASSERT_EQ(journal.tryUpdate(), 0);
    company.module.VOIDORGFP = 1;
    company.port().expect(Completed, "Finish");

    voidInvoice(40);

    ASSERT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());
    std::vector<std::string> periods;
    for (const data::GLTRANS::Record& line : company.journalLines())
        if (line.RecordID != 500)
            periods.push_back(std::to_string(Decimal(line.FiscalPeriod).toInt()) + " " + line.FiscalPeriodLabel.str());
    const std::string expected = "2 P02";
    ASSERT_FALSE(periods.empty());
    for (const std::string& period : periods)
        EXPECT_EQ(period, expected);
    EXPECT_EQ(company.invoice(41).FPPosted, 2);
    EXPECT_EQ(company.invoice(41).EnterDate, makeDate(10, 21, 2024));
    EXPECT_EQ(company.globals().SELECTEDFISCALPERIOD, 3);
}

// A retention invoice put back into a batch gives the subcontract invoice it released its
// retention back to post.
TEST_F(APVoidCourseTest, VoidingARetentionInvoiceIntoABatchReturnsTheRetentionToItsSubcontract)
{
    data::APINV::Record& subcontract = company.addInvoice(30, 501, "5000.00", "500.00", "S");
    subcontract.RetentionToBePosted = dec("100.00");
    ASSERT_EQ(company.session().access<data::APINV>().tryUpdate(), 0);
    company.addInvoice(45, 501, "400.00", "0", "R");
    data::APDETAIL::Record& release = company.addLine(95, 45, "400.00", "2000");
    release.RecInvID = 30;
    release.AmtRec = dec("400.00");
    ASSERT_EQ(company.session().access<data::APDETAIL>().tryUpdate(), 0);
    company.port().expect(Completed, "Finish");

    voidInvoice(45, 7);

    ASSERT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());
    EXPECT_EQ(company.invoice(30).RetentionToBePosted, dec("500.00"));
    const std::vector<data::APDETB::Record> lines = company.all<data::APDETB>();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front().AmtRec, dec("400.00"));
    for (const std::string& line : company.runLog())
        EXPECT_EQ(line.find("APInvAlias"), std::string::npos) << line;
}

// A tag that names no posted invoice is named to the user: alone, the run stops with the id
// it could not find; beside an invoice it can void, the error that names the id is shown with
// the run's errors.
TEST_F(APVoidCourseTest, AnUnknownInvoiceIdAloneStopsTheRunAndIsNamed)
{
    company.port().expect("AP Invoice ID 38 was not found.|Accounts Payable voiding process was halted.", "OK");
    const std::vector<std::string> before = voidTables();

    voidInvoice(38);

    EXPECT_EQ(company.run->runState, RunState::Stopped);
    ASSERT_EQ(company.port().shown().size(), 1u);
    EXPECT_EQ(company.port().shown()[0].text, "AP Invoice ID 38 was not found.|Accounts Payable voiding process was halted.");
    EXPECT_EQ(voidTables(), before);
    EXPECT_EQ(company.lastJournalNo(), 10u);
}

TEST_F(APVoidCourseTest, AnUnknownInvoiceIdBesideAKnownOneIsNamedAmongTheErrors)
{
    company.setFinishRight(2);
    company.port()
        .expect("Accounts Payable voiding process is completed with ERROR(S).", "Finish")
        .expect("Did you backup prior to this posting?", "Yes");
    company.globals().TAGQUE.free();
    company.tag(38);
    company.tag(40);
    company.globals().DECIMALVARIABLE = Decimal(0);

    company.runSource(APVoid);

    EXPECT_EQ(company.globals().POSTTYPE, PostType::Committed) << ::testing::PrintToString(company.runLog());
    const std::vector<std::string> log = company.runLog();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.find("APInvAlias Read Error35, APVoid06 - API:InvoiceID=38 not found") != std::string::npos;
    })) << ::testing::PrintToString(log);
    EXPECT_EQ(company.invoice(40).PayStatusFlag.str(), "P");
}

TEST_F(APVoidCourseTest, NoTaggedInvoiceEndsWithNothingToPost)
{
    company.port().expect("Nothing to post; selected batches are empty.", "OK");
    company.globals().TAGQUE.free();
    company.runSource(APVoid);
    EXPECT_EQ(company.run->runState, RunState::NothingToPost);
    EXPECT_EQ(company.lastJournalNo(), 10u);
}

} // namespace
} // namespace corlane::cormisc::testing
