#include "areas/corjc/JobCostCalculation.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "runtime/Decimal.h"
#include "runtime/Strings.h"

namespace corlane::areas {

data::JobCostCalcEntry calculateCostLine(const data::JCCOST::Record& line)
{
    const Decimal budget = line.CurrentBudget;
    const Decimal cost = line.CostToDate;
    const Decimal percent = line.PercentComplete;
    // Without a percent complete the line is projected at its budget, or at what it has cost when
    // that is more: a line never costs less than it has already cost.
    const Decimal projected =
        percent.isZero() ? (cost > budget ? cost : budget) : (cost / percent * 100).roundedTo(2);
    data::JobCostCalcEntry entry;
    entry.job = line.JobID.str();
    entry.costLineId = line.RecordID.str();
    entry.costCode = line.EntryMask.str();
    entry.percentComplete = percent.toDouble();
    entry.projectedCost = projected;
    entry.costToDate = cost;
    entry.projectedVariance = budget - projected;
    // The current variance is the budget earned so far less what the line has cost: earned at its
    // percent complete, or, without one, as far as its cost has come of its projection (a line
    // projected at its budget has earned what it cost; one over its budget all of it).
    const Decimal earned = !percent.isZero()   ? (budget * percent / 100).roundedTo(2)
                           : projected.isZero() ? Decimal(0)
                                                : (budget * cost / projected).roundedTo(2);
    entry.currentVariance = earned - cost;
    entry.changeOrderCost = line.COCostToDate;
    return entry;
}

bool JCCALC(data::Session& session, std::string_view, std::string_view costLineId, std::array<double, 15>& results)
{
    data::Table<data::JCCOST>& lines = session.access<data::JCCOST>();
    if (lines.tryOpen() != 0)
        return false;
    const data::JCCOST::Record saved = lines.rec();
    lines.clear();
    lines.rec().RecordID = std::string(costLineId);
    const bool found = lines.tryFetch(data::JCCOST::KeyRecordID) == 0;
    const data::JCCOST::Record line = lines.rec();
    lines.rec() = saved;
    if (!found)
        return false;
    const data::JobCostCalcEntry entry = calculateCostLine(line);
    results.fill(0);
    results[0] = entry.percentComplete;
    results[1] = Decimal(entry.projectedCost).toDouble();
    results[2] = Decimal(entry.costToDate).toDouble();
    results[3] = Decimal(entry.projectedVariance).toDouble();
    results[4] = Decimal(entry.currentVariance).toDouble();
    return true;
}

int JCCALCVIEW(data::Session& session, std::string_view jobId, std::string_view, Queue<data::JobCostCalcEntry>& queue)
{
    data::Table<data::JCCOST>& lines = session.access<data::JCCOST>();
    if (const int code = lines.tryOpen())
        return code;
    lines.clear();
    lines.rec().JobID = std::string(jobId);
    if (const int code = lines.setPrefix(data::JCCOST::KeyJobID, 1))
        return code;
    int code = 0;
    while ((code = lines.tryNext()) == 0) {
        queue.buffer = calculateCostLine(lines.rec());
        queue.add();
    }
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

} // namespace corlane::areas
