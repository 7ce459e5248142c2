// "Fix Payroll Transactions that Failed to Create an ACH Entry": only transactions not marked paid
// are listed, with their employees' names; tagging twice untags, tag all and untag all; the paid
// period latest first and the date from the calendar; "Proceed" writes nothing; TAGQUE is left alone.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/AllTables.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/support/windows/FixPRTransDDep.h"
#include "framework/WindowBase.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace fix_pr_trans_ddep_test {

// Fills a company with one employee, three payroll transactions and two fiscal periods, then works
// through the repair window in a single opening. The handler presses the tagging buttons and
// compares the whole list after each change, using a helper that turns the visible cells into
// strings. Once the window has closed, the test checks what must have stayed as it was: the shared
// tag queue and the stored transaction.
class UnpaidProgram : public WindowTestProgram {
public:
    UnpaidProgram() : WindowTestProgram(data::allTables())
    {
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company || table->store == data::Store::Installation) {
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        globals().USERID = "DEM";
        data::Table<data::USERFILE>& users = session().access<data::USERFILE>();
        users.clear();
        users.rec().UserID = "DEM";
        users.rec().RestoreData = 1;
        EXPECT_EQ(users.insert(), 0);
        data::Table<data::PREMP>& employees = session().access<data::PREMP>();
        employees.clear();
        employees.rec().EmployeeID = 101;
        employees.rec().FullName = "Hank Hale";
        EXPECT_EQ(employees.insert(), 0);
        data::Table<data::PRTRANS>& transactions = session().access<data::PRTRANS>();
        // The pairs are transaction number and Paid value. Transactions 1 and 3, with Paid 0 and
        // 2, are the two the list shows; transaction 2, with Paid 1, is left out.
        for (const auto& [id, paid] : std::vector<std::pair<std::uint32_t, std::uint8_t>>{{1, 0}, {2, 1}, {3, 2}}) {
            transactions.clear();
            transactions.rec().TransID = id;
            transactions.rec().EmployeeID = 101;
            transactions.rec().Paid = paid;
            // The parse result is dereferenced without a check, which holds as long as the literal
            // is a valid amount.
            transactions.rec().NETPAY = *Decimal::parse("1234.56");
            EXPECT_EQ(transactions.insert(), 0);
        }
        data::Table<data::GLFISCAL>& fiscal = session().access<data::GLFISCAL>();
        // The periods go in oldest first, so finding period 2 at the top of the combo box shows
        // that the window orders them itself.
        for (const auto& [period, name] : std::vector<std::pair<std::uint16_t, const char*>>{{1, "Jan 2027"}, {2, "Feb 2027"}}) {
            fiscal.clear();
            fiscal.rec().FiscalPeriod = period;
            fiscal.rec().Description = name;
            EXPECT_EQ(fiscal.insert(), 0);
        }
    }
};

// Joins column 0, the tag mark, with column 2, the name, and column 7, the net pay. A tagged row
// reads "*Hank Hale 1,234.56", and an untagged one has no leading mark because column 0 is empty.
std::vector<std::string> listed(fw::WindowBase& window)
{
    auto* list = window.control<QTableWidget>("?LIST");
    std::vector<std::string> rows;
    for (int row = 0; row < list->rowCount(); ++row)
        rows.push_back(list->item(row, 0)->text().toStdString() + list->item(row, 2)->text().toStdString() + " " +
                       list->item(row, 7)->text().toStdString());
    return rows;
}

TEST(FixPRTransDDepTest, OnlyUnpaidTransactionsAreListedAndTagged)
{
    UnpaidProgram program;
    // This entry stands in the global queue before the window opens, and the count is compared
    // after it closes.
    program.globals().TAGQUE.buffer.id = 77; // another list's tag
    program.globals().TAGQUE.add();
    // Queues the answer for the calendar dialog that "?CALENDAR" opens later in the handler.
    program.dialogs.date(makeDate(2, 26, 2027));
    program.script.on(FixPRTransDDepName, [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Fix Payroll Transactions that Failed to Create an ACH Entry");
        // Both rows read the same because the transactions share one employee and one amount, so
        // the text alone does not tell them apart.
        EXPECT_EQ(listed(window), (std::vector<std::string>{"Hank Hale 1,234.56", "Hank Hale 1,234.56"}));
        // No row is selected first: the button acts on the first row of the freshly opened list.
        window.press("?TAG");
        EXPECT_EQ(listed(window)[0], "*Hank Hale 1,234.56");
        window.press("?TAG");
        EXPECT_EQ(listed(window)[0], "Hank Hale 1,234.56") << "tagging twice untags";
        window.press("?TAGALL");
        EXPECT_EQ(listed(window), (std::vector<std::string>{"*Hank Hale 1,234.56", "*Hank Hale 1,234.56"}));
        window.press("?UNTAGALL");
        EXPECT_EQ(listed(window), (std::vector<std::string>{"Hank Hale 1,234.56", "Hank Hale 1,234.56"}));
        auto* period = window.control<QComboBox>("?NEWFP");
        ASSERT_EQ(period->count(), 2);
        EXPECT_EQ(period->itemText(0), "2  Feb 2027") << "latest period first";
        window.press("?CALENDAR");
        // Checks that a date arrived, without fixing its display format.
        EXPECT_FALSE(window.control<QLineEdit>("?NEWDATE")->text().isEmpty());
        // One row is tagged again, so "?PROCEED" is pressed with a tag, a period and a date all in
        // place.
        window.press("?TAG");
        keepScreenshot(window.window(), "FixPRTransDDep");
        window.press("?PROCEED");
        // The window is still open after "?PROCEED", so the handler has to close it itself for the
        // call to return.
        EXPECT_FALSE(window.closing());
        window.press("?CLOSE");
    });
    FixPRTransDDep(program.session(), program.environment);
    EXPECT_EQ(program.dialogs.titles(), (std::vector<std::string>{"Select a Date"}));
    EXPECT_EQ(program.globals().TAGQUE.records(), 1u) << "the list keeps its own tags";
    data::Table<data::PRTRANS>& transactions = program.session().access<data::PRTRANS>();
    transactions.clear();
    transactions.rec().TransID = 1;
    ASSERT_EQ(transactions.fetch(data::PRTRANS::KeyTransID), 0);
    // Transaction 1 was inserted with Paid 0 and still has it.
    EXPECT_EQ(transactions.rec().Paid, 0) << "Proceed writes nothing";
}

} // namespace fix_pr_trans_ddep_test
} // namespace corlane::cormisc::testing
