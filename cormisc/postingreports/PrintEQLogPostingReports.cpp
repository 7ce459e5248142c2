/*
 * Prints the usage log and its ledger summary as two parts of one report. The frame walks the
 * USERFILE rows, and the row of the current user sets off everything: collectLines gathers and
 * sorts the log rows, printUsageLog prints them by unit and ends with a page break, and
 * printGLGroup then turns the page header over to the summary. Both sets of captions stand in the
 * same header as named groups, of which one is visible at a time.
 */
#include "cormisc/postingreports/PrintEQLogPostingReports.h"

#include "cormisc/postingreports/EquipmentReportParts.h"
#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "cormisc/postingreports/PostingReportTimerDelay.h"

#include "cordata/Session.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/EQLOG.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "framework/report/ReportBuilder.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// The layout creates its header groups and the ledger rule under these names, and printGLGroup
// finds them again by the same names to switch the captions and to size the shading box.
constexpr const char* UsageLogHeaderGroup = "UsageLogGroup";
constexpr const char* GLHeaderGroup = "GLGroup";
constexpr const char* GLHeaderRule = "GLGROUPRULE";

} // namespace

report::Report combinedEquipmentLayout()
{
    report::ReportBuilder builder;
    builder.jobName("PrintEQLogPostingReports").font({"Arial Narrow", 8}).body(EquipmentReportBody);
    builder.pageHeader(EquipmentReportHeader);
    addTitleBlock(builder, {UsageLogJournalTitle, EquipmentReportBody.width});
    builder.caption("Run:", EquipmentRunCaption).right();
    builder.beginGroup(UsageLogHeaderGroup).line("USAGELOGRULE", {0, 690, EquipmentReportBody.width, 0});
    addUsageLogCaptions(builder, EquipmentCaptionsTop);
    builder.endGroup();
    builder.beginGroup(GLHeaderGroup).line(GLHeaderRule, {0, 690, EquipmentReportBody.width, 0});
    addEquipmentGLCaptions(builder, EquipmentCaptionsTop + 170);
    builder.endGroup();
    addUsageLogBands(builder);
    addEquipmentGLBands(builder, "GLDETAIL");
    builder.pageBreak("PAGEBREAK");
    addPageFooter(builder, EquipmentReportFooter);
    report::Report report = builder.build();
    report.control(ReportShadingBoxControl).setVisible(false);
    // Both groups lie at the same place in the header, with their rules at y 690, and would print
    // over each other. The report opens with the usage log, so the ledger captions start hidden
    // until printGLGroup swaps the two.
    report.setVisible(GLHeaderGroup, false);
    return report;
}

namespace {

// One usage-log row of the journal, as the lines list keeps it.
struct CombinedUsageLine {
    // The id finds the row again when it is printed; the unit and the date are kept for sorting
    // and for picking out the lines of a unit.
    std::int32_t logId = 0;
    String<10> equipmentId;
    Date date = 0;
};

class CombinedEquipmentReport : public PostingReport {
public:
    explicit CombinedEquipmentReport(const RunJournals& journals) : journals_(journals) {}

    std::string procedureName() const override { return "PrintEQLogPostingReports"; }

    data::TableManager& driver(data::Session& session) override
    {
        return session.access<data::USERFILE>().manager();
    }

    report::Report layout() override { return combinedEquipmentLayout(); }

    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        return globals.POSTTYPE == PostType::Equipment ? 1 : 7;
    }

    void setReportColors(PostingReportFrame& frame) override
    {
        setUsageLogReportColors(frame.page(), frame.globals());
    }

    // The whole report at the current user's row; the other rows only pace the progress.
    void printDriverRow(PostingReportFrame& frame) override
    {
        // With three users of whom the current one is the second, the first and third rows return
        // here. produced_ is set before any printing, so the two parts and their totals cannot be
        // printed a second time by a later row.
        if (produced_ || frame.session().rec<data::USERFILE>().UserID != frame.globals().USERID)
            return;
        produced_ = true;
        timerDelay = loadPostingReportTimerDelay(frame.globals());
        printUsageLog(frame);
        printGLGroup(frame);
    }

    // The pause between the two parts, in timer events (kept, not waited).
    int timerDelay = 0;

private:
    // The journal's rows, read backwards from the newest until a row of another journal.
    void collectLines(data::Session& session)
    {
        data::Table<data::EQLOG>& log = session.access<data::EQLOG>();
        // This refers to the table's own record, so each tryPrevious changes what row shows.
        // Values that must last are copied into the lists.
        const data::EQLOG::Record& row = log.rec();
        // A log that cannot be opened or has no last row leaves both lists empty. The report then
        // goes on with the grand totals, the page break and the summary.
        if (log.tryOpen() != 0 || log.last(data::EQLOG::KeyLOGID) != 0)
            return;
        do {
            // The walk relies on the run's rows standing together at the end of the id order. With
            // row 7 from an older journal and rows 8 and 9 from this run, it takes 9, then 8, and
            // stops at 7.
            if (!journals_.contains(row.JournalNumber.toInt()))
                break;
            // Each unit is listed once, however many rows it has, because printUsageLog prints one
            // block of totals per entry.
            if (std::find(units_.begin(), units_.end(), row.EquipmentID) == units_.end())
                units_.push_back(row.EquipmentID);
            lines_.push_back({row.LOGID, row.EquipmentID, row.DATE});
        } while (log.tryPrevious() == 0);
        std::sort(units_.begin(), units_.end());
        // The rows were gathered newest first, so the id settles the order within one unit and
        // date: rows 9 and 8 of the same day print as 8, then 9.
        std::sort(lines_.begin(), lines_.end(), [](const CombinedUsageLine& a, const CombinedUsageLine& b) {
            if (a.equipmentId != b.equipmentId)
                return a.equipmentId < b.equipmentId;
            if (a.date != b.date)
                return a.date < b.date;
            return a.logId < b.logId;
        });
    }

    void printUsageLog(PostingReportFrame& frame)
    {
        data::Session& session = frame.session();
        report::Report& page = frame.page();
        collectLines(session);
        data::Table<data::EQHEADER>& units = session.access<data::EQHEADER>();
        data::Table<data::EQLOG>& log = session.access<data::EQLOG>();
        for (const String<10>& unit : units_) {
            units.clear();
            units.rec().EQUIPMENTID = unit;
            // A unit that cannot be read still prints its lines. The record is cleared again so
            // that no field of another unit shows, and only the id is put back.
            if (units.tryOpen() != 0 || units.tryFetch(data::EQHEADER::KeyEquipmentID) != 0) {
                units.clear();
                units.rec().EQUIPMENTID = unit;
            }
            for (const CombinedUsageLine& line : lines_) {
                if (line.equipmentId != unit)
                    continue;
                // printLine gets no row, only the page and the session, so the log row and its
                // unit must be the current records of their tables before the call. A row that can
                // no longer be fetched is passed over and does not reach printLine.
                log.clear();
                log.rec().LOGID = line.logId;
                if (log.tryFetch(data::EQLOG::KeyLOGID) != 0)
                    continue;
                usageLines_.printLine(page, session);
            }
            // The totals are cleared only after they have printed, and before the next unit's
            // first line, so that each unit starts from nothing.
            usageLines_.printUnitTotals(page);
            usageLines_.clearUnitTotals();
        }
        usageLines_.printGrandTotals(page);
        page.print("PAGEBREAK");
    }

    // The general-ledger part on the new page, under its own title and captions.
    void printGLGroup(PostingReportFrame& frame)
    {
        report::Report& page = frame.page();
        // The switch comes after the page break that printUsageLog prints last, when no usage-log
        // line is still to come. The title control is shared by both parts and gets new text,
        // while the captions are exchanged by visibility.
        page.setVisible(UsageLogHeaderGroup, false);
        page.setVisible(GLHeaderGroup, true);
        page.control(ReportTitleControl).setText(EquipmentGLSummaryTitle);
        report::ReportControl& box = page.control(ReportShadingBoxControl);
        // The box takes the width of the ledger rule and keeps its position and height.
        report::Rect boxPlace = box.rect();
        boxPlace.width = page.control(GLHeaderRule).rect().width;
        box.setRect(boxPlace);
        printEquipmentGLSummary(page, frame.session(), journals_, "GLDETAIL");
    }

    const RunJournals& journals_;
    bool produced_ = false;
    std::vector<String<10>> units_;
    std::vector<CombinedUsageLine> lines_;
    UsageLogLines usageLines_;
};

} // namespace

PostingStepResult PrintEQLogPostingReports(data::Session& session, PostingReportOutput* output,
                                           const RunJournals& journals)
{
    CombinedEquipmentReport report(journals);
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
