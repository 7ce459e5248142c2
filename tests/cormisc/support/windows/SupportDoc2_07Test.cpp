// The older support toolbox on the offscreen platform: its thirty buttons in three columns of
// ten (a picture is kept), the progress shown only by the repairs that walk with it, button 8's
// list or its "No Bad Records Found", button 14 and the hidden key opening their procedures, and
// no window for a user without the restore right.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/ARINV.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/support/windows/SupportDoc2_07.h"
#include "cormisc/support/windows/SupportWindows.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Decimal.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::testing {
namespace support_doc_2_07_test {

// Company for the older toolbox, with the restore right given or withheld by the constructor. It
// holds no invoices of its own; each test adds the one it needs, so the results of a repair can be
// traced to a single row.
class PriorToolboxProgram : public WindowTestProgram {
public:
    explicit PriorToolboxProgram(bool restoreRight = true) : WindowTestProgram(data::allTables())
    {
        // A fixed date keeps the run independent of the day on which the tests are started.
        company.context.setToday(makeDate(6, 3, 2027));
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company || table->store == data::Store::Installation) {
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        globals().USERID = "DEM";
        data::Table<data::USERFILE>& users = session().access<data::USERFILE>();
        users.clear();
        users.rec().UserID = "DEM";
        users.rec().RestoreData = restoreRight ? 1 : 0;
        EXPECT_EQ(users.insert(), 0);
    }

    // Adds an invoice whose amounts are given as text, which must parse, since the result is
    // dereferenced unchecked. ReceiptValue1 is set to 5.00 for every invoice, which gives button 6
    // something to zero. ASSERT_EQ leaves just this helper when the insert fails; the calling test
    // carries on.
    void addInvoice(std::uint32_t id, const char* amount, const char* reconciled)
    {
        data::Table<data::ARINV>& invoices = session().access<data::ARINV>();
        invoices.clear();
        invoices.rec().InvoiceID = id;
        invoices.rec().CustomerID = 31;
        invoices.rec().Amount = *Decimal::parse(amount);
        invoices.rec().AmountReconciled = *Decimal::parse(reconciled);
        invoices.rec().ReceiptValue1 = *Decimal::parse("5.00");
        ASSERT_EQ(invoices.insert(), 0) << session().errorText();
    }

    // Each program owns its registry, so the procedures one test registers cannot be opened from
    // another test's toolbox.
    fw::ProcedureRegistry registry;
};

TEST(SupportDoc2_07Test, ThirtyButtonsStandInThreeColumnsOfTenAndOnlySomeRepairsShowTheProgress)
{
    PriorToolboxProgram program;
    // The 0.99 still open between the two amounts is small on purpose of the check below: after
    // button 7 the invoice must carry the flag "P".
    program.addInvoice(1, "100.99", "100.00");
    program.script.on(SupportDoc2_07Name, [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Support for Version 2.07, 3.0");
        // A sample from all three columns, including the plain numbers "10" and "30". The blank at
        // the end of button 17's text belongs to the expected value and must not be trimmed.
        const std::vector<std::pair<const char*, const char*>> texts{
            {"?BUTTON1", "1.  Clear YTD Payroll Fields"}, {"?BUTTON10", "10"},
            {"?BUTTON16", "16b. Repair AP Retention Payments"}, {"?BUTTON17", "17. Reset JCP:ChangeOrderID "},
            {"?BUTTON21", "21. Rebuild GLTrans Job Fields"}, {"?BUTTON30", "30"}};
        for (const auto& [equate, text] : texts)
            EXPECT_EQ(window.control<QPushButton>(equate)->text().toStdString(), text) << equate;
        // Asking for a control that does not exist yields a null pointer, which proves that the
        // buttons end at 30.
        EXPECT_EQ(window.control("?BUTTON31"), nullptr);
        // Positions are compared with each other, not with fixed pixels, so fonts and scaling do
        // not matter. Button 11 level with button 1 but further right means a new column starts
        // after ten; 10 below 9 means numbering runs downwards.
        const QPoint first = window.control("?BUTTON1")->pos();
        EXPECT_EQ(window.control("?BUTTON11")->pos().y(), first.y());
        EXPECT_GT(window.control("?BUTTON11")->pos().x(), first.x());
        EXPECT_GT(window.control("?BUTTON21")->pos().x(), window.control("?BUTTON11")->pos().x());
        EXPECT_GT(window.control("?BUTTON10")->pos().y(), window.control("?BUTTON9")->pos().y());
        EXPECT_FALSE(window.control("?PERCENTCOMPLETE")->isVisible());
        EXPECT_TRUE(window.control("?CLOSE")->isVisible());
        keepScreenshot(window.window(), "SupportDoc2_07");
        window.press("?BUTTON10"); // nothing at all
        window.press("?BUTTON6");  // no progress
        // Button 6 has finished by now, so a label still at "0%" shows that this repair never
        // moved the progress.
        EXPECT_EQ(window.control<QLabel>("?PERCENTCOMPLETE:2")->text(), "0%");
        window.press("?BUTTON7"); // with progress, hidden again at its end
        // The label keeps its last value although the progress is hidden again, which lets the
        // test see afterwards that button 7 went all the way.
        EXPECT_EQ(window.control<QLabel>("?PERCENTCOMPLETE:2")->text(), "100%");
        EXPECT_FALSE(window.control("?PERCENTCOMPLETE")->isVisible());
        EXPECT_TRUE(window.control("?CLOSE")->isVisible());
        window.press("?CLOSE");
    });
    // Two pairs of question and completion, first for button 6, then for button 7. Button 10 has
    // no entry, so any message from it would upset the sequence.
    program.messages()
        .expect("zero out receipt values which should not appear in the ARInvoice file.  YOU SHOULD", "Yes")
        .expect("Process Complete", "OK")
        .expect("properly set the pay status flag", "Yes")
        .expect("Process Complete", "OK");
    SupportDoc2_07(program.session(), program.environment, &program.registry);
    data::Table<data::ARINV>& invoices = program.session().access<data::ARINV>();
    // Clearing the record first makes sure the values checked below come from the fetch and not
    // from what the buffer held before.
    invoices.clear();
    invoices.rec().InvoiceID = 1;
    ASSERT_EQ(invoices.fetch(data::ARINV::KeyInvoiceID), 0);
    // The flag is button 7's work, the zeroed receipt value button 6's; one invoice serves to
    // check both repairs.
    EXPECT_EQ(invoices.rec().PayStatusFlag.str(), "P");
    EXPECT_TRUE(invoices.rec().ReceiptValue1.isZero());
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST(SupportDoc2_07Test, ButtonEightListsTheUnlinkedInvoicesOrSaysNoneWereFoundThenEnds)
{
    // Both outcomes run through the same steps with a fresh company each time; SCOPED_TRACE adds
    // the current case to any failure.
    for (const bool unlinked : {true, false}) {
        SCOPED_TRACE(unlinked);
        PriorToolboxProgram program;
        // No receipt rows are added in either case. An invoice with 600.00 reconciled therefore
        // has nothing to support it and is listed, while one with 0.00 reconciled needs no
        // support.
        program.addInvoice(1042, "1250.00", unlinked ? "600.00" : "0.00");
        program.script.on(SupportDoc2_07Name, [](fw::WindowBase& window) {
            window.press("?BUTTON8");
            window.press("?CLOSE");
        });
        // The result list is scripted just for the unlinked case. It opens while the toolbox
        // handler is still inside its "?BUTTON8" press, so the two handlers nest.
        if (unlinked) {
            program.script.on(ViewBadInvQName, [](fw::WindowBase& window) {
                auto* list = window.control<QTableWidget>("?List");
                ASSERT_EQ(list->rowCount(), 1);
                // The list shows the ID with a thousands separator, so 1042 has to be compared as
                // "1,042".
                EXPECT_EQ(list->item(0, 0)->text(), "1,042");
                EXPECT_EQ(list->item(0, 3)->text(), "600.00");
                window.press("?CLOSE");
            });
        }
        // The order matters: question, then "No Bad Records Found" if nothing was listed, then
        // "Process Complete", which ends both cases.
        program.messages().expect("no supporting ARIR Records", "Yes");
        if (!unlinked)
            program.messages().expect("No Bad Records Found", "OK");
        program.messages().expect("Process Complete", "OK");
        SupportDoc2_07(program.session(), program.environment, &program.registry);
        EXPECT_EQ(program.script.remaining(), 0u);
        EXPECT_EQ(program.messages().remaining(), 0u);
    }
}

TEST(SupportDoc2_07Test, ButtonFourteenAndTheHiddenKeyOpenTheirProcedures)
{
    PriorToolboxProgram program;
    std::vector<std::string> opened;
    for (const char* name : {"EditSDI", "ChangeOverviewDates"})
        program.registry.add(name, name, [&opened, name](data::Session&, fw::WindowEnvironment&) {
            opened.emplace_back(name);
        });
    program.script.on(SupportDoc2_07Name, [](fw::WindowBase& window) {
        window.press("?BUTTON14");
        // Gives the keyboard focus to an ordinary button without pressing it, so the key
        // combination is shown to work from a control unrelated to it.
        window.control("?BUTTON3")->setFocus();
        window.pressKey(Qt::Key_O, Qt::ControlModifier | Qt::AltModifier);
        window.press("?CLOSE");
    });
    // Closing the toolbox returns RequestCancelled even though procedures were run from it.
    EXPECT_EQ(SupportDoc2_07(program.session(), program.environment, &program.registry), data::RequestCancelled);
    // The button's procedure comes first and the key's second, so a swapped assignment would be
    // noticed.
    EXPECT_EQ(opened, (std::vector<std::string>{"EditSDI", "ChangeOverviewDates"}));
}

TEST(SupportDoc2_07Test, TheToolboxRegistersTheOlderToolboxAndRefusesAUserWithoutTheRestoreRight)
{
    PriorToolboxProgram program(false);
    registerSupportProcedures(program.registry);
    // Checked before the refused call: the toolbox is registered whatever the user's right is, and
    // the right is tested when it is called.
    EXPECT_NE(program.registry.find(SupportDoc2_07Name), nullptr);
    program.messages().expect("You do not have the right to restore data.", "OK");
    EXPECT_EQ(SupportDoc2_07(program.session(), program.environment, &program.registry), data::RequestCancelled);
    // No window was opened at all, which also rules out one that appeared and closed again behind
    // the message.
    EXPECT_TRUE(program.script.opened().empty());
    EXPECT_EQ(program.messages().remaining(), 0u);
}

} // namespace support_doc_2_07_test
} // namespace corlane::cormisc::testing
