// The generation numbers, the plain copies' names, the posting log's backup and restore rows,
// the "Recent Backups" slots and the gate of the partial restore.

#include "cormisc/backup/BackupGenerations.h"
#include "cormisc/backup/BackupLogText.h"
#include "cormisc/backup/BackupNames.h"
#include "cormisc/backup/MaintenanceGate.h"
#include "cormisc/backup/RecentBackups.h"
#include "runtime/IniFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

namespace corlane::cormisc::backup {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Files of a destination folder, oldest first: each a minute after the one before.
std::vector<GenerationFile> filesOldestFirst(std::initializer_list<const char*> names)
{
    // The times start at the clock's epoch; their order matters, not their values. The list's
    // order therefore decides which file counts as the newest.
    std::vector<GenerationFile> files;
    fs::file_time_type when{};
    for (const char* name : names) {
        files.push_back({name, when});
        when += 1min;
    }
    return files;
}

// The number after the newest file's is taken, and it goes back to 001 once it would pass the
// maximum.
TEST(BackupGenerations, TheNextNumberFollowsTheNewestFileAndStartsAgainPastTheMaximum)
{
    // One row is one destination folder with its maximum. With a maximum of 0 or 1 the answer
    // stays 001. With 5, the newest file Corlane.002 gives 003 although CNBackup.004 has a higher
    // number, so archives and plain copies share one numbering.
    const struct {
        int max;
        std::vector<GenerationFile> files;
        const char* next;
    } cases[] = {
        {0, {}, "001"},
        {0, filesOldestFirst({"CNBackup.001"}), "001"},
        {1, filesOldestFirst({"CNBackup.001"}), "001"},
        {2, {}, "001"},
        {2, filesOldestFirst({"CNBackup.001"}), "002"},
        {2, filesOldestFirst({"CNBackup.001", "CNBackup.002"}), "001"},
        // The newest file, not the highest number: 001 was written after 002.
        {2, filesOldestFirst({"CNBackup.002", "CNBackup.001"}), "002"},
        {5, filesOldestFirst({"CNBackup.004", "Corlane.002"}), "003"},
        {12, filesOldestFirst({"CNBackup.009"}), "010"},
        {200, filesOldestFirst({"CNBackup.099"}), "100"},
        {255, filesOldestFirst({"CNBackup.255"}), "001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nextGeneration(c.max, c.files), c.next) << "max " << c.max << ", " << c.files.size() << " files";
}

// Only files that stand for a generation may steer the numbering; a newer stray file would
// otherwise restart or shift it.
TEST(BackupGenerations, AStrayArchiveAndOtherFilesOfTheFolderAreLeftOutOfTheNumbering)
{
    testsupport::TempFolder folder;
    for (const char* name : {"CNBackup.zip", "cnbackup.003", "Corlane.sqlite", "Systems.tps", "CNBackup.zip.x1Y2z3",
                             "Corlane.001", "Journal.001"})
        std::ofstream(folder.path() / name) << name;
    // The stray archive is the newest file of all.
    fs::last_write_time(folder.path() / "CNBackup.zip", fs::last_write_time(folder.path() / "Corlane.001") + 1h);
    std::vector<std::string> names;
    for (const GenerationFile& file : generationFiles(folder.path()))
        names.push_back(file.name);
    // The name is matched whatever its letter case, as cnbackup.003 shows. Journal.001 ends in a
    // number too but is left out: a plain generation is counted by its Corlane file.
    EXPECT_EQ(names, (std::vector<std::string>{"cnbackup.003", "Corlane.001"}));
}

// Checks both directions with the same table. The generation replaces the file's extension, so the
// extension has to be recovered from the name when a copy is read back.
TEST(BackupNames, PlainCopiesAreNamedByTheGenerationAndReadBack)
{
    // A report layout keeps its kind as a prefix, Checks.rpt becoming rpt_Checks.007; without it
    // the name would read back as a .tps file, as BackupInfo.007 does.
    const struct {
        const char* member;
        const char* copy;
    } cases[] = {
        {"Corlane.sqlite", "Corlane.007"},
        {"Journal.sqlite", "Journal.007"},
        {"PLG000000.tps", "PLG000000.007"},
        {"Checks.rpt", "rpt_Checks.007"},
        {"BackupInfo.tps", "BackupInfo.007"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plainCopyName(c.member, "007"), c.copy);
        EXPECT_EQ(memberOfPlainCopy(c.copy, "007"), c.member);
    }
    // A copy of another generation gives an empty name, so it is not taken for a member of this
    // one.
    EXPECT_EQ(memberOfPlainCopy("Corlane.008", "007"), "");
    EXPECT_EQ(archiveName("012"), "CNBackup.012");
}

// The row is one text with two parts: what was done at the front, and the description from index
// 220 on.
TEST(BackupLogText, TheBackupAndRestoreRowsSayWhatWasDoneAndCarryTheDescriptionFromColumn221)
{
    const std::string described = backupRowText(true, "002", "/srv/backups  ", "Before year end");
    // The first 36 characters run up to the folder, so 46 show ten characters of it. The folder's
    // trailing blanks are dropped.
    EXPECT_EQ(described.substr(0, 46), "Compressed Data File Backup #002 to /srv/backu");
    EXPECT_EQ(described.size(), 220u + 15u);
    EXPECT_EQ(described.substr(220), "Before year end");
    // The gap is filled with blanks up to index 220 (50 + 170), which is what lets the description
    // be found again by its position.
    EXPECT_EQ(described.substr(50, 170), std::string(170, ' '));

    // Without a description, or with one of blanks, the text ends after the folder and is not
    // padded.
    const struct {
        std::string text;
        const char* expected;
    } cases[] = {
        {backupRowText(false, "001", "/srv/backups", ""), "Uncompressed Data File Backup #001 to /srv/backups"},
        {backupRowText(true, "010", "/srv/b", "   "), "Compressed Data File Backup #010 to /srv/b"},
        {restoreRowText("003", "/srv/backups", ""), "Data File Restore #003 From /srv/backups"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, c.expected);
    const std::string restored = restoreRowText("003", "/srv/backups", "Nightly");
    EXPECT_EQ(restored.substr(220), "Nightly");
    // A description longer than its 35 columns is cut.
    EXPECT_EQ(backupRowText(true, "001", "/b", std::string(40, 'x')).size(), 255u);
}

// The log is searched for a row with both the generation's number and its folder, since a number
// is used again once the maximum is passed.
TEST(BackupLogText, AGenerationIsDescribedByTheLastBackupRowOfItsFolder)
{
    const std::vector<std::string> rows = {
        backupRowText(true, "001", "/srv/Backups", "First"),
        backupRowText(true, "001", "/srv/other", "Elsewhere"),
        backupRowText(true, "002", "/srv/backups", "Second"),
        backupRowText(true, "001", "/srv/backups", "Again"),
    };
    // Generation 001 was written twice to this folder and once to another; the later row of this
    // folder wins over "First" and "Elsewhere".
    EXPECT_EQ(generationDescription(rows, "001", "/srv/backups"), "Again");
    EXPECT_EQ(generationDescription(rows, "002", "/srv/backups"), "Second");
    EXPECT_EQ(generationDescription(rows, "003", "/srv/backups"), "None");
    // A backup row without a description answers "None" just as a missing row does.
    EXPECT_EQ(generationDescription({backupRowText(true, "001", "/srv/backups", "")}, "001", "/srv/backups"), "None");
}

// The steps share one INI file and build on each other, so their order matters: five folders fill
// the five slots, then one is refreshed and two are replaced.
TEST(RecentBackups, AnEmptySlotIsTakenTheFoldersOwnIsRefreshedInPlaceAndTheOldestReplaced)
{
    testsupport::TempFolder folder;
    IniFile ini(folder.path() / "CNSetup.ini");
    // The trailing blanks are there to be dropped: the keys read back below hold the name without
    // them.
    const char* company = "Demo Construction   ";
    // Age is judged by day first. After the refresh slot 2 carries day 82003, so it is no longer a
    // candidate when the oldest slot is looked for.
    const struct {
        Date day;
        Time clock;
        const char* folder;
        int slot;
    } steps[] = {
        {82000, 500, "/b/one", 1},   {82000, 400, "/b/two", 2}, {81999, 900, "/b/three", 3},
        {82001, 100, "/b/four", 4},  {82002, 100, "/b/five", 5},
        {82003, 100, "/B/TWO", 2},   // the folder of slot 2 in other letters: refreshed in place
        {82004, 100, "/b/six", 3},   // every slot taken: the oldest (slot 3, day 81999) goes
        {82005, 100, "/b/seven", 1}, // then slot 1 (day 82000) is the oldest
    };
    for (const auto& s : steps)
        EXPECT_EQ(recordRecentBackup(ini, company, s.day, s.clock, s.folder), s.slot) << s.folder;
    // A slot's value holds the day number, the clock and the folder, in the letters given last.
    EXPECT_EQ(ini.get(RecentBackupsSection, "Demo Construction Backup 2"), "82003 100 Folder: /B/TWO");
    EXPECT_EQ(ini.get(RecentBackupsSection, "Demo Construction Backup 3"), "82004 100 Folder: /b/six");
    EXPECT_EQ(ini.get(RecentBackupsSection, "Other Company Backup 1", "NF"), "NF");
}

// The date digits are day, month and two-digit year, the first two without leading zeros, so 2
// January 2030 gives 2130. They are added to the challenge as a number, and the sum is filled with
// blanks to six characters.
TEST(MaintenanceGate, TheDailySupportCodeIsTheDateDigitsPlusTheChallenge)
{
    const struct {
        Date day;
        const char* challenge;
        const char* code;
    } cases[] = {
        {makeDate(3, 15, 2024), "4711", "20035 "},  // 15324 + 4711
        {makeDate(12, 31, 2027), "0001", "311228"}, // 311227 + 1
        {makeDate(1, 2, 2030), "9999", "12129 "},   // 2130 + 9999
        {makeDate(11, 30, 2099), "  99", "301298"}, // 301199 + 99
    };
    for (const auto& c : cases)
        EXPECT_EQ(dailySupportCode(c.day, c.challenge), c.code) << c.challenge;
    // The last four digits are kept: 124711 gives 4711. A smaller number is filled with blanks on
    // the left.
    EXPECT_EQ(challengeNumber(4711 + 120000), "4711");
    EXPECT_EQ(challengeNumber(99), "  99");
}

// Two gates are needed, because the first ends open on its fourth try and the second has to use up
// its tries on wrong answers.
TEST(MaintenanceGate, ThreeWrongTriesMayBeFollowedByAFourthAndTheFourthWrongOneClosesTheGate)
{
    const Date day = makeDate(3, 15, 2024);
    MaintenanceGate gate(day, 4711, "");
    EXPECT_EQ(gate.title(), "Partial Restore (4711)");
    EXPECT_EQ(gate.tryPassword("20036"), GateAnswer::TryAgain);
    EXPECT_EQ(gate.tryPassword(""), GateAnswer::TryAgain);
    EXPECT_EQ(gate.tryPassword("x"), GateAnswer::TryAgain);
    EXPECT_EQ(gate.tryPassword("20035   "), GateAnswer::Open); // trailing blanks do not matter

    MaintenanceGate closing(day, 4711, "");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(closing.tryPassword("wrong"), GateAnswer::TryAgain);
    EXPECT_EQ(closing.tryPassword("wrong"), GateAnswer::Closed);
}

// The right password is given on the fourth and last try, after three in the wrong letter case, so
// neither the count nor the case rule can pass by accident.
TEST(MaintenanceGate, TheDealerPasswordOpensAtAnyTryCaseSensitiveAndAnEmptyOneOpensNothing)
{
    const Date day = makeDate(3, 15, 2024);
    const std::string stored = dealerPasswordHash("Dealer#7");
    ASSERT_FALSE(stored.empty());
    // What the gate is given to compare with must not contain the password in readable form.
    EXPECT_EQ(stored.find("Dealer#7"), std::string::npos);
    MaintenanceGate gate(day, 4711, stored);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(gate.tryPassword("DEALER#7"), GateAnswer::TryAgain);
    EXPECT_EQ(gate.tryPassword("Dealer#7  "), GateAnswer::Open);

    MaintenanceGate none(day, 4711, "");
    EXPECT_EQ(none.tryPassword(""), GateAnswer::TryAgain);
}

} // namespace
} // namespace corlane::cormisc::backup
