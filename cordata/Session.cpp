/*
 * Carries one thread's transaction across one or two stores and keeps its table managers and last
 * error. logout() begins on each store it needs and records it in held_. A non-empty held_ is what
 * counts as an open transaction, so commit, rollback and the unit calls work only between a
 * successful logout() and the end of that transaction. Failures pass through fail(), which stores
 * code and text and hands the code back for the caller to return.
 */
#include "cordata/Session.h"

#include "cordata/ErrorCodes.h"
#include "cordata/StoreConnection.h"

#include <algorithm>
#include <chrono>
#include <iostream>

namespace corlane::data {

Session::Session(Company& company, Globals& globals, RuntimeContext& context, ErrorHandler& errors,
                 LogSink log)
    : company_(company), globals_(globals), context_(context), errors_(errors), log_(std::move(log))
{
    if (!log_)
        log_ = [](std::string_view line) { std::cerr << line << '\n'; };
}

Session::~Session()
{
    // Must come first, while the stores in held_ can still be reached through this session.
    if (transactionActive()) {
        rollback();
        log_("A session closed with an open transaction: it was rolled back.");
    }
    // The managers' statements go before the company's connections do.
    recent_ = {};
    // recent_ holds raw pointers into slots_, so it is emptied before them.
    slots_.clear();
}

Session::Slot& Session::slot(const TableDef& table)
{
    // Creates an empty slot on first use. References to unordered_map elements survive rehashing,
    // so recent_ may keep this address.
    Slot& found = slots_[&table];
    if (!found.manager)
        found.manager = std::make_unique<TableManager>(*this, table);
    // Two tables with the same index replace each other here; the loser is found again through
    // slots_.
    recent_[recentIndex(table)] = RecentSlot{&table, &found};
    return found;
}

TableManager& Session::manager(const TableDef& table)
{
    return *recentSlot(table).manager;
}

void Session::setError(int code, std::string text)
{
    errorCode_ = code;
    errorText_ = std::move(text);
}

int Session::fail(int code, std::string_view detail)
{
    std::string text(data::errorText(code));
    if (!detail.empty())
        text += ": " + std::string(detail);
    setError(code, std::move(text));
    return code;
}

int Session::failFromStore(const StoreConnection& store, int result)
{
    const int code = StoreConnection::codeOf(result);
    // Only a database error gets the store's own description; other codes keep just their standard
    // text.
    return fail(code, code == ErrorCode::DatabaseError ? store.describe(result) : std::string());
}

int Session::logout(int seconds, std::initializer_list<const TableDef*> tables)
{
    return logout(seconds, std::vector<const TableDef*>(tables));
}

int Session::logout(int seconds, const std::vector<const TableDef*>& tables)
{
    if (transactionActive()) {
        return fail(ErrorCode::LogoutAlreadyActive);
    }
    // Every table written during the run is inside the transaction: the whole company store
    // always, the installation store when the list names one of its tables.
    std::vector<StoreConnection*> stores{&company_.store(data::Store::Company)};
    std::string names;
    for (const TableDef* table : tables) {
        names += (names.empty() ? "" : ", ") + std::string(table->name);
        const TableDef* stored = company_.table(table->storedName());
        // The size test adds the installation store once, however many listed tables live there.
        if (stored != nullptr && stored->store == data::Store::Installation
            && stores.size() == 1)
            stores.push_back(&company_.store(data::Store::Installation));
    }
    // One wait for the whole list, not one per store.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds < 0 ? 0 : seconds);
    for (StoreConnection* store : stores) {
        std::string why;
        // With 10 seconds given and 4 spent on the first store, the second may wait 6. A deadline
        // already passed gives zero, not a negative wait.
        const auto left = std::max(std::chrono::steady_clock::duration::zero(),
                                   deadline - std::chrono::steady_clock::now());
        const int code = store->begin(this, std::chrono::duration_cast<std::chrono::milliseconds>(left), why);
        if (code == ErrorCode::Ok) {
            held_.push_back(store);
            continue;
        }
        // All or nothing: stores already begun are released, and the emptied held_ leaves no
        // transaction active.
        for (StoreConnection* taken : held_)
            taken->rollback(this, why);
        held_.clear();
        return fail(code, code == ErrorCode::FileLocked ? "another station is using the tables " + names : why);
    }
    clearError();
    return ErrorCode::Ok;
}

int Session::commit()
{
    return endTransaction(true);
}

int Session::rollback()
{
    return endTransaction(false);
}

int Session::endTransaction(bool commit)
{
    if (!transactionActive()) {
        return fail(ErrorCode::NoLogoutActive);
    }
    int result = ErrorCode::Ok;
    std::string resultDetail;
    for (StoreConnection* store : held_) {
        std::string why;
        // Once one store fails to commit, the others are rolled back rather than committed.
        const bool committing = commit && result == ErrorCode::Ok;
        const int code = committing ? store->commit(this, why) : store->rollback(this, why);
        // The first failure is the one reported; later ones do not replace it.
        if (code != ErrorCode::Ok && result == ErrorCode::Ok) {
            result = code;
            resultDetail = why;
        }
    }
    // Cleared on failure too, so the session can call logout() again.
    held_.clear();
    if (result != ErrorCode::Ok)
        return fail(result, resultDetail);
    clearError();
    return ErrorCode::Ok;
}

int Session::beginUnit()
{
    return unitStep(&StoreConnection::markUnit);
}

int Session::keepUnit()
{
    return unitStep(&StoreConnection::keepUnit);
}

int Session::undoUnit()
{
    return unitStep(&StoreConnection::undoUnit);
}

int Session::unitStep(UnitStep step)
{
    if (!transactionActive())
        return fail(ErrorCode::NoLogoutActive);
    for (StoreConnection* store : held_) {
        std::string why;
        // Stops at the first store that fails, leaving the later ones without this step.
        if (const int code = (store->*step)(this, why); code != ErrorCode::Ok)
            return fail(code, why);
    }
    return ErrorCode::Ok;
}

} // namespace corlane::data
