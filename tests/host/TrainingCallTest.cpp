// `corlane call PLAYTRAINING` on the demonstration company: the training list the host fills at
// start finds the video, and the page is written whole into the user's private temporary folder.

#include "CorlaneProcess.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace corlane::host {
namespace {

// Two processes are run: one makes the company, the other opens it with --data and plays the
// video. Both inherit TMPDIR from this test, so the page lands under a folder the test can look
// into.
TEST(TrainingCall, PlayTrainingWritesThePageOfTheDemonstrationsVideo)
{
    testsupport::TempFolder folder;
    testsupport::TempFolder temp;
    const char* previous = std::getenv("TMPDIR");
    // Copied before setenv, which may invalidate the pointer getenv returned. An unset and an
    // empty TMPDIR both become "" here, and both end up unset afterwards.
    const std::string kept = previous != nullptr ? previous : "";
    ::setenv("TMPDIR", temp.path().c_str(), 1);
    const QString data = QString::fromStdString((folder.path() / "demo").string());
    // The first run makes the demonstration company.
    const auto made = testing::runCorlane({"--demo", data, "call", "PLAYTRAINING", "Backup"});
    ASSERT_EQ(made.first, 0) << made.second;
    const auto [status, output] = testing::runCorlane({"--data", data, "--user", "DEM", "call", "PLAYTRAINING", "JOv"});
    // TMPDIR belongs to the whole test process, so it is put back before the checks on the page;
    // those use temp.path() directly.
    if (kept.empty())
        ::unsetenv("TMPDIR");
    else
        ::setenv("TMPDIR", kept.c_str(), 1);
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("PLAYTRAINING returned \"Jv3Lm0Qw7Rc\""), std::string::npos) << output;
    const auto page = temp.path() / ("corlane-training-" + std::to_string(::getuid())) / "PlayVideo.htm";
    const std::string bytes = testsupport::readBytes(page);
    EXPECT_NE(bytes.find("<title>Job Cost Overview</title>\r\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("src=\"https://www.youtube.com/embed/Jv3Lm0Qw7Rc?rel=0&amp;autoplay=1\""), std::string::npos);
    // The ending is 9 bytes, 7 for the closing tag and 2 for CR LF, so a page cut short fails
    // here.
    EXPECT_EQ(bytes.substr(bytes.size() - 9), "</html>\r\n");
}

TEST(TrainingCall, AnUnknownVideoIsNotFound)
{
    testsupport::TempFolder folder;
    const QString data = QString::fromStdString((folder.path() / "demo").string());
    // One run makes the company and looks up the title; the answer is for the message it shows.
    const auto [status, output] = testing::runCorlane({"--demo", data, "call", "PLAYTRAINING", "Nothing", "--answer", "1"});
    EXPECT_NE(output.find("Video Not Found"), std::string::npos) << output;
    EXPECT_NE(output.find("PLAYTRAINING returned \"\""), std::string::npos) << output;
    // A title that is not found still ends the call with 0; only the message and the empty result
    // tell.
    EXPECT_EQ(status, 0) << output;
}

} // namespace
} // namespace corlane::host
