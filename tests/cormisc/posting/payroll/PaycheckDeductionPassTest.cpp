// The standard deductions of a check computed through the driver, with the withholding between
// the passes: a week of 40 hours at 25.00 (gross 1,000.00, federal tax 70.00 by the test table,
// no state tax), one deduction of each kind with its limits, match and taxable-wage effect.

#include "PaycheckCompany.h"

namespace corlane::cormisc::payroll::testing {
namespace {

// The deduction number shared by the helpers and most tests here. The direct deposit messages
// below spell it out as 3, so they must change along with it.
constexpr std::uint16_t Ded = 3;

// One scenario and the check it must produce. setUp runs on a new company before the timesheet is
// added and the check computed, so whatever it writes is in the tables when the passes read them.
struct DeductionCase {
    const char* name;
    std::function<void(PaycheckCompany&)> setUp;
    const char* deducted; // the check's deduction rows of Ded
    const char* match;
    // The tax is 70.00 on the full gross. In these rows each 10.00 of wages moves it by 1.00: an
    // exempt 50.00 lowers it to 65.00, an employer-only 40.00 raises it to 74.00.
    const char* federal;
    // Gross less federal tax less the amount deducted. The employer's match does not lower it.
    const char* net;
};

// Builds the setup of a case with a single deduction: definition edits the deduction itself, row
// edits the employee's own row, where the limits are kept.
std::function<void(PaycheckCompany&)> one(const char* kind, const char* rate,
                                          std::function<void(data::PRDED::Record&)> definition = {},
                                          std::function<void(data::PREMPD::Record&)> row = {})
{
    // Captures by value because the function returned outlives this call. For kind and rate only
    // the pointers are copied, so pass string literals.
    return [=](PaycheckCompany& company) {
        company.defineDeduction(Ded, kind, definition);
        company.addEmployeeDeduction(Ded, 1, rate, row);
    };
}

// Gives the worker a year amount for Ded, which the yearly limit counts in addition to YearToDate
// on the employee's row. A failed ASSERT leaves only this helper, and the calling test carries on.
void addPriorYearAmount(PaycheckCompany& company, const char* amount)
{
    data::Table<data::PRPRIORD>& priors = company.session().access<data::PRPRIORD>();
    // The record buffer belongs to the session's table, so it is cleared to keep fields of an
    // earlier row out of the new one.
    priors.clear();
    priors.rec().EmployeeID = static_cast<std::int32_t>(Worker);
    priors.rec().DEDNUMBER = Decimal(Ded);
    priors.rec().EarningsYear = PayYear;
    priors.rec().YearAmountUser = dec(amount);
    ASSERT_EQ(priors.tryPrimeAutoInc(), 0);
    ASSERT_EQ(priors.tryInsert(), 0);
}

void addMonthTaken(PaycheckCompany& company, const char* amount)
{
    data::Table<data::PRMONDED>& months = company.session().access<data::PRMONDED>();
    months.clear();
    months.rec().EmployeeID = Worker;
    // Must be the fiscal period the check falls in, otherwise the monthly limit would not find
    // this row. The test of the written rows reads the month back under the same period.
    months.rec().FiscalPeriod = 7;
    months.rec().DedNumber = Ded;
    months.rec().Amount = dec(amount);
    ASSERT_EQ(months.tryPrimeAutoInc(), 0);
    ASSERT_EQ(months.tryInsert(), 0);
}

TEST(PaycheckDeductionPassTest, EachKindWithItsLimitsMatchAndTaxableWages)
{
    // Used by two rows that differ only in AfterTax on the employee's row. That flag wins over the
    // definition: the same 50.00 is deducted, but the tax stays at 70.00 instead of 65.00.
    const auto fedExempt = [](data::PRDED::Record& d) { d.FedExempt = 1; };
    // The net of 930.00 after tax bounds the later rows: a flat 2000 takes 930.00 and 10% of net
    // takes 93.00. A floor of 900 leaves room for only 30.00, and a floor of 950 is above the net,
    // so nothing is taken. A zero rate or a missing definition takes nothing, and the check is
    // still computed.
    const DeductionCase cases[] = {
        {"flat after tax", one("Flat Amount", "25"), "25.00", "0.00", "70.00", "905.00"},
        {"percent of gross lowers federal wages", one("Percent of Gross", "5", fedExempt), "50.00", "0.00", "65.00",
         "885.00"},
        {"after-tax percent keeps federal wages", one("Percent of Gross", "5", fedExempt,
                                                      [](data::PREMPD::Record& r) { r.AfterTax = 1; }),
         "50.00", "0.00", "70.00", "880.00"},
        {"check maximum", one("Percent of Gross", "5", {}, [](data::PREMPD::Record& r) { r.CheckMaximum = dec("40"); }),
         "40.00", "0.00", "70.00", "890.00"},
        {"per hour", one("Amount per Hour", "0.50"), "20.00", "0.00", "70.00", "910.00"},
        {"yearly limit leaves 20",
         [](PaycheckCompany& c) {
             one("Flat Amount", "50", {}, [](data::PREMPD::Record& r) {
                 r.Limit = dec("500");
                 // 500 less the 180 here and the 300 of the year row leaves 20.00 of the 50 asked
                 // for.
                 r.YearToDate = dec("180");
             })(c);
             addPriorYearAmount(c, "300");
         },
         "20.00", "0.00", "70.00", "910.00"},
        {"yearly limit reached",
         [](PaycheckCompany& c) {
             one("Flat Amount", "50", {}, [](data::PREMPD::Record& r) { r.Limit = dec("500"); })(c);
             addPriorYearAmount(c, "500");
         },
         "0.00", "0.00", "70.00", "930.00"},
        {"monthly limit without a month row",
         one("Flat Amount", "150", {}, [](data::PREMPD::Record& r) { r.MonthlyLimit = dec("100"); }), "100.00", "0.00",
         "70.00", "830.00"},
        {"monthly limit reached",
         [](PaycheckCompany& c) {
             one("Flat Amount", "150", {}, [](data::PREMPD::Record& r) { r.MonthlyLimit = dec("100"); })(c);
             // The month already holds the whole limit of 100, so nothing is taken. In the case
             // before, with no month row, the full 100.00 is still open.
             addMonthTaken(c, "100");
         },
         "0.00", "0.00", "70.00", "930.00"},
        {"balance deduction", one("Flat Amount", "50", [](data::PRDED::Record& d) { d.BalanceDeduction = 1; },
                                  [](data::PREMPD::Record& r) { r.Limit = dec("30"); }),
         "30.00", "0.00", "70.00", "900.00"},
        {"employer only raises federal wages", one("Flat Amount", "40", [](data::PRDED::Record& d) { d.EmployerOnly = 1; }),
         "0.00", "40.00", "74.00", "926.00"},
        {"matched per check",
         one("Percent of Gross", "4",
             [](data::PRDED::Record& d) {
                 d.HasMatch = 1;
                 d.MatchPercent = dec("50");
                 d.MatchMethod = 1;
                 // The deduction is 4% of 1000.00, or 40.00. Half of it would be a match of 20.00,
                 // which the limit per check cuts to 15.00.
                 d.MatchLimit = 15;
             }),
         "40.00", "15.00", "70.00", "890.00"},
        {"the check gives no more than its net", one("Flat Amount", "2000"), "930.00", "0.00", "70.00", "0.00"},
        {"percent of net", one("Percent of Net", "10"), "93.00", "0.00", "70.00", "837.00"},
        {"percent of net leaves its floor",
         one("Percent of Net", "10", {}, [](data::PREMPD::Record& r) { r.NetFloor = dec("900"); }), "30.00", "0.00",
         "70.00", "900.00"},
        {"percent of net under its floor",
         one("Percent of Net", "10", {}, [](data::PREMPD::Record& r) { r.NetFloor = dec("950"); }), "0.00", "0.00",
         "70.00", "930.00"},
        {"rate 0 is skipped", one("Flat Amount", "0"), "0.00", "0.00", "70.00", "930.00"},
        {"a deduction without definition takes nothing",
         [](PaycheckCompany& c) { c.addEmployeeDeduction(Ded, 1, "25"); }, "0.00", "0.00", "70.00", "930.00"},
    };
    for (const DeductionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new company for each case, because computing a check changes the balance, the year to
        // date and the month row, and these would shift the limits of the next case.
        PaycheckCompany company;
        c.setUp(company);
        const std::int32_t sheet = company.weekAt("25.00");
        ASSERT_EQ(company.computePaycheck({sheet}), 0);
        const data::PRTRANS::Record check = company.check();
        Decimal amount;
        Decimal match;
        // Summed because a deduction can be recorded as several rows, one for each state or
        // locality. A check with no rows for it gives 0.00 as well.
        for (const data::PRTDED::Record& row : company.checkDeductions(Ded)) {
            amount += Decimal(row.Amount);
            match += Decimal(row.Match);
        }
        EXPECT_EQ(cents(amount), c.deducted);
        EXPECT_EQ(cents(match), c.match);
        EXPECT_EQ(cents(check.GROSSPAY), "1000.00");
        EXPECT_EQ(cents(check.FEDERAL), c.federal);
        EXPECT_EQ(cents(check.NETPAY), c.net);
        // The message after << is evaluated only when the expectation fails, so front() is not
        // called on an empty log.
        EXPECT_TRUE(company.logged("PRMonDed").empty()) << company.logged("PRMonDed").front();
    }
}

// Follows one deduction of 50.00 into the tables that later checks take their limits from.
TEST(PaycheckDeductionPassTest, TakenDeductionIsWrittenToTheEmployeeRowsAndTheMonth)
{
    PaycheckCompany company;
    company.defineDeduction(Ded, "Flat Amount", [](data::PRDED::Record& d) {
        d.BalanceDeduction = 1;
        d.HasMatch = 1;
        d.MatchPercent = dec("100");
        // MatchLimit stays unset, which leaves the match uncapped: 100% of 50.00 is 50.00.
        d.MatchMethod = 1;
    });
    company.addEmployeeDeduction(Ded, 1, "50", [](data::PREMPD::Record& r) {
        r.Limit = dec("80");
        r.MonthlyLimit = dec("500");
        // Already above the Limit of 80, yet the full 50.00 is taken, because a balance deduction
        // measures itself against the balance alone. The balance falls to 80 - 50 = 30.00 and the
        // year rises to 100 + 50 = 150.00.
        r.YearToDate = dec("100");
    });
    ASSERT_EQ(company.computePaycheck({company.weekAt("25.00")}), 0);
    const data::PREMPD::Record row = company.employeeDeduction(Ded);
    EXPECT_EQ(cents(row.Limit), "30.00"); // the balance left
    EXPECT_EQ(cents(row.YearToDate), "150.00");
    EXPECT_EQ(cents(row.WTDAmount), "50.00");
    EXPECT_EQ(cents(row.MatchToDate), "50.00");
    // No month row was set up beforehand, so the one fetched here was added while the check was
    // computed.
    const data::PRMONDED::Record month = company.fetched<data::PRMONDED>(
        [](data::PRMONDED::Record& m) {
            m.EmployeeID = Worker;
            m.FiscalPeriod = 7;
            m.DedNumber = Ded;
        },
        data::PRMONDED::KeyEmpFPDed);
    EXPECT_EQ(cents(month.Amount), "50.00");
    const std::vector<data::PRTDED::Record> rows = company.checkDeductions(Ded);
    // Asserted rather than expected, since the next line reads the first row.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].State.str(), "TX");
}

TEST(PaycheckDeductionPassTest, DeductionsTakeTheirPriorityOrderOutOfWhatTheCheckLeaves)
{
    PaycheckCompany company;
    company.defineDeduction(1, "Flat Amount");
    company.defineDeduction(2, "Flat Amount");
    // The second argument is the priority. Deduction 2 goes first so that number order and
    // priority order differ: it takes 900.00 of the 930.00, and deduction 1 gets the remaining
    // 30.00 of its 100. In number order deduction 1 would have had its full 100.00.
    company.addEmployeeDeduction(2, 1, "900");
    company.addEmployeeDeduction(1, 2, "100");
    ASSERT_EQ(company.computePaycheck({company.weekAt("25.00")}), 0);
    EXPECT_EQ(company.deducted(2), "900.00");
    EXPECT_EQ(company.deducted(1), "30.00");
    EXPECT_EQ(cents(company.check().NETPAY), "0.00");
}

TEST(PaycheckDeductionPassTest, PercentsOfNetAboveAHundredAreReportedAndStillTaken)
{
    PaycheckCompany company;
    company.defineDeduction(1, "Percent of Net");
    company.defineDeduction(2, "Percent of Net", [](data::PRDED::Record&) {});
    company.addEmployeeDeduction(1, 1, "60");
    // Takes its percentage of what the earlier deductions left. Half of the full net of 930.00
    // would be 465.00, more than the 372.00 still there.
    company.addEmployeeDeduction(2, 2, "50", [](data::PREMPD::Record& r) { r.OfRemainingNet = 1; });
    ASSERT_EQ(company.computePaycheck({company.weekAt("25.00")}), 0);
    // 60% and 50% together pass 100%, which is logged once but does not stop the run or cut either
    // deduction.
    EXPECT_EQ(company.logged("Percent of Net standard deductions exceed 100%. Emp:7").size(), 1u);
    EXPECT_EQ(company.deducted(1), "558.00");
    EXPECT_EQ(company.deducted(2), "186.00"); // half of the 372.00 the first one left
}

TEST(PaycheckDeductionPassTest, DirectDepositNeedsTheEmployeeSetUp)
{
    PaycheckCompany company;
    company.defineDeduction(Ded, "Percent of Net", [](data::PRDED::Record& d) { d.DirectDeposit = 1; });
    company.addEmployeeDeduction(Ded, 1, "100");
    // The run still succeeds when the employee is not set up: the deduction is logged and skipped.
    ASSERT_EQ(company.computePaycheck({company.weekAt("25.00")}), 0);
    EXPECT_EQ(company.logged("Error - Emp#, 7 is not setup for direct deposit into ded#, 3").size(), 1u);
    EXPECT_EQ(company.deducted(Ded), "0.00");

    company.changeEmployee(Worker, [](data::PREMP::Record& e) { e.DirectDeposit = 1; });
    // Uses its own check number so that its rows can be read apart from those of the first check.
    ASSERT_EQ(company.computePaycheck({company.weekAt("25.00")}, FirstCheck + 1), 0);
    // A missing account is only reported. The deduction is taken all the same, here 100% of the
    // 930.00 net.
    EXPECT_EQ(company.logged("\"Direct Deposit Account\" missing from Ded# 3 for Empl# 7").size(), 1u);
    EXPECT_EQ(company.deducted(Ded, FirstCheck + 1), "930.00");
}

} // namespace
} // namespace corlane::cormisc::payroll::testing
