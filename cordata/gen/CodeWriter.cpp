/*
 * Builds the text of the generated C++ in memory and returns it as strings; nothing here opens or
 * writes a file. A table's header and its source are written by separate calls that must agree:
 * the key and field indexes in the header are positions in the lists the source fills, so both
 * walk the declaration in the same order. A declaration that is an alias takes a path of its own,
 * which reuses the record, the field indexes and the description of the table it names. The code
 * relies on checked declarations, with offsets worked out, names spelled as declared and aliases
 * completed.
 */
#include "cordata/gen/CodeWriter.h"

#include <filesystem>
#include <sstream>

namespace corlane::tablegen {
namespace {

// Puts a text in quotes as a C++ string literal. Quotes and backslashes get a backslash before
// them, so a"b becomes "a\"b"; every other character is copied as it is.
std::string cppLiteral(const std::string& text)
{
    std::string literal = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            literal += '\\';
        literal += c;
    }
    return literal + "\"";
}

// How one kind of field is spelled: the FieldType enumerator (a gap is described as the string
// of its bytes), the C++ type of one element, and the declaration's word for the comment beside
// a member.
struct KindSpelling {
    const char* enumerator;
    const char* memberType;
    const char* declared;
};

KindSpelling spellingOf(FieldKind kind)
{
    // There is no default case, so a compiler that checks switches over enums can point at a kind
    // added later. The types start at the global namespace so that a field named like its type,
    // such as a date field called Date, does not clash with it inside the record.
    switch (kind) {
    case FieldKind::Byte: return {"Byte", "::std::uint8_t", "byte"};
    case FieldKind::Short: return {"Short", "::std::int16_t", "short"};
    case FieldKind::UShort: return {"UShort", "::std::uint16_t", "ushort"};
    case FieldKind::Long: return {"Long", "::std::int32_t", "long"};
    case FieldKind::ULong: return {"ULong", "::std::uint32_t", "ulong"};
    case FieldKind::Real: return {"Real", "double", "real"};
    case FieldKind::Decimal: return {"Decimal", "::corlane::Decimal", "decimal"};
    case FieldKind::String: return {"String", "::corlane::String", "string"};
    case FieldKind::Date: return {"Date", "::corlane::Date", "date"};
    case FieldKind::Time: return {"Time", "::corlane::Time", "time"};
    case FieldKind::Blob: return {"Blob", "::corlane::data::Blob", "blob"};
    // A gap has no member type because it never becomes a member of the record; callers skip gaps
    // before they ask for one.
    case FieldKind::Gap: return {"String", "", "gap"};
    }
    return {"", "", ""};
}

// The C++ type of one element of a field.
std::string memberType(const FieldDecl& field)
{
    const std::string type = spellingOf(field.kind).memberType;
    // The width is part of the type: a string of width 30 becomes ::corlane::String<30>.
    if (field.kind == FieldKind::String)
        return type + "<" + std::to_string(field.width) + ">";
    return type;
}

// As the declaration spells it, for the comment beside a member.
std::string declaredType(const FieldDecl& field)
{
    // A blob has no place in the record bytes, so it returns before an offset is added.
    if (field.kind == FieldKind::Blob)
        return "blob, outside the record layout";
    std::string text = spellingOf(field.kind).declared;
    if (field.kind == FieldKind::Decimal)
        text += " " + std::to_string(field.digits) + "." + std::to_string(field.places);
    else if (field.kind == FieldKind::String)
        text += " " + std::to_string(field.width);
    // A dimension is named only for arrays. A string of width 20 with 3 elements at offset 40
    // reads "string 20 dim 3 @40"; a single decimal of 9 digits and 2 places at offset 14 reads
    // "decimal 9.2 @14".
    if (field.dim != 1)
        text += " dim " + std::to_string(field.dim);
    return text + " @" + std::to_string(field.offset);
}

// The answer is pasted after "Store::" in the generated source, so each text must match an
// enumerator there exactly.
std::string storeName(StoreKind store)
{
    switch (store) {
    case StoreKind::Company: return "Company";
    case StoreKind::Journal: return "Journal";
    case StoreKind::Installation: return "Installation";
    case StoreKind::Furniture: return "Furniture";
    case StoreKind::Text: return "Text";
    }
    return {};
}

// Like storeName(), this gives an enumerator's bare name, here for pasting after "RelationRule::".
std::string ruleName(RuleKind rule)
{
    switch (rule) {
    case RuleKind::None: return "None";
    case RuleKind::Restrict: return "Restrict";
    case RuleKind::Cascade: return "Cascade";
    case RuleKind::Clear: return "Clear";
    }
    return {};
}

// Tells which single members tableHeader() starts with "= 0". Decimals, strings and blobs are not
// among them and start as their default constructors leave them.
bool isNumberKind(FieldKind kind)
{
    return isIntegerKind(kind) || kind == FieldKind::Real || kind == FieldKind::Date ||
           kind == FieldKind::Time;
}

// Only the file name is kept, so the generated text stays the same whatever directory the
// declaration was read from.
std::string declarationFileName(const TableDecl& table)
{
    return std::filesystem::path(table.where.file).filename().string();
}

// Gives the position among all declared fields, with gaps and blobs counted, as in the generated
// field list. The comparison is exact, which works because checking has already respelled key
// fields as they are declared.
int fieldIndexOf(const TableDecl& table, const std::string& name)
{
    for (std::size_t i = 0; i < table.fields.size(); ++i)
        if (table.fields[i].name == name)
            return static_cast<int>(i);
    return -1; // the checker has refused such a key
}

void writeGeneratedNote(std::ostringstream& out, const TableDecl& table)
{
    out << "// Generated from " << declarationFileName(table)
        << " by corlane_tablegen: change the declaration, not this file.\n";
}

void writeHeaderTop(std::ostringstream& out, const TableDecl& table)
{
    out << "#pragma once\n";
    writeGeneratedNote(out, table);
    out << "\n";
}

// A table's source up to the body of def(), and its end after the lambda that fills the TableDef.
void writeDefinitionTop(std::ostringstream& out, const TableDecl& table, const char* includes)
{
    // The function body is left open here. The caller must next write the start of the static
    // table and its lambda, fill a local named t, and then call writeDefinitionEnd().
    writeGeneratedNote(out, table);
    out << "#include \"cordata/tables/" << table.name << ".h\"\n\n"
        << includes
        << "namespace corlane::data {\n\n"
        << "const TableDef& " << table.name << "::def()\n{\n";
}

void writeDefinitionEnd(std::ostringstream& out)
{
    // The lambda is closed and called at once, so the description is built on the first call of
    // def() and each later call answers the same object.
    out << "        return t;\n"
        << "    }();\n"
        << "    return table;\n"
        << "}\n\n"
        << "} // namespace corlane::data\n";
}

// Writes one constant for each key. With an empty `from` the value is the key's position, so the
// second key gets 1; otherwise it refers to the constant of the same name in the struct `from`,
// which keeps an alias's indexes tied to those of its table.
void writeKeyIndexes(std::ostringstream& out, const TableDecl& table, const std::string& from)
{
    out << "    // Key indexes into def().keys, in declaration order.\n";
    for (std::size_t i = 0; i < table.keys.size(); ++i) {
        out << "    static constexpr int " << table.keys[i].name << " = ";
        if (from.empty())
            out << i;
        else
            out << from << "::" << table.keys[i].name;
        out << ";\n";
    }
}

// The alias shares the Record type and field indexes of its table, so code written for one record
// layout fits both, while its own struct gives it a separate name and def().
std::string aliasHeader(const TableDecl& alias)
{
    std::ostringstream out;
    writeHeaderTop(out, alias);
    out << "#include \"cordata/tables/" << alias.aliasOf << ".h\"\n\n"
        << "namespace corlane::data {\n\n"
        << "// A second record buffer over the rows of " << alias.aliasOf << ".\n"
        << "struct " << alias.name << " {\n"
        << "    static constexpr std::string_view Name = " << cppLiteral(alias.name) << ";\n"
        << "    using Record = " << alias.aliasOf << "::Record;\n"
        << "    static const TableDef& def();\n";
    writeKeyIndexes(out, alias, alias.aliasOf);
    out << "    using F = " << alias.aliasOf << "::F;\n"
        << "};\n\n"
        << "} // namespace corlane::data\n";
    return out.str();
}

std::string aliasSource(const TableDecl& alias)
{
    // The alias copies the finished description of its table and replaces only the names, so
    // fields, keys, store and record functions carry over. Fetching it through def() builds the
    // table's description first if need be, whatever order the source files are initialised in.
    std::ostringstream out;
    writeDefinitionTop(out, alias, "");
    out << "    // The aliased table's description under the alias's own names.\n"
        << "    static const TableDef table = [] {\n"
        << "        TableDef t = " << alias.aliasOf << "::def();\n"
        << "        t.name = " << cppLiteral(alias.name) << ";\n"
        << "        t.prefix = " << cppLiteral(alias.prefix) << ";\n"
        << "        t.messageName = " << cppLiteral(alias.messageName) << ";\n"
        << "        t.aliasOf = " << cppLiteral(alias.aliasOf) << ";\n";
    writeDefinitionEnd(out);
    return out.str();
}

void writeFieldDef(std::ostringstream& out, const FieldDecl& field)
{
    const bool gap = field.kind == FieldKind::Gap;
    // Designated initialisers must follow the order in which the struct declares its members, so
    // the order of these pieces, and of the optional ones added further down, cannot be changed
    // freely.
    out << "            {.name = " << cppLiteral(field.name)
        << ", .type = FieldType::" << spellingOf(field.kind).enumerator
        << ", .width = " << field.width << ", .digits = " << field.digits
        << ", .places = " << field.places << ", .dim = " << field.dim
        << ", .offset = " << field.offset << ", .size = " << field.size
        << ", .gap = " << (gap ? "true" : "false") << ",\n             .member = ";
    // A gap keeps its entry, so that later indexes stay right, but has no member whose address
    // could be given.
    if (gap) {
        out << "nullptr},\n";
        return;
    }
    // An array element is reached through at(), so an index outside the dimension throws instead
    // of giving an address beyond the array.
    const std::string element =
        field.dim == 1 ? "r->" + field.name : "r->" + field.name + ".at(static_cast<std::size_t>(i))";
    // A String field answers its FixedText, so the storage handles every width alike.
    const std::string address = field.kind == FieldKind::String
                                    ? "static_cast<::corlane::FixedText*>(&" + element + ")"
                                    : "&" + element;
    // For a field that is no array the index parameter is left unnamed, since the lambda does not
    // use it. The address travels as void*, so whoever reads it must cast to the very type that
    // was taken here.
    out << "[](void* record, int" << (field.dim == 1 ? "" : " i") << ") -> void* { auto* r = "
        << "static_cast<Record*>(record); return " << address << "; }";
    // The remaining settings are written only when they are set; otherwise the defaults of the
    // field description stand.
    if (field.upgradeValue != 0)
        out << ", .upgradeValue = " << field.upgradeValue;
    if (!field.formerName.empty())
        out << ", .formerName = \"" << field.formerName << "\"";
    if (field.additive)
        out << ", .additive = true";
    out << "},\n";
}

// What CLEAR does to one element of a field, spelled `element`: a number 0, a decimal zero of
// no places, no bytes, and a text that is not blank made blank (a blank one is left alone).
std::string clearedElement(const FieldDecl& field, const std::string& element)
{
    switch (field.kind) {
    case FieldKind::String: return "if (!" + element + ".empty()) " + element + " = ::std::string_view();";
    case FieldKind::Blob: return element + ".clear();";
    case FieldKind::Decimal: return element + " = ::corlane::Decimal();";
    // Integers, reals, dates and times all take a plain 0. A gap must not come this far, as it has
    // no member to assign; writeClearRecord() skips it.
    default: return element + " = 0;";
    }
}

// CLEAR of a record: each member set in place to what a new record holds. Assigning a new record
// built every text of it and copied each one over, many times the work for a wide record.
void writeClearRecord(std::ostringstream& out, const TableDecl& table)
{
    out << "        t.clearRecord = [](void* record) {\n"
        << "            auto& r = *static_cast<Record*>(record);\n";
    for (const FieldDecl& field : table.fields) {
        if (field.kind == FieldKind::Gap)
            continue;
        out << "            ";
        // An array is cleared by a loop over references, so the same statement serves each
        // element. For an array of strings the loop body is the whole "if not empty" statement.
        if (field.dim == 1)
            out << clearedElement(field, "r." + field.name);
        else
            out << "for (auto& element : r." << field.name << ") " << clearedElement(field, "element");
        out << "\n";
    }
    out << "        };\n";
}

} // namespace

// The record struct, the key indexes and the field indexes come from one declaration. An alias
// must already carry its table's keys here, as its key constants are written from them.
std::string tableHeader(const TableDecl& table)
{
    if (table.isAlias())
        return aliasHeader(table);
    std::ostringstream out;
    writeHeaderTop(out, table);
    out << "#include \"cordata/Dictionary.h\"\n"
        << "#include \"runtime/Dates.h\"\n"
        << "#include \"runtime/Decimal.h\"\n"
        << "#include \"runtime/FixedText.h\"\n\n"
        << "#include <array>\n#include <cstdint>\n#include <string_view>\n\n"
        << "namespace corlane::data {\n\n"
        << "struct " << table.name << " {\n"
        << "    static constexpr std::string_view Name = " << cppLiteral(table.name) << ";\n"
        << "    struct Record {\n";
    for (const FieldDecl& field : table.fields) {
        // The bytes of a gap count in the stored layout but take no room in the C++ struct.
        if (field.kind == FieldKind::Gap)
            continue;
        out << "        ";
        const std::string type = memberType(field);
        // Plain numbers would otherwise start with no defined value. Arrays get "{}", which sets
        // their elements to zero or to their default state.
        if (field.dim == 1)
            out << type << " " << field.name << (isNumberKind(field.kind) ? " = 0;" : ";");
        else
            out << "::std::array<" << type << ", " << field.dim << "> " << field.name << "{};";
        out << " // " << declaredType(field) << "\n";
    }
    out << "    };\n"
        << "    static const TableDef& def();\n";
    writeKeyIndexes(out, table, {});
    out << "    // Field indexes into def().fields; gaps have an index but no member.\n"
        << "    struct F {\n";
    // The number is the position in the full field list, gaps included. With the fields A, a gap
    // and B, the constants are A = 0 and B = 2, which match the entries tableSource() writes.
    for (std::size_t i = 0; i < table.fields.size(); ++i)
        if (table.fields[i].kind != FieldKind::Gap)
            out << "        static constexpr int " << table.fields[i].name << " = " << i << ";\n";
    out << "    };\n"
        << "};\n\n"
        << "} // namespace corlane::data\n";
    return out.str();
}

std::string tableSource(const TableDecl& table)
{
    if (table.isAlias())
        return aliasSource(table);
    std::ostringstream out;
    writeDefinitionTop(out, table, "#include <cstddef>\n\n");
    out << "    static const TableDef table = [] {\n"
        << "        TableDef t;\n"
        << "        t.name = " << cppLiteral(table.name) << ";\n"
        << "        t.prefix = " << cppLiteral(table.prefix) << ";\n"
        << "        t.messageName = " << cppLiteral(table.messageName) << ";\n"
        << "        t.fileName = " << cppLiteral(table.fileName) << ";\n"
        << "        t.store = Store::" << storeName(table.store) << ";\n"
        << "        t.fields = {\n";
    // Gaps are written too, unlike in the record struct, because the field indexes and key
    // components count them.
    for (const FieldDecl& field : table.fields)
        writeFieldDef(out, field);
    out << "        };\n        t.keys = {\n";
    // Stays -1 when no key is auto-increment. Checking allows at most one such key, so the loop
    // has no second one to choose from.
    int autoIncKey = -1;
    for (std::size_t k = 0; k < table.keys.size(); ++k) {
        const KeyDecl& key = table.keys[k];
        if (key.autoInc)
            autoIncKey = static_cast<int>(k);
        out << "            {.name = " << cppLiteral(key.name)
            << ", .unique = " << (key.unique ? "true" : "false")
            << ", .caseInsensitive = " << (key.noCase ? "true" : "false")
            << ", .primary = " << (key.primary ? "true" : "false") << ", .components = {";
        // Each component is a pair of field index and descending flag. A key on field 3 ascending
        // and field 5 descending is written as {3, false}, {5, true}.
        for (std::size_t p = 0; p < key.parts.size(); ++p)
            out << (p == 0 ? "" : ", ") << "{" << fieldIndexOf(table, key.parts[p].field) << ", "
                << (key.parts[p].descending ? "true" : "false") << "}";
        out << "}},\n";
    }
    out << "        };\n        t.relations = {\n";
    // Relations refer to the child table and both keys by name, so this source needs no header of
    // the child table, and two tables may relate to each other without including one another.
    for (const RelationDecl& relation : table.relations)
        out << "            {.childTable = " << cppLiteral(relation.childTable)
            << ", .parentKey = " << cppLiteral(relation.parentKey)
            << ", .childKey = " << cppLiteral(relation.childKey)
            << ", .onDelete = RelationRule::" << ruleName(relation.onDelete)
            << ", .onUpdate = RelationRule::" << ruleName(relation.onUpdate) << "},\n";
    // The two sizes differ in meaning: recordSize counts the bytes of the declared layout with its
    // gaps, while recordBytes is the size of the C++ struct. Records are handled as void*, so
    // creating, deleting and clearing must all go through functions that know the same Record
    // type.
    out << "        };\n"
        << "        t.autoIncKey = " << autoIncKey << ";\n"
        << "        t.recordSize = " << table.recordSize << ";\n"
        << "        t.keepTrailingBlanks = " << (table.clipOff ? "true" : "false") << ";\n"
        << "        t.recordBytes = sizeof(Record);\n"
        << "        t.newRecord = []() -> void* { return new Record(); };\n"
        << "        t.deleteRecord = [](void* record) { delete static_cast<Record*>(record); };\n";
    writeClearRecord(out, table);
    // This comes after the field list is filled and while t can still be changed; the table it is
    // returned into is const.
    out << "        t.indexFieldNames();\n";
    writeDefinitionEnd(out);
    return out.str();
}

// The text does not depend on the declared tables, so adding a table changes only the matching
// source file.
std::string allTablesHeader()
{
    return "#pragma once\n"
           "// Generated by corlane_tablegen: every declared table and alias.\n"
           "#include \"cordata/Dictionary.h\"\n\n"
           "#include <string_view>\n#include <vector>\n\n"
           "namespace corlane::data {\n\n"
           "// Every table and alias, in name order; an alias reads the rows of its storedName().\n"
           "const std::vector<const TableDef*>& allTables();\n"
           "// The table or alias of that name, compared ignoring case; nullptr when none is.\n"
           "const TableDef* findTable(std::string_view name);\n\n"
           "} // namespace corlane::data\n";
}

// The list keeps the order of `tables`. The generated header promises name order, so the caller
// must pass them sorted by name.
std::string allTablesSource(const std::vector<TableDecl>& tables)
{
    std::ostringstream out;
    out << "// Generated by corlane_tablegen: every declared table and alias.\n"
        << "#include \"cordata/tables/AllTables.h\"\n\n";
    for (const TableDecl& table : tables)
        out << "#include \"cordata/tables/" << table.name << ".h\"\n";
    out << "\n#include <algorithm>\n\n"
        << "namespace corlane::data {\n\n"
        << "const std::vector<const TableDef*>& allTables()\n{\n"
        << "    static const std::vector<const TableDef*> tables = {\n";
    // The addresses are those of the static objects inside each def(), so they stay valid and stay
    // the same while the program runs.
    for (const TableDecl& table : tables)
        out << "        &" << table.name << "::def(),\n";
    // The generated lookup compares sizes first, since std::equal with three iterators needs a
    // second range at least as long as the first. Only a to z are folded, so "customer" finds
    // Customer, while letters outside ASCII must match exactly.
    out << "    };\n"
        << "    return tables;\n"
        << "}\n\n"
        << "const TableDef* findTable(std::string_view name)\n{\n"
        << "    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };\n"
        << "    for (const TableDef* table : allTables())\n"
        << "        if (table->name.size() == name.size() &&\n"
        << "            std::equal(name.begin(), name.end(), table->name.begin(),\n"
        << "                       [&](char a, char b) { return upper(a) == upper(b); }))\n"
        << "            return table;\n"
        << "    return nullptr;\n"
        << "}\n\n"
        << "} // namespace corlane::data\n";
    return out.str();
}

} // namespace corlane::tablegen
