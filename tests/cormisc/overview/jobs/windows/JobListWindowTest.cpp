// The job cost overview list on the offscreen platform: the listed jobs on each tab with their
// totals, colours and count, the graph tab, the rights of Change Job, Clear Limits, the limits
// window, the summary selector's first button, the prints' temporary rows and the tag clean-up
// against a station that holds the jobs.

#include "cormisc/overview/accounting/GLDrillDownModule.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/jobs/JobListFilter.h"
#include "cormisc/overview/jobs/windows/JobListWindows.h"
#include "cormisc/overview/jobs/windows/JobOverviewWindows.h"
#include "cormisc/organiser/windows/SendListContents.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/JCMANAGER.h"
#include "cordata/tables/USERFILE.h"
#include "framework/ChartView.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"

#include <QAbstractItemModel>
#include <QIcon>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QDialog>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc {
namespace {

// Drives the job list window through scripts and checks its rows, totals, sorting, limits and
// prints, and what it leaves behind when closed. The fixture stores one user and three jobs, the
// third of them closed, and registers recording procedures for the job overview, the job form and
// two prints. A test prepares globals, messages and scripts first and then calls run(), which
// opens the list; scripts are filed under a window's name, so one for a window opened from the
// list is queued beforehand too. State recorded during the script is compared after run() returns.
Decimal jobListMoney(const char* text)
{
    return *Decimal::parse(text);
}

class JobListWindowTest : public ::testing::Test {
protected:
    JobListWindowTest()
    {
        program.globals().USERID = "DEM";
        program.globals().GLO_RECORDCOUNTS = 1;
        program.globals().UDCOSTTYPEL = "Labor";
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company)
                program.session().manager(*table).open();
        user(1);
        // The two open jobs, 1001 and 1002, supply the totals the tests expect. Job 1002 has
        // Active 0 and is still listed; it is the closed flag of 1003 that keeps a job out by
        // default.
        job("1001", "Harbor View Clinic", 1, 0, "125000", "60000", "58000", "100000", "54000");
        job("1002", "Mill Street Lofts", 0, 0, "80000", "20000", "20000", "70000", "15000");
        job("1003", "Ridge Road Bridge", 0, 1, "50000", "50000", "50000", "45000", "44000");
        registerJobListWindows(registry, drillDown, overview);
        // Notes which job the list left in the JCHEADER buffer. When overviewLeavesAttachments has
        // a value, the flag is changed in that buffer alone and no row is updated, which is the
        // state the list has to pick up on return.
        registry.add(OVViewJCHeaderName, "", [this](data::Session& session, fw::WindowEnvironment&) {
            viewed.push_back(session.rec<data::JCHEADER>().JobID.str());
            if (overviewLeavesAttachments)
                session.rec<data::JCHEADER>().Attachments = *overviewLeavesAttachments;
        });
        // The limit is read while the form would be open, because the list is expected to have set
        // it back to 0 by the time the test can look.
        registry.add("UPDATEJCHEADER", "", [this](data::Session& session, fw::WindowEnvironment&) {
            formLimit = session.globals().GLOBALREPORTLIMIT;
        });
        // The summary and the analysis print are recorded alike, in the order they are called, so
        // the position in printed tells them apart.
        registry.add("PRINTJOBSUMMARYSERVER", "", [this](data::Session& session, fw::WindowEnvironment&) {
            printedRows.push_back(session.globals().REPORTFILTER.str());
            readPrintRow(session);
        });
        registry.add("JCANALYSISSERVER", "", [this](data::Session& session, fw::WindowEnvironment&) {
            printedRows.push_back(session.globals().REPORTFILTER.str());
            readPrintRow(session);
        });
    }

    // Can be called again to change the right in the middle of a test: once the user exists the
    // insert fails and the same values are written with an update. tryInsert() is used because
    // that failure is expected.
    void user(std::uint8_t changeJobs)
    {
        data::Table<data::USERFILE>& users = program.session().access<data::USERFILE>();
        users.clear();
        users.rec().UserID = "DEM";
        users.rec().FullName = "Demo User";
        users.rec().JCAccess = 1;
        users.rec().JCChangeJobs = changeJobs;
        users.rec().JCPrintSummary = 1;
        users.rec().JCPrintAnalysis = 1;
        users.rec().JCPrintBonding = 1;
        if (users.tryInsert() != 0) {
            ASSERT_EQ(users.update(), 0);
        }
    }

    // One contract figure fills both the current and the original contract, and one cost figure
    // fills both the total and the labor cost. That is why the tests see the same amount for total
    // costs and for labor.
    void job(const char* id, const char* name, int active, int closed, const char* contract, const char* billed,
             const char* received, const char* budget, const char* cost)
    {
        data::Table<data::JCHEADER>& jobs = program.session().access<data::JCHEADER>();
        jobs.clear();
        // Counts up from 1 within each test, as the fixture is built anew for each, so the jobs
        // get distinct record numbers.
        jobs.rec().RecordID = ++jobs_;
        jobs.rec().JobID = id;
        jobs.rec().JobName = name;
        jobs.rec().Active = static_cast<std::uint8_t>(active);
        jobs.rec().Closed = static_cast<std::uint8_t>(closed);
        jobs.rec().CurrentContract = jobListMoney(contract);
        jobs.rec().OriginalContract = jobListMoney(contract);
        jobs.rec().Billed = jobListMoney(billed);
        jobs.rec().Received = jobListMoney(received);
        jobs.rec().TotalBudget = jobListMoney(budget);
        jobs.rec().TotalCostToDate = jobListMoney(cost);
        jobs.rec().LaborCostToDate = jobListMoney(cost);
        ASSERT_EQ(jobs.insert(), 0);
    }

    // Has to run while the print is being called, since the row is temporary. REPORTFILTER holds
    // its LimitID as text; text that does not start with a number would make stoul throw. The
    // record is copied into printed and so outlives the row.
    void readPrintRow(data::Session& session)
    {
        data::Table<data::JCLIMITS>& limits = session.access<data::JCLIMITS>();
        limits.clear();
        limits.rec().LimitID = static_cast<std::uint32_t>(std::stoul(session.globals().REPORTFILTER.str()));
        ASSERT_EQ(limits.fetch(data::JCLIMITS::KeyLimitID), 0);
        printed.push_back(limits.rec());
    }

    static std::string text(fw::WindowBase& window, const char* equate)
    {
        return window.control<QLabel>(equate)->text().trimmed().toStdString();
    }
    static std::string cell(fw::WindowBase& window, const char* list, int row, int column)
    {
        auto* view = window.control<QTableView>(list);
        return view->model()->data(view->model()->index(row, column)).toString().trimmed().toStdString();
    }
    static int rows(fw::WindowBase& window, const char* list)
    {
        return window.control<QTableView>(list)->model()->rowCount();
    }

    // Returns after the script has closed the list. A script that was never reached, or a queued
    // message that was not shown, fails here and not in the test's own checks.
    void run()
    {
        OVBrowseJCHeader(program.session(), program.environment, registry, drillDown, overview);
        EXPECT_EQ(program.script.remaining(), 0u);
        EXPECT_EQ(program.messages().remaining(), 0u);
    }

    // Counts the whole JCLIMITS table. After a list has been opened, 1 means the user's own row
    // and nothing left over from a print.
    std::int64_t jobsLimitsRows()
    {
        return program.session().access<data::JCLIMITS>().records();
    }

    testing::WindowTestProgram program{data::allTables()};
    fw::ProcedureRegistry registry;
    GLDrillDownModule drillDown;
    OverviewModule overview;
    std::vector<std::string> viewed;
    std::optional<std::uint8_t> overviewLeavesAttachments; // what the overview leaves in the buffer
    std::vector<std::string> printedRows;
    std::vector<data::JCLIMITS::Record> printed;
    // Stays -1 as long as the job form has not been called, a value that differs from both 7777
    // and the 0 set afterwards.
    std::int32_t formLimit = -1;
    int jobs_ = 0;
};

TEST_F(JobListWindowTest, EachTabListsTheOpenJobsWithTheirTotalsAndTheGraph)
{
    program.script.on(OVBrowseJCHeaderName, [&](fw::WindowBase& window) {
        EXPECT_EQ(rows(window, "?LIST1GENERAL"), 2); // the closed job is not listed by default
        EXPECT_EQ(text(window, "?LOC:RECORDCOUNTDISPLAY"), "2 Records");
        EXPECT_TRUE(window.control("?RECORDSLIMITEDPROMPT")->isHidden());
        EXPECT_EQ(cell(window, "?LIST1GENERAL", 0, 1), "1001");
        // Contracts are 125,000 + 80,000 and costs 54,000 + 15,000; the closed job's 50,000 and
        // 44,000 are not in them.
        EXPECT_EQ(text(window, "?TOTALJOBCONTRACTS"), "205,000.00");
        EXPECT_EQ(text(window, "?TOTALJOBCOSTS"), "69,000.00");
        EXPECT_EQ(text(window, "?TOTALLABOR"), "69,000.00");
        // Contract less money received, not less money billed: 205,000 - (58,000 + 20,000) =
        // 127,000. With the billed amounts it would be 125,000.
        EXPECT_EQ(text(window, "?TOTALREMAINING"), "127,000.00");
        EXPECT_EQ(cell(window, "?LIST4INCOMECOST", 0, 9), "25%"); // Mkp of 125,000 on 100,000
        auto* sheet = window.control<QTabWidget>("?CURRENTTAB");
        const char* names[] = {"General", "CostSummary", "IncomeSummary", "IncomeCostSummary", "BondingSummary",
                               "GraphView"};
        // The names are in the order of the tabs. The loop ends on the graph tab, so the chart
        // below is read with its page in front.
        for (int tab = 0; tab < 6; ++tab) {
            sheet->setCurrentIndex(tab);
            testing::keepScreenshot(window.window(), std::string("OVBrowseJCHeader-") + names[tab]);
        }
        const auto& chart = window.control<fw::ChartView>("?INSIGHT")->chart();
        ASSERT_EQ(chart.series.size(), 3u);
        EXPECT_EQ(chart.series[1].points.size(), 10u); // two jobs and eight filler bars
        EXPECT_EQ(chart.series[1].points[0].name, "1001 - Harbor View Clinic");
        // A filler bar's slot stands unnamed: its run of dashes is no category of the graph.
        for (std::size_t filler = 2; filler < chart.series[1].points.size(); ++filler)
            EXPECT_EQ(chart.series[1].points[filler].name, "") << filler;
        // The row is highlighted on one tab and viewed from another; job 1002 in viewed shows that
        // the lists share their selection.
        sheet->setCurrentIndex(0);
        window.control<QTableView>("?LIST1GENERAL")->selectRow(1);
        sheet->setCurrentIndex(2); // the same row of the Income Summary
        window.press("?VIEW");
        window.press("?CLOSE");
    });
    run();
    EXPECT_EQ(viewed, (std::vector<std::string>{"1002"}));
    EXPECT_EQ(jobsLimitsRows(), 1); // the user's own row, created at the first opening
}

// The one-job overview leaves the job in the buffer as stored; when its attachments flag changed
// there (a file attached while it was open), the row's icon follows on every list, and only it.
TEST_F(JobListWindowTest, ViewJobShowsTheAttachmentsFlagTheOverviewLeftInTheBuffer)
{
    // Set before the window opens; the stored jobs have no such flag, so the first View brings a
    // change and the second does not.
    overviewLeavesAttachments = 1;
    // The cache key belongs to a QIcon and its copies, not to the picture: two icons loaded
    // separately from one image have different keys. The comparisons between rows and lists
    // therefore rely on the model handing out shared icons. A cell without an icon gives key 0.
    const auto icon = [](fw::WindowBase& window, const char* list, int row) {
        auto* view = window.control<QTableView>(list);
        const QModelIndex index = view->model()->index(row, 0);
        // The icon as drawn and the cell's text, whichever of the two shows the flag.
        return std::make_pair(view->model()->data(index, Qt::DecorationRole).value<QIcon>().cacheKey(),
                              view->model()->data(index).toString().toStdString());
    };
    program.script.on(OVBrowseJCHeaderName, [&](fw::WindowBase& window) {
        const auto before = icon(window, "?LIST1GENERAL", 1);
        const auto otherBefore = icon(window, "?LIST1GENERAL", 0);
        window.control<QTableView>("?LIST1GENERAL")->selectRow(1);
        window.press("?VIEW");
        EXPECT_NE(icon(window, "?LIST1GENERAL", 1), before);
        EXPECT_EQ(icon(window, "?LIST1GENERAL", 0), otherBefore);
        EXPECT_EQ(icon(window, "?LIST3INCOME", 1), icon(window, "?LIST1GENERAL", 1));
        EXPECT_EQ(window.control<QTableView>("?LIST1GENERAL")->currentIndex().row(), 1);
        window.press("?VIEW"); // the flag unchanged this time: nothing to show
        EXPECT_EQ(icon(window, "?LIST1GENERAL", 0), otherBefore);
        window.press("?CLOSE");
    });
    run();
    EXPECT_EQ(viewed, (std::vector<std::string>{"1002", "1002"}));
}

TEST_F(JobListWindowTest, ChangeJobWithoutTheRightIsRefusedAndWithItOpensTheJobForm)
{
    user(0);
    program.messages().expect("User Demo User does not have sufficient access|to change job information.", 1);
    program.script.on(OVBrowseJCHeaderName, [&](fw::WindowBase& window) {
        EXPECT_FALSE(window.control("?CHANGEJOB")->isEnabled());
        // The disabled state is checked above; enabling the button by hand gets the press through,
        // so the refusal has to come from the right itself.
        window.control("?CHANGEJOB")->setEnabled(true); // as a stale button would be
        window.press("?CHANGEJOB");
        window.press("?CLOSE");
    });
    run();
    // The form was not called, so the value from the fixture is still there.
    EXPECT_EQ(formLimit, -1);
    EXPECT_EQ(program.messages().shown().front().caption, "Insufficient Access Level");

    // The list is opened a second time with the right restored. No message is queued for this
    // round, and the form is expected to be called.
    user(1);
    program.script.on(OVBrowseJCHeaderName, [&](fw::WindowBase& window) {
        window.press("?CHANGEJOB");
        window.press("?CLOSE");
    });
    run();
    // 7777 is what the form saw during the call; the next line checks that the global does not
    // keep it once the list has closed.
    EXPECT_EQ(formLimit, 7777);
    EXPECT_EQ(program.globals().GLOBALREPORTLIMIT, 0);
}

TEST_F(JobListWindowTest, TheLimitsWindowShowsClosedJobsAndClearLimitsGoesBack)
{
    // Queued before the list's script but run inside it, when the limits button is pressed. The
    // same holds for the other tests that script two windows.
    program.script.on(LimitJobOverviewName, [&](fw::WindowBase& window) {
        // Ticks the box that lets closed jobs in: the list then counts three rows where it had
        // two.
        window.control<QCheckBox>("?JCL:TYPEB")->setChecked(true);
        testing::keepScreenshot(window.window(), "LimitJobOverview");
        window.press("?CLOSE");
    });
    program.messages().expect("This will remove any limits", "Yes");
    program.script.on(OVBrowseJCHeaderName, [&](fw::WindowBase& window) {
        window.press("?JOBLIMITBUTTON");
        EXPECT_EQ(rows(window, "?LIST1GENERAL"), 3);
        EXPECT_FALSE(window.control("?RECORDSLIMITEDPROMPT")->isHidden());
        window.press("?CLEARLIMITSBUTTON");
        EXPECT_EQ(rows(window, "?LIST1GENERAL"), 2);
        EXPECT_TRUE(window.control("?RECORDSLIMITEDPROMPT")->isHidden());
        window.press("?CLOSE");
    });
    run();
}

TEST_F(JobListWindowTest, ThePrintsHandTheirReportARowOfTheUsersLimitsAndLeaveNone)
{
    program.script.on(OVSummarySelectorName, [&](fw::WindowBase& window) {
        EXPECT_FALSE(window.control("?LIMITBUTTON")->isHidden()); // not in project-manager mode
        // The focus depends on the tab in front when the selector opens, which the list's script
        // sets to index 1 before pressing the print button.
        EXPECT_TRUE(window.control("?BUTTON1")->hasFocus());      // the Cost Summary tab
        testing::keepScreenshot(window.window(), "OVSummarySelector");
        window.press("?BUTTON6");
    });
    program.messages().expect("Complete Job|Cost Analysis Report", "Print Now");
    program.script.on(OVBrowseJCHeaderName, [&](fw::WindowBase& window) {
        window.control<QTabWidget>("?CURRENTTAB")->setCurrentIndex(1);
        window.press("?PRINTSUMMARYBUTTON");
        window.press("?PRINTANALYSISBUTTON");
        window.press("?CLOSE");
    });
    run();
    // Guards the element access below; index 0 is the summary and index 1 the analysis, in the
    // order of the presses.
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0].Report.str(), "Summary Report");
    EXPECT_EQ(printed[0].Option386.str(), "G");
    EXPECT_EQ(printed[0].MANAGER.str(), "All");
    // The two prints fill their rows differently: the summary leaves this type off, while the
    // analysis has it on further down.
    EXPECT_EQ(printed[0].TYPEL, 0);
    EXPECT_EQ(printed[1].Report.str(), "Analysis Report");
    EXPECT_EQ(printed[1].SUPERVISOR.str(), "All");
    EXPECT_EQ(printed[1].TYPEL, 1);
    EXPECT_EQ(printed[1].Option388.str(), "D");
    EXPECT_EQ(jobsLimitsRows(), 1); // only the user's own row is left
    EXPECT_EQ(program.globals().GLO_PRINTPREVIEW, 1);
}

TEST_F(JobListWindowTest, ATagCleanUpAgainstAStationHoldingTheJobsSaysSoAndChangesNoRow)
{
    data::Table<data::JCMANAGER>& managers = program.session().access<data::JCMANAGER>();
    // The order matters: clear the buffer, let primeAutoInc() prepare the new row, then fill the
    // fields. Clearing after priming would throw the prepared values away.
    managers.clear();
    ASSERT_EQ(managers.primeAutoInc(), 0);
    managers.rec().JobID = "1001";
    managers.rec().EmployeeID = 42;
    managers.rec().Role = "Project Manager";
    ASSERT_EQ(managers.insert(), 0);
    data::Table<data::JCHEADER>& jobs = program.session().access<data::JCHEADER>();
    jobs.clear();
    jobs.rec().JobID = "1001";
    ASSERT_EQ(jobs.fetch(data::JCHEADER::KeyJobID), 0);
    // The tag ends in the employee number filled to seven digits, 42 as 0000042, and so matches
    // both the JCMANAGER row above and the selected manager below.
    jobs.rec().ManagerTags = "P0000042";
    ASSERT_EQ(jobs.update(), 0);
    program.globals().ManagerMode = 1;
    program.globals().SelectedManagerID = 42;
    program.globals().SelectedManagerName = "Ward Ellison";
    // Declared outside the script so that the second session, and with it the hold on the jobs,
    // lasts until the list has finished closing. A session local to the lambda would be destroyed
    // when the lambda ends.
    std::unique_ptr<data::Session> other;
    program.messages().expect("Another station is using it; no job was changed.", 1);
    program.script.on(OVBrowseJCHeaderName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), " Job Cost Overview (Ward Ellison)");
        EXPECT_EQ(rows(window, "?LIST1GENERAL"), 1);
        EXPECT_EQ(drillDown.JobsFilteredByManager, 1);
        // Taken only after the list has opened and filtered its jobs, just before Close, so it is
        // the clean-up at closing that meets the held table.
        other = program.company.newSession();
        ASSERT_EQ(other->logout(0, {&data::JCHEADER::def()}), 0);
        window.press("?CLOSE");
    });
    run();
    // Ends the other session's hold before the job is read again here.
    other->rollback();
    EXPECT_EQ(drillDown.JobsFilteredByManager, 0);
    // Reads the job afresh, so the check is on the stored row and not on what the buffer still
    // held from the update above.
    jobs.clear();
    jobs.rec().JobID = "1001";
    ASSERT_EQ(jobs.fetch(data::JCHEADER::KeyJobID), 0);
    EXPECT_EQ(jobs.rec().ManagerTags.str(), "P0000042");
}

} // namespace
} // namespace corlane::cormisc

namespace corlane::cormisc {
namespace {

TEST_F(JobListWindowTest, ATypedJobNameInTheLimitsIsFoundAndAShortIdIsFilledWithZeros)
{
    // The length a typed ID is filled up to; it is what turns "9" into the four characters "9000"
    // below.
    program.globals().JOBIDLEN = 4;
    registry.add("FILLJOBSEARCHQ", "", [](data::Session& session, fw::WindowEnvironment&) {
        auto& queue = session.globals().JOBSEARCHQ;
        // Job 1003 is left out of the search queue, but it is still in the table and falls within
        // the range chosen below.
        for (const auto& [id, name] : {std::pair{"1001", "Harbor View Clinic"}, std::pair{"1002", "Mill Street Lofts"}}) {
            queue.buffer.jobId = id;
            queue.buffer.jobName = name;
            queue.add();
        }
    });
    program.script.on(LimitJobOverviewName, [&](fw::WindowBase& window) {
        window.control<QRadioButton>("?JCL:SELECTEDJOBS:1")->setChecked(true);
        window.press("?JCL:SELECTEDJOBS:1");
        // setText() does not count as a user's edit in Qt, so the press that follows is what makes
        // the window look the entry up. "mill" is in lower case and is just the start of the name,
        // yet it finds 1002.
        window.control<QLineEdit>("?JCL:JOBFROM")->setText(QStringLiteral("mill"));
        window.press("?JCL:JOBFROM");
        EXPECT_EQ(window.control<QLineEdit>("?JCL:JOBFROM")->text().toStdString(), "1002");
        EXPECT_EQ(text(window, "?JOBFROMDESC"), "Mill Street Lofts");
        window.control<QLineEdit>("?JCL:JOBTO")->setText(QStringLiteral("9"));
        window.press("?JCL:JOBTO"); // no job: the typed id, filled with zeros
        EXPECT_EQ(window.control<QLineEdit>("?JCL:JOBTO")->text().toStdString(), "9000");
        window.press("?CLOSE");
    });
    program.script.on(OVBrowseJCHeaderName, [&](fw::WindowBase& window) {
        window.press("?JOBLIMITBUTTON");
        EXPECT_EQ(rows(window, "?LIST1GENERAL"), 1); // 1002 to 9000, the closed job left out
        window.press("?CLOSE");
    });
    run();
}

} // namespace
} // namespace corlane::cormisc

#include "cordata/tables/GLDEP.h"
#include "cordata/tables/SYSTEMS.h"

namespace corlane::cormisc {
namespace {

TEST_F(JobListWindowTest, ADepartmentThatIsNotTheCompanysIsChosenInThePicker)
{
    // The company row has to exist before the limits window opens, because the department box is
    // enabled by UseDepartments.
    data::Table<data::SYSTEMS>& systems = program.session().access<data::SYSTEMS>();
    systems.clear();
    systems.rec().CompanyName = "Darnmoor Builders";
    systems.rec().UseDepartments = 1;
    ASSERT_EQ(systems.insert(), 0);
    data::Table<data::GLDEP>& departments = program.session().access<data::GLDEP>();
    departments.clear();
    departments.rec().DepartmentID = "2";
    departments.rec().Description = "Residential";
    ASSERT_EQ(departments.insert(), 0);
    // Plays the user's choice in the picker: the chosen department is left in the GLDEP buffer and
    // the response says that a choice was made. The window reads the result from there and
    // replaces the typed 7 with 2.
    registry.add("BROWSEGLDEP", "", [](data::Session& session, fw::WindowEnvironment&) {
        data::Table<data::GLDEP>& picked = session.access<data::GLDEP>();
        picked.clear();
        picked.rec().DepartmentID = "2";
        EXPECT_EQ(picked.fetch(data::GLDEP::KeyDepartmentID), 0);
        session.thread().GLOBALRESPONSE = data::RequestCompleted;
    });
    program.script.on(LimitJobOverviewName, [&](fw::WindowBase& window) {
        EXPECT_TRUE(window.control("?JCL:SELECTEDREF")->isEnabled()); // the company uses departments
        window.press("?JCL:SELECTEDREF"); // checked
        window.control<QLineEdit>("?JCL:REFFROM")->setText(QStringLiteral("7"));
        window.press("?JCL:REFFROM");
        EXPECT_EQ(window.control<QLineEdit>("?JCL:REFFROM")->text().toStdString(), "2");
        EXPECT_EQ(text(window, "?DEPARTMENTDESC"), "Residential");
        window.press("?CLOSE");
    });
    program.script.on(OVBrowseJCHeaderName, [&](fw::WindowBase& window) {
        window.press("?JOBLIMITBUTTON");
        EXPECT_EQ(rows(window, "?LIST1GENERAL"), 0); // no job of department 2
        window.press("?CLOSE");
    });
    run();
    // Loads the user's limits row from the table after both windows have closed, which proves the
    // choice was saved. The department is text in GLDEP but a number in REFFROM, hence 2u.
    ASSERT_EQ(readJobOverviewLimits(program.session()), 0);
    EXPECT_EQ(program.session().rec<data::JCLIMITS>().SELECTEDREF, 1);
    EXPECT_EQ(program.session().rec<data::JCLIMITS>().REFFROM, 2u);
}

} // namespace
} // namespace corlane::cormisc

#include <QPushButton>

namespace corlane::cormisc {
namespace {

TEST_F(JobListWindowTest, PrintDirectlyToThePrinterPrintsOnceWithoutPreviewAndThenPreviewsAgain)
{
    // The registered lambda refers to this local vector, so the procedure may be called only while
    // this test body runs; run() is the one place that does.
    std::vector<int> previews;
    registry.add("PRINTJCBONDING", "", [&](data::Session& session, fw::WindowEnvironment&) {
        previews.push_back(session.globals().GLO_PRINTPREVIEW);
    });
    // The answer waits in the queue until the button's context menu asks for it, so it is given
    // before the list opens.
    program.menu.answer(2); // "Print Report Directly to Default Printer"
    program.messages().expect("Please indicate whether you wish to print a Bonding", "Print Now");
    program.script.on(OVBrowseJCHeaderName, [&](fw::WindowBase& window) {
        // Emits the signal a right click would cause; the position is merely a point inside the
        // button.
        emit window.control<QPushButton>("?PRINTBONDINGBUTTON")->customContextMenuRequested(QPoint(2, 2));
        window.press("?CLOSE");
    });
    run();
    // One element means one print, and its value 0 is the preview setting during that print. The
    // next line checks that the setting is back at 1 afterwards.
    EXPECT_EQ(previews, std::vector<int>{0});
    EXPECT_EQ(program.globals().GLO_PRINTPREVIEW, 1);
    EXPECT_EQ(jobsLimitsRows(), 1);
}

} // namespace
} // namespace corlane::cormisc

#include <QHeaderView>

namespace corlane::cormisc {
namespace {

TEST_F(JobListWindowTest, TheJobIdHeaderSortsDescendingThenAscendingOnEveryList)
{
    program.script.on(OVBrowseJCHeaderName, [&](fw::WindowBase& window) {
        auto* general = window.control<QTableView>("?LIST1GENERAL");
        general->selectRow(1); // 1002
        // The list starts in ascending order of job ID, so the first click on that header reverses
        // it and 1002 moves from row 1 to row 0. Emitting the signal stands for the click.
        emit general->horizontalHeader()->sectionClicked(1);
        EXPECT_EQ(cell(window, "?LIST1GENERAL", 0, 1), "1002");
        EXPECT_EQ(cell(window, "?LIST3INCOME", 0, 1), "1002");
        EXPECT_EQ(general->model()->headerData(1, Qt::Horizontal).toString().toStdString(), "Job ID [-]");
        EXPECT_EQ(window.control<QTableView>("?LIST5BONDING")->model()->headerData(1, Qt::Horizontal).toString().toStdString(),
                  "Job ID [-]");
        // The view is asked for without a new selection; had the highlight stayed on row 1 it
        // would now open 1001.
        window.press("?VIEW"); // the highlighted job stayed highlighted
        // A different column starts in ascending order, and the mark leaves the column that had
        // it, so one header at a time shows the sort.
        emit general->horizontalHeader()->sectionClicked(2);
        EXPECT_EQ(general->model()->headerData(2, Qt::Horizontal).toString().toStdString(), "Job Name [+]");
        EXPECT_EQ(general->model()->headerData(1, Qt::Horizontal).toString().toStdString(), "Job ID");
        EXPECT_TRUE(window.control<QRadioButton>("?CODEQSORT:JOBNAME")->isChecked());
        window.press("?CLOSE");
    });
    run();
    EXPECT_EQ(viewed, (std::vector<std::string>{"1002"}));
}

TEST_F(JobListWindowTest, TheBondingHeadersStandOnTwoLinesAndGoOutOnOne)
{
    program.script.on(OVBrowseJCHeaderName, [&](fw::WindowBase& window) {
        const QAbstractItemModel& bonding = *window.control<QTableView>("?LIST5BONDING")->model();
        auto shown = [&](int column) { return bonding.headerData(column, Qt::Horizontal).toString().toStdString(); };
        EXPECT_EQ(shown(3), "Contract\nAmount");
        EXPECT_EQ(shown(4), "\nCost To Date"); // no upper line
        EXPECT_EQ(shown(23), "Percent\nGross Margin");
        // The line break is a matter of display: for sending, the two parts are joined by a blank,
        // and a header whose upper line is empty gets no leading blank.
        const kits::SendToList sent = listContents(bonding, {3, 4, 23}, "Job Overview Bonding Summary");
        EXPECT_EQ(sent.headers, (std::vector<std::string>{"Contract Amount", "Cost To Date", "Percent Gross Margin"}));
        window.press("?CLOSE");
    });
    run();
}

// The bonding list's first three columns stay in place while its figures scroll: the view laid
// over them shows only those, and its header clicks and double clicks act on the list.
TEST_F(JobListWindowTest, TheBondingListKeepsItsJobColumnsInPlaceWhileItsFiguresScroll)
{
    program.script.on(OVBrowseJCHeaderName, [&](fw::WindowBase& window) {
        window.control<QTabWidget>("?CURRENTTAB")->setCurrentIndex(4);
        // Lets the pending layout run first; the widths and positions read below are not settled
        // before that.
        QApplication::processEvents();
        auto* bonding = window.control<QTableView>("?LIST5BONDING");
        // The fixed columns are a second table view, a child of the list itself, so it is found
        // without a name of its own.
        auto* frozen = bonding->findChild<QTableView*>();
        ASSERT_NE(frozen, nullptr);
        for (int column = 0; column < bonding->model()->columnCount(); ++column)
            EXPECT_EQ(frozen->isColumnHidden(column), column >= 3) << column;
        const int left = frozen->geometry().left();
        EXPECT_EQ(frozen->width(), bonding->columnWidth(0) + bonding->columnWidth(1) + bonding->columnWidth(2));
        bonding->horizontalScrollBar()->setValue(bonding->horizontalScrollBar()->maximum());
        QApplication::processEvents();
        // Makes sure the list really scrolled. If the columns fitted the window, the unchanged
        // left edge below would prove nothing.
        EXPECT_GT(bonding->horizontalScrollBar()->value(), 0);
        EXPECT_EQ(frozen->geometry().left(), left);
        testing::keepScreenshot(window.window(), "OVBrowseJCHeader-BondingScrolled");
        emit frozen->horizontalHeader()->sectionClicked(1); // Job ID [+] -> descending
        EXPECT_EQ(cell(window, "?LIST5BONDING", 0, 1), "1002");
        // After the descending sort row 0 is job 1002, and that is the job the activation has to
        // open.
        frozen->selectRow(0); // the rows share one selection
        emit frozen->activated(frozen->model()->index(0, 2)); // a double click on its row
        window.press("?CLOSE");
    });
    run();
    EXPECT_EQ(viewed, (std::vector<std::string>{"1002"}));
}

// Widening the window widens every column but the icon of the four summary lists by the share
// the General Information list grew; the training button plays the job list's own video.
TEST_F(JobListWindowTest, TheSummaryColumnsKeepTheirShareOfAWiderWindowAndTrainingPlaysItsVideo)
{
    program.globals().TRAININGQUEUE.buffer = {};
    program.globals().TRAININGQUEUE.buffer.videoName = "JOv"; // no other video: another name is not found
    program.globals().TRAININGQUEUE.add();
    program.script.on(OVBrowseJCHeaderName, [&](fw::WindowBase& window) {
        auto* general = window.control<QTableView>("?LIST1GENERAL");
        auto* cost = window.control<QTableView>("?LIST2COST");
        // The sizes are taken once the first layout is done, as the growth is measured against
        // them.
        QApplication::processEvents();
        const int before = general->width();
        const int icon = general->horizontalHeader()->sectionSize(0);
        const int contract = general->horizontalHeader()->sectionSize(3);
        const int labor = cost->horizontalHeader()->sectionSize(3);
        window.window().resize(window.window().width() + 400, window.window().height());
        QApplication::processEvents();
        const int after = general->width();
        ASSERT_GT(after, before);
        // The factor for the other columns too: if the list grew from 800 to 1,200 pixels, the
        // share would be 1.5 and a column of 100 would be expected at 150. Two pixels of tolerance
        // allow for rounding to whole pixels; the icon column must match exactly.
        const double share = static_cast<double>(after) / before;
        EXPECT_EQ(general->horizontalHeader()->sectionSize(0), icon);
        EXPECT_NEAR(general->horizontalHeader()->sectionSize(3), contract * share, 2.0);
        EXPECT_NEAR(cost->horizontalHeader()->sectionSize(3), labor * share, 2.0);
        window.press("?TRAINING");
        EXPECT_EQ(program.desktop.opened.size(), 1u);
        window.press("?CLOSE");
    });
    run();
}

} // namespace
} // namespace corlane::cormisc
