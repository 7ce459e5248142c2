/*
 * Binds the names of the posting log's windows and reports to the functions that run them, so that
 * other code can start them through the registry. Each entry carries a name, a caption and a
 * callable taking the session and, for windows, the window environment. Windows that start further
 * procedures also receive the registry itself, and printed output receives the printer port.
 * Nothing is opened or read while registering; the work happens when an entry is run.
 */
#include "cormisc/utilities/logtools/windows/LogToolProcedures.h"

#include "cormisc/posting/windows/PostingReportProcedures.h"
#include "cormisc/utilities/logtools/PrintACHFile.h"
#include "cormisc/utilities/logtools/PrintStatistics.h"
#include "cormisc/utilities/logtools/ProgramInformation.h"
#include "cormisc/utilities/logtools/windows/BrowseEmailLog.h"
#include "cormisc/utilities/logtools/windows/BrowsePostLog.h"
#include "cormisc/utilities/logtools/windows/DirectDepositWindows.h"
#include "cormisc/utilities/logtools/windows/LogToolWindows.h"
#include "cormisc/utilities/logtools/windows/MergePDFs.h"
#include "cormisc/utilities/logtools/windows/PostLogViewers.h"
#include "cormisc/utilities/logtools/windows/StatScreen.h"
#include "cormisc/utilities/logtools/windows/ViewEmailLog.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

// The entries keep `registry` by reference and `printer` as a bare pointer, and neither is owned
// here. Both must therefore stay alive, at the same address, for as long as an entry can be run. A
// null `printer` is accepted and handed on as it is.
void registerLogToolProcedures(fw::ProcedureRegistry& registry, fw::ReportPrintPort* printer)
{
    // The lambdas return nothing, so the window's int response is dropped; a caller that needs the
    // response must call the function directly.
    registry.add("BrowsePostLog", "Postings and Backups", [&registry](data::Session& session, fw::WindowEnvironment& environment) {
        BrowsePostLog(session, environment, &registry);
    });
    registry.add("BrowseEmailLog", "Email Messages Sent",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     BrowseEmailLog(session, environment, registry);
                 });
    // The registry is handed over because the window's print button runs another entry by name.
    // That lookup happens on the click, so the order of the entries here does not matter to it.
    registry.add("BrowsePLDDep", "ACH File of a Posting", [&registry](data::Session& session, fw::WindowEnvironment& environment) {
        BrowsePLDDep(session, environment, &registry);
    });
    // The form works on the line already in the PLDDEP buffer and on GLOBALREQUEST, so whoever
    // runs this entry by name has to set both first.
    registry.add("UpdatePLDDep", "ACH File Line",
                 [](data::Session& session, fw::WindowEnvironment& environment) { UpdatePLDDep(session, environment); });
    registry.add("MergePDFs", "Merge PDF Files",
                 [](data::Session& session, fw::WindowEnvironment& environment) { MergePDFs(session, environment); });
    registry.add("CompressPostings", "Compress Posting PDFs",
                 [](data::Session& session, fw::WindowEnvironment& environment) { CompressPostings(session, environment); });
    registry.add("ConvertToBlob", "Convert Images for SQL Storage",
                 [](data::Session& session, fw::WindowEnvironment& environment) { ConvertToBlob(session, environment); });
    registry.add("RemoveTempFiles", "Remove Temporary Files",
                 [](data::Session& session, fw::WindowEnvironment& environment) { RemoveTempFiles(session, environment); });
    registry.add("RecoverDocFiles", "Document File Recovery",
                 [](data::Session& session, fw::WindowEnvironment& environment) { RecoverDocFiles(session, environment); });
    registry.add("RecoverBatchFiles", "Recover Batch Files", [](data::Session& session, fw::WindowEnvironment& environment) {
        RecoverBatchFiles(session, environment);
    });
    // Like the backup viewer below, this reads the POSTLOG buffer and GLOBALREQUEST as soon as it
    // opens; both must be set before the entry is run.
    registry.add("ViewPostLog", "View a Posting",
                 [](data::Session& session, fw::WindowEnvironment& environment) { ViewPostLog(session, environment); });
    registry.add("ViewBackupRestore", "View a Backup or Restore", [](data::Session& session, fw::WindowEnvironment& environment) {
        ViewBackupRestore(session, environment);
    });
    registry.add("ViewEmailLog", "Form EmailLog",
                 [](data::Session& session, fw::WindowEnvironment& environment) { ViewEmailLog(session, environment); });
    registry.add(PrintACHFileName, "Direct Deposit ACH Summary", postingReportProcedure(PrintACHFile, printer));
    registry.add("StatScreen", "Statistics", [printer](data::Session& session, fw::WindowEnvironment& environment) {
        StatScreen(session, environment, printer);
    });
    // Called by name, outside the window, the report prints what the window would show now.
    registry.add(PrintStatisticsName, "Program Information Report",
                 postingReportProcedure(
                     [](data::Session& session, PostingReportOutput* output) {
                         // The figures are gathered inside the lambda, once for each call.
                         // Gathered outside it, they would be fixed at registration and every
                         // later report would repeat them.
                         return PrintStatistics(session, output, gatherProgramInformation(session));
                     },
                     printer));
}

} // namespace corlane::cormisc
