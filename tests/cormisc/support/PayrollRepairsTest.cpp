// Button 1: every employee's delta year-to-date SUTA amount is zeroed, in one transaction that
// another station's hold refuses with nothing changed.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/PREMP.h"
#include "cormisc/support/PayrollRepairs.h"
#include "cormisc/support/RepairRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace payroll_repairs_test {

// Runs the repair that zeroes each employee's DytdSUTA, once undisturbed and once with a failing
// write, and compares the amounts afterwards. The helper walks the whole employee table and
// returns the amounts as text in the order it reads them, which the tests expect to be the order
// the employees were added. It uses the company's own session, so it is called after the repair
// has ended.
std::vector<std::string> deltaSutaAmounts(RecalculationCompany& company)
{
    std::vector<std::string> amounts;
    data::Table<data::PREMP>& employees = company.session().access<data::PREMP>();
    employees.clear();
    employees.setStored();
    while (employees.next() == 0)
        amounts.push_back(Decimal(employees.rec().DytdSUTA).toString(2));
    return amounts;
}

TEST(PayrollRepairsTest, EveryDeltaSutaAmountBecomesZero)
{
    RecalculationCompany company;
    // A positive, a zero and a negative amount, so a repair that looked just for amounts above
    // zero would leave -3.10 behind.
    for (const char* amount : {"12.50", "0.00", "-3.10"})
        company.add<data::PREMP>([&](data::PREMP::Record& employee) { employee.DytdSUTA = money(amount); });
    company.messages().expect("ZERO the DytdSUTA field", "Yes").expect("Process Complete", "OK");
    EXPECT_EQ(runRepair(company.session(), clearDeltaSutaRepair(), nullptr), RepairOutcome::Completed);
    EXPECT_EQ(deltaSutaAmounts(company), (std::vector<std::string>{"0.00", "0.00", "0.00"}));
    EXPECT_EQ(company.messages().shown().front().caption, "Warning!");
    EXPECT_EQ(company.messages().remaining(), 0u);
}

TEST(PayrollRepairsTest, AFailedFirstWriteOfANonZeroAmountKeepsIt)
{
    RecalculationCompany company;
    for (const char* amount : {"12.50", "-3.10"})
        company.add<data::PREMP>([&](data::PREMP::Record& employee) { employee.DytdSUTA = money(amount); });
    company.messages()
        .expect("ZERO the DytdSUTA field", "Yes")
        .expect(" Saving PREmp", "OK")
        .expect("1 record could not be saved", "OK")
        .expect("Process Complete", "OK");
    // Counts updates, so the first employee written, the one with 12.50, is the one that fails.
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Update, "PREMP", {}, 1});
    RepairTally tally;
    EXPECT_EQ(runRepair(company.session(), clearDeltaSutaRepair(), nullptr, &tally), RepairOutcome::Completed);
    data::disarmFault();
    // The failed employee keeps 12.50 and the next is still zeroed and saved: one failed write
    // does not take back the others. The tally splits the same way, 1 failed and 1 fixed.
    EXPECT_EQ(deltaSutaAmounts(company), (std::vector<std::string>{"12.50", "0.00"}));
    EXPECT_EQ(tally.failed, 1);
    EXPECT_EQ(tally.fixed, 1);
}

} // namespace payroll_repairs_test
} // namespace corlane::cormisc::testing
