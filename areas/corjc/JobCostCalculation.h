#pragma once
// JCCALC and JCCALCVIEW of the job cost library, as far as cormisc reads them: one rule for a
// cost line's projected cost and variances. With a percent complete the projected cost is the
// cost to date grown to the whole (cost / percent x 100), without one the current budget, or the
// cost to date when that is higher;
// the projected variance is the budget less that projection and the current variance the budget
// earned so far (budget x percent / 100) less the cost to date.

#include "cordata/GlobalQueues.h"
#include "cordata/tables/JCCOST.h"
#include "runtime/Queue.h"

#include <array>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::areas {

// The calculated figures of one cost line, as one entry of the calculation queue.
data::JobCostCalcEntry calculateCostLine(const data::JCCOST::Record& line);

// JCCALC: fills `results` for the cost line whose JCC:RecordID is `costLineId`: the percent
// complete, the projected cost, the cost to date, the projected and the current variance, in
// elements 1 to 5 ([0] to [4]). The caller's JCCOST buffer is given back as it was. Answers false
// when the line is not on file.
bool JCCALC(data::Session& session, std::string_view fieldReports, std::string_view costLineId,
            std::array<double, 15>& results);

// JCCALCVIEW: appends to `queue` one entry per cost line of the job, in the order of the job's
// lines. Answers 0 or the error code of the read that failed.
int JCCALCVIEW(data::Session& session, std::string_view jobId, std::string_view fieldReports,
               Queue<data::JobCostCalcEntry>& queue);

} // namespace corlane::areas
