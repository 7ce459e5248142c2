/*
 * Checks how presses on column headers turn into header marks, a browse order and a stored order
 * text. Most tests go through the fixture's `runList`, which builds an account list, scripts an
 * action for it and runs the window; inside that action the headers are attached, the test's steps
 * run, the headers are detached and the window is closed. Two later tests use a list filled
 * straight from a queue, where sorting rearranges the queue's own entries.
 */
#include "BrowseTestProgram.h"

#include "framework/BrowseQueue.h"
#include "framework/BrowseWindow.h"
#include "framework/SortHeaderClass.h"
#include "runtime/IniFile.h"

#include <QDialog>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace corlane::fw::testing {
namespace {

using Strings = std::vector<std::string>;

// The columns of the account list, from 1 as the sortable headers count them.
constexpr int AccountColumn = 1;
constexpr int DescriptionColumn = 2;
constexpr int BalanceColumn = 3;
constexpr int OpenedColumn = 4;

// One call of `takeHeaderPress`: the column counts from 1, and the mode is PlainPress, CtrlPress
// or ShiftPress.
struct Press {
    int column;
    int mode;
};

class SortHeaderClassTest : public ::testing::Test {
protected:
    // The expectations sit inside scripted actions, so an action that never ran would let a test
    // pass without checking anything. Counting the leftovers turns that into a failure.
    void TearDown() override
    {
        EXPECT_EQ(program.script.remaining(), 0u) << "scripted window actions left over";
        EXPECT_EQ(program.messages().remaining(), 0u) << "scripted message answers left over";
    }

    // The rows are chosen so that the orders differ. By account they run 100, 200, 300; by
    // upper-cased description 200, 100, 300 (Bank, cash, Payroll); by opening date 200, 300, 100.
    // Accounts 300 and 100 share the balance 10.00, which leaves a tie for a second column to
    // settle.
    void addAccounts()
    {
        addAccount("300", "Payroll", "10.00", 200);
        addAccount("100", "cash", "10.00", 300);
        addAccount("200", "Bank", "-20.00", 100);
    }

    // The program's own `addAccount` is given no opening date, so the row is fetched back by its
    // id and updated with one. The fetch has to come before the date is set, or it would overwrite
    // it. A failing ASSERT here leaves only this helper, not the calling test.
    void addAccount(const std::string& account, const std::string& description, const char* balance, Date opened)
    {
        const std::int32_t id = program.addAccount(account, description, balance);
        data::Table<ACCOUNTS>& table = program.accounts();
        table.rec().RecordID = id;
        ASSERT_EQ(table.fetch(ACCOUNTS::KeyRecordID), 0);
        table.rec().Opened = opened;
        ASSERT_EQ(table.update(), 0);
    }

    // Runs the account list, in account order, with its sortable headers; `act` once it is open.
    void runList(const std::function<void(BrowseWindow&, SortHeaderClass&)>& act, int key = -1)
    {
        BrowseWindow window(*program.session, program.environment, "BrowseAccounts", ACCOUNTS::def());
        BrowseClass& browse = window.browse();
        // The browse's own first order, which reads "+UPPER(ACC:Account)" as text. A Shift press
        // goes back to it.
        browse.addSortOrder(ACCOUNTS::KeyAccount);
        browse.addColumn("ACC:Account", "48L(2)|M~Account~@s12@");
        // This format has no picture at its end, unlike the other three. The press table relies on
        // that for its case of a column that counts as text.
        browse.addColumn("ACC:Description", "120L(2)|M~Description~");
        browse.addColumn("ACC:Balance", "60R(2)|M~Balance~@n-14.2@");
        browse.addColumn("ACC:Opened", "50R(2)|M~Opened~@d1@");
        SortHeaderClass sortHeader;
        // Scripted before `run()`, which returns only after the window has closed; the locals
        // captured by reference are therefore still alive when the action runs.
        program.script.on("BrowseAccounts", [&](WindowBase&) {
            // With the default key of -1 the orders carry no terms beyond the pressed columns. A
            // key number appends that key's components as tie breakers.
            sortHeader.init(browse, &browse, key);
            sortHeader.setShowIndicator(false);
            act(window, sortHeader);
            // The headers let go of the browse while the window is still open; the press on Close
            // then ends `run()`.
            sortHeader.kill();
            window.press("?Close");
        });
        window.run();
    }

    // The list counts its column headers from 0, unlike `Press::column`.
    static Strings headers(BrowseList& list)
    {
        Strings texts;
        for (int column = 0; column < list.columnCount(); ++column)
            texts.push_back(list.columnHeader(column));
        return texts;
    }

    // Takes the column from 1, as the presses do, while the model counts from 0: AccountColumn
    // reads model column 0. The cells come in row order, so comparing them checks how the list is
    // sorted.
    static Strings shown(BrowseList& list, int column)
    {
        Strings cells;
        for (int row = 0; row < list.rowCount(); ++row)
            cells.push_back(list.model().cellText(row, column - 1));
        return cells;
    }

    // GoogleTest makes a new fixture object for each test, so each starts with its own program and
    // script.
    BrowseTestProgram program;
};

// Presses in order, then the header texts and the browse's order text that result.
struct PressCase {
    const char* name;
    std::vector<Press> presses;
    Strings headers;
    // The whole order as the browse holds it, with a sign on each term and UPPER() around text
    // columns.
    std::string order;
    // The same order as the headers report it: names in upper case, a minus for descending, no
    // plus and no UPPER(). "+UPPER(ACC:Account)" thus pairs with "ACC:ACCOUNT". It is empty when
    // no column is marked.
    std::string sortOrder; // GetSortOrder
};

TEST_F(SortHeaderClassTest, PressesMarkTheHeadersAndOrderTheBrowse)
{
    addAccounts();
    // A lone sorted column shows just its sign; once a second joins, each mark gains its rank, so
    // Balance goes from [+] to [+1] as Opened enters with [+2]. A Shift press leaves no mark but
    // still counts towards the column's direction, which is why the plain press after it gives [-]
    // and not [+].
    const std::vector<PressCase> cases = {
        {"plain press on a number column", {{BalanceColumn, PlainPress}},
         {"Account", "Description", "Balance[+]", "Opened"}, "+ACC:Balance", "ACC:BALANCE"},
        {"second plain press reverses", {{BalanceColumn, PlainPress}, {BalanceColumn, PlainPress}},
         {"Account", "Description", "Balance[-]", "Opened"}, "-ACC:Balance", "-ACC:BALANCE"},
        {"third plain press ascends again",
         {{BalanceColumn, PlainPress}, {BalanceColumn, PlainPress}, {BalanceColumn, PlainPress}},
         {"Account", "Description", "Balance[+]", "Opened"}, "+ACC:Balance", "ACC:BALANCE"},
        {"Ctrl press adds a column", {{BalanceColumn, PlainPress}, {OpenedColumn, CtrlPress}},
         {"Account", "Description", "Balance[+1]", "Opened[+2]"}, "+ACC:Balance,+ACC:Opened",
         "ACC:BALANCE,ACC:OPENED"},
        {"second Ctrl press reverses the added column",
         {{BalanceColumn, PlainPress}, {OpenedColumn, CtrlPress}, {OpenedColumn, CtrlPress}},
         {"Account", "Description", "Balance[+1]", "Opened[-2]"}, "+ACC:Balance,-ACC:Opened",
         "ACC:BALANCE,-ACC:OPENED"},
        {"Shift press returns to the window's order", {{BalanceColumn, PlainPress}, {OpenedColumn, ShiftPress}},
         {"Account", "Description", "Balance", "Opened"}, "+UPPER(ACC:Account)", ""},
        {"plain press after a Shift press on the same column descends",
         {{BalanceColumn, ShiftPress}, {BalanceColumn, PlainPress}},
         {"Account", "Description", "Balance[-]", "Opened"}, "-ACC:Balance", "-ACC:BALANCE"},
        {"a text column orders through UPPER", {{AccountColumn, PlainPress}},
         {"Account[+]", "Description", "Balance", "Opened"}, "+UPPER(ACC:Account)", "ACC:ACCOUNT"},
        {"a column without a picture counts as text", {{DescriptionColumn, PlainPress}},
         {"Account", "Description[+]", "Balance", "Opened"}, "+UPPER(ACC:Description)", "ACC:DESCRIPTION"},
        {"a date column orders by its value", {{OpenedColumn, PlainPress}},
         {"Account", "Description", "Balance", "Opened[+]"}, "+ACC:Opened", "ACC:OPENED"},
    };
    // Each case runs a window and header object of its own, so no mark or direction carries over
    // from the case before. The trace names the failing case.
    for (const PressCase& each : cases) {
        SCOPED_TRACE(each.name);
        runList([&](BrowseWindow& window, SortHeaderClass& sortHeader) {
            for (const Press& press : each.presses)
                EXPECT_TRUE(sortHeader.takeHeaderPress(press.column, press.mode));
            EXPECT_EQ(headers(window.browse()), each.headers);
            EXPECT_EQ(window.browse().sortText(), each.order);
            EXPECT_EQ(sortHeader.getSortOrder(), each.sortOrder);
        });
    }
}

TEST_F(SortHeaderClassTest, ReordersTheRowsItShows)
{
    addAccounts();
    runList([&](BrowseWindow& window, SortHeaderClass& sortHeader) {
        BrowseClass& browse = window.browse();
        // Compared in upper case the descriptions run Bank, cash, Payroll. A case-sensitive
        // comparison would put "cash" last and give 200, 300, 100.
        sortHeader.takeHeaderPress(DescriptionColumn, PlainPress);
        EXPECT_EQ(shown(browse, AccountColumn), (Strings{"200", "100", "300"}));
        sortHeader.takeHeaderPress(DescriptionColumn, PlainPress);
        EXPECT_EQ(shown(browse, AccountColumn), (Strings{"300", "100", "200"}));
        // Two accounts of one balance: the second column decides between them.
        sortHeader.takeHeaderPress(BalanceColumn, PlainPress);
        sortHeader.takeHeaderPress(OpenedColumn, CtrlPress);
        // The second Ctrl press turns Opened to descending. Account 200 leads with -20.00; 100 and
        // 300 tie at 10.00, and 100, opened on day 300, comes before 300, opened on day 200.
        // Ascending, the tie would fall the other way.
        sortHeader.takeHeaderPress(OpenedColumn, CtrlPress);
        EXPECT_EQ(shown(browse, AccountColumn), (Strings{"200", "100", "300"}));
        // The column under a Shift press does not matter to the resulting order: the rows return
        // to the window's account order.
        sortHeader.takeHeaderPress(AccountColumn, ShiftPress);
        EXPECT_EQ(shown(browse, AccountColumn), (Strings{"100", "200", "300"}));
    });
}

TEST_F(SortHeaderClassTest, AHeaderClickWithCtrlAddsAColumn)
{
    addAccounts();
    // The header object is left unnamed because the test never calls it: the clicks have to reach
    // it through the view's own header.
    runList([&](BrowseWindow& window, SortHeaderClass&) {
        QHeaderView& header = *window.list().horizontalHeader();
        const auto click = [&](int column, Qt::KeyboardModifiers modifiers) {
            // Sections count from 0, hence the subtraction. The click lands in the middle of the
            // section, since near an edge the header would take the press as the start of a
            // resize.
            const int x = header.sectionViewportPosition(column - 1) + header.sectionSize(column - 1) / 2;
            QTest::mouseClick(header.viewport(), Qt::LeftButton, modifiers, QPoint(x, header.height() / 2));
        };
        click(BalanceColumn, Qt::NoModifier);
        click(OpenedColumn, Qt::ControlModifier);
        EXPECT_EQ(headers(window.browse()), (Strings{"Account", "Description", "Balance[+1]", "Opened[+2]"}));
        click(OpenedColumn, Qt::ShiftModifier);
        EXPECT_EQ(headers(window.browse()), (Strings{"Account", "Description", "Balance", "Opened"}));
        EXPECT_EQ(window.browse().sortText(), "+UPPER(ACC:Account)");
    });
}

TEST_F(SortHeaderClassTest, AnOrderTextIsImposedTermByTerm)
{
    addAccounts();
    runList([&](BrowseWindow& window, SortHeaderClass& sortHeader) {
        // Blanks around signs and commas are ignored, and so is the case of names. This text gives
        // two terms: Opened descending with rank 1, then Description ascending with rank 2.
        sortHeader.setSortOrder(" - acc:opened , ACC:Description");
        EXPECT_EQ(headers(window.browse()), (Strings{"Account", "Description[+2]", "Balance", "Opened[-1]"}));
        EXPECT_EQ(window.browse().sortText(), "-ACC:Opened,+UPPER(ACC:Description)");
        // Opening dates descending are 300, 200 and 100, held by accounts 100, 300 and 200. No two
        // are equal, so Description has no tie to settle.
        EXPECT_EQ(shown(window.browse(), AccountColumn), (Strings{"100", "300", "200"}));
        // The leading column of the order, negative when it descends: -4 here.
        EXPECT_EQ(sortHeader.getSortColumn(), -OpenedColumn);

        // A blank text only takes the marks off: the browse keeps its order.
        sortHeader.setSortOrder("");
        EXPECT_EQ(headers(window.browse()), (Strings{"Account", "Description", "Balance", "Opened"}));
        EXPECT_EQ(window.browse().sortText(), "-ACC:Opened,+UPPER(ACC:Description)");

        // Terms naming no column of the list are skipped.
        sortHeader.setSortOrder("ACC:Kind,-ACC:Balance");
        EXPECT_EQ(window.browse().sortText(), "-ACC:Balance");
    });
}

TEST_F(SortHeaderClassTest, TheKeyBreaksTiesWithTheComponentsNotSortedAlready)
{
    addAccounts();
    runList(
        [&](BrowseWindow& window, SortHeaderClass& sortHeader) {
            // The components of KeyKind, Kind and then Account, follow the pressed column. When
            // Account itself is pressed, only Kind is appended: the component counts as sorted
            // already even though the column's term is wrapped in UPPER().
            sortHeader.takeHeaderPress(BalanceColumn, PlainPress);
            EXPECT_EQ(window.browse().sortText(), "+ACC:Balance,+ACC:KIND,+ACC:ACCOUNT");
            sortHeader.takeHeaderPress(AccountColumn, PlainPress);
            EXPECT_EQ(window.browse().sortText(), "+UPPER(ACC:Account),+ACC:KIND");
        },
        ACCOUNTS::KeyKind);
}

TEST_F(SortHeaderClassTest, ASwitchOfTheBrowsesOwnOrderClearsTheMarks)
{
    addAccounts();
    runList([&](BrowseWindow& window, SortHeaderClass& sortHeader) {
        window.browse().addSortOrder("-ACC:Balance");
        sortHeader.takeHeaderPress(DescriptionColumn, PlainPress);
        // Orders count from 1: the first is the account key added in `runList`, the second is the
        // balance order added above. The switch is made on the browse alone, so the headers have
        // to learn of it from there.
        window.browse().setSort(2);
        EXPECT_EQ(headers(window.browse()), (Strings{"Account", "Description", "Balance", "Opened"}));
        EXPECT_EQ(sortHeader.getSortOrder(), "");
    });
}

TEST_F(SortHeaderClassTest, KeepsTheOrderOnlyWhereAStoragePlaceIsGiven)
{
    addAccounts();
    const std::filesystem::path settings = program.company.folders().furniture / "sort.ini";
    {
        // Built by hand rather than through `runList`, because three header objects take turns on
        // one browse. Each is released by `kill` before the next one is attached.
        BrowseWindow window(*program.session, program.environment, "BrowseAccounts", ACCOUNTS::def());
        window.browse().addSortOrder(ACCOUNTS::KeyAccount);
        window.browse().addColumn("ACC:Account", "48L(2)|M~Account~@s12@");
        window.browse().addColumn("ACC:Balance", "60R(2)|M~Balance~@n-14.2@");
        program.script.on("BrowseAccounts", [&](WindowBase&) {
            SortHeaderClass blank;
            blank.init(window.browse(), &window.browse());
            // This list has only two columns, so Balance is column 2 here and `BalanceColumn` does
            // not apply.
            blank.takeHeaderPress(2, PlainPress);
            blank.kill();
            // No storage place was given to `blank`, so its press and its `kill` must not have
            // created the file.
            EXPECT_FALSE(std::filesystem::exists(settings));

            SortHeaderClass kept;
            kept.init(window.browse(), &window.browse(), -1, false, false, settings.string(), "Lists");
            kept.takeHeaderPress(2, PlainPress);
            kept.takeHeaderPress(2, PlainPress);
            kept.kill();
            // Two presses left Balance descending, and by the time `kill` has returned that order
            // is in the file, in the form `getSortOrder` reports.
            EXPECT_EQ(IniFile(settings).get("Lists", "SortHeader_Browse:1"), "-ACC:BALANCE");

            SortHeaderClass restored;
            // No press follows: `init` itself reads the stored text and imposes it, which shows in
            // the browse's order and in the header mark.
            restored.init(window.browse(), &window.browse(), -1, false, false, settings.string(), "Lists");
            EXPECT_EQ(window.browse().sortText(), "-ACC:Balance");
            EXPECT_EQ(window.browse().columnHeader(1), "Balance[-]");
            restored.kill();
            window.press("?Close");
        });
        window.run();
    }
}

// ---- A list without a view: the class sorts the queue -------------------------------------------

struct NameEntry {
    String<10> name;
    std::int32_t number = 0;
};

// A list window over a queue that belongs to the caller and must outlive it. Each field gets a
// reader under the same name as its column, which ties a pressed header to the value it sorts by.
class NameList : public WindowBase {
public:
    NameList(data::Session& session, WindowEnvironment& environment, Queue<NameEntry>& names)
        : WindowBase(session, environment, "BrowseNames")
    {
        QDialog& frame = window();
        table = new QTableView(&frame);
        setEquate(*table, "?NameList");
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(table);
        list = std::make_unique<BrowseQueue<NameEntry>>(*this, *table, names);
        list->addField("NQ:Name", [](const NameEntry& e) { return data::FieldValue(e.name.str()); });
        list->addField("NQ:Number", [](const NameEntry& e) { return data::FieldValue(std::int64_t{e.number}); });
        list->addColumn("NQ:Name", "60L(2)|M~Name~@s10@");
        list->addColumn("NQ:Number", "40R(2)|M~Number~@n_6@");
    }

protected:
    void open() override { list->open(); }

public:
    QTableView* table = nullptr;
    // Destroyed ahead of the base class's members, as members of a derived class are, and so
    // before the window that holds `table`.
    std::unique_ptr<BrowseQueue<NameEntry>> list;
};

// Adds the entries through the queue's buffer in the order given. That order is the starting point
// for checks that equal entries keep their places.
Queue<NameEntry> nameQueue(const std::vector<std::pair<const char*, int>>& entries)
{
    Queue<NameEntry> names;
    for (const auto& [name, number] : entries) {
        names.buffer.name = name;
        names.buffer.number = number;
        names.add();
    }
    return names;
}

TEST_F(SortHeaderClassTest, WithoutAViewTheQueueItselfIsSorted)
{
    Queue<NameEntry> names = nameQueue({{"delta", 10}, {"Alpha", 2}, {"charlie", 12}, {"alpha", 1}});
    NameList window(*program.session, program.environment, names);
    program.script.on("BrowseNames", [&](WindowBase&) {
        SortHeaderClass sortHeader;
        // No browse is passed as second argument, so the class sorts the queue's entries instead
        // of setting a browse order.
        sortHeader.init(*window.list);
        // Numbers compare by value: as text, "10" and "12" would come before "2".
        sortHeader.takeHeaderPress(2, PlainPress);
        EXPECT_EQ(shown(*window.list, 2), (Strings{"1", "2", "10", "12"}));
        sortHeader.takeHeaderPress(2, PlainPress);
        EXPECT_EQ(shown(*window.list, 2), (Strings{"12", "10", "2", "1"}));
        // Names compare upper-cased; equal names keep the order they had.
        sortHeader.takeHeaderPress(1, PlainPress);
        // The last press left the queue as charlie 12, delta 10, Alpha 2, alpha 1. Alpha and alpha
        // are equal in upper case, so Alpha stays ahead.
        EXPECT_EQ(shown(*window.list, 1), (Strings{"Alpha", "alpha", "charlie", "delta"}));
        EXPECT_EQ(window.list->columnHeader(0), "Name[+]");
        // Number 2 belongs to "Alpha", so the caller's queue was rearranged and not just the
        // display.
        EXPECT_EQ(names.entries().front().number, 2);
        sortHeader.kill();
        // This window has no button to press, so the action closes it directly to let `run()`
        // return.
        window.close(data::RequestCompleted);
    });
    window.run();
}

// Headers whose columns sort descending at their first press, as a list that shows its largest
// values first would have them.
class DescendingFirst : public SortHeaderClass {
protected:
    // The field name arrives in upper case, although the field was added as "NQ:Number".
    bool startsDescending(std::string_view fieldName) const override { return fieldName == "NQ:NUMBER"; }
};

TEST_F(SortHeaderClassTest, AColumnThatStartsDescendingSortsDescendingAtItsFirstPress)
{
    Queue<NameEntry> names = nameQueue({{"delta", 10}, {"alpha", 2}, {"charlie", 12}});
    NameList window(*program.session, program.environment, names);
    program.script.on("BrowseNames", [&](WindowBase&) {
        DescendingFirst sortHeader;
        sortHeader.init(*window.list);
        sortHeader.setShowIndicator(false);
        const auto press = [&](int column, int mode) {
            sortHeader.takeHeaderPress(column, mode);
            return Strings{window.list->columnHeader(0), window.list->columnHeader(1), sortHeader.getSortOrder()};
        };
        EXPECT_EQ(press(2, PlainPress), (Strings{"Name", "Number[-]", "-NQ:NUMBER"}));
        EXPECT_EQ(shown(*window.list, 2), (Strings{"12", "10", "2"}));
        EXPECT_EQ(press(2, PlainPress), (Strings{"Name", "Number[+]", "NQ:NUMBER"}));
        // A plain press on Name drops Number from the order, so the Ctrl press below adds it as a
        // new column.
        EXPECT_EQ(press(1, PlainPress), (Strings{"Name[+]", "Number", "NQ:NAME"}));
        // Added by Ctrl, it starts descending too; the other column keeps its direction.
        EXPECT_EQ(press(2, CtrlPress), (Strings{"Name[+1]", "Number[-2]", "NQ:NAME,-NQ:NUMBER"}));
        sortHeader.kill();
        window.close(data::RequestCompleted);
    });
    window.run();
}

} // namespace
} // namespace corlane::fw::testing
