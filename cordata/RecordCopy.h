#pragma once
// Copying a record into a record of another table field by field name, as a batch line becomes
// a posted line: every field of the target whose name the source also has takes the source's
// value.

#include "cordata/Dictionary.h"

#include <utility>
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
// posting that copies record after record.
class RecordCopyPlan {
public:
    RecordCopyPlan(const TableDef& from, const TableDef& to);
    // The same as copyByName(from, fromRecord, to, toRecord).
    int copy(const void* fromRecord, void* toRecord) const;

private:
    std::vector<std::pair<const FieldDef*, const FieldDef*>> pairs_; // source, target
};

} // namespace corlane::data
