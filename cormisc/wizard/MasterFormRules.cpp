/*
 * Checks typed account and job numbers against the lengths held in the session's globals, and puts
 * an employee's full name together. The two checks show their own message when a number fails, so
 * the caller has only to act on the result.
 */
#include "cormisc/wizard/MasterFormRules.h"

#include "cordata/Session.h"
#include "cormisc/frame/editors/FieldEditors.h"
#include "runtime/FixedText.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <cstddef>

namespace corlane::cormisc {

std::optional<std::string> CheckedAccountNumber(data::Session& session, const std::string& typed)
{
    data::Globals& globals = session.globals();
    const std::string edited = clip(EDITACCOUNTNUM(String<12>(typed), globals).str());
    // The account length is the sum of the segment lengths: segments of 4 and 2 allow 6
    // characters.
    std::size_t length = 0;
    for (const std::uint8_t segment : globals.ACCNUMLEN)
        length += segment;
    // A number still shorter than the account length after the edit passes.
    if (edited.size() <= length)
        return edited;
    Message message;
    message.caption = "Incorrect Account Number Format";
    message.text = "This Account Number does not conform to the account number structure specified in Setup "
                   "Accounting Options!";
    message.icon = MessageIcon::Exclamation;
    session.context().messages().ask(message);
    return std::nullopt;
}

bool CheckJobNumber(data::Session& session, const std::string& typed)
{
    const std::size_t length = session.globals().JOBIDLEN;
    if (clip(typed).size() == length)
        return true;
    Message message;
    message.caption = "Invalid Job Number";
    message.text = "You must enter a " + std::to_string(length) + " digit job number.";
    session.context().messages().ask(message);
    return false;
}

std::string startupEmployeeFullName(const std::string& last, const std::string& first, const std::string& initial,
                             const std::string& current)
{
    const std::string lastName = clip(last);
    if (lastName.empty())
        return current;
    std::string full = lastName;
    const std::string firstName = clip(first);
    // The initial counts only beside a first name: "Smith" with initial "q" and no first name
    // stays "Smith".
    if (firstName.empty())
        return full;
    full += ", " + firstName;
    const std::string middle = clip(initial);
    if (!middle.empty())
        full += " " + middle.substr(0, 1) + ".";
    return full;
}

} // namespace corlane::cormisc
