// The completion of a check run's NACHA file: the control and filler records, the payroll
// file's header and padding, the lines kept in PLDDEP, the bank's file that appears only once
// the run is committed, owner-only files, and the failures that stop a run before its commit.

#include "RunEndCompany.h"

#include "cormisc/posting/engine/BankFileCompletion.h"
#include "cormisc/posting/engine/NachaControlRecords.h"
#include "cormisc/postingreports/PrintACH.h"

#include "cordata/tables/GLBANK.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {
namespace {

namespace fs = std::filesystem;
using testsupport::readBytes;

// Resolved from CORLANE_TEST_FIXTURES, a path set by the build, so the tests don't depend on the
// folder they are started in.
fs::path fixture(const char* name) { return fs::path(CORLANE_TEST_FIXTURES) / "nacha" / name; }

TEST(NachaControlRecords, EntryHashKeepsTheLastTenDigitsZeroFilled)
{
    // The hash keeps its low-order digits: 123456789012 has twelve, so the leading 12 is dropped
    // and 3456789012 stays. Ten nines are the largest value kept whole, and zero still fills all
    // ten positions.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"40800086", "0040800086"},
        {"123456789012", "3456789012"},
        {"9999999999", "9999999999"},
        {"0", "0000000000"},
    };
    for (const auto& [hash, digits] : cases)
        EXPECT_EQ(nachaEntryHash(dec(hash)), digits) << hash;
}

TEST(NachaControlRecords, FillTheFileToWholeBlocksOfTenRecords)
{
    struct Case {
        std::int64_t entries;
        std::int64_t blocks;
        std::size_t fillers;
    };
    // Four records besides the entries count toward the blocks: two headers and two controls.
    // Seven entries make 11 records, so two blocks and 20 - 11 = 9 fillers. Six or sixteen entries
    // land exactly on 10 or 20 and must add no filler, and even a file without entries fills one
    // block with 4 + 6 records.
    for (const Case& c : std::vector<Case>{{7, 2, 9}, {6, 1, 0}, {0, 1, 6}, {16, 2, 0}, {17, 3, 9}}) {
        EXPECT_EQ(nachaBlockCount(c.entries), c.blocks) << c.entries;
        EXPECT_EQ(nachaFillerRecords(c.entries).size(), c.fillers) << c.entries;
    }
}

TEST(NachaControlRecords, PlaceEachFigureInItsPositions)
{
    NachaBatchTotals totals;
    totals.serviceClass = "220";
    totals.entryCount = 12;
    totals.entryHash = dec("123456789012");
    totals.totalDebit = dec("0.05");
    totals.totalCredit = dec("1234.56");
    totals.companyIdPrefix = "1";
    // Ten characters, one more than the record keeps after the prefix, so the leading 0 must drop
    // out: prefix 1 and 123456789 give 1123456789.
    totals.companyId = "0123456789";
    // The two leading blanks must not reach the record; otherwise the eight positions from 79
    // would hold them and lose the last digits.
    totals.originDfi = "  09100001";

    const std::string batch = nachaBatchControlRecord(totals, false);
    ASSERT_EQ(batch.size(), 94u);
    EXPECT_EQ(batch.substr(0, 4), "8220");
    EXPECT_EQ(batch.substr(4, 6), "000012");
    EXPECT_EQ(batch.substr(10, 10), "3456789012");
    // Amounts are written in cents without a decimal point, zero-filled to twelve digits: 0.05
    // becomes 5 and 1234.56 becomes 123456.
    EXPECT_EQ(batch.substr(20, 12), "000000000005");
    EXPECT_EQ(batch.substr(32, 12), "000000123456");
    EXPECT_EQ(batch.substr(44, 10), "1123456789"); // the last nine characters
    EXPECT_EQ(batch.substr(54, 25), std::string(25, ' '));
    EXPECT_EQ(batch.substr(79, 8), "09100001");
    EXPECT_EQ(batch.substr(87, 7), "0000001");

    const std::string file = nachaFileControlRecord(totals, 2);
    ASSERT_EQ(file.size(), 94u);
    // Read in pieces: 9, batch count 000001, block count 000002, entry count 00000012, hash
    // 3456789012, then debit and credit. The entry count has eight digits here but six in the
    // batch control, and the block count is the argument 2, which agrees with 12 + 4 = 16 records.
    EXPECT_EQ(file.substr(0, 55), "9000001000002000000123456789012000000000005000000123456");
    EXPECT_EQ(file.substr(55), std::string(39, ' '));
}

TEST(NachaControlRecords, RefuseFiguresThatDoNotFitTheirFields)
{
    NachaBatchTotals fits;
    // Both figures are the largest that fit: six digits of entries, and 9999999999.99, which is
    // twelve digits in cents. The refused copies below each change one figure of this accepted
    // set, so the refusal can come only from that figure.
    fits.entryCount = 999999;
    fits.totalCredit = dec("9999999999.99");
    EXPECT_EQ(nachaTotalsProblem(fits), std::nullopt);

    NachaBatchTotals tooManyEntries = fits;
    tooManyEntries.entryCount = 1000000;
    NachaBatchTotals tooLarge = fits;
    tooLarge.totalCredit = dec("10000000000.00");
    NachaBatchTotals negative = fits;
    // A negative amount is refused whatever its size, since the digits-only field has no place for
    // a sign.
    negative.totalDebit = dec("-1.00");
    for (const NachaBatchTotals& refused : {tooManyEntries, tooLarge, negative})
        EXPECT_NE(nachaTotalsProblem(refused), std::nullopt);
}

class NachaCompletionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        posting.startRunLog();
        posting.run->ACHFolder = posting.exportFolder().string();
        post1 = bankWorkFile(*posting.run, 1);
        post2 = bankWorkFile(*posting.run, 2);
        post3 = bankWorkFile(*posting.run, 3);
        // Only the first work file is written here. The second comes from eftRun or achRun, so a
        // test that calls neither runs without it, and the third is made by prepare.
        testsupport::writeBytes(post1, "work file of the check posting\r\n");
    }

    // The AP check run of the EFT fixture: seven vendors paid 1,234.56 in all.
    void eftRun()
    {
        // copy_file throws when the target exists, so a test can call one of these two setups, and
        // only once.
        fs::copy_file(fixture("eft_post2.txt"), post2);
        PostingRun& run = *posting.run;
        run.ACHServiceClass = "220";
        // These totals must agree with the entries in the copied fixture, because the control
        // records are built from them and not from the file. Seven entries plus four records make
        // 11, so the completed file gets nine fillers.
        run.ACHEntryCount = 7;
        run.ACHEntryHash = dec("40800086");
        run.ACHTotalCredit = dec("1234.56");
        run.ACHCompanyIDPrefix = "1";
        run.ACHCompanyID = "123456789";
        run.ACHOriginDFI = "09100001";
    }

    // The payroll check run of the ACH fixture, for a bank account that writes capitals.
    void achRun()
    {
        fs::copy_file(fixture("ach_post2.txt"), post2);
        PostingRun& run = *posting.run;
        run.ACHServiceClass = "220";
        run.ACHEntryCount = 6;
        run.ACHEntryHash = dec("34700076");
        run.ACHTotalCredit = dec("6663.14");
        run.ACHCompanyIDPrefix = "1";
        // The small letters are deliberate input: with UpperCase set below, they have to come out
        // as capitals in the bank's file.
        run.ACHCompanyID = "abc654321";
        // The payroll run reads its originating bank from this field, while the EFT setup fills
        // ACHOriginDFI.
        run.ACHPayrollOriginDFI = "09100001";
        // Set in the session's record buffer only; no GLBANK row is written, so the completion
        // must find the flag in that buffer.
        posting.session().rec<data::GLBANK>().UpperCase = 1;
    }

    std::vector<data::PLDDEP::Record> keptLines()
    {
        data::Table<data::PLDDEP>& kept = posting.session().access<data::PLDDEP>();
        std::vector<data::PLDDEP::Record> rows;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and doesn't
        // compile in a method that returns one.
        EXPECT_EQ(kept.tryOpen(), 0);
        // Reading by record ID gives the rows in the order they were added, which lets the tests
        // compare them with the file line by line.
        kept.setFirst(data::PLDDEP::KeyRecordID);
        while (kept.tryNext() == 0)
            rows.push_back(kept.rec());
        return rows;
    }

    static std::vector<std::string> linesOf(const std::string& bytes)
    {
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < bytes.size()) {
            const std::size_t end = bytes.find("\r\n", start);
            lines.push_back(bytes.substr(start, end - start));
            // Steps over the two characters of the line break, so a returned line holds the record
            // alone and its size is the record's length.
            start = end + 2;
        }
        return lines;
    }

    RunEndCompany posting;
    fs::path post1, post2, post3;
};

TEST_F(NachaCompletionTest, CompletesTheEftFileKeepsItsLinesAndHandsItToTheBankOnceCommitted)
{
    eftRun();
    BankFileCompletion completion(*posting.run, BankFileKind::EFT);

    ASSERT_TRUE(completion.prepare());
    // bankFile already names the path after prepare, although no file stands there until publish.
    EXPECT_FALSE(fs::exists(completion.bankFile())) << "the bank sees nothing before the commit";
    // The completed work file can be read and written by its owner alone; the published copy below
    // is opened to the group as well.
    EXPECT_EQ(RunEndCompany::permissionsOf(post3), 0600u);
    ASSERT_TRUE(completion.publish(PrintACH));

    const std::string expected = readBytes(fixture("eft_expected.txt"));
    EXPECT_EQ(completion.bankFile(), posting.exportFolder() / "EFT.TXT");
    EXPECT_EQ(readBytes(completion.bankFile()), expected);
    EXPECT_EQ(RunEndCompany::permissionsOf(completion.bankFile()), 0660u);

    const std::vector<std::string> lines = linesOf(expected);
    const std::vector<data::PLDDEP::Record> kept = keptLines();
    ASSERT_EQ(kept.size(), lines.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        // The padded value is compared because trailing blanks belong to the record; a trimmed one
        // would differ from every line that ends in blanks.
        EXPECT_EQ(kept[i].DataString.padded(), lines[i]) << i;
        EXPECT_EQ(kept[i].ConfirmationNo.str(), RunFiles);
        EXPECT_EQ(kept[i].ModifiedDate, 0);
        EXPECT_TRUE(kept[i].ModifiedBy.empty());
        EXPECT_EQ(kept[i].Generated, 1);
    }

    // The work files are gone; PrintACH has written the posting's digit-4 report.
    EXPECT_FALSE(fs::exists(post1));
    EXPECT_FALSE(fs::exists(post2));
    EXPECT_FALSE(fs::exists(post3));
    const std::string printed = RunEndCompany::pdfText(posting.reportPdf(RunFiles, 4));
    EXPECT_NE(printed.find("Vendor 7 Supply"), std::string::npos) << printed;
    // The single line is the one startRunLog wrote in SetUp.
    EXPECT_EQ(posting.runLog().size(), 1u) << "nothing was logged";
}

TEST_F(NachaCompletionTest, GivesThePayrollFileABlankHeaderEndCapitalsAndLinesOfNinetyFourCharacters)
{
    achRun();
    BankFileCompletion completion(*posting.run, BankFileKind::ACH);

    ASSERT_TRUE(completion.prepare());
    ASSERT_TRUE(completion.publish(PrintACH));

    EXPECT_EQ(completion.bankFile(), posting.exportFolder() / "ACH.TXT");
    const std::string bankFile = readBytes(completion.bankFile());
    EXPECT_EQ(bankFile, readBytes(fixture("ach_expected.txt")));
    for (const std::string& line : linesOf(bankFile))
        EXPECT_EQ(line.size(), 94u) << line;
    // Six entries and four header and control records fill one block exactly, so ten rows are kept
    // and none is a filler.
    EXPECT_EQ(keptLines().size(), 10u);
    EXPECT_EQ(RunEndCompany::permissionsOf(completion.bankFile()), 0660u);
}

TEST_F(NachaCompletionTest, PrintsTheCompletedFileWithThePrinterItIsHandedAndLogsAFailedPrint)
{
    eftRun();
    BankFileCompletion completion(*posting.run, BankFileKind::EFT);
    ASSERT_TRUE(completion.prepare());

    std::string printedBytes;
    const PostingStepResult published = completion.publish([&](data::Session&, const fs::path& file) {
        EXPECT_EQ(file, post3);
        // The bytes are taken inside the callback because publish deletes the work file before it
        // returns.
        printedBytes = readBytes(file);
        return PostingStepResult{5, "Access denied"};
    });

    EXPECT_EQ(printedBytes, readBytes(fixture("eft_expected.txt"))) << "the printer reads the completed file";
    EXPECT_EQ(published.code, 5);
    // The printer's code is passed on unchanged and its text gets a prefix naming the step; the
    // run log gets the step and the code without the detail.
    EXPECT_EQ(published.text, "PrintACH Error5: Access denied");
    // The first fifteen characters of a log line are skipped, so only the message is compared.
    EXPECT_EQ(posting.runLog().back().substr(15), "PrintACH Error5");
    // The run is committed: the bank keeps its file and the work files go all the same.
    EXPECT_EQ(readBytes(completion.bankFile()), readBytes(fixture("eft_expected.txt")));
    for (const fs::path& file : {post1, post2, post3})
        EXPECT_FALSE(fs::exists(file)) << file;
}

TEST_F(NachaCompletionTest, AnUncommittedRunLeavesTheBankNoFileAndKeepsNoLines)
{
    eftRun();
    // Opens a transaction over PLDDEP, so that the rollback below takes back the lines prepare has
    // added.
    ASSERT_EQ(posting.session().logout(5, {&data::PLDDEP::def()}), 0);
    {
        BankFileCompletion completion(*posting.run, BankFileKind::EFT);
        ASSERT_TRUE(completion.prepare());
        // The completion goes out of scope after the rollback without a publish, and nothing may
        // be left in the export folder by then.
        ASSERT_EQ(posting.session().rollback(), 0);
    }

    EXPECT_TRUE(testsupport::entriesOf(posting.exportFolder()).empty());
    EXPECT_TRUE(keptLines().empty());
    ASSERT_TRUE(RemoveBankWorkFiles(*posting.run));
    for (const fs::path& file : {post1, post2, post3})
        EXPECT_FALSE(fs::exists(file)) << file;
    EXPECT_FALSE(fs::exists(post1.parent_path())) << "the run's work folder goes with them";
}

TEST_F(NachaCompletionTest, AMissingWorkFileStopsTheRunBeforeItsCommit)
{
    // No run setup was called, so the second work file doesn't exist and prepare fails on it with
    // code 2.
    BankFileCompletion completion(*posting.run, BankFileKind::EFT);

    const PostingStepResult prepared = completion.prepare();

    EXPECT_EQ(prepared.code, 2);
    EXPECT_EQ(posting.runLog().back().substr(15), "EFT - Post2 Write Error2, RollbackCommit27");
    EXPECT_TRUE(keptLines().empty());
    // After a failed prepare, publish reports success and does nothing, so it neither prints nor
    // creates a bank file.
    ASSERT_TRUE(completion.publish(PrintACH)); // nothing to publish
    EXPECT_TRUE(testsupport::entriesOf(posting.exportFolder()).empty());
}

TEST_F(NachaCompletionTest, AMissingExportFolderStopsTheRunBeforeItsCommit)
{
    achRun();
    // The second work file is in place, so the copy can fail only at its destination. The error
    // shows that prepare already reaches into the export folder, which brings a bad folder to
    // light while the run can still be rolled back.
    posting.run->ACHFolder = (posting.exportFolder() / "missing").string();
    BankFileCompletion completion(*posting.run, BankFileKind::ACH);

    const PostingStepResult prepared = completion.prepare();

    EXPECT_EQ(prepared.code, 3);
    EXPECT_EQ(posting.runLog().back().substr(15),
              "ACH: Post2 Copy Error3, from " + post2.string() + " to " +
                  (posting.exportFolder() / "missing" / "ACH.TXT").string() + " - RollbackCommit20");
}

TEST_F(NachaCompletionTest, TotalsThatDoNotFitTheRecordsLeaveTheWorkFileAsItWas)
{
    eftRun();
    // In cents this is 1234567890100, thirteen digits for a field of twelve.
    posting.run->ACHTotalCredit = dec("12345678901.00");
    BankFileCompletion completion(*posting.run, BankFileKind::EFT);

    const PostingStepResult prepared = completion.prepare();

    EXPECT_EQ(prepared.code, 120);
    EXPECT_NE(prepared.text.find("12345678901.00"), std::string::npos) << prepared.text;
    EXPECT_EQ(posting.runLog().back().substr(15), "EFT - Post2 Write Error120, RollbackCommit27");
    // The totals have to be checked before the first record is appended; a later check would leave
    // a partly completed work file behind.
    EXPECT_EQ(readBytes(post2), readBytes(fixture("eft_post2.txt")));
}

} // namespace
} // namespace corlane::cormisc::testing
