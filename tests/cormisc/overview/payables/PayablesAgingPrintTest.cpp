#include "cormisc/overview/payables/PayablesAgingPrint.h"

#include "cordata/FieldValue.h"
#include "cormisc/overview/accounting/OverviewLimitsRow.h"
#include "framework/ScriptedDesktopOpener.h"
#include "framework/core/ErrorClass.h"
#include "framework/core/INIClass.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/RunRegistry.h"
#include "framework/core/ScriptedDialogPort.h"
#include "framework/core/WindowEnvironment.h"
#include "tests/cormisc/overview/common/RowByOffset.h"
#include "tests/cormisc/overview/payables/PayablesCompany.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc::payablestest {
namespace {

using overviewfixture::RowByOffset;

// The copy holds these offsets and no others, so an expected row must list exactly this set; a
// field added to one has to be added to the other.
const std::vector<int> AgingOffsets = {14, 44, 138, 139, 143, 147, 181, 191, 192, 193, 195, 196, 212, 218, 228, 251};

class PayablesAgingPrint : public ::testing::Test {
protected:
    PayablesAgingPrint()
    {
        // The report fetches its row from the table instead of trusting the buffer, which proves
        // the row was stored before the procedure ran. It also overwrites the shared APLIMITS
        // buffer, as a real report would, so the print has something to put back.
        registry.add(PayablesAgingReport, "", [this](data::Session& session, fw::WindowEnvironment&) {
            data::Table<data::APLIMITS>& limits = session.access<data::APLIMITS>();
            limits.clear();
            limits.rec().LimitID = static_cast<std::uint32_t>(std::stoul(session.globals().REPORTFILTER.str()));
            ASSERT_EQ(limits.tryFetch(data::APLIMITS::KeyLimitID), 0);
            handed.push_back(overviewfixture::rowByOffset(data::APLIMITS::def(), &limits.rec(), AgingOffsets));
            ++printed;
        });
        // The user's own saved row sits in the buffer before the print.
        c.add<data::APLIMITS>([](data::APLIMITS::Record& r) {
            r.LimitID = 3;
            r.Report = "Posted Invoice Analysis";
            r.ReportTitle = "Saved by the user";
        });
    }

    // Runs one print with a given fill function. The kept limit is row 3, the one the constructor
    // saved, and it is the row expected back in the buffer afterwards.
    void print(const std::function<void(data::APLIMITS::Record&)>& fill)
    {
        c.company.globals.GLO_PRINTPREVIEW = 0; // the print choice menu's printer choice
        LimitsRowPrint request;
        request.reportProcedure = PayablesAgingReport;
        request.keptLimitId = 3;
        printThroughTemporaryLimitsRow<data::APLIMITS>(c.session(), registry, environment, request, fill);
    }

    std::int64_t limitRows()
    {
        return c.session().access<data::APLIMITS>().records();
    }

    PayablesCompany c;
    fw::ProcedureRegistry registry;
    // The environment at the end is built from the members above it, so they must be declared
    // before it; errors and settings in turn need the company.
    fw::ErrorClass errors{c.port()};
    fw::INIClass settings{c.company.folders().furniture / "test.INI"};
    fw::ScriptedDialogPort dialogs;
    fw::ScriptedDesktopOpener desktop;
    fw::RunRegistry runs;
    fw::WindowEnvironment environment{errors, settings, dialogs, desktop, runs};
    std::vector<RowByOffset> handed;
    int printed = 0;
};

TEST_F(PayablesAgingPrint, PrintNowHandsTheReportTheOverviewsRowAndLeavesNoneBehind)
{
    struct Case {
        const char* window;
        std::function<void(data::APLIMITS::Record&)> fill;
        RowByOffset expected;
    };
    // The full overview report. The other expected rows are copies of this one with a few offsets
    // changed, so a wrong value here fails all the cases.
    const RowByOffset base = {{14, "Posted Invoice Analysis"}, {44, "Accounts Payable Overview"}, {138, "0"},
                              {139, "0"}, {143, "0"}, {147, "B"}, {181, "A"}, {191, "1"}, {192, "1"}, {193, "0"},
                              {195, "I"}, {196, "0"}, {212, "St"}, {218, "P"}, {228, "B"}, {251, "User"}};
    // Period 3 changes 195 and 196 and puts the period's choice, "61-90", at 251. Period 0 keeps
    // the first two changes but has no day range, so 251 goes back to "User".
    RowByOffset period3 = base;
    period3[195] = "D";
    period3[196] = "1";
    period3[251] = "61-90";
    RowByOffset period0 = period3;
    period0[251] = "User";
    // A single vendor sets 138 to 1 and puts the vendor's number at both 139 and 143.
    RowByOffset vendor = base;
    vendor[138] = "1";
    vendor[139] = "1042";
    vendor[143] = "1042";
    const std::vector<Case> cases = {
        {"overview", fillPayablesOverviewAgingRow, base},
        {"period 3", [](auto& row) { fillPayablesPeriodAgingRow(row, 3); }, period3},
        {"period 0", [](auto& row) { fillPayablesPeriodAgingRow(row, 0); }, period0},
        {"vendor", [](auto& row) { fillPayablesVendorAgingRow(row, 1042); }, vendor},
    };
    for (const Case& kase : cases) {
        // Cleared for each case, so that a size of 1 below means this print ran the report exactly
        // once.
        handed.clear();
        print(kase.fill);
        ASSERT_EQ(handed.size(), 1U) << kase.window;
        EXPECT_EQ(handed[0], kase.expected) << kase.window;
        // The user's saved row is the one left; a second row would be the temporary one still in
        // the table.
        EXPECT_EQ(limitRows(), 1) << kase.window;
        const data::APLIMITS::Record& buffer = c.session().access<data::APLIMITS>().rec();
        EXPECT_EQ(buffer.LimitID, 3U) << kase.window;
        EXPECT_EQ(buffer.ReportTitle.str(), "Saved by the user") << kase.window;
        // Each print starts with the switch at 0, so a 1 here was set during this print and not
        // left from the case before.
        EXPECT_EQ(c.company.globals.GLO_PRINTPREVIEW, 1) << kase.window;
    }
}

TEST(PayablesAgingPrintQuestions, TheQuestionsNameWhatPrints)
{
    EXPECT_EQ(payablesOverviewPrintQuestion(), "Please indicate whether you wish to print a full |current AP Aging "
                                               "Report or choose from a list of |AP Aging Report limits.");
    EXPECT_EQ(payablesPeriodPrintQuestion(2), "Please indicate whether you wish to print an |AP Aging Report "
                                              "including all invoices overdue |31-60 days, or choose from a list of "
                                              "|AP Aging Report limits.");
    // Period 0 has an empty description, so the comma follows the bar directly.
    EXPECT_EQ(payablesPeriodPrintQuestion(0), "Please indicate whether you wish to print an |AP Aging Report "
                                              "including all invoices overdue |, or choose from a list of |AP Aging "
                                              "Report limits.");
    // Trailing blanks of the vendor's name are dropped before the closing bracket.
    EXPECT_EQ(payablesVendorPrintQuestion(1042, "Harbor Steel Supply  "),
              "Please indicate whether you wish to print |a full current AP Aging Report for Vendor |1042 (Harbor "
              "Steel Supply) or choose from |a list of AP Aging Report limits.");
}

} // namespace
} // namespace corlane::cormisc::payablestest
