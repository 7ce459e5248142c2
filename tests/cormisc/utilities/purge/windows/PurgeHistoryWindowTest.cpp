// The window "History File Purge": each module shows only the settings it uses (a picture of the
// window per module is kept), a failed check keeps the window as it was with the focus on the
// entry to mend, and a purge run from it leaves the window open with the module choice blank.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/USERLOG.h"
#include "cormisc/utilities/purge/PurgeSettings.h"
#include "cormisc/utilities/purge/windows/PurgeHistoryWindow.h"
#include "framework/WindowBase.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace purge_history_window_test {

class PurgeWindowProgram : public WindowTestProgram {
public:
    PurgeWindowProgram() : WindowTestProgram(data::allTables())
    {
        company.context.setToday(makeDate(12, 20, 2027));
        company.globals.DATAPATH = company.folders().data.string();
        company.globals.USERID = "DEM";
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company) {
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        data::Table<data::GLFISCAL>& calendar = session().access<data::GLFISCAL>();
        for (std::uint16_t period = 1; period <= 2; ++period) {
            calendar.clear();
            calendar.rec().FiscalPeriod = period;
            calendar.rec().Description = period == 1 ? "Startup" : "January 2027";
            calendar.rec().Label = period == 1 ? "START" : "JAN27";
            EXPECT_EQ(calendar.insert(), 0);
        }
        data::Table<data::USERLOG>& log = session().access<data::USERLOG>();
        for (int day : {30, 31, 40}) {
            log.clear();
            EXPECT_EQ(log.primeAutoInc(), 0);
            log.rec().Date = makeDate(1, 1, 2027) + day;
            EXPECT_EQ(log.insert(), 0);
        }
    }

    std::int64_t activityRows() { return session().access<data::USERLOG>().records(); }
};

// The groups each module shows (every other group of the table is hidden).
const std::map<std::string, std::vector<const char*>> shownGroups = {
    {"", {"?FPGROUP", "?DATEGROUP", "?FROMDESC", "?TODESC"}},
    {"General Ledger", {"?FPGROUP", "?ACCOUNTGROUP", "?SELECTACCOUNTS", "?FROMDESC", "?TODESC"}},
    {"Accounts Payable",
     {"?FPGROUP", "?DATEGROUP", "?SELECTVENDORS", "?VENDORGROUP", "?FROMDESC", "?TODESC", "?MANUALPURGE",
      "?SPECIALSETTINGSGROUP"}},
    {"Job Costs", {"?FPGROUP", "?JOBCOSTGROUP"}},
    {"Posting Log", {"?DATEGROUP", "?PDFGROUPLOCAL"}},
    {"Activity Log", {"?DATEGROUP"}},
    {"Purchase Orders", {"?DATEGROUP", "?SELECTVENDORS", "?VENDORGROUP", "?FROMDESC", "?TODESC", "?POGROUPLOCAL"}},
};

const char* const everyGroup[] = {"?FPGROUP",      "?DATEGROUP",       "?SELECTVENDORS",  "?VENDORGROUP",
                                  "?FROMDESC",     "?TODESC",          "?MANUALPURGE",    "?SPECIALSETTINGSGROUP",
                                  "?ACCOUNTGROUP", "?SELECTACCOUNTS",  "?SELECTCUSTOMERS", "?CUSTOMERGROUP",
                                  "?SELECTEMPLOYEES", "?EMPLOYEEGROUP", "?JOBCOSTGROUP",   "?POGROUPLOCAL",
                                  "?SELECTEQUIPMENT", "?EQUIPMENTGROUP", "?PDFGROUPLOCAL"};

void choose(fw::WindowBase& window, const std::string& module)
{
    auto* list = window.control<QComboBox>("?FILETOPURGE");
    const int index = list->findText(QString::fromStdString(module));
    ASSERT_GE(index, 0) << module;
    list->setCurrentIndex(index);
    emit list->activated(index);
}

std::string pictureName(std::string module)
{
    std::string name = "PurgeHistory";
    for (const char character : module)
        if (character != ' ')
            name += character;
    return name;
}

TEST(PurgeHistoryWindowTest, EachModuleShowsOnlyTheSettingsItUses)
{
    PurgeWindowProgram program;
    program.script.on("PurgeHistory", [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "History File Purge");
        EXPECT_EQ(window.control<QPushButton>("?PROCEED")->text(), "Proceed With Purge");
        for (const auto& [module, shown] : shownGroups) {
            choose(window, module);
            for (const char* group : everyGroup) {
                const bool expected = std::find_if(shown.begin(), shown.end(), [&](const char* name) {
                                          return std::string(name) == group;
                                      }) != shown.end();
                EXPECT_EQ(window.control(group)->isVisibleTo(&window.window()), expected) << module << " " << group;
            }
        }
        for (const std::string_view module : PurgeModuleNames) {
            choose(window, std::string(module));
            keepScreenshot(window.window(), pictureName(std::string(module)));
        }
        window.press("?CLOSE");
    });
    PurgeHistory(program.session(), program.environment);
}

TEST(PurgeHistoryWindowTest, AFailedCheckKeepsTheWindowAndAPurgeLeavesItOpenWithNoModule)
{
    PurgeWindowProgram program;
    program.script.on("PurgeHistory", [&](fw::WindowBase& window) {
        window.press("?PROCEED");
        choose(window, "Accounts Payable");
        window.control<QCheckBox>("?SELECTVENDORS")->click();
        window.control<QLineEdit>("?VENDORFROM")->setText("5");
        window.control<QLineEdit>("?VENDORTO")->setText("3");
        window.press("?PROCEED");
        EXPECT_FALSE(window.closing());
        EXPECT_EQ(window.control<QComboBox>("?FILETOPURGE")->currentText(), "Accounts Payable");
        EXPECT_EQ(window.control<QLineEdit>("?VENDORFROM")->text(), "5");

        choose(window, "Activity Log");
        window.control<QLineEdit>("?DATETO")->setText("01/31/2027");
        window.press("?PROCEED");
        EXPECT_FALSE(window.closing());
        EXPECT_EQ(program.activityRows(), 2);
        EXPECT_EQ(window.control<QComboBox>("?FILETOPURGE")->currentText(), "");
        EXPECT_EQ(window.control<QLineEdit>("?DATETO")->text(), "");
        window.press("?CLOSE");
    });
    program.messages()
        .expect("Please select a file to be purged", "&OK")
        .expect("Please provide a valid range of Vendors.", "&OK")
        .expect("remove records from the UserLog", "&Yes")
        .expect("Activity Log Detail Purge has been completed.", "&OK");
    PurgeHistory(program.session(), program.environment);
    EXPECT_EQ(program.messages().remaining(), 0u);
    EXPECT_EQ(program.session().access<data::POSTLOG>().records(), 1);
}

TEST(PurgeHistoryWindowTest, TheFolderAndCalendarButtonsFillTheirEntries)
{
    PurgeWindowProgram program;
    program.dialogs.folder("/srv/reports/2027").date(makeDate(6, 30, 2027));
    program.script.on("PurgeHistory", [&](fw::WindowBase& window) {
        choose(window, "Posting Log");
        window.press("?FOLDERLOOKUP");
        EXPECT_EQ(window.control<QLineEdit>("?PDFFOLDER")->text(), "/srv/reports/2027");
        window.press("?POPCALENDAR:2");
        EXPECT_EQ(window.control<QLineEdit>("?DATETO")->text(), "06/30/2027");
        window.press("?CLOSE");
    });
    PurgeHistory(program.session(), program.environment);
}

} // namespace purge_history_window_test
} // namespace corlane::cormisc::testing
