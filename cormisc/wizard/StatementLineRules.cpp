/*
 * Judges the members of a financial statement line and writes new member rows to GLGRPMEM. The
 * check on OK touches no table: it works on the list of member types it is given and returns a
 * message for the caller to show. The two adding functions show their own messages and answer
 * false; both end in the same row writer. Adding a line first walks the stored rows for a loop,
 * and that walk uses the same GLGRPMEM buffer as the writer, so it has to be over before the new
 * row is built.
 */
#include "cormisc/wizard/StatementLineRules.h"

#include "cordata/Session.h"
#include "cordata/tables/GLGRPMEM.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <set>

namespace corlane::cormisc {

namespace {

// Only builds the message; showing it is left to the caller of the check.
Message statementLineMessage(const char* caption, const char* text, MessageIcon icon = MessageIcon::Exclamation)
{
    Message message;
    message.caption = caption;
    message.text = text;
    message.icon = icon;
    return message;
}

bool statementLineHas(const std::vector<std::string>& memberTypes, const char* kind)
{
    // Compares the text, not the pointers, and without clipping: "A" is found in {"I", "A"}, but a
    // padded "A " would not match.
    return std::find(memberTypes.begin(), memberTypes.end(), kind) != memberTypes.end();
}

void statementLineTell(data::Session& session, const char* caption, const std::string& text)
{
    Message message;
    message.caption = caption;
    message.text = text;
    message.icon = MessageIcon::Exclamation;
    session.context().messages().ask(message);
}

// An account member comes with member 0 and a line member with an empty account, so Type tells
// which of the two columns counts.
bool statementLineAddRow(data::Session& session, std::uint16_t line, const char* type, const std::string& account,
                         std::uint16_t member)
{
    data::Table<data::GLGRPMEM>& members = session.access<data::GLGRPMEM>();
    // Empties the shared buffer first, so that columns not set below carry nothing over from the
    // row read last.
    members.clear();
    if (members.tryPrimeAutoInc() == 0) {
        members.rec().GroupID = line;
        members.rec().Type = type;
        members.rec().MemberAccount = account;
        members.rec().MemberGroupID = member;
        if (members.tryInsert() == 0)
            return true;
    }
    // Reached when either the priming or the insert fails; both give the same message and false.
    Message failed;
    failed.text = session.errorText() + " Adding GLGroupMember";
    session.context().messages().ask(failed);
    return false;
}

} // namespace

// The first rule broken decides the message. A type "M" with members {"A", "I"} and a blank
// description is refused for the "I"; the description is looked at only once the list fits.
std::optional<Message> statementLineMembersRefusal(const std::string& type, const std::string& description,
                                                   const std::vector<std::string>& memberTypes)
{
    const char* wrong = "Incorrect Entries in Accounts/Items List";
    if (type == "H" && !memberTypes.empty())
        return statementLineMessage(wrong, "It has been detected that this Heading Line Item has one or more entries "
                                           "contained in its 'Included Accounts/Items' list.  Headings cannot contain "
                                           "entries in the list.");
    if (type == "S") {
        if (memberTypes.empty())
            return statementLineMessage("Account Not Specified",
                                        "Please select a General Ledger Account for this line item.");
        if (memberTypes.size() > 1)
            return statementLineMessage("Too Many Member Accounts",
                                        "This is a 'Single Account' line item.  It may only contain one account "
                                        "number.  Please select only one General Ledger Account for this line item or "
                                        "change to a different line item type.");
        // The two size checks above leave exactly one member here, so front() is valid and stands
        // for the whole list.
        if (memberTypes.front() == "I")
            return statementLineMessage(wrong, "It has been detected that this Single Account has a 'Line Item' "
                                               "contained in its 'Included Accounts/Items' list.  Single Accounts can "
                                               "only contain 'Accounts' in the list.");
    }
    if (type == "M") {
        if (memberTypes.empty())
            return statementLineMessage("Account(s) Not Specified",
                                        "Please select one or more General Ledger Account for this Master Account.");
        if (statementLineHas(memberTypes, "I"))
            return statementLineMessage(wrong, "It has been detected that this Master Account has one or more 'Items' "
                                               "contained in its 'Included Accounts/Items' list.  Master Accounts can "
                                               "only contain 'Accounts' in the list.");
        // Clipped, so a description of blanks counts as none. Of the line types only "M" has its
        // description checked here.
        if (clip(description).empty())
            return statementLineMessage("No Description", "Please supply a description for this Master Account",
                                        MessageIcon::None);
    }
    if (type == "T") {
        if (memberTypes.empty())
            return statementLineMessage("Item(s) Not Specified", "Please select one or more Line Items for this Total.");
        if (statementLineHas(memberTypes, "A"))
            return statementLineMessage(wrong, "It has been detected that this Total Line Item has one or more "
                                               "'Accounts' contained in its 'Included Accounts/Items' list.  Totals can "
                                               "only contain 'Items' in the list.");
    }
    // Also the answer for a type other than the four tested above.
    return std::nullopt;
}

bool StatementLineWouldCycle(data::Session& session, std::uint16_t line, std::uint16_t member)
{
    data::Table<data::GLGRPMEM>& members = session.access<data::GLGRPMEM>();
    if (members.open() != 0)
        return true; // unreadable: refuse rather than risk an endless total
    // Starting with the member itself catches a line added to itself in the first round, before a
    // row is read.
    std::vector<std::uint16_t> waiting{member};
    std::set<std::uint16_t> seen;
    while (!waiting.empty()) {
        const std::uint16_t current = waiting.back();
        waiting.pop_back();
        if (current == line)
            return true;
        // A line reached by two ways is expanded once. Without this, a loop already stored among
        // other lines would keep the walk going for ever.
        if (!seen.insert(current).second)
            continue;
        members.clear();
        members.rec().GroupID = current;
        // One key column is fixed, which limits the reading to the rows of the current line.
        if (members.setPrefix(data::GLGRPMEM::KeyGroupID, 1) != 0)
            continue;
        // All rows of one line are read before the next is started, because every round sets the
        // same buffer and position anew. Account rows lead nowhere and are passed over.
        while (members.tryNext() == 0)
            if (clip(members.rec().Type.str()) == "I")
                waiting.push_back(members.rec().MemberGroupID);
    }
    return false;
}

bool AddStatementAccountMember(data::Session& session, std::uint16_t line, const std::string& account)
{
    if (clip(account).empty()) {
        statementLineTell(session, "Adding Account Not Allowed", "An account without a number cannot be included.");
        return false;
    }
    // This way makes no walk that would have opened the table, so it is opened here; if that fails
    // no row is tried.
    return session.access<data::GLGRPMEM>().open() == 0 && statementLineAddRow(session, line, "A", clip(account), 0);
}

bool AddStatementLineMember(data::Session& session, std::uint16_t line, std::uint16_t member)
{
    // The walk answers true when the table cannot be opened, so the insert below is reached only
    // with GLGRPMEM open.
    if (StatementLineWouldCycle(session, line, member)) {
        statementLineTell(session, "Adding Item Not Allowed",
                          "This line item already includes the line being edited, directly or through other "
                          "line items.|A line item cannot include itself.");
        return false;
    }
    return statementLineAddRow(session, line, "I", {}, member);
}

} // namespace corlane::cormisc
