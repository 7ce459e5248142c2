#pragma once
// Copying a record into a record of another table field by field name, as a batch line becomes
// a posted line: every field of the target whose name the source also has takes the source's
// value.

#include "cordata/Dictionary.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace corlane::data {

// Every field of `to` whose name (compared without regard to case) is a field of `from` takes
// that field's value, converted as an assignment of the runtime converts it (see writeField):
// text cut to the target's width, decimals rounded to the target's places, decimals and reals
// cut toward zero into whole numbers. Arrays are copied element by element up to the shorter of
// the two. A BLOB is copied only into a BLOB. Fields of the target without a namesake keep their
// values. Answers how many fields of the target were copied.
int copyByName(const TableDef& from, const void* fromRecord, const TableDef& to, void* toRecord);

// The copy of copyByName from one table into another with the fields paired by name once, for a
// posting that copies record after record. Where both tables' records can be measured (a
// declared table makes its records), a pair of the same type is copied at the places its members
// lie, and neighbouring whole numbers and reals that lie side by side in both records are copied
// as one run of bytes.
class RecordCopyPlan {
public:
    RecordCopyPlan(const TableDef& from, const TableDef& to);
    // The same as copyByName(from, fromRecord, to, toRecord).
    int copy(const void* fromRecord, void* toRecord) const;

private:
    struct Step {
        enum class Kind : std::uint8_t { Bytes, Decimal, Text, Element };
        Kind kind = Kind::Element;
        std::ptrdiff_t from = 0; // the members' places in bytes from the records' starts
        std::ptrdiff_t to = 0;
        std::size_t size = 0;    // Bytes: the run's length
        int places = 0;          // Decimal: the target's places
        const FieldDef* source = nullptr; // Element: the fields and the element, copied as
        const FieldDef* target = nullptr; // copyByName copies it
        int element = 0;
    };
    static Step::Kind kindOf(FieldType type, std::size_t& size);
    void addStep(const Step& step);

    std::vector<Step> steps_;
    int copied_ = 0;
};

} // namespace corlane::data
