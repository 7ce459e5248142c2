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

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc::testing {
namespace {

// Two open jobs, J1 and J2, each with one labour line and a journal line of 60.00; their stored
// cost to date is 5.00.
class JobCostWindowProgram : public WindowTestProgram {
public:
    JobCostWindowProgram() : WindowTestProgram(data::allTables())
    {
        company.context.setToday(makeDate(3, 15, 2027));
        for (const data::TableDef* table : data::allTables()) {
            if (table->store == data::Store::Company) {
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        }
        addJob(1, "J1");
        addJob(2, "J2");
    }

    void addJob(std::int32_t id, const char* job)
    {
        std::string key(job);
        key.resize(10, ' ');
        data::Table<data::JCHEADER>& headers = session().access<data::JCHEADER>();
        headers.clear();
        headers.rec().RecordID = id;
        headers.rec().JobID = job;
        headers.rec().TotalCostToDate = money("5.00");
        EXPECT_EQ(headers.insert(), 0);
        data::Table<data::JCCOST>& lines = session().access<data::JCCOST>();
        lines.clear();
        lines.rec().PrimaryRecordID = id;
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
        entries.rec().Amount = money("60.00");
        EXPECT_EQ(entries.insert(), 0);
    }

    std::string costOf(const char* job)
    {
        data::Table<data::JCHEADER>& headers = session().access<data::JCHEADER>();
        headers.clear();
        headers.rec().JobID = job;
        EXPECT_EQ(headers.fetch(data::JCHEADER::KeyJobID), 0);
        return headers.rec().TotalCostToDate.toString();
    }
};

struct JobCostWindowCase {
    const char* name;
    const char* reportFilter;
    const char* answer; // at the completion question; none when silent
    const char* j1;
    const char* j2;
};

const JobCostWindowCase jobCostWindowCases[] = {
    {"finished", "", "Finish", "60.00", "60.00"},
    {"undone", "", "Undo", "5.00", "5.00"},
    {"called silently", "Automatic", "", "60.00", "60.00"},
    {"called silently for one job", "AutomaticJ2", "", "5.00", "60.00"},
};

TEST(RecalcJobCostWindowTest, TheRunEndsWithFinishOrUndoButNotWhenCalledSilently)
{
    for (const JobCostWindowCase& c : jobCostWindowCases) {
        JobCostWindowProgram program;
        program.globals().REPORTFILTER = c.reportFilter;
        const bool silent = std::string(c.answer).empty();
        program.script.on("RecalcJobCost", [&](fw::WindowBase& window) {
            EXPECT_EQ(window.window().windowTitle(), "Recalculate Job Cost Totals");
            if (silent)
                return;
            EXPECT_TRUE(window.control<QCheckBox>("?COSTTODATETOTALS")->isChecked());
            EXPECT_FALSE(window.control<QCheckBox>("?QUANTITYTODATETOTALS")->isChecked());
            EXPECT_FALSE(window.control<QCheckBox>("?RECALCCLOSEDJOBS")->isChecked());
            keepScreenshot(window.window(), "RecalcJobCost");
            window.press("?PROCEED");
            if (!window.closing())
                window.press("?CLOSE"); // undone: the window stayed open
        });
        if (!silent)
            program.messages()
                .expect(RecalcJobCostQuestion, "Yes")
                .expect(RecalcJobCostCompleted, c.answer);
        RecalcJobCost(program.session(), program.environment);
        EXPECT_EQ(program.costOf("J1"), c.j1) << c.name;
        EXPECT_EQ(program.costOf("J2"), c.j2) << c.name;
        EXPECT_EQ(program.messages().remaining(), 0u) << c.name;
    }
}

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

} // namespace
} // namespace corlane::cormisc::testing
