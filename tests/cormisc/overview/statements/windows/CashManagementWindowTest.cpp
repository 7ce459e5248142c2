// The cash management overview on the offscreen platform: both sides with their due columns and
// totals, the summary, a range of jobs applied and kept for the next opening, and a picture.

#include "cormisc/overview/statements/windows/StatementWindows.h"

#include "cordata/tables/APINV.h"
#include "cordata/tables/ARINV.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "tests/cormisc/overview/statements/StatementCompany.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc {
namespace {

using statementtest::money;
using statementtest::StatementCompany;
using statementtest::Today;

// Checks how open receivables and payables are spread over due-date columns, totalled, summarized
// and narrowed to a range of jobs. The fixture stores two receivables and one payable with due
// dates counted from Today; the test queues a handler that reads the window, then starts the
// procedure with run(). It does so twice in one session, because the job range applied in the
// first opening must come back in the second.
std::string cashCell(fw::WindowBase& window, const char* equate, int row, int column)
{
    QTableWidgetItem* item = window.control<QTableWidget>(equate)->item(row, column);
    // Unlike a blank-only check, a missing item and an empty cell both read as "" here, so expect
    // a real amount where the cell must exist.
    return item == nullptr ? std::string() : item->text().trimmed().toStdString();
}

std::string cashLabel(fw::WindowBase& window, const char* equate)
{
    return window.control<QLabel>(equate)->text().trimmed().toStdString();
}

class CashManagementWindowTest : public ::testing::Test {
protected:
    CashManagementWindowTest()
    {
        registerStatementProcedures(registry);
        // One receivable falls due three days ahead and the other has a due date of 0, so they
        // land in different columns; their jobs differ so that a range can part them.
        addReceivable(1, "2701", Today + 3, "1000");
        addReceivable(2, "2702", 0, "250");
        data::APINV::Record payable{};
        payable.InvoiceID = 7;
        payable.JobID = "2701";
        payable.PayStatusFlag = "O";
        // The payable due is 1,000 less 100 retention, 20 discount and 300 paid, which is 580.
        // Retention still open is 100 less the 40 already applied, which is 60.
        payable.ApprovedAmount = money("1000");
        payable.Retention = money("100");
        payable.DiscountTaken = money("20");
        payable.Payments = money("300");
        payable.RetentionBillingsApplied = money("40");
        // Eight days ahead is the first day of the 8 to 14 column.
        payable.DueDate = Today + 8;
        statementtest::insertStatementRow<data::APINV>(program.session(), payable);
    }

    // The PayStatusFlag is "O" for both receivables, as for the payable; due may be 0 for an
    // invoice without a due date.
    void addReceivable(std::uint32_t id, const char* job, Date due, const char* amount)
    {
        data::ARINV::Record row{};
        row.InvoiceID = id;
        row.JobID = job;
        row.PayStatusFlag = "O";
        row.Amount = money(amount);
        row.DueDate = due;
        statementtest::insertStatementRow<data::ARINV>(program.session(), row);
    }

    void run() { registry.call(CashManagementOverviewName, program.session(), program.environment); }

    testing::WindowTestProgram program{data::allTables()};
    StatementCompany rows{program.company, {}};
    fw::ProcedureRegistry registry;
};

TEST_F(CashManagementWindowTest, BothSidesTheirTotalsAndTheSummaryAndARangeKeptForTheNextOpening)
{
    program.script.on(CashManagementOverviewName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.control<QTableWidget>("?ARINVOICELIST")->rowCount(), 2);
        EXPECT_EQ(cashCell(window, "?ARINVOICELIST", 0, 8), "1,000.00") << "due in three days";
        EXPECT_EQ(cashCell(window, "?ARINVOICELIST", 1, 7), "250.00") << "no due date is due now";
        EXPECT_EQ(cashCell(window, "?APINVOICELIST", 0, 9), "580.00");
        EXPECT_EQ(cashCell(window, "?APINVOICELIST", 0, 12), "60.00");
        EXPECT_EQ(cashLabel(window, "?TOTALDUE1_7AR"), "1,000.00");
        EXPECT_EQ(cashLabel(window, "?TOTALDUE8_14AP"), "580.00");
        EXPECT_EQ(window.control<QTableWidget>("?TOTALLIST")->rowCount(), 6);
        EXPECT_EQ(cashCell(window, "?TOTALLIST", 5, 1), "1,250.00");
        EXPECT_EQ(cashCell(window, "?TOTALLIST", 5, 2), "580.00");
        // The last summary row sets both sides against each other: 1,250.00 to receive less 580.00
        // to pay leaves 670.00.
        EXPECT_EQ(cashCell(window, "?TOTALLIST", 5, 3), "670.00");
        EXPECT_FALSE(window.control("?JCL:JOBFROM")->isVisibleTo(&window.window())) << "all jobs: no range";
        testing::keepScreenshot(window.window(), "OVCashManagementOverview");
        // Index 1 selects a range of jobs. From and to are both 2702, so the range holds one job.
        window.control<QComboBox>("?JCL:SELECTEDJOBS")->setCurrentIndex(1);
        window.control<QLineEdit>("?JCL:JOBFROM")->setText(QStringLiteral("2702"));
        window.control<QLineEdit>("?JCL:JOBTO")->setText(QStringLiteral("2702"));
        EXPECT_EQ(window.control<QTableWidget>("?ARINVOICELIST")->rowCount(), 2) << "not before Apply";
        window.press("?APPLYJOBFILTER");
        EXPECT_EQ(window.control<QTableWidget>("?ARINVOICELIST")->rowCount(), 1);
        // The single payable belongs to job 2701, so the same range empties this side.
        EXPECT_EQ(window.control<QTableWidget>("?APINVOICELIST")->rowCount(), 0);
        window.press("?CLOSE");
    });
    run();
    program.script.on(CashManagementOverviewName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.control<QComboBox>("?JCL:SELECTEDJOBS")->currentIndex(), 1);
        EXPECT_EQ(window.control<QLineEdit>("?JCL:JOBFROM")->text().toStdString(), "2702");
        // One row without pressing Apply: the stored range was already used in loading the lists.
        EXPECT_EQ(window.control<QTableWidget>("?ARINVOICELIST")->rowCount(), 1) << "the stored range applies";
        window.press("?CLOSE");
    });
    run();
}

} // namespace
} // namespace corlane::cormisc
