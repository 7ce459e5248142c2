#pragma once
// The pieces the history-move forms build alike: the row of OK and Cancel buttons under a form,
// the "..." button that opens an entry's picker, the label that shows what an entry names, and
// the warning that tells why a step was refused.

#include <string>
#include <string_view>

class QBoxLayout;
class QDialog;
class QGridLayout;
class QLabel;

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// OK ("?OK") and Cancel (`cancelEquate`) at the right of a row added to `layout`.
void addOkCancelButtons(QDialog& frame, QBoxLayout& layout, std::string_view cancelEquate = "?CANCEL");

// The picker button of an entry, at `row` and `column` of `grid`; it takes no focus, and it is
// shown only when the program's registry (and so the picker) is there.
void addLookupButton(QDialog& frame, QGridLayout& grid, int row, int column, std::string_view equate, bool shown);

// A label wide enough for a description of 40 characters.
QLabel* newDescriptionLabel(QDialog& frame);

// Tells the user, with the exclamation icon, why a step of a move cannot be done.
void warnOfMoveProblem(data::Session& session, const std::string& caption, const std::string& text);

} // namespace corlane::cormisc
