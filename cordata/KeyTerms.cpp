/*
 * Turns a key's components into the column expressions that its index and ordered reads use, and
 * binds values to match them. keyTermsOf() sets each term's `upper` flag and bindTerm() goes by
 * that flag, so a value is folded exactly where the compared column holds folded text.
 */
#include "cordata/KeyTerms.h"


namespace corlane::data {

// On refusal `terms` keeps the components before the refused one, so it is of use only after true;
// errorText is written only on failure.
bool keyTermsOf(const TableDef& table, const ColumnLayout& layout, int key,
                std::vector<KeyTerm>& terms, std::string& errorText)
{
    terms.clear();
    if (key < 0 || key >= static_cast<int>(table.keys.size())) {
        errorText = "Table " + std::string(table.name) + " has no key " + std::to_string(key);
        return false;
    }
    const KeyDef& keyDef = table.keys[static_cast<std::size_t>(key)];
    for (const KeyComponent& component : keyDef.components) {
        const auto refuse = [&](const std::string& why) {
            errorText = "Table " + std::string(table.name) + ", key " + std::string(keyDef.name)
                        + ": " + why;
            return false;
        };
        if (component.field < 0 || component.field >= static_cast<int>(table.fields.size()))
            return refuse("a component names no field");
        const FieldDef& field = table.fields[static_cast<std::size_t>(component.field)];
        if (field.gap || field.dim > 1)
            return refuse("field " + std::string(field.name) + " is a gap or an array");
        const Storage storage = storageOf(field);
        if (storage == Storage::Bytes || storage == Storage::TextDecimal)
            return refuse("field " + std::string(field.name)
                          + " is a BLOB or a decimal of more than 18 digits");
        KeyTerm term;
        term.column = layout.firstColumn[static_cast<std::size_t>(component.field)];
        term.descending = component.descending;
        // A number in a case-insensitive key keeps its own column: of a text Name and an integer
        // Age, only Name is read as Name$upper.
        term.upper = keyDef.caseInsensitive && storage == Storage::Text;
        const std::string& column = layout.columns[static_cast<std::size_t>(term.column)].name;
        term.expression = quoted(term.upper ? foldedColumnName(column) : column);
        terms.push_back(std::move(term));
    }
    return true;
}

void bindTerm(SqlStatement& statement, int parameter, const KeyTerm& term, const Column& column,
              const Cell& cell)
{
    if (!term.upper) {
        bindCell(statement, parameter, column, cell);
        return;
    }
    // The folded text is a temporary that dies with this line, so the statement needs a copy.
    statement.bindTextCopy(parameter, foldedText(cell.text));
}

void bindTerm(SqlStatement& statement, int parameter, const KeyTerm& term, const Column& column,
              const Cell& cell, std::string& held)
{
    if (!term.upper) {
        bindCell(statement, parameter, column, cell);
        return;
    }
    // Each call overwrites `held`, so two upper terms bound to one statement need a string each.
    held = foldedText(cell.text);
    statement.bindText(parameter, held);
}

} // namespace corlane::data
