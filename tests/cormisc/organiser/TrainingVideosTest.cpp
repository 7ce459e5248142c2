// Playing a training video: the look-up by name, the local copy, and the page written in the
// user's private temporary folder.

#include "cordata/Globals.h"
#include "cormisc/organiser/TrainingVideos.h"
#include "framework/ScriptedDesktopOpener.h"
#include "runtime/IniFile.h"
#include "runtime/ScriptedMessagePort.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

namespace corlane::cormisc {
namespace {

namespace fs = std::filesystem;

// Gives each test three folders of its own, two known videos, and scripted ports that record
// messages and opened files.
class TrainingVideos : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* previous = std::getenv("TMPDIR");
        // Copied at once, because setenv() may make the pointer from getenv() invalid.
        previousTemp = previous != nullptr ? previous : "";
        ::setenv("TMPDIR", temp.path().c_str(), 1);
        globals.INIPATH = ini.path().string();
        IniFile settings(ini.path() / "CNSetup.ini");
        ASSERT_TRUE(settings.set(TrainingSection, TrainingFolderKey, videos.path().string()));
        ASSERT_TRUE(settings.set(TrainingSection, TrainingServiceKey, "https://video.example"));
        // The four leading blanks belong to the stored title and are dropped on the page; the <, >
        // and & are there to check the escaping.
        video("    Job Cost <Overview> & more", "JOv", "abc&1 2");
        video("    Backing up", "BackupRestoreVid", "xyz");
    }
    void TearDown() override
    {
        // TearDown runs even when an ASSERT_ in SetUp has failed, so TMPDIR is put back then too.
        // An empty previousTemp means there is no value to put back.
        if (previousTemp.empty())
            ::unsetenv("TMPDIR");
        else
            ::setenv("TMPDIR", previousTemp.c_str(), 1);
    }
    void video(const std::string& title, const std::string& name, const std::string& id)
    {
        auto& queue = globals.TRAININGQUEUE;
        // Emptied first, so nothing of the entry added before is carried over.
        queue.buffer = {};
        queue.buffer.title = title;
        queue.buffer.videoName = name;
        queue.buffer.hostVideoId = id;
        queue.add();
    }
    std::string play(const std::string& name) { return PLAYTRAINING(name, globals, messages, desktop); }

    // Created with the fixture, before SetUp points TMPDIR at `temp`, and removed only after
    // TearDown.
    testsupport::TempFolder temp, ini, videos;
    std::string previousTemp;
    data::Globals globals;
    ScriptedMessagePort messages;
    fw::ScriptedDesktopOpener desktop;
};

TEST_F(TrainingVideos, ThePageIsWrittenWholeWithItsValuesEscaped)
{
    // The id is returned as stored; only the page's address has it encoded.
    EXPECT_EQ(play("JOv"), "abc&1 2");
    ASSERT_EQ(desktop.opened.size(), 1U);
    const fs::path page = desktop.opened[0];
    EXPECT_EQ(page.filename(), "PlayVideo.htm");
    // The page lies in a folder of its own directly under the temporary folder.
    EXPECT_EQ(page.parent_path().parent_path(), temp.path());
    struct stat status{};
    ASSERT_EQ(::stat(page.parent_path().c_str(), &status), 0);
    // Only the owner may enter that folder; the mask drops the file type bits of st_mode.
    EXPECT_EQ(status.st_mode & 0777, 0700);
    // The id is percent-encoded in the address, & to %26 and the blank to %20, while the & between
    // the two parameters becomes &amp; as HTML needs. The bytes are compared, so the CR LF line
    // ends count too.
    EXPECT_EQ(testsupport::readBytes(page),
              "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"\r\n"
              "\"http://www.w3.org/TR/html4/loose.dtd\">\r\n"
              "<html>\r\n"
              "<head>\r\n"
              "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\r\n"
              "<title>Job Cost &lt;Overview&gt; &amp; more</title>\r\n"
              "</head>\r\n"
              "<body>\r\n"
              "<iframe width=\"1200\" height=\"674\" src=\"https://video.example/embed/abc%261%202?rel=0&amp;autoplay=1\" "
              "frameborder=\"0\" allowfullscreen></iframe>\r\n"
              "</body>\r\n"
              "</html>\r\n");
}

TEST_F(TrainingVideos, ALocalCopyOpensAndNoPageIsWritten)
{
    // The temporary stream closes at the end of this statement, so the file is complete before
    // play() looks for it.
    std::ofstream(videos.path() / "JOv.mp4") << "video";
    play("JOv");
    ASSERT_EQ(desktop.opened.size(), 1U);
    EXPECT_EQ(desktop.opened[0], (videos.path() / "JOv.mp4").string());
    EXPECT_TRUE(fs::is_empty(temp.path()));
}

TEST_F(TrainingVideos, ANameOverFifteenCharactersIsCut)
{
    // This name and the fixture's both begin with the fifteen characters BackupRestoreVi, so the
    // cut name finds that entry.
    EXPECT_EQ(play("BackupRestoreVideoOfTheYear"), "xyz");
}

TEST_F(TrainingVideos, AnUnknownNameIsNotFound)
{
    messages.expect("This training video could not be found. Please contact |your Darnmoor Support team for "
                    "assistance.",
                    1);
    EXPECT_EQ(play("Nothing"), "");
    ASSERT_EQ(messages.shown().size(), 1U);
    EXPECT_EQ(messages.shown()[0].caption, "Video Not Found");
    EXPECT_TRUE(desktop.opened.empty());
}

TEST_F(TrainingVideos, ANameWithAPathFindsNoLocalCopy)
{
    fs::create_directories(videos.path() / "sub");
    std::ofstream(videos.path() / "sub" / "x.mp4") << "video";
    // Both files exist, so the two refusals come from the path in the name and not from a missing
    // file.
    std::ofstream(videos.path() / "x.mp4") << "video";
    EXPECT_FALSE(localTrainingCopy(videos.path(), "sub/x").has_value());
    EXPECT_FALSE(localTrainingCopy(videos.path() / "sub", "../x").has_value());
    EXPECT_TRUE(localTrainingCopy(videos.path(), "x").has_value());
}

TEST(TrainingPage, ATitleOfFourCharactersOrFewerGivesAnEmptyTitle)
{
    data::TrainingVideoEntry entry;
    entry.title = "Abc";
    // Index 5, counted from 0, is the title line. The first four characters of a title are
    // dropped, which leaves nothing of "Abc".
    EXPECT_EQ(trainingPageLines(entry, "https://v")[5], "<title></title>");
}

} // namespace
} // namespace corlane::cormisc
