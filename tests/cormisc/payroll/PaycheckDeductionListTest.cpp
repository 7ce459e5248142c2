// The employee's deduction rows as the deduction passes list them: each pass reads the rows the
// table holds when it runs, whatever an earlier pass listed or another routine wrote between.

#include "PaycheckCompany.h"

#include <functional>
#include <string>

namespace corlane::cormisc::payroll::testing {
namespace {

constexpr std::uint16_t Exempt = 3; // 5 % of gross, off the federal wages
constexpr std::uint16_t Flat = 4;   // a flat amount, off the federal wages

// A computed check of the worker (gross 1,000.00) with the deduction rows in the buffers as the
// run leaves them; the passes are run again on it.
struct ListedCompany {
    ListedCompany()
    {
        const auto fedExempt = [](data::PRDED::Record& d) { d.FedExempt = 1; };
        company.defineDeduction(Exempt, "Percent of Gross", fedExempt);
        company.defineDeduction(Flat, "Flat Amount", fedExempt);
        company.addEmployeeDeduction(Exempt, 1, "5");
        EXPECT_EQ(company.computePaycheck({company.weekAt("25.00")}), 0);
    }

    // The federal wages the pre-tax pass takes off the check.
    std::string preTaxReduction()
    {
        PayrollRun& payroll = *company.payroll;
        payroll.deductions = DeductionFigures{};
        EXPECT_EQ(PreTaxDeductions(payroll, *company.control), 0);
        return cents(payroll.deductions.reduction(TaxBase::Federal));
    }

    void changeExemptRow(const std::function<void(data::Table<data::PREMPD>&)>& change)
    {
        data::Table<data::PREMPD>& rows = company.session().access<data::PREMPD>();
        rows.clear();
        rows.rec().EmployeeID = static_cast<std::int32_t>(Worker);
        rows.rec().DedNumber = Exempt;
        ASSERT_EQ(rows.tryFetch(data::PREMPD::KeyEmployeeDed), 0);
        change(rows);
    }

    PaycheckCompany company;
};

void raiseExemptRate(ListedCompany& c)
{
    c.changeExemptRow([](data::Table<data::PREMPD>& rows) {
        rows.rec().Rate = 8;
        ASSERT_EQ(rows.tryUpdate(), 0);
    });
}

TEST(PaycheckDeductionListTest, APassReadsTheRowsWrittenSinceTheLastPassListedThem)
{
    struct Case {
        const char* change;
        std::function<void(ListedCompany&)> apply;
        const char* reduction;
    };
    const Case cases[] = {
        {"nothing written", [](ListedCompany&) {}, "50.00"},
        {"rate raised", raiseExemptRate, "80.00"},
        {"row added", [](ListedCompany& c) { c.company.addEmployeeDeduction(Flat, 2, "20"); }, "70.00"},
        {"row removed",
         [](ListedCompany& c) { c.changeExemptRow([](data::Table<data::PREMPD>& rows) { ASSERT_EQ(rows.tryRemove(), 0); }); },
         "0.00"},
        {"rate raised in a transaction rolled back",
         [](ListedCompany& c) {
             data::Session& s = c.company.session();
             ASSERT_EQ(s.logout(1, {&data::PREMPD::def()}), 0);
             raiseExemptRate(c);
             EXPECT_EQ(c.preTaxReduction(), "80.00");
             ASSERT_EQ(s.rollback(), 0);
         },
         "50.00"},
        {"another employee's check",
         [](ListedCompany& c) { c.company.payroll->CurrentEmployeeID = static_cast<std::int32_t>(Worker) + 1; },
         "0.00"},
    };
    for (const Case& c : cases) {
        ListedCompany listed;
        EXPECT_EQ(listed.preTaxReduction(), "50.00") << c.change;
        c.apply(listed);
        EXPECT_EQ(listed.preTaxReduction(), c.reduction) << c.change;
    }
}

// The post-tax pass lists the rows after the withholding: a row another routine added after the
// pre-tax pass listed the employee's rows is taken too, in its priority.
TEST(PaycheckDeductionListTest, ThePostTaxPassTakesARowAddedAfterThePreTaxPass)
{
    ListedCompany listed;
    PayrollRun& payroll = *listed.company.payroll;
    EXPECT_EQ(listed.preTaxReduction(), "50.00");
    listed.company.addEmployeeDeduction(Flat, 2, "20");
    const std::string exemptBefore = listed.company.deducted(Exempt);
    EXPECT_EQ(PostTaxDeductions(payroll, *listed.company.control), 0);
    EXPECT_EQ(listed.company.deducted(Flat), "20.00");
    EXPECT_EQ(cents(dec(listed.company.deducted(Exempt).c_str()) - dec(exemptBefore.c_str())), "50.00");
}

} // namespace
} // namespace corlane::cormisc::payroll::testing
