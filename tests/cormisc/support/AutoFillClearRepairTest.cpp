// Button 33: every remembered auto-fill value is removed in one go.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/tables/EASYAUTOENTRY.h"
#include "cormisc/frame/droplists/AutoFillHistory.h"
#include "cormisc/support/AutoFillClearRepair.h"
#include "cormisc/support/RepairRun.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {
namespace auto_fill_clear_repair_test {

TEST(AutoFillClearRepairTest, EveryRememberedValueIsRemovedAndTheFieldsOfferNothing)
{
    RecalculationCompany company;
    const AutoFillPlace caption{"UpdateImages", "?IMG:Caption", ""};
    for (const char* value : {"Walnut", "Oak", "Cedar"})
        ASSERT_EQ(rememberValue(company.session(), caption, value), 0);
    ASSERT_EQ(rememberedValues(company.session(), caption).size(), 3u);
    company.messages()
        .expect("remove all stored Auto-Fill field|values", "No")
        .expect("remove all stored Auto-Fill field|values", "Yes")
        .expect("The values have been removed.", "OK");
    EXPECT_EQ(runRepair(company.session(), clearAutoFillRepair(), nullptr), RepairOutcome::Declined);
    EXPECT_EQ(rememberedValues(company.session(), caption).size(), 3u);
    EXPECT_EQ(runRepair(company.session(), clearAutoFillRepair(), nullptr), RepairOutcome::Completed);
    EXPECT_TRUE(rememberedValues(company.session(), caption).empty());
    EXPECT_EQ(company.session().access<data::EASYAUTOENTRY>().records(), 0);
    EXPECT_EQ(company.messages().shown().back().caption, "Process Complete");
    EXPECT_EQ(company.messages().remaining(), 0u);
}

} // namespace auto_fill_clear_repair_test
} // namespace corlane::cormisc::testing
