#pragma once
// One merge of a posting's report PDFs into the "PLG" archive of the POSTLOG row that receives
// them, in the steps MERGEPOSTINGPDFS takes them, so that a caller (or a test) can tell where it
// stands between them:
//
//   PostingPdfMerge merge(session, confirmationNo, postLogRow);
//   merge.begin();       the merge is marked under way in "PostPDF.ini" (PostingsInProgress.h),
//                        by the run at work on the thread; the row read again
//   merge.mergeFiles();  the report files 1 to 9 merged, in digit order, into "<nine>.pdf"
//   merge.archive();     the merged file into the row's archive
//   merge.finish();      the report files and the merged file removed, the mark cleared
//
// run() takes them all. A failure of the first three ends the merge there: the report files
// stay in the PDF folder (keptFiles()), the mark is cleared and the caller tells the user. A run
// without report files has nothing to merge: mergeFiles() and archive() do nothing and finish()
// only clears the mark.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/posting/engine/PostingsInProgress.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class PostingRunLock;

class PostingPdfMerge {
public:
    // `confirmationNo`: the posting's number (ten characters, or the nine its files carry);
    // `postLogRow`: the POSTLOG row whose archive receives the merged file; `runId`: the run
    // whose merge it is, whose lock the caller holds: blank for the run at work on the thread
    // (RunLogID). Without either the merge holds a lock of its own while it works.
    PostingPdfMerge(data::Session& session, std::string confirmationNo, std::int64_t postLogRow,
                    std::string runId = {});
    ~PostingPdfMerge();
    PostingPdfMerge(const PostingPdfMerge&) = delete;
    PostingPdfMerge& operator=(const PostingPdfMerge&) = delete;

    PostingStepResult begin();
    PostingStepResult mergeFiles();
    PostingStepResult archive();
    PostingStepResult finish();
    PostingStepResult run();

    // Whether a failure left the report files in the PDF folder.
    bool keptFiles() const { return kept_; }
    // Whether report files were merged.
    bool mergedAny() const { return !merged_.empty(); }
    const std::filesystem::path& pdfFolder() const { return pdfFolder_; }

private:
    PostingStepResult keep(PostingStepResult failure);
    PostingStepResult clearMark(PostingStepResult result);

    data::Session& session_;
    std::string confirmationNo_;
    std::int64_t postLogRow_;
    std::string runId_;
    std::unique_ptr<PostingRunLock> ownLock_;
    std::filesystem::path pdfFolder_;
    std::filesystem::path dataFolder_;
    PostingsInProgress marks_;
    std::vector<std::filesystem::path> files_;
    std::filesystem::path merged_;
    int markCode_ = 0;
    std::string markError_;
    bool kept_ = false;
    bool ended_ = false;
};

// Deletes the number's report files 1 to 9 and its merged file. 0 or the first error code, with
// its text.
int removePostingPdfs(const std::filesystem::path& pdfFolder, std::string_view confirmationNo,
                      std::string& errorText);

} // namespace corlane::cormisc
