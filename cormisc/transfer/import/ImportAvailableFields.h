#pragma once
// FillAvailableFields: the fields a source's kind offers to its layout, in the editor's order,
// each with its picture. Every list ends with "Unused". Fields without a field code are not
// offered: a layout could not hold them.

#include <string>
#include <string_view>
#include <vector>

namespace corlane::cormisc {

struct AvailableField {
    std::string name;    // AQFIELDNAME
    std::string picture; // AQPICTURE
};

using AvailableFieldQueue = std::vector<AvailableField>;

// The list of `kind` (trailing blanks ignored, case-sensitive); a kind none of the eight gets
// the list for no kind.
AvailableFieldQueue FillAvailableFields(std::string_view kind);

// The width a field taken from the list starts with: 8 for a date, else the picture's digits
// ("@s40" 40, "@n_10" 10).
int defaultFieldWidth(std::string_view picture);

// The kinds of records, in the editor's order.
const std::vector<std::string>& importKinds();

} // namespace corlane::cormisc
