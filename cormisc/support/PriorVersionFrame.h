#pragma once
// What the repairs of the older support toolbox share: their warning, a first sentence and its
// separator before the common caution, and the message of a step that failed inside a row's rule.

#include "cormisc/support/RepairDescriptor.h"

#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The warning form with `firstSentence`, `separator` ("  ", "||" or "  ||") and the caution
// that closes every warning of the older toolbox.
RepairConfirmation priorVersionWarning(const std::string& firstSentence, const std::string& separator);

// The runtime's error text, clipped, followed by `tag` (" Saving JCPhase"), in a box without
// caption or icon.
void tellPriorVersionFailure(data::Session& session, const std::string& tag);

} // namespace corlane::cormisc
