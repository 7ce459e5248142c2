// The folders the program makes for a company get the office's group and nobody else, whatever
// the umask of the process that makes them; folders that were there keep their own mode.

#include "runtime/SharedFileModes.h"

#include "support/FileModes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace corlane {
namespace {

namespace fs = std::filesystem;
using testsupport::modeOf;

class SharedFoldersTest : public ::testing::TestWithParam<mode_t> {};

TEST_P(SharedFoldersTest, EveryFolderMadeIsTheOwnersAndTheGroupsWhateverTheUmask)
{
    testsupport::TempFolder root;
    const mode_t rootMode = modeOf(root.path());
    const testsupport::ScopedUmask mask(GetParam());

    ASSERT_FALSE(createSharedFolders(root.path() / "company" / "Bank" / "2027"));

    EXPECT_EQ(modeOf(root.path() / "company"), 0770u);
    EXPECT_EQ(modeOf(root.path() / "company" / "Bank"), 0770u);
    EXPECT_EQ(modeOf(root.path() / "company" / "Bank" / "2027"), 0770u);
    EXPECT_EQ(modeOf(root.path()), rootMode) << "a folder that was there is not changed";
}

INSTANTIATE_TEST_SUITE_P(Umasks, SharedFoldersTest, ::testing::Values(mode_t{0}, mode_t{022}, mode_t{077}));

TEST(SharedFolders, AFolderThatExistsKeepsItsModeAndIsNoError)
{
    testsupport::TempFolder root;
    const fs::path kept = root.path() / "kept";
    fs::create_directory(kept);
    ASSERT_FALSE(setMode(kept, 0700));

    EXPECT_FALSE(createSharedFolders(kept));
    EXPECT_EQ(modeOf(kept), 0700u);
}

TEST(SharedFolders, AFileInTheWayIsAnError)
{
    testsupport::TempFolder root;
    const fs::path file = root.path() / "Bank";
    std::ofstream(file) << "not a folder";

    EXPECT_TRUE(createSharedFolders(file));
    EXPECT_TRUE(createSharedFolders(file / "inside"));
}

} // namespace
} // namespace corlane
