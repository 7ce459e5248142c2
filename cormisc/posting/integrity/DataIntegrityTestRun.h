#pragma once
// DataIntegrityTest: the quick test that a posting runs before it writes, for the two kinds of
// damage that a posting would compound in a large company's tables.
//
//   size gate       a company whose APINV, ARINV, PRTRANS and GLTRANS each hold fewer than
//                   1000 records is not tested
//   sorting issues  nine tables, in order, whose id key lists a different number of entries
//                   than the table holds rows (or whose indexes the integrity check finds
//                   damaged): their keys are built again on the spot, the table taken for this
//                   station's sole use meanwhile (ResolveSortingIssue); a refused or failed
//                   build stops the posting (CLOSEALL 9)
//   groups          payables, receivables, payroll, as DITTestFlags selects them: the newest
//                   invoice or check is compared with the newest general-ledger line that
//                   points to such a record and with the newest detail line; each mismatch is a
//                   finding in DITque and clears the group's bit of DITPassMask
//
// The test shows its progress in the posting module's three lines and PERCENTCOMPLETE and
// redisplays whichever window shows them. Its questions and messages go through the session's
// message port. It runs to its end in one call; the key build has no progress of its own, so
// the percentage goes from 0 to 100 when a table's keys are built.
//
// The general-ledger keys on invoice and check ids list every line, those with id 0 as well;
// the test takes a line with id 0 as one that points to no invoice or check, as if the key held
// no entry for it.

#include "cordata/KeyMaintenance.h"
#include "cormisc/posting/integrity/LinkedJournalLine.h"
#include "cormisc/posting/integrity/NewestRecordCheck.h"
#include "cormisc/posting/engine/PostingRun.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace corlane::data {
class Session;
class Transaction;
struct TableDef;
} // namespace corlane::data

namespace corlane::cormisc {

class DebugTrace;

// The groups of DITTestFlags and DITPassMask.
namespace DataIntegrityGroup {
inline constexpr std::uint32_t Payables = 1;
inline constexpr std::uint32_t Receivables = 2;
inline constexpr std::uint32_t Payroll = 4;
} // namespace DataIntegrityGroup

// How far the building of one table's keys got.
enum class KeyBuildState : std::uint8_t { NotStarted = 0, Started = 1, Building = 2, Built = 3, Failed = 9 };

// One of the nine tables tested for a sorting issue.
struct SortedTable {
    int number;                  // 1 to 9
    const data::TableDef& table;
    int idKey;                   // the key whose entries are compared with the rows
    std::string_view name;       // "APInv": the name the messages give it
};

class DataIntegrityTestRun {
public:
    // How long the key build waits for the other stations to leave a table.
    static constexpr int LockWaitSeconds = 5;

    // The test over `session`'s company with the module's DITTestFlags; a key build that took
    // place is written to `trace`. Before a posting the keys are checked by their counts alone,
    // so that the test stays quick on a large company; a test the user asks for on its own
    // also runs the integrity check of each table.
    DataIntegrityTestRun(data::Session& session, PostingModule& module, DebugTrace& trace,
                         int lockWaitSeconds = LockWaitSeconds,
                         data::KeyCheck keyCheck = data::KeyCheck::Counts);

    // The whole test. Afterwards CLOSEALL is 9 when the posting must not go on.
    void run();

    // The state of the last key build (NotStarted when no table needed one).
    KeyBuildState buildState() const { return buildState_; }

private:
    bool belowSizeGate();
    void testTables();
    void testSorting();
    // Builds the keys of one table; leaves CLOSEALL at 9 when the posting must not go on.
    void ResolveSortingIssue(const SortedTable& sorted);
    // Takes the table for this station's sole use; false when it is refused (CLOSEALL 9).
    bool takeTable(const SortedTable& sorted, data::Transaction& lock);
    void payablesGroup();
    void receivablesGroup();
    void payrollGroup();
    // The opening checks the three groups share (NewestRecordCheck.h).
    void emptyTable(std::uint32_t group, const NewestRecordNames& names, int linkKey, JournalLink link);
    bool newestUnreadable(std::uint32_t group, const NewestRecordNames& names, int code);
    void newestLines(const NewestRecordNames& names, std::int64_t newest, std::int64_t journalNo);
    // The journal line found by `searched` against the newest record; false after a finding.
    // A zero-amount newest record may have no line of its own.
    bool journalMatches(std::uint32_t group, const NewestRecordNames& names, std::int64_t newest, int searched,
                        JournalLink link, bool zeroAmount);
    // The id of the newest detail line, or 0 with a warning when there is none or it cannot be read.
    std::int64_t newestDetail(std::string_view file, std::int64_t entries, int code, std::int64_t id);
    void end();

    // A finding of a group: queued, and the group's bit cleared from DITPassMask.
    void finding(std::string_view text, std::uint32_t group);
    void passed(std::string_view result);
    void lines(std::string_view line2, std::string_view line3);
    void show();
    bool stopped() const;

    data::Session& session_;
    PostingModule& module_;
    DebugTrace& trace_;
    int lockWaitSeconds_;
    data::KeyCheck keyCheck_;
    KeyBuildState buildState_ = KeyBuildState::NotStarted;
};

} // namespace corlane::cormisc
