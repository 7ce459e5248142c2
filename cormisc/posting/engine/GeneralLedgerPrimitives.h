#pragma once
// The general-ledger primitives that every source routine shares: they work on the run frame
// and on the session's GLTRANS buffer, write their failures into the run log and never stop
// a run by themselves.
//
// Calling order within a source routine: NextJournalNo, LastGLRecordId and PrimeGLTrans when
// the journal starts; for each line: set CurrentAccount (and AlternateAccount, AccountLabel,
// AccountReference), ApplyDepartmentSegment where departments apply, ValidateAccount, copy
// CurrentAccount into GLT:AccountNumber, complete the line, raise GLT:RecordID and GLT:LineNo,
// PostAndCountGLTransLine; after all lines: the burden lines, OutOfBalanceAdjustment when
// OutOfBalance is not 0, DistributeAccount.

#include "cormisc/posting/engine/PostingRun.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace corlane::cormisc {

// The first journal number of a run: the larger of SYS:LastJournalNo + 1 (the SYSTEMS buffer)
// and the highest GLT:JournalNo + 1. The GLTRANS buffer is left alone. Answers 0 or the error
// code of a failed read.
int NextJournalNo(PostingRun& run, std::int64_t& journalNo);

// The highest GLT:RecordID, 0 for an empty ledger; new lines take the ids above it. The GLTRANS
// buffer is left alone. Answers 0 or the error code of a failed read.
int LastGLRecordId(PostingRun& run, std::int32_t& recordId);

// Clears the GLTRANS buffer and sets GLT:RecordID, GLT:LineNo, GLT:JournalNo and GLT:UserID
// from the run; the writers raise the id and the line number by 1 for every line.
void PrimeGLTrans(PostingRun& run);

// Makes CurrentAccount a usable account: itself when valid, else AlternateAccount or the
// company's Missing Accounts account, with one warning or error line.
void ValidateAccount(PostingRun& run);
// Looks the account up in GLMASTER; answers 0 when found, with the row in the buffer.
int FindAccount(PostingRun& run, const FixedText& account);

// Puts Department into the department segment of CurrentAccount when that segment is zeros;
// AlternateAccount keeps the account as it was.
void ApplyDepartmentSegment(PostingRun& run);

// Adds the line in the GLTRANS buffer to GLBAL: to the balance of its own period and to the
// running balance of every period up to HighestFiscalPeriod. Rows are never created. While the
// run gathers its balances (a source routine's run does), the amount waits in the run's pending
// balances until WritePendingBalances; a period without a row is reported at once either way.
void FillGLBal(PostingRun& run);

// Writes the run's pending balance changes into GLBAL, each row once, and reports a row that
// cannot be written in the run log. Answers 0 or the code of the last failed write.
int WritePendingBalances(PostingRun& run);

// Inserts the line in the GLTRANS buffer and adds it to GLBAL only when it was written; a
// written line's journal is noted in the run's journals for its reports, and its account in the
// run's written accounts (which DistributeAccount reads). The run's ledgerLineWatch, when set,
// is told of the try, whatever its answer. Answers the insert's error code; the caller logs a
// failure in its own words.
int PostGLTransLine(PostingRun& run);

// PostGLTransLine for one of the run's own lines: once written, the line also counts in
// OutOfBalance (addToOutOfBalance). A line that was not written counts nowhere, so that the
// balances and the running balance hold exactly the lines that are in the ledger. Answers the
// insert's error code; the caller logs a failure in its own words and leaves the line's
// subsidiary records alone.
int PostAndCountGLTransLine(PostingRun& run);

// After all lines: moves what the run's journal posted to distribution accounts on to their
// sub-accounts (GLSUBACT), one reversal line and one line per sub-account.
void DistributeAccount(PostingRun& run);
// DistributeAccount for a run that writes several journals (the general journal posting): the
// journal of the GLTRANS buffer first, as DistributeAccount does it, then every other journal of
// `journals` in that order, so that no journal's lines on distribution accounts stay
// undistributed. Each journal's new lines carry on its own line numbers and take record ids
// above every line written before them.
void DistributeJournals(PostingRun& run, const std::vector<std::int64_t>& journals);

// Balances the run on the Missing Accounts account with one line over the last line written.
void OutOfBalanceAdjustment(PostingRun& run);

// Adds the line in the GLTRANS buffer to OutOfBalance: debits add, credits subtract, rounded
// to cents.
void addToOutOfBalance(PostingRun& run);

} // namespace corlane::cormisc
