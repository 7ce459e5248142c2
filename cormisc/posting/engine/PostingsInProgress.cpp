/*
 * Keeps two kinds of key in one ini section: the user's latest confirmation number, and one key
 * per merge. markMerge writes both, unmarkMerge takes them back, and merges lists the second kind.
 * Writes return 0 or an error code, with the reason in errorText.
 */
#include "cormisc/posting/engine/PostingsInProgress.h"

#include "cormisc/posting/engine/PostingPdfNames.h"

#include "cordata/FileIo.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

// A key of a merge of its own: the nine characters of a confirmation number, never a user id of
// three.
constexpr std::size_t MergeKeyLength = 9;

int written(const IniWriteResult& result, std::string& errorText)
{
    if (result)
        return 0;
    errorText = result.message();
    return data::fileErrorCode(result.error);
}

} // namespace

PostingsInProgress::PostingsInProgress(const std::filesystem::path& dataFolder, std::string_view userId)
    : file_(dataFolder / FileName), user_(clip(userId))
{
}

std::string PostingsInProgress::pending() const
{
    // An empty value counts as no merge, like a missing key.
    const std::string value = file_.get(Section, user_, None);
    return value.empty() ? std::string(None) : value;
}

int PostingsInProgress::setPending(std::string_view confirmationNo, std::string& errorText)
{
    // Without the blank a full number may start with: a value written over keeps the blanks
    // before it, so "None" would follow one.
    std::string value = clip(confirmationNo);
    // A number of blanks alone is erased whole, since npos removes everything, and pending then
    // answers "None".
    value.erase(0, value.find_first_not_of(' '));
    return written(file_.set(Section, user_, value), errorText);
}

int PostingsInProgress::markMerge(std::string_view confirmationNo, std::string_view runId, std::string& errorText)
{
    const std::string files = confirmationFileText(confirmationNo);
    // The merge's own key goes first: the user's key alone would read as a merge of an older
    // program.
    if (const int code = written(file_.set(Section, files, user_ + " " + std::string(runId)), errorText))
        return code;
    return setPending(confirmationNo, errorText);
}

int PostingsInProgress::unmarkMerge(std::string_view confirmationNo, std::string& errorText)
{
    const std::string files = confirmationFileText(confirmationNo);
    int code = 0;
    // The user's key may already name a later merge, which must stay.
    if (confirmationFileText(fullConfirmationNo(pending())) == files)
        code = setPending(None, errorText);
    std::string removeError;
    // Tried even when the reset above failed; the first error is the one reported.
    if (const int removed = written(file_.removeKey(Section, files), removeError); removed != 0 && code == 0) {
        errorText = removeError;
        code = removed;
    }
    return code;
}

std::vector<PostingsInProgress::Merge> PostingsInProgress::merges() const
{
    std::vector<Merge> found;
    for (const std::string& key : file_.keys(Section)) {
        if (key.size() != MergeKeyLength)
            continue;
        const std::string value = file_.get(Section, key);
        // Split at the first blank: "ABC 42" gives user "ABC" and run "42", and a value without a
        // blank is skipped.
        const std::size_t blank = value.find(' ');
        if (blank == std::string::npos)
            continue;
        found.push_back({key, value.substr(0, blank), value.substr(blank + 1)});
    }
    return found;
}

} // namespace corlane::cormisc
