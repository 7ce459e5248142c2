/*
 * Passes each call on to the session and keeps in active_ whether a transaction begun here still
 * has to be ended, which the destructor goes by.
 */
#include "cordata/Transaction.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"

namespace corlane::data {

Transaction::~Transaction()
{
    if (active_)
        session_.rollback();
}

int Transaction::begin(int seconds, std::initializer_list<const TableDef*> tables)
{
    return begin(seconds, std::vector<const TableDef*>(tables));
}

int Transaction::begin(int seconds, const std::vector<const TableDef*>& tables)
{
    if (active_) {
        return session_.fail(ErrorCode::LogoutAlreadyActive);
    }
    const int code = session_.logout(seconds, tables);
    // After a failed logout the flag stays false, so the destructor has nothing to roll back.
    active_ = code == ErrorCode::Ok;
    return code;
}

int Transaction::commit()
{
    if (!active_) {
        return session_.fail(ErrorCode::NoLogoutActive);
    }
    // Cleared before the call, so a failing commit is not followed by a rollback from the
    // destructor.
    active_ = false;
    return session_.commit();
}

int Transaction::rollback()
{
    if (!active_) {
        return session_.fail(ErrorCode::NoLogoutActive);
    }
    active_ = false;
    return session_.rollback();
}

} // namespace corlane::data
