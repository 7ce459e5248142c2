// A posting driven end to end from the command line, as a scheduler or a support person runs it:
// `corlane --data DIR call POSTINGCONTROL` with a programme-started posting type and the batch
// tagged, on a fresh demonstration company. The program runs as its own process; afterwards the
// test reads the company's files: the journal lines and balances, the posting log, and the
// merged posting report PDF in the posting log's archive. With the company's stations told to
// wait for clearance, a second program keeps another station logged on and answers the notice.
// A posting that does not complete ends the program with a status of its own for each way.

#include "cordata/Session.h"
#include "cordata/tables/APDETB.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/ARRCPTB.h"
#include "cordata/tables/GLTRANSGROUP.h"
#include "cordata/RowText.h"
#include "cordata/tables/CHECKLOG.h"
#include "cordata/tables/CONVERTLOG.h"
#include "cordata/tables/CSAUTH.h"
#include "cordata/tables/CSDETAIL.h"
#include "cordata/tables/CSHEADB.h"
#include "cordata/tables/CSHEADER.h"
#include "cordata/tables/EQLOG.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLBANK.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/PLDDEP.h"
#include "cordata/tables/PRDDEP.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/NETUSER.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/USERFILE.h"
#include "framework/kits/ZipArchive.h"
#include "host/CommandLine.h"
#include "host/ContextGlobals.h"
#include "CorlaneProcess.h"
#include "HostTestProgram.h"
#include "support/FileBytes.h"
#include "support/FileModes.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <libpq-fe.h>
#include <sqlite3.h>
#include <sys/types.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <optional>
#include <string_view>
#include <ostream>
#include <string>
#include <vector>

namespace corlane::host {
namespace posting_call_test {

using testing::HostTestProgram;
using Clock = std::chrono::steady_clock;

using testing::corlaneProgram;
using testing::offscreen;
using testing::StartMilliseconds;
constexpr auto LogOnWait = std::chrono::seconds(60);

// The demonstration company's general journal batch, and the journal lines it holds.
constexpr int DemoJournalBatch = 1;
constexpr int DemoJournalLines = 5;
// The demonstration company's equipment batch and the usage rows it holds.
constexpr int DemoEquipmentBatch = 1;
constexpr int DemoEquipmentRows = 5;
// The demonstration company's AP invoice batch and the invoices it holds.
constexpr int DemoPayablesBatch = 1;
constexpr int DemoPayablesInvoices = 5;
// The demonstration company's AP batch of one invoice paid at entry by hand check 4501.
constexpr int DemoHandCheckBatch = 2;
// The demonstration company's posted AP invoices: the one ready to be voided and the two paid by
// the checks waiting to be voided.
constexpr int DemoPostedInvoices = 3;
// The posted invoices whose payments the demonstration's last check run printed.
constexpr int DemoCheckRunInvoices = 4;
// The two open invoices the reminders show as due in 3 days and 20 days overdue.
constexpr int DemoReminderInvoices = 2;
// The payables overview's invoices: one in each aging period, the held, the voided pair, the
// subcontract invoice and its retention invoice.
constexpr int DemoOverviewInvoices = 10;
// The support toolbox's paid invoice without a payment row is a case put in by its repair's
// test, not in the fresh company.
constexpr int DemoSupportInvoices = 0;
// The support toolbox's settled invoices that its payables repairs find: two void pairs and four
// rentals and supplies.
constexpr int DemoToolboxInvoices = 8;
// The demonstration company's posted AP invoice, open and ready to be voided.
constexpr int DemoVoidableInvoice = 1;
// The demonstration company's receipt batch: partial and full payments, a discount and a card
// fee, a job's miscellaneous receipt without a customer, a refund; and the invoice whose prepaid
// amount the posting turns into a generated invoice (the next invoice id).
constexpr int DemoReceiptBatch = 1;
constexpr int DemoGeneratedInvoice = 19;
// The demonstration company's AR invoice batches: trade, prepaid and T&M invoices; progress and
// retention billings. Once both are posted, the posted T&M invoice (its new id) can be voided.
constexpr int DemoTradeInvoiceBatch = 1;
constexpr int DemoProgressBillingBatch = 2;
constexpr int DemoPostedTimeAndMaterialsInvoice = 21;
// The demonstration company's cash registers: register 1 holds a cash sale and a card sale of
// PVC pipe, a gift card sold and one redeemed, and a held sale; register 2 more pipe and a funds
// transfer to the bank.
constexpr int DemoFrontRegister = 1;
constexpr int DemoYardRegister = 2;
// The demonstration company's payroll batch: the week's timesheets with job, equipment, office
// and hand-check lines.
constexpr int DemoPayrollBatch = 1;
// The payroll batch of void requests, carried out once the check run has paid the week.
constexpr int DemoPayrollVoidBatch = 9;
// The demonstration job that is ready to close (2603, Oakwood Library Parking Lot), by its row id.
constexpr int DemoClosingJob = 3;

Decimal money(const char* text) { return *Decimal::parse(text); }

// The text of a wrapped block of a report read by pdftotext -layout: the line that starts with
// `start` and the lines under it whose text begins in the same column with nothing before it,
// each cut where a wide gap leads to the next column, joined by blanks.
std::string wrappedBlock(const std::string& report, std::string_view start)
{
    std::vector<std::string> lines;
    for (std::size_t from = 0; from < report.size();) {
        const std::size_t end = std::min(report.find('\n', from), report.size());
        lines.push_back(report.substr(from, end - from));
        from = end + 1;
    }
    const auto inColumn = [](const std::string& line, std::size_t column) {
        if (line.size() <= column || line.find_first_not_of(' ') != column)
            return std::string();
        const std::string rest = line.substr(column);
        return rest.substr(0, rest.find("   "));
    };
    std::string block;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        const std::size_t column = lines[at].find(start);
        if (column == std::string::npos)
            continue;
        block = inColumn(lines[at], column);
        for (std::size_t next = at + 1; next < lines.size(); ++next) {
            const std::string more = inColumn(lines[next], column);
            if (more.empty())
                break;
            block += " " + more;
        }
        break;
    }
    return block;
}

std::string pdfText(const std::filesystem::path& file)
{
    std::string text;
    const std::string command = "pdftotext -layout '" + file.string() + "' - 2>/dev/null";
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (const std::size_t read = fread(buffer, 1, sizeof buffer, pipe))
            text.append(buffer, read);
        pclose(pipe);
    }
    return text;
}

class PostingCallTest : public ::testing::Test {
protected:
    ~PostingCallTest() override
    {
        if (station.state() != QProcess::NotRunning) {
            station.kill();
            station.waitForFinished(StartMilliseconds);
        }
    }

    QString dataFolder() const { return QString::fromStdString(test.dataFolder().string()); }

    // Runs `corlane --data DIR --user DEM call ...` to its end; answers its exit code and output.
    std::pair<int, std::string> call(const QStringList& arguments)
    {
        return runCorlane(QStringList{"--data", dataFolder(), "--user", "DEM", "call"} + arguments);
    }

    std::pair<int, std::string> runCorlane(const QStringList& arguments) { return testing::runCorlane(arguments); }

    // A second station of the company, user OTH, answering every notice with `answer`.
    void startOtherStation(int answer)
    {
        data::Table<data::USERFILE>& users = test.program.session().access<data::USERFILE>();
        ASSERT_EQ(users.tryOpen(), 0);
        users.clear();
        users.rec().UserID = "OTH";
        users.rec().FirstName = "Otto";
        users.rec().LastName = "Thal";
        ASSERT_EQ(users.tryInsert(), 0);

        station.setProcessEnvironment(offscreen());
        station.setProcessChannelMode(QProcess::MergedChannels);
        station.start(corlaneProgram(), {"--data", dataFolder(), "--user", "OTH", "station", "--answer",
                                         QString::number(answer), "--seconds", "300"});
        ASSERT_TRUE(station.waitForStarted(StartMilliseconds)) << station.errorString().toStdString();
        const Clock::time_point deadline = Clock::now() + LogOnWait;
        while (!stationLoggedOn()) {
            ASSERT_EQ(station.state(), QProcess::Running) << station.readAll().toStdString();
            ASSERT_LT(Clock::now(), deadline) << "the other station did not log on";
            QThread::msleep(50);
        }
    }

    bool stationLoggedOn()
    {
        data::Table<data::NETUSER>& stations = test.program.session().access<data::NETUSER>();
        if (stations.tryOpen() != 0 || stations.setStored() != 0)
            return false;
        while (stations.tryNext() == 0)
            if (stations.rec().UserID == "OTH")
                return true;
        return false;
    }

    std::vector<data::GLTRANS::Record> journalLines(std::int64_t journalNo)
    {
        std::vector<data::GLTRANS::Record> lines;
        data::Table<data::GLTRANS>& journal = test.program.session().access<data::GLTRANS>();
        EXPECT_EQ(journal.tryOpen(), 0);
        EXPECT_EQ(journal.setStored(), 0);
        while (journal.tryNext() == 0)
            if (journal.rec().JournalNo == Decimal(journalNo))
                lines.push_back(journal.rec());
        return lines;
    }

    // The balance of an account in January 2027, the demonstration company's period 2.
    Decimal januaryBalance(std::string_view account)
    {
        data::Table<data::GLBAL>& balances = test.program.session().access<data::GLBAL>();
        EXPECT_EQ(balances.tryOpen(), 0);
        EXPECT_EQ(balances.setStored(), 0);
        while (balances.tryNext() == 0)
            if (balances.rec().AccountNumber == account && balances.rec().FiscalPeriod == 2)
                return balances.rec().Balance;
        return Decimal(0);
    }

    std::int64_t journalRows()
    {
        data::Table<data::GLTRANS>& journal = test.program.session().access<data::GLTRANS>();
        EXPECT_EQ(journal.tryOpen(), 0);
        return journal.records();
    }

    // The equipment usage rows whose ids are not in `earlier`: the rows a posting wrote, without
    // the demonstration's own posted use.
    std::vector<data::EQLOG::Record> usageRowsAddedSince(const std::set<std::int64_t>& earlier)
    {
        std::vector<data::EQLOG::Record> rows;
        data::Table<data::EQLOG>& usage = test.program.session().access<data::EQLOG>();
        EXPECT_EQ(usage.tryOpen(), 0);
        EXPECT_EQ(usage.setStored(), 0);
        while (usage.tryNext() == 0)
            if (!earlier.contains(usage.rec().LOGID))
                rows.push_back(usage.rec());
        return rows;
    }

    std::set<std::int64_t> usageRowIds()
    {
        std::set<std::int64_t> ids;
        for (const data::EQLOG::Record& row : usageRowsAddedSince({}))
            ids.insert(row.LOGID);
        return ids;
    }

    std::vector<data::POSTLOG::Record> postingLog()
    {
        std::vector<data::POSTLOG::Record> rows;
        data::Table<data::POSTLOG>& log = test.program.session().access<data::POSTLOG>();
        EXPECT_EQ(log.tryOpen(), 0);
        EXPECT_EQ(log.setStored(), 0);
        while (log.tryNext() == 0)
            rows.push_back(log.rec());
        return rows;
    }

    // The text of the merged posting report that the archives in the data folder keep under the
    // confirmation number.
    void expectHandCheckRegister(const char* separate, const char* registerHeading)
    {
        const auto [status, output] =
            call({"POSTINGCONTROL", "--set", "POSTTYPE=29", "--set", QString("SEPARATEPOSTINGREPORTS=") + separate,
                  "--tag", QString::number(DemoHandCheckBatch), "--answer", "1"});

        ASSERT_EQ(status, ExitDone) << output << runLog();
        const std::vector<data::POSTLOG::Record> log = postingLog();
        ASSERT_FALSE(log.empty());
        const std::string report = mergedReportText(std::string(log.back().ConfirmationNo.clip()));
        for (const char* text : {"Payables Detailed Posting Report", "General Ledger Summary of Payables Posting",
                                 "Accounts Payable Check Register", registerHeading, "(1) Prairie Ready Mix Concrete",
                                 "PRM-48907", "Paid Ck# 4501 (Acct 1000)"})
            EXPECT_NE(report.find(text), std::string::npos) << text << "\n" << report;
        // The hand check enters the account's reconciliation file, put in place after the commit.
        const std::string checks = testsupport::readBytes(test.dataFolder() / "Bank" / "Checks1000.txt");
        EXPECT_NE(checks.find("4501      01202027000000038500Prairie Ready Mix Concrete"), std::string::npos)
            << checks;
        EXPECT_NE(checks.find("00001000000038500"), std::string::npos) << "the file's count and total\n" << checks;
    }

    // The demonstration's payroll batch posted from the command line with separate reports ("1":
    // the summary, the accruals, the detail listing and the ledger summary, each a PDF of its own)
    // or combined ("0": one PDF); either way the posting's merged report reads each. The run logs
    // nothing, so it asks only Finish or Undo: Finish. The equipment journal's usage log report
    // lists the usage log row of the payroll's equipment time (the excavator on job 2701, "Maple Street Medical");
    // apart, the equipment ledger summary beside it prints only for a saved equipment limits row,
    // which the demonstration company has none of, and says so ("Nothing to Print.": Ok).
    void expectPayrollReports(const char* separate)
    {
        QStringList arguments = {"POSTINGCONTROL", "--set", "POSTTYPE=21", "--set",
                                 QString("SEPARATEPOSTINGREPORTS=") + separate, "--tag",
                                 QString::number(DemoPayrollBatch)};
        if (QString(separate) == "1")
            arguments << "--answer" << "1";
        arguments << "--answer" << "1";
        const auto [status, output] = call(arguments);

        ASSERT_EQ(status, ExitDone) << output << runLog();
        const std::vector<data::POSTLOG::Record> log = postingLog();
        ASSERT_FALSE(log.empty());
        const std::string report = mergedReportText(std::string(log.back().ConfirmationNo.clip()));
        for (const char* text : {"Payroll Posting Summary", "Payroll Posting Summary of Accruals",
                                 "Payroll Posting Detail", "Hank Hale", "Grand Totals:",
                                 "General Ledger Summary of Payroll Posting", "Equipment Usage Log Posted Journal",
                                 "Excavator CAT 320 GC", "Maple Street Medical"})
            EXPECT_NE(report.find(text), std::string::npos) << text << "\n" << report;
        const bool ledgerSummary = report.find("General Ledger Summary of Equipment Posting") != std::string::npos;
        EXPECT_EQ(ledgerSummary, QString(separate) == "0") << report;
    }

    std::string mergedReportText(const std::string& confirmationNo)
    {
        for (const auto& entry : std::filesystem::directory_iterator(test.dataFolder())) {
            if (entry.path().filename().string().rfind("PLG", 0) != 0)
                continue;
            // The posting log's archives are the office group's, never the world's.
            EXPECT_EQ(testsupport::modeOf(entry.path()), 0660u) << entry.path();
            kits::ZipArchive archive;
            if (archive.open(entry.path(), kits::ZipOpenMode::Read) != 0)
                continue;
            const std::filesystem::path out = test.folder.path() / "merged";
            std::filesystem::create_directories(out);
            if (archive.extract(confirmationNo + ".pdf", out) == 0)
                return pdfText(out / (confirmationNo + ".pdf"));
        }
        return {};
    }

    bool jobClosed(int recordId)
    {
        data::Table<data::JCHEADER>& jobs = test.program.session().access<data::JCHEADER>();
        EXPECT_EQ(jobs.tryOpen(), 0);
        EXPECT_EQ(jobs.setStored(), 0);
        while (jobs.tryNext() == 0)
            if (jobs.rec().RecordID == recordId)
                return jobs.rec().Closed != 0;
        return false;
    }

    std::string runLog()
    {
        std::string lines;
        data::Table<data::CONVERTLOG>& log = test.program.session().access<data::CONVERTLOG>();
        EXPECT_EQ(log.tryOpen(), 0);
        EXPECT_EQ(log.setStored(), 0);
        while (log.tryNext() == 0)
            lines += std::string(log.rec().Error.clip()) + "\n";
        return lines;
    }

    HostTestProgram test;
    QProcess station;
};

TEST_F(PostingCallTest, AProgrammeStartedGeneralJournalPostingPostsTheTaggedBatch)
{
    const std::int64_t before = journalRows();
    const Decimal concreteBefore = januaryBalance("1420");

    const auto [status, output] = call({"POSTINGCONTROL", "--set", "POSTTYPE=24", "--tag",
                                        QString::number(DemoJournalBatch), "--answer", "1"});

    ASSERT_EQ(status, ExitDone) << output;
    EXPECT_NE(output.find("General Ledger posting process is completed."), std::string::npos) << output;
    EXPECT_NE(output.find("POSTINGCONTROL ran to its end.\nThe posting was completed.\n"), std::string::npos)
        << output;
    EXPECT_EQ(journalRows(), before + DemoJournalLines);

    // The run's journal, posted and reported, with its balances in January.
    const std::vector<data::POSTLOG::Record> log = postingLog();
    ASSERT_FALSE(log.empty());
    const std::string confirmationNo(log.back().ConfirmationNo.clip());
    ASSERT_FALSE(confirmationNo.empty());
    const std::vector<data::GLTRANS::Record> lines = journalLines(log.back().JournalID);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(DemoJournalLines));
    Decimal debits;
    Decimal credits;
    for (const data::GLTRANS::Record& line : lines) {
        EXPECT_EQ(line.Posted, 1);
        (line.CreditDebit == "D" ? debits : credits) += line.Amount;
    }
    EXPECT_EQ(debits, *Decimal::parse("8325.00"));
    EXPECT_EQ(credits, debits);

    EXPECT_EQ(januaryBalance("1420"), concreteBefore + *Decimal::parse("4850.00"));

    const std::string report = mergedReportText(confirmationNo);
    EXPECT_NE(report.find("General Ledger Summary of General Journal Posting"), std::string::npos) << report;
    EXPECT_NE(report.find("Ready-mix for added footings"), std::string::npos) << report;
    EXPECT_NE(report.find("8,325.00   8,325.00"), std::string::npos) << report;
}

// The demonstration's payroll batch posted from the command line: its "P/R" journal closes with
// the summary lines (wages payable holds the net pay of the unpaid checks), and the equipment time
// of its timesheets, kept apart by the company, is the next journal, "E/C", which the setup keeps
// as its last journal number. The run logs nothing, so only the finish is confirmed.
TEST_F(PostingCallTest, APayrollBatchPostsItsJournalAndTheEquipmentTimeAsTheNextJournal)
{
    const std::set<std::int64_t> demoUsage = usageRowIds();
    data::Table<data::SYSTEMS>& systems = test.program.session().access<data::SYSTEMS>();
    ASSERT_EQ(systems.tryOpen(), 0);
    ASSERT_EQ(systems.setStored(), 0);
    ASSERT_EQ(systems.tryNext(), 0);
    // The run's journal: the larger of the setup's last journal number and the ledger's highest,
    // plus 1.
    std::int64_t highest = systems.rec().LastJournalNo;
    data::Table<data::GLTRANS>& ledger = test.program.session().access<data::GLTRANS>();
    ASSERT_EQ(ledger.tryOpen(), 0);
    ASSERT_EQ(ledger.setStored(), 0);
    while (ledger.tryNext() == 0)
        highest = std::max<std::int64_t>(highest, Decimal(ledger.rec().JournalNo).toInt());
    const std::int64_t payrollJournal = highest + 1;

    const auto [status, output] =
        call({"POSTINGCONTROL", "--set", "POSTTYPE=21", "--tag", QString::number(DemoPayrollBatch), "--answer", "1"});

    ASSERT_EQ(status, ExitDone) << output;
    const std::vector<data::GLTRANS::Record> payroll = journalLines(payrollJournal);
    ASSERT_FALSE(payroll.empty());
    Decimal debits;
    Decimal credits;
    Decimal wagesPayable;
    for (const data::GLTRANS::Record& line : payroll) {
        EXPECT_EQ(line.JournalID.clip(), "P/R");
        // The batch's own lines balance: the prevailing-wage top-up and the net bonus included.
        EXPECT_NE(line.Description.clip(), "Out of Balance Posting Adjustment");
        (line.CreditDebit == "D" ? debits : credits) += line.Amount;
        if (line.Description.clip() == "Wages Payable")
            wagesPayable += line.CreditDebit == "C" ? Decimal(line.Amount) : -Decimal(line.Amount);
    }
    EXPECT_EQ(debits, credits);
    Decimal unpaidNet;
    data::Table<data::PRTRANS>& checks = test.program.session().access<data::PRTRANS>();
    ASSERT_EQ(checks.tryOpen(), 0);
    ASSERT_EQ(checks.setStored(), 0);
    while (checks.tryNext() == 0)
        if (checks.rec().Paid == 0)
            unpaidNet += checks.rec().NETPAY;
    EXPECT_GT(unpaidNet, Decimal(0));
    EXPECT_EQ(wagesPayable, unpaidNet);

    const std::vector<data::GLTRANS::Record> equipment = journalLines(payrollJournal + 1);
    ASSERT_FALSE(equipment.empty()) << output;
    for (const data::GLTRANS::Record& line : equipment)
        EXPECT_EQ(line.JournalID.clip(), "E/C");
    const std::vector<data::EQLOG::Record> usage = usageRowsAddedSince(demoUsage);
    for (const data::EQLOG::Record& row : usage)
        EXPECT_EQ(Decimal(row.JournalNumber), Decimal(payrollJournal + 1));
    EXPECT_FALSE(usage.empty());
    systems.clear();
    ASSERT_EQ(systems.setStored(), 0);
    ASSERT_EQ(systems.tryNext(), 0);
    EXPECT_EQ(static_cast<std::int64_t>(systems.rec().LastJournalNo), payrollJournal + 1);

    // The run's posting log rows name its own two journals: the payroll journal's first, the
    // equipment journal's last (the memory line).
    const std::vector<data::POSTLOG::Record> log = postingLog();
    ASSERT_FALSE(log.empty());
    std::vector<std::int64_t> logJournals;
    for (const data::POSTLOG::Record& row : log)
        if (row.ConfirmationNo.str() == log.back().ConfirmationNo.str())
            logJournals.push_back(row.JournalID);
    ASSERT_GE(logJournals.size(), 2u);
    EXPECT_EQ(logJournals.front(), payrollJournal);
    EXPECT_EQ(logJournals.back(), payrollJournal + 1);
    for (const std::int64_t journal : logJournals)
        EXPECT_TRUE(journal == payrollJournal || journal == payrollJournal + 1) << journal;
}

// The demonstration's payroll batch posted as the README posts it: Gail Ostrander, whose year row
// stands at the social security maximum and past the additional-Medicare threshold, is paid with
// no social security, employee's or employer's, and with Medicare at the additional rate; every
// other check withholds its social security at 6.2 % and no additional Medicare.
TEST_F(PostingCallTest, AnEmployeeAtTheYearsMaximumIsPaidWithoutSocialSecurityAndWithAdditionalMedicare)
{
    const auto [status, output] =
        call({"POSTINGCONTROL", "--set", "POSTTYPE=21", "--tag", QString::number(DemoPayrollBatch), "--answer", "1"});

    ASSERT_EQ(status, ExitDone) << output << runLog();
    EXPECT_NE(output.find("Payroll posting process is completed."), std::string::npos) << output;
    data::Table<data::PRTRANS>& checks = test.program.session().access<data::PRTRANS>();
    ASSERT_EQ(checks.tryOpen(), 0);
    ASSERT_EQ(checks.setStored(), 0);
    int others = 0;
    bool ostranderPaid = false;
    while (checks.tryNext() == 0) {
        const data::PRTRANS::Record& check = checks.rec();
        SCOPED_TRACE(check.EmployeeID);
        if (check.EmployeeID == 301) {
            ostranderPaid = true;
            EXPECT_EQ(Decimal(check.GROSSPAY), Decimal::fromScaled(200000, 2));
            EXPECT_TRUE(Decimal(check.SSWITHHELD).isZero());
            EXPECT_TRUE(Decimal(check.SSEmployer).isZero());
            // 2,000.00 at 1.45 % and 0.90 %: 47.00 withheld, 18.00 of it additional.
            EXPECT_EQ(Decimal(check.MCWITHHELD), Decimal::fromScaled(4700, 2));
            EXPECT_EQ(Decimal(check.AddMedicareWH), Decimal::fromScaled(1800, 2));
            EXPECT_EQ(Decimal(check.MCEmployer), Decimal::fromScaled(2900, 2));
            continue;
        }
        if (check.Paid != 0)
            continue; // the hand check withholds what was entered
        ++others;
        EXPECT_GT(Decimal(check.SSWITHHELD), Decimal(0));
        EXPECT_TRUE(Decimal(check.AddMedicareWH).isZero());
    }
    EXPECT_TRUE(ostranderPaid);
    EXPECT_EQ(others, 3);
    EXPECT_EQ(runLog().find("Out of Balance"), std::string::npos) << runLog();
}

TEST_F(PostingCallTest, AnAPInvoiceBatchIsPostedWithItsJournalLedgerSummaryAndJobCostSummary)
{
    const Decimal concreteBefore = januaryBalance("1420");
    const Decimal payablesBefore = januaryBalance("2000");

    const auto [status, output] =
        call({"POSTINGCONTROL", "--set", "POSTTYPE=29", "--set", "SEPARATEPOSTINGREPORTS=1", "--tag",
              QString::number(DemoPayablesBatch), "--answer", "1"});

    ASSERT_EQ(status, ExitDone) << output << runLog();
    EXPECT_NE(output.find("Accounts Payable posting process is completed"), std::string::npos) << output;

    // One journal that balances, posted to the balances of January.
    const std::vector<data::POSTLOG::Record> log = postingLog();
    ASSERT_FALSE(log.empty());
    const std::vector<data::GLTRANS::Record> lines = journalLines(log.back().JournalID);
    ASSERT_FALSE(lines.empty());
    Decimal debits;
    Decimal credits;
    for (const data::GLTRANS::Record& line : lines) {
        EXPECT_EQ(line.JournalID.clip(), "A/P");
        (line.CreditDebit == "D" ? debits : credits) += line.Amount;
    }
    EXPECT_EQ(credits, debits);
    EXPECT_EQ(januaryBalance("1420"), concreteBefore + *Decimal::parse("6720.00"));
    EXPECT_LT(januaryBalance("2000"), payablesBefore);

    // The batch is empty (the hand-check batch's invoice and line wait); its invoices are posted,
    // besides those posted before: the one ready to be voided, the two paid by the checks waiting to
    // be voided and the four that the last check run paid.
    data::Table<data::APINVB>& batchInvoices = test.program.session().access<data::APINVB>();
    ASSERT_EQ(batchInvoices.tryOpen(), 0);
    EXPECT_EQ(batchInvoices.records(), 1);
    data::Table<data::APDETB>& batchLines = test.program.session().access<data::APDETB>();
    ASSERT_EQ(batchLines.tryOpen(), 0);
    EXPECT_EQ(batchLines.records(), 1);
    data::Table<data::APINV>& invoices = test.program.session().access<data::APINV>();
    ASSERT_EQ(invoices.tryOpen(), 0);
    EXPECT_EQ(invoices.records(),
              DemoPayablesInvoices + DemoPostedInvoices + DemoCheckRunInvoices + DemoReminderInvoices +
                  DemoOverviewInvoices + DemoSupportInvoices + DemoToolboxInvoices);

    // The detail report (1), the ledger summary (2) and the job cost summary (8).
    const std::string report = mergedReportText(std::string(log.back().ConfirmationNo.clip()));
    EXPECT_NE(report.find("Invoice Information"), std::string::npos) << report;
    EXPECT_NE(report.find("General Ledger Summary of Payables Posting"), std::string::npos) << report;
    EXPECT_NE(report.find("Job Cost Summary of Payables Posting"), std::string::npos) << report;
    EXPECT_NE(report.find("Prairie Ready Mix Concrete"), std::string::npos) << report;
    // The framing subcontractor's invoice shows its job line whole: the job with its name and the
    // cost code with its description, wrapped in the column the block prints in.
    EXPECT_EQ(wrappedBlock(report, "Job 2701 - "),
              "Job 2701 - Maple Street Medical Office, Code 06-100S - Framing - subcontract")
        << report;
}

// The demonstration's batch of an invoice paid at entry by hand check, posted from the command
// line: with separate reports the check register of the paid invoice (its own PDF, digit 5)
// prints after the detail report and the ledger summary; with combined ones the check register
// is a group of the one report (digit 1), headed "Invoice#" instead of "Inv Date" and "Inv No".
// Either way the posting's merged report reads it.
TEST_F(PostingCallTest, AnInvoicePaidAtEntryByHandCheckPrintsItsCheckRegister)
{
    expectHandCheckRegister("1", "Inv Date");
}

TEST_F(PostingCallTest, TheCombinedInvoiceReportPrintsTheCheckRegisterAsAGroup)
{
    expectHandCheckRegister("0", "Invoice#");
}

// The demonstration's posted invoice voided back into its batch from the command line: its
// reversal posted in one balanced journal, both invoices settled, the invoice in the batch again,
// and a second void of it refused.
TEST_F(PostingCallTest, AnAPInvoiceIsVoidedBackIntoABatchOnceAndASecondVoidIsRefused)
{
    const Decimal haulingBefore = januaryBalance("6120");
    data::Table<data::APINVB>& batchInvoices = test.program.session().access<data::APINVB>();
    ASSERT_EQ(batchInvoices.tryOpen(), 0);
    const std::int64_t batchInvoicesBefore = batchInvoices.records();

    const auto [status, output] =
        call({"POSTINGCONTROL", "--set", "POSTTYPE=34", "--set", "SEPARATEPOSTINGREPORTS=1", "--set",
              "GLTRANSDESC=Billed twice", "--tag", QString::number(DemoVoidableInvoice), "--set",
              "DECIMALVARIABLE=" + QString::number(DemoPayablesBatch), "--answer", "1"});

    ASSERT_EQ(status, ExitDone) << output << runLog();
    EXPECT_NE(output.find("Accounts Payable voiding process is completed"), std::string::npos) << output;
    const std::vector<data::POSTLOG::Record> log = postingLog();
    ASSERT_FALSE(log.empty());
    Decimal debits;
    Decimal credits;
    for (const data::GLTRANS::Record& line : journalLines(log.back().JournalID))
        (line.CreditDebit == "D" ? debits : credits) += line.Amount;
    EXPECT_EQ(credits, debits);
    EXPECT_EQ(januaryBalance("6120"), haulingBefore - *Decimal::parse("1240.00"));

    data::Table<data::APINV>& invoices = test.program.session().access<data::APINV>();
    ASSERT_EQ(invoices.tryOpen(), 0);
    invoices.clear();
    invoices.rec().InvoiceID = DemoVoidableInvoice;
    ASSERT_EQ(invoices.tryFetch(data::APINV::KeyInvoiceID), 0);
    const std::int32_t reversing = invoices.rec().Voided;
    EXPECT_NE(reversing, 0);
    EXPECT_EQ(invoices.rec().VoidReason.clip(), "Billed twice");
    EXPECT_EQ(invoices.rec().PayStatusFlag.clip(), "P");
    EXPECT_EQ(batchInvoices.records(), batchInvoicesBefore + 1);

    const auto [again, secondOutput] =
        call({"POSTINGCONTROL", "--set", "POSTTYPE=34", "--tag", QString::number(DemoVoidableInvoice), "--answer",
              "1"});
    EXPECT_NE(again, ExitDone) << secondOutput;
    EXPECT_NE(runLog().find("is voided already by Invoice ID: " + std::to_string(reversing) + ", APVoid54"),
              std::string::npos)
        << runLog();
    EXPECT_EQ(januaryBalance("6120"), haulingBefore - *Decimal::parse("1240.00"));
}

// The demonstration's two AR invoice batches posted from the command line, each in one balanced
// journal with its journal and ledger summary; the prepaid invoice's card is kept as its last four
// digits only. A posted invoice is then voided back into its batch once; a second void is refused.
TEST_F(PostingCallTest, TheARInvoiceBatchesArePostedAndAnInvoiceIsVoidedBackIntoABatchOnce)
{
    const auto expectBalancedJournal = [&](const data::POSTLOG::Record& entry) {
        Decimal debits;
        Decimal credits;
        const std::vector<data::GLTRANS::Record> lines = journalLines(entry.JournalID);
        EXPECT_FALSE(lines.empty());
        for (const data::GLTRANS::Record& line : lines)
            (line.CreditDebit == "D" ? debits : credits) += line.Amount;
        EXPECT_EQ(credits, debits);
    };

    const auto [trade, tradeOutput] = call({"POSTINGCONTROL", "--set", "POSTTYPE=22", "--tag",
                                            QString::number(DemoTradeInvoiceBatch), "--answer", "1"});
    ASSERT_EQ(trade, ExitDone) << tradeOutput << runLog();
    EXPECT_NE(tradeOutput.find("Accounts Receivable posting process is completed"), std::string::npos) << tradeOutput;
    std::vector<data::POSTLOG::Record> log = postingLog();
    ASSERT_FALSE(log.empty());
    expectBalancedJournal(log.back());
    const std::string tradeReport = mergedReportText(std::string(log.back().ConfirmationNo.clip()));
    EXPECT_NE(tradeReport.find("Receivables Trade Invoice Posted Journal"), std::string::npos) << tradeReport;

    data::Table<data::CSAUTH>& cards = test.program.session().access<data::CSAUTH>();
    ASSERT_EQ(cards.tryOpen(), 0);
    ASSERT_EQ(cards.records(), 1);
    ASSERT_EQ(cards.setStored(), 0);
    ASSERT_EQ(cards.tryNext(), 0);
    EXPECT_EQ(cards.rec().CardNumber.clip(), "xxxxxxxxxxxx1111");

    const auto [progress, progressOutput] =
        call({"POSTINGCONTROL", "--set", "POSTTYPE=22", "--set", "SEPARATEPOSTINGREPORTS=1", "--tag",
              QString::number(DemoProgressBillingBatch), "--answer", "1"});
    ASSERT_EQ(progress, ExitDone) << progressOutput << runLog();
    log = postingLog();
    expectBalancedJournal(log.back());
    const std::string progressReport = mergedReportText(std::string(log.back().ConfirmationNo.clip()));
    EXPECT_NE(progressReport.find("Progress Billing Posted Journal"), std::string::npos) << progressReport;

    data::Table<data::ARINVB>& batchInvoices = test.program.session().access<data::ARINVB>();
    ASSERT_EQ(batchInvoices.tryOpen(), 0);
    EXPECT_EQ(batchInvoices.records(), 0);
    const auto [voided, voidOutput] =
        call({"POSTINGCONTROL", "--set", "POSTTYPE=32", "--set", "DECIMALVARIABLE=1", "--set",
              "GLTRANSDESC=Price corrected", "--tag", QString::number(DemoPostedTimeAndMaterialsInvoice),
              "--answer", "1"});
    ASSERT_EQ(voided, ExitDone) << voidOutput << runLog();
    EXPECT_NE(voidOutput.find("Accounts Receivable voiding process is completed"), std::string::npos) << voidOutput;
    log = postingLog();
    expectBalancedJournal(log.back());
    EXPECT_EQ(batchInvoices.records(), 1);

    data::Table<data::ARINV>& invoices = test.program.session().access<data::ARINV>();
    ASSERT_EQ(invoices.tryOpen(), 0);
    invoices.clear();
    invoices.rec().InvoiceID = DemoPostedTimeAndMaterialsInvoice;
    ASSERT_EQ(invoices.tryFetch(data::ARINV::KeyInvoiceID), 0);
    EXPECT_NE(invoices.rec().VoidLinkID, 0);
    EXPECT_EQ(invoices.rec().VoidText.clip(), "Price corrected");

    const std::int64_t journalsBefore = static_cast<std::int64_t>(postingLog().size());
    const auto [again, againOutput] =
        call({"POSTINGCONTROL", "--set", "POSTTYPE=32", "--set", "DECIMALVARIABLE=0", "--tag",
              QString::number(DemoPostedTimeAndMaterialsInvoice), "--answer", "1"});
    EXPECT_NE(again, ExitDone) << againOutput;
    EXPECT_NE(runLog().find("ARVoid30"), std::string::npos) << runLog();
    EXPECT_EQ(static_cast<std::int64_t>(postingLog().size()), journalsBefore);
    EXPECT_EQ(batchInvoices.records(), 1);
}

// The demonstration's receipt batch posted from the command line in one balanced journal: new
// receipt numbers, the invoices reconciled with their pay status, the customers' balances, one
// deposit line per cash account and reference, the refund's instant check in its general-journal
// batch, the miscellaneous receipt on its job's cost line, the generated invoice of the prepaid
// amount; the report keeps the generated invoice's journal.
TEST_F(PostingCallTest, TheReceiptBatchIsPostedWithItsDepositsRefundAndGeneratedInvoice)
{
    const Decimal cashBefore = januaryBalance("1000");
    const Decimal receivableBefore = januaryBalance("1100");

    const auto [status, output] = call({"POSTINGCONTROL", "--set", "POSTTYPE=23", "--tag",
                                        QString::number(DemoReceiptBatch), "--answer", "1"});

    ASSERT_EQ(status, ExitDone) << output << runLog();
    EXPECT_NE(output.find("Receipts posting process is completed"), std::string::npos) << output;
    const std::vector<data::POSTLOG::Record> log = postingLog();
    ASSERT_FALSE(log.empty());
    Decimal debits;
    Decimal credits;
    std::map<std::string, Decimal> deposits;
    for (const data::GLTRANS::Record& line : journalLines(log.back().JournalID)) {
        (line.CreditDebit == "D" ? debits : credits) += line.Amount;
        if (line.Description.clip().starts_with("RCPTS: Deposit"))
            deposits[std::string(line.AccountNumber.clip()) + " " + std::string(line.Description.clip())] +=
                line.Amount;
    }
    EXPECT_EQ(debits, credits);
    EXPECT_EQ(deposits, (std::map<std::string, Decimal>{{"1000 RCPTS: Deposit Ref# CARD-0118", money("218.03")},
                                                        {"1000 RCPTS: Deposit Ref# DEP-0115", money("5900.00")},
                                                        {"1000 RCPTS: Deposit Ref# DEP-0120", money("150.00")}}));
    EXPECT_EQ(januaryBalance("1000") - cashBefore, money("6268.03"));
    EXPECT_EQ(januaryBalance("1100") - receivableBefore, money("-6341.00"));

    // Receipts 101 to 105 of the batch are receipts 5 to 9, after the demonstration's posted
    // receipts 1 to 4.
    data::Table<data::ARRCPT>& receipts = test.program.session().access<data::ARRCPT>();
    ASSERT_EQ(receipts.tryOpen(), 0);
    EXPECT_EQ(receipts.records(), 9);
    receipts.clear();
    receipts.rec().ReceiptNumber = 8;
    ASSERT_EQ(receipts.tryFetch(data::ARRCPT::KeyReceiptNumber), 0);
    EXPECT_EQ(receipts.rec().PayerName.clip(), "Midstate Scrap Recycling");
    EXPECT_EQ(receipts.rec().Posted, 1); // posted, and printed on the receipt report

    data::Table<data::ARINV>& invoices = test.program.session().access<data::ARINV>();
    ASSERT_EQ(invoices.tryOpen(), 0);
    const auto invoice = [&](std::uint32_t id) {
        invoices.clear();
        invoices.rec().InvoiceID = id;
        EXPECT_EQ(invoices.tryFetch(data::ARINV::KeyInvoiceID), 0) << id;
        return invoices.rec();
    };
    EXPECT_EQ(invoice(2).PayStatusFlag.clip(), "O");
    EXPECT_EQ(Decimal(invoice(2).AmountReconciled), money("800.00"));
    EXPECT_EQ(invoice(3).PayStatusFlag.clip(), "P");
    EXPECT_EQ(Decimal(invoice(4).AmountReconciled), money("5400.00"));
    EXPECT_EQ(Decimal(invoice(DemoGeneratedInvoice).Amount), money("-300.00"));
    EXPECT_EQ(invoice(DemoGeneratedInvoice).PayStatusFlag.clip(), "P");

    data::Table<data::ARCUST>& customers = test.program.session().access<data::ARCUST>();
    ASSERT_EQ(customers.tryOpen(), 0);
    const auto balanceOf = [&](std::uint32_t id) {
        customers.clear();
        customers.rec().CUSTOMERID = id;
        EXPECT_EQ(customers.tryFetch(data::ARCUST::KeyCustomerID), 0) << id;
        return Decimal(customers.rec().CurrentBalance);
    };
    // The library district's balance is also lowered by its unapplied receipt 1 of 250.00.
    EXPECT_EQ(balanceOf(1), money("8425.00"));
    EXPECT_EQ(balanceOf(2), money("583.75"));

    data::Table<data::GLTRANSGROUP>& groups = test.program.session().access<data::GLTRANSGROUP>();
    ASSERT_EQ(groups.tryOpen(), 0);
    bool refundFound = false;
    ASSERT_EQ(groups.setStored(), 0);
    while (groups.tryNext() == 0) {
        if (groups.rec().ReceiptNumber != 9)
            continue;
        refundFound = true;
        EXPECT_EQ(groups.rec().BatchID.clip(), "1");
        EXPECT_EQ(Decimal(groups.rec().CheckAmount), money("75.00"));
        EXPECT_EQ(groups.rec().PayeeLines[0].clip(), "Oakwood Public Library District");
    }
    EXPECT_TRUE(refundFound);

    data::Table<data::JCHEADER>& jobs = test.program.session().access<data::JCHEADER>();
    ASSERT_EQ(jobs.tryOpen(), 0);
    jobs.clear();
    jobs.rec().JobID = "2702";
    ASSERT_EQ(jobs.tryFetch(data::JCHEADER::KeyJobID), 0);
    EXPECT_EQ(Decimal(jobs.rec().Received), money("5400.00"));
    // The job's 9,000.00 of ready-mix less the miscellaneous receipt's 150.00.
    EXPECT_EQ(Decimal(jobs.rec().TotalCostToDate), money("8850.00"));

    const std::string report = mergedReportText(std::string(log.back().ConfirmationNo.clip()));
    EXPECT_NE(report.find("Receivables Trade Invoice Posted Journal"), std::string::npos) << report;
    // The receipts journal and the ledger summary of the run, beside the invoice journal.
    for (const char* printed : {"Receipts Posting Detail", "Midstate Scrap Recycling", "Paid by Check# 5521",
                                "General Ledger Summary of Receipts Posting", "RCPTS: Deposit Ref# DEP-0115"})
        EXPECT_NE(report.find(printed), std::string::npos) << printed << "\n" << report;
}

// Receipts of the demonstration's batch voided from the command line into receipt batch 1 after
// their posting: the applied and miscellaneous receipts give back the invoices, the customer and
// the job what the posting took, in one balanced journal; the batch copies wait in the batch;
// the refund's receipt and a second void of a receipt are refused.
TEST_F(PostingCallTest, PostedReceiptsAreVoidedIntoTheirBatchOnceAndARefundIsNotVoided)
{
    data::Table<data::ARCUST>& customers = test.program.session().access<data::ARCUST>();
    ASSERT_EQ(customers.tryOpen(), 0);
    const auto balanceOf = [&](std::uint32_t id) {
        customers.clear();
        customers.rec().CUSTOMERID = id;
        EXPECT_EQ(customers.tryFetch(data::ARCUST::KeyCustomerID), 0) << id;
        return Decimal(customers.rec().CurrentBalance);
    };
    data::Table<data::JCHEADER>& jobs = test.program.session().access<data::JCHEADER>();
    ASSERT_EQ(jobs.tryOpen(), 0);
    const auto job = [&] {
        jobs.clear();
        jobs.rec().JobID = "2702";
        EXPECT_EQ(jobs.tryFetch(data::JCHEADER::KeyJobID), 0);
        return jobs.rec();
    };
    data::Table<data::ARINV>& invoices = test.program.session().access<data::ARINV>();
    ASSERT_EQ(invoices.tryOpen(), 0);
    const auto reconciled = [&](std::uint32_t id) {
        invoices.clear();
        invoices.rec().InvoiceID = id;
        EXPECT_EQ(invoices.tryFetch(data::ARINV::KeyInvoiceID), 0) << id;
        return Decimal(invoices.rec().AmountReconciled);
    };
    const Decimal secondCustomerBefore = balanceOf(2);
    const Decimal receivedBefore = Decimal(job().Received);
    const Decimal costBefore = Decimal(job().TotalCostToDate);
    const auto [posted, postOutput] = call({"POSTINGCONTROL", "--set", "POSTTYPE=23", "--tag",
                                            QString::number(DemoReceiptBatch), "--answer", "1"});
    ASSERT_EQ(posted, ExitDone) << postOutput << runLog();

    // Receipt 6 paid invoice 3, receipt 7 invoice 4 of job 2702, receipt 8 is the job's
    // miscellaneous receipt (receipt 1 is the demonstration's unapplied receipt, 2 and 3 the park
    // district's, 4 the homeowners association's payment of its January invoice 1009).
    const auto [voided, voidOutput] =
        call({"POSTINGCONTROL", "--set", "POSTTYPE=36", "--set", "DECIMALVARIABLE=1", "--set",
              "GLTRANSDESC=Returned by the bank", "--tag", "6", "--tag", "7", "--tag", "8", "--answer", "1"});
    ASSERT_EQ(voided, ExitDone) << voidOutput << runLog();
    EXPECT_NE(voidOutput.find("Receipts voiding process is completed"), std::string::npos) << voidOutput;
    const std::vector<data::POSTLOG::Record> log = postingLog();
    Decimal debits;
    Decimal credits;
    for (const data::GLTRANS::Record& line : journalLines(log.back().JournalID))
        (line.CreditDebit == "D" ? debits : credits) += line.Amount;
    EXPECT_FALSE(debits.isZero());
    EXPECT_EQ(debits, credits);
    EXPECT_EQ(reconciled(3), money("0.00"));
    EXPECT_EQ(reconciled(4), money("0.00"));
    EXPECT_EQ(balanceOf(2), secondCustomerBefore - money("500.00"));
    EXPECT_EQ(Decimal(job().Received), receivedBefore);
    EXPECT_EQ(Decimal(job().TotalCostToDate), costBefore);
    data::Table<data::ARRCPTB>& batchReceipts = test.program.session().access<data::ARRCPTB>();
    ASSERT_EQ(batchReceipts.tryOpen(), 0);
    EXPECT_EQ(batchReceipts.records(), 3);
    const std::string report = mergedReportText(std::string(log.back().ConfirmationNo.clip()));
    EXPECT_NE(report.find("Voids Receipt#: 8"), std::string::npos) << report;

    const std::size_t runsBefore = postingLog().size();
    for (const char* number : {"9", "6"}) {
        const auto [again, againOutput] = call({"POSTINGCONTROL", "--set", "POSTTYPE=36", "--set",
                                                "DECIMALVARIABLE=0", "--tag", number, "--answer", "1"});
        EXPECT_NE(again, ExitDone) << againOutput;
        EXPECT_NE(runLog().find("ARrecVoid38"), std::string::npos) << runLog();
    }
    EXPECT_EQ(postingLog().size(), runsBefore);
    EXPECT_EQ(batchReceipts.records(), 3);
}

// The first receipt of the demonstration's batch (receipt 5) paid invoice 1002, whose prepaid
// 300.00 its posting turned into the generated invoice 19. Voiding the receipt voids the generated
// invoice too: the prepaid amount waits on invoice 1002 again, and the customer, the receivable,
// the cash and the income account are back where the receipt's posting found them.
TEST_F(PostingCallTest, VoidingAReceiptThatGeneratedAnInvoiceGivesThePrepaidAmountBack)
{
    data::Table<data::ARCUST>& customers = test.program.session().access<data::ARCUST>();
    ASSERT_EQ(customers.tryOpen(), 0);
    const auto balanceOf = [&](std::uint32_t id) {
        customers.clear();
        customers.rec().CUSTOMERID = id;
        EXPECT_EQ(customers.tryFetch(data::ARCUST::KeyCustomerID), 0) << id;
        return Decimal(customers.rec().CurrentBalance);
    };
    data::Table<data::ARINV>& invoices = test.program.session().access<data::ARINV>();
    ASSERT_EQ(invoices.tryOpen(), 0);
    const auto invoice = [&](std::uint32_t id) {
        invoices.clear();
        invoices.rec().InvoiceID = id;
        EXPECT_EQ(invoices.tryFetch(data::ARINV::KeyInvoiceID), 0) << id;
        return invoices.rec();
    };
    const Decimal customerBefore = balanceOf(2);
    const Decimal receivableBefore = januaryBalance("1100");
    const Decimal incomeBefore = januaryBalance("4200");
    const auto [posted, postOutput] = call({"POSTINGCONTROL", "--set", "POSTTYPE=23", "--tag",
                                            QString::number(DemoReceiptBatch), "--answer", "1"});
    ASSERT_EQ(posted, ExitDone) << postOutput << runLog();
    ASSERT_TRUE(Decimal(invoice(2).PrePaidAmount).isZero());
    const Decimal cashPosted = januaryBalance("1000");

    const auto [voided, voidOutput] = call({"POSTINGCONTROL", "--set", "POSTTYPE=36", "--set", "DECIMALVARIABLE=0",
                                            "--set", "GLTRANSDESC=Check returned", "--tag", "5", "--answer", "1"});
    ASSERT_EQ(voided, ExitDone) << voidOutput << runLog();
    Decimal debits;
    Decimal credits;
    for (const data::GLTRANS::Record& line : journalLines(postingLog().back().JournalID))
        (line.CreditDebit == "D" ? debits : credits) += line.Amount;
    EXPECT_EQ(debits, credits);
    const data::ARINV::Record source = invoice(2);
    EXPECT_EQ(Decimal(source.PrePaidAmount), money("300.00"));
    EXPECT_TRUE(Decimal(source.AmountReconciled).isZero());
    EXPECT_EQ(source.PayStatusFlag.clip(), "O");
    const data::ARINV::Record generated = invoice(DemoGeneratedInvoice);
    EXPECT_NE(generated.VoidLinkID, 0);
    EXPECT_EQ(generated.PayStatusFlag.clip(), "P");
    // Only receipt 6 (211.68 and its 4.32 discount) stays applied for the customer.
    EXPECT_EQ(balanceOf(2), customerBefore - money("216.00"));
    EXPECT_EQ(januaryBalance("1000"), cashPosted - money("500.00"));
    EXPECT_EQ(januaryBalance("4200"), incomeBefore);
    EXPECT_EQ(januaryBalance("1100") - receivableBefore, money("-6341.00") + money("800.00"));
}

TEST_F(PostingCallTest, APostingThatWaitsForClearanceGoesOnOnceTheOtherStationClearsIt)
{
    startOtherStation(1);
    const std::int64_t before = journalRows();

    const auto [status, output] = call({"POSTINGCONTROL", "--set", "POSTTYPE=24", "--set", "ADVISEPOSTING=2", "--tag",
                                        QString::number(DemoJournalBatch), "--answer", "1"});

    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("General Ledger posting process is completed."), std::string::npos) << output;
    EXPECT_EQ(journalRows(), before + DemoJournalLines);
}

TEST_F(PostingCallTest, AStationThatDoesNotAnswerLetsTheUserCancelThePosting)
{
    startOtherStation(1);
    // The other station's program hangs: its row stays, its answer never comes.
    ASSERT_EQ(::kill(static_cast<pid_t>(station.processId()), SIGSTOP), 0);
    const std::int64_t before = journalRows();

    const auto [status, output] = call({"POSTINGCONTROL", "--set", "POSTTYPE=24", "--set", "ADVISEPOSTING=2", "--tag",
                                        QString::number(DemoJournalBatch), "--answer", "3"});

    ::kill(static_cast<pid_t>(station.processId()), SIGCONT);
    EXPECT_EQ(status, ExitPostingNotStarted) << output;
    EXPECT_NE(output.find("Not all stations have responded."), std::string::npos) << output;
    EXPECT_NE(output.find("Buttons: Wait Longer | Proceed | Cancel Posting\nAnswer: 3 (Cancel Posting)\n"
                          "POSTINGCONTROL ran to its end.\nThe posting did not start.\n"),
              std::string::npos)
        << output;
    EXPECT_EQ(output.find("General Ledger posting process is completed"), std::string::npos) << output;
    EXPECT_EQ(journalRows(), before);
}

TEST_F(PostingCallTest, TheLastCheckRunIsPostedAndItsEftFileReachesTheBanksFolderOnceCommitted)
{
    // The bank's folder of this company alone.
    const std::filesystem::path bank = test.dataFolder() / "bank";
    std::filesystem::create_directories(bank);
    data::Table<data::GLBANK>& banks = test.program.session().access<data::GLBANK>();
    ASSERT_EQ(banks.tryOpen(), 0);
    banks.clear();
    banks.rec().Account = "1000";
    ASSERT_EQ(banks.tryFetch(data::GLBANK::KeyAccount), 0);
    banks.rec().EFTFolder = bank.string();
    ASSERT_EQ(banks.tryUpdate(), 0);
    // The account's reconciliation layout writes into the same folder.
    data::Table<data::JCLIMITS>& layouts = test.program.session().access<data::JCLIMITS>();
    ASSERT_EQ(layouts.tryOpen(), 0);
    layouts.clear();
    layouts.rec().LimitID = 1;
    ASSERT_EQ(layouts.tryFetch(data::JCLIMITS::KeyLimitID), 0);
    layouts.rec().NameFrom = (bank / "Checks1000.txt").string();
    ASSERT_EQ(layouts.tryUpdate(), 0);
    const Decimal cashBefore = januaryBalance("1000");
    const Decimal payablesBefore = januaryBalance("2000");

    const auto [status, output] =
        call({"POSTINGCONTROL", "--set", "POSTTYPE=26", "--set", "ACCOUNTFIELD=1000", "--set", "GLOBALDATE=82577",
              "--set", "OFFSETDATE=82577", "--set", "SEPARATEPOSTINGREPORTS=1", "--answer", "1"});

    ASSERT_EQ(status, 0) << output;
    // The check register (5) lists the run's checks and EFT payments.
    const std::vector<data::POSTLOG::Record> log = postingLog();
    ASSERT_FALSE(log.empty());
    const std::string report = mergedReportText(std::string(log.back().ConfirmationNo.clip()));
    EXPECT_NE(report.find("Accounts Payable Check Register"), std::string::npos) << report;
    EXPECT_NE(report.find("10041"), std::string::npos) << report;
    EXPECT_NE(report.find("EFT0000101"), std::string::npos) << report;
    EXPECT_NE(report.find("EFT0000102"), std::string::npos) << report;
    // The bank's file is listed line by line in the posting's report.
    EXPECT_NE(report.find("Direct Deposit ACH Summary"), std::string::npos) << report;
    EXPECT_NE(report.find("6321110000257788990011"), std::string::npos) << report;
    // The reconciliation file holds the printed check and its total, and its dated archive copy
    // lies beside it.
    const std::string checks = testsupport::readBytes(bank / "Checks1000.txt");
    EXPECT_NE(checks.find("10042     01292027000000214580Sangamon Steel and Supply"), std::string::npos) << checks;
    int archives = 0;
    for (const auto& entry : std::filesystem::directory_iterator(bank))
        if (entry.path().filename().string().rfind("20", 0) == 0)
            ++archives;
    EXPECT_EQ(archives, 1);
    EXPECT_EQ(januaryBalance("1000"), cashBefore - *Decimal::parse("12749.05"));
    EXPECT_EQ(januaryBalance("2000"), payablesBefore + *Decimal::parse("12749.05"));
    const std::string eft = testsupport::readBytes(bank / "EFT.TXT");
    EXPECT_NE(eft.find("6321110000257788990011       0000192325"), std::string::npos) << eft;
    EXPECT_NE(eft.find("62207100001355501234         0000348000"), std::string::npos) << eft;
    EXPECT_NE(eft.find("623021000021123456789012     0000000000"), std::string::npos) << eft;
    EXPECT_EQ(eft.size(), 10u * 96u) << "ten records of 94 characters and CR LF";
    for (const char* work : {"Post1.TXT", "Post2.TXT", "Post3.TXT"})
        EXPECT_FALSE(std::filesystem::exists(test.dataFolder() / work)) << work;
}

// The demonstration's two registers posted end to end: every sale but the held one moves, the
// journal balances and every balance row equals its lines, the card sale's card is kept as its
// last four digits, and the pipe sold in three sales is relieved once at a cost its lines share.
TEST_F(PostingCallTest, TheRegisterBatchesArePostedWithTheHeldSaleLeftInItsBatch)
{
    const auto [status, output] =
        call({"POSTINGCONTROL", "--set", "POSTTYPE=37", "--tag", QString::number(DemoFrontRegister), "--tag",
              QString::number(DemoYardRegister), "--answer", "1"});
    ASSERT_EQ(status, ExitDone) << output << runLog();
    EXPECT_NE(output.find("Cash Sales Posting process is completed"), std::string::npos) << output;
    const std::vector<data::POSTLOG::Record> log = postingLog();
    ASSERT_FALSE(log.empty());
    const std::vector<data::GLTRANS::Record> lines = journalLines(log.back().JournalID);
    ASSERT_FALSE(lines.empty());
    Decimal debits;
    Decimal credits;
    std::map<std::string, Decimal> nets;
    Decimal relief;
    for (const data::GLTRANS::Record& line : lines) {
        EXPECT_EQ(line.JournalID.clip(), "C/S");
        (line.CreditDebit == "D" ? debits : credits) += line.Amount;
        nets[line.AccountNumber.str()] += line.CreditDebit == "D" ? Decimal(line.Amount) : -Decimal(line.Amount);
        if (line.ItemID == "PVC-4IN-SCH40-20FT")
            relief = line.Amount;
    }
    EXPECT_EQ(debits, credits);
    // The registers' own accounts hold nothing but this journal.
    for (const char* account : {"1050", "1060", "2310"})
        EXPECT_EQ(januaryBalance(account), nets[account]) << account;
    EXPECT_EQ(nets["1050"], Decimal::parse("129.76").value()) << "cash in less change less the deposit";
    EXPECT_EQ(nets["1060"], Decimal::parse("83.75").value()) << "credit and debit cards";
    EXPECT_EQ(nets["2310"], Decimal::parse("-50.00").value()) << "gift card sold less the one redeemed";

    data::Table<data::CSHEADB>& batchSales = test.program.session().access<data::CSHEADB>();
    ASSERT_EQ(batchSales.tryOpen(), 0);
    ASSERT_EQ(batchSales.records(), 1);
    ASSERT_EQ(batchSales.setStored(), 0);
    ASSERT_EQ(batchSales.tryNext(), 0);
    EXPECT_EQ(batchSales.rec().InvoiceNo.clip(), "R1-1005");
    data::Table<data::CSHEADER>& sales = test.program.session().access<data::CSHEADER>();
    ASSERT_EQ(sales.tryOpen(), 0);
    // The six sales posted here and register sale R1-1014, posted before (the support toolbox's
    // cash-register case).
    EXPECT_EQ(sales.records(), 6 + 1);

    Decimal pipeCost;
    data::Table<data::CSDETAIL>& saleLines = test.program.session().access<data::CSDETAIL>();
    ASSERT_EQ(saleLines.tryOpen(), 0);
    ASSERT_EQ(saleLines.setStored(), 0);
    while (saleLines.tryNext() == 0)
        if (saleLines.rec().ItemID == "PVC-4IN-SCH40-20FT")
            pipeCost += saleLines.rec().Cost;
    EXPECT_EQ(relief, Decimal::parse("166.50").value());
    EXPECT_EQ(pipeCost, relief);

    data::Table<data::CSAUTH>& cards = test.program.session().access<data::CSAUTH>();
    ASSERT_EQ(cards.tryOpen(), 0);
    ASSERT_EQ(cards.records(), 1);
    ASSERT_EQ(cards.setStored(), 0);
    ASSERT_EQ(cards.tryNext(), 0);
    EXPECT_EQ(cards.rec().CardNumber.clip(), "xxxxxxxxxxxx1111");
    EXPECT_NE(cards.rec().HeaderID, 0);

    // The combined report: each register's sales and totals, the grand totals, the journal.
    const std::string report = mergedReportText(std::string(log.back().ConfirmationNo.clip()));
    for (const char* text : {"Cash Sales Posting Detail", "Front counter", "Yard gate",
                             "R1-1002", "Grand Totals", "General Ledger Summary of Cash Sales Posting",
                             "Cash Drawer Account"})
        EXPECT_NE(report.find(text), std::string::npos) << text << "\n" << report;
    ASSERT_EQ(sales.setStored(), 0);
    while (sales.tryNext() == 0)
        EXPECT_EQ(sales.rec().Posted, 1) << "reported: " << sales.rec().InvoiceNo.clip();
}

TEST_F(PostingCallTest, APayrollBatchPrintsItsDetailListingAndLedgerSummaryIntoTheMergedReport)
{
    expectPayrollReports("1");
}

TEST_F(PostingCallTest, APayrollBatchPrintsItsCombinedTimesheetReportIntoTheMergedReport)
{
    expectPayrollReports("0");
}

TEST_F(PostingCallTest, AnEquipmentBatchIsPostedWithItsUsageLogReport)
{
    const std::int64_t before = journalRows();
    const std::set<std::int64_t> demoUsage = usageRowIds();

    const auto [status, output] = call({"POSTINGCONTROL", "--set", "POSTTYPE=25", "--tag",
                                        QString::number(DemoEquipmentBatch), "--answer", "1"});

    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Equipment posting process is completed."), std::string::npos) << output;
    EXPECT_GT(journalRows(), before);
    EXPECT_EQ(usageRowsAddedSince(demoUsage).size(), static_cast<std::size_t>(DemoEquipmentRows));

    const std::vector<data::POSTLOG::Record> log = postingLog();
    ASSERT_FALSE(log.empty());
    const std::string report = mergedReportText(std::string(log.back().ConfirmationNo.clip()));
    EXPECT_NE(report.find("Equipment Usage Log Posted Journal"), std::string::npos) << report;
    EXPECT_NE(report.find("Excavator CAT 320 GC"), std::string::npos) << report;
    EXPECT_NE(report.find("1,460.00"), std::string::npos) << report;
}

TEST_F(PostingCallTest, AJobIsClosedOnceAndASecondCloseIsRefused)
{
    ASSERT_FALSE(jobClosed(DemoClosingJob));
    const std::int64_t before = journalRows();

    const auto [status, output] = call({"POSTINGCONTROL", "--set", "POSTTYPE=28", "--tag",
                                        QString::number(DemoClosingJob), "--answer", "1"});

    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Job Close posting process is completed."), std::string::npos) << output;
    EXPECT_TRUE(jobClosed(DemoClosingJob));
    const std::int64_t closed = journalRows();
    EXPECT_GT(closed, before);
    const std::vector<data::POSTLOG::Record> log = postingLog();
    ASSERT_FALSE(log.empty());
    const std::string report = mergedReportText(std::string(log.back().ConfirmationNo.clip()));
    EXPECT_NE(report.find("2603"), std::string::npos) << report;

    // The second close logs its error; the exceptions window is answered Abort, and the halted
    // run posts nothing.
    const auto [again, secondOutput] = call({"POSTINGCONTROL", "--set", "POSTTYPE=28", "--tag",
                                             QString::number(DemoClosingJob), "--answer", "1", "--answer", "1"});
    EXPECT_EQ(again, ExitPostingHalted) << secondOutput;
    EXPECT_NE(secondOutput.find("Message: Posting Exceptions\n"
                                "  The following Error was encountered during the posting process:\n"),
              std::string::npos)
        << secondOutput;
    EXPECT_NE(secondOutput.find("  Error: Job is already closed, not closed again, JobClosePosting31 - "
                                "JCH:JobID=2603\n  \n"
                                "  This posting should be cancelled since it has an error. ---  Press \"Abort\" to "
                                "cancel the posting - OR - If you wish to view the posting reports press "
                                "\"Continue\".\n"
                                "  You will be allowed to cancel the posting after the reports have been processed.\n"
                                "  Buttons: Abort | Continue | Print Log\nAnswer: 1 (Abort)\n"
                                "Message: J/C Terminated\n  Job Close posting process was halted.\n"
                                "  Buttons: OK\nAnswer: 1 (OK)\n"
                                "POSTINGCONTROL ran to its end.\nThe posting was halted and rolled back.\n"),
              std::string::npos)
        << secondOutput;
    EXPECT_EQ(journalRows(), closed);
    EXPECT_NE(runLog().find("Job is already closed, not closed again"), std::string::npos) << runLog();
}

// The general journal batch with its last line in February: the run logs a warning.
TEST_F(PostingCallTest, ARunThatLogsAWarningRunsToItsEndWithTheExceptionsWindowAnswered)
{
    data::Table<data::GLTRANSB>& batchLines = test.program.session().access<data::GLTRANSB>();
    ASSERT_EQ(batchLines.tryOpen(), 0);
    ASSERT_EQ(batchLines.setLast(data::GLTRANSB::KeyRecordID), 0);
    ASSERT_EQ(batchLines.tryPrevious(), 0);
    batchLines.rec().FiscalPeriod = 3;
    batchLines.rec().FiscalPeriodLabel = "FEB27";
    ASSERT_EQ(batchLines.tryUpdate(), 0);
    const std::int64_t before = journalRows();

    const auto [status, output] = call({"POSTINGCONTROL", "--set", "POSTTYPE=24", "--tag",
                                        QString::number(DemoJournalBatch), "--answer", "3", "--answer", "2",
                                        "--answer", "2"});

    EXPECT_EQ(status, ExitDone) << output;
    const std::string exceptions =
        "Message: Posting Exceptions\n"
        "  The following Warning was encountered during the posting process:\n";
    const std::string warningAndButtons =
        "  WARNING: This posting contains transactions to more than one fiscal period.\n  \n"
        "  A warning was encountered that may be harmless. ---  You may press \"Abort\" to cancel the posting - "
        "OR - If you wish to view the posting reports press \"Continue\".\n"
        "  You will be allowed to cancel the posting after the reports have been processed.\n"
        "  Buttons: Abort | Continue | Print Log\n";
    // Print Log, then the window again, answered Continue; then the question of a run with a
    // warning, answered Finish.
    const std::size_t first = output.find(exceptions);
    ASSERT_NE(first, std::string::npos) << output;
    const std::size_t printed = output.find(warningAndButtons + "Answer: 3 (Print Log)\n" + exceptions, first);
    ASSERT_NE(printed, std::string::npos) << output;
    EXPECT_NE(output.find(warningAndButtons + "Answer: 2 (Continue)\n"
                                              "Message: G/J Achieved\n"
                                              "  General Ledger posting process is completed with a Warning.\n"
                                              "  Buttons: Warning | Finish | Undo\nAnswer: 2 (Finish)\n"
                                              "POSTINGCONTROL ran to its end.\nThe posting was completed.\n",
                          printed),
              std::string::npos)
        << output;
    EXPECT_EQ(journalRows(), before + DemoJournalLines);
}

// The payroll batch posted, then its paychecks printed by the check run and posted (27) in one
// call: every paycheck paid under the check run's journal, which balances, the paper checks
// numbered from the account's next check number, the check-run log row gone with the commit.
// Forced paper checks: the demonstration's direct-deposit employees are paid by check as well.
TEST_F(PostingCallTest, APrintedPayrollCheckRunPaysEveryWaitingPaycheck)
{
    const auto [posted, postOutput] = call({"POSTINGCONTROL", "--set", "POSTTYPE=21", "--tag",
                                            QString::number(DemoPayrollBatch), "--answer", "1"});
    ASSERT_EQ(posted, ExitDone) << postOutput;
    data::Table<data::PRTRANS>& checks = test.program.session().access<data::PRTRANS>();
    ASSERT_EQ(checks.tryOpen(), 0);
    Decimal waitingNet;
    std::vector<std::uint32_t> waitingIds;
    ASSERT_EQ(checks.setStored(), 0);
    while (checks.tryNext() == 0)
        if (checks.rec().Paid == 0) {
            waitingNet += checks.rec().NETPAY;
            waitingIds.push_back(checks.rec().TransID);
        }
    const int waiting = static_cast<int>(waitingIds.size());
    ASSERT_GT(waiting, 0);
    const Decimal cashBefore = januaryBalance("1000");

    const auto [status, output] =
        call({"POSTINGPRCHECKRUN", "--set", "ACCOUNTFIELD=1000", "--set", "DDCASHACCOUNT=1010", "--set",
              "GLOBALDATE=82563", "--set", "OFFSETDATE=82563", "--set", "FORCEPAYCHECKS=1", "--set",
              "SEPARATEPOSTINGREPORTS=1", "--answer", "1"});

    ASSERT_EQ(status, ExitDone) << output;
    EXPECT_NE(output.find("Payroll Check Posting process is completed."), std::string::npos) << output;
    std::int64_t journal = 0;
    std::vector<std::string> numbers;
    for (const std::uint32_t id : waitingIds) {
        checks.clear();
        checks.rec().TransID = id;
        ASSERT_EQ(checks.tryFetch(data::PRTRANS::KeyTransID), 0) << id;
        EXPECT_EQ(checks.rec().Paid, 1) << id;
        EXPECT_EQ(checks.rec().CHECKDATE, 82563) << id;
        EXPECT_EQ(checks.rec().CheckingAccount.clip(), "1000") << id;
        journal = checks.rec().PaidJournalNo;
        numbers.push_back(checks.rec().CHECKNO.str());
    }
    ASSERT_EQ(numbers.size(), static_cast<std::size_t>(waiting));
    for (int i = 0; i < waiting; ++i)
        EXPECT_EQ(numbers[static_cast<std::size_t>(i)], std::to_string(10101 + i));
    Decimal debits;
    Decimal credits;
    Decimal paperChecks;
    for (const data::GLTRANS::Record& line : journalLines(journal)) {
        (line.CreditDebit == "D" ? debits : credits) += line.Amount;
        if (line.Description.clip() == "Payroll Check")
            paperChecks += line.Amount;
    }
    EXPECT_EQ(debits, credits);
    EXPECT_EQ(paperChecks, waitingNet);
    EXPECT_EQ(januaryBalance("1000"), cashBefore - waitingNet);
    data::Table<data::GLMASTER>& accounts = test.program.session().access<data::GLMASTER>();
    ASSERT_EQ(accounts.tryOpen(), 0);
    accounts.clear();
    accounts.rec().AccountNumber = "1000";
    ASSERT_EQ(accounts.tryFetch(data::GLMASTER::KeyAccount), 0);
    EXPECT_EQ(Decimal(accounts.rec().NextCheckNo), Decimal(10101 + waiting));
    data::Table<data::CHECKLOG>& log = test.program.session().access<data::CHECKLOG>();
    ASSERT_EQ(log.tryOpen(), 0);
    EXPECT_EQ(log.records(), 0);
    data::Table<data::PREMP>& employees = test.program.session().access<data::PREMP>();
    ASSERT_EQ(employees.tryOpen(), 0);
    ASSERT_EQ(employees.setStored(), 0);
    while (employees.tryNext() == 0)
        EXPECT_EQ(employees.rec().CheckPending, 0) << employees.rec().EmployeeID;
}

// The demonstration's void batch, posted after the week and its check run: Hank Hale's week,
// whose excavator time the payroll's equipment journal posted, is voided as a timesheet. The void
// run writes the reversing usage log row and posts it under its own equipment journal, so the
// excavator's use nets to nothing and the two equipment journals cancel account by account.
TEST_F(PostingCallTest, AVoidedWeekWithEquipmentTimeNetsItsUsageInTheVoidRunsEquipmentJournal)
{
    const std::set<std::int64_t> demoUsage = usageRowIds();
    const auto [posted, postOutput] = call({"POSTINGCONTROL", "--set", "POSTTYPE=21", "--tag",
                                            QString::number(DemoPayrollBatch), "--answer", "1"});
    ASSERT_EQ(posted, ExitDone) << postOutput;
    const auto [paid, paidOutput] =
        call({"POSTINGPRCHECKRUN", "--set", "ACCOUNTFIELD=1000", "--set", "DDCASHACCOUNT=1010", "--set",
              "GLOBALDATE=82563", "--set", "OFFSETDATE=82563", "--set", "SEPARATEPOSTINGREPORTS=1", "--answer", "1"});
    ASSERT_EQ(paid, ExitDone) << paidOutput;

    const auto [status, output] =
        call({"POSTINGCONTROL", "--set", "POSTTYPE=21", "--tag", QString::number(DemoPayrollVoidBatch), "--answer", "1"});

    ASSERT_EQ(status, ExitDone) << output << runLog();
    std::map<std::int64_t, Decimal> unitsByJournal;
    Decimal charge;
    for (const data::EQLOG::Record& row : usageRowsAddedSince(demoUsage)) {
        EXPECT_EQ(row.Posted, 1) << "every usage row was posted by an equipment journal";
        unitsByJournal[Decimal(row.JournalNumber).toInt()] += row.UNITS;
        charge += row.ADJUSTEDAMOUNT;
    }
    ASSERT_EQ(unitsByJournal.size(), 2u);
    EXPECT_GT(unitsByJournal.begin()->second, Decimal(0));
    EXPECT_EQ(unitsByJournal.begin()->second + unitsByJournal.rbegin()->second, Decimal(0));
    EXPECT_EQ(charge, Decimal(0));
    std::map<std::string, Decimal> byAccount;
    for (const auto& [journal, units] : unitsByJournal) {
        const std::vector<data::GLTRANS::Record> lines = journalLines(journal);
        ASSERT_FALSE(lines.empty()) << journal;
        for (const data::GLTRANS::Record& line : lines) {
            EXPECT_EQ(line.JournalID.clip(), "E/C");
            byAccount[std::string(line.AccountNumber.clip())] +=
                line.CreditDebit == "D" ? Decimal(line.Amount) : -Decimal(line.Amount);
        }
    }
    for (const auto& [account, total] : byAccount)
        EXPECT_EQ(total, Decimal(0)) << account;
}

// A check run whose check date lies outside the company's fiscal calendar (12/31/2026 to
// 12/31/2027), a check in 1800 or in 9900, is refused before anything is posted: the paychecks
// keep waiting, unnumbered, for a check run with a date the calendar holds.
TEST_F(PostingCallTest, ACheckRunDatedOutsideTheFiscalCalendarIsRefusedBeforeAnythingIsPosted)
{
    const auto [posted, postOutput] = call({"POSTINGCONTROL", "--set", "POSTTYPE=21", "--tag",
                                            QString::number(DemoPayrollBatch), "--answer", "1"});
    ASSERT_EQ(posted, ExitDone) << postOutput;
    const std::int64_t before = journalRows();
    // Each paycheck as the check run would change it: paid or waiting, its number and date.
    const auto paychecks = [this] {
        std::string rows;
        data::Table<data::PRTRANS>& checks = test.program.session().access<data::PRTRANS>();
        EXPECT_EQ(checks.tryOpen(), 0);
        EXPECT_EQ(checks.setStored(), 0);
        while (checks.tryNext() == 0)
            rows += std::to_string(checks.rec().Paid) + " " + std::string(checks.rec().CHECKNO.clip()) + " " +
                    std::to_string(checks.rec().CHECKDATE) + "\n";
        return rows;
    };
    const std::string waiting = paychecks();
    ASSERT_NE(waiting.find("0 "), std::string::npos) << waiting;

    for (const auto& [date, shown] : {std::pair<const char*, const char*>{"2", "day number 2 (the year 1800)"},
                                      std::pair<const char*, const char*>{"2958117", "1/15/9900"}}) {
        const auto [status, output] =
            call({"POSTINGPRCHECKRUN", "--set", "ACCOUNTFIELD=1000", "--set", "DDCASHACCOUNT=1010", "--set",
                  QString("GLOBALDATE=") + date, "--set", "OFFSETDATE=82563", "--answer", "1"});

        EXPECT_EQ(status, ExitPostingNotStarted) << output;
        EXPECT_NE(output.find(std::string("Message: Posting Refused\n  The check date ") + shown +
                              " lies outside the company's fiscal calendar (12/31/2026 to 12/31/2027).\n"
                              "  Nothing was posted.\n"),
                  std::string::npos)
            << output;
        EXPECT_NE(output.find("POSTINGPRCHECKRUN ran to its end.\nThe posting did not start.\n"), std::string::npos)
            << output;
        EXPECT_EQ(journalRows(), before);
        EXPECT_EQ(paychecks(), waiting) << "the paychecks are not numbered";
        EXPECT_FALSE(std::filesystem::exists(test.dataFolder() / "Bank" / "ACH.TXT"));
    }
}

// An AR batch invoice dated in the year 12752 (day number 4,000,000), as a form that bounds no
// date can leave it, stops the posting of its batch before anything is posted.
TEST_F(PostingCallTest, ABatchInvoiceDatedOutsideTheFiscalCalendarStopsItsPostingBeforeItStarts)
{
    data::Table<data::ARINVB>& invoices = test.program.session().access<data::ARINVB>();
    ASSERT_EQ(invoices.tryOpen(), 0);
    ASSERT_EQ(invoices.setFirst(data::ARINVB::KeyInvoiceID), 0);
    std::string invoiceNo;
    while (invoices.tryNext() == 0) {
        if (invoices.rec().BatchNo.clip() == std::to_string(DemoTradeInvoiceBatch)) {
            invoiceNo = invoices.rec().InvoiceNo.clip();
            invoices.rec().INVOICEDATE = 4'000'000;
            ASSERT_EQ(invoices.tryUpdate(), 0);
            break;
        }
    }
    ASSERT_FALSE(invoiceNo.empty());
    const std::int64_t before = journalRows();
    const std::int64_t batchInvoices = invoices.records();

    const auto [status, output] = call({"POSTINGCONTROL", "--set", "POSTTYPE=22", "--tag",
                                        QString::number(DemoTradeInvoiceBatch), "--answer", "1"});

    EXPECT_EQ(status, ExitPostingNotStarted) << output;
    EXPECT_NE(output.find("Message: Posting Refused\n  The invoice date of AR invoice " + invoiceNo + " of batch " +
                          std::to_string(DemoTradeInvoiceBatch) +
                          " day number 4000000 (the year 12752) lies outside the company's fiscal calendar "
                          "(12/31/2026 to 12/31/2027).\n  Nothing was posted.\n"),
              std::string::npos)
        << output;
    EXPECT_EQ(journalRows(), before);
    EXPECT_EQ(invoices.records(), batchInvoices);
}

// The demonstration's crew paid by direct deposit: the deposits reach the bank accounts, the
// prenote goes live, and the committed run leaves ACH.TXT in the bank folder, its credits equal to
// the journal's "D.Deposit Transfer", with no work file behind.
TEST_F(PostingCallTest, ADirectDepositCheckRunLeavesTheACHFileInTheBankFolder)
{
    const auto [posted, postOutput] = call({"POSTINGCONTROL", "--set", "POSTTYPE=21", "--tag",
                                            QString::number(DemoPayrollBatch), "--answer", "1"});
    ASSERT_EQ(posted, ExitDone) << postOutput;

    const auto [status, output] =
        call({"POSTINGPRCHECKRUN", "--set", "ACCOUNTFIELD=1000", "--set", "DDCASHACCOUNT=1010", "--set",
              "GLOBALDATE=82563", "--set", "OFFSETDATE=82563", "--set", "SEPARATEPOSTINGREPORTS=1", "--answer", "1"});

    ASSERT_EQ(status, ExitDone) << output;
    const std::filesystem::path bank = test.dataFolder() / "Bank";
    const std::string ach = testsupport::readBytes(bank / "ACH.TXT");
    ASSERT_FALSE(ach.empty()) << output;
    // The bank's file and its folder are the office group's, never the world's.
    EXPECT_EQ(testsupport::modeOf(bank / "ACH.TXT"), 0660u);
    EXPECT_EQ(testsupport::modeOf(bank), 0770u);
    EXPECT_EQ(ach.size() % (10u * 96u), 0u) << "blocks of ten records of 94 characters and CR LF";
    EXPECT_NE(ach.find("6220710000138830012          0000154257"), std::string::npos) << ach; // Hale
    EXPECT_NE(ach.find("62309100001977001234         0000000000"), std::string::npos) << ach; // Whitcomb's prenote
    Decimal transfer;
    std::int64_t journal = 0;
    data::Table<data::PRTRANS>& checks = test.program.session().access<data::PRTRANS>();
    ASSERT_EQ(checks.tryOpen(), 0);
    ASSERT_EQ(checks.setStored(), 0);
    while (checks.tryNext() == 0)
        journal = std::max<std::int64_t>(journal, checks.rec().PaidJournalNo);
    for (const data::GLTRANS::Record& line : journalLines(journal))
        if (line.Description.clip() == "D.Deposit Transfer")
            transfer += line.Amount;
    EXPECT_EQ(transfer, *Decimal::parse("2889.34"));
    const std::size_t fileControl = ach.find("\n9000001");
    ASSERT_NE(fileControl, std::string::npos) << ach;
    EXPECT_EQ(ach.substr(fileControl + 1 + 43, 12), "000000288934") << "the file's credit total";
    data::Table<data::PREMP>& employees = test.program.session().access<data::PREMP>();
    ASSERT_EQ(employees.tryOpen(), 0);
    employees.clear();
    employees.rec().EmployeeID = 201;
    ASSERT_EQ(employees.tryFetch(data::PREMP::KeyEmployeeID), 0);
    EXPECT_EQ(employees.rec().DDStatus, 1) << "the prenote goes live after one run";
    for (const char* work : {"Post1.TXT", "Post2.TXT", "Post3.TXT"})
        EXPECT_FALSE(std::filesystem::exists(test.dataFolder() / work)) << work;
}

// Every row of table T as text, in storage order.
template <class T>
std::vector<std::string> storedRowTexts(data::Session& session)
{
    data::Table<T>& table = session.access<T>();
    std::vector<std::string> rows;
    if (table.tryOpen() != 0 || table.setStored() != 0)
        return {"(unreadable)"};
    while (table.tryNext() == 0)
        for (const std::string& cell : data::rowTexts(T::def(), &table.rec()))
            rows.push_back(cell);
    return rows;
}

// An undone check run takes back every row it wrote and leaves no bank or work file behind. (The
// check-run log row stays, with its warning, to tell the check printing that the run was undone.)
TEST_F(PostingCallTest, AnUndoneDirectDepositCheckRunLeavesNoRowAndNoFile)
{
    const auto [posted, postOutput] = call({"POSTINGCONTROL", "--set", "POSTTYPE=21", "--tag",
                                            QString::number(DemoPayrollBatch), "--answer", "1"});
    ASSERT_EQ(posted, ExitDone) << postOutput;
    data::Session& session = test.program.session();
    const auto snapshot = [&session] {
        return std::vector<std::vector<std::string>>{
            storedRowTexts<data::PRTRANS>(session), storedRowTexts<data::PREMP>(session),
            storedRowTexts<data::PRDDEP>(session),  storedRowTexts<data::GLTRANS>(session),
            storedRowTexts<data::GLBAL>(session),   storedRowTexts<data::GLMASTER>(session),
            storedRowTexts<data::PLDDEP>(session),  storedRowTexts<data::PRPRIOR>(session),
            storedRowTexts<data::PREMPD>(session)};
    };
    const auto before = snapshot();

    const auto [status, output] =
        call({"POSTINGPRCHECKRUN", "--set", "ACCOUNTFIELD=1000", "--set", "DDCASHACCOUNT=1010", "--set",
              "GLOBALDATE=82563", "--set", "OFFSETDATE=82563", "--set", "SEPARATEPOSTINGREPORTS=1", "--answer", "2",
              "--answer", "1"});

    ASSERT_NE(output.find("The posting was undone."), std::string::npos) << output;
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(std::filesystem::exists(test.dataFolder() / "Bank" / "ACH.TXT"));
    for (const char* work : {"Post1.TXT", "Post2.TXT", "Post3.TXT"})
        EXPECT_FALSE(std::filesystem::exists(test.dataFolder() / work)) << work;
}

// A posting that does not complete: its messages answered, its own exit status, nothing posted.
struct UnfinishedCase {
    const char* name;
    QStringList arguments;
    int status;
    const char* printed; // the end of the output, whole
};

// A case is named by its name in test output.
void PrintTo(const UnfinishedCase& c, std::ostream* out)
{
    *out << c.name;
}

class UnfinishedPostingCallTest : public PostingCallTest, public ::testing::WithParamInterface<UnfinishedCase> {};

TEST_P(UnfinishedPostingCallTest, ExitsWithItsOwnStatusAndPostsNothing)
{
    const std::int64_t before = journalRows();

    const auto [status, output] = call(QStringList{"POSTINGCONTROL"} + GetParam().arguments);

    EXPECT_EQ(status, GetParam().status) << output;
    const std::string printed = GetParam().printed;
    ASSERT_GE(output.size(), printed.size()) << output;
    EXPECT_EQ(output.substr(output.size() - printed.size()), printed) << output;
    EXPECT_EQ(journalRows(), before);
    EXPECT_FALSE(jobClosed(DemoClosingJob));
}

INSTANTIATE_TEST_SUITE_P(
    Ends, UnfinishedPostingCallTest,
    ::testing::Values(
        UnfinishedCase{"UnknownType", {"--set", "POSTTYPE=77", "--answer", "1"}, ExitUnknownPostingType,
                       "Message: Posting Refused\n  Posting type 77 is unknown.\n  Nothing was posted.\n"
                       "  Buttons: OK\nAnswer: 1 (OK)\n"
                       "POSTINGCONTROL ran to its end.\nThe posting was refused: no posting of that type.\n"},
        UnfinishedCase{"NothingToPost", {"--set", "POSTTYPE=25", "--tag", "99", "--answer", "1"}, ExitNothingToPost,
                       "Message: E/C Terminated\n  Nothing to post; selected batches are empty.\n"
                       "  Buttons: OK\nAnswer: 1 (OK)\n"
                       "POSTINGCONTROL ran to its end.\nThere was nothing to post.\n"},
        UnfinishedCase{"Undone",
                       {"--set", "POSTTYPE=28", "--tag", QString::number(DemoClosingJob), "--answer", "2"},
                       ExitPostingUndone,
                       "Message: J/C Achieved\n  Job Close posting process is completed.\n"
                       "  Buttons: Finish | Undo\nAnswer: 2 (Undo)\n"
                       "POSTINGCONTROL ran to its end.\nThe posting was undone.\n"}),
    [](const ::testing::TestParamInfo<UnfinishedCase>& caseInfo) { return std::string(caseInfo.param.name); });

// Another station (here a plain connection) holds a store the run must write: the run cannot
// start and says another station has its tables, not that the computer needs a restart.
struct HeldStoreCase {
    const char* name;
    const char* file;    // the store held
    const char* schema;  // the same store on a server
    const char* printed; // the message and its answer, whole
};

void PrintTo(const HeldStoreCase& c, std::ostream* out)
{
    *out << c.name;
}

class HeldStorePostingCallTest : public PostingCallTest, public ::testing::WithParamInterface<HeldStoreCase> {};

TEST_P(HeldStorePostingCallTest, TablesHeldByAnotherStationAreAConflictNotAnAccessError)
{
    const std::int64_t before = journalRows();
    // The other station: a connection of its own with a transaction on the store's tables.
    sqlite3* other = nullptr;
    std::unique_ptr<testsupport::HeldSchema> held;
    if (test.database) {
        held = std::make_unique<testsupport::HeldSchema>(test.database->connection(), GetParam().schema);
        ASSERT_TRUE(held->held()) << held->message();
    } else {
        ASSERT_EQ(sqlite3_open((test.dataFolder() / GetParam().file).c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }

    const auto [status, output] = call({"POSTINGCONTROL", "--set", "POSTTYPE=24", "--tag",
                                        QString::number(DemoJournalBatch), "--answer", "1"});

    held.reset();
    if (other != nullptr) {
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
    EXPECT_EQ(status, ExitTablesHeld) << output;
    EXPECT_NE(output.find(std::string(GetParam().printed) +
                          "POSTINGCONTROL ran to its end.\n"
                          "The posting could not take its tables: another station holds them.\n"),
              std::string::npos)
        << output;
    EXPECT_EQ(journalRows(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, HeldStorePostingCallTest,
    ::testing::Values(HeldStoreCase{"Company", "Corlane.sqlite", "company",
                                    "Message: Conflict Error\n  Error32, LOGOUT failed:\n"
                                    "  This posting process cannot gain exclusive\n"
                                    "  access to one or more required data files.\n  \n"
                                    "      --- Please TRY AGAIN Momentarily --- \n"
                                    "  Buttons: OK\nAnswer: 1 (OK)\n"},
                      HeldStoreCase{"RunLog", "Journal.sqlite", "journal",
                                    "Message: Conflict Error\n   A Backup or Posting is most likely in progress.\n  \n"
                                    "   --- Please TRY AGAIN Momentarily --- (Error32, CVTLOG Problem)\n"
                                    "  Buttons: OK\nAnswer: 1 (OK)\n"}),
    [](const ::testing::TestParamInfo<HeldStoreCase>& caseInfo) { return std::string(caseInfo.param.name); });

// A posting killed with SIGKILL while its run writes: the server drops the run's transaction,
// so no row of the run stays, the batch is still there to post, and the next station takes the
// tables at once. The run's progress is seen in the server's file of GLTRANS, which grows as
// rows are written whether or not they are committed.
TEST_F(PostingCallTest, APostingKilledInTheMiddleLeavesNoRowOfItsRunOnTheServer)
{
    if (!test.database)
        GTEST_SKIP() << "a case of the server's run (Postgres.*)";
    // The demonstration batch many times over, balanced still, so that the run takes a while.
    data::Table<data::GLTRANSB>& batch = test.program.session().access<data::GLTRANSB>();
    ASSERT_EQ(batch.tryOpen(), 0);
    std::vector<data::GLTRANSB::Record> lines;
    ASSERT_EQ(batch.setStored(), 0);
    while (batch.tryNext() == 0)
        if (batch.rec().GroupID == DemoJournalBatch)
            lines.push_back(batch.rec());
    ASSERT_FALSE(lines.empty());
    ASSERT_EQ(test.program.session().logout(5, {&data::GLTRANSB::def()}), 0);
    for (int copy = 0; copy < 600; ++copy)
        for (const data::GLTRANSB::Record& line : lines) {
            batch.rec() = line;
            ASSERT_EQ(batch.tryPrimeAutoInc(), 0);
            ASSERT_EQ(batch.tryInsert(), 0);
        }
    ASSERT_EQ(test.program.session().commit(), 0);
    const std::int64_t batchLines = batch.records();
    const std::int64_t before = journalRows();
    const std::size_t logRows = postingLog().size();

    const std::string size = "SELECT pg_relation_size('company.\"GLTRANS\"')";
    const auto server = [&](const std::string& sql) {
        PGconn* connection = PQconnectdb(test.database->connection().c_str());
        PGresult* result = PQexec(connection, sql.c_str());
        const std::int64_t value = PQresultStatus(result) == PGRES_TUPLES_OK ? std::atoll(PQgetvalue(result, 0, 0)) : -1;
        PQclear(result);
        PQfinish(connection);
        return value;
    };
    const std::int64_t sizeBefore = server(size);
    ASSERT_GE(sizeBefore, 0);

    QProcess posting;
    posting.setProcessEnvironment(offscreen());
    posting.setProcessChannelMode(QProcess::MergedChannels);
    posting.start(corlaneProgram(), {"--data", dataFolder(), "--user", "DEM", "call", "POSTINGCONTROL", "--set",
                                     "POSTTYPE=24", "--tag", QString::number(DemoJournalBatch), "--answer", "1"});
    ASSERT_TRUE(posting.waitForStarted(StartMilliseconds));
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(60);
    while (server(size) <= sizeBefore + 8192) {
        ASSERT_EQ(posting.state(), QProcess::Running) << "the run ended before it was killed: "
                                                      << posting.readAll().toStdString();
        ASSERT_LT(Clock::now(), deadline) << "the run wrote nothing";
        QThread::msleep(5);
    }
    posting.kill(); // SIGKILL
    ASSERT_TRUE(posting.waitForFinished(StartMilliseconds));
    EXPECT_EQ(posting.exitStatus(), QProcess::CrashExit);

    EXPECT_EQ(journalRows(), before);
    EXPECT_EQ(batch.records(), batchLines);
    EXPECT_EQ(postingLog().size(), logRows);
    ASSERT_EQ(test.program.session().logout(1, {&data::GLTRANS::def()}), 0) << "the killed run's tables are free";
    EXPECT_EQ(test.program.session().rollback(), 0);
}

// Without --user the program works as the login name's user: one the company does not have is
// refused before anything runs, as a wrong --user is.
TEST_F(PostingCallTest, ALoginNameThatIsNotAUserOfTheCompanyIsRefusedBeforeAnythingRuns)
{
    const std::string login = loginUserId();
    data::Table<data::USERFILE>& users = test.program.session().access<data::USERFILE>();
    ASSERT_EQ(users.tryOpen(), 0);
    users.clear();
    users.rec().UserID = login;
    if (users.tryFetch(data::USERFILE::KeyUserID) == 0) {
        ASSERT_EQ(users.tryRemove(), 0);
    }
    const std::int64_t before = journalRows();

    const auto [status, output] =
        runCorlane({"--data", dataFolder(), "call", "POSTINGCONTROL", "--set", "POSTTYPE=24", "--tag",
                    QString::number(DemoJournalBatch), "--answer", "1", "--answer", "2"});

    EXPECT_EQ(status, ExitCannotOpen) << output;
    EXPECT_NE(output.find("corlane: the company has no user " + login + ": name one of its users with --user ID\n"),
              std::string::npos)
        << output;
    EXPECT_EQ(output.find("Message:"), std::string::npos) << output;
    EXPECT_EQ(journalRows(), before);
}

} // namespace posting_call_test
} // namespace corlane::host
