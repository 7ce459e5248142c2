#pragma once
// The format text of a list: its columns one after another, each as the runtime writes it:
//
//     40L(2)M|*~Cost Code~L(2)@s10@        width 40 dialog units, left-aligned with indent 2,
//                                          resizable, a line at its right, colours per row, the
//                                          header "Cost Code" left-aligned with indent 2, picture s10
//
// A column is its width, its alignment letter (L, R, C or D) with an optional (indent), then
// modifiers, an optional ~header~ with its own alignment and indent, the @picture@ and an
// optional #field# (the list field it shows, from 1). Modifiers read here: M resizable, | line at
// the right, * colours per row, I or J an icon, Y a style per row, T a tree, F fixed, _ underline
// and ? locator; the others the runtime knows (P, Q'tip', S(n), Z(n), E(...), B(...)) are read
// and skipped. No Qt here.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::fw {

enum class ColumnAlignment { Left, Right, Center, Decimal };

struct BrowseColumnFormat {
    int width = 0; // dialog units
    ColumnAlignment alignment = ColumnAlignment::Left;
    int indent = 0;
    bool resizable = false;   // M
    bool rightLine = false;   // |
    bool rowColours = false;  // *
    bool icon = false;        // I or J
    bool rowStyle = false;    // Y
    bool tree = false;        // T
    bool fixed = false;       // F
    bool locator = false;     // ?
    std::string header;
    ColumnAlignment headerAlignment = ColumnAlignment::Left;
    int headerIndent = 0;
    std::string picture;      // without its @ marks: "s10", "n-14.2"
    int field = 0;            // #n#: the list field shown, from 1; 0 = the next one

    // The column as format text again ("40L(2)M|*~Cost Code~L(2)@s10@").
    std::string text() const;
};

struct ParsedColumnFormat {
    std::optional<std::vector<BrowseColumnFormat>> columns; // nullopt: the text cannot be read
    std::string problem;                                    // what could not be read, and where
};

// Every column of a list's format text; a blank text has no columns.
ParsedColumnFormat parseColumnFormat(std::string_view text);

} // namespace corlane::fw
