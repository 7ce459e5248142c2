// The federal unemployment of each line of a check takes the credit rate of the line's
// unemployment state as the state row stands when the line reads it, also when the row is
// written between two lines of the check.

#include "PaycheckCompany.h"

#include "cordata/tables/PRDETAILALIAS.h"
#include "cordata/tables/PRTAXYR.h"

#include <functional>
#include <vector>

namespace corlane::cormisc::payroll::testing {
namespace {

class ThreeLinesOfACheck {
public:
    ThreeLinesOfACheck()
    {
        data::Table<data::PRTAXYR>& years = company.session().access<data::PRTAXYR>();
        years.clear();
        years.rec().Year = PayYear;
        EXPECT_EQ(years.tryFetch(data::PRTAXYR::KeyYear), 0);
        years.rec().FUTARate = dec("6.0");
        years.rec().FUTAWageLimit = dec("7000.00");
        EXPECT_EQ(years.tryUpdate(), 0);
        setCredit("5.4");
    }

    void setCredit(const char* credit)
    {
        company.changeState("TX", [&](data::PRSTATE::Record& state) { state.FUTAcredit = dec(credit); });
    }

    // Three lines of 12 hours at 25.00 (300.00 each) with TX as their unemployment state,
    // computed as one check; `afterLine` runs after each line's distribution with its number.
    std::uint8_t computeThreeLines(const std::function<void(int)>& afterLine)
    {
        const std::int32_t sheet = company.addTimesheet(Worker);
        for (int line = 0; line < 3; ++line)
            company.addHours(sheet, "12", "25.00", [](data::PRTIMDET::Record& row) { row.UnempState = "TX"; });
        return company.computePaycheckWithLines({sheet}, FirstCheck, afterLine);
    }

    // The federal unemployment of the check's detail rows, in the order they were added.
    std::vector<Decimal> lineFUTA()
    {
        std::vector<Decimal> found;
        data::Table<data::PRDETAILALIAS>& details = company.session().access<data::PRDETAILALIAS>();
        EXPECT_EQ(details.tryOpen(), 0);
        details.clear();
        details.rec().TransID = FirstCheck;
        if (details.setPrefix(data::PRDETAILALIAS::KeyTransID, 1) == 0)
            while (details.tryNext() == 0)
                found.push_back(details.rec().FEDUNEMPACCR);
        return found;
    }

    PaycheckCompany company;
};

TEST(UnemploymentStateRead, EachLineTakesTheCreditAsTheStateStandsThen)
{
    struct Case {
        const char* name;
        std::function<void(ThreeLinesOfACheck&)> afterFirstLine;
        std::vector<const char*> futa; // per line: 6.0% less the credit, of 300.00
    };
    const Case cases[] = {
        {"NothingBetween", [](ThreeLinesOfACheck&) {}, {"1.80", "1.80", "1.80"}},
        // The third line reads the row as the second read it, the row unwritten since.
        {"TheCreditWritten", [](ThreeLinesOfACheck& check) { check.setCredit("5.0"); }, {"1.80", "3.00", "3.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ThreeLinesOfACheck check;
        ASSERT_EQ(check.computeThreeLines([&](int line) {
                      if (line == 1)
                          c.afterFirstLine(check);
                  }),
                  0);
        std::vector<Decimal> expected;
        for (const char* amount : c.futa)
            expected.push_back(dec(amount));
        EXPECT_EQ(check.lineFUTA(), expected);
    }
}

} // namespace
} // namespace corlane::cormisc::payroll::testing
