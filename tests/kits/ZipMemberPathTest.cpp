/*
 * Checks the two stages between a member's name and a file on disk. isSafeMemberName() judges the
 * text of the name alone, while prepareMemberPath() works in a real target folder, creates the
 * folders the name asks for and hands back the path to write to. The second answers 0 or a
 * ZipError code, with the reason as text.
 */
#include "framework/kits/ZipMemberPath.h"

#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace corlane::kits {
namespace {

struct NameCase {
    const char* name;
    bool safe;
};

class MemberNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(MemberNames, OnlyNamesThatStayInsideTheFolderAreSafe)
{
    EXPECT_EQ(isSafeMemberName(GetParam().name), GetParam().safe) << GetParam().name;
}

// A part that is exactly .. is refused wherever it stands, even in a/.. which does not climb above
// the folder; dots inside a longer part, as in ..a.txt, are fine. Backslashes count as separators
// and a drive letter as absolute, on every platform.
INSTANTIATE_TEST_SUITE_P(
    Names, MemberNames,
    ::testing::Values(NameCase{ "00001234.pdf", true }, NameCase{ "sub/report.pdf", true },
                      NameCase{ "./a.txt", true }, NameCase{ "a/./b.txt", true },
                      NameCase{ "data/", true }, NameCase{ "..a.txt", true },
                      NameCase{ "a..b", true }, NameCase{ "", false }, NameCase{ ".", false },
                      NameCase{ "./", false }, NameCase{ "..", false },
                      NameCase{ "../evil.txt", false }, NameCase{ "a/../../b.txt", false },
                      NameCase{ "a/..", false }, NameCase{ "/abs.txt", false },
                      NameCase{ "\\abs.txt", false }, NameCase{ "..\\evil.txt", false },
                      NameCase{ "a\\..\\..\\b.txt", false }, NameCase{ "C:\\evil.txt", false },
                      NameCase{ "c:evil.txt", false }));

TEST(MemberPath, FoldersOfTheNameAreCreatedInsideTheTarget)
{
    testsupport::TempFolder folder;
    std::filesystem::path path;
    std::string reason;
    ASSERT_EQ(prepareMemberPath(folder.path(), "a/b/c.txt", path, reason), 0) << reason;
    EXPECT_EQ(path, folder / "a" / "b" / "c.txt");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "a" / "b"));
    // The file itself is left for the caller to create.
    EXPECT_FALSE(std::filesystem::exists(path));

    // After a trailing slash the last part is a folder too, so it is created as well.
    ASSERT_EQ(prepareMemberPath(folder.path(), "d/e/", path, reason), 0) << reason;
    EXPECT_EQ(path, folder / "d" / "e");
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST(MemberPath, AFileInTheWayOfAFolderIsAnError)
{
    testsupport::TempFolder folder;
    testsupport::writeBytes(folder / "a", "a file, not a folder");
    std::filesystem::path path;
    std::string reason;
    EXPECT_EQ(prepareMemberPath(folder.path(), "a/b.txt", path, reason), ZipError::CannotOpen);
    EXPECT_FALSE(reason.empty());
}

} // namespace
} // namespace corlane::kits
