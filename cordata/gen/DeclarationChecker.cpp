/*
 * Checks the parsed tables and completes them in place, so that code generation can rely on them.
 * The work runs in passes over the whole list: each real table is laid out and checked by itself,
 * then relations are matched between tables, then aliases copy what their tables hold, and last
 * the names are compared across tables. Faults go to the diagnostics and checking continues, so
 * one run can report several. Names are looked up ignoring case and, once found, key fields,
 * relations and alias targets are respelled as declared, which later exact comparisons depend on.
 * The list must not grow or shrink meanwhile, because pointers into it are held.
 */
#include "cordata/gen/DeclarationChecker.h"

#include "cordata/gen/Identifiers.h"

#include <algorithm>
#include <filesystem>
#include <string>

namespace corlane::tablegen {
namespace {

// Gives the word used in messages; the question mark stands for a value outside the enumeration.
std::string kindName(const FieldDecl& field)
{
    switch (field.kind) {
    case FieldKind::Byte: return "byte";
    case FieldKind::Short: return "short";
    case FieldKind::UShort: return "ushort";
    case FieldKind::Long: return "long";
    case FieldKind::ULong: return "ulong";
    case FieldKind::Real: return "real";
    case FieldKind::Decimal: return "decimal";
    case FieldKind::String: return "string";
    case FieldKind::Date: return "date";
    case FieldKind::Time: return "time";
    case FieldKind::Blob: return "blob";
    case FieldKind::Gap: return "gap";
    }
    return "?";
}

// Answers the first match, or null. Gaps can be found too, by the name layout gives them, so a
// caller that wants a real field must check the kind.
const FieldDecl* findFieldDecl(const TableDecl& table, const std::string& name)
{
    for (const FieldDecl& field : table.fields)
        if (sameNameIgnoringCase(field.name, name))
            return &field;
    return nullptr;
}

// The pointer leads into the table's own key list and is null when no key has that name.
const KeyDecl* findKeyDecl(const TableDecl& table, const std::string& name)
{
    for (const KeyDecl& key : table.keys)
        if (sameNameIgnoringCase(key.name, name))
            return &key;
    return nullptr;
}

// The list may hold aliases as well as tables, so the caller must test which one it got. An alias
// may still lack fields and keys at that point.
TableDecl* findTableDecl(std::vector<TableDecl>& tables, const std::string& name)
{
    for (TableDecl& table : tables)
        if (sameNameIgnoringCase(table.name, name))
            return &table;
    return nullptr;
}

// Offsets follow from the sizes; a stated offset or record size must agree with them. After a
// disagreement the layout goes on from the stated offset, so that one fault gives one message.
void layOutTable(TableDecl& table, Diagnostics& diagnostics)
{
    // `end` is the offset just past the last field laid out, so it is both the next field's offset
    // and, after the loop, the record size.
    int end = 0;
    for (FieldDecl& field : table.fields) {
        // A blob gets -1 as its offset and does not move `end`, so the field after it starts where
        // the field before it stopped.
        if (field.kind == FieldKind::Blob) {
            field.offset = -1;
            field.size = 0;
            continue;
        }
        // The size covers the whole array: elements of 4 bytes with a dimension of 3 take 12.
        field.size = elementSize(field) * field.dim;
        field.offset = end;
        // A negative stated offset means that none was given. If the fields so far end at 6 and
        // the next one is stated at 8, the error names both numbers and the field is placed at 8;
        // with a size of 4 it moves the end to 12.
        if (field.statedOffset >= 0 && field.statedOffset != end) {
            const std::string what =
                field.kind == FieldKind::Gap ? std::string("the gap") : "field " + field.name;
            diagnostics.error(field.where, what + " is stated at @" +
                                               std::to_string(field.statedOffset) +
                                               " but the fields before it end at " +
                                               std::to_string(end));
            field.offset = field.statedOffset;
        }
        // A gap is named after its final offset, such as Gap8. This must happen before
        // checkFieldNames(), which compares gap names with those of the declared fields.
        if (field.kind == FieldKind::Gap)
            field.name = "Gap" + std::to_string(field.offset);
        end = field.offset + field.size;
    }
    table.recordSize = end;
    // As with offsets, a negative stated size means none was given. The computed size is kept even
    // when the two disagree.
    if (table.statedSize >= 0 && table.statedSize != end)
        diagnostics.error(table.where, "table " + table.name + " is stated to take " +
                                           std::to_string(table.statedSize) +
                                           " bytes but its fields take " + std::to_string(end));
}

void checkFieldNames(const TableDecl& table, Diagnostics& diagnostics)
{
    for (std::size_t i = 0; i < table.fields.size(); ++i) {
        const FieldDecl& field = table.fields[i];
        // The record struct and the struct of field indexes cannot hold members of their own name.
        if (field.name == "Record" || field.name == "F")
            diagnostics.error(field.where, "a field cannot be named " + field.name);
        // Each field is compared only with those before it, so a pair is reported once, at the
        // later field, with the line of the earlier one.
        for (std::size_t j = 0; j < i; ++j)
            if (sameNameIgnoringCase(table.fields[j].name, field.name))
                diagnostics.error(field.where, "field " + field.name + " is declared twice (also at line " +
                                                   std::to_string(table.fields[j].where.line) + ")");
    }
}

// Key fields are matched ignoring case and then spelled as their fields are declared.
void checkKeyParts(const TableDecl& table, KeyDecl& key, Diagnostics& diagnostics)
{
    for (std::size_t i = 0; i < key.parts.size(); ++i) {
        KeyPartDecl& part = key.parts[i];
        const FieldDecl* field = findFieldDecl(table, part.field);
        const std::string lead = "key " + key.name + " names ";
        // Gaps are refused like unknown names, since their names come from the layout and not from
        // the declaration. The other checks need a real field, so this part is skipped.
        if (field == nullptr || field->kind == FieldKind::Gap) {
            diagnostics.error(key.where, lead + "the field " + part.field + ", which table " +
                                             table.name + " does not declare");
            continue;
        }
        // The respelling matters to code generation, which finds key fields by exact comparison.
        part.field = field->name;
        if (field->kind == FieldKind::Blob)
            diagnostics.error(key.where, lead + "the BLOB " + field->name + ", which cannot be keyed");
        // A key component stands for a single value, and it carries no element index that could
        // pick one out of an array.
        if (field->dim != 1)
            diagnostics.error(key.where, lead + "the array " + field->name + ", which cannot be keyed");
        for (std::size_t j = 0; j < i; ++j)
            if (sameNameIgnoringCase(key.parts[j].field, part.field))
                diagnostics.error(key.where, lead + "the field " + part.field + " twice");
    }
    // Only the last component is tested, so the ones before it may be of other kinds. A last field
    // that is unknown or a gap was reported in the loop above and gets no second message.
    if (key.autoInc) {
        const FieldDecl* last = findFieldDecl(table, key.parts.back().field);
        if (last != nullptr && last->kind != FieldKind::Gap && !isIntegerKind(last->kind))
            diagnostics.error(key.where, "the auto-increment key " + key.name +
                                             " must end with an integer field; " + last->name +
                                             " is " + kindName(*last));
    }
}

void checkKeys(TableDecl& table, Diagnostics& diagnostics)
{
    // Both pointers keep the first key of their sort, so a third one is also reported against the
    // first and not against the second.
    const KeyDecl* autoIncKey = nullptr;
    const KeyDecl* primaryKey = nullptr;
    for (std::size_t i = 0; i < table.keys.size(); ++i) {
        KeyDecl& key = table.keys[i];
        // Key indexes are members of the table's struct beside these names.
        if (key.name == "Record" || key.name == "F" || key.name == "Name" || key.name == "def" ||
            key.name == table.name)
            diagnostics.error(key.where, "a key cannot be named " + key.name);
        for (std::size_t j = 0; j < i; ++j)
            if (sameNameIgnoringCase(table.keys[j].name, key.name))
                diagnostics.error(key.where, "key " + key.name + " is declared twice (also at line " +
                                                 std::to_string(table.keys[j].where.line) + ")");
        // A key that is both auto-increment and primary gets one message, worded for the
        // auto-increment case.
        if ((key.autoInc || key.primary) && !key.unique)
            diagnostics.error(key.where, std::string(key.autoInc ? "an auto-increment" : "a primary") +
                                             " key must be unique: add 'unique' to key " + key.name);
        if (key.autoInc && autoIncKey != nullptr)
            diagnostics.error(key.where, "table " + table.name + " has a second auto-increment key (" +
                                             autoIncKey->name + " is the first)");
        if (key.primary && primaryKey != nullptr)
            diagnostics.error(key.where, "table " + table.name + " has a second primary key (" +
                                             primaryKey->name + " is the first)");
        if (key.autoInc && autoIncKey == nullptr)
            autoIncKey = &key;
        if (key.primary && primaryKey == nullptr)
            primaryKey = &key;
        // Runs for each key even after an error above, so faults in its fields show up in the same
        // run.
        checkKeyParts(table, key, diagnostics);
    }
}

// A text table is a text file of lines: one string field, no keys, no relations.
void checkStoreRules(const TableDecl& table, Diagnostics& diagnostics)
{
    // Tables of other stores have just one rule here, and the rest of the function applies to text
    // tables alone.
    if (table.store != StoreKind::Text) {
        if (table.clipOff)
            diagnostics.error(table.where, "'clip off' applies to text tables only");
        return;
    }
    // The count is tested first, so front() is reached only when there is exactly one field. A gap
    // or a blob counts as a field too, so neither can stand beside the string.
    if (table.fields.size() != 1 || table.fields.front().kind != FieldKind::String ||
        table.fields.front().dim != 1)
        diagnostics.error(table.where, "text table " + table.name + " must have exactly one string field");
    if (!table.keys.empty())
        diagnostics.error(table.keys.front().where, "a text table has no keys");
    if (!table.relations.empty())
        diagnostics.error(table.relations.front().where, "a text table has no relations");
}

// Works only on tables that are not aliases. `parent` is itself an element of `tables`, so a table
// may be related to itself.
void checkRelations(TableDecl& parent, std::vector<TableDecl>& tables, Diagnostics& diagnostics)
{
    for (RelationDecl& relation : parent.relations) {
        const KeyDecl* parentKey = findKeyDecl(parent, relation.parentKey);
        // The loop goes on to the child table before giving up, so that a wrong parent key and a
        // wrong child key are both reported at once.
        if (parentKey == nullptr)
            diagnostics.error(relation.where, "relation to " + relation.childTable + " names the key " +
                                                  relation.parentKey + ", which table " + parent.name +
                                                  " does not declare");
        TableDecl* child = findTableDecl(tables, relation.childTable);
        // The relation keeps the name it was declared with, even that of an alias; only the
        // spelling is made to match.
        if (child != nullptr)
            relation.childTable = child->name;
        // Aliases are completed after this pass and hold no copied keys yet, so the child key must
        // be looked up in the table the alias names. If that table is not declared either, the
        // search gives null and is reported as an undeclared child.
        if (child != nullptr && child->isAlias())
            child = findTableDecl(tables, child->aliasOf);
        if (child == nullptr) {
            diagnostics.error(relation.where, "relation to the undeclared table " + relation.childTable);
            continue;
        }
        const KeyDecl* childKey = findKeyDecl(*child, relation.childKey);
        if (childKey == nullptr) {
            diagnostics.error(relation.where, "relation to " + relation.childTable + " names the key " +
                                                  relation.childKey + ", which table " + child->name +
                                                  " does not declare");
            continue;
        }
        relation.childKey = childKey->name;
        if (parentKey == nullptr)
            continue;
        relation.parentKey = parentKey->name;
        // The child key may have more fields than the parent key but not fewer, because the
        // parent's components are matched one by one with the leading components of the child key.
        // A parent key of two fields can link to the first two of a three-field child key.
        if (childKey->parts.size() < parentKey->parts.size()) {
            diagnostics.error(relation.where, "child key " + childKey->name + " has fewer fields than parent key " +
                                                  parentKey->name);
            continue;
        }
        for (std::size_t i = 0; i < parentKey->parts.size(); ++i) {
            const FieldDecl* parentField = findFieldDecl(parent, parentKey->parts[i].field);
            const FieldDecl* childField = findFieldDecl(*child, childKey->parts[i].field);
            // Only the kinds must agree, so a short linked to a long is an error, while strings of
            // different widths pass. A field that was not found has been reported with its key.
            if (parentField != nullptr && childField != nullptr && parentField->kind != childField->kind)
                diagnostics.error(relation.where, "relation to " + relation.childTable + " links " +
                                                      parentField->name + " (" + kindName(*parentField) +
                                                      ") with " + childField->name + " (" +
                                                      kindName(*childField) + ")");
        }
    }
}

void completeAlias(TableDecl& alias, std::vector<TableDecl>& tables, Diagnostics& diagnostics)
{
    // The table it names must already be laid out, checked and have its relations respelled,
    // because the alias takes copies and later changes to the table would not reach it.
    const TableDecl* target = findTableDecl(tables, alias.aliasOf);
    if (target == nullptr) {
        diagnostics.error(alias.where, "alias " + alias.name + " names the undeclared table " + alias.aliasOf);
        return;
    }
    // Aliases cannot be chained: the other alias might not be completed yet, and what is copied
    // would then depend on the order of the list.
    if (target->isAlias()) {
        diagnostics.error(alias.where, "alias " + alias.name + " names another alias, " + target->name);
        return;
    }
    if (alias.prefix.empty())
        diagnostics.error(alias.where, "alias " + alias.name + " needs a prefix of its own");
    // The alias keeps its own name, prefix and message name. The target's spelling replaces the
    // declared one because it is written into generated code and include paths, where case counts.
    alias.aliasOf = target->name;
    alias.fileName = target->fileName;
    alias.store = target->store;
    alias.clipOff = target->clipOff;
    alias.recordSize = target->recordSize;
    alias.fields = target->fields;
    alias.keys = target->keys;
    alias.relations = target->relations;
}

void checkNamesAcrossTables(const std::vector<TableDecl>& tables, Diagnostics& diagnostics)
{
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const TableDecl& table = tables[i];
        // The generated header is NAME.h, so the file and the table carry the same name.
        const std::string stem = std::filesystem::path(table.where.file).stem().string();
        // This comparison heeds case, unlike the others here: a file customer.xyz that declares
        // Customer is reported.
        if (stem != table.name)
            diagnostics.error(table.where, "the file declares " + table.name + " but is named " +
                                               std::filesystem::path(table.where.file).filename().string());
        // The generated list of all tables has the header AllTables.h, and a table of that name
        // would claim the same file. Case is ignored because some file systems do not tell the two
        // apart.
        if (sameNameIgnoringCase(table.name, "AllTables"))
            diagnostics.error(table.where, "a table cannot be named " + table.name);
        for (std::size_t j = 0; j < i; ++j) {
            if (sameNameIgnoringCase(tables[j].name, table.name))
                diagnostics.error(table.where, "table " + table.name + " is also declared in " +
                                                   tables[j].where.file);
            // Tables without a prefix are left out, so several of them may stand side by side.
            // Aliases take part like tables, so an alias cannot share the prefix of its own table.
            if (!table.prefix.empty() && sameNameIgnoringCase(tables[j].prefix, table.prefix))
                diagnostics.error(table.where, "prefix " + table.prefix + " is also the prefix of " +
                                                   tables[j].name);
        }
    }
}

} // namespace

void checkDeclarations(std::vector<TableDecl>& tables, Diagnostics& diagnostics)
{
    // Aliases are passed over here because they have no fields or keys of their own to check yet;
    // what they later copy has been checked once in their table.
    for (TableDecl& table : tables) {
        if (table.isAlias())
            continue;
        layOutTable(table, diagnostics);
        checkFieldNames(table, diagnostics);
        checkKeys(table, diagnostics);
        checkStoreRules(table, diagnostics);
    }
    // Needs the first pass finished for all tables, since a relation may name a child that stands
    // later in the list and compares key fields already respelled.
    for (TableDecl& table : tables)
        if (!table.isAlias())
            checkRelations(table, tables, diagnostics);
    // Comes after the relations so that each alias copies them with their final spelling.
    for (TableDecl& table : tables)
        if (table.isAlias())
            completeAlias(table, tables, diagnostics);
    checkNamesAcrossTables(tables, diagnostics);
}

} // namespace corlane::tablegen
