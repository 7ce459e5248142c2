#pragma once
// PrintSSInstructions, "Instructions for Determining Social Security Variances": one page of
// fixed text telling the user how to find every employee whose Social Security withholding is
// off for the quarter (the correction list of a timesheet posting shows only the employees being
// posted). The Print button of the Social Security correction window starts it.
//
// It runs on the posting report frame over the company's SYSTEMS row (the text prints once) and
// departs from it: it always previews, with no e-mail button; it writes no PDF and takes no part
// in a posting's files; it keeps its own font and leaves EMAILME alone. Without a SYSTEMS row it
// shows "There is nothing to print!" under "Nothing to Print...".

#include "cormisc/postingreports/PostingReportOutput.h"
#include "framework/report/Report.h"

#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct SSInstructionLine {
    bool indented;
    std::string text;
};

// The lines of the instructions, from the top.
const std::vector<SSInstructionLine>& ssInstructionLines();

// The page layout, before any line is set.
report::Report ssInstructionsLayout();

// Leaves GLOBALRESPONSE as the previewer answered (1 printed) or 2.
void PrintSSInstructions(data::Session& session, PostingReportOutput* output);

} // namespace corlane::cormisc
