/*
 * Keeps procedures under their upper-case names, sorts them into menu families by how the name
 * begins, and runs them with their arguments and results checked. Registration enters through one
 * of the two add() overloads, which refuse an empty callable, and ends in insert(), which sets the
 * family and refuses a name already taken. A call by name goes through find() to the entry, which
 * checks the arguments, runs the callable it was registered with and checks what a procedure with
 * a signature answers. One table decides the prefixes, the titles and the menu order together.
 */
#include "framework/core/ProcedureRegistry.h"

#include "runtime/Strings.h"

#include <array>
#include <optional>
#include <string>
#include <stdexcept>

namespace corlane::fw {

namespace {

// The views refer to string literals, so they stay valid for the whole run and familyTitle() can
// hand one out without a copy.
struct FamilyRow {
    ProcedureFamily family;
    std::string_view prefix; // upper case; blank for Other
    std::string_view title;
};

// In menu order. No prefix begins another, so the first match is the only one.
constexpr std::array<FamilyRow, 15> familyRows{{
    {ProcedureFamily::Print, "PRINT", "&Reports"},
    {ProcedureFamily::Overview, "OV", "&Overviews"},
    {ProcedureFamily::Update, "UPDATE", "&Update Forms"},
    {ProcedureFamily::Browse, "BROWSE", "&Lists"},
    {ProcedureFamily::View, "VIEW", "&Viewers"},
    {ProcedureFamily::Edit, "EDIT", "&Editors"},
    {ProcedureFamily::Insert, "INSERT", "&Wizard Steps"},
    {ProcedureFamily::Posting, "POSTING", "&Posting"},
    {ProcedureFamily::Recalc, "RECALC", "Rec&alculation"},
    {ProcedureFamily::Capitalize, "CAPITALIZE", "&Capitalization"},
    {ProcedureFamily::Import, "IMPORT", "&Import"},
    {ProcedureFamily::Export, "EXPORT", "E&xport"},
    {ProcedureFamily::Backup, "BACKUP", "&Backup"},
    {ProcedureFamily::Fix, "FIX", "Repair&s"},
    {ProcedureFamily::Other, "", "O&ther"},
}};

// A family the table lacks gets the last row, so Other has to stay last: with another row there,
// such a family would be shown under the wrong title.
const FamilyRow& rowOf(ProcedureFamily family)
{
    for (const FamilyRow& row : familyRows)
        if (row.family == family)
            return row;
    return familyRows.back();
}

// A null `only` takes all entries. The map is sorted by upper-case key, so walking it gives the
// name order without a sort. The pointers lead to the map's own nodes, which later insertions do
// not move; they must not outlive the registry.
std::vector<const ProcedureEntry*> inNameOrder(const std::map<std::string, ProcedureEntry, std::less<>>& entries,
                                               const ProcedureFamily* only)
{
    std::vector<const ProcedureEntry*> found;
    for (const auto& [key, entry] : entries)
        if (only == nullptr || entry.family == *only)
            found.push_back(&entry);
    return found;
}

// Runs before the entry is stored, so a refused signature leaves the registry as it was.
void checkSignature(const std::string& name, const ProcedureSignature& signature)
{
    for (const ProcedureParameter& parameter : signature.parameters) {
        if (clip(parameter.name).empty())
            throw std::logic_error("a parameter of the procedure " + name + " has no name");
        if (parameter.type == ValueType::Record && clip(parameter.table).empty())
            throw std::logic_error("the record parameter " + parameter.name + " of " + name + " names no table");
    }
    // A result is declared as a type alone, with no table name beside it such as a record
    // parameter carries.
    if (signature.result == ValueType::Record)
        throw std::logic_error("the procedure " + name + " cannot return a record");
}

// Compares count and type only; width, range, digits and table are not looked at here.
void checkArguments(const ProcedureEntry& entry, const std::vector<ProcedureValue>& arguments)
{
    const std::vector<ProcedureParameter>& parameters = entry.signature.parameters;
    // Has to come before the loop, which indexes both lists by the number of parameters.
    if (arguments.size() != parameters.size())
        throw std::logic_error(entry.name + " takes " + std::to_string(parameters.size()) + " arguments, not " +
                               std::to_string(arguments.size()));
    // empty() is asked before type(), which would throw an error of its own that does not name the
    // argument.
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (arguments[i].empty() || arguments[i].type() != parameters[i].type)
            throw std::logic_error("the argument " + parameters[i].name + " of " + entry.name + " must be " +
                                   std::string(valueTypeName(parameters[i].type)));
}

// Comes after the procedure has run, and nothing here undoes what it did before a wrong result is
// reported.
void checkResult(const ProcedureEntry& entry, const ProcedureValue& result)
{
    const std::optional<ValueType>& declared = entry.signature.result;
    // An empty result is wrong when a type was declared; a filled one is wrong unless its type is
    // the declared one. An optional without a value is unequal to any type, so a text from a
    // procedure that declares no result is refused too.
    if (result.empty() ? declared.has_value() : declared != result.type())
        throw std::logic_error("the procedure " + entry.name + " returned " +
                               (result.empty() ? std::string("nothing") : std::string(valueTypeName(result.type()))) +
                               ", not " + (declared ? std::string(valueTypeName(*declared)) : std::string("nothing")));
}

} // namespace

ProcedureValue ProcedureEntry::call(data::Session& session, WindowEnvironment& environment,
                                    std::vector<ProcedureValue>& arguments) const
{
    checkArguments(*this, arguments);
    // An entry with a plain Procedure has no parameters, so the check above has already refused
    // any argument and none is lost here.
    if (procedure) {
        procedure(session, environment);
        return {};
    }
    ProcedureValue result = withArguments(session, environment, arguments);
    checkResult(*this, result);
    return result;
}

const std::vector<ProcedureFamily>& procedureFamilies()
{
    // Built on the first call and shared afterwards, so the reference stays valid. The order is
    // the table's, not the enum's: Capitalize is the fifth enumerator but comes tenth here.
    static const std::vector<ProcedureFamily> families = [] {
        std::vector<ProcedureFamily> all;
        for (const FamilyRow& row : familyRows)
            all.push_back(row.family);
        return all;
    }();
    return families;
}

// Only the beginning counts: "OVViewAPInv" becomes "OVVIEWAPINV", which starts with OV and so is
// an Overview, although VIEW follows.
ProcedureFamily procedureFamily(std::string_view name)
{
    const std::string key = upper(name);
    // Any text starts with a blank prefix, so the row of Other is skipped and that family is
    // reached only by the return below.
    for (const FamilyRow& row : familyRows)
        if (!row.prefix.empty() && std::string_view(key).starts_with(row.prefix))
            return row.family;
    return ProcedureFamily::Other;
}

std::string_view familyTitle(ProcedureFamily family)
{
    return rowOf(family).title;
}

void ProcedureRegistry::add(std::string name, std::string title, Procedure procedure)
{
    if (!procedure)
        throw std::logic_error("the procedure " + name + " has nothing to run");
    ProcedureEntry entry{std::move(name), std::move(title)};
    entry.procedure = std::move(procedure);
    insert(std::move(entry));
}

void ProcedureRegistry::add(std::string name, std::string title, ProcedureSignature signature,
                            ProcedureWithArguments procedure)
{
    if (!procedure)
        throw std::logic_error("the procedure " + name + " has nothing to run");
    // Reads both the name and the signature, so it has to stay ahead of the moves below.
    checkSignature(name, signature);
    ProcedureEntry entry{std::move(name), std::move(title)};
    entry.signature = std::move(signature);
    entry.withArguments = std::move(procedure);
    insert(std::move(entry));
}

// Both add() overloads end here, so the rules on names hold for either kind of procedure.
void ProcedureRegistry::insert(ProcedureEntry entry)
{
    if (clip(entry.name).empty())
        throw std::logic_error("a procedure must have a name");
    std::string key = upper(entry.name);
    // Looked up first because emplace() would quietly keep the old entry and drop the new one.
    if (entries_.contains(key))
        throw std::logic_error("the procedure " + entry.name + " is registered twice");
    entry.family = procedureFamily(entry.name);
    entries_.emplace(std::move(key), std::move(entry));
}

const ProcedureEntry* ProcedureRegistry::find(std::string_view name) const
{
    const auto found = entries_.find(upper(name));
    return found == entries_.end() ? nullptr : &found->second;
}

bool ProcedureRegistry::call(std::string_view name, data::Session& session, WindowEnvironment& environment) const
{
    const ProcedureEntry* entry = find(name);
    if (entry == nullptr)
        return false;
    // Asks for parameters, not for which callable is set: a procedure registered with a signature
    // that has no parameters still runs from here.
    if (entry->takesArguments())
        throw std::logic_error("the procedure " + entry->name + " needs its arguments");
    // The entry takes its arguments by non-const reference, so even an empty list needs a
    // variable. A result, if there is one, is dropped.
    std::vector<ProcedureValue> none;
    entry->call(session, environment, none);
    return true;
}

std::vector<const ProcedureEntry*> ProcedureRegistry::entries() const
{
    return inNameOrder(entries_, nullptr);
}

std::vector<const ProcedureEntry*> ProcedureRegistry::entries(ProcedureFamily family) const
{
    return inNameOrder(entries_, &family);
}

} // namespace corlane::fw
