/*
 * Adds up the state and local withholding of each new check while its detail rows are being
 * written, so that the sums can be had without reading the rows back. The caller runs prepare
 * before a row is inserted and added right after it, and figuresOf hands over the sums of a check
 * once. All three compare the table's write count and the store's rollback count with those last
 * noted, and a difference they can't account for means the sums are not used.
 */
#include "cormisc/payroll/CheckDetailWithholding.h"

#include "cordata/Company.h"
#include "cordata/Session.h"
#include "cordata/StoreConnection.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRDETAILALIAS.h"
#include "cormisc/payroll/ChargeArithmetic.h"

#include <mutex>

namespace corlane::cormisc::payroll {

namespace {

// The detail table's writes through this process and the transactions its store rolled back:
// while both stand, the rows are the ones counted in.
std::pair<std::uint64_t, std::uint64_t> detailStand(data::Session& session)
{
    data::Company& company = session.company();
    const data::TableDef* table = company.table(data::PRDETAIL::def().storedName());
    if (table == nullptr)
        return {0, 0};
    data::StoreConnection& store = company.store(table->store);
    // Both counts are read under one lock, so they belong to the same moment.
    const std::lock_guard lock(store.mutex());
    return {store.writeCount(data::PRDETAIL::def().storedName()), store.undoneCount()};
}

} // namespace

// The highest id and the stand keep their old values, which does no harm because they are read
// only while known_ is true.
void CheckDetailWithholding::forget()
{
    known_ = false;
    checks_.clear();
}

void CheckDetailWithholding::prepare(data::Session& session)
{
    // Taken before the last row is read, so that a write arriving in between shows up later as a
    // difference.
    const Stand now = detailStand(session);
    if (known_ && now == stand_)
        return;
    forget();
    // Through the alias, so that the row being filled in the PRDETAIL buffer stays as it is.
    data::Table<data::PRDETAILALIAS>& rows = session.access<data::PRDETAILALIAS>();
    if (!rows.manager().isOpen() && rows.tryOpen() != 0)
        return;
    // The alias buffer is borrowed for the lookup and put back at the end, whether or not a row
    // was found.
    const data::PRDETAILALIAS::Record kept = rows.rec();
    rows.clear();
    // If there is no last row, as in an empty table, known_ stays false and nothing is counted.
    if (rows.last(data::PRDETAILALIAS::KeyTransID) == 0) {
        highestTransId_ = rows.rec().TransID;
        stand_ = now;
        known_ = true;
    }
    rows.rec() = kept;
}

void CheckDetailWithholding::added(data::Session& session)
{
    const Stand now = detailStand(session);
    // Exactly one write may lie between the noted stand and now, the row just added. From {10, 0}
    // only {11, 0} is accepted; {12, 0} means another write came between, and {11, 1} a rollback.
    if (!known_ || now.second != stand_.second || now.first != stand_.first + 1) {
        forget();
        return;
    }
    stand_ = now;
    const data::PRDETAIL::Record& row = session.rec<data::PRDETAIL>();
    // Only an id above the highest is sure to have no earlier rows, so only there can a sum start
    // at zero. With 500 as the highest, a row of 501 opens an entry and later rows of 501 add to
    // it, while a row of 480 finds none and is left out.
    if (row.TransID > highestTransId_) {
        highestTransId_ = row.TransID;
        checks_[row.TransID] = Figures{};
    }
    const auto check = checks_.find(row.TransID);
    if (check == checks_.end())
        return;
    check->second.state += exactReal(row.StateWith);
    check->second.local += exactReal(row.LocWith) + exactReal(row.LocWith2);
}

// Adds to the caller's two amounts instead of setting them, and leaves them untouched when it
// answers false.
bool CheckDetailWithholding::figuresOf(data::Session& session, std::uint32_t transId, Decimal& state, Decimal& local)
{
    if (!known_ || detailStand(session) != stand_)
        return false;
    const auto check = checks_.find(transId);
    if (check == checks_.end())
        return false;
    state += check->second.state;
    local += check->second.local;
    // The figures can be had once. A later row of this check can't start a partial sum, since its
    // id is no longer above the highest.
    checks_.erase(check);
    return true;
}

} // namespace corlane::cormisc::payroll
