#pragma once
// The ledger lines that the AR invoice routines write on the GLTRANS buffer.
//
// setLedgerSide puts a signed amount on its side: the amount is never negative, a negative one
// is written as its absolute value on the other side.
//
// WriteARLedgerLine adds the line that the caller built (on primeARInvoiceLine) with the next
// record id and line number. The line counts in the run's balance and in GLBAL only once it is in the ledger; a line that
// could not be added is logged as `failure` + the error code + ", " + `tag`. A written line with
// an AR invoice id marks the company's AR integrity flag (2). Answers the run's stop flag (0).

#include "cormisc/posting/engine/PostingRun.h"

#include "cordata/tables/GLTRANS.h"
#include "runtime/Decimal.h"

#include <string_view>

namespace corlane::cormisc {

enum class LedgerSide {
    CreditUnlessNegative, // income: a credit, a negative amount a debit
    DebitUnlessNegative,  // cost: a debit, a negative amount a credit
};

void setLedgerSide(data::GLTRANS::Record& line, const Decimal& amount, LedgerSide side);

int WriteARLedgerLine(PostingRun& run, std::string_view failure, std::string_view tag);

} // namespace corlane::cormisc
