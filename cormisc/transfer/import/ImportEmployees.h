#pragma once
// The writer of "Employees" sources: a row adds an employee or merges into the employee it names
// (by internal id, external id or full name) when the source merges, and brings along the
// employee's periods of employment, direct-deposit line, quarter-to-date figures of one calendar
// year (asked once before the first row when the file has any), tax state and state row.

#include "cormisc/transfer/import/ImportWriter.h"

#include <string>

namespace corlane::cormisc {

class ImportEmployees : public ImportWriter {
public:
    bool begin(ImportRun& run) override;
    RowOutcome write(ImportRun& run, const ImportRow& row) override;

private:
    int year_ = 0;
};

// "John Q. Public, Jr.", "John Public": the full name of an employee's name fields.
std::string employeeFullName(const std::string& first, const std::string& middle, const std::string& last,
                             const std::string& suffix);

} // namespace corlane::cormisc
