#pragma once
// Faults made on purpose, for the tests of work that changes data (postings, imports, backups,
// recalculations, purges): the Nth insert, update or delete of one table, the Nth priming of a
// table's auto-incremented id, or the Nth commit of one store or of any, either fails as a failure
// of the storage fails, or ends the process on the spot with SIGKILL. A failing operation answers
// what the data layer answers for a real failure of its storage (90, Database Error, the store's
// "disk I/O error"), on SQLite and on a server alike, so that the caller takes its real error path;
// nothing reaches the store. Every other operation goes on as always.
//
// It is never armed in normal use. A test arms it with arm(); a program started by a test
// (`corlane ... call`) arms it from the environment variable CORLANE_TEST_FAULT, which the
// program reads once at its start (armFaultFromEnvironment):
//
//   CORLANE_TEST_FAULT=[ACTION:]OPERATION[:TARGET][:N]
//     ACTION     fail  the operation fails (the default)
//                kill  the process raises SIGKILL on itself in place of the operation
//     OPERATION  insert, update, delete   a row write; TARGET is the table's stored name
//                                         (GLTRANS), and is required
//                prime                    the priming of a table's auto-incremented id
//                                         (PrimeAutoInc); TARGET as for a row write
//                commit                   a commit, struck before it reaches the store
//                committed                kill only: struck just after the store committed
//                                         TARGET of either is a store (company, journal,
//                                         installation, furniture); none: any store
//                step                     kill only: struck where the work reaches the named
//                                         step of its own (a posting run's "Committed",
//                                         "FilePlaced" ...: faultAtStep()); TARGET is the
//                                         step's name, and is required
//     N          which of those operations, counted from 1 since the fault was armed; 1 when
//                not given
//
//   insert:GLTRANS:3        the 3rd insert into GLTRANS fails
//   commit                  the first commit of any store fails
//   kill:insert:GLTRANS:3   the process is killed in place of the 3rd insert into GLTRANS
//   prime:ARLIMITS          the first prime of an ARLIMITS id fails
//   kill:committed:company  the process is killed once the company store has committed
//   kill:step:FilePlaced:2  the process is killed once a run has put its second file in place
//
// An operation counts when it reaches its store, as a table manager's write of a row (through an
// alias too) or a session's commit: an update that changes nothing writes nothing and is not
// counted; each try of an insert that primes its auto-increment key again counts; the upkeep
// statements of a schema upgrade or a key repair are no row writes. A fault strikes once; later
// operations go on as always until it is armed again. Every prime counts, also one that finds
// the next id without reading the store.
//
// Unarmed it costs one test of a flag at each write, prime and commit (faultArmed()).

#include "cordata/Dictionary.h"

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

namespace corlane::data {

enum class FaultOperation { Insert, Update, Delete, Prime, Commit, Committed, Step };
enum class FaultAction { Fail, Kill };

struct Fault {
    FaultAction action = FaultAction::Fail;
    FaultOperation operation = FaultOperation::Insert;
    std::string table;          // a row write's table, by its stored name
    std::optional<Store> store; // a commit's store; none: any
    int nth = 1;                // from 1
    std::string step;           // a step's name
};

// The name of the environment variable a program's fault is read from.
inline constexpr const char* FaultVariable = "CORLANE_TEST_FAULT";

// Reads a fault in the grammar above; false with the reason in `why` for a text that does not
// follow it or names no stored table.
bool parseFault(std::string_view text, Fault& fault, std::string& why);

// Arms `fault` for the whole process, in place of any armed before; its count starts at 0.
void armFault(const Fault& fault);
void disarmFault();
// Whether the fault armed last has struck.
bool faultStruck();

// Arms the fault CORLANE_TEST_FAULT names, if the variable is set; false with the reason in
// `why` when its text does not follow the grammar, so that a mistyped fault stops the program
// rather than let it run without one.
bool armFaultFromEnvironment(std::string& why);

namespace fault_detail {
// Defined once, in the data layer's library, so that every library and program of the process
// reads the same flag.
extern std::atomic<bool> armed;
} // namespace fault_detail

// The one test an unarmed process pays at each write, prime and commit.
inline bool faultArmed()
{
    return fault_detail::armed.load(std::memory_order_relaxed);
}

// The hooks, called only when faultArmed(), where an operation is about to reach its store
// (and where a commit has reached it); a prime goes through faultStrikesWrite. Each answers
// whether the armed fault struck here and the operation must fail; a kill does not return.
bool faultStrikesWrite(FaultOperation operation, std::string_view table);
bool faultStrikesCommit(FaultOperation operation, Store store);
// Where work of several steps reaches the step `name`: a kill armed for it does not return.
void faultStrikesStep(std::string_view name);

// The hook of a named step, for the work that names its steps: costs the test of the flag.
inline void faultAtStep(std::string_view name)
{
    if (faultArmed())
        faultStrikesStep(name);
}

// What a struck operation answers: SQLite's result code of a failure of the storage, and the
// database's message for it.
int faultResult();
std::string_view faultMessage();

} // namespace corlane::data
