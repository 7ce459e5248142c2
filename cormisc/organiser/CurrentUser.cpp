#include "cormisc/organiser/CurrentUser.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/Transaction.h"

namespace corlane::cormisc {

namespace {

// Seconds a writer waits for another station's hold on USERFILE.
constexpr int WriteWaitSeconds = 5;

int rereadAndWrite(data::Session& session, const std::function<void(data::USERFILE::Record&)>& change)
{
    data::Table<data::USERFILE>& users = session.access<data::USERFILE>();
    if (const int code = ReadCurrentUser(session))
        return code;
    change(users.rec());
    return users.tryUpdate();
}

} // namespace

int ReadCurrentUser(data::Session& session)
{
    data::Table<data::USERFILE>& users = session.access<data::USERFILE>();
    const std::string userId = session.globals().USERID.str();
    users.clear();
    users.rec().UserID = userId;
    if (const int code = users.tryOpen())
        return code;
    const int code = users.tryFetch(data::USERFILE::KeyUserID);
    if (code != data::ErrorCode::Ok) {
        // A failed fetch leaves the buffer as it was: blank it again so no right is lent.
        users.clear();
        users.rec().UserID = userId;
    }
    return code;
}

int WriteCurrentUserFields(data::Session& session, const std::function<void(data::USERFILE::Record&)>& change)
{
    // A writer inside a run's transaction writes in that transaction; a nested one is refused.
    if (session.transactionActive())
        return rereadAndWrite(session, change);
    data::Transaction transaction(session);
    if (const int code = transaction.begin(WriteWaitSeconds, {&data::USERFILE::def()}))
        return code;
    if (const int code = rereadAndWrite(session, change))
        return code;
    return transaction.commit();
}

} // namespace corlane::cormisc
