// What every source routine's course does alike, run for each routine of the table below: the
// run's journal number and record ids, the cancel question answered No and Yes, Abort in the
// exceptions window, Undo and Preview (which leave the posted tables as they were and no report
// file), and the engine running the routine for its posting type. A new posting type joins the
// table with one row; its own test files keep only what is particular to it.

#include "cormisc/posting/sources/equipment/EquipmentPostingCompany.h"
#include "cormisc/posting/sources/generaljournal/GeneralJournalCompany.h"
#include "cormisc/posting/inventory/InventoryPostingCompany.h"
#include "cormisc/posting/sources/jobclose/JobCloseCompany.h"
#include "cormisc/posting/sources/payables/APRunCompany.h"
#include "cormisc/posting/sources/receivables/ARPostCompany.h"
#include "cormisc/posting/sources/receivables/ARReceiptCompany.h"
#include "cormisc/posting/sources/receivables/CashSalesCompany.h"

#include "cormisc/posting/engine/PostingEngine.h"
#include "cormisc/posting/sources/SourceRoutines.h"
#include "cormisc/posting/sources/equipment/EQposting.h"
#include "cormisc/posting/sources/generaljournal/GLposting.h"
#include "cormisc/posting/sources/inventory/INVposting.h"
#include "cormisc/posting/sources/jobclose/JobClosePosting.h"
#include "cormisc/posting/sources/payables/APposting.h"
#include "cormisc/posting/sources/receivables/ARInvPosting.h"
#include "cormisc/posting/sources/receivables/ARrecPosting.h"
#include "cormisc/posting/sources/receivables/CashSales.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// One source routine, as the suite runs it.
struct SourceRoutineRow {
    const char* name;
    std::uint8_t postType;
    PostingSourceRoutine routine;
    // The routine's words in its messages: "<process> posting process is completed."
    const char* process;
    const char* cancelCaption;
    // The stop check that falls between the first and the second posted line of the batch.
    int checkAfterFirstLine;
    // The journal lines that the batch of `withBatch` posts, all under the run's one journal.
    std::size_t batchLines;
    // The confirmation number is drawn before the lines are posted (else only once they are).
    bool confirmationFirst;
    // A company of the posting type with a tagged batch that posts without an error.
    std::function<std::unique_ptr<SourceRoutineCompany>()> withBatch;
    // Adds to that company a line that posts with an error or a warning.
    std::function<void(SourceRoutineCompany&)> addFaultyLine;
    // The rows of every table the posting type may change, one text per row.
    std::function<std::vector<std::string>(SourceRoutineCompany&)> tables;
    // The word after the process in the messages ("Cash Sales Posting process is completed.").
    const char* postingWord = "posting";

    std::string completed() const { return std::string(process) + " " + postingWord + " process is completed."; }
    std::string halted() const { return std::string(process) + " " + postingWord + " process was halted."; }
    std::string previewed() const { return std::string(process) + " " + postingWord + " preview is completed."; }
};

// The routine's name stands for its row in the test's output.
void PrintTo(const SourceRoutineRow& row, std::ostream* out) { *out << row.name; }

template <class Company>
std::function<std::unique_ptr<SourceRoutineCompany>()> companyWith(void (*addBatch)(Company&))
{
    return [addBatch] {
        auto company = std::make_unique<Company>();
        addBatch(*company);
        return std::unique_ptr<SourceRoutineCompany>(std::move(company));
    };
}

template <class Company>
std::function<void(SourceRoutineCompany&)> onCompany(void (*change)(Company&))
{
    return [change](SourceRoutineCompany& company) { change(static_cast<Company&>(company)); };
}

template <class Company>
std::function<std::vector<std::string>(SourceRoutineCompany&)> tablesOf(std::vector<std::string> (Company::*dump)())
{
    return [dump](SourceRoutineCompany& company) { return (static_cast<Company&>(company).*dump)(); };
}

// ---- The rows --------------------------------------------------------------------------------

// General journal: one balanced entry of two lines in period 3.
void addJournalBatch(GeneralJournalCompany& company) { company.addBalancedBatch(1, "100.00"); }

// An entry whose lines fall in two periods: the warning of a posting to more than one period.
void addTwoPeriodEntry(GeneralJournalCompany& company)
{
    company.addBatch(2);
    const std::int16_t group = company.addEntry(GeneralJournalCompany::entry(2));
    company.addLine(GeneralJournalCompany::line(group, "1000", "D", "100.00", 5));
    company.addLine(GeneralJournalCompany::line(group, "4000", "C", "100.00", 6));
}

// Equipment: two usage rows charged to account 1000 with internal income, a cost line and an
// income line each; the cost lines come first.
UsageRow accountUsage(const char* unit)
{
    UsageRow row;
    row.unit = unit;
    row.grossAmount = "100.00";
    row.adjustedAmount = "100.00";
    return row;
}

void addUsageBatch(EquipmentPostingCompany& company)
{
    company.addBatch(1);
    company.addUsage(1, accountUsage("EX1"));
    company.addUsage(1, accountUsage("TR2"));
}

// An account too short to be one: an error line and the Missing Accounts account.
void addUsageWithABadAccount(EquipmentPostingCompany& company)
{
    UsageRow row = accountUsage("EX1");
    row.account = "12";
    company.addUsage(1, row);
}

// Job close: the finished job 2603 with its billings and cost rows.
void tagFinishedJob(JobCloseCompany& company)
{
    company.tag(FinishedJobId);
    company.leaveChosenPeriod();
}

// A job whose income account is not in the chart.
void tagJobWithABadIncomeAccount(JobCloseCompany& company)
{
    company.addClosableJob(4, "2660", "Bad income account", "10.00", "", "4999");
    company.tag(4);
    company.leaveChosenPeriod();
}

// Inventory: one pick ticket issuing pipe to the shop account and a valve to job 100's
// material; two issue lines and two summary lines (1300, 1310).
void addPickTicketBatch(InventoryPostingCompany& company)
{
    company.addBatch(1);
    const std::int32_t ticket = company.addTicket(1, "PT-1");
    company.addTicketLine({.ticket = ticket, .type = "GL Account", .item = PipeItem, .quantity = "8", .account = "6500"});
    company.addTicketLine({.ticket = ticket, .type = "Job", .item = ValveItem, .quantity = "1", .fromBin = "A2",
                           .job = "100", .costCode = "01-100M"});
}

// An item the company does not stock: an error line, and the line is not posted.
void addIssueOfAnUnknownItem(InventoryPostingCompany& company)
{
    const std::int32_t ticket = company.addTicket(1, "PT-2");
    company.addTicketLine({.ticket = ticket, .item = "NO-SUCH-ITEM", .quantity = "1", .account = "6500"});
}

// AP invoices: one invoice of 300.00 on two expense accounts; two expense lines and the payables
// line.
void addPayablesBatch(APRunCompany& company)
{
    company.addBatch(1);
    company.addInvoice(5, 1, 501, "A-5", "300.00");
    company.addLine(11, 5, "5100", "200.00");
    company.addLine(12, 5, "5200", "100.00");
    company.tag(1);
}

// A line on an account the chart does not hold: an error line and the Missing Accounts account.
void addInvoiceOnAMissingAccount(APRunCompany& company)
{
    company.addInvoice(6, 1, 501, "A-6", "10.00");
    company.addLine(13, 6, "5999", "10.00");
}

// AR invoices: one progress billing of 1,000.00 on job 100; its income line and its receivable.
void addReceivablesBatch(ARPostCompany& company)
{
    company.setJobIncome("100", "4200");
    company.addBatch(1);
    ARTestInvoice billing;
    billing.id = 5;
    billing.type = 2;
    billing.amount = "1000.00";
    company.addBatchInvoice(billing, "1");
    company.tag(1);
}

// A billing whose receivable account the chart does not hold: an error line and the Missing
// Accounts account.
void addBillingOnAMissingAccount(ARPostCompany& company)
{
    ARTestInvoice billing;
    billing.id = 6;
    billing.type = 2;
    billing.amount = "10.00";
    company.addBatchInvoice(billing, "1");
    data::Table<data::ARINVB>& invoices = company.session().access<data::ARINVB>();
    invoices.rec().ARAccount = "1199";
    ASSERT_EQ(invoices.tryUpdate(), 0);
}

// AR receipts: a receipt of 100.00 paying invoice 41 in full; its receivable line and its deposit.
void addReceiptsBatch(ARReceiptCompany& company)
{
    ARTestInvoice invoice;
    invoice.id = 41;
    invoice.amount = "100.00";
    invoice.job = "";
    company.addOpenInvoice(invoice, "0", "100.00");
    ARTestReceipt receipt;
    receipt.amount = "100.00";
    company.addBatchReceipt(receipt);
    company.addBatchLink(501, 41, "100.00");
    company.tag(1);
}

// A receipt deposited to a cash account the chart does not hold: an error line and the Missing
// Accounts account.
void addReceiptOnAMissingCashAccount(ARReceiptCompany& company)
{
    ARTestReceipt receipt;
    receipt.number = 502;
    receipt.amount = "10.00";
    receipt.cashAccount = "1099";
    company.addBatchReceipt(receipt);
}

// Cash sales: one sale of a 20.00 service paid in cash; summary mode's income line and the cash
// drawer's line.
void addRegisterBatch(CashSalesCompany& company)
{
    company.addSale({.id = 1, .subtotal = "20.00", .total = "20.00", .cash = "20.00"});
    company.addLine({.sale = 1, .item = "SERVICE", .amount = "20.00"});
    company.tag(1);
}

// An item the company does not stock: an error line, and the line earns no income.
void addSaleOfAnUnknownItem(CashSalesCompany& company)
{
    company.addLine({.sale = 1, .item = "NO-SUCH-ITEM", .quantity = "1", .amount = "5.00", .inventory = true});
}

const std::vector<SourceRoutineRow>& sourceRoutines()
{
    static const std::vector<SourceRoutineRow> rows{
        {"GeneralJournal", PostType::GeneralLedger, GLposting, "General Ledger", "Exit Posting Process", 1, 2, false,
         companyWith(addJournalBatch), onCompany(addTwoPeriodEntry), tablesOf(&GeneralJournalCompany::postingTables)},
        {"Equipment", PostType::Equipment, EQposting, "Equipment", "Exit Posting Process", 3, 4, true,
         companyWith(addUsageBatch), onCompany(addUsageWithABadAccount),
         tablesOf(&EquipmentPostingCompany::postingTables)},
        {"JobClose", PostType::JobClose, JobClosePosting, "Job Close", "(8) Exit Posting Process", 3, 15, false,
         companyWith(tagFinishedJob), onCompany(tagJobWithABadIncomeAccount),
         tablesOf(&JobCloseCompany::jobCloseTables)},
        {"Inventory", PostType::InventoryTickets, INVposting, "Inventory", "Exit Posting Process", 2, 4, false,
         companyWith(addPickTicketBatch), onCompany(addIssueOfAnUnknownItem),
         tablesOf(&InventoryPostingCompany::postingTables)},
        {"Payables", PostType::APInvoices, APposting, "Accounts Payable", "Exit Posting Process", 2, 3, false,
         companyWith(addPayablesBatch), onCompany(addInvoiceOnAMissingAccount),
         tablesOf(&APRunCompany::postingTables)},
        {"Receivables", PostType::ARInvoices, ARInvPosting, "Accounts Receivable", "(8) Exit Posting Process", 1, 2,
         false, companyWith(addReceivablesBatch), onCompany(addBillingOnAMissingAccount),
         tablesOf(&ARPostCompany::postingTables)},
        {"Receipts", PostType::ARReceipts, ARrecPosting, "Receipts", "Exit Posting Process", 2, 2, false,
         companyWith(addReceiptsBatch), onCompany(addReceiptOnAMissingCashAccount),
         tablesOf(&ARReceiptCompany::receiptTables)},
        {"CashSales", PostType::CashSales, CashSales, "Cash Sales", "(8) Exit Posting Process", 1, 2, false,
         companyWith(addRegisterBatch), onCompany(addSaleOfAnUnknownItem), tablesOf(&CashSalesCompany::postingTables),
         "Posting"},
    };
    return rows;
}

// ---- The suite -------------------------------------------------------------------------------

class EverySourceRoutine : public ::testing::TestWithParam<SourceRoutineRow> {
protected:
    void SetUp() override { posting = GetParam().withBatch(); }
    void TearDown() override { EXPECT_EQ(posting->port().remaining(), 0u) << "questions the run did not ask"; }

    void post() { posting->runSource(GetParam().routine); }
    std::vector<std::string> tables() { return GetParam().tables(*posting); }

    std::unique_ptr<SourceRoutineCompany> posting;
};

TEST_P(EverySourceRoutine, TheRunsJournalIsAboveBothTheLastGivenAndTheHighestInTheLedger)
{
    struct Case {
        const char* name;
        std::uint32_t lastJournalNo;
        int ledgerJournal; // 0: the ledger is empty
        int journal;
        std::int32_t firstRecordId;
    };
    for (const Case& c : {Case{"EmptyLedger", 10, 0, 11, 1}, Case{"LedgerAboveSetup", 10, 14, 15, 8},
                          Case{"SetupAboveLedger", 20, 14, 21, 8}}) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<SourceRoutineCompany> company = GetParam().withBatch();
        company->setLastJournalNo(c.lastJournalNo);
        if (c.ledgerJournal != 0)
            company->addHistoryLine(7, c.ledgerJournal, "1000", "D", "5.00");
        company->port().expect(GetParam().completed(), "Finish");

        company->runSource(GetParam().routine);

        std::vector<data::GLTRANS::Record> lines = company->journalLines();
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [&](const data::GLTRANS::Record& line) { return line.RecordID < c.firstRecordId; }),
                    lines.end());
        ASSERT_EQ(lines.size(), GetParam().batchLines);
        for (std::size_t at = 0; at < lines.size(); ++at) {
            EXPECT_EQ(lines[at].RecordID, c.firstRecordId + static_cast<std::int32_t>(at));
            EXPECT_EQ(lines[at].JournalNo, Decimal(c.journal));
        }
        EXPECT_EQ(company->lastJournalNo(), static_cast<std::uint32_t>(c.journal));
        EXPECT_EQ(company->run->JournalList.str(), std::to_string(c.journal));
        EXPECT_EQ(company->globals().POSTTYPE, PostType::Committed);
        EXPECT_EQ(company->port().remaining(), 0u);
    }
}

TEST_P(EverySourceRoutine, AnsweringNoToTheCancelQuestionPostsEveryLine)
{
    posting->stopAtCheck = 1;
    posting->port().expect("Do you wish to cancel the posting?", "No").expect(GetParam().completed(), "Finish");

    post();

    EXPECT_EQ(posting->declined, 1);
    EXPECT_EQ(posting->journalLines().size(), GetParam().batchLines);
    EXPECT_EQ(posting->globals().POSTTYPE, PostType::Committed);
    const Message& question = posting->port().shown().front();
    EXPECT_EQ(question.caption, GetParam().cancelCaption);
    EXPECT_EQ(question.buttons, "&Yes|&No");
    EXPECT_EQ(question.defaultButton, 2);
}

TEST_P(EverySourceRoutine, AnsweringYesToTheCancelQuestionAfterALineStopsAndUndoesTheRun)
{
    const std::vector<std::string> before = tables();
    posting->stopAtCheck = GetParam().checkAfterFirstLine;
    posting->port().expect("Do you wish to cancel the posting?", "Yes").expect(GetParam().halted(), 1);

    post();

    EXPECT_EQ(posting->run->runState, RunState::Stopped);
    EXPECT_EQ(tables(), before);
    EXPECT_EQ(posting->globals().POSTTYPE, PostType::NotCommitted);
}

TEST_P(EverySourceRoutine, AbortInTheExceptionsWindowUndoesTheRun)
{
    GetParam().addFaultyLine(*posting);
    const std::vector<std::string> before = tables();
    posting->endings.abortInExceptions = true;
    posting->port().expect(GetParam().halted(), 1);

    post();

    EXPECT_EQ(posting->endings.calls.front(), "PreviewPostingErrors");
    EXPECT_EQ(posting->run->runState, RunState::Stopped);
    EXPECT_EQ(posting->run->abortFlag, 0);
    EXPECT_EQ(tables(), before);
    EXPECT_EQ(posting->globals().POSTTYPE, PostType::NotCommitted);
    EXPECT_EQ(posting->globals().CONFIRMATIONNO.empty(), !GetParam().confirmationFirst);
}

TEST_P(EverySourceRoutine, UndoLeavesTheTablesAsTheyWere)
{
    const std::vector<std::string> before = tables();
    posting->port().expect(GetParam().completed(), "Undo");

    post();

    EXPECT_EQ(posting->run->runState, RunState::WentThrough);
    EXPECT_EQ(tables(), before);
    EXPECT_EQ(posting->globals().POSTTYPE, PostType::NotCommitted);
    EXPECT_EQ(posting->module.EndStateByte.str(), "U");
}

TEST_P(EverySourceRoutine, APreviewPostsEverythingThenLeavesTheTablesAndNoReportFile)
{
    const std::vector<std::string> before = tables();
    posting->module.PreviewMode = 1;
    posting->port().expect(GetParam().previewed(), "Undo");

    post();

    EXPECT_EQ(posting->run->runState, RunState::WentThrough);
    EXPECT_EQ(tables(), before);
    EXPECT_TRUE(std::filesystem::is_empty(posting->pdfFolder()));
}

TEST_P(EverySourceRoutine, TheEngineRunsTheRoutineOfItsPostingTypeAndGoesOnWhenACloseRequestIsDeclined)
{
    posting->globals().POSTTYPE = GetParam().postType;
    SourceRoutineTable routines;
    registerSourceRoutines(routines);
    PostingEngine engine(posting->session(), posting->module, routines, posting->endings);
    int redisplays = 0;
    posting->module.redisplay = [&] {
        if (++redisplays == 1)
            engine.requestCancel(); // the program is asked to close while the first line shows
    };
    posting->port().expect("Do you wish to cancel the posting?", "No").expect(GetParam().completed(), "Finish");

    EXPECT_EQ(engine.run(), fw::ProcessOutcome::Completed);

    EXPECT_FALSE(engine.cancelRequested());
    EXPECT_EQ(posting->journalLines().size(), GetParam().batchLines);
    EXPECT_EQ(posting->globals().POSTTYPE, PostType::Committed);
}

INSTANTIATE_TEST_SUITE_P(Routines, EverySourceRoutine, ::testing::ValuesIn(sourceRoutines()),
                         [](const ::testing::TestParamInfo<SourceRoutineRow>& row) { return row.param.name; });

} // namespace
} // namespace corlane::cormisc::testing
