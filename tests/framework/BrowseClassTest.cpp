/*
 * Drives a list window over an accounts table and checks what the list shows, what it writes and
 * what it answers to its caller. The fixture builds the window afresh for each run, lets the test
 * set the list up, runs it, and hands control to the test's second function while the window is
 * open. That function works through keys, clicks and direct calls, then reads the model's rows.
 * Settings come before the window opens, and results gathered through captured variables are
 * checked after it has closed. Another station's session on the same accounts plays the second
 * user where rows change behind the list.
 */
#include "BrowseTestProgram.h"
#include "TestProgram.h"

#include "framework/BrowseWindow.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace corlane::fw::testing {
namespace {

using Strings = std::vector<std::string>;

// Positions of the columns, counted from 0 in the order in which runList() adds them. A change in
// one place needs the same change in the other.
constexpr int AccountColumn = 0;
constexpr int DescriptionColumn = 1;
constexpr int BalanceColumn = 2;
// Colours of this kind have red in the lowest byte and blue in the highest. This green reads the
// same from either end, so it cannot reveal swapped bytes; the red and navy in the shading test
// can.
constexpr std::int32_t Green = 0xC0FFC0;

// Supplies the program, three sample accounts and the means to run a list over them. What the
// window has to show is read through shown() and current(), which take the text from the model as
// the user would see it.
class BrowseClassTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        EXPECT_EQ(program.script.remaining(), 0u) << "scripted window actions left over";
        EXPECT_EQ(program.messages().remaining(), 0u) << "scripted message answers left over";
    }

    // Runs a list of the accounts in account order: `setUp` before it opens, `act` once it has;
    // then Close (which does nothing when `act` closed the window).
    int runList(const std::function<void(BrowseWindow&)>& setUp, const std::function<void(BrowseWindow&)>& act)
    {
        // The window is built here and run below, so `setUp` sees a list with its columns but not
        // yet open. The order added first is number 1; one added by `setUp` becomes number 2.
        BrowseWindow window(*program.session, program.environment, "BrowseAccounts", ACCOUNTS::def());
        BrowseClass& browse = window.browse();
        browse.addSortOrder(ACCOUNTS::KeyAccount);
        browse.addColumn("ACC:Account", "48L(2)|M~Account~@s12@");
        browse.addColumn("ACC:Description", "120L(2)|M~Description~@s30@");
        browse.addColumn("ACC:Balance", "60R(2)|M~Balance~@n-14.2@");
        setUp(window);
        // Capturing by reference is enough, as the handler runs inside window.run() while these
        // locals live. The value returned from run() is the window's answer to its caller.
        program.script.on("BrowseAccounts", [&](WindowBase&) {
            act(window);
            window.press("?Close");
        });
        return window.run();
    }

    // Goes by rowCount(), which counts the rows read so far. In a list with small pages the result
    // is thus the loaded part, not the whole table.
    static Strings shown(BrowseWindow& window, int column)
    {
        Strings cells;
        for (int row = 0; row < window.browse().rowCount(); ++row)
            cells.push_back(window.browse().model().cellText(row, column));
        return cells;
    }

    // A list without a current row gives "(none)", which reads better in a failed comparison than
    // an empty text and keeps -1 from being used as a row.
    static std::string current(BrowseWindow& window, int column = AccountColumn)
    {
        const int row = window.browse().currentRow();
        return row < 0 ? std::string("(none)") : window.browse().model().cellText(row, column);
    }

    // The accounts are added out of order on purpose, so the order of adding cannot pass for a
    // sorted one. Account "200" is the third added and has record number 3, which several tests
    // use. The lower-case "cash" shows whether a sort or search regards case.
    void addThree()
    {
        program.addAccount("300", "Payroll", "10.00", "E");
        program.addAccount("100", "cash", "500.00", "A");
        program.addAccount("200", "Bank", "-20.00", "E");
    }

    BrowseTestProgram program;
};

TEST_F(BrowseClassTest, SortsByAReplacedOrderAndBackToItsOwn)
{
    addThree();
    runList([](BrowseWindow&) {},
            [&](BrowseWindow& window) {
                BrowseClass& browse = window.browse();
                EXPECT_EQ(shown(window, AccountColumn), (Strings{"100", "200", "300"}));
                EXPECT_EQ(browse.sortText(), "+UPPER(ACC:Account)");

                // By falling balance the accounts are 500.00, 10.00 and -20.00, so "100", "300",
                // "200".
                std::string problem;
                ASSERT_TRUE(browse.replaceSort("-ACC:Balance", problem)) << problem;
                EXPECT_EQ(shown(window, AccountColumn), (Strings{"100", "300", "200"}));
                EXPECT_EQ(browse.sortText(), "-ACC:Balance");
                // UPPER puts "cash" between "Bank" and "Payroll"; compared by character codes it
                // would come last, after both capitals.
                ASSERT_TRUE(browse.replaceSort("+UPPER(ACC:Description)", problem)) << problem;
                EXPECT_EQ(shown(window, DescriptionColumn), (Strings{"Bank", "cash", "Payroll"}));

                // A field the list does not know is refused with a reason, and the order in force
                // stays, as the unchanged rows show.
                EXPECT_FALSE(browse.replaceSort("+ACC:Nothing", problem));
                EXPECT_FALSE(problem.empty());
                EXPECT_EQ(shown(window, DescriptionColumn), (Strings{"Bank", "cash", "Payroll"}));

                // The list's own order is put back first and the rows are then read by it; the
                // check comes after both calls.
                browse.restoreSort();
                browse.resetSort(true);
                EXPECT_EQ(shown(window, AccountColumn), (Strings{"100", "200", "300"}));
            });
}

TEST_F(BrowseClassTest, SwitchesBetweenItsOwnOrdersAndSaysSo)
{
    addThree();
    std::vector<int> switched;
    runList(
        [&](BrowseWindow& window) {
            // Becomes order 2, after the account order from runList(). setSort() counts the orders
            // from 1.
            window.browse().addSortOrder("-ACC:Balance");
            window.browse().onSortSwitched([&](int order) { switched.push_back(order); });
        },
        [&](BrowseWindow& window) {
            BrowseClass& browse = window.browse();
            browse.setSort(2);
            EXPECT_EQ(shown(window, AccountColumn), (Strings{"100", "300", "200"}));
            // The callback tells of real changes. With this repeated call the test makes three
            // calls of setSort() but must record two switches, 2 and 1.
            browse.setSort(2); // no switch, no re-read
            browse.setSort(1);
            EXPECT_EQ(shown(window, AccountColumn), (Strings{"100", "200", "300"}));
        });
    EXPECT_EQ(switched, (std::vector<int>{2, 1}));
}

TEST_F(BrowseClassTest, FiltersByATextAndCountsTheRowsItShows)
{
    addThree();
    program.globals().GLO_RECORDCOUNTS = 1;
    // The kind leaves "200" and "300", and their balances, -20.00 and 10.00, are both above -100,
    // so the second condition is evaluated without removing a row.
    runList([](BrowseWindow& window) { window.browse().setFilter("UPPER(ACC:Kind) = 'E' AND ACC:Balance > -100"); },
            [&](BrowseWindow& window) {
                EXPECT_EQ(shown(window, AccountColumn), (Strings{"200", "300"}));
                // isVisibleTo() asks whether the label would show if the window did, so the answer
                // does not hang on the window's own state on the screen.
                EXPECT_TRUE(window.recordCount().isVisibleTo(&window.window()));
                EXPECT_EQ(window.recordCount().text().toStdString(), "2 Records");

                // A filter can also be built from a field of the table definition instead of a
                // text. Set while the list is open, it is followed by resetFromView(), which reads
                // the rows and the count again; a single row is counted as "1 Record".
                window.browse().setFilter(data::filter::field(ACCOUNTS::def(), "Account") == "300");
                window.browse().resetFromView();
                EXPECT_EQ(shown(window, AccountColumn), (Strings{"300"}));
                EXPECT_EQ(window.recordCount().text().toStdString(), "1 Record");
            });
}

TEST_F(BrowseClassTest, ShowsNoRecordCountWhileRecordCountsAreOff)
{
    addThree();
    program.globals().GLO_RECORDCOUNTS = 0;
    runList([](BrowseWindow&) {},
            [&](BrowseWindow& window) { EXPECT_FALSE(window.recordCount().isVisibleTo(&window.window())); });
}

TEST_F(BrowseClassTest, AFilterTextThatCannotBeAppliedWarnsOnceAndTheListIsReadWithoutIt)
{
    addThree();
    // The expected text is a piece of the message, which also carries the error itself, as checked
    // at the end. One answer is scripted, so the repeated read further down must not ask again.
    program.messages().expect("attempting to open the current VIEW. Filter and Range Limits ignored.", 1);
    runList([](BrowseWindow& window) { window.browse().setFilter("ACC:Nothing = 1"); },
            [&](BrowseWindow& window) {
                EXPECT_EQ(shown(window, AccountColumn), (Strings{"100", "200", "300"}));
                window.browse().resetFromView(); // the same text: no second warning
            });
    // ASSERT, because front() on an empty list would be undefined behaviour.
    ASSERT_FALSE(program.messages().shown().empty());
    EXPECT_EQ(program.messages().shown().front().caption, "View Open Error");
    EXPECT_NE(program.messages().shown().front().text.find("Error: (Invalid Filter Expression"), std::string::npos);
}

TEST_F(BrowseClassTest, ARangeHoldsInTheKeysOrderAndInAnyOther)
{
    addThree();
    // The kind here is a small "e". The key tells it from "E", so the account must stay out of the
    // range in both orders; a comparison without regard to case would put "050" first.
    program.addAccount("050", "Petty cash", "5.00", "e");
    runList(
        [](BrowseWindow& window) {
            // With the list in account order the range cannot be read through the kind key. The
            // second order uses that key, so switching to it tests the other way of limiting the
            // rows.
            window.browse().addSortOrder(ACCOUNTS::KeyKind);
            window.browse().setRange(ACCOUNTS::KeyKind, {[] { return data::FieldValue(std::string("E")); }});
        },
        [&](BrowseWindow& window) {
            // In account order the range is a condition; the kind compares as its key does.
            EXPECT_EQ(shown(window, AccountColumn), (Strings{"200", "300"}));
            window.browse().setSort(2);
            EXPECT_EQ(shown(window, AccountColumn), (Strings{"200", "300"}));
        });
}

TEST_F(BrowseClassTest, ARangeBetweenTwoValuesHoldsInAReplacedOrderToo)
{
    addThree();
    runList(
        [](BrowseWindow& window) {
            // The empty braces mean that no leading part of the key is fixed; the two functions
            // give the lower and upper bound. The bounds belong to the range: "300" is shown,
            // while "150" is no account itself and just cuts off "100".
            window.browse().setRange(ACCOUNTS::KeyAccount, {}, [] { return data::FieldValue(std::string("150")); },
                                     [] { return data::FieldValue(std::string("300")); });
        },
        [&](BrowseWindow& window) {
            EXPECT_EQ(shown(window, AccountColumn), (Strings{"200", "300"}));
            std::string problem;
            // By rising balance the rows are -20.00 and 10.00, again "200" and "300". Account
            // "100" with 500.00 would come last if the range were lost with the key's order.
            ASSERT_TRUE(window.browse().replaceSort("+ACC:Balance", problem)) << problem;
            EXPECT_EQ(shown(window, AccountColumn), (Strings{"200", "300"}));
        });
}

TEST_F(BrowseClassTest, ReadsAgainWhenAResetFieldChanged)
{
    addThree();
    // Captured by reference in the functions below, so the list sees the new value when it asks.
    // It has to outlive the window, which it does, as runList() returns first.
    std::string kind = "A";
    runList(
        [&](BrowseWindow& window) {
            // The name stands for a value in the filter's text and is evaluated through the
            // function. The reset field is a separate matter: it tells the list when to read
            // again, not what to read.
            window.browse().bindFilterName("ShowKind", [&] { return data::FieldValue(kind); });
            window.browse().setFilter("ACC:Kind = ShowKind");
            window.browse().addResetField([&] { return data::FieldValue(kind); });
        },
        [&](BrowseWindow& window) {
            EXPECT_EQ(shown(window, AccountColumn), (Strings{"100"}));
            // The first call finds the value as it was and does not read; after the change the
            // call reads and says so. Its result thus tells a caller whether the rows are new.
            EXPECT_FALSE(window.browse().resetIfChanged());
            kind = "E";
            EXPECT_TRUE(window.browse().resetIfChanged());
            EXPECT_EQ(shown(window, AccountColumn), (Strings{"200", "300"}));
        });
}

TEST_F(BrowseClassTest, ShadesOddRowsAndLetsARowsOwnColoursWin)
{
    addThree();
    program.addAccount("400", "Loans", "0.00");
    program.globals().GLO_LISTBOXGREENBAR = Green;
    runList(
        [](BrowseWindow& window) {
            BrowseClass& browse = window.browse();
            // A row's values and cell styles are found by field index, so the positions are asked
            // for here and not taken from the column constants.
            const int balance = browse.fieldIndex("ACC:Balance");
            const int description = browse.fieldIndex("ACC:Description");
            QPixmap flag(8, 8);
            flag.fill(Qt::red);
            browse.model().setIcon("overdrawn", QIcon(flag));
            // Runs on a row before it is shown and may change both its look and its values. The
            // exclamation mark added to the description shows up in the cell's text as "Bank!".
            browse.setQueueRecord([balance, description](BrowseRow& row) {
                if (data::toDecimal(row.values[static_cast<std::size_t>(balance)]).isNegative()) {
                    BrowseCellStyle& cell = row.cells[static_cast<std::size_t>(balance)];
                    cell.foreground = 0x0000FF; // red
                    cell.background = 0xFFFFFF;
                    cell.selectedBackground = 0x800000; // navy
                    cell.icon = "overdrawn";
                    row.bold = true;
                }
                row.values[static_cast<std::size_t>(description)] = data::FieldValue(
                    data::toText(row.values[static_cast<std::size_t>(description)]) + "!");
            });
        },
        [&](BrowseWindow& window) {
            BrowseModel& model = window.browse().model();
            // Gives the raw variant, so a test can tell a cell without a background of its own,
            // where it is invalid, from one with a colour.
            const auto background = [&](int row, int column) { return model.index(row, column).data(Qt::BackgroundRole); };
            // Counted from 1 the first and third rows are odd, which are rows 0 and 2 in the
            // model. The fourth account is there to give the pattern a second plain row.
            EXPECT_EQ(background(0, AccountColumn).value<QColor>(), runtimeColour(Green));
            EXPECT_FALSE(background(1, AccountColumn).isValid());
            EXPECT_EQ(background(2, AccountColumn).value<QColor>(), runtimeColour(Green));
            EXPECT_FALSE(background(3, AccountColumn).isValid());
            EXPECT_EQ(runtimeColour(Green), QColor(0xC0, 0xFF, 0xC0));
            // Row 2 ("200", a negative balance) has colours of its own in its balance cell.
            EXPECT_EQ(background(1, BalanceColumn).value<QColor>(), QColor(Qt::white));
            EXPECT_EQ(model.index(1, BalanceColumn).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
            EXPECT_EQ(model.index(1, BalanceColumn).data(BrowseModel::SelectedBackgroundRole).value<QColor>(),
                      QColor(0, 0, 0x80));
            // The row's function set no foreground for the selected state, and the model then
            // gives no value instead of inventing one.
            EXPECT_FALSE(model.index(1, BalanceColumn).data(BrowseModel::SelectedForegroundRole).isValid());
            EXPECT_FALSE(model.index(1, BalanceColumn).data(Qt::DecorationRole).value<QIcon>().isNull());
            EXPECT_TRUE(model.index(0, BalanceColumn).data(Qt::DecorationRole).value<QIcon>().isNull());
            // Bold was set on the row and not on a cell, so it is checked in a column whose style
            // was left alone.
            EXPECT_TRUE(model.index(1, AccountColumn).data(Qt::FontRole).value<QFont>().bold());
            EXPECT_FALSE(model.index(0, AccountColumn).data(Qt::FontRole).isValid());
            EXPECT_EQ(model.cellText(1, DescriptionColumn), "Bank!");
        });
}

TEST_F(BrowseClassTest, LoadsPagesAsTheUserScrollsAndKeepsTheCurrentRowWhenReadAgain)
{
    // The zero before single digits keeps the text order equal to the number order; without it
    // "A10" would come before "A2".
    for (int i = 1; i <= 10; ++i)
        program.addAccount("A" + std::string(i < 10 ? "0" : "") + std::to_string(i), "Account", "1.00");
    runList([](BrowseWindow& window) { window.browse().setPageRows(4); },
            [&](BrowseWindow& window) {
                BrowseClass& browse = window.browse();
                BrowseModel& model = browse.model();
                EXPECT_EQ(browse.rowCount(), 4);
                // Qt's views ask canFetchMore() and call fetchMore() on scrolling; calling them
                // directly loads the next page of four without any scrolling.
                ASSERT_TRUE(model.canFetchMore({}));
                model.fetchMore({});
                EXPECT_EQ(browse.rowCount(), 8);
                browse.selectRow(6);
                EXPECT_EQ(current(window), "A07");

                // Another station adds a row before it: the same row stays current.
                data::Table<ACCOUNTS>& other = program.otherStation().access<ACCOUNTS>();
                // The other station has a table object and buffer of its own, so this change is
                // unknown to the list until resetFromView() reads again.
                ASSERT_EQ(other.open(), 0);
                other.clear();
                other.rec().Account = "A00";
                ASSERT_EQ(other.primeAutoInc(), 0);
                ASSERT_EQ(other.insert(), 0);
                browse.resetFromView();
                EXPECT_EQ(current(window), "A07");
                // "A07" was at row 6; "A00" sorts before it and pushes it down by one.
                EXPECT_EQ(browse.currentRow(), 7);

                // ... and deletes it: the row now at its place is current.
                other.rec().Account = "A07";
                ASSERT_EQ(other.fetch(ACCOUNTS::KeyAccount), 0);
                ASSERT_EQ(other.remove(), 0);
                browse.resetFromView();
                // With "A07" gone, "A08" moves up to row 7, and the list keeps that position
                // instead of going back to the top.
                EXPECT_EQ(current(window), "A08");

                // Ten accounts, one added and one deleted make ten again. The expected count and
                // the refusal to fetch more together show that the end was reached without a row
                // read twice.
                model.fetchMore({});
                model.fetchMore({});
                EXPECT_EQ(browse.rowCount(), 10);
                EXPECT_FALSE(model.canFetchMore({}));
            });
}

TEST_F(BrowseClassTest, TypedCharactersFindTheFirstRowThatBeginsWithThemWithoutRegardToCase)
{
    for (const char* account : {"Bank", "Cash", "cheque", "Deposits", "Equipment", "Payroll"})
        program.addAccount(account, "Account", "0.00");
    runList(
        [](BrowseWindow& window) {
            // With two rows to a page, "cheque" and "Payroll" lie behind the first page, so the
            // search has to go on reading to find them.
            window.browse().setPageRows(2);
            window.browse().setLocator(LocatorMode::Incremental);
        },
        [&](BrowseWindow& window) {
            BrowseClass& browse = window.browse();
            // The typed letters build up: "c" stops at "Cash", "ch" goes on to "cheque". A letter
            // that leads nowhere is not kept, so Backspace takes away the "h" and the search for
            // "c" returns to "Cash".
            window.pressKey(Qt::Key_C);
            EXPECT_EQ(current(window), "Cash");
            window.pressKey(Qt::Key_H);
            EXPECT_EQ(current(window), "cheque");
            EXPECT_EQ(browse.locatorText(), "ch");
            window.pressKey(Qt::Key_X); // nothing begins with "chx": the list stays
            EXPECT_EQ(current(window), "cheque");
            EXPECT_EQ(browse.locatorText(), "ch");
            window.pressKey(Qt::Key_Backspace);
            EXPECT_EQ(current(window), "Cash");

            // Without the fresh start the next letter would be added to the old "c", and "cp"
            // would find nothing.
            browse.selectRow(0); // moving by other means starts the locator afresh
            EXPECT_EQ(browse.locatorText(), "");
            window.pressKey(Qt::Key_P, Qt::ShiftModifier); // on a page not read yet
            EXPECT_EQ(current(window), "Payroll");

            // In step mode a key is a search of its own: D goes to "Deposits" and E on to
            // "Equipment". Building up "de" would have stayed on "Deposits".
            browse.setLocator(LocatorMode::Step);
            window.pressKey(Qt::Key_D);
            window.pressKey(Qt::Key_E);
            EXPECT_EQ(current(window), "Equipment");
        });
}

// A locator on a field no column shows searches that field's value in every row read, on pages
// not read yet too; setLocator() puts it back on a column.
TEST_F(BrowseClassTest, ALocatorOnAFieldNoColumnShowsSearchesThatField)
{
    program.addAccount("100", "Bank", "0.00", "A");
    program.addAccount("200", "Cash", "0.00", "A");
    program.addAccount("300", "Loans", "0.00", "L");
    program.addAccount("400", "Wages", "0.00", "E");
    runList(
        [](BrowseWindow& window) {
            window.browse().setPageRows(2);
            // The kinds in account order are A, A, L, E. With pages of two, neither the L nor the
            // E is loaded when the window opens.
            window.browse().setLocatorField(LocatorMode::Step, "ACC:Kind");
        },
        [&](BrowseWindow& window) {
            window.pressKey(Qt::Key_E); // on a page not read yet
            EXPECT_EQ(current(window), "400");
            // The match lies above the current row "400", so the search is not confined to the
            // rows below it. With A it is the first of the two matches that becomes current.
            window.pressKey(Qt::Key_L);
            EXPECT_EQ(current(window), "300");
            window.pressKey(Qt::Key_A);
            EXPECT_EQ(current(window), "100");
            window.pressKey(Qt::Key_4); // no kind begins with it
            EXPECT_EQ(current(window), "100");
            // The digit that just found no kind now finds account "400", which shows that the
            // search has moved to the column.
            window.browse().setLocator(LocatorMode::Step, AccountColumn);
            window.pressKey(Qt::Key_4);
            EXPECT_EQ(current(window), "400");
        });
}

TEST_F(BrowseClassTest, TaggingFillsTheTagQueueByClickSpaceAndTagAll)
{
    addThree();
    std::vector<std::int32_t> ids;
    // Copies the record numbers out of the tag queue in the queue's own order, for comparison with
    // a plain list.
    const auto tagged = [&] {
        std::vector<std::int32_t> in;
        for (const data::TagEntry& entry : program.globals().TAGQUE.entries())
            in.push_back(entry.id);
        return in;
    };
    // The field named here supplies the number that goes into the queue for a tagged row.
    runList([&](BrowseWindow& window) { window.browse().setTags(program.globals().TAGQUE, "ACC:RecordID"); },
            [&](BrowseWindow& window) {
                BrowseClass& browse = window.browse();
                // Collects the record numbers in the order shown. The accounts "100", "200", "300"
                // were added second, third and first, so the numbers run 2, 3, 1.
                for (int row = 0; row < browse.rowCount(); ++row)
                    ids.push_back(static_cast<std::int32_t>(
                        data::toWhole(browse.model().rows()[static_cast<std::size_t>(row)].values[static_cast<std::size_t>(
                            browse.fieldIndex("ACC:RecordID"))])));

                browse.selectRow(1);
                window.pressKey(Qt::Key_Space);
                EXPECT_EQ(tagged(), (std::vector<std::int32_t>{ids[1]}));
                EXPECT_TRUE(browse.isTagged(browse.model().rows()[1]));

                // visualRect() gives a place in the viewport's coordinates, so the click is sent
                // to the viewport and not to the list widget itself.
                const QRect cell = window.list().visualRect(browse.model().index(2, 0));
                QTest::mouseClick(window.list().viewport(), Qt::LeftButton, {}, cell.center());
                // The queue is in number order and not in the order of tagging: rows 1 and 2 have
                // the numbers 3 and 1, so they are expected as 1, 3.
                std::vector<std::int32_t> both = {ids[1], ids[2]};
                std::sort(both.begin(), both.end());
                EXPECT_EQ(tagged(), both);

                // Space acts on the current row, so this also shows that the click moved the
                // current row along with tagging it.
                window.pressKey(Qt::Key_Space); // the clicked row is current: untagged again
                EXPECT_EQ(tagged(), (std::vector<std::int32_t>{ids[1]}));

                browse.tagAll();
                std::vector<std::int32_t> all = ids;
                std::sort(all.begin(), all.end());
                EXPECT_EQ(tagged(), all);
                browse.untagAll();
                EXPECT_TRUE(tagged().empty());
            });
}

TEST_F(BrowseClassTest, InsertChangeAndDeleteRunTheFormWithTheRequestAndTheRowInTheBuffer)
{
    addThree();
    const std::int32_t bank = 3; // "200", the third added
    // What the form found on being called: the request, the account in the buffer and the number
    // of the row. It is noted before the form changes anything.
    struct Call {
        int request;
        std::string account;
        std::int64_t rowId;
    };
    std::vector<Call> calls;
    runList(
        [&](BrowseWindow& window) {
            window.setUpdateProcedure([&](data::Session& session, WindowEnvironment&) {
                data::Table<ACCOUNTS>& table = session.access<ACCOUNTS>();
                data::ThreadGlobals& thread = session.thread();
                calls.push_back({thread.GLOBALREQUEST, table.rec().Account.str(), table.rowId()});
                // Takes the request and sets it back to 0 in one step, as a form must use it up;
                // left standing it could be taken by the next window to open.
                switch (std::exchange(thread.GLOBALREQUEST, 0)) {
                case data::InsertRecord:
                    table.rec().Account = "150";
                    ASSERT_EQ(table.primeAutoInc(), 0);
                    ASSERT_EQ(table.insert(), 0);
                    break;
                case data::ChangeRecord:
                    table.rec().Description = "Bank of the West";
                    ASSERT_EQ(table.update(), 0);
                    break;
                case data::DeleteRecord:
                    ASSERT_EQ(table.remove(), 0);
                    break;
                }
                // Tells the list that the form did its work, after which the list reads again and
                // finds its current row. The test with the cancelled form covers the other answer.
                thread.GLOBALRESPONSE = data::RequestCompleted;
            });
        },
        [&](BrowseWindow& window) {
            BrowseClass& browse = window.browse();
            EXPECT_FALSE(window.control("?Select")->isVisibleTo(&window.window()));
            // Row 1 is "200" in account order, the account whose record number `bank` holds.
            browse.selectRow(1);
            ASSERT_TRUE(window.press("?Change"));
            EXPECT_EQ(current(window), "200");
            EXPECT_EQ(current(window, DescriptionColumn), "Bank of the West");

            window.pressKey(Qt::Key_Insert);
            EXPECT_EQ(current(window), "150"); // the row the form added
            // The new "150" is at row 1 and current, so it is the one deleted, and "200" moves
            // back to its place. The list is then as it was before the insert.
            window.pressKey(Qt::Key_Delete);
            EXPECT_EQ(current(window), "200"); // the row now at its place
            EXPECT_EQ(shown(window, AccountColumn), (Strings{"100", "200", "300"}));

            // Return in a list not opened for selecting asks for a change, which makes the fourth
            // call.
            window.pressKey(Qt::Key_Return);
        });
    // ASSERT stops here if a call is missing, since the lines below index the vector directly.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].request, data::ChangeRecord);
    EXPECT_EQ(calls[0].account, "200");
    EXPECT_EQ(calls[0].rowId, bank);
    EXPECT_EQ(calls[1].request, data::InsertRecord);
    // Row "200" was current when Insert was pressed; without clearing, its account would stand in
    // the new record.
    EXPECT_EQ(calls[1].account, ""); // a cleared buffer
    EXPECT_EQ(calls[2].request, data::DeleteRecord);
    EXPECT_EQ(calls[2].account, "150");
    EXPECT_EQ(calls[3].request, data::ChangeRecord);
    EXPECT_EQ(calls[3].account, "200");
}

TEST_F(BrowseClassTest, AFormThatIsCancelledLeavesTheListAsItWas)
{
    addThree();
    int calls = 0;
    runList(
        [&](BrowseWindow& window) {
            // This form deletes nothing and answers cancelled. The list must go by the answer and
            // keep its three rows with "300" current.
            window.setUpdateProcedure([&](data::Session& session, WindowEnvironment&) {
                ++calls;
                session.thread().GLOBALREQUEST = 0;
                session.thread().GLOBALRESPONSE = data::RequestCancelled;
            });
        },
        [&](BrowseWindow& window) {
            window.browse().selectRow(2);
            window.press("?Delete");
            EXPECT_EQ(current(window), "300");
            EXPECT_EQ(window.browse().rowCount(), 3);
        });
    EXPECT_EQ(calls, 1);
}

TEST_F(BrowseClassTest, OpenedForSelectItAnswersCompletedWithTheChosenRowInTheBuffer)
{
    addThree();
    // The request has to be set before the window is built and run, for it decides that the Select
    // button shows and what Return does.
    program.thread().GLOBALREQUEST = data::SelectRecord;
    const int answer = runList([](BrowseWindow&) {},
                               [&](BrowseWindow& window) {
                                   EXPECT_TRUE(window.control("?Select")->isVisibleTo(&window.window()));
                                   window.browse().selectRow(1);
                                   // Return chooses the row and closes the window, so the Close
                                   // that runList() presses afterwards does nothing and cannot
                                   // turn the answer into cancelled.
                                   window.pressKey(Qt::Key_Return);
                               });
    EXPECT_EQ(answer, data::RequestCompleted);
    EXPECT_EQ(program.thread().GLOBALRESPONSE, data::RequestCompleted);
    // The caller receives its choice through the table's buffer: the whole row, not just its place
    // in the list.
    EXPECT_EQ(program.accounts().rec().Account, "200");
    EXPECT_EQ(program.accounts().rowId(), 3);

    // The second run chooses nothing and is ended by the Close in runList(), which for a list
    // opened to select counts as cancelled.
    program.thread().GLOBALREQUEST = data::SelectRecord;
    EXPECT_EQ(runList([](BrowseWindow&) {}, [](BrowseWindow&) {}), data::RequestCancelled);
}

TEST_F(BrowseClassTest, OpenedForViewItRunsNoFormAndAnswersCancelled)
{
    addThree();
    int calls = 0;
    // Viewing turns off the buttons, the keys and askChange() alike, so three ways to a form are
    // tried and the counter must stay at 0.
    program.thread().GLOBALREQUEST = data::ViewRecord;
    const int answer = runList(
        [&](BrowseWindow& window) {
            window.setUpdateProcedure([&](data::Session&, WindowEnvironment&) { ++calls; });
        },
        [&](BrowseWindow& window) {
            for (const char* button : {"?Insert", "?Change", "?Delete"})
                EXPECT_FALSE(window.control(button)->isEnabled()) << button;
            window.pressKey(Qt::Key_Return);
            window.pressKey(Qt::Key_Insert);
            EXPECT_FALSE(window.browse().askChange());
        });
    EXPECT_EQ(answer, data::RequestCancelled);
    EXPECT_EQ(calls, 0);

    // Opened from a menu, Close answers completed.
    EXPECT_EQ(runList([](BrowseWindow&) {}, [](BrowseWindow&) {}), data::RequestCompleted);
}

TEST_F(BrowseClassTest, ACellEditedInPlaceIsWrittenThroughItsTableUnlessAnotherStationChangedTheRow)
{
    addThree();
    runList(
        [](BrowseWindow& window) {
            // The editor for this column turns what is typed into capitals, so "first bank" is
            // already "FIRST BANK" in the editor, before anything is stored.
            window.browse().setEditInPlace(DescriptionColumn, {CellEditorKind::UpperEntry});
        },
        [&](BrowseWindow& window) {
            BrowseClass& browse = window.browse();
            const QModelIndex bank = browse.model().index(1, DescriptionColumn);
            window.list().setCurrentIndex(bank);
            window.list().edit(bank);
            // An item view makes its editors children of the viewport, which is where to look for
            // the entry. ASSERT, as the lines below use the pointer.
            auto* editor = window.list().viewport()->findChild<QLineEdit*>();
            ASSERT_NE(editor, nullptr);
            editor->selectAll();
            QTest::keyClicks(editor, "first bank");
            EXPECT_EQ(editor->text().toStdString(), "FIRST BANK");
            QTest::keyClick(editor, Qt::Key_Return);
            QApplication::processEvents(); // the editor commits once its Enter is done
            EXPECT_EQ(browse.model().cellText(1, DescriptionColumn), "FIRST BANK");
            ACCOUNTS::Record stored;
            // Reads the row from the table rather than the list, to show that the edit was stored
            // and not merely displayed.
            ASSERT_TRUE(program.readAccount(3, stored));
            EXPECT_EQ(stored.Description, "FIRST BANK");

            // Another station changes the row; the edit of the row as read is refused.
            data::Table<ACCOUNTS>& other = program.otherStation().access<ACCOUNTS>();
            other.rec().RecordID = 3;
            ASSERT_EQ(other.fetch(ACCOUNTS::KeyRecordID), 0);
            other.rec().Balance = Decimal(75);
            ASSERT_EQ(other.update(), 0);
            program.messages().expect("changed or deleted by another station", 1);
            // Goes to the model directly, without an editor. The list still holds the row as it
            // was before the other station's change, so the write is refused, the message appears
            // and setData() gives false.
            EXPECT_FALSE(browse.model().setData(bank, QString("SECOND BANK"), Qt::EditRole));
            ASSERT_TRUE(program.readAccount(3, stored));
            // The row keeps the first edit and the other station's balance: the refused write has
            // overwritten neither.
            EXPECT_EQ(stored.Description, "FIRST BANK");
            EXPECT_EQ(stored.Balance, Decimal(75));
            QApplication::processEvents(); // the list is read again once the editor is gone
            EXPECT_EQ(browse.model().cellText(1, BalanceColumn), "75.00");
        });
}

TEST_F(BrowseClassTest, AHeaderPressTellsItsColumnAndWhetherShiftOrCtrlWasHeld)
{
    addThree();
    std::vector<std::pair<int, int>> presses;
    runList([&](BrowseWindow& window) {
                window.browse().onHeaderPressed([&](int column, int mode) { presses.emplace_back(column, mode); });
            },
            [&](BrowseWindow& window) {
                QHeaderView* header = window.list().horizontalHeader();
                // Works out the place from the header itself, so it holds for whatever widths the
                // sections have. As with the list, the viewport takes the click.
                const auto press = [header](int column, Qt::KeyboardModifiers modifiers) {
                    const QPoint at(header->sectionViewportPosition(column) + 4, header->height() / 2);
                    QTest::mouseClick(header->viewport(), Qt::LeftButton, modifiers, at);
                };
                press(BalanceColumn, Qt::NoModifier);
                press(DescriptionColumn, Qt::ControlModifier);
                press(AccountColumn, Qt::ShiftModifier);
                press(AccountColumn, Qt::ShiftModifier | Qt::ControlModifier);
                // Names of fields are found without regard to case, and a name that is not in the
                // view is answered with false instead of an error.
                EXPECT_TRUE(window.browse().isViewField("acc:balance"));
                EXPECT_FALSE(window.browse().isViewField("ACC:Nothing"));
                EXPECT_EQ(window.browse().columnFieldName(DescriptionColumn), "ACC:Description");
                EXPECT_EQ(window.browse().columnPicture(BalanceColumn), "n-14.2");
            });
    // With Shift and Ctrl both held the press counts as a Ctrl press, so a handler gets one mode
    // per press and need not treat the pair.
    EXPECT_EQ(presses, (std::vector<std::pair<int, int>>{{BalanceColumn, PlainPress},
                                                         {DescriptionColumn, CtrlPress},
                                                         {AccountColumn, ShiftPress},
                                                         {AccountColumn, CtrlPress}}));
}

TEST_F(BrowseClassTest, TakesANewFormatAtRunTimeAndGivesBackItsLayout)
{
    addThree();
    runList([](BrowseWindow&) {},
            [&](BrowseWindow& window) {
                BrowseClass& browse = window.browse();
                // The layout comes back in the list's own spelling, not as given to addColumn():
                // "L(2)|M" has become "L(2)M|", and the header's alignment, left to default there,
                // is written out after its text.
                EXPECT_EQ(browse.format(), "48L(2)M|~Account~L(2)@s12@120L(2)M|~Description~L(2)@s30@"
                                           "60R(2)M|~Balance~R(2)@n-14.2@");
                browse.selectRow(1);
                std::string problem;
                // The number between the signs # is the field a column shows, counted from 1: #3#
                // is the balance and #1# the account. Columns can thus be left out or moved
                // without new fields, and the current row stays.
                ASSERT_TRUE(browse.setFormat("50R(2)M~Amount~@n-14.2@#3#40L(2)M~Number~@s12@#1#", problem)) << problem;
                EXPECT_EQ(browse.columnCount(), 2);
                EXPECT_EQ(browse.model().cellText(1, 0), "-20.00");
                EXPECT_EQ(browse.model().cellText(1, 1), "200");
                EXPECT_EQ(browse.currentRow(), 1);
                // There is no field 9. The format is refused, and the reason names the number.
                EXPECT_FALSE(browse.setFormat("40L@s5@#9#", problem));
                EXPECT_NE(problem.find("field 9"), std::string::npos) << problem;

                // The second column is 40 wide; doubled it must be told as 80. In the format its
                // part starts after the "#3#" that ends the first column, and the three characters
                // there are "80L".
                window.list().horizontalHeader()->resizeSection(1, browse.columnWidth(1) * 2);
                const std::string widened = browse.currentFormat();
                EXPECT_EQ(widened.substr(widened.find("#3#") + 3, 3), "80L");
                // A width changed by the user shows in currentFormat(). Resetting brings it back
                // to the format last set, so the two texts are equal again.
                browse.resetColumnWidths();
                EXPECT_EQ(browse.currentFormat(), browse.format());
            });
}

TEST_F(BrowseClassTest, KeepsAPictureOfItsWindow)
{
    addThree();
    program.globals().GLO_RECORDCOUNTS = 1;
    program.globals().GLO_LISTBOXGREENBAR = Green;
    // The title, the record count and the shaded rows are set so that the picture shows them
    // together; apart from the scripts used up, nothing is compared here.
    runList([](BrowseWindow& window) { window.setTitle("Accounts"); },
            [](BrowseWindow& window) {
                window.browse().selectRow(1);
                keepScreenshot(window.window(), "BrowseAccounts");
            });
}

} // namespace
} // namespace corlane::fw::testing
