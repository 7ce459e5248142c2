// The vendor information window: the address, the aging figures and the open posted invoices;
// Close writes the attachments flag alone, keeping what another station changed meanwhile. The
// open-invoice list goes to the send-to kit and keeps its column layout; the map shows the
// vendor's address.

#include "cordata/Globals.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/overview/payables/windows/OVViewAPVendor.h"
#include "framework/WindowBase.h"
#include "runtime/Strings.h"
#include "tests/cormisc/overview/common/windows/DesktopFileDrop.h"
#include "tests/cormisc/overview/common/windows/OwnerViewerTest.h"
#include "tests/cormisc/overview/payables/PayablesCompany.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QDialog>
#include <QHeaderView>
#include <QTabWidget>
#include <QLabel>
#include <QTableView>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc::payablestest {
namespace {

// Holds one vendor, 1042, with four invoices and one attachment row, and leaves that vendor as the
// session's current record. GoogleTest builds a new fixture for each test, so a test may change or
// delete these rows without upsetting the next one.
class OVViewAPVendorTest : public overviewfixture::OwnerViewerTest {
protected:
    // The rows are chosen so that each expected figure can come from one place only. The four
    // amounts differ, so an invoice put in the wrong aging column shows up at once, and their sum
    // of 1,000.00 includes the two invoices that the list leaves out.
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
        // Due dates are counted back from Today, so the aging does not depend on the day the test
        // runs. A negative daysPastDue lies in the future: -1 gives Today + 1, not yet due, while
        // 121 gives a date 121 days ago.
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
        // This row ties an attachment to the vendor by type and number. The vendor's own
        // Attachments field is left unset above, so a stored 1 after Close can only have been
        // written by the window.
        add<data::IMAGES>([](auto& r) {
            r.RecordID = 1;
            r.Type = "APVendor";
            r.NumericID = 1042;
        });
        // The window is given no vendor number; it works from the session's current vendor record.
        // The fetch therefore has to come before the call, and is repeated in the tests that open
        // the window again.
        fetchOwner<data::APVENDOR>(data::APVENDOR::KeyVendorID, vendor1042);
    }

    // Fills in the key alone. The same setter serves the fetches, the read-back and the changes
    // made from another session, so they all address the same vendor.
    static void vendor1042(data::APVENDOR::Record& r) { r.VendorID = 1042; }
    data::APVENDOR::Record stored()
    {
        // The base name must be spelled out: this member hides the base's template of the same
        // name, and an unqualified stored<...> would not compile.
        return OwnerViewerTest::stored<data::APVENDOR>(data::APVENDOR::KeyVendorID, vendor1042);
    }
};

// Invoices 1 and 2 make up the list's two rows, while the figures take in all four: 100.00 is
// current, 200.00 falls in the first aging column, 400.00 at 31 days in the second and 300.00 at
// 121 days in the fifth.
TEST_F(OVViewAPVendorTest, TheFiguresAndListAndACloseThatWritesTheAttachmentsFlagAlone)
{
    // The request is read from the session's thread state, so it is set before each opening; the
    // response comes back the same way and is checked after the call.
    program.session().thread().GLOBALREQUEST = data::ChangeRecord;
    // The script has to be queued before the window procedure is called. Its checks run while the
    // window is up, and pressing a closing button at the end lets the call return.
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
        // The phone number is stored after the window has loaded the vendor and before OK. If OK
        // wrote back the whole record as loaded, the empty phone would replace it and the last
        // check would fail.
        changeElsewhere<data::APVENDOR>(data::APVENDOR::KeyVendorID, vendor1042,
                                        [](data::APVENDOR::Record& r) { r.Phone = "512-555-0100"; });
        window.press("?OK");
    });
    OVViewAPVendor(program.session(), program.environment, registry);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCompleted);
    EXPECT_EQ(stored().Attachments, 1);
    EXPECT_EQ(stored().Phone.str(), "512-555-0100");
}

// Deleting the row under the open window makes the save fail. The user has to see a message and
// keep the window, and leaving it afterwards by ?CLOSE counts as cancelled, not completed.
TEST_F(OVViewAPVendorTest, ACloseWhoseWriteFailsSaysSoAndLeavesTheWindowOpen)
{
    program.session().thread().GLOBALREQUEST = data::ChangeRecord;
    program.messages().expect(" Saving APVendor", 1);
    program.script.on(OVViewAPVendorName, [&](fw::WindowBase& window) {
        // A second session plays the other station. It has its own table access, so opening,
        // clearing and fetching here do not move the record the window is working on.
        auto other = program.company.newSession();
        data::Table<data::APVENDOR>& vendors = other->access<data::APVENDOR>();
        ASSERT_EQ(vendors.open(), 0);
        vendors.clear();
        vendors.rec().VendorID = 1042;
        ASSERT_EQ(vendors.fetch(data::APVENDOR::KeyVendorID), 0);
        ASSERT_EQ(vendors.remove(), 0); // another station deleted the vendor meanwhile
        window.press("?OK");
        // back() on an empty list is undefined, so the list is first required to hold a message.
        ASSERT_FALSE(program.messages().shown().empty());
        EXPECT_EQ(program.messages().shown().back().caption, "Vendor Information");
        EXPECT_TRUE(window.window().isVisible());
        window.press("?CLOSE");
    });
    OVViewAPVendor(program.session(), program.environment, registry);
    EXPECT_EQ(program.messages().remaining(), 0u);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
}

// The attachment row exists here too, so a window that wrote in this mode would store 1. The flag
// staying 0 shows that OK skipped the write.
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

// The two passes differ only in the address. With an empty one the map procedure is not called,
// with "18 Dock Road" it is called once, and in both the focus ends on ?CHANGE.
TEST_F(OVViewAPVendorTest, TheMapShowsTheVendorsAddressAndAlwaysGoesOnToViewInvoice)
{
    std::vector<std::string> mapped;
    // Records what the map procedure would find in the session: the kind of owner in JOBFIELD and
    // the current vendor record. One entry after two passes proves that the empty address did not
    // get this far.
    registry.add("DisplayMap", "", [&](data::Session& session, fw::WindowEnvironment&) {
        mapped.push_back(clip(session.globals().JOBFIELD.str()) + " " +
                         std::to_string(session.access<data::APVENDOR>().rec().VendorID) + " " +
                         clip(session.access<data::APVENDOR>().rec().Address.str()));
    });
    for (const char* address : {"", "18 Dock Road"}) {
        // The address is changed through another session, so the vendor must be fetched again
        // before the window opens; otherwise the session's record would still hold the previous
        // address.
        changeElsewhere<data::APVENDOR>(data::APVENDOR::KeyVendorID, vendor1042, [&](auto& r) { r.Address = address; });
        fetchOwner<data::APVENDOR>(data::APVENDOR::KeyVendorID, vendor1042);
        program.session().thread().GLOBALREQUEST = data::ChangeRecord;
        program.script.on(OVViewAPVendorName, [&](fw::WindowBase& window) {
            // Another control is selected first, so that the focus check below says something
            // about the map button and not about where the focus already was.
            window.select("?SENDEMAIL");
            window.press("?MAPADDRESS");
            EXPECT_TRUE(window.control("?CHANGE")->hasFocus()) << address;
            window.press("?CLOSE");
        });
        OVViewAPVendor(program.session(), program.environment, registry);
    }
    // An unused script means that a window never opened, in which case none of its checks ran.
    // This check keeps such a test from passing silently.
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(mapped, std::vector<std::string>{"Vendor 1042 18 Dock Road"});
}

// The list as it shows it, under the vendor's number and name, into "AP Invoices"; also from the
// list's pop-up menu. A vendor without open invoices cannot send.
TEST_F(OVViewAPVendorTest, TheOpenInvoicesGoToTheSendToKitUnderTheVendorsName)
{
    const std::filesystem::path appData = program.company.folders().furniture / "appdata";
    program.globals().APPDATAFOLDER = appData.string();
    program.session().thread().GLOBALREQUEST = data::ChangeRecord;
    program.script.on(OVViewAPVendorName, [&](fw::WindowBase& window) {
        EXPECT_TRUE(window.control("?SENDTO")->isEnabled());
        // Triggers the pop-up menu's entry instead of the button. If no entry bears this text,
        // nothing is sent, the "SendTo_Window" script stays unused and the remaining() check
        // fails.
        for (QAction* item : window.control<QTableView>("?LIST")->actions())
            if (item->text() == "SendTo")
                item->trigger();
        window.press("?CLOSE");
    });
    program.script.on("SendTo_Window", [](fw::WindowBase& window) {
        EXPECT_EQ(window.control<QLabel>("?LISTTITLE")->text().toStdString(),
                  "Open Invoices for Vendor (1042) Harbor Steel Supply");
        window.press("?OK");
    });
    OVViewAPVendor(program.session(), program.environment, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
    std::ifstream sent(appData / "Darnmoor" / "AP Invoices" / "Open Invoices for Vendor (1042) Harbor Steel Supply.csv");
    std::vector<std::string> lines;
    // Strips a trailing carriage return, so the comparison does not depend on the file's line
    // endings. For an empty line find_last_not_of gives npos, and npos + 1 wraps to 0, which
    // yields an empty string.
    for (std::string line; std::getline(sent, line);)
        lines.push_back(line.substr(0, line.find_last_not_of('\r') + 1));
    // One heading line and the two open posted invoices. The size is asserted because the checks
    // below index into the vector.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("Invoice #,Inv. Date,Due Date,Original,Net Open"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("H-1,"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("H-2,"), std::string::npos) << lines[2];
    EXPECT_NE(lines[2].find("200.00"), std::string::npos) << lines[2];

    // Paid in full, the vendor lists nothing and the button is off.
    data::Table<data::APINV>& invoices = program.session().access<data::APINV>();
    ASSERT_EQ(invoices.setStored(), 0);
    // Walks the whole table, one record per successful tryNext, and marks each invoice paid.
    // Invoices 1 and 2 were the only listed ones, so the list is now empty and both buttons that
    // need a row are off.
    while (invoices.tryNext() == 0) {
        invoices.rec().PayStatusFlag = "P";
        ASSERT_EQ(invoices.update(), 0);
    }
    fetchOwner<data::APVENDOR>(data::APVENDOR::KeyVendorID, vendor1042);
    program.session().thread().GLOBALREQUEST = data::ChangeRecord;
    program.script.on(OVViewAPVendorName, [&](fw::WindowBase& window) {
        EXPECT_FALSE(window.control("?SENDTO")->isEnabled());
        EXPECT_FALSE(window.control("?CHANGE")->isEnabled());
        window.press("?CLOSE");
    });
    OVViewAPVendor(program.session(), program.environment, registry);
}

// The user's widths come back under "OVViewAPVendor"; "Reset column widths" gives the designed
// ones again (widened to what the column shows), and those are kept at the next close. Without kept locations the button is hidden.
TEST_F(OVViewAPVendorTest, TheInvoiceListKeepsItsWidthsUntilTheyAreReset)
{
    const auto width = [](fw::WindowBase& window) {
        return window.control<QTableView>("?LIST")->horizontalHeader()->sectionSize(1);
    };
    // Opens the window once, runs the given step and closes it with ?CLOSE. Each call is one full
    // visit, which matters because the widths are carried from one visit to the next.
    const auto view = [&](const std::function<void(fw::WindowBase&)>& act) {
        fetchOwner<data::APVENDOR>(data::APVENDOR::KeyVendorID, vendor1042);
        program.session().thread().GLOBALREQUEST = data::ChangeRecord;
        program.script.on(OVViewAPVendorName, [&](fw::WindowBase& window) {
            act(window);
            window.press("?CLOSE");
        });
        OVViewAPVendor(program.session(), program.environment, registry);
    };
    // isVisibleTo asks whether the button would show if the window did, so it tests the button's
    // own hidden state. This first visit runs before the setting is switched on below.
    view([](fw::WindowBase& window) { EXPECT_FALSE(window.control("?RESETLIST")->isVisibleTo(&window.window())); });
    program.globals().PRESERVEWINDOWLOCATIONS = 1;
    // Filled in during the second visit and compared in the later ones, so the order of the view
    // calls must stay as it is.
    int designed = 0;
    view([&](fw::WindowBase& window) {
        EXPECT_TRUE(window.control("?RESETLIST")->isVisibleTo(&window.window()));
        designed = width(window);
        // Adds 70 pixels, far more than the one pixel of rounding tolerated at the end, so a kept
        // width cannot be mistaken for the designed one.
        window.control<QTableView>("?LIST")->horizontalHeader()->resizeSection(1, designed + 70);
    });
    view([&](fw::WindowBase& window) {
        EXPECT_EQ(width(window), designed + 70);
        window.press("?RESETLIST");
        EXPECT_EQ(width(window), designed);
    });
    // The designed width is widened to the column's values; kept in dialog units, it comes back
    // to within a pixel.
    view([&](fw::WindowBase& window) { EXPECT_NEAR(width(window), designed, 1); });
    EXPECT_EQ(program.script.remaining(), 0u);
}

// A header press sorts the invoices, a second one reverses them, and the order lasts through the
// list's refresh after "&View Invoice"; a typed character finds the first invoice number beginning
// with it, and after a sort the first row whose sorted column does.
TEST_F(OVViewAPVendorTest, AHeaderPressSortsTheInvoicesAndATypedCharacterFindsOne)
{
    // This invoice is added last and has the highest number as its ID, yet "A-9" must be listed
    // first, which shows that the list starts in invoice number order. Its 50.00 tells amounts
    // from text: descending as text, "50.00" would come before "200.00".
    add<data::APINV>([](data::APINV::Record& r) {
        r.InvoiceID = 9;
        r.VendorID = 1042;
        r.InvoiceNo = "A-9";
        r.PayStatusFlag = "O";
        r.Posted = 1;
        r.ApprovedAmount = money("50.00");
        r.DueDate = Today;
    });
    fetchOwner<data::APVENDOR>(data::APVENDOR::KeyVendorID, vendor1042);
    std::vector<std::uint32_t> viewed;
    // Notes which invoice is the current record when the viewer is called, which is how the
    // selected row reaches it.
    registry.add("OVViewAPInv", "", [&](data::Session& session, fw::WindowEnvironment&) {
        viewed.push_back(session.access<data::APINV>().rec().InvoiceID);
    });
    const auto numbers = [](fw::WindowBase& window) {
        const QAbstractItemModel* model = window.control<QTableView>("?LIST")->model();
        std::vector<std::string> shown;
        for (int row = 0; row < model->rowCount(); ++row)
            shown.push_back(model->index(row, 1).data().toString().trimmed().toStdString());
        return shown;
    };
    const auto current = [](fw::WindowBase& window) {
        return window.control<QTableView>("?LIST")->currentIndex().row();
    };
    program.session().thread().GLOBALREQUEST = data::ChangeRecord;
    program.script.on(OVViewAPVendorName, [&](fw::WindowBase& window) {
        EXPECT_EQ(numbers(window), (std::vector<std::string>{"A-9", "H-1", "H-2"}));
        window.select("?LIST");
        // "A-9" is in row 0, so the first number beginning with H is "H-1" in row 1.
        window.pressKey(Qt::Key_H);
        EXPECT_EQ(current(window), 1);
        QHeaderView* header = window.control<QTableView>("?LIST")->horizontalHeader();
        // Emitting the header's signal stands for a mouse press without needing pixel positions.
        // The first gives 50.00, 100.00, 200.00, the second the reverse.
        Q_EMIT header->sectionClicked(4); // "Original"
        Q_EMIT header->sectionClicked(4); // again: the largest first
        EXPECT_EQ(numbers(window), (std::vector<std::string>{"H-2", "H-1", "A-9"}));
        window.select("?LIST");
        window.pressKey(Qt::Key_5);
        EXPECT_EQ(current(window), 2); // 50.00
        // Row 2 is current after the typed 5, so invoice 9 is the one viewed. The numbers are read
        // again afterwards because the list may not fall back to its starting order.
        window.press("?CHANGE");
        EXPECT_EQ(numbers(window), (std::vector<std::string>{"H-2", "H-1", "A-9"}));
        window.press("?CLOSE");
    });
    OVViewAPVendor(program.session(), program.environment, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(viewed, std::vector<std::uint32_t>{9});
}

// Two files dragged from the file manager onto the window while its Attachments tab shows: asked
// about "these files", they become the vendor's attachments in the drop's order.
TEST_F(OVViewAPVendorTest, FilesDroppedOnTheAttachmentsTabBecomeTheVendorsAttachments)
{
    program.globals().USERID = "DEM";
    // The user record matches the USERID set above and carries the right to edit attachments.
    add<data::USERFILE>([](auto& r) {
        r.UserID = "DEM";
        r.EditAttachments = 1;
    });
    program.globals().DATAPATH = program.company.folders().data.string();
    program.globals().INIPATH = program.company.folders().data.string();
    const std::string quote = (program.company.folders().furniture / "quote 2027.pdf").string();
    const std::string mill = (program.company.folders().furniture / "mill certificate.txt").string();
    for (const std::string& file : {quote, mill})
        std::ofstream(file) << "from the vendor";
    program.messages().expect("Would you like to attach these files|to this vendor?", 1);
    program.session().thread().GLOBALREQUEST = data::ChangeRecord;
    program.script.on(OVViewAPVendorName, [&](fw::WindowBase& window) {
        // The same drop is tried on both tabs: refused on the first and accepted on the second, so
        // the tab decides and not the files.
        EXPECT_FALSE(overviewfixture::dropDesktopFiles(window, {quote, mill})); // the Open Invoices tab
        auto* sheet = window.control<QTabWidget>("?SHEET1");
        sheet->setCurrentIndex(1);
        ASSERT_EQ(sheet->tabText(1).toStdString(), "Attachments");
        EXPECT_TRUE(overviewfixture::dropDesktopFiles(window, {quote, mill}));
        // The fixture's own attachment row plus the two dropped files.
        EXPECT_EQ(window.control<QTableView>("?IMAGELIST")->model()->rowCount(), 3);
        window.press("?OK");
    });
    OVViewAPVendor(program.session(), program.environment, registry);
    EXPECT_EQ(program.messages().remaining(), 0u);
    std::vector<std::string> files;
    data::Table<data::IMAGES>& images = program.session().access<data::IMAGES>();
    ASSERT_EQ(images.setStored(), 0);
    // Collects the vendor's rows in stored order. The fixture's row has no file name and so gives
    // the leading empty string; the dropped files follow it.
    while (images.tryNext() == 0)
        if (images.rec().Type.str() == "APVendor" && images.rec().NumericID == 1042)
            files.push_back(images.rec().Filename.str());
    EXPECT_EQ(files, (std::vector<std::string>{"", quote, mill}));
    EXPECT_EQ(stored().Attachments, 1);
}

} // namespace
} // namespace corlane::cormisc::payablestest
