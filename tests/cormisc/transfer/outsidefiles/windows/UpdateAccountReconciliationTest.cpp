// The setup form of a reconciliation layout and its field definition form: the lists read from
// the layout text, positions and the sample line, a field added through the field form and
// written back at OK, the file name test's refusals and added extension, and their pictures.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/GLBANK.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCLIMITS.h"
#include "cormisc/postingreports/reconciliation/ReconciliationLayout.h"
#include "cormisc/transfer/outsidefiles/windows/UpdateAccountReconciliation.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "support/TempFolder.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace corlane::cormisc {
namespace {

using testing::WindowTestProgram;

// Runs the layout form on a JCLIMITS row and checks both what the form shows and what it leaves in
// the table. Each test first calls changeLayout, which stores the row, keeps it in the buffer and
// asks for a change; the form works on that current record. Scripts press the buttons, and Insert
// on the layout form opens the field form, whose script supplies the new field. Afterwards
// GLOBALRESPONSE tells OK from Cancel, and storedLayout reads the row again.
class UpdateAccountReconciliationTest : public ::testing::Test {
protected:
    UpdateAccountReconciliationTest()
    {
        program.company.context.setToday(makeDate(3, 15, 2024));
        program.globals().USERID = "DEM";
        // Just the Bank folder is made; the refusal test names a sibling folder, Missing, that
        // must not exist.
        std::filesystem::create_directories(bank.path() / "Bank");
        auto& accounts = program.session().access<data::GLMASTER>();
        EXPECT_EQ(accounts.tryOpen(), 0);
        accounts.clear();
        accounts.rec().AccountNumber = "1000";
        accounts.rec().Description = "Operating Checking";
        EXPECT_EQ(accounts.tryInsert(), 0);
    }

    void TearDown() override
    {
        EXPECT_EQ(program.script.remaining(), 0U);
        EXPECT_EQ(program.messages().remaining(), 0U);
    }

    // A CSV layout of account 1000 with a file total, read into the buffer for a change.
    void changeLayout(const std::string& fileName)
    {
        auto& limits = program.session().access<data::JCLIMITS>();
        ASSERT_EQ(limits.tryOpen(), 0);
        limits.clear();
        limits.rec().Report = ReconciliationLayoutReport;
        limits.rec().NameTo = "1000";
        limits.rec().NameFrom = fileName;
        // Each > opens a field. The two before #R3 are the detail line, and the CNT field after it
        // belongs to the file total.
        limits.rec().LAYOUT = ">CKN000LSN>PA1000LSN#R3>CNT000LSN";
        limits.rec().ORIENTATION = "C";
        limits.rec().ACCOUNTFROM = "mmddyyyy";
        limits.rec().TYPEM = 1;
        ASSERT_EQ(limits.tryPrimeAutoInc(), 0);
        ASSERT_EQ(limits.tryInsert(), 0);
        // The row is read back by the number it has just been given, so the buffer holds the
        // stored record when the form starts.
        ASSERT_EQ(limits.tryFetch(data::JCLIMITS::KeyLimitID), 0);
        program.session().thread().GLOBALREQUEST = data::ChangeRecord;
    }

    // The buffer is cleared and fetched again, so the result comes from the table and not from
    // what the form left in memory. Number 1 is the first row of a fresh table. The fetched row
    // stays in the buffer for the caller.
    std::string storedLayout()
    {
        auto& limits = program.session().access<data::JCLIMITS>();
        limits.clear();
        limits.rec().LimitID = 1;
        EXPECT_EQ(limits.tryFetch(data::JCLIMITS::KeyLimitID), 0);
        return limits.rec().LAYOUT.str();
    }

    testsupport::TempFolder bank;
    fw::ProcedureRegistry registry;
    WindowTestProgram program{{&data::GLMASTER::def(), &data::GLBANK::def(), &data::JCLIMITS::def()}};
};

TEST_F(UpdateAccountReconciliationTest, AFieldAddedThroughTheFieldFormIsWrittenIntoTheLayout)
{
    changeLayout((bank.path() / "Bank" / "checks").string());
    program.script.on("UpdateAccountReconciliation", [](fw::WindowBase& form) {
        EXPECT_EQ(form.window().windowTitle().toStdString(), "Setup Account Reconciliation File");
        EXPECT_EQ(form.control<QLabel>("?LOC:AccountDescription")->text().toStdString(), "Operating Checking");
        auto* sheet = form.control<QTabWidget>("?SHEET1");
        EXPECT_EQ(sheet->currentIndex(), 2);
        EXPECT_FALSE(sheet->isTabVisible(0)); // no transmission header
        EXPECT_TRUE(sheet->isTabVisible(4));  // the file total
        auto* detail = form.control<QTableWidget>("?LIST1");
        ASSERT_EQ(detail->rowCount(), 2);
        EXPECT_EQ(detail->item(1, 0)->text().toStdString(), "Payee 1");
        // The payee text contains a comma, so it stands in quotes in the CSV sample; the check
        // number needs none.
        EXPECT_EQ(form.control<QLabel>("?SAMPLELINE")->text().toStdString(), "41789,\"Payee Number 1, Inc.\"");
        // The new field goes in after the selected row: with row 1 selected it becomes row 2, and
        // it is then the current one.
        detail->selectRow(1);
        form.press("?INSERT");
        ASSERT_EQ(detail->rowCount(), 3);
        EXPECT_EQ(detail->currentRow(), 2);
        EXPECT_EQ(form.control<QLabel>("?SAMPLELINE")->text().toStdString(),
                  "41789,\"Payee Number 1, Inc.\",5962.15");
        testing::keepScreenshot(form.window(), "UpdateAccountReconciliation");
        form.press("?OK");
    });
    program.script.on("UpdateAccountReconciliationDetail", [](fw::WindowBase& form) {
        EXPECT_FALSE(form.control<QSpinBox>("?RLENGTH")->isEnabled()); // a CSV file has no lengths
        auto* contents = form.control<QComboBox>("?RCONTENTS");
        // findText gives -1 for a text that is not in the list, so the wording must match. Setting
        // the index does not stand for a user's choice; the press that follows makes the form take
        // it up and switch its other controls.
        contents->setCurrentIndex(contents->findText("Amount"));
        form.press("?RCONTENTS");
        EXPECT_TRUE(form.control<QComboBox>("?RDECIMAL")->isEnabled());
        EXPECT_FALSE(form.control<QLineEdit>("?RTEXT")->isEnabled());
        auto* decimal = form.control<QComboBox>("?RDECIMAL");
        decimal->setCurrentIndex(decimal->findText("Yes"));
        testing::keepScreenshot(form.window(), "UpdateAccountReconciliationDetail");
        form.press("?OK");
    });

    UpdateAccountReconciliation(program.session(), program.environment, registry);

    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCompleted);
    // The new >AMT000LSY sits after the last detail field and before #R3, so the total is
    // untouched. Its closing Y, where the other fields have N, goes with the Yes picked for
    // ?RDECIMAL.
    EXPECT_EQ(storedLayout(), ">CKN000LSN>PA1000LSN>AMT000LSY#R3>CNT000LSN");
    // "checks" had no extension: the CSV kind's is added.
    auto& limits = program.session().access<data::JCLIMITS>();
    // Relies on storedLayout having just fetched the row into this buffer.
    EXPECT_EQ(limits.rec().NameFrom.str(), (bank.path() / "Bank" / "checks.csv").string());
}

// A refused name must stop OK before anything is written: the message appears, the form stays
// open, and after Cancel the stored layout is the one it started with.
TEST_F(UpdateAccountReconciliationTest, AFileNameTheTestRefusesKeepsTheFormOpen)
{
    changeLayout((bank.path() / "Missing" / "checks.csv").string());
    program.messages().expect("The specified folder does not exist.|Please select a valid folder.", 1);
    program.script.on("UpdateAccountReconciliation", [](fw::WindowBase& form) {
        form.press("?OK");
        EXPECT_FALSE(form.closing());
        form.press("?Cancel");
    });
    UpdateAccountReconciliation(program.session(), program.environment, registry);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
    EXPECT_EQ(storedLayout(), ">CKN000LSN>PA1000LSN#R3>CNT000LSN");
}

} // namespace
} // namespace corlane::cormisc
