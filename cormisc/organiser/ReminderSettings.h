#pragma once
// The reminders' per-user settings: which of the fifteen kinds are shown, folded or not, their
// day or percent numbers and the order of their groups, kept as a text of six-digit groups in
// the user's "ReminderSettings:" row of GLLIMITS.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr int ReminderKindCount = 15;

// Kinds by number; the to-do kind filters by user, the three without an amount add nothing to
// their group's total.
enum ReminderKindNumber : int {
    RemindAPToPay = 1,
    RemindAPOverdue = 2,
    RemindAPRetainage = 3,
    RemindARToPrint = 4,
    RemindARAlmostDue = 5,
    RemindAROverdue = 6,
    RemindARRetainage = 7,
    RemindStatements = 8,
    RemindOrdersToPrint = 9,
    RemindReconcile = 10,
    RemindTaxDeposits = 11,
    RemindOverBudget = 12,
    RemindToDo = 13,
    RemindPOToPrint = 14,
    RemindReorder = 15,
};

// The text a user without a settings row gets: all fifteen kinds shown collapsed, in order.
inline constexpr std::string_view DefaultReminderSettings =
    "011010021005031000041005051015061005071000081000091000101030111030121010131000141000151000";

struct ReminderGroupOrder {
    int kind = 0;
    int order = 0; // 1, 2, 3 ... as the kind's group stands in the text
};

struct ReminderSettings {
    // Index 1 to 15; index 0 unused. Flag 0 not shown, 1 collapsed, 2 expanded.
    std::array<std::uint8_t, ReminderKindCount + 1> flag{};
    std::array<std::uint8_t, ReminderKindCount + 1> number{};
    std::vector<ReminderGroupOrder> groupOrder;

    // Every flag 1 and the built-in numbers, as before any text is read.
    ReminderSettings();
    // The group order of a kind; a kind the text does not list goes after every listed group.
    int orderOf(int kind) const;
};

// Whether a kind's number takes part in its title and test (not kinds 9, 13, 14, 15).
bool reminderKindHasNumber(int kind);

// Reads the settings text over the built-in values (LoadReminderSettings).
ReminderSettings LoadReminderSettings(std::string_view text);

// The report name of the user's settings row: "ReminderSettings:" and the user id.
std::string reminderSettingsName(std::string_view userId);

// Reads the user's settings text; when the user has no row, inserts one with the default text
// (a failure is reported by the table manager and the default text still serves).
std::string readReminderSettingsText(data::Session& session, std::string_view userId);

} // namespace corlane::cormisc
