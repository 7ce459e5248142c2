#pragma once
// The computed and user-supplied pairs of a prior-year row, found from the table's declaration:
// a figure is a field followed by its user copy of the same type, whose name ends in "USER" (in
// any case). Decimal pairs and REAL pairs alike; what the recalculation does with a row's pairs
// is said once here, for every prior-year table.

#include <vector>

namespace corlane::data {
struct TableDef;
}

namespace corlane::cormisc {

struct PriorPair {
    int computed = -1; // field indexes into the declaration
    int user = -1;
    bool real = false; // a REAL pair, compared as stored
};

// Every pair of the table, in declaration order.
std::vector<PriorPair> priorPairs(const data::TableDef& table);

// The override test of the recalculation's reset: a pair whose user figure differs from its
// computed figure is an override (the computed figure starts again from 0); a pair whose figures
// agree is cleared whole. Answers whether the row holds an override.
bool resetPriorPairs(const data::TableDef& table, void* record);

// The user figures that are 0 take their computed figure.
void fillEmptyUserFigures(const data::TableDef& table, void* record);

} // namespace corlane::cormisc
