/*
 * Finds the report limits whose list of a kind can be copied, and reads the entries of one of
 * them. Two static tables drive the work: one names the limits tables and option fields to scan
 * for a kind, the other names the record that describes an entry. Tables, fields and keys are
 * resolved through the dictionary at run time, so one that is absent gives fewer candidates or a
 * blank description, not an error. A scan moves the shared record buffer of its limits table and
 * then restores the caller's row. limitListEntries takes a candidate found this way and uses its
 * file, id and type to read the list.
 */
#include "cormisc/limits/LimitListCandidates.h"

#include "cordata/FieldValue.h"
#include "cordata/Session.h"
#include "cordata/tables/LIMLIST.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <utility>

namespace corlane::cormisc {

namespace {

// The value 2 of a selection option: the limit's records of the kind are its own list.
constexpr std::int64_t OptionList = 2;

struct KindRule {
    std::string_view kind;
    std::vector<CandidateSource> sources;
};

const std::vector<KindRule>& kindRules()
{
    // An offset of -1 makes optionField look the option up by name. Both options belong to one
    // source, so a row qualifies when either of them is 2, and it is offered once even when both
    // are.
    static const CandidateSource eqLimits{
        "EQLIMITS", "EQLimits", {{-1, "SELECTEDEQUIPMENT"}, {-1, "SELECTEDCATEGORIES"}}, {}};
    // Built on the first call and kept from then on. The string views refer to literals, so copies
    // of the sources handed to callers remain valid.
    static const std::vector<KindRule> rules = {
        {"EmployeeID", {{"PRLIMITS", "PRLimits", {{138, {}}}, {}}}},
        {"VendorID", {{"APLIMITS", "APLimits", {{138, {}}}, {}}, {"POLIMITS", "POLimits", {{229, {}}}, {}}}},
        {"CustomerID", {{"ARLIMITS", "ARLimits", {{138, {}}}, {}}}},
        {"GLAccount", {{"GLLIMITS", "GLLimits", {{326, {}}}, {}}, {"JCLIMITS", "JCLimits", {{353, {}}}, {}}}},
        {"JobID",
         {{"JCLIMITS", "JCLimits", {{204, {}}}, {}},
          {"GLLIMITS", "GLLimits", {{236, {}}}, {}},
          {"APLIMITS", "APLimits", {{148, {}}}, {}},
          {"POLIMITS", "POLimits", {{157, {}}}, {}},
          {"ARLIMITS", "ARLimits", {{249, {}}}, {}},
          {"EQLIMITS", "EQLimits", {{-1, "SELECTEDJOBS"}}, {}}}},
        {"CostCode",
         {{"JCLIMITS", "JCLimits", {{253, {}}}, {}},
          {"APLIMITS", "APLimits", {{170, {}}}, {}},
          {"POLIMITS", "POLimits", {{238, {}}}, {}},
          {"EQLIMITS", "EQLimits", {{-1, "SELECTEDCOSTCODES"}}, {}}}},
        // Both equipment kinds offer every equipment limit with either list.
        {"EquipmentID", {eqLimits}},
        {"CostCategory", {eqLimits}},
        // One option serves items and purchase orders; the report's name tells which it is.
        {"ItemID", {{"POLIMITS", "POLimits", {{178, {}}}, "IN"}}},
        {"PONumber", {{"POLIMITS", "POLimits", {{178, {}}}, "PO"}}},
    };
    return rules;
}

// The kinds whose entries the list orders and shows by their number.
bool listedByNumber(std::string_view kind)
{
    // This choice sets both the key that limitListEntries reads by and the text shown as the id.
    // PONumber is not among these kinds: its list is read and shown by text, although its
    // description is looked up by number.
    for (std::string_view numeric : {"EmployeeID", "VendorID", "CustomerID", "ContactID", "GroupID", "UnionID"})
        if (kind == numeric)
            return true;
    return false;
}

// The record that describes an entry: its table, the key it is read by, the field shown.
struct EntryDescription {
    std::string_view kind;
    std::string_view table;
    std::string_view key;
    std::string_view field;
    bool byNumber; // the key value is LL:NUMERICVALUE, else LL:StringValue
};

const std::vector<EntryDescription>& descriptions()
{
    // A kind without a row here, such as LocationID, gets a blank description. The kind column is
    // compared exactly, including upper and lower case.
    static const std::vector<EntryDescription> all = {
        {"EmployeeID", "PREMP", "KEYEMPLOYEEID", "FullName", true},
        {"VendorID", "APVENDOR", "KEYVENDORID", "VendorName", true},
        {"CustomerID", "ARCUST", "KEYCUSTOMERID", "CustomerName", true},
        {"GLAccount", "GLMASTER", "KEYACCOUNT", "Description", false},
        {"APAccounts", "GLMASTER", "KEYACCOUNT", "Description", false},
        {"JobID", "JCHEADER", "KEYJOBID", "JobName", false},
        {"CostCode", "JCCODE", "KEYCOSTCODE", "DESCRIPTION", false},
        {"EquipmentID", "EQHEADER", "KEYEQUIPMENTID", "DESCRIPTION", false},
        {"CostCategory", "EQCODE", "KEYCATEGORYID", "DESCRIPTION", false},
        {"ItemID", "INMASTER", "KEYITEMID", "DESCRIPTION", false},
        {"PONumber", "POMASTER", "KEYPOID", "PONumber", true},
    };
    return all;
}

// The field of a selection option, or -1 when the table does not declare one there.
int optionField(const data::TableDef& table, const LimitOption& option)
{
    // An option given by name takes whatever index the dictionary reports, and a negative one
    // makes scanTable skip the option.
    if (option.offset < 0)
        return table.fieldIndex(option.field);
    const int field = table.fieldAtOffset(option.offset);
    if (field < 0)
        return -1;
    const data::FieldDef& def = table.fields[static_cast<std::size_t>(field)];
    // The field must start exactly at the offset, must not be a gap and must be a single byte.
    // Without these tests a table with a different layout would have part of another field read as
    // an option.
    return def.offset == option.offset && !def.gap && def.type == data::FieldType::Byte ? field : -1;
}

// The unique key on the limit id, the row's first field.
int limitIdKey(const data::TableDef& table)
{
    for (std::size_t k = 0; k < table.keys.size(); ++k) {
        const data::KeyDef& key = table.keys[k];
        // Only a unique key made of the id alone identifies one row without further values, which
        // is what scanTable needs to read the caller's row again.
        if (key.unique && key.components.size() == 1 && key.components.front().field == 0)
            return static_cast<int>(k);
    }
    return -1;
}

// Holds one value per field, with an empty placeholder for gaps and fields without a member, so
// that the positions match those of the table's fields when putRowValues writes them back.
std::vector<data::FieldValue> rowValues(const data::TableDef& table, const void* record)
{
    std::vector<data::FieldValue> values;
    for (const data::FieldDef& field : table.fields)
        values.push_back(field.gap || field.member == nullptr ? data::FieldValue(std::string()) : data::readField(field, record));
    return values;
}

// Skips exactly the fields for which rowValues stored a placeholder. The two conditions have to
// stay the same, or placeholders would be written into the record.
void putRowValues(const data::TableDef& table, void* record, const std::vector<data::FieldValue>& values)
{
    for (std::size_t f = 0; f < table.fields.size(); ++f)
        if (!table.fields[f].gap && table.fields[f].member != nullptr)
            data::writeField(table.fields[f], record, 0, values[f]);
}

std::string clippedField(const data::TableDef& table, const void* record, int field)
{
    return clip(data::toText(data::readField(table.fields[static_cast<std::size_t>(field)], record)));
}

// Walks the whole table and adds a candidate for each row that has an option at 2 and a report
// name with the right prefix. The buffer it moves is the one the caller uses, hence the saving
// before the loop and the restoring after it.
void scanTable(data::Session& session, const CandidateSource& source, std::string_view kind,
               Queue<LimitListCandidate>& candidates)
{
    const data::TableDef* table = session.company().table(source.table);
    // Fields 0 to 3 are read by position below, as limit id, user, report and title, so a table
    // with fewer than four cannot be scanned.
    if (table == nullptr || table->fields.size() < 4)
        return;
    std::vector<int> options;
    for (const LimitOption& option : source.options)
        if (const int field = optionField(*table, option); field >= 0)
            options.push_back(field);
    data::TableManager& manager = session.manager(*table);
    // A table without a usable option is left unopened, because the options are tested first.
    if (options.empty() || manager.tryOpen() != 0)
        return;
    // The caller's own row stays in the buffer: it is read again once the scan is done.
    const std::vector<data::FieldValue> callersRow = rowValues(*table, manager.record());
    // The row's identity is kept beside its values, since the loop moves the manager to other
    // rows. A limit id of 0 later means that there is no stored row to read again.
    const std::int64_t callersRowId = manager.rowId();
    const std::int64_t callersLimitId = data::toWhole(callersRow.front());

    if (manager.setStored() == 0) {
        while (manager.tryNext() == 0) {
            const void* row = manager.record();
            const bool isList = std::any_of(options.begin(), options.end(), [&](int field) {
                return data::toWhole(data::readField(table->fields[static_cast<std::size_t>(field)], row)) == OptionList;
            });
            const std::string report = clippedField(*table, row, 2);
            // The prefix is looked for at position 0 only. A blank prefix is found there in every
            // name, so it accepts all reports.
            if (!isList || report.rfind(source.reportPrefix, 0) != 0)
                continue;
            LimitListCandidate& candidate = candidates.buffer;
            // The queue buffer still holds the previous candidate, so it is reset before the
            // fields are filled.
            candidate = LimitListCandidate();
            candidate.report = report.substr(0, 20);
            candidate.reportTitle = clippedField(*table, row, 3).substr(0, 30);
            candidate.userId = clippedField(*table, row, 1).substr(0, 3);
            candidate.limitFile = source.limitFile;
            candidate.limitId = static_cast<std::uint32_t>(data::toWhole(data::readField(table->fields.front(), row)));
            candidate.limitType = kind;
            candidates.add();
        }
    }

    const int key = limitIdKey(*table);
    // The values go back before the fetch, because the fetch takes the limit id from the buffer.
    // Reading the row again also puts the manager back on it, which writing values alone would not
    // do.
    putRowValues(*table, manager.record(), callersRow);
    manager.adoptRow(callersRowId);
    if (callersLimitId != 0 && key >= 0 && manager.tryFetch(key) != 0) {
        // When the fetch fails, the saved values are written once more, so that the buffer holds
        // the caller's row whatever the failed read left in it.
        putRowValues(*table, manager.record(), callersRow);
        manager.adoptRow(callersRowId);
    }
}

// Looks up the record for one list entry by the rule of its kind and returns the text of one
// field. It moves the buffer of the record table and does not restore it. Each failure on the way,
// from an unknown kind to a record that is not found, gives a blank.
std::string describe(data::Session& session, std::string_view kind, const data::LIMLIST::Record& row)
{
    const auto rule = std::find_if(descriptions().begin(), descriptions().end(),
                                   [&](const EntryDescription& d) { return d.kind == kind; });
    if (rule == descriptions().end())
        return {};
    const data::TableDef* table = session.company().table(rule->table);
    if (table == nullptr)
        return {};
    const int key = table->keyIndex(rule->key);
    data::TableManager& manager = session.manager(*table);
    if (key < 0 || table->keys[static_cast<std::size_t>(key)].components.empty() || manager.tryOpen() != 0)
        return {};
    // Only the first component of the key receives the entry's value; the clear leaves the rest of
    // the record blank.
    const int keyField = table->keys[static_cast<std::size_t>(key)].components.front().field;
    manager.clear();
    data::writeField(table->fields[static_cast<std::size_t>(keyField)], manager.record(), 0,
                     rule->byNumber ? data::FieldValue(std::int64_t{row.NUMERICVALUE})
                                    : data::FieldValue(row.StringValue.str()));
    if (manager.tryFetch(key) != 0)
        return {};
    if (const int field = table->fieldIndex(rule->field); field >= 0)
        return clippedField(*table, manager.record(), field);
    // An employee table without the full name: first and last name.
    const int first = table->fieldIndex("FirstName");
    const int last = table->fieldIndex("LastName");
    if (first < 0 || last < 0)
        return {};
    // A blank last name would leave the separating blank at the end, which the outer clip removes.
    return clip(clippedField(*table, manager.record(), first) + " " + clippedField(*table, manager.record(), last));
}

} // namespace

std::vector<CandidateSource> candidateSources(std::string_view kind)
{
    for (const KindRule& rule : kindRules())
        if (rule.kind == kind)
            return rule.sources;
    return {};
}

std::string duplicateListIcon(std::string_view limitsTable, std::string_view kind)
{
    // The limits table decides the icon, and the kind matters only for GLLimits and POLimits.
    // POLimits with ItemID gives "~in.ico", while with PONumber it gives "~po.ico".
    if (limitsTable == "APLimits")
        return "~ap.ico";
    if (limitsTable == "ARLimits")
        return "~ar.ico";
    if (limitsTable == "GLLimits")
        return kind == "PRDed" ? "~pr.ico" : "~gl.ico";
    if (limitsTable == "PRLimits")
        return "~pr.ico";
    if (limitsTable == "POLimits")
        return kind == "ItemID" || kind == "LocationID" ? "~in.ico" : "~po.ico";
    if (limitsTable == "JCLimits")
        return "~jc.ico";
    if (limitsTable == "EQLimits")
        return "~eq.ico";
    if (limitsTable == "CRLimits")
        return "~gridmark.ico";
    return {};
}

void fillLimitListCandidates(data::Session& session, std::string_view kind, Queue<LimitListCandidate>& candidates)
{
    // The queue is not emptied here, so candidates it already holds stay in front of the new ones.
    for (const CandidateSource& source : candidateSources(kind))
        scanTable(session, source, kind, candidates);
}

std::vector<LimitCandidateEntry> limitListEntries(data::Session& session, const LimitListCandidate& candidate)
{
    std::vector<LimitCandidateEntry> entries;
    data::Table<data::LIMLIST>& list = session.access<data::LIMLIST>();
    if (list.tryOpen() != 0)
        return entries;
    const std::string kind = candidate.limitType.str();
    const bool byNumber = listedByNumber(kind);
    list.clear();
    // The three fields form the fixed part of the key, so they are set before setPrefix. The
    // prefix of 3 then ends the loop after the last row of this one list.
    list.rec().LimitFile = candidate.limitFile;
    list.rec().LimitID = candidate.limitId;
    list.rec().LimitType = candidate.limitType;
    if (list.setPrefix(byNumber ? data::LIMLIST::KEYNUMERIC : data::LIMLIST::KEYSTRING, 3) != 0)
        return entries;
    std::vector<data::LIMLIST::Record> rows;
    while (list.tryNext() == 0)
        rows.push_back(list.rec());
    // The descriptions read other tables: the list is read whole first.
    for (const data::LIMLIST::Record& row : rows) {
        LimitCandidateEntry entry;
        entry.id = byNumber ? std::to_string(row.NUMERICVALUE) : row.StringValue.str();
        entry.description = describe(session, kind, row);
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace corlane::cormisc
