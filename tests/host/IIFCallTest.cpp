// The demonstration company's QuickBooks export through `corlane ... call IMPORTIIF --set
// QBFILENAME=FILE`: the records it lacks are imported unattended with their preferred vendors,
// and the replacement of its posted chart of accounts is refused with nothing changed.

#include "host/CommandLine.h"
#include "host/HostTestProgram.h"
#include "support/KillHarness.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace corlane::host {
namespace iif_call_test {

using testing::HostTestProgram;
using testsupport::differences;
using testsupport::differencesText;
using testsupport::dumpRows;

// Runs the built corlane program as a separate process on a demonstration company and judges it by
// its exit code, its output and the rows it leaves. The usual path is to dump the tables with
// corlane_rows, run the import, dump again and compare the two dumps. The kill tests hand the same
// steps to killAndReopen, which also runs a second call to show that the company still opens.
// HostTestProgram makes the company and keeps it open in the test process meanwhile. Arguments
// given with --answer take the place of a user, so their number and order have to follow the
// questions the import asks.
const testsupport::Programs& iifPrograms()
{
    // Built at the first call and kept until the process ends, so the returned reference stays
    // valid. CORLANE_BUILD_DIR has to be defined as a string when this is compiled.
    static const testsupport::Programs both{std::string(CORLANE_BUILD_DIR) + "/host/corlane",
                                            std::string(CORLANE_BUILD_DIR) + "/cordata/corlane_rows"};
    return both;
}

// Splits one table's part of the comparison at its line feeds and keeps the lines that begin with
// "+ ". Of "- a", "+ b" and "+ c", each ended by a line feed, it returns "+ b" and "+ c". A last
// line without a line feed is dropped.
std::vector<std::string> addedLines(const std::map<std::string, std::string>& changed, const std::string& table)
{
    std::vector<std::string> lines;
    // A table without differences has no entry in the map, and that gives an empty list, not an
    // error.
    const auto found = changed.find(table);
    if (found == changed.end())
        return lines;
    std::string line;
    for (const char c : found->second) {
        if (c != '\n') {
            line += c;
            continue;
        }
        if (line.starts_with("+ "))
            lines.push_back(line);
        // Cleared for dropped lines as well, or a "- " line would run into the line after it.
        line.clear();
    }
    return lines;
}

// Counts the lines that hold the text, not how often it occurs. Callers put bars around a value to
// match a whole column, so "|CLEANUP|" does not match a longer item id.
std::size_t linesWith(const std::vector<std::string>& lines, const std::string& part)
{
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [&part](const std::string& l) { return l.find(part) != std::string::npos; }));
}

TEST(IIFCallTest, TheRecordsAreImportedAndThePostedChartIsNotReplaced)
{
    HostTestProgram company;
    testsupport::TempFolder work;
    // A failed dump would make the later comparison meaningless, so its exit code is asserted
    // before anything else runs.
    const testsupport::Dump before = dumpRows(iifPrograms(), company.dataFolder(), work.path() / "before");
    ASSERT_EQ(before.run.exitCode, 0) << before.run.output;
    // The export is read from the company's own Import folder, which comes with the demonstration
    // company.
    const std::string file = (company.dataFolder() / "Import" / "Company.iif").string();
    // New numbers, the end message, Yes to replacing the chart, the refusal.
    const testsupport::ProgramRun run = testsupport::runProgram(
        {iifPrograms().corlane.string(), "--data", company.dataFolder().string(), "--user", "DEM", "call", "IMPORTIIF",
         "--set", "QBFILENAME=" + file, "--answer", "1", "--answer", "1", "--answer", "1", "--answer", "1"},
        {"QT_QPA_PLATFORM=offscreen"});
    // The records are saved for good before the chart is refused: the call's status tells a
    // script so, and its last line names what was saved and what failed.
    EXPECT_EQ(run.exitCode, ExitPartlySaved) << run.output;
    EXPECT_NE(run.output.find("corlane: IMPORTIIF saved the records "), std::string::npos) << run.output;
    // The text begins at the comma because the counts printed before it are checked separately
    // below.
    EXPECT_NE(run.output.find(", then failed: Accounts Not Imported: The chart of accounts cannot be replaced"),
              std::string::npos)
        << run.output;
    // The figures belong together: 1 customer, 2 vendors, 1 employee and 3 items are the 7 records
    // of the preview, and the 21 accounts are counted apart from them. The bars are part of the
    // printed text.
    for (const char* printed :
         {"Preview: 7 Records, 21 Records of accounts",
          "Records imported: 1 Customer Record|2 Vendor Records|1 Employee Record|3 Inventory Items|",
          "The chart of accounts cannot be replaced: the company has general-ledger postings."})
        EXPECT_NE(run.output.find(printed), std::string::npos) << printed << "\n" << run.output;

    const testsupport::Dump after = dumpRows(iifPrograms(), company.dataFolder(), work.path() / "after");
    ASSERT_EQ(after.run.exitCode, 0) << after.run.output;
    const auto changed = differences(before.rows, after.rows, testsupport::killedRunLogAndStation());
    const std::vector<std::string> customers = addedLines(changed, "ARCUST");
    // A table that gains columns lists every row again: the new rows are counted by their names.
    EXPECT_EQ(linesWith(customers, "|Ridge Homes|"), 1u) << differencesText(changed);
    EXPECT_EQ(linesWith(customers, "Lot 4"), 0u) << "a job of a customer is no customer";
    EXPECT_EQ(linesWith(addedLines(changed, "APVENDOR"), "|Illini Tool Rental|"), 1u) << differencesText(changed);
    EXPECT_EQ(linesWith(addedLines(changed, "PREMP"), "|Maria L. Santos|"), 1u);
    const std::vector<std::string> itemVendors = addedLines(changed, "INVENDOR");
    // This link is checked down to its vendor, 61, and the 1 after it.
    EXPECT_EQ(linesWith(itemVendors, "|ANCHOR-BOLT-12|61|1|"), 1u) << differencesText(changed);
    // The vendor's number is left open here, because that vendor is itself created during this
    // run.
    EXPECT_EQ(linesWith(itemVendors, "|DRYWALL-4X8|"), 1u) << "a vendor the same run imported";
    EXPECT_EQ(linesWith(itemVendors, "|CLEANUP|"), 0u) << "an item without a preferred vendor";
    // Stricter than looking for added lines: no entry in the map means that no row of the table
    // was added, removed or changed.
    EXPECT_EQ(changed.count("GLMASTER"), 0u) << differencesText(changed);
    EXPECT_EQ(changed.count("GLBAL"), 0u);
    EXPECT_EQ(changed.count("GLGROUP"), 0u);
}

// Answering No to the replacement of the chart leaves every table as it was.
TEST(IIFCallTest, NoToReplacingTheChartLeavesEveryTableAsItWas)
{
    HostTestProgram company;
    testsupport::TempFolder work;
    const std::filesystem::path file = work.path() / "Accounts.iif";
    // The file holds one account and no customers, vendors, employees or items, so the chart is
    // all there is to ask about. Columns are separated by tabs, and the line that begins with an
    // exclamation mark names them.
    std::ofstream(file, std::ios::binary) << "!ACCNT\tNAME\tACCNTTYPE\tACCNUM\r\nACCNT\tNew Checking\tBANK\t1090\r\n";
    const testsupport::Dump before = dumpRows(iifPrograms(), company.dataFolder(), work.path() / "before");
    ASSERT_EQ(before.run.exitCode, 0) << before.run.output;
    // A single answer is given, and its 2 picks No, where the other runs answer 1 throughout.
    const testsupport::ProgramRun run = testsupport::runProgram(
        {iifPrograms().corlane.string(), "--data", company.dataFolder().string(), "--user", "DEM", "call", "IMPORTIIF",
         "--set", "QBFILENAME=" + file.string(), "--answer", "2"},
        {"QT_QPA_PLATFORM=offscreen"});
    // Declining is a normal end of the call, so the status is that of a finished one.
    EXPECT_EQ(run.exitCode, ExitDone) << run.output;
    EXPECT_NE(run.output.find("Preview: 0 Records, 1 Record of accounts"), std::string::npos) << run.output;
    const testsupport::Dump after = dumpRows(iifPrograms(), company.dataFolder(), work.path() / "after");
    ASSERT_EQ(after.run.exitCode, 0) << after.run.output;
    // An empty text means that no compared table differs in a single row.
    EXPECT_EQ(differencesText(differences(before.rows, after.rows, testsupport::killedRunLogAndStation())), "");
}

struct IIFKillCase {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores and
    // must differ between cases.
    const char* name;
    // Where the run is killed, as an operation, a table and a count: "insert:APVENDOR:2" is the
    // second insert into APVENDOR. A commit is named without a count.
    const char* point;
};

// Adds nothing but the parameter. Each case runs as a test of its own and so gets a fresh company.
class KilledIIFImportTest : public ::testing::TestWithParam<IIFKillCase> {};

// Killed while it writes the records, or at their commit: the company reopens as it was.
TEST_P(KilledIIFImportTest, LeavesACompanyThatReopensAsItWas)
{
    HostTestProgram company;
    testsupport::TempFolder work;
    const std::string file = (company.dataFolder() / "Import" / "Company.iif").string();
    // The plan is filled by position, so the order of its values matters. Two answers are given
    // instead of the four of a full run, because the process dies before it asks about the chart.
    const testsupport::KillPlan plan{iifPrograms(),
                                     company.dataFolder(),
                                     work.path(),
                                     {"--data", company.dataFolder().string(), "--user", "DEM", "call", "IMPORTIIF",
                                      "--set", "QBFILENAME=" + file, "--answer", "1", "--answer", "1"},
                                     GetParam().point,
                                     {"--data", company.dataFolder().string(), "--user", "DEM", "call", "EDITACCOUNTNUM", "1000"},
                                     testsupport::killedRunLogAndStation()};
    const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
    ASSERT_EQ(outcome.before.run.exitCode, 0) << outcome.before.run.output;
    // Proves that the point was reached. A point that is never hit would let the run end by
    // itself, without this signal.
    EXPECT_EQ(outcome.killed.signal, SIGKILL) << outcome.killed.output;
    ASSERT_EQ(outcome.after.run.exitCode, 0) << outcome.after.run.output;
    // The second call needs the company to open, so its normal end shows that the kill did not
    // leave the data locked or unusable.
    EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
    EXPECT_EQ(differencesText(outcome.changed), "");
}

// Each point lies at or before the commit, so nothing may remain. The file brings two vendors and
// two vendor links, so the first two cases stop at the last row of their kind, with earlier rows
// already written.
INSTANTIATE_TEST_SUITE_P(Points, KilledIIFImportTest,
                         ::testing::Values(IIFKillCase{"AtTheSecondVendor", "insert:APVENDOR:2"},
                                           IIFKillCase{"AtAPreferredVendorLink", "insert:INVENDOR:2"},
                                           IIFKillCase{"AtTheCommit", "commit:company"}),
                         [](const ::testing::TestParamInfo<IIFKillCase>& caseInfo) { return std::string(caseInfo.param.name); });

// Killed once the records are committed, before the ids are asked: the items are there with
// their preferred-vendor links after the reopen.
TEST(IIFCallTest, KilledAfterItsCommitTheItemsKeepTheirVendorLinks)
{
    HostTestProgram company;
    testsupport::TempFolder work;
    const std::string file = (company.dataFolder() / "Import" / "Company.iif").string();
    // The same plan as in the kill tests above, except that the point is "committed" and not
    // "commit": the records are already saved when the process dies, so they have to be found
    // afterwards.
    const testsupport::KillPlan plan{iifPrograms(),
                                     company.dataFolder(),
                                     work.path(),
                                     {"--data", company.dataFolder().string(), "--user", "DEM", "call", "IMPORTIIF",
                                      "--set", "QBFILENAME=" + file, "--answer", "1", "--answer", "1"},
                                     "committed:company",
                                     {"--data", company.dataFolder().string(), "--user", "DEM", "call", "EDITACCOUNTNUM", "1000"},
                                     testsupport::killedRunLogAndStation()};
    const testsupport::KillOutcome outcome = testsupport::killAndReopen(plan);
    EXPECT_EQ(outcome.killed.signal, SIGKILL) << outcome.killed.output;
    EXPECT_EQ(outcome.reopened.exitCode, ExitDone) << outcome.reopened.output;
    const std::vector<std::string> items = addedLines(outcome.changed, "INMASTER");
    const std::vector<std::string> itemVendors = addedLines(outcome.changed, "INVENDOR");
    // The file's third item, CLEANUP, is left out because it has no preferred vendor and so no
    // link to look for.
    for (const char* item : {"|ANCHOR-BOLT-12|", "|DRYWALL-4X8|"}) {
        EXPECT_EQ(linesWith(items, item), 1u) << item << differencesText(outcome.changed);
        // Item and link have to be there together. An item without its link would mean that the
        // two were not saved in one commit.
        EXPECT_EQ(linesWith(itemVendors, item), 1u) << item << differencesText(outcome.changed);
    }
}

// A write the store refuses at the first, a middle or the last record, or at a vendor link:
// nothing is imported, the call ends unfinished and every table is as it was.
TEST(IIFCallTest, AFailedWriteAnywhereLeavesEveryTableAsItWas)
{
    // The second vendor and the third item are the last of their kind in the file, so these faults
    // come after other rows were already written and have to be undone.
    for (const char* fault : {"insert:ARCUST:1", "insert:APVENDOR:2", "insert:INMASTER:3", "insert:INVENDOR:1"}) {
        // A new company and work folder for each fault keep the dumps apart and stop one fault's
        // leftovers from blurring the next result.
        HostTestProgram company;
        testsupport::TempFolder work;
        const std::string file = (company.dataFolder() / "Import" / "Company.iif").string();
        const testsupport::Dump before = dumpRows(iifPrograms(), company.dataFolder(), work.path() / "before");
        ASSERT_EQ(before.run.exitCode, 0) << before.run.output;
        // The fault travels in the environment given to the started program. All four answers of a
        // full run are supplied, though the run is expected to stop early.
        const testsupport::ProgramRun run = testsupport::runProgram(
            {iifPrograms().corlane.string(), "--data", company.dataFolder().string(), "--user", "DEM", "call",
             "IMPORTIIF", "--set", "QBFILENAME=" + file, "--answer", "1", "--answer", "1", "--answer", "1",
             "--answer", "1"},
            {"CORLANE_TEST_FAULT=" + std::string(fault), "QT_QPA_PLATFORM=offscreen"});
        // No signal means that the program met the failed write and ended by itself, and did not
        // crash on it.
        EXPECT_EQ(run.signal, 0) << fault << run.output;
        EXPECT_EQ(run.exitCode, ExitNotFinished) << fault << run.output;
        EXPECT_NE(run.output.find("Nothing was imported."), std::string::npos) << fault << run.output;
        const testsupport::Dump after = dumpRows(iifPrograms(), company.dataFolder(), work.path() / "after");
        ASSERT_EQ(after.run.exitCode, 0) << after.run.output;
        // The output only claims that nothing was imported. The two dumps are what prove it.
        EXPECT_EQ(differencesText(differences(before.rows, after.rows, testsupport::killedRunLogAndStation())), "")
            << fault;
    }
}

} // namespace iif_call_test
} // namespace corlane::host
