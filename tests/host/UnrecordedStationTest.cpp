// A program whose station the installation store does not record posts nothing: `corlane call`
// of a posting or of the payroll check run, at a station whose log-on row was refused after the company opened, is refused
// by the posting control with the reason, and the program ends with "the posting did not start".
// The store refuses the row as one would whose disk is full or whose table another program holds.

#include "cordata/Company.h"
#include "cordata/Session.h"
#include "cordata/StoreConnection.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/NETUSER.h"
#include "host/CommandLine.h"
#include "HostTestProgram.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

namespace corlane::host {
namespace unrecorded_station_test {

using testing::HostTestProgram;

constexpr int StartMilliseconds = 30'000;
constexpr int CallMilliseconds = 90'000;

// The demonstration company's general journal batch.
constexpr int DemoJournalBatch = 1;

struct PostingCase {
    const char* name;
    QStringList call;
    QStringList before; // a posting made first, at a station that could log on; none when empty
};

// `corlane --data DIR --user DEM call ARGUMENTS` to its end; its output.
std::string callToItsEnd(const std::filesystem::path& dataFolder, const QStringList& arguments, int& exitCode)
{
    QProcess call;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    call.setProcessEnvironment(environment);
    call.setProcessChannelMode(QProcess::MergedChannels);
    call.start(QString::fromStdString(std::string(CORLANE_BUILD_DIR) + "/host/corlane"),
               QStringList{"--data", QString::fromStdString(dataFolder.string()), "--user", "DEM", "call"} + arguments);
    exitCode = -1;
    if (call.waitForStarted(StartMilliseconds) && call.waitForFinished(CallMilliseconds))
        exitCode = call.exitCode();
    return call.readAll().toStdString();
}

void PrintTo(const PostingCase& c, std::ostream* out)
{
    *out << c.name;
}

class UnrecordedStation : public ::testing::TestWithParam<PostingCase> {};

TEST_P(UnrecordedStation, APostingAtAStationTheInstallationStoreDidNotRecordIsRefusedWithTheReason)
{
    HostTestProgram test;
    if (!GetParam().before.isEmpty()) {
        int posted = -1;
        const std::string output = callToItsEnd(test.dataFolder(), GetParam().before, posted);
        ASSERT_EQ(posted, ExitDone) << output;
    }
    std::string errorText;
    ASSERT_EQ(test.program.session().company().store(data::Store::Installation)
                  .execute("CREATE TRIGGER refuse_log_on BEFORE INSERT ON \"NETUSER\" "
                           "BEGIN SELECT RAISE(ABORT, 'no room for the row'); END",
                           errorText),
              0)
        << errorText;
    data::Table<data::GLTRANS>& journal = test.program.session().access<data::GLTRANS>();
    ASSERT_EQ(journal.tryOpen(), 0);
    const std::int64_t before = journal.records();
    data::Table<data::NETUSER>& stations = test.program.session().access<data::NETUSER>();
    ASSERT_EQ(stations.tryOpen(), 0);
    const std::int64_t stationsBefore = stations.records();

    int exitCode = -1;
    const std::string output = callToItsEnd(test.dataFolder(), GetParam().call, exitCode);

    EXPECT_EQ(exitCode, ExitPostingNotStarted) << output;
    for (const char* text : {"this station cannot log on to the company", "Message: Station Not Logged On",
                             "This station is not logged on to the company",
                             "Its log-on was refused: Database Error: no room for the row",
                             "The posting does not start.", "The posting did not start."})
        EXPECT_NE(output.find(text), std::string::npos) << text << "\n" << output;
    EXPECT_EQ(output.find("process is completed"), std::string::npos) << output;
    EXPECT_EQ(journal.records(), before) << "nothing was posted";
    EXPECT_EQ(stations.records(), stationsBefore) << "the store took no station row";
}

INSTANTIATE_TEST_SUITE_P(
    Postings, UnrecordedStation,
    ::testing::Values(PostingCase{"Journal", {"POSTINGCONTROL", "--set", "POSTTYPE=24", "--tag",
                                              QString::number(DemoJournalBatch), "--answer", "1"}},
                      // The week's paychecks wait for their check run.
                      PostingCase{"PayrollCheckRun",
                                  {"POSTINGPRCHECKRUN", "--set", "ACCOUNTFIELD=1000", "--set", "DDCASHACCOUNT=1010",
                                   "--set", "GLOBALDATE=82563", "--set", "OFFSETDATE=82563", "--answer", "1"},
                                  {"POSTINGCONTROL", "--set", "POSTTYPE=21", "--tag", "1", "--answer", "1"}}),
    [](const ::testing::TestParamInfo<PostingCase>& caseInfo) { return std::string(caseInfo.param.name); });

} // namespace unrecorded_station_test
} // namespace corlane::host
