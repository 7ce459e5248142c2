// The distribution editor of one journal line: a job line moved to equipment, a line set to
// "None", a sales journal line whose kind is locked, an entry naming no row refused, and an
// executive's number masked. A picture of the form is kept.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"
#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/utilities/moves/windows/EditTransactionDist.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

class DistributionProgram : public WindowTestProgram {
public:
    DistributionProgram() : WindowTestProgram(data::allTables())
    {
        for (const data::TableDef* table : data::allTables()) {
            if (table->store == data::Store::Company) {
                // EXPECT is used because an ASSERT returns from its function and so cannot be
                // compiled into a constructor; a table that fails to open is reported by name and
                // the loop goes on.
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        }
        // Has to match the UserID of the USERFILE row stored below, whose ViewPayroll of 1 is set
        // against the Executive flag of employee 8 in the masking check.
        globals().USERID = "DEM";
        // Six is the length of the code "01-100", so in "01-100E" the letter after it is the cost
        // type.
        globals().COSTCODELEN = 6;
        insert<data::USERFILE>([](auto& user) {
            user.UserID = "DEM";
            user.ViewPayroll = 1;
        });
        insert<data::GLMASTER>([](auto& account) { account.AccountNumber = "1440"; });
        insert<data::JCHEADER>([](auto& job) { job.JobID = "2603"; });
        insert<data::EQHEADER>([](auto& unit) { unit.EQUIPMENTID = "EX-1"; });
        // The key is the unit number padded to ten characters and then the category: "EX-1", six
        // spaces, "FUEL". Only this category is on file for the unit, so "TIRES" finds no row.
        insert<data::EQCOST>([](auto& cost) { cost.RecordID = "EX-1      FUEL"; });
        insert<data::PREMP>([](auto& employee) {
            employee.EmployeeID = 8;
            employee.Executive = 1;
        });
    }

    // T appears only inside a nested type, so it cannot be deduced and callers must name the
    // table. The buffer is cleared before the callback fills it, which keeps values of an earlier
    // row out of fields the callback leaves alone. A failed insert ends this helper only; the
    // calling test continues.
    template <class T>
    void insert(const std::function<void(typename T::Record&)>& fill)
    {
        data::Table<T>& table = session().access<T>();
        table.clear();
        fill(table.rec());
        ASSERT_EQ(table.insert(), 0) << T::Name;
    }

    // Stores the line under record 5, the number storedLine() looks for. The journal decides
    // whether the editor lets the kind of line be changed: "G/J" does, "S/J" does not.
    void addLine(const char* journal, std::int32_t employee = 0)
    {
        insert<data::GLTRANS>([&](auto& line) {
            line.RecordID = 5;
            line.AccountNumber = "1440";
            line.JournalID = journal;
            line.SubsidiaryID = "J";
            line.JobID = "2603";
            line.CodeTypeGroup = "01-100E";
            // Job padded to ten characters, cost code padded to ten, then the type: "2603" with
            // six spaces, "01-100" with four, "E". It has to agree with JobID and CodeTypeGroup
            // above.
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
    // Qt's setText does not emit editingFinished, so the signal is raised by hand to make the form
    // treat the text as a finished entry.
    emit field->editingFinished();
}

// Takes the line from job 2603 to unit EX-1. The refused OK comes first, to show that the form
// stays open and can still be completed with a category that has a cost row.
TEST(EditTransactionDistTest, AJobLineMovesToEquipmentOnceItsCategoryHasACostRow)
{
    DistributionProgram program;
    program.addLine("G/J", 8);
    program.script.on("EditTransactionDist", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Modifying a Transaction");
        EXPECT_FALSE(window.control("?GLT:EMPLOYEEID")->isVisible()); // an executive, no right
        EXPECT_TRUE(window.control("?MASKEDPROMPT")->isVisible());
        keepScreenshot(window.window(), "EditTransactionDist");
        // setChecked emits toggled but not clicked, so the hidden job field expected next must not
        // depend on a real click.
        window.control<QRadioButton>("?GLT:SUBSIDIARYID:RADIO3")->setChecked(true);
        EXPECT_FALSE(window.control("?GLT:JOBID")->isVisible());
        enterDistributionField(window, "?GLT:EQUIPMENTID", "EX-1");
        enterDistributionField(window, "?GLT:COSTCATEGORY", "TIRES");
        window.press("?OK"); // a category with no cost row: refused
        EXPECT_FALSE(window.closing());
        enterDistributionField(window, "?GLT:COSTCATEGORY", "FUEL");
        window.press("?OK");
    });
    // Must be queued before the editor is called, since the refusal of "TIRES" comes up while the
    // script is running inside that call.
    program.messages().expect("The cost category TIRES is not on file for equipment EX-1.", "OK");
    program.session().access<data::GLTRANS>().rec() = program.storedLine();
    program.session().thread().GLOBALREQUEST = data::ChangeRecord;
    EXPECT_EQ(EditTransactionDist(program.session(), program.environment), data::RequestCompleted);
    // Fetched anew, so the checks see what was written to the table: the key now reads "EX-1", six
    // spaces, "FUEL", and the job fields are blank.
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
        // The first radio button is the "None" choice; OK then has to blank both the subsidiary
        // key and the job.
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
        // The code entry is hidden for a sales line, yet pressing OK must leave the code in the
        // stored key, which the last check compares in full.
        EXPECT_FALSE(window.control("?GLT:CODETYPEGROUP")->isVisible());
        EXPECT_TRUE(window.control("?GLT:JOBID")->isVisible());
        window.press("?OK");
    });
    sales.session().access<data::GLTRANS>().rec() = sales.storedLine();
    EXPECT_EQ(EditTransactionDist(sales.session(), sales.environment), data::RequestCompleted);
    EXPECT_EQ(sales.storedLine().SubsidiaryCode.clip(), "2603      01-100    E");
}

// Each picker stands in as a procedure that notes the key it was opened on and picks its row
// (or, once told to, nothing).
struct DistributionPickers {
    // One entry per picker call, in call order: the procedure name, a space and the key text found
    // in the record buffer.
    std::vector<std::string> opened;
    // When false, a picker still logs its call but answers RequestCancelled and leaves the record
    // buffer untouched.
    bool picks = true;

    template <class T>
    void add(fw::ProcedureRegistry& registry, const char* name, int key,
             const std::function<std::string(typename T::Record&)>& keyText,
             const std::function<void(typename T::Record&)>& chosen)
    {
        // The two callbacks are temporaries at the call site, so the handler keeps copies of them.
        // It holds this object by pointer, however, so the pickers must stay alive and in place
        // while the registry is used.
        registry.add(name, name, [=, this](data::Session& session, fw::WindowEnvironment&) {
            // The key has to be logged before the buffer is cleared for the pick below.
            opened.push_back(std::string(name) + " " + keyText(session.rec<T>()));
            EXPECT_EQ(session.thread().GLOBALREQUEST, data::SelectRecord);
            if (!picks) {
                session.thread().GLOBALRESPONSE = data::RequestCancelled;
                return;
            }
            data::Table<T>& table = session.access<T>();
            table.clear();
            chosen(table.rec());
            EXPECT_EQ(table.fetch(key), 0) << name;
            session.thread().GLOBALRESPONSE = data::RequestCompleted;
        });
    }
};

TEST(EditTransactionDistTest, TheEntriesLookUpTheirRowsThroughTheAreaLibrarysPickers)
{
    DistributionProgram program;
    program.addLine("G/J");
    // Account 1410 is the control account of the job cost line stored next, so picking that line
    // has an account other than 1440 to bring in.
    program.insert<data::GLMASTER>([](auto& account) { account.AccountNumber = "1410"; });
    program.insert<data::JCCOST>([](auto& line) {
        line.PrimaryRecordID = 1;
        line.RecordID = "2603      01-100    L";
        line.JobID = "2603";
        line.CostCode = "01-100";
        line.CostType = "L";
        line.EntryMask = "01-100L";
        line.ControlAccount = "1410";
    });
    fw::ProcedureRegistry registry;
    DistributionPickers pickers;
    pickers.add<data::GLMASTER>(
        registry, "BROWSEGLMASTER", data::GLMASTER::KeyAccount,
        [](auto& row) { return std::string(row.AccountNumber.clip()); }, [](auto& row) { row.AccountNumber = "1440"; });
    pickers.add<data::JCCOST>(
        registry, "BROWSEJCCOST", data::JCCOST::KeyRecordID, [](auto& row) { return std::string(row.RecordID.clip()); },
        [](auto& row) { row.RecordID = "2603      01-100    L"; });
    pickers.add<data::EQCOST>(
        registry, "BROWSEEQCOST", data::EQCOST::KeyRecordID, [](auto& row) { return std::string(row.RecordID.clip()); },
        [](auto& row) { row.RecordID = "EX-1      FUEL"; });
    program.script.on("EditTransactionDist", [&](fw::WindowBase& window) {
        enterDistributionField(window, "?GLT:ACCOUNTNUMBER", "1440"); // on file: no picker
        EXPECT_TRUE(pickers.opened.empty());
        // The picker is opened on "9999" and fetches 1440, which then replaces the typed number.
        enterDistributionField(window, "?GLT:ACCOUNTNUMBER", "9999"); // not on file: the picker
        EXPECT_EQ(window.control<QLineEdit>("?GLT:ACCOUNTNUMBER")->text(), "1440");
        // No editingFinished is raised here, so the partial code stays as typed until the lookup
        // button is pressed. The picker then starts at job 2603 padded to ten characters plus
        // "01-1".
        window.control<QLineEdit>("?GLT:CODETYPEGROUP")->setText("01-1");
        window.press("?CALLLOOKUP:COSTCODE"); // the job's cost line, and its account
        EXPECT_EQ(window.control<QLineEdit>("?GLT:CODETYPEGROUP")->text(), "01-100L");
        EXPECT_EQ(window.control<QLineEdit>("?GLT:ACCOUNTNUMBER")->text(), "1410");
        // From here the pickers cancel. EX-1 is on file and opens none; "TIRES" opens the cost
        // picker, and its cancelled answer must not wipe the entry.
        pickers.picks = false;
        window.control<QRadioButton>("?GLT:SUBSIDIARYID:RADIO3")->setChecked(true);
        enterDistributionField(window, "?GLT:EQUIPMENTID", "EX-1");
        enterDistributionField(window, "?GLT:COSTCATEGORY", "TIRES"); // nothing picked: the value stays
        EXPECT_EQ(window.control<QLineEdit>("?GLT:COSTCATEGORY")->text(), "TIRES");
        window.press("?CANCEL");
    });
    program.session().access<data::GLTRANS>().rec() = program.storedLine();
    program.session().thread().GLOBALREQUEST = data::ChangeRecord;
    EditTransactionDist(program.session(), program.environment, &registry);
    // Comparing the whole list also proves the order and that no further picker was opened, for
    // instance for 1440 or EX-1.
    EXPECT_EQ(pickers.opened, (std::vector<std::string>{"BROWSEGLMASTER 9999", "BROWSEJCCOST 2603      01-1",
                                                        "BROWSEEQCOST EX-1      TIRES"}));
    EXPECT_EQ(program.storedLine().AccountNumber.clip(), "1440"); // cancelled: nothing written
}

} // namespace
} // namespace corlane::cormisc::testing
