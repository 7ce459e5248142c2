#pragma once
// The posting report frame: one run of a posting report from start to close-down, the same for
// every report, with the report's own parts supplied by a PostingReport.
//
//   start      the display texts of "CPCSRPTS.INI", the preview zoom (GLO:PREVIEWZOOM 2 becomes
//              100), preview or print, GLOBALREQUEST and GLOBALRESPONSE cleared, the driver
//              opened and measured, the run date and time taken
//   positioned LOCALCONFIRMATION from CONFIRMATIONNO, the report's driver row added to an
//              empty limits table when the report asks for one, the first driver row read; an
//              empty driver ends here, and nothing prints
//   producing  the report's layout, its title block and footer filled; row by row behind the
//              progress window: on the first row the PDF name, EMAILME cleared, the user's
//              report font, the colours and the content, after which the added driver row is
//              deleted again; then the report's line of each row
//   output     previewing: the pages of a completed run, or of a partial preview, go to the
//              previewer (which may print them); printing: to the printer unless Escape stopped
//              the run; no pages: the empty-report note
//   PDF        whatever happened in the previewer, the pages that went out are written to
//              PDFFILENAME and e-mailed when the user pressed "Email Report (pdf)"
//   close-down GLOBALRESPONSE handed back, a chained report started
//
// The rows run through the report's output, which shows the progress window; without an output
// they run directly and only the PDF is written. Then each page goes into the PDF as it ends and
// is let go, so a report of any length holds one page; with an output the pages are kept for
// the previewer or the printer. The frame is batch code: the windows are behind the output.

#include "cormisc/posting/engine/PostingStepResult.h"
#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportOutput.h"

#include "framework/report/PdfPageStream.h"
#include "framework/report/PreviewZoom.h"
#include "framework/report/Report.h"
#include "framework/report/ReportDisplayTexts.h"
#include "runtime/Dates.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace corlane::data {
struct Globals;
class Session;
class TableManager;
} // namespace corlane::data

namespace corlane::cormisc {

inline constexpr const char* ReportSettingsFile = "CPCSRPTS.INI";

class PostingReportFrame : private PostingReportRows {
public:
    PostingReportFrame(data::Session& session, PostingReport& report, PostingReportOutput* output);
    ~PostingReportFrame() override;

    // Runs the report to its end. Answers 0, or the failure to write its PDF.
    PostingStepResult run();

    // ---- For the report's code ----
    data::Session& session() { return session_; }
    data::Globals& globals();
    PostingReportOutput* output() { return output_; }
    const report::ReportDisplayTexts& texts() const { return texts_; }
    // The report being printed; there is none before the first driver row is read.
    report::Report& page();
    bool previewing() const { return previewing_; }
    // The rows of the driver table when the run started.
    std::int64_t driverRows() const { return driverRows_; }

    // ---- The run's state, as the run left it ----
    int localResponse() const { return localResponse_; }
    bool reportOpened() const { return report_ != nullptr; }
    bool contentDone() const { return contentDone_; }
    // DriverRowAdded: the frame added the driver row to the empty limits table.
    bool driverRowAdded() const { return driverRowId_ != 0; }
    bool partialPreview() const { return partialPreview_; }
    int percentProgress() const { return percentProgress_; }
    std::int64_t recordsToProcess() const { return recordsToProcess_; }
    std::int64_t recordsProcessed() const { return recordsProcessed_; }
    const std::string& localConfirmation() const { return localConfirmation_; }
    const report::PreviewZoom& previewZoom() const { return zoom_; }
    bool pdfWritten() const { return pdfWritten_; }
    // The pages that went out (previewed or printed) and into the PDF; none kept when they went
    // into the PDF only, each as it ended.
    const report::PageModel& pagesOut() const { return pages_; }

private:
    // PostingReportRows: one driver row per step, or one of the report's content steps while
    // it has any.
    std::int64_t total() const override { return contentSteps_ > 0 ? contentSteps_ : recordsToProcess_; }
    std::int64_t done() const override { return contentSteps_ > 0 ? contentStepsDone_ : recordsProcessed_; }
    fw::StepResult step() override;
    bool hasPages() const override;

    void start();
    bool openDriver();
    void nextDriverRecord();
    void showReportProgress();
    void prepareReport();
    void fillFrameControls();
    void beginContent();
    bool contentStepsLeft();
    PostingReportProduction produceRows();
    void outputPages(const PostingReportProduction& production);
    void showEmptyReport();
    PostingStepResult writePdfAndEmail();
    void closeDown();

    data::Session& session_;
    PostingReport& definition_;
    PostingReportOutput* output_;
    report::ReportDisplayTexts texts_;
    report::PreviewZoom zoom_;
    bool previewing_ = false;
    data::TableManager* driver_ = nullptr;
    std::int64_t driverRows_ = 0;
    int localResponse_ = 2;
    std::int64_t driverRowId_ = 0; // the limit id of the driver row the frame added, 0: none
    bool exhausted_ = false; // RecordStatus 1: the driver is read to its end
    std::int64_t recordsToProcess_ = 0;
    std::int64_t recordsProcessed_ = 0;
    int percentProgress_ = 0;
    int contentSteps_ = 0;     // the report's own content steps, known once the content is done
    int contentStepsDone_ = 0;
    Date reportRunDate_ = 0;
    Time reportRunTime_ = 0;
    std::string localConfirmation_;
    std::unique_ptr<report::Report> report_;
    bool contentDone_ = false;
    bool partialPreview_ = false;
    bool pagesOut_ = false;
    report::PageModel pages_;
    std::unique_ptr<report::PdfPageStream> pdfPages_; // the PDF of a report without an output
    PostingReportAnswer answer_;
    bool pdfWritten_ = false;
};

// SetReportColors over the frame's controls: REPORTTITLECOLOR on the company name and the
// title; the shading box hidden when REPORTSHADINGCOLOR is -1, else filled and outlined in it;
// REPORTFOOTERCOLOR on the run date, the run time and every control of the page footer.
void setPostingReportColors(report::Report& report, const data::Globals& globals);

// ApplyReportFont: the user's report font (USR:ReportFontName, USR:ReportFontSize). A blank or
// "Arial Narrow" name with size 0 or 8 changes nothing; otherwise every control takes the name
// unless it is blank or "Arial Narrow", and every control of size 8 takes the size unless it is 0
// or 8.
void applyReportFont(report::Report& report, const std::string& fontName, int fontSize);

} // namespace corlane::cormisc
