#pragma once
// Small hand-written declarations in the shape the generator emits, for the storage tests that
// need what the dictionary's tables do not show: a case-insensitive key with a descending
// component, an array, a gap, a BLOB, a decimal too wide for an integer column, and an
// auto-increment key under a leading component.

#include "cordata/Dictionary.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "runtime/FixedText.h"

#include <array>
#include <cstdint>

namespace corlane::data::testing {

struct PEOPLE {
    struct Record {
        std::int32_t RecordID = 0;
        String<20> Name;
        Decimal Amount;                // decimal 9 2
        Date Born = 0;
        double Score = 0;
        std::array<Decimal, 3> Figures{}; // decimal 7 2 dim 3
        Blob Photo;
        Decimal Wide;                  // decimal 25 4: kept as text
    };
    static constexpr int KeyRecordID = 0;
    static constexpr int KeyName = 1;   // case-insensitive: Name, then Born descending
    static constexpr int KeyAmount = 2;

    static const TableDef& def()
    {
        static const TableDef table = [] {
            TableDef t;
            t.name = "PEOPLE";
            t.prefix = "PEO";
            t.messageName = "People";
            t.fileName = "PEOPLE.TPS";
            t.store = Store::Company;
            t.fields = {
                {.name = "RecordID", .type = FieldType::Long,
                 .member = [](void* r, int) -> void* { return &static_cast<Record*>(r)->RecordID; }},
                {.name = "Name", .type = FieldType::String, .width = 20,
                 .member = [](void* r, int) -> void* { return static_cast<FixedText*>(&static_cast<Record*>(r)->Name); }},
                {.name = "Amount", .type = FieldType::Decimal, .digits = 9, .places = 2,
                 .member = [](void* r, int) -> void* { return &static_cast<Record*>(r)->Amount; }},
                {.name = "Born", .type = FieldType::Date,
                 .member = [](void* r, int) -> void* { return &static_cast<Record*>(r)->Born; }},
                {.name = "Score", .type = FieldType::Real,
                 .member = [](void* r, int) -> void* { return &static_cast<Record*>(r)->Score; }},
                {.name = "Figures", .type = FieldType::Decimal, .digits = 7, .places = 2, .dim = 3,
                 .member = [](void* r, int i) -> void* { return &static_cast<Record*>(r)->Figures[static_cast<std::size_t>(i)]; }},
                {.name = "Gap1", .type = FieldType::String, .width = 4, .gap = true},
                {.name = "Photo", .type = FieldType::Blob,
                 .member = [](void* r, int) -> void* { return &static_cast<Record*>(r)->Photo; }},
                {.name = "Wide", .type = FieldType::Decimal, .digits = 25, .places = 4,
                 .member = [](void* r, int) -> void* { return &static_cast<Record*>(r)->Wide; }},
            };
            t.keys = {
                {.name = "KeyRecordID", .unique = true, .primary = true, .components = {{0, false}}},
                {.name = "KeyName", .caseInsensitive = true, .components = {{1, false}, {3, true}}},
                {.name = "KeyAmount", .components = {{2, false}}},
            };
            t.autoIncKey = KeyRecordID;
            t.recordBytes = sizeof(Record);
            t.newRecord = []() -> void* { return new Record(); };
            t.deleteRecord = [](void* r) { delete static_cast<Record*>(r); };
            t.clearRecord = [](void* r) { *static_cast<Record*>(r) = Record(); };
            return t;
        }();
        return table;
    }
};

// Lines numbered within their batch: the auto-increment key's last component counts per batch.
struct LINES {
    struct Record {
        std::int32_t BatchID = 0;
        std::int32_t LineNo = 0;
        String<10> Text;
    };
    static constexpr int KeyBatchLine = 0;

    static const TableDef& def()
    {
        static const TableDef table = [] {
            TableDef t;
            t.name = "LINES";
            t.prefix = "LIN";
            t.messageName = "Lines";
            t.store = Store::Company;
            t.fields = {
                {.name = "BatchID", .type = FieldType::Long,
                 .member = [](void* r, int) -> void* { return &static_cast<Record*>(r)->BatchID; }},
                {.name = "LineNo", .type = FieldType::Long,
                 .member = [](void* r, int) -> void* { return &static_cast<Record*>(r)->LineNo; }},
                {.name = "Text", .type = FieldType::String, .width = 10,
                 .member = [](void* r, int) -> void* { return static_cast<FixedText*>(&static_cast<Record*>(r)->Text); }},
            };
            t.keys = {
                {.name = "KeyBatchLine", .unique = true, .primary = true, .components = {{0, false}, {1, false}}},
            };
            t.autoIncKey = KeyBatchLine;
            t.recordBytes = sizeof(Record);
            t.newRecord = []() -> void* { return new Record(); };
            t.deleteRecord = [](void* r) { delete static_cast<Record*>(r); };
            t.clearRecord = [](void* r) { *static_cast<Record*>(r) = Record(); };
            return t;
        }();
        return table;
    }
};

// A table of the furniture store, whose writes are dropped while the store is busy.
struct HISTORY {
    struct Record {
        String<30> Entry;
    };
    static const TableDef& def()
    {
        static const TableDef table = [] {
            TableDef t;
            t.name = "HISTORY";
            t.prefix = "HIS";
            t.messageName = "History";
            t.store = Store::Furniture;
            t.fields = {
                {.name = "Entry", .type = FieldType::String, .width = 30,
                 .member = [](void* r, int) -> void* { return static_cast<FixedText*>(&static_cast<Record*>(r)->Entry); }},
            };
            t.recordBytes = sizeof(Record);
            t.newRecord = []() -> void* { return new Record(); };
            t.deleteRecord = [](void* r) { delete static_cast<Record*>(r); };
            t.clearRecord = [](void* r) { *static_cast<Record*>(r) = Record(); };
            return t;
        }();
        return table;
    }
};

} // namespace corlane::data::testing
