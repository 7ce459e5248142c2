#pragma once
// The lines a posting log purge appends to the work file IMPORT (Import.txt in the data folder):
// the record id of every posting log row it read up to its cut-off, the instant checks that stay
// included. They are recorded in PURGEFILE ("L") inside the purge's transaction and appended
// after its commit, all together and whole: the file's length before them is noted first, so a
// write that a kill cut short is done again from that length and no line is ever written twice.

#include "cormisc/utilities/purge/PurgeFrame.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// Inside the purge's transaction: one "L" row per id, in order.
bool recordImportLines(PurgeRun& run, const std::vector<std::int32_t>& ids);

// After a commit or at the company's opening: appends the lines the "L" rows owe and removes the
// rows; answers the texts of what could not be done (those rows stay for the next opening).
std::vector<std::string> finishImportLines(data::Session& session);

} // namespace corlane::cormisc
