#pragma once
// The lines of one receipt, written from its ProgBillJob rows in the order they were made: per
// row the A/R receipt line (credited with what the row paid on the invoices' amounts, discount
// included, retention and, for a job, taxes and charges left out) and the retention line; for a
// job row also the job's received, tax received and retained figures, and the taxes and charges
// it received added to its A/R account's row for the summary line. ProgBillJob is emptied
// afterwards.

#include "cordata/tables/ARRCPT.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/sources/receivables/ReceivablesWork.h"

namespace corlane::cormisc {

void writeReceiptJobLines(PostingRun& run, ReceiptWork& receipt, const data::ARRCPT::Record& row);

} // namespace corlane::cormisc
