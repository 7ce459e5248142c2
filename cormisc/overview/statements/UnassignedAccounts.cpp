/*
 * Gathers the accounts held by a statement's single and master account lines into a set, then
 * walks the general-ledger accounts in account order and keeps those the set lacks. A failure of
 * either read goes back to the caller as its code.
 */
#include "cormisc/overview/statements/UnassignedAccounts.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/GLMASTER.h"
#include "cormisc/overview/statements/StatementSources.h"
#include "runtime/Strings.h"

#include <unordered_set>

namespace corlane::cormisc {

int listUnassignedAccounts(data::Session& session, std::uint32_t statementId, std::vector<UnassignedAccount>& accounts)
{
    accounts.clear();
    StatementSources sources;
    // The lines and members of the statement; the balances of no period are needed.
    int code = readStatementSources(session, statementId, -1, sources);
    if (code != 0)
        return code;
    std::unordered_set<std::string> assigned;
    // Members of other line types do not count: an account held just by such a line is still
    // listed.
    for (const StatementLine& line : sources.lines)
        if (line.type == "S" || line.type == "M")
            for (const StatementLineMember& member : line.members)
                assigned.insert(member.account);

    data::View view(session, data::GLMASTER::def());
    view.setOrder(data::GLMASTER::KeyAccount);
    const data::GLMASTER::Record& account = session.rec<data::GLMASTER>();
    code = view.open();
    while (code == 0 && (code = view.next()) == 0) {
        const std::string number = clip(account.AccountNumber.str());
        if (assigned.count(number) != 0)
            continue;
        accounts.push_back({number, clip(sub(account.Description.str(), 1, 50)),
                            account.Active == 1 ? "Active" : "Inactive"});
    }
    view.close();
    // Running out of records is the normal end and becomes 0. On another code the accounts
    // gathered so far stay in the list.
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

} // namespace corlane::cormisc
