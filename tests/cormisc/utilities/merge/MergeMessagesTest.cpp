// The questions asked before a merge, word for word: the kinds that name both records by id and
// name, and the job merge that names the jobs only; trailing blanks of ids and names are left out.

#include "cormisc/utilities/merge/MergeMessages.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {
namespace {

TEST(MergeConfirmation, ACustomerMergeNamesBothCustomersAndTheOneDeleted)
{
    EXPECT_EQ(mergeConfirmationText("customer", {"20", "Springfield Library District   ", "21", "Springfield Library "}),
              "This merge procedure will merge all detail from customer (21) Springfield Library|into customer (20) "
              "Springfield Library District.  It will also delete|customer (21) Springfield Library.||This process "
              "cannot be reversed, so it is strongly recommended that you|perform a data file backup prior to "
              "continuing.||Proceed with the merge process?|");
}

TEST(MergeConfirmation, AJobMergeNamesTheJobsByTheirIds)
{
    EXPECT_EQ(jobMergeConfirmationText("2701      ", "2799      "),
              "This merge procedure will merge all cost code budgets, change|orders, and cost and billing information "
              "from Job 2799|into Job 2701. It will also delete Job 2799 and all of its|subsidiary records, including "
              "billing phases, wage rate table,|and critical path.||This process cannot be reversed, so it is "
              "strongly recommended|that you perform a data file backup prior to continuing.||Proceed with the merge "
              "process?|");
}

} // namespace
} // namespace corlane::cormisc::testing
