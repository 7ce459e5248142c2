#include "cormisc/posting/clearance/PostingAnnouncement.h"

#include "cordata/Session.h"
#include "cordata/tables/NETUSER.h"
#include "cormisc/posting/engine/StaleStations.h"
#include "runtime/MessagePort.h"

namespace corlane::cormisc {

namespace {

constexpr std::uint8_t StatusPostingUnderWay = 2;
constexpr std::uint8_t StatusNothingAnnounced = 0;

// The runtime's error text and what failed, without caption or icon.
void showNetUserSavingFailure(data::Session& session)
{
    Message message;
    message.text = session.errorText() + " Saving NetUser";
    session.context().messages().ask(message);
}

// Writes the station row in the buffer back; a failure is shown and the caller goes on.
void saveAnnouncedRow(data::Session& session)
{
    if (session.access<data::NETUSER>().tryUpdate() != 0)
        showNetUserSavingFailure(session);
}

// The own row (USERID, COMPANYID) gets the status. A row that cannot be read cannot be
// written either: that is shown as the failed write it stands for.
void setOwnAnnouncementStatus(data::Session& session, std::uint8_t status)
{
    data::Table<data::NETUSER>& stations = session.access<data::NETUSER>();
    if (stations.tryOpen() != 0) {
        showNetUserSavingFailure(session);
        return;
    }
    const data::Globals& globals = session.globals();
    stations.clear();
    stations.rec().UserID = globals.USERID;
    stations.rec().CompanyID = globals.COMPANYID;
    if (stations.tryFetch(data::NETUSER::KEYUSERCOMPANY) != 0) {
        showNetUserSavingFailure(session);
        return;
    }
    stations.rec().Status = status;
    saveAnnouncedRow(session);
}

// Walks every station row of the company in stored order; `change` answers whether it changed
// the row in the buffer, which is then written back. Answers how many rows were changed, also
// those whose write failed: their stations are logged on all the same.
template <class Change>
int changeCompanyStationRows(data::Session& session, Change change)
{
    data::Table<data::NETUSER>& stations = session.access<data::NETUSER>();
    if (stations.tryOpen() != 0 || stations.setStored() != 0) {
        showNetUserSavingFailure(session);
        return 0;
    }
    const data::Globals& globals = session.globals();
    int changed = 0;
    while (stations.tryNext() == 0) {
        data::NETUSER::Record& row = stations.rec();
        if (row.CompanyID != globals.COMPANYID || !change(row, row.UserID == globals.USERID))
            continue;
        ++changed;
        saveAnnouncedRow(session);
    }
    return changed;
}

} // namespace

int announcePosting(data::Session& session, std::uint8_t status)
{
    // The rows of stations gone without logging off first: none of them is notified or waited
    // for, and the user's own row is not looked for among them.
    removeStaleStations(session, session.globals().COMPANYID.str());
    setOwnAnnouncementStatus(session, status);
    return changeCompanyStationRows(session, [](data::NETUSER::Record& row, bool own) {
        if (own)
            return false;
        row.Advised = 1;
        return true;
    });
}

void announcePostingUnderWay(data::Session& session)
{
    setOwnAnnouncementStatus(session, StatusPostingUnderWay);
}

void withdrawPostingAnnouncement(data::Session& session)
{
    changeCompanyStationRows(session, [](data::NETUSER::Record& row, bool own) {
        if (own)
            row.Status = StatusNothingAnnounced;
        else
            row.Response = 0;
        return true;
    });
}

} // namespace corlane::cormisc
