#pragma once
// The deductions' definitions (PRDED rows) as the run last read or wrote them, kept while nothing
// but the run's own week-total writes has written the table and the store has undone no
// transaction: each check's deduction passes read the definition of every deduction of the
// employee, twice, while the rows change only by the run's raises of their week totals, whose
// results the run knows. A write of the table by anything else, or an undone transaction, lets
// every kept row go; the next read reads the store again.

#include "cordata/Session.h"
#include "cordata/tables/PRDED.h"
#include "cormisc/posting/payroll/KeptRow.h"
#include "cormisc/posting/payroll/TableWrites.h"

#include <cstdint>
#include <vector>

namespace corlane::cormisc::payroll {

class DeductionDefinitionsKept {
public:
    // The kept row of deduction `number` into the buffer, as the table's current row; false when
    // it is not kept now.
    bool give(data::Session& session, std::uint16_t number);
    // The row just read into the buffer is kept.
    void read(data::Session& session);
    // The table's mark before one of the run's own writes of a deduction row.
    TableWriteMark beforeWrite(data::Session& session) const { return writes_.mark(session); }
    // The run has just written the buffer's row over its stored row: kept as written, when
    // nothing else has written the table since `before`.
    void written(data::Session& session, const TableWriteMark& before);
    // Every kept row let go.
    void forget() { rows_.clear(); }

private:
    using Kept = KeptRow<data::PRDED>;
    Kept* find(std::uint16_t number);
    void keep(data::Session& session);

    std::vector<Kept> rows_; // few: the deductions of the company
    TableWriteMark mark_;    // the table's when the rows were last read or written
    TableWriteCounter writes_{data::PRDED::def()};
};

} // namespace corlane::cormisc::payroll
