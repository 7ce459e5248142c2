// Files given to the Attachments tab of the invoice, customer and receipt viewers: a cancelled
// file dialog attaches nothing and asks nothing; a dropped file whose name holds a comma is one
// file, asked about as one and attached whole under its own name; a drop answered No attaches
// nothing. Close then stores the owner's attachments flag.

#include "cordata/tables/IMAGES.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/receivables/windows/OVViewARCust.h"
#include "cormisc/overview/receivables/windows/OVViewARInv.h"
#include "cormisc/overview/receivables/windows/OVViewARRcpt.h"
#include "framework/WindowBase.h"
#include "tests/cormisc/overview/common/windows/DesktopFileDrop.h"
#include "tests/cormisc/overview/common/windows/OwnerViewerTest.h"
#include "tests/cormisc/overview/receivables/ReceivablesCompany.h"

#include <QAbstractItemModel>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc::receivablestest {
namespace {

// Seeds one customer with a posted invoice and a posted receipt, each owner under a different id
// (7, 10 and 5), so one company serves all three viewers. The signed-in user and the USERFILE row
// share the id DEM, and that row has EditAttachments set.
class ReceivableViewerFiles : public overviewfixture::OwnerViewerTest {
protected:
    ReceivableViewerFiles()
    {
        program.company.context.setToday(Today);
        program.globals().USERID = "DEM";
        program.globals().DATAPATH = program.company.folders().data.string();
        program.globals().INIPATH = program.company.folders().data.string();
        add<data::USERFILE>([](auto& r) {
            r.UserID = "DEM";
            r.EditAttachments = 1;
        });
        add<data::ARCUST>([](auto& r) {
            r.CUSTOMERID = 7;
            r.CustomerName = "Acme Builders";
        });
        add<data::ARINV>([](auto& r) {
            r.InvoiceID = 10;
            r.CustomerID = 7;
            r.InvoiceNo = "1042";
            r.Posted = 1;
            r.Amount = money("1000.00");
            r.InvoiceDate = Today - 40;
        });
        add<data::ARRCPT>([](auto& r) {
            r.ReceiptNumber = 5;
            r.CUSTOMERID = 7;
            r.Amount = money("1000.00");
            r.Posted = 1;
        });
    }

    // The IMAGES rows of one owner, in key order.
    std::vector<data::IMAGES::Record> attachmentsOf(const std::string& kind, std::int32_t id)
    {
        // Walks the whole table and filters by both Type and NumericID, because an id is only
        // meaningful together with its kind of owner. Any nonzero result from tryNext ends the
        // walk.
        std::vector<data::IMAGES::Record> rows;
        data::Table<data::IMAGES>& images = program.session().access<data::IMAGES>();
        // An EXPECT, since the ASSERT macros return without a value and cannot be used in a
        // function that returns the rows.
        EXPECT_EQ(images.setStored(), 0);
        while (images.tryNext() == 0)
            if (images.rec().Type.str() == kind && images.rec().NumericID == id)
                rows.push_back(images.rec());
        return rows;
    }

    static int rows(fw::WindowBase& window)
    {
        return window.control<QTableView>("?IMAGELIST")->model()->rowCount();
    }

    static void showAttachmentsTab(fw::WindowBase& window)
    {
        // The tab is found by its caption, so the test does not depend on where each viewer places
        // it. If no tab has that caption the current one stays selected and the check at the end
        // fails.
        auto* sheet = window.control<QTabWidget>("?SHEET1");
        for (int tab = 0; tab < sheet->count(); ++tab)
            if (sheet->tabText(tab) == QStringLiteral("Attachments"))
                sheet->setCurrentIndex(tab);
        // A failure here leaves only this helper; the window script that called it carries on.
        ASSERT_EQ(sheet->tabText(sheet->currentIndex()).toStdString(), "Attachments");
    }

    // Only the customer viewer takes this as an argument.
    OverviewModule module;
};

TEST_F(ReceivableViewerFiles, ACancelledDialogAttachesNothingAndADroppedCommaNameIsOneFileKeptWhole)
{
    const std::filesystem::path folder = program.company.folders().furniture;
    // If the name were split at its comma, the single drop below would count as two files and ask
    // the plural question.
    const std::string commaName = (folder / "lien waiver, final.pdf").string();
    const std::string other = (folder / "site.jpg").string();
    for (const std::string& file : {commaName, other})
        std::ofstream(file) << "scanned " << file;

    // One row of the table that drives the test. kind and id are what the viewer must write into
    // Type and NumericID of IMAGES, and close is the button that ends the window, which is ?CANCEL
    // for the receipt viewer and ?OK for the other two.
    struct Viewer {
        const char* name;
        std::string kind;
        std::int32_t id;
        const char* owner; // the drop question's second line
        const char* close;
        std::function<void()> open;
        std::function<int()> storedFlag;
    };
    const std::vector<Viewer> viewers = {
        {OVViewARInvName, "ARInv", 10, "to this invoice?", "?OK",
         [this] {
             // The record is fetched and the request set before the call, because the viewer is
             // given neither as an argument. The customer and receipt rows follow the same order.
             fetchOwner<data::ARINV>(data::ARINV::KeyInvoiceID, [](auto& r) { r.InvoiceID = 10; });
             program.session().thread().GLOBALREQUEST = data::ChangeRecord;
             OVViewARInv(program.session(), program.environment, registry);
         },
         [this] {
             // The cast to int gives the flags of three different tables one return type.
             return int(stored<data::ARINV>(data::ARINV::KeyInvoiceID, [](auto& r) { r.InvoiceID = 10; }).ATTACHMENTS);
         }},
        {OVViewARCustName, "ARCust", 7, "to this customer?", "?OK",
         [this] {
             fetchOwner<data::ARCUST>(data::ARCUST::KeyCustomerID, [](auto& r) { r.CUSTOMERID = 7; });
             program.session().thread().GLOBALREQUEST = data::ChangeRecord;
             OVViewARCust(program.session(), program.environment, registry, module);
         },
         [this] {
             return int(stored<data::ARCUST>(data::ARCUST::KeyCustomerID, [](auto& r) { r.CUSTOMERID = 7; }).ATTACHMENTS);
         }},
        {OVViewARRcptName, "ARRcpt", 5, "to this receipt?", "?CANCEL",
         [this] {
             fetchOwner<data::ARRCPT>(data::ARRCPT::KeyReceiptNumber, [](auto& r) { r.ReceiptNumber = 5; });
             program.session().thread().GLOBALREQUEST = data::ChangeRecord;
             OVViewARRcpt(program.session(), program.environment, registry);
         },
         [this] {
             return int(
                 stored<data::ARRCPT>(data::ARRCPT::KeyReceiptNumber, [](auto& r) { r.ReceiptNumber = 5; }).Attachments);
         }},
    };
    for (const Viewer& v : viewers) {
        // Messages accumulate over the three viewers, so the count before each one is kept and
        // only the growth is compared.
        const std::size_t shown = program.messages().shown().size();
        program.dialogs.cancel();
        // The answers are queued in the order the script asks for them: button 2 (No) for the two
        // files, then button 1 (Yes) for the single one.
        program.messages().expect(std::string("Would you like to attach these files|") + v.owner, 2);
        program.messages().expect(std::string("Would you like to attach this file|") + v.owner, 1);
        // The script captures locals by reference. It runs inside v.open() below, while they still
        // exist.
        program.script.on(v.name, [&](fw::WindowBase& window) {
            showAttachmentsTab(window);
            window.press("?INSERTIMAGE"); // the dialog is cancelled
            EXPECT_EQ(rows(window), 0) << v.kind;
            // The drop reports true although the answer is No: true says that the window took the
            // drop, not that it attached anything. The row count tells the two apart.
            EXPECT_TRUE(overviewfixture::dropDesktopFiles(window, {commaName, other})) << v.kind; // No
            EXPECT_EQ(rows(window), 0) << v.kind;
            EXPECT_TRUE(overviewfixture::dropDesktopFiles(window, {commaName})) << v.kind; // Yes
            EXPECT_EQ(rows(window), 1) << v.kind;
            window.press(v.close);
        });
        // Runs the viewer until the script closes it, so everything after this line looks at what
        // was left behind.
        v.open();
        EXPECT_EQ(program.script.remaining(), 0U) << v.kind;
        EXPECT_EQ(program.messages().remaining(), 0U) << v.kind;
        EXPECT_EQ(program.messages().shown().size(), shown + 2) << v.kind << ": the two drop questions alone";
        EXPECT_EQ(program.messages().shown().back().caption, "Attach?") << v.kind;
        // The table already holds the rows of the viewers before this one, and the filter by owner
        // is what keeps the expected count at one.
        const std::vector<data::IMAGES::Record> attached = attachmentsOf(v.kind, v.id);
        ASSERT_EQ(attached.size(), 1U) << v.kind;
        // The full path goes into Filename, the name without its folder into Caption, and the
        // extension in capitals into ImageType, so .pdf becomes PDF.
        EXPECT_EQ(attached[0].Filename.str(), commaName) << v.kind;
        EXPECT_EQ(attached[0].Caption.str(), "lien waiver, final.pdf") << v.kind;
        EXPECT_EQ(attached[0].ImageType.str(), "PDF") << v.kind;
        EXPECT_EQ(v.storedFlag(), 1) << v.kind;
    }
    // One row from each of the three viewers. A row left by a refused drop or stored under a wrong
    // owner would raise this count even where the checks by owner pass.
    EXPECT_EQ(program.session().access<data::IMAGES>().records(), 3);
}

} // namespace
} // namespace corlane::cormisc::receivablestest
