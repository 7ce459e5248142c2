/*
 * Checks reading and editing of settings files made of sections and keys, with the file on disk as
 * the only shared state. A test writes raw bytes, works through one or more IniFile objects and
 * then compares the answers or the whole file byte for byte, so that a change to any untouched
 * line shows up. Writes go through a new file renamed into place, and changes made through one
 * object are visible to others on the same path. Failures come back as a result that converts to
 * false.
 */
#include "runtime/IniFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// Named after this file, so that its helpers stay apart from other tests built with it.
namespace ini_file_test {

namespace fs = std::filesystem;
using corlane::IniFile;

// GoogleTest builds a new fixture for each test, so no test sees the files of another.
class IniFileTest : public ::testing::Test {
protected:
    fs::path file(const std::string& name = "CNSetup.ini") const { return folder_.path() / name; }

    void write(const fs::path& path, const std::string& bytes) const {
        // Binary mode keeps line ends as given, which the Windows test depends on. The stream is a
        // temporary that closes at the end of this statement, so the bytes are on disk before an
        // IniFile reads them.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    std::string read(const fs::path& path) const {
        // A file that cannot be opened reads as an empty string, without a failure of its own.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The order of a directory listing is unspecified, so a comparison with more than one expected
    // name would need sorting first.
    std::vector<std::string> folderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_.path())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    corlane::testsupport::TempFolder folder_;
};

// Several tests derive their expected file from this text by searching for pieces of it and
// replacing or erasing a fixed number of characters. A change to a line here, even to its trailing
// blanks, has to be carried over to those counts.
const std::string settings =
    "; settings of the suite\n"
    "[Darnmoor Corlane]\n"
    "PostingReportTimerDelay=10\n"
    "BusyBusyFTPServer = ftp.example.com   \n"
    "Formula=a=b+c\n"
    "Empty=\n"
    "\n"
    "[Postings In Progress]\n"
    "E1A2B3C4D=None\n"
    "[DISPLAY STRINGS 2.0]\n"
    "Preview=&Preview the Report\n";

TEST_F(IniFileTest, FindsSectionsAndKeysWhateverTheirCaseAndAnswersTheDefaultOtherwise) {
    write(file(), settings);
    const IniFile ini(file());
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"Darnmoor Corlane", "PostingReportTimerDelay", "10"},
        {"DARNMOOR CORLANE", "postingreporttimerdelay", "10"},
        {"darnmoor corlane", "BusyBusyFTPServer", "ftp.example.com"}, // blanks around dropped
        {"Darnmoor Corlane", "Formula", "a=b+c"},                      // only the first "=" splits
        {"Darnmoor Corlane", "Empty", ""},                             // present but empty
        {"Postings In Progress", "E1A2B3C4D", "None"},
        {"display strings 2.0", "Preview", "&Preview the Report"},
        {"Darnmoor Corlane", "Missing", "default"},
        {"DarnmoorCorlane", "PostingReportTimerDelay", "default"}, // the blank is part of the name
        {"Postings In Progress", "PostingReportTimerDelay", "default"}, // key of another section
        {"No Such Section", "Preview", "default"},
    };
    for (const auto& c : cases) {
        // The text "default" occurs nowhere in the file, so it tells a missing key from one that
        // is present but empty.
        EXPECT_EQ(ini.get(c.section, c.key, "default"), c.expected) << c.section << " / " << c.key;
    }
}

TEST_F(IniFileTest, AMissingFileReadsAsEmpty) {
    const IniFile ini(file("Missing.ini"));
    EXPECT_EQ(ini.get("Darnmoor Corlane", "LastAddress", "none"), "none");
    EXPECT_EQ(ini.getInt("Recent Backups", "NF", 7), 7);
    EXPECT_TRUE(ini.sections().empty());
    EXPECT_TRUE(ini.keys("Darnmoor Corlane").empty());
}

TEST_F(IniFileTest, ReadsTheWholeNumberAValueBeginsWith) {
    struct Case {
        const char* value;
        long expected;
    };
    // The default of -1 stands for "no number": it is returned for text without leading digits,
    // for an empty value and for a number too large for the type, which is not clamped to the
    // limit.
    const Case cases[] = {
        {"12", 12},        {"-3", -3},      {"+7", 7},      {"42 seconds", 42},
        {"  5  ", 5},      {"abc", -1},     {"", -1},       {"99999999999999999999999", -1},
    };
    for (const auto& c : cases) {
        write(file(), std::string("[S]\nK=") + c.value + "\n");
        EXPECT_EQ(IniFile(file()).getInt("S", "K", -1), c.expected) << '"' << c.value << '"';
    }
    EXPECT_EQ(IniFile(file()).getInt("S", "Missing", 10), 10);
}

TEST_F(IniFileTest, ChangingAValueRewritesOnlyItsLine) {
    write(file(), settings);
    IniFile ini(file());
    ASSERT_TRUE(ini.set("DARNMOOR CORLANE", "busybusyftpserver", "ftp.corlane.test"));
    ASSERT_TRUE(ini.set("Postings In Progress", "E1A2B3C4D", 3));
    std::string expected = settings;
    // The 18 characters are the fifteen of the server name and the three blanks after it. The
    // key's spelling and the blanks around "=" stay as they were, although the call names the key
    // in lower case.
    expected.replace(expected.find("ftp.example.com   "), 18, "ftp.corlane.test");
    expected.replace(expected.find("E1A2B3C4D=None"), 14, "E1A2B3C4D=3");
    EXPECT_EQ(read(file()), expected);
}

TEST_F(IniFileTest, ANewKeyJoinsTheEndOfItsSectionAndANewSectionTheEndOfTheFile) {
    write(file(), settings);
    IniFile ini(file());
    ASSERT_TRUE(ini.set("Darnmoor Corlane", "LastAddress", "someone@example.com"));
    ASSERT_TRUE(ini.set("Recent Backups", "NF", 2));
    std::string expected = settings;
    // The match begins at the newline that forms the blank line between the sections. The new key
    // therefore goes directly after "Empty=" and the blank line still separates it from the next
    // header.
    expected.insert(expected.find("\n[Postings In Progress]"), "LastAddress=someone@example.com\n");
    // A section added to a file with contents is set off by a blank line. A file created by the
    // write starts with the header itself.
    expected += "\n[Recent Backups]\nNF=2\n";
    EXPECT_EQ(read(file()), expected);
}

// A rewrite renames a new file into place, so the file's inode tells whether one happened.
ino_t inodeOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_ino;
}

TEST_F(IniFileTest, WritingTheValueAKeyAlreadyHoldsLeavesTheFileAlone) {
    write(file(), settings);
    IniFile ini(file());
    const auto before = inodeOf(file());
    // The number 10 is written as the text "10", which the key already holds, so no new file is
    // made.
    ASSERT_TRUE(ini.set("Darnmoor Corlane", "PostingReportTimerDelay", 10));
    EXPECT_EQ(inodeOf(file()), before);
    // The counter-check: a real change must give another inode, or the comparison above would
    // prove nothing. Old and new file exist side by side until the rename, so they cannot share a
    // number.
    ASSERT_TRUE(ini.set("Darnmoor Corlane", "PostingReportTimerDelay", 11));
    EXPECT_NE(inodeOf(file()), before);
}

TEST_F(IniFileTest, AWriteCreatesAMissingFile) {
    IniFile ini(file("PostPDF.ini"));
    ASSERT_TRUE(ini.set("Postings In Progress", "E1A2B3C4D", "None"));
    EXPECT_EQ(read(file("PostPDF.ini")), "[Postings In Progress]\nE1A2B3C4D=None\n");
}

TEST_F(IniFileTest, AFileFromWindowsKeepsItsLineEnds) {
    write(file(), "[Email]\r\nLastAddress=a@example.com\r\n");
    IniFile ini(file());
    // The carriage return belongs to the line end and must not show up in the value.
    EXPECT_EQ(ini.get("Email", "LastAddress"), "a@example.com");
    ASSERT_TRUE(ini.set("Email", "LastAddress", "b@example.com"));
    // The added line has to take its line end from the file, or the file would end up with mixed
    // ones.
    ASSERT_TRUE(ini.set("Email", "Port", 25));
    EXPECT_EQ(read(file()), "[Email]\r\nLastAddress=b@example.com\r\nPort=25\r\n");
}

TEST_F(IniFileTest, RemovingKeysAndSectionsKeepsEveryOtherLine) {
    write(file(), settings);
    IniFile ini(file());
    ASSERT_TRUE(ini.removeKey("darnmoor corlane", "FORMULA"));
    ASSERT_TRUE(ini.removeSection("postings in progress"));
    // Removing something that is not there counts as success, since the wanted state already
    // holds.
    ASSERT_TRUE(ini.removeKey("Darnmoor Corlane", "NotThere"));
    ASSERT_TRUE(ini.removeSection("Not There"));
    std::string expected = settings;
    expected.erase(expected.find("Formula=a=b+c\n"), 14);
    // The 38 characters are the header line with 23 and its one key line with 15, newlines
    // included. The blank line before the header belongs to the section above and stays.
    expected.erase(expected.find("[Postings In Progress]\n"), 38);
    EXPECT_EQ(read(file()), expected);
}

TEST_F(IniFileTest, RemovingFromAMissingFileDoesNotCreateIt) {
    IniFile ini(file("Missing.ini"));
    ASSERT_TRUE(ini.removeKey("Darnmoor Corlane", "LastAddress"));
    ASSERT_TRUE(ini.removeSection("Darnmoor Corlane"));
    EXPECT_FALSE(fs::exists(file("Missing.ini")));
}

TEST_F(IniFileTest, ListsSectionsAndKeysAsWrittenEachOnce) {
    // Repeats a section and a key in another case. The two sections are read as one: the first
    // spelling of each name is listed, and "Extra" from the second part joins the keys of the
    // first.
    write(file(), settings + "[darnmoor corlane]\nPOSTINGREPORTTIMERDELAY=12\nExtra=1\n");
    const IniFile ini(file());
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"Darnmoor Corlane", "Postings In Progress",
                                                         "DISPLAY STRINGS 2.0"}));
    EXPECT_EQ(ini.keys("Darnmoor Corlane"),
              (std::vector<std::string>{"PostingReportTimerDelay", "BusyBusyFTPServer", "Formula",
                                        "Empty", "Extra"}));
    // The first occurrence of a key wins, as it does for every reader.
    EXPECT_EQ(ini.get("Darnmoor Corlane", "PostingReportTimerDelay"), "10");
}

TEST_F(IniFileTest, TwoObjectsOnOneFileSeeEachOthersWrites) {
    // Both objects are made before the file exists, so what either one reads later cannot come
    // from its construction.
    IniFile first(file());
    IniFile second(file());
    ASSERT_TRUE(first.set("Darnmoor Corlane", "PostingReportTimerDelay", 10));
    EXPECT_EQ(second.getInt("Darnmoor Corlane", "PostingReportTimerDelay"), 10);
    ASSERT_TRUE(second.set("Darnmoor Corlane", "PostingReportTimerDelay", 25));
    ASSERT_TRUE(second.set("Darnmoor Corlane", "LastAddress", "x@example.com"));
    EXPECT_EQ(first.getInt("Darnmoor Corlane", "PostingReportTimerDelay"), 25);
    EXPECT_EQ(first.get("Darnmoor Corlane", "LastAddress"), "x@example.com");
}

TEST_F(IniFileTest, WritersAtTheSameTimeAllKeepTheirKeys) {
    constexpr int writers = 4;
    constexpr int keysEach = 10;
    std::vector<std::thread> threads;
    for (int w = 0; w < writers; ++w) {
        threads.emplace_back([this, w] {
            // Each thread has its own object, so nothing but the file connects the writers. A set
            // reads the file, changes it and replaces it; if two of these overlapped, the later
            // rename would discard the other's key.
            IniFile ini(file("NetNotify.ini"));
            for (int k = 0; k < keysEach; ++k) {
                const auto key = "Station" + std::to_string(w) + "Key" + std::to_string(k);
                EXPECT_TRUE(ini.set("Posting Alert", key, k));
            }
        });
    }
    // The threads use the fixture through this and have to end before the count is taken and the
    // fixture is destroyed.
    for (auto& thread : threads) {
        thread.join();
    }
    // Four writers with ten distinct keys each must leave forty; a smaller number means an update
    // was lost.
    EXPECT_EQ(IniFile(file("NetNotify.ini")).keys("Posting Alert").size(),
              static_cast<std::size_t>(writers * keysEach));
}

TEST_F(IniFileTest, AWriteIntoAMissingFolderFailsWithThePathAndChangesNothing) {
    const fs::path missing = folder_.path() / "no such folder" / "Corlane.ini";
    IniFile ini(missing);
    const auto result = ini.set("Darnmoor Corlane", "LastAddress", "x");
    EXPECT_FALSE(result);
    // The result names the file that was to be written, and the message contains that path too.
    EXPECT_EQ(result.path, missing);
    EXPECT_NE(result.message().find(missing.string()), std::string::npos) << result.message();
    // The write must not create the folder on its own.
    EXPECT_FALSE(fs::exists(missing.parent_path()));
}

TEST_F(IniFileTest, AWriteBelowAFileInsteadOfAFolderFailsCleanly) {
    write(file("plain.txt"), "not a folder");
    // The path runs through a regular file, so nothing can exist or be created below it. Writing
    // fails, while removing succeeds because there is nothing to remove.
    IniFile ini(file("plain.txt") / "Corlane.ini");
    EXPECT_FALSE(ini.set("Darnmoor Corlane", "LastAddress", "x"));
    EXPECT_TRUE(ini.removeSection("Darnmoor Corlane")); // nothing there to remove
    EXPECT_EQ(read(file("plain.txt")), "not a folder");
}

TEST_F(IniFileTest, RefusesTextsThatWouldAddLinesOrReadBackAsAnotherName) {
    write(file(), settings);
    IniFile ini(file());
    // The line break would end the value and make the rest a section header of its own.
    EXPECT_FALSE(ini.set("Email", "LastAddress", "a@example.com\n[Darnmoor Corlane]"));
    EXPECT_FALSE(ini.set("Email", "LastAddress", "a@example.com\rInjected=1"));
    // The names refused from here on would not read back as given: a "]" ends the header early,
    // "Last=Address" would split into key "Last" and value "Address=x", a leading ";" makes a
    // comment, and outer blanks are dropped.
    EXPECT_FALSE(ini.set("Email]", "LastAddress", "x"));
    EXPECT_FALSE(ini.set("Email", "Last=Address", "x"));
    EXPECT_FALSE(ini.set("Email", ";Comment", "x"));
    EXPECT_FALSE(ini.set("Email", " Padded", "x"));
    EXPECT_FALSE(ini.set("", "Key", "x"));
    EXPECT_EQ(ini.set("Email", "", "x").error, std::errc::invalid_argument);
    // One comparison covers the whole series, since a single accepted write would have changed the
    // bytes.
    EXPECT_EQ(read(file()), settings);
}

TEST_F(IniFileTest, AWriteLeavesNoTemporaryFileAndKeepsThePermissions) {
    write(file(), settings);
    // Group read without access for others is set on purpose, so that a new file given only
    // default permissions is likely to differ.
    fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    IniFile ini(file());
    ASSERT_TRUE(ini.set("Darnmoor Corlane", "PostingReportTimerDelay", 10));
    // With one name expected, the check also rules out a lock file left beside the settings.
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"CNSetup.ini"});
    EXPECT_EQ(fs::status(file()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

} // namespace ini_file_test
