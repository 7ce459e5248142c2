#pragma once
// The employee's year row (PRPRIOR) as it was last read or written through the PRPRIOR buffer, so
// that GrabPRPrior need not read it again line after line. Every line of a timesheet reads the
// row (GrabPRPrior) and the second pass writes it back per line: the next line's read would give
// the row the write left. While the table has had no write and the store no undone transaction
// since, and the buffer's current row is still that row, the stored row is the copy: the copy
// goes into the buffer, as the read would have put it there.
//
// PRPRIOR has numbers only, and a read or a written row leaves them in the buffer as stored, so
// the copy of the buffer taken right after either is the stored row.

#include "cordata/tables/PRPRIOR.h"
#include "cormisc/payroll/TableWrites.h"

#include <cstdint>
#include <optional>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc::payroll {

class StoredPriorRow {
public:
    // The PRPRIOR buffer holds its current row as stored: just read, or just written.
    void note(data::Session& session);
    // Gives the buffer the noted row of `employee` and `year` and answers true, when the stored
    // row is known to be it still; answers false otherwise (the buffer is left alone).
    bool restore(data::Session& session, std::int32_t employee, std::int16_t year);

private:
    std::optional<data::PRPRIOR::Record> row_;
    std::int64_t rowId_ = 0;
    TableWriteMark mark_;
};

} // namespace corlane::cormisc::payroll
