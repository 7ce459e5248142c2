/*
 * Holds found account rows together with a snapshot of the store's transaction, write and undo
 * counters. One snapshot stands for every held row, so rows read under different snapshots are
 * never kept together.
 */
#include "cormisc/posting/engine/FoundAccounts.h"

#include "cordata/Company.h"
#include "cordata/Session.h"
#include "cordata/StoreConnection.h"

#include <mutex>
#include <string_view>

namespace corlane::cormisc {

namespace {

// A default mark, with transaction 0, answers for an unknown table or a store that is not SQLite;
// note then keeps nothing and restore gives nothing.
FoundAccounts::Mark markNow(data::Session& session)
{
    data::Company& company = session.company();
    const std::string_view name = data::GLMASTER::def().storedName();
    const data::TableDef* table = company.table(name);
    if (table == nullptr)
        return {};
    data::StoreConnection& store = company.store(table->store);
    if (store.backend() != data::StoreBackend::Sqlite)
        return {};
    const std::lock_guard lock(store.mutex());
    return {store.transactionOf(&session), store.writeCount(name), store.undoneCount()};
}

} // namespace

void FoundAccounts::note(data::Session& session, std::string_view wanted)
{
    const Mark mark = markNow(session);
    if (mark.transaction == 0)
        return;
    if (!(mark == mark_)) {
        rows_.clear();
        mark_ = mark;
    }
    data::Table<data::GLMASTER>& accounts = session.access<data::GLMASTER>();
    if (accounts.rowId() == 0)
        return;
    rows_.insert_or_assign(std::string(wanted), Found{accounts.rec(), accounts.rowId()});
}

bool FoundAccounts::restore(data::Session& session)
{
    if (rows_.empty())
        return false;
    data::Table<data::GLMASTER>& accounts = session.access<data::GLMASTER>();
    // The caller puts the wanted account number into the buffer first; the buffer is overwritten
    // only after the mark has been checked.
    const auto found = rows_.find(static_cast<std::string_view>(accounts.rec().AccountNumber));
    if (found == rows_.end())
        return false;
    const Mark mark = markNow(session);
    if (mark.transaction == 0 || !(mark == mark_)) {
        rows_.clear();
        return false;
    }
    accounts.rec() = found->second.row;
    if (accounts.rowId() != found->second.rowId)
        accounts.adoptRow(found->second.rowId);
    return true;
}

} // namespace corlane::cormisc
