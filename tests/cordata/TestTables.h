#pragma once
// Small hand-written declarations in the shape the generator emits, for the storage tests that
// need what the dictionary's tables do not show: a case-insensitive key with a descending
// component, an array, a gap, a BLOB, a decimal too wide for an integer column, and an
// auto-increment key under a leading component.

#include "TableShape.h"

#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "runtime/FixedText.h"
#include "support/ValuePrinters.h"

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
            using R = Record;
            TableDef t = tableShape<R>("PEOPLE", "PEO");
            t.messageName = "People";
            t.fileName = "PEOPLE.TPS";
            t.fields = {
                {.name = "RecordID", .type = FieldType::Long, .member = memberOf<&R::RecordID>},
                {.name = "Name", .type = FieldType::String, .width = 20, .member = memberOf<&R::Name>},
                {.name = "Amount", .type = FieldType::Decimal, .digits = 9, .places = 2,
                 .member = memberOf<&R::Amount>},
                {.name = "Born", .type = FieldType::Date, .member = memberOf<&R::Born>},
                {.name = "Score", .type = FieldType::Real, .member = memberOf<&R::Score>},
                {.name = "Figures", .type = FieldType::Decimal, .digits = 7, .places = 2, .dim = 3,
                 .member = memberOf<&R::Figures>},
                {.name = "Gap1", .type = FieldType::String, .width = 4, .gap = true},
                {.name = "Photo", .type = FieldType::Blob, .member = memberOf<&R::Photo>},
                {.name = "Wide", .type = FieldType::Decimal, .digits = 25, .places = 4,
                 .member = memberOf<&R::Wide>},
            };
            t.keys = {
                {.name = "KeyRecordID", .unique = true, .primary = true, .components = {{0, false}}},
                {.name = "KeyName", .caseInsensitive = true, .components = {{1, false}, {3, true}}},
                {.name = "KeyAmount", .components = {{2, false}}},
            };
            t.autoIncKey = KeyRecordID;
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
            using R = Record;
            TableDef t = tableShape<R>("LINES", "LIN");
            t.messageName = "Lines";
            t.fields = {
                {.name = "BatchID", .type = FieldType::Long, .member = memberOf<&R::BatchID>},
                {.name = "LineNo", .type = FieldType::Long, .member = memberOf<&R::LineNo>},
                {.name = "Text", .type = FieldType::String, .width = 10, .member = memberOf<&R::Text>},
            };
            t.keys = {
                {.name = "KeyBatchLine", .unique = true, .primary = true, .components = {{0, false}, {1, false}}},
            };
            t.autoIncKey = KeyBatchLine;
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
            using R = Record;
            TableDef t = tableShape<R>("HISTORY", "HIS", Store::Furniture);
            t.messageName = "History";
            t.fields = {
                {.name = "Entry", .type = FieldType::String, .width = 30, .member = memberOf<&R::Entry>},
            };
            return t;
        }();
        return table;
    }
};

} // namespace corlane::data::testing
