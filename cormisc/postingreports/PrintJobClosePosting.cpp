#include "cormisc/postingreports/PrintJobClosePosting.h"

#include "cormisc/posting/PostingRun.h"
#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/postingreports/JournalLineColumns.h"
#include "framework/report/ReportBuilder.h"
#include "runtime/FixedDecimal.h"
#include "runtime/FixedText.h"

#include <cstdint>
#include <string>

namespace corlane::cormisc {

namespace {

constexpr const char* JobCloseReportTitle = "General Ledger Summary of Job Close Posting";
constexpr const char* JobReopenReportTitle = "General Ledger Summary of Job Re-Open Posting";
constexpr int JobCloseReportLineHeight = 170;

report::Report jobCloseReportLayout()
{
    report::ReportBuilder builder;
    builder.jobName("PrintJobClosePosting").font({"Arial Narrow", 8}).body({500, 1500, 7500, 8600});
    builder.pageHeader({500, 500, 7500, 1000});
    addTitleBlock(builder, {JobCloseReportTitle});
    const int captions = 820;
    const int height = JobCloseReportLineHeight;
    builder.caption("Account", {0, captions, 560, height})
        .caption("Period", {570, captions, 260, height})
        .caption("Date", {840, captions, 420, height})
        .caption("Journal", {1270, captions, 620, height})
        .caption("Description", {1900, captions, 2560, height})
        .caption("Cost Disbursement", {4470, captions, 840, height})
        .caption("Quantity", {5320, captions, 520, height}).right()
        .caption("Debit", {5850, captions, 600, height}).right()
        .caption("Credit", {6460, captions, 600, height}).right()
        .caption("Record #", {7070, captions, 430, height}).right();

    builder.detail("DETAIL", height)
        .string("GLT:AccountNumber", {0, 0, 560, height}).picture("s12")
        .string("GLT:FISCALPERIODLABEL", {570, 0, 260, height}).picture("s5")
        .string("GLT:TransDate", {840, 0, 420, height}).picture("d1")
        .string("JOURNALSTRING", {1270, 0, 620, height}).picture("s20")
        .string("DESCRIPTIONSTRING", {1900, 0, 2560, height}).picture("s50")
        .string("GLT:SubsidiaryCode", {4470, 0, 840, height}).picture("s24")
        .string("QUANTITY", {5320, 0, 520, height}).picture("n-15.2b").right()
        .string("MOD:DEBITAMOUNT", {5850, 0, 600, height}).picture("n-15.2b").right()
        .string("MOD:CREDITAMOUNT", {6460, 0, 600, height}).picture("n-15.2b").right()
        .string("GLT:RecordID", {7070, 0, 430, height}).picture("n13").right();

    builder.detail("TOTALS", 300)
        .line("TOTALRULE", {5850, 20, 1210, 0})
        .string("MOD:DEBITTOTAL", {5850, 60, 600, height}).picture("n-15.2").right().bold()
        .string("MOD:CREDITTOTAL", {6460, 60, 600, height}).picture("n-15.2").right().bold();

    builder.detail("OUTOFBALANCE", 500)
        .caption("NOTE:", {0, 60, 600, height}).bold()
        .caption("This posting is out of balance.  If you believe you have", {650, 60, 5000, height})
        .caption("received this message in error, please click the 'Undo' button.", {650, 240, 5000, height});

    addPageFooter(builder, {500, 10250, 7500, 400}, {.user = false, .confirmation = true});
    return builder.build();
}

// "J/C 1042-3": the journal id, the journal number and the line number.
std::string jobCloseJournalText(const data::GLTRANS::Record& line)
{
    return String<20>(line.JournalID.str() + " " + std::to_string(line.JournalNo.toInt()) + "-" +
                      std::to_string(line.LineNo.toInt()))
        .str();
}

// The description cut at 50 characters, after "CK#", the check number and "-" when the line
// has a check number.
std::string jobCloseDescriptionText(const data::GLTRANS::Record& line)
{
    std::string text = String<50>(line.Description.str()).str();
    if (!line.CheckNo.empty())
        text = String<50>("CK#" + line.CheckNo.str() + "-" + text).str();
    return text;
}

class JobClosePostingReport : public PostingReport {
public:
    std::string procedureName() const override { return "PrintJobClosePosting"; }

    data::TableManager& driver(data::Session& session) override
    {
        return session.access<data::SYSTEMS>().manager();
    }

    report::Report layout() override { return jobCloseReportLayout(); }

    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        (void)globals;
        return 1;
    }

    // The company's own setting decides, also for a run started with Preview.
    bool previews(data::Session& session) const override
    {
        return session.rec<data::SYSTEMS>().PreviewPostingReports != 0;
    }

    void produceContent(PostingReportFrame& frame) override
    {
        report::Report& page = frame.page();
        if (frame.globals().POSTTYPE == PostType::JobReopen)
            page.control(ReportTitleControl).setText(JobReopenReportTitle);
        debitTotal_ = Decimal(0);
        creditTotal_ = Decimal(0);
        printJournal(frame);
        page.control("MOD:DEBITTOTAL").setValue(debitTotal_);
        page.control("MOD:CREDITTOTAL").setValue(creditTotal_);
        page.print("TOTALS");
        if (Decimal(debitTotal_) != Decimal(creditTotal_))
            page.print("OUTOFBALANCE");
    }

private:
    void printJournal(PostingReportFrame& frame)
    {
        const std::int32_t journalNo = frame.globals().LATESTJOURNALNO;
        data::Table<data::GLTRANS>& journal = frame.session().access<data::GLTRANS>();
        data::GLTRANS::Record& line = journal.rec();
        if (journal.tryOpen() != 0)
            return;
        journal.clear();
        line.JournalNo = Decimal(journalNo);
        if (journal.set(data::GLTRANS::KeyJournalNo) != 0)
            return;
        while (journal.tryNext() == 0 && line.JournalNo == Decimal(journalNo))
            printLine(frame, line);
    }

    void printLine(PostingReportFrame& frame, const data::GLTRANS::Record& line)
    {
        const auto [debit, credit, quantity] = journalLineColumns(line, debitTotal_, creditTotal_);
        report::Report& page = frame.page();
        page.control("GLT:AccountNumber").setText(line.AccountNumber.str());
        page.control("GLT:FISCALPERIODLABEL").setText(line.FiscalPeriodLabel.str());
        page.control("GLT:TransDate").setValue(Decimal(line.TransDate));
        page.control("JOURNALSTRING").setText(jobCloseJournalText(line));
        page.control("DESCRIPTIONSTRING").setText(jobCloseDescriptionText(line));
        page.control("GLT:SubsidiaryCode").setText(line.SubsidiaryCode.str());
        page.control("QUANTITY").setValue(quantity);
        page.control("MOD:DEBITAMOUNT").setValue(debit);
        page.control("MOD:CREDITAMOUNT").setValue(credit);
        page.control("GLT:RecordID").setValue(Decimal(line.RecordID));
        page.print("DETAIL");
    }

    // MOD:DEBITTOTAL and MOD:CREDITTOTAL of this run of the report.
    FixedDecimal<15, 2> debitTotal_;
    FixedDecimal<15, 2> creditTotal_;
};

} // namespace

PostingStepResult PrintJobClosePosting(data::Session& session, PostingReportOutput* output)
{
    JobClosePostingReport report;
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
