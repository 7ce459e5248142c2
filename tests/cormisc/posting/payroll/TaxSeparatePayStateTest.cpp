// The state tax of the pays a check taxes apart from its regular pay: an own-period pay scaled to
// its gross and added per state, a target-net trial that replaces the state's figures and takes
// the extra withholding, whole dollars, the exempt employee, the rows that are missing, and a
// cancelled posting.

#include "TaxCompany.h"

#include "cordata/tables/PRPRIORS.h"

namespace corlane::cormisc::payroll::testing {
namespace {

class TaxSeparatePayStateTest : public ::testing::Test {
protected:
    TaxSeparatePayStateTest()
    {
        company.addState("ST", [](data::PRSTATE::Record& state) { state.Graduated = 1; });
        const std::uint16_t table = company.addTable("ST", "Single");
        company.addRow(table, "0", 10);
        company.addEmployeeState("ST", [&](data::PREMPS::Record& row) { row.TableID = static_cast<std::int16_t>(table); });
        company.readEmployee();
    }

    // One special pay of `kind` and `gross` in `state`; `yearWage` is the wage the run hands in
    // for a pay of its own period.
    std::string stateTax(const char* kind, const char* gross, const char* yearWage = "0", const char* state = "ST")
    {
        PayrollRun& payroll = *company.payroll;
        SpecialPayEntry& entry = payroll.EmployeeSpecialPayQ.buffer;
        entry = SpecialPayEntry{};
        entry.SPECIALPAYTYPEQ = kind;
        entry.SPECIALPAYGROSSQ = dec(gross);
        entry.ASSIGNEDSTATE = state;
        payroll.StateWage = dec(yearWage);
        payroll.WorkDecimal = Decimal(0);
        EXPECT_EQ(StateTax(payroll, *company.control), 0);
        return cents(payroll.WorkDecimal);
    }

    // The state's entry of SpecialPayStateQ as "tax / gross"; empty when there is none.
    std::string kept(const char* state = "ST")
    {
        Queue<SpecialPayStateEntry>& states = company.payroll->SpecialPayStateQ;
        states.buffer.State = state;
        if (states.get(&SpecialPayStateEntry::State) != 0)
            return {};
        return cents(states.buffer.Tax) + " / " + cents(states.buffer.Gross);
    }

    TaxCompany company;
};

TEST_F(TaxSeparatePayStateTest, OwnPeriodPaysAreScaledAndAddedPerState)
{
    // 52,000 a year is 1,000 a period taxed 100.00; a pay of 500 takes half of it.
    EXPECT_EQ(stateTax("C", "500.00", "52000.00"), "50.00");
    EXPECT_EQ(kept(), "50.00 / 500.00");
    EXPECT_EQ(stateTax("C", "250.00", "52000.00"), "25.00");
    EXPECT_EQ(kept(), "75.00 / 750.00");
    // The employee's year row of the state was made.
    data::PRPRIORS::Record prior = company.fetched<data::PRPRIORS>(
        [](data::PRPRIORS::Record& r) {
            r.EmployeeID = static_cast<std::int32_t>(Worker);
            r.STATEID = "ST";
            r.EarningsYear = PayYear;
        },
        data::PRPRIORS::KeyEmployeeStateYear);
    EXPECT_GT(prior.RecordID, 0);
    EXPECT_TRUE(company.runLog().empty());
}

TEST_F(TaxSeparatePayStateTest, TargetNetTrialReplacesTheStatesFigures)
{
    company.payroll->check.TrialGross = dec("2000.00");
    EXPECT_EQ(stateTax("C", "500.00", "52000.00"), "50.00");
    EXPECT_EQ(stateTax("X", "2000.00"), "200.00"); // 104,000 a year at 10 %
    EXPECT_EQ(kept(), "200.00 / 2000.00");
    EXPECT_EQ(company.employeeState(Worker, "ST").CheckGross, 2000);
    company.payroll->check.TrialGross = dec("1000.00");
    EXPECT_EQ(stateTax("X", "1000.00"), "100.00");
    EXPECT_EQ(kept(), "100.00 / 1000.00");
}

TEST_F(TaxSeparatePayStateTest, ExtraWithholdingOfATrial)
{
    struct Case {
        const char* name;
        const char* extra;
        std::uint8_t percent;
        std::uint8_t applies;
        const char* tax;
    };
    for (const Case& c : {Case{"an amount", "25.00", 0, 1, "225.00"}, Case{"a percent of the gross", "2.00", 1, 1, "240.00"},
                          Case{"more than the gross leaves", "1900.00", 0, 1, "200.00"},
                          Case{"the check's condition not met", "25.00", 0, 0, "200.00"}}) {
        company.changeEmployeeState(Worker, "ST", [&](data::PREMPS::Record& row) {
            row.ExtraWithholding = dec(c.extra);
            row.ExtraIsPercent = c.percent;
        });
        company.payroll->check.TrialGross = dec("2000.00");
        company.payroll->check.ExtraState = c.applies;
        EXPECT_EQ(stateTax("X", "2000.00"), c.tax) << c.name;
    }
}

TEST_F(TaxSeparatePayStateTest, WholeDollarsAndExemptEmployee)
{
    company.changeState("ST", [](data::PRSTATE::Record& state) { state.RoundToDollar = 1; });
    EXPECT_EQ(stateTax("C", "333.00", "52000.00"), "33.00"); // 33.30
    company.changeEmployeeState(Worker, "ST", [](data::PREMPS::Record& row) { row.Exemptions = 99; });
    EXPECT_EQ(stateTax("C", "500.00", "52000.00"), "0.00");
    EXPECT_EQ(kept(), "33.00 / 833.00");
}

TEST_F(TaxSeparatePayStateTest, MissingRowsAreLoggedAndAddNothing)
{
    EXPECT_EQ(stateTax("C", "500.00", "52000.00", "QQ"), "0.00");
    EXPECT_EQ(company.logged("PREmpS Read Error35, StateTax01 - Emp#7, State ID: QQ").size(), 1u);
    company.addEmployeeState("ZZ");
    EXPECT_EQ(stateTax("C", "500.00", "52000.00", "ZZ"), "0.00");
    EXPECT_EQ(company.logged(", StateTax03 - Emp#7 can't find State ID: ZZ").size(), 1u);
    EXPECT_EQ(kept("QQ"), "");
    EXPECT_EQ(kept("ZZ"), "");
}

TEST_F(TaxSeparatePayStateTest, CancelledPostingAddsNothing)
{
    company.control->requestAtCheck = 1;
    company.company.port.expect("Do you wish to cancel the posting?", "Yes").expect("CLOSED DOWN", 1);
    EXPECT_EQ(stateTax("C", "500.00", "52000.00"), "0.00");
    EXPECT_EQ(company.run->runState, PayrollRunState::Cancelled);
    EXPECT_EQ(kept(), "");
    EXPECT_EQ(company.company.port.remaining(), 0u);
}

} // namespace
} // namespace corlane::cormisc::payroll::testing
