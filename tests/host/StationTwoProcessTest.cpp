// Two stations of one company as two programs: a second `corlane` keeps its station logged on
// (`corlane station`) and answers the notice that this program announces; the clearance window
// here, or a scripted `corlane call` as a third program, waits for the answer and lets the user
// go on. The programs meet only through the company's files.

#include "cordata/Session.h"
#include "cordata/tables/NETUSER.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/posting/clearance/windows/GetPostingClearance.h"
#include "cormisc/posting/clearance/PostingAnnouncement.h"
#include "framework/WindowBase.h"
#include "framework/WindowScript.h"
#include "HostTestProgram.h"
#include "host/Station.h"

#include <QDialog>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

namespace corlane::host {
namespace two_stations_test {

using testing::HostTestProgram;
using Clock = std::chrono::steady_clock;

// Generous: the programs share a machine with the rest of the test run.
constexpr int StartMilliseconds = 30'000;
constexpr auto LogOnWait = std::chrono::seconds(60);
constexpr int CallMilliseconds = 90'000;
constexpr int SafetyCancelMilliseconds = 90'000;

QString corlaneProgram()
{
    return QString::fromStdString(std::string(CORLANE_BUILD_DIR) + "/host/corlane");
}

class TwoStationsTest : public ::testing::Test {
protected:
    TwoStationsTest()
    {
        data::Table<data::USERFILE>& users = test.program.session().access<data::USERFILE>();
        EXPECT_EQ(users.tryOpen(), 0);
        users.clear();
        users.rec().UserID = "OTH";
        users.rec().FirstName = "Otto";
        users.rec().LastName = "Thal";
        EXPECT_EQ(users.tryInsert(), 0);
    }

    ~TwoStationsTest() override
    {
        if (other.state() != QProcess::NotRunning) {
            other.kill();
            other.waitForFinished(StartMilliseconds);
        }
    }

    QProcessEnvironment offscreen() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        return environment;
    }

    QString dataFolder() const { return QString::fromStdString(test.dataFolder().string()); }

    // The other station: user OTH, answering every notice with `answer`.
    void startOtherStation(int answer)
    {
        other.setProcessEnvironment(offscreen());
        other.setProcessChannelMode(QProcess::MergedChannels);
        other.start(corlaneProgram(), {"--data", dataFolder(), "--user", "OTH", "station", "--answer",
                                       QString::number(answer), "--seconds", "120"});
        ASSERT_TRUE(other.waitForStarted(StartMilliseconds)) << other.errorString().toStdString();
        const Clock::time_point deadline = Clock::now() + LogOnWait;
        while (!rowOf("OTH")) {
            ASSERT_EQ(other.state(), QProcess::Running) << other.readAll().toStdString();
            ASSERT_LT(Clock::now(), deadline) << "the other station did not log on";
            QThread::msleep(50);
        }
    }

    // Ends the other station as the desktop ends a program; it logs off on its way out.
    void stopOtherStation()
    {
        other.terminate();
        ASSERT_TRUE(other.waitForFinished(StartMilliseconds));
        const std::string output = other.readAll().toStdString();
        EXPECT_EQ(other.exitStatus(), QProcess::NormalExit) << output;
        EXPECT_EQ(other.exitCode(), 0) << output;
        EXPECT_NE(output.find("logged off."), std::string::npos) << output;
        EXPECT_FALSE(rowOf("OTH"));
    }

    // This program's station announces a posting that waits for clearance.
    void announce()
    {
        std::string errorText;
        ASSERT_TRUE(ownStation.logOn(errorText)) << errorText;
        EXPECT_EQ(cormisc::announcePosting(test.program.session(), 9), 1);
    }

    std::optional<data::NETUSER::Record> rowOf(const char* user)
    {
        data::Table<data::NETUSER>& stations = test.program.session().access<data::NETUSER>();
        if (stations.tryOpen() != 0 || stations.setStored() != 0)
            return std::nullopt;
        while (stations.tryNext() == 0)
            if (stations.rec().UserID == user)
                return stations.rec();
        return std::nullopt;
    }

    HostTestProgram test;
    Station ownStation{test.program};
    QProcess other;
};

TEST_F(TwoStationsTest, TheClearanceWindowWaitsForTheOtherStationsAnswerThenLetsTheUserGoOn)
{
    startOtherStation(1);
    announce();

    fw::WindowScript script;
    script.on("GetPostingClearance", [](fw::WindowBase& window) {
        cormisc::proceedWhenAllAnswered(window);
        // Should the answer never come, the window is cancelled and the test fails below.
        QTimer::singleShot(SafetyCancelMilliseconds, &window.window(), [&window] { window.press("?Cancel"); });
    });
    test.program.environment().setScript(&script);
    test.globals.PERMISSIONGRANTED = 0;
    ASSERT_TRUE(test.program.call("GETPOSTINGCLEARANCE"));
    test.program.environment().setScript(nullptr);

    EXPECT_EQ(test.globals.PERMISSIONGRANTED, 1);
    const std::optional<data::NETUSER::Record> answered = rowOf("OTH");
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->Response, 1);
    EXPECT_EQ(answered->Advised, 0);

    cormisc::withdrawPostingAnnouncement(test.program.session());
    EXPECT_EQ(rowOf("OTH")->Response, 0);
    stopOtherStation();
}

TEST_F(TwoStationsTest, AScriptedCallWaitsForTheAnswerAndANotClearedDoesNotHoldItBack)
{
    startOtherStation(2);
    announce();

    QProcess call;
    call.setProcessEnvironment(offscreen());
    call.setProcessChannelMode(QProcess::MergedChannels);
    call.start(corlaneProgram(), {"--data", dataFolder(), "--user", "DEM", "call", "GETPOSTINGCLEARANCE"});
    ASSERT_TRUE(call.waitForStarted(StartMilliseconds));
    if (!call.waitForFinished(CallMilliseconds)) {
        call.kill();
        call.waitForFinished(StartMilliseconds);
        FAIL() << "the call did not end: " << call.readAll().toStdString();
    }
    const std::string output = call.readAll().toStdString();
    EXPECT_EQ(call.exitCode(), 0) << output;
    EXPECT_NE(output.find("GETPOSTINGCLEARANCE ran to its end."), std::string::npos) << output;
    EXPECT_EQ(rowOf("OTH")->Response, 2);

    stopOtherStation();
}

} // namespace two_stations_test
} // namespace corlane::host
