#include "cormisc/posting/engine/RunLog.h"

#include "cordata/ErrorCodes.h"
#include "cordata/tables/CONVERTLOG.h"
#include "cordata/tables/POSTERR.h"
#include "cormisc/posting/runfiles/PostingRunLock.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

namespace corlane::cormisc {

namespace {

constexpr int LineWidth = 256;

std::string withoutLeadingBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : clip(text.substr(first));
}

std::string fourDigits(int number)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d", number);
    return text;
}

std::string twoDigits(int number)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

std::string hoursMinutesSeconds(Time time)
{
    return twoDigits(hoursOf(time)) + ":" + twoDigits(minutesOf(time)) + ":" + twoDigits(secondsOf(time));
}

std::string hoursMinutes(Time time) { return twoDigits(hoursOf(time)) + ":" + twoDigits(minutesOf(time)); }

// The system's short time, as the desktop shows it (" 5:30 PM" without its leading blank).
std::string shortTime(Time time) { return withoutLeadingBlanks(format(Decimal(time), "@T7")); }

std::string monthDayYear(Date date) { return format(Decimal(date), "@D01"); }

// The line in the buffer belongs to the run: two runs of one company may overlap (the end of
// one with the start of the next), and each reads and copies only its own lines.
void stampRunLine(PostingRun& run)
{
    run.session.rec<data::CONVERTLOG>().RunID = run.files.runId();
}

void show(PostingRun& run, std::string text)
{
    Message message;
    message.text = std::move(text);
    run.session.context().messages().ask(message);
}

// Steps 2 to 5 of LogError and LogWarning: show the message, number it, append it. The caller
// has raised its counter.
void appendLine(PostingRun& run, std::string_view routine, std::string_view failedWhat)
{
    data::Table<data::CONVERTLOG>& log = run.session.access<data::CONVERTLOG>();
    data::CONVERTLOG::Record& line = log.rec();
    run.LastLogText = line.Error;
    run.module.POSTINGMESSAGE3 = line.Error;
    run.redisplay();

    line.Error = runLogLine(run.LogErrorCount + run.LogWarningCount, run.now(), line.Error.clip());
    stampRunLine(run);
    int code = log.tryOpen();
    if (code == 0)
        code = log.tryPrimeAutoInc();
    // The line stays counted but unwritten: the user is told at once, the run goes on. When the
    // database server's session of the log is gone, every line of the run fails alike: the end
    // of the run tells the user once, in words.
    if (code != 0) {
        if (code != data::ErrorCode::ConnectionLost)
            show(run, "Error AutoIncrementing ConvertLog, " + std::string(routine) + "01.");
        return;
    }
    code = log.tryInsert();
    if (code != 0 && code != data::ErrorCode::ConnectionLost)
        show(run, "Error Inserting ConvertLog record, " + std::string(routine) + "02.||Failed to Log " +
                      std::string(failedWhat) + ":|" + line.Error.str());
}

// A step tag seen for the first time gets its POSTERR row with a blank explanation. The tag
// only helps the final report page explain the error, so a failure here is not reported.
void registerStepTag(PostingRun& run, std::string_view tag)
{
    data::Table<data::POSTERR>& tags = run.session.access<data::POSTERR>();
    if (tags.tryOpen() != 0)
        return;
    tags.rec().ErrorCode = tag;
    if (tags.tryFetch(data::POSTERR::KeyErrorCode) == 0)
        return;
    tags.clear();
    tags.rec().ErrorCode = tag;
    tags.rec().Description = "";
    tags.tryInsert();
}

void setLogBuffer(PostingRun& run, std::string_view message, std::string_view tag)
{
    data::CONVERTLOG::Record& line = run.session.rec<data::CONVERTLOG>();
    line.Error = message;
    line.ErrorCode = tag;
}

} // namespace

std::string runLogLine(int lineNumber, Time time, std::string_view message)
{
    const std::string line = fourDigits(lineNumber) + " " + hoursMinutesSeconds(time) + "  " +
                             withoutLeadingBlanks(message);
    return sub(line, 1, LineWidth);
}

void LogError(PostingRun& run)
{
    ++run.LogErrorCount;
    appendLine(run, "LogError", "Error");
    const std::string tag = run.session.rec<data::CONVERTLOG>().ErrorCode.str();
    if (!tag.empty())
        registerStepTag(run, tag);
}

void LogWarning(PostingRun& run)
{
    ++run.LogWarningCount;
    appendLine(run, "LogWarning", "Warning");
}

void logError(PostingRun& run, std::string_view message, std::string_view tag)
{
    setLogBuffer(run, message, tag);
    LogError(run);
}

void logWarning(PostingRun& run, std::string_view message)
{
    setLogBuffer(run, message, {});
    LogWarning(run);
}

void LogHeader(PostingRun& run)
{
    data::CONVERTLOG::Record& line = run.session.rec<data::CONVERTLOG>();
    const std::string revision = withoutLeadingBlanks(format(run.DataRevisionLevel.value(), "@N4.1"));
    const std::string memoryLoad = std::to_string(run.MemoryStatus.MemoryLoad);
    const std::string header =
        fourDigits(run.LogErrorCount) + "  " + line.Error.str() + " " + shortTime(run.now()) + " " +
        monthDayYear(run.today()) + "   (" + revision + " " +
        monthDayYear(run.module.LibraryFile.date) + " " + hoursMinutes(run.module.LibraryFile.time) +
        ") " + "  RAM used " + memoryLoad + "%";
    line.Error = header;
}

void LogFinalLine(PostingRun& run)
{
    data::CONVERTLOG::Record& line = run.session.rec<data::CONVERTLOG>();
    // The total memory in the unit the log has always shown: 1,044,000 bytes, not a megabyte.
    const Decimal megabytes = Decimal(run.MemoryStatus.TotalPhys) / Decimal(1044000);
    const std::string closing =
        fourDigits(run.LogErrorCount + run.LogWarningCount) + "  " + line.Error.str() + " " +
        shortTime(run.now()) + " " + monthDayYear(run.today()) + " RAM " +
        withoutLeadingBlanks(format(megabytes, "@n20")) + " <JN>" + run.JournalList.str() + "</JN>";
    line.Error = closing;
}

bool AppendClosingLine(PostingRun& run, std::string_view closingText)
{
    ++run.LogErrorCount;
    data::Table<data::CONVERTLOG>& log = run.session.access<data::CONVERTLOG>();
    log.rec().Error = closingText;
    log.rec().ErrorCode = "";
    LogFinalLine(run);
    stampRunLine(run);
    int code = log.tryOpen();
    if (code == 0)
        code = log.tryPrimeAutoInc();
    if (code != 0) {
        show(run, "Error AutoIncrementing ConvertLog, RollbackCommit01.");
        return false;
    }
    if (log.tryInsert() != 0) {
        show(run, "Error Inserting ConvertLog record, RollbackCommit02 - Can't Log Error: " + log.rec().Error.str());
        return false;
    }
    return true;
}

void ListDITErrors(PostingRun& run)
{
    Queue<DITFinding>& findings = run.module.DITque;
    const std::size_t count = findings.records();
    for (std::size_t entry = 1; entry <= count; ++entry) {
        if (const int code = findings.get(entry))
            logError(run, "DITque Read Error" + std::to_string(code) +
                              " - Data Integrity Test Failed, ListDITErrors01");
        else
            logError(run, findings.buffer.text.clip());
    }
    findings.free();
}

int StartRunLog(PostingRun& run, std::string_view startText)
{
    run.LogErrorCount = 1;
    run.LogWarningCount = 0;
    run.globals().CONFIRMATIONNO = "";
    run.abortFlag = 0;

    std::string lockError;
    int code = run.files.begin(lockError);
    data::Table<data::CONVERTLOG>& log = run.session.access<data::CONVERTLOG>();
    if (code == 0)
        code = log.tryOpen();
    if (code == 0)
        code = log.setStored();
    // The lines of earlier runs go; those of a run still at work (ending on another station, or
    // on another thread) stay, for it reads them still.
    const std::filesystem::path& dataFolder = run.files.dataFolder();
    std::map<std::string, bool, std::less<>> atWork;
    while (code == 0) {
        code = log.tryNext();
        if (code != 0)
            break;
        const std::string owner = log.rec().RunID.str();
        auto known = atWork.find(owner);
        if (known == atWork.end())
            known = atWork.emplace(owner, PostingRunLock::atWork(dataFolder, owner)).first;
        if (!known->second)
            code = log.tryRemove();
    }
    if (code == data::ErrorCode::RecordNotAvailable) {
        log.clear();
        log.rec().Error = startText;
        LogHeader(run);
        stampRunLine(run);
        code = log.tryPrimeAutoInc();
        if (code == 0)
            code = log.tryInsert();
    }
    if (code != 0) {
        CvtLogProblem(run, code);
        return code;
    }
    run.LastLogText = NoErrorsText;
    ListDITErrors(run);
    return 0;
}

} // namespace corlane::cormisc
