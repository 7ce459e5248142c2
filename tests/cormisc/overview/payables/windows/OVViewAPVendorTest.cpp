// The vendor information window: the address, the aging figures and the open posted invoices;
// Close writes the attachments flag alone, keeping what another station changed meanwhile.

#include "cordata/tables/IMAGES.h"
#include "cormisc/overview/payables/windows/OVViewAPVendor.h"
#include "framework/WindowBase.h"
#include "tests/cormisc/overview/common/windows/OwnerViewerTest.h"
#include "tests/cormisc/overview/payables/PayablesCompany.h"

#include <QAbstractItemModel>
#include <QDialog>
#include <QTableView>

#include <gtest/gtest.h>

namespace corlane::cormisc::payablestest {
namespace {

class OVViewAPVendorTest : public overviewfixture::OwnerViewerTest {
protected:
    OVViewAPVendorTest()
    {
        program.company.context.setToday(Today);
        program.globals().GLO_RECORDCOUNTS = 1;
        add<data::APVENDOR>([](auto& r) {
            r.VendorID = 1042;
            r.VendorName = "Harbor Steel Supply";
            r.State = "TX";
            r.Zip = "75001";
            r.Type = "S";
        });
        const auto invoice = [this](std::uint32_t id, const char* amount, int daysPastDue, std::uint8_t posted,
                                    const char* status) {
            add<data::APINV>([&](data::APINV::Record& r) {
                r.InvoiceID = id;
                r.VendorID = 1042;
                r.InvoiceNo = "H-" + std::to_string(id);
                r.PayStatusFlag = status;
                r.Posted = posted;
                r.ApprovedAmount = money(amount);
                r.DueDate = Today - daysPastDue;
            });
        };
        invoice(1, "100.00", -1, 1, "O");  // current
        invoice(2, "200.00", 0, 1, "O");   // due today: 1-30
        invoice(3, "300.00", 121, 0, "O"); // unposted: counted, not listed
        invoice(4, "400.00", 31, 1, "P");  // paid with a difference: counted, not listed
        add<data::IMAGES>([](auto& r) {
            r.RecordID = 1;
            r.Type = "APVendor";
            r.NumericID = 1042;
        });
        fetchOwner<data::APVENDOR>(data::APVENDOR::KeyVendorID, vendor1042);
    }

    static void vendor1042(data::APVENDOR::Record& r) { r.VendorID = 1042; }
    data::APVENDOR::Record stored()
    {
        return OwnerViewerTest::stored<data::APVENDOR>(data::APVENDOR::KeyVendorID, vendor1042);
    }
};

TEST_F(OVViewAPVendorTest, TheFiguresAndListAndACloseThatWritesTheAttachmentsFlagAlone)
{
    program.session().thread().GLOBALREQUEST = data::ChangeRecord;
    program.script.on(OVViewAPVendorName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Open AP Invoices  (Vendor 1042 - Harbor Steel Supply)");
        EXPECT_EQ(text(window, "?CITYSTATEZIP"), "TX  75001");
        EXPECT_EQ(text(window, "?TYPEDESC"), "Subcontractor");
        EXPECT_EQ(text(window, "?TOTALOPEN"), "1,000.00");
        EXPECT_EQ(text(window, "?CURRENTOPEN"), "100.00");
        EXPECT_EQ(text(window, "?AGING1"), "200.00");
        EXPECT_EQ(text(window, "?AGING2"), "400.00");
        EXPECT_EQ(text(window, "?AGING5"), "300.00");
        EXPECT_EQ(window.control<QTableView>("?LIST")->model()->rowCount(), 2);
        testing::keepScreenshot(window.window(), "OVViewAPVendor");
        changeElsewhere<data::APVENDOR>(data::APVENDOR::KeyVendorID, vendor1042,
                                        [](data::APVENDOR::Record& r) { r.Phone = "512-555-0100"; });
        window.press("?OK");
    });
    OVViewAPVendor(program.session(), program.environment, registry);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCompleted);
    EXPECT_EQ(stored().Attachments, 1);
    EXPECT_EQ(stored().Phone.str(), "512-555-0100");
}

TEST_F(OVViewAPVendorTest, ACloseWhoseWriteFailsSaysSoAndLeavesTheWindowOpen)
{
    program.session().thread().GLOBALREQUEST = data::ChangeRecord;
    program.messages().expect(" Saving APVendor", 1);
    program.script.on(OVViewAPVendorName, [&](fw::WindowBase& window) {
        auto other = program.company.newSession();
        data::Table<data::APVENDOR>& vendors = other->access<data::APVENDOR>();
        ASSERT_EQ(vendors.open(), 0);
        vendors.clear();
        vendors.rec().VendorID = 1042;
        ASSERT_EQ(vendors.fetch(data::APVENDOR::KeyVendorID), 0);
        ASSERT_EQ(vendors.remove(), 0); // another station deleted the vendor meanwhile
        window.press("?OK");
        ASSERT_FALSE(program.messages().shown().empty());
        EXPECT_EQ(program.messages().shown().back().caption, "Vendor Information");
        EXPECT_TRUE(window.window().isVisible());
        window.press("?CLOSE");
    });
    OVViewAPVendor(program.session(), program.environment, registry);
    EXPECT_EQ(program.messages().remaining(), 0u);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
}

TEST_F(OVViewAPVendorTest, TheViewModeWritesNothing)
{
    program.session().thread().GLOBALREQUEST = data::ViewRecord;
    program.script.on(OVViewAPVendorName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "View Record");
        window.press("?OK");
    });
    OVViewAPVendor(program.session(), program.environment, registry);
    EXPECT_EQ(stored().Attachments, 0);
}

} // namespace
} // namespace corlane::cormisc::payablestest
