/*
 * Keeps running withholding sums per check, valid only while the detail table's write mark equals
 * the stored one. The order is prepare, the row's insert, then added for each row, and figuresOf
 * at closing; a mismatch makes figuresOf return false.
 */
#include "cormisc/posting/payroll/CheckDetailWithholding.h"

#include "cordata/Session.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRDETAILALIAS.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"

namespace corlane::cormisc::payroll {

void CheckDetailWithholding::forget()
{
    known_ = false;
    checks_.clear();
}

void CheckDetailWithholding::prepare(data::Session& session)
{
    const TableWriteMark now = detailWrites_.mark(session);
    if (known_ && now == stand_)
        return;
    forget();
    // Through the alias, so that the row being filled in the PRDETAIL buffer stays as it is.
    data::Table<data::PRDETAILALIAS>& rows = session.access<data::PRDETAILALIAS>();
    if (!rows.manager().isOpen() && rows.tryOpen() != 0)
        return;
    const data::PRDETAILALIAS::Record kept = rows.rec();
    rows.clear();
    // On an empty table this read fails, known_ stays false and no sums are kept.
    if (rows.last(data::PRDETAILALIAS::KeyTransID) == 0) {
        highestTransId_ = rows.rec().TransID;
        stand_ = now;
        known_ = true;
    }
    rows.rec() = kept;
}

void CheckDetailWithholding::added(data::Session& session)
{
    const TableWriteMark now = detailWrites_.mark(session);
    // Exactly one write may separate the marks: from 10, 11 is the row just added, 12 means
    // another write came between.
    if (!known_ || now.undone != stand_.undone || now.writes != stand_.writes + 1) {
        forget();
        return;
    }
    stand_ = now;
    const data::PRDETAIL::Record& row = session.rec<data::PRDETAIL>();
    if (row.TransID > highestTransId_) {
        highestTransId_ = row.TransID;
        checks_[row.TransID] = Figures{};
    }
    const auto check = checks_.find(row.TransID);
    // The check already had rows before counting began, so its sum would be partial.
    if (check == checks_.end())
        return;
    check->second.state += exactReal(row.StateWith);
    check->second.local += exactReal(row.LocWith) + exactReal(row.LocWith2);
}

bool CheckDetailWithholding::figuresOf(data::Session& session, std::uint32_t transId, Decimal& state, Decimal& local)
{
    if (!known_ || detailWrites_.mark(session) != stand_)
        return false;
    const auto check = checks_.find(transId);
    if (check == checks_.end())
        return false;
    state += check->second.state;
    local += check->second.local;
    // Figures are handed out once; a second call for the check returns false.
    checks_.erase(check);
    return true;
}

} // namespace corlane::cormisc::payroll
