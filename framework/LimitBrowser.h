#pragma once
// A report-limit browser configured in one line: the saved limits of one report in a limits
// table (APLIMITS, ARLIMITS, GLLIMITS ...: each begins with the limit id, the user id, the report
// name and the report title), listed by title, maintained through the limits form, and printed:
// Print hands the highlighted row's id to the report in REPORTFILTER, as a temporary limits row
// is handed, and calls it.
//
//     runLimitBrowser(session, environment,
//                     {"BrowseARAgingLimits", "A/R Aging Report Limits", &ARLIMITS::def(), "AR Aging",
//                      updateARAgingLimits, printARAging});

#include "framework/BrowseWindow.h"

#include <string>

namespace corlane::fw {

struct LimitBrowserConfig {
    std::string procedure;
    std::string title;
    const data::TableDef* table = nullptr;
    std::string reportName; // the rows whose report name is this
    ProcedureCall form;     // the limits form: Insert, Change, Delete
    ProcedureCall print;    // the report: Print
};

int runLimitBrowser(data::Session& session, WindowEnvironment& environment, const LimitBrowserConfig& config);

} // namespace corlane::fw
