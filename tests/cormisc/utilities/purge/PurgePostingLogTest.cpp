// The posting log purge: rows up to the cut-off go but for instant-check rows; each posting's PDF
// leaves its archive for the chosen folder under a readable name, dated like its row, only once
// the purge has committed, and an emptied archive goes; Undo and failures leave the rows, the
// archives and the folder as they were; the extracted PDFs are told about and their folder opened.

#include "cormisc/utilities/purge/PurgeCompany.h"

#include "cordata/FaultInjector.h"
#include "cormisc/posting/engine/PostingPdfNames.h"
#include "cormisc/utilities/purge/PurgeFileSteps.h"
#include "cormisc/utilities/purge/PurgeHistory.h"
#include "cormisc/utilities/purge/PurgeImportLines.h"
#include "cormisc/utilities/purge/PurgePostingLog.h"
#include "framework/ScriptedDesktopOpener.h"
#include "framework/kits/ZipArchive.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace purge_posting_log_test {

namespace fs = std::filesystem;

// The name is built from the row's text and confirmation number alone, so the rules are checked on
// plain strings without a company or an archive.
TEST(PurgePostingLogTest, AReadablePdfNameComesFromTheClosingLineOrTheAbandonedPosting)
{
    // The leading number and the text from "Completed" on fall away, and characters such as
    // slashes, colons, asterisks and quotes are dropped, not replaced: "0003  G/L: Journal\Entry*
    // Posting Completed" with 5 gives "GL JournalEntry Posting 5". When nothing of the text is
    // left, as with "../..", the name is the confirmation number alone.
    const struct {
        const char* text;
        const char* confirmation;
        const char* name;
    } cases[] = {
        {"0012  A/P Invoice Posting Completed", "123456789", "AP Invoice Posting 123456789"},
        {"Abandoned Posting", "000000042", "Abandoned Posting 000000042"},
        {"0003  G/L: Journal\\Entry* Posting Completed", "5", "GL JournalEntry Posting 5"},
        {"0101  Payroll \"Check\" <Run>|2 Completed with warnings", "77", "Payroll Check Run2 77"},
        {"0004  ../.. Completed", "9", "9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(postingPdfReadableName(c.text, c.confirmation), c.name) << c.text;
    // A posting's closing line counts, and so does "Abandoned Posting" when it is the whole text;
    // the same words with more behind them do not, nor does the audit row of another purge.
    EXPECT_TRUE(postingRowHasPdf("0012  A/P Invoice Posting Completed"));
    EXPECT_TRUE(postingRowHasPdf("Abandoned Posting"));
    EXPECT_FALSE(postingRowHasPdf("Abandoned Posting of batch 3"));
    EXPECT_FALSE(postingRowHasPdf("Purged Activity Log Entries"));
}

// One posting log row of the fixture. A blank confirmation stands for a row that never had a PDF,
// and a time of 0 goes with it in row 5.
struct LogRow {
    std::int32_t id;
    const char* type;
    const char* text;
    const char* confirmation;
    Date date;
    Time time;
};

// With a cut-off of 1/31/27: 1, 3 and 150 go with their PDFs, 5 goes without one; 2 is an
// instant-check row and 4 is of February. 1-5 share the archive PLG000000.tps, 150 has
// PLG000001.tps to itself.
const LogRow logRows[] = {
    {1, "A", "0012  A/P Invoice Posting Completed", "123456789", makeDate(1, 10, 2027), makeTime(10, 30, 0)},
    {2, "C", "0002  Instant Check Completed", "111111111", makeDate(1, 11, 2027), makeTime(9, 0, 0)},
    {3, "P", "Abandoned Posting", "222222222", makeDate(1, 12, 2027), makeTime(14, 5, 0)},
    {4, "P", "0004  Payroll Posting Completed", "333333333", makeDate(2, 5, 2027), makeTime(8, 0, 0)},
    {5, "G", "Purged Activity Log Entries for dates through 12/31/26.", "", makeDate(1, 5, 2027), 0},
    {150, "R", "0009  A/R Receipt Posting Completed", "444444444", makeDate(1, 20, 2027), makeTime(16, 45, 0)},
};

// A company whose log, archives and PDF folder are filled from logRows, with readers that turn
// each of them into plain values, so a test can compare the state before and after a purge.
class PostingLogPurgeCompany : public PurgeCompany {
public:
    // The PDF folder is made empty first, so whatever folderFiles() lists later was put there by
    // the purge or by the test itself.
    PostingLogPurgeCompany()
    {
        fs::create_directories(pdfFolder());
        for (const LogRow& row : logRows) {
            add<data::POSTLOG>([&](data::POSTLOG::Record& log) {
                log.RecordID = row.id;
                log.Type = row.type;
                log.Error = row.text;
                log.ConfirmationNo = row.confirmation;
                log.Date = row.date;
                log.Time = row.time;
            });
            // Row 5 has no confirmation and row 2 is of type C, so neither gets a PDF, though row
            // 2 has a number and a closing line. PLG000000.tps therefore starts with three
            // members: those of rows 1, 3 and 4.
            if (std::string(row.confirmation).empty() || std::string(row.type) == "C")
                continue;
            // The archive is opened for update and closed again for each row, so that the next row
            // of the same archive adds to it; the first open for a name has to create the file.
            kits::ZipArchive zip;
            EXPECT_EQ(zip.open(dataFolder() / plgArchiveName(row.id), kits::ZipOpenMode::Update), 0);
            EXPECT_EQ(zip.addBytes(std::string(row.confirmation) + ".pdf", pdfBytes(row.confirmation)), 0);
            EXPECT_EQ(zip.close(), 0);
        }
    }

    fs::path pdfFolder() const { return company.folders().data.parent_path() / "Reports"; }

    // The confirmation number is part of the content, so a PDF placed under another posting's name
    // would show in a comparison of the bytes.
    static std::string pdfBytes(const std::string& confirmation) { return "%PDF-1.4 posting " + confirmation + "\n%%EOF\n"; }

    // A set is returned because a directory is walked in no fixed order. Folders are listed as
    // well as files.
    std::set<std::string> folderFiles() const
    {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(pdfFolder()))
            names.insert(entry.path().filename().string());
        return names;
    }

    // An archive that can't be opened gives "(none)", which keeps a missing archive apart from one
    // that is there without members.
    std::vector<std::string> members(const char* archive)
    {
        std::vector<std::string> names;
        kits::ZipArchive zip;
        if (zip.open(dataFolder() / archive, kits::ZipOpenMode::Read) != 0)
            return {"(none)"};
        std::vector<kits::ZipMember> list;
        zip.members(list);
        for (const kits::ZipMember& member : list)
            names.push_back(member.name);
        return names;
    }

    // Only rows starting with "Purged Posting Log" are passed over. Row 5 starts with "Purged
    // Activity Log", so it would still be listed if the purge had left it.
    std::vector<std::int32_t> logIds()
    {
        std::vector<std::int32_t> ids;
        data::Table<data::POSTLOG>& log = session().access<data::POSTLOG>();
        log.setStored();
        while (log.tryNext() == 0)
            if (!log.rec().Error.clip().starts_with("Purged Posting Log"))
                ids.push_back(log.rec().RecordID); // the purge's own audit row left out
        return ids;
    }

    // The staging folder stands as long as a committed purge still has PDFs to place, so it must
    // be gone after a finished, undone or failed purge and present after a blocked one.
    bool stagingLeft() const { return fs::exists(company.folders().data / "PurgeStaging"); }

    fs::path importFile() const { return company.folders().data / "Import.txt"; }
    // The work file IMPORT as it stands; "(none)" when there is none.
    std::string importText() const
    {
        if (!fs::exists(importFile()))
            return "(none)";
        // Binary mode keeps the carriage returns, which the tests compare byte for byte.
        std::ifstream in(importFile(), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // The temporary stream replaces any earlier content and closes at the end of the statement, so
    // the purge finds the whole text on disk.
    void writeImport(const std::string& text) const { std::ofstream(importFile(), std::ios::binary) << text; }
};

PurgeSettings postingLogSettings(const PostingLogPurgeCompany& company)
{
    PurgeSettings settings;
    settings.fileToPurge = "Posting Log";
    settings.dateTo = makeDate(1, 31, 2027);
    settings.pdfFolder = company.pdfFolder().string();
    return settings;
}

// The file's modification time as local time to the minute, in a form that can be held against a
// log row's date and time. A file that can't be read gives "missing", so the comparison fails with
// a clear text.
std::string localStamp(const fs::path& file)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0)
        return "missing";
    std::tm parts{};
    localtime_r(&status.st_mtime, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M", &parts);
    return text;
}

TEST(PurgePostingLogTest, ThePdfsOfThePurgedPostingsArePlacedDatedAndTakenOutOfTheirArchives)
{
    PostingLogPurgeCompany company;
    // A line already in the work file shows that the purge adds behind it and does not start the
    // file anew.
    company.writeImport("7\r\n");
    PurgeSettings settings = postingLogSettings(company);
    // The scripted opener records what it is asked to open, so the test can check the folder
    // without a desktop.
    fw::ScriptedDesktopOpener desktop;
    PurgeHistoryRun run(company.session());
    run.setDesktop(&desktop);
    // Three postings are reported, rows 1, 3 and 150: row 5 is purged too but has no PDF, and row
    // 2 stays.
    company.messages()
        .expect("remove records", "&Yes")
        .expect("Posting Log Detail Purge has been completed.", "&OK")
        .expect("PDF Versions of the posting reports for 3 postings |have been written to " +
                    company.pdfFolder().string() + ". |",
                1);
    const std::optional<PurgeOutcome> outcome = run.proceed(settings);
    // The outcome is empty when the run stops before purging, and reading an empty optional is
    // undefined, so the test has to end here in that case.
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(*outcome, PurgeOutcome::Committed);
    // Nothing may remain of the script: a message that was expected but not shown would be left
    // over.
    EXPECT_EQ(company.messages().remaining(), 0u);
    EXPECT_EQ(company.logIds(), (std::vector<std::int32_t>{2, 4}));
    EXPECT_EQ(company.folderFiles(), (std::set<std::string>{"AP Invoice Posting 123456789.pdf",
                                                            "Abandoned Posting 222222222.pdf",
                                                            "AR Receipt Posting 444444444.pdf"}));
    std::ifstream placed(company.pdfFolder() / "AP Invoice Posting 123456789.pdf", std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(placed)), std::istreambuf_iterator<char>()),
              PostingLogPurgeCompany::pdfBytes("123456789"));
    // Row 1 is of 1/10/27 at 10:30, and its PDF bears that moment and not the time of the purge.
    EXPECT_EQ(localStamp(company.pdfFolder() / "AP Invoice Posting 123456789.pdf"), "01/10/2027 10:30");
    EXPECT_EQ(localStamp(company.pdfFolder() / "AR Receipt Posting 444444444.pdf"), "01/20/2027 16:45");
    // The archive still holding February's PDF stays; the emptied one is gone.
    EXPECT_EQ(company.members("PLG000000.tps"), (std::vector<std::string>{"333333333.pdf"}));
    EXPECT_FALSE(fs::exists(company.dataFolder() / "PLG000001.tps"));
    EXPECT_FALSE(company.stagingLeft());
    // Every row read up to the cut-off, in date order and the instant check 2 with them, is a
    // line of the work file after the lines it held.
    EXPECT_EQ(company.importText(), "7\r\n5\r\n1\r\n2\r\n3\r\n150\r\n");
    // PURGEFILE holds the file work a committed purge still owes, so no row may be left once all
    // of it is done.
    EXPECT_EQ(company.session().access<data::PURGEFILE>().records(), 0);
    EXPECT_EQ(desktop.opened, (std::vector<std::string>{company.pdfFolder().string()}));
    std::vector<std::string> audit = company.auditTexts();
    // Taking the last element of an empty list is undefined, so this check has to stop the test
    // first.
    ASSERT_FALSE(audit.empty());
    EXPECT_EQ(audit.back(), "G: Purged Posting Log Entries for dates through 01/31/27. Posting report PDFs saved in " +
                                company.pdfFolder().string() + ".");
}

TEST(PurgePostingLogTest, UndoOrAFailureLeavesTheRowsTheArchivesAndTheFolderAsTheyWere)
{
    // The faults strike at three points: while log rows are deleted, while the file work is noted,
    // and at the commit itself. The last entry arms nothing; its operation is only a filler, and
    // the blank step is what marks it.
    const struct {
        data::FaultOperation operation;
        const char* table;
        const char* step; // blank: the user answers Undo
    } cases[] = {
        {data::FaultOperation::Delete, "POSTLOG", " Deleting PostLog"},
        {data::FaultOperation::Insert, "PURGEFILE", " Adding PurgeFile"},
        {data::FaultOperation::Commit, "", "Posting Log"},
        {data::FaultOperation::Delete, "", ""},
    };
    // Each case gets a company of its own, so nothing a failed purge leaves can reach the next
    // one.
    for (const auto& c : cases) {
        PostingLogPurgeCompany company;
        const auto before = company.state();
        const auto first = company.members("PLG000000.tps");
        const std::string step = c.step;
        // The completion question comes after the deletes but before the PURGEFILE rows and the
        // commit, so a failing delete never reaches it. The Undo case also carries Delete as its
        // operation, which is why the blank step is tested first.
        if (step.empty() || c.operation != data::FaultOperation::Delete)
            company.messages().expect("Posting Log Detail Purge has been completed.", step.empty() ? "&Undo" : "&OK");
        if (!step.empty()) {
            company.messages().answer(1);
            data::armFault({data::FaultAction::Fail, c.operation, c.table, {}, 1});
        }
        PurgePostingLog module;
        UtilityProgress progress;
        PurgeCounters counters;
        // The module is run directly, without PurgeHistoryRun, so the question about removing
        // records is not asked and is not scripted.
        const PurgeOutcome outcome = runPurgeModule(company.session(), postingLogSettings(company), module, progress, counters);
        // Whether the fault struck is asked before disarming, and disarming comes before the
        // checks, since those read the same tables.
        const bool struck = data::faultStruck();
        data::disarmFault();
        if (step.empty()) {
            EXPECT_EQ(outcome, PurgeOutcome::Undone);
        } else {
            // Without this, a purge that failed for some other reason would pass as well.
            EXPECT_TRUE(struck) << step;
            EXPECT_EQ(outcome, PurgeOutcome::Failed) << step;
        }
        EXPECT_EQ(company.state(), before) << step;
        EXPECT_TRUE(company.folderFiles().empty()) << step;
        EXPECT_EQ(company.members("PLG000000.tps"), first) << step;
        EXPECT_EQ(company.members("PLG000001.tps"), (std::vector<std::string>{"444444444.pdf"})) << step;
        EXPECT_FALSE(company.stagingLeft()) << step;
        EXPECT_EQ(company.importText(), "(none)") << step;
        // PDFs are placed only after the commit, so none may be counted here.
        EXPECT_EQ(module.placed(), 0u);
    }
}

// The work file's lines a committed purge owes, in every state a stop can leave them: not yet
// given their place, given it, written with their rows still there, written in part, and a later
// purge's lines waiting behind an earlier purge's.
TEST(PurgePostingLogTest, TheWorkFileGetsEachOwedLineOnceWhereverAStopLeftIt)
{
    // One owed line. The base is the byte offset at which the whole block of its purge begins, the
    // same for each line of that purge; -1 means no place has been given yet.
    struct OwedLine {
        const char* id;
        std::int32_t base;
    };
    const struct {
        const char* name;
        const char* file; // null: no file
        std::vector<OwedLine> owed;
        const char* after;
    } cases[] = {
        {"not yet placed", "9\r\n", {{"12", -1}, {"13", -1}}, "9\r\n12\r\n13\r\n"},
        {"no file yet", nullptr, {{"12", -1}, {"13", -1}}, "12\r\n13\r\n"},
        {"placed, not written", "9\r\n", {{"12", 3}, {"13", 3}}, "9\r\n12\r\n13\r\n"},
        {"written, rows left", "9\r\n12\r\n13\r\n", {{"12", 3}, {"13", 3}}, "9\r\n12\r\n13\r\n"},
        {"written in part", "9\r\n12\r", {{"12", 3}, {"13", 3}}, "9\r\n12\r\n13\r\n"},
        {"a later purge behind", "9\r\n12\r\n", {{"12", 3}, {"13", 3}, {"20", -1}},
         "9\r\n12\r\n13\r\n20\r\n"},
    };
    for (const auto& c : cases) {
        PostingLogPurgeCompany company;
        if (c.file != nullptr)
            company.writeImport(c.file);
        // The rows are added in the order their lines must have in the file.
        for (const OwedLine& line : c.owed)
            company.add<data::PURGEFILE>([&](data::PURGEFILE::Record& step) {
                step.Kind = "L";
                step.Member = line.id;
                step.ImportBase = line.base;
            });
        EXPECT_TRUE(finishImportLines(company.session()).empty()) << c.name;
        EXPECT_EQ(company.importText(), c.after) << c.name;
        EXPECT_EQ(company.session().access<data::PURGEFILE>().records(), 0) << c.name;
        // Done again, nothing changes.
        EXPECT_TRUE(finishPurgeFileSteps(company.session()).empty()) << c.name;
        EXPECT_EQ(company.importText(), c.after) << c.name;
    }
}

TEST(PurgePostingLogTest, APdfThatCannotBePutInPlaceKeepsEveryMemberAndIsFinishedByTheNextOpening)
{
    PostingLogPurgeCompany company;
    PurgeSettings settings = postingLogSettings(company);
    // A folder of the PDF's name stands in the way of the first PDF.
    const fs::path blocker = company.pdfFolder() / "AP Invoice Posting 123456789.pdf";
    // A directory with exactly the PDF's name keeps a file from being put there, while the other
    // two PDFs can still be placed.
    fs::create_directories(blocker);
    company.messages().expect("Posting Log Detail Purge has been completed.", "&OK");
    PurgePostingLog module;
    UtilityProgress progress;
    PurgeCounters counters;
    // The outcome is still Committed, because placing the PDFs comes after the commit and can't
    // take it back.
    EXPECT_EQ(runPurgeModule(company.session(), settings, module, progress, counters), PurgeOutcome::Committed);
    // The purge committed: the rows are gone; no member leaves its archive while a PDF waits.
    EXPECT_EQ(company.logIds(), (std::vector<std::int32_t>{2, 4}));
    EXPECT_EQ(module.placed(), 2u);
    EXPECT_EQ(company.members("PLG000000.tps"), (std::vector<std::string>{"123456789.pdf", "222222222.pdf", "333333333.pdf"}));
    // The PDF of row 150 is already in the folder, yet its archive is untouched: members leave
    // only once every PDF of the purge is in place.
    EXPECT_EQ(company.members("PLG000001.tps"), (std::vector<std::string>{"444444444.pdf"}));
    EXPECT_TRUE(company.stagingLeft());
    // This removes a directory only when it is empty, so it would also throw if the purge had put
    // something inside.
    fs::remove(blocker);
    // Only the session is passed, so the work is finished from what the purge left behind, without
    // its module or settings.
    EXPECT_TRUE(finishPurgeFileSteps(company.session()).empty());
    EXPECT_EQ(company.folderFiles().size(), 3u);
    // The path that was a folder before now names the PDF itself.
    EXPECT_TRUE(fs::is_regular_file(blocker));
    EXPECT_EQ(company.members("PLG000000.tps"), (std::vector<std::string>{"333333333.pdf"}));
    EXPECT_FALSE(fs::exists(company.dataFolder() / "PLG000001.tps"));
    EXPECT_FALSE(company.stagingLeft());
    EXPECT_EQ(company.session().access<data::PURGEFILE>().records(), 0);
}

TEST(PurgePostingLogTest, AMissingFolderIsMadeWhenTheUserAgreesOrStopsThePurge)
{
    // The folder is settled before the question about removing records. An existing one is not
    // asked about, a refusal ends the run with no further message, and "New/Level/Reports" needs
    // its missing parents made too.
    const struct {
        const char* name;
        const char* folder; // under the PDF folder's parent
        const char* answer; // to "Confirm Folder Creation"; blank: not asked
        bool made;
        const char* next; // the message that follows
    } cases[] = {
        {"existing", "Reports", "", true, "remove records"},
        {"declined", "New/Level/Reports", "&No", false, ""},
        {"made", "New/Level/Reports", "&Yes", true, "remove records"},
        {"impossible", "blocker/Reports", "&Yes", false, "Unable to create directory.  (Error #-1)"},
    };
    for (const auto& c : cases) {
        PostingLogPurgeCompany company;
        const fs::path parent = company.pdfFolder().parent_path();
        // A plain file in the path makes "blocker/Reports" impossible to create, which brings up
        // the error message.
        std::ofstream(parent / "blocker") << "a file where a folder would go";
        PurgeSettings settings = postingLogSettings(company);
        settings.pdfFolder = (parent / c.folder).string();
        const auto before = company.state();
        if (std::string(c.answer).empty()) {
            // The question about removing records is answered with No, so no case goes on to purge
            // and the company state can be compared as a whole.
            company.messages().expect(c.next, "&No");
        } else {
            company.messages().expect("does not exist. Do you wish to create the following folder?", c.answer);
            if (std::string(c.next) == "remove records")
                company.messages().expect(c.next, "&No");
            else if (std::string(c.next).size() > 0)
                company.messages().expect(c.next, 1);
        }
        PurgeHistoryRun run(company.session());
        EXPECT_FALSE(run.proceed(settings).has_value()) << c.name;
        EXPECT_EQ(company.messages().remaining(), 0u) << c.name;
        // In the "made" case the folder stays although the user then declines the purge.
        EXPECT_EQ(fs::is_directory(parent / c.folder), c.made) << c.name;
        EXPECT_EQ(company.state(), before) << c.name;
    }
}

} // namespace purge_posting_log_test
} // namespace corlane::cormisc::testing
