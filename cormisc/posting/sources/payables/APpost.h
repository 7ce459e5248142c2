#pragma once
// APpost: the closing of an AP invoice run (the invoice posting and the invoice void), in the
// steps that the run's course calls as it closes:
//
//   APpostNothingPosted    no invoice was posted: run state 5, and the run ends without a
//                          control line, a SYSTEMS write or a report
//   APpostControlLines     the ledger lines of the totals the invoice posting gathered, in this
//                          order: VAT paid, insurance surcharge, the burden, discounts taken, use
//                          tax accrued, each subcontracts-payable and accounts-payable account of
//                          the queues, and the company's subcontracts, retention and accounts
//                          payable; written before the course tests the balance (which an
//                          out-of-balance run answers with an "APpost08" adjustment line)
//   APpostJournalNumber    the journal number given back when the run wrote no ledger line, and
//                          the SYSTEMS row written in any case
//   APpostReports          the posting reports, once the confirmation number is drawn
//
// A failed write or a missing account is logged and the closing goes on: a line whose account is
// missing goes to the Missing Accounts account.

#include "cormisc/posting/engine/SourceRoutineTable.h"
#include "cormisc/posting/sources/course/SourceCourse.h"
#include "cormisc/posting/sources/payables/PayablesWork.h"

#include <cstdint>

namespace corlane::cormisc {

// The course values every AP run closes with: the balance error's words "A/P", the adjustment
// line's tag "APpost08", the source code "A/P".
void applyAPpostValues(SourceValues& values);

// True (and run state 5) when the run posted no invoice.
bool APpostNothingPosted(PostingRun& run, const PayablesWork& work);

void APpostControlLines(PostingRun& run, PayablesWork& work);

void APpostJournalNumber(PostingRun& run);

// The AP posting reports of the journal `journalNo`: one combined report, or (with
// SEPARATEPOSTINGREPORTS) the detail report, the ledger summary when the run wrote ledger lines
// and the check register when it paid an invoice. A report that cannot print is named in the
// run log.
void APpostReports(PostingRun& run, RunControl& control, const PayablesWork& work, std::int64_t journalNo);

// One AP posting report by its procedure name, as APpostReports prints it (the check void prints
// its own choice of them).
void APpostPrintReport(PostingRun& run, RunControl& control, const char* procedure);

} // namespace corlane::cormisc
