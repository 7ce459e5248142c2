// The overdue invoices of one aging period by vendor: the flagged vendors, the highlighted
// vendor's invoices of the period with its total, a vendor-wide hold of the listed invoices, the
// vendors shown all, and the print of the period's aging.

#include "cordata/tables/APLIMITS.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/payables/PayablesAgingPrint.h"
#include "cormisc/overview/payables/windows/OVBrowseAPVendorByPeriod.h"
#include "cormisc/overview/payables/windows/PayablesOverviewProcedures.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "tests/cormisc/overview/payables/PayablesCompany.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QTableView>

#include <gtest/gtest.h>

namespace corlane::cormisc::payablestest {
namespace {

// Each test gets a fresh company with two vendors and four open invoices, built in the
// constructor. A test queues its message answers and a window script first, then calls the window
// procedure. The script drives the live window until it presses Close, and the checks after the
// call read what was stored or printed. The aging report is replaced by a handler that records the
// choices handed to it.
class OVBrowseAPVendorByPeriodTest : public ::testing::Test {
protected:
    OVBrowseAPVendorByPeriodTest()
    {
        program.company.context.setToday(Today);
        program.globals().USERID = "DEM";
        program.globals().GLO_RECORDCOUNTS = 1;
        registerPayablesOverviewProcedures(registry, module);
        // The limits row has to be read here, while the report call is running: the print test
        // finds the table empty once the window has returned. REPORTFILTER carries the row's
        // LimitID as text, and a failed fetch leaves printedChoices empty.
        registry.add(PayablesAgingReport, "", [this](data::Session& session, fw::WindowEnvironment&) {
            data::Table<data::APLIMITS>& limits = session.access<data::APLIMITS>();
            limits.clear();
            limits.rec().LimitID = static_cast<std::uint32_t>(std::stoul(session.globals().REPORTFILTER.str()));
            ASSERT_EQ(limits.tryFetch(data::APLIMITS::KeyLimitID), 0);
            printedChoices.push_back(limits.rec().AgingChoice.str() + "/" + limits.rec().DateKind.str());
        });
        // The period counts from one: 2 picks the second of the five figures, 2,000.00, and the
        // 31-60 day title. The figures are set by hand and don't follow from the invoices below,
        // which lets a test tell the two sources apart.
        module.AgingPeriodIndex = 2;
        module.figures.APAging = {Decimal(100), Decimal(2000), Decimal(300), Decimal(400), Decimal(500)};
        // Aging30 is the flag that puts a vendor in the list at first. Acme Lumber has 0, although
        // its invoice B-1 is 45 days late, so it appears when all vendors are shown.
        vendor(10, "Harbor Steel Supply", 1);
        vendor(20, "Acme Lumber", 0);
        invoice(1, 10, "A-1", "700.00", 40, [](auto& r) { r.Payments = money("100.00"); });
        // At 59 days this is near the upper end of 31-60, and its retention is there to show that
        // the vendor total leaves retention alone.
        invoice(2, 10, "A-2", "300.00", 59, [](auto& r) { r.Retention = money("30.00"); });
        invoice(3, 10, "A-3", "900.00", 10, {}); // another period
        invoice(4, 20, "B-1", "50.00", 45, {});
    }

    // T can't be deduced from the std::function parameter, so callers name the table; that also
    // lets them pass generic lambdas. A failed ASSERT leaves this helper but not the calling
    // constructor, which goes on to the next row.
    template <class T>
    void add(const std::function<void(typename T::Record&)>& set)
    {
        data::Table<T>& table = program.session().template access<T>();
        ASSERT_EQ(table.open(), 0);
        table.clear();
        set(table.rec());
        ASSERT_EQ(table.insert(), 0);
    }
    void vendor(std::uint32_t id, const char* name, std::uint8_t flagged)
    {
        add<data::APVENDOR>([&](data::APVENDOR::Record& r) {
            r.VendorID = id;
            r.VendorName = name;
            r.Aging30 = flagged;
            r.Email = "ap@example.com";
        });
    }
    void invoice(std::uint32_t id, std::uint32_t vendorId, const char* number, const char* amount, int daysPastDue,
                 const std::function<void(data::APINV::Record&)>& more)
    {
        add<data::APINV>([&](data::APINV::Record& r) {
            r.InvoiceID = id;
            r.VendorID = vendorId;
            r.InvoiceNo = number;
            r.PayStatusFlag = "O";
            r.Posted = 1;
            r.ApprovedAmount = money(amount);
            r.DueDate = Today - daysPastDue;
            // Calling an empty std::function throws, and the plain invoices pass {}.
            if (more)
                more(r);
        });
    }
    // Fetches the row by key again, so the answer comes from the table. A failed fetch is
    // reported, so a missing invoice can't pass for one without a hold.
    std::uint8_t held(std::uint32_t id)
    {
        data::Table<data::APINV>& invoices = program.session().access<data::APINV>();
        invoices.clear();
        invoices.rec().InvoiceID = id;
        EXPECT_EQ(invoices.tryFetch(data::APINV::KeyInvoiceID), 0);
        return invoices.rec().HoldPayment;
    }
    static std::string text(fw::WindowBase& window, const char* equate)
    {
        return window.control<QLabel>(equate)->text().trimmed().toStdString();
    }
    static int rows(fw::WindowBase& window, const char* equate)
    {
        return window.control<QTableView>(equate)->model()->rowCount();
    }

    // Declared first and so destroyed last: the registry is filled with handlers that use this
    // fixture and its module.
    testing::WindowTestProgram program{data::allTables()};
    OverviewModule module;
    fw::ProcedureRegistry registry;
    std::vector<std::string> printedChoices;
};

TEST_F(OVBrowseAPVendorByPeriodTest, ListsTheFlaggedVendorsInvoicesOfThePeriodAndHoldsTheListedOnes)
{
    // The answer is queued before the window opens, because the question comes up while the script
    // is pressing ?HOLDALL.
    program.messages().expect("Do you wish to place a hold on just the invoices", "Listed");
    program.script.on(OVBrowseAPVendorByPeriodName, [&](fw::WindowBase& window) {
        EXPECT_EQ(text(window, "?TITLE"), "Vendor Totals For Invoices Overdue 31-60 Days");
        EXPECT_EQ(rows(window, "?VENDORLIST"), 1);
        EXPECT_EQ(text(window, "?APV:VendorName"), "Harbor Steel Supply");
        // Invoices 1 and 2 are listed; invoice 3, 10 days late, is not. The total is 700.00 -
        // 100.00 + 300.00 = 900.00, where subtracting the retention too would give 870.00.
        EXPECT_EQ(rows(window, "?LIST"), 2);
        EXPECT_EQ(text(window, "?LOC:RECORDCOUNTDISPLAY"), "2 Records");
        // Amounts less payments; retention is not subtracted.
        EXPECT_EQ(text(window, "?TOTALTHISVENDOR"), "900.00");
        // Comes from the module's figure for the period; the four invoices don't add up to it.
        EXPECT_EQ(text(window, "?TOTALALLVENDORS"), "2,000.00");
        testing::keepScreenshot(window.window(), "OVBrowseAPVendorByPeriod");
        // The hold is placed while the flagged vendor's two invoices are listed, before the
        // checkbox brings in the second vendor.
        window.press("?HOLDALL");
        window.control<QCheckBox>("?SHOWALLVENDORS")->setChecked(true);
        EXPECT_EQ(rows(window, "?VENDORLIST"), 2);
        window.press("?CLOSE");
    });
    OVBrowseAPVendorByPeriod(program.session(), program.environment, registry, module);
    EXPECT_EQ(held(1), 1);
    EXPECT_EQ(held(2), 1);
    // Same vendor but another period, so the "Listed" answer must leave it alone; invoice 4 is in
    // the period but belongs to the other vendor.
    EXPECT_EQ(held(3), 0);
    EXPECT_EQ(held(4), 0);
}

TEST_F(OVBrowseAPVendorByPeriodTest, PrintNowPrintsTheDueDatesOfThePeriod)
{
    program.messages().expect("including all invoices overdue |31-60 days, or choose", "Print Now");
    program.script.on(OVBrowseAPVendorByPeriodName, [&](fw::WindowBase& window) {
        window.press("?PRINT");
        window.press("?CLOSE");
    });
    OVBrowseAPVendorByPeriod(program.session(), program.environment, registry, module);
    // A single entry shows that the report ran once, with the period's text and the date kind D.
    EXPECT_EQ(printedChoices, (std::vector<std::string>{"31-60/D"}));
    // The limits row serves the one report call: the handler could fetch it, and none may remain
    // afterwards.
    EXPECT_EQ(program.session().access<data::APLIMITS>().records(), 0);
}

} // namespace
} // namespace corlane::cormisc::payablestest
