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
//
// While the lines of a check are distributed (holdWrites set), a line's write of the row is held
// instead: the copy is the row as the write would have left it (decimals rounded to their
// places), the next line's GrabPRPrior gives it, and writeHeld writes it once, when the check's
// lines are done. Every other GrabPRPrior writes a held row first, so that whatever else reads
// or writes the table finds the row as a write per line left it. A held row whose write fails is
// logged once, with the tag of the last line that held it.

#include "cordata/tables/PRPRIOR.h"
#include "cormisc/posting/payroll/TableWrites.h"

#include <cstdint>
#include <optional>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc::payroll {

class PayrollRun;

class StoredPriorRow {
public:
    // The PRPRIOR buffer holds its current row as stored: just read, added or written.
    void note(data::Session& session);
    // Gives the buffer the noted row of `employee` and `year` and answers true, when the stored
    // row is known to be it still, or when it is the held row; answers false otherwise (the
    // buffer is left alone, and a held row of another employee or year is written first).
    bool restore(PayrollRun& payroll, std::int32_t employee, std::int16_t year);

    // Set while the lines of a check are distributed: hold() may keep the row unwritten.
    bool holdWrites = false;
    // The PRPRIOR buffer is the row a line would write; `tag` names the line's step in the message
    // of a failed write. Written at once when holdWrites is not set or the row has no stored row.
    void hold(PayrollRun& payroll, const std::string& tag);
    // Writes the held row, if one waits; the buffer is left on the row it holds.
    void writeHeld(PayrollRun& payroll);

private:
    void writeNow(PayrollRun& payroll, const std::string& tag);

    std::optional<data::PRPRIOR::Record> row_;
    std::int64_t rowId_ = 0;
    TableWriteMark mark_;
    TableWriteCounter writes_{data::PRPRIOR::def()};
    bool held_ = false;
    std::string heldTag_;
};

} // namespace corlane::cormisc::payroll
