#pragma once
// What a user reads and does in a list or tree, for window scripts, beside UserActions.h: its
// rows counted and its cells read as shown, a row double-clicked, a header clicked (its sort
// mark), an item clicked by its text. A row is numbered from 1 as the list shows it, top to
// bottom: a table's rows, a tree's nodes with the nodes under each expanded one. A column is
// named by its header (in any case, the blanks around it, a second line's break and a sorting
// list's mark, "Amount[+]", aside) or by its number from 1 among the columns shown (a column
// without a header). Each action answers false with a text naming the control and its window
// where a user could not do or see it (the list hidden, disabled, without that row or column).

#include "framework/NamedControl.h"

#include <string>
#include <string_view>

namespace corlane::fw {

// The number of rows the list shows.
bool countRows(const NamedControl& control, int& rows, std::string& errorText);

// The text of a cell as the user reads it: without the blanks a picture pads it with.
bool cellText(const NamedControl& control, int row, std::string_view column, std::string& text, std::string& errorText);

// The name of the icon a cell shows ("~checkon.ico"); empty for a cell with none.
bool cellIconName(const NamedControl& control, int row, std::string_view column, std::string& name,
                  std::string& errorText);

// Double-clicks the row (a tree's node) on its text, as a user's mouse does: in the middle of a
// tree's node, or of a table's first shown column with a header (a mark column without one in
// front of it, a tag or a line's open or closed sign, is passed over). The list takes the row as
// activated; a tree opens or closes the node.
bool doubleClickRow(const NamedControl& control, int row, std::string& errorText);

// Clicks the header of the column, as a user's mouse does (a sorting list sorts by it).
bool clickHeader(const NamedControl& control, std::string_view column, std::string& errorText);

// Clicks the row of the list that shows the text (in any case, the padding aside), as a user
// picks an item from a list that takes only clicks.
bool clickRowShowing(const NamedControl& control, std::string_view text, std::string& errorText);

} // namespace corlane::fw
