#pragma once
// The question a source routine asks between two lines when the program was asked to close or
// quit during a posting: "Do you wish to cancel the posting?", Yes and No, No the default.

#include "runtime/MessagePort.h"

#include <string_view>

namespace corlane::cormisc {

class PostingRun;
class RunControl;

// Asks the question under `caption` with `icon`. Yes stops the run (run state 4) and answers
// true; No, or closing the question, takes the close request back and the posting goes on.
bool askCancelPosting(PostingRun& run, RunControl& control, std::string_view caption = "Exit Posting Process",
                      MessageIcon icon = MessageIcon::Question);

} // namespace corlane::cormisc
