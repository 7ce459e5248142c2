#pragma once
// The arguments of `corlane call NAME [ARG]...`, each text taken as a value of the type that its
// parameter declares, and what the call gives back, printed:
//
//   text          as given; a parameter of no set width takes the text's own width, so that
//                 trailing blanks make a wider field ("8005551234    " is a field of 14)
//   whole number  digits with an optional minus sign, within the procedure's integer type
//   decimal       digits with an optional point, within the parameter's digits and places
//   real          a number such as -1234.5
//   date          YYYY-MM-DD, or the day number
//   record        TABLE:ID, the row of the parameter's table whose id is ID: the value of its
//                 primary key, or of its one-field unique key where it has no primary key
//                 (GLMASTER:1000 is account 1000)
//
// A value that does not fit is refused, never cut or rounded.

#include "framework/core/ProcedureRegistry.h"

#include <ostream>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::host {

// Checks the arguments against the procedure's parameters before any company opens: their count,
// and that each is a value of its parameter's type (a record argument names the parameter's
// table and an id its key can hold). False with a text that names the argument at fault.
bool checkArguments(const fw::ProcedureEntry& entry, const std::vector<std::string>& texts, std::string& errorText);

// The values of the arguments, for the call; a record argument's row is fetched into the buffer
// of its table in `session`. False with a text that names the argument at fault.
bool takeArguments(data::Session& session, const fw::ProcedureEntry& entry, const std::vector<std::string>& texts,
                   std::vector<fw::ProcedureValue>& arguments, std::string& errorText);

// The rows of `--row TABLE:ID`, fetched into the buffers of their tables before the call, for
// procedures that work on the row a form holds in its buffer (STOREIMAGEFILE ...). checkRows reads
// the texts before any company opens; fetchRows fetches the rows. False with a text that names
// the row at fault.
bool checkRows(const std::vector<std::string>& rows, std::string& errorText);
bool fetchRows(data::Session& session, const std::vector<std::string>& rows, std::string& errorText);

// What the call gave back: "NAME returned VALUE" for a procedure with a result, then each
// by-reference argument as "argument N (name) = VALUE" (a record with one line per field).
void printCallResults(std::ostream& out, const fw::ProcedureEntry& entry, const fw::ProcedureValue& result,
                      const std::vector<fw::ProcedureValue>& arguments);

} // namespace corlane::host
