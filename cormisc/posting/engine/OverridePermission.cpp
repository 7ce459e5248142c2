/*
 * Supplies the texts of the override window and decides whether the credentials typed there allow
 * a posting with errors to be finished. The three lookups share the session's one USERFILE buffer,
 * so each call replaces the row the previous one left there. The typed password is compared with a
 * stored hash, and wiping it afterwards is up to the holder of the credentials.
 */
#include "cormisc/posting/engine/OverridePermission.h"

#include "cordata/Session.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/posting/engine/PasswordHash.h"
#include "runtime/Strings.h"

#include <algorithm>

namespace corlane::cormisc {

namespace {

constexpr int NameWidth = 40;

// The cut comes after the parts are joined, so a name that is too long loses its end, not its
// beginning.
std::string cutToName(const std::string& text) { return clip(sub(text, 1, NameWidth)); }

std::string displayName(const data::USERFILE::Record& user)
{
    std::string name = user.FirstName.str() + " ";
    if (!user.MiddleInitial.empty())
        name += user.MiddleInitial.str() + ". ";
    return cutToName(name + user.LastName.str());
}

} // namespace

void OverrideCredentials::forgetPassword()
{
    // The text is short enough to live inside the field's own storage: writing over it as long
    // as it can be before emptying it leaves none of its characters behind.
    OVERRIDE_PW = std::string(static_cast<std::size_t>(OVERRIDE_PW.width()), '*');
    OVERRIDE_PW = "";
}

std::string overrideExplanation(data::Session& session)
{
    data::Table<data::USERFILE>& users = session.access<data::USERFILE>();
    // Cleared first so that a name left by an earlier read is not shown when the table cannot be
    // opened. A failed open or fetch does not stop the text from being built.
    users.clear();
    users.rec().UserID = session.globals().USERID;
    if (users.tryOpen() == 0)
        users.tryFetch(data::USERFILE::KeyUserID);
    const data::USERFILE::Record& user = users.rec();
    const std::string name = cutToName(user.FirstName.str() + " " + user.LastName.str());
    return "User " + name + " is not authorized to finish postings with errors. " +
           "A user with sufficent authorization must supply their User ID and Password in order " +
           "to finish this posting. The following is a list of people with sufficient accesss to "
           "finish this posting:";
}

std::vector<AuthorizedUser> authorizedUsers(data::Session& session)
{
    std::vector<AuthorizedUser> list;
    data::Table<data::USERFILE>& users = session.access<data::USERFILE>();
    if (users.tryOpen() != 0 || users.setStored() != 0)
        return list;
    while (users.tryNext() == 0)
        if (users.rec().FinishWithErrors == MayFinishWithErrors)
            list.push_back({displayName(users.rec()), cutToName(users.rec().FullName.str())});
    // A stable sort keeps users with the same full name in the order they were read.
    std::stable_sort(list.begin(), list.end(),
                     [](const AuthorizedUser& a, const AuthorizedUser& b) { return a.sortName < b.sortName; });
    return list;
}

bool overrideGranted(data::Session& session, const OverrideCredentials& credentials)
{
    data::Table<data::USERFILE>& users = session.access<data::USERFILE>();
    if (users.tryOpen() != 0)
        return false;
    users.clear();
    users.rec().UserID = upper(credentials.OVERRIDE_UN);
    if (users.tryFetch(data::USERFILE::KeyUserID) != 0)
        return false;
    // The right is tested first, so a password is hashed only for a user whose right is 2. The
    // stored hash must have been made with PasswordCase::Insensitive too, since that choice
    // changes the text that is hashed.
    return users.rec().FinishWithErrors == MayFinishWithErrors &&
           passwordMatches(users.rec().Password, credentials.OVERRIDE_PW, PasswordCase::Insensitive);
}

} // namespace corlane::cormisc
