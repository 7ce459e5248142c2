// "Randomize Data": a surname and " Company, Inc." proposed, "No" keeps the window open with
// nothing changed, "Yes" randomizes under the name typed and closes the window; the restore
// right is needed.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/AllTables.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/support/windows/RandomizeData.h"
#include "framework/WindowBase.h"

#include <QDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc::testing {
namespace randomize_data_test {

// Randomizes a small company through its window and tells from two names whether anything changed.
// The program class inserts one company record and one vendor with known names, and two readers
// fetch them back from the tables. The tests compare those names after the window has closed: both
// must differ after "Yes", and both must be untouched after "?CLOSE". The user's restore right is
// a constructor argument, so the refusal needs a second program of its own.
class RandomizeWindowProgram : public WindowTestProgram {
public:
    explicit RandomizeWindowProgram(bool restoreRight = true) : WindowTestProgram(data::allTables())
    {
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company || table->store == data::Store::Installation) {
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        globals().USERID = "DEM";
        globals().DATAPATH = company.folders().data.string();
        data::Table<data::USERFILE>& users = session().access<data::USERFILE>();
        users.clear();
        users.rec().UserID = "DEM";
        users.rec().RestoreData = restoreRight ? 1 : 0;
        EXPECT_EQ(users.insert(), 0);
        data::Table<data::SYSTEMS>& setup = session().access<data::SYSTEMS>();
        setup.clear();
        setup.rec().CompanyName = "Hale Brothers Construction";
        EXPECT_EQ(setup.insert(), 0);
        data::Table<data::APVENDOR>& vendors = session().access<data::APVENDOR>();
        vendors.clear();
        vendors.rec().VendorID = 1;
        vendors.rec().VendorName = "Prairie Ready Mix";
        EXPECT_EQ(vendors.insert(), 0);
    }

    // Reads the first record in stored order, without a key; the constructor inserts just one. The
    // result is a separate string, so it stays valid after the record buffer changes.
    std::string companyName()
    {
        data::Table<data::SYSTEMS>& setup = session().access<data::SYSTEMS>();
        setup.clear();
        EXPECT_EQ(setup.setStored(), 0);
        EXPECT_EQ(setup.next(), 0);
        return std::string(setup.rec().CompanyName.clip());
    }

    // Looks up vendor 1 by key, so the vendor must keep its number through the randomizing for
    // this to find it.
    std::string vendorName()
    {
        data::Table<data::APVENDOR>& vendors = session().access<data::APVENDOR>();
        vendors.clear();
        vendors.rec().VendorID = 1;
        EXPECT_EQ(vendors.fetch(data::APVENDOR::KeyVendorID), 0);
        return std::string(vendors.rec().VendorName.clip());
    }
};

TEST(RandomizeDataTest, NoKeepsTheWindowOpenAndYesRandomizesUnderTheNameTyped)
{
    RandomizeWindowProgram program;
    bool stayedOpen = false;
    program.script.on(RandomizeDataName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Randomize Data");
        auto* name = window.control<QLineEdit>("?LOC:NewName");
        // The surname before the suffix is not fixed, so the check covers the ending alone.
        EXPECT_TRUE(name->text().endsWith(" Company, Inc.")) << name->text().toStdString();
        // Qt cuts text set on a field to its maximum length. The name typed below has 22
        // characters and fits within 50.
        EXPECT_EQ(name->maxLength(), 50);
        keepScreenshot(window.window(), "RandomizeData");
        window.press("?PROCEED");
        // Taken between the two presses, when the first question has been answered "No" and the
        // second has not been asked.
        stayedOpen = !window.closing();
        name->setText("Lakeside Demo Builders");
        window.press("?PROCEED");
    });
    // The replies are used in order, "&No" for the first press and "&Yes" for the second, though
    // the question is the same.
    program.messages().expect("Are you absolutely certain?", "&No").expect("Are you absolutely certain?", "&Yes");
    EXPECT_EQ(RandomizeData(program.session(), program.environment), data::RequestCompleted);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(program.messages().shown().front().caption, "Confirm");
    // The first message shown is the question answered "No"; its second button is the default.
    EXPECT_EQ(program.messages().shown().front().defaultButton, 2);
    EXPECT_EQ(program.companyName(), "Lakeside Demo Builders");
    // The new vendor name cannot be predicted, so the test asks only that it differs from the old
    // one.
    EXPECT_NE(program.vendorName(), "Prairie Ready Mix");
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST(RandomizeDataTest, CloseChangesNothingAndTheRestoreRightIsNeeded)
{
    RandomizeWindowProgram program;
    // No message is queued, because closing without "?PROCEED" asks nothing.
    program.script.on(RandomizeDataName, [](fw::WindowBase& window) { window.press("?CLOSE"); });
    RandomizeData(program.session(), program.environment);
    EXPECT_EQ(program.companyName(), "Hale Brothers Construction");
    EXPECT_EQ(program.vendorName(), "Prairie Ready Mix");

    // A second program with its own user record, created without the right. No window handler is
    // queued for it.
    RandomizeWindowProgram refused(false);
    refused.messages().expect("You do not have the right to restore data.", "OK");
    EXPECT_EQ(RandomizeData(refused.session(), refused.environment), data::RequestCancelled);
    EXPECT_EQ(refused.script.remaining(), 0u);
    EXPECT_EQ(refused.messages().remaining(), 0u);
}

} // namespace randomize_data_test
} // namespace corlane::cormisc::testing
