#pragma once
// What ended a call before its procedure did. A call whose answers run out, or whose window
// script cannot go on, is not cut short: the message is closed as Esc closes it and each window
// still open, or opening, is closed as its close button closes it, so that the procedure's own
// cleanup runs (a form's new row removed, a print's work rows taken back). The first reason is
// kept and told once the procedure has returned; the call then ends unfinished.

#include <string>
#include <utility>

namespace corlane::host {

class CallStop {
public:
    // A message found no answer left on the command line.
    void answersRanOut()
    {
        if (!stopped())
            answersRanOut_ = true;
    }
    // The window script cannot go on: the text names its file and line.
    void scriptStopped(std::string text)
    {
        if (!stopped())
            scriptText_ = std::move(text);
    }
    bool stopped() const { return answersRanOut_ || !scriptText_.empty(); }
    // The reason for the user, the procedure named by `procedure`.
    std::string reason(const std::string& procedure) const
    {
        return answersRanOut_ ? procedure + " stopped at a message that the answers given do not answer" : scriptText_;
    }

private:
    bool answersRanOut_ = false;
    std::string scriptText_;
};

} // namespace corlane::host
