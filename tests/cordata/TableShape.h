#pragma once
// What a hand-written test declaration shares with every other: the member functions that reach
// a field of the record struct, and the parts of the TableDef that follow from the struct
// (record size, new, delete, clear). A test then writes only its fields and keys, in the shape
// the generator emits:
//     TableDef t = tableShape<Record>("PEOPLE", "PEO");
//     t.fields = {{.name = "Name", .type = FieldType::String, .width = 20,
//                  .member = memberOf<&Record::Name>}};

#include "cordata/Dictionary.h"
#include "runtime/FixedText.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace corlane::data::testing {

namespace table_shape_detail {

template <class>
struct MemberPointer;
template <class Class, class Member>
struct MemberPointer<Member Class::*> {
    using Record = Class;
    using Type = Member;
};

template <class>
struct IsArray : std::false_type {};
template <class Element, std::size_t Size>
struct IsArray<std::array<Element, Size>> : std::true_type {};

// A String field answers its FixedText, as FieldDef::member says.
template <class Value>
void* addressOf(Value& value)
{
    if constexpr (std::is_base_of_v<FixedText, Value>)
        return static_cast<FixedText*>(&value);
    else
        return &value;
}

} // namespace table_shape_detail

// FieldDef::member for the record struct's member `Member`: the member itself, or element
// `element` of an array member.
template <auto Member>
void* memberOf(void* record, int element)
{
    using Traits = table_shape_detail::MemberPointer<decltype(Member)>;
    auto& value = static_cast<typename Traits::Record*>(record)->*Member;
    if constexpr (table_shape_detail::IsArray<typename Traits::Type>::value)
        return table_shape_detail::addressOf(value[static_cast<std::size_t>(element)]);
    else
        return table_shape_detail::addressOf(value);
}

// A declaration of `Record` without fields or keys; its message name is its name.
template <class Record>
TableDef tableShape(std::string_view name, std::string_view prefix, Store store = Store::Company)
{
    TableDef t;
    t.name = name;
    t.prefix = prefix;
    t.messageName = name;
    t.store = store;
    t.recordBytes = sizeof(Record);
    t.newRecord = []() -> void* { return new Record(); };
    t.deleteRecord = [](void* record) { delete static_cast<Record*>(record); };
    t.clearRecord = [](void* record) { *static_cast<Record*>(record) = Record(); };
    return t;
}

} // namespace corlane::data::testing
