// The AP check run and the payroll check run of one company started at the same moment, as two
// programs at two stations: each posts to its end or is refused, and neither undoes the other's
// finished run by taking, rewriting or removing the other's work files. Afterwards no work file
// is left, in the data folder or in the temporary folder the programs were given, and nothing
// in that temporary folder holds a bank account number of the company.

#include "cordata/Company.h"
#include "cordata/Session.h"
#include "cordata/tables/AllTables.h"
#include "cordata/tables/GLBANK.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/PRDDEP.h"
#include "runtime/Dates.h"
#include "cordata/ErrorHandler.h"
#include "runtime/FixedRuntimeContext.h"
#include "runtime/ScriptedMessagePort.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <QProcess>
#include <QProcessEnvironment>

#include "host/HostTestProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace corlane::host {
namespace check_runs_together_test {

namespace fs = std::filesystem;

constexpr int StartMilliseconds = 30'000;
constexpr int CallMilliseconds = 90'000;
constexpr int Rounds = 50;

QString corlaneProgram()
{
    return QString::fromStdString(std::string(CORLANE_BUILD_DIR) + "/host/corlane");
}

QString text(const fs::path& path) { return QString::fromStdString(path.string()); }

// One check run as a program of its own.
class CheckRunProgram {
public:
    CheckRunProgram(const QProcessEnvironment& environment, const fs::path& data, const QStringList& call)
    {
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(corlaneProgram(), QStringList{"--data", text(data), "--user", "DEM", "call"} + call);
    }

    ~CheckRunProgram()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(StartMilliseconds);
        }
    }

    // The exit status (-1 when it did not end) and everything it printed.
    std::pair<int, std::string> finish()
    {
        if (!process_.waitForStarted(StartMilliseconds))
            return {-1, process_.errorString().toStdString()};
        if (!process_.waitForFinished(CallMilliseconds))
            return {-1, "the call did not end: " + process_.readAll().toStdString()};
        return {process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1,
                process_.readAll().toStdString()};
    }

private:
    QProcess process_;
};

bool holds(const std::string& output, const char* part) { return output.find(part) != std::string::npos; }

class CheckRunsTogetherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(temporary());
        fs::create_directories(runtime());
        fs::permissions(runtime(), fs::perms::owner_all);
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert("QT_QPA_PLATFORM", "offscreen");
        environment_.insert("TMPDIR", text(temporary()));
        // Qt's own runtime folder stays out of the folder that is searched.
        environment_.insert("XDG_RUNTIME_DIR", text(runtime()));
        // The demonstration company with its payroll batch posted: the paychecks wait for their
        // check run, and the last AP check run's checks and EFT payments for theirs.
        ASSERT_NO_THROW(testing::makeDemoCompanyOnTestDay(template_()));
        const auto [posted, output] =
            call(template_(), {"POSTINGCONTROL", "--set", "POSTTYPE=21", "--tag", "1", "--answer", "1"});
        ASSERT_EQ(posted, 0) << output;
        readAccountNumbers();
    }

    fs::path template_() const { return folder.path() / "demo"; }
    fs::path temporary() const { return folder.path() / "tmp"; }
    fs::path runtime() const { return folder.path() / "runtime"; }

    std::pair<int, std::string> run(const QStringList& arguments)
    {
        QProcess program;
        program.setProcessEnvironment(environment_);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(corlaneProgram(), arguments);
        if (!program.waitForStarted(StartMilliseconds) || !program.waitForFinished(CallMilliseconds))
            return {-1, program.readAll().toStdString()};
        return {program.exitCode(), program.readAll().toStdString()};
    }

    std::pair<int, std::string> call(const fs::path& data, const QStringList& arguments)
    {
        return run(QStringList{"--data", text(data), "--user", "DEM", "call"} + arguments);
    }

    // The bank account numbers of the vendors, the employees and the company's own accounts.
    void readAccountNumbers()
    {
        FixedRuntimeContext context(messages_);
        data::MessageErrorHandler errors(messages_);
        std::unique_ptr<data::Company> company;
        std::string errorText;
        ASSERT_EQ(data::Company::open({template_(), template_(), folder.path() / "user"}, data::allTables(), company,
                                      errorText),
                  0)
            << errorText;
        data::Globals globals;
        data::Session session(*company, globals, context, errors);
        data::Table<data::GLFISCAL>& periods = session.access<data::GLFISCAL>();
        ASSERT_EQ(periods.tryOpen(), 0);
        periods.clear();
        periods.rec().FiscalPeriod = 2;
        ASSERT_EQ(periods.tryFetch(data::GLFISCAL::KeyFiscalPeriodUp), 0);
        january_ = periods.rec().StartDate;
        data::Table<data::PRDDEP>& deposits = session.access<data::PRDDEP>();
        ASSERT_EQ(deposits.tryOpen(), 0);
        ASSERT_EQ(deposits.setStored(), 0);
        while (deposits.tryNext() == 0)
            accountNumbers_.emplace_back(deposits.rec().AccountNumber.clip());
        data::Table<data::GLBANK>& banks = session.access<data::GLBANK>();
        ASSERT_EQ(banks.tryOpen(), 0);
        ASSERT_EQ(banks.setStored(), 0);
        while (banks.tryNext() == 0)
            if (!banks.rec().BankAccountNumber.empty())
                accountNumbers_.emplace_back(banks.rec().BankAccountNumber.clip());
        ASSERT_GE(accountNumbers_.size(), 5u) << "the vendors' and the employees' accounts";
    }

    // A run's end: completed through Finish, or refused before it posted anything; never a run
    // told to finish and then undone.
    static void expectCompletedOrRefused(int status, const std::string& output, const fs::path& bankFile,
                                         const char* what, int round)
    {
        EXPECT_FALSE(holds(output, "could not be finished")) << what << " round " << round << "\n" << output;
        EXPECT_FALSE(holds(output, "has been undone")) << what << " round " << round << "\n" << output;
        if (holds(output, "The posting was completed.")) {
            EXPECT_EQ(status, 0) << what << " round " << round << "\n" << output;
            const std::string file = testsupport::readBytes(bankFile);
            EXPECT_FALSE(file.empty()) << what << " round " << round << "\n" << output;
            EXPECT_EQ(file.size() % (10u * 96u), 0u) << what << " round " << round << ": whole blocks of records";
            return;
        }
        // Refused: the other run held the tables.
        EXPECT_TRUE(status == 6 || holds(output, "cannot be taken")) << what << " round " << round << "\n" << output;
        EXPECT_FALSE(fs::exists(bankFile)) << what << " round " << round;
    }

    // No work file anywhere, and no account number in any file of the temporary folder.
    void expectNothingLeft(const fs::path& data, int round)
    {
        for (const fs::path& place : {data, temporary()})
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(place)) {
                const std::string name = entry.path().filename().string();
                EXPECT_TRUE(name != "Post1.TXT" && name != "Post2.TXT" && name != "Post3.TXT")
                    << entry.path() << " round " << round;
            }
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(temporary())) {
            if (!entry.is_regular_file())
                continue;
            const std::string bytes = testsupport::readBytes(entry.path());
            for (const std::string& account : accountNumbers_)
                EXPECT_EQ(bytes.find(account), std::string::npos) << entry.path() << " holds " << account << " round "
                                                                  << round;
        }
    }

    testsupport::TempFolder folder;
    QProcessEnvironment environment_;
    ScriptedMessagePort messages_;
    std::vector<std::string> accountNumbers_;
    Date january_ = 0; // the first day of the demonstration's January
};

TEST_F(CheckRunsTogetherTest, EachCompletesOrIsRefusedAndNoWorkFileOutlivesItsRun)
{
    int completedTogether = 0;
    for (int round = 1; round <= Rounds; ++round) {
        const fs::path data = folder.path() / ("round" + std::to_string(round));
        fs::copy(template_(), data, fs::copy_options::recursive);
        const fs::path bank = data / "Bank";
        std::pair<int, std::string> payables;
        std::pair<int, std::string> payroll;
        {
            // The checks of January 29 and January 15 of the demonstration's year.
            const QString apDate = QString::number(january_ + 28);
            const QString prDate = QString::number(january_ + 14);
            CheckRunProgram apRun(environment_, data,
                                  {"POSTINGCONTROL", "--set", "POSTTYPE=26", "--set", "ACCOUNTFIELD=1000", "--set",
                                   "GLOBALDATE=" + apDate, "--set", "OFFSETDATE=" + apDate, "--set",
                                   "SEPARATEPOSTINGREPORTS=1", "--answer", "1"});
            CheckRunProgram prRun(environment_, data,
                                  {"POSTINGPRCHECKRUN", "--set", "ACCOUNTFIELD=1000", "--set", "DDCASHACCOUNT=1010",
                                   "--set", "GLOBALDATE=" + prDate, "--set", "OFFSETDATE=" + prDate, "--set",
                                   "SEPARATEPOSTINGREPORTS=1", "--answer", "1"});
            payables = apRun.finish();
            payroll = prRun.finish();
        }
        expectCompletedOrRefused(payables.first, payables.second, bank / "EFT.TXT", "the AP check run", round);
        expectCompletedOrRefused(payroll.first, payroll.second, bank / "ACH.TXT", "the payroll check run", round);
        if (holds(payables.second, "The posting was completed.") && holds(payroll.second, "The posting was completed."))
            ++completedTogether;
        expectNothingLeft(data, round);
        fs::remove_all(data);
        if (HasFailure())
            return;
    }
    // The second run waits for the first one's tables: as a rule both get through.
    EXPECT_GT(completedTogether, 0);
}

} // namespace check_runs_together_test
} // namespace corlane::host
