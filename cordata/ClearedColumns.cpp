#include "cordata/ClearedColumns.h"

#include "cordata/ColumnAccess.h"
#include "cordata/Dictionary.h"
#include "runtime/Decimal.h"
#include "runtime/FixedText.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace corlane::data {

namespace cleared_columns_detail {
namespace {

// The most columns whose choice fits the set kept on the stack; a table with more is checked
// column by column.
constexpr std::size_t SetWords = 64;
using ChosenSet = std::array<std::uint64_t, SetWords>;

// Whether the member of codec C at `where` holds what clear() leaves there.
template <Codec C>
bool clearedAt(const void* where)
{
    if constexpr (C == Codec::Byte)
        return *static_cast<const std::uint8_t*>(where) == 0;
    else if constexpr (C == Codec::Short)
        return *static_cast<const std::int16_t*>(where) == 0;
    else if constexpr (C == Codec::UShort)
        return *static_cast<const std::uint16_t*>(where) == 0;
    else if constexpr (C == Codec::Long)
        return *static_cast<const std::int32_t*>(where) == 0;
    else if constexpr (C == Codec::ULong)
        return *static_cast<const std::uint32_t*>(where) == 0;
    else if constexpr (C == Codec::Real)
        return std::bit_cast<std::uint64_t>(*static_cast<const double*>(where)) == 0; // minus zero is not cleared
    else if constexpr (C == Codec::ScaledDecimal || C == Codec::TextDecimal)
        return static_cast<const Decimal*>(where)->mantissa() == 0 && static_cast<const Decimal*>(where)->places() == 0;
    else if constexpr (C == Codec::Text)
        return static_cast<const FixedText*>(where)->empty();
    else
        return static_cast<const Blob*>(where)->empty();
}

template <Codec C>
bool clearedAs(const Column& column, void* record)
{
    return clearedAt<C>(&column_access::at<char>(column, record));
}

bool columnCleared(const Column& column, void* record)
{
    switch (column.codec) {
    case Codec::Byte: return clearedAs<Codec::Byte>(column, record);
    case Codec::Short: return clearedAs<Codec::Short>(column, record);
    case Codec::UShort: return clearedAs<Codec::UShort>(column, record);
    case Codec::Long: return clearedAs<Codec::Long>(column, record);
    case Codec::ULong: return clearedAs<Codec::ULong>(column, record);
    case Codec::Real: return clearedAs<Codec::Real>(column, record);
    case Codec::ScaledDecimal: return clearedAs<Codec::ScaledDecimal>(column, record);
    case Codec::TextDecimal: return clearedAs<Codec::TextDecimal>(column, record);
    case Codec::Text: return clearedAs<Codec::Text>(column, record);
    case Codec::Bytes: return clearedAs<Codec::Bytes>(column, record);
    }
    return false;
}

// The columns of codec C (layout.byCodec), those of the set passed over.
template <Codec C>
bool groupCleared(const ColumnLayout& layout, const ChosenSet& chosen, void* record)
{
    const int begin = layout.codecStart[static_cast<std::size_t>(C)];
    const int end = layout.codecStart[static_cast<std::size_t>(C) + 1];
    for (int i = begin; i < end; ++i) {
        const auto column = static_cast<std::size_t>(layout.byCodec[static_cast<std::size_t>(i)]);
        if ((chosen[column / 64] >> (column % 64) & 1U) == 0 && !clearedAs<C>(layout.columns[column], record))
            return false;
    }
    return true;
}

// Column by column in layout order, for a table of more columns than the set holds.
bool eachOtherCleared(const std::vector<Column>& columns, const std::vector<int>& chosen, void* record)
{
    std::size_t next = 0; // the first chosen column not yet passed
    for (std::size_t column = 0; column < columns.size(); ++column) {
        if (next < chosen.size() && static_cast<std::size_t>(chosen[next]) == column) {
            ++next;
            continue;
        }
        if (!columnCleared(columns[column], record))
            return false;
    }
    return true;
}

// The bits of the member of codec C at `where` that clear() leaves zero: none set when it holds
// what clear() leaves there (a real's sign bit included: minus zero is not cleared).
template <Codec C>
std::uint64_t setBitsAt(const void* where)
{
    if constexpr (C == Codec::Byte)
        return *static_cast<const std::uint8_t*>(where);
    else if constexpr (C == Codec::Short)
        return static_cast<std::uint16_t>(*static_cast<const std::int16_t*>(where));
    else if constexpr (C == Codec::UShort)
        return *static_cast<const std::uint16_t*>(where);
    else if constexpr (C == Codec::Long)
        return static_cast<std::uint32_t>(*static_cast<const std::int32_t*>(where));
    else if constexpr (C == Codec::ULong)
        return *static_cast<const std::uint32_t*>(where);
    else if constexpr (C == Codec::Real)
        return std::bit_cast<std::uint64_t>(*static_cast<const double*>(where));
    else if constexpr (C == Codec::ScaledDecimal || C == Codec::TextDecimal) {
        const auto* value = static_cast<const Decimal*>(where);
        const Int128 mantissa = value->mantissa();
        return static_cast<std::uint64_t>(mantissa) | static_cast<std::uint64_t>(mantissa >> 64) |
               static_cast<std::uint32_t>(value->places());
    } else if constexpr (C == Codec::Text)
        return static_cast<const FixedText*>(where)->clip().size();
    else
        return static_cast<const Blob*>(where)->size();
}

// The columns of codec C that lie at `offsets[C]` in the record, their bits gathered without a
// branch for each: a row of a walk that passes the check (the usual case) looks at every one.
template <Codec C>
std::uint64_t placedSetBits(const std::array<std::vector<std::ptrdiff_t>, CodecCount>& offsets, const void* record)
{
    const std::vector<std::ptrdiff_t>& placed = offsets[static_cast<std::size_t>(C)];
    const auto* base = static_cast<const char*>(record);
    const std::size_t count = placed.size();
    std::uint64_t bits = 0;
    std::uint64_t more = 0;
    std::size_t i = 0;
    for (; i + 1 < count; i += 2) {
        bits |= setBitsAt<C>(base + placed[i]);
        more |= setBitsAt<C>(base + placed[i + 1]);
    }
    if (i < count)
        bits |= setBitsAt<C>(base + placed[i]);
    return bits | more;
}

} // namespace
} // namespace cleared_columns_detail

// Called for every row of a narrowed walk: its checks are made part of the loops (flatten), so
// that the check costs far less than the clear it spares.
[[gnu::flatten]] bool otherColumnsCleared(const ColumnLayout& layout, const std::vector<int>& chosen, void* record)
{
    using namespace cleared_columns_detail;
    if (layout.columns.size() > SetWords * 64)
        return eachOtherCleared(layout.columns, chosen, record);
    ChosenSet set{};
    for (const int column : chosen)
        set[static_cast<std::size_t>(column) / 64] |= std::uint64_t{1} << (static_cast<std::size_t>(column) % 64);
    return groupCleared<Codec::Text>(layout, set, record) && groupCleared<Codec::ScaledDecimal>(layout, set, record) &&
           groupCleared<Codec::Long>(layout, set, record) && groupCleared<Codec::ULong>(layout, set, record) &&
           groupCleared<Codec::Short>(layout, set, record) && groupCleared<Codec::UShort>(layout, set, record) &&
           groupCleared<Codec::Byte>(layout, set, record) && groupCleared<Codec::Real>(layout, set, record) &&
           groupCleared<Codec::TextDecimal>(layout, set, record) && groupCleared<Codec::Bytes>(layout, set, record);
}

void LeftOutColumns::choose(const ColumnLayout& layout, const std::vector<int>& chosen)
{
    for (std::vector<std::ptrdiff_t>& offsets : offsets_)
        offsets.clear();
    unplaced_.clear();
    std::size_t next = 0; // the first chosen column not yet passed
    for (std::size_t column = 0; column < layout.columns.size(); ++column) {
        if (next < chosen.size() && static_cast<std::size_t>(chosen[next]) == column) {
            ++next;
            continue;
        }
        const Column& left = layout.columns[column];
        if (left.offset >= 0)
            offsets_[static_cast<std::size_t>(left.codec)].push_back(left.offset);
        else
            unplaced_.push_back(column);
    }
}

[[gnu::flatten]] bool LeftOutColumns::cleared(const ColumnLayout& layout, void* record) const
{
    using namespace cleared_columns_detail;
    const std::uint64_t bits =
        placedSetBits<Codec::Text>(offsets_, record) | placedSetBits<Codec::ScaledDecimal>(offsets_, record) |
        placedSetBits<Codec::Long>(offsets_, record) | placedSetBits<Codec::ULong>(offsets_, record) |
        placedSetBits<Codec::Short>(offsets_, record) | placedSetBits<Codec::UShort>(offsets_, record) |
        placedSetBits<Codec::Byte>(offsets_, record) | placedSetBits<Codec::Real>(offsets_, record) |
        placedSetBits<Codec::TextDecimal>(offsets_, record) | placedSetBits<Codec::Bytes>(offsets_, record);
    if (bits != 0)
        return false;
    for (const std::size_t column : unplaced_)
        if (!columnCleared(layout.columns[column], record))
            return false;
    return true;
}

} // namespace corlane::data
