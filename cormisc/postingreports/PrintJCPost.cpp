/*
 * Prints job cost rows that pass the caller's filter, grouped under job headings. The filter is
 * parsed once when the window opens and kept in the report object; each driver row is then tested
 * against it and, if it matches, copied into the page's controls and printed. The heading depends
 * on the job of the row printed before, so rows must arrive in job order. The percentage
 * calculation stands apart as a plain function that needs no session.
 */
#include "cormisc/postingreports/PrintJCPost.h"

#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"

#include "cordata/FilterParser.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/JCCOST.h"
#include "framework/core/ErrorClass.h"
#include "framework/report/ReportBuilder.h"

#include <optional>
#include <string>

namespace corlane::cormisc {

namespace {

// The page header starts at 500 and is 1000 high, so it ends at 1500, where this body begins. The
// body ends at 1500 + 8650 = 10150, above the footer at 10250. Changing one of these means
// checking the others.
constexpr report::Rect CostDistributionBody{500, 1500, 7250, 8650};
constexpr int CDLine = 170;
constexpr int CostDistributionFilterRefused = 800;

// A cell one text line high; only its left edge, its width and, where needed, its top vary, so
// cells of one row line up.
constexpr report::Rect cdCell(int left, int width, int top = 0)
{
    return {left, top, width, CDLine};
}

} // namespace

report::Report costDistributionLayout()
{
    report::ReportBuilder builder;
    builder.jobName("PrintJCPost").font({"Arial Narrow", 8}).body(CostDistributionBody);
    builder.pageHeader({CostDistributionBody.x, 500, CostDistributionBody.width, 1000});
    addTitleBlock(builder, {CostDistributionTitle, 7135});
    // Two caption rows: the upper at 640, the lower at 640 + 170 = 810. The rule below falls at
    // 810 + 170 + 10 = 990, just inside the 1000 high header.
    const int upper = 640;
    const int lower = upper + CDLine;
    builder.caption("Description", cdCell(0, 1500, lower))
        .caption("Code", cdCell(1875, 300, lower))
        .caption("Quantity", cdCell(2552, 500, lower))
        .caption("Original", cdCell(3646, 500, lower))
        .caption("Current", cdCell(4531, 500, lower))
        .caption("Cost", cdCell(5156, 600, upper)).caption("This Posting", cdCell(5156, 600, lower))
        .caption("Cost", cdCell(5833, 400, upper)).caption("To Date", cdCell(5833, 400, lower))
        .caption("% Complete", cdCell(6250, 650, upper)).caption("Field Report", cdCell(6250, 650, lower))
        .caption("Calc.", cdCell(6927, 300, lower))
        .line("CAPTIONRULE", {0, lower + CDLine + 10, 7135, 0});

    builder.detail("JOBHEADER", CDLine + 60)
        .caption("Job:", cdCell(0, 300, 30)).bold()
        .string("JCC:JobID", cdCell(320, 700, 30)).picture("s10").bold()
        .string("JOBDESCRIPTION", cdCell(1050, 3000, 30)).picture("s30").bold();

    builder.detail("DETAIL1", CDLine)
        .string("JCC:Description", cdCell(0, 1540)).picture("s30")
        .string("JCC:CostCode", cdCell(1563, 600)).picture("s10")
        .string("JCC:CostType", cdCell(2188, 150)).picture("s1")
        .string("JCC:UnitsThisPosting", cdCell(2344, 600)).picture("N-10.2").right()
        .string("JCC:UnitName", cdCell(2969, 200)).picture("s8")
        .string("JCC:OriginalBudget", cdCell(3188, 700)).picture("N-18.2").right()
        .string("JCC:CurrentBudget", cdCell(3906, 700)).picture("N-18.2").right()
        .string("JCC:CostThisPosting", cdCell(4625, 700)).picture("N-18.2").right()
        .string("JCC:CostToDate", cdCell(5333, 700)).picture("N-18.2").right()
        .string("JCC:PercentComplete", cdCell(6110, 390)).picture("N-6.2").right()
        .string("CALCCOMP", cdCell(6823, 400)).picture("N-5").right();

    addPageFooter(builder, {CostDistributionBody.x, 10250, CostDistributionBody.width, 400},
                  FooterParts{true, false, "Control Number:"});
    return builder.build();
}

Decimal calculatedPercentComplete(const Decimal& costToDate, const Decimal& currentBudget)
{
    // Without this test a row that has no budget would divide by zero.
    if (currentBudget == Decimal(0))
        return Decimal(0);
    // The result is not capped: a cost of 150 on a budget of 400 gives 37.5 and so 38, while 500
    // on 400 gives 125.
    return (costToDate / currentBudget * Decimal(100)).roundedTo(0);
}

namespace {

class CostDistributionReport : public PostingReport {
public:
    std::string procedureName() const override { return "PrintJCPost"; }

    data::TableManager& driver(data::Session& session) override
    {
        return session.access<data::JCCOST>().manager();
    }

    // Reading by job is what lets printDriverRow find a new job by comparing neighbouring rows.
    std::optional<int> driverKey() const override { return data::JCCOST::KeyJobID; }

    report::Report layout() override { return costDistributionLayout(); }

    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        (void)globals;
        // No digit, in keeping with choosePdf, which declines the PDF.
        return std::nullopt;
    }

    bool previews(data::Session& session) const override
    {
        (void)session;
        return true;
    }

    // The caller's filter, read once before the first row.
    void windowOpened(PostingReportFrame& frame) override
    {
        data::Session& session = frame.session();
        data::FilterNames names;
        // Only the fields of JCCOST are made known to the parser, along with today's date from the
        // session, so a filter naming another table's field has nothing to refer to.
        names.addTable(data::JCCOST::def());
        names.bindToday([&session] { return session.context().today(); });
        const data::ParsedFilter parsed = data::parseFilter(frame.globals().REPORTFILTER.str(), names);
        if (parsed.predicate) {
            filter_ = parsed.predicate->withBoundValuesRead();
            return;
        }
        // The warning does not end the run. filter_ stays empty, and printDriverRow then skips
        // each row it is given.
        session.context().messages().ask(fw::standardMessage(
            fw::StandardMessage::ViewOpenFailed,
            {"JCCost", CostDistributionFilterRefused, "Invalid Filter Expression: " + parsed.problem}));
    }

    void printDriverRow(PostingReportFrame& frame) override
    {
        // The first test also guards the second, which would otherwise dereference an empty
        // optional. Returning before the heading code means that a job with no matching row gets
        // no heading.
        if (!filter_ || !filter_->matches(data::sessionBuffers(frame.session())))
            return;
        const data::JCCOST::Record& cost = frame.session().access<data::JCCOST>().rec();
        report::Report& page = frame.page();
        // Rows of jobs A, A, B print two headings; A, B, A would print three. The flag is needed
        // because currentJob_ starts empty: without it, a first row with a blank job would look
        // like a continuation and lose its heading.
        if (!jobStarted_ || cost.JobID.str() != currentJob_) {
            jobStarted_ = true;
            currentJob_ = cost.JobID.str();
            page.control("JCC:JobID").setText(cost.JobID.str());
            page.control("JOBDESCRIPTION").setText(cost.Description.str());
            page.print("JOBHEADER");
        }
        page.control("JCC:Description").setText(cost.Description.str());
        page.control("JCC:CostCode").setText(cost.CostCode.str());
        page.control("JCC:CostType").setText(cost.CostType.str());
        page.control("JCC:UnitsThisPosting").setValue(cost.UnitsThisPosting);
        page.control("JCC:UnitName").setText(cost.UnitName.str());
        page.control("JCC:OriginalBudget").setValue(cost.OriginalBudget);
        page.control("JCC:CurrentBudget").setValue(cost.CurrentBudget);
        page.control("JCC:CostThisPosting").setValue(cost.CostThisPosting);
        page.control("JCC:CostToDate").setValue(cost.CostToDate);
        page.control("JCC:PercentComplete").setValue(cost.PercentComplete);
        // Worked out from the same two amounts printed on this line, beside the percentage stored
        // in the row, so a reader can compare them.
        page.control("CALCCOMP").setValue(calculatedPercentComplete(cost.CostToDate, cost.CurrentBudget));
        page.print("DETAIL1");
    }

    // The report is for the screen: it names no PDF and writes none.
    PostingReportPdfChoice choosePdf(PostingReportFrame& frame, const PostingReportAnswer& answer) override
    {
        (void)frame;
        (void)answer;
        return {false, false};
    }

private:
    std::optional<data::Predicate> filter_; // none: the filter could not be read
    std::string currentJob_;
    bool jobStarted_ = false;
};

} // namespace

PostingStepResult PrintJCPost(data::Session& session, PostingReportOutput* output)
{
    CostDistributionReport report;
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
