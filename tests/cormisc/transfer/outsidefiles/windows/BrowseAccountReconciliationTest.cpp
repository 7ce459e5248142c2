// The list of reconciliation layouts: one line per layout with its account's description and bank
// data (blank where the account or its bank row is missing), rows of other reports left out, the
// form opened on the highlighted row, and its picture.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/GLBANK.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCLIMITS.h"
#include "cormisc/postingreports/reconciliation/ReconciliationLayout.h"
#include "cormisc/transfer/outsidefiles/windows/BrowseAccountReconciliation.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"

#include <QDialog>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc {
namespace {

using testing::WindowTestProgram;

class BrowseAccountReconciliationTest : public ::testing::Test {
protected:
    BrowseAccountReconciliationTest()
    {
        addAccount("1000", "Operating Checking");
        addAccount("1010", "Payroll Checking");
        addBank("1000", "First Builders Bank", "40012345");
        // The bank row exists but its name is empty, so only that column is blank and the number
        // still shows.
        addBank("1010", "", "40098765");
        // Added before 1000 although the list is expected to show 1000 first, so the order must
        // come from the account and not from the order of insertion.
        addLimit(ReconciliationLayoutReport, "1010");
        addLimit(ReconciliationLayoutReport, "1000");
        addLimit(ReconciliationLayoutReport, "1999"); // its account is gone
        addLimit("Standard Import", "1000");
    }

    // Leftovers fail the test: a script still waiting means its window never opened, a message
    // still waiting that it was never shown.
    void TearDown() override
    {
        EXPECT_EQ(program.script.remaining(), 0U);
        EXPECT_EQ(program.messages().remaining(), 0U);
    }

    void addAccount(const char* account, const char* description)
    {
        auto& accounts = program.session().access<data::GLMASTER>();
        ASSERT_EQ(accounts.tryOpen(), 0);
        accounts.clear();
        accounts.rec().AccountNumber = account;
        accounts.rec().Description = description;
        ASSERT_EQ(accounts.tryInsert(), 0);
    }

    void addBank(const char* account, const char* name, const char* number)
    {
        auto& banks = program.session().access<data::GLBANK>();
        ASSERT_EQ(banks.tryOpen(), 0);
        banks.clear();
        banks.rec().Account = account;
        banks.rec().BankName = name;
        banks.rec().BankAccountNumber = number;
        ASSERT_EQ(banks.tryInsert(), 0);
    }

    void addLimit(std::string_view report, const char* account)
    {
        auto& limits = program.session().access<data::JCLIMITS>();
        ASSERT_EQ(limits.tryOpen(), 0);
        limits.clear();
        limits.rec().Report = report;
        limits.rec().NameTo = account;
        limits.rec().NameFrom = "/tmp/checks.txt";
        ASSERT_EQ(limits.tryPrimeAutoInc(), 0);
        ASSERT_EQ(limits.tryInsert(), 0);
    }

    fw::ProcedureRegistry registry;
    WindowTestProgram program{{&data::GLMASTER::def(), &data::GLBANK::def(), &data::JCLIMITS::def()}};
};

TEST_F(BrowseAccountReconciliationTest, EachLayoutShowsItsAccountsBankData)
{
    // Captured by reference and checked after the window has returned. It stays empty if the form
    // is never called.
    std::string changed;
    registry.add("UpdateAccountReconciliation", "Setup Account Reconciliation File",
                 [&changed](data::Session& session, fw::WindowEnvironment&) {
                     EXPECT_EQ(session.thread().GLOBALREQUEST, data::ChangeRecord);
                     // The form receives no key. It finds the layout in the session's current
                     // JCLIMITS record, so the window must have loaded the highlighted row before
                     // the call.
                     changed = session.rec<data::JCLIMITS>().NameTo.str();
                 });
    program.script.on("BrowseAccountReconciliation", [](fw::WindowBase& window) {
        auto* list = window.control<QTableWidget>("?LIST");
        // Ends the script on a wrong count, before the loops below could dereference cells that do
        // not exist.
        ASSERT_EQ(list->rowCount(), 3);
        const char* const expected[3][4] = {
            {"1000", "Operating Checking", "First Builders Bank", "40012345"},
            {"1010", "Payroll Checking", "", "40098765"},
            {"1999", "", "", ""},
        };
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 4; ++column)
                EXPECT_EQ(list->item(row, column)->text().toStdString(), expected[row][column]) << row << column;
        testing::keepScreenshot(window.window(), "BrowseAccountReconciliation");
        // Row 1 is account 1010. A row other than the first shows that the highlight is followed.
        list->selectRow(1);
        window.press("?CHANGE");
        window.press("?CLOSE");
    });

    BrowseAccountReconciliation(program.session(), program.environment, registry);

    EXPECT_EQ(changed, "1010");
}

} // namespace
} // namespace corlane::cormisc
