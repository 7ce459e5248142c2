/*
 * Compares the stored flag with the wanted one and calls writeJobFields only when they differ. The
 * outcome tells three endings apart: written, failed with a message, or neither when the flag was
 * already right.
 */
#include "cormisc/overview/jobs/JobAttachmentsFlag.h"

#include "cordata/Session.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/overview/jobs/JobRowWrite.h"

#include <array>
#include <cstdint>

namespace corlane::cormisc {

JobAttachmentsFlagWrite storeJobAttachmentsFlag(data::Session& session, const std::string& jobId, bool hasAttachments)
{
    const std::uint8_t flag = hasAttachments ? 1 : 0;
    JobAttachmentsFlagWrite outcome;
    // Shared by the open, the fetch and the write. `written` is still false here, because it is
    // set only after the write has succeeded.
    const auto failed = [&session, &outcome] {
        outcome.failure = jobRowWriteFailure(session);
        return outcome;
    };
    // A look without a transaction first: most closes find the flag as it should be.
    data::Table<data::JCHEADER>& jobs = session.access<data::JCHEADER>();
    if (jobs.tryOpen() != 0)
        return failed();
    jobs.clear();
    jobs.rec().JobID = jobId;
    if (jobs.tryFetch(data::JCHEADER::KeyJobID) != 0)
        return failed();
    if (jobs.rec().Attachments == flag)
        return outcome;
    const std::array<int, 1> attachments = {data::JCHEADER::F::Attachments};
    const auto set = [flag](data::JCHEADER::Record& job) { job.Attachments = flag; };
    if (writeJobFields(session, jobId, attachments, set) != 0)
        return failed();
    outcome.written = true;
    return outcome;
}

} // namespace corlane::cormisc
