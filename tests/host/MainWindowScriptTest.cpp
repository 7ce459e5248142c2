// `corlane --demo DIR --window-script FILE`: on a machine without a display the demonstration
// company's main window opens offscreen, its picture is kept and it closes; a script that asks of
// the main window what it cannot do is refused before the company opens, and one that leaves the
// window open ends as not finished.

#include "host/CommandLine.h"
#include "CorlaneProcess.h"
#include "support/TempFolder.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace corlane::host {
namespace {

namespace fs = std::filesystem;

QString text(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

std::pair<int, std::string> openDemo(const testsupport::TempFolder& folder, const std::string& script)
{
    std::ofstream(folder.path() / "main.txt") << script;
    return testing::runCorlane(
        {"--demo", text(folder.path() / "demo"), "--window-script", text(folder.path() / "main.txt")});
}

TEST(MainWindowScript, OpensTheDemonstrationCompanyOffscreenAndKeepsAPictureOfItsMainWindow)
{
    const testsupport::TempFolder folder;
    const fs::path picture = folder.path() / "main-window.png";
    const auto [status, output] = openDemo(folder, "window MAIN\nshot " + picture.string() + "\nclose\n");

    ASSERT_EQ(status, ExitDone) << output;
    EXPECT_NE(output.find("Window: MAIN \""), std::string::npos) << output;
    EXPECT_NE(output.find("Picture: " + picture.string()), std::string::npos) << output;
    const QImage image(text(picture));
    ASSERT_FALSE(image.isNull()) << output;
    EXPECT_GT(image.width(), 200);
    EXPECT_GT(image.height(), 100);
    // Kept for a reviewer beside the pictures of the other windows.
    fs::create_directories(fs::path(CORLANE_BUILD_DIR) / "screenshots");
    fs::copy_file(picture, fs::path(CORLANE_BUILD_DIR) / "screenshots" / "main-window-demo.png",
                  fs::copy_options::overwrite_existing);
    // The company it made is there for the next opening.
    EXPECT_TRUE(fs::exists(folder.path() / "demo"));
}

struct RefusedScript {
    std::string script;
    int status;
    std::string says;
};

class MainWindowScriptRefused : public ::testing::TestWithParam<RefusedScript> {};

TEST_P(MainWindowScriptRefused, EndsWithItsStatusAndNamesTheLine)
{
    const testsupport::TempFolder folder;
    const auto [status, output] = openDemo(folder, GetParam().script);

    EXPECT_EQ(status, GetParam().status) << output;
    EXPECT_NE(output.find(GetParam().says), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MainWindowScriptRefused,
    ::testing::Values(RefusedScript{"press OK\nclose\n", ExitWrongCommand, "main.txt:1: the main window takes shot and close lines, not press"},
                      RefusedScript{"close\nwindow VENDORS\nclose\n", ExitWrongCommand,
                                    "main.txt:2: the main window's script has blocks for the window MAIN only"},
                      RefusedScript{"shot left-open.png\n", ExitNotFinished,
                                    "main.txt:1: the window MAIN is still open after the last line of its block"}));

} // namespace
} // namespace corlane::host
