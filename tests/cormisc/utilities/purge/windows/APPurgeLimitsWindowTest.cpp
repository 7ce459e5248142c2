// The window "Accounts Payable Invoice Removal Program": each group follows its check box and
// keeps what was typed into it, names and descriptions show beside the entries (a picture is
// kept), and "Proceed" removes the paid invoices within the limits while the window stays open.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/GLFISCAL.h"
#include "cormisc/utilities/purge/windows/APPurgeLimitsWindow.h"
#include "framework/WindowBase.h"

#include <QDialog>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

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
    program.messages().expect("Accounts Payable Invoice Removal has been completed.", "&OK");
    APPurgeLimits(program.session(), program.environment);
    EXPECT_EQ(program.messages().remaining(), 0u);
    EXPECT_EQ(invoices.records(), 1);
    invoices.clear();
    invoices.rec().InvoiceID = 402;
    EXPECT_EQ(invoices.tryFetch(data::APINV::KeyInvoiceID), 0);
}

} // namespace ap_purge_limits_window_test
} // namespace corlane::cormisc::testing
