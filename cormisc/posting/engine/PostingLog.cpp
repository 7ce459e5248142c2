#include "cormisc/posting/engine/PostingLog.h"

#include "cormisc/posting/engine/StaleStations.h"
#include "cormisc/posting/engine/PostingPdfNames.h"
#include "cormisc/posting/engine/RunLog.h"

#include "cordata/ErrorCodes.h"
#include "cordata/tables/CONVERTLOG.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace corlane::cormisc {

namespace {

std::string leftAlignedText(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string fourDigitNumber(int number)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d", number);
    return text;
}

// Bytes in megabytes of 1,048,576 bytes, one decimal, thousands separated, left-aligned.
std::string megabytesText(std::uint64_t bytes)
{
    return leftAlignedText(format(Decimal(bytes) / Decimal(1048576), "@n20.1"));
}

// The failure of a POSTLOG write: logged in the run log (which a rollback does not undo) and
// answered with the table layer's reason, taken before logging makes operations of its own.
PostingStepResult postLogFailure(PostingRun& run, int code, std::string line)
{
    run.PostLogFailed = 1;
    const std::string reason = run.session.errorText();
    logError(run, line);
    return {code, reason.empty() ? line : line + ": " + reason};
}

// Fills the stamp that every row of the copy carries; the caller sets the text and the tag.
void stampPostLogRow(PostingRun& run, data::POSTLOG::Record& row, int stations)
{
    const data::Globals& globals = run.globals();
    row.UserID = globals.USERID;
    row.JournalID = run.PostingJournalID;
    row.VersionNumber = run.session.rec<data::SYSTEMS>().DATAREVISIONLEVEL;
    row.UsersOnline = static_cast<std::uint8_t>(std::min(stations, 255));
    row.ConfirmationNo = confirmationFileText(globals.CONFIRMATIONNO);
    row.Type = "P";
    row.PostType = PostType::logged(globals.POSTTYPE);
    row.Date = run.today();
    row.Time = run.now();
}

// Primes and inserts the row in the buffer; the two texts name the steps that failed.
PostingStepResult insertPostLogRow(PostingRun& run, std::string_view primeFailure, std::string_view insertFailure)
{
    data::Table<data::POSTLOG>& log = run.session.access<data::POSTLOG>();
    if (const int code = log.tryPrimeAutoInc())
        return postLogFailure(run, code, std::string(primeFailure));
    if (const int code = log.tryInsert())
        return postLogFailure(run, code, std::string(insertFailure));
    return {};
}

// Counts a copied line against the payroll journal's lines; the rows after them belong to the
// equipment journal, whose number is the payroll journal's plus one.
void countJournalLine(PostingRun& run)
{
    if (run.EquipmentJournal != 2 || run.FirstJournalLines <= 0)
        return;
    if (--run.FirstJournalLines == 0)
        ++run.PostingJournalID;
}

PostingStepResult copyRunLog(PostingRun& run)
{
    data::Table<data::CONVERTLOG>& runLog = run.session.access<data::CONVERTLOG>();
    data::Table<data::POSTLOG>& postLog = run.session.access<data::POSTLOG>();
    int code = runLog.tryOpen();
    if (code == 0)
        code = runLog.setStored();
    // Only the run's own lines: another run's may stand between them.
    const std::string& runId = run.files.runId();
    while (code == 0) {
        code = runLog.tryNext();
        if (code != 0)
            break;
        if (runLog.rec().RunID != runId)
            continue;
        postLog.clear();
        stampPostLogRow(run, postLog.rec(), run.StationCount);
        postLog.rec().Error = clip(runLog.rec().Error.clip());
        postLog.rec().ErrorCode = runLog.rec().ErrorCode;
        PostingStepResult inserted = insertPostLogRow(run, "Error AutoIncrementing PostLog, AddPostError01",
                                               "Error Inserting PostLog record, AddPostError02");
        if (inserted.failed())
            return inserted;
        countJournalLine(run);
    }
    if (code != data::ErrorCode::RecordNotAvailable)
        return postLogFailure(run, code, "ConvertLog Read Error" + std::to_string(code) + ", AddPostError05");
    return {};
}

} // namespace

std::string postingLogMemoryLine(PostingRun& run)
{
    const MemoryStatusRecord& memory = run.MemoryStatus;
    return fourDigitNumber(run.LogErrorCount + 1) + "  " + run.HaltText.str() + " " +
           leftAlignedText(format(Decimal(run.now()), "@T7")) + "  " +
           format(Decimal(run.today()), "@D01") + "     Ac: " + megabytesText(memory.AvailPhys) +
           "  Pg: " + megabytesText(memory.AvailPageFile) + "  Vr: " + megabytesText(memory.AvailVirtual);
}

PostingStepResult AddPostError(PostingRun& run)
{
    run.PostLogFailed = 0;
    // The stations online: the rows of stations gone without logging off are removed, not
    // counted. The count only informs the log; a table that cannot be read counts no station.
    run.StationCount = std::max(removeStaleStations(run.session), 0);
    const Decimal journal = run.session.rec<data::GLTRANS>().JournalNo;
    run.PostingJournalID = static_cast<std::int32_t>(journal.toInt()) - (run.EquipmentJournal == 2 ? 1 : 0);

    data::Table<data::POSTLOG>& postLog = run.session.access<data::POSTLOG>();
    if (const int code = postLog.tryOpen()) {
        run.EquipmentJournal = 0;
        return postLogFailure(run, code, "Access:PostLog.Usefile() Failed, AddPostError00");
    }
    PostingStepResult copied = copyRunLog(run);
    run.EquipmentJournal = 0;
    if (copied.failed())
        return copied;

    postLog.clear();
    stampPostLogRow(run, postLog.rec(), run.StationCount);
    postLog.rec().Error = postingLogMemoryLine(run);
    return insertPostLogRow(run, "Error AutoIncrementing PostLog, AddPostError03",
                     "Error Inserting PostLog record, AddPostError04");
}

} // namespace corlane::cormisc
