// The saved limits of the demonstration company print the footers a newcomer can read: the
// payables limit with its vendor list and trade condition, the general-ledger limit with its
// periods; the ready-mix supplier passes the trade condition by its trade alone.

#include "cordata/TestCompany.h"
#include "cordata/tables/APLIMITS.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/GLLIMITS.h"
#include "cormisc/limits/BuildAPLimitFooter.h"
#include "cormisc/limits/BuildLimitFooter.h"
#include "cormisc/limits/UserDefTest.h"
#include "host/demo/DemoCompany.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::host {
namespace {

using namespace corlane::data;

// Each test gets a freshly created demonstration company. The footer tests fetch a saved limit
// into the session's record buffer, run a builder and compare the lines left in the global limit
// queue with literal text. A builder receives the session and no limit, so the fetch has to come
// before the call. The last test builds no footer and checks a vendor record filled in memory.
class DemoLimitFooters : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(createDemoCompany(session()), 0) << session().errorText();
        company.globals.EXECPR = 1;
    }

    Session& session() { return company.session(); }

    // Only the ID is set in a cleared buffer before the keyed fetch, and the record found stays
    // current for the builder. The ASSERT macros need a void function, and a failure leaves this
    // helper, not the test that called it.
    template <class T>
    void readLimit(std::uint32_t limitId)
    {
        auto& limits = session().access<T>();
        ASSERT_EQ(limits.open(), 0);
        limits.clear();
        limits.rec().LimitID = limitId;
        ASSERT_EQ(limits.fetch(T::KeyLimitID), 0);
    }

    std::vector<std::string> footer(void (*builder)(Session&), const char* limitsTable)
    {
        Queue<LimitFooterEntry>& queue = company.globals.RPTLIMITQ;
        // The queue carries the table name in and the footer out. It is emptied first so no
        // earlier lines remain, then seeded with one entry; the expected lists do not contain that
        // name, so the builder must replace or remove it.
        queue.free();
        queue.buffer.line = limitsTable;
        queue.add();
        builder(session());
        std::vector<std::string> lines;
        for (const LimitFooterEntry& entry : queue.entries())
            lines.push_back(entry.line.str());
        return lines;
    }

    data::testing::TestCompany company;
};

TEST_F(DemoLimitFooters, ThePayablesLimitStatesItsVendorListAndTradeCondition)
{
    readLimit<APLIMITS>(1);
    EXPECT_EQ(footer(cormisc::BUILDAPLIMITFOOTER, "APLimits"),
              (std::vector<std::string>{"Accounts Payable > Reports > Posted Invoice Analysis",
                                        "Report Title: Concrete Suppliers", "Vendors: 1",
                                        "Retention Not Included in Aging", "Pay Status: Open, Ready",
                                        "Vendor User Defined: Trade = Concrete*"}));
}

TEST_F(DemoLimitFooters, TheGeneralLedgerLimitStatesItsPeriods)
{
    readLimit<GLLIMITS>(1);
    EXPECT_EQ(footer(cormisc::BUILDLIMITFOOTER, "GLLimits"),
              (std::vector<std::string>{"General Ledger > Reports > Transaction Report", "Report Title: First Quarter Jobs",
                                        "Fiscal Periods from (2)JAN27 to (4)MAR27"}));
}

TEST_F(DemoLimitFooters, AVendorPassesTheTradeConditionByItsTrade)
{
    APVENDOR::Record& vendor = session().rec<APVENDOR>();
    // The trade is only assigned in the buffer, never stored. "Concrete and aggregates" fits the
    // pattern Concrete* that the footer prints, "Lumber" does not.
    vendor.UD1 = "Concrete and aggregates";
    EXPECT_EQ(cormisc::USERDEFTEST(session(), "APVendorUD", 1, "APLimits"), 1);
    vendor.UD1 = "Lumber";
    EXPECT_EQ(cormisc::USERDEFTEST(session(), "APVendorUD", 1, "APLimits"), 0);
}

} // namespace
} // namespace corlane::host
