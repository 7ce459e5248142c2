// The start-up job form's budget lines: a line added from the job's list takes its cost code's
// description, its type's account and unit, its key and entry mask; a new job given up takes
// its lines along; a line needs a cost type and a code on the list.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/JCCODE.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/wizard/BudgetLineRules.h"
#include "cormisc/wizard/windows/WizardFormWindows.h"
#include "framework/WindowBase.h"
#include "runtime/Strings.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using testing::WindowTestProgram;

// Tests the budget line form, both as opened from the job form's list and on its own. Handlers
// queued by window name act as the user: pressing ?INSERTBUDGET in the job handler opens the line
// form, whose handler runs to its end before the press returns. The stored lines are then read
// back and checked field by field. The fixture supplies the company's accounts and a single cost
// code, 1000, so a line's account and description can come only from there.
class WizardBudgetFormTest : public ::testing::Test {
protected:
    // The order matters: tables are opened, the setup row is stored, and only then is it read.
    // Checks use EXPECT because ASSERT cannot be used in a constructor.
    WizardBudgetFormTest()
    {
        for (const data::TableDef* table : tables)
            EXPECT_EQ(program.session().manager(*table).open(), 0);
        // A different account for each cost type shows which one a line took: 5100 for labor, 5200
        // for material.
        add<data::SYSTEMS>([](data::SYSTEMS::Record& setup) {
            setup.CompanyName = "Startup Builders";
            setup.LaborOpen = "5100";
            setup.MaterialOpen = "5200";
            setup.JobIncome = "4000";
        });
        EXPECT_EQ(ReadSystemsRecord(program.session()), 0);
        add<data::JCCODE>([](data::JCCODE::Record& code) {
            code.CostCode = "1000";
            code.DESCRIPTION = "Concrete Forms";
        });
        // "12345" is then a job number of full length.
        program.globals().JOBIDLEN = 5;
    }

    // A leftover handler means that a window did not open and its checks did not run, so it fails
    // the test.
    void TearDown() override
    {
        EXPECT_EQ(program.script.remaining(), 0U);
        EXPECT_EQ(program.messages().remaining(), 0U);
    }

    // The auto-increment number is primed only in tables that have such a key, and before fill, so
    // that fill may override it.
    template <class T>
    void add(const std::function<void(typename T::Record&)>& fill)
    {
        data::Table<T>& table = program.session().access<T>();
        table.clear();
        if (table.def().autoIncKey >= 0) {
            ASSERT_EQ(table.primeAutoInc(), 0);
        }
        fill(table.rec());
        ASSERT_EQ(table.insert(), 0) << program.session().errorText();
    }

    // Copies out the stored lines in the order of their primary key. The tests use it after the
    // form has closed, as it moves the table's record buffer.
    std::vector<data::JCCOST::Record> budgetLines()
    {
        std::vector<data::JCCOST::Record> rows;
        data::Table<data::JCCOST>& table = program.session().access<data::JCCOST>();
        if (table.setFirst(data::JCCOST::KeyPrimaryRecordID) == 0)
            while (table.tryNext() == 0)
                rows.push_back(table.rec());
        return rows;
    }

    // Emits editingFinished itself, because setText alone does not and the form looks up the code
    // on that signal.
    static void type(fw::WindowBase& form, const char* equate, const char* text)
    {
        auto* entry = form.control<QLineEdit>(equate);
        entry->setText(QString::fromUtf8(text));
        emit entry->editingFinished();
    }

    // The list reacts to activated, which Qt does not emit for a selection made by the program, so
    // it follows by hand.
    static void chooseCostType(fw::WindowBase& form, const char* name)
    {
        auto* list = form.control<QComboBox>("?COSTTYPE");
        list->setCurrentText(QString::fromUtf8(name));
        emit list->activated(list->currentIndex());
    }

    // Queues one complete labor line: code 1000, type Labor, group 01, 120 hours and 5,000.00. It
    // must be queued before insertJob(), and it expects to be opened from the job form, since it
    // checks for a control that exists only there.
    void scriptLaborLine()
    {
        program.script.on("InsertBudget", [](fw::WindowBase& line) {
            EXPECT_EQ(line.window().windowTitle().toStdString(), "Adding a Cost Code Budget");
            // An index of -1 means that nothing is preselected, so the user has to choose a cost
            // type.
            EXPECT_EQ(line.control<QComboBox>("?COSTTYPE")->currentIndex(), -1);
            type(line, "?JCC:CostCode", "1000");
            EXPECT_EQ(line.control<QLineEdit>("?JCC:Description")->text().trimmed().toStdString(), "Concrete Forms");
            chooseCostType(line, "Labor");
            // The unit is filled in by the choice of Labor, not typed.
            EXPECT_EQ(line.control<QLineEdit>("?JCC:UnitName")->text().trimmed().toStdString(), "Hours");
            type(line, "?JCC:GroupCode", "01");
            type(line, "?JCC:CurrentUnitBudget", "120");
            type(line, "?JCC:CurrentBudget", "5000.00");
            EXPECT_NE(line.control("?JCC:NewCostToDate"), nullptr); // the wizard is open
            testing::keepScreenshot(line.window(), "InsertBudget");
            line.press("?OK");
        });
    }

    // Opens the job form on a blank record and returns when it has closed. The queue belongs to
    // the caller and must outlive the call.
    void insertJob(JobAmountQueue* queue)
    {
        program.session().access<data::JCHEADER>().clear();
        program.session().thread().GLOBALREQUEST = data::InsertRecord;
        InsertJobs(program.session(), program.environment, queue);
    }

    // Declared before program, whose initializer reads it.
    std::vector<const data::TableDef*> tables{&data::JCCODE::def(), &data::JCCOST::def(), &data::JCHEADER::def(),
                                              &data::SYSTEMS::def()};
    WindowTestProgram program{tables};
};

TEST_F(WizardBudgetFormTest, ALineAddedFromTheJobsListIsKeyedByItsCodeTypeAndGroup)
{
    program.script.on("InsertJobs", [](fw::WindowBase& job) {
        // The job number goes in before the line is added, because it becomes part of the line's
        // key.
        type(job, "?JCH:JobID", "12345");
        type(job, "?JCH:JobName", "Main Street Clinic");
        job.press("?INSERTBUDGET");
        auto* list = job.control<QListWidget>("?BUDGETLIST");
        // ASSERT leaves only this handler, but it keeps item(0) from being used on an empty list.
        ASSERT_EQ(list->count(), 1);
        // The entry mask is put together from code 1000, L for Labor and group 01.
        EXPECT_TRUE(list->item(0)->text().startsWith(QStringLiteral("1000L01")));
        EXPECT_FALSE(job.control("?JCH:JobID")->isEnabled()); // its line carries the id
        testing::keepScreenshot(job.window(), "InsertJobsBudget");
        job.press("?OK");
    });
    scriptLaborLine();
    JobAmountQueue queue;
    insertJob(&queue);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCompleted);
    const std::vector<data::JCCOST::Record> lines = budgetLines();
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(clip(lines[0].JobID.str()), "12345");
    // The expected key is built by the same budgetLineKey rule from the four parts. Both sides are
    // clipped, so padding does not count.
    EXPECT_EQ(clip(lines[0].RecordID.str()), clip(budgetLineKey("12345", "1000", "L", "01")));
    EXPECT_EQ(clip(lines[0].EntryMask.str()), "1000L01");
    EXPECT_EQ(clip(lines[0].CostType.str()), "L");
    EXPECT_EQ(clip(lines[0].ControlAccount.str()), "5100");
    EXPECT_EQ(clip(lines[0].UnitName.str()), "Hours");
    // The handler typed the current budget and units; a new line takes the same figures as its
    // original ones.
    EXPECT_EQ(Decimal(lines[0].OriginalBudget), *Decimal::parse("5000.00"));
    EXPECT_EQ(Decimal(lines[0].OriginalUnitBudget), *Decimal::parse("120"));
}

TEST_F(WizardBudgetFormTest, ANewJobGivenUpTakesItsBudgetLinesAlong)
{
    program.script.on("InsertJobs", [](fw::WindowBase& job) {
        type(job, "?JCH:JobID", "12345");
        job.press("?INSERTBUDGET");
        // Establishes that the line was there before the cancel; otherwise the empty table at the
        // end would prove nothing.
        EXPECT_EQ(job.control<QListWidget>("?BUDGETLIST")->count(), 1);
        job.press("?Cancel");
    });
    scriptLaborLine();
    JobAmountQueue queue;
    insertJob(&queue);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
    EXPECT_TRUE(budgetLines().empty());
}

TEST_F(WizardBudgetFormTest, ALineNeedsACodeOnTheListAndACostType)
{
    // Opened without a job form, so the checks cover the line form's own refusals.
    program.script.on("InsertBudget", [](fw::WindowBase& line) {
        EXPECT_EQ(line.control("?JCC:NewCostToDate"), nullptr); // the wizard is not open
        type(line, "?JCC:CostCode", "9999"); // not on the list: the lookup, closed
        // Closing the lookup without a choice sends the focus back to the code, which still has to
        // be corrected.
        EXPECT_EQ(line.window().focusWidget(), line.control("?JCC:CostCode"));
        type(line, "?JCC:CostCode", "1000");
        line.press("?OK"); // no cost type
        // A valid code is not enough: OK is refused and the focus goes to the missing cost type.
        EXPECT_FALSE(line.closing());
        EXPECT_EQ(line.window().focusWidget(), line.control("?COSTTYPE"));
        chooseCostType(line, "Material");
        line.press("?OK");
    });
    // Typing 9999 opens this lookup; the handler closes it without choosing. It is queued before
    // InsertBudget is called, as the lookup opens in the middle of that call.
    program.script.on("LookupCostCodes", [](fw::WindowBase& lookup) { lookup.press("?Close"); });
    // Clearing comes first, as it would wipe the job number. With no job form around it, the line
    // gets its job from this buffer.
    program.session().access<data::JCCOST>().clear();
    program.session().rec<data::JCCOST>().JobID = "12345";
    program.session().thread().GLOBALREQUEST = data::InsertRecord;
    // The false stands for the wizard not being open, the case in which the handler finds no
    // ?JCC:NewCostToDate.
    InsertBudget(program.session(), program.environment, false);
    const std::vector<data::JCCOST::Record> lines = budgetLines();
    ASSERT_EQ(lines.size(), 1U);
    // Without a group code the mask ends after the type letter: 1000 and M.
    EXPECT_EQ(clip(lines[0].EntryMask.str()), "1000M");
    EXPECT_EQ(clip(lines[0].ControlAccount.str()), "5200");
    // Material brings no unit of its own, unlike Labor with its Hours.
    EXPECT_EQ(clip(lines[0].UnitName.str()), "");
}

} // namespace
} // namespace corlane::cormisc
