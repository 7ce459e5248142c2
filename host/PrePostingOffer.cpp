/*
 * Decides whether a posting start is preceded by the backup window, and calls that window when it
 * is; starting the posting itself stays with the caller, who must make the offer first.
 */
#include "host/PrePostingOffer.h"

#include "cormisc/backup/BackupRights.h"
#include "framework/core/ProcedureRegistry.h"
#include "host/HostProgram.h"

#include <string>

namespace corlane::host {

bool offersBackupBeforePosting(HostProgram& program, std::string_view procedure)
{
    const std::string name(procedure);
    // The order matters: the user's backup rights are read last, and not at all for a procedure of
    // another family or an unregistered one.
    return fw::procedureFamily(name) == fw::ProcedureFamily::Posting && program.registry().find(name) != nullptr &&
           cormisc::backup::readBackupRights(program.session()).promptPrePost;
}

void offerBackupBeforePosting(HostProgram& program, std::string_view procedure)
{
    if (offersBackupBeforePosting(program, procedure))
        program.call("PrePostBackup");
}

} // namespace corlane::host
