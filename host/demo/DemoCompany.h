#pragma once
// The demonstration company: setup records, a small opening journal, jobs, equipment and batches
// waiting to be posted, so that a newcomer has real-looking data to work with. Its rows are the
// files of host/demo/ (one per table, as cordata/RowText.h reads them), built into the program;
// each feature adds the rows of the tables it brings there.

#include "runtime/Dates.h"

#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::host {

// The user who works the demonstration company.
inline constexpr std::string_view DemoUserId = "DEM";

// Fills an empty company with the demonstration rows in one transaction; a company that already
// has its setup record is left as it is. The rows are moved into the fiscal year that holds
// `madeOn` (0: the session's today; DemoYear.h). Answers 0 or the data layer's error code.
int createDemoCompany(data::Session& session, Date madeOn = 0);

} // namespace corlane::host
