#pragma once
// The exported procedures of the program, reachable by name. The host owns one registry, fills
// it through one registration function per source folder (registerCormiscProcedures,
// registerCorglProcedures ...) and hands it down; its menu and `corlane call` start procedures
// through it, and the area libraries call back into cormisc through it, so that neither links
// the other. Names are compared without regard to case ("OVViewAPInv" is "OVVIEWAPINV").
//
// Most procedures take no arguments: they read what they need from the globals and the session,
// as the suite's menus call them. A few (the field editors, APCALC ...) take parameters and may
// return a value; they are registered with their signature (ProcedureValue.h) and called with
// their arguments. Menus offer only procedures that take no arguments.

#include "framework/core/ProcedureValue.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::fw {

class WindowEnvironment;

// The families of exported procedures, told by the beginning of the name.
enum class ProcedureFamily {
    Print,      // PRINT...: reports
    Overview,   // OV...: overviews
    Update,     // UPDATE...: update forms
    Browse,     // BROWSE...: lists
    Capitalize, // CAPITALIZE...: capitalization processes
    Edit,       // EDIT...: field editors
    Insert,     // INSERT...: steps of the start-up wizard
    Recalc,     // RECALC...: recalculations
    View,       // VIEW...: viewers
    Backup,     // BACKUP...
    Export,     // EXPORT...
    Import,     // IMPORT...
    Fix,        // FIX...: repairs
    Posting,    // POSTING...
    Other,
};

// Every family, in the order menus show them.
const std::vector<ProcedureFamily>& procedureFamilies();
// The family of a procedure name, by its beginning, without regard to case.
ProcedureFamily procedureFamily(std::string_view name);
// The family's menu title, "&" marking its access key ("&Reports").
std::string_view familyTitle(ProcedureFamily family);

// A procedure is called with the caller's session (its buffers, request codes and transaction)
// and what it needs to open windows. One that calls other procedures by name keeps the registry
// it was registered in (registration functions are handed it). The same callable type serves
// the framework's lists and pickers as the update form or report they run.
using Procedure = std::function<void(data::Session& session, WindowEnvironment& environment)>;
// A procedure with parameters: one argument per parameter, in order, of the declared types; a
// by-reference argument is changed in place. Answers its result (empty when it returns nothing).
using ProcedureWithArguments = std::function<ProcedureValue(data::Session& session, WindowEnvironment& environment,
                                                            std::vector<ProcedureValue>& arguments)>;

struct ProcedureEntry {
    std::string name;  // as registered ("OVViewAPInv")
    std::string title; // what a menu shows ("AP Invoice Overview")
    ProcedureFamily family = ProcedureFamily::Other;
    ProcedureSignature signature; // no parameters and no result for a Procedure
    Procedure procedure;          // set for a procedure that takes no arguments
    ProcedureWithArguments withArguments; // set for one registered with its signature

    bool takesArguments() const { return !signature.parameters.empty(); }
    // Runs the procedure with its arguments (none for one without parameters) and answers its
    // result. Arguments that do not match the parameters in count or type, or a result of another
    // type than declared, are wiring faults: std::logic_error.
    ProcedureValue call(data::Session& session, WindowEnvironment& environment,
                        std::vector<ProcedureValue>& arguments) const;
};

class ProcedureRegistry {
public:
    ProcedureRegistry() = default;
    ProcedureRegistry(const ProcedureRegistry&) = delete;
    ProcedureRegistry& operator=(const ProcedureRegistry&) = delete;

    // Registers a procedure under its name. Two procedures of one name (in any case), a blank
    // name or an empty procedure are wiring faults: they throw std::logic_error.
    void add(std::string name, std::string title, Procedure procedure);
    // Registers a procedure with its parameters and result type. A parameter without a name, a
    // record parameter without a table, or a record result are wiring faults as well.
    void add(std::string name, std::string title, ProcedureSignature signature, ProcedureWithArguments procedure);

    // The procedure of that name, compared without regard to case; null when there is none.
    const ProcedureEntry* find(std::string_view name) const;

    // Runs the procedure of that name on the caller's session and answers true once it has
    // returned; false, without running anything, when no procedure has the name. Whatever the
    // procedure throws comes out of call(). The registry must outlive the procedures that
    // call back into it. A procedure that needs arguments cannot be called so: std::logic_error.
    bool call(std::string_view name, data::Session& session, WindowEnvironment& environment) const;

    // Every procedure, in name order (without regard to case).
    std::vector<const ProcedureEntry*> entries() const;
    // The procedures of one family, in name order.
    std::vector<const ProcedureEntry*> entries(ProcedureFamily family) const;
    std::size_t size() const { return entries_.size(); }

private:
    void insert(ProcedureEntry entry);

    std::map<std::string, ProcedureEntry, std::less<>> entries_; // by the upper-case name
};

} // namespace corlane::fw
