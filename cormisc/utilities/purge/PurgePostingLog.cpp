/*
 * Purges the posting log up to a cut-off date and carries the PDF reports of the removed rows out
 * of their zip archives into a chosen folder. The total step copies the settings and empties the
 * lists, so it has to run before the work step. Work gathers the row ids, stages each PDF and
 * deletes the rows. The list of staged PDFs is then turned into PURGEFILE rows, and when the run
 * has ended the same list is checked against the disk to count the PDFs in place.
 */
#include "cormisc/utilities/purge/PurgePostingLog.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/PURGEFILE.h"
#include "cormisc/posting/engine/PostingPdfNames.h"
#include "cormisc/utilities/purge/PurgeFileSteps.h"
#include "cormisc/utilities/purge/PurgeImportLines.h"
#include "cormisc/utilities/purge/PurgePhrases.h"
#include "framework/kits/ZipArchive.h"
#include "runtime/Strings.h"

#include <system_error>

namespace corlane::cormisc {

namespace fs = std::filesystem;

namespace {

fs::path postingLogDataFolder(data::Session& session)
{
    return fs::path(clip(session.globals().DATAPATH.str()));
}

bool addPostingFileStep(PurgeRun& run, const char* kind, const std::string& final, const std::string& staged,
                        const std::string& member, Date date, Time time)
{
    data::Table<data::PURGEFILE>& steps = run.session.access<data::PURGEFILE>();
    // Clearing and priming come before the assignments, because a clear after them would wipe the
    // values just set.
    steps.clear();
    if (steps.tryPrimeAutoInc() != 0)
        return run.failed(" Adding PurgeFile", final);
    steps.rec().Kind = kind;
    steps.rec().FinalFile = final;
    steps.rec().StagedFile = staged;
    steps.rec().Member = member;
    steps.rec().FileDate = date;
    steps.rec().FileTime = time;
    // These two stamp when the step was recorded; FileDate and FileTime above belong to the file
    // itself.
    steps.rec().Date = run.session.context().today();
    steps.rec().Time = run.session.context().clock();
    if (steps.tryInsert() != 0)
        return run.failed(" Adding PurgeFile", final);
    return true;
}

} // namespace

std::string extractedPdfsText(std::size_t count, const std::string& folder)
{
    return "PDF Versions of the posting reports for " + std::to_string(count) + " postings |" +
           "have been written to " + clip(folder) + ". |" + "It would be wise to move these reports to CD, DVD or|" +
           "other removable media for safe archival storage.|" + "File Explorer will now be opened to the appropriate|" +
           "folder.";
}

std::vector<const data::TableDef*> PurgePostingLog::tables() const
{
    return {&data::POSTLOG::def()};
}

// Resets what an earlier run on this object may have left, so old PDFs are not recorded twice. The
// count covers the whole log, while work stops at the cut-off: with 500 rows of which 120 are in
// range, 121 are read at most.
std::int64_t PurgePostingLog::total(PurgeRun& run)
{
    settings_ = run.settings;
    extracted_.clear();
    readRows_.clear();
    placed_ = 0;
    return run.startCounters(run.session.access<data::POSTLOG>().records());
}

// Works on the POSTLOG record that work has just fetched, and needs staging_ to be set. False
// means only that nothing was staged; work ignores the result and removes the row either way.
bool PurgePostingLog::extract(PurgeRun& run, std::int32_t row)
{
    const data::POSTLOG::Record& log = run.session.rec<data::POSTLOG>();
    const std::string confirmation = clip(log.ConfirmationNo.str());
    const fs::path archive = postingLogDataFolder(run.session) / plgArchiveName(row);
    const std::string member = confirmation + ".pdf";
    // A subfolder per record id keeps equal member names apart: rows 41 and 42 stage into folders
    // 41 and 42.
    const fs::path folder = staging_->folder() / std::to_string(row);
    std::error_code error;
    fs::create_directories(folder, error);
    kits::ZipArchive zip;
    // A posting whose archive or member is missing has nothing to extract; its row goes all the same.
    if (confirmation.empty() || !fs::exists(archive, error) || zip.open(archive, kits::ZipOpenMode::Read) != 0 ||
        zip.extract(member, folder) != 0 || !fs::exists(folder / member, error))
        return false;
    std::string readable = postingPdfReadableName(log.Error.str(), confirmation);
    if (readable.empty())
        readable = confirmation;
    // Date and time are copied now because the row is deleted before recordFileWork needs them.
    extracted_.push_back({folder / member, fs::path(clip(settings_.pdfFolder)) / (readable + ".pdf"), archive, member,
                          log.Date, log.Time});
    return true;
}

bool PurgePostingLog::work(PurgeRun& run)
{
    run.counters.processDescription = "Removing PostLog Entries";
    const std::string pdfFolder = clip(settings_.pdfFolder);
    std::error_code error;
    // Tested before any row is touched, so a missing folder ends the run with the log unchanged.
    if (!fs::is_directory(pdfFolder, error))
        return run.failed(" Opening the PDF folder", "The folder " + pdfFolder + " does not exist.");
    // Held in a member because the staged copies must outlive this method; ended lets go of them.
    staging_ = std::make_unique<PurgeStagingRun>(postingLogDataFolder(run.session));
    if (staging_->folder().empty())
        return run.failed(" Staging the posting reports", "The folder PurgeStaging cannot be made.");
    data::Table<data::POSTLOG>& log = run.session.access<data::POSTLOG>();
    // The ids are collected first, since the fetches and removals below use the same table object
    // and would disturb the walk.
    std::vector<std::int32_t> rows;
    log.clear();
    log.setFirst(data::POSTLOG::KeyDate);
    while (log.tryNext() == 0) {
        run.read();
        // A row dated on the cut-off day itself is still taken; the first later one ends the loop.
        if (log.rec().Date > settings_.dateTo)
            break; // the rows come in date order
        rows.push_back(log.rec().RecordID);
    }
    readRows_ = rows; // every row read up to the cut-off, the instant checks too, goes to IMPORT
    for (const std::int32_t row : rows) {
        log.clear();
        log.rec().RecordID = row;
        if (log.tryFetch(data::POSTLOG::KeyRecordID) != 0)
            return run.failed(" Deleting PostLog", "Record ID " + std::to_string(row));
        if (clip(log.rec().Type.str()) == "C")
            continue; // instant-check rows stay
        // The PDF has to be staged while the row is still there, as its name and date come from
        // the record.
        if (postingRowHasPdf(log.rec().Error.str()))
            extract(run, row);
        // Fetched afresh so that tryRemove acts on this row, whatever the extraction did to the
        // current record.
        log.clear();
        log.rec().RecordID = row;
        if (log.tryFetch(data::POSTLOG::KeyRecordID) != 0 || log.tryRemove() != 0)
            return run.failed(" Deleting PostLog", "Record ID " + std::to_string(row));
        --run.counters.newRecordTotal;
    }
    return true;
}

// Writes all "P" steps before the first "M" step, so two PDFs give P, P, M, M. In a "P" row the
// final file is the PDF's destination; in an "M" row it is the archive, with no staged file and no
// date.
bool PurgePostingLog::recordFileWork(PurgeRun& run)
{
    for (const ExtractedPdf& pdf : extracted_)
        if (!addPostingFileStep(run, "P", pdf.final.string(), pdf.staged.string(), pdf.member, pdf.date, pdf.time))
            return false;
    for (const ExtractedPdf& pdf : extracted_)
        if (!addPostingFileStep(run, "M", pdf.archive.string(), "", pdf.member, 0, 0))
            return false;
    return recordImportLines(run, readRows_);
}

void PurgePostingLog::ended(data::Session& session, PurgeOutcome outcome)
{
    // The run's staging folder is no longer in use: a rolled-back run's copies go now, and
    // so do a committed run's, unless a PDF could not be put in place yet.
    staging_.reset();
    finishPurgeFileSteps(session);
    placed_ = 0;
    if (outcome != PurgeOutcome::Committed)
        return;
    // A PDF counts as placed once its staged copy is gone and the final file exists. With three
    // extracted and one still staged, placed_ becomes 2.
    std::error_code error;
    for (const ExtractedPdf& pdf : extracted_)
        if (!fs::exists(pdf.staged, error) && fs::is_regular_file(pdf.final, error))
            ++placed_;
}

std::string PurgePostingLog::auditText(data::Session&) const
{
    std::string text = "Purged Posting Log Entries for ";
    appendCutoffDatePhrase(text, settings_.dateTo);
    return text + " Posting report PDFs saved in " + clip(settings_.pdfFolder) + ".";
}

} // namespace corlane::cormisc
