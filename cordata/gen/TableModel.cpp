/*
 * Gives the bytes one element of a field takes, leaving its repeat count aside, and tells which
 * kinds are whole numbers.
 */
#include "cordata/gen/TableModel.h"

namespace corlane::tablegen {

int elementSize(const FieldDecl& field)
{
    switch (field.kind) {
    case FieldKind::Byte:
        return 1;
    case FieldKind::Short:
    case FieldKind::UShort:
        return 2;
    case FieldKind::Long:
    case FieldKind::ULong:
    case FieldKind::Date:
    case FieldKind::Time:
        return 4;
    case FieldKind::Real:
        return 8;
    case FieldKind::Decimal:
        // Integer division: 7 digits take 7 / 2 + 1 = 4 bytes; 8 and 9 digits both take 5.
        return field.digits / 2 + 1; // packed: two digits a byte plus the sign
    case FieldKind::String:
    case FieldKind::Gap:
        return field.width;
    case FieldKind::Blob:
        return 0; // kept apart from the record
    }
    return 0;
}

bool isIntegerKind(FieldKind kind)
{
    // Date and Time are left out, although they also take four bytes.
    return kind == FieldKind::Byte || kind == FieldKind::Short || kind == FieldKind::UShort ||
           kind == FieldKind::Long || kind == FieldKind::ULong;
}

} // namespace corlane::tablegen
