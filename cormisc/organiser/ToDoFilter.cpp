/*
 * Turns the five list choices into a predicate and into the same condition as text, and also into
 * a line that describes them. Both forms of the filter add their terms in the same order, leave
 * out a choice of "All" and take their days from the same date function, so they agree for the
 * same `today`. A new choice or a changed rule has to go into both.
 */
#include "cormisc/organiser/ToDoFilter.h"

#include "cordata/tables/TODOLIST.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

using namespace corlane::data;

namespace {

Date firstOfMonth(int month, int year)
{
    return makeDate(month, 1, year);
}

// The days of `count` months from the month `month` of `year` (month may run past 12 or below 1).
DayRange months(int month, int year, int count)
{
    // The last day is the day before the first of the month that follows the span, so month
    // lengths and leap years need no table. Month 10 with a count of 3 ends the day before the
    // first of month 13, which is December 31.
    return {firstOfMonth(month, year), firstOfMonth(month + count, year) - 1};
}

std::string filterQuoted(std::string_view value)
{
    // Doubling keeps a quote inside the value from ending the literal early: It's becomes 'It''s'.
    std::string text = "'";
    for (char c : corlane::clip(value)) {
        text += c;
        if (c == '\'')
            text += '\'';
    }
    return text + "'";
}

bool chosen(const std::string& choice)
{
    // Only "All" switches a term off. A blank choice still counts as chosen and asks for rows
    // whose field is blank.
    return corlane::clip(choice) != AllChoice;
}

} // namespace

std::optional<DayRange> toDoDateRange(std::string_view choice, Date today)
{
    const int dayOfWeek = weekdayOf(today);
    const int month = monthOf(today);
    const int year = yearOf(today);
    // Steps back to the first month of the quarter: for August, 8 - 7 % 3 = 7, so July; for
    // December, 12 - 11 % 3 = 10, so October.
    const int quarterStart = month - (month - 1) % 3;
    // Always seven days, both ends included: with a day of week of 3 it runs from three days
    // before today to three days after.
    const DayRange week{today - dayOfWeek, today + (6 - dayOfWeek)};
    const std::string name = corlane::clip(choice);
    if (name == "Today")
        return DayRange{today, today};
    if (name == "Tomorrow")
        return DayRange{today + 1, today + 1};
    if (name == "Yesterday")
        return DayRange{today - 1, today - 1};
    if (name == "This Week")
        return week;
    if (name == "This Week to Date")
        return DayRange{week.from, today};
    if (name == "Last Week")
        return DayRange{week.from - 7, week.to - 7};
    if (name == "Next Week")
        return DayRange{week.from + 7, week.to + 7};
    if (name == "This Month")
        return months(month, year, 1);
    if (name == "This Month to Date")
        return DayRange{firstOfMonth(month, year), today};
    // In January this asks for month 0, which stands for December of the year before; "Next Month"
    // in December asks for month 13 in the same way.
    if (name == "Last Month")
        return months(month - 1, year, 1);
    if (name == "Next Month")
        return months(month + 1, year, 1);
    if (name == "This Quarter")
        return months(quarterStart, year, 3);
    if (name == "This Quarter to Date")
        return DayRange{firstOfMonth(quarterStart, year), today};
    if (name == "This Year")
        return months(1, year, 12);
    if (name == "This Year to Date")
        return DayRange{firstOfMonth(1, year), today};
    if (name == "Last Year")
        return months(1, year - 1, 12);
    if (name == "Next Year")
        return months(1, year + 1, 12);
    return std::nullopt;
}

Predicate toDoFilter(const ToDoChoices& choices, Date today)
{
    using namespace corlane::data::filter;
    const TableDef& items = TODOLIST::def();
    Predicate result;
    // The first term replaces the empty predicate, and later ones are joined to it with "and".
    // With no term at all the result stays the predicate that admits every row.
    const auto require = [&](Predicate term) { result = result.isAlways() ? term : result && term; };
    if (chosen(choices.user))
        require(field(items, "UserID") == corlane::clip(choices.user));
    if (chosen(choices.status))
        require(field(items, "Status") == corlane::clip(choices.status));
    if (chosen(choices.with))
        require(field(items, "EntityType") == corlane::clip(choices.with));
    if (const auto range = toDoDateRange(choices.date, today))
        require(field(items, "Date") >= range->from && field(items, "Date") <= range->to);
    if (chosen(choices.priority))
        require(field(items, "Priority") == corlane::clip(choices.priority));
    return result;
}

std::string toDoFilterText(const ToDoChoices& choices, Date today)
{
    std::string text;
    const auto append = [&](const std::string& term) {
        // Every term brings its own leading blank, so " and" needs none after it, and a text that
        // is not empty starts with a blank.
        if (!text.empty())
            text += " and";
        text += term;
    };
    if (chosen(choices.user))
        append(" TDL:UserID=" + filterQuoted(choices.user));
    if (chosen(choices.status))
        append(" TDL:Status=" + filterQuoted(choices.status));
    if (chosen(choices.with))
        append(" TDL:EntityType=" + filterQuoted(choices.with));
    // The dates are written as plain day numbers, without quotes, unlike the other values.
    if (const auto range = toDoDateRange(choices.date, today))
        append(" TDL:Date >= " + std::to_string(range->from) + " and TDL:Date <= " + std::to_string(range->to));
    if (chosen(choices.priority))
        append(" TDL:Priority=" + filterQuoted(choices.priority));
    return text;
}

std::string toDoDescriptionLine(const ToDoChoices& choices)
{
    // Shows the choices by name, "All" included, so the dates appear as "Last Week" and not as the
    // days they cover.
    return "Users: " + corlane::clip(choices.user) + "   Status: " + corlane::clip(choices.status) + "   With: " + corlane::clip(choices.with) +
           "   Dates: " + corlane::clip(choices.date) + "   Priority: " + corlane::clip(choices.priority);
}

} // namespace corlane::cormisc
