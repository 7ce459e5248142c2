#pragma once
// A record merge as data: the tables that refer to the record merged away, with the fields that
// hold its id, walked in the kind's order. The merge engine (MergeRun.h) rewrites every such
// field to the surviving record's id; what is done to the two records themselves (their totals
// added, the second deleted) is the kind's own step.

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
struct TableDef;
}

namespace corlane::cormisc {

// The id of a record of the kind: a number (vendors, customers, employees) or a text (jobs,
// equipment units, items).
struct MergeId {
    bool numeric = true;
    std::int64_t number = 0;
    std::string text;

    static MergeId ofNumber(std::int64_t value) { return {true, value, {}}; }
    static MergeId ofText(std::string value) { return {false, 0, std::move(value)}; }
};

struct MergeReference {
    const data::TableDef* table = nullptr;
    // The fields that may hold the second record's id; a row is written once, with every field
    // that held it changed.
    std::vector<std::string> fields;
    // When set: only rows whose `ownerField` holds `ownerKind` belong to the kind (notes and
    // attachments of the kind's records).
    std::string ownerField;
    std::string ownerKind;
    // The fields hold the id as text (a note's owner id): compared by its value as a number, so
    // that leading zeros or blanks still match, and written as plain digits.
    bool idInText = false;
    // The table advances the progress for every row read, not once when its walk ends.
    bool perRow = false;
    // Told after the runtime's error text when a row cannot be written (" Saving APInv").
    std::string tag;
};

// A table whose `fields` hold the id.
MergeReference mergeReference(const data::TableDef& table, std::vector<std::string> fields, std::string tag,
                              bool perRow = false);
// Notes or attachments: `field` of the rows whose `ownerField` holds `ownerKind`.
MergeReference ownedMergeReference(const data::TableDef& table, std::string field, std::string ownerField,
                                   std::string ownerKind, bool idInText, std::string tag);

} // namespace corlane::cormisc
