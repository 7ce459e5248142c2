#pragma once
// The job and cost-code pairs of a multiple-code history move (CodePairQ): the From job and its
// cost code, type and group, whose posted lines move; the To job and compact cost code that
// receive them. The From side's lines carry the subsidiary code CQJobFrom & CQCodeFrom &
// CQTypeFrom & CQGroupFrom (10 + 10 + 1 + 3); CQMaskFrom is the From side as one compact code.
//
// The checks of the pair form (and of the move, for every pair before it writes): the From pair
// must have posted lines, and the To job a budget of the To code.

#include "cormisc/utilities/moves/PairQueue.h"
#include "runtime/FixedText.h"

#include <optional>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct CodePair {
    String<10> CQJobFrom;
    String<14> CQMaskFrom;
    String<10> CQJobTo;
    String<14> CQCodeTo;
    String<10> CQCodeFrom;
    String<1> CQTypeFrom;
    String<3> CQGroupFrom;
};

class CodePairQueue : public PairQueue<CodePair> {};

// clipped CQCodeFrom & CQTypeFrom & CQGroupFrom.
std::string codePairMask(const CodePair& pair);
// The subsidiary code of the From side's lines.
std::string codePairFromKey(const CodePair& pair);

// The four descriptions of the pair form, each cut to 50 characters: the From job's name, the
// From code's budget description (else the company's cost code description), the To job's name
// and the To budget's description; "Not Found" for one not on file.
struct CodePairDescriptions {
    std::string jobFrom;
    std::string codeFrom;
    std::string jobTo;
    std::string codeTo;
};
CodePairDescriptions describeCodePair(data::Session& session, const CodePair& pair);

struct CodePairProblem {
    enum class Side { From, To } side;
    std::string caption;
    std::string text;
};
// The check that fails first, or none.
std::optional<CodePairProblem> checkCodePair(data::Session& session, const CodePair& pair);

} // namespace corlane::cormisc
