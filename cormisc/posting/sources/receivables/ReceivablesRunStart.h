#pragma once
// The start that every receivables run (invoices, receipts, cash sales and their voids) makes
// before its batches: the period its lines carry and a clean run state.

namespace corlane::cormisc {

struct PostingRun;

// The period of the run: the chosen one, labelled by the GLFISCAL row that Posting Control left
// in the buffer unless several postings run in a row (a period without a label gets its number);
// the run's error and warning counts, state and balance start over.
void startReceivablesRun(PostingRun& run);

} // namespace corlane::cormisc
