#pragma once
// The general-ledger lines that the AR invoice posting writes from an invoice: the fields every
// such line takes from the invoice and the run, the fields of a job line written from the
// invoice header, and the write itself.
//
// A line is never negative: a negative amount is written as its size with 'D', zero or more as
// itself with 'C'. A line counts in the running balance and in GLBAL only once it is in the
// ledger; a line that could not be added is logged ("GLTrans Write Error", the code, the step tag)
// and counts nowhere. An added line that carries an AR invoice id marks the AR integrity test
// (value 2 in the setup's test flags).

#include "cormisc/posting/engine/PostingRun.h"
#include "runtime/Decimal.h"

#include <string_view>

namespace corlane::cormisc {

// Clears the line-specific fields of the GLTRANS buffer (keeping its record id, line number and
// journal number) and fills what every invoice line takes from the run and the invoice in the
// ARINV buffer: period, label, posted, posting date and time, user, cleared status 'N', no
// employee, AP invoice or check number, the transaction date (ARI:InvoiceDate, else
// ARI:EntryDate) and the journal code `journalId`.
void primeARInvoiceLine(PostingRun& run, std::string_view journalId = "S/J");

// The fields of a job line written from the invoice header: subsidiary 'J', the invoice's job,
// cost code and customer, the subsidiary code of job and cost code; no cost type, category,
// equipment, unit or quantity.
void setARHeaderJobFields(PostingRun& run);

// Sets the amount and side of the line by the sign of `amount` ('D' below zero, else 'C').
void setARLineAmount(PostingRun& run, const Decimal& amount);

// Adds the line in the GLTRANS buffer over the last line written (record id and line number
// raised by one). Answers 0 or the failed insert's code, which is logged with the step tag
// `tag` ("ARInvoicePost02").
int addARInvoiceLine(PostingRun& run, std::string_view tag);

} // namespace corlane::cormisc
