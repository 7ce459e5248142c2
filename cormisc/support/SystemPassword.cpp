/*
 * Checks for and replaces the system password in the first control row. Both entry points read
 * that row through one helper, and the replacement hashes the text and wipes it before opening the
 * table.
 */
#include "cormisc/support/SystemPassword.h"

#include "cordata/Session.h"
#include "cordata/tables/CONTROL.h"
#include "cormisc/posting/engine/PasswordHash.h"

namespace corlane::cormisc {

namespace {

// 0 with the first control row in the buffer.
int readFirstControlRow(data::Table<data::CONTROL>& control)
{
    control.clear();
    if (const int code = control.setStored())
        return code;
    return control.next();
}

} // namespace

bool systemPasswordIsSet(data::Session& session)
{
    data::Table<data::CONTROL>& control = session.access<data::CONTROL>();
    // The record is read only after the open and the read succeed; a failure of either answers
    // false, as a missing password does.
    return control.tryOpen() == 0 && readFirstControlRow(control) == 0 && !control.rec().SYSTEMPASSWORD.empty();
}

int replaceSystemPassword(data::Session& session, std::string& password)
{
    const bool blank = password.find_first_not_of(' ') == std::string::npos;
    const std::string stored = blank ? std::string() : hashPassword(password, PasswordCase::Insensitive);
    wipePassword(password);
    // One test covers an empty or all-space password and a failed hash, before the table is
    // touched.
    if (stored.empty())
        return -1;
    data::Table<data::CONTROL>& control = session.access<data::CONTROL>();
    if (const int code = control.open())
        return code;
    const bool exists = readFirstControlRow(control) == 0;
    if (!exists)
        control.clear();
    control.rec().SYSTEMPASSWORD = stored;
    return exists ? control.update() : control.insert();
}

} // namespace corlane::cormisc
