// The history purge through `corlane ... call PURGEHISTORY` on the demonstration company, its
// window filled by a window script and its questions answered: the activity log and the general
// ledger purged, and a ledger purge killed at points before and after its commit, after which the
// next opening leaves the company either as it was or purged with its archive file in place.

#include "host/CommandLine.h"
#include "host/HostTestProgram.h"
#include "support/KillHarness.h"
#include "support/ProgramRun.h"

#include "cordata/Session.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/ARRNOLD.h"
#include "cordata/tables/EQLOG.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTARC.h"
#include "cordata/tables/ORHEADER.h"
#include "cordata/tables/ORQHEAD.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/PODETSER.h"
#include "cordata/tables/POMASTER.h"
#include "cordata/tables/POREC.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/PURGEFILE.h"
#include "cordata/tables/USERLOG.h"
#include "framework/kits/ZipArchive.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace corlane::host {
namespace purge_call_test {

using testing::HostTestProgram;
using testsupport::differencesText;

const testsupport::Programs& purgePrograms()
{
    static const testsupport::Programs both{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                            std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    return both;
}

std::vector<std::string> purgeCall(const HostTestProgram& company, const std::string& settings)
{
    const std::filesystem::path script = company.folder.path() / "purge.txt";
    std::ofstream(script) << settings << "press PROCEED\nclose\n";
    return {"--data",   company.dataFolder().string(), "--user", "DEM", "call",     "PURGEHISTORY",
            "--answer", "1",                           "--answer", "1", "--window-script", script.string()};
}

std::vector<std::string> ledgerCall(const HostTestProgram& company)
{
    return purgeCall(company, "set FILETOPURGE \"General Ledger\"\nset FPTO 2\n");
}

testsupport::ProgramRun runPurgeCall(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), purgePrograms().corlane.string());
    return testsupport::runProgram(arguments, testsupport::harmlessEnvironment());
}

std::vector<std::string> auditTexts(HostTestProgram& company)
{
    std::vector<std::string> texts;
    data::Table<data::POSTLOG>& log = company.program.session().access<data::POSTLOG>();
    EXPECT_EQ(log.open(), 0);
    log.setStored();
    while (log.tryNext() == 0)
        if (log.rec().Type.clip() == "G")
            texts.push_back(std::string(log.rec().Error.clip()));
    return texts;
}

// The audit rows the purges of a test add after the demonstration company's own.
std::vector<std::string> newAuditTexts(HostTestProgram& company, std::size_t before)
{
    const std::vector<std::string> texts = auditTexts(company);
    return {texts.begin() + static_cast<std::ptrdiff_t>(std::min(before, texts.size())), texts.end()};
}

// The day's archives in the data folder ("GT" + the date + ".arc").
std::vector<std::filesystem::path> archives(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("GT") && entry.path().extension() == ".arc")
            found.push_back(entry.path());
    }
    return found;
}

std::int64_t archivedLines(const std::filesystem::path& file)
{
    sqlite3* db = nullptr;
    std::int64_t count = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM GLTRANS", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            count = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return count;
}

TEST(PurgeCallTest, TheActivityLogPurgeRemovesTheEntriesUpToItsCutoff)
{
    HostTestProgram company;
    const std::size_t before = auditTexts(company).size();
    const testsupport::ProgramRun run =
        runPurgeCall(purgeCall(company, "set FILETOPURGE \"Activity Log\"\nset DATETO 01/31/2027\n"));
    ASSERT_EQ(run.exitCode, ExitDone) << run.output;
    std::vector<std::int32_t> kept;
    data::Table<data::USERLOG>& log = company.program.session().access<data::USERLOG>();
    ASSERT_EQ(log.open(), 0);
    log.setStored();
    while (log.tryNext() == 0)
        kept.push_back(log.rec().RecordID);
    EXPECT_EQ(kept, (std::vector<std::int32_t>{4, 5}));
    EXPECT_EQ(newAuditTexts(company, before), (std::vector<std::string>{"Purged Activity Log Entries for dates through 01/31/27."}));
}

TEST(PurgeCallTest, TheQuoteAndOrderPurgesRemoveTheExpiredQuoteAndTheFilledOrder)
{
    HostTestProgram company;
    for (const char* module : {"Price Quotes", "Sales Orders"}) {
        const testsupport::ProgramRun run = runPurgeCall(
            purgeCall(company, "set FILETOPURGE \"" + std::string(module) + "\"\nset DATETO 01/31/2027\n"));
        ASSERT_EQ(run.exitCode, ExitDone) << module << run.output;
    }
    std::vector<std::uint32_t> quotes;
    data::Table<data::ORQHEAD>& quoteRows = company.program.session().access<data::ORQHEAD>();
    ASSERT_EQ(quoteRows.open(), 0);
    quoteRows.setStored();
    while (quoteRows.tryNext() == 0)
        quotes.push_back(quoteRows.rec().RecordID);
    EXPECT_EQ(quotes, (std::vector<std::uint32_t>{2}));
    std::vector<std::int32_t> orders;
    data::Table<data::ORHEADER>& orderRows = company.program.session().access<data::ORHEADER>();
    ASSERT_EQ(orderRows.open(), 0);
    orderRows.setStored();
    while (orderRows.tryNext() == 0)
        orders.push_back(orderRows.rec().OrderID);
    EXPECT_EQ(std::count(orders.begin(), orders.end(), 9), 0);
    EXPECT_EQ(std::count(orders.begin(), orders.end(), 1), 1);
}

TEST(PurgeCallTest, ThePayablesPurgeRemovesThePaidInvoicesOfTheFirstPeriods)
{
    HostTestProgram company;
    const std::size_t before = auditTexts(company).size();
    const testsupport::ProgramRun run =
        runPurgeCall(purgeCall(company, "set FILETOPURGE \"Accounts Payable\"\nset FPTO 2\n"));
    ASSERT_EQ(run.exitCode, ExitDone) << run.output;
    EXPECT_EQ(newAuditTexts(company, before),
              (std::vector<std::string>{"Purged AP History for all vendors, through fiscal period (2)JAN27,"}));
    data::Table<data::APINV>& invoices = company.program.session().access<data::APINV>();
    ASSERT_EQ(invoices.open(), 0);
    invoices.setStored();
    while (invoices.tryNext() == 0)
        EXPECT_FALSE(invoices.rec().PayStatusFlag.clip() == "P" && invoices.rec().FPPosted <= 2)
            << invoices.rec().InvoiceID;
}

std::vector<std::string> removalCall(const HostTestProgram& company)
{
    const std::filesystem::path script = company.folder.path() / "removal.txt";
    // The limits window stays open after the removal; the removal's window waits to be closed.
    std::ofstream(script) << "set SELECTFP on\nset FPFROM 1\nset FPTO 2\nexpect FPTODESC \"JAN 2027\"\n"
                             "press PROCEED\nclose\nwindow APPurgeProcedure\nexpect PERCENTCOMPLETE:2 100%\nclose\n";
    return {"--data", company.dataFolder().string(), "--user", "DEM", "call", "APPURGELIMITS", "--answer", "1",
            "--window-script", script.string()};
}

TEST(PurgeCallTest, ThePaidInvoiceRemovalRemovesThePaidInvoicesWithinItsPeriodsInItsOwnWindow)
{
    HostTestProgram company;
    std::vector<std::uint32_t> paidEarly;
    std::int64_t total = 0;
    {
        data::Table<data::APINV>& invoices = company.program.session().access<data::APINV>();
        ASSERT_EQ(invoices.open(), 0);
        total = invoices.records();
        invoices.setStored();
        while (invoices.tryNext() == 0)
            if (invoices.rec().PayStatusFlag.clip() == "P" && invoices.rec().FPPosted >= 1 && invoices.rec().FPPosted <= 2)
                paidEarly.push_back(invoices.rec().InvoiceID);
    }
    ASSERT_FALSE(paidEarly.empty());
    const testsupport::ProgramRun run = runPurgeCall(removalCall(company));
    ASSERT_EQ(run.exitCode, ExitDone) << run.output;
    EXPECT_NE(run.output.find("Accounts Payable Invoice Removal has been completed."), std::string::npos) << run.output;
    data::Table<data::APINV>& invoices = company.program.session().access<data::APINV>();
    ASSERT_EQ(invoices.open(), 0);
    EXPECT_EQ(invoices.records(), total - static_cast<std::int64_t>(paidEarly.size()));
    for (const std::uint32_t id : paidEarly) {
        invoices.clear();
        invoices.rec().InvoiceID = id;
        EXPECT_NE(invoices.tryFetch(data::APINV::KeyInvoiceID), 0) << id;
    }
}

TEST(PurgeCallTest, TheLedgerPurgeArchivesTheLinesLocksThePeriodsAndWritesItsArchive)
{
    HostTestProgram company;
    const std::size_t before = auditTexts(company).size();
    const testsupport::ProgramRun run = runPurgeCall(ledgerCall(company));
    ASSERT_EQ(run.exitCode, ExitDone) << run.output;
    EXPECT_EQ(newAuditTexts(company, before),
              (std::vector<std::string>{"Purged transactions for all accounts, through fiscal period (2)JAN27,"}));
    data::Table<data::GLFISCAL>& calendar = company.program.session().access<data::GLFISCAL>();
    ASSERT_EQ(calendar.open(), 0);
    for (std::uint16_t period : {1, 2, 3}) {
        calendar.clear();
        calendar.rec().FiscalPeriod = period;
        ASSERT_EQ(calendar.fetch(data::GLFISCAL::KeyFiscalPeriodUp), 0);
        EXPECT_EQ(calendar.rec().Status.clip(), period <= 2 ? "L" : "O") << period;
    }
    const std::vector<std::filesystem::path> written = archives(company.dataFolder());
    ASSERT_EQ(written.size(), 1u);
    data::Table<data::GLTARC>& archived = company.program.session().access<data::GLTARC>();
    ASSERT_EQ(archived.open(), 0);
    EXPECT_GT(archived.records(), 0);
    EXPECT_EQ(archivedLines(written.front()), archived.records());
    // The archive as the sqlite3 tool reads it: sound, every archived line, the journal's types.
    const auto sqlite = [&](const std::string& statement) {
        const testsupport::ProgramRun read = testsupport::runProgram(
            {"/usr/bin/sqlite3", written.front().string(), statement}, testsupport::harmlessEnvironment());
        EXPECT_EQ(read.exitCode, 0) << read.output;
        return read.output;
    };
    EXPECT_EQ(sqlite("PRAGMA integrity_check;"), "ok\n");
    EXPECT_EQ(sqlite("SELECT count(*) FROM GLTRANS;"), std::to_string(archived.records()) + "\n");
    EXPECT_EQ(sqlite("SELECT type FROM pragma_table_info('GLTRANS') WHERE name = 'TransDate';"), "DATE\n");
    // Each amount as the company store keeps it, the exact integer of its cents, which the
    // archive's column list gives: the archive's amounts add up to the archived lines' to the cent.
    EXPECT_EQ(sqlite("SELECT type, digits, places FROM corlane_columns WHERE col = 'Amount';"), "Decimal|15|2\n");
    EXPECT_EQ(sqlite("SELECT count(*) FROM GLTRANS WHERE typeof(Amount) <> 'integer';"), "0\n");
    Decimal total;
    archived.setStored();
    while (archived.tryNext() == 0)
        total += Decimal(archived.rec().Amount);
    const auto cents = static_cast<std::int64_t>(total.roundedTo(2).mantissa());
    EXPECT_EQ(sqlite("SELECT sum(Amount) FROM GLTRANS;"), std::to_string(cents) + "\n");
}

// The values of one column of a table of the company, in stored order.
template <class T, class F>
std::vector<std::int64_t> purgedColumn(HostTestProgram& company, F field)
{
    std::vector<std::int64_t> values;
    data::Table<T>& table = company.program.session().access<T>();
    EXPECT_EQ(table.open(), 0) << T::Name;
    table.setStored();
    while (table.tryNext() == 0)
        values.push_back(static_cast<std::int64_t>(field(table.rec())));
    return values;
}

// The ledger purge through January on the demonstration's checking accounts: the paychecks' net
// lines that cleared the bank (voucher DD0901 on 1010, check 10001 on 1000) go to the archive; the
// January lines on 1000 not yet cleared (the receipts deposited, the payables checks) stay.
TEST(PurgeCallTest, TheLedgerPurgeKeepsTheUnclearedLinesOfTheCheckingAccounts)
{
    HostTestProgram company;
    const testsupport::ProgramRun run = runPurgeCall(ledgerCall(company));
    ASSERT_EQ(run.exitCode, ExitDone) << run.output;
    const std::vector<std::int64_t> left =
        purgedColumn<data::GLTRANS>(company, [](const data::GLTRANS::Record& row) { return row.RecordID; });
    const auto holds = [&left](std::int64_t id) { return std::find(left.begin(), left.end(), id) != left.end(); };
    for (const std::int64_t uncleared : {17, 404, 408, 904, 5021, 5023})
        EXPECT_TRUE(holds(uncleared)) << uncleared;
    for (const std::int64_t cleared : {5108, 5121})
        EXPECT_FALSE(holds(cleared)) << cleared;
    std::vector<std::string> archivedChecks;
    data::Table<data::GLTARC>& archived = company.program.session().access<data::GLTARC>();
    ASSERT_EQ(archived.open(), 0);
    archived.setStored();
    while (archived.tryNext() == 0)
        if (!archived.rec().CheckNo.clip().empty())
            archivedChecks.push_back(std::string(archived.rec().CheckNo.clip()));
    std::sort(archivedChecks.begin(), archivedChecks.end());
    EXPECT_EQ(archivedChecks, (std::vector<std::string>{"10001", "DD0901"}));
}

// A November 2026 billing of the library district, posted in the startup period and paid in full
// by receipt 90, and an old receipt record of October, added to the demonstration company (whose
// own invoices of the startup period are open or still owe their retention).
void addSettledReceivables(HostTestProgram& company)
{
    data::Session& session = company.program.session();
    data::Table<data::ARINV>& invoices = session.access<data::ARINV>();
    ASSERT_EQ(invoices.open(), 0);
    invoices.clear();
    invoices.rec().InvoiceID = 90;
    invoices.rec().CustomerID = 1;
    invoices.rec().InvoiceNo = "0990";
    invoices.rec().Posted = 1;
    invoices.rec().FPPosted = 1;
    invoices.rec().PayStatusFlag = "P";
    invoices.rec().InvoiceDate = makeDate(11, 15, 2026);
    invoices.rec().Amount = *Decimal::parse("500.00");
    invoices.rec().AmountReconciled = *Decimal::parse("500.00");
    ASSERT_EQ(invoices.insert(), 0);
    data::Table<data::ARRCPT>& receipts = session.access<data::ARRCPT>();
    ASSERT_EQ(receipts.open(), 0);
    receipts.clear();
    receipts.rec().ReceiptNumber = 90;
    receipts.rec().CUSTOMERID = 1;
    receipts.rec().RECEIPTDATE = makeDate(11, 28, 2026);
    receipts.rec().FPPosted = 1;
    receipts.rec().Posted = 1;
    receipts.rec().Amount = *Decimal::parse("500.00");
    ASSERT_EQ(receipts.insert(), 0);
    data::Table<data::ARINVREC>& links = session.access<data::ARINVREC>();
    ASSERT_EQ(links.open(), 0);
    links.clear();
    ASSERT_EQ(links.primeAutoInc(), 0);
    links.rec().InvoiceID = 90;
    links.rec().ReceiptNumber = 90;
    links.rec().AmountReceived = *Decimal::parse("500.00");
    ASSERT_EQ(links.insert(), 0);
    data::Table<data::ARRNOLD>& old = session.access<data::ARRNOLD>();
    ASSERT_EQ(old.open(), 0);
    old.clear();
    ASSERT_EQ(old.primeAutoInc(), 0);
    old.rec().CustomerID = 1;
    old.rec().ReceiptDate = makeDate(10, 5, 2026);
    old.rec().FPPosted = 1;
    ASSERT_EQ(old.insert(), 0);
}

std::vector<std::string> receivablesCall(const HostTestProgram& company)
{
    return purgeCall(company, "set FILETOPURGE \"Accounts Receivable\"\nset FPTO 1\n");
}

TEST(PurgeCallTest, TheEquipmentLogPurgeRemovesThePostedUseUpToItsDateAndKeepsTheUnpostedUse)
{
    HostTestProgram company;
    // Three rows of the excavator added to the demonstration company's posted use (the skid
    // steer's in December, the excavator's in January): posted in November, posted in February,
    // and November's use still waiting for its posting.
    data::Table<data::EQLOG>& log = company.program.session().access<data::EQLOG>();
    ASSERT_EQ(log.open(), 0);
    std::vector<std::int64_t> ids;
    for (const auto& [date, posted] : {std::pair<Date, std::uint8_t>{makeDate(11, 12, 2026), 1},
                                       {makeDate(2, 3, 2027), 1},
                                       {makeDate(11, 20, 2026), 0}}) {
        log.clear();
        ASSERT_EQ(log.primeAutoInc(), 0);
        log.rec().EquipmentID = "EX-220";
        log.rec().DATE = date;
        log.rec().Posted = posted;
        ASSERT_EQ(log.insert(), 0);
        ids.push_back(log.rec().LOGID);
    }
    const std::size_t before = auditTexts(company).size();
    const testsupport::ProgramRun run =
        runPurgeCall(purgeCall(company, "set FILETOPURGE \"Equipment Logs\"\nset DATETO 12/31/2026\n"));
    ASSERT_EQ(run.exitCode, ExitDone) << run.output;
    EXPECT_EQ(newAuditTexts(company, before),
              (std::vector<std::string>{"Purged Equipment Usage Detail for all equipment, dates through 12/31/26."}));
    EXPECT_EQ(purgedColumn<data::EQLOG>(company, [](const data::EQLOG::Record& row) { return row.LOGID; }),
              (std::vector<std::int64_t>{1, ids[1], ids[2]}));
}

// The demonstration's own posted use: the skid steer's December use goes with the year that
// ended, the excavator's January use stays, and so do the journal lines that posted both.
TEST(PurgeCallTest, TheEquipmentLogPurgeOfTheDemonstrationRemovesDecembersUseAndKeepsJanuarys)
{
    HostTestProgram company;
    data::Table<data::GLTRANS>& journal = company.program.session().access<data::GLTRANS>();
    ASSERT_EQ(journal.open(), 0);
    const std::int64_t lines = journal.records();
    ASSERT_EQ(purgedColumn<data::EQLOG>(company, [](const data::EQLOG::Record& row) { return row.LOGID; }),
              (std::vector<std::int64_t>{1, 2}));
    const std::size_t before = auditTexts(company).size();
    const testsupport::ProgramRun run =
        runPurgeCall(purgeCall(company, "set FILETOPURGE \"Equipment Logs\"\nset DATETO 12/31/2026\n"));
    ASSERT_EQ(run.exitCode, ExitDone) << run.output;
    EXPECT_EQ(newAuditTexts(company, before),
              (std::vector<std::string>{"Purged Equipment Usage Detail for all equipment, dates through 12/31/26."}));
    EXPECT_EQ(purgedColumn<data::EQLOG>(company, [](const data::EQLOG::Record& row) { return row.LOGID; }),
              (std::vector<std::int64_t>{1}));
    EXPECT_EQ(journal.records(), lines);
}

// The job-tied journal lines of a job posted up to a period, as "job line" counts.
std::int64_t jobLines(HostTestProgram& company, const std::string& job, int lastPeriod)
{
    std::int64_t count = 0;
    data::Table<data::GLTRANS>& journal = company.program.session().access<data::GLTRANS>();
    EXPECT_EQ(journal.open(), 0);
    journal.setStored();
    while (journal.tryNext() == 0)
        if (std::string(journal.rec().JobID.clip()) == job && journal.rec().SubsidiaryID.clip() == "J"
            && journal.rec().FiscalPeriod.toInt() <= lastPeriod)
            ++count;
    return count;
}

TEST(PurgeCallTest, TheJobCostRemovalUntiesTheJobsLinesOfTheFirstPeriodsFromTheJob)
{
    HostTestProgram company;
    // The first job of the demonstration company with job lines in the first two periods.
    std::string job;
    {
        data::Table<data::GLTRANS>& journal = company.program.session().access<data::GLTRANS>();
        ASSERT_EQ(journal.open(), 0);
        journal.setStored();
        while (job.empty() && journal.tryNext() == 0)
            if (journal.rec().SubsidiaryID.clip() == "J" && journal.rec().FiscalPeriod.toInt() <= 2)
                job = std::string(journal.rec().JobID.clip());
    }
    ASSERT_FALSE(job.empty());
    ASSERT_GT(jobLines(company, job, 2), 0);
    const std::int64_t later = jobLines(company, job, 99) - jobLines(company, job, 2);
    const std::int64_t lines = company.program.session().access<data::GLTRANS>().records();
    const std::size_t before = auditTexts(company).size();
    const testsupport::ProgramRun run = runPurgeCall(
        purgeCall(company, "set FILETOPURGE \"Job Costs\"\nset FPTO 2\nset PURGEJOBID " + job + "\n"));
    ASSERT_EQ(run.exitCode, ExitDone) << run.output;
    const std::vector<std::string> audit = newAuditTexts(company, before);
    ASSERT_EQ(audit.size(), 1u);
    EXPECT_TRUE(audit.front().starts_with("Purged Job Cost Detail for job (" + job + ")")) << audit.front();
    EXPECT_TRUE(audit.front().ends_with(", through fiscal period (2)JAN27,")) << audit.front();
    // The lines stay in the journal, no longer the job's; the job's later lines are untouched.
    EXPECT_EQ(company.program.session().access<data::GLTRANS>().records(), lines);
    EXPECT_EQ(jobLines(company, job, 2), 0);
    EXPECT_EQ(jobLines(company, job, 99), later);
}

TEST(PurgeCallTest, TheReceivablesPurgeRemovesTheSettledInvoiceWithItsReceiptAndKeepsTheOpenOnes)
{
    HostTestProgram company;
    addSettledReceivables(company);
    const std::size_t before = auditTexts(company).size();
    const testsupport::ProgramRun run = runPurgeCall(receivablesCall(company));
    ASSERT_EQ(run.exitCode, ExitDone) << run.output;
    EXPECT_EQ(newAuditTexts(company, before),
              (std::vector<std::string>{"Purged AR History for all customers, fiscal period (1)START,"}));
    // Invoice 1 still owes its retention; 2 to 4 are open, and so are the park district's 11 to
    // 15 and its credit 18. Its voided invoice 16 and the void 17 settle each other and go; its
    // pair 5 and 6 of January stays, being after the purged period,
    // and so do the settled invoice 7 and its receipt 4.
    std::vector<std::int64_t> invoices =
        purgedColumn<data::ARINV>(company, [](const data::ARINV::Record& row) { return row.InvoiceID; });
    std::sort(invoices.begin(), invoices.end());
    EXPECT_EQ(invoices, (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15, 18}));
    const std::vector<std::int64_t> receipts =
        purgedColumn<data::ARRCPT>(company, [](const data::ARRCPT::Record& row) { return row.ReceiptNumber; });
    EXPECT_EQ(std::count(receipts.begin(), receipts.end(), 90), 0);
    EXPECT_EQ(std::count(receipts.begin(), receipts.end(), 1), 1);
    EXPECT_EQ(std::count(receipts.begin(), receipts.end(), 4), 1);
    // The receipts that paid part of the open invoices 13 and 14 keep their links, and so does
    // January's receipt 4 of invoice 7; the link whose invoice and receipt are gone (the toolbox's
    // orphan) is not the purge's to remove.
    EXPECT_EQ(purgedColumn<data::ARINVREC>(company, [](const data::ARINVREC::Record& row) { return row.InvoiceID; }),
              (std::vector<std::int64_t>{13, 14, 7, 9768}));
    EXPECT_EQ(purgedColumn<data::ARRNOLD>(company, [](const data::ARRNOLD::Record& row) { return row.RecordID; }),
              (std::vector<std::int64_t>{}));
}

// The data integrity test on the company, which tells what it found in one message.
void expectIntegrityTestFindsNothing(const HostTestProgram& company)
{
    const testsupport::ProgramRun integrity = runPurgeCall(
        {"--data", company.dataFolder().string(), "--user", "DEM", "call", "DATAINTEGRITYPROGRESS"});
    EXPECT_EQ(integrity.exitCode, ExitDone) << integrity.output;
    EXPECT_EQ(integrity.output.find("Message:"), std::string::npos) << integrity.output;
}

// One journal line of the company by its record id; false when it is gone.
bool journalLine(HostTestProgram& company, std::int32_t id, data::GLTRANS::Record& line)
{
    data::Table<data::GLTRANS>& journal = company.program.session().access<data::GLTRANS>();
    EXPECT_EQ(journal.open(), 0);
    journal.clear();
    journal.rec().RecordID = id;
    if (journal.tryFetch(data::GLTRANS::KeyRecordID) != 0)
        return false;
    line = journal.rec();
    return true;
}

// The demonstration's settled January invoice 1009 (id 7) goes with its receipt 4 and their link;
// every journal line that named the invoice (its two lines and the receipt's receivable line)
// stays in the journal without the invoice id. The open invoices and receipts stay.
TEST(PurgeCallTest, TheReceivablesPurgeOfTheDemonstrationRemovesTheSettledJanuaryInvoiceAndItsReceipt)
{
    HostTestProgram company;
    const std::size_t before = auditTexts(company).size();
    const testsupport::ProgramRun run =
        runPurgeCall(purgeCall(company, "set FILETOPURGE \"Accounts Receivable\"\nset FPTO 2\n"));
    ASSERT_EQ(run.exitCode, ExitDone) << run.output;
    EXPECT_EQ(newAuditTexts(company, before),
              (std::vector<std::string>{"Purged AR History for all customers, through fiscal period (2)JAN27,"}));
    std::vector<std::int64_t> invoices =
        purgedColumn<data::ARINV>(company, [](const data::ARINV::Record& row) { return row.InvoiceID; });
    std::sort(invoices.begin(), invoices.end());
    EXPECT_EQ(invoices, (std::vector<std::int64_t>{1, 2, 3, 4, 11, 12, 13, 14, 15, 18}));
    std::vector<std::int64_t> receipts =
        purgedColumn<data::ARRCPT>(company, [](const data::ARRCPT::Record& row) { return row.ReceiptNumber; });
    std::sort(receipts.begin(), receipts.end());
    EXPECT_EQ(receipts, (std::vector<std::int64_t>{1, 2, 3}));
    // The toolbox's orphan link, whose invoice and receipt are gone, is not the purge's to remove.
    EXPECT_EQ(purgedColumn<data::ARINVREC>(company, [](const data::ARINVREC::Record& row) { return row.InvoiceID; }),
              (std::vector<std::int64_t>{13, 14, 9768}));
    for (const std::int32_t id : {5262, 5263, 5264, 5265}) {
        data::GLTRANS::Record line;
        ASSERT_TRUE(journalLine(company, id, line)) << id;
        EXPECT_EQ(line.ARInvoiceID, 0) << id;
    }
    expectIntegrityTestFindsNothing(company);
}

// The billing 1001 of job 2701 is paid but for its retention, whose billing still waits in its
// batch. With transactions of open jobs purged too, the retention alone keeps it: also once a
// billing of it has been applied but not paid; once the retention has come in, it goes.
struct HeldRetention {
    const char* name;
    const char* amountReconciled;
    const char* retentionReconciled;
    const char* retentionBilled;
    bool stays;
};

void PrintTo(const HeldRetention& c, std::ostream* out)
{
    *out << c.name;
}

class PurgeRetentionCallTest : public ::testing::TestWithParam<HeldRetention> {
protected:
    HostTestProgram company;
};

TEST_P(PurgeRetentionCallTest, TheBillingGoesOnlyWhenItsRetentionIsNoLongerOwed)
{
    {
        data::Table<data::ARINV>& invoices = company.program.session().access<data::ARINV>();
        ASSERT_EQ(invoices.open(), 0);
        invoices.clear();
        invoices.rec().InvoiceID = 1;
        ASSERT_EQ(invoices.fetch(data::ARINV::KeyInvoiceID), 0);
        ASSERT_EQ(Decimal(invoices.rec().Amount), *Decimal::parse("20000.00"));
        ASSERT_EQ(Decimal(invoices.rec().Retention), *Decimal::parse("2000.00"));
        invoices.rec().AmountReconciled = *Decimal::parse(GetParam().amountReconciled);
        invoices.rec().RetentionReconciled = *Decimal::parse(GetParam().retentionReconciled);
        invoices.rec().RetentionBillingsApplied = *Decimal::parse(GetParam().retentionBilled);
        ASSERT_EQ(invoices.update(), 0);
    }
    const testsupport::ProgramRun run = runPurgeCall(purgeCall(
        company, "set FILETOPURGE \"Accounts Receivable\"\nset FPTO 2\nset PURGEOPENJOBS on\n"));
    ASSERT_EQ(run.exitCode, ExitDone) << run.output;
    const std::vector<std::int64_t> invoices =
        purgedColumn<data::ARINV>(company, [](const data::ARINV::Record& row) { return row.InvoiceID; });
    EXPECT_EQ(std::count(invoices.begin(), invoices.end(), 1), GetParam().stays ? 1 : 0);
    // The settled January invoice goes either way; the open billing 1004 of job 2702 stays.
    EXPECT_EQ(std::count(invoices.begin(), invoices.end(), 7), 0);
    EXPECT_EQ(std::count(invoices.begin(), invoices.end(), 4), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PurgeRetentionCallTest,
    ::testing::Values(HeldRetention{"NeitherReceivedNorBilled", "18000.00", "0.00", "0.00", true},
                      HeldRetention{"BilledButNotPaid", "18000.00", "0.00", "2000.00", true},
                      HeldRetention{"Received", "20000.00", "2000.00", "0.00", false}),
    [](const ::testing::TestParamInfo<HeldRetention>& caseInfo) { return std::string(caseInfo.param.name); });

// Job 2590 of the demonstration was deleted after its close: its January line goes to the
// archive with the other posted January lines, its February line is after the cut-off and stays,
// and the January job lines of the jobs still on file stay.
TEST(PurgeCallTest, TheLedgerPurgeArchivesTheJanuaryLineOfTheDeletedJobAndKeepsTheLinesOfJobsOnFile)
{
    HostTestProgram company;
    std::vector<std::int32_t> janJobLines;
    {
        data::Table<data::GLTRANS>& journal = company.program.session().access<data::GLTRANS>();
        ASSERT_EQ(journal.open(), 0);
        journal.setStored();
        while (journal.tryNext() == 0)
            if (journal.rec().SubsidiaryID.clip() == "J" && journal.rec().FiscalPeriod.toInt() == 2 &&
                journal.rec().JobID.clip() != "2590")
                janJobLines.push_back(journal.rec().RecordID);
    }
    ASSERT_FALSE(janJobLines.empty());
    const std::size_t before = auditTexts(company).size();
    const testsupport::ProgramRun run = runPurgeCall(ledgerCall(company));
    ASSERT_EQ(run.exitCode, ExitDone) << run.output;
    EXPECT_EQ(newAuditTexts(company, before),
              (std::vector<std::string>{"Purged transactions for all accounts, through fiscal period (2)JAN27,"}));
    data::GLTRANS::Record line;
    for (const std::int32_t gone : {5266, 5267})
        EXPECT_FALSE(journalLine(company, gone, line)) << gone;
    for (const std::int32_t kept : {5268, 5269})
        EXPECT_TRUE(journalLine(company, kept, line)) << kept;
    for (const std::int32_t kept : janJobLines)
        EXPECT_TRUE(journalLine(company, kept, line)) << kept;
    std::vector<std::int64_t> archived =
        purgedColumn<data::GLTARC>(company, [](const data::GLTARC::Record& row) { return row.RecordID; });
    EXPECT_EQ(std::count(archived.begin(), archived.end(), 5266), 1);
    EXPECT_EQ(std::count(archived.begin(), archived.end(), 5268), 0);
    expectIntegrityTestFindsNothing(company);
}

// The job cost removal for the deleted job 2590 through January: its January line keeps its
// account and amount but no longer the job; its February line keeps the job.
TEST(PurgeCallTest, TheJobCostRemovalOfTheDeletedJobUntiesItsJanuaryLineOnly)
{
    HostTestProgram company;
    const std::size_t before = auditTexts(company).size();
    const testsupport::ProgramRun run = runPurgeCall(
        purgeCall(company, "set FILETOPURGE \"Job Costs\"\nset FPTO 2\nset PURGEJOBID 2590\n"));
    ASSERT_EQ(run.exitCode, ExitDone) << run.output;
    EXPECT_EQ(newAuditTexts(company, before),
              (std::vector<std::string>{"Purged Job Cost Detail for job (2590), through fiscal period (2)JAN27,"}));
    data::GLTRANS::Record january;
    ASSERT_TRUE(journalLine(company, 5266, january));
    EXPECT_EQ(january.SubsidiaryID.clip(), "N");
    EXPECT_EQ(january.JobID.clip(), "");
    EXPECT_EQ(january.SubsidiaryCode.clip(), "");
    EXPECT_EQ(january.CostCode.clip(), "");
    EXPECT_TRUE(Decimal(january.SubsidiaryQuantity).isZero());
    EXPECT_EQ(january.AccountNumber.clip(), "1420");
    EXPECT_EQ(Decimal(january.Amount), *Decimal::parse("465.00"));
    data::GLTRANS::Record february;
    ASSERT_TRUE(journalLine(company, 5268, february));
    EXPECT_EQ(february.SubsidiaryID.clip(), "J");
    EXPECT_EQ(february.JobID.clip(), "2590");
    EXPECT_EQ(february.CostCode.clip(), "01-100");
    expectIntegrityTestFindsNothing(company);
}

TEST(PurgeCallTest, ThePurchaseOrderPurgeRemovesTheReconciledOrderWithItsLineSerialAndReceipt)
{
    HostTestProgram company;
    const std::size_t before = auditTexts(company).size();
    const testsupport::ProgramRun run = runPurgeCall(
        purgeCall(company, "set FILETOPURGE \"Purchase Orders\"\nset DATETO 12/31/2026\n"));
    ASSERT_EQ(run.exitCode, ExitDone) << run.output;
    EXPECT_EQ(newAuditTexts(company, before),
              (std::vector<std::string>{"Purged Purchase Orders for all vendors, dates through 12/31/26."}));
    // Left: the open orders of this year (1, 2, the pipe in bundles 10 and the payables overview's
    // two open ones) and job 2701's two orders of last autumn (4 reconciled, 5 partly), whose
    // lines are the open job's; gone: the reconciled order of last year and the payables
    // overview's reconciled one of December.
    std::vector<std::int64_t> orders =
        purgedColumn<data::POMASTER>(company, [](const data::POMASTER::Record& row) { return row.POID; });
    std::sort(orders.begin(), orders.end());
    EXPECT_EQ(orders, (std::vector<std::int64_t>{1, 2, 4, 5, 10, 11, 12}));
    std::vector<std::int64_t> lines =
        purgedColumn<data::PODETAIL>(company, [](const data::PODETAIL::Record& row) { return row.DetailID; });
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::int64_t>{1, 2, 3, 5, 6, 10}));
    EXPECT_EQ(purgedColumn<data::PODETSER>(company, [](const data::PODETSER::Record& row) { return row.RecordID; }),
              (std::vector<std::int64_t>{}));
    std::vector<std::int64_t> receipts =
        purgedColumn<data::POREC>(company, [](const data::POREC::Record& row) { return row.RecordID; });
    std::sort(receipts.begin(), receipts.end());
    EXPECT_EQ(receipts, (std::vector<std::int64_t>{1, 3, 4}));
}

// A laborer who left in November 2026 with one paid check, and a check of Hank Hale chosen for
// a check run and not paid yet, added to the demonstration company.
void addPayrollHistory(HostTestProgram& company)
{
    data::Session& session = company.program.session();
    data::Table<data::PREMP>& employees = session.access<data::PREMP>();
    ASSERT_EQ(employees.open(), 0);
    employees.clear();
    employees.rec().EmployeeID = 901;
    employees.rec().FirstName = "Carl";
    employees.rec().LastName = "Pruitt";
    employees.rec().FullName = "Pruitt, Carl";
    employees.rec().Status = 2;
    ASSERT_EQ(employees.insert(), 0);
    data::Table<data::PRTRANS>& checks = session.access<data::PRTRANS>();
    ASSERT_EQ(checks.open(), 0);
    const struct {
        std::uint32_t id, employee;
        std::uint8_t paid;
    } rows[] = {{9001, 901, 1}, {9002, 101, 2}};
    for (const auto& row : rows) {
        checks.clear();
        checks.rec().TransID = row.id;
        checks.rec().EmployeeID = row.employee;
        checks.rec().Paid = row.paid;
        checks.rec().FPPosted = 1;
        checks.rec().PERIODENDDATE = makeDate(11, 27, 2026);
        ASSERT_EQ(checks.insert(), 0);
    }
}

std::vector<std::string> payrollCall(const HostTestProgram& company)
{
    const std::filesystem::path script = company.folder.path() / "payroll.txt";
    // The purge window closes by itself once the payroll purge has told its outcome. No employee
    // has the number 900 or 999: each bound opens the employee picker, which the user closes.
    std::ofstream(script) << "set FILETOPURGE Payroll\nset FPTO 1\nset ?SELECTEMPLOYEES:RADIO2 on\n"
                             "set EMPLOYEEFROM 900\nset EMPLOYEETO 999\nset DELETEEMPLOYEES on\npress PROCEED\n"
                             "window BROWSEPREMP\nclose\nwindow BROWSEPREMP\nclose\n"
                             "window ConfirmEmployeeDelete\npress YES\n";
    return {"--data", company.dataFolder().string(), "--user", "DEM", "call", "PURGEHISTORY", "--answer", "1",
            "--answer", "1", "--answer", "1", "--window-script", script.string()};
}

TEST(PurgeCallTest, ThePayrollPurgeRemovesThePaidCheckAndTheEmployeeLeftWithoutChecks)
{
    HostTestProgram company;
    addPayrollHistory(company);
    const std::size_t before = auditTexts(company).size();
    const testsupport::ProgramRun run = runPurgeCall(payrollCall(company));
    ASSERT_EQ(run.exitCode, ExitDone) << run.output;
    EXPECT_NE(run.output.find("The payroll records have been purged."), std::string::npos) << run.output;
    EXPECT_EQ(newAuditTexts(company, before),
              (std::vector<std::string>{"Purged Payroll History for fiscal period (1)START, employees (900) to (999),"}));
    // Hank Hale's check is chosen for a check run, not paid: it stays, as do the paychecks of the
    // demonstration's own (1-11), whose employees lie outside the range.
    EXPECT_EQ(purgedColumn<data::PRTRANS>(company, [](const data::PRTRANS::Record& row) { return row.TransID; }),
              (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 9002}));
    const std::vector<std::int64_t> employees =
        purgedColumn<data::PREMP>(company, [](const data::PREMP::Record& row) { return row.EmployeeID; });
    EXPECT_EQ(std::count(employees.begin(), employees.end(), 901), 0);
    EXPECT_EQ(std::count(employees.begin(), employees.end(), 101), 1);
}

// The demonstration's own payroll history: the purge through January of Luis Ferreira's checks
// removes his January check (transaction 2) with its lines; his later checks and everyone else's
// stay, and so does he.
TEST(PurgeCallTest, ThePayrollPurgeOfTheDemonstrationRemovesTheForemansJanuaryCheck)
{
    HostTestProgram company;
    const std::size_t before = auditTexts(company).size();
    const std::filesystem::path script = company.folder.path() / "payroll.txt";
    std::ofstream(script) << "set FILETOPURGE Payroll\nset FPTO 2\nset ?SELECTEMPLOYEES:RADIO2 on\n"
                             "set EMPLOYEEFROM 110\nset EMPLOYEETO 110\npress PROCEED\n";
    const testsupport::ProgramRun run = runPurgeCall(
        {"--data", company.dataFolder().string(), "--user", "DEM", "call", "PURGEHISTORY", "--answer", "1", "--answer",
         "1", "--answer", "1", "--window-script", script.string()});
    ASSERT_EQ(run.exitCode, ExitDone) << run.output;
    EXPECT_NE(run.output.find("The payroll records have been purged."), std::string::npos) << run.output;
    EXPECT_EQ(newAuditTexts(company, before),
              (std::vector<std::string>{"Purged Payroll History for through fiscal period (2)JAN27, employee (110)Luis Ferreira,"}));
    EXPECT_EQ(purgedColumn<data::PRTRANS>(company, [](const data::PRTRANS::Record& row) { return row.TransID; }),
              (std::vector<std::int64_t>{1, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    const std::vector<std::int64_t> lines =
        purgedColumn<data::PRDETAIL>(company, [](const data::PRDETAIL::Record& row) { return row.TransID; });
    EXPECT_EQ(std::count(lines.begin(), lines.end(), 2), 0);
    EXPECT_EQ(lines.size(), 10u);
    const std::vector<std::int64_t> employees =
        purgedColumn<data::PREMP>(company, [](const data::PREMP::Record& row) { return row.EmployeeID; });
    EXPECT_EQ(std::count(employees.begin(), employees.end(), 110), 1);
}

std::vector<std::string> postingLogCall(const HostTestProgram& company, const std::filesystem::path& reports)
{
    std::vector<std::string> call =
        purgeCall(company, "set FILETOPURGE \"Posting Log\"\nset DATETO 01/14/2027\nset PDFFOLDER " +
                               reports.string() + "\n");
    call.insert(call.end() - 2, {"--answer", "1"}); // "PDF Files Extracted"
    return call;
}

std::set<std::string> folderNames(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

std::vector<std::string> archiveMembers(const std::filesystem::path& archive)
{
    std::vector<std::string> names;
    kits::ZipArchive zip;
    if (zip.open(archive, kits::ZipOpenMode::Read) != 0)
        return {"(no archive)"};
    std::vector<kits::ZipMember> members;
    zip.members(members);
    for (const kits::ZipMember& member : members)
        names.push_back(member.name);
    return names;
}

int toolExitCode(const std::vector<std::string>& arguments)
{
    return testsupport::runProgram(arguments, testsupport::harmlessEnvironment()).exitCode;
}

// The lines of the work file IMPORT in the data folder, sorted (a line written twice shows twice).
std::vector<std::string> importLines(const HostTestProgram& company)
{
    std::vector<std::string> lines;
    std::ifstream in(company.dataFolder() / "Import.txt", std::ios::binary);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.ends_with('\r') ? line.substr(0, line.size() - 1) : line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Every posting log row of the demo dated up to the cut-off of 01/14/2027, the instant check 5
// that stays included, as the purge writes them to the work file.
const std::vector<std::string> importedLogRows = {"1", "10", "2", "3", "4", "5", "8", "9"};

const std::set<std::string> extractedReports = {"AP Invoice Posting 1AP7K2Q41.pdf", "AP Invoice Posting 1AP7K2Q42.pdf",
                                                "Accounts Payable Check Posting 1CK9D4E44.pdf"};

TEST(PurgeCallTest, ThePostingLogPurgeExtractsEachPostingsPdfUnderItsNameAndKeepsTheInstantChecks)
{
    HostTestProgram company;
    const std::filesystem::path reports = company.folder.path() / "Reports";
    std::filesystem::create_directories(reports);
    const testsupport::ProgramRun run = runPurgeCall(postingLogCall(company, reports));
    ASSERT_EQ(run.exitCode, ExitDone) << run.output;
    EXPECT_NE(run.output.find("PDF Versions of the posting reports for 3 postings"), std::string::npos) << run.output;
    EXPECT_EQ(folderNames(reports), extractedReports);
    for (const std::string& name : extractedReports)
        EXPECT_EQ(toolExitCode({"/usr/bin/qpdf", "--check", (reports / name).string()}), 0) << name;
    // The archive keeps the abandoned posting of the 15th, which is after the cut-off.
    const std::filesystem::path archive = company.dataFolder() / "PLG000000.tps";
    EXPECT_EQ(archiveMembers(archive), (std::vector<std::string>{"1AB2C3D47.pdf"}));
    EXPECT_EQ(toolExitCode({"/usr/bin/unzip", "-tq", archive.string()}), 0);
    std::vector<std::int32_t> kept;
    data::Table<data::POSTLOG>& log = company.program.session().access<data::POSTLOG>();
    ASSERT_EQ(log.open(), 0);
    log.setStored();
    while (log.tryNext() == 0)
        if (log.rec().RecordID <= 11)
            kept.push_back(log.rec().RecordID);
    // The instant-check row 5 of the 14th stays; so does everything after the cut-off.
    EXPECT_EQ(std::count(kept.begin(), kept.end(), 5), 1);
    for (std::int32_t gone : {1, 2, 3, 4})
        EXPECT_EQ(std::count(kept.begin(), kept.end(), gone), 0) << gone;
    EXPECT_EQ(std::count(kept.begin(), kept.end(), 7), 1);
    EXPECT_FALSE(std::filesystem::exists(company.dataFolder() / "PurgeStaging"));
    EXPECT_EQ(importLines(company), importedLogRows);
}

struct KilledPurge {
    const char* name;
    const char* point;
    bool committed; // the kill comes after the commit: the next opening finishes the purge
};

void PrintTo(const KilledPurge& c, std::ostream* out)
{
    *out << c.name;
}

class PurgeKilledCallTest : public ::testing::TestWithParam<KilledPurge> {
protected:
    HostTestProgram company;
    testsupport::TempFolder work;
};

TEST_P(PurgeKilledCallTest, TheNextOpeningShowsTheCompanyAsItWasOrWhollyPurged)
{
    const testsupport::KillPlan plan{purgePrograms(),
                                     company.dataFolder(),
                                     work.path(),
                                     ledgerCall(company),
                                     GetParam().point,
                                     {"--data", company.dataFolder().string(), "--user", "DEM", "call",
                                      "EDITACCOUNTNUM", "1000"},
                                     testsupport::killedRunLogAndStation()};
    const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
    ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
    EXPECT_EQ(outcome.killed.signal, SIGKILL) << outcome.killed.output;
    ASSERT_EQ(outcome.after.run.exitCode, 0) << outcome.after.run.output;
    EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
    const std::vector<std::filesystem::path> written = archives(company.dataFolder());
    if (!GetParam().committed) {
        EXPECT_EQ(differencesText(outcome.changed), "");
        EXPECT_TRUE(written.empty());
        return;
    }
    EXPECT_NE(outcome.changed.count("GLTRANS"), 0u);
    ASSERT_EQ(written.size(), 1u);
    data::Table<data::GLTARC>& archived = company.program.session().access<data::GLTARC>();
    ASSERT_EQ(archived.open(), 0);
    EXPECT_EQ(archivedLines(written.front()), archived.records());
    data::Table<data::PURGEFILE>& owed = company.program.session().access<data::PURGEFILE>();
    ASSERT_EQ(owed.open(), 0);
    EXPECT_EQ(owed.records(), 0);
}

INSTANTIATE_TEST_SUITE_P(Points, PurgeKilledCallTest,
                         ::testing::Values(KilledPurge{"ArchivingALine", "insert:GLTARC:2", false},
                                           KilledPurge{"RemovingALine", "delete:GLTRANS:3", false},
                                           KilledPurge{"LockingAPeriod", "update:GLFISCAL:1", false},
                                           KilledPurge{"WritingTheAuditRow", "insert:POSTLOG:1", false},
                                           KilledPurge{"JustCommitted", "step:PurgeCommitted:1", true},
                                           KilledPurge{"ArchivePlaced", "step:PurgeFilePlaced:1", true}),
                         [](const ::testing::TestParamInfo<KilledPurge>& caseInfo) { return std::string(caseInfo.param.name); });

class ReceivablesKilledCallTest : public ::testing::TestWithParam<KilledPurge> {
protected:
    HostTestProgram company;
    testsupport::TempFolder work;
};

TEST_P(ReceivablesKilledCallTest, TheNextOpeningShowsTheReceivablesAsTheyWereOrWhollyPurged)
{
    addSettledReceivables(company);
    const testsupport::KillPlan plan{purgePrograms(),
                                     company.dataFolder(),
                                     work.path(),
                                     receivablesCall(company),
                                     GetParam().point,
                                     {"--data", company.dataFolder().string(), "--user", "DEM", "call",
                                      "EDITACCOUNTNUM", "1000"},
                                     testsupport::killedRunLogAndStation()};
    const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
    ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
    EXPECT_EQ(outcome.killed.signal, SIGKILL) << outcome.killed.output;
    ASSERT_EQ(outcome.after.run.exitCode, 0) << outcome.after.run.output;
    EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
    if (!GetParam().committed) {
        EXPECT_EQ(differencesText(outcome.changed), "");
        return;
    }
    for (const char* table : {"ARINV", "ARRCPT", "ARINVREC", "ARRNOLD", "POSTLOG"})
        EXPECT_NE(outcome.changed.count(table), 0u) << table;
    // Only the links of the park district's open invoices 13 and 14 and January's invoice 7 are
    // left, and the orphan link whose invoice and receipt are gone.
    EXPECT_EQ(purgedColumn<data::ARINVREC>(company, [](const data::ARINVREC::Record& row) { return row.InvoiceID; }),
              (std::vector<std::int64_t>{13, 14, 7, 9768}));
}

INSTANTIATE_TEST_SUITE_P(Points, ReceivablesKilledCallTest,
                         ::testing::Values(KilledPurge{"MarkingALink", "update:ARINVREC:1", false},
                                           KilledPurge{"RemovingTheInvoice", "delete:ARINV:1", false},
                                           KilledPurge{"RemovingTheReceipt", "delete:ARRCPT:1", false},
                                           KilledPurge{"RemovingAnOldReceipt", "delete:ARRNOLD:1", false},
                                           KilledPurge{"WritingTheAuditRow", "insert:POSTLOG:1", false},
                                           KilledPurge{"JustCommitted", "step:PurgeCommitted:1", true}),
                         [](const ::testing::TestParamInfo<KilledPurge>& caseInfo) { return std::string(caseInfo.param.name); });

class PostingLogKilledCallTest : public ::testing::TestWithParam<KilledPurge> {
protected:
    HostTestProgram company;
    testsupport::TempFolder work;
};

TEST_P(PostingLogKilledCallTest, TheNextOpeningShowsTheLogAndTheReportsAsTheyWereOrWhollyPurged)
{
    const std::filesystem::path reports = company.folder.path() / "Reports";
    std::filesystem::create_directories(reports);
    const std::filesystem::path archive = company.dataFolder() / "PLG000000.tps";
    const std::vector<std::string> members = archiveMembers(archive);
    const testsupport::KillPlan plan{purgePrograms(),
                                     company.dataFolder(),
                                     work.path(),
                                     postingLogCall(company, reports),
                                     GetParam().point,
                                     {"--data", company.dataFolder().string(), "--user", "DEM", "call",
                                      "EDITACCOUNTNUM", "1000"},
                                     testsupport::killedRunLogAndStation()};
    const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
    ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
    EXPECT_EQ(outcome.killed.signal, SIGKILL) << outcome.killed.output;
    ASSERT_EQ(outcome.after.run.exitCode, 0) << outcome.after.run.output;
    EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
    EXPECT_FALSE(std::filesystem::exists(company.dataFolder() / "PurgeStaging"));
    if (!GetParam().committed) {
        EXPECT_EQ(differencesText(outcome.changed), "");
        EXPECT_TRUE(folderNames(reports).empty());
        EXPECT_EQ(archiveMembers(archive), members);
        EXPECT_TRUE(importLines(company).empty());
        return;
    }
    EXPECT_NE(outcome.changed.count("POSTLOG"), 0u);
    EXPECT_EQ(folderNames(reports), extractedReports);
    EXPECT_EQ(archiveMembers(archive), (std::vector<std::string>{"1AB2C3D47.pdf"}));
    EXPECT_EQ(importLines(company), importedLogRows); // each line once, also when written before the kill
    data::Table<data::PURGEFILE>& owed = company.program.session().access<data::PURGEFILE>();
    ASSERT_EQ(owed.open(), 0);
    EXPECT_EQ(owed.records(), 0);
}

INSTANTIATE_TEST_SUITE_P(Points, PostingLogKilledCallTest,
                         ::testing::Values(KilledPurge{"RemovingARow", "delete:POSTLOG:2", false},
                                           KilledPurge{"RecordingThePdfs", "insert:PURGEFILE:2", false},
                                           KilledPurge{"WritingTheAuditRow", "insert:POSTLOG:1", false},
                                           KilledPurge{"JustCommitted", "step:PurgeCommitted:1", true},
                                           KilledPurge{"OnePdfPlaced", "step:PurgePdfPlaced:1", true},
                                           KilledPurge{"ImportLinesWritten", "step:PurgeImportWritten:1", true}),
                         [](const ::testing::TestParamInfo<KilledPurge>& caseInfo) { return std::string(caseInfo.param.name); });

// A module purge (or the removal under limits) killed by SIGKILL: before its commit the next
// opening shows the company as it was; after it, wholly purged with no file work left owed.
struct KilledModule {
    const char* name;
    const char* module; // "Payables", "PurchaseOrders", "Payroll", "Removal"
    const char* point;
    bool committed;
    const char* purgedTable; // a table a committed purge changed
};

class ModuleKilledCallTest : public ::testing::TestWithParam<KilledModule> {
protected:
    std::vector<std::string> call()
    {
        const std::string module = GetParam().module;
        if (module == "Payables")
            return purgeCall(company, "set FILETOPURGE \"Accounts Payable\"\nset FPTO 2\n");
        if (module == "PurchaseOrders")
            return purgeCall(company, "set FILETOPURGE \"Purchase Orders\"\nset DATETO 12/31/2026\n");
        if (module == "Payroll") {
            addPayrollHistory(company);
            return payrollCall(company);
        }
        return removalCall(company);
    }

    HostTestProgram company;
    testsupport::TempFolder work;
};

TEST_P(ModuleKilledCallTest, TheNextOpeningShowsTheCompanyAsItWasOrWhollyPurged)
{
    const testsupport::KillPlan plan{purgePrograms(),
                                     company.dataFolder(),
                                     work.path(),
                                     call(),
                                     GetParam().point,
                                     {"--data", company.dataFolder().string(), "--user", "DEM", "call",
                                      "EDITACCOUNTNUM", "1000"},
                                     testsupport::killedRunLogAndStation()};
    const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
    ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
    EXPECT_EQ(outcome.killed.signal, SIGKILL) << outcome.killed.output;
    ASSERT_EQ(outcome.after.run.exitCode, 0) << outcome.after.run.output;
    EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
    if (!GetParam().committed) {
        EXPECT_EQ(differencesText(outcome.changed), "");
        return;
    }
    EXPECT_NE(outcome.changed.count(GetParam().purgedTable), 0u) << GetParam().purgedTable;
    EXPECT_NE(outcome.changed.count("POSTLOG"), 0u); // the audit row
    data::Table<data::PURGEFILE>& owed = company.program.session().access<data::PURGEFILE>();
    ASSERT_EQ(owed.open(), 0);
    EXPECT_EQ(owed.records(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Points, ModuleKilledCallTest,
    ::testing::Values(KilledModule{"PayablesRemovingAnInvoice", "Payables", "delete:APINV:1", false, ""},
                      KilledModule{"PayablesWritingTheAuditRow", "Payables", "insert:POSTLOG:1", false, ""},
                      KilledModule{"PayablesJustCommitted", "Payables", "step:PurgeCommitted:1", true, "APINV"},
                      KilledModule{"OrdersRemovingALine", "PurchaseOrders", "delete:PODETAIL:1", false, ""},
                      KilledModule{"OrdersRemovingTheOrder", "PurchaseOrders", "delete:POMASTER:1", false, ""},
                      KilledModule{"OrdersJustCommitted", "PurchaseOrders", "step:PurgeCommitted:1", true, "POMASTER"},
                      KilledModule{"PayrollRemovingACheck", "Payroll", "delete:PRTRANS:1", false, ""},
                      KilledModule{"PayrollRemovingTheEmployee", "Payroll", "delete:PREMP:1", false, ""},
                      KilledModule{"PayrollJustCommitted", "Payroll", "step:PurgeCommitted:1", true, "PRTRANS"},
                      KilledModule{"RemovalRemovingAnInvoice", "Removal", "delete:APINV:1", false, ""},
                      KilledModule{"RemovalJustCommitted", "Removal", "step:PurgeCommitted:1", true, "APINV"}),
    [](const ::testing::TestParamInfo<KilledModule>& caseInfo) { return std::string(caseInfo.param.name); });

} // namespace purge_call_test
} // namespace corlane::host
