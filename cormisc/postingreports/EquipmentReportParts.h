#pragma once
// The parts that the equipment posting reports share: the journal of the usage-log lines (its
// column captions, its line band with the equipment and grand totals, and the values of a line)
// and the general-ledger summary of the equipment journal (its column captions, its line, totals
// and out-of-balance bands, and the printing of the journal's lines). PrintEQPosting and
// PrintEQGLPosting print them as two reports, PrintEQLogPostingReports as one.

#include "cormisc/posting/engine/RunJournals.h"
#include "framework/report/Report.h"
#include "framework/report/ReportBuilder.h"
#include "runtime/Decimal.h"
#include "runtime/FixedDecimal.h"

#include <cstdint>
#include <string>

namespace corlane::data {
struct Globals;
class Session;
} // namespace corlane::data

namespace corlane::cormisc {

inline constexpr const char* UsageLogJournalTitle = "Equipment Usage Log Posted Journal";
inline constexpr const char* EquipmentGLSummaryTitle = "General Ledger Summary of Equipment Posting";

// The page layout of the equipment reports: the journal's and the summary's body and header, a
// quarter inch from each side of the paper, so that the summary's amounts print whole beside
// its description.
inline constexpr report::Rect EquipmentReportBody{250, 1600, 8000, 8550};
inline constexpr report::Rect EquipmentReportHeader{250, 500, 8000, 1100};
inline constexpr report::Rect EquipmentReportFooter{250, 10250, 8000, 400};
// Right-aligned before the run time in the header.
inline constexpr report::Rect EquipmentRunCaption{6500, 300, 380, 180};
inline constexpr int EquipmentCaptionsTop = 720;

// SetReportColors of the journal and the combined report: the frame's colours, but the shading
// box (hidden in the layout) shows only while the title's colour is not 0.
void setUsageLogReportColors(report::Report& report, const data::Globals& globals);

// ---- The usage-log journal ----

// The six column captions, from `top` in the page header.
void addUsageLogCaptions(report::ReportBuilder& builder, int top);
// DETAILBAND (one line in four rows), DETAIL3 ("Equipment Totals:") and DETAIL4 ("Grand Totals:").
void addUsageLogBands(report::ReportBuilder& builder);

// Prints the lines of the usage log: the values of the row in the EQLOG buffer and of its unit
// in the EQHEADER buffer, and the totals of its unit and of the report.
class UsageLogLines {
public:
    // DETAILBAND of the row; the employee is read here. Adds the row to both totals.
    void printLine(report::Report& page, data::Session& session);
    // DETAIL3 with the totals of the unit, which then start again at 0.
    void printUnitTotals(report::Report& page);
    // DETAIL4 with the totals of the report.
    void printGrandTotals(report::Report& page);
    void clearUnitTotals();

private:
    // The rate of the unit's kind of use; a row of another kind keeps the last line's.
    FixedDecimal<15, 2> rate_;
    FixedDecimal<15, 2> unitMeter_;
    FixedDecimal<15, 2> unitNet_;
    FixedDecimal<15, 2> grandMeter_;
    FixedDecimal<15, 2> grandNet_;
};

// ---- The general-ledger summary ----

// The ten column captions, from `top` in the page header.
void addEquipmentGLCaptions(report::ReportBuilder& builder, int top);
// The line band named `detailBand` ("DETAIL", or "GLDETAIL" in the combined report), TOTALS and
// OUTOFBALANCE.
void addEquipmentGLBands(report::ReportBuilder& builder, const char* detailBand);

// Prints every GLTRANS line of the run's `journals`, journal by journal in journal-number order,
// with `detailBand`, then the debit and credit totals and, when they differ or an adjustment
// line was among the lines, the out-of-balance note. No journal: the totals of nothing.
void printEquipmentGLSummary(report::Report& page, data::Session& session, const RunJournals& journals,
                             const char* detailBand);

} // namespace corlane::cormisc
