/*
 * Moves a merged job's journal lines in two stages: a walk collects the ids of the rows that name
 * the second job, grouped by the change they need, and the writes follow group by group once the
 * walk has ended. The check for leftover rows runs the same walk with one id on both sides and
 * writes nothing. Field positions are looked up by name on each call, and a table that lacks one
 * of them is not walked.
 */
#include "cormisc/utilities/merge/MergeJobLedger.h"

#include "cordata/Dictionary.h"
#include "cordata/ErrorCodes.h"
#include "cordata/FieldValue.h"
#include "cordata/Session.h"
#include "cordata/TableManager.h"
#include "cormisc/utilities/UtilityProgress.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc {

namespace {

constexpr std::size_t JobLedgerJobWidth = 10;
// The subsidiary code is handled as 24 characters: the first 10 hold the job, the other 14 are
// carried over unchanged.
constexpr std::size_t JobLedgerCodeWidth = 24;

struct JobLedgerFields {
    int job = -1;
    int kind = -1;
    int code = -1;
};

// Gives nullopt unless the reference names exactly one field and the table has all three, so
// callers can index the table's fields without testing for -1.
std::optional<JobLedgerFields> jobLedgerFields(const MergeReference& reference)
{
    if (reference.fields.size() != 1)
        return std::nullopt;
    JobLedgerFields fields;
    fields.job = reference.table->fieldIndex(reference.fields.front());
    fields.kind = reference.table->fieldIndex("SubsidiaryID");
    fields.code = reference.table->fieldIndex("SubsidiaryCode");
    if (fields.job < 0 || fields.kind < 0 || fields.code < 0)
        return std::nullopt;
    return fields;
}

std::string jobLedgerText(const data::TableDef& table, int field, const void* record)
{
    return data::toText(data::readField(table.fields[static_cast<std::size_t>(field)], record));
}

// Fills a short text with blanks and cuts a longer one down to the width.
std::string jobLedgerPadded(std::string text, std::size_t width)
{
    text.resize(width, ' ');
    return text;
}

// What a line of the walk changes: whether its job field names the second job, and the
// subsidiary code it gets (empty: the code is left as it is).
struct JobLedgerChange {
    bool job = false;
    std::string code;

    bool any() const { return job || !code.empty(); }
    // Makes a change usable as a map key: lines with the same job flag and the same new code fall
    // into one group.
    bool operator<(const JobLedgerChange& other) const { return std::tie(job, code) < std::tie(other.job, other.code); }
};

JobLedgerChange jobLedgerChange(const data::TableDef& table, const JobLedgerFields& fields, const void* record,
                          const MergeId& first, const MergeId& second)
{
    JobLedgerChange change;
    const std::string secondJob = clip(second.text);
    change.job = clip(jobLedgerText(table, fields.job, record)) == secondJob;
    // Only a line of kind J has a job at the start of its code; on other lines the same characters
    // are left alone.
    if (clip(jobLedgerText(table, fields.kind, record)) != "J")
        return change;
    // Padding keeps both substr calls in range for a short code. It also makes a rebuilt code 24
    // characters long, so it cannot be taken for the empty text that means no change.
    const std::string code = jobLedgerPadded(jobLedgerText(table, fields.code, record), JobLedgerCodeWidth);
    // With J200 merged into A7, a code of J200, six blanks and 14 more characters becomes A7,
    // eight blanks and the same 14 characters.
    if (clip(code.substr(0, JobLedgerJobWidth)) == secondJob)
        change.code = jobLedgerPadded(clip(first.text), JobLedgerJobWidth) + code.substr(JobLedgerJobWidth);
    return change;
}

// The lines that name the second job, by what they change; nullopt when the table cannot be read.
std::optional<std::map<JobLedgerChange, std::vector<std::int64_t>>>
findJobLedgerRows(data::Session& session, const MergeReference& reference, const JobLedgerFields& fields,
               const MergeId& first, const MergeId& second, UtilityProgress* progress)
{
    data::TableManager& table = session.manager(*reference.table);
    std::vector<int> read = {fields.job, fields.kind, fields.code};
    std::sort(read.begin(), read.end());
    if (table.open() != 0 || table.setStored() != 0 || table.narrowWalk(read) != 0)
        return std::nullopt;
    std::map<JobLedgerChange, std::vector<std::int64_t>> rows;
    int result = table.tryNext();
    for (; result == 0; result = table.tryNext()) {
        JobLedgerChange change = jobLedgerChange(*reference.table, fields, table.record(), first, second);
        if (change.any())
            rows[std::move(change)].push_back(table.rowId());
        // Steps for each row read, whether it changes or not.
        if (progress && reference.perRow)
            progress->step();
    }
    // Any end other than running out of rows, or a value that could not be read, discards the
    // list, so no write starts from a partial one.
    if (result != data::ErrorCode::RecordNotAvailable || session.hasUnreadableValue())
        return std::nullopt;
    return rows;
}

} // namespace

bool rewriteMergeJobLedger(data::Session& session, const MergeReference& reference, const MergeId& first,
                           const MergeId& second, UtilityTransaction& transaction, UtilityProgress& progress)
{
    const std::optional<JobLedgerFields> fields = jobLedgerFields(reference);
    if (!fields) {
        session.fail(data::ErrorCode::InvalidRecordDeclaration, reference.table->name);
        transaction.reportFailure(reference.tag);
        return false;
    }
    const auto rows = findJobLedgerRows(session, reference, *fields, first, second, &progress);
    if (!rows) {
        transaction.reportFailure(reference.tag);
        return false;
    }
    const data::TableDef& def = *reference.table;
    data::TableManager& table = session.manager(def);
    // A row id sits in one group only, so a line that needs both changes still gets a single
    // update. With no groups nothing is written and the result is success.
    for (const auto& [change, rowIds] : *rows) {
        std::vector<int> written;
        if (change.job) {
            written.push_back(fields->job);
            data::writeField(def.fields[static_cast<std::size_t>(fields->job)], table.record(), 0, clip(first.text));
        }
        if (!change.code.empty()) {
            written.push_back(fields->code);
            data::writeField(def.fields[static_cast<std::size_t>(fields->code)], table.record(), 0, change.code);
        }
        std::sort(written.begin(), written.end());
        if (table.tryUpdateFieldsOfRows(written, rowIds) != 0) {
            transaction.reportFailure(reference.tag);
            return false;
        }
    }
    // A per-row table has already advanced the progress during the walk.
    if (!reference.perRow)
        progress.step();
    return true;
}

bool mergeJobLedgerFound(data::Session& session, const MergeReference& reference, const MergeId& job)
{
    const std::optional<JobLedgerFields> fields = jobLedgerFields(reference);
    if (!fields)
        return false;
    // With the job as both ids a matching code is rebuilt to the same text, which is not empty, so
    // the row still counts as found.
    const auto rows = findJobLedgerRows(session, reference, *fields, job, job, nullptr);
    return rows && !rows->empty();
}

} // namespace corlane::cormisc
