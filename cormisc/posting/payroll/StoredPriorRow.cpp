/*
 * Keeps one copy of a PRPRIOR row so that repeated reads and writes of it can be skipped. note
 * takes the copy from the buffer, restore gives it back while the write mark shows it is current,
 * and hold replaces it with a changed row that writeHeld later puts in the table. While held_ is
 * set the copy is ahead of the table; otherwise it stands for the stored row only as long as the
 * mark matches.
 */
#include "cormisc/posting/payroll/StoredPriorRow.h"

#include "cordata/Session.h"
#include "cormisc/posting/payroll/HeldRows.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/RunLog.h"

#include <vector>

namespace corlane::cormisc::payroll {

namespace {

const DecimalColumns& priorDecimals()
{
    static const DecimalColumns decimals(data::PRPRIOR::def());
    return decimals;
}

} // namespace

void StoredPriorRow::note(data::Session& session)
{
    data::Table<data::PRPRIOR>& priors = session.access<data::PRPRIOR>();
    row_ = priors.rec();
    rowId_ = priors.rowId();
    mark_ = writes_.mark(session);
    // This drops a waiting row unwritten, so writeHeld has to run first, as hold does before
    // writeNow.
    held_ = false;
}

bool StoredPriorRow::restore(PayrollRun& payroll, std::int32_t employee, std::int16_t year)
{
    data::Session& session = payroll.run.session;
    data::Table<data::PRPRIOR>& priors = session.access<data::PRPRIOR>();
    const bool sameRow = row_ && row_->EmployeeID == employee && row_->EarningsYear == year;
    if (held_) {
        if (sameRow && writes_.mark(session) == mark_) {
            priors.rec() = *row_;
            if (priors.rowId() != rowId_)
                priors.adoptRow(rowId_);
            return true;
        }
        writeHeld(payroll);
    }
    // sameRow was computed before writeHeld, which may have emptied row_. In that case mark_ keeps
    // its old value, so the mark test fails and the empty copy is not read.
    if (!sameRow || rowId_ == 0 || priors.rowId() != rowId_ || !(writes_.mark(session) == mark_))
        return false;
    priors.rec() = *row_;
    return true;
}

void StoredPriorRow::hold(PayrollRun& payroll, const std::string& tag)
{
    data::Session& session = payroll.run.session;
    data::Table<data::PRPRIOR>& priors = session.access<data::PRPRIOR>();
    // Only one row can wait at a time. writeHeld puts the buffer back afterwards, so the new row
    // in it survives.
    if (held_ && rowId_ != priors.rowId())
        writeHeld(payroll);
    if (!holdWrites || priors.rowId() == 0) {
        // No row to hold it for: the write goes now, and fails now when there is no row.
        writeHeld(payroll);
        writeNow(payroll, tag);
        return;
    }
    priorDecimals().roundAsWritten(&priors.rec());
    row_ = priors.rec();
    rowId_ = priors.rowId();
    mark_ = writes_.mark(session);
    held_ = true;
    heldTag_ = tag;
}

void StoredPriorRow::writeHeld(PayrollRun& payroll)
{
    if (!held_)
        return;
    // Cleared before the write, so a failed write is not tried again.
    held_ = false;
    data::Session& session = payroll.run.session;
    if (writes_.mark(session).undone != mark_.undone) {
        // The transaction the lines wrote in was undone, and their writes with it.
        row_.reset();
        return;
    }
    data::Table<data::PRPRIOR>& priors = session.access<data::PRPRIOR>();
    const data::PRPRIOR::Record current = priors.rec();
    const std::int64_t currentRow = priors.rowId();
    const data::PRPRIOR::Record written = *row_;
    int code = 0;
    if (currentRow != rowId_) {
        priors.clear();
        priors.rec().EmployeeID = written.EmployeeID;
        priors.rec().EarningsYear = written.EarningsYear;
        code = priors.tryFetch(data::PRPRIOR::KeyEmployeeYear);
    }
    if (code == 0) {
        priors.rec() = written;
        code = priors.tryUpdate();
    }
    // The caller's row returns to the buffer whether the write worked or not.
    priors.rec() = current;
    if (priors.rowId() != currentRow)
        priors.adoptRow(currentRow);
    if (code != 0) {
        // Without a copy, the next restore answers false.
        row_.reset();
        logError(payroll.run, "PRPrior Write Error" + std::to_string(code) + ", " + heldTag_, heldTag_);
        return;
    }
    row_ = written;
    // Marked after the update, so that this write does not make the copy look outdated.
    mark_ = writes_.mark(session);
}

void StoredPriorRow::writeNow(PayrollRun& payroll, const std::string& tag)
{
    data::Session& session = payroll.run.session;
    if (const int code = session.access<data::PRPRIOR>().tryUpdate()) {
        logError(payroll.run, "PRPrior Write Error" + std::to_string(code) + ", " + tag, tag);
        return;
    }
    note(session);
}

} // namespace corlane::cormisc::payroll
