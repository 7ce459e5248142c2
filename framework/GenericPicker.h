#pragma once
// A record picker configured in one line: the table, its order, its columns, the window's title
// and procedure name, and optionally the update form its Insert, Change and Delete run. Called
// with GLOBALREQUEST 4 (select) it answers 1 with the chosen row in the table's record buffer,
// or 2; otherwise it lists and maintains the table like every list.
//
//     runGenericPicker(session, environment,
//                      {"BrowseGLFiscal", "Select a Fiscal Period", &GLFISCAL::def(), "KeyFiscalPeriod",
//                       {{"GLF:FiscalPeriod", "40R(2)|M~Period~C@n_5@"}, {"GLF:Label", "40L(2)|M~Label~@s5@"}}});

#include "framework/BrowseWindow.h"

#include <string>
#include <vector>

namespace corlane::fw {

struct GenericColumn {
    std::string field;  // "GLF:Label"
    std::string format; // one column's format text: "40L(2)|M~Label~@s5@"
};

struct GenericPickerConfig {
    std::string procedure; // the procedure's name: help topic, error handler, saved place
    std::string title;
    const data::TableDef* table = nullptr;
    std::string order; // a key of the table by name ("KeyFiscalPeriod"), or order terms ("+GLF:Label")
    std::vector<GenericColumn> columns;
    ProcedureCall form; // the update form; none: the picker only lists and picks
};

// Runs the picker on the caller's session and answers GLOBALRESPONSE.
int runGenericPicker(data::Session& session, WindowEnvironment& environment, const GenericPickerConfig& config);

// Sets up a list window as its configuration says (for procedures that add to a generic picker).
void configurePicker(BrowseWindow& window, const GenericPickerConfig& config);

} // namespace corlane::fw
