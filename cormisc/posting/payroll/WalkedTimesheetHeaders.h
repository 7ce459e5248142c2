#pragma once
// The timesheet headers the payroll posting's count walked, kept for its employee loop. The walk
// reads every header whole; each check then read its timesheets' headers again, one read each.
// While the header table has had no write since the walk began (and no transaction of the store
// was undone), a kept header is the row such a read would give, so the loop gives it to the
// buffer instead; once the table has been written, every header is read again as the table holds
// it.

#include "cordata/Session.h"
#include "cordata/tables/PRTIMHD.h"
#include "cormisc/posting/payroll/KeptRow.h"
#include "cormisc/posting/payroll/TableWrites.h"

#include <cstdint>
#include <unordered_map>

namespace corlane::cormisc::payroll {

class WalkedTimesheetHeaders {
public:
    // Before the walk: the headers kept from here stand against the table as it is now. Headers
    // kept before are let go.
    void begin(data::Session& session)
    {
        rows_.clear();
        stand_ = writes_.mark(session);
    }

    // The header the walk has just read into the table's buffer.
    void keep(data::Table<data::PRTIMHD>& headers)
    {
        rows_[headers.rec().TimesheetID] = KeptRow<data::PRTIMHD>::of(headers);
    }

    // The kept header of `timesheet` while the table stands as it stood when the walk began;
    // nullptr otherwise.
    const KeptRow<data::PRTIMHD>* find(data::Session& session, std::uint32_t timesheet) const
    {
        if (rows_.empty() || !(writes_.mark(session) == stand_))
            return nullptr;
        const auto found = rows_.find(timesheet);
        return found == rows_.end() ? nullptr : &found->second;
    }

    // The table's mark the kept headers stand against.
    const TableWriteMark& stand() const { return stand_; }

private:
    std::unordered_map<std::uint32_t, KeptRow<data::PRTIMHD>> rows_;
    TableWriteMark stand_;
    TableWriteCounter writes_{data::PRTIMHD::def()};
};

} // namespace corlane::cormisc::payroll
