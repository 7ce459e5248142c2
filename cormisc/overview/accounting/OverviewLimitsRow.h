#pragma once
// Printing through a temporary limits row: the overview windows print an area library's report
// by inserting a limits row of their own, handing its id over in REPORTFILTER, letting the
// report run and deleting the row again by the id they inserted. Every overview print goes
// through printThroughTemporaryLimitsRow.

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/Table.h"
#include "framework/core/ProcedureRegistry.h"

#include <cstdint>
#include <functional>
#include <string>

namespace corlane::cormisc {

struct LimitsRowPrint {
    std::string reportProcedure;   // the area report that reads the row ("PRINTARAGING")
    bool keepsViewFilter = false;  // the window keeps a view filter in REPORTFILTER
    std::uint32_t keptLimitId = 0; // the user's own limits row in the buffer, got back afterwards
    bool jobAnalysis = false;      // the report takes the id in JCLIMITID as well
};

enum class LimitsRowOutcome { Printed, Stopped };

namespace overview_limits_row_detail {
// The step's failure as the runtime tells it: its error text, then the step and the table.
void tellFailure(data::Session& session, const std::string& step, const data::TableDef& table);
void afterPrint(data::Session& session);
} // namespace overview_limits_row_detail

template <class T>
LimitsRowOutcome printThroughTemporaryLimitsRow(data::Session& session, const fw::ProcedureRegistry& registry,
                                                fw::WindowEnvironment& environment, const LimitsRowPrint& print,
                                                const std::function<void(typename T::Record&)>& fill)
{
    using overview_limits_row_detail::tellFailure;
    data::Globals& globals = session.globals();
    const std::string keptFilter = print.keepsViewFilter ? globals.REPORTFILTER.str() : std::string();
    data::Table<T>& limits = session.access<T>();
    if (!limits.manager().isOpen())
        limits.tryOpen();
    LimitsRowOutcome outcome = LimitsRowOutcome::Stopped;
    limits.clear();
    // A row that was not primed or not stored is never handed to a report.
    if (limits.tryPrimeAutoInc() != 0) {
        tellFailure(session, " Autoincrementing ", limits.def());
    } else {
        fill(limits.rec());
        if (limits.tryInsert() != 0) {
            tellFailure(session, " Inserting ", limits.def());
        } else {
            const std::uint32_t id = limits.rec().LimitID;
            globals.REPORTFILTER = std::to_string(id);
            if (print.jobAnalysis)
                globals.JCLIMITID = static_cast<std::int32_t>(id);
            registry.call(print.reportProcedure, session, environment);
            outcome = LimitsRowOutcome::Printed;
            limits.clear();
            limits.rec().LimitID = id; // the id inserted, whatever the report left in the globals
            if (limits.tryFetch(T::KeyLimitID) != 0 || limits.tryRemove() != 0)
                tellFailure(session, " Deleting ", limits.def());
        }
    }
    if (print.keepsViewFilter)
        globals.REPORTFILTER = keptFilter;
    if (print.keptLimitId != 0) {
        limits.clear();
        limits.rec().LimitID = print.keptLimitId;
        limits.tryFetch(T::KeyLimitID);
    }
    overview_limits_row_detail::afterPrint(session);
    return outcome;
}

// The print question before a G/L or job report: 1 "&Print Now", 2 "&View Limits", 3 "&Cancel"
// (also a box closed without a button, or without a cancel button the last).
int askPrintingProcedure(data::Session& session, const std::string& text, bool withCancel);

// Every print leaves the next one to preview, whatever the print choice menu chose for it.
void restorePrintPreview(data::Session& session);

// "Print Aging Report" of the AP and AR overviews: asks `question` with "&Print Now", "&View
// Limits" and "&Cancel"; Print Now prints `report` through a temporary row that `fill` completes,
// View Limits opens `limitsBrowser`. The user's own row in the buffer and the preview choice are
// as before afterwards, Cancel included.
template <class T>
void printNowOrFromLimits(data::Session& session, const fw::ProcedureRegistry& registry,
                          fw::WindowEnvironment& environment, const std::string& question, const std::string& report,
                          const std::string& limitsBrowser, const std::function<void(typename T::Record&)>& fill)
{
    data::Table<T>& limits = session.access<T>();
    if (!limits.manager().isOpen())
        limits.tryOpen();
    const std::uint32_t kept = limits.rec().LimitID;
    const int answer = askPrintingProcedure(session, question, true);
    if (answer == 1) {
        LimitsRowPrint print;
        print.reportProcedure = report;
        print.keptLimitId = kept;
        printThroughTemporaryLimitsRow<T>(session, registry, environment, print, fill);
        return;
    }
    if (answer == 2) {
        registry.call(limitsBrowser, session, environment);
        if (kept != 0) {
            limits.clear();
            limits.rec().LimitID = kept;
            limits.tryFetch(T::KeyLimitID);
        }
    }
    overview_limits_row_detail::afterPrint(session);
}

} // namespace corlane::cormisc
