#pragma once
// The parts that the inventory posting reports share: the page of the detail reports and of the
// general-ledger summary, their column captions and bands, the posting report frame's hooks they
// all take alike (POLIMITS as the driver with a row of its own while it holds none, the
// company's own preview setting), and the general-ledger summary of the run's journals.
// PrintINVPost, PrintINAdjustPost and PrintINVGLPosting print them as separate reports,
// PrintINVPickTicketPostingReports and PrintINVAdjustmentPostingReports as one each.

#include "cormisc/posting/engine/RunJournals.h"
#include "cormisc/postingreports/PostingReport.h"

#include "framework/report/Report.h"
#include "framework/report/ReportBuilder.h"

#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr const char* InventoryDetailTitle = "Inventory Detail Posting Report";
inline constexpr const char* InventoryAdjustmentDetailTitle = "Inventory Adjustment Detail Posting Report";
inline constexpr const char* InventoryGLSummaryTitle = "General Ledger Summary of Inventory Posting";
inline constexpr const char* InventoryAdjustmentGLSummaryTitle = "General Ledger Summary of Inventory Adjustment Posting";

// The page of every inventory report: a quarter inch from each side of the paper, so that the
// eight columns of a ticket line print beside each other.
inline constexpr report::Rect InventoryReportBody{250, 1550, 8000, 8600};
inline constexpr report::Rect InventoryReportHeader{250, 400, 8000, 1150};
inline constexpr report::Rect InventoryReportFooter{250, 10250, 8000, 400};
inline constexpr int InventoryCaptionsTop = 900;
inline constexpr int InventoryReportRow = 170;

// What every inventory report gives the frame alike: POLIMITS as its driver, a driver row of its
// own while POLIMITS holds none (deleted again once the content is printed), and the preview by
// the company's SYS:PreviewPostingReports in the SYSTEMS buffer, not by PREVIEWPOSTINGREPORTS.
class InventoryPostingReport : public PostingReport {
public:
    data::TableManager& driver(data::Session& session) override;
    bool addsDriverRow() const override { return true; }
    bool previews(data::Session& session) const override;
};

// Starts a report on the inventory page: the job name, the font and the body, the page header
// with its title block.
void startInventoryReport(report::ReportBuilder& builder, const char* jobName, const char* title);

// The page footer of the detail reports and the combined reports, whose confirmation number
// stands after "Control Number" (the summary's after "Control Number:").
void addInventoryDetailFooter(report::ReportBuilder& builder);

// ---- The pick-ticket detail ----

// "Ticket Number", "Description", "Date", "Batch ID", "Ticket ID" and a rule, from `top`.
void addPickTicketCaptions(report::ReportBuilder& builder, int top);
// TICKETNUM (the ticket, then the line captions between rules), TICKETDETNUM (one line),
// TICKETDIVIDE ("Quantity Totals:" and the summary's captions) and TICKETSUMMARY (one item).
void addPickTicketBands(report::ReportBuilder& builder);

// ---- The adjustment detail ----

// "Item", "Serial Number", "Quantity", "Unit", "Amount", "Destination", "Source" and a rule.
void addAdjustmentCaptions(report::ReportBuilder& builder, int top);
// TICKETDETNUM (one adjustment line) and TOTALS ("Report Totals:").
void addAdjustmentBands(report::ReportBuilder& builder);

// DETAILERROR of both details: "==== ERROR ==== " and ERRORMESSAGE between rules.
void addDetailErrorBand(report::ReportBuilder& builder);

// ---- The general-ledger summary ----

// "Account", "Period", "Date", "Journal", "Description", "Cost Disbursement", "Quantity",
// "Debit", "Credit", "Record#", from `top`.
void addInventoryGLCaptions(report::ReportBuilder& builder, int top);

// The names of the summary's bands in one report: the line and the totals ("DETAIL" and
// "TOTALS" on their own and in the pick-ticket report, "GLDETAIL" and "GLTOTALS" in the
// adjustment report), and the out-of-balance note.
struct InventoryGLBands {
    const char* detail = "DETAIL";
    const char* totals = "TOTALS";
};

void addInventoryGLBands(report::ReportBuilder& builder, const InventoryGLBands& bands);

// Prints every GLTRANS line of the run's `journals`, journal by journal in journal-number order,
// then the debit and credit totals and, when they differ or an out-of-balance adjustment line
// was among the lines, the note. No journal: the totals of nothing, and no note.
void printInventoryGLSummary(report::Report& page, data::Session& session, const RunJournals& journals,
                             const InventoryGLBands& bands);

// The error band with `message` cut at ERRORMESSAGE's 50 characters.
void printInventoryDetailError(report::Report& page, const std::string& message);

} // namespace corlane::cormisc
