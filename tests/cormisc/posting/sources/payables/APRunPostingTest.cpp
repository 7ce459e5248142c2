// The AP invoice posting run as the engine runs it: the tagged batches moved last tag first and
// their invoices posted under one journal in the chosen period, the job-cost figures of the last
// posting cleared, nothing to post, a missing fiscal period or tagged batch, a journal number
// given back by a run without a ledger line, and the combined report printed in place of the separate ones.

#include "APRunCompany.h"

#include "cordata/StoreConnection.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

constexpr const char* APRunCompleted = "Accounts Payable posting process is completed.";
constexpr const char* APCompletedWithErrors = "Accounts Payable posting process is completed with ERROR(S).";
constexpr const char* BackupQuestion = "Did you backup prior to this posting?";

bool logHolds(const std::vector<std::string>& log, const std::string& text)
{
    return std::any_of(log.begin(), log.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

class APRunPostingTest : public ::testing::Test {
protected:
    APRunPostingTest()
    {
        company.globals().SEPARATEPOSTINGREPORTS = 1;
        company.addBatch(1);
        company.addBatch(2);
        // Batch 1: invoice 5 of 300.00 on two accounts; batch 2: invoice 6 of 80.00.
        company.addInvoice(5, 1, 501, "A-5", "300.00");
        company.addLine(11, 5, "5100", "200.00");
        company.addLine(12, 5, "5200", "100.00");
        company.addInvoice(6, 2, 501, "B-6", "80.00");
        company.addLine(13, 6, "5300", "80.00");
    }

    void expectCompleted()
    {
        company.port().expect(APRunCompleted, "Finish");
    }

    // Posts batch 1, the store refusing to write the rows of `table` that `when` names, and
    // expects the run finished with errors and `error` logged once under `tag`.
    void postRefusingOnce(const data::TableDef& table, const std::string& when, const char* error, const char* tag)
    {
        company.tag(1);
        company.refuseUpdates(table, when);
        company.setFinishRight(2);
        company.port().expect(APCompletedWithErrors, "Finish").expect(BackupQuestion, "Yes");

        company.post();

        ASSERT_EQ(company.globals().POSTTYPE, PostType::Committed) << ::testing::PrintToString(company.runLog());
        const std::vector<std::string> log = company.runLog();
        EXPECT_EQ(std::count_if(log.begin(), log.end(),
                                [&](const std::string& line) { return line.find(error) != std::string::npos; }),
                  1)
            << ::testing::PrintToString(log);
        EXPECT_TRUE(logHolds(log, std::string(", ") + tag)) << ::testing::PrintToString(log);
    }

    APRunCompany company;
};

TEST_F(APRunPostingTest, TwoTaggedBatchesPostUnderOneJournalWithTheSecondTagMovedFirst)
{
    company.tag(1);
    company.tag(2);
    expectCompleted();

    company.post();

    EXPECT_EQ(company.run->runState, RunState::WentThrough);
    // Batch 2's invoice was moved first and took the first posted id.
    data::Table<data::APINV>& invoices = company.session().access<data::APINV>();
    invoices.clear();
    invoices.rec().InvoiceID = 1;
    ASSERT_EQ(invoices.tryFetch(data::APINV::KeyInvoiceID), 0);
    EXPECT_EQ(invoices.rec().InvoiceNo.clip(), "B-6");
    EXPECT_EQ(invoices.rec().PostedJournalNo, 11);
    EXPECT_EQ(company.module.POSTINGMESSAGE1.clip(), "A/P POST - Batch No: 1");

    const std::vector<data::GLTRANS::Record> lines = company.journalLines();
    ASSERT_FALSE(lines.empty());
    Decimal balance;
    Decimal payables;
    for (const data::GLTRANS::Record& line : lines) {
        EXPECT_EQ(Decimal(line.JournalNo), Decimal(11));
        EXPECT_EQ(Decimal(line.FiscalPeriod), Decimal(3));
        EXPECT_EQ(line.JournalID.clip(), "A/P");
        const Decimal amount(line.Amount);
        balance += line.CreditDebit.clip() == "D" ? amount : -amount;
        if (line.AccountNumber.clip() == "2000")
            payables += line.CreditDebit.clip() == "C" ? amount : -amount;
    }
    EXPECT_EQ(balance, Decimal(0));
    EXPECT_EQ(payables, dec("380.00"));
    EXPECT_EQ(company.balance("5100", 3).Balance, dec("200.00"));
    EXPECT_EQ(company.lastJournalNo(), 11u);
    for (const data::TableDef* batchTable : {&data::APINVB::def(), &data::APDETB::def()})
        EXPECT_TRUE(company.tableRows(*batchTable).empty()) << batchTable->name;
    // The reports the library does not hold are named; the run still went through.
    const std::vector<std::string> log = company.runLog();
    EXPECT_FALSE(logHolds(log, "PrintAPInvoicePostingReports")) << ::testing::PrintToString(log);
}

// A batch of several invoices of several lines: every invoice and every line leaves the batch
// once, and each posted line names its own ledger line, on its own account and amount.
TEST_F(APRunPostingTest, EveryInvoiceAndLineOfABatchPostsOnceWithItsOwnLedgerLine)
{
    company.addInvoice(7, 1, 501, "A-7", "60.00");
    company.addLine(21, 7, "5300", "10.00");
    company.addLine(22, 7, "5100", "20.00");
    company.addLine(23, 7, "5200", "30.00");
    company.addInvoice(8, 1, 501, "A-8", "40.00");
    company.addLine(24, 8, "5200", "40.00");
    company.tag(1);
    expectCompleted();

    company.post();

    EXPECT_EQ(company.run->runState, RunState::WentThrough);
    // Batch 2 was not tagged: its invoice and line alone stay.
    EXPECT_EQ(company.tableRows(data::APINVB::def()).size(), 1u);
    EXPECT_EQ(company.tableRows(data::APDETB::def()).size(), 1u);
    EXPECT_EQ(company.tableRows(data::APINV::def()).size(), 3u);

    std::vector<data::GLTRANS::Record> ledger = company.journalLines();
    data::Table<data::APDETAIL>& lines = company.session().access<data::APDETAIL>();
    ASSERT_EQ(lines.setStored(), 0);
    std::vector<std::string> posted;
    std::vector<std::int32_t> ledgerIds;
    while (lines.tryNext() == 0) {
        const data::APDETAIL::Record& line = lines.rec();
        posted.push_back(line.ControlAccount.str() + " " + Decimal(line.Amount).toString(2));
        ledgerIds.push_back(line.GLTID);
        const auto own = std::find_if(ledger.begin(), ledger.end(), [&](const data::GLTRANS::Record& found) {
            return found.RecordID == line.GLTID;
        });
        ASSERT_NE(own, ledger.end()) << "line " << line.DetailID << " names ledger line " << line.GLTID;
        EXPECT_EQ(own->AccountNumber.str(), line.ControlAccount.str()) << "line " << line.DetailID;
        EXPECT_EQ(Decimal(own->Amount), Decimal(line.Amount)) << "line " << line.DetailID;
    }
    std::vector<std::string> expected{"5100 200.00", "5200 100.00", "5300 10.00", "5100 20.00", "5200 30.00",
                                      "5200 40.00"};
    std::sort(posted.begin(), posted.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(posted, expected);
    std::sort(ledgerIds.begin(), ledgerIds.end());
    EXPECT_EQ(std::adjacent_find(ledgerIds.begin(), ledgerIds.end()), ledgerIds.end());
    EXPECT_EQ(company.balance("5200", 3).Balance, dec("170.00"));
}

TEST_F(APRunPostingTest, TheCombinedReportPrintsInsteadOfTheSeparateOnes)
{
    company.globals().SEPARATEPOSTINGREPORTS = 0;
    company.tag(1);
    expectCompleted();

    company.post();

    EXPECT_FALSE(logHolds(company.runLog(), "did not print")) << ::testing::PrintToString(company.runLog());
}

TEST_F(APRunPostingTest, TheJobCostFiguresOfTheLastPostingAreCleared)
{
    company.addCostFigures(1, "100", "01-100", "45.00");
    company.tag(1);
    expectCompleted();

    company.post();

    const data::JCCOST::Record cost = company.costFigures(1);
    EXPECT_EQ(Decimal(cost.CostThisPosting), Decimal(0));
    EXPECT_EQ(Decimal(cost.UnitsThisPosting), Decimal(0));
}

TEST_F(APRunPostingTest, ACancelWhileTheJobCostFiguresAreClearedStopsTheRunAndPostsNothing)
{
    company.addCostFigures(1, "100", "01-100", "45.00");
    company.addCostFigures(2, "100", "01-200", "5.00");
    company.tag(1);
    const std::vector<std::string> before = company.postingTables();
    company.stopAtCheck = 1;
    company.port()
        .expect("Do you wish to cancel the posting?", "Yes")
        .expect("Accounts Payable posting process was halted.", "OK");

    company.post();

    EXPECT_EQ(company.run->runState, RunState::Stopped);
    EXPECT_EQ(company.postingTables(), before);
}

// Invoices of two vendors taken in turn: each vendor is written once after the run's last
// invoice, and its balance holds every invoice of the run, those after another vendor's
// invoice and those of the other batch included.
TEST_F(APRunPostingTest, EachVendorsBalanceHoldsEveryInvoiceOfTheRunOnce)
{
    data::Table<data::APVENDOR>& vendors = company.session().access<data::APVENDOR>();
    vendors.clear();
    vendors.rec().VendorID = 502;
    vendors.rec().VendorName = "Mason Concrete";
    vendors.rec().CurrentBalance = dec("1000.00");
    ASSERT_EQ(vendors.tryInsert(), 0);
    company.addInvoice(7, 1, 502, "A-7", "50.00");
    company.addLine(14, 7, "5100", "50.00");
    company.addInvoice(8, 1, 501, "A-8", "20.00");
    company.addLine(15, 8, "5100", "20.00");
    company.addInvoice(9, 1, 502, "A-9", "5.00");
    company.addLine(16, 9, "5200", "5.00");
    company.tag(1);
    company.tag(2);
    expectCompleted();

    company.post();

    ASSERT_EQ(company.globals().POSTTYPE, PostType::Committed) << ::testing::PrintToString(company.runLog());
    for (const auto& [vendorId, balance] :
         std::vector<std::pair<std::uint32_t, const char*>>{{501, "400.00"}, {502, "1055.00"}}) {
        vendors.clear();
        vendors.rec().VendorID = vendorId;
        ASSERT_EQ(vendors.tryFetch(data::APVENDOR::KeyVendorID), 0);
        EXPECT_EQ(Decimal(vendors.rec().CurrentBalance), dec(balance)) << vendorId;
    }
}

// A vendor whose row the store refuses to write is reported once for each invoice that raised
// it, under the invoice's own step, and the run still ends.
TEST_F(APRunPostingTest, AVendorWriteTheStoreRefusesIsLoggedForEachOfItsInvoices)
{
    company.tag(1);
    company.tag(2);
    company.refuseUpdates(data::APVENDOR::def());
    company.setFinishRight(2);
    company.port().expect(APCompletedWithErrors, "Finish").expect(BackupQuestion, "Yes");

    company.post();

    EXPECT_EQ(company.globals().POSTTYPE, PostType::Committed);
    const std::vector<std::string> log = company.runLog();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& line) {
                                return line.find("APVendor Write Error") != std::string::npos &&
                                       line.find("APdetail75 VendorID:501") != std::string::npos;
                            }),
              2)
        << ::testing::PrintToString(log);
    EXPECT_EQ(company.journalLines().size(), 4u) << "the three lines and the payables line";
}

// A cancel between two invoices takes back every row the run wrote, the vendor it holds
// included.
TEST_F(APRunPostingTest, ACancelBetweenInvoicesStopsTheRunAndPostsNothing)
{
    company.tag(1);
    company.tag(2);
    const std::vector<std::string> before = company.postingTables();
    const std::vector<std::string> vendorsBefore = company.tableRows(data::APVENDOR::def());
    company.stopAtCheck = 3; // after the first invoice's two lines
    company.port()
        .expect("Do you wish to cancel the posting?", "Yes")
        .expect("Accounts Payable posting process was halted.", "OK");

    company.post();

    EXPECT_EQ(company.run->runState, RunState::Stopped);
    EXPECT_EQ(company.postingTables(), before);
    EXPECT_EQ(company.tableRows(data::APVENDOR::def()), vendorsBefore);
}

TEST_F(APRunPostingTest, TaggedBatchesWithoutInvoicesEndWithNothingToPostAndNoJournalNumber)
{
    company.addBatch(3);
    company.tag(3);
    company.port().expect("Nothing to post; selected batches are empty.", "OK");

    company.post();

    EXPECT_EQ(company.run->runState, RunState::NothingToPost);
    EXPECT_EQ(company.lastJournalNo(), 10u);
    EXPECT_TRUE(company.journalLines().empty());
}

TEST_F(APRunPostingTest, ATaggedBatchThatCannotBeFetchedIsLoggedAndItsInvoicesStay)
{
    company.addInvoice(7, 9, 501, "C-7", "10.00"); // batch 9 has no row
    company.addLine(14, 7, "5100", "10.00");
    company.tag(1);
    company.tag(9);
    company.setFinishRight(2);
    company.port().expect(APCompletedWithErrors, "Finish").expect(BackupQuestion, "Yes");

    company.post();

    EXPECT_TRUE(logHolds(company.runLog(), "APBatch Read Error35, APposting24 - APB:BatchID=9"))
        << ::testing::PrintToString(company.runLog());
    EXPECT_EQ(company.tableRows(data::APINVB::def()).size(), 2u); // invoice 6 of batch 2 and invoice 7
    EXPECT_EQ(company.tableRows(data::APBATCH::def()).size(), 2u);
}

TEST_F(APRunPostingTest, AnInvoiceWhoseMarkCannotBeWrittenIsPostedOnce)
{
    company.tag(1);
    company.refuseUpdates(data::APINV::def());
    company.setFinishRight(2);
    // Unmarked, the invoice is not among those the detail report lists.
    company.port()
        .expect("Nothing to Print.", "OK")
        .expect(APCompletedWithErrors, "Finish")
        .expect(BackupQuestion, "Yes");

    company.post();

    EXPECT_EQ(company.globals().POSTTYPE, PostType::Committed);
    EXPECT_TRUE(logHolds(company.runLog(), "APInv Write Error")) << ::testing::PrintToString(company.runLog());
    // Its two lines and the payables line, not again and again.
    EXPECT_EQ(company.journalLines().size(), 3u);
}

// The posted stamps of a run's invoices are written many invoices a write: an invoice the store
// refuses to stamp is logged once under its step and stays waiting, and every other invoice of
// the run carries the run's journal and period and is marked reported by the journal.
TEST_F(APRunPostingTest, AmongManyInvoicesOnlyTheOneThatCannotBeStampedIsLoggedAndLeftWaiting)
{
    constexpr std::uint32_t first = 100;
    constexpr std::uint32_t count = 250;
    for (std::uint32_t id = first; id < first + count; ++id) {
        company.addInvoice(id, 1, 501, ("M-" + std::to_string(id)).c_str(), "1.00");
        company.addLine(1000 + id, id, "5100", "1.00");
    }
    postRefusingOnce(data::APINV::def(), "OLD.\"InvoiceNo\" = 'M-250'", "APInv Write Error", "APdetail01");
    data::Table<data::APINV>& invoices = company.session().access<data::APINV>();
    invoices.clear();
    ASSERT_EQ(invoices.setStored(), 0);
    std::size_t stamped = 0;
    while (invoices.tryNext() == 0) {
        const data::APINV::Record& invoice = invoices.rec();
        const bool refused = invoice.InvoiceNo == "M-250";
        EXPECT_EQ(invoice.Posted, refused ? 0 : 1) << invoice.InvoiceNo.str();
        EXPECT_EQ(invoice.PostedJournalNo, refused ? 0 : 11) << invoice.InvoiceNo.str();
        EXPECT_EQ(invoice.FPPosted, refused ? 0 : 3) << invoice.InvoiceNo.str();
        EXPECT_EQ(invoice.FPPostedLabel.str(), refused ? "" : "P03") << invoice.InvoiceNo.str();
        stamped += refused ? 0 : 1;
    }
    EXPECT_EQ(stamped, count); // invoice A-5 and the others
}

// The lines of a run's invoices learn the ids of their ledger lines many lines a write: a line the
// store refuses to mark is logged once under its step and keeps no id, and every other line of
// the run names its own ledger line.
TEST_F(APRunPostingTest, AmongManyLinesOnlyTheOneThatCannotBeMarkedIsLoggedAndEveryOtherNamesItsLedgerLine)
{
    constexpr std::uint32_t first = 100;
    constexpr std::uint32_t count = 120;
    for (std::uint32_t id = first; id < first + count; ++id) {
        company.addInvoice(id, 1, 501, ("M-" + std::to_string(id)).c_str(), "3.00");
        company.addLine(1000 + 2 * id, id, "5100", "1.00");
        company.addLine(1001 + 2 * id, id, id == first + 70 ? "5300" : "5200", "2.00");
    }
    postRefusingOnce(data::APDETAIL::def(), "OLD.\"ControlAccount\" = '5300'", "APDetail Write Error", "APdetail30");
    std::map<std::int32_t, std::int32_t> ledgerLineOf; // by line id
    for (const data::GLTRANS::Record& ledger : company.journalLines())
        if (ledger.APDetailID != 0)
            ledgerLineOf[ledger.APDetailID] = ledger.RecordID;
    data::Table<data::APDETAIL>& lines = company.session().access<data::APDETAIL>();
    lines.clear();
    ASSERT_EQ(lines.setStored(), 0);
    std::size_t marked = 0;
    while (lines.tryNext() == 0) {
        const data::APDETAIL::Record& line = lines.rec();
        const bool refused = line.ControlAccount == "5300";
        ASSERT_EQ(ledgerLineOf.count(static_cast<std::int32_t>(line.DetailID)), 1u) << line.DetailID;
        EXPECT_EQ(line.GLTID, refused ? 0 : ledgerLineOf[static_cast<std::int32_t>(line.DetailID)]) << line.DetailID;
        marked += refused ? 0 : 1;
    }
    EXPECT_EQ(marked, 2 * count + 1); // the lines of invoice A-5 and of the others
}

TEST_F(APRunPostingTest, AMissingFiscalPeriodEndsTheRunBeforeAnyTableIsTouched)
{
    company.globals().SELECTEDFISCALPERIOD = 44;
    company.tag(1);
    const std::vector<std::string> before = company.postingTables();
    company.port().expect("GET GLFiscal Error35, FP=44", "OK");

    company.post();

    EXPECT_EQ(company.postingTables(), before);
}

TEST_F(APRunPostingTest, ARunThatWritesNoLedgerLineGivesItsJournalNumberBack)
{
    company.addBatch(4);
    company.addInvoice(8, 4, 501, "Z-8", "0.00");
    company.addLine(15, 8, "5100", "0.00");
    company.tag(4);
    // The detail report finds no journal line to list the invoice under.
    company.port().expect("Nothing to Print.", "OK").expect(APRunCompleted, "Finish");

    company.post();

    EXPECT_EQ(company.run->runState, RunState::WentThrough);
    EXPECT_TRUE(company.journalLines().empty());
    EXPECT_EQ(company.lastJournalNo(), 10u);
}

} // namespace
} // namespace corlane::cormisc::testing

namespace corlane::cormisc::testing {
namespace {

// A batch line whose unit cost another program left at a value its field cannot hold stops the
// run, named by table, field and row: the invoice is not posted without its line, and the batch
// stays as it was.
TEST_F(APRunPostingTest, ABatchLineWithAUnitCostItsFieldCannotHoldStopsTheRunAndIsNamed)
{
    if (!testsupport::testServer().empty())
        GTEST_SKIP() << "another program writing a SQLite store's file";
    company.tag(1);
    {
        data::StoreConnection& store = company.company.company().store(data::Store::Company);
        std::lock_guard lock(store.mutex());
        std::string errorText;
        ASSERT_EQ(store.execute("UPDATE \"APDETB\" SET \"UnitCost\" = '1234567890123456789012345678901234567890' "
                                "WHERE \"DetailID\" = 12",
                                errorText),
                  0)
            << errorText;
    }
    company.port().expect("APDETB.UnitCost in row ", "OK");

    company.post();

    EXPECT_EQ(company.run->runState, RunState::Stopped);
    ASSERT_FALSE(company.port().shown().empty());
    const std::string& shown = company.port().shown().back().text;
    EXPECT_NE(shown.find(" cannot be read.|"), std::string::npos) << shown;
    EXPECT_NE(shown.find("process was halted."), std::string::npos) << shown;
    EXPECT_TRUE(logHolds(company.runLog(), "Read Error: APDETB.UnitCost in row ")) << ::testing::PrintToString(company.runLog());
    EXPECT_TRUE(logHolds(company.runLog(), "does not fit DECIMAL(31,15)")) << ::testing::PrintToString(company.runLog());
    EXPECT_TRUE(company.tableRows(data::APINV::def()).empty());
    EXPECT_EQ(company.tableRows(data::APINVB::def()).size(), 2u);
}

} // namespace
} // namespace corlane::cormisc::testing
