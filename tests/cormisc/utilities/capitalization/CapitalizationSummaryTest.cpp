// The end message of a capitalization run and the close guard's counter.

#include "cordata/Globals.h"
#include "cormisc/utilities/capitalization/CantCloseNowGuard.h"
#include "cormisc/utilities/capitalization/CapitalizationSummary.h"

#include <gtest/gtest.h>

namespace corlane::cormisc {
namespace {

using TallyOutcome = CapitalizationTally::Outcome;

// Checks how the tallies of a run become one end message, and how nested guards count on a shared
// counter. A tally holds a name, an outcome and two counts, records reached and records in total,
// and the caption depends on all the tallies together. The guards share the Globals object they
// are built on.
TEST(CapitalizationSummary, AllFieldsHaveBeenModifiedOnlyWhenEverythingCompleted)
{
    const Message done = capitalizationEndMessage(
        {{"CapitalizeFinancials", TallyOutcome::Completed, 4, 4}, {"CapitalizeAccounts", TallyOutcome::Completed, 9, 9}});
    EXPECT_EQ(done.text, "All fields have been modified.");
    EXPECT_EQ(done.caption, "Process Complete");
    EXPECT_EQ(done.icon, MessageIcon::Tick);

    // One completed tally is not enough: the other three turn the caption, and then each tally
    // gets a line of its own in the order given. The refused one is told without its counts.
    const Message partly = capitalizationEndMessage({{"CapitalizeJobs", TallyOutcome::Completed, 3, 3},
                                                     {"CapitalizeCostCodes", TallyOutcome::Cancelled, 12, 40},
                                                     {"CapitalizeBudgets", TallyOutcome::Failed, 2, 7},
                                                     {"Vendor Records", TallyOutcome::Refused, 0, 0}});
    EXPECT_EQ(partly.caption, "Process Not Complete");
    EXPECT_EQ(partly.text, "Not all fields have been modified.||CapitalizeJobs: completed, 3 of 3 records."
                           "|CapitalizeCostCodes: cancelled after 12 of 40 records."
                           "|CapitalizeBudgets: failed after 2 of 7 records."
                           "|Vendor Records: not changed, its files are in use at another station.");
}

TEST(CantCloseNowGuard, RaisesTheCounterWhileItLivesAndLowersItOnce)
{
    data::Globals globals;
    globals.WE_CantCloseNow = 2;
    {
        CantCloseNowGuard first(globals);
        CantCloseNowGuard second(globals);
        EXPECT_EQ(globals.WE_CantCloseNow, 4);
        second.release();
        // The repeated release changes nothing: 4 falls to 3 and stays there. The released guard's
        // destructor takes nothing more off either, so the block ends at 2 through the first guard
        // alone.
        second.release();
        EXPECT_EQ(globals.WE_CantCloseNow, 3);
    }
    EXPECT_EQ(globals.WE_CantCloseNow, 2);
}

} // namespace
} // namespace corlane::cormisc
