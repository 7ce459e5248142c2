// The distribution editor of one journal line: a job line moved to equipment, a line set to
// "None", a sales journal line whose kind is locked, an entry naming no row refused, and an
// executive's number masked. A picture of the form is kept.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"
#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/utilities/moves/windows/EditTransactionDist.h"
#include "framework/WindowBase.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {
namespace {

class DistributionProgram : public WindowTestProgram {
public:
    DistributionProgram() : WindowTestProgram(data::allTables())
    {
        for (const data::TableDef* table : data::allTables()) {
            if (table->store == data::Store::Company) {
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        }
        globals().USERID = "DEM";
        globals().COSTCODELEN = 6;
        insert<data::USERFILE>([](auto& user) {
            user.UserID = "DEM";
            user.ViewPayroll = 1;
        });
        insert<data::GLMASTER>([](auto& account) { account.AccountNumber = "1440"; });
        insert<data::JCHEADER>([](auto& job) { job.JobID = "2603"; });
        insert<data::EQHEADER>([](auto& unit) { unit.EQUIPMENTID = "EX-1"; });
        insert<data::EQCOST>([](auto& cost) { cost.RecordID = "EX-1      FUEL"; });
        insert<data::PREMP>([](auto& employee) {
            employee.EmployeeID = 8;
            employee.Executive = 1;
        });
    }

    template <class T>
    void insert(const std::function<void(typename T::Record&)>& fill)
    {
        data::Table<T>& table = session().access<T>();
        table.clear();
        fill(table.rec());
        ASSERT_EQ(table.insert(), 0) << T::Name;
    }

    void addLine(const char* journal, std::int32_t employee = 0)
    {
        insert<data::GLTRANS>([&](auto& line) {
            line.RecordID = 5;
            line.AccountNumber = "1440";
            line.JournalID = journal;
            line.SubsidiaryID = "J";
            line.JobID = "2603";
            line.CodeTypeGroup = "01-100E";
            line.SubsidiaryCode = "2603      01-100    E";
            line.EmployeeID = employee;
        });
    }

    data::GLTRANS::Record storedLine()
    {
        data::Table<data::GLTRANS>& lines = session().access<data::GLTRANS>();
        lines.clear();
        lines.rec().RecordID = 5;
        EXPECT_EQ(lines.fetch(data::GLTRANS::KeyRecordID), 0);
        return lines.rec();
    }
};

void enterDistributionField(fw::WindowBase& window, const char* equate, const char* text)
{
    auto* field = window.control<QLineEdit>(equate);
    field->setText(text);
    emit field->editingFinished();
}

TEST(EditTransactionDistTest, AJobLineMovesToEquipmentOnceItsCategoryHasACostRow)
{
    DistributionProgram program;
    program.addLine("G/J", 8);
    program.script.on("EditTransactionDist", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Modifying a Transaction");
        EXPECT_FALSE(window.control("?GLT:EMPLOYEEID")->isVisible()); // an executive, no right
        EXPECT_TRUE(window.control("?MASKEDPROMPT")->isVisible());
        keepScreenshot(window.window(), "EditTransactionDist");
        window.control<QRadioButton>("?GLT:SUBSIDIARYID:RADIO3")->setChecked(true);
        EXPECT_FALSE(window.control("?GLT:JOBID")->isVisible());
        enterDistributionField(window, "?GLT:EQUIPMENTID", "EX-1");
        enterDistributionField(window, "?GLT:COSTCATEGORY", "TIRES");
        window.press("?OK"); // a category with no cost row: refused
        EXPECT_FALSE(window.closing());
        enterDistributionField(window, "?GLT:COSTCATEGORY", "FUEL");
        window.press("?OK");
    });
    program.messages().expect("The cost category TIRES is not on file for equipment EX-1.", "OK");
    program.session().access<data::GLTRANS>().rec() = program.storedLine();
    program.session().thread().GLOBALREQUEST = data::ChangeRecord;
    EXPECT_EQ(EditTransactionDist(program.session(), program.environment), data::RequestCompleted);
    const data::GLTRANS::Record line = program.storedLine();
    EXPECT_EQ(line.SubsidiaryID.clip(), "E");
    EXPECT_EQ(line.SubsidiaryCode.clip(), "EX-1      FUEL");
    EXPECT_EQ(line.JobID.clip(), "");
    EXPECT_EQ(line.CostCode.clip(), "");
}

TEST(EditTransactionDistTest, NoneBlanksTheSubsidiaryAndASalesLineKeepsItsKind)
{
    DistributionProgram program;
    program.addLine("G/J");
    program.script.on("EditTransactionDist", [](fw::WindowBase& window) {
        window.control<QRadioButton>("?GLT:SUBSIDIARYID:RADIO1")->setChecked(true);
        window.press("?OK");
    });
    program.session().access<data::GLTRANS>().rec() = program.storedLine();
    EXPECT_EQ(EditTransactionDist(program.session(), program.environment), data::RequestCompleted);
    EXPECT_EQ(program.storedLine().SubsidiaryCode.clip(), "");
    EXPECT_EQ(program.storedLine().JobID.clip(), "");

    DistributionProgram sales;
    sales.addLine("S/J");
    sales.script.on("EditTransactionDist", [](fw::WindowBase& window) {
        EXPECT_FALSE(window.control("?GLT:SUBSIDIARYID:RADIO1")->isEnabled());
        EXPECT_FALSE(window.control("?GLT:CODETYPEGROUP")->isVisible());
        EXPECT_TRUE(window.control("?GLT:JOBID")->isVisible());
        window.press("?OK");
    });
    sales.session().access<data::GLTRANS>().rec() = sales.storedLine();
    EXPECT_EQ(EditTransactionDist(sales.session(), sales.environment), data::RequestCompleted);
    EXPECT_EQ(sales.storedLine().SubsidiaryCode.clip(), "2603      01-100    E");
}

} // namespace
} // namespace corlane::cormisc::testing
