#pragma once
// One capitalization process as the framework's process class: it reads the keys of the
// table's records in the process's reading order, then treats them a few at a time. Each record
// is read again inside a short transaction (2,000 records at most, unless set) and only the
// text columns the rule changed are written, so that what another station posts meanwhile (an
// amount, another field) is never written over. A record deleted meanwhile is passed over. A
// write that fails ends the run: the error handler's put-failed message names "Process:View",
// the records done before stay changed and the failing one is left as it was.

#include "cordata/FieldValue.h"
#include "cordata/TableManager.h"
#include "cormisc/utilities/capitalization/CapitalizationTables.h"
#include "framework/core/ProcessClass.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ErrorClass;
}

namespace corlane::cormisc {

// Puts each listed text field of the record buffer through the rule; a field wider than the
// rule's work text keeps its characters past it.
void properCaseRecord(const data::TableDef& table, void* record, const std::vector<int>& fields,
                      ProperCaseVariant variant);
// The indexes of the named fields of the table (a name the table lacks is left out).
std::vector<int> capitalizationFieldIndexes(const data::TableDef& table, const std::vector<const char*>& names);

class CapitalizationRun : public fw::ProcessClass {
public:
    CapitalizationRun(data::Session& session, fw::ErrorClass& errors, const CapitalizationProcess& process);

    // How many records one transaction treats at most (1 or more).
    void setRecordsPerTransaction(std::size_t records) { perTransaction_ = records < 1 ? 1 : records; }

    std::int64_t total() const override { return static_cast<std::int64_t>(count_); }
    std::int64_t done() const override { return static_cast<std::int64_t>(next_); }
    fw::StepResult step() override;

    // Records written back so far.
    std::int64_t written() const { return written_; }
    // True once a read or write failed (the run then stopped).
    bool failed() const { return failed_; }

private:
    bool gatherKeys();
    void keepKey(const void* record);
    void primeKey(std::size_t row);
    // Treats the next records in one transaction; false, with the failure's code and text, when
    // a record could not be read or written (those before it are kept when the commit takes).
    bool treatSome(int& code, std::string& text);
    // False, with the failure's code, when the record could not be read or written; `written`
    // counts the record when it was.
    bool treat(std::size_t row, int& code, std::int64_t& written);
    fw::StepResult fail(int code, const std::string& text);

    data::Session& session_;
    fw::ErrorClass& errors_;
    const CapitalizationProcess& process_;
    data::TableManager& table_;
    std::vector<int> fields_;
    int fetchKey_ = -1;
    std::vector<int> keyFields_;
    bool gathered_ = false;
    bool failed_ = false;
    // The keys in reading order: one whole number per record when the key is one whole-number
    // field (the usual case, eight bytes a record), else the key's values one after the other.
    bool wholeKey_ = false;
    std::vector<std::int64_t> wholeKeys_;
    std::vector<data::FieldValue> keys_;
    std::size_t count_ = 0;
    std::size_t perTransaction_ = 2000;
    std::size_t next_ = 0;
    std::int64_t written_ = 0;
};

} // namespace corlane::cormisc
