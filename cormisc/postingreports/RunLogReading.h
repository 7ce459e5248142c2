#pragma once
// The run log as the posting reports print it: CONVERTLOG in stored order, the order in which
// the run wrote its lines; the lines of the run at work on the session's thread (RunLogID)
// only, when one is.

#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct RunLogLine {
    std::string text;      // CVL:Error
    std::string errorCode; // CVL:ErrorCode, the step tag
};

// The lines of the session's run log. A read that fails other than at the end shows the
// record-retrieval warning naming "ConvertLog" and answers its code; the lines read until then
// are kept. 0 otherwise.
int readRunLog(data::Session& session, std::vector<RunLogLine>& lines);

} // namespace corlane::cormisc
