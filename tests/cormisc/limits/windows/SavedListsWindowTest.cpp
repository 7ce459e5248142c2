// The saved lists' windows (naming a list, browsing and picking saved lists) and the list copy's
// window, driven on the offscreen platform with the limit list editor stood in for.

#include "cormisc/limits/LimitListTables.h"
#include "cormisc/windows/WindowTestProgram.h"

#include "cormisc/limits/SavedLists.h"
#include "cormisc/limits/windows/BrowseSavedLists.h"
#include "cormisc/limits/windows/DuplicateLimList.h"
#include "cormisc/limits/windows/GetSavedListName.h"
#include "cormisc/limits/windows/LimitWindowProcedures.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"

#include <QAbstractItemModel>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

using Strings = std::vector<std::string>;

// The rows of a list control as its cells joined by "|".
Strings rowsOf(fw::WindowBase& window, const char* equate)
{
    // Reads the model behind the control, so rows scrolled out of view count too. Cells are
    // trimmed and an empty one still keeps its place: a list without a title reads
    // "|Vendors|0|DEM|03/14/26".
    auto* list = window.control<QTableView>(equate);
    Strings rows;
    if (list == nullptr)
        return rows;
    const QAbstractItemModel& model = *list->model();
    for (int row = 0; row < model.rowCount(); ++row) {
        std::string text;
        for (int column = 0; column < model.columnCount(); ++column)
            text += (column == 0 ? "" : "|") + model.data(model.index(row, column)).toString().trimmed().toStdString();
        rows.push_back(text);
    }
    return rows;
}

// Rows count from 0. Making a row current through the view lets the window react as it does to a
// user moving the highlight, such as by refilling a second list.
void selectRow(fw::WindowBase& window, const char* equate, int row)
{
    auto* list = window.control<QTableView>(equate);
    ASSERT_NE(list, nullptr);
    list->setCurrentIndex(list->model()->index(row, 0));
}

// Runs the windows by name through a registry, with scripts queued beforehand. A script works
// inside the window while call() waits, and the test checks the globals once call() has returned.
class SavedListsWindowTest : public ::testing::Test {
protected:
    SavedListsWindowTest()
    {
        // This user and date come back in the expected rows as "DEM" and "03/14/26".
        globals().USERID = "DEM";
        program.company.context.setToday(makeDate(3, 14, 2026));
        registerLimitWindowProcedures(registry);
        // Stands in for the editor under its registered name and notes what it was given: table,
        // request and the title in the buffer, as in "CRHeader ChangeRecord Concrete Suppliers".
        // For a new list the title is blank, so the note ends in a space.
        registry.add(std::string(UpdateLimListName), "Limit List Editor", [this](data::Session& session, fw::WindowEnvironment&) {
            const data::Globals& g = session.globals();
            editorCalls.push_back(g.JOBFIELD.str() + " " + g.MOD_Request.str() + " "
                                  + session.rec<data::CRHEADER>().ReportTitle.str());
            // With no function set, the response stays as it was, which the browse takes as an
            // edit that was not completed.
            if (editor)
                editor(session);
        });
    }

    // Many checks sit inside the scripts, so a window that never opened would skip them without a
    // sound. A leftover script or answer turns that into a failure.
    void TearDown() override
    {
        EXPECT_EQ(program.script.remaining(), 0u) << "scripted window actions left over";
        EXPECT_EQ(program.messages().remaining(), 0u) << "scripted message answers left over";
    }

    data::Session& session() { return program.session(); }
    data::Globals& globals() { return program.globals(); }

    // Returns once the window has closed, so scripts, messages and globals must all be set before
    // it.
    void call(const char* procedure) { ASSERT_TRUE(registry.call(procedure, session(), program.environment)); }

    WindowTestProgram program{limitListCompanyTables()};
    fw::ProcedureRegistry registry;
    std::vector<std::string> editorCalls;
    std::function<void(data::Session&)> editor; // what the stand-in editor does
};

// ---- GetSavedListName -----------------------------------------------------------------------------

TEST_F(SavedListsWindowTest, ANameIsRefusedWhenBlankOrTakenAndHandedBackWhenNew)
{
    addSavedList(session(), "DEM", "Concrete Suppliers", "Vendors", "VendorID", {});
    addSavedList(session(), "ABC", "Site Jobs", "Jobs", "JobID", {});
    // Answers are used in the order they are queued, so they follow the order of the presses
    // below: first the blank name, then the taken one. The number is the button that is pressed.
    program.messages()
        .expect("Please provide a name for this saved list.", 1)
        .expect("A list has already been saved with this name.|Please provide a different name.", 1);
    program.script.on("GetSavedListName", [](fw::WindowBase& window) {
        auto* name = window.control<QLineEdit>("?MOD:Response");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->maxLength(), 40);
        name->setText("   ");
        window.press("?OK");
        // Differs from the stored "Concrete Suppliers" in case and in trailing blanks, and still
        // counts as the same name. The window stays open after a refusal, so the script can go on
        // in it.
        name->setText("concrete SUPPLIERS  ");
        window.press("?OK");
        EXPECT_EQ(name->text().toStdString(), "concrete SUPPLIERS  "); // left as typed
        // Another user's name is free for this one.
        name->setText("Site Jobs");
        keepScreenshot(window.window(), "GetSavedListName");
        window.press("?OK");
    });
    globals().MOD_Request = "SaveRecord";
    // Blanked before the call, so that a name found afterwards can only have come from the window.
    globals().MOD_Response = "";
    call("GetSavedListName");
    EXPECT_EQ(globals().MOD_Response.str(), "Site Jobs");
    EXPECT_EQ(session().thread().GLOBALRESPONSE, data::RequestCompleted);
}

// The text is in the entry when Cancel is pressed, so the blank response shows that typing alone
// hands nothing back.
TEST_F(SavedListsWindowTest, CancellingTheNameHandsBackNone)
{
    program.script.on("GetSavedListName", [](fw::WindowBase& window) {
        window.control<QLineEdit>("?MOD:Response")->setText("Typed but cancelled");
        window.press("?Cancel");
    });
    globals().MOD_Request = "SaveRecord";
    globals().MOD_Response = "";
    call("GetSavedListName");
    EXPECT_EQ(globals().MOD_Response.str(), "");
}

// ---- BrowseSavedLists -----------------------------------------------------------------------------

class BrowseSavedListsTest : public SavedListsWindowTest {
protected:
    // The base constructor has run by now, so the date is set before the lists are stored. The
    // lists hold two, one and no values, which gives each row its own count to check.
    BrowseSavedListsTest()
    {
        vendors = addSavedList(session(), "DEM", "Concrete Suppliers", "Vendors", "VendorID", {{"", 1}, {"", 2}});
        jobs = addSavedList(session(), "ABC", "Site Jobs", "Jobs", "JobID", {{"J100", 0}});
        empty = addSavedList(session(), "DEM", "Big Jobs", "Jobs", "JobID", {});
        // Another report type in the same table, and a report limit's list: neither is shown.
        data::Table<data::CRHEADER>& headers = session().access<data::CRHEADER>();
        headers.clear();
        // The number is taken before the fields are filled. The checks are EXPECTs because
        // GoogleTest's ASSERTs cannot be used in a constructor.
        EXPECT_EQ(headers.tryPrimeAutoInc(), 0);
        headers.rec().ReportType = "Gridmark Report";
        headers.rec().ReportTitle = "Not a list";
        EXPECT_EQ(headers.tryInsert(), 0);
        // Uses the id of the list without values, but under another table. "Big Jobs" must still
        // show 0, so the count has to go by table and id together.
        addListRow(session(), "APLimits", static_cast<std::uint32_t>(empty), "JobID", "J900");
    }

    // Ids given out by the table when the lists are stored; tests compare with these and not with
    // fixed numbers.
    std::int32_t vendors = 0;
    std::int32_t jobs = 0;
    std::int32_t empty = 0;
};

TEST_F(BrowseSavedListsTest, MaintenanceShowsEveryUsersListsWithTheirCounts)
{
    program.script.on("BrowseSavedLists", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Saved Report Limit Lists");
        // The rows are ordered by kind and then by title: both "Jobs" lists come before "Vendors",
        // and "Big Jobs" before "Site Jobs".
        EXPECT_EQ(rowsOf(window, "?Browse:1"), (Strings{"Big Jobs|Jobs|0|DEM|03/14/26", "Site Jobs|Jobs|1|ABC|03/14/26",
                                                        "Concrete Suppliers|Vendors|2|DEM|03/14/26"}));
        EXPECT_FALSE(window.control("?Select")->isVisible());
        EXPECT_TRUE(window.control("?Add")->isEnabled());
        keepScreenshot(window.window(), "BrowseSavedLists");
        // A press on a column header sorts by that column, a second one reverses it; the count
        // is no field of the table and does not sort.
        QHeaderView& header = *window.control<QTableView>("?Browse:1")->horizontalHeader();
        // Sends the header's own click signal, so no mouse position has to be worked out. Columns
        // count from 0.
        const auto pressHeader = [&](int column) { Q_EMIT header.sectionClicked(column); };
        // Column 2 is the count. Its caption stays "Records", without the mark that a sorted
        // column carries.
        pressHeader(2);
        EXPECT_EQ(header.model()->headerData(2, Qt::Horizontal).toString().toStdString(), "Records");
        // The first press sorts by title upwards and the second downwards, which the caption shows
        // as "[-]"; the titles then run from Site to Big.
        pressHeader(0);
        pressHeader(0);
        EXPECT_EQ(header.model()->headerData(0, Qt::Horizontal).toString().toStdString(), "List Title[-]");
        EXPECT_EQ(rowsOf(window, "?Browse:1"), (Strings{"Site Jobs|Jobs|1|ABC|03/14/26", "Concrete Suppliers|Vendors|2|DEM|03/14/26",
                                                        "Big Jobs|Jobs|0|DEM|03/14/26"}));
        window.press("?Close");
    });
    // A blank request opens the browse for maintenance; "SelectRecord" in the tests below opens it
    // for picking.
    globals().MOD_Request = "";
    call("BrowseSavedLists");
    EXPECT_TRUE(editorCalls.empty());
}

// The filter "JobID" leaves the two job lists, whoever saved them: "Site Jobs" belongs to ABC and
// is still offered to DEM.
TEST_F(BrowseSavedListsTest, SelectModeOffersOnlyTheKindAndAnswersTheChosenId)
{
    program.script.on("BrowseSavedLists", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Select a Saved Report List");
        EXPECT_EQ(rowsOf(window, "?Browse:1"), (Strings{"Big Jobs|Jobs|0|DEM|03/14/26", "Site Jobs|Jobs|1|ABC|03/14/26"}));
        EXPECT_TRUE(window.control("?Select")->isVisible());
        for (const char* disabled : {"?Add", "?Change", "?Delete"})
            EXPECT_FALSE(window.control(disabled)->isEnabled()) << disabled;
        keepScreenshot(window.window(), "BrowseSavedLists-select");
        // Row 1 is "Site Jobs", so the answer must be the id kept in jobs, handed back as text.
        selectRow(window, "?Browse:1", 1);
        window.press("?Select");
    });
    globals().MOD_Request = "SelectRecord";
    globals().REPORTFILTER = "JobID";
    globals().MOD_Response = "";
    call("BrowseSavedLists");
    EXPECT_EQ(globals().MOD_Response.str(), std::to_string(jobs));
}

TEST_F(BrowseSavedListsTest, SelectModeForAKindWithoutListsClosesWithNoAnswer)
{
    program.script.on("BrowseSavedLists", [](fw::WindowBase& window) {
        EXPECT_TRUE(rowsOf(window, "?Browse:1").empty());
        // With no row to take, Select gives no answer; Close then ends the window with the
        // response still blank.
        window.press("?Select");
        window.press("?Close");
    });
    globals().MOD_Request = "SelectRecord";
    globals().REPORTFILTER = "EmployeeID";
    globals().MOD_Response = "";
    call("BrowseSavedLists");
    EXPECT_EQ(globals().MOD_Response.str(), "");
}

TEST_F(BrowseSavedListsTest, AnAddedListStaysOnlyWhenTheEditorStoredIt)
{
    int added = 0;
    // Captures the local counter by reference, which holds because the editor runs only within
    // call(), while this test is still active. Call 1 leaves the response alone and call 2 sets
    // it.
    editor = [&](data::Session& s) {
        // The editor stores the second list it is given, and cancels the first.
        if (++added == 2)
            s.globals().MOD_Response = "RequestCompleted";
    };
    program.script.on("BrowseSavedLists", [](fw::WindowBase& window) {
        window.press("?Add");
        // Back to three rows: the list begun for the cancelled edit is gone again.
        EXPECT_EQ(rowsOf(window, "?Browse:1").size(), 3u);
        window.press("?Add");
        EXPECT_EQ(rowsOf(window, "?Browse:1"),
                  (Strings{"Big Jobs|Jobs|0|DEM|03/14/26", "Site Jobs|Jobs|1|ABC|03/14/26",
                           "|Vendors|0|DEM|03/14/26", "Concrete Suppliers|Vendors|2|DEM|03/14/26"}));
        window.press("?Close");
    });
    globals().MOD_Request = "";
    call("BrowseSavedLists");
    EXPECT_EQ(editorCalls, (Strings{"CRHeader InsertRecord ", "CRHeader InsertRecord "}));
    // Both globals are blank again after the browse, so the editor's "RequestCompleted" does not
    // reach the caller as if it were a chosen list.
    EXPECT_EQ(globals().MOD_Request.str(), "");
    EXPECT_EQ(globals().MOD_Response.str(), "");
    data::Table<data::CRHEADER>& headers = session().access<data::CRHEADER>();
    // Counts the whole table, the other report type included: a record left behind by the
    // cancelled add would make it 6.
    EXPECT_EQ(headers.records(), 5); // four before, and the one stored
}

// Row 2 is "Concrete Suppliers". The second entry names it again, so the highlight must stay on
// that row after the first edit returns.
TEST_F(BrowseSavedListsTest, ChangeHandsTheHighlightedListToTheEditor)
{
    program.script.on("BrowseSavedLists", [](fw::WindowBase& window) {
        selectRow(window, "?Browse:1", 2);
        window.press("?Change");
        window.pressKey(Qt::Key_Return); // Enter on a row is Change too
        window.press("?Close");
    });
    globals().MOD_Request = "";
    call("BrowseSavedLists");
    EXPECT_EQ(editorCalls, (Strings{"CRHeader ChangeRecord Concrete Suppliers", "CRHeader ChangeRecord Concrete Suppliers"}));
}

TEST_F(BrowseSavedListsTest, DeleteRemovesTheListWithItsValuesOnYes)
{
    // Button 2 is No and button 1 is Yes. The same row is deleted twice: the first press must
    // leave all three rows, and the second must take one away.
    program.messages()
        .expect("Are you sure you want to delete the highlighted record?", 2)
        .expect("Are you sure you want to delete the highlighted record?", 1);
    program.script.on("BrowseSavedLists", [](fw::WindowBase& window) {
        selectRow(window, "?Browse:1", 2);
        window.press("?Delete");
        EXPECT_EQ(rowsOf(window, "?Browse:1").size(), 3u);
        window.press("?Delete");
        EXPECT_EQ(rowsOf(window, "?Browse:1"), (Strings{"Big Jobs|Jobs|0|DEM|03/14/26", "Site Jobs|Jobs|1|ABC|03/14/26"}));
        window.press("?Close");
    });
    globals().MOD_Request = "";
    call("BrowseSavedLists");
    // Looks past the window into the table: the two values of the deleted list must be gone as
    // well as its header.
    EXPECT_EQ(savedListItemCount(session(), vendors), 0);
    // The report limit's list under the same id is not a saved list's.
    EXPECT_EQ(listRows(session()), (Strings{"CRHeader/" + std::to_string(jobs) + "/JobID/J100/0",
                                            "APLimits/" + std::to_string(empty) + "/JobID/J900/0"}));
}

// ---- DuplicateLimList -----------------------------------------------------------------------------

class DuplicateLimListTest : public SavedListsWindowTest {
protected:
    // Sets up two limits that share the id 3 in different tables, so an id alone does not say
    // which one was picked.
    DuplicateLimListTest()
    {
        const TestLimitsTables& t = limitsTables();
        // The first number in the braces decides what is offered for jobs here: the two limits
        // with 2 appear in the window, and "GL Trial" with 1 does not.
        addLimit(session(), t.jc, 3, "DEM", "JC Summary", "Current jobs", {2, 0, 0});
        addLimit(session(), t.gl, 3, "ABC", "GL Detail", "Jobs 2026", {2, 0});
        addLimit(session(), t.gl, 4, "DEM", "GL Trial", "No job list", {1, 0});
        data::Table<data::JCHEADER>& jobsTable = session().access<data::JCHEADER>();
        EXPECT_EQ(jobsTable.tryOpen(), 0);
        std::int32_t recordId = 0;
        for (const auto& [id, name] : std::vector<std::pair<const char*, const char*>>{{"J100", "Main Street"}, {"J200", "Depot"}}) {
            jobsTable.clear();
            // Record numbers are given by hand, 1 for J100 and 2 for J200; this table is filled
            // without the automatic numbering used for the headers above.
            jobsTable.rec().RecordID = ++recordId;
            jobsTable.rec().JobID = id;
            jobsTable.rec().JobName = name;
            EXPECT_EQ(jobsTable.tryInsert(), 0);
        }
        // J200 goes in ahead of J100 so that the window's own sorting shows. J300 has no job
        // record, and the cost code row is of another kind and must not appear among the jobs.
        addListRow(session(), "JCLimits", 3, "JobID", "J200");
        addListRow(session(), "JCLimits", 3, "JobID", "J100");
        addListRow(session(), "GLLimits", 3, "JobID", "J300");
        addListRow(session(), "GLLimits", 3, "CostCode", "0100");
        globals().REPORTFILTER = "JobID";
        globals().JOBFIELD = "APLimits";
        // No limit here has the id 99, so a window that gave no answer at all would be told apart
        // from one that answered 0.
        globals().DECIMALVARIABLE = Decimal(99);
    }
};

TEST_F(DuplicateLimListTest, ShowsTheEntriesOfTheHighlightedLimitAndAnswersItsIdAndTable)
{
    program.script.on("DuplicateLimList", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), " Duplicate an existing list");
        EXPECT_EQ(window.window().property("icon").toString().toStdString(), "~ap.ico");
        EXPECT_EQ(rowsOf(window, "?ExistingList"), (Strings{"JC Summary|Current jobs|DEM", "GL Detail|Jobs 2026|ABC"}));
        // The first limit is highlighted as the window opens, so its entries are there before any
        // row is chosen.
        EXPECT_EQ(rowsOf(window, "?EntryList"), (Strings{"J100|Main Street", "J200|Depot"}));
        keepScreenshot(window.window(), "DuplicateLimList");
        selectRow(window, "?ExistingList", 1);
        // The highlight moved to the GL limit and the entries followed. J300 is shown with an
        // empty name, as no job record matches it.
        EXPECT_EQ(rowsOf(window, "?EntryList"), (Strings{"J300|"}));
        window.press("?Select");
    });
    call("DuplicateLimList");
    // Both limits have the id 3; the table name in the next check is what tells them apart.
    EXPECT_EQ(globals().DECIMALVARIABLE, Decimal(3));
    EXPECT_EQ(globals().JOBFIELD.str(), "GLLimits");
}

// Cancel replaces the 99 with 0 but leaves the table name as the caller set it, so a caller has to
// look at the number first.
TEST_F(DuplicateLimListTest, CancelAnswersNoLimit)
{
    program.script.on("DuplicateLimList", [](fw::WindowBase& window) { window.press("?Cancel"); });
    call("DuplicateLimList");
    EXPECT_EQ(globals().DECIMALVARIABLE, Decimal(0));
    EXPECT_EQ(globals().JOBFIELD.str(), "APLimits");
}

TEST_F(DuplicateLimListTest, AKindWithoutARuleOffersNothingAndSelectAnswersNoLimit)
{
    // Neither limit is offered for this kind. The icon expected below is "~pr.ico" although the
    // table named is GLLimits.
    globals().REPORTFILTER = "PRDed";
    globals().JOBFIELD = "GLLimits";
    program.script.on("DuplicateLimList", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().property("icon").toString().toStdString(), "~pr.ico");
        EXPECT_TRUE(rowsOf(window, "?ExistingList").empty());
        EXPECT_TRUE(rowsOf(window, "?EntryList").empty());
        // Select with nothing highlighted still closes the window and answers 0, the same as
        // Cancel.
        window.press("?Select");
    });
    call("DuplicateLimList");
    EXPECT_EQ(globals().DECIMALVARIABLE, Decimal(0));
    EXPECT_EQ(globals().JOBFIELD.str(), "GLLimits");
}

// ---- GETCASE by name -------------------------------------------------------------------------------

TEST_F(SavedListsWindowTest, GetCaseAnswersThroughTheRegistryAsWideAsItWasAsked)
{
    const fw::ProcedureEntry* getCase = registry.find("GETCASE");
    ASSERT_NE(getCase, nullptr);
    // The first three characters say what is meant: "CAP" stores that setting for the name after
    // it, and "000" asks for it. The store has to come first, since the second call reads what the
    // first one left.
    std::vector<fw::ProcedureValue> store{fw::ProcedureValue::ofText(String<23>("CAPCON:FirstName"))};
    EXPECT_EQ(getCase->call(session(), program.environment, store).text().str(), "CAPCON:FirstName");
    std::vector<fw::ProcedureValue> ask{fw::ProcedureValue::ofText(String<23>("000CON:FirstName"))};
    const fw::ProcedureValue answer = getCase->call(session(), program.environment, ask);
    // The answer keeps the width of the text that was passed in: 23 characters, so "CAP" is
    // followed by 20 blanks.
    EXPECT_EQ(answer.text().padded(), "CAP" + std::string(20, ' '));
}

} // namespace
} // namespace corlane::cormisc::testing
