/*
 * Runs ZipArchive against real files: a test opens an archive, adds or removes members, closes it,
 * then reopens it or reads the bytes on disk to see what was kept. Changes are gathered in the
 * object and reach the disk in close(), so a failed close or a destroyed object must leave the
 * earlier archive byte for byte. Calls answer 0 or a ZipError code, with lastError() holding the
 * text for a failure. Archives that ZipArchive itself would refuse to write come from
 * writeCraftedZip(). The fixture gives each test its own temporary folder, with an archive path
 * and an existing extraction folder inside it.
 */
#include "framework/kits/ZipArchive.h"

#include "TestZips.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <random>
#include <tuple>

namespace corlane::kits {
namespace {

using testing::CraftedMember;
using testing::StoredCompression;
using testing::writeCraftedZip;
using testsupport::entriesOf;
using testsupport::readBytes;
using testsupport::TempFolder;
using testsupport::writeBytes;
using Names = std::vector<std::string>;

// A stored report of about 3 MB: text that compresses, with a stretch of seeded noise that
// does not.
std::string blobSizedReport()
{
    std::string bytes;
    // Each line is 43 characters plus the digits of its number, so the 40000 lines come to
    // 1,908,890 bytes; the noise adds 1,048,576, for 2,957,466 in all.
    for (int line = 0; line < 40000; ++line)
        bytes += "Journal 12 line " + std::to_string(line) + " posted to account 1000-00\n";
    // The standard fixes the output of mt19937 for a given seed, so every run gets the same bytes
    // and a failure can be repeated.
    std::mt19937 generator(20240611u);
    for (int i = 0; i < 1 << 20; ++i)
        bytes.push_back(static_cast<char>(generator() & 0xFF));
    return bytes;
}

// Uses EXPECT and not ASSERT because an ASSERT can only stand in a function that returns void.
// After a failed members() call the test is marked failed and goes on with whatever names were
// filled in.
Names namesOf(ZipArchive& archive)
{
    std::vector<ZipMember> members;
    EXPECT_EQ(archive.members(members), 0) << archive.lastError();
    Names names;
    for (const ZipMember& member : members)
        names.push_back(member.name);
    return names;
}

class ZipArchiveTest : public ::testing::Test {
protected:
    // Extraction does not create its target: a missing folder is answered with CannotOpen, so the
    // folder has to exist before a test starts.
    void SetUp() override { std::filesystem::create_directory(target); }

    // An archive holding "a.txt" and "b.txt".
    void writeTwoMemberArchive()
    {
        ZipArchive zip;
        ASSERT_EQ(zip.open(archivePath, ZipOpenMode::Update), 0);
        ASSERT_EQ(zip.addBytes("a.txt", "first member"), 0);
        ASSERT_EQ(zip.addBytes("b.txt", "second member"), 0);
        ASSERT_EQ(zip.close(), 0) << zip.lastError();
    }

    // Must stay the first member: the two paths below are initialised from it, and members are
    // initialised in the order of their declaration.
    TempFolder folder;
    std::filesystem::path archivePath = folder / "PLG000012.tps";
    std::filesystem::path target = folder / "target";
};

TEST_F(ZipArchiveTest, FilesAndABlobSizedBufferComeBackByteForByte)
{
    const std::string report = blobSizedReport();
    writeBytes(folder / "00001234.pdf", "%PDF-1.4 the attached invoice");
    writeBytes(folder / "notes.txt", "");
    std::filesystem::create_directory(folder / "work");
    writeBytes(folder / "work" / "scan.PDF", std::string(70000, 'x'));
    {
        // The writer lives in its own block, so it is closed and destroyed before the reader opens
        // the same file.
        ZipArchive zip;
        ASSERT_EQ(zip.open(archivePath, ZipOpenMode::Update), 0) << zip.lastError();
        ASSERT_EQ(zip.addFile(folder / "00001234.pdf"), 0) << zip.lastError();
        ASSERT_EQ(zip.addFile(folder / "notes.txt"), 0) << zip.lastError();
        // With no member name given, the last part of the path becomes the name: work/scan.PDF is
        // stored as scan.PDF.
        ASSERT_EQ(zip.addFile(folder / "work" / "scan.PDF"), 0) << zip.lastError();
        ASSERT_EQ(zip.addBytes("123456789.pdf", report), 0) << zip.lastError();
        ASSERT_EQ(zip.close(), 0) << zip.lastError();
    }

    ZipArchive zip;
    ASSERT_EQ(zip.open(archivePath, ZipOpenMode::Read), 0) << zip.lastError();
    std::vector<ZipMember> members;
    ASSERT_EQ(zip.members(members), 0);
    // Members are listed in the order they were added, which is what the indexes below rely on: 2
    // is the third addFile() and 3 the addBytes() after it.
    ASSERT_EQ(members.size(), 4u);
    EXPECT_EQ(members[0].name, "00001234.pdf"); // bare names: no folder part
    EXPECT_EQ(members[2].name, "scan.PDF");
    EXPECT_EQ(members[2].size, 70000u);
    EXPECT_EQ(members[3].size, report.size());
    // A time point that was never filled in counts 0, so a positive count shows that the member
    // carries a time.
    EXPECT_GT(members[0].modified.time_since_epoch().count(), 0);

    ASSERT_EQ(zip.extractAll(target), 0) << zip.lastError();
    EXPECT_EQ(readBytes(target / "00001234.pdf"), "%PDF-1.4 the attached invoice");
    EXPECT_EQ(readBytes(target / "notes.txt"), "");
    EXPECT_EQ(readBytes(target / "scan.PDF"), std::string(70000, 'x'));
    EXPECT_EQ(readBytes(target / "123456789.pdf"), report);
    std::string bytes;
    ASSERT_EQ(zip.extractToBytes("123456789.pdf", bytes), 0) << zip.lastError();
    EXPECT_EQ(bytes, report);
}

// The replaced member also keeps its place: the list still reads a.txt, b.txt, where a removal
// followed by an addition at the end would give b.txt, a.txt. The source file's own name, new.pdf,
// does not appear because the second argument names the member.
TEST_F(ZipArchiveTest, AddingUnderAnExistingNameReplacesThatMemberOnly)
{
    writeTwoMemberArchive();
    writeBytes(folder / "new.pdf", "second version");
    {
        ZipArchive zip;
        ASSERT_EQ(zip.open(archivePath, ZipOpenMode::Update), 0);
        ASSERT_EQ(zip.addFile(folder / "new.pdf", "a.txt"), 0) << zip.lastError();
        ASSERT_EQ(zip.close(), 0) << zip.lastError();
    }
    ZipArchive zip;
    ASSERT_EQ(zip.open(archivePath, ZipOpenMode::Read), 0);
    EXPECT_EQ(namesOf(zip), (Names{"a.txt", "b.txt"}));
    std::string bytes;
    ASSERT_EQ(zip.extractToBytes("a.txt", bytes), 0);
    EXPECT_EQ(bytes, "second version");
    ASSERT_EQ(zip.extractToBytes("b.txt", bytes), 0);
    EXPECT_EQ(bytes, "second member");
}

TEST_F(ZipArchiveTest, RemovingAMemberKeepsTheOthers)
{
    writeTwoMemberArchive();
    ZipArchive zip;
    ASSERT_EQ(zip.open(archivePath, ZipOpenMode::Update), 0);
    ASSERT_EQ(zip.remove("a.txt"), 0) << zip.lastError();
    // The removal shows at once, before close(): the name is already unknown to a second remove()
    // and gone from members(). These failed calls do not spoil the pending change, since the close
    // below still answers 0.
    EXPECT_EQ(zip.remove("a.txt"), ZipError::NoSuchMember);
    EXPECT_EQ(zip.remove("missing.txt"), ZipError::NoSuchMember);
    EXPECT_EQ(namesOf(zip), (Names{"b.txt"}));
    ASSERT_EQ(zip.close(), 0);

    // The same object can be opened again after a close, here in another mode.
    ASSERT_EQ(zip.open(archivePath, ZipOpenMode::Read), 0);
    EXPECT_EQ(namesOf(zip), (Names{"b.txt"}));
}

// No empty archive is left behind when nothing remains in it. A later open for reading would then
// answer NoSuchMember, as for any archive file that does not exist.
TEST_F(ZipArchiveTest, RemovingTheLastMemberRemovesTheArchive)
{
    writeTwoMemberArchive();
    ZipArchive zip;
    ASSERT_EQ(zip.open(archivePath, ZipOpenMode::Update), 0);
    ASSERT_EQ(zip.remove("a.txt"), 0);
    ASSERT_EQ(zip.remove("b.txt"), 0);
    ASSERT_EQ(zip.close(), 0) << zip.lastError();
    EXPECT_FALSE(std::filesystem::exists(archivePath));
}

TEST_F(ZipArchiveTest, ExtractingOneMemberWritesItUnderItsNameOverAnOlderCopy)
{
    writeTwoMemberArchive();
    // The older copy has 32 characters and the member 13, so writing over it without cutting it
    // off would leave a tail of the old text.
    writeBytes(target / "b.txt", "a copy left from an earlier call");
    ZipArchive zip;
    ASSERT_EQ(zip.open(archivePath, ZipOpenMode::Read), 0);
    ASSERT_EQ(zip.extract("b.txt", target), 0) << zip.lastError();
    EXPECT_EQ(entriesOf(target), (Names{"b.txt"}));
    EXPECT_EQ(readBytes(target / "b.txt"), "second member");
}

TEST_F(ZipArchiveTest, AMissingMemberOrArchiveIsAnErrorAndWritesNothing)
{
    writeTwoMemberArchive();
    ZipArchive zip;
    ASSERT_EQ(zip.open(archivePath, ZipOpenMode::Read), 0);
    EXPECT_EQ(zip.extract("c.txt", target), ZipError::NoSuchMember);
    EXPECT_FALSE(zip.lastError().empty());
    // Filled beforehand so that the test can tell an emptied buffer from an untouched one: a
    // failed extractToBytes() must not leave old bytes that a caller could take for the member.
    std::string bytes = "left over";
    EXPECT_EQ(zip.extractToBytes("c.txt", bytes), ZipError::NoSuchMember);
    EXPECT_EQ(bytes, "");
    EXPECT_EQ(zip.extract("a.txt", folder / "no such folder"), ZipError::CannotOpen);
    EXPECT_TRUE(entriesOf(target).empty());
    ASSERT_EQ(zip.close(), 0);

    // A missing archive is an error when opened for reading, while Update accepts the missing file
    // and starts a new archive. The failed open leaves the object closed, hence NotOpen from the
    // next call.
    EXPECT_EQ(zip.open(folder / "PLG000099.tps", ZipOpenMode::Read), ZipError::NoSuchMember);
    EXPECT_FALSE(zip.lastError().empty());
    EXPECT_EQ(zip.extract("a.txt", target), ZipError::NotOpen);
}

// The existence of the file is checked when it is added, although its content is read at close().
// The failed call queues nothing, so the member list stays empty.
TEST_F(ZipArchiveTest, AddingAMissingFileFailsAtOnce)
{
    ZipArchive zip;
    ASSERT_EQ(zip.open(archivePath, ZipOpenMode::Update), 0);
    EXPECT_EQ(zip.addFile(folder / "absent.pdf"), ZipError::NoSuchMember);
    EXPECT_NE(zip.lastError().find("absent.pdf"), std::string::npos);
    EXPECT_TRUE(namesOf(zip).empty());
}

TEST_F(ZipArchiveTest, AFailedCloseLeavesTheOldArchiveAsItWas)
{
    writeTwoMemberArchive();
    const std::string before = readBytes(archivePath);
    // Taken before vanishing.pdf is written; the lists can match at the end because that file is
    // removed again before the close.
    const Names filesBefore = entriesOf(folder.path());
    const auto vanishing = folder / "vanishing.pdf";
    writeBytes(vanishing, "read only when the archive is closed");

    ZipArchive zip;
    ASSERT_EQ(zip.open(archivePath, ZipOpenMode::Update), 0);
    ASSERT_EQ(zip.addBytes("c.txt", "third member"), 0);
    ASSERT_EQ(zip.remove("a.txt"), 0);
    ASSERT_EQ(zip.addFile(vanishing), 0);
    // addFile() has already accepted the file, so its loss comes to light when close() reads it.
    // The addition and the removal queued before it must then be dropped too.
    std::filesystem::remove(vanishing);
    EXPECT_NE(zip.close(), 0);
    EXPECT_FALSE(zip.lastError().empty());

    EXPECT_EQ(readBytes(archivePath), before);
    EXPECT_EQ(entriesOf(folder.path()), filesBefore); // no temporary file left behind
    // A failed close still closes the object: the changes are gone and a second close() cannot
    // retry them.
    EXPECT_EQ(zip.close(), ZipError::NotOpen);
}

TEST_F(ZipArchiveTest, ChangesThatAreNotClosedAreDiscarded)
{
    writeTwoMemberArchive();
    const std::string before = readBytes(archivePath);
    {
        ZipArchive zip;
        ASSERT_EQ(zip.open(archivePath, ZipOpenMode::Update), 0);
        // The block ends without close(), so the destructor drops the removal.
        ASSERT_EQ(zip.remove("a.txt"), 0);
    }
    EXPECT_EQ(readBytes(archivePath), before);
}

TEST_F(ZipArchiveTest, AnArchiveOpenedForReadingRefusesChanges)
{
    writeTwoMemberArchive();
    const std::string before = readBytes(archivePath);
    ZipArchive zip;
    ASSERT_EQ(zip.open(archivePath, ZipOpenMode::Read), 0);
    EXPECT_EQ(zip.addBytes("c.txt", "x"), ZipError::ReadOnly);
    EXPECT_EQ(zip.remove("a.txt"), ZipError::ReadOnly);
    EXPECT_EQ(zip.setComment("x"), ZipError::ReadOnly);
    // A second open() is refused without disturbing the first, whose close() below still succeeds.
    EXPECT_EQ(zip.open(archivePath, ZipOpenMode::Update), ZipError::AlreadyOpen);
    EXPECT_EQ(zip.close(), 0);
    EXPECT_EQ(readBytes(archivePath), before);
}

TEST_F(ZipArchiveTest, AFileThatIsNotAnArchiveIsAnErrorAndIsLeftAlone)
{
    writeBytes(archivePath, "%PDF-1.4 a bare posting report, not an archive");
    ZipArchive zip;
    EXPECT_EQ(zip.open(archivePath, ZipOpenMode::Read), ZipError::NotAZipArchive);
    EXPECT_FALSE(zip.lastError().empty());
    // Update must not take the foreign file for an empty archive and write over it. That this call
    // answers NotAZipArchive and not AlreadyOpen also shows that the failed open above left the
    // object closed.
    EXPECT_EQ(zip.open(archivePath, ZipOpenMode::Update), ZipError::NotAZipArchive);
    EXPECT_EQ(readBytes(archivePath), "%PDF-1.4 a bare posting report, not an archive");
}

TEST_F(ZipArchiveTest, AnArchiveCutShortIsAnError)
{
    writeTwoMemberArchive();
    const std::string whole = readBytes(archivePath);
    // A zip archive keeps its directory at the end, so the first half of the file lacks it. The
    // exact error code is left open; the test asks for a failure with a message.
    writeBytes(archivePath, whole.substr(0, whole.size() / 2));
    ZipArchive zip;
    EXPECT_NE(zip.open(archivePath, ZipOpenMode::Read), 0);
    EXPECT_FALSE(zip.lastError().empty());
}

TEST_F(ZipArchiveTest, AMemberWithDamagedDataFailsToExtractAndLeavesNoFile)
{
    const std::string text(4000, 'R');
    {
        ZipArchive zip;
        ASSERT_EQ(zip.open(archivePath, ZipOpenMode::Update), 0);
        ASSERT_EQ(zip.setCompressionLevel(0), 0); // stored, so the data can be found and damaged
        ASSERT_EQ(zip.addBytes("report.pdf", text), 0);
        ASSERT_EQ(zip.close(), 0);
    }
    std::string bytes = readBytes(archivePath);
    const std::size_t at = bytes.find(text);
    ASSERT_NE(at, std::string::npos);
    // Changes one byte in the middle of the 4000 stored ones. Sizes, headers and directory stay as
    // they were, so the archive still opens and the damage shows when the data is checked against
    // its checksum.
    bytes[at + 2000] = 'X';
    writeBytes(archivePath, bytes);

    ZipArchive zip;
    ASSERT_EQ(zip.open(archivePath, ZipOpenMode::Read), 0);
    EXPECT_EQ(zip.extract("report.pdf", target), ZipError::DataDamaged);
    EXPECT_EQ(zip.extractAll(target), ZipError::DataDamaged);
    // Both extractions failed after the archive had opened normally, so this also rules out a
    // partly written report.pdf.
    EXPECT_TRUE(entriesOf(target).empty());
    std::string read;
    EXPECT_EQ(zip.extractToBytes("report.pdf", read), ZipError::DataDamaged);
    EXPECT_EQ(read, "");
}

// The harmless member stands first on purpose of the check: extractAll() has to judge the names
// before it writes anything, or fine.txt would already be in the target when ../evil.txt is met.
TEST_F(ZipArchiveTest, MembersThatLeaveTheTargetFolderAreRefusedAndNothingIsWritten)
{
    // Points into the temporary folder, so even a wrongly written file would land where the
    // listing below sees it and the cleanup removes it.
    const std::filesystem::path absolute = folder / "abs.txt";
    writeCraftedZip(archivePath, {{"fine.txt", "harmless"},
                                  {"../evil.txt", "escaped by a parent step"},
                                  {absolute.string(), "escaped by an absolute path"},
                                  {"sub/../../evil2.txt", "escaped from a subfolder"}});
    ZipArchive zip;
    ASSERT_EQ(zip.open(archivePath, ZipOpenMode::Read), 0);
    EXPECT_EQ(zip.extractAll(target), ZipError::UnsafeMemberName);
    EXPECT_NE(zip.lastError().find("../evil.txt"), std::string::npos) << zip.lastError();
    // Each name is also refused when asked for alone. In the last one, sub/.. leads back to the
    // target and the second .. leaves it, so the file would land beside the target folder.
    for (const std::string& name : Names{"../evil.txt", absolute.string(), "sub/../../evil2.txt"})
        EXPECT_EQ(zip.extract(name, target), ZipError::UnsafeMemberName) << name;

    EXPECT_TRUE(entriesOf(target).empty()); // refused whole, also the harmless member
    EXPECT_EQ(entriesOf(folder.path()), (Names{"PLG000012.tps", "target"}));
    // A refused member does not bar the others from being extracted singly.
    ASSERT_EQ(zip.extract("fine.txt", target), 0);
    EXPECT_EQ(readBytes(target / "fine.txt"), "harmless");
}

TEST_F(ZipArchiveTest, ASymbolicLinkMemberIsRefused)
{
    // The name "link" is harmless in itself; the member is refused for being a symbolic link,
    // whose data is the path it points to.
    writeCraftedZip(archivePath, {{"link", "/etc/passwd", true}, {"fine.txt", "harmless"}});
    ZipArchive zip;
    ASSERT_EQ(zip.open(archivePath, ZipOpenMode::Read), 0);
    EXPECT_EQ(zip.extract("link", target), ZipError::UnsafeMemberName);
    EXPECT_EQ(zip.extractAll(target), ZipError::UnsafeMemberName);
    EXPECT_TRUE(entriesOf(target).empty());
}

// The name sub/planted.txt passes as text, so the refusal has to come from looking at the disk:
// sub already exists in the target as a link to a folder outside it.
TEST_F(ZipArchiveTest, ExtractionDoesNotFollowALinkInTheTargetFolder)
{
    const auto outside = folder / "outside";
    std::filesystem::create_directory(outside);
    std::filesystem::create_directory_symlink(outside, target / "sub");
    writeCraftedZip(archivePath, {{"sub/planted.txt", "should not land outside"}});
    ZipArchive zip;
    ASSERT_EQ(zip.open(archivePath, ZipOpenMode::Read), 0);
    EXPECT_EQ(zip.extract("sub/planted.txt", target), ZipError::UnsafeMemberName);
    EXPECT_EQ(zip.extractAll(target), ZipError::UnsafeMemberName);
    EXPECT_TRUE(entriesOf(outside).empty());
}

TEST_F(ZipArchiveTest, MembersInFoldersAreExtractedIntoThoseFolders)
{
    writeCraftedZip(
        archivePath,
        { { "data/", "" }, { "data/APInvB.tps", "batch" }, { "notes/readme.txt", "hello" } });
    ZipArchive zip;
    ASSERT_EQ(zip.open(archivePath, ZipOpenMode::Read), 0);
    ASSERT_EQ(zip.extractAll(target), 0) << zip.lastError();
    EXPECT_EQ(readBytes(target / "data" / "APInvB.tps"), "batch");
    EXPECT_EQ(readBytes(target / "notes" / "readme.txt"), "hello");
}

TEST_F(ZipArchiveTest, TheKitWritesNoMemberNameThatWouldBeRefused)
{
    ZipArchive zip;
    ASSERT_EQ(zip.open(archivePath, ZipOpenMode::Update), 0);
    EXPECT_EQ(zip.addBytes("../evil.txt", "x"), ZipError::UnsafeMemberName);
    EXPECT_EQ(zip.addBytes("", "x"), ZipError::UnsafeMemberName);
    // A refused addition leaves nothing queued.
    EXPECT_TRUE(namesOf(zip).empty());
}

TEST_F(ZipArchiveTest, TheCommentIsStored)
{
    writeBytes(folder / "123456789.pdf", "%PDF-1.4 posting report");
    ZipArchive zip;
    ASSERT_EQ(zip.open(archivePath, ZipOpenMode::Update), 0);
    ASSERT_EQ(zip.setCompressionLevel(5), 0);
    ASSERT_EQ(zip.addFile(folder / "123456789.pdf"), 0);
    ASSERT_EQ(zip.setComment("Posting Report"), 0);
    ASSERT_EQ(zip.close(), 0) << zip.lastError();
    // Read back from the file by a test helper, so the check does not depend on ZipArchive reading
    // its own comment.
    EXPECT_EQ(testing::archiveCommentOf(archivePath), "Posting Report");
}

TEST_F(ZipArchiveTest, EachMemberKeepsTheCompressionLevelSetBeforeItWasAdded)
{
    const std::string text(20000, 'z');
    ZipArchive zip;
    ASSERT_EQ(zip.open(archivePath, ZipOpenMode::Update), 0);
    // The level applies to the members added after it, so the four members of one archive end up
    // with four different settings, although the data is written at close().
    for (const int level : {0, 1, 5, 9}) {
        ASSERT_EQ(zip.setCompressionLevel(level), 0);
        ASSERT_EQ(zip.addBytes("level" + std::to_string(level), text), 0);
    }
    // The accepted levels are 0 to 9; these two lie just outside.
    EXPECT_EQ(zip.setCompressionLevel(10), ZipError::InvalidArgument);
    EXPECT_EQ(zip.setCompressionLevel(-1), ZipError::InvalidArgument);
    ASSERT_EQ(zip.close(), 0) << zip.lastError();

    const std::map<std::string, StoredCompression> stored =
        testing::storedCompressionOf(archivePath);
    constexpr int Stored = 0;
    constexpr int Deflated = 8;
    EXPECT_EQ(stored.at("level0").method, Stored);
    // The second number is the deflate option noted in the member's header: 0 normal, 1 maximum, 2
    // fast. Reading it back shows which level was used without comparing sizes.
    EXPECT_EQ(stored.at("level1"), (StoredCompression{Deflated, 2})); // fast
    EXPECT_EQ(stored.at("level5"), (StoredCompression{Deflated, 0})); // normal
    EXPECT_EQ(stored.at("level9"), (StoredCompression{Deflated, 1})); // maximum
}

TEST_F(ZipArchiveTest, ProgressNamesEachMemberOnceInOrder)
{
    using Step = std::tuple<std::string, std::size_t, std::size_t>;
    std::vector<Step> steps;
    const auto record = [&](const std::string& member, std::size_t done, std::size_t total) {
        steps.emplace_back(member, done, total);
    };
    // The count is 1 for the first member, not 0. The first step already knows the total of 3,
    // which is settled after the last addBytes(), so the steps are reported during close() and not
    // while adding.
    const std::vector<Step> expected{ { "CONTROL.db", 1, 3 },
                                      { "COMPANY.db", 2, 3 },
                                      { "JOURNAL.db", 3, 3 } };
    {
        ZipArchive zip;
        zip.setProgress(record);
        ASSERT_EQ(zip.open(archivePath, ZipOpenMode::Update), 0);
        // The second letter is O in all three names, so the members hold the same 50000 bytes and
        // differ by name alone.
        for (const char* name : {"CONTROL.db", "COMPANY.db", "JOURNAL.db"})
            ASSERT_EQ(zip.addBytes(name, std::string(50000, name[1])), 0);
        ASSERT_EQ(zip.close(), 0);
    }
    EXPECT_EQ(steps, expected);

    // Emptied so that the steps of the extraction are compared on their own; it must report the
    // same sequence as the writing did.
    steps.clear();
    ZipArchive zip;
    zip.setProgress(record);
    ASSERT_EQ(zip.open(archivePath, ZipOpenMode::Read), 0);
    ASSERT_EQ(zip.extractAll(target), 0);
    EXPECT_EQ(steps, expected);
}

} // namespace
} // namespace corlane::kits
