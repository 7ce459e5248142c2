#pragma once
// One history move, as a step object per kind of move (accounts, jobs and cost codes, equipment
// units and categories), on the frame every kind shares:
//
//   check     everything that can refuse the move is checked before anything is written; the
//             first problem is told (or, for one that names an entry, the entry is named for the
//             window to focus) and nothing changes
//   transact  the journal, the totals the move carries and rebuilds and the posting log are
//             taken into one transaction (a refused lock stops with its message); the move's
//             confirmation number is drawn, differing from every number in the posting log
//   move      the kind's rows are rewritten by record id, the figures it carries moved, one "M"
//             row written per move or per pair, and the totals rebuilt from the moved detail;
//             the first write that fails is told with the row it names and rolls everything back
//   report    the moved-transactions report is printed (it reads what the move wrote), and
//             the merge of its PDF into the archive of the last "M" row is recorded (PENDFILE)
//   commit    all of it, or nothing; a move that is not committed removes its report's files
//
// What follows the commit (the merge of the report's PDF, "Process Complete") is
// finishHistoryMove; a move stopped before it (killed, a power loss) has its report merged and
// archived when the company next opens, as a posting's reports are.

#include "cordata/tables/GLTRANS.h"
#include "cormisc/utilities/RebuildStep.h"
#include "cormisc/utilities/UtilityProgress.h"
#include "cormisc/utilities/moves/HistoryMoveData.h"
#include "runtime/MessagePort.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
struct TableDef;
} // namespace corlane::data

namespace corlane::cormisc {

class RunFiles;
class UtilityTransaction;

// A check that refuses the move. With a text it is told; `focus` names the window's entry
// concerned (blank: none).
struct MoveRefusal {
    std::string text;
    std::string caption;
    MessageIcon icon = MessageIcon::Exclamation;
    std::string focus;
};

inline constexpr const char* MoveCaption = "Move History";
inline constexpr const char* SameFromAndTo = "The From and To are the same.|Nothing was moved.";

class HistoryMove {
public:
    enum class Outcome {
        Refused, // a check refused it; nothing written
        Stopped, // the tables could not be had, or a write failed: nothing written
        Moved,   // committed
    };

    // Prints the move's report inside its transaction, before the commit.
    using Report = std::function<void(const HistoryMove&)>;

    HistoryMove(data::Session& session, HistoryMoveData& data);
    virtual ~HistoryMove();

    Outcome run(const Report& report = {});
    // After the commit: the report's PDF is merged, and the merge owed by the commit is done.
    void reportsMerged();

    // The refusal of the last run, when it was refused.
    const std::optional<MoveRefusal>& refusal() const { return refusal_; }
    // The move's confirmation number (ten characters), drawn when its transaction began.
    const std::string& confirmationNo() const { return confirmationNo_; }
    // The record id of the last "M" row the run wrote; 0 when it wrote none.
    std::int32_t lastLogRow() const { return lastLogRow_; }
    UtilityProgress& progress() { return progress_; }

protected:
    // The kind's checks; the first refusal, or none.
    virtual std::optional<MoveRefusal> check() = 0;
    // The tables the kind reads and writes besides the journal and the posting log.
    virtual std::vector<const data::TableDef*> movedTables() const = 0;
    // The rows and the figures moved and the "M" rows written; false after a failed write (told).
    virtual bool moveIn(UtilityTransaction& transaction) = 0;
    // The rebuilds of what was moved, run in the move's transaction after moveIn; `planning`:
    // every rebuild the move may run, for the tables its transaction takes before it writes.
    virtual std::vector<std::unique_ptr<RebuildStep>> rebuilds(bool planning) = 0;

    // The record ids of the journal lines whose first field of `key` equals the buffer's, after
    // `prime` filled it.
    std::vector<std::int32_t> lineIds(int key, const std::function<void(data::GLTRANS::Record&)>& prime);
    // Each line of `ids` read again, rewritten and put back, added to MovedTransQ with the given
    // From side; false after a failed write (told with the line's record id).
    bool moveLines(UtilityTransaction& transaction, const std::vector<std::int32_t>& ids,
                   const std::function<void(data::GLTRANS::Record&)>& rewrite, std::string_view fromJob = {},
                   std::string_view fromCode = {});
    // The journal lines whose first field of `key` equals the buffer's after `prime`, put on the
    // job and cost code fields of `target` (JobID, CostCode, CostType, GroupCode, CodeTypeGroup,
    // SubsidiaryCode) and, where `takesAccount` says so for the line, on its AccountNumber. The
    // lines are chosen by a walk of the fields that decide (`takesAccount` sees JournalID and
    // AccountNumber only) and only the fields a line changes are written, a line that changes
    // none left as it is; lines that follow one another and change the same fields are written
    // together, up to a hundred a statement. Each is added to MovedTransQ with the given From
    // side, in the walk's order. False after a failed write (told with the record id of the
    // first line of the write).
    bool moveLinesOnto(UtilityTransaction& transaction, int key,
                       const std::function<void(data::GLTRANS::Record&)>& prime, const data::GLTRANS::Record& target,
                       const std::function<bool(const data::GLTRANS::Record&)>& takesAccount,
                       std::string_view fromJob, std::string_view fromCode);
    // The "M" row of a move or a pair that moved `moved` lines (none for 0); false after a failed
    // write (told).
    bool logMove(UtilityTransaction& transaction, std::int64_t moved, const std::string& description);
    // Whether a moved line changed its account: the account balances are rebuilt then.
    bool accountsChanged() const { return accountsChanged_; }
    void noteAccountChange(bool changed) { accountsChanged_ = accountsChanged_ || changed; }

    data::Session& session_;
    HistoryMoveData& data_;

private:
    std::vector<const data::TableDef*> transactionTables(const std::vector<std::unique_ptr<RebuildStep>>& steps) const;
    std::string drawMoveNumber();
    // The report printed and the merge of its PDF recorded; false after a failed write (told).
    bool reportIn(UtilityTransaction& transaction, const Report& report);
    void removeReportFiles();

    std::optional<MoveRefusal> refusal_;
    std::string confirmationNo_;
    std::int32_t lastLogRow_ = 0;
    bool accountsChanged_ = false;
    UtilityProgress progress_;
    std::unique_ptr<RunFiles> files_; // the move's lock and its owed merge, while it runs
};

} // namespace corlane::cormisc
