// Button 3: posted ledger lines take the label of their fiscal period, or of the nearest lower
// period when theirs is missing; a line below every period keeps its label.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/support/LedgerTransactionRepairs.h"
#include "cormisc/support/RepairRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace period_labels_repair_test {

struct LabelCase {
    int period;
    const char* label;
    const char* after;
};

TEST(PeriodLabelsRepairTest, LinesTakeTheLabelOfTheirPeriodOrTheNearestLowerOne)
{
    const std::vector<LabelCase> cases{
        {2, "XXX", "JAN27"}, {3, "", "JAN27"}, {4, "MAR27", "MAR27"}, {9, "", "MAR27"}, {0, "OLD", "OLD"},
    };
    RecalculationCompany company;
    struct Period {
        std::uint16_t number;
        const char* label;
    };
    for (const Period& period : {Period{1, "START"}, Period{2, "JAN27"}, Period{4, "MAR27"}})
        company.add<data::GLFISCAL>([&](data::GLFISCAL::Record& row) {
            row.FiscalPeriod = period.number;
            row.Label = period.label;
        });
    std::int32_t id = 1;
    for (const LabelCase& item : cases)
        company.add<data::GLTRANS>([&](data::GLTRANS::Record& line) {
            line.RecordID = id++;
            line.FiscalPeriod = Decimal(item.period);
            line.FiscalPeriodLabel = item.label;
        });
    company.messages().expect("VERIFYING THE ACCURACY OF FP SETUP", "Yes").expect("Process Complete", "OK");
    RepairTally tally;
    EXPECT_EQ(runRepair(company.session(), periodLabelsRepair(), nullptr, &tally), RepairOutcome::Completed);
    id = 1;
    for (const LabelCase& item : cases)
        EXPECT_EQ(company.row<data::GLTRANS>(data::GLTRANS::KeyRecordID, &data::GLTRANS::Record::RecordID, id++)
                      .FiscalPeriodLabel.str(),
                  item.after)
            << item.period;
    EXPECT_EQ(tally.fixed, 4); // every line with a period is written, its label changed or not
    EXPECT_EQ(company.messages().shown().front().caption, "Warning!");
}

} // namespace period_labels_repair_test
} // namespace corlane::cormisc::testing
