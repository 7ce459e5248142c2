/*
 * Holds one armed fault for the whole process and decides, operation by operation, when it
 * strikes. parseFault turns text into a Fault without touching shared state, armFault installs it
 * and restarts the count, and the faultStrikes functions match an operation against it before
 * countAndStrike counts. A strike kills the process on the spot or is reported to the caller, for
 * whom faultResult and faultMessage supply a matching SQLite error. The fault, its count and its
 * struck flag are guarded by one mutex, and a fault strikes once until armed again.
 */
#include "cordata/FaultInjector.h"

#include "cordata/tables/AllTables.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace corlane::data {

namespace fault_detail {

std::atomic<bool> armed{false};

namespace {

// The armed fault and how many of its operations have gone by. Taken only while armed.
std::mutex mutex;
Fault armedFault;
int seen = 0;
// Stays true after the strike, when `armed` is already false, so that faultStruck can still tell;
// arming or disarming clears it.
bool struck = false;

// Splits at colons and keeps empty parts, so there is at least one part even for an empty text,
// and "step:" gives "step" and "". The views point into `text`, which must outlive them.
std::vector<std::string_view> partsOf(std::string_view text)
{
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t colon = text.find(':');
        parts.push_back(text.substr(0, colon));
        if (colon == std::string_view::npos)
            return parts;
        text.remove_prefix(colon + 1);
    }
}

bool isNumber(std::string_view part)
{
    // all_of is true for an empty range, so emptiness is tested first. A sign is no digit: in
    // "commit:-1" the last part is taken for a store name and refused as such.
    return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<FaultOperation> operationNamed(std::string_view name)
{
    if (name == "insert")
        return FaultOperation::Insert;
    if (name == "update")
        return FaultOperation::Update;
    if (name == "delete")
        return FaultOperation::Delete;
    if (name == "prime")
        return FaultOperation::Prime;
    if (name == "commit")
        return FaultOperation::Commit;
    if (name == "committed")
        return FaultOperation::Committed;
    if (name == "step")
        return FaultOperation::Step;
    return std::nullopt;
}

// Text tables have no name here, so a commit fault cannot be aimed at them. Names match in lower
// case only.
std::optional<Store> storeNamed(std::string_view name)
{
    if (name == "company")
        return Store::Company;
    if (name == "journal")
        return Store::Journal;
    if (name == "installation")
        return Store::Installation;
    if (name == "furniture")
        return Store::Furniture;
    return std::nullopt;
}

// The operations that strike one table: the row writes and the prime of its id.
bool namesTable(FaultOperation operation)
{
    return operation == FaultOperation::Insert || operation == FaultOperation::Update
           || operation == FaultOperation::Delete || operation == FaultOperation::Prime;
}

// Counts the operation when it is the armed fault's, and answers whether the fault strikes it.
// The caller has checked that it is the fault's kind and target.
bool countAndStrike()
{
    // The caller holds the mutex. With nth 3 the first two matching operations raise `seen` to 1
    // and 2 and pass; the third strikes.
    if (struck || ++seen != armedFault.nth)
        return false;
    struck = true;
    armed.store(false, std::memory_order_relaxed);
    // SIGKILL cannot be caught, so no destructor, rollback or flush of the process runs after this
    // point.
    if (armedFault.action == FaultAction::Kill)
        std::raise(SIGKILL);
    return true;
}

} // namespace
} // namespace fault_detail

// Takes the optional action off the front, then the operation, then a count off the back; what is
// left may be one target. "kill:insert:GLTRANS:3" thus leaves GLTRANS as the table and 3 as nth.
// `fault` is written only on success, and `why` only on refusal.
bool parseFault(std::string_view text, Fault& fault, std::string& why)
{
    using namespace fault_detail;
    const std::string quoted = "\"" + std::string(text) + "\"";
    std::vector<std::string_view> parts = partsOf(text);
    Fault parsed;
    if (parts.front() == "fail" || parts.front() == "kill") {
        parsed.action = parts.front() == "kill" ? FaultAction::Kill : FaultAction::Fail;
        parts.erase(parts.begin());
    }
    // "fail" or "kill" alone leaves no parts, so emptiness is tested before front() is read.
    if (parts.empty() || !operationNamed(parts.front())) {
        why = "the fault " + quoted + " names no operation (insert, update, delete, prime, commit, committed, step)";
        return false;
    }
    parsed.operation = *operationNamed(parts.front());
    parts.erase(parts.begin());
    // A closing number is taken as the count before the target is looked at, so "kill:step:5" is
    // refused for naming no step.
    if (!parts.empty() && isNumber(parts.back())) {
        int nth = 0;
        const std::string_view number = parts.back();
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), nth);
        // Zero is refused because `seen` is already 1 at the first comparison; a number too large
        // for an int comes back as an error from from_chars.
        if (error != std::errc() || end != number.data() + number.size() || nth < 1) {
            why = "the fault " + quoted + " counts from 1";
            return false;
        }
        parsed.nth = nth;
        parts.pop_back();
    }
    if (parts.size() > 1) {
        why = "the fault " + quoted + " has more parts than ACTION:OPERATION:TARGET:N";
        return false;
    }
    if (namesTable(parsed.operation)) {
        const TableDef* table = parts.empty() ? nullptr : findTable(parts.front());
        // An alias is refused because its rows belong to another table, which is the one to name.
        if (table == nullptr || !table->aliasOf.empty() || table->store == Store::Text) {
            why = "the fault " + quoted + " names no stored table";
            return false;
        }
        parsed.table = table->name;
    } else if (parsed.operation == FaultOperation::Step) {
        if (parts.empty() || parts.front().empty()) {
            why = "the fault " + quoted + " names no step";
            return false;
        }
        if (parsed.action != FaultAction::Kill) {
            // A step is a point between operations: there is nothing there that could fail.
            why = "the fault " + quoted + " can only kill at a step";
            return false;
        }
        parsed.step = std::string(parts.front());
    } else if (!parts.empty()) {
        // Without a target the store stays unset, and faultStrikesCommit then counts the commits
        // of every store together.
        parsed.store = storeNamed(parts.front());
        if (!parsed.store) {
            why = "the fault " + quoted + " names no store (company, journal, installation, furniture)";
            return false;
        }
    }
    if (parsed.operation == FaultOperation::Committed && parsed.action != FaultAction::Kill) {
        // A commit that reached the store cannot fail any more: only a kill can come after it.
        why = "the fault " + quoted + " can only kill once the store has committed";
        return false;
    }
    fault = std::move(parsed);
    return true;
}

void armFault(const Fault& fault)
{
    using namespace fault_detail;
    std::lock_guard lock(mutex);
    armedFault = fault;
    seen = 0;
    struck = false;
    // Relaxed order is enough for the flag, since the fault itself is read under the mutex.
    armed.store(true, std::memory_order_relaxed);
}

// Also forgets a strike, so faultStruck has to be asked before this.
void disarmFault()
{
    using namespace fault_detail;
    std::lock_guard lock(mutex);
    armed.store(false, std::memory_order_relaxed);
    seen = 0;
    struck = false;
}

bool faultStruck()
{
    std::lock_guard lock(fault_detail::mutex);
    return fault_detail::struck;
}

bool armFaultFromEnvironment(std::string& why)
{
    const char* text = std::getenv(FaultVariable);
    // An unset or empty variable counts as success and leaves the current fault as it is.
    if (text == nullptr || *text == '\0')
        return true;
    Fault fault;
    if (!parseFault(text, fault, why)) {
        why = std::string(FaultVariable) + ": " + why;
        return false;
    }
    armFault(fault);
    return true;
}

bool faultStrikesWrite(FaultOperation operation, std::string_view table)
{
    using namespace fault_detail;
    std::lock_guard lock(mutex);
    // `armed` is checked under the lock, so a fault that another thread has just used up does not
    // strike again. The table is compared exactly with the dictionary's spelling that parseFault
    // stored.
    if (!armed.load(std::memory_order_relaxed) || armedFault.operation != operation || armedFault.table != table)
        return false;
    return countAndStrike();
}

bool faultStrikesCommit(FaultOperation operation, Store store)
{
    using namespace fault_detail;
    std::lock_guard lock(mutex);
    if (!armed.load(std::memory_order_relaxed) || armedFault.operation != operation
        || (armedFault.store && *armedFault.store != store))
        return false;
    return countAndStrike();
}

void faultStrikesStep(std::string_view name)
{
    using namespace fault_detail;
    std::lock_guard lock(mutex);
    if (!armed.load(std::memory_order_relaxed) || armedFault.operation != FaultOperation::Step
        || armedFault.step != name)
        return;
    // The answer is dropped because parseFault accepts only kills for a step, and a kill does not
    // return.
    countAndStrike();
}

int faultResult()
{
    return SQLITE_IOERR;
}

std::string_view faultMessage()
{
    // SQLite owns this text and keeps it, so the view stays valid; the code must remain the one
    // faultResult gives.
    return sqlite3_errstr(SQLITE_IOERR);
}

} // namespace corlane::data
