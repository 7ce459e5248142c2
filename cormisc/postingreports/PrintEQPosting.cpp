/*
 * Prints the usage-log journal one driver row at a time, in groups of one unit, and then runs the
 * ledger summary. The rows arrive in equipment order, and a change of unit closes one group and
 * opens the next. No row says that it is the last, so start first counts the journal's rows and
 * printDriverRow ends the groups when it has printed that many. closedDown runs PrintEQGLPosting
 * and keeps its result, which PrintEQPosting hands back if the journal itself did not fail.
 */
#include "cormisc/postingreports/PrintEQPosting.h"

#include "cormisc/postingreports/EquipmentReportParts.h"
#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "cormisc/postingreports/PrintEQGLPosting.h"

#include "cordata/Session.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/EQLOG.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "framework/report/ReportBuilder.h"

#include <cstdint>
#include <string>

namespace corlane::cormisc {

report::Report usageLogJournalLayout()
{
    report::ReportBuilder builder;
    builder.jobName("PrintEQPosting").font({"Arial Narrow", 8}).body(EquipmentReportBody);
    builder.pageHeader(EquipmentReportHeader);
    addTitleBlock(builder, {UsageLogJournalTitle, EquipmentReportBody.width});
    builder.line("HEADERRULE", {0, 690, EquipmentReportBody.width, 0});
    addUsageLogCaptions(builder, EquipmentCaptionsTop);
    // Bands without content, used as spacing: DETAIL1 prints once when the first group starts, and
    // DETAIL2 prints ahead of each unit.
    builder.detail("DETAIL1", 10);
    builder.detail("DETAIL2", 170);
    addUsageLogBands(builder);
    addPageFooter(builder, EquipmentReportFooter);
    report::Report report = builder.build();
    report.control(ReportShadingBoxControl).setVisible(false);
    return report;
}

namespace {

// The journal: a line per driver row of the journal, in groups of one unit each.
class UsageLogJournalReport : public PostingReport {
public:
    explicit UsageLogJournalReport(const RunJournals& journals) : journals_(journals) {}

    std::string procedureName() const override { return "PrintEQPosting"; }

    data::TableManager& driver(data::Session& session) override
    {
        return session.access<data::EQLOG>().manager();
    }

    // The group logic needs all rows of a unit to arrive together. In another order a unit that
    // came back later would be opened and totalled again.
    std::optional<int> driverKey() const override { return data::EQLOG::KeyEquipmentID; }

    report::Report layout() override { return usageLogJournalLayout(); }

    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        return globals.POSTTYPE == PostType::Equipment ? 1 : 7;
    }

    // Before the rows: the journal, and how many of its rows the driver will bring, so that the
    // groups end with the journal's last row.
    void start(PostingReportFrame& frame) override
    {
        data::Session& session = frame.session();
        data::Table<data::EQLOG>& log = session.access<data::EQLOG>();
        // Stored order will do here, since only the number of matching rows matters. The test must
        // stay the same as the one in printDriverRow, or the count would not meet the last printed
        // row.
        if (log.tryOpen() != 0 || log.setStored() != 0)
            return;
        while (log.tryNext() == 0)
            if (journals_.contains(log.rec().JournalNumber.toInt()))
                ++journalRows_;
    }

    void setReportColors(PostingReportFrame& frame) override
    {
        setUsageLogReportColors(frame.page(), frame.globals());
    }

    void printDriverRow(PostingReportFrame& frame) override
    {
        data::Session& session = frame.session();
        const data::EQLOG::Record& row = session.rec<data::EQLOG>();
        if (!journals_.contains(row.JournalNumber.toInt()))
            return;
        report::Report& page = frame.page();
        // The break must come before the totals are cleared. For rows of units A, A, B, the third
        // row first prints A's totals and opens B's group; only then are the unit totals cleared
        // and B's line printed.
        testEquipmentBreak(page, row.EquipmentID);
        fetchUnit(session, row.EquipmentID);
        if (row.EquipmentID != previousUnit_)
            lines_.clearUnitTotals();
        previousUnit_ = row.EquipmentID;
        lines_.printLine(page, session);
        // With three rows in the journal, the third one printed closes its unit and brings the
        // grand totals. Rows of other journals returned above and are not counted.
        if (++printedRows_ == journalRows_)
            endEquipmentGroups(page);
    }

    // The journal's summary follows, whatever became of the journal; GLOBALRESPONSE stays the
    // journal's.
    void closedDown(PostingReportFrame& frame) override
    {
        data::Session& session = frame.session();
        // The summary runs a frame of its own and sets GLOBALRESPONSE on the same thread, so the
        // journal's answer is saved before it and put back after it.
        const std::uint8_t response = session.thread().GLOBALRESPONSE;
        summaryResult = PrintEQGLPosting(session, frame.output(), journals_);
        session.thread().GLOBALRESPONSE = response;
    }

    // Filled in closedDown and read by PrintEQPosting once the frame has run.
    PostingStepResult summaryResult;

private:
    void testEquipmentBreak(report::Report& page, const String<10>& unit)
    {
        if (!started_) {
            startEquipmentGroups(page, unit);
        } else if (unit != groupUnit_) {
            closeEquipmentGroup(page);
            openEquipmentGroup(page, unit);
        }
    }

    void startEquipmentGroups(report::Report& page, const String<10>& unit)
    {
        if (ended_)
            return;
        started_ = true;
        page.print("DETAIL1");
        openEquipmentGroup(page, unit);
    }

    void openEquipmentGroup(report::Report& page, const String<10>& unit)
    {
        if (ended_)
            return;
        page.print("DETAIL2");
        groupUnit_ = unit;
        groupOpen_ = true;
    }

    void closeEquipmentGroup(report::Report& page)
    {
        // The flag keeps the totals of a group from printing twice, or without an open group.
        if (!groupOpen_)
            return;
        lines_.printUnitTotals(page);
        groupOpen_ = false;
    }

    void endEquipmentGroups(report::Report& page)
    {
        // Set before anything else, so that from here on no group can be opened. The last unit's
        // totals then print ahead of the grand totals.
        ended_ = true;
        if (!groupOpen_)
            return;
        closeEquipmentGroup(page);
        lines_.printGrandTotals(page);
    }

    // The unit of the line; one that cannot be read leaves the cleared row with its id.
    static void fetchUnit(data::Session& session, const String<10>& unit)
    {
        data::Table<data::EQHEADER>& units = session.access<data::EQHEADER>();
        units.clear();
        units.rec().EQUIPMENTID = unit;
        if (units.tryOpen() != 0 || units.tryFetch(data::EQHEADER::KeyEquipmentID) != 0) {
            units.clear();
            units.rec().EQUIPMENTID = unit;
        }
    }

    const RunJournals& journals_;
    std::int64_t journalRows_ = 0;
    std::int64_t printedRows_ = 0;
    UsageLogLines lines_;
    bool started_ = false;
    bool ended_ = false;
    bool groupOpen_ = false;
    // groupUnit_ is the unit of the open group and decides when totals print; previousUnit_ is the
    // unit of the last printed row and decides when they are cleared.
    String<10> groupUnit_;
    String<10> previousUnit_;
};

} // namespace

PostingStepResult PrintEQPosting(data::Session& session, PostingReportOutput* output, const RunJournals& journals)
{
    UsageLogJournalReport report(journals);
    PostingReportFrame frame(session, report, output);
    PostingStepResult written = frame.run();
    // Both reports have been run by now, and only the answer is chosen here: a failure of the
    // journal's PDF goes before one of the summary's.
    if (written.failed())
        return written;
    return report.summaryResult;
}

} // namespace corlane::cormisc
