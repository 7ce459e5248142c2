#include "cordata/RecordCopy.h"

#include "cordata/FieldValue.h"

#include <algorithm>

namespace corlane::data {

namespace {

bool copyable(const FieldDef& source, const FieldDef& target)
{
    const bool sourceBlob = source.type == FieldType::Blob;
    const bool targetBlob = target.type == FieldType::Blob;
    return sourceBlob == targetBlob;
}

} // namespace

int copyByName(const TableDef& from, const void* fromRecord, const TableDef& to, void* toRecord)
{
    int copied = 0;
    for (const FieldDef& target : to.fields) {
        if (target.gap)
            continue;
        const int sourceIndex = from.fieldIndex(target.name);
        if (sourceIndex < 0)
            continue;
        const FieldDef& source = from.fields[static_cast<std::size_t>(sourceIndex)];
        if (source.gap || !copyable(source, target))
            continue;
        const int elements = std::min(source.dim, target.dim);
        for (int element = 0; element < elements; ++element)
            writeField(target, toRecord, element, readField(source, fromRecord, element));
        ++copied;
    }
    return copied;
}

} // namespace corlane::data
