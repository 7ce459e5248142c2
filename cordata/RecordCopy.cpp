#include "cordata/RecordCopy.h"

#include "cordata/FieldValue.h"
#include "runtime/Decimal.h"
#include "runtime/FixedText.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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

void copyElement(const FieldDef& source, const void* fromRecord, const FieldDef& target, void* toRecord, int element)
{
    if (!copySameType(source, fromRecord, target, toRecord, element))
        writeField(target, toRecord, element, readField(source, fromRecord, element));
}

// One field copied into its namesake; false when the two cannot hold each other's values.
bool copyField(const FieldDef& source, const void* fromRecord, const FieldDef& target, void* toRecord)
{
    if (source.gap || target.gap || !copyable(source, target))
        return false;
    const int elements = std::min(source.dim, target.dim);
    for (int element = 0; element < elements; ++element)
        copyElement(source, fromRecord, target, toRecord, element);
    return true;
}

// One record of a table, made to find where each member lies: every record of the table is the
// same struct. A table that makes no records is not measured.
class MeasuredRecord {
public:
    explicit MeasuredRecord(const TableDef& table)
        : table_(table), record_(table.newRecord != nullptr && table.deleteRecord != nullptr ? table.newRecord() : nullptr)
    {
    }
    ~MeasuredRecord()
    {
        if (record_ != nullptr)
            table_.deleteRecord(record_);
    }
    MeasuredRecord(const MeasuredRecord&) = delete;
    MeasuredRecord& operator=(const MeasuredRecord&) = delete;

    bool measured() const { return record_ != nullptr; }
    std::ptrdiff_t offsetOf(const FieldDef& field, int element) const
    {
        return static_cast<const char*>(field.member(record_, element)) - static_cast<const char*>(record_);
    }

private:
    const TableDef& table_;
    void* record_;
};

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
    MeasuredRecord fromRecord(from);
    MeasuredRecord toRecord(to);
    pairByName(from, to, [&](const FieldDef& source, const FieldDef& target) {
        if (source.gap || target.gap || !copyable(source, target))
            return;
        ++copied_;
        const int elements = std::min(source.dim, target.dim);
        for (int element = 0; element < elements; ++element) {
            Step step;
            step.source = &source;
            step.target = &target;
            step.element = element;
            if (source.type == target.type && fromRecord.measured() && toRecord.measured()) {
                step.kind = kindOf(target.type, step.size);
                step.from = fromRecord.offsetOf(source, element);
                step.to = toRecord.offsetOf(target, element);
                step.places = target.places;
            }
            addStep(step);
        }
    });
}

// How the plan copies an element of a field into an element of the same type (`size`: the bytes
// of a whole number or a real).
RecordCopyPlan::Step::Kind RecordCopyPlan::kindOf(FieldType type, std::size_t& size)
{
    using Kind = Step::Kind;
    switch (type) {
    case FieldType::Byte: size = sizeof(std::uint8_t); return Kind::Bytes;
    case FieldType::Short: size = sizeof(std::int16_t); return Kind::Bytes;
    case FieldType::UShort: size = sizeof(std::uint16_t); return Kind::Bytes;
    case FieldType::Long:
    case FieldType::Date:
    case FieldType::Time: size = sizeof(std::int32_t); return Kind::Bytes;
    case FieldType::ULong: size = sizeof(std::uint32_t); return Kind::Bytes;
    case FieldType::Real: size = sizeof(double); return Kind::Bytes;
    case FieldType::Decimal: return Kind::Decimal;
    case FieldType::String: return Kind::Text;
    case FieldType::Blob: return Kind::Element;
    }
    return Kind::Element;
}

// A run of bytes that goes on where the last one ends, in both records, joins it.
void RecordCopyPlan::addStep(const Step& step)
{
    if (step.kind == Step::Kind::Bytes && !steps_.empty()) {
        Step& last = steps_.back();
        const auto size = static_cast<std::ptrdiff_t>(last.size);
        if (last.kind == Step::Kind::Bytes && last.from + size == step.from && last.to + size == step.to) {
            last.size += step.size;
            return;
        }
    }
    steps_.push_back(step);
}

int RecordCopyPlan::copy(const void* fromRecord, void* toRecord) const
{
    const auto* fromBytes = static_cast<const char*>(fromRecord);
    auto* toBytes = static_cast<char*>(toRecord);
    for (const Step& step : steps_) {
        switch (step.kind) {
        case Step::Kind::Bytes: std::memmove(toBytes + step.to, fromBytes + step.from, step.size); break;
        case Step::Kind::Decimal: {
            const auto& value = *reinterpret_cast<const Decimal*>(fromBytes + step.from);
            auto& target = *reinterpret_cast<Decimal*>(toBytes + step.to);
            // A value at the target's places already is what rounding to them answers.
            target = value.places() == step.places ? value : value.roundedTo(step.places);
            break;
        }
        case Step::Kind::Text: {
            const auto& text = *reinterpret_cast<const FixedText*>(fromBytes + step.from);
            auto& target = *reinterpret_cast<FixedText*>(toBytes + step.to);
            target = text.clip();
            break;
        }
        case Step::Kind::Element: copyElement(*step.source, fromRecord, *step.target, toRecord, step.element); break;
        }
    }
    return copied_;
}

} // namespace corlane::data
