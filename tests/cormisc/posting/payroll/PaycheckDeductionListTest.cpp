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

// The post-tax pass limits a deduction by the employee's prior-year row as the table holds it
// then: the row the pre-tax pass added or read, or the one another routine wrote since.
TEST(PaycheckDeductionListTest, ThePostTaxPassReadsThePriorYearRowWrittenAfterThePreTaxPass)
{
    struct Case {
        const char* change;
        bool rowBefore;                 // the prior-year row is there before the passes
        const char* priorBetween;       // the year amount written between the passes; null: none
        bool rolledBack;
        const char* taken;
    };
    const Case cases[] = {
        {"row added by the pre-tax pass, nothing written", false, nullptr, false, "50.00"},
        {"row added by the pre-tax pass, then raised", false, "300", false, "20.00"},
        {"row read by the pre-tax pass, then raised", true, "300", false, "20.00"},
        {"row raised in a transaction rolled back", true, "300", true, "50.00"},
    };
    for (const Case& c : cases) {
        ListedCompany listed;
        PaycheckCompany& company = listed.company;
        PayrollRun& payroll = *company.payroll;
        company.addEmployeeDeduction(Flat, 2, "50", [](data::PREMPD::Record& r) {
            r.Limit = dec("500");
            r.YearToDate = dec("180");
        });
        data::Table<data::PRPRIORD>& priors = company.session().access<data::PRPRIORD>();
        const auto priorRow = [&] {
            priors.clear();
            priors.rec().EmployeeID = static_cast<std::int32_t>(Worker);
            priors.rec().DEDNUMBER = Decimal(Flat);
            priors.rec().EarningsYear = payroll.PayrollYear;
            return priors.tryFetch(data::PRPRIORD::KeyEmployeeDedYear);
        };
        if (c.rowBefore) {
            ASSERT_NE(priorRow(), 0) << c.change;
            priors.rec().YearAmountUser = dec("0");
            ASSERT_EQ(priors.tryPrimeAutoInc(), 0);
            ASSERT_EQ(priors.tryInsert(), 0);
        }
        listed.preTaxReduction();
        data::Session& s = company.session();
        if (c.rolledBack) {
            ASSERT_EQ(s.logout(1, {&data::PRPRIORD::def()}), 0);
        }
        if (c.priorBetween != nullptr) {
            ASSERT_EQ(priorRow(), 0) << c.change;
            priors.rec().YearAmountUser = dec(c.priorBetween);
            ASSERT_EQ(priors.tryUpdate(), 0);
        }
        if (c.rolledBack) {
            ASSERT_EQ(s.rollback(), 0);
        }
        EXPECT_EQ(PostTaxDeductions(payroll, *company.control), 0) << c.change;
        EXPECT_EQ(company.deducted(Flat), c.taken) << c.change;
    }
}

} // namespace
} // namespace corlane::cormisc::payroll::testing
