/*
 * Settles which job an overview opens for, trying the id in JOBFIELD first, then the JCHEADER
 * buffer, then the picker. The job is handed back as a copy, and `root` tells the caller that it
 * came from JOBFIELD.
 */
#include "cormisc/overview/jobs/JobOverviewEntry.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/MessagePort.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc {

bool takeOverviewJob(data::Session& session, data::JCHEADER::Record& job, bool& root,
                     const std::function<bool()>& pick)
{
    data::Globals& globals = session.globals();
    data::Table<data::JCHEADER>& jobs = readyTable<data::JCHEADER>(session);
    const std::string jobId = clip(globals.JOBFIELD.str());
    root = !jobId.empty();
    if (root) {
        // The id was copied above, so the field can be blanked now; it is then used once, even if
        // the fetch fails.
        globals.JOBFIELD = "";
        session.thread().GLOBALREQUEST = data::ChangeRecord;
        globals.GLOBALREPORTLIMIT = 0;
        jobs.clear();
        jobs.rec().JobID = jobId;
        if (jobs.tryFetch(data::JCHEADER::KeyJobID) != 0) {
            Message missing;
            missing.text = "Job " + jobId + " is not on file.";
            missing.caption = "Active Job Cost Overview";
            missing.icon = MessageIcon::Exclamation;
            session.context().messages().ask(missing);
            return false;
        }
        job = jobs.rec();
        return true;
    }
    if (clip(jobs.rec().JobID.str()).empty()) {
        // The buffer is tested again after the pick, so a picker that answers true but leaves no
        // job still opens nothing.
        if (!pick || !pick() || clip(jobs.rec().JobID.str()).empty())
            return false;
        session.thread().GLOBALREQUEST = data::ChangeRecord;
    }
    job = jobs.rec();
    return true;
}

} // namespace corlane::cormisc
