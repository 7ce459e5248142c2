#include "cormisc/posting/engine/MergePostingPdfs.h"

#include "cormisc/posting/engine/PostingPdfNames.h"
#include "cormisc/posting/engine/PostingsInProgress.h"

#include "cordata/ErrorCodes.h"
#include "cordata/FileIo.h"
#include "cordata/tables/POSTLOG.h"
#include "framework/kits/PdfDocument.h"
#include "framework/kits/ZipArchive.h"
#include "framework/kits/ZipArchiveLock.h"
#include "runtime/Strings.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace corlane::cormisc {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view HistoryMoveCommand = "Finished Moving Transactions";

// The report files of the number that exist, in digit order, a digit's later files after its own.
std::vector<fs::path> existingReportFiles(const fs::path& pdfFolder, std::string_view confirmationNo)
{
    return existingPostingReportPdfs(pdfFolder, confirmationNo);
}

// Every page of the files, in their order, into `merged`. 0 or the PDF library's code with the
// text that says which call failed.
int mergeFiles(const std::vector<fs::path>& files, const fs::path& merged, std::string& errorText)
{
    kits::PdfDocument result;
    if (const int code = result.init()) {
        errorText = "PDF2.Init() error = " + std::to_string(code);
        return code;
    }
    for (std::size_t index = 0; index < files.size(); ++index) {
        kits::PdfDocument next;
        kits::PdfDocument& reader = index == 0 ? result : next;
        if (const int code = reader.readDocument(files[index])) {
            errorText = "PDF2.ReadDocument(" + files[index].string() + ") error = " + std::to_string(code);
            return code;
        }
        if (index == 0)
            continue;
        if (const int code = result.merge(next)) {
            errorText = "PDF2.Merge(...) error = " + std::to_string(code);
            return code;
        }
    }
    if (const int code = result.write(merged)) {
        errorText = "PDF2.Write(" + merged.string() + ") error = " + std::to_string(code);
        return code;
    }
    return 0;
}

int archiveMergedFile(const fs::path& archivePath, const fs::path& merged, const std::string& member,
                      std::string& errorText)
{
    kits::ZipArchive archive;
    int code = archive.open(archivePath, kits::ZipOpenMode::LockedUpdate);
    if (code == 0)
        code = archive.addFile(merged, member);
    if (code == 0)
        code = archive.close();
    if (code != 0)
        errorText = "Unable to keep " + member + " in " + archivePath.string() + " (error " +
                    std::to_string(code) + ": " + archive.lastError() + ")";
    return code;
}

// Deletes the number's report files 1 to 9 and its merged file. 0 or the first error code.
int removePostingPdfs(const fs::path& pdfFolder, std::string_view confirmationNo, std::string& errorText)
{
    std::vector<fs::path> files = postingReportPdfNames(pdfFolder, confirmationNo);
    files.push_back(mergedPostingPdf(pdfFolder, confirmationNo));
    int firstCode = 0;
    for (const fs::path& file : files) {
        std::error_code error;
        fs::remove(file, error);
        if (error && firstCode == 0) {
            firstCode = data::fileErrorCode(error);
            errorText = "Unable to delete " + file.string() + ": " + error.message();
        }
    }
    return firstCode;
}

// The merges of one data folder take turns, station after station: a user's "Postings In
// Progress" value then names another station's merge only once that station stopped inside it,
// and never one that the user's other station is still working on. The turn is an exclusive
// lock on a file beside "PostPDF.ini" (its name and ".lock"), which stays; when it cannot be
// had, the merge goes on without it, as before.
class MergeTurn {
public:
    explicit MergeTurn(const fs::path& dataFolder)
    {
        std::string ignored;
        fd_ = kits::takeZipArchiveLock(dataFolder / PostingsInProgress::FileName, ignored);
    }
    ~MergeTurn() { kits::releaseZipArchiveLock(fd_); }
    MergeTurn(const MergeTurn&) = delete;
    MergeTurn& operator=(const MergeTurn&) = delete;

private:
    int fd_ = -1;
};

// One call of MERGEPOSTINGPDFS.
class PostingPdfMerge {
public:
    PostingPdfMerge(data::Session& session, PostingModule& module)
        : session_(session), module_(module), globals_(session.globals()),
          pdfFolder_(globals_.PDFPATH.str()), dataFolder_(globals_.DATAPATH.str()),
          marks_(dataFolder_, globals_.USERID)
    {
    }

    PostingStepResult run()
    {
        const MergeTurn turn(dataFolder_);
        const std::string pending = pendingNumber();
        data::Table<data::POSTLOG>& postLog = session_.access<data::POSTLOG>();
        if (const int code = postLog.tryOpen())
            return shownKept({code, "Access:PostLog.Usefile() Failed: " + session_.errorText()});
        if (globals_.REPORTFILTER == HistoryMoveCommand)
            module_.EndStateByte = EndState::Finished;
        // The current run's row, taken before a resumed merge reads POSTLOG into the buffer.
        const std::int64_t currentRow = postLog.rec().RecordID;

        PostingStepResult resumed;
        if (pending != PostingsInProgress::None)
            resumed = resume(pending);

        const std::string confirmationNo = globals_.CONFIRMATIONNO.str();
        if (confirmationNo.empty() || confirmationFileText(confirmationNo) == confirmationFileText(pending))
            return resumed;
        PostingStepResult current = mergeCurrent(currentRow, confirmationNo);
        return resumed.failed() ? resumed : current;
    }

private:
    // The user's value as a confirmation number of ten characters: the settings file drops the
    // leading blank of a preview's number.
    std::string pendingNumber() const
    {
        std::string pending = marks_.pending();
        if (pending != PostingsInProgress::None && pending.size() == 9)
            pending.insert(0, " ");
        return pending;
    }

    // The merge the program stopped inside: for the first row of that number that finished its
    // posting (or abandoned it) and holds no report of its own. Without one its files are
    // only removed.
    PostingStepResult resume(const std::string& confirmationNo)
    {
        data::Table<data::POSTLOG>& postLog = session_.access<data::POSTLOG>();
        postLog.clear();
        postLog.rec().ConfirmationNo = confirmationFileText(confirmationNo);
        int code = postLog.setPrefix(data::POSTLOG::KeyConfirmation, 1);
        while (code == 0 && (code = postLog.tryNext()) == 0) {
            const data::POSTLOG::Record& row = postLog.rec();
            const bool ended = instring("Completed", row.Error.clip()) > 0 || row.Type == "A";
            if (ended && row.Report.empty())
                return mergeInto(row.RecordID, confirmationNo);
        }
        if (code != data::ErrorCode::RecordNotAvailable)
            return shownKept({code, "PostLog Read Error" + std::to_string(code) + ": " + session_.errorText()});
        std::string errorText;
        if (const int removed = removePostingPdfs(pdfFolder_, confirmationNo, errorText))
            return clearMark({removed, errorText});
        return clearMark({});
    }

    PostingStepResult mergeCurrent(std::int64_t currentRow, const std::string& confirmationNo)
    {
        if (module_.EndStateByte != EndState::Undone)
            return currentRow == 0 ? PostingStepResult{} : mergeInto(currentRow, confirmationNo);
        std::int64_t abandonedRow = 0;
        if (PostingStepResult added = addAbandonedRow(confirmationNo, abandonedRow); added.failed())
            return shownKept(added);
        return mergeInto(abandonedRow, confirmationNo);
    }

    PostingStepResult addAbandonedRow(const std::string& confirmationNo, std::int64_t& recordId)
    {
        data::Table<data::POSTLOG>& postLog = session_.access<data::POSTLOG>();
        postLog.clear();
        data::POSTLOG::Record& row = postLog.rec();
        row.Type = "A";
        row.Error = "Abandoned Posting";
        row.UserID = globals_.USERID;
        row.VersionNumber = globals_.REVISIONLEVEL;
        row.Date = session_.context().today();
        row.Time = session_.context().clock();
        row.ConfirmationNo = confirmationFileText(confirmationNo);
        if (const int code = postLog.tryPrimeAutoInc())
            return {code, "Error AutoIncrementing PostLog, MERGEPOSTINGPDFS01: " + session_.errorText()};
        if (const int code = postLog.tryInsert())
            return {code, "Error Inserting PostLog record, MERGEPOSTINGPDFS02: " + session_.errorText()};
        recordId = row.RecordID;
        return {};
    }

    // Merges the number's report files into the row's archive. The user's value names the
    // number while the files are being worked on.
    PostingStepResult mergeInto(std::int64_t recordId, const std::string& confirmationNo)
    {
        std::string markError;
        const int markCode = marks_.setPending(confirmationNo, markError);

        data::Table<data::POSTLOG>& postLog = session_.access<data::POSTLOG>();
        postLog.clear();
        postLog.rec().RecordID = static_cast<std::int32_t>(recordId);
        if (const int code = postLog.tryFetch(data::POSTLOG::KeyRecordID))
            return shownKept({code, "PostLog Read Error" + std::to_string(code) + ": " + session_.errorText()});

        const std::vector<fs::path> files = existingReportFiles(pdfFolder_, confirmationNo);
        if (files.empty())
            return clearMark({markCode, markError});

        const fs::path merged = mergedPostingPdf(pdfFolder_, confirmationNo);
        std::string errorText;
        if (const int code = mergeFiles(files, merged, errorText))
            return shownKept({code, errorText});
        globals_.PDFFILENAME = merged.string();

        const fs::path archive = dataFolder_ / plgArchiveName(recordId);
        if (const int code = archiveMergedFile(archive, merged, postingPdfMemberName(confirmationNo), errorText))
            return shownKept({code, errorText});

        if (const int code = removePostingPdfs(pdfFolder_, confirmationNo, errorText))
            return clearMark({code, errorText});
        return clearMark({markCode, markError});
    }

    // The merge is over: the user's value returns to "None". The first failure is answered.
    PostingStepResult clearMark(PostingStepResult result)
    {
        std::string errorText;
        if (const int code = marks_.clear(errorText); code != 0 && !result.failed())
            return {code, errorText};
        return result;
    }

    // A merge that failed: the report files stay where they are, and the user is told so.
    PostingStepResult shownKept(PostingStepResult failure)
    {
        failure.text += "||The posting's report files are kept in the PDF folder:|" + pdfFolder_.string();
        return clearMark(shown(std::move(failure)));
    }

    PostingStepResult shown(PostingStepResult failure)
    {
        Message message;
        message.text = failure.text;
        message.caption = "Combine Files Error";
        message.icon = MessageIcon::Exclamation;
        session_.context().messages().ask(message);
        return failure;
    }

    data::Session& session_;
    PostingModule& module_;
    data::Globals& globals_;
    fs::path pdfFolder_;
    fs::path dataFolder_;
    PostingsInProgress marks_;
};

} // namespace

PostingStepResult MERGEPOSTINGPDFS(data::Session& session, PostingModule& module)
{
    return PostingPdfMerge(session, module).run();
}

} // namespace corlane::cormisc
