#pragma once
// One runtime thread of the program: a record buffer and a table manager per table (created on
// first use), the thread's request codes, its transaction and ERRORCODE()/ERROR() of its last
// table operation. A session is passed explicitly to every procedure; sessions of one process
// share the Company and its connections. The Company must outlive its sessions.

#include "cordata/Company.h"
#include "cordata/Dictionary.h"
#include "cordata/ErrorHandler.h"
#include "cordata/Globals.h"
#include "cordata/StoreConnection.h"
#include "cordata/Table.h"
#include "cordata/TableManager.h"
#include "runtime/RuntimeContext.h"

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace corlane::data {

class Session {
public:
    // Where a session writes what the user does not see (an open transaction rolled back when
    // the session closed). The default writes a line to standard error.
    using LogSink = std::function<void(std::string_view line)>;

    Session(Company& company, Globals& globals, RuntimeContext& context, ErrorHandler& errors,
            LogSink log = {});
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Company& company() { return company_; }
    Globals& globals() { return globals_; }
    ThreadGlobals& thread() { return thread_; } // GLOBALREQUEST, GLOBALRESPONSE, VCRREQUEST
    RuntimeContext& context() { return context_; }
    ErrorHandler& errorHandler() { return errors_; }
    // The thread's field history: per form and field, the value the form's last save on this
    // thread left in the field, which the form's history key (Ctrl+H) recalls.
    std::map<std::string, std::string, std::less<>>& fieldHistory() { return fieldHistory_; }

    // Access:T of any table, by its declaration.
    TableManager& manager(const TableDef& table);
    // Access:T with its record type; rec<T>() is the buffer (GLT.JournalNo).
    template <class T>
    Table<T>& access();
    template <class T>
    typename T::Record& rec() { return access<T>().rec(); }

    // LOGOUT: takes the company store (and the installation store when a listed table lives
    // there) into one transaction, waiting up to `seconds` for other stations. Answers 32 when
    // they stay busy (the text names the tables) and at once when another session of the
    // process holds a store; 56 when this session already has a transaction. Tables of the
    // journal and furniture stores are never part of it: their writes keep.
    int logout(int seconds, std::initializer_list<const TableDef*> tables);
    int logout(int seconds, const std::vector<const TableDef*>& tables);
    int commit();
    int rollback();
    bool transactionActive() const { return !held_.empty(); }
    // Rows that belong together inside the transaction (a pair, a row and its totals):
    // beginUnit() marks where they start, keepUnit() keeps their writes, undoUnit() takes them
    // back while the transaction goes on. Units nest; each call ends the unit begun last.
    int beginUnit();
    int keepUnit();
    int undoUnit();

    // ERRORCODE() and ERROR() of the session's last table or transaction operation.
    int errorCode() const { return errorCode_; }
    const std::string& errorText() const { return errorText_; }
    void setError(int code, std::string text);
    // Sets ERRORCODE() and ERROR() of a failure and answers its code. ERROR() is the code's text,
    // followed by ": " and `detail` when there is one ("Invalid Record Declaration: ...").
    int fail(int code, std::string_view detail = {});
    // The same for a failed statement on `store`: a database error's text carries the
    // database's message.
    int failFromStore(const StoreConnection& store, int result);
    void clearError()
    {
        errorCode_ = 0;
        errorText_.clear();
    }
    // The first stored value since the last take that a read found its field cannot hold (the
    // table, field and row named): a run that reads such a row stops, whatever the caller of the
    // read does with its error code.
    void noteUnreadableValue(std::string text)
    {
        if (unreadableValue_.empty())
            unreadableValue_ = std::move(text);
    }
    bool hasUnreadableValue() const { return !unreadableValue_.empty(); }
    std::string takeUnreadableValue() { return std::exchange(unreadableValue_, std::string()); }

private:
    struct Slot {
        std::unique_ptr<TableManager> manager;
        std::shared_ptr<void> typed; // the Table<T> over the manager
    };

    Slot& slot(const TableDef& table);
    // The slot of a table as the short memory of slots has it, else as slots_ has it.
    Slot& recentSlot(const TableDef& table)
    {
        const RecentSlot& recent = recent_[recentIndex(table)];
        return recent.table == &table ? *recent.slot : slot(table);
    }
    static std::size_t recentIndex(const TableDef& table)
    {
        const auto address = reinterpret_cast<std::uintptr_t>(&table);
        return ((address >> 4) ^ (address >> 12)) % RecentSlots;
    }
    int endTransaction(bool commit);
    using UnitStep = int (StoreConnection::*)(const void*, std::string&);
    int unitStep(UnitStep step);

    Company& company_;
    Globals& globals_;
    RuntimeContext& context_;
    ErrorHandler& errors_;
    LogSink log_;
    ThreadGlobals thread_;
    std::map<std::string, std::string, std::less<>> fieldHistory_;
    std::unordered_map<const TableDef*, Slot> slots_;
    // A short memory of slots by the definition's address, which a run's many access<T>() calls
    // find without hashing into slots_; a table whose place another took is found in slots_.
    // The slots stay where they are while the session lasts, so the memory never points to a
    // slot that is gone.
    struct RecentSlot {
        const TableDef* table = nullptr;
        Slot* slot = nullptr;
    };
    static constexpr std::size_t RecentSlots = 256;
    std::array<RecentSlot, RecentSlots> recent_{};
    std::vector<StoreConnection*> held_; // stores in the session's transaction, the company store first
    int errorCode_ = 0;
    std::string errorText_;
    std::string unreadableValue_;
};

template <class T>
Table<T>& Session::access()
{
    Slot& found = recentSlot(T::def());
    if (!found.typed)
        found.typed = std::make_shared<Table<T>>(*found.manager);
    return *static_cast<Table<T>*>(found.typed.get());
}

} // namespace corlane::data
