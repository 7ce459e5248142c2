#pragma once
// Small hand-written declarations for the view tests, in the shape the generator emits:
// invoices (the primary table), their customers and the customers' regions (joined tables).

#include "cordata/Dictionary.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "runtime/FixedText.h"

#include <cstdint>

namespace corlane::data::testing {

template <class Record, auto Member>
void* viewMember(void* record, int)
{
    auto& member = static_cast<Record*>(record)->*Member;
    if constexpr (std::is_base_of_v<FixedText, std::remove_reference_t<decltype(member)>>)
        return static_cast<FixedText*>(&member);
    else
        return &member;
}

template <class Table>
TableDef viewTableShell(std::string_view name, std::string_view prefix)
{
    using Record = typename Table::Record;
    TableDef t;
    t.name = name;
    t.prefix = prefix;
    t.messageName = name;
    t.store = Store::Company;
    t.recordBytes = sizeof(Record);
    t.newRecord = []() -> void* { return new Record(); };
    t.deleteRecord = [](void* r) { delete static_cast<Record*>(r); };
    t.clearRecord = [](void* r) { *static_cast<Record*>(r) = Record(); };
    return t;
}

struct INVOICES {
    struct Record {
        std::int32_t RecordID = 0;
        String<10> InvoiceID;
        std::int32_t CustomerID = 0;
        Decimal Amount; // decimal 11 2
        Decimal Paid;   // decimal 11 2
        Date InvoiceDate = 0;
        String<1> Status;
        std::uint8_t Voided = 0;
        double Rate = 0;
        String<20> Note;
    };
    static constexpr int KeyRecordID = 0;
    static constexpr int KeyInvoiceID = 1; // case-insensitive
    static constexpr int KeyCustomer = 2;  // CustomerID, InvoiceDate descending

    static const TableDef& def()
    {
        static const TableDef table = [] {
            using R = Record;
            TableDef t = viewTableShell<INVOICES>("INVOICES", "INV");
            t.fields = {
                {.name = "RecordID", .type = FieldType::Long, .member = viewMember<R, &R::RecordID>},
                {.name = "InvoiceID", .type = FieldType::String, .width = 10, .member = viewMember<R, &R::InvoiceID>},
                {.name = "CustomerID", .type = FieldType::Long, .member = viewMember<R, &R::CustomerID>},
                {.name = "Amount", .type = FieldType::Decimal, .digits = 11, .places = 2, .member = viewMember<R, &R::Amount>},
                {.name = "Paid", .type = FieldType::Decimal, .digits = 11, .places = 2, .member = viewMember<R, &R::Paid>},
                {.name = "InvoiceDate", .type = FieldType::Date, .member = viewMember<R, &R::InvoiceDate>},
                {.name = "Status", .type = FieldType::String, .width = 1, .member = viewMember<R, &R::Status>},
                {.name = "Voided", .type = FieldType::Byte, .member = viewMember<R, &R::Voided>},
                {.name = "Rate", .type = FieldType::Real, .member = viewMember<R, &R::Rate>},
                {.name = "Note", .type = FieldType::String, .width = 20, .member = viewMember<R, &R::Note>},
            };
            t.keys = {
                {.name = "KeyRecordID", .unique = true, .primary = true, .components = {{0, false}}},
                {.name = "KeyInvoiceID", .caseInsensitive = true, .components = {{1, false}}},
                {.name = "KeyCustomer", .components = {{2, false}, {5, true}}},
            };
            t.autoIncKey = KeyRecordID;
            return t;
        }();
        return table;
    }
};

struct CUSTOMERS {
    struct Record {
        std::int32_t CustomerID = 0;
        String<30> Name;
        String<4> Region;
    };
    static constexpr int KeyCustomerID = 0;
    static constexpr int KeyName = 1; // case-insensitive

    static const TableDef& def()
    {
        static const TableDef table = [] {
            using R = Record;
            TableDef t = viewTableShell<CUSTOMERS>("CUSTOMERS", "CUS");
            t.fields = {
                {.name = "CustomerID", .type = FieldType::Long, .member = viewMember<R, &R::CustomerID>},
                {.name = "Name", .type = FieldType::String, .width = 30, .member = viewMember<R, &R::Name>},
                {.name = "Region", .type = FieldType::String, .width = 4, .member = viewMember<R, &R::Region>},
            };
            t.keys = {
                {.name = "KeyCustomerID", .unique = true, .primary = true, .components = {{0, false}}},
                {.name = "KeyName", .caseInsensitive = true, .components = {{1, false}}},
            };
            return t;
        }();
        return table;
    }
};

struct REGIONS {
    struct Record {
        String<4> Region;
        String<20> Title;
    };
    static constexpr int KeyRegion = 0; // case-insensitive

    static const TableDef& def()
    {
        static const TableDef table = [] {
            using R = Record;
            TableDef t = viewTableShell<REGIONS>("REGIONS", "REG");
            t.fields = {
                {.name = "Region", .type = FieldType::String, .width = 4, .member = viewMember<R, &R::Region>},
                {.name = "Title", .type = FieldType::String, .width = 20, .member = viewMember<R, &R::Title>},
            };
            t.keys = {
                {.name = "KeyRegion", .unique = true, .caseInsensitive = true, .components = {{0, false}}},
            };
            return t;
        }();
        return table;
    }
};

} // namespace corlane::data::testing
