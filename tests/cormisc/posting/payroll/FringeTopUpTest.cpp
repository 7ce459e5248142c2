// The prevailing-wage top-up of a check on a certified job class: the shortfall against the
// certified fringe per hour or the certified package by hour type, booked once per job list
// entry as the check's top-up union row and in the employee's fringe year, and shared over the
// entry's lines so that the shares add up to the booked top-up.

#include "FringeCompany.h"

#include <string>

namespace corlane::cormisc::payroll::testing {
namespace {

constexpr std::int16_t CarpentersTable = 3;
constexpr std::int16_t Health = 31;

class FringeTopUpTest : public ::testing::Test {
protected:
    FringeTopUpTest() { company.addFringe(Health, "Health", "2320"); }

    // A line on job "100" under class "CARP" in TX, under the union table.
    std::int32_t addCertifiedLine(std::int32_t sheet, std::function<void(data::PRTIMDET::Record&)> change)
    {
        return company.addLine(sheet, [&](data::PRTIMDET::Record& line) {
            line.CertClass = "CARP";
            line.FRTable = CarpentersTable;
            change(line);
        });
    }

    // The top-up rows of the check (table and fringe 0).
    std::vector<data::PRUNTRAN::Record> topUpRows()
    {
        std::vector<data::PRUNTRAN::Record> rows = company.unionRows();
        std::erase_if(rows, [](const data::PRUNTRAN::Record& row) { return row.UnionID != 0 || row.FringeID != 0; });
        return rows;
    }

    Decimal sharesOfLines()
    {
        Decimal sum;
        for (const FringeLineFigures& line : company.lines)
            sum += line.fringe;
        return sum;
    }

    FringeCompany company;
};

TEST_F(FringeTopUpTest, ACertifiedFringePerHourTopsUpTheUnionFringesPaidAndTheLastLineTakesTheRest)
{
    company.certifyJob("100", 1);
    company.addCertClass("100", "CARP", 30, 45, 60, "5.00");
    company.addRule(CarpentersTable, Health, "W", 3.75);
    const std::int32_t sheet = company.addTimesheet(Worker);
    addCertifiedLine(sheet, [](data::PRTIMDET::Record& line) {
        line.RegHours = dec("30");
        line.RegRate = 25;
    });
    addCertifiedLine(sheet, [](data::PRTIMDET::Record& line) {
        line.RegHours = dec("10");
        line.RegRate = 25;
    });
    ASSERT_EQ(company.computeWithTopUp(Worker, {sheet}), 0);

    // 40 hours x 5.00 certified, 150.00 of union fringes paid.
    EXPECT_EQ(company.toppedUp, dec("50.00"));
    const std::vector<data::PRUNTRAN::Record> rows = topUpRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Decimal(rows[0].Amount), dec("50.00"));
    EXPECT_EQ(rows[0].CertClass.str(), "CARP");
    EXPECT_EQ(rows[0].TransID, static_cast<std::int32_t>(FirstCheck));
    EXPECT_EQ(rows[0].PaidBy.str(), "Employer");
    EXPECT_EQ(rows[0].PaidToEmployee, 1);
    EXPECT_EQ(rows[0].Taxable, 1);
    EXPECT_EQ(rows[0].WorkersComp, 1);
    EXPECT_EQ(Decimal(company.fringeYear(0).YtdAmount), dec("50.00"));
    EXPECT_EQ(Decimal(company.fringeYear(0).Q1Amount2), dec("50.00"));

    // The first line falls short by 30 x 5.00 - 112.50; the last takes what is left.
    ASSERT_EQ(company.lines.size(), 2u);
    EXPECT_EQ(company.lines[0].fringe, dec("37.50"));
    EXPECT_EQ(company.lines[1].fringe, dec("12.50"));
    // The share is wages of the check, not a union fringe taken out of the line's cost.
    EXPECT_TRUE(company.lines[0].fringeOffset.isZero());
    EXPECT_EQ(company.lines[1].gross, dec("262.50"));
    EXPECT_TRUE(Decimal(company.payroll->TargetFringeTotal).isZero());
}

// A flat fringe of the fringe table counts toward a certified entry by the entry's share of the
// table's hours: 40.00 flat over 40 hours of the table, 30 of them certified, counts 30.00.
TEST_F(FringeTopUpTest, TheFlatFringeCountsByTheCertifiedShareOfItsTablesHours)
{
    company.certifyJob("100", 1);
    company.addCertClass("100", "CARP", 30, 45, 60, "5.00");
    company.addRule(CarpentersTable, Health, "F", 40);
    const std::int32_t sheet = company.addTimesheet(Worker);
    addCertifiedLine(sheet, [](data::PRTIMDET::Record& line) {
        line.RegHours = dec("30");
        line.RegRate = 25;
    });
    addCertifiedLine(sheet, [](data::PRTIMDET::Record& line) {
        line.CertClass = "LAB"; // a class the job does not certify
        line.RegHours = dec("10");
        line.RegRate = 25;
    });
    ASSERT_EQ(company.computeWithTopUp(Worker, {sheet}), 0);

    // 30 x 5.00 certified less the certified hours' 30.00 of the flat fringe.
    EXPECT_EQ(company.toppedUp, dec("120.00"));
    const std::vector<data::PRUNTRAN::Record> rows = topUpRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Decimal(rows[0].Amount), dec("120.00"));
}

TEST_F(FringeTopUpTest, NoLineTakesMoreOfTheTopUpThanIsLeftSoTheSharesAddUpToTheBookedTopUp)
{
    company.certifyJob("100", 1);
    company.addCertClass("100", "CARP", 30, 45, 60, "5.00");
    // Only overtime hours earn the union fringe: the second line's 20 hours earn 150.00.
    company.addRule(CarpentersTable, Health, "W", 0, 7.50);
    const std::int32_t sheet = company.addTimesheet(Worker);
    addCertifiedLine(sheet, [](data::PRTIMDET::Record& line) {
        line.RegHours = dec("20");
        line.RegRate = 25;
    });
    addCertifiedLine(sheet, [](data::PRTIMDET::Record& line) {
        line.OvtHours = dec("20");
        line.OvtRate = 37.5;
    });
    addCertifiedLine(sheet, [](data::PRTIMDET::Record& line) {
        line.RegHours = dec("4");
        line.RegRate = 25;
    });
    ASSERT_EQ(company.computeWithTopUp(Worker, {sheet}), 0);

    // 44 hours x 5.00 certified, 150.00 paid: 70.00 short. The first line alone falls short by
    // 100.00, but only 70.00 was booked.
    EXPECT_EQ(company.toppedUp, dec("70.00"));
    ASSERT_EQ(topUpRows().size(), 1u);
    EXPECT_EQ(Decimal(topUpRows()[0].Amount), dec("70.00"));
    ASSERT_EQ(company.lines.size(), 3u);
    EXPECT_EQ(company.lines[0].fringe, dec("70.00"));
    EXPECT_TRUE(company.lines[1].fringe.isZero());
    EXPECT_TRUE(company.lines[2].fringe.isZero());
    EXPECT_EQ(sharesOfLines(), dec("70.00"));
    EXPECT_TRUE(Decimal(company.payroll->TargetFringeTotal).isZero());
}

struct PackageCase {
    const char* name;
    double classRegular;  // the class's certified regular rate (below 25.00: packages apply)
    double lineRegular;   // the employee's regular rate
    const char* topUp;    // "0": none is booked
};

TEST_F(FringeTopUpTest, ACertifiedPackageTopsUpEachHourTypeBelowItsPackage)
{
    // Packages 25.00, 35.00 and 45.00 for a class of 20.00, 30.00, 40.00 and a certified 25.00;
    // 40 regular hours and 5 overtime hours at 33.00.
    const PackageCase cases[] = {
        {"both types short", 20, 22, "130.00"},     // 40 x 25 - 880 + 5 x 35 - 165
        {"regular rate above", 20, 26, "10.00"},    // the regular hours give nothing
        {"class not below certified", 25, 22, "0"}, // no packages
    };
    for (const PackageCase& c : cases) {
        SCOPED_TRACE(c.name);
        FringeCompany fresh;
        fresh.certifyJob("100", 2);
        fresh.addCertClass("100", "CARP", c.classRegular, c.classRegular + 10, c.classRegular + 20, "25.00");
        const std::int32_t sheet = fresh.addTimesheet(Worker);
        fresh.addLine(sheet, [&](data::PRTIMDET::Record& line) {
            line.CertClass = "CARP";
            line.RegHours = dec("40");
            line.RegRate = c.lineRegular;
            line.OvtHours = dec("5");
            line.OvtRate = 33;
        });
        ASSERT_EQ(fresh.computeWithTopUp(Worker, {sheet}), 0);

        const Decimal topUp = dec(c.topUp);
        EXPECT_EQ(fresh.toppedUp, topUp);
        const std::vector<data::PRUNTRAN::Record> rows = fresh.unionRows();
        ASSERT_EQ(rows.size(), topUp.isZero() ? 0u : 1u);
        if (!topUp.isZero()) {
            EXPECT_EQ(Decimal(rows[0].Amount), topUp);
        }
        ASSERT_EQ(fresh.lines.size(), 1u);
        EXPECT_EQ(fresh.lines[0].fringe, topUp);
    }
}

struct UncertifiedCase {
    const char* name;
    std::uint8_t kind;
    const char* lineClass;
};

TEST_F(FringeTopUpTest, AnUncertifiedJobOrAMissingClassGetsNoTopUp)
{
    const UncertifiedCase cases[] = {
        {"job not certified", 0, "CARP"},
        {"class without a row", 1, "ELEC"},
    };
    for (const UncertifiedCase& c : cases) {
        SCOPED_TRACE(c.name);
        FringeCompany fresh;
        fresh.certifyJob("100", c.kind);
        fresh.addCertClass("100", "CARP", 30, 45, 60, "5.00");
        const std::int32_t sheet = fresh.addTimesheet(Worker);
        fresh.addLine(sheet, [&](data::PRTIMDET::Record& line) {
            line.CertClass = c.lineClass;
            line.RegHours = dec("40");
            line.RegRate = 25;
        });
        ASSERT_EQ(fresh.computeWithTopUp(Worker, {sheet}), 0);
        EXPECT_TRUE(fresh.toppedUp.isZero());
        EXPECT_TRUE(fresh.unionRows().empty());
        ASSERT_EQ(fresh.lines.size(), 1u);
        EXPECT_TRUE(fresh.lines[0].fringe.isZero());
        EXPECT_EQ(fresh.check().GROSSPAY, dec("1000.00"));
    }
}

TEST_F(FringeTopUpTest, AnEntryWithNothingShortGivesItsLastLineNothing)
{
    // Packages 25.00 regular and 35.00 overtime. The first line's 10 regular hours at 22.00
    // are 30.00 short, made up by a taxable fringe of 30.00; the last line's 10 overtime hours
    // at 33.00 are 20.00 short of their package, but the entry's taxable fringe counts against
    // each hour type, so the entry is short of nothing and no top-up is booked.
    company.certifyJob("100", 2);
    company.addCertClass("100", "CARP", 20, 30, 40, "25.00");
    company.addRule(CarpentersTable, Health, "W", 3.00, 0, 0, [](data::PRUNDET::Record& rule) { rule.Taxable = 1; });
    const std::int32_t sheet = company.addTimesheet(Worker);
    addCertifiedLine(sheet, [](data::PRTIMDET::Record& line) {
        line.RegHours = dec("10");
        line.RegRate = 22;
    });
    addCertifiedLine(sheet, [](data::PRTIMDET::Record& line) {
        line.OvtHours = dec("10");
        line.OvtRate = 33;
    });
    ASSERT_EQ(company.computeWithTopUp(Worker, {sheet}), 0);

    EXPECT_TRUE(company.toppedUp.isZero());
    EXPECT_TRUE(topUpRows().empty());
    ASSERT_EQ(company.lines.size(), 2u);
    // The first line's taxable fringe is its own; neither line takes a top-up.
    EXPECT_EQ(company.lines[0].fringe, dec("30.00"));
    EXPECT_TRUE(company.lines[1].fringe.isZero());
    EXPECT_TRUE(Decimal(company.payroll->TargetFringeTotal).isZero());
}

} // namespace
} // namespace corlane::cormisc::payroll::testing
