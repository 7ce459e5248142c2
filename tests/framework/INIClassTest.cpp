/*
 * Writes settings and window placements to an INI file in a temporary folder and reads them back,
 * including incomplete placements and a file that cannot be written.
 */
#include "TestProgram.h"

#include "framework/core/INIClass.h"

#include <fstream>

namespace corlane::fw::testing {
namespace {

TEST(INIClassTest, ValuesAndPlacementsGoByProcedureName)
{
    TemporaryFolder folder;
    INIClass settings(folder.path() / "cormisc.INI");
    ASSERT_TRUE(settings.update("Darnmoor Corlane", "Map Type", "Road"));
    ASSERT_TRUE(settings.update("Darnmoor Corlane", "PostingReportTimerDelay", 3L));
    ASSERT_TRUE(settings.updatePlacement("PostingControl", {12, -4, 640, 480}));

    // The section was written with capitals and is found in lower case.
    EXPECT_EQ(settings.fetch("darnmoor corlane", "Map Type"), "Road");
    EXPECT_EQ(settings.fetchInt("Darnmoor Corlane", "PostingReportTimerDelay"), 3);
    EXPECT_EQ(settings.fetch("Darnmoor Corlane", "Missing", "default"), "default");
    WindowPlacement placement;
    ASSERT_TRUE(settings.fetchPlacement("PostingControl", placement));
    EXPECT_EQ(placement, (WindowPlacement{12, -4, 640, 480}));
}

TEST(INIClassTest, AnIncompleteOrUnusablePlacementIsNoPlacement)
{
    TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "cormisc.INI";
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before INIClass opens the file.
    std::ofstream(file) << "[Partial]\nXPos=10\nYPos=20\nWidth=300\n"
                        << "[NoSize]\nXPos=10\nYPos=20\nWidth=0\nHeight=200\n"
                        << "[Words]\nXPos=left\nYPos=20\nWidth=300\nHeight=200\n"
                        << "[Good]\nXPos=10\nYPos=20\nWidth=300\nHeight=200\n";
    INIClass settings(file);
    // These values differ from those in the file, so a fetch that fails halfway and leaves XPos=10
    // behind would show up.
    WindowPlacement placement{1, 2, 3, 4};
    for (const char* section : {"Partial", "NoSize", "Words", "Missing"}) {
        EXPECT_FALSE(settings.fetchPlacement(section, placement)) << section;
        EXPECT_EQ(placement, (WindowPlacement{1, 2, 3, 4})) << section;
    }
    EXPECT_TRUE(settings.fetchPlacement("Good", placement));
}

TEST(INIClassTest, AFailedWriteSaysWhichFile)
{
    TemporaryFolder folder;
    // The folder "missing" does not exist, which makes the write fail; the message must still name
    // the file.
    INIClass settings(folder.path() / "missing" / "cormisc.INI");
    const IniWriteResult result = settings.updatePlacement("PostingControl", {1, 2, 3, 4});
    EXPECT_FALSE(result);
    EXPECT_NE(result.message().find("cormisc.INI"), std::string::npos) << result.message();
}

} // namespace
} // namespace corlane::fw::testing
