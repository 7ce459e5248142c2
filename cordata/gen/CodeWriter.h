#pragma once
// Turns checked declarations into the C++ that code uses: for each table a header with the
// record struct, key and field indexes, and a source file that fills its TableDef; for all
// tables together the list that the storage walks and the lookup by name.

#include "cordata/gen/TableModel.h"

#include <string>
#include <vector>

namespace corlane::tablegen {

std::string tableHeader(const TableDecl& table);
std::string tableSource(const TableDecl& table);
// `tables` in the order allTables() answers them.
std::string allTablesHeader();
std::string allTablesSource(const std::vector<TableDecl>& tables);

} // namespace corlane::tablegen
