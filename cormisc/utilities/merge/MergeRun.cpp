/*
 * Moves references from one record id to another within a single transaction, driven by a list
 * that says which fields of which table to compare. runMerge sets the order: open the tables, size
 * the progress, begin the transaction, run the kind's optional first step, rewrite, fold, commit.
 * For one reference, field names become indexes, one walk groups the matching rows by a bit mask,
 * and each group is then written in batches. Walk and writes share the table's record buffer, so a
 * table's walk ends before its writes begin.
 */
#include "cormisc/utilities/merge/MergeRun.h"

#include "cordata/Dictionary.h"
#include "cordata/ErrorCodes.h"
#include "cordata/FieldValue.h"
#include "cordata/Session.h"
#include "cordata/TableManager.h"
#include "cormisc/utilities/UtilityProgress.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/merge/MergeMessages.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace corlane::cormisc {

namespace {

// A note's owner id as a number: digits, with blanks or zeros before them; nothing else.
std::optional<std::int64_t> mergeIdInText(std::string_view text)
{
    // Blanks behind the digits go as well: "  0017 " gives 17, while a sign, a letter or a blank
    // between digits gives no number.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    // Any number of 18 digits fits std::int64_t, so the loop below cannot overflow. Leading zeros
    // count towards the 18.
    if (text.empty() || text.size() > 18)
        return std::nullopt;
    std::int64_t value = 0;
    for (const char character : text) {
        if (!std::isdigit(static_cast<unsigned char>(character)))
            return std::nullopt;
        value = value * 10 + (character - '0');
    }
    return value;
}

// An id kept as text is compared as a number, so "0017" matches id 17. Any other numeric id skips
// String fields, and a code is compared as text, clipped on both sides.
bool fieldHoldsMergeId(const data::FieldDef& field, const void* record, const MergeId& id, bool idInText)
{
    const data::FieldValue value = data::readField(field, record);
    if (idInText) {
        const std::optional<std::int64_t> number = mergeIdInText(data::toText(value));
        return id.numeric && number && *number == id.number;
    }
    if (id.numeric)
        return field.type != data::FieldType::String && data::toWhole(value) == id.number;
    return clip(data::toText(value)) == clip(id.text);
}

// Gives the first id in the form the field stores: with idInText, 17 becomes the text "17",
// without leading blanks or zeros. That test comes first because such an id is also numeric and
// would otherwise be returned as a number.
data::FieldValue mergeIdValue(const MergeId& id, bool idInText)
{
    if (idInText)
        return std::to_string(id.number);
    if (id.numeric)
        return id.number;
    return id.text;
}

// A reference with its names resolved to indexes, once per table instead of once per row. A
// field's position in `compared` is also its bit number in the row masks, so the order must stay
// the same from matching to writing.
struct ReferenceFields {
    std::vector<int> compared; // indexes of the referring fields, in the reference's order
    int owner = -1;            // the owner-kind field, -1 when the reference has none
    std::vector<int> named;    // the fields that name a row in a message: its primary key's
    std::vector<int> read;     // every field the walk reads, ascending
};

// The key a row is named by: the primary key, else the first unique one; none for a table
// without either.
const data::KeyDef* namingKey(const data::TableDef& table)
{
    const data::KeyDef* unique = nullptr;
    for (const data::KeyDef& key : table.keys) {
        if (key.primary)
            return &key;
        // A unique key is only remembered here and the loop goes on, because a primary key later
        // in the list still wins.
        if (key.unique && unique == nullptr)
            unique = &key;
    }
    return unique;
}

// Gives nothing when a compared or owner name is not a field of the table; both callers then
// return before any walk.
std::optional<ReferenceFields> referenceFields(const MergeReference& reference)
{
    ReferenceFields fields;
    for (const std::string& name : reference.fields) {
        const int index = reference.table->fieldIndex(name);
        if (index < 0)
            return std::nullopt;
        fields.compared.push_back(index);
    }
    if (!reference.ownerField.empty()) {
        fields.owner = reference.table->fieldIndex(reference.ownerField);
        if (fields.owner < 0)
            return std::nullopt;
    }
    if (const data::KeyDef* key = namingKey(*reference.table))
        for (const data::KeyComponent& component : key->components)
            fields.named.push_back(component.field);
    fields.read = fields.compared;
    if (fields.owner >= 0)
        fields.read.push_back(fields.owner);
    fields.read.insert(fields.read.end(), fields.named.begin(), fields.named.end());
    // std::unique drops only neighbouring duplicates, so the sort must come first: compared 7,
    // owner 3 and key fields 3 and 1 go from 7, 3, 3, 1 to 1, 3, 7. The walk is narrowed to this
    // list, so whatever matchingFields or rowName reads has to be in it.
    std::sort(fields.read.begin(), fields.read.end());
    fields.read.erase(std::unique(fields.read.begin(), fields.read.end()), fields.read.end());
    return fields;
}

const data::FieldDef& fieldAt(const data::TableDef& table, int index)
{
    return table.fields[static_cast<std::size_t>(index)];
}

// The fields of the current row that hold the second id, as a mask over `compared`.
unsigned matchingFields(const MergeReference& reference, const ReferenceFields& fields, const void* record,
                        const MergeId& second)
{
    const data::TableDef& table = *reference.table;
    // The same number can belong to an owner of another kind, so the kind is tested before the id:
    // a note with EntityID 17 gives 0 here unless its owner field names the wanted kind.
    if (fields.owner >= 0
        && clip(data::toText(data::readField(fieldAt(table, fields.owner), record))) != reference.ownerKind)
        return 0;
    // Bit n stands for compared[n]: when the first and third fields hold the id, the mask is 1 + 4
    // = 5. A reference can therefore list no more fields than an unsigned has bits.
    unsigned mask = 0;
    for (std::size_t at = 0; at < fields.compared.size(); ++at)
        if (fieldHoldsMergeId(fieldAt(table, fields.compared[at]), record, second, reference.idInText))
            mask |= 1u << at;
    return mask;
}

// A row as a message names it: its table and its key's values ("CONTACT 17").
std::string rowName(const data::TableDef& table, const ReferenceFields& fields, const void* record)
{
    std::string name(table.name);
    // Blank key values are left out, and a table without a naming key is named by its table name
    // alone.
    for (const int field : fields.named)
        if (const std::string value = clip(data::toText(data::readField(fieldAt(table, field), record)));
            !value.empty())
            name += " " + value;
    return name;
}

// A row has one mask and so stands in one list of `byFields`, which is why it is written once even
// when several of its fields change. Names are gathered during the walk because the later writes
// have only row ids.
struct MergeRows {
    std::map<unsigned, std::vector<std::int64_t>> byFields; // the rows by the fields holding the id
    std::map<std::int64_t, std::string> names;             // each row's name, by its row id
};

// The rows of the table that hold the second id, by the fields they hold it in.
std::optional<MergeRows> findMergeRows(data::Session& session, const MergeReference& reference,
                                       const ReferenceFields& fields, const MergeId& second,
                                       UtilityProgress* progress)
{
    data::TableManager& table = session.manager(*reference.table);
    if (table.open() != 0 || table.setStored() != 0 || table.narrowWalk(fields.read) != 0)
        return std::nullopt;
    MergeRows rows;
    int read = table.tryNext();
    for (; read == 0; read = table.tryNext()) {
        // Rows are only collected here. Writing them now would put the first id into the buffer
        // that the walk is reading into.
        if (const unsigned mask = matchingFields(reference, fields, table.record(), second)) {
            rows.byFields[mask].push_back(table.rowId());
            rows.names[table.rowId()] = rowName(*reference.table, fields, table.record());
        }
        // Counts each row read, matching or not, to agree with the total from mergeProgressRows.
        if (progress && reference.perRow)
            progress->step();
    }
    // An unreadable value might have been the id sought, so the whole result is dropped rather
    // than returned with a row missing.
    if (session.hasUnreadableValue())
        return std::nullopt;
    return rows;
}

// 250 rows with the same mask are written as 100, 100 and 50.
constexpr std::size_t MergeRowsPerWrite = 100;

// The rows of a failed write, for its message: "CONTACT 17", or the first and last and how many.
std::string rowNames(const std::map<std::int64_t, std::string>& names, std::span<const std::int64_t> rows)
{
    const auto nameOf = [&names](std::int64_t row) {
        const auto found = names.find(row);
        return found != names.end() ? found->second : std::string();
    };
    if (rows.size() == 1)
        return nameOf(rows.front());
    // First and last are meant in the order of the walk, as in "100 rows, CONTACT 17 to CONTACT
    // 240"; the rows between need not have keys in that range.
    return std::to_string(rows.size()) + " rows, " + nameOf(rows.front()) + " to " + nameOf(rows.back());
}

} // namespace

// The owner fields stay empty, so rows are compared whoever owns them. Only a pointer to the table
// definition is kept, so the definition must outlive the reference.
MergeReference mergeReference(const data::TableDef& table, std::vector<std::string> fields, std::string tag,
                              bool perRow)
{
    MergeReference reference;
    reference.table = &table;
    reference.fields = std::move(fields);
    reference.tag = std::move(tag);
    reference.perRow = perRow;
    return reference;
}

MergeReference ownedMergeReference(const data::TableDef& table, std::string field, std::string ownerField,
                                   std::string ownerKind, bool idInText, std::string tag)
{
    MergeReference reference = mergeReference(table, {std::move(field)}, std::move(tag));
    reference.ownerField = std::move(ownerField);
    reference.ownerKind = std::move(ownerKind);
    reference.idInText = idInText;
    return reference;
}

bool runMerge(data::Session& session, const MergeSteps& steps, const MergeId& first, const MergeId& second,
              UtilityProgress& progress)
{
    // Several references may share a table, so each is listed once; the same list serves for
    // opening and for the transaction.
    std::vector<const data::TableDef*> tables;
    for (const MergeReference& reference : *steps.references)
        if (std::find(tables.begin(), tables.end(), reference.table) == tables.end())
            tables.push_back(reference.table);
    for (const data::TableDef* table : steps.recordTables)
        if (std::find(tables.begin(), tables.end(), table) == tables.end())
            tables.push_back(table);
    if (!openUtilityTables(session, tables))
        return false;
    // With 1,000 and 4,000 rows in the per-row tables and 25 once-steps, the total is 5,025.
    progress.start(mergeProgressRows(session, *steps.references) + steps.onceSteps);
    UtilityTransaction transaction(session, std::string(MergeCaption));
    useMergeRefusedMessage(transaction);
    if (!transaction.begin(tables))
        return false;
    // The chain stops at the first step that answers false, so the commit is reached only when all
    // before it succeeded. The fold follows the rewrite, so the second record is removed after its
    // references have moved.
    if ((steps.beforeWalk && !steps.beforeWalk(transaction))
        || !rewriteMergeReferences(session, *steps.references, first, second, transaction, progress)
        || !steps.fold(transaction) || !transaction.commit())
        return false;
    tellMergeComplete(session);
    return true;
}

std::int64_t mergeProgressRows(data::Session& session, const std::vector<MergeReference>& references)
{
    std::int64_t rows = 0;
    for (const MergeReference& reference : references)
        if (reference.perRow)
            rows += session.manager(*reference.table).records();
    return rows;
}

bool mergeReferenceFound(data::Session& session, const MergeReference& reference, const MergeId& second)
{
    const std::optional<ReferenceFields> fields = referenceFields(reference);
    if (!fields)
        return false;
    // Matches exactly as the rewrite does but writes nothing, and passes no progress because this
    // check is not part of the counted total.
    const auto rows = findMergeRows(session, reference, *fields, second, nullptr);
    return rows && !rows->byFields.empty();
}

bool rewriteMergeReferences(data::Session& session, const std::vector<MergeReference>& references,
                            const MergeId& first, const MergeId& second, UtilityTransaction& transaction,
                            UtilityProgress& progress)
{
    for (const MergeReference& reference : references) {
        const std::optional<ReferenceFields> fields = referenceFields(reference);
        if (!fields) {
            // An unknown field name is found without any table call failing, so the session's
            // error is set here before the failure is reported.
            session.fail(data::ErrorCode::InvalidRecordDeclaration, reference.table->name);
            transaction.reportFailure(reference.tag);
            return false;
        }
        const auto rows = findMergeRows(session, reference, *fields, second, &progress);
        if (!rows) {
            transaction.reportFailure(reference.tag);
            return false;
        }
        data::TableManager& table = session.manager(*reference.table);
        const data::FieldValue firstValue = mergeIdValue(first, reference.idInText);
        for (const auto& [mask, rowIds] : rows->byFields) {
            // The buffer still holds values of the last row read. Naming the fields to write
            // confines the update to those in the mask, and one filled buffer serves every batch
            // of the group.
            std::vector<int> written;
            for (std::size_t at = 0; at < fields->compared.size(); ++at)
                if (mask & (1u << at)) {
                    written.push_back(fields->compared[at]);
                    data::writeField(fieldAt(*reference.table, fields->compared[at]), table.record(), 0, firstValue);
                }
            // Written a statement's worth at a time, so that a failure names the rows it struck.
            for (std::size_t start = 0; start < rowIds.size(); start += MergeRowsPerWrite) {
                const std::span<const std::int64_t> part =
                    std::span<const std::int64_t>(rowIds).subspan(start, std::min(MergeRowsPerWrite, rowIds.size() - start));
                if (table.tryUpdateFieldsOfRows(written, part) != 0) {
                    transaction.reportFailure(reference.tag + ": " + rowNames(rows->names, part));
                    return false;
                }
            }
        }
        // A table not counted by row advances once, after its writes, so a kind's onceSteps has to
        // equal the number of such references.
        if (!reference.perRow)
            progress.step();
    }
    return true;
}

} // namespace corlane::cormisc
