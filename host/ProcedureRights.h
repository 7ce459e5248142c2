#pragma once
// The rights the suite's main program holds at its doors: before the main window's menu or
// `corlane call` starts a procedure that changes data, the signed-on user must hold every right
// of its row (USERFILE fields, each non-zero). A posting started through the posting control or
// the posting engine is looked up by its posting type (POSTTYPE), a program-started code (22) as
// its own type (2). A procedure with no row reads only, or checks its rights itself (the
// attachments store, backup and restore, the restore-right tools). The README prints the table;
// a test holds the two the same.

#include "cordata/tables/USERFILE.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::host {

// One right of USERFILE: its field's name and the field.
struct UserRight {
    std::string_view field;
    std::uint8_t data::USERFILE::Record::*value;
};

// No posting type: the row is a procedure's.
inline constexpr int AnyPostType = -1;

struct ProcedureRights {
    std::vector<std::string_view> procedures; // as registered, compared without regard to case
    int postType;               // the posting type for POSTINGCONTROL and POSTINGSOURCE; else AnyPostType
    std::string_view work;      // what the user is refused, after "may not": "post the general journal"
    std::vector<UserRight> rights; // every one must be granted
    std::string_view note;      // why these rights, where no area's own right names the work; blank else
};

// The table, in the order the README prints it.
std::span<const ProcedureRights> procedureRightsTable();

// The row a start of `procedure` needs, `postType` being POSTTYPE as set for it; null when
// the start needs no right of the host's.
const ProcedureRights* procedureRights(std::string_view procedure, std::uint8_t postType);

// The rights of `row` that `user` lacks, in the row's order.
std::vector<std::string_view> missingRights(const ProcedureRights& row, const data::USERFILE::Record& user);

// Blank when the signed-on user (USERID) may start `procedure` with the POSTTYPE the globals
// hold; otherwise the refusal, naming the rights missing: "User PAT may not post the general
// journal: the rights GLAccess and GLCreateTransactions are missing." A user whose row cannot
// be read holds no right.
std::string rightsRefusal(data::Session& session, std::string_view procedure);

// The table as the README's Markdown table: a heading line, its rule, one line per row.
std::string procedureRightsMarkdown();

} // namespace corlane::host
