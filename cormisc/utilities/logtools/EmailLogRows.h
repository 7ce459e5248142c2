#pragma once
// The e-mail log browser's batch side: the senders it offers, what a logged message shows in
// the list, and the deletion of messages together with every attachment row and stored file
// they kept. No Qt here.

#include "cordata/tables/EMAILLOG.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr const char* EmailAllUsers = "All Users";

// The "To" column: the first 100 characters, up to a "<" (else a "(") when there is one.
std::string emailRecipientShown(std::string_view recipient);

// The "Sent" column: "Sun 6/02/2027 5:30PM".
std::string emailSentText(Date date, Time time);

// The sender list: "All Users", then every sender of the log once and the user's own sender
// text (when the user has an address), sorted; `ownSender` gets the user's own text or "All
// Users", the entry the window opens on.
std::vector<std::string> emailSenders(data::Session& session, std::string& ownSender);

// The messages of a sender ("All Users": every message), oldest first.
std::vector<data::EMAILLOG::Record> emailMessages(data::Session& session, std::string_view sender);

// Deletes the messages with all their IMAGES rows of type "EmailLog" and their stored files, in
// one transaction over EMAILLOG and IMAGES; when another station holds them the user is told and
// nothing is deleted. Answers the number of messages deleted, or -1 when nothing was.
int deleteEmailMessages(data::Session& session, const std::vector<std::int32_t>& ids);

} // namespace corlane::cormisc
