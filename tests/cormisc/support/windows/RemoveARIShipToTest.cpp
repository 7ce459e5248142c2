// "Ship To Information Removal Utility": tags by row, reversed and shown by kind, the question
// for the tagged invoices and their ship-to cleared; the list's own tags.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/AllTables.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/support/windows/RemoveARIShipTo.h"
#include "framework/WindowBase.h"

#include <QDialog>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace remove_ari_ship_to_test {

// Three invoices of one customer, named "A", "B" and "C" and sharing a city, so a single letter
// identifies a row in the list and in the table.
class ShipToWindowProgram : public WindowTestProgram {
public:
    ShipToWindowProgram() : WindowTestProgram(data::allTables())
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
        data::Table<data::ARINV>& invoices = session().access<data::ARINV>();
        // Insertion order is also ID order, and the tests count on it: row 0 is invoice 1 ("A"),
        // row 1 is invoice 2 ("B").
        for (const auto& [id, name] : std::vector<std::pair<std::uint32_t, const char*>>{{1, "A"}, {2, "B"}, {3, "C"}}) {
            invoices.clear();
            invoices.rec().InvoiceID = id;
            invoices.rec().CustomerID = 5;
            invoices.rec().ShipToName = name;
            invoices.rec().ShipToCity = "Springfield";
            EXPECT_EQ(invoices.insert(), 0);
        }
    }

    // Reads the invoice back from the table, not from the window, as "name/city". Untouched
    // invoice 2 gives "B/Springfield"; one with both fields cleared gives "/".
    std::string shipTo(std::uint32_t id)
    {
        data::Table<data::ARINV>& invoices = session().access<data::ARINV>();
        invoices.clear();
        invoices.rec().InvoiceID = id;
        EXPECT_EQ(invoices.fetch(data::ARINV::KeyInvoiceID), 0);
        return std::string(invoices.rec().ShipToName.clip()) + "/" + std::string(invoices.rec().ShipToCity.clip());
    }
};

// Joins column 0, the tag mark, with column 5, the ship-to name, so a tagged second row reads "*B"
// and an untagged one "B". Both cells must hold an item in every row, as the pointers are used
// unchecked.
std::vector<std::string> listedNames(fw::WindowBase& window)
{
    auto* list = window.control<QTableWidget>("?LIST");
    std::vector<std::string> names;
    for (int row = 0; row < list->rowCount(); ++row)
        names.push_back(list->item(row, 0)->text().toStdString() + list->item(row, 5)->text().toStdString());
    return names;
}

TEST(RemoveARIShipToTest, ReversedTagsAreRemovedAfterTheQuestionAndLeaveTheList)
{
    ShipToWindowProgram program;
    program.globals().TAGQUE.buffer.id = 2; // another list's tag: this list keeps its own
    program.globals().TAGQUE.add();
    // The list is first checked untagged, so a leading "*" on "B" here would mean the foreign tag
    // added above had leaked in.
    program.script.on(RemoveARIShipToName, [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Ship To Information Removal Utility");
        EXPECT_EQ(listedNames(window), (std::vector<std::string>{"A", "B", "C"}));
        // The button steps through three views: from all to tagged, then a second one, then all
        // again. That is why two more presses are needed to get back to "Show All".
        window.press("?SHOWTAGS");
        EXPECT_EQ(window.control<QPushButton>("?SHOWTAGS")->text(), "Showing Tagged");
        EXPECT_TRUE(listedNames(window).empty()) << "no tags: nothing shown";
        window.press("?SHOWTAGS");
        window.press("?SHOWTAGS");
        EXPECT_EQ(window.control<QPushButton>("?SHOWTAGS")->text(), "Show All");
        window.control<QTableWidget>("?LIST")->selectRow(1);
        window.press("?TAG");
        EXPECT_EQ(listedNames(window), (std::vector<std::string>{"A", "*B", "C"}));
        // With only "B" tagged, reversing tags "A" and "C" and frees "B". That gives the 2
        // invoices which the question has to name.
        window.press("?REVTAGS");
        EXPECT_EQ(listedNames(window), (std::vector<std::string>{"*A", "B", "*C"}));
        keepScreenshot(window.window(), "RemoveARIShipTo");
        window.press("?REMOVE");
        // The cleared invoices drop out of the list at once, without the window being reopened;
        // "B" was never tagged at this point and stays.
        EXPECT_EQ(listedNames(window), (std::vector<std::string>{"B"}));
        window.press("?CLOSE");
    });
    program.messages()
        .expect("This will remove all the ship-to information from the 2 tagged invoices.||Are you sure you wish to "
                "proceed?",
                "Yes")
        .expect("Process Complete", "OK");
    RemoveARIShipTo(program.session(), program.environment);
    EXPECT_EQ(program.shipTo(1), "/");
    EXPECT_EQ(program.shipTo(2), "B/Springfield");
    EXPECT_EQ(program.shipTo(3), "/");
    EXPECT_EQ(program.globals().TAGQUE.entries().size(), 1u) << "the other list's tag is left alone";
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST(RemoveARIShipToTest, NoAtTheQuestionRemovesNothing)
{
    ShipToWindowProgram program;
    program.script.on(RemoveARIShipToName, [](fw::WindowBase& window) {
        // No row is selected by the test, yet one invoice gets tagged, as the singular wording of
        // the expected question shows.
        window.press("?TAG");
        window.press("?REMOVE");
        // After "No" all three rows must still be listed, and the table is read afterwards to show
        // that invoice 1 kept its name and city.
        EXPECT_EQ(listedNames(window).size(), 3u);
        window.press("?CLOSE");
    });
    program.messages().expect("This will remove all the ship-to information from the tagged invoice.", "No");
    RemoveARIShipTo(program.session(), program.environment);
    EXPECT_EQ(program.shipTo(1), "A/Springfield");
}

} // namespace remove_ari_ship_to_test
} // namespace corlane::cormisc::testing
