// The pickers of the job cost lines (corjc) and of the equipment cost rows (coreq), which the
// rebuild and history forms call with GLOBALREQUEST 4: each lists its rows in key order, and a
// completed selection leaves the chosen row in the session's buffer.

#include "areas/coreq/CoreqProcedures.h"
#include "areas/corjc/CorjcProcedures.h"

#include "AreaTestProgram.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/JCCOST.h"
#include "framework/BrowseWindow.h"
#include "framework/WindowBase.h"
#include "framework/WindowScreenshot.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace corlane::areas {
namespace {

// One picker's test data. The two functions hide the table's type, so that a single test body can
// run pickers over different tables.
struct CostRowPickerCase {
    const char* procedure;
    const char* title;
    const char* firstRow;                              // the first two columns of the first row
    std::function<void(data::Session&)> addRows;       // three rows, added out of order
    // Gives the chosen row as text, comparable with expectedChoice whatever fields identify a row
    // in that table.
    std::function<std::string(data::Session&)> chosen; // the row in the buffer
    const char* expectedChoice;                        // the second row in key order
};

// The table must be open already. A failed insert is recorded as a test failure and ends this
// helper, not the test that called it.
void addCostLine(data::Session& session, std::int32_t id, const char* job, const char* code)
{
    auto& lines = session.access<data::JCCOST>();
    lines.clear();
    lines.rec().PrimaryRecordID = id;
    lines.rec().JobID = job;
    lines.rec().CostCode = code;
    lines.rec().CostType = "L";
    // The key is the job padded with blanks to ten characters, then the code: 2701 gets six blanks
    // before 01-100. The job must not exceed ten characters, or the unsigned subtraction would
    // wrap to a huge length.
    lines.rec().RecordID = std::string(job) + std::string(10 - std::string(job).size(), ' ') + code;
    ASSERT_EQ(lines.insert(), 0);
}

void addEquipmentCost(data::Session& session, const char* unit, const char* category)
{
    auto& costs = session.access<data::EQCOST>();
    costs.clear();
    // Built like the job cost key: EX-220 has six characters, so four blanks come before the
    // category, giving "EX-220    FUEL".
    costs.rec().RecordID = std::string(unit) + std::string(10 - std::string(unit).size(), ' ') + category;
    costs.rec().CostCategory = category;
    ASSERT_EQ(costs.insert(), 0);
}

// In both cases the row added last is the first in key order, while the expected choice is the
// second. A buffer still holding the last insert would therefore not pass for a selection. The job
// lines sort as 2701 01-100, 2701 03-300, 2702 01-100, which puts 2701 03-300 in second place.
const CostRowPickerCase costRowPickerCases[] = {
    {BrowseJCCostName, "Select a Job Cost Line", "2701|01-100",
     [](data::Session& session) {
         addCostLine(session, 1, "2702", "01-100");
         addCostLine(session, 2, "2701", "03-300");
         addCostLine(session, 3, "2701", "01-100");
     },
     [](data::Session& session) {
         const data::JCCOST::Record& line = session.rec<data::JCCOST>();
         return std::string(line.JobID.clip()) + " " + std::string(line.CostCode.clip());
     },
     "2701 03-300"},
    {BrowseEQCostName, "Select an Equipment Cost Category", "EX-220    FUEL|FUEL",
     [](data::Session& session) {
         addEquipmentCost(session, "TR-105", "FUEL");
         addEquipmentCost(session, "EX-220", "REPAIRS");
         addEquipmentCost(session, "EX-220", "FUEL");
     },
     [](data::Session& session) { return std::string(session.rec<data::EQCOST>().RecordID.clip()); },
     "EX-220    REPAIRS"},
};

TEST(CostRowPickersTest, ASelectedRowStandsInTheBufferAndAnswersCompleted)
{
    for (const CostRowPickerCase& c : costRowPickerCases) {
        // A new program for each case keeps rows, buffers, the request and the script of one
        // picker away from the next. Both tables are given and opened each time, so the body need
        // not know which one the case uses.
        testing::AreaTestProgram test{{&data::JCCOST::def(), &data::EQCOST::def()}};
        ASSERT_EQ(test.session->access<data::JCCOST>().tryOpen(), 0);
        ASSERT_EQ(test.session->access<data::EQCOST>().tryOpen(), 0);
        c.addRows(*test.session);
        std::string title;
        std::string firstRow;
        // The handler runs inside the registry call below, while the captured locals and the case
        // are still alive.
        test.script.on(c.procedure, [&](fw::WindowBase& window) {
            auto& picker = dynamic_cast<fw::BrowseWindow&>(window);
            title = window.window().windowTitle().toStdString();
            firstRow = picker.browse().model().cellText(0, 0) + "|" + picker.browse().model().cellText(0, 1);
            std::string errorText;
            EXPECT_TRUE(fw::saveScreenshot(window.window(), std::filesystem::path(CORLANE_BUILD_DIR) / "screenshots",
                                           std::string(c.procedure), errorText))
                << errorText;
            // Row 1, counted from 0, is the second in key order, the one expectedChoice names.
            picker.browse().selectRow(1);
            EXPECT_TRUE(window.press("?Select"));
        });
        test.session->thread().GLOBALREQUEST = data::SelectRecord;
        ASSERT_TRUE(test.registry.call(c.procedure, *test.session, test.environment)) << c.procedure;
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(firstRow, c.firstRow);
        // The response is checked along with the row, as a caller needs both: the answer says
        // whether the buffer holds a choice.
        EXPECT_EQ(test.session->thread().GLOBALRESPONSE, data::RequestCompleted) << c.procedure;
        EXPECT_EQ(c.chosen(*test.session), c.expectedChoice);
        EXPECT_EQ(test.script.remaining(), 0U);
    }
}

} // namespace
} // namespace corlane::areas
