/*
 * Settles the period label in the shared globals before it resets the run's own period, counts,
 * state and balance, so what follows reads values of this run.
 */
#include "cormisc/posting/sources/receivables/ReceivablesRunStart.h"

#include "cordata/Session.h"
#include "cordata/tables/GLFISCAL.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/sources/course/PeriodLabel.h"

#include <cstdint>

namespace corlane::cormisc {

void startReceivablesRun(PostingRun& run)
{
    data::Globals& globals = run.globals();
    if (globals.MULTIPLEPOSTINGS == 0 && !run.session.rec<data::GLFISCAL>().Label.empty())
        globals.SELECTEDFPLABEL = run.session.rec<data::GLFISCAL>().Label;
    // Tested after the copy above, so it also covers a label kept from an earlier posting when
    // several run in a row.
    if (periodLabelMissing(globals.SELECTEDFPLABEL.str()))
        globals.SELECTEDFPLABEL = periodNumberLabel(globals.SELECTEDFISCALPERIOD);
    run.PostingPeriod = static_cast<std::uint16_t>(globals.SELECTEDFISCALPERIOD);
    run.LogErrorCount = 1;
    run.LogWarningCount = 0;
    run.runState = RunState::Running;
    run.OutOfBalance = Decimal(0);
}

} // namespace corlane::cormisc
