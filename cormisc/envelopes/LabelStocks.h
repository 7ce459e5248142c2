#pragma once
// The label stocks the label form offers and where a position stands on a sheet. A standard
// stock is known by the first four characters of its name; any other name, "Custom" among them,
// is a custom stock whose size and margins the user enters. Measures in thousandths of an inch.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace corlane::cormisc {

struct LabelStock {
    std::string_view name;
    int labelHeight;
    int labelWidth;
    int labels;
    int columns;
    int rows;
    int topMargin;
    int sideMarginShown;
    int sideMarginStored;
};

inline constexpr std::string_view CustomStock = "Custom";

// The six stocks in the form's order, "Custom" first (its measures 0).
std::span<const LabelStock> labelStocks();
// The standard stock a name stands for, by its first four characters; none for a custom one.
std::optional<LabelStock> findStandardStock(std::string_view name);

// Where position k (from 1, row by row, left to right) stands: row and column from 1.
struct SheetPlace {
    int row = 0;
    int column = 0;
};
SheetPlace positionPlace(int position, int columns);
// The column letter of a position: "L", "C" or "R" on three columns, "L" odd and "R" even on
// two (position 0, nothing marked, counts as even).
std::string positionColumnLetter(int position, int columns);

} // namespace corlane::cormisc
