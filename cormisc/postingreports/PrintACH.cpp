/*
 * Lists the records of a POST3 text file, one per report line, and leaves the frame to turn them
 * into a PDF. PrintACH runs a PostingReportFrame over an ACHSummaryReport, and the frame calls
 * back for the layout and then for produceContent, which reads the whole file in one go. Because
 * produceContent returns nothing, a read failure is kept in the report and picked up after the
 * run.
 */
#include "cormisc/postingreports/PrintACH.h"

#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/TextTable.h"
#include "cordata/tables/POST3.h"
#include "cordata/tables/SYSTEMS.h"
#include "framework/core/ErrorClass.h"

#include <filesystem>
#include <string>
#include <utility>

namespace corlane::cormisc {

namespace {

constexpr int ACHSummaryPdfDigit = 4;
constexpr report::Rect ACHSummaryBody{500, 1500, 7500, 8700};
constexpr int ACHLineHeight = 150;
constexpr const char* ACHLineControl = "P3:STRINGFIELD";

report::Report achSummaryLayout()
{
    report::ReportBuilder builder;
    builder.jobName("PrintACH").font({"Arial Narrow", 8}).body(ACHSummaryBody);
    builder.pageHeader({ACHSummaryBody.x, 500, ACHSummaryBody.width, 1000});
    addTitleBlock(builder, {ACHSummaryTitle, ACHSummaryBody.width, false});
    builder.line("ACHTITLERULE", {0, 680, ACHSummaryBody.width, 0})
        .caption(ACHSummaryHeading, {0, 760, ACHSummaryBody.width, 180}).bold();
    // Courier: one width for every character, so that the records' columns line up.
    builder.detail("DETAIL", ACHLineHeight)
        .string(ACHLineControl, {0, 0, ACHSummaryBody.width, ACHLineHeight}).picture("s94").fontName("Courier");
    addPageFooter(builder, {ACHSummaryBody.x, 10250, ACHSummaryBody.width, 400});
    return builder.build();
}

class ACHSummaryReport : public PostingReport {
public:
    explicit ACHSummaryReport(std::filesystem::path file) : file_(std::move(file)) {}

    std::string procedureName() const override { return "PrintACH"; }

    // The company's row paces the report: it prints once, on that row.
    data::TableManager& driver(data::Session& session) override
    {
        return session.access<data::SYSTEMS>().manager();
    }

    report::Report layout() override { return achSummaryLayout(); }

    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        (void)globals;
        return ACHSummaryPdfDigit;
    }

    bool previews(data::Session& session) const override
    {
        (void)session;
        return false;
    }
    // The user's font name would replace Courier on the record line as well, and the columns would
    // no longer line up.
    bool takesUserReportFont() const override { return false; }
    void setReportColors(PostingReportFrame& frame) override { (void)frame; }

    void produceContent(PostingReportFrame& frame) override
    {
        data::Session& session = frame.session();
        data::TextTable file(data::POST3::def(), file_);
        int code = file.open(data::TextAccess::Read);
        // A missing file is not a failure: no line is printed and readFailure_ keeps its default.
        // Other open errors fall through to the check after the loop.
        if (code == data::ErrorCode::FileNotFound)
            return; // nothing to list: the frame's nothing-to-print notice
        report::Report& page = frame.page();
        // One code steers the whole listing: an open error skips the loop, 0 prints a record, and
        // the first nonzero answer from next() ends it.
        while (code == 0 && (code = file.next()) == 0) {
            page.control(ACHLineControl).setText(file.field().str());
            page.print("DETAIL");
        }
        file.close();
        // RecordNotAvailable is the normal end of the file. Lines printed before any other error
        // stay in the report.
        if (code != data::ErrorCode::RecordNotAvailable)
            readFailed(session, code);
    }

    // The failure that ended the listing early, 0 when it reached the end of the file.
    const PostingStepResult& readFailure() const { return readFailure_; }

private:
    void readFailed(data::Session& session, int code)
    {
        const std::string text(data::errorText(code));
        session.context().messages().ask(
            fw::standardMessage(fw::StandardMessage::RetrievalFailed, {"Post3", code, text}));
        readFailure_ = {code, "Post3 Read Error" + std::to_string(code) + ": " + text};
    }

    std::filesystem::path file_;
    PostingStepResult readFailure_;
};

} // namespace

PostingStepResult PrintACH(data::Session& session, const std::filesystem::path& file)
{
    ACHSummaryReport report(file);
    // The frame keeps a reference to the report, so the report is declared first and outlives it.
    // Without an output the rows run directly, with no preview or printer.
    PostingReportFrame frame(session, report, nullptr);
    PostingStepResult written = frame.run();
    // A failed run is answered first; a read failure is handed back only when the run itself
    // succeeded.
    if (written.failed())
        return written;
    return report.readFailure();
}

} // namespace corlane::cormisc
