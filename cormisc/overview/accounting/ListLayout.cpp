/*
 * Reads and stores one list layout per user, with the session's LBFMT record buffer as the meeting
 * point: fetchLayoutRow sets the key and fetches the row, and readListLayout and storeListLayout
 * then work on what it left there. Restoring falls back to the designed layout unless each of its
 * checks passes.
 */
#include "cormisc/overview/accounting/ListLayout.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/LBFMT.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace list_layout_detail {

// A missing row and a failed read both give false, so callers cannot tell them apart.
bool fetchLayoutRow(data::Session& session, std::string_view listName)
{
    data::Table<data::LBFMT>& layouts = readyTable<data::LBFMT>(session);
    layouts.clear();
    layouts.rec().UserID = session.globals().USERID;
    layouts.rec().ListBox = listName;
    return layouts.tryFetch(data::LBFMT::KeyUserListBox) == 0;
}

} // namespace list_layout_detail

bool readListLayout(data::Session& session, std::string_view listName, std::string& format)
{
    if (!list_layout_detail::fetchLayoutRow(session, listName))
        return false;
    format = clip(session.rec<data::LBFMT>().Format.str());
    return true;
}

std::string restoredListLayout(data::Session& session, std::string_view listName, const std::string& designed,
                               const std::function<bool(const std::string& kept)>& fits)
{
    if (session.globals().PRESERVEWINDOWLOCATIONS == 0)
        return designed;
    std::string kept;
    // The order matters: the read fills `kept` before the comparison and `fits` look at it. Both
    // sides are clipped, so padding alone is no difference.
    if (!readListLayout(session, listName, kept) || kept == clip(designed) || !fits(kept))
        return designed;
    return kept;
}

int storeListLayout(data::Session& session, std::string_view listName, const std::string& format)
{
    if (session.globals().PRESERVEWINDOWLOCATIONS == 0 || format.size() > ListLayoutWidth)
        return 0;
    data::Table<data::LBFMT>& layouts = readyTable<data::LBFMT>(session);
    data::Transaction transaction(session);
    if (const int code = transaction.begin(1, {&data::LBFMT::def()}); code != 0)
        return code;
    // The lookup runs inside the transaction, so the choice between update and insert belongs to
    // the same unit as the write.
    if (list_layout_detail::fetchLayoutRow(session, listName)) {
        layouts.rec().Format = format;
        if (const int code = layouts.update(); code != 0)
            return code;
    } else {
        // The buffer still carries the search for the missing row, so it is cleared before the new
        // row gets its id; the key fields are set after that.
        layouts.clear();
        if (const int code = layouts.primeAutoInc(); code != 0)
            return code;
        layouts.rec().UserID = session.globals().USERID;
        layouts.rec().ListBox = listName;
        layouts.rec().Format = format;
        if (const int code = layouts.insert(); code != 0)
            return code;
    }
    return transaction.commit();
}

} // namespace corlane::cormisc
