/*
 * Turns the six sums of the job figures into queue rows, each made in the queue's one buffer and
 * then added.
 */
#include "cormisc/overview/jobs/JobCostTypeQueue.h"

#include <array>
#include <cstddef>

namespace corlane::cormisc {

namespace {

constexpr std::array<const char*, JobCostTypeCount> JobCostTypeQueueNames{"Labor",     "Material", "Subcontract",
                                                                          "Equipment", "General",  "Burden"};

// A cost of 50 on a budget of 200 gives 25.0; the quotient is a double and is not rounded.
double jobCostTypeQueuePercent(const Decimal& part, const Decimal& budget)
{
    return budget.isZero() ? 0.0 : part.toDouble() / budget.toDouble() * 100.0;
}

} // namespace

const char* jobCostTypeQueueName(int type)
{
    // The index is not checked, so the type must be within 0 to 5.
    return JobCostTypeQueueNames[static_cast<std::size_t>(type)];
}

void fillJobCostTypeQueue(Queue<data::JobCostTypeEntry>& queue, const JobFigures& figures)
{
    queue.free();
    for (std::size_t type = 0; type < JobCostTypeCount; ++type) {
        const JobTypeSums& sums = figures.types[type];
        data::JobCostTypeEntry& entry = queue.buffer;
        // The buffer still holds the row added before, so it is emptied first and no field carries
        // over.
        entry = {};
        entry.rowNumber = static_cast<std::uint8_t>(type + 1);
        entry.typeLetter = std::string(1, JobCostTypeLetters[type]);
        entry.budget = sums.budget;
        entry.cost = sums.actual;
        entry.projected = sums.projected;
        entry.name = JobCostTypeQueueNames[type];
        entry.hundred = 100;
        entry.costPercent = jobCostTypeQueuePercent(sums.actual, sums.budget);
        entry.projectedPercent = jobCostTypeQueuePercent(sums.projected, sums.budget);
        queue.add();
    }
}

} // namespace corlane::cormisc
