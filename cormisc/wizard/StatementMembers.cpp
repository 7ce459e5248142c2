/*
 * Looks for a general ledger account that no statement member row names and, if there is one, asks
 * the user whether to go on. The search reads GLMASTER in account order and stops at the first
 * such account.
 */
#include "cormisc/wizard/StatementMembers.h"

#include "cordata/Session.h"
#include "cordata/tables/GLGRPMEM.h"
#include "cordata/tables/GLMASTER.h"
#include "runtime/MessagePort.h"

namespace corlane::cormisc {

bool AccountWithoutStatementLine(data::Session& session)
{
    data::Table<data::GLMASTER>& accounts = session.access<data::GLMASTER>();
    data::Table<data::GLGRPMEM>& members = session.access<data::GLGRPMEM>();
    if (accounts.open() != 0 || members.open() != 0)
        return false; // the managers told the user; nothing to remind of
    if (accounts.setFirst(data::GLMASTER::KeyAccount) != 0)
        return false;
    while (accounts.tryNext() == 0) {
        // Cleared for each account, so that the fetch searches by this account number alone.
        members.clear();
        members.rec().MemberAccount = accounts.rec().AccountNumber;
        if (members.tryFetch(data::GLGRPMEM::KeyMemberAccount) != 0)
            return true;
    }
    // Also the answer for an empty chart, where the loop never runs.
    return false;
}

bool CheckStatementMembers(data::Session& session)
{
    // The question is put only when an account was found; otherwise the user sees nothing.
    if (!AccountWithoutStatementLine(session))
        return true;
    Message question;
    question.caption = "Financial Statement Reminder";
    question.text = "Entering a new G/L account is a Two Step Process.  |The process is not complete until the new "
                    "account |is assigned a place on the Financial Statement using |Financial Statement Layout.||"
                    "Accounts that are not assigned will not appear on the |Financial Statement and may cause it to "
                    "appear out of |balance!||Are you sure you wish to continue?";
    question.icon = MessageIcon::Question;
    question.buttons = "&Yes|&No";
    // The answer is the button's position: 1 is "&Yes", 2 is "&No".
    return session.context().messages().ask(question) == 1;
}

} // namespace corlane::cormisc
