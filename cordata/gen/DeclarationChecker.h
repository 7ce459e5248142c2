#pragma once
// Completes and checks parsed declarations: lays out every table (offsets from the sizes,
// gaps named by their offset), compares the offsets and record sizes a declaration states with
// the layout, and checks names, keys, relations and aliases across all tables.

#include "cordata/gen/Diagnostics.h"
#include "cordata/gen/TableModel.h"

#include <vector>

namespace corlane::tablegen {

// Fills offsets, sizes and record sizes; reports every fault found. An alias takes its fields,
// keys and relations from the table it names.
void checkDeclarations(std::vector<TableDecl>& tables, Diagnostics& diagnostics);

} // namespace corlane::tablegen
