/*
 * Counts, checks and deletes saved lists through the session's own CRHEADER and LIMLIST buffers.
 * Counting and deleting walk LIMLIST alike: setOnList fills the key and positions, tryNext reads a
 * row, and onList tells when the walk has left the list. The functions open the tables they use,
 * but they move those tables' buffers and reading positions, so a caller must copy what it needs
 * beforehand. The name check and the count fail without a message, while the delete shows one and
 * returns the code.
 */
#include "cormisc/limits/SavedLists.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/CRHEADER.h"
#include "cordata/tables/LIMLIST.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

// How long a station waits for the tables of a delete.
constexpr int TransactionWaitSeconds = 5;

// Takes the session's error text at the moment of the call, so it belongs directly after the
// operation that failed.
void showListFailure(data::Session& session, std::string_view what)
{
    Message message;
    message.text = clip(session.errorText()) + " " + std::string(what);
    session.context().messages().ask(message);
}

void showTablesNotTaken(data::Session& session, int code)
{
    Message message;
    message.caption = "Saved List Not Deleted";
    message.icon = MessageIcon::Exclamation;
    message.text = (code == data::ErrorCode::FileLocked ? std::string("Another station is using the tables LimList and CRHeader.")
                                                        : clip(session.errorText()) + ".")
                   + "|The saved list was not deleted; please try again when the other station is done.";
    session.context().messages().ask(message);
}

// Positions LIMLIST on the saved list's first row.
int setOnList(data::Table<data::LIMLIST>& list, std::int32_t reportId)
{
    list.clear();
    list.rec().LimitFile = SavedListOwner;
    list.rec().LimitID = static_cast<std::uint32_t>(reportId);
    // Two key parts are fixed, the owner and the id; the kind that follows them in the key stays
    // open, so rows of different kinds are reached in one walk.
    return list.setPrefix(data::LIMLIST::KEYLIMIT, 2);
}

// The loops rely on this test to stop at the first row of another list.
bool onList(const data::LIMLIST::Record& row, std::int32_t reportId)
{
    return row.LimitFile == SavedListOwner && row.LimitID == static_cast<std::uint32_t>(reportId);
}

} // namespace

bool savedListNameTaken(data::Session& session, std::string_view userId, std::string_view name)
{
    data::Table<data::CRHEADER>& headers = session.access<data::CRHEADER>();
    // A table that cannot be opened gives the same answer as a title that was not found.
    if (headers.tryOpen() != 0)
        return false;
    headers.clear();
    headers.rec().USERID = userId;
    if (headers.setPrefix(data::CRHEADER::KEYUSERID, 1) != 0)
        return false;
    // Prepared once, as each title is in the loop: "East Vendors " and "EAST VENDORS" both become
    // "EAST VENDORS" and count as the same name.
    const std::string wanted = upper(clip(name));
    while (headers.tryNext() == 0 && headers.rec().USERID == clip(userId)) {
        if (upper(headers.rec().ReportTitle.clip()) == wanted)
            return true;
    }
    return false;
}

std::int64_t savedListItemCount(data::Session& session, std::int32_t reportId)
{
    data::Table<data::LIMLIST>& list = session.access<data::LIMLIST>();
    if (list.tryOpen() != 0 || setOnList(list, reportId) != 0)
        return 0;
    std::int64_t count = 0;
    // The first row with another owner or id, or a failed read, ends the count.
    while (list.tryNext() == 0 && onList(list.rec(), reportId))
        ++count;
    return count;
}

int deleteSavedList(data::Session& session, std::int32_t reportId)
{
    data::Table<data::LIMLIST>& list = session.access<data::LIMLIST>();
    data::Table<data::CRHEADER>& headers = session.access<data::CRHEADER>();
    int opened = list.tryOpen();
    if (opened == 0)
        opened = headers.tryOpen();
    if (opened != 0) {
        showListFailure(session, "Opening LimList");
        return opened;
    }
    // The early returns below make no rollback call; leaving the scope without a commit is what
    // keeps the deletes from taking effect.
    data::Transaction transaction(session);
    if (const int code = transaction.begin(TransactionWaitSeconds, {&data::LIMLIST::def(), &data::CRHEADER::def()});
        code != 0) {
        showTablesNotTaken(session, code);
        return code;
    }
    // Each row is read again after a delete, from the list's first remaining row.
    while (setOnList(list, reportId) == 0 && list.tryNext() == 0 && onList(list.rec(), reportId)) {
        // With three rows the body runs three times; the fourth positioning finds no row of the
        // list and the loop ends.
        if (const int code = list.tryRemove(); code != 0) {
            showListFailure(session, "Deleting LimList");
            return code;
        }
    }
    headers.clear();
    headers.rec().REPORTID = reportId;
    // A header that cannot be fetched is passed over, and the deletes of the value rows are still
    // committed.
    if (headers.tryFetch(data::CRHEADER::KEYREPORTID) == 0) {
        if (const int code = headers.tryRemove(); code != 0) {
            showListFailure(session, "Deleting CRHeader");
            return code;
        }
    }
    if (const int code = transaction.commit(); code != 0) {
        showListFailure(session, "Deleting CRHeader");
        return code;
    }
    return 0;
}

} // namespace corlane::cormisc
