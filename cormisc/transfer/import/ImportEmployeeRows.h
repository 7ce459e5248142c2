#pragma once
// The payroll rows an imported employee brings along: the periods of employment, a
// direct-deposit line, the quarter-to-date figures of one calendar year, and the tax state with
// the employee's row for it. Each answers false when a write fails; the employee is written then,
// so the caller rolls the run back.

#include "cormisc/transfer/import/ImportRow.h"
#include "cormisc/transfer/import/ImportWriter.h"

#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The hire date opens a period unless one starts on it; the termination date closes the first
// open period that started on or before it.
bool writeEmploymentPeriods(data::Session& session, std::uint32_t employeeId, const ImportRow& row);
// A direct-deposit line for a bank account the employee has none for; the employee (in the
// PREMP buffer) then pays by direct deposit to it and is saved.
bool writeDirectDeposit(data::Session& session, const ImportRow& row);
// The row's quarter figures into the employee's totals of `year`; each year-to-date figure is
// then the sum of its four quarters as they stand.
bool writeQuarterFigures(data::Session& session, std::uint32_t employeeId, int year, const ImportRow& row);
// The employee's tax state in PRSTATE, and the employee's row for it in PREMPS; nothing for a
// blank tax state. A failure is shown.
bool writeTaxState(ImportRun& run, const ImportRow& row);

// The name of a state or province by its two-letter code ("TX" Texas); blank for another code.
std::string stateNameOf(const std::string& code);

// Whether a row carries any quarter-to-date figure.
bool hasQuarterFigures(const ImportRow& row);

} // namespace corlane::cormisc
