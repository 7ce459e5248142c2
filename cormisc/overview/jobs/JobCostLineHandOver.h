#pragma once
// How the one-job overview hands a cost line to the cost code overview: the first cost line of a
// cost code (as shown) of the job, fetched into the JCCOST buffer, and the line named in
// SelectedCostLineID taken into that buffer when the cost code overview opens.

#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The job's first cost line (in cost code and type order) whose cost code as shown is
// `shownCode`, trailing blanks aside, read into the JCCOST buffer. Answers false, the buffer as
// it was, when the job has no such line or a read fails.
bool fetchFirstCostLineOfCode(data::Session& session, std::string_view jobId, std::string_view shownCode);

// A cost line named in SelectedCostLineID that differs from the one in the JCCOST buffer is read
// into the buffer; an id that names no line leaves the buffer as it was. SelectedCostLineID is
// blank afterwards.
void takeSelectedCostLine(data::Session& session);

} // namespace corlane::cormisc
