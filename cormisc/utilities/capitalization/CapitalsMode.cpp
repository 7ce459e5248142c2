/*
 * Puts the text fields of one group's tables into capitals inside a single transaction.
 * convertGroupToCapitals opens the tables, begins the transaction over all of them, counts their
 * records and passes each table in turn to convertTableToCapitals, which rewrites it record by
 * record. The first failed write ends the loop over the tables and leaves a text in the shared
 * failure string, and an empty string there is what lets the commit go ahead. That text is shown
 * only after the transaction's scope has closed.
 */
#include "cormisc/utilities/capitalization/CapitalsMode.h"

#include "cordata/FieldValue.h"
#include "cordata/Session.h"
#include "cordata/TableManager.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/capitalization/CapitalizationRun.h"
#include "runtime/FixedText.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

const char* const CapitalsCaption = "Capitalization";

// "EmployeeID 12": the record by its primary key, for the message of a failed write.
std::string capitalsRecordName(const data::TableDef& table, const void* record)
{
    // The first primary or unique key names the record, since a key that allows duplicates could
    // fit several. A key of two components gives a text like "A 1, B 2", and a table without such
    // a key gives an empty name.
    for (const data::KeyDef& key : table.keys) {
        if (!key.primary && !key.unique)
            continue;
        std::string name;
        for (const data::KeyComponent& part : key.components) {
            const data::FieldDef& field = table.fields[static_cast<std::size_t>(part.field)];
            name += (name.empty() ? "" : ", ") + std::string(field.name) + " " +
                    data::toText(data::readField(field, record));
        }
        return name;
    }
    return {};
}

void capitalsRecord(const data::TableDef& table, void* record, const std::vector<int>& fields)
{
    // The cast is unchecked, so the field lists may name only members stored as FixedText.
    for (int index : fields) {
        auto& text = *static_cast<FixedText*>(table.fields[static_cast<std::size_t>(index)].member(record, 0));
        text = upper(text.clip());
    }
}

void tellCapitalsFailure(data::Session& session, const std::string& text)
{
    Message message;
    message.text = text;
    message.caption = CapitalsCaption;
    message.icon = MessageIcon::Exclamation;
    session.context().messages().ask(message);
}

// Converts one table inside the group's transaction; false, with the message to show once the
// transaction has ended, when a record could not be written.
bool convertTableToCapitals(data::Session& session, const CapitalsTable& table, std::int64_t& records,
                            std::string& failure)
{
    data::TableManager& manager = session.manager(*table.table);
    const std::vector<int> fields = capitalizationFieldIndexes(*table.table, table.fields);
    manager.clear();
    manager.setStored();
    while (manager.tryNext() == 0) {
        capitalsRecord(*table.table, manager.record(), fields);
        if (manager.tryUpdate() != 0) {
            // Built while the failed record is still in the manager's buffer, for example error
            // text, " Saving PREmp", bar, "EmployeeID 12", bar, closing sentence. The fixed
            // closing sentence keeps the text from ever being empty, and the caller relies on that
            // to notice the failure.
            failure = clip(session.errorText()) + table.savingTag + "|" +
                      capitalsRecordName(*table.table, manager.record()) + "|Nothing of this group was changed.";
            return false;
        }
        // Counted only after the write, and across all tables of the group: a failure on the
        // eighth record leaves 7.
        ++records;
    }
    return true;
}

} // namespace

CapitalsResult convertGroupToCapitals(data::Session& session, const CapitalizationGroup& group)
{
    CapitalsResult result;
    std::vector<const data::TableDef*> tables;
    for (const CapitalsTable& table : group.capitals)
        tables.push_back(table.table);
    if (!openUtilityTables(session, tables)) {
        result.outcome = CapitalsOutcome::Refused;
        return result;
    }
    std::int64_t records = 0;
    std::string failure;
    {
        UtilityTransaction transaction(session, CapitalsCaption);
        if (!transaction.begin(tables)) {
            result.outcome = CapitalsOutcome::Refused;
            return result;
        }
        // The total is taken before the first write and only once the transaction has begun, so a
        // refused group reports 0.
        for (const CapitalsTable& table : group.capitals)
            result.total += session.manager(*table.table).records();
        for (const CapitalsTable& table : group.capitals)
            if (!convertTableToCapitals(session, table, records, failure))
                break;
        // Set before the outcome is known, so that a failed group can still tell how far it came.
        result.reached = records;
        if (failure.empty() && !transaction.commit()) {
            result.outcome = CapitalsOutcome::Failed;
            return result;
        }
    } // a transaction not committed rolls back here
    if (!failure.empty()) {
        tellCapitalsFailure(session, failure);
        result.outcome = CapitalsOutcome::Failed;
        return result;
    }
    result.records = records;
    return result;
}

} // namespace corlane::cormisc
