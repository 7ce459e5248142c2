/*
 * Turns the tallies of a capitalization run into the one message shown at its end. If every tally
 * completed, the message is a short confirmation; otherwise it lists a line for each tally, the
 * completed ones included, so the user sees what was changed and what was not.
 */
#include "cormisc/utilities/capitalization/CapitalizationSummary.h"

#include <algorithm>

namespace corlane::cormisc {

namespace {

// A cancelled tally with 2000 done of 4500 reads "CapitalizeVendors: cancelled after 2000 of 4500
// records." A refused one gives no counts, since none of its records were changed.
std::string capitalizationTallyLine(const CapitalizationTally& tally)
{
    using Outcome = CapitalizationTally::Outcome;
    const std::string counts = std::to_string(tally.done) + " of " + std::to_string(tally.total) + " records";
    switch (tally.outcome) {
    case Outcome::Completed: return tally.name + ": completed, " + counts + ".";
    case Outcome::Cancelled: return tally.name + ": cancelled after " + counts + ".";
    case Outcome::Failed: return tally.name + ": failed after " + counts + ".";
    case Outcome::Refused: return tally.name + ": not changed, its files are in use at another station.";
    }
    return tally.name;
}

} // namespace

Message capitalizationEndMessage(const std::vector<CapitalizationTally>& tallies)
{
    Message message;
    // An empty list counts as complete, because all_of is true when there is nothing to test.
    const bool complete = std::all_of(tallies.begin(), tallies.end(), [](const CapitalizationTally& tally) {
        return tally.outcome == CapitalizationTally::Outcome::Completed;
    });
    if (complete) {
        message.caption = "Process Complete";
        message.icon = MessageIcon::Tick;
        message.text = "All fields have been modified.";
        return message;
    }
    message.caption = "Process Not Complete";
    message.icon = MessageIcon::Exclamation;
    message.text = "Not all fields have been modified.|";
    for (const CapitalizationTally& tally : tallies)
        message.text += "|" + capitalizationTallyLine(tally);
    return message;
}

} // namespace corlane::cormisc
