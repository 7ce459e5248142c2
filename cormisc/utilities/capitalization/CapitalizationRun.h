#pragma once
// One capitalization process as the framework's process class: it reads the keys of the
// table's records in the process's reading order, then treats them one at a time. Each record
// is read again and written in a short transaction of its own, and only the text columns the
// rule changed are written, so that what another station posts meanwhile (an amount, another
// field) is never written over. A record deleted meanwhile is passed over. A write that fails
// ends the run: the error handler's put-failed message names "Process:View", the records done
// before stay changed and the failing one is left as it was.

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

    std::int64_t total() const override { return static_cast<std::int64_t>(keys_.size()); }
    std::int64_t done() const override { return static_cast<std::int64_t>(next_); }
    fw::StepResult step() override;

    // Records written back so far.
    std::int64_t written() const { return written_; }
    // True once a read or write failed (the run then stopped).
    bool failed() const { return failed_; }

private:
    bool gatherKeys();
    // False, with the failure's code and text, when the record could not be read or written.
    bool treat(const std::vector<data::FieldValue>& key, int& code, std::string& text);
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
    std::vector<std::vector<data::FieldValue>> keys_;
    std::size_t next_ = 0;
    std::int64_t written_ = 0;
};

} // namespace corlane::cormisc
