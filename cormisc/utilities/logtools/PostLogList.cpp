#include "cormisc/utilities/logtools/PostLogList.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PLDDEP.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/organiser/CurrentUser.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>

namespace corlane::cormisc {

PostLogLookups postLogLookups(data::Session& session)
{
    PostLogLookups lookups;
    lookups.hasDirectDeposit = [&session](std::string_view confirmationNo) {
        data::Table<data::PLDDEP>& lines = session.access<data::PLDDEP>();
        if (lines.tryOpen() != 0)
            return false;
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

namespace {

std::unordered_set<std::string> postingsWithDirectDeposit(data::Session& session)
{
    std::unordered_set<std::string> found;
    data::Table<data::PLDDEP>& lines = session.access<data::PLDDEP>();
    static constexpr std::array<int, 1> Fields = {data::PLDDEP::F::ConfirmationNo};
    int code = lines.setStored();
    if (code == 0)
        code = lines.narrowWalk(Fields);
    while (code == 0 && lines.tryNext() == 0)
        found.insert(std::string(lines.rec().ConfirmationNo.clip()));
    return found;
}

} // namespace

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
    PostLogLookups lookups = postLogLookups(session);
    // The postings with direct-deposit lines, read once for the whole tab.
    const std::unordered_set<std::string> withLines = postingsWithDirectDeposit(session);
    lookups.hasDirectDeposit = [&withLines](std::string_view confirmationNo) {
        return withLines.count(std::string(confirmationNo)) > 0;
    };
    std::vector<std::int32_t> sortedTags = tags;
    std::sort(sortedTags.begin(), sortedTags.end());
    data::Table<data::POSTLOG>& log = session.access<data::POSTLOG>();
    struct Found {
        PostLogListRow row;
        Date date;
        Time time;
    };
    std::vector<Found> found;
    // The columns the list shows; the stored report is never read.
    using F = data::POSTLOG::F;
    static constexpr std::array<int, 9> Fields = {F::RecordID, F::Type,  F::Error,          F::UserID,  F::JournalID,
                                                  F::Date,     F::Time,  F::ConfirmationNo, F::PostType};
    int code = log.setStored();
    if (code == 0)
        code = log.narrowWalk(Fields);
    while (code == 0 && log.tryNext() == 0) {
        const data::POSTLOG::Record& row = log.rec();
        if (!postLogRowOnTab(row, tab, viewPayroll))
            continue;
        const bool tagged = std::binary_search(sortedTags.begin(), sortedTags.end(), row.RecordID);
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
