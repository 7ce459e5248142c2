// The window "Move History": each tab and choice drawn (pictures kept), an account move made from
// its entries closing the window after "Process Complete", a call for one account locking the
// From account and answering "Completed", a refused move leaving the window open on its entry,
// and the cost-code pair list with its form "Cost Code Conversion" (a pair stored only when both
// sides pass, an abandoned added pair leaving the list as it was).

#include "cormisc/utilities/moves/MoveCompany.h"
#include "cormisc/windows/WindowTestProgram.h"

#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/utilities/moves/windows/MoveGLHistoryWindow.h"
#include "cormisc/utilities/moves/windows/MovesProcedures.h"
#include "framework/core/ProcedureRegistry.h"
#include "cormisc/utilities/moves/windows/UpdateMoveHistory.h"
#include "framework/WindowBase.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace corlane::cormisc::testing {
namespace move_gl_history_test {

// Opens the history move window on a seeded company and drives it by script: account moves from
// the first tab, the cost-code pair list with its form, and a changed distribution on the list of
// single lines. The window and the pair form share the moves object, whose pair queue and in-use
// flag the tests inspect. Forms opened from the window run their own scripts inside the button
// press that opened them. Results are then read from the company's accounts, lines, log rows and
// totals.
class MoveWindowProgram : public WindowTestProgram, public MoveCompanyRows {
public:
    // Bases are built in the order they are declared, so WindowTestProgram has to stay first:
    // MoveCompanyRows is given its session().
    MoveWindowProgram() : WindowTestProgram(data::allTables()), MoveCompanyRows(session())
    {
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company) {
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        // Runs after the loop above because the company's tables have to be open before rows go
        // into them.
        fill(company.context);
        std::filesystem::create_directories(pdf.path());
        globals().PDFPATH = pdf.path().string();
        // Data and INI paths both point at the company's own data folder, while PDF output has its
        // separate temporary folder.
        globals().DATAPATH = session().company().folders().data.string();
        globals().INIPATH = globals().DATAPATH;
        globals().GLO_RECORDCOUNTS = 1;
        globals().GLO_LISTBOXGREENBAR = 0xE0FFE0;
    }

    // Hands over the moves object of this program, so a test can look at its state after the
    // window has closed. The last two arguments are null here; the distribution test goes through
    // a filled registry instead.
    int open() { return MoveGLHistory(session(), environment, moves, module, nullptr, nullptr); }

    testsupport::TempFolder pdf;
    PostingModule module;
};

void enter(fw::WindowBase& window, const char* equate, const char* text)
{
    auto* field = window.control<QLineEdit>(equate);
    field->setText(text);
    // Raised by hand because setText does not emit it, and the checks that follow an entry expect
    // the descriptions to be filled at once.
    emit field->editingFinished();
}

// Uses click(), which emits clicked as well as toggled, and then lets pending events run so that
// visibility and layout have settled before a check or a picture.
void choose(fw::WindowBase& window, const char* radio)
{
    window.control<QRadioButton>(radio)->click();
    QApplication::processEvents();
}

TEST(MoveGLHistoryTest, EveryTabIsDrawnAndAnAccountMoveClosesTheWindow)
{
    MoveWindowProgram program;
    program.script.on("MoveGLHistory", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Move History");
        auto* sheet = window.control<QTabWidget>("?SHEET1");
        // Tabs count from 0: accounts, job costs, equipment costs, individual transactions.
        sheet->setCurrentIndex(1);
        keepScreenshot(window.window(), "MoveGLHistory-JobCosts");
        // The second choice moves an entire job, so the code entry goes and the job entry stays.
        // The third hides the job entry too and shows the list of pairs.
        choose(window, "?MULTIPLECODES:RADIO2");
        EXPECT_FALSE(window.control<QLineEdit>("?COSTCODEFROM")->isVisible());
        EXPECT_TRUE(window.control<QLineEdit>("?JOBFROM")->isVisible());
        keepScreenshot(window.window(), "MoveGLHistory-EntireJob");
        choose(window, "?MULTIPLECODES:RADIO3");
        EXPECT_FALSE(window.control<QLineEdit>("?JOBFROM")->isVisible());
        EXPECT_TRUE(window.control<QTableWidget>("?LIST1")->isVisible());
        keepScreenshot(window.window(), "MoveGLHistory-MultipleCostCodes");
        sheet->setCurrentIndex(2);
        keepScreenshot(window.window(), "MoveGLHistory-EquipmentCosts");
        choose(window, "?MULTIPLECATEGORIES:RADIO3");
        EXPECT_TRUE(window.control<QTableWidget>("?LIST2")->isVisible());
        keepScreenshot(window.window(), "MoveGLHistory-MultipleCategories");
        sheet->setCurrentIndex(3);
        auto* lines = window.control<QTableWidget>("?LIST");
        // The seeded company has 22 lines. Row 3, checked below, is the job 100 line that the
        // distribution test edits as record 11.
        ASSERT_EQ(lines->rowCount(), 22);
        EXPECT_EQ(lines->item(0, 7)->text(), "Account 6120");
        EXPECT_EQ(lines->item(3, 7)->text(), "Job 100  Code CONCL2");
        EXPECT_EQ(window.control<QLabel>("?LOC:RECORDCOUNTDISPLAY")->text(), "22 Records");
        keepScreenshot(window.window(), "MoveGLHistory-IndividualTransactions");
        // The account tab has to be in front again before Proceed, since this test is about moving
        // account 6120 into 6100.
        sheet->setCurrentIndex(0);
        enter(window, "?ACCOUNTFROM", "6120");
        enter(window, "?ACCOUNTTO", "6100");
        EXPECT_EQ(window.control<QLabel>("?TODESCRIPTION")->text(), "Account 6100");
        keepScreenshot(window.window(), "MoveGLHistory-GLTransactions");
        window.press("?PROCEED");
        EXPECT_TRUE(window.closing());
    });
    program.messages().expect("Process Complete", 1);
    program.open();
    EXPECT_EQ(program.messages().remaining(), 0u);
    EXPECT_EQ(Decimal(program.account("6100").OpeningBalance), money("150.00"));
    EXPECT_EQ(program.line(3).AccountNumber.clip(), "6100");
    EXPECT_FALSE(program.moves.inUse);
}

TEST(MoveGLHistoryTest, OpenedForOneAccountTheWindowMovesOnlyItAndAnswersCompleted)
{
    MoveWindowProgram program;
    // This global works in both directions: the account number in it limits the window to that
    // account, and after the move the window leaves "Completed" there.
    program.globals().ACCOUNTFIELD = "6120";
    program.script.on("MoveGLHistory", [](fw::WindowBase& window) {
        auto* sheet = window.control<QTabWidget>("?SHEET1");
        for (int tab = 1; tab < 4; ++tab)
            EXPECT_FALSE(sheet->isTabVisible(tab)) << tab;
        // The From account is filled in and locked, so the script enters only the To side, first
        // with 6120 to provoke the refusal and then with 6100.
        EXPECT_FALSE(window.control<QLineEdit>("?ACCOUNTFROM")->isEnabled());
        EXPECT_EQ(window.control<QLineEdit>("?ACCOUNTFROM")->text(), "6120");
        EXPECT_EQ(window.control<QLabel>("?FROMDESCRIPTION")->text(), "Account 6120");
        // The same account on both sides is refused and the window stays open.
        enter(window, "?ACCOUNTTO", "6120");
        window.press("?PROCEED");
        EXPECT_FALSE(window.closing());
        enter(window, "?ACCOUNTTO", "6100");
        window.press("?PROCEED");
    });
    program.messages().expect("The From and To are the same.", 1).expect("Process Complete", 1);
    program.open();
    EXPECT_EQ(program.messages().remaining(), 0u);
    EXPECT_EQ(program.globals().ACCOUNTFIELD.clip(), "Completed");
}

TEST(MoveGLHistoryTest, TheCostCodePairListTakesOnlyAPairWhoseSidesPass)
{
    MoveWindowProgram program;
    program.script.on("MoveGLHistory", [](fw::WindowBase& window) {
        window.control<QTabWidget>("?SHEET1")->setCurrentIndex(1);
        choose(window, "?MULTIPLECODES:RADIO3");
        // The two UpdateMoveHistory scripts below are used in the order they were registered: this
        // press gets the cancelling one, the next press the one that completes a pair.
        window.press("?INSERT"); // the first form is cancelled
        EXPECT_EQ(window.control<QTableWidget>("?LIST1")->rowCount(), 0);
        window.press("?INSERT");
        ASSERT_EQ(window.control<QTableWidget>("?LIST1")->rowCount(), 1);
        EXPECT_EQ(window.control<QTableWidget>("?LIST1")->item(0, 1)->text(), "CONCL2");
        window.press("?CHANGE"); // with no row highlighted: nothing opens
        // Delete works on the highlighted row and asks first; the queued "&Yes" answers it.
        window.control<QTableWidget>("?LIST1")->selectRow(0);
        window.press("?DELETE");
        EXPECT_EQ(window.control<QTableWidget>("?LIST1")->rowCount(), 0);
        // Closed without Proceed, so no move runs and no "Process Complete" is queued.
        window.requestClose();
    });
    program.script.on("UpdateMoveHistory", [](fw::WindowBase& window) {
        enter(window, "?CQJobFrom", "100");
        window.press("?CANCEL");
    });
    program.script.on("UpdateMoveHistory", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Cost Code Conversion");
        enter(window, "?CQJobFrom", "100");
        enter(window, "?CQCodeFrom", "CONC");
        window.control<QComboBox>("?CQTypeFrom")->setCurrentText("L");
        enter(window, "?CQGroupFrom", "2");
        // Job 300 with CONCL2 is not on file, which makes the To side fail while the From side,
        // CONC with type L and group 2 on job 100, passes.
        enter(window, "?CQJobTo", "300");
        enter(window, "?CQCodeTo", "CONCL2");
        EXPECT_EQ(window.control<QLabel>("?JOBFROMDESC1")->text(), "Job 100");
        EXPECT_EQ(window.control<QLabel>("?CODEFROMDESC1")->text(), "CONC budget");
        EXPECT_EQ(window.control<QLabel>("?CODETODESC1")->text(), "Not Found");
        keepScreenshot(window.window(), "UpdateMoveHistory");
        window.press("?OK");
        EXPECT_FALSE(window.closing());
        // A refusal blanks both To entries and keeps the From side, so the script has to type only
        // the To job and code again, this time with job 200.
        EXPECT_EQ(window.control<QLineEdit>("?CQJobTo")->text(), "");
        EXPECT_EQ(window.control<QLineEdit>("?CQCodeTo")->text(), "");
        EXPECT_EQ(window.control<QLineEdit>("?CQJobFrom")->text(), "100");
        enter(window, "?CQJobTo", "200");
        enter(window, "?CQCodeTo", "CONCL2");
        window.press("?OK");
    });
    program.messages().expect("The Job/Code To is Invalid.", 1).expect("Are you sure you wish to delete", "&Yes");
    program.open();
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST(MoveGLHistoryTest, ThePairFormRefusesAFromSideWithoutPostedLines)
{
    MoveWindowProgram program;
    // The form edits a pair that is already in the queue, so a blank one is added first. Cancel
    // has to take it out again, leaving the queue empty.
    program.moves.CodePairQ.addBlank();
    program.script.on("UpdateMoveHistory", [](fw::WindowBase& window) {
        enter(window, "?CQJobFrom", "100");
        // Code, type and group are entered apart and joined for the message: "PAVE", "S" and "3"
        // become "PAVES3".
        enter(window, "?CQCodeFrom", "PAVE");
        window.control<QComboBox>("?CQTypeFrom")->setCurrentText("S");
        enter(window, "?CQGroupFrom", "3");
        window.press("?OK");
        EXPECT_FALSE(window.closing());
        window.press("?CANCEL");
    });
    program.messages().expect("No transactions have been posted to Job 100, |Cost Code PAVES3!", 1);
    UpdateMoveHistory(program.session(), program.environment, program.moves.CodePairQ);
    EXPECT_EQ(program.messages().remaining(), 0u);
    EXPECT_TRUE(program.moves.CodePairQ.entries().empty()) << "the added pair is gone";
}

// A line whose distribution was changed from the list of single transactions: "&Proceed" there
// rebuilds the totals the change touched (those of a fresh rebuild) and writes no "M" row.
TEST(MoveGLHistoryTest, AChangedDistributionIsRebuiltWhenTheIndividualTabProceeds)
{
    MoveWindowProgram program;
    fw::ProcedureRegistry registry;
    // Fills the registry through which both the window and the distribution editor behind its
    // button are reached.
    registerMovesProcedures(registry, program.module, nullptr);
    program.script.on("MoveGLHistory", [](fw::WindowBase& window) {
        window.control<QTabWidget>("?SHEET1")->setCurrentIndex(3);
        window.control<QTableWidget>("?LIST")->selectRow(3); // record 11, job 100 CONCL2
        // The editor opens, runs its own script and closes within this press, so the next check
        // already sees 5300 in the account column of the row.
        window.press("?CHANGEDISTRIBUTION");
        EXPECT_EQ(window.control<QTableWidget>("?LIST")->item(3, 6)->text(), "5300");
        window.press("?PROCEED");
        EXPECT_TRUE(window.closing());
    });
    program.script.on("EditTransactionDist", [](fw::WindowBase& window) {
        enter(window, "?GLT:ACCOUNTNUMBER", "5300");
        window.press("?OK");
    });
    program.messages().expect("Process Complete", 1);
    registry.call("MoveGLHistory", program.session(), program.environment);
    EXPECT_EQ(program.messages().remaining(), 0u);
    EXPECT_EQ(program.line(11).AccountNumber.clip(), "5300");
    EXPECT_TRUE(program.logRows().empty());
    // The totals must be copied before the full rebuild. Taken afterwards, they would be compared
    // with themselves and prove nothing about the smaller rebuild made by Proceed.
    const MoveRows rebuilt = program.totals();
    program.rebuildEverything();
    EXPECT_TRUE(program.totals() == rebuilt) << "the changed line's balances were rebuilt";
}

} // namespace move_gl_history_test
} // namespace corlane::cormisc::testing
