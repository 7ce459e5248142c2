/*
 * Keeps a copy of the PRPRIOR buffer together with its row id and the table's write mark, and
 * hands the copy back only while employee, year, row id and mark all still agree.
 */
#include "cormisc/payroll/StoredPriorRow.h"

#include "cordata/Session.h"

namespace corlane::cormisc::payroll {

void StoredPriorRow::note(data::Session& session)
{
    data::Table<data::PRPRIOR>& priors = session.access<data::PRPRIOR>();
    row_ = priors.rec();
    rowId_ = priors.rowId();
    mark_ = tableWriteMark(session, data::PRPRIOR::def());
}

bool StoredPriorRow::restore(data::Session& session, std::int32_t employee, std::int16_t year)
{
    if (!row_ || row_->EmployeeID != employee || row_->EarningsYear != year)
        return false;
    data::Table<data::PRPRIOR>& priors = session.access<data::PRPRIOR>();
    // A row id of 0 never matches, even against itself.
    if (rowId_ == 0 || priors.rowId() != rowId_ || !(tableWriteMark(session, data::PRPRIOR::def()) == mark_))
        return false;
    priors.rec() = *row_;
    return true;
}

} // namespace corlane::cormisc::payroll
