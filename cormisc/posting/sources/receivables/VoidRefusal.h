#pragma once
// The end of a receivables void whose every tag was refused: nothing was written, and the run
// halts with the reason of the refusal, which names the invoice or receipt; a void with no tag
// at all has nothing to post.

#include <string>

namespace corlane::cormisc {

struct PostingRun;

void haltForRefusal(PostingRun& run, const std::string& refusal);

} // namespace corlane::cormisc
