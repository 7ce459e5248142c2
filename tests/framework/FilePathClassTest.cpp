// FilePathClass: a path split into its parts with their flags, each part's setter refusing a
// part of the wrong form and keeping the old one, and the parts joined again.

#include "framework/core/FilePathClass.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace corlane::fw {
namespace filepathclasstest {

// One path with the parts it must split into. The joined text can differ from the input, as blanks
// are trimmed and a folder gains its closing backslash.
struct SplitCase {
    const char* path;
    // With 1 the whole text is taken as a folder, so C:\Data\Report.pdf has no name or extension
    // and its last part ends the directory.
    std::uint8_t isFolder;
    // The sum of one bit for each part found: 16 drive, 8 directory, 4 name, 2 extension, and 1
    // for a wildcard. C:\Data\Report.pdf gives 16+8+4+2 = 30, and .\Posted\Run*.pdf gives 8+4+2+1
    // = 15.
    std::uint16_t flags;
    const char* drive;
    const char* directory;
    const char* name;
    const char* extension;
    const char* joined;
};

// GoogleTest uses this to print the case when it fails. It must stay in the namespace of SplitCase
// to be found.
std::ostream& operator<<(std::ostream& out, const SplitCase& c)
{
    return out << "'" << c.path << "', folder " << int(c.isFolder);
}

class FilePathSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(FilePathSplit, SplitsThePathIntoItsParts)
{
    const SplitCase& c = GetParam();
    FilePathClass path;
    EXPECT_EQ(path.setPath(c.path, c.isFolder), c.flags);
    EXPECT_EQ(path.flags(), c.flags);
    EXPECT_EQ(path.getDrive(), c.drive);
    EXPECT_EQ(path.getDirectory(), c.directory);
    EXPECT_EQ(path.getName(), c.name);
    EXPECT_EQ(path.getExtension(), c.extension);
    EXPECT_EQ(path.getPath(), c.joined);
}

// The less obvious cases: only the last dot starts an extension, a dot inside a folder name starts
// none, a closing ".." counts as a folder even when isFolder is 0, and a blank path sets no flags.
INSTANTIATE_TEST_SUITE_P(
    Paths, FilePathSplit,
    ::testing::Values(
        SplitCase{"C:\\Data\\Report.pdf", 0, 30, "C:", "\\Data\\", "Report", ".pdf", "C:\\Data\\Report.pdf"},
        SplitCase{"C:\\Data\\Report.pdf", 1, 24, "C:", "\\Data\\Report.pdf\\", "", "", "C:\\Data\\Report.pdf\\"},
        SplitCase{"C:\\Data\\", 1, 24, "C:", "\\Data\\", "", "", "C:\\Data\\"},
        SplitCase{"  Report.2027.pdf  ", 0, 6, "", "", "Report.2027", ".pdf", "Report.2027.pdf"},
        SplitCase{"Report", 0, 4, "", "", "Report", "", "Report"},
        SplitCase{".\\Posted\\Run*.pdf", 0, 15, "", ".\\Posted\\", "Run*", ".pdf", ".\\Posted\\Run*.pdf"},
        SplitCase{"D:Report.pdf", 0, 22, "D:", "", "Report", ".pdf", "D:Report.pdf"},
        SplitCase{"C:\\Data\\..", 0, 24, "C:", "\\Data\\..\\", "", "", "C:\\Data\\..\\"},
        SplitCase{"\\Archive.v2\\Notes", 0, 12, "", "\\Archive.v2\\", "Notes", "", "\\Archive.v2\\Notes"},
        SplitCase{"   ", 1, 0, "", "", "", "", ""}));

// A directory must end in a backslash and cannot start with a bare name, an extension needs its
// dot, and a drive is a letter followed by a colon. After six refusals the path and flags are as
// first set.
TEST(FilePathClass, RefusesPartsOfTheWrongFormAndKeepsTheOldOnes)
{
    FilePathClass path;
    path.setPath("C:\\Data\\Report.pdf", 0);
    EXPECT_EQ(path.setDirectory("Data\\"), FilePathClass::Refused);
    EXPECT_EQ(path.setDirectory("\\Data"), FilePathClass::Refused);
    EXPECT_EQ(path.setExtension("pdf"), FilePathClass::Refused);
    EXPECT_EQ(path.setDrive("CC"), FilePathClass::Refused);
    EXPECT_EQ(path.setDrive("1:"), FilePathClass::Refused);
    EXPECT_EQ(path.setDrive(":"), FilePathClass::Refused);
    EXPECT_EQ(path.getPath(), "C:\\Data\\Report.pdf");
    EXPECT_EQ(path.flags(), 30);
}

TEST(FilePathClass, StoresPartsOfTheRightFormAndKeepsTheFlagsInStep)
{
    FilePathClass path;
    path.setPath("C:\\Data\\Report.pdf", 0);
    // Only the leading "e:" is kept; the rest of the text is dropped.
    EXPECT_EQ(path.setDrive("e:\\elsewhere"), FilePathClass::Stored);
    EXPECT_EQ(path.setDirectory("  .\\Out\\  "), FilePathClass::Stored);
    path.setName(" Posting 12 ");
    EXPECT_EQ(path.setExtension(" .PDF "), FilePathClass::Stored);
    EXPECT_EQ(path.getPath(), "e:.\\Out\\Posting 12.PDF");
    EXPECT_EQ(path.flags(), 30);

    // Blank parts clear their bits.
    EXPECT_EQ(path.setDrive("  "), FilePathClass::Stored);
    EXPECT_EQ(path.hasDrive(), 0);
    EXPECT_EQ(path.setExtension(""), FilePathClass::Stored);
    EXPECT_EQ(path.hasExtension(), 0);
    EXPECT_EQ(path.setDirectory(" "), FilePathClass::Stored);
    EXPECT_EQ(path.hasDirectory(), 0);
    // With the other three parts blanked, the name's bit, 4, is all that is left of 30.
    EXPECT_EQ(path.flags(), FilePathClass::FileName);
    path.setName("");
    EXPECT_EQ(path.flags(), 0);
    EXPECT_EQ(path.getPath(), "");
}

TEST(FilePathClass, CutsEachPartAndTheJoinedPathToTheirWidths)
{
    FilePathClass path;
    path.setName(std::string(300, 'n'));
    EXPECT_EQ(path.getName(), std::string(255, 'n'));
    EXPECT_EQ(path.setDirectory("\\" + std::string(100, 'd') + "\\"), FilePathClass::Stored);
    // The directory has 102 characters and the name 255, each accepted alone. Joined they make
    // 357, which is cut to 259.
    EXPECT_EQ(path.getPath().size(), 259u);

    path.clear();
    EXPECT_EQ(path.flags(), 0);
    EXPECT_EQ(path.getPath(), "");
}

} // namespace filepathclasstest
} // namespace corlane::fw
