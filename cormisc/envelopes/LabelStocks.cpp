/*
 * Holds the table of label stocks and the arithmetic that turns a position number into a row, a
 * column and a column letter.
 */
#include "cormisc/envelopes/LabelStocks.h"

#include <array>

namespace corlane::cormisc {

namespace {

constexpr std::array<LabelStock, 6> LabelStockTable{{
    {CustomStock, 0, 0, 0, 0, 0, 0, 0, 0},
    {"14 per sheet, 1-1/3\" x 4\"", 1330, 4000, 14, 2, 7, 833, 250, 250},
    {"20 per sheet, 1\" x 4\"", 1000, 4000, 20, 2, 10, 500, 250, 250},
    {"30 per sheet, 1\" x 2-5/8\"", 1000, 2625, 30, 3, 10, 500, 100, 63},
    {"10 per sheet, 2\" x 4\"", 2000, 4000, 10, 2, 5, 500, 250, 250},
    {"10 business cards, 2\" x 3.5\"", 2000, 3500, 10, 2, 5, 500, 750, 750},
}};

} // namespace

std::span<const LabelStock> labelStocks()
{
    return LabelStockTable;
}

std::optional<LabelStock> findStandardStock(std::string_view name)
{
    // A name shorter than four characters matches nothing, and the labels test keeps the custom
    // entry from being found as a standard stock.
    const std::string_view start = name.substr(0, 4);
    for (const LabelStock& stock : LabelStockTable)
        if (stock.labels > 0 && stock.name.substr(0, 4) == start && start.size() == 4)
            return stock;
    return std::nullopt;
}

SheetPlace positionPlace(int position, int columns)
{
    // Any column count other than 3 is worked out as two columns. Position 6 on three columns is
    // row 8 / 3 = 2, column 3; position 5 on two is row 3, column 1.
    if (columns == 3)
        return {(position + 2) / 3, position % 3 == 0 ? 3 : position % 3};
    return {(position + 1) / 2, position % 2 == 1 ? 1 : 2};
}

std::string positionColumnLetter(int position, int columns)
{
    if (columns == 3)
        return position % 3 == 1 ? "L" : position % 3 == 2 ? "C" : "R";
    return position % 2 == 1 ? "L" : "R";
}

} // namespace corlane::cormisc
