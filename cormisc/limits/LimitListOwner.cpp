/*
 * Turns a JOBFIELD name into the owner whose list is edited, picks the matching window icon, and
 * reads or writes table fields by name. The owner's id comes from the table's current record
 * buffer, so the wanted row must be in that buffer before limitListOwner is called.
 */
#include "cormisc/limits/LimitListOwner.h"

#include "cordata/Session.h"
#include "cordata/tables/AllTables.h"
#include "runtime/Strings.h"

#include <stdexcept>

namespace corlane::cormisc {

namespace {

const data::FieldDef& fieldNamed(const data::TableDef& table, std::string_view name)
{
    const int index = table.fieldIndex(name);
    // A missing name throws here, before the negative index could be converted to a huge unsigned
    // one.
    if (index < 0)
        throw std::logic_error(std::string(table.name) + " has no field " + std::string(name));
    return table.fields[static_cast<std::size_t>(index)];
}

} // namespace

bool isLimitListOwner(std::string_view jobField)
{
    return inlist(clip(jobField), {"APLimits", "ARLimits", "GLLimits", "PRLimits", "POLimits", "JCLimits",
                                   "EQLimits", "CRLimits", "CRHeader"}) != 0;
}

LimitListOwner limitListOwner(data::Session& session, std::string_view jobField)
{
    // The name and saved-list flag are filled in first and known last, so an early return still
    // carries the name but has id 0 and known false.
    LimitListOwner owner;
    owner.file = clip(jobField);
    owner.savedList = owner.file == SavedListOwner;
    if (!isLimitListOwner(owner.file))
        return owner;
    const data::TableDef* table = data::findTable(owner.file);
    if (table == nullptr || table->fields.empty())
        return owner;
    data::TableManager& manager = session.manager(*table);
    owner.id = static_cast<std::uint32_t>(data::toWhole(data::readField(table->fields.front(), manager.record())));
    owner.known = true;
    return owner;
}

std::string limitListIcon(std::string_view jobField, std::string_view reportFilter)
{
    const std::string owner = clip(jobField);
    const std::string kind = clip(reportFilter);
    if (owner == "APLimits")
        return "~ap.ico";
    if (owner == "ARLimits")
        return "~ar.ico";
    // The filter kind changes the icon for two owners only: "GLLimits" with "PRDed" gives
    // "~pr.ico", with any other kind "~gl.ico".
    if (owner == "GLLimits")
        return kind == "PRDed" ? "~pr.ico" : "~gl.ico";
    if (owner == "PRLimits")
        return "~pr.ico";
    if (owner == "POLimits")
        return kind == "ItemID" || kind == "LocationID" ? "~in.ico" : "~po.ico";
    if (owner == "JCLimits")
        return "~jc.ico";
    if (owner == "EQLimits")
        return "~eq.ico";
    if (owner == "CRLimits")
        return "~gridmark.ico";
    if (owner == "CRHeader")
        return "~report.ico";
    return {};
}

data::FieldValue namedField(data::TableManager& table, std::string_view field)
{
    return data::readField(fieldNamed(table.def(), field), table.record());
}

void setNamedField(data::TableManager& table, std::string_view field, const data::FieldValue& value)
{
    // Changes the record buffer; storing the row is a separate step for the caller.
    data::writeField(fieldNamed(table.def(), field), table.record(), 0, value);
}

} // namespace corlane::cormisc
