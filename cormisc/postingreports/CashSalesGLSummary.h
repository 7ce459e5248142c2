#pragma once
// The general-ledger summary of a cash-sale posting, as PrintCSGLPost prints it and the combined
// cash-sale report prints it after the sales: every line of one journal with its account,
// period, date, journal and line, description (the customer, where the line carries one, and
// the line's own text, up to 100 characters, wrapped), quantity and unit as stored, and amount;
// the debit and credit totals; and the out-of-balance note when they differ. No check number,
// no job column, no note for a Missing Accounts adjustment.

#include "cormisc/postingreports/PayablesGLSummary.h"

#include "cordata/tables/GLTRANS.h"
#include "framework/report/Report.h"
#include "framework/report/ReportBuilder.h"

#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr const char* CashSalesUnbalancedNoteLine1 = "This posting is out of balance.  If you believe you have";
inline constexpr const char* CashSalesUnbalancedNoteLine2 =
    "received this message in error, please click the 'Undo' button.";

// The column captions, into the band last started (the page header), and the bands DETAIL,
// TOTALS and OUTOFBALANCE.
void addCashSalesGLCaptions(report::ReportBuilder& builder);
void addCashSalesGLBands(report::ReportBuilder& builder);

// The description of a line (cut to 100 characters): with a customer, the first 10 characters
// of its name, " (" id ") -" and a blank before the line's own description; leading blanks go.
// A customer not on file shows its id without a name.
std::string cashSalesGLDescription(data::Session& session, const data::GLTRANS::Record& line);

// Prints every line of `journal` with DETAIL, then TOTALS and, when the totals differ, the note.
PayablesGLSummaryPrinted printCashSalesGLSummary(report::Report& page, data::Session& session, std::int64_t journal);

} // namespace corlane::cormisc
