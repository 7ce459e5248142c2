// The sign-in of a superintendent and of a project manager: the password check (hashes, a clear
// value hashed at its first match, an empty one never matching), the wrong password's message,
// the linked user who goes straight to the list, and the superintendent's own jobs.

#include "cormisc/overview/accounting/GLDrillDownModule.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/jobs/ManagerSignIn.h"
#include "cormisc/overview/jobs/windows/JobListWindows.h"
#include "cormisc/overview/jobs/windows/JobOverviewWindows.h"
#include "cormisc/posting/engine/PasswordHash.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCMANAGER.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/USERFILE.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

// Fixture for the sign-in tests: a company with one superintendent whose password is hashed, one
// project manager whose password is clear text, one superintendent without a password, and three
// assigned jobs. A test scripts what happens in each window, then calls SuperName or ManagerName,
// which run those windows; what they leave behind is read from the globals and from drillDown.
class ManagerSignInTest : public ::testing::Test {
protected:
    // Opens the tables before any row goes in, then writes employees, jobs and assignments. The
    // ASSERT_ macros return from the function they stand in, which a constructor does not allow,
    // so every insert sits in a void helper. A failed insert ends only its helper, and the
    // constructor goes on.
    ManagerSignInTest()
    {
        program.globals().USERID = "DEM";
        program.globals().GLO_RECORDCOUNTS = 1;
        program.globals().GLO_SUPERINTENDENTTITLE = "Superintendent";
        program.globals().GLO_PROJECTMANAGERTITLE = "Project Manager";
        // Only tables of the Company store are opened here; the others in allTables() are passed
        // over.
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company)
                program.session().manager(*table).open();
        // Hashed as case-insensitive, which is why both "ROCK" and "rock" match in the password
        // cases.
        employee(8, "Dale Whitcomb", 1, 0, hashPassword("ROCK", PasswordCase::Insensitive));
        employee(9, "Ana Ruiz", 0, 1, "Mesa"); // a clear value from an older set-up
        employee(10, "Lee Park", 1, 0, "");     // no password
        job("1001", 1);
        job("1002", 0); // inactive, still assigned
        job("1003", 1); // another superintendent's
        assign("1001", 8, "Superintendent");
        assign("1002", 8, "Superintendent");
        assign("1003", 9, "Project Manager");
        // Both modules belong to the fixture, so a test can read in drillDown what the list
        // windows set there.
        registerJobListWindows(registry, drillDown, overview);
        // An entry that does nothing, so the job viewer's name is present in the registry without
        // its real window.
        registry.add(OVViewJCHeaderName, "", [](data::Session&, fw::WindowEnvironment&) {});
    }

    // Writes one employee through the session's shared record buffer. The buffer is cleared first,
    // so no field of the employee before it carries over. The password is stored exactly as given:
    // a hash, a clear value or an empty text.
    void employee(std::uint32_t id, const char* name, int super, int manager, const std::string& password)
    {
        data::Table<data::PREMP>& employees = program.session().access<data::PREMP>();
        employees.clear();
        employees.rec().EmployeeID = id;
        employees.rec().FullName = name;
        employees.rec().LastName = name;
        employees.rec().Status = 1;
        employees.rec().Superintendent = static_cast<std::uint8_t>(super);
        employees.rec().ProjectManager = static_cast<std::uint8_t>(manager);
        employees.rec().Password = password;
        ASSERT_EQ(employees.insert(), 0);
    }
    // Every job gets the same cost of 1,200.50, so a total shows how many jobs were summed: two
    // jobs give 2,401.00.
    void job(const char* id, int active)
    {
        data::Table<data::JCHEADER>& jobs = program.session().access<data::JCHEADER>();
        jobs.clear();
        // Counts up before use, so jobs 1001, 1002 and 1003 get the RecordIDs 1, 2 and 3.
        jobs.rec().RecordID = ++jobs_;
        jobs.rec().JobID = id;
        jobs.rec().JobName = std::string("Job ") + id;
        jobs.rec().Active = static_cast<std::uint8_t>(active);
        jobs.rec().LaborCostToDate = *Decimal::parse("1200.50");
        jobs.rec().TotalCostToDate = *Decimal::parse("1200.50");
        ASSERT_EQ(jobs.insert(), 0);
    }
    // Ties an employee to a job in a given role. The key comes from primeAutoInc, called after the
    // clear, which would wipe it, and before the insert.
    void assign(const char* jobId, std::uint32_t employeeId, const char* role)
    {
        data::Table<data::JCMANAGER>& rows = program.session().access<data::JCMANAGER>();
        rows.clear();
        ASSERT_EQ(rows.primeAutoInc(), 0);
        rows.rec().JobID = jobId;
        rows.rec().EmployeeID = employeeId;
        rows.rec().Role = role;
        ASSERT_EQ(rows.insert(), 0);
    }
    // Gives the signed-on user a USERFILE row naming an employee. The UserID must equal the USERID
    // set in the constructor, "DEM". Without this call no such row exists, and the sign-in window
    // asks for name and password.
    void link(std::int32_t employeeId)
    {
        data::Table<data::USERFILE>& users = program.session().access<data::USERFILE>();
        users.clear();
        users.rec().UserID = "DEM";
        users.rec().EmployeeID = employeeId;
        ASSERT_EQ(users.insert(), 0);
    }
    // Reads the password back from the table, not from a buffer left by an earlier call: the
    // buffer is cleared, the key set and the row fetched. EXPECT_EQ is used because ASSERT_EQ
    // cannot leave a function that returns a value.
    std::string storedPassword(std::uint32_t id)
    {
        data::Table<data::PREMP>& employees = program.session().access<data::PREMP>();
        employees.clear();
        employees.rec().EmployeeID = id;
        EXPECT_EQ(employees.fetch(data::PREMP::KeyEmployeeID), 0);
        return employees.rec().Password.str();
    }
    // The job numbers in the order the list shows them, taken from column 1 of its model and
    // trimmed of padding. The equate must name a table view in the window.
    static std::vector<std::string> jobIds(fw::WindowBase& window, const char* list)
    {
        auto* view = window.control<QTableView>(list);
        std::vector<std::string> ids;
        for (int row = 0; row < view->model()->rowCount(); ++row)
            ids.push_back(view->model()->data(view->model()->index(row, 1)).toString().trimmed().toStdString());
        return ids;
    }

    // Declared first and so destroyed last, after the registry and the modules.
    testing::WindowTestProgram program{data::allTables()};
    fw::ProcedureRegistry registry;
    GLDrillDownModule drillDown;
    OverviewModule overview;
    // The last RecordID given out by job().
    int jobs_ = 0;
};

// One password attempt: the employee, the text typed and whether it should match. The name only
// labels a failure.
struct PasswordCaseRow {
    const char* name;
    std::int32_t employee;
    const char* typed;
    bool matches;
};

TEST_F(ManagerSignInTest, PasswordsCompareUpperCasedAndAnEmptyOneNeverMatches)
{
    // The order matters for employee 9: "MESA" matches the clear "Mesa" and turns it into a hash,
    // so "MES" after it is checked against the hash. For employee 10 the typed and stored texts
    // are both empty, and a plain comparison would call them equal; the expected false holds the
    // rule that an empty password never matches.
    const PasswordCaseRow cases[] = {{"Hash", 8, "ROCK", true},         {"HashLowerTyped", 8, "rock", true},
                                     {"HashWrong", 8, "ROCKS", false},  {"ClearUpperCased", 9, "MESA", true},
                                     {"ClearWrong", 9, "MES", false},   {"EmptyStored", 10, "", false},
                                     {"EmptyStoredTyped", 10, "X", false}};
    for (const PasswordCaseRow& c : cases)
        EXPECT_EQ(employeePasswordMatches(program.session(), c.employee, c.typed), c.matches) << c.name;
    // The clear value matched once: it is kept as its hash from then on.
    const std::string stored = storedPassword(9);
    // The prefix shows that the stored text changed form; the next checks show that the password
    // is not readable in it and still matches.
    EXPECT_TRUE(stored.starts_with("pbkdf2-sha256$")) << stored;
    EXPECT_EQ(stored.find("MESA"), std::string::npos);
    EXPECT_TRUE(employeePasswordMatches(program.session(), 9, "MESA"));
}

TEST_F(ManagerSignInTest, AWrongPasswordIsToldThenTheSuperintendentSeesHisOpenJobs)
{
    program.messages().expect("You must first enter a valid password", 1);
    program.globals().TRAININGQUEUE.buffer = {};
    program.globals().TRAININGQUEUE.buffer.videoName = "CNSOv"; // no other video: another name is not found
    program.globals().TRAININGQUEUE.add();
    // Scripts are found by window name, so the list's script can be set up before that of the
    // sign-in window, although it runs after it. Both must be in place before SuperName is called.
    program.script.on(SuperBrowseJCHeaderName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Superintendent Job Overview (Dale Whitcomb)");
        // Job 1003 is missing because it is assigned to employee 9. Job 1002 is inactive but
        // listed when the window opens.
        EXPECT_EQ(jobIds(window, "?BROWSE1"), (std::vector<std::string>{"1001", "1002"}));
        EXPECT_EQ(drillDown.JobsFilteredByManager, 1);
        // Two jobs at 1,200.50 each.
        EXPECT_EQ(window.control<QLabel>("?GRANDTOTALCOSTS")->text().trimmed().toStdString(), "2,401.00");
        testing::keepScreenshot(window.window(), "SuperBrowseJCHeader");
        window.press("?SHOWINACTIVE"); // checked: the assigned open jobs, inactive ones too
        EXPECT_EQ(jobIds(window, "?BROWSE1"), (std::vector<std::string>{"1001", "1002"}));
        window.press("?SHOWINACTIVE"); // unchecked: only the active assigned job
        EXPECT_EQ(jobIds(window, "?BROWSE1"), (std::vector<std::string>{"1001"}));
        window.press("?TRAINING");
        EXPECT_EQ(program.desktop.opened.size(), 1u); // the superintendent overview's own video
        window.press("?CLOSE");
    });
    program.script.on(SuperNameName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Provide Superintendent Name");
        auto* names = window.control<QComboBox>("?SUPERNAME");
        // Ana Ruiz is not offered, since her Superintendent flag is 0.
        EXPECT_EQ(names->count(), 3); // blank, Dale Whitcomb, Lee Park
        names->setCurrentIndex(names->findText(QStringLiteral("Dale Whitcomb")));
        window.control<QLineEdit>("?ENTEREDPASSWORD")->setText(QStringLiteral("WRONG"));
        testing::keepScreenshot(window.window(), "SuperName");
        window.press("?OKBUTTON");
        EXPECT_EQ(window.control<QLineEdit>("?ENTEREDPASSWORD")->text().toStdString(), "WRONG"); // not cleared
        window.control<QLineEdit>("?ENTEREDPASSWORD")->setText(QStringLiteral("ROCK"));
        window.press("?OKBUTTON");
    });
    SuperName(program.session(), program.environment, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(program.messages().remaining(), 0u);
    // front() needs at least one message to have been shown, which the expected message above
    // provides.
    EXPECT_EQ(program.messages().shown().front().caption, "Invalid Password");
    // The selected name and the manager filter last only as long as the list: the filter was 1
    // inside the window and is 0 again here.
    EXPECT_EQ(program.globals().SelectedSuperintendentName.str(), "");
    EXPECT_EQ(drillDown.JobsFilteredByManager, 0);
}

// Lee Park has no password, and an empty one never matches, yet the list opens: the link to the
// user replaces the password check. No script exists for the name window, as it should not appear.
TEST_F(ManagerSignInTest, ASuperintendentWithoutAssignedJobsSeesAnEmptyList)
{
    link(10);
    program.script.on(SuperBrowseJCHeaderName, [&](fw::WindowBase& window) {
        EXPECT_TRUE(jobIds(window, "?BROWSE1").empty());
        EXPECT_EQ(window.control<QLabel>("?LOC:RECORDCOUNTDISPLAY")->text().toStdString(), "0 Records");
        EXPECT_FALSE(window.control("?SENDTO")->isEnabled());
        window.press("?CLOSE");
    });
    SuperName(program.session(), program.environment, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
}

// The project manager's counterpart: ManagerName opens another window with another list, and
// employee 9 has only job 1003. Afterwards the manager mode and the selected ID must be back to 0,
// so that they do not affect a later job list.
TEST_F(ManagerSignInTest, AUserLinkedToAProjectManagerGoesStraightToTheManagersJobs)
{
    link(9);
    program.script.on(OVBrowseJCHeaderName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Project Manager Job Cost Overview (Ana Ruiz)");
        EXPECT_EQ(jobIds(window, "?LIST1GENERAL"), (std::vector<std::string>{"1003"}));
        EXPECT_EQ(drillDown.JobsFilteredByManager, 1);
        window.press("?CLOSE");
    });
    ManagerName(program.session(), program.environment, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(program.globals().ManagerMode, 0);
    EXPECT_EQ(program.globals().SelectedManagerID, 0);
}

} // namespace
} // namespace corlane::cormisc
