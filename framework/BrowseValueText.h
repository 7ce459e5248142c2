#pragma once
// A field's value as a list cell or an entry shows it, through the column's or the entry's
// picture, and the reverse: what the user typed, stored back into the field. Lists and forms
// share these so that a value reads the same everywhere. No Qt here.

#include "cordata/Dictionary.h"
#include "cordata/FieldValue.h"

#include <string>
#include <string_view>

namespace corlane::fw {

// The value formatted with `picture`, without the blanks that place a number in the picture's
// width (the cell's alignment places it) and without trailing blanks. A blank picture shows the
// value as plain text.
std::string formatFieldValue(const data::FieldValue& value, std::string_view picture);

// The picture an entry or a column uses when none is given: the field's width of text, a
// number with the field's digits and places, a date as d1, a time as t3.
std::string defaultPicture(const data::FieldDef& field);

// Stores `text`, read through `picture` (DEFORMAT), into element `element` of the field.
// False, with the record left as it was, when the value does not fit the field (an amount is
// never cut silently).
bool storeFieldText(const data::FieldDef& field, void* record, int element, std::string_view text,
                    std::string_view picture);

} // namespace corlane::fw
