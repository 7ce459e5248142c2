#include "cordata/Dictionary.h"

namespace corlane::data {
namespace {

char dictionaryUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool dictionaryNamesMatch(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (dictionaryUpper(a[i]) != dictionaryUpper(b[i]))
            return false;
    return true;
}

} // namespace

int TableDef::fieldIndex(std::string_view fieldName) const
{
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (dictionaryNamesMatch(fields[i].name, fieldName))
            return static_cast<int>(i);
    return -1;
}

int TableDef::keyIndex(std::string_view keyName) const
{
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (dictionaryNamesMatch(keys[i].name, keyName))
            return static_cast<int>(i);
    return -1;
}

int TableDef::fieldAtOffset(int offset) const
{
    // A BLOB takes no bytes of the layout, so no offset falls inside it.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FieldDef& field = fields[i];
        if (field.size > 0 && offset >= field.offset && offset < field.offset + field.size)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace corlane::data
