#pragma once
// How the one-job overview finds its job. A job id in JOBFIELD is fetched (the overview is then
// the root of its chain of overview windows, opened for change, with GLOBALREPORTLIMIT 0) and
// JOBFIELD is cleared; an id that names no job is told and nothing opens. Otherwise the job is
// the one in the JCHEADER buffer; a blank buffer (the overview chosen from the menu) asks the
// caller's picker for one.

#include "cordata/tables/JCHEADER.h"

#include <functional>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// `pick` leaves the chosen job in the JCHEADER buffer and answers whether one was chosen.
// Answers whether the overview opens, with the job in `job`.
bool takeOverviewJob(data::Session& session, data::JCHEADER::Record& job, bool& root,
                     const std::function<bool()>& pick);

} // namespace corlane::cormisc
