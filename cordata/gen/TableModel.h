#pragma once
// What a table declaration says, as the generator reads it: the parser fills it, the layout
// check completes it (offsets, sizes, record size) and the writer turns it into C++.

#include <string>
#include <vector>

namespace corlane::tablegen {

// Where a declaration line stands, for messages that name file and line.
struct SourcePlace {
    std::string file;
    int line = 0;
};

enum class FieldKind { Byte, Short, UShort, Long, ULong, Real, Decimal, String, Date, Time, Blob, Gap };

struct FieldDecl {
    std::string name;        // a gap's name is made from its offset ("Gap1646")
    FieldKind kind = FieldKind::Long;
    int width = 0;           // characters of a string; bytes of a gap
    int digits = 0;
    int places = 0;
    int dim = 1;
    int statedOffset = -1;   // the "@n" of the declaration, -1 when none is stated
    int upgradeValue = 0;    // the "upgrade N": the value of rows stored before the field
    std::string formerName;  // the "was NAME": the column name rows were stored under before
    bool additive = false;   // the "additive": a figure that adds up when two records' rows combine
    int offset = -1;         // computed; -1 for a BLOB, which is outside the layout
    int size = 0;            // computed: bytes of all elements
    SourcePlace where;
};

struct KeyPartDecl {
    std::string field;
    bool descending = false;
};

struct KeyDecl {
    std::string name;
    bool unique = false;
    bool primary = false;
    bool autoInc = false;
    bool noCase = false;
    std::vector<KeyPartDecl> parts;
    SourcePlace where;
};

enum class RuleKind { None, Restrict, Cascade, Clear };

struct RelationDecl {
    std::string childTable;
    std::string parentKey;
    std::string childKey;
    RuleKind onDelete = RuleKind::None;
    RuleKind onUpdate = RuleKind::None;
    SourcePlace where;
};

enum class StoreKind { Company, Journal, Installation, Furniture, Text };

struct TableDecl {
    std::string name;
    std::string prefix;
    std::string messageName;
    std::string fileName;
    std::string aliasOf;     // set for an alias declaration, which has no fields of its own
    StoreKind store = StoreKind::Company;
    bool clipOff = false;
    int statedSize = -1;     // "size n" of the declaration, -1 when none is stated
    int recordSize = 0;      // computed
    std::vector<FieldDecl> fields;
    std::vector<KeyDecl> keys;
    std::vector<RelationDecl> relations;
    SourcePlace where;       // the table or alias line

    bool isAlias() const { return !aliasOf.empty(); }
};

// Bytes one element of a field takes in the record layout.
int elementSize(const FieldDecl& field);
bool isIntegerKind(FieldKind kind);

} // namespace corlane::tablegen
