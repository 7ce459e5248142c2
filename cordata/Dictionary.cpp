/*
 * Looks up fields and keys of a table definition by name or by byte offset, answering a position
 * in the definition's own lists or -1. Field names have a sorted index that indexFieldNames builds
 * and fieldIndex searches; until it is built, fieldIndex walks the fields instead. The index holds
 * positions, so it must be built again after the fields change.
 */
#include "cordata/Dictionary.h"

#include "runtime/Strings.h"

#include <algorithm>

namespace corlane::data {

namespace {

// Changes a to z alone, whatever the locale; other bytes, those above 127 included, pass through.
// The unsigned result lets compareUpper order bytes as std::string's own comparison does.
unsigned char upperAsciiChar(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 'a' && u <= 'z' ? static_cast<unsigned char>(u - 'a' + 'A') : u;
}

std::string upperAscii(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(upperAsciiChar(c));
    return upper;
}

// An upper-cased name against any name, as the two would order upper-cased.
int compareUpper(std::string_view upper, std::string_view name)
{
    // The sort in indexFieldNames and the search in fieldIndex must agree on order, so a name that
    // begins another comes first: "DATE" against "Date2" matches for four characters, then answers
    // -1 by length.
    const std::size_t common = std::min(upper.size(), name.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto a = static_cast<unsigned char>(upper[i]);
        const unsigned char b = upperAsciiChar(name[i]);
        if (a != b)
            return a < b ? -1 : 1;
    }
    return upper.size() == name.size() ? 0 : (upper.size() < name.size() ? -1 : 1);
}

} // namespace

int TableDef::fieldIndex(std::string_view fieldName) const
{
    if (fieldsByName.empty()) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (equalIgnoringAsciiCase(fields[i].name, fieldName))
                return static_cast<int>(i);
        return -1;
    }
    const auto below = [](const std::pair<std::string, int>& entry, std::string_view sought) {
        return compareUpper(entry.first, sought) < 0;
    };
    // lower_bound gives the first entry not below the name, which may be a different name, hence
    // the equality test that follows.
    const auto found = std::lower_bound(fieldsByName.begin(), fieldsByName.end(), fieldName, below);
    if (found == fieldsByName.end() || compareUpper(found->first, fieldName) != 0)
        return -1;
    return found->second;
}

void TableDef::indexFieldNames()
{
    fieldsByName.clear();
    for (std::size_t i = 0; i < fields.size(); ++i)
        fieldsByName.emplace_back(upperAscii(fields[i].name), static_cast<int>(i));
    // The first of two fields of one name is the one found, as in a search field by field.
    std::stable_sort(fieldsByName.begin(), fieldsByName.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

int TableDef::keyIndex(std::string_view keyName) const
{
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (equalIgnoringAsciiCase(keys[i].name, keyName))
            return static_cast<int>(i);
    return -1;
}

int TableDef::fieldAtOffset(int offset) const
{
    // A BLOB takes no bytes of the layout, so no offset falls inside it.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FieldDef& field = fields[i];
        // The end is exclusive: a field at offset 4 with size 4 holds 4 to 7, and 8 belongs to its
        // neighbour. For an array field the size spans all elements, so the answer names the field
        // and not the element.
        if (field.size > 0 && offset >= field.offset && offset < field.offset + field.size)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace corlane::data
