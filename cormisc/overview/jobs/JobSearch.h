#pragma once
// The job search of the limits window: a job id typed in From or To that names no job is looked
// for among the jobs whose id begins with it, then among those whose name holds it (in
// capitals); the pick list's lines are "id - name". An id still short of the company's length
// is filled with zeros.

#include "cordata/GlobalQueues.h"
#include "runtime/Queue.h"

#include <cstddef>
#include <string>
#include <vector>

namespace corlane::cormisc {

// The lines of the pick list for `typed`, from the jobs in `jobs` (JOBSEARCHQ): by id first,
// by name when no id begins with the text.
std::vector<std::string> jobSearchLines(const Queue<data::JobSearchEntry>& jobs, const std::string& typed);

// The job id of a pick-list line: its first `idLength` characters, clipped; an id shorter than
// that ends where the " - " before the name begins.
std::string jobIdOfSearchLine(const std::string& line, std::size_t idLength);

// `id` filled with zeros up to `idLength` characters when it is not blank and shorter.
std::string padJobId(const std::string& id, std::size_t idLength);

} // namespace corlane::cormisc
