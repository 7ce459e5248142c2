#include "cormisc/overview/receivables/ReceivablesPrints.h"

#include "cordata/FieldValue.h"
#include "cordata/tables/LIMLIST.h"
#include "framework/ScriptedDesktopOpener.h"
#include "framework/core/ErrorClass.h"
#include "framework/core/INIClass.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/RunRegistry.h"
#include "framework/core/ScriptedDialogPort.h"
#include "framework/core/WindowEnvironment.h"
#include "tests/cormisc/overview/receivables/HandedAgingRow.h"
#include "tests/cormisc/overview/receivables/ReceivablesCompany.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc::receivablestest {
namespace {

// Shared setup: a company with one saved limits row, the environment a print procedure needs, and
// the lists the registered procedures write to.
class ReceivablesPrints : public ::testing::Test {
protected:
    ReceivablesPrints()
    {
        readHandedAgingRows(registry, handed);
        // Copies the globals while the report runs; reading them after the call would be too late,
        // since DECIMALVARIABLE is expected to be zero again by then.
        registry.add(ReceivablesStatementReport, "", [this](data::Session& session, fw::WindowEnvironment&) {
            statementFilters.push_back(session.globals().REPORTFILTER.str());
            statementCustomer.push_back(session.globals().DECIMALVARIABLE.value());
        });
        registry.add(ReceivablesStatementLimits, "", [this](data::Session&, fw::WindowEnvironment&) { ++browsed; });
        // The user's own saved limits. This row is the baseline of the row counts below: 1 means
        // that printing left nothing of its own behind.
        c.add<data::ARLIMITS>([](data::ARLIMITS::Record& r) {
            r.LimitID = 3;
            r.Report = "Posted Invoice Analysis";
            r.ReportTitle = "Saved by the user";
        });
    }

    // Counts the records of one of two tables; any definition other than LIMLIST is counted as
    // ARLIMITS.
    std::int64_t rows(const data::TableDef& def)
    {
        return def.name == std::string("LIMLIST") ? c.session().access<data::LIMLIST>().records()
                                                  : c.session().access<data::ARLIMITS>().records();
    }

    // Reads back the customers stored for the statement, in KEYNUMERIC order, and checks on the
    // way that each row belongs to ARLimits and CustomerID.
    std::vector<std::uint32_t> statementCustomers()
    {
        std::vector<std::uint32_t> ids;
        data::Table<data::LIMLIST>& list = c.session().access<data::LIMLIST>();
        list.clear();
        int code = list.setFirst(data::LIMLIST::KEYNUMERIC);
        // Stops at the first nonzero code, from positioning or from reading, so an empty table
        // gives an empty list.
        while (code == 0 && (code = list.tryNext()) == 0) {
            EXPECT_EQ(list.rec().LimitFile.str(), "ARLimits");
            EXPECT_EQ(list.rec().LimitType.str(), "CustomerID");
            ids.push_back(list.rec().NUMERICVALUE);
        }
        return ids;
    }

    // The order of these members matters: errors and settings are built from the company, and
    // environment from the five members before it. Members are constructed in the order they are
    // declared.
    ReceivablesCompany c;
    fw::ProcedureRegistry registry;
    fw::ErrorClass errors{c.port()};
    fw::INIClass settings{c.company.folders().furniture / "test.INI"};
    fw::ScriptedDialogPort dialogs;
    fw::ScriptedDesktopOpener desktop;
    fw::RunRegistry runs;
    fw::WindowEnvironment environment{errors, settings, dialogs, desktop, runs};
    std::vector<RowByOffset> handed;
    std::vector<std::string> statementFilters;
    std::vector<Decimal> statementCustomer;
    int browsed = 0;
};

TEST_F(ReceivablesPrints, PrintNowHandsTheReportTheOverviewsRowAndLeavesNoneBehind)
{
    // Makes the user's row the current one. After the print the buffer must hold it again, title
    // included, although the report was handed a row of its own in between.
    c.session().access<data::ARLIMITS>().rec().LimitID = 3;
    c.company.globals.GLO_PRINTPREVIEW = 0;
    c.port().expect("a full current AR Aging Report", "&Print Now");
    printReceivablesAging(c.session(), registry, environment, receivablesOverviewPrintQuestion(),
                          fillReceivablesOverviewAgingRow);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0], overviewAgingRow());
    EXPECT_EQ(rows(data::ARLIMITS::def()), 1); // the user's own row alone
    EXPECT_EQ(c.session().access<data::ARLIMITS>().rec().ReportTitle.str(), "Saved by the user");
    // Preview was switched off above, so the 1 shows that the print turned it on.
    EXPECT_EQ(c.company.globals.GLO_PRINTPREVIEW, 1);
}

TEST_F(ReceivablesPrints, EachFigureHandsItsPeriodToTheAgingReport)
{
    struct Case {
        int index;
        const char* range;
        const char* from;
        const char* to;
    };
    // Here index 0 is current and 1 to 5 are the late periods, one higher than the aging array of
    // the viewer figures, where 0 is already 1-30 days.
    const std::vector<Case> cases = {{0, "User", "", ""},   {1, "1-30", "0", "0"},  {2, "31-60", "0", "0"},
                                     {3, "61-90", "0", "0"}, {4, "91-120", "0", "0"}, {5, "121+", "0", "0"},
                                     {MonthToDateIndex, "", "0", "0"}, {YearToDateIndex, "", "0", "0"}};
    for (const Case& k : cases) {
        // The list grows with each print, so it is emptied for the size check to hold on each
        // pass.
        handed.clear();
        c.port().answer("&Print Now");
        printReceivablesAging(c.session(), registry, environment, receivablesPeriodPrintQuestion(k.index, ""),
                              [&](data::ARLIMITS::Record& row) {
                                  fillReceivablesPeriodAgingRow(row, k.index, StandardLimits, Today);
                              });
        ASSERT_EQ(handed.size(), 1u) << k.index;
        // Expected values are keyed by the field's byte offset in the record. Each pass starts
        // from the plain overview row and changes only what a period adds, so an extra change to
        // any other recorded field fails too.
        RowByOffset expected = overviewAgingRow();
        expected[275] = "D";
        expected[276] = "1";
        expected[338] = k.range;
        // Only the current figure carries dates, from Today to Today + 200; the late periods are
        // told apart by the range text alone.
        if (k.index == 0) {
            expected[277] = std::to_string(Today);
            expected[281] = std::to_string(Today + 200);
        }
        EXPECT_EQ(handed[0], expected) << k.index;
        EXPECT_EQ(rows(data::ARLIMITS::def()), 1) << k.index;
    }
}

TEST_F(ReceivablesPrints, ThePeriodQuestionNamesTheInvoicesItPrints)
{
    EXPECT_EQ(receivablesPeriodPrintQuestion(0, ""),
              "Please indicate whether you wish to print an |AR Aging Report including all current invoices,|or "
              "choose from a list of AR Aging Report limits.");
    // The label comes in as "31-60 Days" and is written in lower case inside the sentence. Month
    // to date has no label, so the sentence ends at "overdue" without a stray blank.
    EXPECT_EQ(receivablesPeriodPrintQuestion(2, "31-60 Days"),
              "Please indicate whether you wish to print an |AR Aging Report including all invoices overdue 31-60 "
              "days,|or choose from a list of AR Aging Report limits.");
    EXPECT_EQ(receivablesPeriodPrintQuestion(MonthToDateIndex, ""),
              "Please indicate whether you wish to print an |AR Aging Report including all invoices overdue,|or "
              "choose from a list of AR Aging Report limits.");
}

TEST_F(ReceivablesPrints, StatementsPrintedTwiceLeaveOneRowAndOneListRowPerCustomer)
{
    c.port().expect("for the above-listed Customers", "&Listed");
    printOverviewStatements(c.session(), registry, environment, {7, 12, 30});
    c.port().answer("&Listed");
    printOverviewStatements(c.session(), registry, environment, {12, 30});

    ASSERT_EQ(statementFilters.size(), 2u);
    // Equal filters mean the second print reused the first one's limits row instead of adding
    // another.
    EXPECT_EQ(statementFilters[0], statementFilters[1]);
    EXPECT_EQ(statementCustomer, (std::vector<Decimal>{Decimal(), Decimal()})); // the listed customers
    EXPECT_EQ(rows(data::ARLIMITS::def()), 2); // the user's row and "Overview Statement"
    // The second list replaces the first: customer 7 is gone, and 12 and 30 appear once each.
    EXPECT_EQ(statementCustomers(), (std::vector<std::uint32_t>{12, 30}));

    data::Table<data::ARLIMITS>& limits = c.session().access<data::ARLIMITS>();
    // The buffer is cleared so that the key holds the report name and no leftovers from the last
    // print.
    limits.clear();
    limits.rec().Report = OverviewStatementReport;
    ASSERT_EQ(limits.tryFetch(data::ARLIMITS::KeyReport), 0);
    // The report receives its limits as the row's LimitID written as text.
    EXPECT_EQ(std::to_string(limits.rec().LimitID), statementFilters[0]);
    EXPECT_EQ(limits.rec().UserID.str(), "DEM");
    EXPECT_EQ(limits.rec().CustomerMode, 2);
    EXPECT_EQ(limits.rec().PrintOrder.str(), "N");
    EXPECT_EQ(limits.rec().Option336.str(), "U");
}

TEST_F(ReceivablesPrints, ViewLimitsAndCancelWriteNoStatementRow)
{
    c.port().answer("&View Limits");
    printOverviewStatements(c.session(), registry, environment, {7});
    c.port().answer("&Cancel");
    printOverviewStatements(c.session(), registry, environment, {7});
    // Viewing the limits opens the browse once, and the count is still 1 after Cancel, so Cancel
    // opened nothing.
    EXPECT_EQ(browsed, 1);
    EXPECT_TRUE(statementFilters.empty());
    EXPECT_EQ(rows(data::ARLIMITS::def()), 1);
    EXPECT_EQ(rows(data::LIMLIST::def()), 0);
}

TEST_F(ReceivablesPrints, TheCustomerViewerPrintsTheAgingOfItsCustomerAndItsStatement)
{
    // The name is passed with trailing blanks and must appear as "(Acme)", with the blanks
    // trimmed.
    c.port().expect("for Customer |7 (Acme) or choose", "&Print Now");
    printReceivablesAging(c.session(), registry, environment, receivablesCustomerPrintQuestion(7, "Acme   "),
                          [](data::ARLIMITS::Record& row) { fillReceivablesCustomerAgingRow(row, 7); });
    ASSERT_EQ(handed.size(), 1u);
    RowByOffset expected = overviewAgingRow();
    expected[138] = "1";
    expected[139] = "7"; // the customer range: first and last customer
    expected[143] = "7";
    EXPECT_EQ(handed[0], expected);
    EXPECT_EQ(rows(data::ARLIMITS::def()), 1);

    data::ARLIMITS::Record row{};
    fillReceivablesCustomerAgingRow(row, 7);
    EXPECT_EQ(row.CustomerFrom, 7);
    EXPECT_EQ(row.CustomerTo, 7);
    // Ties the offsets used above to the record layout: a field has to start exactly at 139 and at
    // 143, not merely contain that byte. If the table's fields move, this fails along with the
    // map.
    EXPECT_EQ(data::ARLIMITS::def().fields[static_cast<std::size_t>(data::ARLIMITS::def().fieldAtOffset(139))].offset, 139);
    EXPECT_EQ(data::ARLIMITS::def().fields[static_cast<std::size_t>(data::ARLIMITS::def().fieldAtOffset(143))].offset, 143);

    // No answer is scripted for this print. The limits are the first row of the table, here the
    // user's row 3, and the customer travels in DECIMALVARIABLE, where the overview's statements
    // pass zero and use the list instead.
    printCustomerStatement(c.session(), registry, environment, 7);
    ASSERT_EQ(statementFilters.size(), 1u);
    EXPECT_EQ(statementFilters[0], "3"); // the table's first row
    EXPECT_EQ(statementCustomer[0], Decimal(7LL));
    // The global is back to zero after the print, so a later statement does not pick up customer
    // 7.
    EXPECT_EQ(c.company.globals.DECIMALVARIABLE.value(), Decimal());
}

} // namespace
} // namespace corlane::cormisc::receivablestest
