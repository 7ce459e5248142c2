#pragma once
// What the reminders may open for the current user: the record behind an item and the area list
// behind a group, each with the rights it needs and the ending of the refusal message.

#include "cordata/tables/USERFILE.h"

#include <string>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct ReminderOpening {
    std::string procedure; // blank: nothing to open
    bool allowed = true;
    std::string refusalEnding; // "select invoices for payment."
};

// The current user's row (USERID); blank when the company does not have it.
data::USERFILE::Record readReminderUser(data::Session& session);

// The list behind a kind's group title.
ReminderOpening groupOpening(int kind, const data::USERFILE::Record& user, std::string_view salesOrderWord);

// The rights an item's record needs (kinds 4, 9 to 12, 14, 15); kinds without rights are allowed.
ReminderOpening itemRights(int kind, const data::USERFILE::Record& user, std::string_view salesOrderWord);

// "User DEM does not have permission to|" and the ending.
std::string reminderRefusal(std::string_view userId, std::string_view ending);

inline constexpr std::string_view RefusalCaption = "Insufficient Access Level";

} // namespace corlane::cormisc
