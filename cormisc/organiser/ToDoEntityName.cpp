/*
 * Turns a link's kind and id into a display name. The kind, matched exactly once its trailing
 * blanks are gone, picks the table: customers and vendors go to the shared name functions, while
 * the other kinds are read here through one template that takes the key, a setter for the id and a
 * getter for the name. A failed open or fetch ends in a blank name, not an error.
 */
#include "cormisc/organiser/ToDoEntityName.h"

#include "cordata/Session.h"
#include "cordata/tables/CMMASTER.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/PREMP.h"
#include "cormisc/organiser/ReminderSources.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

using namespace corlane::data;

namespace {

// The record is cleared before the id is set, so the fetch by `key` starts from that id alone and
// not from values left by an earlier read.
template <class T, class SetId, class NameOf>
std::string nameBy(Session& session, int key, SetId setId, NameOf nameOf)
{
    auto& table = session.access<T>();
    if (table.open() != 0)
        return {};
    table.clear();
    setId(table.rec());
    if (table.tryFetch(key) != 0)
        return {};
    return clip(nameOf(table.rec()));
}

} // namespace

std::string toDoEntityName(Session& session, std::string_view entityType, std::int32_t entityId)
{
    const std::string type = clip(entityType);
    if (type == "Contact")
        return nameBy<CMMASTER>(
            session, CMMASTER::KeyRecordID, [&](CMMASTER::Record& r) { r.RecordID = static_cast<std::uint32_t>(entityId); },
            [](const CMMASTER::Record& r) -> std::string_view { return r.Name; });
    if (type == "Customer")
        return customerNameOf(session, entityId);
    if (type == "Vendor")
        return vendorNameOf(session, entityId);
    if (type == "Employee")
        return nameBy<PREMP>(
            session, PREMP::KeyEmployeeID, [&](PREMP::Record& r) { r.EmployeeID = static_cast<std::uint32_t>(entityId); },
            [](const PREMP::Record& r) -> std::string_view { return r.FullName; });
    if (type == "Equipment")
        return nameBy<EQHEADER>(
            session, EQHEADER::KeyRecordID, [&](EQHEADER::Record& r) { r.RecordID = entityId; },
            [](const EQHEADER::Record& r) -> std::string_view { return r.DESCRIPTION; });
    return {};
}

} // namespace corlane::cormisc
