// Reading a source's file: through a private copy, UTF-8 or Windows-1252, a header line, blank
// lines, the lines the row rules drop listed by number, and a file that cannot be read named.

#include "cormisc/transfer/import/ReadImportFile.h"

#include "cormisc/transfer/import/ImportRowStore.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

ImportSource source(const std::string& file, const char* kind, const char* layout, char format = 'C')
{
    ImportSource s;
    s.fileName = file;
    s.kind = kind;
    s.layout = layout;
    s.format = format;
    s.dateFormat = "MM/DD/YYYY";
    return s;
}

ImportReadSettings settings()
{
    ImportReadSettings s;
    s.jobIdLength = 4;
    s.costCodeLength = 6;
    s.accountLength = 4;
    return s;
}

class ReadImportFileTest : public ::testing::Test {
protected:
    std::string write(const std::string& name, const std::string& bytes)
    {
        const std::filesystem::path file = folder.path() / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file.string();
    }

    testsupport::TempFolder folder;
};

TEST_F(ReadImportFileTest, AMissingFileIsNamed)
{
    const std::string missing = (folder.path() / "Missing.csv").string();
    const ImportReadResult read = ReadImportFile(source(missing, "Cost Codes", "CC06"), settings());
    EXPECT_EQ(read.failure, "The import file \"" + missing + "\" cannot be read: No such file or directory.");
    EXPECT_TRUE(read.rows.empty());
    EXPECT_EQ(ReadImportFile(source("", "Cost Codes", "CC06"), settings()).failure,
              "The import source names no import file.");
}

TEST_F(ReadImportFileTest, AWindows1252FileIsReadAsSuch)
{
    // "Caf\xe9" and a euro sign in Windows-1252: not UTF-8.
    const std::string file = write("Codes.csv", "010100,Caf\xe9 \x80 work\r\n");
    const ImportReadResult read = ReadImportFile(source(file, "Cost Codes", "CC06DE40"), settings());
    ASSERT_TRUE(read.failure.empty()) << read.failure;
    EXPECT_TRUE(read.windows1252);
    ASSERT_EQ(read.rows.size(), 1u);
    EXPECT_EQ(read.rows[0].text(ImportField::IQDESCRIPTION), "Caf\xC3\xA9 \xE2\x82\xAC work");
}

// A file that is not text is refused before any row is made of it, naming the file; a text file
// with a stray control character on one of its lines is still read.
TEST_F(ReadImportFileTest, AFileThatIsNotTextIsRefusedNamingIt)
{
    struct Case {
        const char* what;
        std::string bytes;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"a picture named .csv",
         std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\n010100,Garbage\n", 36), true},
        {"a NUL among text lines", std::string("010100,Site work\n010200,Con\0crete\n", 34), true},
        {"mostly lines of control characters", "\x01\x02\x03,\x04\n010100,Site work\n\x05\x06,\x07\x1b\n", true},
        {"code points Windows-1252 leaves unused", "\x81\x8d,\x8f\n\x90,\x9d\n010100,Site work\n", true},
        {"one stray control character", "010100,Site work\n010200,Con\x01" "crete\n010300,Forms\n", false},
        {"tabs, form feeds and carriage returns", "010100,Site\twork\r\n\f\n010200,Forms\r\n", false},
    };
    for (const Case& c : cases) {
        const std::string file = write("Codes.csv", c.bytes);
        const ImportReadResult read = ReadImportFile(source(file, "Cost Codes", "CC06DE40"), settings());
        if (c.refused) {
            EXPECT_EQ(read.failure, "The import file \"" + file + "\" is not a text file: nothing was read.")
                << c.what;
            EXPECT_TRUE(read.rows.empty()) << c.what;
        } else {
            EXPECT_EQ(read.failure, "") << c.what;
            EXPECT_FALSE(read.rows.empty()) << c.what;
        }
    }
}

TEST_F(ReadImportFileTest, AUtf8FileStaysAsItIs)
{
    const std::string file = write("Codes.csv", "010100,Caf\xC3\xA9\n");
    const ImportReadResult read = ReadImportFile(source(file, "Cost Codes", "CC06DE40"), settings());
    EXPECT_FALSE(read.windows1252);
    ASSERT_EQ(read.rows.size(), 1u);
    EXPECT_EQ(read.rows[0].text(ImportField::IQDESCRIPTION), "Caf\xC3\xA9");
}

// A file of many thousand lines is read a block at a time: a character whose bytes straddle two
// blocks, or the one Windows-1252 byte of a file lying far past its start, is read as in a short
// file; the rows kept in their work file are the rows read into memory.
TEST_F(ReadImportFileTest, ALongFileIsReadAsAShortOne)
{
    struct Case {
        const char* what;
        std::string odd;         // the bytes of the description of the line placed at `at`
        std::string description; // what that line's row holds
        bool windows1252;
    };
    const std::vector<Case> cases = {
        {"a UTF-8 character across two blocks", "Caf\xC3\xA9", "Caf\xC3\xA9", false},
        {"a Windows-1252 byte far into the file", "Caf\xE9", "Caf\xC3\xA9", true},
    };
    constexpr std::size_t at = 65535 - 3; // the odd character's first byte is the 65,536th
    for (const Case& c : cases) {
        std::string bytes;
        int lines = 0;
        while (bytes.size() + 40 < at) {
            bytes += std::to_string(100000 + lines) + ",Site work\r\n";
            ++lines;
        }
        bytes += "020000," + std::string(at - bytes.size() - 7, 'x') + c.odd + "\r\n";
        for (int more = 0; more < 5000; ++more)
            bytes += std::to_string(300000 + more) + ",Forms\r\n";
        const std::string file = write("Codes.csv", bytes);
        const ImportReadResult read = ReadImportFile(source(file, "Cost Codes", "CC06DE99"), settings());
        ASSERT_EQ(read.failure, "") << c.what;
        EXPECT_EQ(read.windows1252, c.windows1252) << c.what;
        ASSERT_EQ(read.rows.size(), static_cast<std::size_t>(lines) + 1 + 5000) << c.what;
        const ImportRow& odd = read.rows[static_cast<std::size_t>(lines)];
        EXPECT_EQ(odd.text(ImportField::IQDESCRIPTION).substr(at - bytes.find("020000,") - 7),
                  c.description) << c.what;

        ImportRowStore rows;
        const ImportReadResult kept = ReadImportFile(source(file, "Cost Codes", "CC06DE99"), settings(), rows);
        ASSERT_EQ(kept.failure, "") << c.what;
        EXPECT_TRUE(kept.rows.empty()) << c.what;
        EXPECT_EQ(kept.windows1252, c.windows1252) << c.what;
        ASSERT_EQ(rows.size(), read.rows.size()) << c.what;
        ImportRow row;
        for (const std::size_t place : {std::size_t{0}, static_cast<std::size_t>(lines), rows.size() - 1}) {
            ASSERT_TRUE(rows.read(place, row)) << rows.failure();
            EXPECT_EQ(row.line, read.rows[place].line) << c.what;
            EXPECT_EQ(row.text(ImportField::IQCOSTCODE), read.rows[place].text(ImportField::IQCOSTCODE)) << c.what;
            EXPECT_EQ(row.text(ImportField::IQDESCRIPTION), read.rows[place].text(ImportField::IQDESCRIPTION))
                << c.what;
        }
    }
}

TEST_F(ReadImportFileTest, HeaderBlankAndDroppedLines)
{
    ImportSource jobs = source("", "Jobs", "J#04JN40");
    jobs.header = true;
    const ImportReadResult read = readImportLines(
        jobs, settings(), {"Job,Name", "2701,Maple", "", "   ", "27011,Too long", ",No number", "2702,\"Open quote"});
    ASSERT_EQ(read.rows.size(), 1u);
    EXPECT_EQ(read.rows[0].line, 2);
    ASSERT_EQ(read.dropped.size(), 3u);
    EXPECT_EQ(read.dropped[0].line, 5);
    EXPECT_EQ(read.dropped[0].reason, "the job number \"27011\" is not 4 characters long");
    EXPECT_EQ(read.dropped[1].line, 6);
    EXPECT_EQ(read.dropped[1].reason, "it has no job number and automatic job numbers are off");
    EXPECT_EQ(read.dropped[2].line, 7);
    EXPECT_EQ(read.dropped[2].reason, "a quoted value has no closing quote");

    // A one-line file with a header gives nothing; without the header flag it gives its row.
    EXPECT_TRUE(readImportLines(jobs, settings(), {"2701,Maple"}).rows.empty());
    jobs.header = false;
    EXPECT_EQ(readImportLines(jobs, settings(), {"2701,Maple"}).rows.size(), 1u);
}

TEST_F(ReadImportFileTest, RowRules)
{
    ImportReadSettings automatic = settings();
    automatic.jobNumberIncrement = 1;
    automatic.nextJobNumber = "2704";
    automatic.vendorNamed = [](const std::string& name) -> std::optional<std::uint32_t> {
        if (name == "Acme Concrete")
            return 12;
        return std::nullopt;
    };
    const ImportReadResult jobs = readImportLines(source("", "Jobs", "J#04JN40"), automatic, {",Auto"});
    ASSERT_EQ(jobs.rows.size(), 1u);
    EXPECT_EQ(jobs.rows[0].text(ImportField::IQJOBID), "AutoAssign");
    EXPECT_EQ(jobs.rows[0].whole(ImportField::IQACTIVE), 1); // no activity column: active
    EXPECT_EQ(jobs.rows[0].whole(ImportField::IQPRINT1099), 0);

    const ImportReadResult items = readImportLines(source("", "Inv. Items", "II10v140v240v340EA12"), automatic,
                                                   {"bolt-1,Acme Concrete,123,Nobody Supply,1010-00-7"});
    ASSERT_EQ(items.rows.size(), 1u);
    EXPECT_EQ(items.rows[0].text(ImportField::IQITEMID), "BOLT-1");
    EXPECT_EQ(items.rows[0].text(ImportField::IQVENDOR1), "12");
    EXPECT_EQ(items.rows[0].text(ImportField::IQVENDOR2), "123");
    EXPECT_EQ(items.rows[0].text(ImportField::IQVENDOR3), "Nobody Supply");
    EXPECT_EQ(items.rows[0].text(ImportField::IQASSETACCOUNT), "1010"); // cut to the account length
}

} // namespace
} // namespace corlane::cormisc
