#pragma once
// The job overview's cost-type queue: one entry per cost type, L, M, S, E, G, B, with the type's
// budget, cost and projection and the cost and projection in percent of the budget. The overview
// fills it once when it opens; the costs-by-type comparison graph reads it.

#include "cordata/GlobalQueues.h"
#include "cormisc/overview/jobs/JobFigures.h"
#include "runtime/Queue.h"

namespace corlane::cormisc {

// The name the queue and the cost-type graphs give type 0 to 5: "Labor" to "Burden".
const char* jobCostTypeQueueName(int type);

// Empties the queue and adds the six types from the figures; both percents are 0 for a type
// without budget.
void fillJobCostTypeQueue(Queue<data::JobCostTypeEntry>& queue, const JobFigures& figures);

} // namespace corlane::cormisc
