// The withholding of a check computed through the driver: the federal tax of each form of the
// withholding certificate, the additional and exempt federal withholding, a graduated state with
// its tax capped at the net left, a locality taxing a share of its state's tax, and a target-net
// payment grossed up to the cent. The federal table takes nothing on the first 300.00 of a week
// and 10% above.

#include "PaycheckCompany.h"

namespace corlane::cormisc::payroll::testing {
namespace {

struct FederalCase {
    const char* name;
    std::function<void(data::PREMP::Record&)> employee;
    const char* federal;
    const char* net;
    std::function<void(data::SYSTEMS::Record&)> setup = {};
};

TEST(PaycheckWithholdingTest, FederalTaxOfEachCertificate)
{
    const FederalCase cases[] = {
        {"form before 2020 without allowances", [](data::PREMP::Record&) {}, "70.00", "930.00"},
        {"two allowances", [](data::PREMP::Record& e) { e.Allowances = 2; }, "53.46", "946.54"},
        {"two allowances to the dollar", [](data::PREMP::Record& e) { e.Allowances = 2; }, "53.00", "947.00",
         [](data::SYSTEMS::Record& s) { s.RoundFederalToDollar = 1; }},
        {"nonresident before 2020", [](data::PREMP::Record& e) { e.Nonresident = 1; }, "90.00", "910.00"},
        {"2020 form takes the standard amount",
         [](data::PREMP::Record& e) { e.W4Year = Decimal(2020); }, "41.92", "958.08"},
        {"2020 form with other income, deductions and dependents",
         [](data::PREMP::Record& e) {
             e.W4Year = Decimal(2020);
             e.W4OtherIncome = dec("5200");
             e.W4Deductions = dec("2600");
             e.W4Dependents = dec("520");
         },
         "36.92", "963.08"},
        {"2020 form with the multiple-jobs box",
         [](data::PREMP::Record& e) {
             e.W4Year = Decimal(2020);
             e.W4Step2 = 1;
         },
         "70.00", "930.00"},
        {"2020 nonresident", [](data::PREMP::Record& e) {
             e.W4Year = Decimal(2020);
             e.Nonresident = 1;
         },
         "66.92", "933.08"},
        {"additional amount", [](data::PREMP::Record& e) { e.AddFederal = dec("15"); }, "85.00", "915.00"},
        {"additional amount larger than the check", [](data::PREMP::Record& e) { e.AddFederal = dec("1000"); },
         "70.00", "930.00"},
        {"additional percent", [](data::PREMP::Record& e) {
             e.AddFederal = dec("2");
             e.AddFederalIsPercent = 1;
         },
         "90.00", "910.00"},
    };
    for (const FederalCase& c : cases) {
        SCOPED_TRACE(c.name);
        PaycheckCompany company;
        company.changeEmployee(Worker, c.employee);
        if (c.setup)
            company.changeSetup(c.setup);
        ASSERT_EQ(company.computePaycheck({company.weekAt("25.00")}), 0);
        const data::PRTRANS::Record check = company.check();
        EXPECT_EQ(cents(check.FEDERAL), c.federal);
        EXPECT_EQ(cents(check.FEDWAGES), "1000.00");
        EXPECT_EQ(cents(check.NETPAY), c.net);
        EXPECT_TRUE(company.logged("rror").empty()) << company.logged("rror").front();
    }
}

TEST(PaycheckWithholdingTest, ExemptEmployeeShowsTheStatesNoFederalTax)
{
    PaycheckCompany company;
    company.changeEmployee(Worker, [](data::PREMP::Record& e) {
        e.W4Year = Decimal(2020);
        e.Allowances = 99;
    });
    ASSERT_EQ(company.computePaycheck({company.weekAt("25.00")}), 0);
    EXPECT_EQ(cents(company.payroll->FederalWithholding), "0.00");
    EXPECT_EQ(cents(company.check().FEDERAL), "41.92");
}

// A graduated state ZZ (2% to 20,000.00 a year, 5% above) and a locality LC1 of ZZ taxing 10% of
// its share of the state tax.
class WithholdingStateCompany : public PaycheckCompany {
public:
    WithholdingStateCompany()
    {
        addState("ZZ", [](data::PRSTATE::Record& state) { state.Graduated = 1; });
        const std::uint16_t table = addTable("ZZ", "Single");
        addRow(table, "0", 2);
        addRow(table, "20000", 5);
        addEmployeeState("ZZ", [&](data::PREMPS::Record& row) { row.TableID = static_cast<std::int16_t>(table); });
        addLocality("LC1", 0);
        data::Table<data::PRLOCAL>& localities = session().access<data::PRLOCAL>();
        localities.rec().LocalID = "LC1";
        EXPECT_EQ(localities.tryFetch(data::PRLOCAL::KeyLocalID), 0);
        localities.rec().TaxBase = "S";
        localities.rec().StateID = "ZZ";
        EXPECT_EQ(localities.tryUpdate(), 0);
        addLocalRow("LC1", "0", 10);
    }

    // 20 hours in ZZ with the locality and 20 without, at `rate`.
    std::int32_t weekInZZ(const char* rate)
    {
        const std::int32_t sheet = addTimesheet(Worker);
        addHours(sheet, "20", rate, [](data::PRTIMDET::Record& line) {
            line.State = "ZZ";
            line.Locality = "LC1";
        });
        addHours(sheet, "20", rate, [](data::PRTIMDET::Record& line) { line.State = "ZZ"; });
        return sheet;
    }
};

TEST(PaycheckWithholdingTest, StateAndLocalityShareOfTheStateTax)
{
    WithholdingStateCompany company;
    ASSERT_EQ(company.computePaycheck({company.weekInZZ("25.00")}), 0);
    const data::PRTRANS::Record check = company.check();
    EXPECT_EQ(cents(check.FEDERAL), "70.00");
    EXPECT_EQ(cents(check.State), "38.46");
    EXPECT_EQ(cents(check.Local), "1.92"); // 10% of half the state tax, a week of a year's rate
    EXPECT_EQ(cents(check.NETPAY), "889.62");
    EXPECT_EQ(cents(Decimal::fromDouble(company.state("ZZ").StateWithTotal, 2)), "38.46");
}

TEST(PaycheckWithholdingTest, StateTaxIsCappedAtTheNetLeft)
{
    WithholdingStateCompany company;
    company.changeState("ZZ", [](data::PRSTATE::Record& state) { state.Graduated = 0; });
    company.addRow(company.employeeState(Worker, "ZZ").TableID, "30000", 99);
    ASSERT_EQ(company.computePaycheck({company.weekInZZ("25.00")}), 0);
    const data::PRTRANS::Record check = company.check();
    EXPECT_EQ(cents(check.State), "930.00");
    EXPECT_EQ(cents(check.Local), "0.00");
    EXPECT_EQ(cents(check.NETPAY), "0.00");
}

TEST(PaycheckWithholdingTest, TargetNetPaymentIsGrossedUpToTheCent)
{
    struct Case {
        const char* target;
        const char* gross;
        const char* federal;
    };
    // The net of a gross g above 300.00 is g less 10% of (g - 300.00), to the cent.
    const Case cases[] = {{"500.00", "522.22", "22.22"}, {"1000.00", "1077.78", "77.78"}, {"250.00", "250.00", "0.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        PaycheckCompany company;
        const std::int32_t sheet = company.addTimesheet(Worker);
        company.addLine(sheet, [&](data::PRTIMDET::Record& line) {
            line.RecordType = 3;
            line.SpecialType = "X";
            line.TargetNet = 1;
            line.Amount = dec(c.target);
        });
        ASSERT_EQ(company.computePaycheck({sheet}), 0);
        const data::PRTRANS::Record check = company.check();
        EXPECT_EQ(cents(check.GROSSPAY), c.gross);
        EXPECT_EQ(cents(check.FEDERAL), c.federal);
        EXPECT_EQ(cents(check.NETPAY), c.target);
        EXPECT_TRUE(company.logged("Target NET").empty());
    }
}

} // namespace
} // namespace corlane::cormisc::payroll::testing

namespace corlane::cormisc::payroll::testing {
namespace {

// A pay spread over its periods is taxed as that many pays of its share; one of a single period,
// or none given, is taxed as one pay of the employee's pay periods, never with a multiplier of 0.
TEST(PaycheckWithholdingTest, SpreadPayIsTaxedOverItsPeriods)
{
    struct Case {
        const char* periods;
        const char* federal;
    };
    const Case cases[] = {{"2", "44.00"}, {"4", "0.00"}, {"1", "74.00"}, {"0", "74.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("periods ") + c.periods);
        PaycheckCompany company;
        const std::int32_t sheet = company.addTimesheet(Worker);
        company.addLine(sheet, [&](data::PRTIMDET::Record& line) {
            line.RecordType = 3;
            line.SpecialType = "C";
            line.Amount = dec("1040.00");
            line.ProjectedAnnual = dec(c.periods);
        });
        ASSERT_EQ(company.computePaycheck({sheet}), 0);
        const data::PRTRANS::Record check = company.check();
        EXPECT_EQ(cents(check.FEDWAGES), "1040.00");
        EXPECT_EQ(cents(check.FEDERAL), c.federal);
        EXPECT_EQ(cents(check.NETPAY), cents(dec("1040.00") - Decimal(check.FEDERAL)));
    }
}

} // namespace
} // namespace corlane::cormisc::payroll::testing

namespace corlane::cormisc::payroll::testing {
namespace {

// A special pay with a state taxed on its own: a pay spread over its periods (as that many
// pays of its share) and a target-net payment (as the check's whole gross in each round of its
// gross-up) get their state's tax apart from the period's wages, which a graduated state taxes
// at a rate of their own. Beside a week of 1,000.00 in ZZ (38.46 alone); 2 periods of 520.00 a
// week are 14.46 each; a net of 500.00 is a gross of 522.22, 14.57 of it.
TEST(PaycheckWithholdingTest, ASpecialPayOfItsOwnPeriodsPaysItsOwnStateTax)
{
    struct Case {
        const char* name;
        const char* kind;
        const char* amount;
        const char* periods;
        const char* stateTax;
    };
    const Case cases[] = {
        {"spread over two periods", "C", "1040.00", "2", "67.38"},
        {"spread over one period: the period's wages", "C", "1040.00", "1", "90.46"},
        {"target net", "X", "500.00", "0", "53.03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WithholdingStateCompany company;
        const std::int32_t sheet = company.addTimesheet(Worker);
        company.addHours(sheet, "40", "25.00", [](data::PRTIMDET::Record& line) { line.State = "ZZ"; });
        company.addLine(sheet, [&](data::PRTIMDET::Record& line) {
            line.RecordType = 3;
            line.SpecialType = c.kind;
            line.TargetNet = std::string(c.kind) == "X" ? 1 : 0;
            line.Amount = dec(c.amount);
            line.ProjectedAnnual = dec(c.periods);
            line.State = "ZZ";
        });
        ASSERT_EQ(company.computePaycheck({sheet}), 0);
        EXPECT_EQ(cents(company.check().State), c.stateTax);
        EXPECT_TRUE(company.logged("rror").empty()) << company.logged("rror").front();
    }
}

} // namespace
} // namespace corlane::cormisc::payroll::testing

namespace corlane::cormisc::payroll::testing {
namespace {

// The employee's additional state withholding amount is added only when it fits in the state's
// taxable wages left after the state's tax: 100.00 taxable at 95% leaves 5.00.
TEST(PaycheckWithholdingTest, AnAdditionalStateAmountIsAddedOnlyWhenItFitsInTheTaxableLeft)
{
    struct Case {
        const char* extra;
        const char* stateTax;
    };
    for (const Case& c : {Case{"10.00", "95.00"}, Case{"5.00", "100.00"}, Case{"0", "95.00"}}) {
        SCOPED_TRACE(c.extra);
        WithholdingStateCompany company;
        company.changeState("ZZ", [](data::PRSTATE::Record& state) { state.Graduated = 0; });
        const std::uint16_t table = company.addTable("ZZ", "Flat");
        company.addRow(table, "0", 95);
        company.changeEmployeeState(Worker, "ZZ", [&](data::PREMPS::Record& state) {
            state.TableID = static_cast<std::int16_t>(table);
            state.ExtraWithholding = dec(c.extra);
        });
        const std::int32_t sheet = company.addTimesheet(Worker);
        company.addHours(sheet, "4", "25.00", [](data::PRTIMDET::Record& line) { line.State = "ZZ"; });
        ASSERT_EQ(company.computePaycheck({sheet}), 0);
        const data::PRTRANS::Record check = company.check();
        EXPECT_EQ(cents(check.FEDERAL), "0.00");
        EXPECT_EQ(cents(check.State), c.stateTax);
    }
}

} // namespace
} // namespace corlane::cormisc::payroll::testing
