#pragma once
// The writer of "Jobs" sources: a row creates a job (with its automatic number, classification,
// managers and budget lines), merges into the job that has its number when the source merges,
// or leaves that job alone and counts it. Every job of the file receives the budget lines it
// lacks from the source's default cost codes and from the company's default budget list.

#include "cormisc/transfer/import/ImportSource.h"
#include "cormisc/transfer/import/ImportWriter.h"
#include "runtime/MessagePort.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc {

class ImportJobs : public ImportWriter {
public:
    bool begin(ImportRun& run) override;
    RowOutcome write(ImportRun& run, const ImportRow& row) override;
    void end(ImportRun& run) override;

    int skipped() const { return skipped_; }

private:
    RowOutcome create(ImportRun& run, const ImportRow& row);
    RowOutcome merge(ImportRun& run, const ImportRow& row);
    bool addManagers(ImportRun& run, const ImportRow& row);
    bool addBudgetLines(ImportRun& run, const ImportRow& row, bool& changed);

    std::vector<SourceCostCode> sourceCodes_;
    std::vector<SourceCostCode> defaultBudget_;
    bool layoutHasActivity_ = false;
    int skipped_ = 0;
};

// The next automatic job number after `number`, advanced by `step`: the digits after the last
// letter count up with their leading zeros; blank when they would need more digits than they
// have. A number of `jobIdLength` digits keeps that many.
std::string advanceJobNumber(const std::string& number, std::uint32_t step, int jobIdLength);

// The account with department `department` put into its department segment (position 2 or 3
// of the company's account, after segments of `first` and `second` digits).
std::string withDepartment(const std::string& account, const std::string& department, int position, int first,
                           int second);

// "C", "R", "G", "I" or "N" (industrial) from a job type; blank for any other.
std::string jobTypeLetter(const std::string& jobType);

// The message after a run that left jobs alone; empty text for none.
Message skippedJobsMessage(int skipped);

} // namespace corlane::cormisc
