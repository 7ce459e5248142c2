#pragma once
// The payables check register as the three AP check reports print it (PrintAPCkRegisterPost,
// PrintAPCheckPostingReports and the check group of PrintAPInvoicePostingReports): one entry per
// check with the vendor it was written to, its amount and the invoices it paid.
//
// A posting's register lists every ledger line of the journal that carries a check number,
// ordered by the number padded with leading zeros to the longest one (so 99, 100, 1000 and "B3"
// before "A12"); each check shows the payments that point to its own ledger line (APIP:GLTID),
// the first on CHECKDETAIL with the check's number, date, vendor and amount, the others on
// VENDORDETAIL. A trade invoice's payment fills Invoice Amount (paid + discount) and Disc.
// Taken, a subcontract or retention invoice's fills Gross (paid) and Retention; Net is paid +
// retention paid. A debit line shows a negative check amount. As each check prints, its first
// payment is offered to the account reconciliation run.
//
// With report limits (a GLLIMITS row) the register lists the checks of one checking account:
// ledger lines whose check number is a number other than 0, within the row's fiscal periods,
// dates and check numbers (compared as numbers), in numeric order, each with its own posted
// payments and the same amounts as a posting's register, a blank line after each check.
//
// Bands: CHECKDETAIL, VENDORDETAIL, SPACE, CHECKTOTALS.

#include "cordata/tables/GLLIMITS.h"
#include "cordata/tables/GLTRANS.h"
#include "framework/report/Report.h"
#include "framework/report/ReportBuilder.h"
#include "runtime/FixedDecimal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class ReconciliationRun;

enum class PayablesCheckRegisterKind {
    Register,     // PrintAPCkRegisterPost: an invoice date column; payments matched without case
    CheckReports, // PrintAPCheckPostingReports: an invoice date column; payments matched exactly
    InvoiceGroup, // PrintAPInvoicePostingReports: no invoice date column, "Invoice#"
};

inline constexpr const char* PayablesCheckRegisterTitle = "Accounts Payable Check Register";
inline constexpr int PayablesCheckRegisterWidth = 8000;

// The column captions, their group captions and the rules under them, from `top` (the group
// captions; the column captions follow one line lower).
void addPayablesCheckCaptions(report::ReportBuilder& builder, PayablesCheckRegisterKind kind, int top);
// CHECKDETAIL, VENDORDETAIL, SPACE and CHECKTOTALS.
void addPayablesCheckBands(report::ReportBuilder& builder, PayablesCheckRegisterKind kind);

// The register's totals, each held in 15 digits with 2 places.
struct PayablesCheckTotals {
    FixedDecimal<15, 2> trade, discount, gross, retention, check;
};

struct PayablesCheckEntry {
    std::string sortKey;       // the check number, padded for the order
    std::int32_t recordId = 0; // the check's ledger line
    // That line as the walk that chose the check read it: a posting's register reads the fields
    // it prints and offers to the reconciliation (record id, journal, check number, date,
    // account, side and amount), the others as clear() leaves them.
    data::GLTRANS::Record line;
};

// The checks of a posting's journal in their printing order.
std::vector<PayablesCheckEntry> postedChecks(data::Session& session, std::int64_t journal);
// The checks that a limits row selects, in their printing order. When the journal cannot be made
// ready the runtime's error text is shown with " Accessing GLTrans" and none are selected.
std::vector<PayablesCheckEntry> limitedChecks(data::Session& session, const data::GLLIMITS::Record& limits);

// Prints the register of the posting's `journal` and its totals; `files`, when given, takes each
// check's first payment (the run has been started on the journal).
PayablesCheckTotals printPostedChecks(report::Report& page, data::Session& session, std::int64_t journal,
                                      PayablesCheckRegisterKind kind, ReconciliationRun* files);
// Prints the register of the checks that `limits` selects and its totals.
PayablesCheckTotals printLimitedChecks(report::Report& page, data::Session& session,
                                       const data::GLLIMITS::Record& limits);

} // namespace corlane::cormisc
