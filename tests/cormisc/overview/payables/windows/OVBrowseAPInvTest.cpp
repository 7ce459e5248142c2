// The AP overview list: its rows with their open amounts and icons, the count, the stored
// totals, a hold placed through the hold window, hidden voids, the aging print and its buttons
// while the list is empty.

#include "cordata/tables/APLIMITS.h"
#include "cordata/tables/OVDATA.h"
#include "cormisc/overview/payables/PayablesAgingPrint.h"
#include "cormisc/overview/payables/windows/OVBrowseAPInv.h"
#include "cormisc/overview/payables/windows/OVHoldPayment.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/payables/windows/PayablesOverviewProcedures.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "tests/cormisc/overview/payables/PayablesCompany.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace corlane::cormisc::payablestest {
namespace {

// Runs the list window inside a test program. A script registered under a window's name drives
// that window when it opens, so scripts have to be in place before OVBrowseAPInv is called. Each
// list script ends by pressing ?CLOSE, after which the call returns and the test can look at the
// stored rows.
class OVBrowseAPInvTest : public ::testing::Test {
protected:
    OVBrowseAPInvTest()
    {
        // The seeded due dates and the discount's expiry are set relative to this same Today.
        program.company.context.setToday(Today);
        program.globals().USERID = "DEM";
        program.globals().GLO_RECORDCOUNTS = 1;
        // Must match the FiscalPeriod of the OVDATA row in fill(), from which the stored totals
        // are shown.
        program.globals().CURRENTFISCALPERIOD = 6;
        registerPayablesOverviewProcedures(registry, module);
        // Takes the place of the aging report: it notes the filter it is handed, so a test can
        // count the prints without printing.
        registry.add(PayablesAgingReport, "", [this](data::Session& session, fw::WindowEnvironment&) {
            printedFilters.push_back(session.globals().REPORTFILTER.str());
        });
    }

    // The buffer is cleared before the callback fills it, so nothing carries over from the
    // previous row. The type has to be named at the call, as it cannot be deduced from a lambda.
    template <class T>
    void add(const std::function<void(typename T::Record&)>& set)
    {
        data::Table<T>& table = program.session().template access<T>();
        ASSERT_EQ(table.open(), 0);
        table.clear();
        set(table.rec());
        ASSERT_EQ(table.insert(), 0);
    }

    // Seeds one vendor, three invoices and the totals of the period. A test that wants an empty
    // list leaves this call out.
    void fill()
    {
        add<data::APVENDOR>([](auto& r) {
            r.VendorID = 10;
            r.VendorName = "Harbor Steel Supply";
        });
        // The extra setter runs last, so it can replace any of the common values set before it.
        const auto invoice = [this](std::uint32_t id, const char* number, const char* amount,
                                    const std::function<void(data::APINV::Record&)>& more) {
            add<data::APINV>([&](data::APINV::Record& r) {
                r.InvoiceID = id;
                r.VendorID = 10;
                r.InvoiceNo = number;
                r.PayStatusFlag = "O";
                r.Posted = 1;
                r.ApprovedAmount = money(amount);
                r.DueDate = Today - 5;
                more(r);
            });
        };
        invoice(1, "A-100", "1000.00", [](auto& r) {
            r.Payments = money("980.00");
            r.DiscountTaken = money("20.00");
        });
        // The discount on offer is not yet taken, so the open amount stays at 500.00.
        invoice(2, "A-200", "500.00", [](auto& r) {
            r.DISCOUNT = money("10.00");
            r.DISCOUNTEXPIRES = Today;
        });
        // The voided invoice is the one that appears when the hide box is unchecked.
        invoice(3, "A-300", "250.00", [](auto& r) { r.Voided = 9; });
        add<data::OVDATA>([](auto& r) {
            r.RecordID = 1;
            r.FiscalPeriod = 6;
            // No sum of the invoices above gives this amount, so seeing it in the window shows
            // that the total is read from the stored row.
            r.TotalPayables = money("12345.67");
            r.APOpenRetention = money("500.00");
        });
    }

    // Trimmed, so that padding in the label does not count as a difference.
    static std::string text(fw::WindowBase& window, const char* equate)
    {
        return window.control<QLabel>(equate)->text().trimmed().toStdString();
    }
    // Reads the display text through the view's model, so the tests see the cell as the list
    // presents it. Rows and columns count from 0.
    static std::string cell(fw::WindowBase& window, int row, int column)
    {
        auto* view = window.control<QTableView>("?LIST");
        return view->model()->data(view->model()->index(row, column)).toString().trimmed().toStdString();
    }
    static int rows(fw::WindowBase& window)
    {
        return window.control<QTableView>("?LIST")->model()->rowCount();
    }

    testing::WindowTestProgram program{data::allTables()};
    OverviewModule module;
    fw::ProcedureRegistry registry;
    std::vector<std::string> printedFilters;
};

TEST_F(OVBrowseAPInvTest, ListsTheOpenInvoicesWithTheirFiguresAndPlacesAHold)
{
    fill();
    // This window opens while the list's script is still running, from its press of ?HOLD, so it
    // is scripted beforehand. It types the reason and accepts.
    program.script.on(OVHoldPaymentName, [](fw::WindowBase& window) {
        window.control<QLineEdit>("?HoldReason")->setText(QStringLiteral("Short shipped"));
        window.press("?PLACEHOLD");
    });
    program.script.on(OVBrowseAPInvName, [&](fw::WindowBase& window) {
        // Three invoices are stored, but the voided one is hidden at first.
        EXPECT_EQ(rows(window), 2);
        EXPECT_EQ(text(window, "?LOC:RECORDCOUNTDISPLAY"), "2 Records");
        EXPECT_EQ(text(window, "?APTOTAL"), "12,345.67");
        EXPECT_EQ(text(window, "?RETENTIONTOTAL"), "500.00");
        EXPECT_EQ(cell(window, 0, 3), "Harbor Steel Supply");
        EXPECT_EQ(cell(window, 0, 12), "20.00"); // 1,000.00 less 980.00 paid: the 20.00 discount taken stays
        EXPECT_EQ(cell(window, 1, 12), "500.00");
        testing::keepScreenshot(window.window(), "OVBrowseAPInv");
        // Row 1 is invoice 2, the one whose hold is checked after the window closes.
        window.control<QTableView>("?LIST")->selectRow(1);
        window.press("?HOLD");
        // Unchecking the box reloads the list at once: the very next checks already see the third
        // row and the new count.
        window.control<QCheckBox>("?HIDEVOIDEDINVOICES")->setChecked(false);
        EXPECT_EQ(rows(window), 3);
        EXPECT_EQ(text(window, "?LOC:RECORDCOUNTDISPLAY"), "3 Records");
        // The hold column shows a picture, never the icon's number.
        const auto picture = [&](int row) {
            auto* view = window.control<QTableView>("?LIST");
            return view->model()->index(row, 0).data(Qt::DecorationRole).value<QIcon>();
        };
        // The cell's text must be empty because the picture comes through the decoration role; a
        // number here would be drawn next to it.
        EXPECT_EQ(cell(window, 1, 0), "");
        EXPECT_FALSE(picture(1).isNull()) << "the held invoice";
        EXPECT_FALSE(picture(2).isNull()) << "the voided invoice";
        EXPECT_TRUE(picture(0).isNull()) << "neither held nor voided";
        EXPECT_EQ(cell(window, 0, 0), "");
        window.press("?CLOSE");
    });
    OVBrowseAPInv(program.session(), program.environment, registry);
    data::Table<data::APINV>& invoices = program.session().access<data::APINV>();
    // Clears what the window left in the shared buffer, then fetches by key, so the checks below
    // see the row as stored.
    invoices.clear();
    invoices.rec().InvoiceID = 2;
    ASSERT_EQ(invoices.tryFetch(data::APINV::KeyInvoiceID), 0);
    EXPECT_EQ(invoices.rec().HoldPayment, 1);
    EXPECT_EQ(invoices.rec().HoldReason.str(), "Short shipped");
}

TEST_F(OVBrowseAPInvTest, PrintNowHandsTheAgingItsRowAndLeavesNone)
{
    fill();
    // The answer to this question is queued up front, since pressing ?PRINT asks it while the
    // script is running.
    program.messages().expect("Please indicate whether you wish to print a full", "Print Now");
    program.script.on(OVBrowseAPInvName, [&](fw::WindowBase& window) {
        window.press("?PRINT");
        window.press("?CLOSE");
    });
    OVBrowseAPInv(program.session(), program.environment, registry);
    // One entry means that the report was called exactly once, whatever its filter.
    ASSERT_EQ(printedFilters.size(), 1U);
    // The limits row serves a single print and must be gone afterwards, or it would still be there
    // for the next one.
    EXPECT_EQ(program.session().access<data::APLIMITS>().records(), 0);
    EXPECT_EQ(program.globals().GLO_PRINTPREVIEW, 1);
}

TEST_F(OVBrowseAPInvTest, RowButtonsAreOffWhileTheListIsEmpty)
{
    // Without fill() there are neither invoices nor a totals row, so the buttons that act on a row
    // are disabled.
    program.script.on(OVBrowseAPInvName, [&](fw::WindowBase& window) {
        EXPECT_EQ(rows(window), 0);
        EXPECT_EQ(text(window, "?LOC:RECORDCOUNTDISPLAY"), "0 Records");
        for (const char* equate : {"?HOLD", "?RELEASE", "?CHANGE", "?SENDEMAIL", "?SENDTO"})
            EXPECT_FALSE(window.control<QPushButton>(equate)->isEnabled()) << equate;
        // With no stored row for the period, the total is blank rather than zero.
        EXPECT_EQ(text(window, "?APTOTAL"), "");
        window.press("?CLOSE");
    });
    OVBrowseAPInv(program.session(), program.environment, registry);
}

TEST_F(OVBrowseAPInvTest, AVendorWithoutAnAddressGetsTheMessageAndNoMail)
{
    fill();
    // The vendor from fill() has no email address, so sending has to end in this message.
    program.messages().expect("Please enter a valid email address.", 1);
    program.script.on(OVBrowseAPInvName, [&](fw::WindowBase& window) {
        window.control<QTableView>("?LIST")->selectRow(0);
        window.press("?SENDEMAIL");
        window.press("?CLOSE");
    });
    OVBrowseAPInv(program.session(), program.environment, registry);
    EXPECT_EQ(program.messages().shown().back().caption, "Unable to Send Email");
    // Confirms that the queued message was used up, not just that some message had this caption.
    EXPECT_EQ(program.messages().remaining(), 0U);
}

} // namespace
} // namespace corlane::cormisc::payablestest
