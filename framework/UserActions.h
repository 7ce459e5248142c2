#pragma once
// What a user does to the controls of a window, for window scripts. Each action first checks
// that a user could do it (the control is of a kind that takes it, shown and enabled) and
// answers false with a text that names the control and its window when not; what the window
// does then (its accepted and new-selection steps) happens as it does for a user.

#include "framework/NamedControl.h"

#include <string>
#include <string_view>

namespace corlane::fw {

class WindowBase;

// Enters the text into an entry, text box, spin box, date or time entry (the entry's editing then
// finishes), picks the item of a drop list whose text it is (in any case), clicks the row of a
// list that shows it (ListActions.h), or sets a check box "on" or "off" (a radio button only
// "on") by clicking it when it is not so already.
bool enterValue(const NamedControl& control, std::string_view value, std::string& errorText);

// Clicks a button.
bool pressButton(const NamedControl& control, std::string& errorText);

// Makes row `row` (from 1) the list's current row, as a click on it does.
bool selectRow(const NamedControl& control, int row, std::string& errorText);

// Clicks the middle of the bar of point `point` (from 1) of a chart, in the first series that
// draws one there (a bar of no height cannot be clicked), as a user's left click does; refused
// for a point the chart does not draw.
bool clickChartPoint(const NamedControl& control, int point, std::string& errorText);

// Enters the text into the cell of row `row` (from 1) under the column headed `column` (in any
// case) of a list edited in place, as a user's edit of the cell ends; refused for a column whose
// cells are not edited in place and for a text the cell does not take.
bool editCell(const NamedControl& control, int row, std::string_view column, std::string_view value,
              std::string& errorText);

// Brings the tab with that caption (without "&", in any case) or equate to the front of its
// sheet.
bool selectTab(const WindowBase& window, std::string_view name, std::string& errorText);

// The text the control shows: an entry's, text box's, spin box's or label's text, a drop list's current
// item, a button's caption (without "&"), "on" or "off" for a check box or radio button. False
// for a control that shows no text of its own.
bool shownText(const QWidget& control, std::string& text);

} // namespace corlane::fw
