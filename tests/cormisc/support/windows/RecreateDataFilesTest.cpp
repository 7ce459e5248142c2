// "Recreate Data Files": "&Proceed" recreates the payables tables, says "Process Complete" and
// leaves the window open; the restore right is needed.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/AllTables.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/support/windows/RecreateDataFiles.h"
#include "framework/WindowBase.h"

#include <QDialog>
#include <QLabel>

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {
namespace recreate_data_files_test {

// Opens the company with a signed-on user "DEM" and one vendor. The constructor's argument decides
// that user's RestoreData, so the permitted and the refused run differ in nothing else.
class RecreateWindowProgram : public WindowTestProgram {
public:
    explicit RecreateWindowProgram(bool restoreRight = true) : WindowTestProgram(data::allTables())
    {
        // EXPECT_EQ lets the loop go on after a failure, so one run names every table that would
        // not open.
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company || table->store == data::Store::Installation) {
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        globals().USERID = "DEM";
        data::Table<data::USERFILE>& users = session().access<data::USERFILE>();
        users.clear();
        users.rec().UserID = "DEM";
        users.rec().RestoreData = restoreRight ? 1 : 0;
        EXPECT_EQ(users.insert(), 0);
        data::Table<data::APVENDOR>& vendors = session().access<data::APVENDOR>();
        vendors.clear();
        vendors.rec().VendorID = 1;
        vendors.rec().VendorName = "Prairie Ready Mix";
        EXPECT_EQ(vendors.insert(), 0);
    }
};

TEST(RecreateDataFilesTest, ProceedRecreatesTheTablesAndTheWindowStaysOpen)
{
    RecreateWindowProgram program;
    bool stayedOpen = false;
    program.script.on(RecreateDataFilesName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Recreate Data Files");
        keepScreenshot(window.window(), "RecreateDataFiles");
        window.press("?PROCEED");
        // Read between the two presses: once "?CLOSE" is pressed, closing() no longer tells
        // whether "?PROCEED" had left the window open.
        stayedOpen = !window.closing();
        window.press("?CLOSE");
    });
    program.messages().expect("Process Complete", "OK");
    RecreateDataFiles(program.session(), program.environment);
    EXPECT_TRUE(stayedOpen);
    // The constructor's vendor must still be counted after the tables are recreated; a run that
    // emptied APVENDOR would give 0 here.
    EXPECT_EQ(program.session().access<data::APVENDOR>().records(), 1);
    EXPECT_EQ(program.messages().remaining(), 0u);

    // A second program with its own session, so nothing carries over from the first. No window
    // handler is scripted: the refusal message and RequestCancelled are all this run expects.
    RecreateWindowProgram refused(false);
    refused.messages().expect("You do not have the right to restore data.", "OK");
    EXPECT_EQ(RecreateDataFiles(refused.session(), refused.environment), data::RequestCancelled);
    EXPECT_EQ(refused.messages().remaining(), 0u);
}

} // namespace recreate_data_files_test
} // namespace corlane::cormisc::testing
