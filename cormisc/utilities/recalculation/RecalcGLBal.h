#pragma once
// RecalcGLBal (exported RECALCGLBAL, the window "Recalculate Balances"): rebuilds the balance of
// every account of the chart in every fiscal period (GLBAL) from the journal (GLTRANS), after
// repairing the journal: a line dated before the calendar or after today and outside its own
// period moves to its period's start, an account number shorter than the company's account
// length is padded with zeros, and an account that lines name but the chart lacks is added to
// the chart ("Account Recovered During Recalculation"). While it sums it tidies each line it
// reads (a positive quantity, no job fields on a line without a subsidiary, the period's label,
// a cleared status). A locked period keeps its stored net change; the running balances build on
// it. A non-zero stored running balance of the first period stays as the opening balance.
// Amounts are added exactly.

#include "cormisc/utilities/RebuildStep.h"

#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr const char* RecalcGLBalQuestion =
    "This process will recalculate all your General Ledger account|balances, and may be very time consuming.  "
    "Are you sure you |wish to perform this procedure at this time?";
inline constexpr const char* RecalcGLBalDone = "Recalculation has been completed.";
inline constexpr const char* RecoveredAccountDescription = "Account Recovered During Recalculation";

// A caller that wants a rebuild without questions sets REPORTFILTER to this word just before
// the call and blanks it afterwards.
inline constexpr std::string_view SilentRebuildWord = "Automatic";
// True when REPORTFILTER holds exactly the silent word (trailing blanks do not count).
bool silentRebuildAsked(data::Session& session);

class RecalcGLBalRun : public RebuildStep {
public:
    explicit RecalcGLBalRun(data::Session& session) : session_(session) {}

    // The whole run: the repair of zero ids (committed on its own), then the rebuild in a
    // transaction of its own, committed; "Recalculation has been completed." unless called
    // silently. False when nothing of the rebuild was saved.
    bool run();
    // True when run() stopped because another station held the tables: nothing was done.
    bool refused() const { return refused_; }

    std::vector<const data::TableDef*> tables() const override;
    void rebuildIn(UtilityTransaction& transaction) override;

private:
    data::Session& session_;
    bool refused_ = false;
};

} // namespace corlane::cormisc
