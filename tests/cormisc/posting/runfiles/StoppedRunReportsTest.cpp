// A posting that stops after its commit, before it merged its report PDFs into the posting log:
// the next open of the company merges them, in digit order, into the archive of the run's
// memory line, and the PDF folder is left empty.

#include "cormisc/posting/engine/FakeRunEndings.h"
#include "cormisc/posting/engine/OtherStation.h"
#include "cormisc/posting/engine/RunEndCompany.h"

#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PENDFILE.h"
#include "cordata/tables/POSTLOG.h"
#include "cormisc/posting/engine/MergePostingPdfs.h"
#include "cormisc/posting/engine/PostingLog.h"
#include "cormisc/posting/engine/PostingPdfNames.h"
#include "cormisc/posting/engine/RollbackCommit.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/runfiles/FinishPendingPostingFiles.h"
#include "framework/kits/ZipArchive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

namespace fs = std::filesystem;

// Thrown from the step watch to leave RollbackCommit right after its commit. It does not derive
// from std::exception, so a handler for that type would let it pass and EXPECT_THROW still sees
// it.
struct StoppedAfterCommit {};

// The end of a run with the real posting-log copy and the real merge.
class MergingEndings : public FakeRunEndings {
public:
    int addPostError(PostingRun& run) override
    {
        calls.push_back("AddPostError");
        return AddPostError(run).code;
    }
    void mergePostingPdfs(PostingRun& run) override
    {
        calls.push_back("MERGEPOSTINGPDFS");
        EXPECT_TRUE(MERGEPOSTINGPDFS(run.session, run.module));
    }
};

// Returns the report labels in the order they stand in the archived PDF, which shows the order of
// the merge. The archive is found by the RecordID of the posting-log row it belongs to.
std::vector<std::string> archivedReportLabels(RunEndCompany& posting, std::int64_t row)
{
    kits::ZipArchive archive;
    std::string bytes;
    EXPECT_EQ(archive.open(posting.dataFolder() / plgArchiveName(row), kits::ZipOpenMode::Read), 0);
    EXPECT_EQ(archive.extractToBytes(std::string(RunFiles) + ".pdf", bytes), 0) << archive.lastError();
    // pdfText takes a path, so the extracted bytes go to a temporary file, removed again once its
    // text is read.
    const fs::path copy = posting.dataFolder() / "extracted.pdf";
    testsupport::writeBytes(copy, bytes);
    const std::string text = RunEndCompany::pdfText(copy);
    fs::remove(copy);
    std::vector<std::string> labels;
    // Each label runs to the end of its line; without a line break after it, substr stops at the
    // end of the text. The search goes on one character further, so no label is found twice.
    for (std::size_t at = text.find("Report "); at != std::string::npos; at = text.find("Report ", at + 1))
        labels.push_back(text.substr(at, text.find('\n', at) - at));
    return labels;
}

TEST(StoppedJournalRun, ARunStoppedBeforeItsMergeHasItsReportsArchivedAtTheNextOpen)
{
    RunEndCompany posting;
    MergingEndings endings;
    PostingRun& run = *posting.run;
    ASSERT_EQ(posting.session().logout(5, {&data::GLTRANS::def(), &data::POSTLOG::def()}), 0);
    ASSERT_EQ(StartRunLog(run, "Start General Ledger Posting"), 0);
    posting.globals().CONFIRMATIONNO = RunNumber;
    posting.globals().MULTIPLEPOSTINGS = 1; // finished without a question
    // Written as 9, then 1, so that the expected order 1, 9 cannot come from the order in which
    // the files were made.
    for (int digit : {9, 1})
        RunEndCompany::writeLabelledPdf(posting.reportPdf(RunFiles, digit), "Report digit " + std::to_string(digit));
    run.runState = RunState::WentThrough;
    run.SourceName = "General Ledger posting";
    run.SourceCode = "G/J";
    run.files.watchSteps([&run](RunFileStep step, const std::string&) {
        if (step != RunFileStep::Committed)
            return;
        // Must come before the throw: the run's objects are destroyed afterwards, and they have to
        // leave the disk as a killed program would.
        run.files.stopAsKilled();
        throw StoppedAfterCommit{};
    });

    EXPECT_THROW(RollbackCommit(run, endings), StoppedAfterCommit);
    // The local `run` refers to this object and must not be used from here on. The run has to be
    // gone before the next open, which leaves a run still at work to finish its own files.
    posting.run.reset();
    ASSERT_EQ(testsupport::entriesOf(posting.pdfFolder()).size(), 2u) << "the reports wait";
    const std::vector<data::POSTLOG::Record> rows = posting.postLog();
    ASSERT_FALSE(rows.empty());
    // The last posting-log row is the memory line, and its RecordID names the archive read below.
    const std::int64_t memoryLine = rows.back().RecordID;

    OtherStation next(posting);
    const std::vector<std::string> notices = FinishPendingPostingFiles(next.session());

    EXPECT_EQ(archivedReportLabels(posting, memoryLine), (std::vector<std::string>{"Report digit 1", "Report digit 9"}));
    EXPECT_TRUE(testsupport::entriesOf(posting.pdfFolder()).empty());
    // One notice covers the whole run, though two reports were merged.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("Posting 124B5E07X of 11/05/24 stopped before it kept its report PDFs in the posting "
                              "log; they are kept there now."),
              std::string::npos)
        << notices[0];
    // With no pending row left, a later open has nothing of this run to finish again.
    data::Table<data::PENDFILE>& pending = posting.session().access<data::PENDFILE>();
    ASSERT_EQ(pending.tryOpen(), 0);
    EXPECT_EQ(pending.records(), 0);
}

} // namespace
} // namespace corlane::cormisc::testing
