// The demonstration company's AP check run (`corlane ... call POSTINGCONTROL --set POSTTYPE=26`)
// killed at each point between its commit and its end: once the company store has committed,
// once the run knows it has, after the bank's "EFT.TXT", the reconciliation file and its dated
// copy each took their names, and once its reports are merged. Whatever the point, the next
// program that opens the company finishes the run: the company then holds the same rows, the
// bank folder the same files with the same bytes, and the posting log archive the same reports as
// a twin company whose run went to its end. Killed just before its commit, the run leaves
// neither rows nor files. A case of the server's run too (Postgres.*).

#include "host/CommandLine.h"
#include "host/DemoCheckRuns.h"
#include "host/CallPrograms.h"
#include "host/HostTestProgram.h"
#include "support/KillHarness.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace corlane::host {
namespace killed_check_run_test {

namespace fs = std::filesystem;
using testing::programs;
using testing::withProgram;
using testing::HostTestProgram;
// The run's arguments, the program's name not among them.
std::vector<std::string> checkRun(const HostTestProgram& company)
{
    std::vector<std::string> arguments{"--data", company.dataFolder().string(), "--user", "DEM", "call"};
    for (const QString& argument : testing::answered(testing::apCheckRun(), {1}))
        arguments.push_back(argument.toStdString());
    return arguments;
}

// A call that reads and writes nothing of the company's: it opens the company as every call does.
std::vector<std::string> harmlessCall(const HostTestProgram& company)
{
    return {"--data", company.dataFolder().string(), "--user", "DEM",
            "call", "EDITACCOUNTNUM", "1000"};
}
std::string bytesOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The files of a folder by name, with their bytes, set apart from what varies between two runs
// of the same work: the NACHA file header's creation date and time (positions 24 to 33), and the
// dated copy's name of the reconciliation file (yyyymmddhhmm.txt).
std::map<std::string, std::string> folderFiles(const fs::path& folder)
{
    static const std::regex datedCopy(R"(^[0-9]{12}(-[0-9]+)?\.txt$)");
    std::map<std::string, std::string> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        std::string bytes = bytesOf(entry.path());
        if (std::regex_match(name, datedCopy))
            name = "DATED.txt";
        if (bytes.size() >= 94 && bytes[0] == '1' && name.rfind("EFT", 0) == 0)
            bytes.replace(23, 10, "YYMMDDHHMM");
        files[name] = bytes;
    }
    return files;
}

// The posting log of the bank file keeps the file's header record, whose creation date and time
// (positions 24 to 33) are the minute of each run's own.
testsupport::RowsDump withoutFileCreationTime(testsupport::RowsDump rows)
{
    static const std::regex header(R"((\|101[ 0-9]{20})[0-9]{10})");
    if (const auto found = rows.find("PLDDEP"); found != rows.end())
        found->second = std::regex_replace(found->second, header, "$1YYMMDDHHMM");
    return rows;
}

std::string listing(const std::map<std::string, std::string>& files)
{
    std::string text;
    for (const auto& [name, bytes] : files)
        text += name + " (" + std::to_string(bytes.size()) + " bytes)\n";
    return text;
}

// The report files still in the PDF folder, and the members of the posting log archives.
std::vector<std::string> reportsLeft(const HostTestProgram& company)
{
    std::vector<std::string> names;
    const fs::path pdf = company.dataFolder() / "PDF";
    if (fs::is_directory(pdf))
        for (const auto& entry : fs::directory_iterator(pdf))
            names.push_back(entry.path().filename().string());
    return names;
}
struct StopCase {
    const char* name;
    const char* point;
};

void PrintTo(const StopCase& c, std::ostream* out)
{
    *out << c.name;
}

class KilledCheckRunTest : public ::testing::TestWithParam<StopCase> {
protected:
    HostTestProgram company;
    HostTestProgram twin;
    testsupport::TempFolder work;
};

TEST_P(KilledCheckRunTest, AfterItsCommitIsFinishedByTheNextOpenAsARunThatWentToItsEnd)
{
    const std::vector<std::string> days = testsupport::dayTexts(std::chrono::system_clock::now());
    const testsupport::ProgramRun whole = testsupport::runProgram(withProgram(checkRun(twin)), testsupport::harmlessEnvironment());
    ASSERT_EQ(whole.exitCode, ExitDone) << whole.output;

    const testsupport::ProgramRun killed = testsupport::runProgram(
        withProgram(checkRun(company)), {std::string("CORLANE_TEST_FAULT=kill:") + GetParam().point, "QT_QPA_PLATFORM=offscreen"});
    ASSERT_EQ(killed.signal, SIGKILL) << "exit status " << killed.exitCode << "\n" << killed.output;
    const testsupport::ProgramRun reopened =
        testsupport::runProgram(withProgram(harmlessCall(company)), testsupport::harmlessEnvironment());
    ASSERT_EQ(reopened.exitCode, ExitDone) << reopened.output;

    const std::map<std::string, std::string> expected = folderFiles(twin.dataFolder() / "Bank");
    const std::map<std::string, std::string> found = folderFiles(company.dataFolder() / "Bank");
    ASSERT_EQ(listing(found), listing(expected));
    EXPECT_EQ(expected.count("EFT.TXT"), 1U) << listing(expected);
    for (const auto& [name, bytes] : expected)
        EXPECT_EQ(found.at(name), bytes) << name << " is not the file the run made";

    EXPECT_EQ(reportsLeft(company), reportsLeft(twin));
    EXPECT_EQ(testing::archivedReports(company.dataFolder()).size(), testing::archivedReports(twin.dataFolder()).size());
    EXPECT_FALSE(testing::archivedReports(twin.dataFolder()).empty());

    std::vector<std::string> runDays = testsupport::dayTexts(std::chrono::system_clock::now());
    runDays.insert(runDays.end(), days.begin(), days.end());
    const testsupport::Dump rows = testsupport::dumpRows(programs(), company.dataFolder(), work.path() / "company");
    const testsupport::Dump twinRows = testsupport::dumpRows(programs(), twin.dataFolder(), work.path() / "twin");
    ASSERT_EQ(rows.run.exitCode, 0) << rows.run.output;
    ASSERT_EQ(twinRows.run.exitCode, 0) << twinRows.run.output;
    EXPECT_EQ(rows.rows.count("PENDFILE"), 0U) << rows.rows.at("PENDFILE");
    EXPECT_EQ(testsupport::differencesText(testsupport::differences(
                  withoutFileCreationTime(testsupport::normalised(twinRows.rows, twin.dataFolder(), runDays)),
                  withoutFileCreationTime(testsupport::normalised(rows.rows, company.dataFolder(), runDays)),
                  testsupport::killedRunLogAndStation())),
              "");
}

INSTANTIATE_TEST_SUITE_P(
    Points, KilledCheckRunTest,
    ::testing::Values(StopCase{"OnceTheCompanyCommitted", "committed:company"},
                      StopCase{"OnceTheRunKnowsItCommitted", "step:Committed"},
                      StopCase{"AfterTheFirstFileTookItsName", "step:FilePlaced:1"},
                      StopCase{"AfterTheSecondFileTookItsName", "step:FilePlaced:2"},
                      StopCase{"AfterTheLastFileTookItsNameBeforeTheMerge", "step:FilePlaced:3"},
                      StopCase{"OnceItsReportsAreMerged", "step:ReportsMerged"}),
    [](const ::testing::TestParamInfo<StopCase>& caseInfo) { return std::string(caseInfo.param.name); });

// Run again after the crash, the check run finds no check waiting: the one posting stands, with
// one bank file, one reconciliation file and one dated copy of it.
TEST(KilledCheckRunRunAgain, PostsNothingAndLeavesTheOnePostingsFiles)
{
    HostTestProgram company;
    const testsupport::ProgramRun killed = testsupport::runProgram(
        withProgram(checkRun(company)), {"CORLANE_TEST_FAULT=kill:step:Committed", "QT_QPA_PLATFORM=offscreen"});
    ASSERT_EQ(killed.signal, SIGKILL) << killed.output;

    const testsupport::ProgramRun again =
        testsupport::runProgram(withProgram(checkRun(company)), testsupport::harmlessEnvironment());
    EXPECT_EQ(again.exitCode, ExitNothingToPost) << again.output;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(company.dataFolder() / "Bank"))
        names.push_back(std::regex_replace(entry.path().filename().string(), std::regex("^[0-9]{12}"), "DATED"));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Checks1000.txt", "DATED.txt", "EFT.TXT"}));
}

TEST(KilledCheckRunBeforeItsCommit, LeavesNeitherRowsNorFilesOnceTheCompanyOpens)
{
    HostTestProgram company;
    testsupport::TempFolder work;
    const std::map<std::string, std::string> bankBefore = folderFiles(company.dataFolder() / "Bank");
    const testsupport::KillOutcome outcome = testsupport::killAndReopen(
        {programs(), company.dataFolder(), work.path(), checkRun(company), "step:PendingRowsWritten",
         harmlessCall(company), testsupport::killedRunLogAndStation()});

    ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
    ASSERT_EQ(outcome.killed.signal, SIGKILL) << outcome.killed.output;
    ASSERT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
    EXPECT_EQ(testsupport::differencesText(outcome.changed), "");
    // The staged files were left by the kill and go at the next open; none took a name.
    EXPECT_EQ(listing(folderFiles(company.dataFolder() / "Bank")), listing(bankBefore));
}

} // namespace killed_check_run_test
} // namespace corlane::host
