#pragma once
// What EditTransactionDist (the form "Modifying a Transaction") decides about one journal line:
// - a line of the sales or cash receipts journal ("S/J", "C/R") keeps its kind of subsidiary and
//   its cost code fields;
// - on OK the subsidiary fields follow the kind: "N" none blanks all of them, "J" job splits the
//   cost code entry by the company's cost code length and builds the subsidiary code (job 10,
//   code 10, type 1, group 3), "E" equipment builds it from the unit (10) and the category (10);
// - completion is refused while the account, job, cost code, unit or category names no row;
// - the employee's number is masked from a user without payroll access, and an executive's from
//   one without the executive right;
// - a cost code picked from its job's budget brings its control account.

#include "cordata/tables/GLTRANS.h"

#include <optional>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

bool subsidiaryKindLocked(const data::GLTRANS::Record& line);
void settleDistribution(data::GLTRANS::Record& line, int costCodeLength);
// The first entry that names no row ("The job J-9 is not on file."), or none.
std::optional<std::string> distributionProblem(data::Session& session, const data::GLTRANS::Record& line,
                                               int costCodeLength);
bool employeeMasked(data::Session& session, const data::GLTRANS::Record& line);
// The control account of the line's cost code in its job's budget, blank when there is none.
std::string costCodeAccount(data::Session& session, const data::GLTRANS::Record& line, int costCodeLength);

} // namespace corlane::cormisc
