#pragma once
// How every receivables overview window judges an invoice and a receipt: what is still owed,
// what retention is still held, how long past its due date the invoice is and so in which aging
// bucket it falls, whether it belongs to the figure the company overview handed over, and how
// much of a receipt is not applied to any invoice. Nothing here writes a table.

#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARRCPT.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <array>
#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The company's aging periods in days, P1 to P4 first (the company overview's copies, or the
// SYSTEMS record's); the fifth is not read here.
using AgingLimits = std::array<int, 5>;

// The invoice amount, with its five taxes for a kind-2 invoice.
Decimal receivableGross(const data::ARINV::Record& invoice);
// Retention less retention received and retention billed since.
Decimal receivableOpenRetention(const data::ARINV::Record& invoice);
// The gross amount less what was paid and granted, less the retention still held.
Decimal receivableOpenAmount(const data::ARINV::Record& invoice);
// The same, of the invoice's open retention as receivableOpenRetention gives it.
Decimal receivableOpenAmount(const data::ARINV::Record& invoice, const Decimal& openRetention);
// Open while the open amount is not 0 (an overpaid invoice or a credit is open too).
bool receivableIsOpen(const data::ARINV::Record& invoice);

long receivableDaysPastDue(Date dueDate, Date today);

// The bucket as the customer lists put an invoice into it: the first limit the due date is
// within, tested from current through P1, P2 ... Everything older than the last tested limit
// goes into `lastBucket` (5 normally; a list with fewer columns stops earlier).
int receivableBucketByCascade(Date dueDate, Date today, const AgingLimits& limits, int lastBucket = 5);
// Whether the days past due lie in the range of `bucket` (0 to 5), each bucket tested on its own,
// P0 taken as 0. The limits are used as stored: with periods that do not ascend an invoice can
// lie in two buckets.
bool receivableInBucket(int bucket, Date dueDate, Date today, const AgingLimits& limits);

// "Current" for 0, "1-30 Days", "31-60 Days" ... "121+ Days" for 1 to 5 (12 characters at most).
std::string receivableBucketDescription(int bucket, const AgingLimits& limits);
// The day range of a past-due bucket as the aging report takes it: "1-30", "31-60" ... "121+".
std::string receivableBucketRange(int bucket, const AgingLimits& limits);

// Which figure of the company overview a window lists (AgingPeriodIndex).
inline constexpr int MonthToDateIndex = 11;
inline constexpr int YearToDateIndex = 12;

struct ReceivableSelection {
    int index = 0;                 // 0 to 5 a bucket, 11 month to date, 12 year to date
    Date today = 0;
    int currentFiscalPeriod = 0;   // CURRENTFISCALPERIOD
    AgingLimits limits{};
    bool hideVoided = false;       // the window's "Hide Voided Invoices"
};

// 0 to 5: open and in that bucket (by selection); 11: posted in the current fiscal period; 12:
// dated in today's year; open or not for 11 and 12. A voided invoice only while voids are shown.
bool receivableSelected(const data::ARINV::Record& invoice, const ReceivableSelection& selection);

// What a receipt leaves unapplied, given the sum over its applications of the amount received
// less its retention part: the amount less its retention part and that sum. The card fee is
// collected on top of the amount (the amount is what the invoices were paid), so it is not taken
// off. 0 for a miscellaneous receipt, which is never applied to invoices.
Decimal receiptUnappliedAmount(const data::ARRCPT::Record& receipt, const Decimal& appliedWithoutRetention);
// The same, reading the receipt's applications (ARINVREC by receipt number); the answer is 0 or
// the error code of a read that failed.
int readReceiptUnappliedAmount(data::Session& session, const data::ARRCPT::Record& receipt, Decimal& unapplied);

} // namespace corlane::cormisc
