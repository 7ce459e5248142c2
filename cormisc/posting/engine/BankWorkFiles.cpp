/*
 * Names the bank work files and removes them by way of the run's WorkFiles folder, which both
 * functions share.
 */
#include "cormisc/posting/engine/BankWorkFiles.h"

#include "cordata/ErrorCodes.h"
#include "cormisc/posting/engine/PostingRun.h"

#include <string>

namespace corlane::cormisc {

std::filesystem::path bankWorkFile(PostingRun& run, int number)
{
    return run.WorkFiles.file("Post" + std::to_string(number) + ".TXT");
}

PostingStepResult RemoveBankWorkFiles(PostingRun& run)
{
    // Copied before the removal, so the message names the folder as it stood then.
    const std::filesystem::path folder = run.WorkFiles.path();
    if (const int code = run.WorkFiles.remove())
        return {code, "Unable to delete " + folder.string() + ": " + std::string(data::errorText(code))};
    return {};
}

} // namespace corlane::cormisc
