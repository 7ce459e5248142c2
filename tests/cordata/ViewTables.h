/*
 * Each struct pairs a Record, the buffer a row is read into, with a def() that describes its
 * columns and keys. The links between the tables are plain column values: an invoice's CustomerID
 * leads to a customer, whose Region leads to a region. Fields and keys are referred to by
 * position, so the Key constants, the key components and the field numbers used in tests all
 * depend on the order of the lists in def().
 */
#pragma once
// Small hand-written declarations for the view tests, in the shape the generator emits:
// invoices (the primary table), their customers and the customers' regions (joined tables).

#include "TableShape.h"

#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "runtime/FixedText.h"
#include "support/ValuePrinters.h"

#include <cstdint>

namespace corlane::data::testing {

// RecordID is the unique primary key. The other two keys are not unique, so an order or a range on
// them can meet several rows with equal values.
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

    // The static local is built on the first call, and later calls return the same object. Views
    // and joins take its address, so a copy counts as a table of its own.
    static const TableDef& def()
    {
        static const TableDef table = [] {
            using R = Record;
            TableDef t = tableShape<R>("INVOICES", "INV");
            t.fields = {
                {.name = "RecordID", .type = FieldType::Long, .member = memberOf<&R::RecordID>},
                {.name = "InvoiceID", .type = FieldType::String, .width = 10, .member = memberOf<&R::InvoiceID>},
                {.name = "CustomerID", .type = FieldType::Long, .member = memberOf<&R::CustomerID>},
                {.name = "Amount", .type = FieldType::Decimal, .digits = 11, .places = 2, .member = memberOf<&R::Amount>},
                {.name = "Paid", .type = FieldType::Decimal, .digits = 11, .places = 2, .member = memberOf<&R::Paid>},
                {.name = "InvoiceDate", .type = FieldType::Date, .member = memberOf<&R::InvoiceDate>},
                {.name = "Status", .type = FieldType::String, .width = 1, .member = memberOf<&R::Status>},
                {.name = "Voided", .type = FieldType::Byte, .member = memberOf<&R::Voided>},
                {.name = "Rate", .type = FieldType::Real, .member = memberOf<&R::Rate>},
                {.name = "Note", .type = FieldType::String, .width = 20, .member = memberOf<&R::Note>},
            };
            // A component is a field position and whether it runs descending. {2, false}, {5,
            // true} is CustomerID ascending, then InvoiceDate descending, so a customer's newest
            // invoice comes first.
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

// Region holds the code as it was entered. "east" still finds the region "EAST", because the key
// on the other side ignores case.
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
            TableDef t = tableShape<R>("CUSTOMERS", "CUS");
            t.fields = {
                {.name = "CustomerID", .type = FieldType::Long, .member = memberOf<&R::CustomerID>},
                {.name = "Name", .type = FieldType::String, .width = 30, .member = memberOf<&R::Name>},
                {.name = "Region", .type = FieldType::String, .width = 4, .member = memberOf<&R::Region>},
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

// KeyRegion is unique without regard to case, so "EAST" and "east" cannot both be stored. Unlike
// the first key of the other two tables, it is not marked primary.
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
            TableDef t = tableShape<R>("REGIONS", "REG");
            t.fields = {
                {.name = "Region", .type = FieldType::String, .width = 4, .member = memberOf<&R::Region>},
                {.name = "Title", .type = FieldType::String, .width = 20, .member = memberOf<&R::Title>},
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
