// The job cost rebuild's window: the option boxes, the question, "&Finish" or "&Undo" at the
// end, and the silent call that rebuilds every open job or the jobs it names.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"
#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/utilities/recalculation/RecalcJobCost.h"
#include "cormisc/utilities/recalculation/windows/RecalcJobCostWindow.h"
#include "framework/WindowBase.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Two open jobs, J1 and J2, each with one labour line and a journal line of 60.00; their stored
// cost to date is 5.00.
class JobCostWindowProgram : public WindowTestProgram {
public:
    // Pins the company's date to 15 March 2027 and opens every table of the company store before
    // the two jobs are written, since addJob inserts into those tables without opening them
    // itself.
    JobCostWindowProgram() : WindowTestProgram(data::allTables())
    {
        company.context.setToday(makeDate(3, 15, 2027));
        for (const data::TableDef* table : data::allTables()) {
            if (table->store == data::Store::Company) {
                // An EXPECT lets the loop go on, so each table that fails to open is reported by
                // name.
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        }
        addJob(1, "J1");
        addJob(2, "J2");
    }

    // Writes three records that belong together: the header with the old total, the labour cost
    // line and the journal entry behind it. The one id serves as the header's RecordID, the line's
    // PrimaryRecordID and the entry's RecordID, so each call needs an id not used before.
    void addJob(std::int32_t id, const char* job)
    {
        std::string key(job);
        // The job takes exactly ten characters of the combined key: "J1" gets eight spaces. With
        // "01-100", four spaces and "L" the key comes to 21 characters. A job name longer than ten
        // would be cut here.
        key.resize(10, ' ');
        data::Table<data::JCHEADER>& headers = session().access<data::JCHEADER>();
        // The record is shared by successive calls, so it is cleared before filling; otherwise
        // fields of the job written before would be carried into this one.
        headers.clear();
        headers.rec().RecordID = id;
        headers.rec().JobID = job;
        headers.rec().TotalCostToDate = money("5.00");
        EXPECT_EQ(headers.insert(), 0);
        data::Table<data::JCCOST>& lines = session().access<data::JCCOST>();
        lines.clear();
        lines.rec().PrimaryRecordID = id;
        // This key and the journal entry's SubsidiaryCode below are built from the same text and
        // must stay alike, as must the mask "01-100L" and the entry's CodeTypeGroup.
        lines.rec().RecordID = key + "01-100    L";
        lines.rec().JobID = job;
        lines.rec().CostCode = "01-100";
        lines.rec().CostType = "L";
        lines.rec().EntryMask = "01-100L";
        EXPECT_EQ(lines.insert(), 0);
        data::Table<data::GLTRANS>& entries = session().access<data::GLTRANS>();
        entries.clear();
        entries.rec().RecordID = id;
        entries.rec().SubsidiaryID = "J";
        entries.rec().JobID = job;
        entries.rec().CostCode = "01-100";
        entries.rec().CostType = "L";
        entries.rec().CodeTypeGroup = "01-100L";
        entries.rec().SubsidiaryCode = key + "01-100    L";
        entries.rec().CreditDebit = "D";
        // The journal says 60.00 where the header says 5.00. The gap lets a test tell a rebuilt
        // job from an untouched one by its total alone.
        entries.rec().Amount = money("60.00");
        EXPECT_EQ(entries.insert(), 0);
    }

    // Fetches the header by job and gives its total as text, to compare with literals such as
    // "60.00". A failed fetch is reported but does not stop the call, which then returns whatever
    // the record holds. The shared header record is left on this job.
    std::string costOf(const char* job)
    {
        data::Table<data::JCHEADER>& headers = session().access<data::JCHEADER>();
        headers.clear();
        headers.rec().JobID = job;
        EXPECT_EQ(headers.fetch(data::JCHEADER::KeyJobID), 0);
        return headers.rec().TotalCostToDate.toString();
    }
};

// One run of the window: what the caller puts in REPORTFILTER, how the completion question is
// answered, and the totals both jobs should show afterwards.
struct JobCostWindowCase {
    const char* name;
    const char* reportFilter;
    const char* answer; // at the completion question; none when silent
    // Expected text from costOf after the run: "60.00" when the job was rebuilt, "5.00" when it
    // kept its stored total.
    const char* j1;
    const char* j2;
};

// "Undo" must bring back 5.00 on both jobs. In the last row the job follows "Automatic" directly,
// so J2 is rebuilt to 60.00 while J1 stays at 5.00.
const JobCostWindowCase jobCostWindowCases[] = {
    {"finished", "", "Finish", "60.00", "60.00"},
    {"undone", "", "Undo", "5.00", "5.00"},
    {"called silently", "Automatic", "", "60.00", "60.00"},
    {"called silently for one job", "AutomaticJ2", "", "5.00", "60.00"},
};

TEST(RecalcJobCostWindowTest, TheRunEndsWithFinishOrUndoButNotWhenCalledSilently)
{
    for (const JobCostWindowCase& c : jobCostWindowCases) {
        // A fresh program for each case, because a total rebuilt to 60.00 in one case would hide a
        // failure in the next.
        JobCostWindowProgram program;
        program.globals().REPORTFILTER = c.reportFilter;
        // The empty answer doubles as the mark of a silent case, so a case with a window to
        // operate needs a non-empty answer.
        const bool silent = std::string(c.answer).empty();
        // The handler is called while the window is open, inside the RecalcJobCost call below. In
        // a silent case it presses nothing, so the window has to do its work and close by itself.
        program.script.on("RecalcJobCost", [&](fw::WindowBase& window) {
            EXPECT_EQ(window.window().windowTitle(), "Recalculate Job Cost Totals");
            if (silent)
                return;
            EXPECT_TRUE(window.control<QCheckBox>("?COSTTODATETOTALS")->isChecked());
            EXPECT_FALSE(window.control<QCheckBox>("?QUANTITYTODATETOTALS")->isChecked());
            EXPECT_FALSE(window.control<QCheckBox>("?RECALCCLOSEDJOBS")->isChecked());
            keepScreenshot(window.window(), "RecalcJobCost");
            window.press("?PROCEED");
            // After "Finish" the window is already closing and needs no further press. After
            // "Undo" it has to be closed by hand for the call to return.
            if (!window.closing())
                window.press("?CLOSE"); // undone: the window stayed open
        });
        // Answers are queued before the call because the questions come up during it. A silent
        // case queues none, as no question is due.
        if (!silent)
            program.messages()
                .expect(RecalcJobCostQuestion, "Yes")
                .expect(RecalcJobCostCompleted, c.answer);
        RecalcJobCost(program.session(), program.environment);
        EXPECT_EQ(program.costOf("J1"), c.j1) << c.name;
        EXPECT_EQ(program.costOf("J2"), c.j2) << c.name;
        // Nothing left over means that both questions were really asked.
        EXPECT_EQ(program.messages().remaining(), 0u) << c.name;
    }
}

// With the cost option cleared the run still asks, completes and is accepted with "Finish", yet J1
// keeps its stored 5.00 although the journal holds 60.00.
TEST(RecalcJobCostWindowTest, ATotalLeftUncheckedIsNotRebuilt)
{
    JobCostWindowProgram program;
    program.script.on("RecalcJobCost", [&](fw::WindowBase& window) {
        window.control<QCheckBox>("?COSTTODATETOTALS")->setChecked(false);
        window.press("?PROCEED");
    });
    program.messages().expect(RecalcJobCostQuestion, "Yes").expect(RecalcJobCostCompleted, "Finish");
    RecalcJobCost(program.session(), program.environment);
    EXPECT_EQ(program.costOf("J1"), "5.00");
    EXPECT_EQ(program.messages().remaining(), 0u);
}

// J1 and J2 active, J3 open but not active, J4 closed.
void markJobs(JobCostWindowProgram& program)
{
    // Ids 3 and 4 continue from the 1 and 2 that the constructor used for J1 and J2.
    program.addJob(3, "J3");
    program.addJob(4, "J4");
    data::Table<data::JCHEADER>& headers = program.session().access<data::JCHEADER>();
    // J4 is both active and closed, so a list that hides it must be going by the closed mark and
    // not by the active one. The first element spells out the tuple type so that the others can be
    // plain braces.
    for (const auto& [job, active, closed] : {std::tuple<const char*, int, int>{"J1", 1, 0}, {"J2", 1, 0},
                                              {"J3", 0, 0}, {"J4", 1, 1}}) {
        headers.clear();
        headers.rec().JobID = job;
        // The stored record is loaded before the marks are changed, so the update keeps its total.
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(headers.fetch(data::JCHEADER::KeyJobID), 0);
        headers.rec().Active = static_cast<std::uint8_t>(active);
        headers.rec().Closed = static_cast<std::uint8_t>(closed);
        headers.rec().JobName = std::string("Job ") + job;
        ASSERT_EQ(headers.update(), 0);
    }
}

// Reads the first column from top to bottom, so comparisons check the order of the jobs as well as
// which are there. Each row must have an item in that column, since item() gives null for an empty
// cell.
std::vector<std::string> jobsListed(fw::WindowBase& window, const char* list)
{
    std::vector<std::string> jobs;
    auto* table = window.control<QTableWidget>(list);
    for (int row = 0; row < table->rowCount(); ++row)
        jobs.push_back(table->item(row, 0)->text().toStdString());
    return jobs;
}

// Takes the job lists through their filters and buttons, ends with J2 alone selected, and then
// runs the rebuild to see that J1, also open, is left alone.
TEST(RecalcJobCostWindowTest, OnlyTheJobsMovedToTheSelectedListAreRebuilt)
{
    JobCostWindowProgram program;
    markJobs(program);
    program.script.on("RecalcJobCost", [&](fw::WindowBase& window) {
        // A widget on a tab that is not current counts as not visible, so the tab is brought
        // forward first; otherwise the check on the hidden list would pass for the wrong reason.
        window.control<QTabWidget>("?SHEET1")->setCurrentIndex(1);
        EXPECT_FALSE(window.control("?LIST1")->isVisible()); // all jobs: no lists
        window.press("?RECALCJOBSELECTION:RADIO2");
        EXPECT_TRUE(window.control("?LIST1")->isVisible());
        EXPECT_EQ(jobsListed(window, "?LIST1"), (std::vector<std::string>{"J1", "J2", "J3"}));
        // Inactive jobs are shown at the start, so this press turns them off and J3 drops out.
        window.press("?SHOWINACTIVEJOBS");
        EXPECT_EQ(jobsListed(window, "?LIST1"), (std::vector<std::string>{"J1", "J2"}));
        // Closed jobs are hidden at the start, so this press turns them on. J4 appears because it
        // is active, while J3 stays out.
        window.press("?SHOWCLOSEDJOBS");
        EXPECT_EQ(jobsListed(window, "?LIST1"), (std::vector<std::string>{"J1", "J2", "J4"}));
        auto* available = window.control<QTableWidget>("?LIST1");
        // Row 2 is J4, the third of J1, J2 and J4.
        EXPECT_EQ(available->item(2, 0)->foreground().color(), QColor(255, 0, 0)); // closed
        // The selection does not follow the filters: J3 is taken although hidden, and J4 is left
        // out although shown.
        window.press("?SELECTALL"); // every open job
        EXPECT_EQ(jobsListed(window, "?LIST2"), (std::vector<std::string>{"J1", "J2", "J3"}));
        EXPECT_TRUE(jobsListed(window, "?LIST1").empty());
        window.press("?DESELECTALL");
        EXPECT_EQ(jobsListed(window, "?LIST1"), (std::vector<std::string>{"J1", "J2", "J3"}));
        // "?SELECT" moves the current row, and row 1 is J2.
        available->setCurrentCell(1, 0);
        window.press("?SELECT");
        EXPECT_EQ(jobsListed(window, "?LIST2"), (std::vector<std::string>{"J2"}));
        EXPECT_EQ(jobsListed(window, "?LIST1"), (std::vector<std::string>{"J1", "J3"}));
        keepScreenshot(window.window(), "RecalcJobCost-JobSelection");
        // Empty before the run, so the job found in it afterwards can only have been put there by
        // the run.
        EXPECT_EQ(window.control<QLabel>("?CURRENTCODE")->text(), "");
        window.press("?PROCEED");
        // The status line shows where the run got to: the chosen job.
        EXPECT_NE(window.control<QLabel>("?CURRENTCODE")->text().indexOf("J2"), -1);
    });
    program.messages().expect(RecalcJobCostQuestion, "Yes").expect(RecalcJobCostCompleted, "Finish");
    RecalcJobCost(program.session(), program.environment);
    EXPECT_EQ(program.costOf("J1"), "5.00");
    EXPECT_EQ(program.costOf("J2"), "60.00");
    EXPECT_EQ(program.messages().remaining(), 0u);
}

// An empty selection means no jobs rather than all jobs. The question and the completion message
// still come, and both totals stay at 5.00.
TEST(RecalcJobCostWindowTest, SelectedJobsOnlyWithNoJobChosenRebuildsNone)
{
    JobCostWindowProgram program;
    markJobs(program);
    program.script.on("RecalcJobCost", [&](fw::WindowBase& window) {
        window.press("?RECALCJOBSELECTION:RADIO2");
        window.press("?PROCEED");
    });
    program.messages().expect(RecalcJobCostQuestion, "Yes").expect(RecalcJobCostCompleted, "Finish");
    RecalcJobCost(program.session(), program.environment);
    EXPECT_EQ(program.costOf("J1"), "5.00");
    EXPECT_EQ(program.costOf("J2"), "5.00");
}

// Ticking the rebuild of closed jobs also turns on their display, and "?SELECTALL" then includes
// J4, which it passes over when that option is off.
TEST(RecalcJobCostWindowTest, RebuildingClosedJobsShowsThemToChooseFrom)
{
    JobCostWindowProgram program;
    markJobs(program);
    program.script.on("RecalcJobCost", [&](fw::WindowBase& window) {
        window.press("?RECALCJOBSELECTION:RADIO2");
        window.press("?RECALCCLOSEDJOBS");
        EXPECT_TRUE(window.control<QCheckBox>("?SHOWCLOSEDJOBS")->isChecked());
        EXPECT_EQ(jobsListed(window, "?LIST1"), (std::vector<std::string>{"J1", "J2", "J3", "J4"}));
        window.press("?SELECTALL");
        EXPECT_EQ(jobsListed(window, "?LIST2"), (std::vector<std::string>{"J1", "J2", "J3", "J4"}));
        // The window is closed without proceeding, so no answers are queued for this test.
        window.press("?CLOSE");
    });
    RecalcJobCost(program.session(), program.environment);
}

// The three tabs are stepped through: "<<&Back" is off on the first, "&Next>>" on the last, and
// "&Proceed" shows only on the last tab, the run's progress. A silent call opens on that tab.
TEST(RecalcJobCostWindowTest, BackAndNextStepThroughTheTabsAndProceedShowsOnlyOnTheLast)
{
    // One press and the state expected after it; an empty press checks the window as it opened.
    struct Step {
        const char* press;
        int tab;
        bool back, next, proceed;
    };
    // Walks the tabs 0, 1, 2, 1, 0, so the middle and first tabs are checked on the way back as
    // well.
    const std::vector<Step> steps = {
        {"", 0, false, true, false},     {"?NEXT", 1, true, true, false}, {"?NEXT", 2, true, false, true},
        {"?BACK", 1, true, true, false}, {"?BACK", 0, false, true, false},
    };
    JobCostWindowProgram program;
    program.script.on("RecalcJobCost", [&](fw::WindowBase& window) {
        auto* sheet = window.control<QTabWidget>("?SHEET1");
        ASSERT_EQ(sheet->count(), 3);
        EXPECT_EQ(sheet->tabText(2), " Recalculation Process");
        for (const Step& step : steps) {
            if (*step.press != 0)
                window.press(step.press);
            EXPECT_EQ(sheet->currentIndex(), step.tab) << step.press;
            EXPECT_EQ(window.control("?BACK")->isEnabled(), step.back) << step.press << " " << step.tab;
            EXPECT_EQ(window.control("?NEXT")->isEnabled(), step.next) << step.press << " " << step.tab;
            EXPECT_EQ(window.control("?PROCEED")->isVisible(), step.proceed) << step.press << " " << step.tab;
            if (step.tab == 2 && std::string(step.press) == "?NEXT")
                keepScreenshot(window.window(), "RecalcJobCost-Process");
        }
        window.press("?CLOSE");
    });
    RecalcJobCost(program.session(), program.environment);

    // The silent call gets its own program, whose totals still stand at 5.00, so the 60.00 at the
    // end shows that the run did its work.
    JobCostWindowProgram silent;
    silent.globals().REPORTFILTER = "Automatic";
    // Stays at -1 if the handler is never called, which makes the check below fail instead of
    // passing unnoticed.
    int shownTab = -1;
    silent.script.on("RecalcJobCost", [&](fw::WindowBase& window) {
        shownTab = window.control<QTabWidget>("?SHEET1")->currentIndex();
    });
    RecalcJobCost(silent.session(), silent.environment);
    EXPECT_EQ(shownTab, 2);
    EXPECT_EQ(silent.costOf("J1"), "60.00");
}

} // namespace
} // namespace corlane::cormisc::testing
