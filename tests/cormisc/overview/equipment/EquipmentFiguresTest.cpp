// The equipment cost overview's figures: the year of the current period, a unit's cost, income
// and profit for that year, its cost categories, the signed ledger lines and the photograph's fit.

#include "cormisc/overview/equipment/EquipmentFigures.h"

#include "cordata/Session.h"
#include "cordata/tables/EQCODE.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/EQPRIOR.h"
#include "cordata/tables/EQPRIORC.h"
#include "cordata/tables/EQPRIORCM.h"
#include "cordata/tables/EQPRIORM.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLTRANS.h"
#include "runtime/Dates.h"
#include "../jobs/JobOverviewCompany.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace equipment_figures_test {

// Feeds the equipment figure functions from a small company and checks their results without
// opening a window. The fixture's methods write the rows of units, cost categories, years and
// months, and each test then calls the function under test on the same session. The current fiscal
// period drives the results: its end date gives the year whose rows count. The constructor starts
// in period 6, so tests work in 2026 unless they switch to period 7. Many tests also add rows of
// another year, period or unit, with amounts that would visibly upset a total if they were picked
// up.
class EquipmentCompany : public JobOverviewCompany {
public:
    EquipmentCompany()
    {
        // Fiscal periods from July: period 7 ends in January 2027.
        period(6, makeDate(12, 1, 2026), makeDate(12, 31, 2026));
        period(7, makeDate(1, 1, 2027), makeDate(1, 31, 2027));
        session().globals().CURRENTFISCALPERIOD = 6;
    }
    void period(std::uint16_t number, Date start, Date end)
    {
        add<data::GLFISCAL>([&](data::GLFISCAL::Record& p) {
            p.FiscalPeriod = number;
            p.StartDate = start;
            p.EndDate = end;
        });
    }
    // Record ids count up from 1 in the order units are added. The to-date figures are the same
    // for every unit: income of 5000 + 1000 and 50 + 10 units, which the totals of 6000 and 60
    // further down rely on.
    void unit(const char* id, const char* description)
    {
        add<data::EQHEADER>([&](data::EQHEADER::Record& u) {
            u.RecordID = ++units_;
            u.EQUIPMENTID = id;
            u.DESCRIPTION = description;
            u.CUMULATIVEINTERNALINCOME = amount("5000");
            u.CumulativeRentalIncome = amount("1000");
            u.CUMULATIVEINTERNALUNITS = amount("50");
            u.CumulativeRentalUnits = amount("10");
        });
    }
    // This row makes a category belong to a unit; without it, the category's yearly amounts are
    // not counted in the list. The record id joins both codes at ten characters each, the same
    // form under which ledger lines are filed.
    void cost(const char* id, const char* category, const char* amountToDate)
    {
        add<data::EQCOST>([&](data::EQCOST::Record& c) {
            c.EquipmentID = id;
            c.CostCategory = category;
            c.RecordID = pad(id) + pad(category);
            c.CumulativeAmount = amount(amountToDate);
            c.CumulativeUnitUsed = amount("3");
        });
    }
    // The quantities are fixed at 4 internal and 1 rental unit, giving the yearly quantity of 5
    // checked below.
    void year(const char* id, int year, const char* internal, const char* rental)
    {
        add<data::EQPRIOR>([&](data::EQPRIOR::Record& y) {
            y.EquipmentID = id;
            y.Year = static_cast<std::int16_t>(year);
            y.InternalIncome = amount(internal);
            y.RentalIncome = amount(rental);
            y.InternalUnits = amount("4");
            y.RentalUnits = amount("1");
        });
    }
    // Sets internal income alone, so a month's total income is just the amount passed in.
    void month(const char* id, int year, int period, const char* internal)
    {
        add<data::EQPRIORM>([&](data::EQPRIORM::Record& m) {
            m.EquipmentID = id;
            m.Year = static_cast<std::int16_t>(year);
            m.FiscalPeriod = static_cast<std::int16_t>(period);
            m.InternalIncome = amount(internal);
        });
    }
    // The amount for one year is separate from the amount to date given to cost, so a test can
    // tell which of the two a figure came from.
    void categoryYear(const char* id, const char* category, int year, const char* amountOfYear)
    {
        add<data::EQPRIORC>([&](data::EQPRIORC::Record& c) {
            c.EquipmentID = id;
            c.Category = category;
            c.Year = static_cast<std::int16_t>(year);
            c.AMOUNT = amount(amountOfYear);
            c.UNITS = amount("2");
        });
    }
    void categoryMonth(const char* id, const char* category, int year, int period, const char* amountOfMonth)
    {
        add<data::EQPRIORCM>([&](data::EQPRIORCM::Record& c) {
            c.EquipmentID = id;
            c.CostCategory = category;
            c.Year = static_cast<std::int16_t>(year);
            c.FiscalPeriod = static_cast<std::int16_t>(period);
            c.Amount = amount(amountOfMonth);
        });
    }
    void code(const char* category, const char* description)
    {
        add<data::EQCODE>([&](data::EQCODE::Record& c) {
            c.CategoryID = category;
            c.DESCRIPTION = description;
        });
    }
    // Brings a code to exactly ten characters: "BH-01" gains five spaces, and a longer code would
    // be cut.
    static std::string pad(const char* text)
    {
        std::string padded(text);
        padded.resize(10, ' ');
        return padded;
    }

private:
    std::int32_t units_ = 0;
};

TEST(EquipmentPeriodTest, YearIsTheCalendarYearInWhichTheCurrentPeriodEnds)
{
    EquipmentCompany company;
    // Period 6 ends on 12/31/2026 and period 7 on 1/31/2027. Moving one period on within the same
    // fiscal year therefore moves the year from 2026 to 2027.
    EXPECT_EQ(readEquipmentPeriod(company.session()).year, 2026);
    company.session().globals().CURRENTFISCALPERIOD = 7;
    const EquipmentPeriod january = readEquipmentPeriod(company.session());
    EXPECT_EQ(january.year, 2027);
    EXPECT_EQ(january.period, 7);
    company.session().globals().CURRENTFISCALPERIOD = 30; // no such period: no figures
    EXPECT_FALSE(readEquipmentPeriod(company.session()).found);
}

TEST(EquipmentListTest, CostIsTheYearOfTheUnitsOwnCategoriesAndProfitIsIncomeLessCost)
{
    EquipmentCompany company;
    company.unit("BH-01", "Backhoe");
    company.unit("TR-07", "Truck");
    company.unit("XC-99", "Compressor"); // no rows at all
    company.cost("BH-01", "FUEL", "900");
    company.cost("BH-01", "REPAIR", "400");
    company.year("BH-01", 2026, "1500.00", "250.50");
    company.year("BH-01", 2025, "9999", "9999"); // another year
    company.categoryYear("BH-01", "FUEL", 2026, "700.25");
    company.categoryYear("BH-01", "REPAIR", 2025, "50"); // another year
    company.categoryYear("BH-01", "TIRES", 2026, "300"); // no EQCOST row of the unit: not counted
    company.cost("TR-07", "FUEL", "100");
    company.categoryYear("TR-07", "FUEL", 2026, "800");
    company.year("TR-07", 2026, "300", "0");
    std::vector<EquipmentUnitRow> rows;
    EquipmentListTotals totals;
    ASSERT_EQ(buildEquipmentList(company.session(), rows, totals), 0);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].equipmentId, "BH-01");
    // Of the three yearly amounts, 700.25 for FUEL is the one that counts: REPAIR's 50 belongs to
    // 2025, and TIRES is not among the unit's categories. The profit is 1500.00 + 250.50 - 700.25
    // = 1050.25.
    EXPECT_EQ(rows[0].ytdCost, amount("700.25"));
    EXPECT_EQ(rows[0].internalIncome, amount("1500"));
    EXPECT_EQ(rows[0].rentalIncome, amount("250.50"));
    EXPECT_EQ(rows[0].ytdProfit, amount("1050.25"));
    EXPECT_EQ(rows[1].ytdProfit, amount("-500")); // cost above income
    EXPECT_EQ(rows[2].ytdCost, amount("0"));
    EXPECT_EQ(rows[2].ytdProfit, amount("0"));
    // The totals add up the rows, losses included: cost is 700.25 + 800 = 1500.25, and profit is
    // 1050.25 - 500 = 550.25.
    EXPECT_EQ(totals.cost, amount("1500.25"));
    EXPECT_EQ(totals.internalIncome, amount("1800"));
    EXPECT_EQ(totals.rentalIncome, amount("250.50"));
    EXPECT_EQ(totals.profit, amount("550.25"));
}

TEST(EquipmentListTest, EachRowCarriesItsOwnUnitsIdDescriptionAndFiguresWhateverOrderTheRowsWereAddedIn)
{
    EquipmentCompany company;
    // The truck is added first and gets the lower record id, yet the backhoe must come first
    // because the list is ordered by equipment id. A figure matched by position instead of by id
    // would land on the wrong unit.
    company.unit("TR-07", "Truck");   // record id 1
    company.unit("BH-01", "Backhoe"); // record id 2
    company.cost("TR-07", "FUEL", "1");
    company.cost("BH-01", "REPAIR", "1");
    company.cost("TR-07", "TIRES", "1");
    company.cost("BH-01", "FUEL", "1");
    company.categoryYear("BH-01", "FUEL", 2026, "10");
    company.categoryYear("TR-07", "TIRES", 2026, "200");
    company.categoryYear("BH-01", "REPAIR", 2026, "20");
    company.categoryYear("TR-07", "FUEL", 2026, "100");
    // Rows of a unit without a header must add neither a line nor anything to the totals, although
    // they fall in the right year.
    company.categoryYear("ZZ-00", "FUEL", 2026, "5000"); // a unit the list does not hold
    company.year("TR-07", 2026, "1000", "7");
    company.year("ZZ-00", 2026, "9000", "9");
    company.year("BH-01", 2026, "50", "3");
    std::vector<EquipmentUnitRow> rows;
    EquipmentListTotals totals;
    ASSERT_EQ(buildEquipmentList(company.session(), rows, totals), 0);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].recordId, 2);
    EXPECT_EQ(rows[0].equipmentId, "BH-01");
    EXPECT_EQ(rows[0].description, "Backhoe");
    // Two categories entered apart from each other are brought together: 10 + 20 = 30, and the
    // profit is 50 + 3 - 30 = 23. The truck gives 1000 + 7 - 300 = 707 in the same way, and the
    // two profits make the total of 730.
    EXPECT_EQ(rows[0].ytdCost, amount("30"));
    EXPECT_EQ(rows[0].internalIncome, amount("50"));
    EXPECT_EQ(rows[0].rentalIncome, amount("3"));
    EXPECT_EQ(rows[0].ytdProfit, amount("23"));
    EXPECT_EQ(rows[1].recordId, 1);
    EXPECT_EQ(rows[1].equipmentId, "TR-07");
    EXPECT_EQ(rows[1].description, "Truck");
    EXPECT_EQ(rows[1].ytdCost, amount("300"));
    EXPECT_EQ(rows[1].internalIncome, amount("1000"));
    EXPECT_EQ(rows[1].rentalIncome, amount("7"));
    EXPECT_EQ(rows[1].ytdProfit, amount("707"));
    EXPECT_EQ(totals.cost, amount("330"));
    EXPECT_EQ(totals.profit, amount("730"));
}

TEST(EquipmentListTest, AJanuaryPeriodEndTakesTheLaterYearsRows)
{
    EquipmentCompany company;
    // Has to be set before the list is built, which takes its year from this period. The 2027 row
    // then counts, 40 + 2 = 42 with no cost, and the 100 of 2026 is left out.
    company.session().globals().CURRENTFISCALPERIOD = 7;
    company.unit("BH-01", "Backhoe");
    company.year("BH-01", 2026, "100", "0");
    company.year("BH-01", 2027, "40", "2");
    std::vector<EquipmentUnitRow> rows;
    EquipmentListTotals totals;
    ASSERT_EQ(buildEquipmentList(company.session(), rows, totals), 0);
    EXPECT_EQ(rows[0].internalIncome, amount("40"));
    EXPECT_EQ(totals.profit, amount("42"));
}

TEST(EquipmentUnitFiguresTest, CategoriesTotalsIncomeAndProfitsPerColumn)
{
    EquipmentCompany company;
    company.unit("BH-01", "Backhoe");
    company.code("FUEL", "Fuel and oil");
    company.cost("BH-01", "FUEL", "900");
    company.cost("BH-01", "ODD", "100"); // no EQCODE row: blank description
    company.categoryYear("BH-01", "FUEL", 2026, "700");
    company.categoryMonth("BH-01", "FUEL", 2026, 6, "80");
    company.categoryMonth("BH-01", "FUEL", 2026, 5, "999"); // another period
    company.year("BH-01", 2026, "1500", "250");
    company.month("BH-01", 2026, 6, "60");
    // The header is fetched by its key first, because the function is handed the unit's record,
    // which carries the income and units to date.
    data::Table<data::EQHEADER>& units = company.session().access<data::EQHEADER>();
    units.clear();
    units.rec().EQUIPMENTID = "BH-01";
    ASSERT_EQ(units.fetch(data::EQHEADER::KeyEquipmentID), 0);
    EquipmentUnitFigures figures;
    ASSERT_EQ(equipmentUnitFigures(company.session(), units.rec(), readEquipmentPeriod(company.session()), figures), 0);
    ASSERT_EQ(figures.categories.size(), 2u);
    EXPECT_EQ(figures.categories[0].description, "Fuel and oil");
    EXPECT_EQ(figures.categories[0].mtdAmount, amount("80"));
    EXPECT_EQ(figures.categories[1].description, "");
    // ODD has an amount to date but no yearly row. It must still be listed, with zero for the
    // year.
    EXPECT_EQ(figures.categories[1].ytdAmount, amount("0"));
    // The columns run from the amount to date through the year to the current period. Costs are
    // 900 + 100 = 1000, then 700, then 80; the 999 of period 5 belongs to none of them.
    EXPECT_EQ(figures.costs.amount[0], amount("1000"));
    EXPECT_EQ(figures.costs.amount[1], amount("700"));
    EXPECT_EQ(figures.costs.amount[2], amount("80"));
    EXPECT_EQ(figures.totalIncome.amount[0], amount("6000"));
    EXPECT_EQ(figures.totalIncome.quantity[0], amount("60"));
    EXPECT_EQ(figures.totalIncome.amount[1], amount("1750"));
    EXPECT_EQ(figures.totalIncome.quantity[1], amount("5"));
    // Each column is its income less its cost: 6000 - 1000 = 5000, 1750 - 700 = 1050 and 60 - 80 =
    // -20. A loss keeps its minus sign.
    EXPECT_EQ(figures.profit[0], amount("5000"));
    EXPECT_EQ(figures.profit[1], amount("1050"));
    EXPECT_EQ(figures.profit[2], amount("-20"));
}

struct SignCase {
    const char* name;
    const char* creditDebit;
    const char* quantity;
    const char* amountIn;
    const char* shownQuantity;
    const char* shownAmount;
};

// Adds nothing to the gtest base; it gives the parameterised tests a suite to attach their cases
// to.
class EquipmentLineSigns : public ::testing::TestWithParam<SignCase> {};

TEST_P(EquipmentLineSigns, ACreditIsNegated)
{
    const SignCase& c = GetParam();
    const EquipmentLedgerLine line = signedEquipmentLine(c.creditDebit, amount(c.quantity), amount(c.amountIn));
    EXPECT_EQ(line.quantity.toString(2), c.shownQuantity);
    EXPECT_EQ(line.amount.toString(2), c.shownAmount);
}

// The sign turns on the letter C alone. D and an unknown letter such as X both leave quantity and
// amount as entered.
INSTANTIATE_TEST_SUITE_P(Cases, EquipmentLineSigns,
                         ::testing::Values(SignCase{"Credit", "C", "3.5", "125.00", "-3.50", "-125.00"},
                                           SignCase{"Debit", "D", "3.5", "125.00", "3.50", "125.00"},
                                           SignCase{"OtherLetterKeepsTheSign", "X", "1.2345", "10", "1.23", "10.00"}),
                         CaseName{});

TEST(EquipmentLedgerLinesTest, AreTheLinesFiledUnderTheUnitAndCategory)
{
    EquipmentCompany company;
    const std::string code = EquipmentCompany::pad("BH-01") + EquipmentCompany::pad("FUEL");
    int id = 0;
    // The first and third lines carry the wanted code and the second another category of the same
    // unit, so two lines are expected. The third is a credit, which is why the second result is
    // -125.
    for (const std::string& filed : {code, EquipmentCompany::pad("BH-01") + "REPAIR", code}) {
        company.add<data::GLTRANS>([&](data::GLTRANS::Record& gl) {
            gl.RecordID = ++id;
            gl.SubsidiaryCode = filed;
            gl.CreditDebit = id == 3 ? "C" : "D";
            gl.Amount = amount("125");
            gl.SubsidiaryQuantity = amount("3.5");
        });
    }
    std::vector<EquipmentLedgerLine> lines;
    ASSERT_EQ(equipmentLedgerLines(company.session(), code, lines), 0);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].recordId, 1);
    EXPECT_EQ(lines[1].amount, amount("-125"));
}

// A picture's own size, followed by the left edge and size it must have once fitted.
struct PhotoCase {
    const char* name;
    double width, height;
    double x, fittedWidth, fittedHeight;
};

class EquipmentPhotoFit : public ::testing::TestWithParam<PhotoCase> {};

TEST_P(EquipmentPhotoFit, KeepsTheProportionsWithinTheFrame)
{
    const PhotoCase& c = GetParam();
    const PhotoPlacement place = fitEquipmentPhoto(c.width, c.height);
    EXPECT_DOUBLE_EQ(place.width, c.fittedWidth);
    EXPECT_DOUBLE_EQ(place.height, c.fittedHeight);
    EXPECT_DOUBLE_EQ(place.x, c.x);
}

INSTANTIATE_TEST_SUITE_P(Cases, EquipmentPhotoFit,
                         ::testing::Values(PhotoCase{"TallPicture", 100, 200, 157, 70, 140},
                                           PhotoCase{"WidePicture", 500, 100, 15, 354, 70.8},
                                           PhotoCase{"SmallPictureKeepsItsSize", 80, 60, 152, 80, 60},
                                           PhotoCase{"NoHeightIsNotDividedBy", 300, 0, 42, 300, 0}),
                         CaseName{});

} // namespace equipment_figures_test
} // namespace corlane::cormisc::testing
