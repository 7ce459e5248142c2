#pragma once
// The to-do list's five choices (user, status, linked kind, date range, priority) as the list's
// filter: a predicate whose values are bound, and the same condition as text for REPORTFILTER.

#include "cordata/Predicate.h"
#include "runtime/Dates.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace corlane::cormisc {

inline constexpr std::string_view AllChoice = "All";

// The date choices in the order the drop list offers them.
inline constexpr std::array<std::string_view, 18> ToDoDateChoices{
    "All",         "Today",      "Tomorrow",  "This Week",         "This Week to Date",
    "This Month",  "This Month to Date",      "This Quarter",      "This Quarter to Date",
    "This Year",   "This Year to Date",       "Yesterday",         "Last Week",
    "Last Month",  "Last Year",  "Next Week", "Next Month",        "Next Year"};

struct DayRange {
    Date from = 0;
    Date to = 0;
    friend bool operator==(const DayRange&, const DayRange&) = default;
};

// The days a date choice covers on `today`; "All" and an unknown choice cover none (nullopt).
std::optional<DayRange> toDoDateRange(std::string_view choice, Date today);

struct ToDoChoices {
    std::string user = "All";
    std::string status = "All";
    std::string with = "All";
    std::string date = "All";
    std::string priority = "All";
};

// The items the choices let through; "All" everywhere: every item.
data::Predicate toDoFilter(const ToDoChoices& choices, Date today);

// The filter as the list writes it into REPORTFILTER (values quoted with their quotes doubled).
std::string toDoFilterText(const ToDoChoices& choices, Date today);

// "Users: All   Status: All   With: All   Dates: All   Priority: All".
std::string toDoDescriptionLine(const ToDoChoices& choices);

} // namespace corlane::cormisc
