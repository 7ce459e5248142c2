#pragma once
// Metadata of the dictionary: what every table declaration says, in the form the generated
// headers fill in and the storage, views and record copies read.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corlane::data {

enum class Store {
    Company,      // the data folder: the business tables
    Journal,      // the data folder: rows that outlive a rollback
    Installation, // the control folder: shared by every company of the installation
    Furniture,    // per user: history, layouts, window positions; busy writes are dropped
    Text,         // a one-field text table over a text file
};

enum class FieldType {
    Byte,    // unsigned 8-bit
    Short,   // signed 16-bit
    UShort,  // unsigned 16-bit
    Long,    // signed 32-bit
    ULong,   // unsigned 32-bit
    Real,    // 8-byte floating point
    Decimal, // DECIMAL(digits, places)
    String,  // STRING(width): fixed-width text
    Date,    // day number (LONG)
    Time,    // clock value (LONG)
    Blob,    // bytes of any length
};

struct FieldDef {
    std::string_view name;   // as declared, without prefix: "JournalNo"
    FieldType type;
    int width = 0;           // characters of a String
    int digits = 0;          // digits of a Decimal
    int places = 0;          // places of a Decimal
    int dim = 1;             // elements of an array field; each is its own column
    int offset = -1;         // byte offset in the record layout (-1: a BLOB, outside the layout)
    int size = 0;            // bytes in the record layout (all elements)
    bool gap = false;        // an unnamed stretch of the layout ("Gap1646"): described as a
                             // String of its bytes, with no member; kept but not used
    // The member of the generated record struct that holds the value (element `index` of an
    // array field; ignored for a single field). A String field answers its FixedText. A gap has
    // no member (nullptr).
    void* (*member)(void* record, int index) = nullptr;
    // A whole-number field added to a table that already holds rows gives them this value (the
    // "upgrade N" of its declaration); rows written later take the record's own value.
    std::int64_t upgradeValue = 0;
    // The name the field's column was stored under before it was renamed ("was NAME" in its
    // declaration): a company that still holds that column has it renamed when it opens.
    std::string_view formerName;
    // A figure that adds up when the rows of two records combine into one (a record merge adds
    // the second record's figures into the first's): the "additive" of its declaration.
    bool additive = false;
};

struct KeyComponent {
    int field;               // index into TableDef::fields
    bool descending = false;
};

struct KeyDef {
    std::string_view name;   // "JournalKey"
    bool unique = false;
    bool caseInsensitive = false; // text components compared upper-cased
    bool primary = false;
    std::vector<KeyComponent> components;
};

enum class RelationRule { None, Restrict, Cascade, Clear };

// A one-to-many relation from this table (the parent) to another.
struct RelationDef {
    std::string_view childTable;
    std::string_view parentKey;  // key of this table
    std::string_view childKey;   // key of the child whose leading components link to the parent
    RelationRule onDelete = RelationRule::None;
    RelationRule onUpdate = RelationRule::None;
};

struct TableDef {
    std::string_view name;       // "GLTRANS"
    std::string_view prefix;     // "GLT"
    std::string_view messageName;// as messages spell it: "GLTrans"
    std::string_view fileName;   // the original file name: "GLTRANS.TPS", "Post2.TXT"
    std::string_view aliasOf;    // an alias (GLTRANSALIAS) names the table whose rows it reads
    Store store = Store::Company;
    std::vector<FieldDef> fields;
    std::vector<KeyDef> keys;
    std::vector<RelationDef> relations;
    int autoIncKey = -1;         // index into keys; its last component is the auto-increment field
    int recordSize = 0;          // bytes of the record layout
    bool keepTrailingBlanks = false; // text tables: "CLIP=off"
    std::size_t recordBytes = 0; // sizeof the generated record struct
    void* (*newRecord)() = nullptr;
    void (*deleteRecord)(void*) = nullptr;
    void (*clearRecord)(void*) = nullptr; // CLEAR: every field to zero or blank

    // The table that holds the rows: the aliased table's name for an alias, else the own name.
    std::string_view storedName() const { return aliasOf.empty() ? name : aliasOf; }
    int fieldIndex(std::string_view name) const; // case-insensitive; -1 when absent
    // The fields by upper-cased name, for fieldIndex to search by halves; a definition made
    // without it (a test's table) is searched field by field.
    std::vector<std::pair<std::string, int>> fieldsByName;
    void indexFieldNames();
    int keyIndex(std::string_view name) const;   // case-insensitive; -1 when absent
    // The field whose stretch of the layout holds `offset`; -1 when none does.
    int fieldAtOffset(int offset) const;
};

} // namespace corlane::data

namespace corlane::data {
// The value of a BLOB field: its bytes, of any length.
using Blob = std::string;
}
