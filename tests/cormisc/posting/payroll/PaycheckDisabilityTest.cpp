// A state's disability tax on a regular check, computed through the driver: a rate or a fixed
// amount, cut by the state's yearly disability wage limit against the disability wages the
// year already holds, on the wages less the deductions exempt from it. The check withholds it,
// pass 2 spreads it over the lines and the state row's total keeps it; the month-to-date, quarter
// and year figures wait for the check run that pays the check. A week of 40 hours at 25.00 in
// state ZZ, taxed 2% of its wages.

#include "PaycheckCompany.h"

#include "cordata/tables/PRDETAIL.h"

namespace corlane::cormisc::payroll::testing {
namespace {

class DisabilityCompany : public PaycheckCompany {
public:
    DisabilityCompany()
    {
        for (data::TableManager* table :
             {&session().access<data::PRPRIORS>().manager(), &session().access<data::PRDETAIL>().manager()}) {
            if (!table->isOpen()) {
                EXPECT_EQ(table->tryOpen(), 0) << table->def().name;
            }
        }
        addState("ZZ", [](data::PRSTATE::Record& state) { state.Graduated = 1; });
        const std::uint16_t table = addTable("ZZ", "Single");
        addRow(table, "0", 2);
        addEmployeeState("ZZ", [&](data::PREMPS::Record& row) { row.TableID = static_cast<std::int16_t>(table); });
    }

    std::int32_t weekInZZ()
    {
        const std::int32_t sheet = addTimesheet(Worker);
        addHours(sheet, "20", "25.00", [](data::PRTIMDET::Record& line) {
            line.State = "ZZ";
            line.UnempState = "ZZ";
        });
        addHours(sheet, "20", "25.00", [](data::PRTIMDET::Record& line) {
            line.State = "ZZ";
            line.UnempState = "ZZ";
        });
        return sheet;
    }

    void addYearDisabilityWages(const char* wages)
    {
        data::Table<data::PRPRIORS>& years = session().access<data::PRPRIORS>();
        years.clear();
        years.rec().EmployeeID = static_cast<std::int32_t>(Worker);
        years.rec().STATEID = "ZZ";
        years.rec().EarningsYear = PayYear;
        years.rec().YTDSDIWAGE = dec(wages);
        ASSERT_EQ(years.tryPrimeAutoInc(), 0);
        ASSERT_EQ(years.tryInsert(), 0);
    }

    data::PRPRIORS::Record stateYear()
    {
        return fetched<data::PRPRIORS>(
            [](data::PRPRIORS::Record& r) {
                r.EmployeeID = static_cast<std::int32_t>(Worker);
                r.STATEID = "ZZ";
                r.EarningsYear = PayYear;
            },
            data::PRPRIORS::KeyEmployeeStateYear);
    }

    Decimal linesDisability()
    {
        Decimal total;
        data::Table<data::PRDETAIL>& details = session().access<data::PRDETAIL>();
        if (details.setStored() == 0)
            while (details.tryNext() == 0)
                if (details.rec().TransID == FirstCheck)
                    total += Decimal(details.rec().SDIWith);
        return total;
    }
};

struct DisabilityCase {
    const char* name;
    std::function<void(data::PRSTATE::Record&)> state;
    const char* yearWages; // disability wages of the year before the check; null for no year row
    const char* exemptDeduction; // a deduction exempt from disability; null for none
    const char* disability;
    const char* disabilityWages;
};

std::function<void(data::PRSTATE::Record&)> disabilityOf(std::uint8_t method, const char* amount, const char* rate,
                                                         const char* limit)
{
    return [=](data::PRSTATE::Record& state) {
        state.SDIMethod = method;
        state.SDIAmount = dec(amount);
        state.SDIRate = dec(rate);
        state.SDIWageLimit = dec(limit);
    };
}

TEST(PaycheckDisabilityTest, RateOrAmountWithinTheYearlyWageLimit)
{
    const DisabilityCase cases[] = {
        {"no disability tax", disabilityOf(0, "0", "0", "0"), nullptr, nullptr, "0.00", "0.00"},
        {"rate without a limit", disabilityOf(0, "0", "1.1", "0"), nullptr, nullptr, "11.00", "1000.00"},
        {"rate below the limit", disabilityOf(0, "0", "1.1", "50000"), "20000", nullptr, "11.00", "1000.00"},
        {"rate crossing the limit", disabilityOf(0, "0", "1.1", "50000"), "49600", nullptr, "4.40", "400.00"},
        {"limit reached", disabilityOf(0, "0", "1.1", "50000"), "50000", nullptr, "0.00", "0.00"},
        {"limit passed", disabilityOf(0, "0", "1.1", "50000"), "51000", nullptr, "0.00", "0.00"},
        {"fixed amount", disabilityOf(1, "7.50", "0", "0"), nullptr, nullptr, "7.50", "1000.00"},
        {"fixed amount crossing the limit", disabilityOf(1, "7.50", "0", "50000"), "49600", nullptr, "7.50",
         "400.00"},
        {"fixed amount after the limit", disabilityOf(1, "7.50", "0", "50000"), "50000", nullptr, "0.00", "0.00"},
        {"wages less a deduction exempt from it", disabilityOf(0, "0", "1.1", "0"), nullptr, "100", "9.90",
         "900.00"},
    };
    for (const DisabilityCase& c : cases) {
        SCOPED_TRACE(c.name);
        DisabilityCompany company;
        company.changeState("ZZ", c.state);
        if (c.yearWages)
            company.addYearDisabilityWages(c.yearWages);
        if (c.exemptDeduction) {
            company.defineDeduction(3, "Flat Amount", [](data::PRDED::Record& d) { d.OtherExempt = 1; });
            company.addEmployeeDeduction(3, 1, c.exemptDeduction);
        }
        ASSERT_EQ(company.computePaycheckWithLines({company.weekInZZ()}), 0);
        const data::PRTRANS::Record check = company.check();
        const Decimal disability = dec(c.disability);
        const Decimal deducted = c.exemptDeduction ? dec(c.exemptDeduction) : Decimal(0);
        EXPECT_EQ(cents(check.SDIWH), c.disability);
        EXPECT_EQ(cents(check.State), "20.00");
        EXPECT_EQ(cents(check.NETPAY), cents(dec("1000") - dec("70") - dec("20") - disability - deducted));
        EXPECT_EQ(cents(company.linesDisability()), c.disability);
        EXPECT_EQ(cents(check.SDIWages), c.disabilityWages);

        const data::PREMPS::Record row = company.employeeState(Worker, "ZZ");
        EXPECT_EQ(cents(row.MTDSDI), "0.00");
        EXPECT_EQ(cents(row.SDIWithTotal), c.disability);
        EXPECT_EQ(cents(row.CheckSDILeft), "0.00");
        EXPECT_EQ(cents(company.state("ZZ").SDIWithTotal), c.disability);
        const data::PRPRIORS::Record year = company.stateYear();
        EXPECT_EQ(cents(year.YearSDI), "0.00");
        EXPECT_EQ(cents(year.YTDSDIWAGE), c.yearWages ? cents(dec(c.yearWages)) : "0.00");
        for (const char* table : {"PREmpS", "PRPriorS", "PRState"})
            EXPECT_TRUE(company.logged(table).empty()) << company.logged(table).front();
    }
}

// Two checks of the posting, each taxed on its wages less the deduction exempt from state tax,
// leave the state's month-to-date figures and the quarter and year figures of its year row (made
// for the disability limit) as they were: the check run adds each check once it is paid.
TEST(PaycheckDisabilityTest, PostedChecksLeaveTheStatePeriodFiguresToTheCheckRun)
{
    DisabilityCompany company;
    company.defineDeduction(3, "Flat Amount", [](data::PRDED::Record& d) { d.StateExempt = 1; });
    company.addEmployeeDeduction(3, 1, "50");
    ASSERT_EQ(company.computePaycheck({company.weekInZZ()}), 0);
    EXPECT_EQ(cents(company.check().State), "19.00");
    ASSERT_EQ(company.computePaycheck({company.weekInZZ()}, FirstCheck + 1), 0);
    EXPECT_EQ(cents(company.check(FirstCheck + 1).State), "19.00");

    const data::PREMPS::Record row = company.employeeState(Worker, "ZZ");
    EXPECT_EQ(cents(row.MTDSTATEGROSS), "0.00");
    EXPECT_EQ(cents(row.MTDSTATETAX), "0.00");
    EXPECT_EQ(cents(row.MTDExemptDed), "0.00");
    const data::PRPRIORS::Record year = company.stateYear();
    EXPECT_EQ(year.EmployeeID, static_cast<std::int32_t>(Worker));
    EXPECT_EQ(cents(year.YearGross), "0.00");
    EXPECT_EQ(cents(year.YTDSTATEGROSSUSER), "0.00");
    EXPECT_EQ(cents(year.YearStateWith), "0.00");
    EXPECT_EQ(cents(year.YearExemptDed), "0.00");
}

} // namespace
} // namespace corlane::cormisc::payroll::testing
