/*
 * Words the merge's questions and notices and checks a pair of numbered records before their
 * merge. The question builders only return text and leave the asking to the caller, while the
 * notices go straight to the session's message port and ignore its answer. The pair check tells
 * its own refusal, so a caller that gets false has nothing more to say.
 */
#include "cormisc/utilities/merge/MergeMessages.h"

#include "cordata/Session.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

void tellMergeRefused(data::Session& session, const std::string& text)
{
    Message message;
    message.text = text;
    message.caption = std::string(MergeCaption);
    message.icon = MessageIcon::Exclamation;
    // Marks the message as a failure, which the completion notice does not do.
    message.failure = true;
    session.context().messages().ask(message);
}

std::string mergeConfirmationText(std::string_view kind, const MergePair& pair)
{
    const std::string named(kind);
    // The closing bracket is part of this text and the opening one is added at each use: vendor 12
    // merged into vendor 7 reads from Vendor (12) and its name, then into Vendor (7) and its name.
    const std::string second = pair.secondId + ") " + clip(pair.secondName);
    return "This merge procedure will merge all detail from " + named + " (" + second + "|into " + named + " (" +
           pair.firstId + ") " + clip(pair.firstName) + ".  It will also delete|" + named + " (" + second +
           ".||This process cannot be reversed, so it is strongly recommended that you|perform a data file backup "
           "prior to continuing.||Proceed with the merge process?|";
}

// The second job is named first, as the source, and again as the one to be deleted; swapped
// arguments would announce the opposite merge.
std::string jobMergeConfirmationText(const std::string& firstJob, const std::string& secondJob)
{
    return "This merge procedure will merge all cost code budgets, change|orders, and cost and billing information "
           "from Job " +
           clip(secondJob) + "|into Job " + clip(firstJob) + ". It will also delete Job " + clip(secondJob) +
           " and all of its|subsidiary records, including billing phases, wage rate table,|and critical path.||This "
           "process cannot be reversed, so it is strongly recommended|that you perform a data file backup prior to "
           "continuing.||Proceed with the merge process?|";
}

bool mergePairAllowed(data::Session& session, std::string_view kind, std::int64_t first, std::int64_t second,
                      const std::function<bool(std::int64_t)>& onFile)
{
    std::string named(kind);
    if (first == second) {
        // The plural is made by adding an s, so the kind must be a word that allows it.
        tellMergeRefused(session, "A " + named + " cannot be merged into itself.|Please choose two different " + named +
                                      "s.");
        return false;
    }
    // Capitalized only now, because the message above uses the word inside a sentence. The sum
    // holds for a lowercase ASCII letter, v becoming V, so the kind must not be empty or already
    // capitalized.
    named[0] = static_cast<char>(named[0] - 'a' + 'A');
    // Stops at the first id that is missing, so at most one refusal is told.
    for (const std::int64_t id : {first, second})
        if (!onFile(id)) {
            tellMergeRefused(session, named + " " + std::to_string(id) + " is not on file.|Nothing was merged.");
            return false;
        }
    return true;
}

// Only stores the text and caption with the transaction; nothing is shown here.
void useMergeRefusedMessage(UtilityTransaction& transaction)
{
    transaction.setRefusedMessage("One or more data files needed for this process |are in use by another user and "
                                  "cannot be logged|out for transaction processing. Please try again |when all files "
                                  "are accessible.",
                                  "Files in Use");
}

void tellMergeComplete(data::Session& session)
{
    Message message;
    message.text = "Process Complete";
    message.caption = "ProcessComplete";
    session.context().messages().ask(message);
}

} // namespace corlane::cormisc
