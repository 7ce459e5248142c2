#pragma once
// The answer of a routine at the end of a run that its caller acts on: 0 when it did its work,
// else the runtime's error code with the text that tells the user what failed. RollbackCommit
// checks the answers of the routines it calls before the commit and does not commit when one
// failed.

#include <string>

namespace corlane::cormisc {

struct [[nodiscard]] PostingStepResult {
    int code = 0;
    std::string text;

    bool failed() const { return code != 0; }
    explicit operator bool() const { return code == 0; } // true when the routine did its work
};

} // namespace corlane::cormisc
