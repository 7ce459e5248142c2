/*
 * Each entry point settles what is wanted, by a message, the selector or the sign-in state, then
 * either prints through a temporary limits row or opens the browser of saved limits. For a print,
 * printJobOverviewRow hands fillJobOverviewPrintRow to the shared temporary-row routine as the
 * step that fills the row. Procedures are looked up by name first, and one that is not registered
 * is passed over without a message. The session's JCLIMITS buffer is shared with the caller, so
 * its LimitID is noted before either path. The globals supply the sign-in state, the field reports
 * flag and the selector's letter.
 */
#include "cormisc/overview/jobs/JobOverviewPrints.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/overview/accounting/OverviewLimitsRow.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

// A value of 1 takes in all six cost types; 0 gives setLineCostType an empty start.
void setAllCostTypes(data::JCLIMITS::Record& row, std::uint8_t value)
{
    row.TYPEL = row.TYPEM = row.TYPES = row.TYPEE = row.TYPEG = row.TYPEB = value;
}

// Of one line only the flag of its cost type; a letter that is none of the six sets none.
void setLineCostType(data::JCLIMITS::Record& row, const std::string& type)
{
    // Clearing first leaves at most one flag set, whatever the row held before: type "M" ends with
    // TYPEM at 1 and the other five at 0.
    setAllCostTypes(row, 0);
    // The match is exact and in capitals, so the caller clips the type first; "m" would end at the
    // null pointer.
    std::uint8_t* flag = type == "L"   ? &row.TYPEL
                         : type == "M" ? &row.TYPEM
                         : type == "S" ? &row.TYPES
                         : type == "E" ? &row.TYPEE
                         : type == "G" ? &row.TYPEG
                         : type == "B" ? &row.TYPEB
                                       : nullptr;
    if (flag != nullptr)
        *flag = 1;
}

// With a highlighted line the listing is narrowed to that line's cost code and cost type; without
// one it takes in all six cost types and sets no code range.
void fillDetailListing(data::JCLIMITS::Record& row, const JobOverviewPrintChoice& choice)
{
    row.Report = "Job Detail Listing";
    row.Option388 = "D";
    row.Option486 = "T";
    row.Option488 = 1;
    row.PRINTAMOUNTS = 1;
    row.ReportAPJournal = 1;
    row.ReportOptionJ = row.ReportOptionK = row.ReportOptionL = row.ReportOptionM = row.ReportOptionN = 1;
    if (choice.highlighted == nullptr) {
        setAllCostTypes(row, 1);
        return;
    }
    row.SELECTEDCOSTCODES = 1;
    // Both ends of the range get the same code, so it is one code wide. It comes from CostCode,
    // not from the EntryMask that the question shows the user.
    row.CostCodeFrom = choice.highlighted->CostCode.str();
    row.CostCodeTo = choice.highlighted->CostCode.str();
    setLineCostType(row, clip(choice.highlighted->CostType.str()));
}

// The cost type flags stay as the row brought them, unlike in the detail listing and the analysis.
void fillSummary(data::JCLIMITS::Record& row, const JobOverviewPrintChoice& choice)
{
    row.Report = "Summary Report";
    row.Option378 = "A"; // the summary's report option
    row.FieldReports = choice.fieldReports;
    row.Option386 = "D"; // the comprehensive summary
    row.Option487 = 1;
    row.Option488 = 1;
    row.PRINTAMOUNTS = 1;
    row.ReportOptionK = 1;
}

void fillBonding(data::JCLIMITS::Record& row, const JobOverviewPrintChoice& choice)
{
    row.Report = "Bonding Report";
    row.FieldReports = choice.fieldReports;
    row.Option412 = "B";
    row.Option414 = "S";
    row.Option415 = "A";
    row.Option486 = "J";
}

void fillAnalysis(data::JCLIMITS::Record& row, const JobOverviewPrintChoice& choice)
{
    row.Report = "Analysis Report";
    setAllCostTypes(row, 1);
    row.Option378 = "A";
    row.FieldReports = choice.fieldReports;
    row.Option384 = "N"; // the print order
    // The letter goes in just as the selector left it in SelectorChoice.
    row.Option385 = choice.analysisFormat;
    row.Option388 = "D";
    row.Option488 = 1;
    row.PRINTAMOUNTS = 1;
}

// Prints `report` through a temporary row and gives the caller's limits row back to the buffer.
void printJobOverviewRow(data::Session& session, const fw::ProcedureRegistry& registry,
                         fw::WindowEnvironment& environment, const char* procedure, JobOverviewReport report,
                         const std::string& jobId, const JobOverviewPrintChoice& choice)
{
    // Looked up before a row is made, so an unregistered procedure leaves no temporary row behind
    // and the buffer untouched.
    if (registry.find(procedure) == nullptr)
        return;
    LimitsRowPrint print;
    print.reportProcedure = procedure;
    // Noted before the temporary row takes over the buffer; read any later, this could be the id
    // of the temporary row.
    print.keptLimitId = session.rec<data::JCLIMITS>().LimitID;
    print.jobAnalysis = report == JobOverviewReport::Analysis;
    // The row carries the window's "Field Reports are Current" as it stands when printing.
    JobOverviewPrintChoice current = choice;
    // This overwrites whatever the caller put in its choice; the entry points below leave the
    // field at its default of 0.
    current.fieldReports = session.globals().FieldReports;
    // The lambda holds `current` and the parameters by reference, so it has to run before this
    // function returns.
    printThroughTemporaryLimitsRow<data::JCLIMITS>(
        session, registry, environment, print,
        [&](data::JCLIMITS::Record& row) { fillJobOverviewPrintRow(row, report, jobId, current); });
}

// Calls the browser, then puts the JCLIMITS buffer back on the row it held before by reading that
// row again. The restore also runs when the browser is not registered.
void openLimitsBrowser(data::Session& session, const fw::ProcedureRegistry& registry,
                       fw::WindowEnvironment& environment, const char* browser)
{
    const std::uint32_t kept = session.rec<data::JCLIMITS>().LimitID;
    if (registry.find(browser) != nullptr)
        registry.call(browser, session, environment);
    data::Table<data::JCLIMITS>& limits = session.access<data::JCLIMITS>();
    limits.clear();
    limits.rec().LimitID = kept;
    // An id of 0 means the buffer held no saved row, so it stays cleared and nothing is fetched.
    if (kept != 0)
        limits.tryFetch(data::JCLIMITS::KeyLimitID);
}

} // namespace

// Sets the fields common to the four reports, then those of the one asked for. Apart from the cost
// type flags nothing is reset, so a field that a report does not name keeps what the row brought.
void fillJobOverviewPrintRow(data::JCLIMITS::Record& row, JobOverviewReport report, const std::string& jobId,
                             const JobOverviewPrintChoice& choice)
{
    row.ReportTitle = "Job Cost Overview";
    // The job range is switched on with equal ends: job 2701 gives 2701 to 2701.
    row.SELECTEDJOBS = 1;
    row.JobFrom = jobId;
    row.JobTo = jobId;
    switch (report) {
    case JobOverviewReport::DetailListing: fillDetailListing(row, choice); break;
    case JobOverviewReport::Summary: fillSummary(row, choice); break;
    case JobOverviewReport::Bonding: fillBonding(row, choice); break;
    case JobOverviewReport::Analysis: fillAnalysis(row, choice); break;
    }
}

// Any report other than Summary gets the bonding wording, so this suits only the two reports of
// printJobOverviewReport.
std::string jobOverviewPrintQuestion(JobOverviewReport report, const std::string& jobId)
{
    const std::string job = clip(jobId);
    if (report == JobOverviewReport::Summary)
        return "Please indicate whether you wish to print a Comprehensive|Job Summary Report for Job " + job +
               " or select from a list |of Job Summary Report limits.";
    return "Please indicate whether you wish to print a Bonding|Report for Job " + job +
           " or select from a list of|Bonding Report limits.";
}

// Either sign is enough: a superintendent name that is not blank, or a ManagerMode of exactly 1.
bool jobOverviewSignedIn(const data::Globals& globals)
{
    return !clip(globals.SelectedSuperintendentName.str()).empty() || globals.ManagerMode == 1;
}

// Expects Summary or Bonding. Any other report would be given the bonding procedures while its row
// is still filled for the report passed.
void printJobOverviewReport(data::Session& session, const fw::ProcedureRegistry& registry,
                            fw::WindowEnvironment& environment, JobOverviewReport report, const std::string& jobId)
{
    const bool summary = report == JobOverviewReport::Summary;
    const char* print = summary ? "PRINTJOBSUMMARYSERVER" : "PRINTJCBONDING";
    const char* browse = summary ? "BROWSEJCSUMMARYLIMITS" : "BROWSEJCBONDINGLIMITS";
    // Signed in, the answer is fixed at 1, which also keeps the limits browser out of reach.
    // Otherwise 1 prints, 2 lists the limits and any other answer does neither.
    const int answer = jobOverviewSignedIn(session.globals())
                           ? 1
                           : askPrintingProcedure(session, jobOverviewPrintQuestion(report, jobId), true);
    if (answer == 1)
        printJobOverviewRow(session, registry, environment, print, report, jobId, {});
    else if (answer == 2)
        openLimitsBrowser(session, registry, environment, browse);
    // Reached after a print, a browse and a cancel alike.
    restorePrintPreview(session);
}

void printJobOverviewDetailListing(data::Session& session, const fw::ProcedureRegistry& registry,
                                   fw::WindowEnvironment& environment, const std::string& jobId,
                                   const data::JCCOST::Record& highlighted)
{
    const bool signedIn = jobOverviewSignedIn(session.globals());
    const std::string code = clip(highlighted.EntryMask.str());
    const std::string job = clip(jobId);
    Message question;
    question.caption = "Select a Printing Procedure";
    question.icon = MessageIcon::Question;
    // Without "View Limits" the Cancel button moves from fourth to third place, and escapeButton
    // has to move with it.
    if (signedIn) {
        question.text = "Please indicate whether you wish to print a Job Cost Detail Listing for |the highlighted cost "
                        "code (" + code + "), or all budgeted cost codes on|Job " + job + ".";
        question.buttons = "&Highlighted|&All Codes|&Cancel";
        question.escapeButton = 3;
    } else {
        question.text = "Please indicate whether you wish to print a Job Cost Detail Listing for|the highlighted cost "
                        "code (" + code + "), all budgeted cost codes on Job|" + job +
                        ", or select from a list of Job Cost Detail Listing limits.";
        question.buttons = "&Highlighted|&All Codes|&View Limits|&Cancel";
        question.escapeButton = 4;
    }
    // Button 3 is Cancel when signed in and "View Limits" when not, so the last branch below tests
    // the sign-in as well as the number.
    const int answer = session.context().messages().ask(question);
    // Answer 2 leaves `highlighted` null, which fillDetailListing takes as every code. Answer 1
    // stores a pointer to the caller's record, which is not copied and must stay valid through the
    // print.
    JobOverviewPrintChoice choice;
    if (answer == 1)
        choice.highlighted = &highlighted;
    if (answer == 1 || answer == 2)
        printJobOverviewRow(session, registry, environment, "PRINTJCDETAILBUILD", JobOverviewReport::DetailListing,
                            jobId, choice);
    else if (answer == 3 && !signedIn)
        openLimitsBrowser(session, registry, environment, "BROWSEJCDETAILLIMITS");
    restorePrintPreview(session);
}

void printJobOverviewAnalysis(data::Session& session, const fw::ProcedureRegistry& registry,
                              fw::WindowEnvironment& environment, const std::string& jobId)
{
    data::Globals& globals = session.globals();
    // SelectorChoice carries data both ways: "M" or "C" goes in, and the selector's answer is read
    // back from the same field.
    globals.SelectorChoice = jobOverviewSignedIn(globals) ? "M" : "C";
    if (registry.find("OVReportSelector") != nullptr)
        registry.call("OVReportSelector", session, environment);
    const std::string letter = globals.SelectorChoice.str();
    if (letter == "X") {
        // "X" is taken out of the global before the browser opens; a format letter is left
        // standing there.
        globals.SelectorChoice = "";
        openLimitsBrowser(session, registry, environment, "BROWSEJCANALYSISLIMITS");
    } else if (!clip(letter).empty()) {
        JobOverviewPrintChoice choice;
        choice.analysisFormat = letter;
        printJobOverviewRow(session, registry, environment, "JCANALYSISSERVER", JobOverviewReport::Analysis, jobId,
                            choice);
    }
    restorePrintPreview(session);
}

} // namespace corlane::cormisc
