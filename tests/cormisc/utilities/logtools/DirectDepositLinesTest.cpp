// The direct-deposit lines of a posting: the line form's change stamp and its texts, and the
// export of the lines for the bank (94 characters a line, placed whole or not at all).

#include "cormisc/utilities/logtools/LogToolsCompany.h"
#include "cormisc/utilities/logtools/LogToolsFiles.h"

#include "cordata/tables/PLDDEP.h"
#include "cormisc/utilities/logtools/DirectDepositLines.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace direct_deposit_lines_test {

// The text may have at most 94 characters: the subtraction is unsigned, so a longer one would wrap
// round to a huge count and the string constructor would throw. The filler is "9" only for a text
// made wholly of nines; a file control record, which merely starts with "9", is filled with
// spaces.
std::string padded(const std::string& text)
{
    return text + std::string(94 - text.size(), text[0] == '9' && text.find_first_not_of('9') == std::string::npos ? '9' : ' ');
}

// A small ACH file: file header, one batch of two entries, controls, blocked to ten lines.
std::vector<std::string> achFile()
{
    // Positions matter to the tests below: the first entry is at index 2, so its row gets RecordID
    // 3 and its exported line starts at byte 2 * 96.
    std::vector<std::string> lines{
        padded("101 0910000190123456789270603173" "0A094101FIRST BANK             CORLANE CONSTRUCTION   "),
        padded("5200CORLANE CONSTRUCT                   0123456789PPDPAYROLL         270603   1091000010000001"),
        padded("62209100001912345678901      0000061240EMP0001        HANK HALE               0091000010000001"),
        padded("62209100001998765432101      0000050000EMP0002        ROSA MARQUEZ            0091000010000002"),
        padded("820000000200182000020000000000000000000111240123456789                         091000010000001"),
        padded("9000001000001000000020018200002000000000000000000111240                                       "),
    };
    // Six records are not a full block, so four lines of nines bring the count to ten.
    while (lines.size() % 10 != 0)
        lines.push_back(std::string(94, '9'));
    return lines;
}

// The checks a NACHA reader makes: every line 94 characters and CR LF ended, the record types in
// their order (1, then batches of 5, 6..., 8, then 9 and the 9-filled block padding), the entry
// count of each batch control and of the file control, and a line count in blocks of ten.
std::string nachaProblems(const std::string& bytes)
{
    // An empty result means that no problem was found; otherwise the first one is described. The
    // bytes are cut into lines first, so a missing line end is reported before any record is
    // looked at.
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", at);
        if (end == std::string::npos)
            return "a line without CR LF";
        lines.push_back(bytes.substr(at, end - at));
        // Steps over the CR LF, so that the lines keep only their own characters.
        at = end + 2;
    }
    if (lines.empty() || lines.size() % 10 != 0)
        return "not blocked in tens";
    if (lines.front().substr(0, 3) != "101")
        return "no file header";
    int entries = 0;
    int batchEntries = 0;
    bool fileControl = false;
    for (const std::string& line : lines) {
        if (line.size() != 94)
            return "a line of " + std::to_string(line.size()) + " characters";
        const char type = line[0];
        // Tested before the record type, because the padding lines also start with "9" and would
        // otherwise be read as further file controls.
        if (fileControl) {
            if (line != std::string(94, '9'))
                return "a record after the file control";
            continue;
        }
        // Entries are counted twice: batchEntries starts again at each "5" record, while entries
        // runs through the whole file. The batch control has its count in the six characters from
        // index 4: "8200000002..." gives "000002", which is 2.
        if (type == '5')
            batchEntries = 0;
        else if (type == '6')
            ++entries, ++batchEntries;
        else if (type == '8' && std::stoi(line.substr(4, 6)) != batchEntries)
            return "a batch control with the wrong entry count";
        else if (type == '9') {
            // The file's entry count is the eight characters from index 13. In achFile they are
            // "00000002", matching its two "6" records.
            if (std::stoi(line.substr(13, 8)) != entries)
                return "a file control with the wrong entry count";
            fileControl = true;
        }
    }
    return fileControl ? "" : "no file control";
}

class DirectDepositLinesTest : public ::testing::Test {
protected:
    // On the new table the ten lines get the ids 1 to 10 in file order. The row added after them
    // belongs to another posting and must stay out of the list and the export.
    void SetUp() override
    {
        for (const std::string& line : achFile())
            company.add<data::PLDDEP>([&](data::PLDDEP::Record& row) {
                row.ConfirmationNo = "24B5E07ZQ";
                row.DataString = line;
            });
        company.add<data::PLDDEP>([](data::PLDDEP::Record& row) {
            row.ConfirmationNo = "OTHER0001";
            row.DataString = "101 another posting's file";
        });
    }

    LogToolsCompany company;
};

TEST_F(DirectDepositLinesTest, TheStampTellsWhoChangedALineAndAnUnchangedOkWritesNone)
{
    // A copy of the first entry. The test changes and stamps only this record and never writes it
    // back to the table.
    data::PLDDEP::Record line = directDepositLines(company.session(), "24B5E07ZQ").at(2);
    EXPECT_EQ(directDepositStampText(line),
              "This line item has not been modified since the original check posting.");
    // The text as it was when the form opened. The stamp function compares the line with it, so
    // the first call finds no difference and ModifiedDate stays 0, which the stamp text reports as
    // never modified.
    const std::string opened = line.DataString.str();
    stampDirectDepositChange(line, opened, makeDate(6, 3, 2027), "DEM");
    EXPECT_EQ(line.ModifiedDate, 0);
    EXPECT_EQ(directDepositStampText(line),
              "This line item has not been modified since the original check posting.");
    // Now the line differs from the opened text, so the same call sets the date and the user; 3
    // June 2027 is shown as 06/03/27.
    line.DataString = "622091000019123456789";
    stampDirectDepositChange(line, opened, makeDate(6, 3, 2027), "DEM");
    EXPECT_EQ(directDepositStampText(line), "Last modified 06/03/27 by user DEM.");
}

// The direct-deposit list of the posting log opens on a session that has not read the lines yet.
TEST_F(DirectDepositLinesTest, ASessionThatHasNotOpenedTheLinesStillReadsThem)
{
    // The fixture's own session will not do here, because LogToolsCompany opens every company
    // table on it.
    const std::unique_ptr<data::Session> fresh = company.company.newSession();
    const std::vector<data::PLDDEP::Record> lines = directDepositLines(*fresh, "24B5E07ZQ");
    ASSERT_EQ(lines.size(), achFile().size());
    // Both sides pass through directDepositLine, so the stored line and the source line are
    // compared in the same form.
    EXPECT_EQ(directDepositLine(lines.front().DataString.str()), directDepositLine(achFile().front()));
}

TEST_F(DirectDepositLinesTest, TheExportHoldsThePostingsLinesOf94CharactersAsANachaReaderWantsThem)
{
    data::Table<data::PLDDEP>& table = company.session().access<data::PLDDEP>();
    table.clear();
    table.rec().RecordID = 3;
    ASSERT_EQ(table.fetch(data::PLDDEP::KeyRecordID), 0);
    // Shortens the first entry to a text without its tail, so that the export has to fill the line
    // up to 94 characters again by itself.
    table.rec().DataString = "62209100001912345678901      0000061240EMP0001        HANK HALE";
    ASSERT_EQ(table.update(), 0);
    const std::filesystem::path target = company.workFolder() / "ACH.TXT";
    ASSERT_TRUE(exportDirectDepositLines(company.session(), "24B5E07ZQ", target));
    const std::string bytes = bytesOf(target);
    // Comparing with the empty string makes a failure print the problem that was found.
    EXPECT_EQ(nachaProblems(bytes), "");
    // Each line takes 94 characters and CR LF, 96 bytes, so ten lines make 960. The third line
    // starts at byte 192.
    EXPECT_EQ(bytes.size(), 10u * 96u);
    EXPECT_EQ(bytes.substr(2 * 96, 94), padded("62209100001912345678901      0000061240EMP0001        HANK HALE"));
    EXPECT_EQ(bytes.find("another posting"), std::string::npos);
    struct stat status {};
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    // The mask drops the file type bits. Mode 0600 lets only the owner read or write the file,
    // which holds names, account numbers and amounts.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_TRUE(company.messages().shown().empty());
}

TEST_F(DirectDepositLinesTest, AFailedExportPlacesNothingAndSaysWhy)
{
    // The parent folder is deliberately never made. The export has to fail with its message, and
    // it must not create the folder either.
    const std::filesystem::path target = company.workFolder() / "missing folder" / "ACH.TXT";
    company.messages().expect("Path Not Found Copying File", "OK");
    EXPECT_FALSE(exportDirectDepositLines(company.session(), "24B5E07ZQ", target));
    EXPECT_FALSE(std::filesystem::exists(target.parent_path()));
    EXPECT_EQ(company.messages().remaining(), 0u);
}

TEST_F(DirectDepositLinesTest, TheExportNeverTouchesTheCheckPostingsSharedWorkFile)
{
    // A file of this name in the data folder stands for another check run's work. The export
    // writes to a different folder, and this content must come through unchanged.
    const std::filesystem::path shared = company.dataFolder() / "Post2.txt";
    writeFile(shared, "a check run at work");
    ASSERT_TRUE(exportDirectDepositLines(company.session(), "24B5E07ZQ", company.workFolder() / "out.txt"));
    EXPECT_EQ(bytesOf(shared), "a check run at work");
}

} // namespace direct_deposit_lines_test
} // namespace corlane::cormisc::testing
