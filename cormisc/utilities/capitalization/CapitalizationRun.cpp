#include "cormisc/utilities/capitalization/CapitalizationRun.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "framework/core/ErrorClass.h"
#include "runtime/Utf8.h"

#include <string>

namespace corlane::cormisc {

namespace {

// The key by which a record is read again: the reading order's own when it is unique, else the
// table's primary (or first unique) key.
int capitalizationFetchKey(const data::TableDef& table, const char* readingKey)
{
    const int reading = readingKey[0] == '\0' ? -1 : table.keyIndex(readingKey);
    if (reading >= 0 && table.keys[static_cast<std::size_t>(reading)].unique)
        return reading;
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
        text = work;
    }
}

CapitalizationRun::CapitalizationRun(data::Session& session, fw::ErrorClass& errors,
                                     const CapitalizationProcess& process)
    : session_(session), errors_(errors), process_(process), table_(session.manager(*process.table)),
      fields_(capitalizationFieldIndexes(*process.table, process.fields)),
      fetchKey_(capitalizationFetchKey(*process.table, process.readingKey))
{
    for (const data::KeyComponent& part : process.table->keys[static_cast<std::size_t>(fetchKey_)].components)
        keyFields_.push_back(part.field);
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
    if ((reading >= 0 ? walk.setFirst(reading) : walk.setStored()) != 0 || walk.narrowWalk(keyFields_) != 0)
        return false;
    while (walk.tryNext() == 0) {
        std::vector<data::FieldValue> key;
        key.reserve(keyFields_.size());
        for (int field : keyFields_)
            key.push_back(data::readField(process_.table->fields[static_cast<std::size_t>(field)], walk.record()));
        keys_.push_back(std::move(key));
    }
    return session_.errorCode() == data::ErrorCode::RecordNotAvailable || session_.errorCode() == 0;
}

fw::StepResult CapitalizationRun::step()
{
    if (!gathered_ && !gatherKeys())
        return fail(session_.errorCode(), session_.errorText());
    if (next_ >= keys_.size())
        return fw::StepResult::Done;
    int code = 0;
    std::string text;
    if (!treat(keys_[next_], code, text))
        return fail(code, text); // the record's transaction has ended: nothing is held now
    ++next_;
    return next_ < keys_.size() ? fw::StepResult::More : fw::StepResult::Done;
}

bool CapitalizationRun::treat(const std::vector<data::FieldValue>& key, int& code, std::string& text)
{
    data::Transaction transaction(session_);
    const auto failed = [&](int failure) {
        code = failure;
        text = session_.errorText();
        return false;
    };
    if (const int refused = transaction.begin(UtilityWaitSeconds, {process_.table}))
        return failed(refused);
    table_.clear();
    for (std::size_t part = 0; part < keyFields_.size(); ++part)
        data::writeField(process_.table->fields[static_cast<std::size_t>(keyFields_[part])], table_.record(), 0,
                         key[part]);
    const int found = table_.tryFetch(fetchKey_);
    if (found == data::ErrorCode::RecordNotFound)
        return true; // deleted by another station meanwhile
    if (found != 0)
        return failed(found);
    properCaseRecord(*process_.table, table_.record(), fields_, process_.variant);
    if (const int written = table_.tryUpdate())
        return failed(written);
    if (const int committed = transaction.commit())
        return failed(committed);
    ++written_;
    return true;
}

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
