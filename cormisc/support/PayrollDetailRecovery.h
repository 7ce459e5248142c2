#pragma once
// The payroll detail recovery: lost PRDETAIL rows put back from another copy of the table. Pass 1
// holds every row of a copy (the open company's, or a backup generation's) as whole records,
// nothing narrowed; pass 2 inserts into the open company, in one transaction, each held row whose
// id the company does not hold, with its own id, so running it twice inserts every row once. A
// failed insert is told and nothing is kept; another station holding the table stops it with the
// "in use" message.

#include "cordata/tables/PRDETAIL.h"
#include "cormisc/support/BackupTableReader.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The held rows, kept from one call to the next by whoever owns them (the procedures share one).
struct HeldPayrollDetail {
    std::vector<data::PRDETAIL::Record> rows;
};
using SharedHeldPayrollDetail = std::shared_ptr<HeldPayrollDetail>;

// Pass 1 on the open company: the held rows become its rows. Answers their number, -1 when the
// table cannot be read (told by the data layer).
std::int64_t holdCompanyPayrollDetail(data::Session& session, HeldPayrollDetail& held);

// Pass 1 on a backup generation; false after telling why ("Incorrect Filename", "Unable to Copy
// File").
bool holdBackedUpPayrollDetail(data::Session& session, const BackupGeneration& generation, HeldPayrollDetail& held);

// The held rows whose ids the open company does not hold.
std::int64_t absentPayrollDetail(data::Session& session, const HeldPayrollDetail& held);

// Pass 2: answers the number of rows inserted, -1 when nothing was (told).
std::int64_t insertHeldPayrollDetail(data::Session& session, const HeldPayrollDetail& held);

} // namespace corlane::cormisc
