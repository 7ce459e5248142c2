#include "cormisc/utilities/logtools/PostLogList.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PLDDEP.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/organiser/CurrentUser.h"

#include <algorithm>
#include <string>

namespace corlane::cormisc {

PostLogLookups postLogLookups(data::Session& session)
{
    PostLogLookups lookups;
    lookups.hasDirectDeposit = [&session](std::string_view confirmationNo) {
        data::Table<data::PLDDEP>& lines = session.access<data::PLDDEP>();
        lines.clear();
        lines.rec().ConfirmationNo = std::string(confirmationNo);
        lines.setPrefix(data::PLDDEP::KeyConfirmationNo, 1);
        return lines.tryNext() == 0;
    };
    lookups.checkInLedger = [&session](std::string_view checkNo) {
        if (checkNo.empty())
            return false;
        data::Table<data::GLTRANS>& ledger = session.access<data::GLTRANS>();
        ledger.clear();
        ledger.rec().CheckNo = std::string(checkNo);
        ledger.setPrefix(data::GLTRANS::KeyCheckNo, 1);
        return ledger.tryNext() == 0;
    };
    return lookups;
}

bool userViewsPayrollPostings(data::Session& session)
{
    if (ReadCurrentUser(session) != 0)
        return false;
    return session.rec<data::USERFILE>().ViewPayrollPostings == 1;
}

bool userMayOpenDirectDeposit(data::Session& session, const data::POSTLOG::Record& row)
{
    const bool payroll = row.PostType == 1 || row.PostType == 7;
    return !payroll || userViewsPayrollPostings(session);
}

std::vector<PostLogListRow> postLogTabRows(data::Session& session, PostLogTab tab,
                                           const std::vector<std::int32_t>& tags)
{
    const bool viewPayroll = userViewsPayrollPostings(session);
    const PostLogLookups lookups = postLogLookups(session);
    data::Table<data::POSTLOG>& log = session.access<data::POSTLOG>();
    struct Found {
        PostLogListRow row;
        Date date;
        Time time;
    };
    std::vector<Found> found;
    log.setStored();
    while (log.tryNext() == 0) {
        const data::POSTLOG::Record& row = log.rec();
        if (!postLogRowOnTab(row, tab, viewPayroll))
            continue;
        const bool tagged = std::find(tags.begin(), tags.end(), row.RecordID) != tags.end();
        found.push_back({postLogListRow(row, tagged, lookups), row.Date, row.Time});
    }
    if (postLogTabNewestFirst(tab))
        std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
            return a.date != b.date ? a.date > b.date : a.time > b.time;
        });
    std::vector<PostLogListRow> rows;
    rows.reserve(found.size());
    for (Found& one : found)
        rows.push_back(std::move(one.row));
    return rows;
}

} // namespace corlane::cormisc
