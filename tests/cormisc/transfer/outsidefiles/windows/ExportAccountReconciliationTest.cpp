// The window of the reconciliation export: the postings it lists, tagging, the export of the
// tagged posting, the check boxes only for a user with both rights, and its picture.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/GLBANK.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/postingreports/reconciliation/ReconciliationLayout.h"
#include "cormisc/transfer/outsidefiles/windows/ExportAccountReconciliation.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc {
namespace {

using testing::WindowTestProgram;

// Runs the export window from a script over one posted payables check and compares the file it
// writes. The constructor sets the date, clock and user id and inserts the posting with its linked
// rows, but not the user: each test calls addUser first, since the check rights decide whether the
// window opens and what it lists. The posting leads through its ledger line to the payment, the
// invoice and the vendor, and the account's layout row names the output file.
class ExportAccountReconciliationTest : public ::testing::Test {
protected:
    ExportAccountReconciliationTest()
    {
        program.company.context.setToday(makeDate(11, 5, 2024));
        program.company.context.setClock(makeTime(14, 7, 33));
        // Must equal the UserID that addUser inserts, or the rights set there would belong to
        // someone else.
        program.globals().USERID = "DEM";
        program.globals().GLO_RECORDCOUNTS = 1;
        addRows();
    }

    // Fails a test whose scripted window never opened or whose expected message was never shown.
    void TearDown() override
    {
        EXPECT_EQ(program.script.remaining(), 0U);
        EXPECT_EQ(program.messages().remaining(), 0U);
    }

    // Varies only the two check rights. APAccess is on in every case, so general payables access
    // alone is shown not to be enough.
    void addUser(bool payables, bool payroll)
    {
        data::Table<data::USERFILE>& users = program.session().access<data::USERFILE>();
        ASSERT_EQ(users.tryOpen(), 0);
        users.clear();
        users.rec().UserID = "DEM";
        users.rec().FirstName = "Demo";
        users.rec().LastName = "User";
        users.rec().APAccess = 1;
        users.rec().APChecks = payables ? 1 : 0;
        users.rec().PRChecks = payroll ? 1 : 0;
        ASSERT_EQ(users.tryInsert(), 0);
    }

    void addRows()
    {
        data::Session& session = program.session();
        auto& log = session.access<data::POSTLOG>();
        ASSERT_EQ(log.tryOpen(), 0);
        log.clear();
        log.rec().JournalID = 60;
        log.rec().Error = "0001  Accounts Payable Check Posting Completed";
        log.rec().Date = makeDate(11, 4, 2024);
        log.rec().Time = makeTime(9, 30, 0);
        ASSERT_EQ(log.tryPrimeAutoInc(), 0);
        ASSERT_EQ(log.tryInsert(), 0);
        auto& accounts = session.access<data::GLMASTER>();
        ASSERT_EQ(accounts.tryOpen(), 0);
        accounts.clear();
        accounts.rec().AccountNumber = "1000";
        accounts.rec().Description = "Operating Checking";
        ASSERT_EQ(accounts.tryInsert(), 0);
        auto& lines = session.access<data::GLTRANS>();
        ASSERT_EQ(lines.tryOpen(), 0);
        lines.clear();
        lines.rec().RecordID = 1;
        // The log's JournalID is matched by JournalNo here, while JournalID on this table holds
        // the journal's code.
        lines.rec().JournalNo = 60;
        lines.rec().JournalID = "A/P";
        lines.rec().AccountNumber = "1000";
        lines.rec().CheckNo = "1201";
        lines.rec().TransDate = makeDate(11, 4, 2024);
        lines.rec().CreditDebit = "C";
        lines.rec().Amount = Decimal::parse("450.00").value();
        ASSERT_EQ(lines.tryInsert(), 0);
        auto& vendors = session.access<data::APVENDOR>();
        ASSERT_EQ(vendors.tryOpen(), 0);
        vendors.clear();
        vendors.rec().VendorID = 2;
        vendors.rec().VendorName = "Acme Supply";
        ASSERT_EQ(vendors.tryInsert(), 0);
        auto& invoices = session.access<data::APINV>();
        ASSERT_EQ(invoices.tryOpen(), 0);
        invoices.clear();
        invoices.rec().InvoiceID = 1;
        invoices.rec().VendorID = 2;
        ASSERT_EQ(invoices.tryInsert(), 0);
        auto& payments = session.access<data::APINVPMT>();
        ASSERT_EQ(payments.tryOpen(), 0);
        payments.clear();
        payments.rec().InvoiceID = 1;
        payments.rec().CheckNo = "1201";
        payments.rec().CheckingAccount = "1000";
        // Points to the RecordID of the ledger line above. Check number and checking account
        // repeat that line's values as well.
        payments.rec().GLTID = 1;
        ASSERT_EQ(payments.tryPrimeAutoInc(), 0);
        ASSERT_EQ(payments.tryInsert(), 0);
        auto& limits = session.access<data::JCLIMITS>();
        ASSERT_EQ(limits.tryOpen(), 0);
        limits.clear();
        limits.rec().Report = ReconciliationLayoutReport;
        limits.rec().NameTo = "1000";
        // The export has no path of its own in these tests; it takes the file from the layout of
        // the account.
        limits.rec().NameFrom = file().string();
        limits.rec().LAYOUT = ">CKN000LSN>PA1000LSN>AMT000LSY";
        limits.rec().ORIENTATION = "C";
        limits.rec().ACCOUNTFROM = "mmddyyyy";
        ASSERT_EQ(limits.tryPrimeAutoInc(), 0);
        ASSERT_EQ(limits.tryInsert(), 0);
    }

    // Used both for the layout row and for reading the result, so the two cannot drift apart.
    std::filesystem::path file() const { return bank.path() / "Checks1000.csv"; }

    // Declared before the program, so the folder is removed only after the program has been
    // destroyed.
    testsupport::TempFolder bank;
    fw::ProcedureRegistry registry;
    // Some of these tables, such as GLBANK, PREMP and SYSTEMS, get no rows from the fixture.
    WindowTestProgram program{{&data::POSTLOG::def(), &data::GLMASTER::def(), &data::GLTRANS::def(),
                               &data::APVENDOR::def(), &data::APINV::def(), &data::APINVPMT::def(),
                               &data::JCLIMITS::def(), &data::USERFILE::def(), &data::GLBANK::def(),
                               &data::PREMP::def(), &data::SYSTEMS::def()}};
};

TEST_F(ExportAccountReconciliationTest, TheTaggedPostingsChecksAreWrittenToTheAccountsFile)
{
    addUser(true, true);
    program.messages().expect("Export file has been created.", 1);
    program.script.on("ExportAccountReconciliation", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Create Check Reconciliation File");
        auto* list = window.control<QTableWidget>("?POSTINGLIST");
        // Stops the script before the cell checks below if the posting is not listed.
        ASSERT_EQ(list->rowCount(), 1);
        EXPECT_EQ(list->item(0, 3)->text().toStdString(), "60");
        EXPECT_EQ(list->item(0, 4)->text().toStdString(), "1");
        EXPECT_EQ(list->item(0, 5)->text().toStdString(), "1201");
        EXPECT_EQ(list->item(0, 6)->text().toStdString(), "1000");
        EXPECT_EQ(list->item(0, 7)->text().toStdString(), "Operating Checking");
        EXPECT_EQ(window.control<QLabel>("?LOC:RECORDCOUNTDISPLAY")->text().toStdString(), "1 Record");
        // isHidden reads the box's own state, so the answer does not depend on whether its parent
        // window is on screen.
        EXPECT_FALSE(window.control<QCheckBox>("?LOC:INCLUDEAP")->isHidden());
        // Tagging has to come before the export, which takes the tagged postings. The tag shows as
        // the check mark of the first column.
        window.press("?TAGUNTAG");
        EXPECT_EQ(list->item(0, 0)->checkState(), Qt::Checked);
        testing::keepScreenshot(window.window(), "ExportAccountReconciliation");
        window.press("?EXPORT");
        window.press("?CLOSE");
    });

    ExportAccountReconciliation(program.session(), program.environment, registry);

    // One check gives one line: the number bare, the payee in quotes, the amount with two
    // decimals, and CR LF at the end.
    EXPECT_EQ(testsupport::readBytes(file()), "1201,\"Acme Supply\",450.00\r\n");
}

TEST_F(ExportAccountReconciliationTest, APayrollOnlyUserSeesNoCheckBoxesAndNoPayablesPostings)
{
    addUser(false, true);
    program.script.on("ExportAccountReconciliation", [](fw::WindowBase& window) {
        EXPECT_TRUE(window.control<QCheckBox>("?LOC:INCLUDEAP")->isHidden());
        EXPECT_TRUE(window.control<QCheckBox>("?LOC:INCLUDEPR")->isHidden());
        // The only posting is a payables one, so without that right nothing is left to list.
        EXPECT_EQ(window.control<QTableWidget>("?POSTINGLIST")->rowCount(), 0);
        window.press("?CLOSE");
    });
    ExportAccountReconciliation(program.session(), program.environment, registry);
}

TEST_F(ExportAccountReconciliationTest, AUserWithoutCheckRightsIsToldSoAndNoWindowOpens)
{
    // No script is registered because no window is due. TearDown confirms that the message was
    // shown, with the name put together from the first and last name of the user row.
    addUser(false, false);
    program.messages().expect("User Demo User does not have permission|to access AP or Payroll Check Information.",
                              1);
    ExportAccountReconciliation(program.session(), program.environment, registry);
}

} // namespace
} // namespace corlane::cormisc
