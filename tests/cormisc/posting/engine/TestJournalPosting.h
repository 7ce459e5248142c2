#pragma once
// A source routine for the tests only: it posts a few journal lines through the shared
// primitives inside a 5-second table transaction, the way the posting types do, and ends the
// run with a plain Finish or Undo in place of the end-of-run dialog. It lets the tests follow
// one posting from its run log to its balances.

#include "cormisc/posting/engine/PostingRun.h"

#include <string>
#include <vector>

namespace corlane::cormisc::testing {

struct TestJournalLine {
    std::string account;
    std::string creditDebit; // "D" or "C"
    std::string amount;
    int fiscalPeriod = 3;
    std::string description;
    // 1: the line takes the next record id; 0: it reuses the previous line's, as a faulty
    // source would, so that its insert fails.
    int recordIdStep = 1;
};

// Three lines that balance: a deposit against sales and a payable.
inline const std::vector<TestJournalLine> BalancedLines{
    {"1000", "D", "250.00", 3, "Deposit"},
    {"4000", "C", "200.00", 3, "Sales"},
    {"2000", "C", "50.00", 3, "Payable"},
};

enum class RunEnding { Finish, Undo };

// Starts the run's one journal as a source routine does: JournalNo and JournalList take the next
// journal number, GLTransRecordID the ledger's highest record id, JournalLineNo 0. Answers 0 or
// the error code of a failed read.
int StartTestJournal(PostingRun& run);

// The run's journal number into SYS:LastJournalNo, and the SYSTEMS row written back. Answers
// the write's error code.
int StoreTestJournalNumber(PostingRun& run);

// Posts `lines` as one journal: run log started, transaction taken, Missing Accounts tested,
// journal number drawn, every line validated, written and balanced, the difference adjusted,
// distribution accounts distributed, the journal number stored; then committed or rolled back by
// `ending`, and the closing line appended to the run log.
void TestJournalPosting(PostingRun& run, const std::vector<TestJournalLine>& lines, RunEnding ending);

} // namespace corlane::cormisc::testing
