/*
 * Answers whether the signed-on user may start a procedure, and prints the table the answer comes
 * from. A refusal is made in three steps: find the row for the procedure and posting type, load
 * the user's record, and collect the fields that are zero. Finding no row and missing no right
 * both give a blank text, which the caller takes as permission.
 */
#include "host/ProcedureRights.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/organiser/CurrentUser.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "runtime/Strings.h"

namespace corlane::host {

const ProcedureRights* procedureRights(std::string_view procedure, std::uint8_t postType)
{
    const std::string name = upper(procedure);
    // Rows carry plain types, so a program-started code is brought back to its plain type before
    // the comparison; otherwise it would match no posting row.
    const int type = cormisc::PostType::logged(postType);
    for (const ProcedureRights& row : procedureRightsTable())
        for (std::string_view rowProcedure : row.procedures)
            if (upper(rowProcedure) == name && (row.postType == AnyPostType || row.postType == type))
                return &row;
    return nullptr;
}

std::vector<std::string_view> missingRights(const ProcedureRights& row, const data::USERFILE::Record& user)
{
    std::vector<std::string_view> missing;
    for (const UserRight& right : row.rights)
        if (user.*right.value == 0)
            missing.push_back(right.field);
    return missing;
}

std::string rightsRefusal(data::Session& session, std::string_view procedure)
{
    // POSTTYPE is taken from the globals at this moment, so it must be set for the posting before
    // the check is made.
    const ProcedureRights* row = procedureRights(procedure, session.globals().POSTTYPE);
    if (row == nullptr)
        return {};
    // A row that cannot be read leaves a blank buffer: a user with no rights.
    cormisc::ReadCurrentUser(session);
    // Reads the session's USERFILE buffer that the call above has just filled; no other read of
    // that table may come between them.
    const std::vector<std::string_view> missing = missingRights(*row, session.rec<data::USERFILE>());
    if (missing.empty())
        return {};
    std::string names;
    // Two names become "A and B", three become "A, B and C": the last one gets " and ", those
    // between get a comma, the first gets nothing.
    for (std::size_t at = 0; at < missing.size(); ++at)
        names += (at == 0 ? "" : at + 1 == missing.size() ? " and " : ", ") + std::string(missing[at]);
    return "User " + clip(session.globals().USERID.str()) + " may not " + std::string(row->work) + ": the right" +
           (missing.size() == 1 ? " " : "s ") + names + (missing.size() == 1 ? " is" : " are") + " missing.";
}

std::string procedureRightsMarkdown()
{
    std::string text = "| procedure | `POSTTYPE` | the work | the rights it needs, every one |\n|---|---|---|---|\n";
    for (const ProcedureRights& row : procedureRightsTable()) {
        std::string procedures;
        for (std::string_view rowProcedure : row.procedures)
            procedures += (procedures.empty() ? "`" : ", `") + std::string(rowProcedure) + "`";
        std::string type;
        // Shows both codes that lead to the row, so type 2 prints as "2, 22"; the cell stays blank
        // for a row found by name alone.
        if (row.postType != AnyPostType)
            type = std::to_string(row.postType) + ", " + std::to_string(row.postType + cormisc::PostType::ProgramStarted);
        std::string rights;
        for (const UserRight& right : row.rights)
            rights += (rights.empty() ? "`" : ", `") + std::string(right.field) + "`";
        if (!row.note.empty())
            rights += " (" + std::string(row.note) + ")";
        text += "| " + procedures + " | " + type + " | " + std::string(row.work) + " | " + rights + " |\n";
    }
    return text;
}

} // namespace corlane::host
