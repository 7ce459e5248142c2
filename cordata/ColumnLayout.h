#pragma once
// How the fields of a declaration become the columns of its SQL table: one column per field,
// one per element of an array field ("Figures_1" .. "Figures_12"), none for a gap, each with the
// SQLite storage its type needs.
//
// A string that is a component of a case-insensitive key also keeps its folded text (upper-cased
// by the runtime's rule, Latin-1 letters included) in a column of its own, "Name$upper", which
// the data layer writes with every insert and update. The key's index is built on that column,
// so that the file needs no function of ours to be read, checked, dumped or reloaded by any
// SQLite tool.

#include "cordata/Dictionary.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {

// What a column holds in SQLite.
enum class Storage {
    Integer,       // the integer types, dates and times
    Real,          // REAL
    ScaledDecimal, // a decimal of up to 18 digits as an INTEGER at the field's places
    TextDecimal,   // a wider decimal as its plain text ("-1234.50")
    Text,          // a string without its trailing blanks
    Bytes,         // a BLOB
};

// Decimals of up to this many digits fit a 64-bit integer once scaled.
inline constexpr int MaxScaledDigits = 18;

// How a column's value moves between the record and the store: its storage together with the
// member's C++ type, so that one switch chooses the whole conversion of a value.
enum class Codec : std::uint8_t {
    Byte, Short, UShort, Long, ULong, // whole numbers of those widths; dates and times are Long
    Real, ScaledDecimal, TextDecimal, Text, Bytes,
};
inline constexpr int CodecCount = 10;

struct Column {
    std::string name;     // "Amount", "Figures_3"
    int field = -1;       // index into TableDef::fields
    int element = 0;      // element of an array field, from 0
    FieldType type = FieldType::Long;
    Storage storage = Storage::Integer;
    int digits = 0;
    int places = 0;
    int width = 0;
    void* (*member)(void* record, int index) = nullptr;
    Codec codec = Codec::Long;
    // Where the member of this element lies in every record of the table, in bytes from the
    // record's start, so that a value is found without calling `member`; -1 when only `member`
    // finds it (a declaration without a record to measure).
    std::ptrdiff_t offset = -1;
    bool folded = false;  // its folded text is kept in foldedColumnName(name)
    std::int64_t upgradeValue = 0; // what rows stored before the column take (FieldDef)
    std::string formerName;        // the column's name before a rename (FieldDef)
};

struct ColumnLayout {
    std::vector<Column> columns;
    std::vector<int> firstColumn; // per field of the declaration: its first column, -1 for a gap
    std::vector<int> folded;      // the columns whose folded text is kept, in column order
    // The columns by codec, for the loops that read or store every column of a row
    // (ColumnCodec.h): each codec's columns in column order, the codecs in the order of Codec;
    // codec c's columns are byCodec[codecStart[c]] up to byCodec[codecStart[c + 1]].
    std::vector<int> byCodec;
    std::array<int, CodecCount + 1> codecStart{};
};

ColumnLayout layoutOf(const TableDef& table);
Storage storageOf(const FieldDef& field);
Codec codecOf(const FieldDef& field);
std::string_view sqlTypeOf(Storage storage); // INTEGER, REAL, TEXT, BLOB
std::string_view sqlDefaultOf(Storage storage); // 0, 0.0, '', x''
std::string_view typeNameOf(FieldType type);  // "Long", "Decimal" ...: the metadata's words
// "Name$upper": the column that keeps the folded text of column "Name". No declared field can
// be named so.
std::string foldedColumnName(std::string_view column);
bool isFoldedColumnName(std::string_view column);
// "name" in double quotes, inner quotes doubled. The overloads for std::string and C strings
// keep std::quoted, which argument-dependent lookup also finds, from being chosen.
std::string quoted(std::string_view identifier);
inline std::string quoted(const std::string& identifier) { return quoted(std::string_view(identifier)); }
inline std::string quoted(const char* identifier) { return quoted(std::string_view(identifier)); }

} // namespace corlane::data
