// The support toolbox and its small windows on the offscreen platform: each opens (a picture of
// each is kept), runs its repair with the progress hidden again afterwards, keeps the system
// password hidden while offering to replace it, opens the hidden keys' procedures, and stays
// shut to a user without the restore right.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/CONTROL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/INTKDET.h"
#include "cordata/tables/JCCODE.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/USERFILE.h"
#include "cordata/Globals.h"
#include "cormisc/frame/droplists/AutoFillHistory.h"
#include "cormisc/posting/engine/PasswordHash.h"
#include "cormisc/support/windows/SupportWindows.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Decimal.h"

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace support_windows_test {

class SupportWindowProgram : public WindowTestProgram {
public:
    explicit SupportWindowProgram(bool restoreRight = true) : WindowTestProgram(data::allTables())
    {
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

    template <class T>
    void add(const std::function<void(typename T::Record&)>& fill)
    {
        data::Table<T>& table = session().access<T>();
        table.clear();
        if (table.def().autoIncKey >= 0) {
            ASSERT_EQ(table.primeAutoInc(), 0);
        }
        fill(table.rec());
        ASSERT_EQ(table.insert(), 0) << session().errorText();
    }

    fw::ProcedureRegistry registry;
};

void expectIdle(fw::WindowBase& window)
{
    EXPECT_TRUE(window.control("?CLOSE")->isVisible());
    EXPECT_FALSE(window.control("?PERCENTCOMPLETE")->isVisible());
    EXPECT_FALSE(window.control("?PERCENTCOMPLETE:2")->isVisible());
}

TEST(SupportWindowsTest, TheToolboxOpensWithItsButtonsAndRunsARepairBackToIdle)
{
    SupportWindowProgram program;
    program.add<data::GLTRANS>([](data::GLTRANS::Record& line) { line.RecordID = 1; });
    program.script.on(SupportDocPrintName, [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Support for Version 3.2 - 11.0");
        EXPECT_EQ(window.control<QPushButton>("?BUTTON11")->text(), "11. Reset flags in GLTrans && GLTransB");
        EXPECT_EQ(window.control<QPushButton>("?BUTTON23")->toolTip(), "Revised 4/30/2015");
        EXPECT_EQ(window.control("?BUTTON35"), nullptr);
        EXPECT_NE(window.control("?BUTTON55"), nullptr);
        EXPECT_TRUE(window.control<QPlainTextEdit>("?MESSAGETEXT:2")
                        ->toPlainText()
                        .startsWith("These buttons were designed to correct specific problems"));
        EXPECT_FALSE(window.control("?CTRL:SYSTEMPASSWORD")->isVisible());
        expectIdle(window);
        keepScreenshot(window.window(), "SupportDocPrint");
        window.press("?BUTTON11");
        expectIdle(window);
        window.press("?CLOSE");
    });
    program.messages().expect("fill any blank ClearedStatus", "Yes").expect("Process Complete", "OK");
    SupportDocPrint(program.session(), program.environment, &program.registry);
    data::Table<data::GLTRANS>& lines = program.session().access<data::GLTRANS>();
    lines.clear();
    lines.rec().RecordID = 1;
    ASSERT_EQ(lines.fetch(data::GLTRANS::KeyRecordID), 0);
    EXPECT_EQ(std::string(lines.rec().ClearedStatus.clip()), "N");
    EXPECT_EQ(std::string(lines.rec().JournalID.clip()), "G/J");
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST(SupportWindowsTest, TheRegionNeverShowsThePasswordAndReplacesItWithAHash)
{
    SupportWindowProgram program;
    program.add<data::CONTROL>([](data::CONTROL::Record& control) {
        control.SYSTEMPASSWORD = hashPassword("OLDWORD", PasswordCase::Insensitive, 1000);
    });
    program.script.on(SupportDocPrintName, [](fw::WindowBase& window) {
        window.press("?SYSTEMPASSWORDREGION");
        auto* entry = window.control<QLineEdit>("?CTRL:SYSTEMPASSWORD");
        EXPECT_TRUE(entry->isVisible());
        EXPECT_TRUE(entry->text().isEmpty()); // the stored hash is never put on the window
        EXPECT_EQ(entry->echoMode(), QLineEdit::Password);
        keepScreenshot(window.window(), "SupportDocPrintPassword");
        window.press("?SETSYSTEMPASSWORD"); // nothing typed: nothing changes
        entry->setText("newword");
        window.press("?SETSYSTEMPASSWORD");
        EXPECT_FALSE(entry->isVisible());
        window.press("?SYSTEMPASSWORDREGION");
        EXPECT_TRUE(entry->isVisible());
        window.press("?SYSTEMPASSWORDREGION");
        EXPECT_FALSE(entry->isVisible());
        window.press("?CLOSE");
    });
    program.messages()
        .expect("Type the new system password first.", "OK")
        .expect("The system password was replaced.", "OK");
    SupportDocPrint(program.session(), program.environment, &program.registry);
    data::Table<data::CONTROL>& control = program.session().access<data::CONTROL>();
    control.clear();
    control.setStored();
    ASSERT_EQ(control.next(), 0);
    const std::string stored(control.rec().SYSTEMPASSWORD.clip());
    EXPECT_EQ(stored.find("NEWWORD"), std::string::npos);
    EXPECT_TRUE(passwordMatches(stored, "NewWord", PasswordCase::Insensitive));
    EXPECT_FALSE(passwordMatches(stored, "OLDWORD", PasswordCase::Insensitive));
    EXPECT_NE(control.next(), 0); // still the one row
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST(SupportWindowsTest, TheHiddenKeysOpenTheirProceduresWhicheverControlHasTheFocus)
{
    SupportWindowProgram program;
    std::vector<std::string> opened;
    for (const char* name : {"ChangeOverviewDates", "RandomizeData"})
        program.registry.add(name, name, [&opened, name](data::Session&, fw::WindowEnvironment&) {
            opened.emplace_back(name);
        });
    program.script.on(SupportDocPrintName, [](fw::WindowBase& window) {
        window.control("?BUTTON20")->setFocus();
        window.pressKey(Qt::Key_O, Qt::ControlModifier | Qt::AltModifier);
        window.control("?MESSAGETEXT:2")->setFocus();
        window.pressKey(Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
        window.press("?CLOSE");
    });
    SupportDocPrint(program.session(), program.environment, &program.registry);
    EXPECT_EQ(opened, (std::vector<std::string>{"ChangeOverviewDates", "RandomizeData"}));
}

TEST(SupportWindowsTest, AUserWithoutTheRestoreRightIsToldAndNoWindowOpens)
{
    SupportWindowProgram program(false);
    program.messages().expect("You do not have the right to restore data.", "OK");
    EXPECT_EQ(SupportDocPrint(program.session(), program.environment, &program.registry), data::RequestCancelled);
    EXPECT_TRUE(program.script.opened().empty());
    EXPECT_EQ(program.messages().remaining(), 0u);
}

TEST(SupportWindowsTest, ButtonThirtyTwoAsksForTheDigitsAndABlankProceedKeepsTheWindowOpen)
{
    SupportWindowProgram program;
    program.globals().GLO_EASYAUTOENTRY = 1;
    program.session().globals().ACCNUMLEN = {4, 2, 2};
    program.add<data::ARINV>([](data::ARINV::Record& invoice) {
        invoice.InvoiceID = 1;
        invoice.ARAccount = "123456";
    });
    program.script.on(SupportDocPrintName, [](fw::WindowBase& window) {
        window.press("?BUTTON32");
        window.press("?CLOSE");
    });
    program.script.on(GetFixDigitsName, [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Account Number Fix Utility");
        EXPECT_TRUE(window.control<QRadioButton>("?DECIMALVARIABLE:RADIO2")->isChecked());
        keepScreenshot(window.window(), "GetFixDigits");
        window.press("?PROCEED"); // blank: stays open
        EXPECT_FALSE(window.closing());
        window.control<QLineEdit>("?JobField")->setText("10");
        window.control<QRadioButton>("?DECIMALVARIABLE:RADIO1")->setChecked(true);
        window.press("?PROCEED");
    });
    program.messages().expect("Process Complete", "OK");
    SupportDocPrint(program.session(), program.environment, &program.registry);
    data::Table<data::ARINV>& invoices = program.session().access<data::ARINV>();
    invoices.clear();
    invoices.rec().InvoiceID = 1;
    ASSERT_EQ(invoices.fetch(data::ARINV::KeyInvoiceID), 0);
    EXPECT_EQ(std::string(invoices.rec().ARAccount.clip()), "10123456");
    // The digits are offered by type-ahead the next time.
    EXPECT_EQ(rememberedValues(program.session(), {GetFixDigitsName, "?JobField", ""}),
              (std::vector<std::string>{"10"}));
    EXPECT_EQ(program.script.remaining(), 0u);
}

TEST(SupportWindowsTest, CancellingTheDigitsChangesNothing)
{
    SupportWindowProgram program;
    program.script.on(GetFixDigitsName, [](fw::WindowBase& window) {
        window.control<QLineEdit>("?JobField")->setText("10");
        window.press("?CANCEL");
    });
    EXPECT_FALSE(GetFixDigits(program.session(), program.environment).has_value());
}

TEST(SupportWindowsTest, TheTicketRepairWindowRunsOnProceedAndEndsWithItsNote)
{
    SupportWindowProgram program;
    for (const std::int32_t id : {298, 299, 44})
        program.add<data::INTKDET>([&](data::INTKDET::Record& line) { line.TicketID = id; });
    program.session().globals().DECIMALVARIABLE = Decimal(1);
    program.script.on(FixINTkDetName, [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Repair Inventory Files");
        EXPECT_FALSE(window.control("?PERCENTCOMPLETE")->isVisible());
        keepScreenshot(window.window(), "FixINTkDet");
        window.press("?PROCEED");
    });
    program.messages().expect("Process Complete", "OK");
    FixINTkDet(program.session(), program.environment);
    EXPECT_EQ(program.messages().shown().back().caption, "Note");
    std::vector<std::int32_t> ids;
    data::Table<data::INTKDET>& lines = program.session().access<data::INTKDET>();
    lines.clear();
    lines.setStored();
    while (lines.next() == 0)
        ids.push_back(lines.rec().TicketID);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{298, 299, 300}));
}

TEST(SupportWindowsTest, TheTicketRepairRunsUnseenAndSilentWithZeroInTheHandOver)
{
    SupportWindowProgram program;
    for (const std::int32_t id : {299, 49})
        program.add<data::INTKDET>([&](data::INTKDET::Record& line) { line.TicketID = id; });
    program.session().globals().DECIMALVARIABLE = Decimal(0);
    FixINTkDet(program.session(), program.environment);
    EXPECT_TRUE(program.messages().shown().empty());
    data::Table<data::INTKDET>& lines = program.session().access<data::INTKDET>();
    lines.clear();
    lines.setStored();
    ASSERT_EQ(lines.next(), 0);
    ASSERT_EQ(lines.next(), 0);
    EXPECT_EQ(lines.rec().TicketID, 305);
}

TEST(SupportWindowsTest, TheCostCodeRepairOpensTheJobCostRecalculationOnlyAfterItRan)
{
    for (const char* answer : {"Yes", "No"}) {
        SupportWindowProgram program;
        program.add<data::JCCODE>([](data::JCCODE::Record& code) { code.CostCode = "01-100a"; });
        int recalculations = 0;
        program.registry.add("RecalcJobCost", "Recalculate Job Costs",
                             [&recalculations](data::Session&, fw::WindowEnvironment&) { ++recalculations; });
        program.script.on(SupportDocPrintName, [](fw::WindowBase& window) {
            window.press("?BUTTON14");
            expectIdle(window);
            window.press("?CLOSE");
        });
        program.messages().expect("Cost Codes |that are not Uppercase", answer);
        SupportDocPrint(program.session(), program.environment, &program.registry);
        EXPECT_EQ(recalculations, std::string(answer) == "Yes" ? 1 : 0) << answer;
        data::Table<data::JCCODE>& codes = program.session().access<data::JCCODE>();
        codes.clear();
        ASSERT_EQ(codes.setStored(), 0);
        ASSERT_EQ(codes.next(), 0);
        EXPECT_EQ(std::string(codes.rec().CostCode.clip()), std::string(answer) == "Yes" ? "01-100A" : "01-100a");
        EXPECT_EQ(program.messages().remaining(), 0u);
    }
}

TEST(SupportWindowsTest, TheInvoiceComparisonListsWhatItFoundOrSaysThereIsNothing)
{
    for (const bool bad : {true, false}) {
        SupportWindowProgram program;
        program.add<data::ARINV>([&](data::ARINV::Record& invoice) {
            invoice.InvoiceID = 1042;
            invoice.CustomerID = 7;
            invoice.InvoiceNo = "INV-1042";
            invoice.InvoiceDate = makeDate(5, 4, 2027);
            invoice.Amount = *Decimal::parse(bad ? "1250.00" : "1000.00");
        });
        program.add<data::ARDETAIL>([](data::ARDETAIL::Record& line) {
            line.InvoiceID = 1042;
            line.Amount = *Decimal::parse("1000.00");
        });
        program.script.on(SupportDocPrintName, [](fw::WindowBase& window) {
            window.press("?BUTTON22");
            expectIdle(window);
            window.press("?CLOSE");
        });
        if (bad) {
            program.script.on(ViewBadInvQ2Name, [](fw::WindowBase& window) {
                EXPECT_EQ(window.window().windowTitle(), "Results");
                auto* list = window.control<QTableWidget>("?List");
                ASSERT_EQ(list->rowCount(), 1);
                EXPECT_EQ(list->item(0, 0)->text(), "1042");
                EXPECT_EQ(list->item(0, 3)->text(), "5/04/27");
                EXPECT_EQ(list->item(0, 7)->text(), "250.00");
                keepScreenshot(window.window(), "ViewBadInvQ2");
                window.press("?CLOSE");
            });
        }
        program.messages().expect("Line Item totals do not", "Yes");
        if (!bad)
            program.messages().expect("No Bad Records Found", "OK");
        SupportDocPrint(program.session(), program.environment, &program.registry);
        EXPECT_EQ(program.script.remaining(), 0u);
        EXPECT_EQ(program.messages().remaining(), 0u);
    }
}

} // namespace support_windows_test
} // namespace corlane::cormisc::testing
