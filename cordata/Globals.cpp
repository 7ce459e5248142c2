#include "cordata/Globals.h"

namespace corlane::data {

// Built and destroyed here once rather than inline in every file that includes the header: the
// object holds some hundred fixed-width fields and eight queues.
Globals::Globals() = default;
Globals::~Globals() = default;

} // namespace corlane::data
