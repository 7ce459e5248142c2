#include "cormisc/clearance/PostingAnnouncement.h"

#include "cordata/Session.h"
#include "cordata/tables/NETUSER.h"
#include "framework/core/ErrorClass.h"
#include "framework/core/WindowEnvironment.h"

namespace corlane::cormisc {

namespace {

constexpr std::uint8_t StatusPostingUnderWay = 2;
constexpr std::uint8_t StatusNothingAnnounced = 0;

void showNetUserSavingFailure(data::Session& session, fw::WindowEnvironment& environment)
{
    environment.errors().tableError(data::NETUSER::def(), session.errorCode(), "Saving", session.errorText());
}

// Writes the station row in the buffer back; a failure is shown and the caller goes on.
bool saveAnnouncedRow(data::Session& session, fw::WindowEnvironment& environment)
{
    if (session.access<data::NETUSER>().tryUpdate() == 0)
        return true;
    showNetUserSavingFailure(session, environment);
    return false;
}

// The own row (USERID, COMPANYID) gets the status. A row that cannot be read cannot be
// written either: that is shown as the failed write it stands for.
void setOwnAnnouncementStatus(data::Session& session, fw::WindowEnvironment& environment, std::uint8_t status)
{
    data::Table<data::NETUSER>& stations = session.access<data::NETUSER>();
    if (stations.tryOpen() != 0) {
        showNetUserSavingFailure(session, environment);
        return;
    }
    const data::Globals& globals = session.globals();
    stations.clear();
    stations.rec().UserID = globals.USERID;
    stations.rec().CompanyID = globals.COMPANYID;
    if (stations.tryFetch(data::NETUSER::KEYUSERCOMPANY) != 0) {
        showNetUserSavingFailure(session, environment);
        return;
    }
    stations.rec().Status = status;
    saveAnnouncedRow(session, environment);
}

// Walks every station row of the company in stored order; `change` answers whether it changed
// the row in the buffer, which is then written back. Answers how many rows were written.
template <class Change>
int changeCompanyStationRows(data::Session& session, fw::WindowEnvironment& environment, Change change)
{
    data::Table<data::NETUSER>& stations = session.access<data::NETUSER>();
    if (stations.tryOpen() != 0 || stations.setStored() != 0) {
        showNetUserSavingFailure(session, environment);
        return 0;
    }
    const data::Globals& globals = session.globals();
    int written = 0;
    while (stations.tryNext() == 0) {
        data::NETUSER::Record& row = stations.rec();
        if (row.CompanyID != globals.COMPANYID)
            continue;
        if (change(row, row.UserID == globals.USERID) && saveAnnouncedRow(session, environment))
            ++written;
    }
    return written;
}

} // namespace

int announcePosting(data::Session& session, fw::WindowEnvironment& environment, std::uint8_t status)
{
    setOwnAnnouncementStatus(session, environment, status);
    return changeCompanyStationRows(session, environment, [](data::NETUSER::Record& row, bool own) {
        if (own)
            return false;
        row.Advised = 1;
        return true;
    });
}

void announcePostingUnderWay(data::Session& session, fw::WindowEnvironment& environment)
{
    setOwnAnnouncementStatus(session, environment, StatusPostingUnderWay);
}

void withdrawPostingAnnouncement(data::Session& session, fw::WindowEnvironment& environment)
{
    changeCompanyStationRows(session, environment, [](data::NETUSER::Record& row, bool own) {
        if (own)
            row.Status = StatusNothingAnnounced;
        else
            row.Response = 0;
        return true;
    });
}

} // namespace corlane::cormisc
