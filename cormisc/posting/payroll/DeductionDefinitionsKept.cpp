/*
 * Keeps PRDED rows in memory and puts them back into the table's buffer while the table's write
 * mark equals the one last noted. The run brackets its own write with beforeWrite and written, so
 * that its changes refresh the kept rows instead of emptying them.
 */
#include "cormisc/posting/payroll/DeductionDefinitionsKept.h"

namespace corlane::cormisc::payroll {

DeductionDefinitionsKept::Kept* DeductionDefinitionsKept::find(std::uint16_t number)
{
    for (Kept& kept : rows_)
        if (kept.row.DedNumber == number)
            return &kept;
    return nullptr;
}

bool DeductionDefinitionsKept::give(data::Session& session, std::uint16_t number)
{
    if (rows_.empty())
        return false;
    if (writes_.mark(session) != mark_) {
        // The old mark stays in place here; read notes the new one before it keeps a row again.
        rows_.clear();
        return false;
    }
    const Kept* kept = find(number);
    if (kept == nullptr)
        return false;
    data::Table<data::PRDED>& table = session.access<data::PRDED>();
    table.rec() = kept->row;
    if (table.rowId() != kept->rowId)
        table.adoptRow(kept->rowId);
    return true;
}

void DeductionDefinitionsKept::keep(data::Session& session)
{
    data::Table<data::PRDED>& table = session.access<data::PRDED>();
    if (Kept* kept = find(table.rec().DedNumber)) {
        kept->row = table.rec();
        kept->rowId = table.rowId();
    } else {
        rows_.push_back(Kept::of(table));
    }
}

void DeductionDefinitionsKept::read(data::Session& session)
{
    const TableWriteMark now = writes_.mark(session);
    if (now != mark_) {
        rows_.clear();
        mark_ = now;
    }
    keep(session);
}

void DeductionDefinitionsKept::written(data::Session& session, const TableWriteMark& before)
{
    if (before != mark_)
        rows_.clear(); // something else wrote the table before: what was kept may be gone
    // Noted after the run's own write; with the earlier mark, the next give would take that write
    // for a foreign one and drop the rows.
    mark_ = writes_.mark(session);
    keep(session);
}

} // namespace corlane::cormisc::payroll
