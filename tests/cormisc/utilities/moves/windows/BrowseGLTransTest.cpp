// The list "GLTrans File" and its form: a row changed from job 100 to job 200 in the form is
// saved with its subsidiary code rebuilt, and closing the list rebuilds the totals the change
// asked for (those of a fresh rebuild); the record count, the locator and pictures of both.

#include "cormisc/utilities/moves/MoveCompany.h"
#include "cormisc/windows/WindowTestProgram.h"

#include "cormisc/utilities/moves/TransactionForm.h"
#include "cormisc/utilities/moves/windows/BrowseGLTrans.h"
#include "cormisc/utilities/moves/windows/SelectJobByName.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/JCHEADER.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"

#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QApplication>
#include <QMouseEvent>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace browse_gl_trans_test {

// The order of the bases matters: MoveCompanyRows is built from session(), which belongs to
// WindowTestProgram, and C++ initialises bases in the order they are declared here. Swapping them
// would use the session before it exists.
class ListProgram : public WindowTestProgram, public MoveCompanyRows {
public:
    ListProgram() : WindowTestProgram(data::allTables()), MoveCompanyRows(session())
    {
        // The company tables have to be open before fill() writes the rows. Tables of other stores
        // are not opened here.
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company) {
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        fill(company.context);
        globals().GLO_RECORDCOUNTS = 1;
        // Job ids are three characters long in this company, which is why "2" typed in the form
        // becomes "200".
        globals().JOBIDLEN = 3;
    }
};

// Setting the text from code does not make Qt emit editingFinished, so it is emitted by hand.
// Without it the locator would not move and the form would not fill or look up what was typed.
void enterLineField(fw::WindowBase& window, const char* equate, const char* text)
{
    auto* field = window.control<QLineEdit>(equate);
    field->setText(text);
    emit field->editingFinished();
}

// The two scripts are registered first and run inside the BrowseGLTrans call: the list's script
// presses the change button, the form's script runs and presses OK, then the list's script goes on
// and closes. The checks after the call therefore see the saved line and the totals as closing
// left them.
TEST(BrowseGLTransTest, AJobChangedInTheFormIsSavedAndRebuiltWhenTheListCloses)
{
    ListProgram program;
    {
        data::Table<data::GLTRANS>& lines = program.session().access<data::GLTRANS>();
        program.line(11);
        lines.rec().SubsidiaryQuantity = money("2.1234");
        EXPECT_EQ(lines.update(), 0);
    }
    RecalculationRequests requests;
    requests.RecalcEquipmentNeeded = true; // left from before: the list clears it when it opens
    program.script.on("BrowseGLTrans", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "GLTrans File");
        EXPECT_EQ(window.control<QLabel>("?LOC:RECORDCOUNTDISPLAY")->text(), "22 Records");
        enterLineField(window, "?LookerUpper", "12");
        auto* list = window.control<QTableWidget>("?Browse:1");
        EXPECT_EQ(list->item(list->currentRow(), 0)->text(), "12");
        enterLineField(window, "?LookerUpper", "29");
        EXPECT_EQ(list->item(list->currentRow(), 0)->text(), "31") << "the next higher record";
        keepScreenshot(window.window(), "BrowseGLTrans");
        enterLineField(window, "?LookerUpper", "11");
        window.press("?Change:2");
        // The list shows the new value as soon as the form closes, before the list itself is
        // closed: job 200 and code CONC each padded to ten, then L2.
        EXPECT_EQ(list->item(list->currentRow(), 8)->text().trimmed(), "200       CONC      L2");
        window.press("?Close");
    });
    program.script.on("UpdateGLTransUT", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Changing a GLTrans Record");
        EXPECT_TRUE(window.control<QWidget>("?JobGroup")->isVisible());
        EXPECT_FALSE(window.control<QWidget>("?EquipmentGroup")->isVisible());
        enterLineField(window, "?GLT:JobID", "2");
        EXPECT_EQ(window.control<QLineEdit>("?GLT:JobID")->text(), "200") << "filled to the job id length";
        keepScreenshot(window.window(), "UpdateGLTransUT");
        window.press("?OK");
    });
    BrowseGLTrans(program.session(), program.environment, requests);
    // Reads the line again from the table, so the checks below concern what was stored and not
    // what the form held.
    const data::GLTRANS::Record saved = program.line(11);
    EXPECT_EQ(saved.JobID.clip(), "200");
    // What the form shows and takes back stands as it was.
    EXPECT_EQ(saved.TransDate, makeDate(2, 10, 2027));
    EXPECT_EQ(Decimal(saved.Amount), money("10.00"));
    EXPECT_EQ(Decimal(saved.SubsidiaryQuantity), money("2.1234"));
    EXPECT_EQ(Decimal(saved.FiscalPeriod), Decimal(2));
    EXPECT_EQ(program.line(11).SubsidiaryCode.clip(), "200       CONC      L2");
    EXPECT_TRUE(requests.RecalcJobCostNeeded);
    EXPECT_FALSE(requests.RecalcEquipmentNeeded);
    // The totals are kept before the full rebuild, since that rebuild would correct them. If
    // closing the list had left job 100 or 200 stale, the two sets would differ.
    const MoveRows rebuilt = program.totals();
    program.rebuildEverything();
    EXPECT_TRUE(program.totals() == rebuilt) << "the jobs' totals were rebuilt as the list closed";
}

// A line's amount, side or period changed in the form: closing the list leaves the balances, job
// and equipment totals a fresh rebuild gives, and the line's period label is its period's.
TEST(BrowseGLTransTest, AnAmountSideOrPeriodChangedInTheFormIsRebuiltWhenTheListCloses)
{
    struct Case {
        const char* what;
        const char* record;
        std::function<void(fw::WindowBase&)> change;
        const char* label;
    };
    const std::vector<Case> cases = {
        {"a job line's amount", "11",
         [](fw::WindowBase& window) { window.control<QLineEdit>("?GLT:AMOUNT")->setText("150.00"); }, "P2"},
        {"an equipment line's side", "41",
         [](fw::WindowBase& window) { window.control<QRadioButton>("?GLT:CREDITDEBIT:RADIO2")->click(); }, "P2"},
        {"a job line's side", "21",
         [](fw::WindowBase& window) { window.control<QRadioButton>("?GLT:CREDITDEBIT:RADIO2")->click(); }, "P2"},
        {"a plain line's period", "1",
         [](fw::WindowBase& window) { window.control<QLineEdit>("?GLT:FiscalPeriod")->setText("3"); }, "P3"},
    };
    for (const Case& c : cases) {
        ListProgram program;
        // Kept to prove that the change matters: if no total moved, the comparison with a fresh
        // rebuild would hold even when closing the list rebuilt nothing.
        const MoveRows before = program.totals();
        RecalculationRequests requests;
        program.script.on("BrowseGLTrans", [&](fw::WindowBase& window) {
            enterLineField(window, "?LookerUpper", c.record);
            window.press("?Change:2");
            window.press("?Close");
        });
        program.script.on("UpdateGLTransUT", [&](fw::WindowBase& window) {
            c.change(window);
            window.press("?OK");
        });
        BrowseGLTrans(program.session(), program.environment, requests);
        const data::GLTRANS::Record saved = program.line(std::stoi(c.record));
        // The form is given only the period number, so the label P3 has to be derived from it on
        // saving.
        EXPECT_EQ(saved.FiscalPeriodLabel.clip(), c.label) << c.what;
        const MoveRows rebuilt = program.totals();
        EXPECT_FALSE(rebuilt == before) << c.what << ": the change moves a total";
        program.rebuildEverything();
        EXPECT_TRUE(program.totals() == rebuilt) << c.what << ": the totals were rebuilt as the list closed";
    }
}

TEST(BrowseGLTransTest, OpenedForViewTheListOffersNoChange)
{
    ListProgram program;
    RecalculationRequests requests;
    program.script.on("BrowseGLTrans", [](fw::WindowBase& window) {
        EXPECT_FALSE(window.control<QWidget>("?Change:2")->isVisible());
        window.press("?Close");
    });
    // The request is read from the thread when the list opens, so it has to be set before the
    // call.
    program.session().thread().GLOBALREQUEST = data::ViewRecord;
    EXPECT_EQ(BrowseGLTrans(program.session(), program.environment, requests), data::RequestCompleted);
}

// The form's job entry finds the job a typed text names: the only job whose id begins with it,
// or whose name holds it in any capitals, is taken; several are offered in SELECTJOBBYNAME. A
// fiscal period not on file opens its picker; the calendar button sets the date.
TEST(BrowseGLTransTest, TheFormFindsJobsByIdOrNameAndLooksUpPeriodsAndDates)
{
    ListProgram program;
    // Job 210 shares its first digit with job 200, which makes "2" ambiguous, and it is the only
    // job with "Riverside" or "Gym" in its name.
    program.add<data::JCHEADER>([](data::JCHEADER::Record& row) {
        row.RecordID = 210;
        row.JobID = "210";
        row.JobName = "Riverside Gym";
        row.Active = 1;
    });
    // The form reaches its lookups by procedure name through this registry. The job picker is the
    // real one, while the job search list and the period picker are replaced by small procedures
    // whose answers the test controls.
    fw::ProcedureRegistry registry;
    registerSelectJobByName(registry);
    registry.add("FILLJOBSEARCHQ", "Job Search List", [](data::Session& session, fw::WindowEnvironment&) {
        data::Table<data::JCHEADER>& jobs = session.access<data::JCHEADER>();
        jobs.clear();
        // Reading by the job id key puts 200 ahead of 210 in the queue, the order the offered list
        // is checked for. A failed ASSERT returns from the lambda, which is possible only because
        // the lambda returns nothing.
        ASSERT_EQ(jobs.setFirst(data::JCHEADER::KeyJobID), 0);
        while (jobs.tryNext() == 0) {
            session.globals().JOBSEARCHQ.buffer.jobId = jobs.rec().JobID.str();
            session.globals().JOBSEARCHQ.buffer.jobName = jobs.rec().JobName.str();
            session.globals().JOBSEARCHQ.add();
        }
    });
    std::vector<std::string> pickers;
    // The typed period arrives in the GLFISCAL record and the choice goes back the same way, with
    // the completed response telling the form that a row was picked. So 77 is noted and 2 is
    // returned.
    registry.add("BROWSEGLFISCAL", "Fiscal periods", [&](data::Session& session, fw::WindowEnvironment&) {
        pickers.push_back("BROWSEGLFISCAL " + std::to_string(session.rec<data::GLFISCAL>().FiscalPeriod));
        session.rec<data::GLFISCAL>().FiscalPeriod = 2;
        session.thread().GLOBALRESPONSE = data::RequestCompleted;
    });
    std::vector<std::string> offered;
    // Keeps what was offered and takes the second row, job 210. Taking the first would not show
    // that the user's choice is what counts.
    program.script.on("SELECTJOBBYNAME", [&](fw::WindowBase& window) {
        auto* list = window.control<QListWidget>("?List");
        for (int row = 0; row < list->count(); ++row)
            offered.push_back(list->item(row)->text().toStdString());
        keepScreenshot(window.window(), "SelectJobByName");
        list->setCurrentRow(1);
        window.press("?OK");
    });
    // Queues the answer for the calendar button; the check on remaining dialogs at the end proves
    // it was asked for.
    program.dialogs.date(makeDate(2, 14, 2027));
    program.script.on("UpdateGLTransUT", [&](fw::WindowBase& window) {
        struct JobCase {
            const char* typed;
            const char* taken;
        };
        // "3" begins one id, and "riverside" and "GYM" each occur in one name, so those jobs are
        // taken at once. "2" begins both 200 and 210 and is the one entry that opens the picker.
        // "100" is a complete id and stays as it is.
        for (const JobCase& c : {JobCase{"3", "300"}, JobCase{"riverside", "210"}, JobCase{"GYM", "210"},
                                 JobCase{"2", "210"}, JobCase{"100", "100"}}) {
            enterLineField(window, "?GLT:JobID", c.typed);
            EXPECT_EQ(window.control<QLineEdit>("?GLT:JobID")->text(), c.taken) << c.typed;
        }
        enterLineField(window, "?GLT:FiscalPeriod", "77");
        EXPECT_EQ(window.control<QLineEdit>("?GLT:FiscalPeriod")->text(), "2");
        window.press("?PopCalendar");
        EXPECT_EQ(window.control<QLineEdit>("?GLT:TransDate")->text(), "2/14/27");
        keepScreenshot(window.window(), "UpdateGLTransUT-Lookups");
        // Cancel ends the form without saving, as only the lookups matter here.
        window.press("?Cancel");
    });
    program.line(11);
    program.session().thread().GLOBALREQUEST = data::ChangeRecord;
    RecalculationRequests requests;
    UpdateGLTransUT(program.session(), program.environment, requests, &registry);
    EXPECT_EQ(offered, (std::vector<std::string>{"200 - Job 200", "210 - Riverside Gym"}));
    // A single entry shows that the picker opened once, for 77, and not again for the 2 it
    // returned.
    EXPECT_EQ(pickers, (std::vector<std::string>{"BROWSEGLFISCAL 77"}));
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(program.dialogs.remaining(), 0u);
}

// A press on a column's header sorts the list by it (numbers by value, dates by day), the green
// bar kept on the odd rows; "&Change" opens the row shown, whatever the order.
TEST(BrowseGLTransTest, AHeaderPressSortsTheListAndChangeOpensTheRowShown)
{
    ListProgram program;
    program.globals().GLO_LISTBOXGREENBAR = 0xC08040; // red 0x40, green 0x80, blue 0xC0
    RecalculationRequests requests;
    std::int32_t opened = 0;
    program.script.on("BrowseGLTrans", [&](fw::WindowBase& window) {
        auto* list = window.control<QTableWidget>("?Browse:1");
        const auto column = [&](int at) {
            std::vector<std::string> texts;
            for (int row = 0; row < list->rowCount(); ++row)
                texts.push_back(list->item(row, at)->text().trimmed().toStdString());
            return texts;
        };
        std::vector<std::string> ids = column(0);
        EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end(), [](const std::string& a, const std::string& b) {
            return std::stoi(a) < std::stoi(b);
        })) << "record order first";
        QHeaderView* header = list->horizontalHeader();
        // Aims five pixels inside the left edge of the second column, at half height, clear of the
        // border where a press would resize the column.
        const QPointF at(header->sectionViewportPosition(1) + 5, header->height() / 2.0);
        const QPointF global = header->viewport()->mapToGlobal(at);
        // A header counts a click only when press and release both arrive, and its viewport is the
        // widget that receives mouse events, so both are sent there.
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(header->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(header->viewport(), &release);
        QApplication::processEvents();
        std::vector<std::string> accounts = column(1);
        EXPECT_TRUE(std::is_sorted(accounts.begin(), accounts.end()));
        // The green bar stays on the first, third ... row after the sort.
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(list->item(row, 1)->background().color(),
                      row % 2 == 0 ? QColor(0x40, 0x80, 0xC0) : QBrush().color())
                << row;
        // Without this check the test could pass with no sort at all, if the accounts happened to
        // be in order already.
        EXPECT_NE(column(0), ids) << "the rows moved";
        list->selectRow(0);
        // Remembers the id shown in the top row after the sort. A list that still matched rows to
        // records by their old position would open a different line.
        opened = std::stoi(list->item(0, 0)->text().toStdString());
        window.press("?Change:2");
        window.press("?Close");
    });
    // Starts at a value no line has, so the final comparison fails if the form never opens.
    std::int32_t formRow = -1;
    program.script.on("UpdateGLTransUT", [&](fw::WindowBase& window) {
        // The label has ten characters of other text before the number, which mid(10) skips.
        formRow = window.control<QLabel>("?GLT:RecordID")->text().mid(10).toInt();
        window.press("?Cancel");
    });
    BrowseGLTrans(program.session(), program.environment, requests);
    EXPECT_EQ(formRow, opened);
    EXPECT_EQ(program.script.remaining(), 0u);
}

// Ctrl+apostrophe in an entry puts back what that entry held in the line the form saved last.
TEST(BrowseGLTransTest, TheRecallKeyPutsBackTheLastSavedLinesValue)
{
    ListProgram program;
    RecalculationRequests requests;
    program.script.on("UpdateGLTransUT", [](fw::WindowBase& window) {
        enterLineField(window, "?GLT:CheckNo", "CK-4410");
        window.press("?OK");
    });
    program.line(11);
    program.session().thread().GLOBALREQUEST = data::ChangeRecord;
    UpdateGLTransUT(program.session(), program.environment, requests);
    // Stops here if the save failed, since there would then be nothing to recall.
    ASSERT_EQ(program.line(11).CheckNo.clip(), "CK-4410");
    std::string recalled;
    std::string untouched;
    // Registered only after the first form has finished, so this script serves the second opening.
    program.script.on("UpdateGLTransUT", [&](fw::WindowBase& window) {
        auto* check = window.control<QLineEdit>("?GLT:CheckNo");
        // The key acts on the entry that has the focus, so the focus must be set before it is
        // pressed.
        check->setFocus();
        window.pressKey(Qt::Key_Apostrophe, Qt::ControlModifier);
        recalled = check->text().toStdString();
        untouched = window.control<QLineEdit>("?GLT:JournalID")->text().toStdString();
        window.press("?Cancel");
    });
    program.line(12);
    program.session().thread().GLOBALREQUEST = data::ChangeRecord;
    UpdateGLTransUT(program.session(), program.environment, requests);
    EXPECT_EQ(recalled, "CK-4410");
    EXPECT_EQ(untouched, std::string(program.line(12).JournalID.clip())) << "only the focused entry";
}

} // namespace browse_gl_trans_test
} // namespace corlane::cormisc::testing
