/*
 * Runs a text table against real files in a temporary folder and compares the bytes on disk, the
 * lines read back and the codes returned. Expected file contents are spelled out as bytes, and
 * several tests write their input with writeBytes, so reading is checked without relying on the
 * table's own writing. A table goes through create, which leaves it closed, then open, and then
 * add or next through its one-field record buffer; set goes back to the first line. Calls answer 0
 * on success and an error code otherwise.
 */
#include "cordata/TextTable.h"

#include "cordata/tables/POST2.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "support/ValuePrinters.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <vector>

namespace corlane::data {
namespace {

using testsupport::readBytes;
using testsupport::TempFolder;
using testsupport::writeBytes;

// A one-field text table of `Width` characters, shaped as the generator declares POST2.
template <int Width>
struct LineRecord {
    String<Width> Line;
};

// Width is a template argument, so the lambdas below name the record type without capturing
// anything.
template <int Width>
TableDef lineTable(bool keepTrailingBlanks = false)
{
    TableDef def;
    def.name = "LINES";
    def.prefix = "LN";
    def.fileName = "Lines.TXT";
    def.store = Store::Text;
    def.keepTrailingBlanks = keepTrailingBlanks;
    FieldDef line{.name = "Line", .type = FieldType::String};
    line.width = Width;
    line.offset = 0;
    line.size = Width;
    // The record arrives untyped and the element index is ignored, since the field is no array.
    line.member = [](void* record, int) -> void* {
        return &static_cast<LineRecord<Width>*>(record)->Line;
    };
    // push_back copies the field, so all of it must be set before this line.
    def.fields.push_back(line);
    // recordSize is the declared width in characters, recordBytes the size of the C++ object that
    // holds them; the two need not be equal.
    def.recordSize = Width;
    def.recordBytes = sizeof(LineRecord<Width>);
    def.newRecord = []() -> void* { return new LineRecord<Width>; };
    // The cast back to the type newRecord created is required: deleting through a void pointer is
    // undefined.
    def.deleteRecord = [](void* record) { delete static_cast<LineRecord<Width>*>(record); };
    def.clearRecord = [](void* record) { *static_cast<LineRecord<Width>*>(record) = {}; };
    return def;
}

// Reads from the current position, not from the first line. Any code but 0 ends the loop, so a
// read error looks like the end of the file and shows only as missing lines.
std::vector<std::string> readLines(TextTable& table)
{
    std::vector<std::string> lines;
    while (table.next() == 0)
        lines.push_back(table.field().str());
    return lines;
}

// Each test gets a fresh folder. Tables are locals of the test bodies, so they are gone before the
// folder and def94 are destroyed.
class TextTableTest : public ::testing::Test {
protected:
    TempFolder folder;
    TableDef def94 = lineTable<94>();
};

// Only blanks at the end are clipped: "  X  Y  " keeps its leading and inner ones, and an empty
// line is still written, as a bare CR LF.
TEST_F(TextTableTest, AddedLinesAreClippedAndEndInCrLf)
{
    TextTable table(def94, folder.path() / "Post2.TXT");
    ASSERT_EQ(table.create(), 0);
    ASSERT_EQ(table.open(), 0);
    for (const char* text : {"101 ABC   ", "", "  X  Y  "}) {
        table.field() = text;
        ASSERT_EQ(table.add(), 0);
    }
    table.close();
    EXPECT_EQ(readBytes(folder.path() / "Post2.TXT"), "101 ABC\r\n\r\n  X  Y\r\n");
}

// The switch does not touch what is already written: "8200" stays at 4 characters, while "9000001"
// gains 3 blanks and the empty line becomes 10.
TEST_F(TextTableTest, ClipOffPadsEveryLaterLineToTheFullWidth)
{
    const TableDef def = lineTable<10>();
    TextTable table(def, folder.path() / "Post2.TXT");
    ASSERT_EQ(table.create(), 0);
    ASSERT_EQ(table.open(), 0);
    table.field() = "8200";
    ASSERT_EQ(table.add(), 0);
    table.setKeepTrailingBlanks(true);
    table.field() = "9000001";
    ASSERT_EQ(table.add(), 0);
    table.field() = "";
    ASSERT_EQ(table.add(), 0);
    table.close();
    EXPECT_EQ(readBytes(folder.path() / "Post2.TXT"), "8200\r\n9000001   \r\n          \r\n");
}

TEST_F(TextTableTest, DeclaredClipOffIsTheStartingRule)
{
    const TableDef def = lineTable<6>(true);
    TextTable table(def, folder.path() / "Post3.TXT");
    EXPECT_TRUE(table.keepsTrailingBlanks());
    ASSERT_EQ(table.create(), 0);
    ASSERT_EQ(table.open(), 0);
    table.field() = "AB";
    ASSERT_EQ(table.add(), 0);
    table.close();
    EXPECT_EQ(readBytes(folder.path() / "Post3.TXT"), "AB    \r\n");
}

TEST_F(TextTableTest, ReadsLinesEndingInCrLfOrLfAndALastLineWithoutAnEnd)
{
    // Covers both line ends in one file, an empty line between them, tabs that must survive at
    // both edges, and a last line without an end.
    writeBytes(folder.path() / "Import.txt", "first\r\nsecond\n\r\n\tcol1\tcol2\t\nlast");
    TextTable table(def94, folder.path() / "Import.txt");
    ASSERT_EQ(table.open(TextAccess::Read), 0);
    EXPECT_EQ(readLines(table),
              (std::vector<std::string>{"first", "second", "", "\tcol1\tcol2\t", "last"}));
    // readLines has already met the end once; asking again must give the same code, not start
    // over.
    EXPECT_EQ(table.next(), 33);
    EXPECT_EQ(table.errorCode(), 33);
}

// The rest of a long line is skipped up to its end. Otherwise "fgh" would come back as a line of
// its own after "abcde", and the 200000 characters as many lines of five.
TEST_F(TextTableTest, ALineLongerThanTheFieldIsCutAndTheNextLineStaysWhole)
{
    const TableDef def = lineTable<5>();
    const std::string endless(200000, 'x');
    writeBytes(folder.path() / "Lines.TXT", "abcdefgh\r\n" + endless + "\r\nnext\r\n");
    TextTable table(def, folder.path() / "Lines.TXT");
    ASSERT_EQ(table.open(TextAccess::Read), 0);
    EXPECT_EQ(readLines(table), (std::vector<std::string>{"abcde", "xxxxx", "next"}));
}

TEST_F(TextTableTest, WidthCountsCharactersNotBytes)
{
    const TableDef def = lineTable<5>();
    // The first two bytes are one UTF-8 character, so five characters take six bytes; a cut at
    // five bytes would lose the final "r".
    writeBytes(folder.path() / "Lines.TXT", "\xC3\x84rger und Zorn\r\n");
    TextTable table(def, folder.path() / "Lines.TXT");
    ASSERT_EQ(table.open(TextAccess::Read), 0);
    ASSERT_EQ(table.next(), 0);
    EXPECT_EQ(table.field().str(), "\xC3\x84rger");
}

TEST_F(TextTableTest, AppendedLinesCanBeReadBackFromTheFirstInTheSameOpening)
{
    writeBytes(folder.path() / "Post2.TXT", "101\r\n5200\r\n");
    TextTable table(def94, folder.path() / "Post2.TXT");
    ASSERT_EQ(table.open(), 0);
    ASSERT_EQ(table.next(), 0);
    // One line has been read, so the read position stands before "5200"; the added line must still
    // go to the end and overwrite nothing.
    table.field() = "8200";
    ASSERT_EQ(table.add(), 0);
    ASSERT_EQ(table.set(), 0);
    EXPECT_EQ(readLines(table), (std::vector<std::string>{"101", "5200", "8200"}));
}

TEST_F(TextTableTest, RecordsCountsLinesOpenOrClosed)
{
    struct Case {
        std::string bytes;
        std::int64_t lines;
    };
    // A line end closes a line and opens no new one: "a\r\n" is 1, and "a\r\nb" is 2 because the
    // unfinished rest counts.
    const std::vector<Case> cases = {
        {"", 0}, {"a", 1}, {"a\r\n", 1}, {"a\r\nb", 2}, {"\r\n\r\n", 2}, {"a\nb\nc\n", 3},
    };
    for (const Case& c : cases) {
        writeBytes(folder.path() / "Lines.TXT", c.bytes);
        TextTable table(def94, folder.path() / "Lines.TXT");
        EXPECT_EQ(table.records(), c.lines) << "closed, bytes: " << c.bytes;
        ASSERT_EQ(table.open(TextAccess::Read), 0);
        EXPECT_EQ(table.records(), c.lines) << "open, bytes: " << c.bytes;
    }
}

TEST_F(TextTableTest, OwnerOnlyCreationReplacesAWiderOpenFile)
{
    const auto file = folder.path() / "Post1.TXT";
    // The mode is then set explicitly, because the umask may already have narrowed that of a new
    // file.
    writeBytes(file, "old contents\r\n");
    ::chmod(file.c_str(), 0644);
    TextTable table(def94, file);
    ASSERT_EQ(table.create(TextFileMode::OwnerOnly), 0);
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(status.st_size, 0);
    EXPECT_FALSE(table.isOpen());
}

TEST_F(TextTableTest, CopyHasTheSameBytesAndPermissionsAndReplacesALongerTarget)
{
    TextTable table(def94, folder.path() / "Post2.TXT");
    ASSERT_EQ(table.create(TextFileMode::OwnerOnly), 0);
    ASSERT_EQ(table.open(), 0);
    table.field() = "101 FILE HEADER";
    ASSERT_EQ(table.add(), 0);
    const auto target = folder.path() / "EFT.TXT";
    // The target starts longer than the copy, so a copy that did not truncate would leave a tail
    // of z's.
    writeBytes(target, std::string(5000, 'z'));

    // The table is still open here, so the line just added must be in the copy too.
    ASSERT_EQ(table.copyTo(target), 0);

    EXPECT_EQ(readBytes(target), "101 FILE HEADER\r\n");
    struct stat status {};
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++files;
    // The two are Post2.TXT and EFT.TXT.
    EXPECT_EQ(files, 2) << "no temporary file is left beside the copy";
}

TEST_F(TextTableTest, CopyIntoAMissingFolderFailsAndWritesNothing)
{
    TextTable table(def94, folder.path() / "Post2.TXT");
    ASSERT_EQ(table.create(), 0);
    EXPECT_EQ(table.copyTo(folder.path() / "missing" / "ACH.TXT"), 3);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "missing"));
}

TEST_F(TextTableTest, RemoveClosesAndDeletesTheFile)
{
    TextTable table(def94, folder.path() / "Post1.TXT");
    ASSERT_EQ(table.create(), 0);
    ASSERT_EQ(table.open(), 0);
    EXPECT_EQ(table.remove(), 0);
    EXPECT_FALSE(table.isOpen());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Post1.TXT"));
    // The file is gone by now, which gives the same code as opening a missing one.
    EXPECT_EQ(table.remove(), 2);
}

TEST_F(TextTableTest, OperationsOutOfTurnAnswerTheirErrorCodes)
{
    TextTable table(def94, folder.path() / "Missing.TXT");
    EXPECT_EQ(table.open(), 2);
    EXPECT_EQ(table.next(), 37);
    EXPECT_EQ(table.add(), 37);
    // The count has no room for an error: a missing file counts 0 lines, and errorCode() then
    // reads 2, not the 37 of the add before it.
    EXPECT_EQ(table.records(), 0);
    EXPECT_EQ(table.errorCode(), 2);

    writeBytes(folder.path() / "Import.txt", "line\r\n");
    table.setFile(folder.path() / "Import.txt");
    ASSERT_EQ(table.open(TextAccess::Read), 0);
    // A second open is refused and leaves the first in force, so the add below is judged by its
    // read access.
    EXPECT_EQ(table.open(), 52);
    table.field() = "more";
    EXPECT_EQ(table.add(), 5);
    EXPECT_EQ(readBytes(folder.path() / "Import.txt"), "line\r\n");
}

TEST_F(TextTableTest, WorksOnTheCallersRecordBuffer)
{
    LineRecord<94> buffer;
    TextTable table(def94, &buffer, folder.path() / "Export.txt");
    ASSERT_EQ(table.create(), 0);
    ASSERT_EQ(table.open(), 0);
    buffer.Line = "<html>";
    ASSERT_EQ(table.add(), 0);
    // Emptied so that the text found after next() can only have come from the file.
    buffer.Line = "";
    ASSERT_EQ(table.set(), 0);
    ASSERT_EQ(table.next(), 0);
    EXPECT_EQ(buffer.Line.str(), "<html>");
}

// No call switches clipping off here, so the padding comes from the declaration: 8 characters plus
// 86 blanks make 94, and the line of 94 nines gets none.
TEST_F(TextTableTest, TheDeclaredPost2WritesEveryLineAtItsFullNinetyFourCharacters)
{
    POST2::Record record;
    TextTable post2(POST2::def(), &record, folder.path() / "Post2.TXT");
    ASSERT_EQ(post2.create(TextFileMode::OwnerOnly), 0);
    ASSERT_EQ(post2.open(), 0);
    record.StringField = "5200ACME";
    ASSERT_EQ(post2.add(), 0);
    record.StringField = std::string(94, '9');
    ASSERT_EQ(post2.add(), 0);
    post2.close();
    EXPECT_EQ(readBytes(folder.path() / "Post2.TXT"),
              "5200ACME" + std::string(86, ' ') + "\r\n" + std::string(94, '9') + "\r\n");
}

TEST_F(TextTableTest, TheFileDefaultsToTheDeclaredName)
{
    // Nothing is created or opened, so this relative name never touches the working folder.
    TextTable table(def94);
    EXPECT_EQ(table.file(), std::filesystem::path("Lines.TXT"));
}

} // namespace
} // namespace corlane::data
