/*
 * Reads a user's reminder settings from a text of six-character groups and fetches that text from
 * the user's GLLIMITS row. Loading starts from the built-in values and overwrites only what the
 * text names, so a kind missing from the text stays shown and collapsed. The place of a group in
 * the text becomes the place of its kind in the tree.
 */
#include "cormisc/organiser/ReminderSettings.h"

#include "cordata/Session.h"
#include "cordata/tables/GLLIMITS.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <charconv>

namespace corlane::cormisc {

namespace {

// Indexed by kind, with a filler at index 0; for example kind 5 starts with 15 and kind 6 with 5.
constexpr std::array<std::uint8_t, ReminderKindCount + 1> BuiltInNumbers{0, 10, 5, 0, 5, 15, 5, 0, 0, 0, 30, 30, 0, 0, 0, 0};

// A number of the text; anything that is not all digits reads as 0.
int digitsOf(std::string_view text)
{
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

ReminderSettings::ReminderSettings() : number(BuiltInNumbers)
{
    flag.fill(1);
    flag[0] = 0;
}

int ReminderSettings::orderOf(int kind) const
{
    for (const ReminderGroupOrder& group : groupOrder)
        if (group.kind == kind)
            return group.order;
    // With three different groups listed, kind 7 gets 3 + 7 = 10, so unlisted kinds follow in the
    // order of their numbers.
    return static_cast<int>(groupOrder.size()) + kind;
}

bool reminderKindHasNumber(int kind)
{
    return kind >= 1 && kind <= 12 && kind != RemindOrdersToPrint;
}

ReminderSettings LoadReminderSettings(std::string_view text)
{
    ReminderSettings settings;
    int counter = 0;
    // Group "061205" sets kind 6 to flag 2 and number 5. The first blank group ends the reading,
    // even if more text follows.
    for (std::size_t p = 0; p < text.size(); p += 6) {
        const std::string group = left(text.substr(p, 6), 6);
        if (corlane::clip(group).empty())
            break;
        ++counter;
        const int kind = digitsOf(group.substr(0, 2));
        // A later group of the same kind wins, also for its place.
        auto known = std::find_if(settings.groupOrder.begin(), settings.groupOrder.end(),
                                  [kind](const ReminderGroupOrder& g) { return g.kind == kind; });
        // For kinds 6, 5, 6 the counter ends at 3: kind 5 keeps place 2 and kind 6 moves from
        // place 1 to 3.
        if (known != settings.groupOrder.end())
            known->order = counter;
        else
            settings.groupOrder.push_back({kind, counter});
        // An unknown kind has used up a place by now, but it must not reach the arrays, which end
        // at index 15.
        if (kind < 1 || kind > ReminderKindCount)
            continue;
        settings.flag[kind] = static_cast<std::uint8_t>(digitsOf(group.substr(2, 1)));
        // A number above 255 counts as 255 rather than wrapping in its byte.
        if (reminderKindHasNumber(kind))
            settings.number[kind] = static_cast<std::uint8_t>(std::min(digitsOf(group.substr(3, 3)), 255));
    }
    return settings;
}

std::string reminderSettingsName(std::string_view userId)
{
    return "ReminderSettings:" + corlane::clip(userId);
}

std::string readReminderSettingsText(data::Session& session, std::string_view userId)
{
    auto& limits = session.access<data::GLLIMITS>();
    if (limits.open() != 0)
        return std::string(DefaultReminderSettings);
    const std::string name = reminderSettingsName(userId);
    limits.clear();
    limits.rec().Report = name;
    // The name is compared because the row read after positioning may belong to another report
    // when this user has none.
    if (limits.set(data::GLLIMITS::KeyReport) == 0 && limits.tryNext() == 0 && limits.rec().Report.clip() == name)
        return limits.rec().UserList.str();
    limits.clear();
    if (limits.primeAutoInc() == 0) {
        limits.rec().Report = name;
        limits.rec().UserList = DefaultReminderSettings;
        limits.insert();
    }
    return std::string(DefaultReminderSettings);
}

} // namespace corlane::cormisc
