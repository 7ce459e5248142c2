#include "cormisc/overview/jobs/JobOverviewPrints.h"

#include "cordata/Session.h"
#include "cormisc/overview/accounting/OverviewLimitsRow.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

void fillJobOverviewPrintRow(data::JCLIMITS::Record& row, JobOverviewReport report, const std::string& jobId)
{
    row.Report = report == JobOverviewReport::Summary ? "Summary Report" : "Bonding Report";
    row.ReportTitle = "Job Cost Overview";
    row.SELECTEDJOBS = 1;
    row.JobFrom = jobId;
    row.JobTo = jobId;
    if (report != JobOverviewReport::Summary)
        return;
    row.Option378 = "A"; // the summary's report option
    row.Option386 = "D"; // the comprehensive summary
    row.Option487 = 1;
    row.Option488 = 1;
    row.PRINTAMOUNTS = 1;
}

std::string jobOverviewPrintQuestion(JobOverviewReport report, const std::string& jobId)
{
    const std::string job = clip(jobId);
    if (report == JobOverviewReport::Summary)
        return "Please indicate whether you wish to print a Comprehensive|Job Summary Report for Job " + job +
               " or select from a list |of Job Summary Report limits.";
    return "Please indicate whether you wish to print a Bonding|Report for Job " + job +
           " or select from a list of|Bonding Report limits.";
}

void printJobOverviewReport(data::Session& session, const fw::ProcedureRegistry& registry,
                            fw::WindowEnvironment& environment, JobOverviewReport report, const std::string& jobId)
{
    const bool summary = report == JobOverviewReport::Summary;
    const char* print = summary ? "PRINTJOBSUMMARYSERVER" : "PRINTJCBONDING";
    const char* browse = summary ? "BROWSEJCSUMMARYLIMITS" : "BROWSEJCBONDINGLIMITS";
    const int answer = askPrintingProcedure(session, jobOverviewPrintQuestion(report, jobId), true);
    if (answer == 1 && registry.find(print) != nullptr)
        printThroughTemporaryLimitsRow<data::JCLIMITS>(
            session, registry, environment, {print},
            [&](data::JCLIMITS::Record& row) { fillJobOverviewPrintRow(row, report, jobId); });
    else if (answer == 2 && registry.find(browse) != nullptr)
        registry.call(browse, session, environment);
    restorePrintPreview(session);
}

} // namespace corlane::cormisc
