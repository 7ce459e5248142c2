/*
 * Reads the keys of a table's records once, then works through them in batches, putting the listed
 * text fields through the proper-case rule. The first step() gathers the keys; that step and the
 * later ones each treat one batch in its own transaction through treatSome(), which calls treat()
 * for each row. Position and written count advance only after a batch's commit succeeds. A failure
 * ends in fail(), which shows the message and stops the run.
 */
#include "cormisc/utilities/capitalization/CapitalizationRun.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "framework/core/ErrorClass.h"
#include "runtime/Utf8.h"

#include <algorithm>
#include <string>

namespace corlane::cormisc {

namespace {

// The key by which a record is read again: the reading order's own when it is unique, else the
// table's primary (or first unique) key.
int capitalizationFetchKey(const data::TableDef& table, const char* readingKey)
{
    // An empty reading key means stored order and gives -1, as no index can be looked up for it.
    const int reading = readingKey[0] == '\0' ? -1 : table.keyIndex(readingKey);
    if (reading >= 0 && table.keys[static_cast<std::size_t>(reading)].unique)
        return reading;
    // A primary key wins wherever it stands in the list; the first unique key is only the
    // fallback. The constructor indexes the table's keys with the result, so a process's table
    // needs at least one unique key.
    int unique = -1;
    for (std::size_t k = 0; k < table.keys.size(); ++k) {
        if (table.keys[k].primary)
            return static_cast<int>(k);
        if (table.keys[k].unique && unique < 0)
            unique = static_cast<int>(k);
    }
    return unique;
}

} // namespace

// Fields that are not strings are left out as well as unknown names, because properCaseRecord()
// treats each field's memory as fixed text.
std::vector<int> capitalizationFieldIndexes(const data::TableDef& table, const std::vector<const char*>& names)
{
    std::vector<int> indexes;
    for (const char* name : names) {
        const int index = table.fieldIndex(name);
        if (index >= 0 && table.fields[static_cast<std::size_t>(index)].type == data::FieldType::String)
            indexes.push_back(index);
    }
    return indexes;
}

void properCaseRecord(const data::TableDef& table, void* record, const std::vector<int>& fields,
                      ProperCaseVariant variant)
{
    for (int index : fields) {
        const data::FieldDef& field = table.fields[static_cast<std::size_t>(index)];
        auto& text = *static_cast<FixedText*>(field.member(record, 0));
        std::string work(text.clip());
        ProperCaseField(work, variant);
        if (work != text.clip()) // the rule keeps the length: the text still fits its field
            text = work;
    }
}

// The process is held by reference and must outlive the run. table_ is the session's shared
// manager for the table, which treat() uses to read and update records.
CapitalizationRun::CapitalizationRun(data::Session& session, fw::ErrorClass& errors,
                                     const CapitalizationProcess& process)
    : session_(session), errors_(errors), process_(process), table_(session.manager(*process.table)),
      fields_(capitalizationFieldIndexes(*process.table, process.fields)),
      fetchKey_(capitalizationFetchKey(*process.table, process.readingKey))
{
    for (const data::KeyComponent& part : process.table->keys[static_cast<std::size_t>(fetchKey_)].components)
        keyFields_.push_back(part.field);
    // A single key field outside the four types below fits a 64-bit integer list, which spares a
    // FieldValue for each record.
    if (keyFields_.size() == 1) {
        const data::FieldType type = process.table->fields[static_cast<std::size_t>(keyFields_[0])].type;
        wholeKey_ = type != data::FieldType::String && type != data::FieldType::Real &&
                    type != data::FieldType::Decimal && type != data::FieldType::Blob;
    }
}

// Values of a key with several parts are appended part by part, so the parts of one record lie
// side by side in keys_. primeKey() relies on this layout.
void CapitalizationRun::keepKey(const void* record)
{
    ++count_;
    for (int field : keyFields_) {
        data::FieldValue value = data::readField(process_.table->fields[static_cast<std::size_t>(field)], record);
        if (wholeKey_)
            wholeKeys_.push_back(data::toWhole(value));
        else
            keys_.push_back(std::move(value));
    }
}

// Clears the record buffer and sets only its key fields, ready for the fetch. With a key of two
// parts, row 3 takes its values from positions 6 and 7 of keys_.
void CapitalizationRun::primeKey(std::size_t row)
{
    table_.clear();
    for (std::size_t part = 0; part < keyFields_.size(); ++part) {
        const data::FieldDef& field = process_.table->fields[static_cast<std::size_t>(keyFields_[part])];
        if (wholeKey_)
            data::writeField(field, table_.record(), 0, wholeKeys_[row]);
        else
            data::writeField(field, table_.record(), 0, keys_[row * keyFields_.size() + part]);
    }
}

bool CapitalizationRun::gatherKeys()
{
    gathered_ = true;
    if (table_.open() != 0)
        return false;
    // A manager of its own walks the keys, so that reading each record again does not move it.
    data::TableManager walk(session_, *process_.table);
    if (walk.open() != 0)
        return false;
    const int reading = process_.readingKey[0] == '\0' ? -1 : process_.table->keyIndex(process_.readingKey);
    // A reading key that is empty or unknown to the table walks the records in stored order. The
    // walk is narrowed to the key fields, since keepKey() reads nothing else.
    if ((reading >= 0 ? walk.setFirst(reading) : walk.setStored()) != 0 || walk.narrowWalk(keyFields_) != 0)
        return false;
    while (walk.tryNext() == 0)
        keepKey(walk.record());
    // The loop ends on the end of the table as well as on an error; only the session's code tells
    // them apart.
    return session_.errorCode() == data::ErrorCode::RecordNotAvailable || session_.errorCode() == 0;
}

fw::StepResult CapitalizationRun::step()
{
    if (!gathered_ && !gatherKeys())
        return fail(session_.errorCode(), session_.errorText());
    // An empty table ends here, before any transaction is begun.
    if (next_ >= count_)
        return fw::StepResult::Done;
    int code = 0;
    std::string text;
    if (!treatSome(code, text))
        return fail(code, text); // the transaction has ended: nothing is held now
    return next_ < count_ ? fw::StepResult::More : fw::StepResult::Done;
}

bool CapitalizationRun::treatSome(int& code, std::string& text)
{
    data::Transaction transaction(session_);
    if (const int refused = transaction.begin(UtilityWaitSeconds, {process_.table})) {
        code = refused;
        text = session_.errorText();
        return false;
    }
    // With 4,500 records and the default of 2,000, the batches hold 2,000, 2,000 and 500.
    const std::size_t end = std::min(count_, next_ + perTransaction_);
    std::size_t treated = 0;
    std::int64_t written = 0;
    bool failed = false;
    while (next_ + treated < end && !failed) {
        failed = !treat(next_ + treated, code, written);
        // The text is taken at once, because the commit below may change the session's error.
        if (failed)
            text = session_.errorText();
        else
            ++treated;
    }
    // What was written before a failure is kept, as each record stands on its own.
    if (treated > 0) {
        if (const int committed = transaction.commit()) {
            code = committed;
            text = session_.errorText();
            return false;
        }
    }
    // Reached only when the commit took or there was nothing to commit, so done() and written()
    // count no record of a batch that was lost. The failing record is not counted in either.
    next_ += treated;
    written_ += written;
    return !failed;
}

// A record that is gone still counts as treated, so the run moves past it, but not as written. One
// whose text the rule left alone is passed to the update too and does count as written.
bool CapitalizationRun::treat(std::size_t row, int& code, std::int64_t& written)
{
    primeKey(row);
    const int found = table_.tryFetch(fetchKey_);
    if (found == data::ErrorCode::RecordNotFound)
        return true; // deleted by another station meanwhile
    if (found != 0) {
        code = found;
        return false;
    }
    properCaseRecord(*process_.table, table_.record(), fields_, process_.variant);
    if (const int failure = table_.tryUpdate()) {
        code = failure;
        return false;
    }
    ++written;
    return true;
}

// Gathering the keys, beginning a transaction, reading, updating and committing all end here when
// they fail, so the same message serves for each, with the code and text of the step that failed.
fw::StepResult CapitalizationRun::fail(int code, const std::string& text)
{
    failed_ = true;
    fw::MessageSubject subject;
    subject.file = "Process:View";
    subject.errorCode = code;
    subject.errorText = text;
    errors_.throwMessage(fw::StandardMessage::PutFailed, subject);
    return fw::StepResult::Stopped;
}

} // namespace corlane::cormisc
