#include "cordata/RecordCopy.h"

#include "cordata/FieldValue.h"
#include "runtime/Decimal.h"
#include "runtime/FixedText.h"

#include <algorithm>
#include <cstdint>

namespace corlane::data {

namespace {

bool copyable(const FieldDef& source, const FieldDef& target)
{
    const bool sourceBlob = source.type == FieldType::Blob;
    const bool targetBlob = target.type == FieldType::Blob;
    return sourceBlob == targetBlob;
}

template <class T>
void assign(const FieldDef& source, const void* fromRecord, const FieldDef& target, void* toRecord, int element)
{
    *static_cast<T*>(target.member(toRecord, element)) =
        *static_cast<const T*>(source.member(const_cast<void*>(fromRecord), element));
}

// A field copied into a field of its own type, without passing through a field value: the same
// result as writeField's conversion, text cut to the target's width and decimals rounded to its
// places. Answers false for two types that need the conversion.
bool copySameType(const FieldDef& source, const void* fromRecord, const FieldDef& target, void* toRecord,
                  int element)
{
    if (source.type != target.type)
        return false;
    switch (target.type) {
    case FieldType::Byte: assign<std::uint8_t>(source, fromRecord, target, toRecord, element); return true;
    case FieldType::Short: assign<std::int16_t>(source, fromRecord, target, toRecord, element); return true;
    case FieldType::UShort: assign<std::uint16_t>(source, fromRecord, target, toRecord, element); return true;
    case FieldType::Long:
    case FieldType::Date:
    case FieldType::Time: assign<std::int32_t>(source, fromRecord, target, toRecord, element); return true;
    case FieldType::ULong: assign<std::uint32_t>(source, fromRecord, target, toRecord, element); return true;
    case FieldType::Real: assign<double>(source, fromRecord, target, toRecord, element); return true;
    case FieldType::Decimal: {
        const auto& value = *static_cast<const Decimal*>(source.member(const_cast<void*>(fromRecord), element));
        *static_cast<Decimal*>(target.member(toRecord, element)) = value.roundedTo(target.places);
        return true;
    }
    case FieldType::String: {
        const auto& text = *static_cast<const FixedText*>(source.member(const_cast<void*>(fromRecord), element));
        *static_cast<FixedText*>(target.member(toRecord, element)) = text.clip();
        return true;
    }
    case FieldType::Blob: assign<Blob>(source, fromRecord, target, toRecord, element); return true;
    }
    return false;
}

// One field copied into its namesake; false when the two cannot hold each other's values.
bool copyField(const FieldDef& source, const void* fromRecord, const FieldDef& target, void* toRecord)
{
    if (source.gap || target.gap || !copyable(source, target))
        return false;
    const int elements = std::min(source.dim, target.dim);
    for (int element = 0; element < elements; ++element)
        if (!copySameType(source, fromRecord, target, toRecord, element))
            writeField(target, toRecord, element, readField(source, fromRecord, element));
    return true;
}

// Both tables' names in upper-case order, walked side by side: each target field meets the first
// source field of its name, as a search by name finds it, without a search per field.
template <class Copy>
void pairByIndexedNames(const TableDef& from, const TableDef& to, Copy&& copy)
{
    auto source = from.fieldsByName.begin();
    for (const auto& [name, targetIndex] : to.fieldsByName) {
        while (source != from.fieldsByName.end() && source->first < name)
            ++source;
        if (source == from.fieldsByName.end())
            break;
        if (source->first != name)
            continue;
        copy(from.fields[static_cast<std::size_t>(source->second)], to.fields[static_cast<std::size_t>(targetIndex)]);
    }
}

// Each field of `to` with its namesake in `from`, in the order copyByName copies them.
template <class Copy>
void pairByName(const TableDef& from, const TableDef& to, Copy&& copy)
{
    if (!from.fieldsByName.empty() && !to.fieldsByName.empty()) {
        pairByIndexedNames(from, to, copy);
        return;
    }
    for (const FieldDef& target : to.fields) {
        if (target.gap)
            continue;
        const int sourceIndex = from.fieldIndex(target.name);
        if (sourceIndex >= 0)
            copy(from.fields[static_cast<std::size_t>(sourceIndex)], target);
    }
}

} // namespace

int copyByName(const TableDef& from, const void* fromRecord, const TableDef& to, void* toRecord)
{
    int copied = 0;
    pairByName(from, to, [&](const FieldDef& source, const FieldDef& target) {
        if (copyField(source, fromRecord, target, toRecord))
            ++copied;
    });
    return copied;
}

RecordCopyPlan::RecordCopyPlan(const TableDef& from, const TableDef& to)
{
    pairByName(from, to, [&](const FieldDef& source, const FieldDef& target) { pairs_.emplace_back(&source, &target); });
}

int RecordCopyPlan::copy(const void* fromRecord, void* toRecord) const
{
    int copied = 0;
    for (const auto& [source, target] : pairs_)
        if (copyField(*source, fromRecord, *target, toRecord))
            ++copied;
    return copied;
}

} // namespace corlane::data
