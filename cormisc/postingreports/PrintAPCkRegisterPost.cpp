/*
 * Prints the check register in one of two ways, fixed when PrintAPCkRegisterPost compares
 * REPORTFILTER before the run. In posting mode windowOpened finds the journal, produceContent
 * prints its checks in one go and closedDown may start the ledger summary, whose result is kept in
 * chained_ and returned when the register itself did not fail. In limits mode produceContent does
 * nothing, and printDriverRow prints the checks when the GLLIMITS row with the wanted id comes by.
 * REPORTFILTER is both input and marker, so the hooks depend on when it is changed.
 */
#include "cormisc/postingreports/PrintAPCkRegisterPost.h"

#include "cormisc/limits/BuildAPLimitFooter.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/postingreports/PayablesCheckRegister.h"
#include "cormisc/postingreports/PayablesJournalSelection.h"
#include "cormisc/postingreports/PayablesReportPdfInfo.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "cormisc/postingreports/PrintAPCkGLPosting.h"
#include "cormisc/postingreports/reconciliation/ReconciliationRun.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/GLLIMITS.h"
#include "runtime/FixedText.h"
#include "runtime/Strings.h"

#include <optional>
#include <string>

namespace corlane::cormisc {

namespace {

// The body ends at 1500 + 8200 = 9700, 100 above the footer. The footer needs its height of 1050
// for the limit lines: four rows from 420 on end at 420 + 4 * 150 = 1020.
constexpr report::Rect RegisterBody{250, 1500, 8000, 8200};
constexpr int RegisterPdfDigit = 5;
constexpr int RegisterFooterTop = 9800;
constexpr int RegisterLimitLines = 12;
constexpr int RegisterLimitLine = 150;

void addLimitLines(report::ReportBuilder& builder)
{
    const int columnWidth = RegisterBody.width / 3;
    for (int index = 0; index < RegisterLimitLines; ++index) {
        // Columns fill downwards, four lines each. Index 5 is LIMIT6 in column 1, row 1: left 8000
        // / 3 = 2666, top 420 + 150 = 570.
        const int column = index / 4;
        const int row = index % 4;
        builder.string("LIMIT" + std::to_string(index + 1),
                       {column * columnWidth, 420 + row * RegisterLimitLine, columnWidth - 20, RegisterLimitLine})
            .picture("s100").fontSize(6);
    }
}

// The register's limit id: REPORTFILTER read as a number; 0 when it is none.
std::int64_t filterLimitId(const std::string& filter)
{
    // "17" gives 17, while a word such as "POSTING" is not numeric and gives 0, on which
    // printDriverRow prints nothing.
    if (!isNumeric(filter))
        return 0;
    const std::optional<Decimal> value = Decimal::parse(clip(filter));
    return value ? value->toInt() : 0;
}

class APCheckRegisterReport : public PostingReport {
public:
    APCheckRegisterReport(bool posting, ReconciliationRun* files) : posting_(posting), files_(files) {}

    std::string procedureName() const override { return "PrintAPCkRegisterPost"; }
    data::TableManager& driver(data::Session& session) override
    {
        return session.access<data::GLLIMITS>().manager();
    }
    std::optional<int> driverKey() const override { return data::GLLIMITS::KeyLimitID; }
    // The posting pass runs once, also for a company that has saved no ledger limits.
    bool addsDriverRow() const override { return posting_; }
    report::Report layout() override { return apCheckRegisterLayout(); }
    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        (void)globals;
        if (posting_)
            return RegisterPdfDigit;
        return std::nullopt;
    }

    void windowOpened(PostingReportFrame& frame) override
    {
        if (posting_)
            currentJournal_ = lastWrittenJournalNo(frame.session());
        else
            limitId_ = filterLimitId(frame.globals().REPORTFILTER.str());
    }

    void produceContent(PostingReportFrame& frame) override
    {
        // The marker is changed before printing starts, so a further call in the same run finds
        // RegisterDoneFilter and returns here instead of printing the register again.
        if (!posting_ || frame.globals().REPORTFILTER.str() != RegisterPostingFilter)
            return;
        frame.globals().REPORTFILTER = RegisterDoneFilter;
        passDone_ = true;
        if (files_ != nullptr)
            files_->startPayables(Decimal(currentJournal_));
        (void)printPostedChecks(frame.page(), frame.session(), currentJournal_, PayablesCheckRegisterKind::Register,
                                files_);
        if (files_ != nullptr && files_->hasFiles())
            files_->writeFiles();
    }

    void printDriverRow(PostingReportFrame& frame) override
    {
        if (posting_ || limitId_ == 0)
            return;
        // Held by value and taken before the footer is built, so the limits passed to
        // printLimitedChecks stay those of this row even if the table buffer moves.
        const data::GLLIMITS::Record limits = frame.session().access<data::GLLIMITS>().rec();
        if (static_cast<std::int64_t>(limits.LimitID) != limitId_)
            return;
        // The footer texts are set before the first check prints, or a page could end with empty
        // limit lines.
        printLimitFooter(frame);
        (void)printLimitedChecks(frame.page(), frame.session(), limits);
    }

    report::PdfDocumentInfo pdfDocumentInfo(PostingReportFrame& frame) override
    {
        return payablesReportPdfInfo(frame.globals(), "A/P Check Posting Reports");
    }

    void closedDown(PostingReportFrame& frame) override
    {
        // Only a register that printed its posting pass in this call: a marker left by an earlier
        // posting starts nothing.
        const data::Globals& g = frame.globals();
        if (!passDone_ || g.REPORTFILTER.str() != RegisterDoneFilter)
            return;
        if (g.POSTTYPE == PostType::APChecks || g.POSTTYPE == PostType::APCheckVoid)
            chained_ = PrintAPCkGLPosting(frame.session(), frame.output());
    }

    PostingStepResult chained() const { return chained_; }

private:
    // The limits row is in the GLLIMITS buffer: the footer describes it.
    static void printLimitFooter(PostingReportFrame& frame)
    {
        data::Globals& g = frame.globals();
        // The queue works both ways: it goes into BUILDAPLIMITFOOTER with the single entry
        // "GLLimits", and the footer lines are read from it afterwards.
        g.RPTLIMITQ.free();
        g.RPTLIMITQ.buffer.line = "GLLimits";
        g.RPTLIMITQ.add();
        BUILDAPLIMITFOOTER(frame.session());
        for (int index = 1; index <= RegisterLimitLines; ++index) {
            std::string line;
            // Positions count from 1, and get answers 0 when it has fetched the entry. With five
            // entries LIMIT6 to LIMIT12 are set to empty text, so nothing from before stays on the
            // page.
            if (g.RPTLIMITQ.get(static_cast<std::size_t>(index)) == 0)
                line = String<100>(g.RPTLIMITQ.buffer.line.str()).str();
            frame.page().control("LIMIT" + std::to_string(index)).setText(line);
        }
    }

    bool posting_;
    ReconciliationRun* files_;
    std::int64_t currentJournal_ = 0;
    std::int64_t limitId_ = 0;
    bool passDone_ = false;
    // Keeps its default value when no summary is started, and that is then the answer.
    PostingStepResult chained_;
};

} // namespace

report::Report apCheckRegisterLayout()
{
    report::ReportBuilder builder;
    builder.jobName("PrintAPCkRegisterPost").font({"Arial Narrow", 8}).body(RegisterBody);
    builder.pageHeader({RegisterBody.x, 500, RegisterBody.width, 1000});
    addTitleBlock(builder, {PayablesCheckRegisterTitle, RegisterBody.width});
    addPayablesCheckCaptions(builder, PayablesCheckRegisterKind::Register, 640);
    addPayablesCheckBands(builder, PayablesCheckRegisterKind::Register);
    FooterParts footer;
    footer.user = false;
    footer.confirmationCaption = "Control Number";
    addPageFooter(builder, {RegisterBody.x, RegisterFooterTop, RegisterBody.width, 1050}, footer);
    addLimitLines(builder);
    return builder.build();
}

PostingStepResult PrintAPCkRegisterPost(data::Session& session, PostingReportOutput* output, ReconciliationRun* files)
{
    // Read before the run, because produceContent overwrites REPORTFILTER.
    const bool posting = session.globals().REPORTFILTER.str() == RegisterPostingFilter;
    APCheckRegisterReport report(posting, files);
    PostingStepResult printed;
    {
        // The block ends the frame before chained() is read; report outlives it.
        PostingReportFrame frame(session, report, output);
        printed = frame.run();
    }
    if (printed.failed())
        return printed;
    return report.chained();
}

} // namespace corlane::cormisc
