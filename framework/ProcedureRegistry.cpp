/*
 * Keeps procedures in a map under their upper-cased names, sorts them into families by name prefix
 * and runs them by name. One fixed table supplies the prefixes, the menu titles and the menu
 * order. Adding works out the family once and stores it with the entry; lookups build their key
 * the same way, so names match in any case.
 */
#include "framework/ProcedureRegistry.h"

#include "runtime/Strings.h"

#include <array>
#include <stdexcept>

namespace corlane::fw {

namespace {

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

// Falls back to the last row for a family without one, so Other must stay last in the table.
const FamilyRow& rowOf(ProcedureFamily family)
{
    for (const FamilyRow& row : familyRows)
        if (row.family == family)
            return row;
    return familyRows.back();
}

// The map is ordered by its upper-case keys, which gives the name order. A null `only` takes every
// entry. The pointers lead into the map, whose nodes do not move when others are added.
std::vector<const ProcedureEntry*> inNameOrder(const std::map<std::string, ProcedureEntry, std::less<>>& entries,
                                               const ProcedureFamily* only)
{
    std::vector<const ProcedureEntry*> found;
    for (const auto& [key, entry] : entries)
        if (only == nullptr || entry.family == *only)
            found.push_back(&entry);
    return found;
}

} // namespace

const std::vector<ProcedureFamily>& procedureFamilies()
{
    // Built from the table at the first call and then kept, so callers may hold on to the
    // reference.
    static const std::vector<ProcedureFamily> families = [] {
        std::vector<ProcedureFamily> all;
        for (const FamilyRow& row : familyRows)
            all.push_back(row.family);
        return all;
    }();
    return families;
}

ProcedureFamily procedureFamily(std::string_view name)
{
    const std::string key = upper(name);
    // The letters alone decide: "UpdateLimList" becomes "UPDATELIMLIST" and is an Update, but
    // "OverrideRates" also begins with "OV" and counts as an Overview. The blank prefix is skipped
    // because every name begins with it.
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
    // The checks all come before the insert, so a refused registration leaves the map as it was.
    if (clip(name).empty())
        throw std::logic_error("a procedure must have a name");
    if (!procedure)
        throw std::logic_error("the procedure " + name + " has nothing to run");
    std::string key = upper(name);
    // Names that differ only in case share a key and count as the same procedure.
    if (entries_.contains(key))
        throw std::logic_error("the procedure " + name + " is registered twice");
    // Must come before the next line, which moves the name away.
    const ProcedureFamily family = procedureFamily(name);
    entries_.emplace(std::move(key), ProcedureEntry{std::move(name), std::move(title), family, std::move(procedure)});
}

const ProcedureEntry* ProcedureRegistry::find(std::string_view name) const
{
    const auto found = entries_.find(upper(name));
    return found == entries_.end() ? nullptr : &found->second;
}

// False means only that the name is unknown. True says that the procedure returned, not how its
// work ended, and an exception from it passes through to the caller.
bool ProcedureRegistry::call(std::string_view name, data::Session& session, WindowEnvironment& environment) const
{
    const ProcedureEntry* entry = find(name);
    if (entry == nullptr)
        return false;
    entry->procedure(session, environment);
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
