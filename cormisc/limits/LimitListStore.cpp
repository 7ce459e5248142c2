/*
 * Saves limit lists as LIMLIST rows and reads them back, with each save held in one transaction.
 * Both save paths open their tables, take the transaction through begin, write the rows and commit
 * as the last step; a return before the commit leaves the work uncommitted. Rows pass one at a
 * time through the session's LIMLIST buffer, so a caller cannot count on that buffer keeping its
 * contents across a save. The helpers hand back the first non-zero code and the callers stop on
 * it.
 */
#include "cormisc/limits/LimitListStore.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/AllTables.h"
#include "cordata/tables/LIMLIST.h"
#include "cormisc/limits/LimitListOwner.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <array>

namespace corlane::cormisc {

namespace {

constexpr int TransactionWait = 5;

void tell(data::Session& session, std::string text, std::string caption)
{
    Message message;
    message.text = std::move(text);
    message.caption = std::move(caption);
    message.icon = MessageIcon::Exclamation;
    session.context().messages().ask(message);
}

// The tables of the transaction by the names users know them by: "CRHeader and LimList".
std::string tableNames(const std::vector<const data::TableDef*>& tables)
{
    std::string names;
    for (std::size_t at = 0; at < tables.size(); ++at) {
        // The last name is joined with "and", earlier ones with a comma: three tables A, B and C
        // give ", " at index 1 and " and " at index 2, so "A, B and C". A single table gets no
        // separator.
        if (at > 0)
            names += at + 1 == tables.size() ? " and " : ", ";
        names += std::string(tables[at]->messageName);
    }
    return names;
}

// On a non-zero code the user has already been told here, so callers only have to return. One
// table reads as "the LimList table", two as "the CRHeader and LimList tables".
int begin(data::Session& session, data::Transaction& transaction, const std::vector<const data::TableDef*>& tables)
{
    const int code = transaction.begin(TransactionWait, tables);
    if (code != 0)
        tell(session,
             "Another station is using the " + tableNames(tables) + (tables.size() > 1 ? " tables" : " table") +
                 ", so the list could not be saved.|The list was left as it was. Please try again in a moment.",
             "List Not Saved");
    return code;
}

// Writes one row; a failure is told with the runtime's error text and what failed.
int insertValue(data::Session& session, std::string_view file, std::uint32_t id, const LimitListValue& value)
{
    data::Table<data::LIMLIST>& rows = session.access<data::LIMLIST>();
    rows.clear();
    // Primed after the clear and before the fields are filled: a clear after this point would wipe
    // the new row's key value.
    if (const int code = rows.tryPrimeAutoInc()) {
        tell(session, session.errorText() + " Autoincrementing LimList|The list was left as it was.",
             "List Not Saved");
        return code;
    }
    data::LIMLIST::Record& row = rows.rec();
    row.LimitFile = file;
    row.LimitID = id;
    row.LimitType = value.type;
    row.StringValue = value.text;
    row.NUMERICVALUE = value.number;
    if (const int code = rows.tryInsert()) {
        tell(session, session.errorText() + " Inserting LimList|The list was left as it was.", "List Not Saved");
        return code;
    }
    return 0;
}

// Stops at the first row that fails. Rows written before it are not undone here; that rests on the
// transaction the caller holds. An empty vector writes nothing and gives 0.
int insertValues(data::Session& session, std::string_view file, std::uint32_t id,
                 const std::vector<LimitListValue>& values)
{
    for (const LimitListValue& value : values)
        if (const int code = insertValue(session, file, id, value))
            return code;
    return 0;
}

// Shows no message itself, unlike insertValue, so the caller has to report a non-zero code.
int deleteRows(data::Session& session, std::string_view file, std::uint32_t id, std::string_view type,
               bool everyKind)
{
    data::Table<data::LIMLIST>& rows = session.access<data::LIMLIST>();
    rows.clear();
    rows.rec().LimitFile = file;
    rows.rec().LimitID = id;
    // Two key parts fix LimitFile and LimitID but leave LimitType open, so the walk meets rows of
    // every kind under the owner; the type is compared row by row in the loop.
    if (const int code = rows.setPrefix(data::LIMLIST::KEYLIMIT, 2))
        return code;
    for (;;) {
        const int code = rows.tryNext();
        // Running out of rows is the normal end, also for an owner that had none; any other
        // non-zero code is a failure.
        if (code == data::ErrorCode::RecordNotAvailable)
            return 0;
        if (code != 0)
            return code;
        if (!everyKind && rows.rec().LimitType != type)
            continue;
        if (const int removed = rows.tryRemove())
            return removed;
    }
}

// The saved list's header as the editor left it in the buffer, written over its stored row (read
// again by its id). Failures go through the showing forms: the error handler tells them.
int writeSavedListHeader(data::TableManager& header)
{
    // Only these four fields are carried over. A change made in the buffer to another field gives
    // way to the stored value when the row is fetched.
    static constexpr std::array<std::string_view, 4> edited{"ReportTitle", "TypeFace", "FromString", "MODIFYDATE"};
    std::array<data::FieldValue, edited.size()> values;
    for (std::size_t at = 0; at < edited.size(); ++at)
        values[at] = namedField(header, edited[at]);
    // The fetch finds the row by the id still in the buffer and then overwrites the buffer, which
    // is why the edited values were copied out first.
    if (const int code = header.fetch(header.def().autoIncKey))
        return code;
    for (std::size_t at = 0; at < edited.size(); ++at)
        setNamedField(header, edited[at], values[at]);
    return header.update();
}

} // namespace

// A failure to open the table or set the key range gives the same empty vector as a list without
// rows.
std::vector<LimitListValue> readLimitList(data::Session& session, std::string_view file, std::uint32_t id,
                                          std::string_view type)
{
    std::vector<LimitListValue> values;
    data::Table<data::LIMLIST>& rows = session.access<data::LIMLIST>();
    if (rows.open() != 0)
        return values;
    rows.clear();
    rows.rec().LimitFile = file;
    rows.rec().LimitID = id;
    rows.rec().LimitType = type;
    // A blank type limits the range to file and id (2 key parts); a type such as "JobID" adds
    // LimitType as the third.
    const bool everyKind = clip(type).empty();
    if (rows.setPrefix(data::LIMLIST::KEYLIMIT, everyKind ? 2 : 3) != 0)
        return values;
    while (rows.next() == 0)
        values.push_back({rows.rec().LimitType.str(), rows.rec().StringValue.str(), rows.rec().NUMERICVALUE});
    return values;
}

// The field that is not used keeps its default: a numeric entry with number 42 is stored as number
// 42 and an empty text, a text entry with its id and number 0.
LimitListValue limitListValue(std::string_view type, bool numeric, const LimitListEntry& entry)
{
    LimitListValue value;
    value.type = std::string(type);
    if (numeric)
        value.number = entry.number;
    else
        value.text = entry.id;
    return value;
}

// Each row is stored under its own value.type, not under `type`, so with everyKind false the
// values should carry that same type; otherwise a later replacement of `type` would not find them.
// Empty `values` just clears the list.
int replaceLimitList(data::Session& session, const LimitListOwner& owner, std::string_view type, bool everyKind,
                     const std::vector<LimitListValue>& values, data::TableManager* header)
{
    if (const int code = session.access<data::LIMLIST>().open())
        return code;
    std::vector<const data::TableDef*> tables{&data::LIMLIST::def()};
    if (header != nullptr)
        tables.insert(tables.begin(), &header->def());
    data::Transaction transaction(session);
    if (const int code = begin(session, transaction, tables))
        return code;
    if (header != nullptr) {
        if (const int code = writeSavedListHeader(*header))
            return code;
    }
    // Deleting has to come before inserting: the new rows share the owner and type, so the walk
    // would remove them as well.
    if (const int code = deleteRows(session, owner.file, owner.id, type, everyKind)) {
        tell(session, session.errorText() + " Deleting LimList|The list was left as it was.", "List Not Saved");
        return code;
    }
    // No message here, because insertValue has already shown one.
    if (const int code = insertValues(session, owner.file, owner.id, values))
        return code;
    return transaction.commit();
}

std::uint32_t memorizeLimitList(data::Session& session, std::string_view name, std::string_view type,
                                std::string_view listType, const std::vector<LimitListValue>& values)
{
    const data::TableDef* headers = data::findTable("CRHEADER");
    if (headers == nullptr)
        return 0;
    data::TableManager& header = session.manager(*headers);
    // Both tables are opened before the transaction is begun, so a failed open never holds up
    // other stations.
    if (header.open() != 0 || session.access<data::LIMLIST>().open() != 0)
        return 0;
    data::Transaction transaction(session);
    if (begin(session, transaction, {headers, &data::LIMLIST::def()}) != 0)
        return 0;
    header.clear();
    if (header.primeAutoInc() != 0)
        return 0;
    setNamedField(header, "ReportType", std::string(SavedListType));
    setNamedField(header, "ReportTitle", std::string(name));
    setNamedField(header, "USERID", session.globals().USERID.str());
    setNamedField(header, "MODIFYDATE", static_cast<std::int64_t>(session.context().today()));
    // The header keeps the list's kind in FromString and its list type name in TypeFace.
    setNamedField(header, "FromString", std::string(type));
    setNamedField(header, "TypeFace", std::string(listType));
    if (header.insert() != 0)
        return 0;
    // The header's REPORTID becomes the LimitID of the rows, under SavedListOwner as their
    // LimitFile; this is what ties the two tables together.
    const auto id = static_cast<std::uint32_t>(data::toWhole(namedField(header, "REPORTID")));
    // The commit is tried only when all rows went in, so a returned id belongs to a complete list.
    if (insertValues(session, SavedListOwner, id, values) != 0 || transaction.commit() != 0)
        return 0;
    return id;
}

} // namespace corlane::cormisc
