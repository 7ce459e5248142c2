#pragma once
// The change-order form's figures and its save. The total cost of a change order is the sum of
// its lines' budget changes, its estimated profit the approved contract change less that cost.
// Saving writes only the fields the user changed, inside one transaction, and only while the
// stored row still holds what the form read: a change another station made meanwhile is never
// overwritten.

#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOH.h"
#include "runtime/Decimal.h"

#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The lines of change order `coid` in line order, and the sum of their budget changes. A read
// that fails answers its error code and leaves both as they were.
int readChangeOrderLines(data::Session& session, std::int32_t coid, std::vector<data::JCCOD::Record>& lines,
                         Decimal& totalCosts);

Decimal estimatedChangeOrderProfit(const data::JCCOH::Record& order, const Decimal& totalCosts);

enum class ChangeOrderSave { Saved, Unchanged, ChangedElsewhere, Failed };

// Writes the fields of `edited` that differ from `asRead` into the stored row of the same
// change order. ChangedElsewhere when the stored row no longer holds `asRead` (or is gone);
// Failed when the transaction or the write failed, with the error text in `errorText`.
ChangeOrderSave saveChangeOrder(data::Session& session, const data::JCCOH::Record& asRead,
                                const data::JCCOH::Record& edited, std::string& errorText);

} // namespace corlane::cormisc
