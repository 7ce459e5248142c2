#pragma once
// The rules of the union fringe tables (PRUNDET) as PRFringe read them, by fringe table, kept
// while the rules table has had no write and no transaction has been rolled back: every line of
// a check asks for its table's rules in both passes, and nothing in a run changes them.

#include "cordata/tables/PRUNDET.h"
#include "cormisc/posting/payroll/TableWrites.h"

#include <cstdint>
#include <map>
#include <vector>

namespace corlane::cormisc::payroll {

struct FringeRulesKept {
    bool known = false;
    TableWriteMark stand; // the rules table's when the kept rules were read
    std::map<std::int16_t, std::vector<data::PRUNDET::Record>> tables;
    TableWriteCounter writes{data::PRUNDET::def()}; // the rules table's writes, found once
};

} // namespace corlane::cormisc::payroll
