#include "cordata/ColumnCodec.h"

#include "cordata/ColumnAccess.h"
#include "cordata/ErrorCodes.h"
#include "runtime/Decimal.h"
#include "runtime/FixedText.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace corlane::data {


int bindColumn(SqlStatement& statement, int parameter, const Column& column, void* record)
{
    return column_access::bindValue(statement, parameter, column, record);
}

void bindFolded(SqlStatement& statement, int parameter, const Column& column, void* record, std::string& held)
{
    held = foldedText(column_access::at<FixedText>(column, record).clip());
    statement.bindText(parameter, held);
}

std::string foldedText(std::string_view text)
{
    return corlane::upper(text);
}

int cellOf(const Column& column, void* record, Cell& cell)
{
    using namespace column_access;
    switch (column.codec) {
    case Codec::Byte: cell.integer = at<std::uint8_t>(column, record); return ErrorCode::Ok;
    case Codec::Short: cell.integer = at<std::int16_t>(column, record); return ErrorCode::Ok;
    case Codec::UShort: cell.integer = at<std::uint16_t>(column, record); return ErrorCode::Ok;
    case Codec::Long: cell.integer = at<std::int32_t>(column, record); return ErrorCode::Ok;
    case Codec::ULong: cell.integer = at<std::uint32_t>(column, record); return ErrorCode::Ok;
    case Codec::Real: cell.real = at<double>(column, record); return ErrorCode::Ok;
    case Codec::ScaledDecimal:
        return scaledOf(at<Decimal>(column, record), column, cell.integer) ? ErrorCode::Ok : ErrorCode::ValueDoesNotFit;
    case Codec::TextDecimal: {
        Decimal stored;
        if (!fitted(at<Decimal>(column, record), column, stored))
            return ErrorCode::ValueDoesNotFit;
        cell.text = stored.toString(column.places);
        return ErrorCode::Ok;
    }
    case Codec::Text: cell.text = at<FixedText>(column, record).clip(); return ErrorCode::Ok;
    case Codec::Bytes: cell.text = at<Blob>(column, record); return ErrorCode::Ok;
    }
    return ErrorCode::InvalidRecordDeclaration;
}

void bindCell(SqlStatement& statement, int parameter, const Column& column, const Cell& cell)
{
    switch (column.codec) {
    case Codec::Byte:
    case Codec::Short:
    case Codec::UShort:
    case Codec::Long:
    case Codec::ULong:
    case Codec::ScaledDecimal: statement.bindInt64(parameter, cell.integer); break;
    case Codec::Real: statement.bindDouble(parameter, cell.real); break;
    case Codec::TextDecimal:
    case Codec::Text: statement.bindText(parameter, cell.text); break;
    case Codec::Bytes: statement.bindBlob(parameter, cell.text); break;
    }
}

namespace codec_detail {
namespace {

// A wide decimal's cell from a value that another tool stored as a number: an integer as its
// digits, a real as the shortest decimal text that reads back as the same double (what the
// tool wrote, 0.1 for 0.1), never SQLite's own text of a real, which keeps 15 digits.
inline void readWideDecimal(const SqlStatement& statement, int resultColumn, Cell& cell)
{
    if (statement.columnType(resultColumn) != SQLITE_FLOAT) {
        cell.text.assign(statement.columnText(resultColumn));
        return;
    }
    const double value = statement.columnDouble(resultColumn);
    char buffer[400];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error == std::errc())
        cell.text.assign(buffer, end);
    else
        cell.text.assign(statement.columnText(resultColumn));
}

// A result column of codec C into its cell.
template <Codec C>
inline void readAs(const SqlStatement& statement, int resultColumn, Cell& cell)
{
    if constexpr (C == Codec::Real)
        cell.real = statement.columnDouble(resultColumn);
    else if constexpr (C == Codec::TextDecimal)
        readWideDecimal(statement, resultColumn, cell);
    else if constexpr (C == Codec::Text)
        cell.text.assign(statement.columnText(resultColumn));
    else if constexpr (C == Codec::Bytes)
        cell.text.assign(statement.columnBlob(resultColumn));
    else
        cell.integer = statement.columnInt64(resultColumn);
}

// readCell, made part of the loop of readColumns.
inline void readInto(const SqlStatement& statement, int resultColumn, const Column& column, Cell& cell)
{
    switch (column.codec) {
    case Codec::Byte:
    case Codec::Short:
    case Codec::UShort:
    case Codec::Long:
    case Codec::ULong:
    case Codec::ScaledDecimal: readAs<Codec::Long>(statement, resultColumn, cell); break;
    case Codec::Real: readAs<Codec::Real>(statement, resultColumn, cell); break;
    case Codec::TextDecimal: readAs<Codec::TextDecimal>(statement, resultColumn, cell); break;
    case Codec::Text: readAs<Codec::Text>(statement, resultColumn, cell); break;
    case Codec::Bytes: readAs<Codec::Bytes>(statement, resultColumn, cell); break;
    }
}

// The columns of codec C of a row (ColumnLayout::byCodec), each into its cell.
template <Codec C>
inline void readGroup(const SqlStatement& statement, const int* byCodec, const int* codecStart, Cell* cells,
                      int firstResultColumn)
{
    const int end = codecStart[static_cast<int>(C) + 1];
    for (int i = codecStart[static_cast<int>(C)]; i < end; ++i)
        readAs<C>(statement, byCodec[i] + firstResultColumn, cells[byCodec[i]]);
}

} // namespace
} // namespace codec_detail

void readCell(const SqlStatement& statement, int resultColumn, const Column& column, Cell& cell)
{
    codec_detail::readInto(statement, resultColumn, column, cell);
}

// The columns one codec after another: a loop per codec converts its values without choosing a
// conversion for each column. The order in which a row's columns are asked for does not change
// what any of them answers.
std::int64_t readRow(const SqlStatement& statement, const ColumnLayout& layout, Cell* cells)
{
    readLayoutColumns(statement, layout, 1, cells);
    return statement.columnInt64(0);
}

void readLayoutColumns(const SqlStatement& statement, const ColumnLayout& layout, int firstResultColumn, Cell* cells)
{
    using namespace codec_detail;
    const int* byCodec = layout.byCodec.data();
    const int* start = layout.codecStart.data();
    readGroup<Codec::Byte>(statement, byCodec, start, cells, firstResultColumn);
    readGroup<Codec::Short>(statement, byCodec, start, cells, firstResultColumn);
    readGroup<Codec::UShort>(statement, byCodec, start, cells, firstResultColumn);
    readGroup<Codec::Long>(statement, byCodec, start, cells, firstResultColumn);
    readGroup<Codec::ULong>(statement, byCodec, start, cells, firstResultColumn);
    readGroup<Codec::Real>(statement, byCodec, start, cells, firstResultColumn);
    readGroup<Codec::ScaledDecimal>(statement, byCodec, start, cells, firstResultColumn);
    readGroup<Codec::TextDecimal>(statement, byCodec, start, cells, firstResultColumn);
    readGroup<Codec::Text>(statement, byCodec, start, cells, firstResultColumn);
    readGroup<Codec::Bytes>(statement, byCodec, start, cells, firstResultColumn);
}

std::int64_t readColumns(const SqlStatement& statement, const std::vector<Column>& columns,
                         const std::vector<int>& chosen, Cell* cells)
{
    const std::size_t count = chosen.size();
    const Column* column = columns.data();
    for (std::size_t i = 0; i < count; ++i) {
        const auto index = static_cast<std::size_t>(chosen[i]);
        codec_detail::readInto(statement, static_cast<int>(i) + 1, column[index], cells[index]);
    }
    return statement.columnInt64(0);
}

namespace codec_detail {
namespace {

// The plain digits of a number that another tool wrote with an exponent ("1.5e-05", "2E+3"),
// shifted exactly; text without an exponent is answered as it is.
inline std::string withoutExponent(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    const std::size_t mark = text.find_first_of("eE");
    if (mark == std::string_view::npos)
        return std::string(text);
    std::string_view number = text.substr(0, mark);
    std::string_view power = text.substr(mark + 1);
    int exponent = 0;
    bool negativePower = false;
    if (!power.empty() && (power.front() == '+' || power.front() == '-')) {
        negativePower = power.front() == '-';
        power.remove_prefix(1);
    }
    if (power.empty() || power.size() > 4 ||
        !std::all_of(power.begin(), power.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::string(text);
    for (const char digit : power)
        exponent = exponent * 10 + (digit - '0');
    if (negativePower)
        exponent = -exponent;
    std::string sign;
    if (!number.empty() && (number.front() == '-' || number.front() == '+')) {
        if (number.front() == '-')
            sign = "-";
        number.remove_prefix(1);
    }
    const std::size_t point = number.find('.');
    std::string digits(number.substr(0, point));
    int wholeDigits = static_cast<int>(digits.size());
    if (point != std::string_view::npos)
        digits += number.substr(point + 1);
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::string(text);
    wholeDigits += exponent;
    if (wholeDigits <= 0)
        return sign + "0." + std::string(static_cast<std::size_t>(-wholeDigits), '0') + digits;
    if (wholeDigits >= static_cast<int>(digits.size()))
        return sign + digits + std::string(static_cast<std::size_t>(wholeDigits) - digits.size(), '0');
    return sign + digits.substr(0, static_cast<std::size_t>(wholeDigits)) + "." +
           digits.substr(static_cast<std::size_t>(wholeDigits));
}

// A wide decimal's stored text as its field holds it: read exactly, then at the field's places
// (rounded half away from zero, as a store into the field rounds); nothing when it is no
// number or its whole part does not fit the field's digits.
inline std::optional<Decimal> wideDecimalOf(std::string_view text, const Column& column)
{
    std::string plain = withoutExponent(text);
    // Places beyond the field's: cut, and a first cut digit of 5 or more rounds away from zero.
    bool roundAway = false;
    if (const std::size_t point = plain.find('.'); point != std::string::npos) {
        const std::size_t keep = point + 1 + static_cast<std::size_t>(column.places);
        if (plain.size() > keep) {
            if (!std::all_of(plain.begin() + static_cast<std::ptrdiff_t>(keep), plain.end(),
                             [](char c) { return c >= '0' && c <= '9'; }))
                return std::nullopt;
            roundAway = plain[keep] >= '5';
            plain.resize(keep);
        }
    }
    std::optional<Decimal> value;
    try {
        value = Decimal::parse(plain);
        if (value && roundAway) {
            const Decimal step = Decimal::fromScaled(1, column.places);
            value = plain.find('-') != std::string::npos ? *value - step : *value + step;
        }
    } catch (const DecimalOverflow&) {
        return std::nullopt;
    }
    Decimal held;
    if (!value || !column_access::fitted(*value, column, held))
        return std::nullopt;
    return held;
}

// A cell of codec C into the record's member; false when a wide decimal's text is no number.
template <Codec C>
inline bool storedAs(const Cell& cell, const Column& column, void* record)
{
    using namespace column_access;
    if constexpr (C == Codec::Byte) {
        at<std::uint8_t>(column, record) = static_cast<std::uint8_t>(cell.integer);
    } else if constexpr (C == Codec::Short) {
        at<std::int16_t>(column, record) = static_cast<std::int16_t>(cell.integer);
    } else if constexpr (C == Codec::UShort) {
        at<std::uint16_t>(column, record) = static_cast<std::uint16_t>(cell.integer);
    } else if constexpr (C == Codec::Long) {
        at<std::int32_t>(column, record) = static_cast<std::int32_t>(cell.integer);
    } else if constexpr (C == Codec::ULong) {
        at<std::uint32_t>(column, record) = static_cast<std::uint32_t>(cell.integer);
    } else if constexpr (C == Codec::Real) {
        at<double>(column, record) = cell.real;
    } else if constexpr (C == Codec::ScaledDecimal) {
        // A 64-bit mantissa is far inside a decimal's 31 digits, and the places of a declared
        // decimal are within its limit: nothing here can overflow. A field that holds the value
        // already (rows read one after another share many) is left as it is.
        Decimal& value = at<Decimal>(column, record);
        if (value.mantissa() != cell.integer || value.places() != column.places)
            value = Decimal::fromScaled(cell.integer, column.places);
    } else if constexpr (C == Codec::TextDecimal) {
        const std::optional<Decimal> value = wideDecimalOf(cell.text, column);
        if (!value)
            return false;
        at<Decimal>(column, record) = *value;
    } else if constexpr (C == Codec::Text) {
        // A field's text is already cut and without trailing blanks: one equal to the cell's
        // holds what the assignment would give it.
        FixedText& text = at<FixedText>(column, record);
        if (text.clip() != cell.text)
            text = std::string_view(cell.text);
    } else {
        at<Blob>(column, record) = cell.text;
    }
    return true;
}

// storeCell, made part of the loops of storeColumns and storeRow.
inline bool storedInto(const Cell& cell, const Column& column, void* record)
{
    switch (column.codec) {
    case Codec::Byte: return storedAs<Codec::Byte>(cell, column, record);
    case Codec::Short: return storedAs<Codec::Short>(cell, column, record);
    case Codec::UShort: return storedAs<Codec::UShort>(cell, column, record);
    case Codec::Long: return storedAs<Codec::Long>(cell, column, record);
    case Codec::ULong: return storedAs<Codec::ULong>(cell, column, record);
    case Codec::Real: return storedAs<Codec::Real>(cell, column, record);
    case Codec::ScaledDecimal: return storedAs<Codec::ScaledDecimal>(cell, column, record);
    case Codec::TextDecimal: return storedAs<Codec::TextDecimal>(cell, column, record);
    case Codec::Text: return storedAs<Codec::Text>(cell, column, record);
    case Codec::Bytes: return storedAs<Codec::Bytes>(cell, column, record);
    }
    return false;
}

// The cells of the columns of codec C (which never fails to store) into the record.
template <Codec C>
inline void storeGroup(const Cell* cells, const Column* columns, const int* byCodec, const int* codecStart,
                       void* record)
{
    const int end = codecStart[static_cast<int>(C) + 1];
    for (int i = codecStart[static_cast<int>(C)]; i < end; ++i)
        storedAs<C>(cells[byCodec[i]], columns[byCodec[i]], record);
}

} // namespace
} // namespace codec_detail

bool storeCell(const Cell& cell, const Column& column, void* record)
{
    return codec_detail::storedInto(cell, column, record);
}

int storeRow(const Cell* cells, const ColumnLayout& layout, void* record)
{
    using namespace codec_detail;
    // Taken once: a store into the record could otherwise be the layout's own.
    const Column* columns = layout.columns.data();
    const int* byCodec = layout.byCodec.data();
    const std::array<int, CodecCount + 1> start = layout.codecStart;
    // Only a wide decimal's text can fail to be read back: those first. When one fails, the
    // columns before it take their values and none after it, as a store column by column in
    // layout order leaves the record.
    const auto wide = static_cast<int>(Codec::TextDecimal);
    for (int i = start[static_cast<std::size_t>(wide)]; i < start[static_cast<std::size_t>(wide) + 1]; ++i) {
        const int failed = byCodec[i];
        if (storedAs<Codec::TextDecimal>(cells[failed], columns[failed], record))
            continue;
        for (int before = 0; before < failed; ++before)
            if (columns[before].codec != Codec::TextDecimal)
                storedInto(cells[before], columns[before], record);
        return failed;
    }
    storeGroup<Codec::Byte>(cells, columns, byCodec, start.data(), record);
    storeGroup<Codec::Short>(cells, columns, byCodec, start.data(), record);
    storeGroup<Codec::UShort>(cells, columns, byCodec, start.data(), record);
    storeGroup<Codec::Long>(cells, columns, byCodec, start.data(), record);
    storeGroup<Codec::ULong>(cells, columns, byCodec, start.data(), record);
    storeGroup<Codec::Real>(cells, columns, byCodec, start.data(), record);
    storeGroup<Codec::ScaledDecimal>(cells, columns, byCodec, start.data(), record);
    storeGroup<Codec::Text>(cells, columns, byCodec, start.data(), record);
    storeGroup<Codec::Bytes>(cells, columns, byCodec, start.data(), record);
    return -1;
}

int storeColumns(const Cell* cells, const std::vector<Column>& columns, const std::vector<int>& chosen, void* record)
{
    const std::size_t count = chosen.size();
    const Column* column = columns.data();
    for (std::size_t i = 0; i < count; ++i) {
        const auto index = static_cast<std::size_t>(chosen[i]);
        if (!codec_detail::storedInto(cells[index], column[index], record))
            return chosen[i];
    }
    return -1;
}

namespace codec_detail {
namespace {

template <Codec C, class Reads>
inline void readChosen(const SqlStatement& statement, const Reads& reads, Cell* cells)
{
    for (const auto& [resultColumn, cell] : reads)
        readAs<C>(statement, resultColumn, cells[cell]);
}

template <Codec C>
inline void storeChosen(const Cell* cells, const Column* columns, const std::vector<int>& stores, void* record)
{
    for (const int column : stores)
        storedAs<C>(cells[column], columns[column], record);
}

} // namespace
} // namespace codec_detail

void ChosenColumns::choose(const std::vector<Column>& columns, const std::vector<int>& selected,
                           const std::vector<int>& stored)
{
    for (std::vector<Read>& reads : reads_)
        reads.clear();
    for (std::vector<int>& stores : stores_)
        stores.clear();
    for (std::size_t i = 0; i < selected.size(); ++i) {
        const Column& column = columns[static_cast<std::size_t>(selected[i])];
        reads_[static_cast<std::size_t>(column.codec)].push_back({static_cast<int>(i) + 1, selected[i]});
    }
    for (const int column : stored)
        stores_[static_cast<std::size_t>(columns[static_cast<std::size_t>(column)].codec)].push_back(column);
}

std::int64_t ChosenColumns::read(const SqlStatement& statement, Cell* cells) const
{
    using namespace codec_detail;
    // The whole numbers of every width and the scaled decimals are read alike.
    readChosen<Codec::Long>(statement, reads_[static_cast<std::size_t>(Codec::Byte)], cells);
    readChosen<Codec::Long>(statement, reads_[static_cast<std::size_t>(Codec::Short)], cells);
    readChosen<Codec::Long>(statement, reads_[static_cast<std::size_t>(Codec::UShort)], cells);
    readChosen<Codec::Long>(statement, reads_[static_cast<std::size_t>(Codec::Long)], cells);
    readChosen<Codec::Long>(statement, reads_[static_cast<std::size_t>(Codec::ULong)], cells);
    readChosen<Codec::Real>(statement, reads_[static_cast<std::size_t>(Codec::Real)], cells);
    readChosen<Codec::Long>(statement, reads_[static_cast<std::size_t>(Codec::ScaledDecimal)], cells);
    readChosen<Codec::TextDecimal>(statement, reads_[static_cast<std::size_t>(Codec::TextDecimal)], cells);
    readChosen<Codec::Text>(statement, reads_[static_cast<std::size_t>(Codec::Text)], cells);
    readChosen<Codec::Bytes>(statement, reads_[static_cast<std::size_t>(Codec::Bytes)], cells);
    return statement.columnInt64(0);
}

int ChosenColumns::store(const Cell* cells, const std::vector<Column>& columns, void* record) const
{
    using namespace codec_detail;
    // Taken once: a store into the record could otherwise be the columns' own.
    const Column* column = columns.data();
    // Only a wide decimal's text can fail to be read back: those first, in column order, so that
    // the column answered is the first that storeColumns meets.
    for (const int wide : stores_[static_cast<std::size_t>(Codec::TextDecimal)])
        if (!storedAs<Codec::TextDecimal>(cells[wide], column[wide], record))
            return wide;
    storeChosen<Codec::Byte>(cells, column, stores_[static_cast<std::size_t>(Codec::Byte)], record);
    storeChosen<Codec::Short>(cells, column, stores_[static_cast<std::size_t>(Codec::Short)], record);
    storeChosen<Codec::UShort>(cells, column, stores_[static_cast<std::size_t>(Codec::UShort)], record);
    storeChosen<Codec::Long>(cells, column, stores_[static_cast<std::size_t>(Codec::Long)], record);
    storeChosen<Codec::ULong>(cells, column, stores_[static_cast<std::size_t>(Codec::ULong)], record);
    storeChosen<Codec::Real>(cells, column, stores_[static_cast<std::size_t>(Codec::Real)], record);
    storeChosen<Codec::ScaledDecimal>(cells, column, stores_[static_cast<std::size_t>(Codec::ScaledDecimal)], record);
    storeChosen<Codec::Text>(cells, column, stores_[static_cast<std::size_t>(Codec::Text)], record);
    storeChosen<Codec::Bytes>(cells, column, stores_[static_cast<std::size_t>(Codec::Bytes)], record);
    return -1;
}

} // namespace corlane::data
