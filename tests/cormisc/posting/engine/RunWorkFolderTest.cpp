// The private folder of a run's work files: one of its own for every run, in the temporary
// folder and readable by its owner only, and gone with everything in it when the run is over,
// also when the run ends by an exception.

#include "cormisc/posting/engine/RunWorkFolder.h"

#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace corlane::cormisc::testing {
namespace {

namespace fs = std::filesystem;

unsigned permissionsOf(const fs::path& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 0777u;
}

// TMPDIR points at a folder of the test's own while it lives.
class OwnTemporaryFolder {
public:
    OwnTemporaryFolder()
    {
        if (const char* previous = std::getenv("TMPDIR"); previous != nullptr)
            previous_ = previous;
        ::setenv("TMPDIR", folder_.path().c_str(), 1);
    }
    ~OwnTemporaryFolder()
    {
        if (previous_)
            ::setenv("TMPDIR", previous_->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }
    OwnTemporaryFolder(const OwnTemporaryFolder&) = delete;
    OwnTemporaryFolder& operator=(const OwnTemporaryFolder&) = delete;

    const fs::path& path() const { return folder_.path(); }

private:
    testsupport::TempFolder folder_;
    std::optional<std::string> previous_;
};

TEST(RunWorkFolder, EachRunGetsAFolderOfItsOwnThatOnlyItsOwnerMayEnter)
{
    OwnTemporaryFolder temporary;
    RunWorkFolder first;
    RunWorkFolder second;
    EXPECT_TRUE(first.path().empty()) << "nothing is made before a file is asked for";

    const fs::path one = first.file("Post2.TXT");
    const fs::path other = second.file("Post2.TXT");

    EXPECT_NE(one, other);
    for (const fs::path& file : {one, other}) {
        EXPECT_EQ(file.filename(), "Post2.TXT");
        EXPECT_EQ(file.parent_path().parent_path(), temporary.path());
        EXPECT_EQ(permissionsOf(file.parent_path()), 0700u);
    }
    EXPECT_EQ(first.file("Post1.TXT").parent_path(), one.parent_path()) << "one folder for all of a run's files";
}

TEST(RunWorkFolder, IsRemovedWithItsFilesHoweverTheRunEnds)
{
    OwnTemporaryFolder temporary;
    struct Ending {
        const char* name;
        bool removedFirst; // the end of the run removes it; otherwise the frame's end does
        bool throws;
    };
    for (const Ending ending : {Ending{"removed by the run's end", true, false}, Ending{"the frame goes", false, false},
                                Ending{"an exception", false, true}}) {
        fs::path file;
        try {
            RunWorkFolder folder;
            file = folder.file("Post1.TXT");
            testsupport::writeBytes(file, "22,091000019,111222333,500.00\r\n");
            ASSERT_TRUE(fs::exists(file)) << ending.name;
            if (ending.removedFirst) {
                EXPECT_EQ(folder.remove(), 0) << ending.name;
                EXPECT_TRUE(folder.path().empty()) << ending.name;
                EXPECT_FALSE(fs::exists(file.parent_path())) << ending.name;
            }
            if (ending.throws)
                throw std::runtime_error("the run failed");
        } catch (const std::runtime_error&) {
        }
        EXPECT_FALSE(fs::exists(file.parent_path())) << ending.name;
        EXPECT_TRUE(fs::is_empty(temporary.path())) << ending.name;
    }
}

TEST(RunWorkFolder, AFileAskedForAfterTheRemovalGetsAFreshFolder)
{
    OwnTemporaryFolder temporary;
    RunWorkFolder folder;
    const fs::path before = folder.file("Post3.TXT");
    testsupport::writeBytes(before, "9999");
    ASSERT_EQ(folder.remove(), 0);

    const fs::path after = folder.file("Post3.TXT");

    EXPECT_TRUE(fs::is_directory(after.parent_path()));
    EXPECT_FALSE(fs::exists(after)) << "nothing of the earlier folder comes back";
}

} // namespace
} // namespace corlane::cormisc::testing
