// The Active Job Cost Overview of one job: opened by the job id in JOBFIELD it fetches the job,
// shows its figures, lists and totals on twelve tabs (a picture of each is kept), is the root of
// its overview chain while open, hides "Close &All" when asked, refuses an insert, and the
// print buttons follow the user's job cost rights.

#include "cordata/FaultInjector.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/JCBILLCODE.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/JCPHASE.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/POMASTER.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/frame/windows/TabEmphasis.h"
#include "cormisc/overview/accounting/ListLayout.h"
#include "cormisc/overview/company/windows/CloseAll.h"
#include "cormisc/overview/jobs/windows/JobOverviewWindows.h"
#include "JobWindowReading.h"
#include "cormisc/windows/TabInk.h"
#include "tests/cormisc/overview/common/windows/DesktopFileDrop.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/ChartView.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Dates.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <optional>
#include <iterator>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using testing::money;

// The tests queue a handler for the window's name with program.script.on, name the job in JOBFIELD
// or in the JCHEADER buffer, and then call OVViewJCHeader, which runs the handler while the window
// is open. Checks on controls therefore sit inside the handler; checks on the response, the
// globals and the stored rows follow the call. The check that script.remaining() is 0 shows the
// handler ran: without it, a window that never opened would pass with none of its expectations
// tried.
class JobOverviewWindowTest : public ::testing::Test, protected testing::JobWindowReading {
protected:
    // Seeds one job whose figures the tests derive their expected labels from, so changing an
    // amount here changes results far below. Billed 45,000 less received 30,000 gives the
    // 15,000.00 not received; the two cost lines give 40,000.00 cost (20,000 + 20,000) and
    // 80,000.00 budget (50,000 + 30,000).
    JobOverviewWindowTest()
    {
        registerJobOverviewWindows(registry);
        program.globals().USERID = "DEM";
        program.globals().GLO_RECORDCOUNTS = 1;
        program.globals().COSTCODELEN = 6;
        // Just job cost access and the summary and bonding rights are set. The rights left unset
        // matter too: the print button test expects the analysis, detail and field report buttons
        // disabled for this user, and tests that need another right add it themselves.
        add<data::USERFILE>([](auto& r) {
            r.UserID = "DEM";
            r.JCAccess = 1;
            r.JCPrintSummary = 1;
            r.JCPrintBonding = 1;
        });
        add<data::JCHEADER>([](auto& r) {
            r.RecordID = 1;
            r.JobID = "2701";
            r.JobName = "Harbor View Clinic";
            r.OriginalContract = money("100000");
            r.CurrentContract = money("100000");
            r.Billed = money("45000");
            r.Received = money("30000");
        });
        costLine(1, "01-100", 'L', "50000", "20000");
        costLine(2, "03-300", 'S', "30000", "20000");
        add<data::APVENDOR>([](auto& r) {
            r.VendorID = 310;
            r.VendorName = "Coastal Concrete";
        });
        // Open amount is 1,000 approved less 600 paid, 400. The retention of 100 is totalled
        // beside it and not taken off, so the window shows 400.00 and 100.00.
        add<data::APINV>([](auto& r) {
            r.InvoiceID = 41;
            r.VendorID = 310;
            r.JobID = "2701";
            r.InvoiceNo = "CC-1001";
            r.ApprovedAmount = money("1000");
            r.Payments = money("600");
            r.Retention = money("100");
        });
        add<data::POMASTER>([](auto& r) {
            r.POID = 501;
            r.VENDORID = 310;
            r.PONumber = "2701-001";
            r.DefaultJob = "2701";
            r.POAmount = money("1000");
        });
        // Leaves 45,000 - 30,000 = 15,000 open, so the invoice counts among both all and open AR
        // invoices.
        add<data::ARINV>([](auto& r) {
            r.InvoiceID = 8;
            r.CustomerID = 77;
            r.JobID = "2701";
            r.InvoiceNo = "B-001";
            r.Amount = money("45000");
            r.AmountReconciled = money("30000");
        });
        add<data::ARRCPT>([](auto& r) {
            r.ReceiptNumber = 3001;
            r.CUSTOMERID = 77;
            r.JobID = "2701";
        });
        // Ties receipt 3001 to the job and carries the 30,000 that the receipts total shows; the
        // ARRCPT row above sets no amount.
        add<data::ARINVREC>([](auto& r) {
            r.RECORDID = 1;
            r.ReceiptNumber = 3001;
            r.JobID = "2701";
            r.AmountReceived = money("30000");
        });
        // SubsidiaryCode is the job id padded with blanks to ten characters, followed by code and
        // type. It equals the RecordID that costLine builds for 03-300S, and selecting that line
        // lists this one journal row. Change the padding in one place and the two no longer match.
        add<data::GLTRANS>([](auto& r) {
            r.RecordID = 5001;
            r.SubsidiaryCode = "2701      03-300S";
            r.JournalID = "A/P";
            r.CreditDebit = "D";
            r.Amount = money("20000");
            r.VendorID = 310;
        });
        // The note belongs to the job through Filename "JCHeader" and EntityID "2701". Its
        // presence is why the tests expect the Notes caption to be bold.
        add<data::NOTES>([](auto& r) {
            r.RecordID = 1;
            r.Filename = "JCHeader";
            r.EntityID = "2701";
            r.Heading = "Site";
            r.Note = "Gate code 4411";
        });
    }

    // Inserts one row of table T with the fields that `set` fills. T appears only inside the
    // parameter's nested type, so it cannot be deduced and the caller names it. A failed ASSERT
    // leaves this helper but not the calling test, which goes on without the row; the failure is
    // still reported.
    template <class T>
    void add(const std::function<void(typename T::Record&)>& set)
    {
        data::Table<T>& table = program.session().template access<T>();
        ASSERT_EQ(table.open(), 0);
        // Blanks the buffer first, so a field that `set` does not touch is empty and not left over
        // from the row handled before.
        table.clear();
        set(table.rec());
        ASSERT_EQ(table.insert(), 0) << program.session().errorText();
    }

    void costLine(std::int32_t id, const char* code, char type, const char* budget, const char* cost)
    {
        const std::string mask = std::string(code) + type;
        add<data::JCCOST>([&](auto& r) {
            r.PrimaryRecordID = id;
            r.JobID = "2701";
            r.CostCode = code;
            r.CostType = std::string(1, type);
            r.EntryMask = mask;
            r.RecordID = std::string("2701      ") + mask;
            r.Description = "Line " + mask;
            r.OriginalBudget = money(budget);
            r.CurrentBudget = money(budget);
            r.CostToDate = money(cost);
            // Only a subcontract line gets vendor 310, the row seeded as Coastal Concrete;
            // selecting that line is expected to show this name.
            r.VendorNo = type == 'S' ? 310 : 0;
        });
    }

    // A right more for the user DEM.
    void grant(const std::function<void(data::USERFILE::Record&)>& right)
    {
        data::Table<data::USERFILE>& users = program.session().access<data::USERFILE>();
        users.clear();
        users.rec().UserID = "DEM";
        // Reads the stored row before changing it, so the update keeps the rights given earlier.
        // Updating from a cleared buffer with just the new right would drop JCAccess and the print
        // rights.
        ASSERT_EQ(users.tryFetch(data::USERFILE::KeyUserID), 0);
        right(users.rec());
        ASSERT_EQ(users.update(), 0);
    }

    // The JCHEADER table with job 2701 in its buffer as the store holds it now.
    data::Table<data::JCHEADER>& storedJob()
    {
        data::Table<data::JCHEADER>& jobs = program.session().access<data::JCHEADER>();
        jobs.clear();
        jobs.rec().JobID = "2701";
        // Fetches by key again, so the caller compares against what the store holds and not
        // against values still in the buffer. EXPECT is used because this function returns a
        // value, and ASSERT compiles only in functions returning void.
        EXPECT_EQ(jobs.tryFetch(data::JCHEADER::KeyJobID), 0);
        return jobs;
    }

    // GoogleTest builds a new fixture object for each test, so the rows above are seeded afresh
    // each time. The program is declared before the registry, hence built first and destroyed
    // last.
    testing::WindowTestProgram program{data::allTables()};
    fw::ProcedureRegistry registry;
};

// Checks the figures in the order the window derives them: header labels first, then the lists
// with their totals, then the tabs. The selection of a cost line in the middle is a step of its
// own, since the vendor name and the journal list below it depend on it.
TEST_F(JobOverviewWindowTest, OpensTheJobInJobFieldOnTwelveTabsWithItsFiguresListsAndTotals)
{
    program.globals().JOBFIELD = "2701";
    program.script.on(OVViewJCHeaderName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Active Job Cost Overview (Job 2701 - Harbor View Clinic)");
        EXPECT_TRUE(isOverviewRoot(window));
        // The window takes the job id and blanks the field while it opens. A test that opens the
        // overview a second time must therefore set JOBFIELD again.
        EXPECT_EQ(program.globals().JOBFIELD.str(), "");
        EXPECT_EQ(label(window, "?JCH:CURRENTCONTRACT"), "100,000.00");
        EXPECT_EQ(label(window, "?BILLEDNOTRECEIVED"), "15,000.00");
        EXPECT_EQ(label(window, "?TOTALCOST:3"), "40,000.00");
        EXPECT_EQ(label(window, "?TOTALBUDGET:3"), "80,000.00");
        EXPECT_EQ(rowCount(window, "?COSTSONLYBROWSE"), 2);
        EXPECT_EQ(label(window, "?LOC:RECORDCOUNTDISPLAYBUDGET"), "2 Records");
        window.control<QTableView>("?COSTSONLYBROWSE")->selectRow(1); // the subcontract line
        EXPECT_EQ(label(window, "?LOC:VENDORNAME"), "Coastal Concrete");
        EXPECT_EQ(rowCount(window, "?GLTRANSLIST"), 1);
        EXPECT_EQ(label(window, "?LOC:RECORDCOUNTDISPLAYDETAIL"), "1 Record");
        EXPECT_EQ(rowCount(window, "?LIST"), 1);
        // The 30,000 budget of the single subcontract line; the labor line's 50,000 is not part of
        // this total.
        EXPECT_EQ(label(window, "?SUBCURRENTCONTRACTTOTAL"), "30,000.00");
        EXPECT_EQ(rowCount(window, "?LIST:3"), 1);
        EXPECT_EQ(label(window, "?TOTALAPOPENAMOUNT"), "400.00");
        EXPECT_EQ(label(window, "?TOTALAPOPENRETENTION"), "100.00");
        EXPECT_EQ(rowCount(window, "?LIST:4"), 1);
        EXPECT_EQ(label(window, "?TOTALPOOPENAMOUNT"), "1,000.00");
        EXPECT_EQ(rowCount(window, "?ARINVOICELIST"), 1);
        EXPECT_EQ(label(window, "?TOTALAROPENAMOUNT"), "15,000.00");
        EXPECT_EQ(label(window, "?TOTALARRAMOUNT"), "30,000.00");
        EXPECT_EQ(label(window, "?LOC:RECORDCOUNTDISPLAYREC"), "1 Record");
        EXPECT_TRUE(window.control("?SUBTAB")->property("emphasised").toBool());
        EXPECT_TRUE(window.control("?APTAB")->property("emphasised").toBool());
        auto* sheet = window.control<QTabWidget>("?SHEET1");
        // An ASSERT, because the loop below indexes `pictures` by tab number. With a thirteenth
        // tab it would read past the end of the twelve names.
        ASSERT_EQ(sheet->count(), 12);
        // Notes and Attachments are the last two tabs. Other tests find them as count() - 2 and
        // count() - 1, so a tab added after them breaks those tests as well.
        EXPECT_EQ(sheet->tabText(sheet->count() - 2).toStdString(), "Notes");
        EXPECT_EQ(sheet->tabText(sheet->count() - 1).toStdString(), "Attachments");
        const char* pictures[] = {"Summary", "Bonding", "Costs", "Financial", "Breakdown", "Subcontracts",
                                  "APInvoices", "POs", "ARBillings", "BillingPhases", "Notes", "Attachments"};
        // Makes each page current before its picture is taken, since a QTabWidget shows one page
        // at a time. The names must stay in tab order, as they are matched by index alone.
        for (int tab = 0; tab < sheet->count(); ++tab) {
            sheet->setCurrentIndex(tab);
            testing::keepScreenshot(window.window(), std::string("OVViewJCHeader-") + pictures[tab]);
        }
        window.press("?CANCEL");
    });
    OVViewJCHeader(program.session(), program.environment, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
}

TEST_F(JobOverviewWindowTest, TheInnerTabsChooseAllOrOpenRows)
{
    // A second invoice paid in full, 500 of 500, so nothing of it is open. The list of all
    // invoices then has two rows and the open list one, which tells the two inner tabs apart.
    add<data::APINV>([](auto& r) {
        r.InvoiceID = 42;
        r.VendorID = 310;
        r.JobID = "2701";
        r.InvoiceNo = "CC-1002";
        r.ApprovedAmount = money("500");
        r.Payments = money("500");
    });
    program.globals().JOBFIELD = "2701";
    program.script.on(OVViewJCHeaderName, [&](fw::WindowBase& window) {
        EXPECT_EQ(rowCount(window, "?LIST:3"), 2);
        window.control<QTabBar>("?APSHEET")->setCurrentIndex(1);
        EXPECT_EQ(rowCount(window, "?LIST:3"), 1);
        EXPECT_EQ(label(window, "?LOC:RECORDCOUNTDISPLAYAP"), "1 Record");
        // The third AR tab swaps the invoice list for the receipt list. The checks use isHidden,
        // which tells whether the widget itself is hidden; isVisible would also be false for a
        // widget whose page is not the one showing.
        window.control<QTabBar>("?ARSHEET")->setCurrentIndex(2);
        EXPECT_TRUE(window.control("?ARINVOICELIST")->isHidden());
        EXPECT_FALSE(window.control("?RECEIPTLIST")->isHidden());
        window.press("?CANCEL");
    });
    OVViewJCHeader(program.session(), program.environment, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
}

// One way of opening the overview and what becomes of "Close &All". The button is hidden by the
// word in REPORTFILTER, or by a nonzero report limit when the window opens on the job in the
// buffer. Opened by JOBFIELD, the same limit of 7777 hides nothing and is back at 0 afterwards.
struct CloseAllCase {
    const char* name;
    // Opens through JOBFIELD, else on the job already fetched into the JCHEADER buffer. Only the
    // first way is expected to make the window the root of its overview chain.
    bool byJobField;
    const char* reportFilter;
    std::int32_t reportLimit;
    bool hidden;
    // GLOBALREPORTLIMIT after the close: 7777 stays for the window opened from the buffer and
    // becomes 0 for the one opened by JOBFIELD.
    std::int32_t limitAfter;
};

class JobOverviewCloseAll : public JobOverviewWindowTest, public ::testing::WithParamInterface<CloseAllCase> {};

TEST_P(JobOverviewCloseAll, IsHiddenWhenTheCallerAsks)
{
    const CloseAllCase& c = GetParam();
    // The job is fetched into the buffer in all cases, since those that leave JOBFIELD blank have
    // no other way to name it.
    data::Table<data::JCHEADER>& jobs = program.session().access<data::JCHEADER>();
    jobs.clear();
    jobs.rec().JobID = "2701";
    ASSERT_EQ(jobs.tryFetch(data::JCHEADER::KeyJobID), 0);
    if (c.byJobField)
        program.globals().JOBFIELD = "2701";
    program.globals().REPORTFILTER = c.reportFilter;
    program.globals().GLOBALREPORTLIMIT = c.reportLimit;
    program.session().thread().GLOBALREQUEST = data::ChangeRecord;
    program.script.on(OVViewJCHeaderName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.control("?CLOSEALL")->isHidden(), c.hidden);
        EXPECT_EQ(isOverviewRoot(window), c.byJobField);
        // The word is used up as the window opens, so it cannot hide the button of the next
        // window.
        EXPECT_EQ(program.globals().REPORTFILTER.str(), "");
        window.press("?CANCEL");
    });
    OVViewJCHeader(program.session(), program.environment, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
    // The mark that hides the button lasts no longer than the window: it is 0 after the close even
    // in the cases where the button was hidden.
    EXPECT_EQ(program.globals().CloseAllHidden, 0);
    EXPECT_EQ(program.globals().GLOBALREPORTLIMIT, c.limitAfter);
}

// The last argument builds the test name from the case's `name`. GoogleTest needs these names
// unique within the suite and made of letters and digits, so give a new case no blanks or hyphens.
INSTANTIATE_TEST_SUITE_P(Cases, JobOverviewCloseAll,
                         ::testing::Values(CloseAllCase{"HideCloseAllWord", false, "HideCloseAll", 0, true, 0},
                                           CloseAllCase{"CallerFormOpen", false, "", 7777, true, 7777},
                                           CloseAllCase{"ByJobFieldShowsIt", true, "", 7777, false, 0},
                                           CloseAllCase{"Plain", false, "", 0, false, 0}),
                         [](const ::testing::TestParamInfo<CloseAllCase>& param) { return std::string(param.param.name); });

// Opens the window twice with different rights on file. The second opening sees the changed user
// row, so the rights are read anew for each opening and not kept from the first.
TEST_F(JobOverviewWindowTest, PrintButtonsFollowTheUsersJobCostRights)
{
    program.globals().JOBFIELD = "2701";
    program.script.on(OVViewJCHeaderName, [&](fw::WindowBase& window) {
        EXPECT_TRUE(window.control("?PRINTSUMMARY")->isEnabled());
        EXPECT_TRUE(window.control("?PRINTBONDING")->isEnabled());
        EXPECT_FALSE(window.control("?PRINTANALYSIS")->isEnabled());
        EXPECT_FALSE(window.control("?PRINTDETAIL")->isEnabled());
        EXPECT_FALSE(window.control("?EDITFIELDREPORTS")->isEnabled());
        window.press("?CANCEL");
    });
    OVViewJCHeader(program.session(), program.environment, registry);
    // The row is fetched before JCAccess is taken away, so the summary and bonding rights stay at
    // 1. The buttons that were enabled above are then disabled by the missing access alone.
    data::Table<data::USERFILE>& users = program.session().access<data::USERFILE>();
    users.clear();
    users.rec().UserID = "DEM";
    ASSERT_EQ(users.tryFetch(data::USERFILE::KeyUserID), 0);
    users.rec().JCAccess = 0; // without job cost access no report right counts
    ASSERT_EQ(users.update(), 0);
    // Named again because the first opening blanked it.
    program.globals().JOBFIELD = "2701";
    program.script.on(OVViewJCHeaderName, [&](fw::WindowBase& window) {
        EXPECT_FALSE(window.control("?PRINTSUMMARY")->isEnabled());
        EXPECT_FALSE(window.control("?PRINTBONDING")->isEnabled());
        window.press("?CANCEL");
    });
    OVViewJCHeader(program.session(), program.environment, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
}

// Neither call opens the window, so no handler is scripted. The first call is refused for its
// insert request, the second for a job id with no JCHEADER row. Both answers are queued
// beforehand, and the check that none remain shows that both messages came up.
TEST_F(JobOverviewWindowTest, AnInsertRequestIsRefusedAndAnUnknownJobOpensNothing)
{
    data::Table<data::JCHEADER>& jobs = program.session().access<data::JCHEADER>();
    jobs.clear();
    jobs.rec().JobID = "2701";
    ASSERT_EQ(jobs.tryFetch(data::JCHEADER::KeyJobID), 0);
    program.session().thread().GLOBALREQUEST = data::InsertRecord;
    program.messages().answer(1);
    OVViewJCHeader(program.session(), program.environment, registry);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
    program.globals().JOBFIELD = "9999";
    program.messages().expect("Job 9999 is not on file.", 1);
    OVViewJCHeader(program.session(), program.environment, registry);
    EXPECT_EQ(program.messages().remaining(), 0U);
    // The id is blanked even though no such job was found, so a later call does not try 9999
    // again.
    EXPECT_EQ(program.globals().JOBFIELD.str(), "");
}

TEST_F(JobOverviewWindowTest, MoveKeepsTheTotalsAPostingWroteWhileTheOverviewWasOpen)
{
    // Gives the user the right to change jobs, which the seeded user row does not have.
    grant([](data::USERFILE::Record& user) { user.JCChangeJobs = 1; });
    program.globals().JOBFIELD = "2701";
    program.script.on(OVViewJCHeaderName, [&](fw::WindowBase& window) {
        // Another station posts a billing to the job while the overview is open.
        data::Table<data::JCHEADER>& jobs = program.session().access<data::JCHEADER>();
        // The overview was opened while Billed stood at 45,000. If the move wrote back all the
        // figures read at the opening, this 52,000 would be lost; the last check of the test
        // guards against that.
        jobs.clear();
        jobs.rec().JobID = "2701";
        ASSERT_EQ(jobs.tryFetch(data::JCHEADER::KeyJobID), 0);
        jobs.rec().Billed = money("52000");
        ASSERT_EQ(jobs.update(), 0);
        auto* whatIf = window.control<QLineEdit>("?LATESTCOSTWHATIF");
        whatIf->setText(QStringLiteral("90000"));
        // QLineEdit::setText does not emit editingFinished, so the signal is raised by hand as
        // leaving the field would. Without it the window would not take the new figure.
        emit whatIf->editingFinished();
        EXPECT_EQ(label(window, "?LATESTCOSTEST"), "90,000.00");
        // Current contract 100,000 less the typed estimate of 90,000.
        EXPECT_EQ(label(window, "?ESTIMATEDFINALPROFIT"), "10,000.00");
        // Queued before the press, because the question is put and answered while the press is
        // still running.
        program.messages().expect("Latest Cost Estimate figure to 90,000.00?", "Yes");
        window.press("?MOVELATESTCOST");
        EXPECT_EQ(label(window, "?JCH:ESTIMATEDTOTALCOST"), "90,000.00");
        window.press("?CANCEL");
    });
    OVViewJCHeader(program.session(), program.environment, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(program.messages().remaining(), 0U);
    // Fetches the job once more after the window has closed, so the two checks see the stored row:
    // the moved estimate and the billing total posted in between.
    data::Table<data::JCHEADER>& jobs = program.session().access<data::JCHEADER>();
    jobs.clear();
    jobs.rec().JobID = "2701";
    ASSERT_EQ(jobs.tryFetch(data::JCHEADER::KeyJobID), 0);
    EXPECT_EQ(Decimal(jobs.rec().EstimatedTotalCost), money("90000"));
    EXPECT_EQ(Decimal(jobs.rec().Billed), money("52000")); // the posting's total is kept
}

// Whether each caption of a tab bar is drawn bold as `marked` says: a marked caption takes more
// ink than the same caption drawn normal, another is drawn as it always is.
template <class Tabs>
void expectBoldCaptions(Tabs& tabs, QTabBar& bar, const std::set<std::string>& marked)
{
    // `tabs` is what the mark is read from and set on, `bar` is where the ink is measured. For a
    // QTabWidget the bar is its tabBar(); a bare QTabBar is passed as both. `marked` must spell
    // the captions as tabText returns them, including the mnemonic sign, as in "S&ubcontracts".
    for (int tab = 0; tab < bar.count(); ++tab) {
        const std::string caption = bar.tabText(tab).toStdString();
        const bool bold = marked.count(caption) == 1;
        EXPECT_EQ(tabEmphasised(tabs, tab), bold) << caption;
        const int shown = testing::inkOfTab(bar, tab);
        // Removes the mark so the same caption can be measured again as normal text. Ink can only
        // be compared for the same caption, since a longer word takes more ink whatever its
        // weight.
        emphasiseTab(tabs, tab, false);
        if (bold)
            EXPECT_GT(shown, testing::inkOfTab(bar, tab)) << caption << " is not drawn bold";
        else
            EXPECT_EQ(shown, testing::inkOfTab(bar, tab)) << caption;
        // Puts the mark back as it was expected, so the loop leaves the window fit for the picture
        // and the checks that follow.
        emphasiseTab(tabs, tab, bold);
    }
}

// A job whose AP invoices are all paid: the tabs with rows of the job (and the AP list's "All
// Invoices", not its "Open Invoices") draw their captions bold, the others normal.
TEST_F(JobOverviewWindowTest, TheCaptionsOfTheTabsWithRowsAreDrawnBoldAndTheOthersNormal)
{
    data::Table<data::APINV>& invoices = program.session().access<data::APINV>();
    invoices.clear();
    invoices.rec().InvoiceID = 41;
    ASSERT_EQ(invoices.tryFetch(data::APINV::KeyInvoiceID), 0);
    // Payments equal the 1,000 approved and the retention is 0, so the invoice stays in the list
    // of all invoices but leaves the open ones.
    invoices.rec().Payments = money("1000");
    invoices.rec().Retention = money("0");
    ASSERT_EQ(invoices.update(), 0);
    program.globals().JOBFIELD = "2701";
    program.script.on(OVViewJCHeaderName, [&](fw::WindowBase& window) {
        auto* sheet = window.control<QTabWidget>("?SHEET1");
        expectBoldCaptions(*sheet, *sheet->tabBar(), {"S&ubcontracts", "AP Invoices", "POs", "AR Billings", "Notes"});
        sheet->setCurrentWidget(window.control("?APTAB"));
        QApplication::processEvents(); // the page lays its inner tabs out
        auto* apSheet = window.control<QTabBar>("?APSHEET");
        expectBoldCaptions(*apSheet, *apSheet, {"All Invoices"});
        testing::keepScreenshot(window.window(), "OVViewJCHeader-TabMarkers");
        sheet->setCurrentWidget(window.control("?ARTAB"));
        // Making a page current does not paint it at once. The pending events must run before the
        // inner bar has the geometry from which its ink can be measured.
        QApplication::processEvents();
        auto* arSheet = window.control<QTabBar>("?ARSHEET");
        // All three are bold: the invoice has 15,000 still open, and receipt 3001 belongs to the
        // job.
        expectBoldCaptions(*arSheet, *arSheet, {"All Invoices", "Open Invoices", "Receipts"});
        window.press("?CANCEL");
    });
    OVViewJCHeader(program.session(), program.environment, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
}

// Crosses the stored flag with the real attachments, the request and the way of closing. The flag
// is written only when the job was opened for a change and the flag disagrees with the
// attachments; the response is then RequestCompleted. In the other cases nothing is written and it
// is RequestCancelled.
struct AttachmentsCloseCase {
    const char* name;
    std::uint8_t onFile;  // the job's flag as the store holds it when the window opens
    bool attached;        // the job has an attachment
    std::uint8_t request;
    bool closeBox;        // closed by its close box (as Close All closes it), else by "Close"
    std::uint8_t after;
    std::uint8_t response;
};

class JobOverviewAttachmentsFlag : public JobOverviewWindowTest,
                                   public ::testing::WithParamInterface<AttachmentsCloseCase> {};

TEST_P(JobOverviewAttachmentsFlag, TheCloseOfAChangeLeavesTheFlagAsTheAttachmentsTabShows)
{
    const AttachmentsCloseCase& c = GetParam();
    // storedJob leaves job 2701 in the JCHEADER buffer. As JOBFIELD stays blank in this test, the
    // window opens on that job with the request set below.
    data::Table<data::JCHEADER>& jobs = storedJob();
    jobs.rec().Attachments = c.onFile;
    ASSERT_EQ(jobs.update(), 0);
    // Type "JCHeader" and StringID "2701" tie the attachment to the job. The row goes in behind
    // the flag's back, which is how a case gets a flag of 0 beside an existing attachment.
    if (c.attached)
        add<data::IMAGES>([](auto& r) {
            r.RecordID = 1;
            r.Type = "JCHeader";
            r.StringID = "2701";
            r.Caption = "Pour schedule";
            r.ImageType = "TXT";
            r.Filename = "pour schedule.txt";
        });
    program.session().thread().GLOBALREQUEST = c.request;
    program.script.on(OVViewJCHeaderName, [&](fw::WindowBase& window) {
        auto* sheet = window.control<QTabWidget>("?SHEET1");
        // The caption follows the attachment rows, not the stored flag: with a flag of 1 and no
        // attachment it is expected normal.
        EXPECT_EQ(tabEmphasised(*sheet, sheet->count() - 1), c.attached);
        // With no OK button to press, a changed flag can only be saved by the close itself, by
        // either of the two ways below.
        EXPECT_TRUE(window.control("?OK")->isHidden());
        if (c.closeBox)
            window.requestClose();
        else
            window.press("?CANCEL");
    });
    OVViewJCHeader(program.session(), program.environment, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, c.response);
    EXPECT_EQ(storedJob().rec().Attachments, c.after);
}

// In the first case the flag is 0 but an attachment exists, so Close writes 1 and answers
// completed. In the second the flag is 1 with none left, so the close box writes 0. The third
// already agrees and is left alone. The last two disagree but were opened to view, so the wrong
// flag stays as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, JobOverviewAttachmentsFlag,
    ::testing::Values(
        AttachmentsCloseCase{"AttachedElsewhereSetByClose", 0, true, data::ChangeRecord, false, 1,
                             data::RequestCompleted},
        AttachmentsCloseCase{"NoneLeftClearedByTheCloseBox", 1, false, data::ChangeRecord, true, 0,
                             data::RequestCompleted},
        AttachmentsCloseCase{"AlreadyRightWritesNothing", 1, true, data::ChangeRecord, false, 1,
                             data::RequestCancelled},
        AttachmentsCloseCase{"AViewWritesNothing", 0, true, data::ViewRecord, false, 0, data::RequestCancelled},
        AttachmentsCloseCase{"AViewClosedByItsBoxWritesNothing", 1, false, data::ViewRecord, true, 1,
                             data::RequestCancelled}),
    [](const ::testing::TestParamInfo<AttachmentsCloseCase>& param) { return std::string(param.param.name); });

// A file attached on the Attachments tab while a posting wrote the job's billings: Close sets
// the job's attachments flag and the posting's total stays.
TEST_F(JobOverviewWindowTest, CloseAfterAnAttachmentSetsTheFlagAndKeepsTheTotalsAPostingWrote)
{
    // The seeded user has no right to edit attachments, and this test inserts one.
    grant([](data::USERFILE::Record& user) { user.EditAttachments = 1; });
    program.globals().DATAPATH = program.company.folders().data.string();
    program.globals().INIPATH = program.company.folders().data.string();
    program.globals().APPDATAFOLDER = (program.company.folders().furniture / "appdata").string();
    const std::filesystem::path file = program.company.folders().furniture / "site photo.pdf";
    // The stream is a temporary, closed and flushed at the end of this statement, so the file is
    // complete on disk before the window is given its path.
    std::ofstream(file) << "%PDF-1.4 site photo";
    // Queues the answer of the file dialog, which the press of ?INSERTIMAGE below takes.
    program.dialogs.file(file.string());
    program.globals().JOBFIELD = "2701";
    program.script.on(OVViewJCHeaderName, [&](fw::WindowBase& window) {
        // Another station posts a billing to the job while the overview is open.
        data::Table<data::JCHEADER>& jobs = storedJob();
        jobs.rec().Billed = money("52000");
        ASSERT_EQ(jobs.update(), 0);
        auto* sheet = window.control<QTabWidget>("?SHEET1");
        sheet->setCurrentIndex(sheet->count() - 1);
        EXPECT_FALSE(tabEmphasised(*sheet, sheet->count() - 1));
        window.press("?INSERTIMAGE");
        // The caption turns bold at once, while the window is still open; the flag in the job's
        // row is checked after the close.
        EXPECT_TRUE(tabEmphasised(*sheet, sheet->count() - 1));
        testing::keepScreenshot(window.window(), "OVViewJCHeader-Attached");
        window.press("?CANCEL");
    });
    OVViewJCHeader(program.session(), program.environment, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
    // The flag went from 0 to 1 at the close, so the visit counts as a change although it ended
    // with ?CANCEL.
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCompleted);
    data::Table<data::JCHEADER>& jobs = storedJob();
    EXPECT_EQ(jobs.rec().Attachments, 1);
    EXPECT_EQ(Decimal(jobs.rec().Billed), money("52000")); // the posting's total is kept
    EXPECT_EQ(Decimal(jobs.rec().CurrentContract), money("100000"));
}

// A file dragged from the desktop attaches only while the Attachments tab shows, not on the
// Notes tab before it; the attached job's Attachments caption turns bold, and Close sets the
// job's flag.
TEST_F(JobOverviewWindowTest, ADroppedFileAttachesOnTheAttachmentsTabOnlyAndCloseSetsTheFlag)
{
    grant([](data::USERFILE::Record& user) { user.EditAttachments = 1; });
    program.globals().DATAPATH = program.company.folders().data.string();
    program.globals().INIPATH = program.company.folders().data.string();
    program.globals().APPDATAFOLDER = (program.company.folders().furniture / "appdata").string();
    const std::filesystem::path file = program.company.folders().furniture / "pour log.txt";
    std::ofstream(file) << "pour 1: 42 yd";
    // Queued once for two drops: the one on the Notes tab must be turned down without asking, so
    // that the question is still there for the second.
    program.messages().expect("Would you like to attach this file|to this job?", 1);
    program.globals().JOBFIELD = "2701";
    program.script.on(OVViewJCHeaderName, [&](fw::WindowBase& window) {
        auto* sheet = window.control<QTabWidget>("?SHEET1");
        const int notes = sheet->count() - 2;
        const int attachments = sheet->count() - 1;
        sheet->setCurrentIndex(notes);
        // A false result means the window did not take the drop. The checks after it make sure
        // that nothing was attached and that the Notes caption is bold because of the seeded note.
        EXPECT_FALSE(overviewfixture::dropDesktopFiles(window, {file.string()}));
        EXPECT_TRUE(tabEmphasised(*sheet, notes)) << "the job has a note";
        EXPECT_FALSE(tabEmphasised(*sheet, attachments));
        sheet->setCurrentIndex(attachments);
        EXPECT_TRUE(overviewfixture::dropDesktopFiles(window, {file.string()}));
        EXPECT_EQ(rowCount(window, "?IMAGELIST"), 1);
        EXPECT_TRUE(tabEmphasised(*sheet, attachments));
        window.press("?CANCEL");
    });
    OVViewJCHeader(program.session(), program.environment, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(program.messages().remaining(), 0U);
    EXPECT_EQ(storedJob().rec().Attachments, 1);
}

// The flag's write fails at the close: the user is told, the window closes as cancelled and the
// job stays as it was.
TEST_F(JobOverviewWindowTest, AFailedFlagWriteAtCloseIsToldAndChangesNothing)
{
    // The job's flag is 0 while this row exists, so the close has a flag to write. Without it
    // there would be no update for the fault to hit.
    add<data::IMAGES>([](auto& r) {
        r.RecordID = 1;
        r.Type = "JCHeader";
        r.StringID = "2701";
        r.Caption = "Pour schedule";
        r.ImageType = "TXT";
    });
    program.globals().JOBFIELD = "2701";
    program.messages().expect(" Saving JCHeader", 1);
    program.script.on(OVViewJCHeaderName, [&](fw::WindowBase& window) {
        data::Fault fault;
        std::string why;
        ASSERT_TRUE(data::parseFault("update:JCHEADER", fault, why)) << why;
        // Armed inside the handler, once the window is open, so that the seeding and the reading
        // of the job are done and the JCHEADER update of the close is the one that fails.
        data::armFault(fault);
        window.press("?CANCEL");
        data::disarmFault();
    });
    OVViewJCHeader(program.session(), program.environment, registry);
    // Disarmed again outside the handler, so that no armed fault can outlive this test, however
    // the handler ended.
    data::disarmFault();
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(program.messages().remaining(), 0U);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
    data::Table<data::JCHEADER>& jobs = storedJob();
    EXPECT_EQ(jobs.rec().Attachments, 0);
}

TEST_F(JobOverviewWindowTest, AViewRequestMovesNothing)
{
    data::Table<data::JCHEADER>& jobs = program.session().access<data::JCHEADER>();
    jobs.clear();
    jobs.rec().JobID = "2701";
    ASSERT_EQ(jobs.tryFetch(data::JCHEADER::KeyJobID), 0);
    // JOBFIELD stays blank, so the window opens on the job fetched above and takes its request
    // from here. Under a view request the button that moves the estimate must be disabled.
    program.session().thread().GLOBALREQUEST = data::ViewRecord;
    program.script.on(OVViewJCHeaderName, [&](fw::WindowBase& window) {
        EXPECT_FALSE(window.control("?MOVELATESTCOST")->isEnabled());
        window.press("?CANCEL");
    });
    OVViewJCHeader(program.session(), program.environment, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
}

// One press of a print button: the question it puts, the answer given, and the limits row the
// report should then receive. With `printed` false no report may run, and the last two fields are
// not looked at.
struct PrintCase {
    const char* name;
    const char* button;
    const char* report;
    // A part of the message is enough: "Job Summary Report" and "Job Summary Report for Job 2701"
    // are both used for the question of the same button.
    const char* question;
    const char* answer;
    bool printed;
    const char* reportName; // JCL:Report of the row handed over
    const char* kind;       // the summary's report letter; blank for the bonding row
};

class JobOverviewPrint : public JobOverviewWindowTest, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(JobOverviewPrint, HandsTheReportARowOfTheJobAndLeavesNone)
{
    const PrintCase& c = GetParam();
    data::Table<data::USERFILE>& users = program.session().access<data::USERFILE>();
    users.clear();
    users.rec().UserID = "DEM";
    ASSERT_EQ(users.tryFetch(data::USERFILE::KeyUserID), 0);
    users.rec().JCPrintBonding = 1;
    ASSERT_EQ(users.update(), 0);
    // Keeps copies of the rows, because the window removes each row once its report is done; by
    // the end of the test the table is empty.
    std::vector<data::JCLIMITS::Record> handed;
    // Registered under the report's name, this runs when the window calls the report and records
    // what it is handed.
    registry.add(c.report, c.report, [&](data::Session& session, fw::WindowEnvironment&) {
        data::Table<data::JCLIMITS>& limits = session.access<data::JCLIMITS>();
        limits.clear();
        // The window passes the id of the limits row as text in REPORTFILTER. A blank field would
        // make std::stoul throw.
        limits.rec().LimitID = static_cast<std::uint32_t>(std::stoul(session.globals().REPORTFILTER.str()));
        ASSERT_EQ(limits.tryFetch(data::JCLIMITS::KeyLimitID), 0);
        handed.push_back(limits.rec());
        // If the window used this field to find the row it has to remove, it would look for 999,
        // the real row would stay, and the check for zero records would fail.
        session.globals().REPORTFILTER = "999"; // a report may leave anything there
    });
    program.globals().JOBFIELD = "2701";
    program.globals().GLO_PRINTPREVIEW = 1;
    program.script.on(OVViewJCHeaderName, [&](fw::WindowBase& window) {
        program.messages().expect(c.question, c.answer);
        window.press(c.button);
        window.press("?CANCEL");
    });
    OVViewJCHeader(program.session(), program.environment, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(program.messages().remaining(), 0U);
    // Stops the test when nothing was handed over, so that handed[0] is not read from an empty
    // vector.
    ASSERT_EQ(handed.size(), c.printed ? 1U : 0U);
    if (c.printed) {
        EXPECT_EQ(handed[0].Report.str(), c.reportName);
        EXPECT_EQ(handed[0].ReportTitle.str(), "Job Cost Overview");
        EXPECT_EQ(handed[0].SELECTEDJOBS, 1);
        EXPECT_EQ(handed[0].JobFrom.str(), "2701");
        EXPECT_EQ(handed[0].JobTo.str(), "2701");
        EXPECT_EQ(handed[0].Option386.str(), c.kind);
    }
    data::Table<data::JCLIMITS>& limits = program.session().access<data::JCLIMITS>();
    EXPECT_EQ(limits.records(), 0);
    // The user's preview setting is 1 again after the print, although the question was answered
    // with "Print Now".
    EXPECT_EQ(program.globals().GLO_PRINTPREVIEW, 1);
}

// "Print &Detail Listing" of the highlighted subcontract line, then of all codes; "Print Analysis"
// in the format the selector answers, and its "X" opening the saved limits. Every row goes again.
TEST_F(JobOverviewWindowTest, TheDetailListingAndTheAnalysisPrintTheirRowsAndLeaveNone)
{
    data::Table<data::USERFILE>& users = program.session().access<data::USERFILE>();
    users.clear();
    users.rec().UserID = "DEM";
    ASSERT_EQ(users.tryFetch(data::USERFILE::KeyUserID), 0);
    users.rec().JCPrintDetail = 1;
    users.rec().JCPrintAnalysis = 1;
    ASSERT_EQ(users.update(), 0);
    std::vector<data::JCLIMITS::Record> handed;
    std::vector<std::int32_t> analysisIds;
    // Shared by both reports: fetches the row named in REPORTFILTER and keeps a copy, so `handed`
    // lists the rows in printing order.
    auto take = [&](data::Session& session, fw::WindowEnvironment&) {
        data::Table<data::JCLIMITS>& limits = session.access<data::JCLIMITS>();
        limits.clear();
        limits.rec().LimitID = static_cast<std::uint32_t>(std::stoul(session.globals().REPORTFILTER.str()));
        ASSERT_EQ(limits.tryFetch(data::JCLIMITS::KeyLimitID), 0);
        handed.push_back(limits.rec());
    };
    registry.add("PRINTJCDETAILBUILD", "PRINTJCDETAILBUILD", take);
    // The analysis also gets its row id as a number in JCLIMITID. It is recorded before `take`
    // runs and later compared with the LimitID of the row handed over.
    registry.add("JCANALYSISSERVER", "JCANALYSISSERVER", [&](data::Session& session, fw::WindowEnvironment& e) {
        analysisIds.push_back(session.globals().JCLIMITID);
        take(session, e);
    });
    std::vector<const char*> presses{"?BUTTON7", "?LIMITBUTTON"}; // "d", then "X"
    std::vector<bool> limitsOffered;
    int browsed = 0;
    registry.add("BROWSEJCANALYSISLIMITS", "", [&](data::Session& session, fw::WindowEnvironment&) {
        EXPECT_EQ(session.globals().SelectorChoice.str(), ""); // blank when the limits open
        ++browsed;
    });
    program.globals().JOBFIELD = "2701";
    program.script.on(OVViewJCHeaderName, [&](fw::WindowBase& window) {
        window.control<QTableView>("?COSTSONLYBROWSE")->selectRow(1); // the subcontract line 03-300S
        program.messages().expect("the highlighted cost code (03-300S), all budgeted cost codes on Job|2701",
                                  "&Highlighted");
        window.press("?PRINTDETAIL");
        program.messages().expect("Job Cost Detail Listing for|the highlighted cost code", "&All Codes");
        window.press("?PRINTDETAIL");
        for (int run = 0; run < 2; ++run) {
            // Each press of the analysis button opens the selector once, so a handler is queued
            // for each run. It takes the first entry of `presses` and removes it: the first run
            // chooses a format, the second the saved limits.
            program.script.on(OVReportSelectorName, [&](fw::WindowBase& selector) {
                limitsOffered.push_back(!selector.control("?LIMITBUTTON")->isHidden());
                selector.press(presses.front());
                presses.erase(presses.begin());
            });
            window.press("?PRINTANALYSIS");
        }
        window.press("?CANCEL");
    });
    OVViewJCHeader(program.session(), program.environment, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(program.messages().remaining(), 0U);
    // Three rows from four presses: the highlighted code, all codes and the analysis in format
    // "d". The fourth opens the saved limits and prints nothing.
    ASSERT_EQ(handed.size(), 3U);
    EXPECT_EQ(handed[0].Report.str(), "Job Detail Listing");
    EXPECT_EQ(handed[0].CostCodeFrom.str(), "03-300");
    EXPECT_EQ(handed[0].TYPES, 1);
    EXPECT_EQ(handed[0].TYPEL, 0);
    EXPECT_EQ(handed[1].SELECTEDCOSTCODES, 0);
    // All six type flags are on, each adding 1, and no cost codes are selected, so nothing narrows
    // the listing.
    EXPECT_EQ(handed[1].TYPEL + handed[1].TYPEM + handed[1].TYPES + handed[1].TYPEE + handed[1].TYPEG + handed[1].TYPEB,
              6);
    EXPECT_EQ(handed[2].Report.str(), "Analysis Report");
    EXPECT_EQ(handed[2].Option385.str(), "d");
    EXPECT_EQ(analysisIds, (std::vector<std::int32_t>{static_cast<std::int32_t>(handed[2].LimitID)}));
    EXPECT_EQ(limitsOffered, (std::vector<bool>{true, true})); // not signed in: the saved limits are offered
    EXPECT_EQ(browsed, 1);
    EXPECT_EQ(program.session().access<data::JCLIMITS>().records(), 0);
}

// Seen from the superintendent view the summary prints without its question and the detail
// listing's question offers no saved limits.
TEST_F(JobOverviewWindowTest, SignedInTheSummaryPrintsAtOnceAndNoSavedLimitsAreOffered)
{
    data::Table<data::USERFILE>& users = program.session().access<data::USERFILE>();
    users.clear();
    users.rec().UserID = "DEM";
    ASSERT_EQ(users.tryFetch(data::USERFILE::KeyUserID), 0);
    users.rec().JCPrintDetail = 1;
    ASSERT_EQ(users.update(), 0);
    int summaries = 0;
    registry.add("PRINTJOBSUMMARYSERVER", "PRINTJOBSUMMARYSERVER", [&](data::Session&, fw::WindowEnvironment&) { ++summaries; });
    program.globals().JOBFIELD = "2701";
    // The name of a superintendent in this field is what makes the overview act as seen from that
    // view.
    program.globals().SelectedSuperintendentName = "Dale Whitcomb";
    program.script.on(OVViewJCHeaderName, [&](fw::WindowBase& window) {
        // No answer is queued for this press, as the report should run without a question. The one
        // call counted in `summaries` shows that it did.
        window.press("?PRINTSUMMARY");
        program.messages().expect("or all budgeted cost codes on|Job 2701.", "&Cancel");
        window.press("?PRINTDETAIL");
        window.press("?CANCEL");
    });
    OVViewJCHeader(program.session(), program.environment, registry);
    EXPECT_EQ(program.messages().remaining(), 0U);
    EXPECT_EQ(summaries, 1);
    // The captions are one string parted by "|". Checking it whole proves that no further button,
    // such as one for saved limits, was offered.
    EXPECT_EQ(program.messages().shown().back().buttons, "&Highlighted|&All Codes|&Cancel");
    EXPECT_EQ(program.session().access<data::JCLIMITS>().records(), 0);
}

// A left click on the chart at `at`, as the mouse gives it.
void clickChart(fw::ChartView& chart, QPointF at)
{
    // A press without a release is enough for the chart to act. sendEvent delivers it directly, so
    // whatever the click opens or says is over when this function returns, and the caller can
    // check the result on its next line.
    QMouseEvent press(QEvent::MouseButtonPress, at, chart.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&chart, &press);
}

TEST_F(JobOverviewWindowTest, AClickedCostCodeBarOpensItsFirstCostLineAndAClickBesideTheBarsExplains)
{
    program.globals().JOBFIELD = "2701";
    std::vector<std::string> opened;
    program.script.on(OVViewJCHeaderName, [&](fw::WindowBase& window) {
        window.control<QTabWidget>("?SHEET1")->setCurrentWidget(window.control("?BREAKDOWNTAB"));
        window.press("?GRAPHDETAILLEVEL:RADIO2");
        // The bar's position is asked for below, and that needs the graph laid out at its real
        // size. A click computed before this could miss the bar.
        QApplication::processEvents(); // the page lays the graph out
        auto* graph = window.control<fw::ChartView>("?GRAPHCOSTBYCODEAMOUNT");
        ASSERT_TRUE(graph->isVisible());
        testing::keepScreenshot(window.window(), "OVViewJCHeader-BreakdownByCostCode");
        // The projected bar (third series) of the second code, 03-300S.
        const std::optional<QPointF> bar = graph->positionOf(2, 1);
        ASSERT_TRUE(bar.has_value());
        // Queued before the click, because the cost code overview opens and closes within it.
        program.script.on(OVViewJCCostName, [&](fw::WindowBase& costCode) {
            opened.push_back(costCode.window().windowTitle().toStdString());
            EXPECT_EQ(program.globals().SelectedCostLineID.str(), ""); // taken by the cost code overview
            costCode.press("?CANCEL");
        });
        clickChart(*graph, *bar);
        // Confirms that the click on the bar opened the cost code overview before the click beside
        // the bars is tried, so a failure points to the right one of the two.
        EXPECT_EQ(program.script.remaining(), 0u);
        program.messages().expect("Click on the bars for the desired cost code to |view the details for that cost code.",
                                  "OK");
        clickChart(*graph, QPointF(2, 2)); // beside every bar
        window.press("?CANCEL");
    });
    OVViewJCHeader(program.session(), program.environment, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(program.messages().remaining(), 0U);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("03-300S"), std::string::npos) << opened[0];
    EXPECT_EQ(program.messages().shown().back().caption, "Click Data Set to Drill Down");
}

// The overview leaves its cost-type rows in the module's queue as it opens; with the graph kind
// set to the comparison, the comparison graph draws them for the job in the buffer.
TEST_F(JobOverviewWindowTest, TheCostTypeRowsItLeavesAreWhatTheComparisonGraphDraws)
{
    program.globals().JOBFIELD = "2701";
    // Opens and closes the overview just for the rows it leaves in the queue: one per cost type,
    // six in all, although the job has lines of two types.
    program.script.on(OVViewJCHeaderName, [](fw::WindowBase& window) { window.press("?CANCEL"); });
    OVViewJCHeader(program.session(), program.environment, registry);
    ASSERT_EQ(program.globals().JobCostTypeQueue.records(), 6U);
    program.globals().JobGraphKind = "Costs by Type Comparison";
    program.globals().JOBFIELD = "2701"; // the caller names the job again
    // Set to another value beforehand, so the RequestCancelled checked at the end must come from
    // the graph window and is not a remainder of the overview's close.
    program.session().thread().GLOBALRESPONSE = data::RequestCompleted;
    program.script.on(DrawGraphsJCName, [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Costs By Type for Job 2701 Compared to All Jobs");
        auto* graph = window.control<fw::ChartView>("?COSTSBYTYPECOMPARE");
        EXPECT_TRUE(graph->isVisible());
        const report::Chart& chart = graph->chart();
        // Guards the loop below, which reads the second series at the positions of the first.
        ASSERT_EQ(chart.series.size(), 2U);
        EXPECT_EQ(chart.series[1].name, "Job 2701 - Harbor View Clinic");
        std::vector<std::string> points;
        for (std::size_t at = 0; at < chart.series[0].points.size(); ++at)
            points.push_back(chart.series[0].points[at].name + " " + std::to_string(chart.series[0].points[at].value) +
                             " " + std::to_string(chart.series[1].points[at].value));
        // The first number of the job's types is the seeded budget, 50,000 and 30,000, the second
        // the cost to date, 20,000 each. Types without lines are still drawn, with zeros. The six
        // decimals come from std::to_string.
        EXPECT_EQ(points, (std::vector<std::string>{"Labor 50000.000000 20000.000000",
                                                    "Material 0.000000 0.000000",
                                                    "Subcontract 30000.000000 20000.000000",
                                                    "Equipment 0.000000 0.000000", "General 0.000000 0.000000",
                                                    "Burden 0.000000 0.000000"}));
        testing::keepScreenshot(window.window(), "DrawGraphsJC-Comparison");
        window.press("?CLOSE");
    });
    DrawGraphsJC(program.session(), program.environment);
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
}

// "Field Reports are Current": the module's choice, shown checked when the window opens again and
// carried by the printed row.
TEST_F(JobOverviewWindowTest, TheFieldReportsChoiceIsKeptForTheModuleAndTheReportRowCarriesIt)
{
    // Collects the choice carried by each printed row: 0 from the print before the box is pressed,
    // 1 from the print after it.
    std::vector<int> handed;
    registry.add("PRINTJOBSUMMARYSERVER", "PRINTJOBSUMMARYSERVER", [&](data::Session& session, fw::WindowEnvironment&) {
        data::Table<data::JCLIMITS>& limits = session.access<data::JCLIMITS>();
        limits.clear();
        limits.rec().LimitID = static_cast<std::uint32_t>(std::stoul(session.globals().REPORTFILTER.str()));
        ASSERT_EQ(limits.tryFetch(data::JCLIMITS::KeyLimitID), 0);
        handed.push_back(limits.rec().FieldReports);
    });
    program.globals().JOBFIELD = "2701";
    program.script.on(OVViewJCHeaderName, [&](fw::WindowBase& window) {
        auto* box = window.control<QCheckBox>("?FIELDREPORTS");
        EXPECT_FALSE(box->isChecked());
        program.messages().expect("Job Summary Report for Job 2701", "Print Now");
        window.press("?PRINTSUMMARY");
        window.press("?FIELDREPORTS");
        // The choice reaches the module's global at the press and not at the close, so a report
        // printed from the same window already carries it.
        EXPECT_EQ(program.globals().FieldReports, 1);
        EXPECT_EQ(label(window, "?TOTALCOST:3"), "40,000.00"); // the figures again, as they were
        program.messages().expect("Job Summary Report for Job 2701", "Print Now");
        window.press("?PRINTSUMMARY");
        window.press("?CANCEL");
    });
    OVViewJCHeader(program.session(), program.environment, registry);
    program.globals().JOBFIELD = "2701";
    // Prints nothing; it only shows that a new window takes its check mark from the global.
    program.script.on(OVViewJCHeaderName, [&](fw::WindowBase& window) {
        EXPECT_TRUE(window.control<QCheckBox>("?FIELDREPORTS")->isChecked());
        window.press("?CANCEL");
    });
    OVViewJCHeader(program.session(), program.environment, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(program.messages().remaining(), 0U);
    EXPECT_EQ(handed, (std::vector<int>{0, 1}));
}

// The costs by billing phase: a code row lists its journal lines, a phase head none, and "View
// More Detail" (or a double-click) opens the code's cost line.
TEST_F(JobOverviewWindowTest, ABillingPhaseCodeRowListsItsJournalLinesAndViewMoreDetailOpensItsCostLine)
{
    add<data::JCPHASE>([](auto& r) {
        r.RecordID = 1;
        r.JobID = "2701";
        r.PhaseID = "100";
        r.Description = "Site work";
        r.ContractAmount = money("60000");
        r.SortNumber = 1;
    });
    add<data::JCBILLCODE>([](auto& r) {
        r.RecordID = 1;
        r.JobID = "2701";
        r.PhaseID = "100";
        r.Code = "01-100L";
        r.JCPRecordID = 1;
    });
    // Two journal lines of the job under different codes. Selecting 01-100L must list 6001 and
    // leave out 6002, which gives the single row checked below.
    const struct {
        std::int32_t id;
        const char* code;
        const char* amount;
    } lines[] = {{6001, "01-100L", "1200"}, {6002, "03-300S", "900"}};
    for (const auto& line : lines)
        add<data::GLTRANS>([&](auto& r) {
            r.RecordID = line.id;
            r.JournalID = "G/J";
            r.JournalNo = money("7");
            r.LineNo = money("1");
            r.JobID = "2701";
            r.SubsidiaryID = "J";
            r.CodeTypeGroup = line.code;
            r.Description = "Crew hours";
            r.CreditDebit = "D";
            r.Amount = money(line.amount);
        });
    program.globals().JOBFIELD = "2701";
    std::vector<std::string> opened;
    program.script.on(OVViewJCHeaderName, [&](fw::WindowBase& window) {
        window.control<QTabWidget>("?SHEET1")->setCurrentWidget(window.control("?BILLINGPHASE"));
        auto* phases = window.control<QTableView>("?COSTBYPHASELIST");
        // Stops the test unless row 2 is the code's row, since the selections below go by
        // position: row 1 is the phase's own row and row 2 its code. The text is trimmed because
        // it is shown padded with blanks.
        ASSERT_EQ(phases->model()->index(2, 1).data().toString().trimmed().toStdString(), "01-100L");
        phases->selectRow(2);
        EXPECT_EQ(rowCount(window, "?PHASETRANSACTIONLIST"), 1);
        EXPECT_EQ(label(window, "?LOC:RECORDCOUNTDISPLAYPHASEDET"), "1 Record");
        testing::keepScreenshot(window.window(), "OVViewJCHeader-BillingPhaseTransactions");
        program.script.on(OVViewJCCostName, [&](fw::WindowBase& costCode) {
            opened.push_back(costCode.window().windowTitle().toStdString());
            costCode.press("?CANCEL");
        });
        window.press("?VIEWCOSTDETAIL");
        phases->selectRow(1); // the phase's own row
        EXPECT_EQ(rowCount(window, "?PHASETRANSACTIONLIST"), 0);
        // No handler is queued for this press, and the check that `opened` has one entry covers it
        // as well: a phase row has no cost line to open.
        window.press("?VIEWCOSTDETAIL"); // opens nothing
        window.press("?CANCEL");
    });
    OVViewJCHeader(program.session(), program.environment, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("01-100L"), std::string::npos) << opened[0];
}

// The billing/cost timeline from the job's contract date to today, behind the second radio.
TEST_F(JobOverviewWindowTest, TheTimelineDrawsTheRunningTotalsToTodayWithItsLegend)
{
    // Fixes the date the timeline runs to, so that its last point is 03/31/26 on whatever day the
    // test runs.
    program.company.context.setToday(makeDate(3, 31, 2026));
    data::Table<data::JCHEADER>& jobs = program.session().access<data::JCHEADER>();
    jobs.clear();
    jobs.rec().JobID = "2701";
    ASSERT_EQ(jobs.tryFetch(data::JCHEADER::KeyJobID), 0);
    jobs.rec().ContractDate = makeDate(3, 1, 2026);
    ASSERT_EQ(jobs.update(), 0);
    // One line for each series of the timeline: a payable debit for costs, a sales credit for
    // billings, a cash receipt credit for money received. They fall on different days, so each
    // adds a point.
    const struct {
        std::int32_t id;
        const char* journal;
        Date date;
        const char* side;
        const char* amount;
    } lines[] = {{7001, "A/P", makeDate(3, 5, 2026), "D", "20000"},
                 {7002, "S/J", makeDate(3, 10, 2026), "C", "45000"},
                 {7003, "C/R", makeDate(3, 20, 2026), "C", "30000"}};
    for (const auto& line : lines)
        add<data::GLTRANS>([&](auto& r) {
            r.RecordID = line.id;
            r.JournalID = line.journal;
            r.TransDate = line.date;
            r.JobID = "2701";
            r.SubsidiaryID = "J";
            r.CostCode = "01-100";
            r.CreditDebit = line.side;
            r.Amount = money(line.amount);
        });
    program.globals().JOBFIELD = "2701";
    program.script.on(OVViewJCHeaderName, [&](fw::WindowBase& window) {
        // With the first radio in force the billings and costs graph shows and the legend is
        // hidden. The second radio swaps the graphs and brings the legend.
        EXPECT_TRUE(window.control("?LEGENDGROUP")->isHidden());
        window.press("?GENERALGRAPHTYPE:RADIO2");
        EXPECT_FALSE(window.control("?GRAPHPROGRESSION")->isHidden());
        EXPECT_FALSE(window.control("?LEGENDGROUP")->isHidden());
        EXPECT_TRUE(window.control("?GRAPHBILLINGSCOSTS")->isHidden());
        const report::Chart& chart = window.control<fw::ChartView>("?GRAPHPROGRESSION")->chart();
        ASSERT_EQ(chart.series.size(), 3u);
        ASSERT_EQ(chart.series[0].points.size(), 4u); // three days and today
        EXPECT_EQ(chart.series[0].points.back().name, "03/31/26");
        // A running total carries on to the last day: the cost of March 5 still stands at 20,000
        // on March 31. The seeded journal row 5001 has no JobID or TransDate and is not counted,
        // or this would be 40,000.
        EXPECT_DOUBLE_EQ(chart.series[0].points.back().value, 20000.0);
        EXPECT_DOUBLE_EQ(chart.series[1].points.back().value, 45000.0);
        EXPECT_DOUBLE_EQ(chart.series[2].points.back().value, 30000.0);
        testing::keepScreenshot(window.window(), "OVViewJCHeader-Timeline");
        window.press("?CANCEL");
    });
    OVViewJCHeader(program.session(), program.environment, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
}

// The eight lists keep the user's layout under "OVViewJCHeader1" to "OVViewJCHeader8": a widened
// column comes back the next time and "Reset column widths" gives the designed one again.
TEST_F(JobOverviewWindowTest, EachListKeepsItsWidenedColumnsForTheUserAndResetGivesTheDesignedOnes)
{
    // Layouts are kept only with this setting on. With it off the reset buttons are hidden, as the
    // next test checks.
    program.globals().PRESERVEWINDOWLOCATIONS = 1;
    // Pairs each list with its reset button and its key. The button names do not follow the
    // numbers throughout: the sixth is ?RESETLISTARINV.
    const struct {
        const char* list;
        const char* reset;
        const char* key;
    } lists[] = {{"?COSTSONLYBROWSE", "?RESETLIST1", "OVViewJCHeader1"},  {"?GLTRANSLIST", "?RESETLIST2", "OVViewJCHeader2"},
                 {"?LIST", "?RESETLIST3", "OVViewJCHeader3"},             {"?LIST:3", "?RESETLIST4", "OVViewJCHeader4"},
                 {"?LIST:4", "?RESETLIST5", "OVViewJCHeader5"},           {"?ARINVOICELIST", "?RESETLISTARINV", "OVViewJCHeader6"},
                 {"?COSTBYPHASELIST", "?RESETLIST7", "OVViewJCHeader7"},  {"?PHASETRANSACTIONLIST", "?RESETLIST8", "OVViewJCHeader8"}};
    const auto firstWidth = [](fw::WindowBase& window, const char* list) {
        return window.control<QTableView>(list)->horizontalHeader()->sectionSize(0);
    };
    std::vector<int> designed;
    program.globals().JOBFIELD = "2701";
    program.script.on(OVViewJCHeaderName, [&](fw::WindowBase& window) {
        for (const auto& l : lists) {
            designed.push_back(firstWidth(window, l.list));
            // Widens the first column by 60 pixels from whatever width it was designed with, so
            // the test does not depend on fonts or on the design itself.
            window.control<QTableView>(l.list)->horizontalHeader()->resizeSection(0, designed.back() + 60);
        }
        window.press("?CANCEL");
    });
    OVViewJCHeader(program.session(), program.environment, registry);
    for (const auto& l : lists) {
        std::string format;
        // By now the window is closed, and each list must have its own stored layout under its own
        // key.
        EXPECT_TRUE(readListLayout(program.session(), l.key, format)) << l.key;
    }
    program.globals().JOBFIELD = "2701";
    program.script.on(OVViewJCHeaderName, [&](fw::WindowBase& window) {
        for (std::size_t i = 0; i < std::size(lists); ++i) {
            // Two pixels of tolerance, as the width has gone through the stored layout text. After
            // the reset the designed width must come back exactly.
            EXPECT_NEAR(firstWidth(window, lists[i].list), designed[i] + 60, 2) << lists[i].key;
            // Tested with ASSERT so that a missing button ends the handler and is not clicked
            // through a null pointer.
            ASSERT_TRUE(window.control<QPushButton>(lists[i].reset) != nullptr) << lists[i].reset;
            window.control<QPushButton>(lists[i].reset)->click();
            EXPECT_EQ(firstWidth(window, lists[i].list), designed[i]) << lists[i].key;
        }
        window.press("?CANCEL");
    });
    OVViewJCHeader(program.session(), program.environment, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
}

TEST_F(JobOverviewWindowTest, WithoutKeptLayoutsTheResetButtonsAreHidden)
{
    program.globals().PRESERVEWINDOWLOCATIONS = 0;
    program.globals().JOBFIELD = "2701";
    program.script.on(OVViewJCHeaderName, [&](fw::WindowBase& window) {
        for (const char* reset : {"?RESETLIST1", "?RESETLIST2", "?RESETLIST3", "?RESETLIST4", "?RESETLIST5",
                                  "?RESETLISTARINV", "?RESETLIST7", "?RESETLIST8"})
            EXPECT_TRUE(window.control(reset)->isHidden()) << reset;
        window.press("?CANCEL");
    });
    OVViewJCHeader(program.session(), program.environment, registry);
    std::string format;
    // With the setting off the close stores no layout either, shown here by the first list's key.
    EXPECT_FALSE(readListLayout(program.session(), "OVViewJCHeader1", format));
}

// A header press sorts the cost lines, a second press reverses them, and the order holds when the
// list is read again after the figures change.
TEST_F(JobOverviewWindowTest, TheCostLinesSortByAPressedHeaderAndKeepTheOrderWhenReadAgain)
{
    // Falls between the two seeded lines by code but has the smallest cost, 2,000, so the order by
    // code and the order by cost differ.
    costLine(3, "02-200", 'M', "10000", "2000");
    program.globals().JOBFIELD = "2701";
    program.script.on(OVViewJCHeaderName, [&](fw::WindowBase& window) {
        auto* list = window.control<QTableView>("?COSTSONLYBROWSE");
        // Reads the first column from the model in its present order, trimmed so that padding does
        // not matter in the comparison.
        const auto codes = [list] {
            std::vector<std::string> shown;
            for (int row = 0; row < list->model()->rowCount(); ++row)
                shown.push_back(list->model()->index(row, 0).data().toString().trimmed().toStdString());
            return shown;
        };
        EXPECT_EQ(codes(), (std::vector<std::string>{"01-100L", "02-200M", "03-300S"}));
        // Raises the signal a header click would. The two lines that tie at 20,000 keep their
        // former order, 01-100L before 03-300S.
        Q_EMIT list->horizontalHeader()->sectionClicked(5); // "To Date": 2,000, 20,000, 20,000
        EXPECT_EQ(codes(), (std::vector<std::string>{"02-200M", "01-100L", "03-300S"}));
        // The last press was on another column, so this one sorts by code ascending, and the
        // reversal comes with the press after it.
        Q_EMIT list->horizontalHeader()->sectionClicked(0);
        Q_EMIT list->horizontalHeader()->sectionClicked(0); // the second press on "Code" reverses
        EXPECT_EQ(codes(), (std::vector<std::string>{"03-300S", "02-200M", "01-100L"}));
        window.press("?FIELDREPORTS"); // the lists are read again
        EXPECT_EQ(codes(), (std::vector<std::string>{"03-300S", "02-200M", "01-100L"}));
        // These lists hold one row each, so there is no order to see; the check is that a header
        // press keeps the row.
        for (const char* sorted : {"?LIST", "?LIST:3", "?LIST:4", "?ARINVOICELIST"}) {
            Q_EMIT window.control<QTableView>(sorted)->horizontalHeader()->sectionClicked(0);
            EXPECT_EQ(window.control<QTableView>(sorted)->model()->rowCount(), 1) << sorted;
        }
        window.press("?CANCEL");
    });
    OVViewJCHeader(program.session(), program.environment, registry);
    EXPECT_EQ(program.script.remaining(), 0u);
    // Sets back the module's choice that the ?FIELDREPORTS press above turned on.
    program.globals().FieldReports = 0;
}

// The summary and the bonding report differ in report name and kind letter, while the handler of
// the test checks the rest of the row alike for both. The cancelled case presses the summary
// button too, but expects no call of the report and no row left behind.
INSTANTIATE_TEST_SUITE_P(
    Cases, JobOverviewPrint,
    ::testing::Values(PrintCase{"Summary", "?PRINTSUMMARY", "PRINTJOBSUMMARYSERVER",
                                "Job Summary Report for Job 2701", "Print Now", true, "Summary Report", "D"},
                      PrintCase{"Bonding", "?PRINTBONDING", "PRINTJCBONDING", "Report for Job 2701", "Print Now", true,
                                "Bonding Report", ""},
                      PrintCase{"Cancelled", "?PRINTSUMMARY", "PRINTJOBSUMMARYSERVER", "Job Summary Report", "Cancel",
                                false, "", ""}),
    [](const ::testing::TestParamInfo<PrintCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace corlane::cormisc
