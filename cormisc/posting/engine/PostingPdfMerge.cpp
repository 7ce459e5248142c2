/*
 * Joins the report PDFs of one confirmation number into a single PDF, puts that into the archive
 * named after the run's POSTLOG row, and then deletes the loose files. The steps must go in the
 * order begin, mergeFiles, archive, finish, and they hand on their state through files_, merged_
 * and ended_. A step that fails goes through keep, which sets ended_, so the steps after it answer
 * success without touching a file. Deletion therefore comes last, when the archive step has not
 * failed.
 */
#include "cormisc/posting/engine/PostingPdfMerge.h"

#include "cormisc/posting/engine/PostingPdfNames.h"
#include "cormisc/posting/runfiles/PostingRunLock.h"

#include "cordata/ErrorCodes.h"
#include "cordata/FileIo.h"
#include "cordata/Session.h"
#include "cordata/tables/POSTLOG.h"
#include "framework/kits/PdfDocument.h"
#include "framework/kits/ZipArchive.h"

#include <system_error>

namespace corlane::cormisc {

namespace {

namespace fs = std::filesystem;

// Every page of the files, in their order, into `merged`. 0 or the PDF library's code with the
// text that says which call failed.
int mergePdfFiles(const std::vector<fs::path>& files, const fs::path& merged, std::string& errorText)
{
    kits::PdfDocument result;
    if (const int code = result.init()) {
        errorText = "PDF2.Init() error = " + std::to_string(code);
        return code;
    }
    for (std::size_t index = 0; index < files.size(); ++index) {
        kits::PdfDocument next;
        // The first file is read straight into the result and the later ones into a reader of
        // their own: three files make three reads and two merges. An empty list would write a
        // document nothing was read into, so mergeFiles returns before calling with one.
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
    // A failed close counts like a failed add, because finish deletes the loose PDFs on the
    // strength of this code.
    if (code == 0)
        code = archive.close();
    if (code != 0)
        errorText = "Unable to keep " + member + " in " + archivePath.string() + " (error " +
                    std::to_string(code) + ": " + archive.lastError() + ")";
    return code;
}


} // namespace

int removePostingPdfs(const std::filesystem::path& pdfFolder, std::string_view confirmationNo, std::string& errorText)
{
    std::vector<fs::path> files = postingReportPdfNames(pdfFolder, confirmationNo);
    files.push_back(mergedPostingPdf(pdfFolder, confirmationNo));
    int firstCode = 0;
    // One failure does not end the loop: if the second and fourth of five files cannot be deleted,
    // all five are tried and the second one's code is answered. A file that does not exist is no
    // error to fs::remove.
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

// Members are initialised in the order the class declares them, so dataFolder_ must be declared
// ahead of marks_, which is built from it.
PostingPdfMerge::PostingPdfMerge(data::Session& session, std::string confirmationNo, std::int64_t postLogRow,
                                 std::string runId)
    : session_(session), confirmationNo_(fullConfirmationNo(confirmationNo)), postLogRow_(postLogRow),
      runId_(std::move(runId)), pdfFolder_(session.globals().PDFPATH.str()),
      dataFolder_(session.globals().DATAPATH.str()), marks_(dataFolder_, session.globals().USERID)
{
    if (runId_.empty())
        runId_ = session.thread().RunLogID.str();
}

// Removes only a lock that begin took itself; the lock of a run whose ID was handed in is left
// alone.
PostingPdfMerge::~PostingPdfMerge()
{
    if (ownLock_)
        ownLock_->remove();
}

PostingStepResult PostingPdfMerge::begin()
{
    // A merge no run holds (a history move's) holds a lock of its own: a mark whose run is not
    // at work is taken for a merge that stopped.
    if (runId_.empty()) {
        std::string lockError;
        ownLock_ = PostingRunLock::begin(session_.company().folders().data, lockError);
        if (ownLock_)
            runId_ = ownLock_->id();
    }
    // A mark that cannot be set does not stop the merge; its code waits until finish, which
    // answers it if no deletion failed.
    markCode_ = marks_.markMerge(confirmationNo_, runId_, markError_);
    data::Table<data::POSTLOG>& postLog = session_.access<data::POSTLOG>();
    int code = postLog.tryOpen();
    if (code == 0) {
        postLog.clear();
        postLog.rec().RecordID = static_cast<std::int32_t>(postLogRow_);
        code = postLog.tryFetch(data::POSTLOG::KeyRecordID);
    }
    // Without its POSTLOG row the merge ends here, before a PDF is read or written.
    if (code != 0)
        return keep({code, "PostLog Read Error" + std::to_string(code) + ": " + session_.errorText()});
    files_ = existingPostingReportPdfs(pdfFolder_, confirmationNo_);
    return {};
}

PostingStepResult PostingPdfMerge::mergeFiles()
{
    if (ended_ || files_.empty())
        return {};
    const fs::path merged = mergedPostingPdf(pdfFolder_, confirmationNo_);
    std::string errorText;
    if (const int code = mergePdfFiles(files_, merged, errorText))
        return keep({code, errorText});
    // Set only once the file is written: an empty merged_ tells archive and finish that there is
    // nothing to store or delete.
    merged_ = merged;
    session_.globals().PDFFILENAME = merged.string();
    return {};
}

PostingStepResult PostingPdfMerge::archive()
{
    if (ended_ || merged_.empty())
        return {};
    const fs::path archive = dataFolder_ / plgArchiveName(postLogRow_);
    std::string errorText;
    if (const int code = archiveMergedFile(archive, merged_, postingPdfMemberName(confirmationNo_), errorText))
        return keep({code, errorText});
    return {};
}

PostingStepResult PostingPdfMerge::finish()
{
    if (ended_)
        return {};
    // Set first, so a second call returns at once and does not clear the mark again.
    ended_ = true;
    if (merged_.empty())
        return clearMark({markCode_, markError_});
    std::string errorText;
    if (const int code = removePostingPdfs(pdfFolder_, confirmationNo_, errorText))
        return clearMark({code, errorText});
    return clearMark({markCode_, markError_});
}

PostingStepResult PostingPdfMerge::run()
{
    for (PostingStepResult (PostingPdfMerge::*step)() :
         {&PostingPdfMerge::begin, &PostingPdfMerge::mergeFiles, &PostingPdfMerge::archive}) {
        PostingStepResult result = (this->*step)();
        // No call of finish is needed here, since keep has already cleared the mark.
        if (result.failed())
            return result;
    }
    return finish();
}

// A merge that failed: the report files stay where they are.
PostingStepResult PostingPdfMerge::keep(PostingStepResult failure)
{
    kept_ = true;
    ended_ = true;
    failure.text += "||The posting's report files are kept in the PDF folder:|" + pdfFolder_.string();
    return clearMark(std::move(failure));
}

// The merge is over: its mark goes. The first failure is answered.
PostingStepResult PostingPdfMerge::clearMark(PostingStepResult result)
{
    std::string errorText;
    // With result code 5 and an unmark code 7, 5 is answered; with result code 0, 7 is.
    if (const int code = marks_.unmarkMerge(confirmationNo_, errorText); code != 0 && !result.failed())
        return {code, errorText};
    return result;
}

} // namespace corlane::cormisc
