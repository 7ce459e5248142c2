/*
 * Reads or stores one user's mode for one entry field, chosen by the first three characters of the
 * request. GETCASE opens LIMLIST, clears the buffer and primes the key, then either fetches the
 * mode or passes the primed buffer to storeMode, which relies on that key for its own fetch. A
 * failed open or write is shown as a message and the call still answers.
 */
#include "cormisc/frame/editors/GetCase.h"

#include "cordata/Session.h"
#include "cordata/tables/LIMLIST.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc {

namespace {

// The capitalisation rows are the only one-row lists of LIMLIST: LL:LimitID 1 under the user.
constexpr std::uint32_t CaseModeLimitID = 1;

void showCaseFailure(data::Session& session, std::string_view what)
{
    Message message;
    message.text = clip(session.errorText()) + " " + std::string(what);
    session.context().messages().ask(message);
}

void primeKey(data::Table<data::LIMLIST>& list, data::Session& session, std::string_view fieldKey)
{
    list.rec().LimitFile = session.globals().USERID.str();
    list.rec().LimitID = CaseModeLimitID;
    list.rec().LimitType = fieldKey;
}

void storeMode(data::Session& session, data::Table<data::LIMLIST>& list, std::string_view fieldKey,
               std::string_view mode)
{
    if (list.tryFetch(data::LIMLIST::KEYLIMIT) != 0) {
        list.clear();
        if (list.tryPrimeAutoInc() != 0) {
            showCaseFailure(session, "Autoincrementing LimList");
            return;
        }
        // clear() emptied the key fields that GETCASE had set, so they are filled again; otherwise
        // a later fetch would not find the new row.
        primeKey(list, session, fieldKey);
        list.rec().StringValue = mode;
        if (list.tryInsert() != 0)
            showCaseFailure(session, "Inserting LimList");
        return;
    }
    // Both sides are clipped, so a difference in trailing blanks alone causes no write.
    if (clip(list.rec().StringValue.clip()) == clip(mode))
        return;
    list.rec().StringValue = mode;
    if (list.tryUpdate() != 0)
        showCaseFailure(session, "Saving LimList");
}

} // namespace

FixedText GETCASE(data::Session& session, const FixedText& request)
{
    const std::string text = request.str();
    const std::string prefix = text.substr(0, 3);
    // "UPRCUS:Name" gives the prefix "UPR" and the key "CUS:Name". The length test keeps substr
    // from throwing on a request shorter than three characters.
    const std::string fieldKey = text.size() > 3 ? text.substr(3, 20) : std::string();
    FixedText answer(request.width());
    data::Table<data::LIMLIST>& list = session.access<data::LIMLIST>();
    if (list.tryOpen() != 0) {
        showCaseFailure(session, "Opening LimList");
        return prefix == AskCaseMode ? answer : request;
    }
    list.clear();
    primeKey(list, session, fieldKey);
    if (prefix == AskCaseMode) {
        if (list.tryFetch(data::LIMLIST::KEYLIMIT) == 0)
            answer = list.rec().StringValue.clip();
        return answer;
    }
    storeMode(session, list, fieldKey, prefix);
    return request;
}

} // namespace corlane::cormisc
