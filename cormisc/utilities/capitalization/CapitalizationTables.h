#pragma once
// What the capitalization treats, as data: the nine processes (their table, reading order,
// variant of the proper-case rule and the text fields they put through it, in that order), and
// the six groups of the driver's check boxes with their processes and, for the capitals mode,
// each table's own list of fields. Fields are named as the table declarations name them.
//
// Left alone on purpose, although they are text: the keys by which other procedures find a
// record again (a vendor's or customer's external id, a contact's entity kind), file names,
// states of the first address, terms, the first ten user-defined texts, and a statement line's
// department code (the statements compare it with "CON").

#include "cormisc/utilities/capitalization/ProperCaseField.h"

#include <string_view>
#include <vector>

namespace corlane::data {
struct TableDef;
}

namespace corlane::cormisc {

struct CapitalizationProcess {
    const char* procedure;             // "CapitalizeEmployees": error handler, settings section
    const data::TableDef* table;
    const char* readingKey;            // the key of the reading order; blank: stored order
    ProperCaseVariant variant;
    std::vector<const char*> fields;   // treated in this order
};

// A table of a group in capitals mode, with the tag its save-failure message ends with.
struct CapitalsTable {
    const data::TableDef* table;
    const char* savingTag;             // " Saving PREmp"
    std::vector<const char*> fields;
};

struct CapitalizationGroup {
    const char* checkBox;              // "Employee Records"
    const char* equate;                // "?CAPPREMP"
    std::vector<const char*> processes;
    std::vector<CapitalsTable> capitals;
};

const std::vector<CapitalizationProcess>& capitalizationProcesses();
// Null when no process has that name.
const CapitalizationProcess* findCapitalizationProcess(std::string_view procedure);
// In the order the driver runs them: Employee Records, Vendor Records, Customer Records, Job
// Records, GL Accounts, Contacts.
const std::vector<CapitalizationGroup>& capitalizationGroups();

} // namespace corlane::cormisc
