// A program whose station the installation store does not record posts nothing: `corlane call`
// of a posting, at a station whose log-on row was refused after the company opened, is refused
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

#include <string>

namespace corlane::host {
namespace unrecorded_station_test {

using testing::HostTestProgram;

constexpr int StartMilliseconds = 30'000;
constexpr int CallMilliseconds = 90'000;

// The demonstration company's general journal batch.
constexpr int DemoJournalBatch = 1;

TEST(UnrecordedStation, APostingAtAStationTheInstallationStoreDidNotRecordIsRefusedWithTheReason)
{
    HostTestProgram test;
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

    QProcess call;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    call.setProcessEnvironment(environment);
    call.setProcessChannelMode(QProcess::MergedChannels);
    call.start(QString::fromStdString(std::string(CORLANE_BUILD_DIR) + "/host/corlane"),
               {"--data", QString::fromStdString(test.dataFolder().string()), "--user", "DEM", "call",
                "POSTINGCONTROL", "--set", "POSTTYPE=24", "--tag", QString::number(DemoJournalBatch), "--answer",
                "1"});
    ASSERT_TRUE(call.waitForStarted(StartMilliseconds));
    ASSERT_TRUE(call.waitForFinished(CallMilliseconds)) << call.readAll().toStdString();
    const std::string output = call.readAll().toStdString();

    EXPECT_EQ(call.exitCode(), ExitPostingNotStarted) << output;
    for (const char* text : {"this station cannot log on to the company", "Message: Station Not Logged On",
                             "This station is not logged on to the company",
                             "Its log-on was refused: Database Error: no room for the row",
                             "The posting does not start.", "The posting did not start."})
        EXPECT_NE(output.find(text), std::string::npos) << text << "\n" << output;
    EXPECT_EQ(output.find("process is completed"), std::string::npos) << output;
    EXPECT_EQ(journal.records(), before) << "nothing was posted";
    data::Table<data::NETUSER>& stations = test.program.session().access<data::NETUSER>();
    ASSERT_EQ(stations.tryOpen(), 0);
    EXPECT_EQ(stations.records(), 0) << "the store took no station row";
}

} // namespace unrecorded_station_test
} // namespace corlane::host
