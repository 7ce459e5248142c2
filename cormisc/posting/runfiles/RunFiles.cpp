#include "cormisc/posting/runfiles/RunFiles.h"

#include "cormisc/posting/runfiles/PostingRunLock.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"

namespace corlane::cormisc {

RunFiles::RunFiles(data::Session& session) : session_(session), dataFolder_(session.company().folders().data) {}

RunFiles::~RunFiles()
{
    end();
}

int RunFiles::begin(std::string& errorText)
{
    if (lock_)
        return 0;
    lock_ = PostingRunLock::begin(dataFolder_, errorText);
    if (!lock_)
        return data::ErrorCode::AccessDenied;
    session_.thread().RunLogID = lock_->id();
    return 0;
}

const std::string& RunFiles::runId() const
{
    static const std::string none;
    return lock_ ? lock_->id() : none;
}

void RunFiles::end()
{
    if (!lock_)
        return;
    lock_->remove();
    if (session_.thread().RunLogID == lock_->id())
        session_.thread().RunLogID = "";
    lock_.reset();
}

} // namespace corlane::cormisc
