/*
 * Lays out and runs the ledger summary of the equipment journals. PrintEQGLPosting wraps the
 * caller's journals in a report object and hands it to a PostingReportFrame, whose run works
 * through the overrides for driver, layout, PDF digit and content. The lines and totals come from
 * the shared printEquipmentGLSummary, which must be told the name of the detail band that the
 * layout created.
 */
#include "cormisc/postingreports/PrintEQGLPosting.h"

#include "cormisc/postingreports/EquipmentReportParts.h"
#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"

#include "cordata/Session.h"
#include "cordata/tables/EQLIMITS.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "framework/report/ReportBuilder.h"

#include <cstdint>
#include <string>

namespace corlane::cormisc {

namespace {

constexpr int EquipmentSummaryLimitLines = 12;

} // namespace

report::Report equipmentGLSummaryLayout()
{
    report::ReportBuilder builder;
    builder.jobName("PrintEQGLPosting").font({"Arial Narrow", 8}).body({EquipmentReportBody.x, EquipmentReportBody.y, EquipmentReportBody.width, 8250});
    builder.pageHeader(EquipmentReportHeader);
    addTitleBlock(builder, {EquipmentGLSummaryTitle, EquipmentReportBody.width});
    builder.caption("Run:", EquipmentRunCaption).right();
    builder.line("HEADERRULE", {0, 690, EquipmentReportBody.width, 0});
    addEquipmentGLCaptions(builder, EquipmentCaptionsTop + 170);
    addEquipmentGLBands(builder, "DETAIL");
    // The limit lines below are placed in this footer, which is 750 high: the lowest row ends at
    // 400 + 3 * 85 + 85 = 740. LIMITLINE6 (line = 5) lands in column 5 / 4 = 1 and row 5 % 4 = 1,
    // at x 2500 and y 485.
    addPageFooter(builder, {EquipmentReportFooter.x, 9900, EquipmentReportFooter.width, 750});
    // Three columns of four limit lines under the footer's first line: blank in this report.
    for (int line = 0; line < EquipmentSummaryLimitLines; ++line)
        builder.string("LIMITLINE" + std::to_string(line + 1),
                       {(line / 4) * 2500, 400 + (line % 4) * 85, 2450, 85})
            .picture("s80")
            .fontSize(5);
    return builder.build();
}

namespace {

class EquipmentGLSummaryReport : public PostingReport {
public:
    std::string procedureName() const override { return "PrintEQGLPosting"; }

    data::TableManager& driver(data::Session& session) override
    {
        return session.access<data::EQLIMITS>().manager();
    }

    report::Report layout() override { return equipmentGLSummaryLayout(); }

    // The usage-log journal takes 1 or 7 by the same test, so the two PDFs of one posting keep
    // different digits.
    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        return globals.POSTTYPE == PostType::Equipment ? 2 : 8;
    }

    void produceContent(PostingReportFrame& frame) override
    {
        printEquipmentGLSummary(frame.page(), frame.session(), journals_, "DETAIL");
    }

    void closedDown(PostingReportFrame& frame) override { frame.globals().REPORTFILTER = "POSTING"; }

    explicit EquipmentGLSummaryReport(const RunJournals& journals) : journals_(journals) {}

private:
    // Borrowed, not copied: the caller's journals must outlive the run of the report.
    const RunJournals& journals_;
};

} // namespace

PostingStepResult PrintEQGLPosting(data::Session& session, PostingReportOutput* output, const RunJournals& journals)
{
    EquipmentGLSummaryReport report(journals);
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
