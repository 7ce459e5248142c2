// The demonstration company's payroll batch computed through both passes with the prevailing-
// wage top-up between them: the carpenters' union lines on Maple Street book each fringe of
// union table 1, the union is owed every fringe, the vacation savings are withheld, and each
// carpenter's top-up to the certified 12.00 an hour is booked once and given to the lines whole.

#include "cordata/TestCompany.h"
#include "cordata/tables/PRFRINGE.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/PRUNTRAN.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/FakeRunEndings.h"
#include "cormisc/posting/engine/ScriptedRunControl.h"
#include "cormisc/posting/payroll/EmployeeCheckDriver.h"
#include "cormisc/posting/payroll/PRFringe.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"
#include "host/demo/DemoCompany.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace corlane::host {
namespace {

using cormisc::payroll::PayrollRun;

Decimal fringeDec(const char* text) { return Decimal::parse(text).value(); }

TEST(DemoFringes, TheCarpentersFringesAndTopUpsAreBookedOnTheirChecksAndOwedToTheUnion)
{
    data::testing::TestCompany company;
    data::Session& session = company.session();
    ASSERT_EQ(createDemoCompany(session), 0) << session.errorText();
    auto& systems = session.access<data::SYSTEMS>();
    ASSERT_EQ(systems.open(), 0);
    ASSERT_EQ(systems.setStored(), 0);
    ASSERT_EQ(systems.tryNext(), 0);
    session.globals().USERID = "DEM";
    cormisc::PostingModule module;
    module.EFFECTIVEDATE = makeDate(1, 15, 2027);
    cormisc::PostingRun run(session, module);
    run.PostingPeriod = 1;
    ASSERT_EQ(cormisc::StartRunLog(run, "Start Payroll Posting"), 0);
    cormisc::PrimeGLTrans(run);
    PayrollRun pay(run);
    pay.PayrollYear = 2027;
    cormisc::testing::FakeRunEndings endings;
    cormisc::testing::ScriptedRunControl control(endings);
    cormisc::payroll::EmployeeCheckDriver driver(pay, control);

    std::map<std::uint32_t, std::vector<std::int32_t>> timesheets;
    auto& headers = session.access<data::PRTIMHD>();
    ASSERT_EQ(headers.open(), 0);
    ASSERT_EQ(headers.setStored(), 0);
    while (headers.tryNext() == 0)
        timesheets[headers.rec().EmployeeID].push_back(static_cast<std::int32_t>(headers.rec().TimesheetID));

    std::map<std::uint32_t, std::uint32_t> checkOf;
    std::map<std::uint32_t, Decimal> toppedUp;
    std::uint32_t checkId = 900;
    for (const auto& [employee, ids] : timesheets) {
        SCOPED_TRACE("employee " + std::to_string(employee));
        checkOf[employee] = ++checkId;
        ASSERT_EQ(driver.computeCheck({employee, checkId, ids},
                                      [&](PayrollRun& p) {
                                          cormisc::payroll::TargetFringe(p);
                                          toppedUp[employee] = Decimal(p.TargetFringeTotal);
                                      }),
                  0);
        // Every cent of the top-up went to a line.
        EXPECT_TRUE(Decimal(pay.TargetFringeTotal).isZero());
    }

    // The union rows of each check by (union table, fringe).
    std::map<std::tuple<std::int32_t, int, int>, Decimal> rows;
    auto& unionRows = session.access<data::PRUNTRAN>();
    ASSERT_EQ(unionRows.setStored(), 0);
    while (unionRows.tryNext() == 0)
        rows[{unionRows.rec().TransID, unionRows.rec().UnionID, unionRows.rec().FringeID}] += unionRows.rec().Amount;

    // Rosa Marquez formed 36, 4 and 3 hours at 31.00, 46.50 and 62.00 (48 straight-time hours,
    // 1,488.00 of pay): health 7.25 a straight-time hour, pension 6% of pay, the training fund's
    // 25.00, 1.50 an hour saved, and the certified 12.00 an hour made up.
    const auto amountOf = [&](std::int32_t check, int table, int fringe) { return rows[{check, table, fringe}]; };
    const auto hank = static_cast<std::int32_t>(checkOf.at(101));
    const auto rosa = static_cast<std::int32_t>(checkOf.at(102));
    EXPECT_EQ(amountOf(rosa, 1, 1), fringeDec("348.00"));
    EXPECT_EQ(amountOf(rosa, 1, 2), fringeDec("89.28"));
    EXPECT_EQ(amountOf(rosa, 1, 3), fringeDec("25.00"));
    EXPECT_EQ(amountOf(rosa, 1, 4), fringeDec("64.50"));
    EXPECT_EQ(amountOf(rosa, 0, 0), fringeDec("53.72")); // 43 x 12.00 - 348.00 - 89.28 - 25.00
    EXPECT_EQ(toppedUp[102], fringeDec("53.72"));
    // Hank Hale framed 37.5 hours on Maple Street: his top-up makes up what his health and
    // pension fringes and the training fund leave short of 12.00 an hour.
    EXPECT_EQ(amountOf(hank, 1, 3), fringeDec("25.00"));
    EXPECT_EQ(amountOf(hank, 1, 4), fringeDec("56.25"));
    EXPECT_EQ(amountOf(hank, 0, 0),
              fringeDec("450.00") - amountOf(hank, 1, 1) - amountOf(hank, 1, 2) - fringeDec("25.00"));
    EXPECT_EQ(toppedUp[101], amountOf(hank, 0, 0));
    EXPECT_TRUE(amountOf(static_cast<std::int32_t>(checkOf.at(201)), 1, 1).isZero());

    // The union is owed every fringe of both checks, the employees' savings too.
    auto& fringes = session.access<data::PRFRINGE>();
    for (const int fringe : {1, 2, 3, 4}) {
        fringes.clear();
        fringes.rec().FringeID = static_cast<std::int16_t>(fringe);
        ASSERT_EQ(fringes.tryFetch(data::PRFRINGE::KeyFringeID), 0);
        EXPECT_EQ(Decimal(fringes.rec().WTDAmount), amountOf(hank, 1, fringe) + amountOf(rosa, 1, fringe)) << fringe;
        EXPECT_FALSE(Decimal(fringes.rec().WTDAmount).isZero()) << fringe;
    }
    auto& checks = session.access<data::PRTRANS>();
    checks.clear();
    checks.rec().TransID = static_cast<std::uint32_t>(hank);
    ASSERT_EQ(checks.tryFetch(data::PRTRANS::KeyTransID), 0);
    EXPECT_EQ(Decimal(checks.rec().FringeDeductions), fringeDec("56.25"));
}

} // namespace
} // namespace corlane::host
