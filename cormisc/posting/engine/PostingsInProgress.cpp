#include "cormisc/posting/engine/PostingsInProgress.h"

#include "cordata/FileIo.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

PostingsInProgress::PostingsInProgress(const std::filesystem::path& dataFolder, std::string_view userId)
    : file_(dataFolder / FileName), user_(clip(userId))
{
}

std::string PostingsInProgress::pending() const
{
    const std::string value = file_.get(Section, user_, None);
    return value.empty() ? std::string(None) : value;
}

int PostingsInProgress::setPending(std::string_view confirmationNo, std::string& errorText)
{
    const IniWriteResult written = file_.set(Section, user_, clip(confirmationNo));
    if (written)
        return 0;
    errorText = written.message();
    return data::fileErrorCode(written.error);
}

} // namespace corlane::cormisc
