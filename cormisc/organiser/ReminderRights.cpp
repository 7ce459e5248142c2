/*
 * Decides from the flags in the user's row whether a reminder group's list or an item's record may
 * be opened, and supplies the ending of the refusal message. The user's row is read first and
 * passed to groupOpening or itemRights, which only look at its fields; reminderRefusal then joins
 * the user id and the ending. A blank row holds no rights, so every check on a flag refuses, while
 * kinds without a check stay allowed.
 */
#include "cormisc/organiser/ReminderRights.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/organiser/ReminderSettings.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

using data::USERFILE;

namespace {

// Most openings need access to the area as well as the right to the single task. Any nonzero flag
// counts as granted.
bool both(std::uint8_t a, std::uint8_t b)
{
    return a != 0 && b != 0;
}

ReminderOpening opening(std::string procedure, bool allowed, std::string ending)
{
    return {std::move(procedure), allowed, std::move(ending)};
}

} // namespace

// The record is cleared before the open so that a failed open answers a blank row, not one left
// from an earlier read.
USERFILE::Record readReminderUser(data::Session& session)
{
    auto& users = session.access<USERFILE>();
    users.clear();
    if (users.open() != 0)
        return users.rec();
    users.rec().UserID = session.globals().USERID.str();
    // The search id is still in the record after a failed fetch, so it is cleared again to give a
    // blank row.
    if (users.tryFetch(USERFILE::KeyUserID) != 0)
        users.clear();
    return users.rec();
}

// The ending is filled in even when the opening is allowed, so callers must look at the allowed
// flag and not at the text. A kind outside the list gets an empty procedure, which means there is
// nothing to open.
ReminderOpening groupOpening(int kind, const USERFILE::Record& u, std::string_view salesOrderWord)
{
    switch (kind) {
    case RemindAPToPay:
    case RemindAPOverdue:
    case RemindAPRetainage:
        return opening("APPAYSELECT", both(u.APAccess, u.APSelectPayments), "select invoices for payment.");
    case RemindARToPrint:
        return opening("BROWSEARBATCH", both(u.ARAccess, u.AREnterInvoices), "enter AR Invoices.");
    case RemindARAlmostDue:
    case RemindAROverdue:
    case RemindARRetainage:
        return opening("BROWSEARRECPT", both(u.ARAccess, u.AREnterReceipts), "enter AR Receipts.");
    case RemindStatements:
        return opening("BROWSEARSTATEMENTLIMITS", both(u.ARAccess, u.ARStatements), "print Customer Statements.");
    case RemindOrdersToPrint:
        // The word is made plural by adding an "s": "Sales Order" gives "enter Sales Orders."
        return opening("BROWSEORDER", both(u.OrderAccess, u.OrderEnter), "enter " + std::string(salesOrderWord) + "s.");
    case RemindReconcile:
        return opening("BROWSEGLREC", both(u.GLAccess, u.GLReconcile), "reconcile accounts.");
    case RemindTaxDeposits:
        return opening("BROWSEAPBATCH", both(u.APAccess, u.APEnterInvoices), "enter AP Invoices.");
    case RemindOverBudget:
        return opening("BROWSEJCHEADER", both(u.JCAccess, u.JCChangeJobs), "change Job information.");
    case RemindToDo:
        return opening("BrowseToDoList", true, {});
    case RemindPOToPrint:
        return opening("BROWSEPOMASTER", u.POEnter != 0, "enter Purchase Orders.");
    case RemindReorder:
        return opening("BROWSEINMASTER", both(u.INAccess, u.INChangeItems), "change the Item Price File.");
    default:
        return {};
    }
}

// The procedure stays empty here, as only the rights are decided. They can differ from those of
// the group: for tax deposits the group's list needs the AP rights, while the item needs the right
// to edit GL accounts.
ReminderOpening itemRights(int kind, const USERFILE::Record& u, std::string_view salesOrderWord)
{
    switch (kind) {
    case RemindARToPrint:
        return opening({}, both(u.ARAccess, u.AREnterInvoices), "change AR Invoices.");
    case RemindOrdersToPrint:
        return opening({}, both(u.OrderAccess, u.OrderEnter), "enter " + std::string(salesOrderWord) + "s.");
    case RemindReconcile:
    case RemindTaxDeposits:
        return opening({}, both(u.GLAccess, u.GLEditAccounts), "edit GL Accounts.");
    case RemindOverBudget:
        return opening({}, both(u.JCAccess, u.JCChangeJobs), "change Job information.");
    case RemindPOToPrint:
        return opening({}, both(u.POAccess, u.POEnter), "change Purchase Order information.");
    case RemindReorder:
        return opening({}, both(u.INAccess, u.INChangeItems), "change Item information.");
    default:
        return opening({}, true, {});
    }
}

std::string reminderRefusal(std::string_view userId, std::string_view ending)
{
    return "User " + clip(userId) + " does not have permission to|" + std::string(ending);
}

} // namespace corlane::cormisc
