#pragma once
// The owner of the list the limit list editor edits, as JOBFIELD names it: a limits table
// ("APLimits" ... "CRLimits", report-limit mode) whose buffer holds the limits row, or "CRHeader"
// (saved-list mode) whose buffer holds the saved list's header. The owner's id is the first field
// of that buffer. Tables are found by name in the dictionary, so that each limits table is read
// through the same positions whichever library declares it.

#include "cordata/FieldValue.h"
#include "cormisc/limits/SavedLists.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace corlane::data {
class Session;
class TableManager;
struct TableDef;
}

namespace corlane::cormisc {

struct LimitListOwner {
    std::string file;           // LL:LimitFile: JOBFIELD as given
    std::uint32_t id = 0;       // LL:LimitID
    bool savedList = false;     // "CRHeader"
    bool known = false;         // JOBFIELD names one of the owners
};

// True for the nine names an owner may have.
bool isLimitListOwner(std::string_view jobField);

// The owner JOBFIELD names, its id read from the owner table's buffer in `session`. An owner that
// JOBFIELD does not name (or whose table the dictionary lacks) is not known: the editor opens no
// list for it and writes nothing.
LimitListOwner limitListOwner(data::Session& session, std::string_view jobField);

// The editor's window icon for the owner: "~ap.ico" for "APLimits" ..., "~report.ico" for a saved
// list; the general-ledger limits of deductions and the purchasing limits of items and locations
// take the payroll and inventory icons. Blank for an owner JOBFIELD does not name.
std::string limitListIcon(std::string_view jobField, std::string_view reportFilter);

// A field of a table's buffer by its name, for tables the dictionary is asked for by name.
data::FieldValue namedField(data::TableManager& table, std::string_view field);
void setNamedField(data::TableManager& table, std::string_view field, const data::FieldValue& value);

} // namespace corlane::cormisc
