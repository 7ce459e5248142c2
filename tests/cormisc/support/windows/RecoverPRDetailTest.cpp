// The payroll detail recovery's windows: pass 1 and pass 2 by DECIMALVARIABLE as the second window
// opens, sharing the held rows; "&Go" of the first with a copy's data folder inserts what the
// company lacks after its question.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/Company.h"
#include "cordata/tables/AllTables.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/backup/StoreSnapshot.h"
#include "cormisc/support/windows/RecoverPRDetail.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace corlane::cormisc::testing {
namespace recover_pr_detail_test {

// Restores payroll detail rows in two ways, from rows held by an earlier pass and from a copy of
// the company in another folder. The program class inserts details 1 and 2 and registers the
// recovery windows, which the tests call by name through the registry. Each test takes its copy of
// the rows first, removes one row and then lets the window put it back, so the order of these
// steps matters: a row removed before the copy could not be recovered. The final count of 2
// confirms that nothing is lost or doubled.
class RecoveryWindowProgram : public WindowTestProgram {
public:
    RecoveryWindowProgram() : WindowTestProgram(data::allTables())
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
        users.rec().RestoreData = 1;
        EXPECT_EQ(users.insert(), 0);
        for (std::uint32_t id : {1u, 2u}) {
            data::Table<data::PRDETAIL>& rows = session().access<data::PRDETAIL>();
            rows.clear();
            rows.rec().DetailID = id;
            rows.rec().EmployeeID = 101;
            EXPECT_EQ(rows.insert(), 0);
        }
        // Both windows must be registered before a test can call them by name.
        registerPayrollDetailRecovery(registry);
    }

    // Fetches the row by key before removing it, since the removal acts on the current record. A
    // failed ASSERT_ ends this helper, not the test.
    void removeDetail(std::uint32_t id)
    {
        data::Table<data::PRDETAIL>& rows = session().access<data::PRDETAIL>();
        rows.clear();
        rows.rec().DetailID = id;
        ASSERT_EQ(rows.fetch(data::PRDETAIL::KeyDetailID), 0);
        ASSERT_EQ(rows.remove(), 0);
    }

    std::int64_t rows() { return session().access<data::PRDETAIL>().records(); }

    fw::ProcedureRegistry registry;
};

TEST(RecoverPRDetailTest, TheSecondWindowHoldsThenInsertsByTheHandOverValue)
{
    RecoveryWindowProgram program;
    std::vector<std::string> results;
    // One handler serves all four openings and appends each result label, so the order of the list
    // is the order of the calls. It captures by reference, which works because the calls finish
    // within the test.
    const auto readResult = [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Caption");
        results.push_back(window.control<QLabel>("?RESULT")->text().toStdString());
        if (results.size() == 1)
            keepScreenshot(window.window(), "RecoverPRDetail2");
        window.press("?CLOSE");
    };
    program.script.on(RecoverPRDetail2Name, readResult);
    // Pass 1 runs while both rows are present, so it holds 2.
    program.globals().DECIMALVARIABLE = Decimal(1);
    program.registry.call(RecoverPRDetail2Name, program.session(), program.environment);
    // Gives pass 2 something to insert: detail 2 is held but no longer in the table.
    program.removeDetail(2);
    program.script.on(RecoverPRDetail2Name, readResult);
    program.globals().DECIMALVARIABLE = Decimal(2);
    program.registry.call(RecoverPRDetail2Name, program.session(), program.environment);
    // The value is still 2 and no row is missing now, so the repeated pass inserts 0 and makes no
    // duplicates.
    program.script.on(RecoverPRDetail2Name, readResult);
    program.registry.call(RecoverPRDetail2Name, program.session(), program.environment);
    program.script.on(RecoverPRDetail2Name, readResult);
    // A value that is neither pass leaves the label empty and the rows alone.
    program.globals().DECIMALVARIABLE = Decimal(3);
    program.registry.call(RecoverPRDetail2Name, program.session(), program.environment);
    EXPECT_EQ(results, (std::vector<std::string>{"2 payroll detail rows are held.", "1 payroll detail rows were inserted.",
                                                 "0 payroll detail rows were inserted.", ""}));
    EXPECT_EQ(program.rows(), 2);
}

TEST(RecoverPRDetailTest, GoWithACopysFolderInsertsWhatTheCompanyLacks)
{
    RecoveryWindowProgram program;
    const std::filesystem::path copy = program.company.folders().data / "Copy";
    std::filesystem::create_directories(copy);
    std::string why;
    // The snapshot gets the company file's standard name, so the folder can be given to the window
    // as a data folder. It is taken before the removal below and holds both rows.
    ASSERT_EQ(backup::snapshotStore(program.company.company(), data::Store::Company, copy / data::Company::CompanyFile,
                                    why),
              0)
        << why;
    program.removeDetail(1);
    program.script.on(RecoverPRDetailName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Caption");
        window.control<QLineEdit>("?MOD:DataPath")->setText(QString::fromStdString(copy.string()));
        keepScreenshot(window.window(), "RecoverPRDetail");
        window.press("?PROCEED");
        // The handler closes the window itself after "?PROCEED" has asked its question and
        // reported.
        window.press("?CLOSE");
    });
    // The copy has 2 rows and the company is missing detail 1, hence "1 of the 2"; the closing
    // message uses the singular for one row.
    program.messages()
        .expect("1 of the 2 payroll detail rows of the copy are not in this company.|Insert them?", "&Yes")
        .expect("1 payroll detail row was inserted.", "OK");
    program.registry.call(RecoverPRDetailName, program.session(), program.environment);
    EXPECT_EQ(program.rows(), 2);
    EXPECT_EQ(program.messages().remaining(), 0u);
}

} // namespace recover_pr_detail_test
} // namespace corlane::cormisc::testing
