/*
 * Prints the overview's computed figures as a comparison of general ledger and subsidiary ledger.
 * PrintBalBack wraps the module in a BalanceBackReport and hands it to a PostingReportFrame, which
 * drives the run through the overrides. The layout functions and the fill functions meet only
 * through control names built from the same prefix, such as ARTRADE:DESC or AR:TOTAL, so a prefix
 * changed on one side must change on the other. The module is only read.
 */
#include "cormisc/overview/accounting/PrintBalBack.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/overview/accounting/AccountingOverviewModule.h"
#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "runtime/Strings.h"

#include <filesystem>
#include <string>

namespace corlane::cormisc {

namespace print_bal_back_detail {

constexpr report::Rect BalanceBackBody{500, 1500, 7500, 8700};
constexpr const char* BalanceBackTitle = "Balance Back Overview";
inline const PostingPreviewButton GeneratePdfButton{"?GeneratePDF", "Generate PDF File", "pdf.ico"};

constexpr int DescriptionX = 1300;
// Columns of 1150 starting at 3900, 5100 and 6300 leave gaps of 50, and the last ends at 7450,
// inside the body width of 7500.
constexpr int AmountX[3] = {3900, 5100, 6300};
constexpr int AmountWidth = 1150;
constexpr int RowHeight = 190;

// One row of a group: its caption, the control account's text and the three amounts.
void addRow(report::ReportBuilder& builder, int y, const char* caption, const std::string& prefix)
{
    builder.caption(caption, {0, y, 1250, 170});
    builder.string(prefix + ":DESC", {DescriptionX, y, 2550, 170}).picture("@s40");
    // Suffixes 0 to 2 stand for ledger, subsidiary and difference, as fillRow sets them.
    for (int column = 0; column < 3; ++column)
        builder.string(prefix + ":" + std::to_string(column), {AmountX[column], y, AmountWidth, 170})
            .picture("@n-19.2")
            .right();
}

// The two totals stand on separate lines, the ledger's in the first amount column and the
// subsidiary's one row lower in the second; the difference column gets no total.
void addTotals(report::ReportBuilder& builder, int y, const char* ledgerCaption, const char* subsidiaryCaption,
               const std::string& prefix)
{
    // The rule is 1150 * 2 + 50 = 2350 wide from 3900, so it ends at 6250 and spans the first two
    // amount columns.
    builder.line("", {AmountX[0], y - 20, AmountWidth * 2 + 50, 0});
    builder.caption(ledgerCaption, {DescriptionX, y, 2550, 170}).right();
    builder.string(prefix + ":GLTOTAL", {AmountX[0], y, AmountWidth, 170}).picture("@n-19.2").right();
    builder.caption(subsidiaryCaption, {DescriptionX, y + RowHeight, 2550, 170}).right();
    builder.string(prefix + ":TOTAL", {AmountX[1], y + RowHeight, AmountWidth, 170}).picture("@n-19.2").right();
}

void addHeadings(report::ReportBuilder& builder, int y, bool singular)
{
    builder.caption(singular ? "General Ledger Total" : "General Ledger Totals", {AmountX[0], y, AmountWidth, 170}).right();
    builder.caption(singular ? "Subsidiary Ledger Total" : "Subsidiary Ledger Totals", {AmountX[1], y, AmountWidth, 170})
        .right();
    builder.caption("Difference", {AmountX[2], y, AmountWidth, 170}).right();
}

// Everything sits in a single detail band at fixed positions: three boxes at 0, 1550 and 3300, the
// last ending at 5900 inside the band's 6200. A group that grows pushes nothing down, so the
// offsets after it have to be moved by hand.
report::Report balanceBackLayout()
{
    report::ReportBuilder builder;
    builder.jobName(PrintBalBackName).font({"Arial Narrow", 8}).body(BalanceBackBody);
    builder.pageHeader({BalanceBackBody.x, 500, BalanceBackBody.width, 900});
    addTitleBlock(builder, {BalanceBackTitle, BalanceBackBody.width, false});
    builder.detail("BALANCEBACK", 6200);
    builder.box("", {0, 0, 7500, 1450});
    builder.caption("Accounts Receivable", {50, 30, 2000, 190}).bold();
    addHeadings(builder, 30, false);
    addRow(builder, 260, "Accounts Receivable", "ARTRADE");
    addRow(builder, 260 + RowHeight, "Retention Receivable", "ARRET");
    addTotals(builder, 720, "Total Receivables in GL", "Total Receivables", "AR");
    builder.string("APARPERIODTEXT", {50, 1150, 5000, 170}).picture("@s50");

    builder.box("", {0, 1550, 7500, 1650});
    builder.caption("Accounts Payable", {50, 1580, 2000, 190}).bold();
    addHeadings(builder, 1580, false);
    addRow(builder, 1810, "Accounts Payable", "APTRADE");
    addRow(builder, 1810 + RowHeight, "Subcontracts Payable", "APSUB");
    addRow(builder, 1810 + 2 * RowHeight, "Retention Payable", "APRET");
    addTotals(builder, 2460, "Total Payables in GL", "Total Payables", "AP");
    builder.string("APARPERIODTEXT2", {50, 2900, 5000, 170}).picture("@s50");

    builder.box("", {0, 3300, 7500, 2600});
    builder.caption("Job Income and Job Costs", {50, 3330, 2500, 190}).bold();
    addHeadings(builder, 3330, true);
    static const char* const JobCaptions[7] = {"Job Income",    "Labor Costs",   "Material Costs", "Subcontract Costs",
                                               "Equipment Costs", "General Costs", "Burden Costs"};
    // The index gives both the position and the control name: row 2 stands at 3560 + 2 * 190 =
    // 3940 and is JOB2. The totals start at 3560 + 7 * 190 + 80 = 4970, clear of the last row at
    // 4700.
    for (int row = 0; row < 7; ++row)
        addRow(builder, 3560 + row * RowHeight, JobCaptions[row], "JOB" + std::to_string(row));
    addTotals(builder, 3560 + 7 * RowHeight + 80, "Total Job Costs in GL", "Total Job Costs", "JC");
    builder.string("JOBPERIODTEXT", {50, 5600, 7000, 170}).picture("@s100");
    addPageFooter(builder, {BalanceBackBody.x, 10250, BalanceBackBody.width, 400}, {false, false});
    return builder.build();
}

void fillRow(report::Report& page, const std::string& prefix, const BalanceBackLine& line)
{
    page.control(prefix + ":DESC").setText(line.description);
    page.control(prefix + ":0").setValue(line.ledger);
    page.control(prefix + ":1").setValue(line.subsidiary);
    page.control(prefix + ":2").setValue(line.difference);
}

void fillTotals(report::Report& page, const std::string& prefix, const Decimal& ledger, const Decimal& subsidiary)
{
    page.control(prefix + ":GLTOTAL").setValue(ledger);
    page.control(prefix + ":TOTAL").setValue(subsidiary);
}

// Holds the module by reference, so the module must outlive the report. start and closedDown are a
// pair around PDFFILENAME: one sets it, the other decides whether it stays.
class BalanceBackReport : public PostingReport {
public:
    explicit BalanceBackReport(const AccountingOverviewModule& module) : module_(module) {}

    std::string procedureName() const override { return PrintBalBackName; }
    data::TableManager& driver(data::Session& session) override { return session.access<data::SYSTEMS>().manager(); }
    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        (void)globals;
        return std::nullopt;
    }
    bool previews(data::Session& session) const override { return session.globals().GLO_PRINTPREVIEW != 0; }
    std::vector<PostingPreviewButton> previewButtons() const override { return {GeneratePdfButton, EmailReportButton}; }

    void start(PostingReportFrame& frame) override
    {
        data::Globals& globals = frame.globals();
        // PDFPATH is clipped first, since trailing blanks would otherwise end up between the
        // folder and the file name; the path operator adds the separator.
        globals.PDFFILENAME = (std::filesystem::path(corlane::clip(globals.PDFPATH.str())) / BalanceBackPdf).string();
        globals.REPORTFILTER = BalanceBackTitle;
    }

    report::Report layout() override { return balanceBackLayout(); }

    // Every row prints, the rows the window hides too, with the values the module holds.
    void produceContent(PostingReportFrame& frame) override
    {
        const BalanceBackFigures& f = module_.figures;
        // Called without the overview's window, there are no figures to print: the report is
        // empty and says so, rather than print zeros.
        if (!f.calculated)
            return;
        report::Report& page = frame.page();
        fillRow(page, "ARTRADE", f.arTrade);
        fillRow(page, "ARRET", f.arRetention);
        fillTotals(page, "AR", f.glARTotal, f.arTotal);
        fillRow(page, "APTRADE", f.apTrade);
        fillRow(page, "APSUB", f.apSubcontract);
        fillRow(page, "APRET", f.apRetention);
        fillTotals(page, "AP", f.glAPTotal, f.apTotal);
        fillRow(page, "JOB0", f.jobIncome);
        for (int type = 0; type < 6; ++type)
            fillRow(page, "JOB" + std::to_string(type + 1), *f.jobCostLines()[static_cast<std::size_t>(type)]);
        fillTotals(page, "JC", f.glJobCostTotal, f.jobCostTotal);
        page.control("APARPERIODTEXT").setText(module_.APARPeriodText);
        // The payables box has a period text control of its own, kept blank; the period text
        // prints in the receivables box.
        page.control("APARPERIODTEXT2").setText("");
        page.control("JOBPERIODTEXT").setText(module_.JobPeriodText);
        // One print call puts out the whole band, so the controls are filled before it.
        page.print("BALANCEBACK");
    }

    void closedDown(PostingReportFrame& frame) override
    {
        // The name is kept only when a PDF was written, so that it does not point to a file this
        // run never made.
        if (!frame.pdfWritten())
            frame.globals().PDFFILENAME = "";
    }

private:
    const AccountingOverviewModule& module_;
};

} // namespace print_bal_back_detail

PostingStepResult PrintBalBack(data::Session& session, const AccountingOverviewModule& module,
                               PostingReportOutput* output)
{
    // The frame works on the report, so the report is declared first and outlives it.
    print_bal_back_detail::BalanceBackReport report(module);
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
