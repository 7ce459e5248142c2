// The start-up invoice forms' line lists under the user's ENTERTAB option: Tab on the payables
// list and Enter on the receivables list press Add or Change when the option is 1, and work as
// ever when it is 0.

#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/APDETB.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARDETB.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/wizard/windows/WizardFormWindows.h"
#include "framework/UserActions.h"
#include "framework/WindowBase.h"
#include "runtime/Dates.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace corlane::cormisc {
namespace {

using testing::WindowTestProgram;

// One row drives a whole run: the fixture stores enterTab in the user's record, the test stores
// the invoice and presses one key on its line list, and expectedRequest is compared with the
// request the line form reports. The form name also picks the ledger: "InsertAPInvB" means
// payables, and another name takes the receivables branch.
struct LineKeyCase {
    const char* invoiceForm;
    std::uint8_t enterTab;
    // Null and "" differ: "" still stores a line, one with a blank description.
    const char* description; // of the invoice's one line; null: the invoice has no line
    int expectedRequest;     // what the line form opens for; 0: it does not open
    const char* picture;     // the invoice form's picture; null: none kept
};

class WizardInvoiceLineKeysTest : public ::testing::TestWithParam<LineKeyCase> {
protected:
    // GetParam is already usable here because GoogleTest sets the parameter before it builds the
    // fixture. The checks in this body are EXPECT ones, since ASSERT needs a function that returns
    // void.
    WizardInvoiceLineKeysTest()
    {
        program.company.context.setToday(makeDate(12, 15, 2025));
        program.globals().ACCNUMLEN = {4, 0, 0};
        program.globals().JOBIDLEN = 6;
        program.globals().USERID = "DEM";
        for (const data::TableDef* table : tables)
            EXPECT_EQ(program.session().manager(*table).open(), 0);
        add<data::SYSTEMS>([](data::SYSTEMS::Record& setup) {
            setup.CompanyName = "Startup Builders";
            setup.SalesIncome = "4200";
        });
        EXPECT_EQ(ReadSystemsRecord(program.session()), 0);
        // UserID repeats the USERID global set above, which ties this ENTERTAB value to the
        // current user.
        add<data::USERFILE>([](data::USERFILE::Record& user) {
            user.UserID = "DEM";
            user.ENTERTAB = GetParam().enterTab;
        });
        add<data::ARCUST>([](data::ARCUST::Record& customer) {
            customer.CUSTOMERID = 7;
            customer.CustomerName = "Lakeview Clinic";
        });
        add<data::APVENDOR>([](data::APVENDOR::Record& vendor) {
            vendor.VendorID = 12;
            vendor.VendorName = "Acme Lumber";
        });
    }

    // A handler still waiting in the script belongs to a window that never opened, so such a case
    // fails here even when its own checks passed.
    void TearDown() override
    {
        EXPECT_EQ(program.script.remaining(), 0U);
        EXPECT_EQ(program.messages().remaining(), 0U);
    }

    // T has to be named by the caller because it cannot be deduced from Record. The buffer is
    // cleared first so that nothing carries over from an earlier row, and fill runs after the
    // auto-increment priming so that it has the last word on the fields it sets. A failed ASSERT
    // leaves this function but not its caller.
    template <class T>
    void add(const std::function<void(typename T::Record&)>& fill)
    {
        data::Table<T>& table = program.session().access<T>();
        table.clear();
        if (table.def().autoIncKey >= 0) {
            ASSERT_EQ(table.primeAutoInc(), 0);
        }
        fill(table.rec());
        ASSERT_EQ(table.insert(), 0) << program.session().errorText();
    }

    // A stored invoice of batch 99 with the case's line, left in the form's buffer.
    void storeInvoice(const LineKeyCase& given)
    {
        const bool payables = std::string(given.invoiceForm) == "InsertAPInvB";
        if (payables)
            add<data::APINVB>([](data::APINVB::Record& invoice) {
                invoice.BatchNo = "99";
                invoice.VendorID = 12;
            });
        else
            add<data::ARINVB>([](data::ARINVB::Record& invoice) {
                invoice.BatchNo = "99";
                invoice.CustomerID = 7;
            });
        if (given.description == nullptr)
            return;
        if (payables) {
            // The insert leaves the invoice in its buffer, so its new id can be read there to link
            // the line to it.
            const std::uint32_t invoiceId = program.session().rec<data::APINVB>().RecordID;
            add<data::APDETB>([&](data::APDETB::Record& line) {
                line.InvoiceID = invoiceId;
                line.Description = given.description;
            });
        } else {
            const std::uint32_t invoiceId = program.session().rec<data::ARINVB>().InvoiceID;
            add<data::ARDETB>([&](data::ARDETB::Record& line) {
                line.InvoiceID = invoiceId;
                line.Description = given.description;
            });
        }
    }

    // Must stay declared above program, whose initializer reads it: members are built in
    // declaration order.
    std::vector<const data::TableDef*> tables{
        &data::APDETB::def(), &data::APINV::def(),    &data::APINVB::def(),  &data::APVENDOR::def(),
        &data::ARCUST::def(), &data::ARDETB::def(),   &data::ARINVB::def(),  &data::GLMASTER::def(),
        &data::JCCOST::def(), &data::JCHEADER::def(), &data::SYSTEMS::def(), &data::USERFILE::def()};
    WindowTestProgram program{tables};
};

TEST_P(WizardInvoiceLineKeysTest, TheListsKeyPressesAddOrChangeOnlyWhenTheUserAskedForIt)
{
    const LineKeyCase& given = GetParam();
    const bool payables = std::string(given.invoiceForm) == "InsertAPInvB";
    storeInvoice(given);
    bool keyLeftTheList = false;
    program.script.on(given.invoiceForm, [&](fw::WindowBase& form) {
        std::string error;
        EXPECT_TRUE(fw::selectTab(form, "Line Item Detail", error)) << error;
        ASSERT_TRUE(form.select("?BROWSE:2"));
        if (given.picture != nullptr)
            testing::keepScreenshot(form.window(), given.picture);
        form.pressKey(payables ? Qt::Key_Tab : Qt::Key_Return);
        // Sampled between the key and ?Cancel, because closing the form moves the focus whatever
        // the key did.
        keyLeftTheList = QApplication::focusWidget() != form.control("?BROWSE:2");
        form.press("?Cancel");
    });
    int openedFor = 0;
    const char* lineForm = payables ? "InsertAPDetB" : "InsertARDetB";
    // The line form gets a handler only when it is expected, since an unused one would fail
    // TearDown. In the other cases openedFor stays 0, which is the value they expect.
    if (given.expectedRequest != 0)
        program.script.on(lineForm, [&](fw::WindowBase& line) {
            openedFor = line.request();
            line.press("?Cancel");
        });
    // Set before the call, with the invoice already in the buffer, so that the form opens on a
    // stored invoice that can have a line.
    program.session().thread().GLOBALREQUEST = data::ChangeRecord;
    if (payables)
        InsertAPInvB(program.session(), program.environment);
    else
        InsertARInvB(program.session(), program.environment);
    EXPECT_EQ(openedFor, given.expectedRequest);
    // Tab with the option off moves on, as it does in every list.
    if (payables && given.enterTab == 0) {
        EXPECT_TRUE(keyLeftTheList);
    }
}

// With the option at 1, Tab on a payables invoice without lines opens the line form for
// InsertRecord, and with "Framing lumber" stored it opens for ChangeRecord. On the receivables
// side a stored line is not enough: "" and "2nd floor slab" both expect InsertRecord, while
// "Progress billing" expects ChangeRecord.
INSTANTIATE_TEST_SUITE_P(
    Cases, WizardInvoiceLineKeysTest,
    ::testing::Values(LineKeyCase{"InsertAPInvB", 1, nullptr, data::InsertRecord, "InsertAPInvB-EnterTab"},
                      LineKeyCase{"InsertAPInvB", 1, "Framing lumber", data::ChangeRecord, nullptr},
                      LineKeyCase{"InsertAPInvB", 0, "Framing lumber", 0, nullptr},
                      LineKeyCase{"InsertAPInvB", 0, nullptr, 0, nullptr},
                      LineKeyCase{"InsertARInvB", 1, "Progress billing", data::ChangeRecord, "InsertARInvB-EnterTab"},
                      LineKeyCase{"InsertARInvB", 1, "", data::InsertRecord, nullptr},
                      LineKeyCase{"InsertARInvB", 1, "2nd floor slab", data::InsertRecord, nullptr},
                      LineKeyCase{"InsertARInvB", 0, "Progress billing", 0, nullptr}));

} // namespace
} // namespace corlane::cormisc
