// The statement picker on the offscreen platform: the company's own statements in id order, the
// pick left in the GLSTMT buffer, the answers of Select and Cancel by the request it was opened
// with, the id a typed character steps to, and a picture of it.

#include "cormisc/overview/statements/windows/StatementWindows.h"

#include "cordata/Globals.h"
#include "cordata/tables/GLSTMT.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/WindowBase.h"
#include "tests/cormisc/overview/statements/StatementCompany.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using statementtest::StatementCompany;

// Opens the statement picker over a small set of statements and checks what it shows and what it
// hands back. A test passes pick() a request and a script; the script works the open window
// through the static helpers, and the answer comes back once the window has closed. The chosen
// statement is not part of that answer: it is left in the session's GLSTMT buffer and read from
// there afterwards. The statements must be added before pick() is called.
class StatementPickerTest : public ::testing::Test {
protected:
    // Statement 2 is marked for several companies and stays out of the list, so rows 0, 1 and 2
    // are the ids 1, 5 and 7. The gaps between the ids are what the typed character test steps
    // across. One test leaves this out because it needs a list without rows.
    void addStatements()
    {
        rows.addStatement(1, "Standard Financial Statement");
        rows.addStatement(2, "Consolidated Companies", 1);
        rows.addStatement(5, "Bank Format");
        rows.addStatement(7, "Bonding Company");
    }

    // Opens the picker with `request`, works it with `work`, and answers GLOBALRESPONSE.
    int pick(std::uint8_t request, const std::function<void(fw::WindowBase&)>& work)
    {
        program.script.on(PickStatementName, work);
        // The buffer is emptied first, so a statement found there afterwards was put there by this
        // opening and not by an earlier one in the same test.
        program.session().rec<data::GLSTMT>() = {};
        program.session().thread().GLOBALREQUEST = request;
        OVPickStatement(program.session(), program.environment);
        return program.session().thread().GLOBALRESPONSE;
    }

    // The list is dereferenced without a check, so the helpers may be used only on a window that
    // has this control.
    static QTableView& list(fw::WindowBase& window) { return *window.control<QTableView>("?BROWSE:1"); }

    // The texts are read from the model in row order, so a comparison with them checks the order
    // of the statements as well as their presence.
    static std::vector<std::string> shown(fw::WindowBase& window)
    {
        QAbstractItemModel& model = *list(window).model();
        std::vector<std::string> texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts.push_back(model.data(model.index(row, 0)).toString().trimmed().toStdString());
        return texts;
    }

    // This only moves the current row; nothing is chosen until Select or a double click follows.
    static void current(fw::WindowBase& window, int row)
    {
        QTableView& view = list(window);
        view.setCurrentIndex(view.model()->index(row, 0));
    }

    // sendEvent delivers the key before it returns, so the caller can read the new row at once,
    // and the event may live on the stack.
    static void type(fw::WindowBase& window, int qtKey, const char* text)
    {
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, QString::fromLatin1(text));
        QCoreApplication::sendEvent(&list(window), &press);
    }

    // rows is built from program.company, so program has to be declared before it.
    testing::WindowTestProgram program{data::allTables()};
    StatementCompany rows{program.company, {}};
};

TEST_F(StatementPickerTest, SelectLeavesTheHighlightedStatementInTheBufferAndAnswersCompleted)
{
    addStatements();
    const int answer = pick(data::SelectRecord, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Select a Financial Statement");
        EXPECT_EQ(shown(window), (std::vector<std::string>{"Standard Financial Statement", "Bank Format",
                                                           "Bonding Company"}))
            << "a statement for several companies is never offered";
        EXPECT_EQ(list(window).model()->headerData(0, Qt::Horizontal).toString().toStdString(),
                  "Statement Description");
        // The message counts rows from one: model row 0 is the first, odd row and has a
        // background, while model row 1 has none.
        EXPECT_TRUE(list(window).model()->index(0, 0).data(Qt::BackgroundRole).isValid()) << "odd rows painted";
        EXPECT_FALSE(list(window).model()->index(1, 0).data(Qt::BackgroundRole).isValid());
        EXPECT_TRUE(window.control<QPushButton>("?SELECT:2")->isVisible());
        current(window, 1);
        testing::keepScreenshot(window.window(), "OVPickStatement");
        window.press("?SELECT:2");
    });
    EXPECT_EQ(answer, data::RequestCompleted);
    // Row 1 was current when Select was pressed, which is id 5. The record is read after the
    // window has closed, as a caller of the picker would read it.
    const data::GLSTMT::Record& picked = program.session().rec<data::GLSTMT>();
    EXPECT_EQ(picked.StatementID, 5);
    EXPECT_EQ(picked.Description.str(), "Bank Format");
    EXPECT_EQ(picked.MultiCompany, 0);
}

// The request decides three things. Opened with SelectRecord, the Select button shows, a double
// click picks and closes, and Close answers RequestCancelled. Opened with 0, the button is hidden,
// a double click leaves the window open, and Close answers RequestCompleted.
TEST_F(StatementPickerTest, ADoubleClickSelectsOnlyWhenOpenedForSelectionAndCancelAnswersByTheRequest)
{
    addStatements();
    struct Case {
        std::uint8_t request;
        bool selectShown;
        bool closedByTheDoubleClick;
        int answer;
    };
    for (const Case& c : {Case{data::SelectRecord, true, true, data::RequestCompleted},
                          Case{0, false, false, data::RequestCompleted}}) {
        bool closedByTheDoubleClick = false;
        const int answer = pick(c.request, [&](fw::WindowBase& window) {
            EXPECT_EQ(window.control<QPushButton>("?SELECT:2")->isVisible(), c.selectShown) << int(c.request);
            current(window, 2);
            // The view's activated signal stands for the double click here, so no mouse event has
            // to hit the row.
            Q_EMIT list(window).activated(list(window).model()->index(2, 0));
            closedByTheDoubleClick = window.closing();
            // Where the double click did not close the window, the script has to close it so that
            // pick() can return.
            if (!window.closing())
                window.press("?CLOSE");
        });
        EXPECT_EQ(closedByTheDoubleClick, c.closedByTheDoubleClick) << int(c.request);
        EXPECT_EQ(answer, c.answer) << int(c.request);
        // Row 2 is id 7. The buffer is checked for the selecting request only, since the other one
        // picks nothing.
        if (c.request == data::SelectRecord) {
            EXPECT_EQ(program.session().rec<data::GLSTMT>().StatementID, 7);
        }
    }
    EXPECT_EQ(pick(data::SelectRecord, [](fw::WindowBase& window) { window.press("?CLOSE"); }),
              data::RequestCancelled);
}

// The one statement added is for several companies, so the list is empty and Select is disabled.
// Pressing it all the same must not complete the request, and Close then answers RequestCancelled.
TEST_F(StatementPickerTest, WithNoStatementOfTheCompanyNothingCanBeSelected)
{
    rows.addStatement(2, "Consolidated Companies", 1);
    const int answer = pick(data::SelectRecord, [](fw::WindowBase& window) {
        EXPECT_TRUE(shown(window).empty());
        EXPECT_FALSE(window.control<QPushButton>("?SELECT:2")->isEnabled());
        window.press("?SELECT:2");
        if (!window.closing())
            window.press("?CLOSE");
    });
    EXPECT_EQ(answer, data::RequestCancelled);
}

// The ids shown are 1, 5 and 7. Typing 3 finds no id 3 and steps to 5 in row 1, and 6 steps to 7
// in row 2. The letter x goes to row 0, and 9 lies past the last id; the row -1 in the table marks
// that case.
TEST_F(StatementPickerTest, ATypedCharacterStepsToTheFirstIdAtOrAfterIt)
{
    addStatements();
    struct Case {
        int qtKey;
        const char* typed;
        int row;
    };
    const std::vector<Case> cases{{Qt::Key_3, "3", 1}, {Qt::Key_5, "5", 1}, {Qt::Key_6, "6", 2},
                                  {Qt::Key_1, "1", 0}, {Qt::Key_X, "x", 0},  {Qt::Key_9, "9", -1}};
    pick(data::SelectRecord, [&](fw::WindowBase& window) {
        for (const Case& c : cases) {
            // The start is a row other than the expected one, for example row 2 when row 1 is
            // expected, so a key that does nothing cannot pass. For 9 the start is row 2, which
            // has to stay current.
            current(window, c.row < 0 ? 2 : (c.row + 1) % 3);
            type(window, c.qtKey, c.typed);
            const int expected = c.row < 0 ? 2 : c.row; // past the last id: the current row stays
            EXPECT_EQ(list(window).currentIndex().row(), expected) << c.typed;
        }
        window.press("?CLOSE");
    });
}

} // namespace
} // namespace corlane::cormisc
