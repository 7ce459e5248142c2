#include "cordata/Dictionary.h"

#include "runtime/Strings.h"

namespace corlane::data {

int TableDef::fieldIndex(std::string_view fieldName) const
{
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (equalIgnoringAsciiCase(fields[i].name, fieldName))
            return static_cast<int>(i);
    return -1;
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
        if (field.size > 0 && offset >= field.offset && offset < field.offset + field.size)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace corlane::data
