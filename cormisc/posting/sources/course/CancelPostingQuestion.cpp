/*
 * Puts a pending close or quit request to the user and turns the answer into either a stopped run
 * or a withdrawn request.
 */
#include "cormisc/posting/sources/course/CancelPostingQuestion.h"

#include "cordata/Session.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/engine/SourceRoutineTable.h"
#include "runtime/MessagePort.h"

#include <string>

namespace corlane::cormisc {

bool askCancelPosting(PostingRun& run, RunControl& control, std::string_view caption, MessageIcon icon)
{
    // The answer is the button's position counted from 1, as in defaultButton, so anything but 1
    // lets the posting go on.
    constexpr int Yes = 1;
    Message question;
    question.text = "Do you wish to cancel the posting?";
    question.caption = std::string(caption);
    question.icon = icon;
    question.buttons = "&Yes|&No";
    question.defaultButton = 2;
    question.escapeButton = 2; // closed without an answer: the posting goes on
    if (run.session.context().messages().ask(question) == Yes) {
        run.runState = RunState::Stopped;
        return true;
    }
    control.declineStopRequest();
    return false;
}

} // namespace corlane::cormisc
