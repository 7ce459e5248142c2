/*
 * Adds and removes one placeholder row in a limits table known only by its TableDef. The id field
 * is found through the auto-increment key, and the user id and report name as the two fields that
 * follow it in the record, so no table's record type is needed. The id answered by the adding
 * routine is what the deleting one needs to find the row again.
 */
#include "cormisc/postingreports/LimitsDriverRow.h"

#include "cordata/FieldValue.h"
#include "cordata/Session.h"
#include "cordata/TableManager.h"
#include "runtime/MessagePort.h"

#include <string>

namespace corlane::cormisc {

namespace {

constexpr std::int64_t DriverRowLimitId = 1;

// The limit id: the auto-increment field of the table; none when the table declares no
// auto-increment key (priming then fails and says so).
const data::FieldDef* limitIdField(const data::TableDef& table)
{
    if (table.autoIncKey < 0 || table.autoIncKey >= static_cast<int>(table.keys.size()))
        return nullptr;
    // The last component of the key is taken as the id, whatever components stand before it.
    const data::KeyDef& key = table.keys[static_cast<std::size_t>(table.autoIncKey)];
    if (key.components.empty())
        return nullptr;
    return &table.fields[static_cast<std::size_t>(key.components.back().field)];
}

// The declared field that begins right after `before` in the record layout.
const data::FieldDef* limitsFieldAfter(const data::TableDef& table, const data::FieldDef* before)
{
    // Null passes down the chain: without an id field, neither the user id nor the report name is
    // found, and setLimitsField skips them.
    if (before == nullptr)
        return nullptr;
    // A field of 4 bytes at offset 0 is followed by the one at offset 4; a gap or a field starting
    // elsewhere does not count.
    const int offset = before->offset + before->size;
    const int index = table.fieldAtOffset(offset);
    if (index < 0)
        return nullptr;
    const data::FieldDef& field = table.fields[static_cast<std::size_t>(index)];
    if (field.offset != offset || field.gap || field.member == nullptr)
        return nullptr;
    return &field;
}

void setLimitsField(const data::FieldDef* field, void* record, const data::FieldValue& value)
{
    if (field != nullptr)
        data::writeField(*field, record, 0, value);
}

void showDriverRowFailure(data::TableManager& limits, const char* operation)
{
    data::Session& session = limits.session();
    Message message;
    message.text = session.errorText() + operation + std::string(limits.def().messageName);
    session.context().messages().ask(message);
}

} // namespace

std::int64_t addLimitsDriverRow(data::TableManager& limits)
{
    if (limits.records() != 0)
        return 0;
    const data::TableDef& table = limits.def();
    // Cleared before priming, since clearing afterwards would wipe the primed key.
    limits.clear();
    if (limits.tryPrimeAutoInc() != 0) {
        showDriverRowFailure(limits, " Autoincrementing ");
        return 0;
    }
    const data::FieldDef* limitId = limitIdField(table);
    const data::FieldDef* userId = limitsFieldAfter(table, limitId);
    const data::FieldDef* reportName = limitsFieldAfter(table, userId);
    // Replaces the id that priming set, so the row's id is the constant answered below.
    setLimitsField(limitId, limits.record(), DriverRowLimitId);
    setLimitsField(userId, limits.record(), std::string("ADD"));
    setLimitsField(reportName, limits.record(), std::string("No Limit Add"));
    if (limits.tryInsert() != 0) {
        showDriverRowFailure(limits, " Inserting ");
        return 0;
    }
    return DriverRowLimitId;
}

void deleteLimitsDriverRow(data::TableManager& limits, std::int64_t limitId)
{
    const data::FieldDef* idField = limitIdField(limits.def());
    if (idField == nullptr)
        return;
    limits.clear();
    data::writeField(*idField, limits.record(), 0, limitId);
    // The row goes with the report; one that cannot be found or deleted stays as a saved limit.
    if (limits.tryFetch(limits.def().autoIncKey) == 0)
        limits.tryRemove();
}

} // namespace corlane::cormisc
