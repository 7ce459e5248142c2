#include "cormisc/utilities/logtools/windows/LogToolProcedures.h"

#include "cormisc/utilities/logtools/windows/BrowseEmailLog.h"
#include "cormisc/utilities/logtools/windows/BrowsePostLog.h"
#include "cormisc/utilities/logtools/windows/DirectDepositWindows.h"
#include "cormisc/utilities/logtools/windows/LogToolWindows.h"
#include "cormisc/utilities/logtools/windows/MergePDFs.h"
#include "cormisc/utilities/logtools/windows/PostLogViewers.h"
#include "cormisc/utilities/logtools/windows/ViewEmailLog.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::cormisc {

void registerLogToolProcedures(fw::ProcedureRegistry& registry)
{
    registry.add("BrowsePostLog", "Postings and Backups",
                 [](data::Session& session, fw::WindowEnvironment& environment) { BrowsePostLog(session, environment); });
    registry.add("BrowseEmailLog", "Email Messages Sent",
                 [&registry](data::Session& session, fw::WindowEnvironment& environment) {
                     BrowseEmailLog(session, environment, registry);
                 });
    registry.add("BrowsePLDDep", "ACH File of a Posting",
                 [](data::Session& session, fw::WindowEnvironment& environment) { BrowsePLDDep(session, environment); });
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
    registry.add("ViewPostLog", "View a Posting",
                 [](data::Session& session, fw::WindowEnvironment& environment) { ViewPostLog(session, environment); });
    registry.add("ViewBackupRestore", "View a Backup or Restore", [](data::Session& session, fw::WindowEnvironment& environment) {
        ViewBackupRestore(session, environment);
    });
    registry.add("ViewEmailLog", "Form EmailLog",
                 [](data::Session& session, fw::WindowEnvironment& environment) { ViewEmailLog(session, environment); });
}

} // namespace corlane::cormisc
