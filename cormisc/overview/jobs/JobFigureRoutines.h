#pragma once
// The computing steps of the job cost overview's figures. Each reads the job row the window
// shows and the calculation the window loaded, writes only the window's own JobFigures, and
// answers 0 or the error code of the read that stopped it.

#include "cordata/GlobalQueues.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/overview/jobs/JobFigures.h"
#include "runtime/Decimal.h"
#include "runtime/Queue.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

using JobCalculation = Queue<data::JobCostCalcEntry>;

// The job cost library's JCCALCVIEW: appends one entry per cost line of the job, with the
// "Field Reports are Current" flag "0" or "1". The windows hand it in, so that the batch code
// needs no area library.
using JobCalculationSource =
    std::function<int(data::Session&, std::string_view jobId, std::string_view fieldReports, JobCalculation&)>;

// Empties `calculation` and has the job cost library fill it for the job. The library's answer
// is not tested: a line it leaves out reads zeros.
int LoadJobCalculation(data::Session& session, const data::JCHEADER::Record& job, std::uint8_t fieldReports,
                       const JobCalculationSource& source, JobCalculation& calculation);

// `part` in percent of `budget`, rounded half away from zero to two places, 0 for a zero budget:
// (part / budget x 100) as the decimal operations give it, the cost-code graph's percentages.
Decimal jobPercentOfBudget(const Decimal& part, const Decimal& budget);

// The sums over the job's cost lines, the estimate the job row asks for, the derived figures,
// then the cost information and breakdown lists.
int ComputeJobFigures(data::Session& session, const data::JCHEADER::Record& job, const JobCalculation& calculation,
                      JobFigures& figures);

// Every figure derived from the sums and the estimate in use: percent complete, profit,
// earned, billings, cash, paid out, committed and the approved change orders.
int ComputeDerivedFigures(data::Session& session, const data::JCHEADER::Record& job, JobFigures& figures);

// The user's choice of estimate: copies its source into the latest cost estimate (a what-if
// figure also picks the what-if mode) and derives the figures again.
int ChooseJobEstimate(data::Session& session, const data::JCHEADER::Record& job, JobEstimateMode mode,
                      JobFigures& figures);
int EnterWhatIfEstimate(data::Session& session, const data::JCHEADER::Record& job, const Decimal& whatIf,
                        JobFigures& figures);

} // namespace corlane::cormisc
