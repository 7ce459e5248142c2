#pragma once
// The pages of the "Payables Detailed Posting Report" in its two layouts: the detailed one of
// PrintAPPost (invoice block of seven label lines, remit-to and hold lines, the distribution
// columns with shipping and use tax) and the compact one of PrintAPPostSaved (the invoice data
// in five columns under "Invoice #", "Status", "Dates", "Amounts" and "Detail Information").
//
// Bands: VENDORHEADING, INVOICEHEADER, EXTRAINFO and APDETAILHEADER (detailed only), APDETAIL,
// APRETDETAIL, INVOICETOTAL, VENDORTOTALS, LINE, REPORTTOTALS.

#include "framework/report/Report.h"
#include "framework/report/ReportBuilder.h"

namespace corlane::cormisc {

enum class PayablesJournalKind {
    Detailed, // PrintAPPost
    Compact,  // PrintAPPostSaved
};

inline constexpr const char* PayablesJournalTitle = "Payables Detailed Posting Report";

// Where the tax column stands, and where it moves when the PST column is shown beside it.
inline constexpr int PayablesJournalTaxLeft = 4250;
inline constexpr int PayablesJournalCompactTaxLeft = 6010;
inline constexpr int PayablesJournalCanadaTaxLeft = 5816;
// The width of the detail text: beside a quantity, or running over the empty quantity column.
inline constexpr int PayablesDetailTextWidth = 1330;
inline constexpr int PayablesDetailTextWideWidth = 1880;

report::Report payablesJournalLayout(PayablesJournalKind kind);
// Its parts, for a combined report that prints the journal before other content: the column
// captions (into the band last started, the page header) and the bands.
void addPayablesJournalCaptions(report::ReportBuilder& builder, PayablesJournalKind kind);
void addPayablesJournalBands(report::ReportBuilder& builder, PayablesJournalKind kind);

} // namespace corlane::cormisc
