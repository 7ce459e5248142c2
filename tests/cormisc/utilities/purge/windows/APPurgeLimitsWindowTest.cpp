// The window "Accounts Payable Invoice Removal Program": each group follows its check box and
// keeps what was typed into it, names and descriptions show beside the entries (a picture is
// kept), the calendar and picker buttons fill their entries, and "Proceed" opens the removal
// window, which removes the paid invoices within the limits, while the window stays open.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/GLFISCAL.h"
#include "cormisc/utilities/purge/windows/APPurgeLimitsWindow.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"

#include <QDialog>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {
namespace ap_purge_limits_window_test {

TEST(APPurgeLimitsWindowTest, TheGroupsFollowTheirBoxesAndProceedRemovesThePaidInvoicesWithinTheLimits)
{
    WindowTestProgram program(data::allTables());
    program.company.globals.DATAPATH = program.company.folders().data.string();
    program.company.globals.USERID = "DEM";
    for (const data::TableDef* table : data::allTables())
        if (table->store == data::Store::Company) {
            ASSERT_EQ(program.session().manager(*table).open(), 0) << table->name;
        }
    auto& vendors = program.session().access<data::APVENDOR>();
    vendors.clear();
    vendors.rec().VendorID = 5;
    vendors.rec().VendorName = "Lakeside Concrete Supply";
    ASSERT_EQ(vendors.insert(), 0);
    auto& calendar = program.session().access<data::GLFISCAL>();
    calendar.clear();
    calendar.rec().FiscalPeriod = 2;
    calendar.rec().Description = "January 2027";
    ASSERT_EQ(calendar.insert(), 0);
    auto& invoices = program.session().access<data::APINV>();
    for (const auto& [id, vendor] : {std::pair<std::uint32_t, std::uint32_t>{401, 5}, {402, 9}}) {
        invoices.clear();
        invoices.rec().InvoiceID = id;
        invoices.rec().VendorID = vendor;
        invoices.rec().PayStatusFlag = "P";
        invoices.rec().FPPosted = 2;
        ASSERT_EQ(invoices.insert(), 0);
    }
    program.script.on("APPurgeLimits", [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Accounts Payable Invoice Removal Program");
        for (const char* group : {"?DATEGROUP", "?VENDORGROUP", "?FPGROUP"})
            EXPECT_FALSE(window.control(group)->isEnabled()) << group;
        window.control<QCheckBox>("?SELECTVENDORS")->click();
        EXPECT_TRUE(window.control("?VENDORGROUP")->isEnabled());
        auto* from = window.control<QLineEdit>("?VENDORFROM");
        from->setText("5");
        emit from->editingFinished();
        auto* to = window.control<QLineEdit>("?VENDORTO");
        to->setText("5");
        emit to->editingFinished();
        EXPECT_EQ(window.control<QLabel>("?VENDORFROMNAME")->text(), "Lakeside Concrete Supply");
        window.control<QCheckBox>("?SELECTFP")->click();
        auto* period = window.control<QLineEdit>("?FPFROM");
        period->setText("2");
        emit period->editingFinished();
        window.control<QLineEdit>("?FPTO")->setText("2");
        EXPECT_EQ(window.control<QLabel>("?FPFROMDESC")->text(), "January 2027");
        keepScreenshot(window.window(), "APPurgeLimits");
        window.control<QCheckBox>("?SELECTFP")->click(); // off again: disabled, the values kept
        EXPECT_FALSE(window.control("?FPGROUP")->isEnabled());
        EXPECT_EQ(period->text(), "2");
        window.press("?PROCEED");
        EXPECT_FALSE(window.closing());
        window.press("?CLOSE");
    });
    // The removal window has done its work when the user sees it, and waits to be closed.
    program.script.on("APPurgeProcedure", [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Removing Accounts Payable Invoice Detail...");
        EXPECT_EQ(window.control<QLabel>("?PERCENTCOMPLETE:2")->text(), "100%");
        EXPECT_EQ(invoices.records(), 1);
        keepScreenshot(window.window(), "APPurgeProcedure");
        EXPECT_FALSE(window.closing());
        window.press("?CLOSE");
    });
    program.messages().expect("Accounts Payable Invoice Removal has been completed.", "&OK");
    APPurgeLimits(program.session(), program.environment, fw::ProcedureRegistry{});
    EXPECT_EQ(program.messages().remaining(), 0u);
    EXPECT_EQ(invoices.records(), 1);
    invoices.clear();
    invoices.rec().InvoiceID = 402;
    EXPECT_EQ(invoices.tryFetch(data::APINV::KeyInvoiceID), 0);
}

TEST(APPurgeLimitsWindowTest, TheCalendarAndPickerButtonsFillTheirEntriesAndAnUnknownIdOpensThePicker)
{
    WindowTestProgram program(data::allTables());
    program.company.globals.DATAPATH = program.company.folders().data.string();
    for (const data::TableDef* table : {&data::APVENDOR::def(), &data::GLFISCAL::def(), &data::APINV::def()}) {
        ASSERT_EQ(program.session().manager(*table).open(), 0) << table->name;
    }
    auto& vendors = program.session().access<data::APVENDOR>();
    vendors.clear();
    vendors.rec().VendorID = 5;
    vendors.rec().VendorName = "Lakeside Concrete Supply";
    ASSERT_EQ(vendors.insert(), 0);
    auto& calendar = program.session().access<data::GLFISCAL>();
    calendar.clear();
    calendar.rec().FiscalPeriod = 2;
    calendar.rec().Description = "January 2027";
    ASSERT_EQ(calendar.insert(), 0);
    auto& invoices = program.session().access<data::APINV>();
    for (const auto& [id, date] : {std::pair<std::uint32_t, Date>{401, makeDate(2, 1, 2027)},
                                   {402, makeDate(4, 1, 2027)}}) {
        invoices.clear();
        invoices.rec().InvoiceID = id;
        invoices.rec().VendorID = 5;
        invoices.rec().PayStatusFlag = "P";
        invoices.rec().INVOICEDATE = date;
        invoices.rec().FPPosted = 2;
        ASSERT_EQ(invoices.insert(), 0);
    }
    fw::ProcedureRegistry registry;
    std::vector<std::string> opened;
    std::uint16_t periodChoice = 0; // 0 cancels
    registry.add("BROWSEAPVENDOR", "Vendors", [&](data::Session& session, fw::WindowEnvironment&) {
        opened.push_back("BROWSEAPVENDOR " + std::to_string(session.rec<data::APVENDOR>().VendorID));
        session.access<data::APVENDOR>().clear();
        session.rec<data::APVENDOR>().VendorID = 5;
        session.access<data::APVENDOR>().fetch(data::APVENDOR::KeyVendorID);
        session.thread().GLOBALRESPONSE = data::RequestCompleted;
    });
    registry.add("BROWSEGLFISCAL", "Fiscal periods", [&](data::Session& session, fw::WindowEnvironment&) {
        opened.push_back("BROWSEGLFISCAL " + std::to_string(session.rec<data::GLFISCAL>().FiscalPeriod));
        if (periodChoice == 0) {
            session.thread().GLOBALRESPONSE = data::RequestCancelled;
            return;
        }
        session.access<data::GLFISCAL>().clear();
        session.rec<data::GLFISCAL>().FiscalPeriod = periodChoice;
        session.access<data::GLFISCAL>().fetch(data::GLFISCAL::KeyFiscalPeriodDown);
        session.thread().GLOBALRESPONSE = data::RequestCompleted;
    });
    program.dialogs.date(makeDate(1, 5, 2027)).date(makeDate(3, 9, 2027));
    program.script.on("APPurgeLimits", [&](fw::WindowBase& window) {
        window.control<QCheckBox>("?SELECTDATES")->click();
        window.control<QCheckBox>("?SELECTVENDORS")->click();
        window.control<QCheckBox>("?SELECTFP")->click();
        // The calendar buttons, the second through F2 in its entry.
        ASSERT_TRUE(window.press("?POPCALENDAR"));
        EXPECT_EQ(window.control<QLineEdit>("?DATEFROM")->text(), "01/05/27");
        window.select("?DATETO");
        window.pressKey(Qt::Key_F2);
        EXPECT_EQ(window.control<QLineEdit>("?DATETO")->text(), "03/09/27");
        // The date keys move the date: the keypad's + a day on, - a day back.
        window.pressKey(Qt::Key_Plus, Qt::KeypadModifier);
        EXPECT_EQ(window.control<QLineEdit>("?DATETO")->text(), "03/10/27");
        window.pressKey(Qt::Key_Minus, Qt::KeypadModifier);
        EXPECT_EQ(window.control<QLineEdit>("?DATETO")->text(), "03/09/27");
        // The vendor picker button opens on the entry's id and fills it and the name.
        auto* vendorFrom = window.control<QLineEdit>("?VENDORFROM");
        vendorFrom->setText("8");
        ASSERT_TRUE(window.press("?CALLLOOKUP"));
        EXPECT_EQ(vendorFrom->text(), "5");
        EXPECT_EQ(window.control<QLabel>("?VENDORFROMNAME")->text(), "Lakeside Concrete Supply");
        // F2 in the To entry presses its button.
        window.select("?VENDORTO");
        window.pressKey(Qt::Key_F2);
        EXPECT_EQ(window.control<QLineEdit>("?VENDORTO")->text(), "5");
        // A period that the calendar does not hold opens the picker: cancelled, the entry keeps
        // what was typed and the focus; completed, the picked period and its description show.
        auto* fpFrom = window.control<QLineEdit>("?FPFROM");
        window.select("?FPFROM");
        fpFrom->setText("9");
        emit fpFrom->editingFinished();
        EXPECT_EQ(fpFrom->text(), "9");
        EXPECT_TRUE(fpFrom->hasFocus());
        periodChoice = 2;
        emit fpFrom->editingFinished();
        EXPECT_EQ(fpFrom->text(), "2");
        EXPECT_EQ(window.control<QLabel>("?FPFROMDESC")->text(), "January 2027");
        // A period that exists opens nothing.
        auto* fpTo = window.control<QLineEdit>("?FPTO");
        fpTo->setText("2");
        emit fpTo->editingFinished();
        EXPECT_EQ(window.control<QLabel>("?FPTODESC")->text(), "January 2027");
        // The dates the calendar gave are the limits: only the invoice of February goes.
        window.press("?PROCEED");
        window.press("?CLOSE");
    });
    // Its close box closes the removal window.
    program.script.on("APPurgeProcedure", [](fw::WindowBase& window) {
        window.requestClose();
        EXPECT_TRUE(window.closing());
    });
    program.messages().expect("Accounts Payable Invoice Removal has been completed.", "&OK");
    APPurgeLimits(program.session(), program.environment, registry);
    EXPECT_EQ(program.messages().remaining(), 0u);
    invoices.clear();
    invoices.rec().InvoiceID = 401;
    EXPECT_NE(invoices.tryFetch(data::APINV::KeyInvoiceID), 0);
    invoices.rec().InvoiceID = 402;
    EXPECT_EQ(invoices.tryFetch(data::APINV::KeyInvoiceID), 0);
    EXPECT_EQ(opened, (std::vector<std::string>{"BROWSEAPVENDOR 8", "BROWSEAPVENDOR 0", "BROWSEGLFISCAL 9",
                                                "BROWSEGLFISCAL 9"}));
}

} // namespace ap_purge_limits_window_test
} // namespace corlane::cormisc::testing
