#pragma once
// The step tags of the AP check posting: "APCheckPosting07" in a message, "APChecKPosting07" in
// the run log's code field.

#include "cordata/Session.h"
#include "cordata/tables/CONVERTLOG.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>
#include <string_view>

namespace corlane::cormisc {

inline std::string apCheckTag(std::string_view step) { return "APChecKPosting" + std::string(step); }

// A warning with its step tag in the run log's code field.
inline void logAPCheckWarning(PostingRun& run, std::string_view message, std::string_view tag)
{
    data::CONVERTLOG::Record& line = run.session.rec<data::CONVERTLOG>();
    line.Error = message;
    line.ErrorCode = tag;
    LogWarning(run);
}

} // namespace corlane::cormisc
