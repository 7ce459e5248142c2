/*
 * Prints the job list's reports along one of two paths: a temporary limits row filled from the
 * user's row, or the browser of the report's saved limits. The caller must have the user's row in
 * the JCLIMITS buffer, since both entry points take its id, and the temporary row its limits, from
 * there. After a browser the user's row is fetched again by that id. Both entry points finish by
 * restoring the print preview setting, whether or not something was printed.
 */
#include "cormisc/overview/jobs/JobListPrints.h"

#include "cormisc/overview/company/OverviewTables.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/overview/accounting/OverviewLimitsRow.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/RuntimeContext.h"

namespace corlane::cormisc {

namespace {

const char* jobListReportProcedure(JobListReport report)
{
    switch (report) {
    case JobListReport::Analysis: return "JCANALYSISSERVER";
    case JobListReport::Summary: return "PRINTJOBSUMMARYSERVER";
    case JobListReport::Bonding: return "PRINTJCBONDING";
    }
    return "";
}

const char* jobListLimitsBrowser(JobListReport report)
{
    switch (report) {
    case JobListReport::Analysis: return "BROWSEJCANALYSISLIMITS";
    case JobListReport::Summary: return "BROWSEJCSUMMARYLIMITS";
    case JobListReport::Bonding: return "BROWSEJCBONDINGLIMITS";
    }
    return "";
}

void printJobListRow(data::Session& session, const fw::ProcedureRegistry& registry,
                     fw::WindowEnvironment& environment, JobListReport report, const std::string& letter)
{
    // This is a copy, not a reference: the temporary row belongs to the same table, and the fill
    // step below still needs the user's values.
    const data::JCLIMITS::Record user = session.rec<data::JCLIMITS>();
    const data::Globals& globals = session.globals();
    LimitsRowPrint print;
    print.reportProcedure = jobListReportProcedure(report);
    print.keptLimitId = user.LimitID;
    print.jobAnalysis = report == JobListReport::Analysis;
    print.keepsViewFilter = report == JobListReport::Analysis;
    // The selected manager counts only in manager mode; otherwise 0 leaves the choice to the
    // user's row.
    const std::int32_t manager = globals.ManagerMode == 1 ? globals.SelectedManagerID : 0;
    const Date today = session.context().today();
    printThroughTemporaryLimitsRow<data::JCLIMITS>(session, registry, environment, print,
                                                   [&](data::JCLIMITS::Record& row) {
                                                       fillJobListPrintRow(row, report, user, manager, letter, today);
                                                   });
}

void getUserRowBack(data::Session& session, std::uint32_t id)
{
    data::Table<data::JCLIMITS>& limits = readyTable<data::JCLIMITS>(session);
    // The buffer is cleared first so that the id alone is set when the key is looked up.
    limits.clear();
    limits.rec().LimitID = id;
    limits.tryFetch(data::JCLIMITS::KeyLimitID);
}

} // namespace

// Touches neither session nor tables: the row depends on the arguments alone. The job range,
// reference and people are common to the three reports, and the switch adds each report's own
// options.
void fillJobListPrintRow(data::JCLIMITS::Record& row, JobListReport report, const data::JCLIMITS::Record& user,
                         std::int32_t managerId, const std::string& letter, Date today)
{
    row.ReportTitle = "Job Cost Overview";
    row.SELECTEDJOBS = user.SELECTEDJOBS;
    row.JobFrom = user.JobFrom;
    row.JobTo = user.JobTo;
    row.SELECTEDREF = user.SELECTEDREF;
    row.REFFROM = user.REFFROM;
    // When no supervisor is selected, a name or id still stored in the user's row is not carried
    // over; the row gets "All" and 0.
    const bool super = user.SELECTSUPERVISOR != 0;
    row.SUPERVISOR = super ? user.SUPERVISOR.str() : std::string("All");
    row.SUPERVISORID = super ? user.SUPERVISORID : 0;
    const bool manager = user.SELECTMANAGER != 0;
    row.MANAGER = manager ? user.MANAGER.str() : std::string("All");
    // The manager the list runs for goes before the user's own choice: managerId 7 with a stored
    // MANAGERID of 3 gives 7. With managerId 0 the stored 3 is used if SELECTMANAGER is set,
    // otherwise 0.
    row.MANAGERID = managerId != 0 ? static_cast<std::uint32_t>(managerId) : manager ? user.MANAGERID : 0;
    switch (report) {
    case JobListReport::Analysis:
        row.Report = "Analysis Report";
        row.TYPEL = row.TYPEM = row.TYPES = row.TYPEE = row.TYPEG = row.TYPEB = 1;
        row.Option378 = "A";
        row.Option384 = "N";
        row.Option385 = "A";
        row.Option388 = "D";
        // The new row's TYPEE and TYPEL were both set to 1 above, so the user's own values of
        // these two fields travel in Option488 and PRINTAMOUNTS instead.
        row.Option488 = user.TYPEE;
        row.PRINTAMOUNTS = user.TYPEL;
        break;
    case JobListReport::Summary:
        row.Report = "Summary Report";
        row.Option378 = "A";
        row.Option386 = letter;
        row.Option487 = 1;
        row.Option488 = user.TYPEE;
        row.PRINTAMOUNTS = user.TYPEL;
        break;
    case JobListReport::Bonding:
        row.Report = "Bonding Report";
        // The user's TYPEE flag is carried as a letter here, unlike the other two reports, which
        // copy it as it is.
        row.Option412 = user.TYPEE != 0 ? "B" : "A";
        row.ReportDate = today;
        row.Option414 = "S";
        row.Option415 = "A";
        row.Option486 = "J";
        break;
    }
}

void printJobListReport(data::Session& session, const fw::ProcedureRegistry& registry,
                        fw::WindowEnvironment& environment, JobListReport report)
{
    const std::uint32_t kept = session.rec<data::JCLIMITS>().LimitID;
    // Starting at 1 makes manager mode print straight away, as if the question had been answered
    // with the displayed list.
    int answer = 1;
    if (session.globals().ManagerMode != 1)
        answer = askPrintingProcedure(
            session, report == JobListReport::Bonding ? JobListBondingQuestion : JobListAnalysisQuestion, true);
    // An answer other than 1 or 2 prints nothing and goes straight on to restoring the preview.
    if (answer == 1) {
        printJobListRow(session, registry, environment, report, {});
    } else if (answer == 2) {
        // The browser is looked up before the call, so a program that has not registered it skips
        // this step.
        if (registry.find(jobListLimitsBrowser(report)) != nullptr)
            registry.call(jobListLimitsBrowser(report), session, environment);
        // The id was saved before the browser ran, because the browser may move the JCLIMITS
        // buffer to another row.
        getUserRowBack(session, kept);
    }
    restorePrintPreview(session);
}

void printJobListSummary(data::Session& session, const fw::ProcedureRegistry& registry,
                         fw::WindowEnvironment& environment, const std::string& letter)
{
    const std::uint32_t kept = session.rec<data::JCLIMITS>().LimitID;
    // "X" must be tested before the general case, or it would be printed as a summary format.
    if (letter == "X") {
        session.globals().SelectorChoice = "";
        if (registry.find(jobListLimitsBrowser(JobListReport::Summary)) != nullptr)
            registry.call(jobListLimitsBrowser(JobListReport::Summary), session, environment);
        getUserRowBack(session, kept);
    } else if (!letter.empty()) {
        printJobListRow(session, registry, environment, JobListReport::Summary, letter);
    }
    restorePrintPreview(session);
}

} // namespace corlane::cormisc
