// The receivables overview's windows on a fresh demonstration company, its clock fixed: the
// customers that owe money beside the company totals as the company overview stored them (the
// same after every refresh), the overdue invoices of each figure, a job's invoices and receipts,
// and the invoice, customer and receipt viewers on the demonstration's rows, with what each tab
// lists; a picture of every window and of every tab.

#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/AllTables.h"
#include "cordata/tables/OVDATA.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/windows/TabEmphasis.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/company/OverviewStoredFigures.h"
#include "cormisc/overview/receivables/windows/OVBrowseARCust.h"
#include "cormisc/overview/receivables/windows/OVBrowseARCustByPeriod.h"
#include "cormisc/overview/receivables/windows/OVBrowseARInv.h"
#include "cormisc/overview/receivables/windows/OVBrowseARRcptByJob.h"
#include "cormisc/overview/receivables/windows/OVViewARCust.h"
#include "cormisc/overview/receivables/windows/OVViewARInv.h"
#include "cormisc/overview/receivables/windows/OVViewARRcpt.h"
#include "cormisc/overview/receivables/windows/ReceivablesOverviewProcedures.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "host/demo/DemoCompany.h"
#include "runtime/Dates.h"
#include "runtime/Picture.h"
#include "support/TempFolder.h"
#include "DemoRows.h"
#include "DemoWindowReading.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace corlane::host {
namespace demo_receivables_overview_windows_test {

// The last Friday of the demonstration's January: the park district's invoices lie in the periods
// the demonstration dates them for, and the January invoices of the other customers are a few
// days past due.
const Date Today = makeDate(1, 29, 2027);

constexpr const char* ParkDistrict = "Prairie Creek Park District";

using Texts = testing::DemoWindowReading::Texts;

class DemoReceivablesOverviewWindows : public ::testing::Test, protected testing::DemoWindowReading {
protected:
    void SetUp() override
    {
        program.company.context.setToday(Today);
        ASSERT_EQ(createDemoCompany(program.session()), 0) << program.session().errorText();
        data::Globals& globals = program.globals();
        globals.USERID = "DEM";
        globals.APPDATAFOLDER = (appData.path() / "appdata").string();
        globals.INIPATH = appData.path().string();
        globals.GLO_RECORDCOUNTS = 1;
        // "Reset column widths" is offered only while list layouts are kept.
        globals.PRESERVEWINDOWLOCATIONS = 1;
        const auto setup = testing::demoRowsOf<data::SYSTEMS>(program.session());
        ASSERT_FALSE(setup.empty());
        globals.CURRENTFISCALPERIOD = static_cast<std::int32_t>(setup.front().CurrentFiscalPeriod.toInt());
        // The company overview hands its windows the figures it stored, with the aging captions
        // of the setup: the demonstration stores the current period's as it is made.
        bool currentStored = false;
        for (const auto& snapshot : testing::demoRowsOf<data::OVDATA>(program.session()))
            if (snapshot.FiscalPeriod == globals.CURRENTFISCALPERIOD) {
                stored = snapshot;
                currentStored = true;
            }
        ASSERT_TRUE(currentStored) << "no overview figures of period " << globals.CURRENTFISCALPERIOD;
        bool found = false;
        ASSERT_EQ(cormisc::readStoredFigures(program.session(), stored.FiscalPeriod, module.figures, found), 0);
        ASSERT_TRUE(found);
        cormisc::readAgingCaptions(program.session(), module.figures);
        cormisc::registerReceivablesOverviewProcedures(registry, module);
    }

    // A stored figure as a total of the windows shows it.
    static std::string shown(const Decimal& value, const char* picture)
    {
        return clipped(Picture::parse(picture).format(value));
    }

    static std::string clipped(const std::string& text)
    {
        return QString::fromStdString(text).trimmed().toStdString();
    }

    static Texts headers(fw::WindowBase& window, const char* list, int first, int last)
    {
        Texts texts;
        const QAbstractItemModel* model = window.control<QTableView>(list)->model();
        for (int column = first; column <= last; ++column)
            texts.push_back(model->headerData(column, Qt::Horizontal).toString().trimmed().toStdString());
        return texts;
    }

    // Selects the row of the list whose cells in `column` read `text`; false when none does.
    static bool selectRow(fw::WindowBase& window, const char* list, int column, const std::string& text)
    {
        const Texts texts = DemoWindowReading::column(window, list, column);
        for (std::size_t row = 0; row < texts.size(); ++row)
            if (texts[row] == text) {
                window.control<QTableView>(list)->selectRow(static_cast<int>(row));
                return true;
            }
        return false;
    }

    // A picture of every tab the window shows, each named by its caption.
    static void shootTabs(fw::WindowBase& window, const std::string& name)
    {
        auto* sheet = window.control<QTabWidget>("?SHEET1");
        for (int tab = 0; tab < sheet->count(); ++tab) {
            if (!sheet->isTabVisible(tab))
                continue;
            sheet->setCurrentIndex(tab);
            cormisc::testing::keepScreenshot(window.window(), name + "-" + captionName(sheet->tabText(tab)));
        }
    }

    static std::string captionName(const QString& caption)
    {
        QString name = caption;
        name.remove(QLatin1Char('&')).remove(QLatin1Char(' '));
        return name.toStdString();
    }

    testsupport::TempFolder appData;
    cormisc::testing::WindowTestProgram program{data::allTables()};
    cormisc::OverviewModule module;
    fw::ProcedureRegistry registry;
    data::OVDATA::Record stored;
};

TEST_F(DemoReceivablesOverviewWindows, TheOverviewListsEveryCustomerThatOwesAndKeepsTheStoredTotalsThroughEveryRefresh)
{
    // The totals "for all customers" as the snapshot holds them, never the sums of the list.
    const std::vector<std::pair<const char*, std::string>> totals = {
        {"?ARAGINGCURRENT", shown(stored.ARAgingCurrent, "n-19.2b")},
        {"?ARAGING1", shown(stored.ARAging1, "n-19.2b")},
        {"?ARAGING2", shown(stored.ARAging2, "n-19.2b")},
        {"?ARAGING3", shown(stored.ARAging3, "n-19.2b")},
        {"?ARAGINGLAST", shown(Decimal(stored.ARAging4) + Decimal(stored.ARAging5), "n-19.2b")},
        {"?CURRENTARBALANCE", shown(stored.CurrentARBalance, "n-19.2b")},
        {"?RETENTIONRECEIVABLE", shown(stored.RetentionReceivable, "n-19.2b")}};
    // The receivables control account's balance less the 350.00 deposit keyed to it by journal.
    ASSERT_EQ(totals[5].second, "38,934.75");
    const auto expectStoredTotals = [&](fw::WindowBase& window, const char* after) {
        for (const auto& [equate, text] : totals)
            EXPECT_EQ(label(window, equate), text) << equate << " after " << after;
    };
    // The customers that owe, flagged by the company overview's calculation as the company was
    // made; every customer of the demonstration shows with "Show All Customers".
    std::size_t flagged = 0;
    const auto customers = testing::demoRowsOf<data::ARCUST>(program.session());
    for (const auto& customer : customers)
        if (customer.Aging0 + customer.Aging1 + customer.Aging2 + customer.Aging3 + customer.Aging4 +
                customer.Aging5 != 0)
            ++flagged;
    ASSERT_EQ(flagged, 3u);
    ASSERT_EQ(customers.size(), 5u);

    std::vector<std::uint32_t> viewed;
    program.script.on(cormisc::OVViewARCustName, [&](fw::WindowBase& window) {
        viewed.push_back(program.session().rec<data::ARCUST>().CUSTOMERID);
        window.press("?OK");
    });
    program.script.on(cormisc::OVBrowseARCustName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Accounts Receivable Overview");
        EXPECT_EQ(label(window, "?LOC:RECORDCOUNTDISPLAY"), "3 Records");
        // The names hold 30 characters.
        EXPECT_EQ(column(window, "?BROWSE:1", 2), (Texts{"Oakwood Public Library Distric", ParkDistrict,
                                                         "Quarry Hill Homeowners Associa"}));
        EXPECT_EQ(headers(window, "?BROWSE:1", 4, 8),
                  (Texts{"Current", "1-30 Days", "31-60 Days", "61-90 Days", "91+ Days"}));
        // By column, Total to Retention, the customers in name order. The library district: 1001
        // and 1004 ten and two days past due, less its unapplied receipt 1 of 250.00, with their
        // retention. The park district: 1101 less the credit 1108; 1102; 1103 less receipt 2; 1104
        // less receipt 3; 1105. The homeowners association: the sales invoice of January 5. The
        // Totals add to the stored receivable balance under them.
        const std::vector<Texts> figures = {{"28,550.00", "9,085.00", "1,299.75"}, {"", "1,575.00", ""},
                                            {"28,800.00", "2,400.00", "1,299.75"}, {"", "2,150.00", ""},
                                            {"", "2,000.00", ""},                  {"", "960.00", ""},
                                            {"3,200.00", "", ""}};
        for (int cell = 0; cell < 7; ++cell)
            EXPECT_EQ(column(window, "?BROWSE:1", 3 + cell), figures[static_cast<std::size_t>(cell)])
                << "column " << 3 + cell;
        expectStoredTotals(window, "opening");
        cormisc::testing::keepScreenshot(window.window(), "OVBrowseARCust-demo");

        auto* showAll = window.control<QCheckBox>("?SHOWALL");
        showAll->setChecked(true);
        EXPECT_EQ(rowCount(window, "?BROWSE:1"), static_cast<int>(customers.size()));
        EXPECT_EQ(label(window, "?LOC:RECORDCOUNTDISPLAY"), "5 Records");
        const Texts names = column(window, "?BROWSE:1", 2);
        // The name column holds 30 characters.
        const auto library = std::find(names.begin(), names.end(), "Oakwood Public Library Distric");
        EXPECT_NE(library, names.end()) << names.size();
        if (library != names.end()) {
            const auto row = static_cast<std::size_t>(library - names.begin());
            EXPECT_EQ(column(window, "?BROWSE:1", 3)[row], "28,550.00");
            EXPECT_EQ(column(window, "?BROWSE:1", 5)[row], "28,800.00");
            EXPECT_EQ(column(window, "?BROWSE:1", 9)[row], "3,200.00");
        }
        expectStoredTotals(window, "Show All");
        cormisc::testing::keepScreenshot(window.window(), "OVBrowseARCust-demo-ShowAll");

        showAll->setChecked(false);
        EXPECT_EQ(label(window, "?LOC:RECORDCOUNTDISPLAY"), "3 Records");
        expectStoredTotals(window, "Show All cleared");
        EXPECT_TRUE(window.press("?RESETLIST"));
        expectStoredTotals(window, "Reset column widths");
        window.control<QTableView>("?BROWSE:1")->selectRow(0);
        window.press("?CHANGE");
        EXPECT_EQ(label(window, "?LOC:RECORDCOUNTDISPLAY"), "3 Records");
        expectStoredTotals(window, "the customer viewer");
        window.press("?CLOSE");
    });
    registry.call(cormisc::OVBrowseARCustName, program.session(), program.environment);
    EXPECT_EQ(program.script.remaining(), 0u);
    EXPECT_EQ(viewed, (std::vector<std::uint32_t>{1}));
}

// One figure of the company overview: the customers it lists (all of them when Show All is
// ticked), the park district's invoices with voided ones hidden and then shown, and the stored
// company total of the figure.
struct FigureCase {
    int index;
    bool showAll;
    const char* customers;
    Texts invoices;
    const char* customerTotal;
    Texts invoicesWithVoids;
    const char* totalWithVoids;
    std::function<Decimal(const data::OVDATA::Record&)> companyTotal;
};

TEST_F(DemoReceivablesOverviewWindows, EachFigureListsItsCustomersAndInvoicesBesideTheStoredCompanyTotal)
{
    const std::vector<FigureCase> cases = {
        // Not yet due: 1101 and the credit 1108, due in 20 days.
        {0, false, "1 Record", {"1101", "1108"}, "1,575.00", {"1101", "1108"}, "1,575.00",
         [](const auto& row) { return Decimal(row.ARAgingCurrent); }},
        // 1-30 days past due: the library district's billings and the homeowners' sale beside
        // the park district's 1102.
        {1, false, "3 Records", {"1102"}, "2,400.00", {"1102"}, "2,400.00",
         [](const auto& row) { return Decimal(row.ARAging1); }},
        {2, false, "1 Record", {"1103"}, "2,150.00", {"1103"}, "2,150.00",
         [](const auto& row) { return Decimal(row.ARAging2); }},
        {3, false, "1 Record", {"1104"}, "2,000.00", {"1104"}, "2,000.00",
         [](const auto& row) { return Decimal(row.ARAging3); }},
        // No customer is flagged for 91-120 days.
        {4, false, "0 Records", {}, "0.00", {}, "0.00", [](const auto& row) { return Decimal(row.ARAging4); }},
        {5, false, "1 Record", {"1105"}, "960.00", {"1105"}, "960.00",
         [](const auto& row) { return Decimal(row.ARAging5); }},
        // Posted in JAN27: the sink drain repair 1261, billed twice, and its void 1262.
        {11, true, "5 Records", {"1262"}, "-1,250.00", {"1261", "1262"}, "0.00",
         [](const auto& row) { return Decimal(row.MTDBillings); }},
        // Dated in 2027: 1101 and 1108, invoiced ten days ago, and the January pair.
        {12, true, "5 Records", {"1101", "1108", "1262"}, "325.00", {"1101", "1108", "1261", "1262"}, "1,575.00",
         [](const auto& row) { return Decimal(row.YTDBillings); }},
    };
    for (const FigureCase& figure : cases) {
        SCOPED_TRACE("AgingPeriodIndex " + std::to_string(figure.index));
        module.AgingPeriodIndex = figure.index;
        const std::string companyTotal = shown(figure.companyTotal(stored), "n-19.2");
        program.script.on(cormisc::OVBrowseARCustByPeriodName, [&](fw::WindowBase& window) {
            if (figure.showAll)
                window.control<QCheckBox>("?SHOWALL")->setChecked(true);
            EXPECT_EQ(label(window, "?LOC:RECORDCOUNTDISPLAY"), figure.customers);
            if (!figure.invoices.empty()) {
                EXPECT_TRUE(selectRow(window, "?BROWSE:1", 2, ParkDistrict));
            }
            EXPECT_EQ(column(window, "?LIST", 2), figure.invoices);
            EXPECT_EQ(label(window, "?LOC:RECORDCOUNTDISPLAY2"),
                      std::to_string(figure.invoices.size()) + (figure.invoices.size() == 1 ? " Record" : " Records"));
            EXPECT_EQ(label(window, "?TOTALOPENAMOUNT"), figure.customerTotal);
            EXPECT_EQ(label(window, "?TOTALALLCUSTOMERS"), companyTotal);
            cormisc::testing::keepScreenshot(window.window(),
                                             "OVBrowseARCustByPeriod-demo-" + std::to_string(figure.index));

            window.control<QCheckBox>("?HIDEVOIDEDINVOICES")->setChecked(false);
            EXPECT_EQ(column(window, "?LIST", 2), figure.invoicesWithVoids);
            EXPECT_EQ(label(window, "?TOTALOPENAMOUNT"), figure.totalWithVoids);
            EXPECT_EQ(label(window, "?TOTALALLCUSTOMERS"), companyTotal);
            EXPECT_TRUE(window.press("?RESETLIST"));
            EXPECT_EQ(label(window, "?TOTALALLCUSTOMERS"), companyTotal);
            window.press("?CLOSE");
        });
        registry.call(cormisc::OVBrowseARCustByPeriodName, program.session(), program.environment);
        EXPECT_EQ(program.script.remaining(), 0u);
    }
}

// A job of the job overview: its invoices with their totals, and its receipts.
struct JobCase {
    const char* job;
    Texts invoices;
    Texts openAmounts;
    Texts totals; // orig. amount, open amount, orig. retention, open retention
    const char* jobName;
    const char* receipts;
};

TEST_F(DemoReceivablesOverviewWindows, AJobsInvoicesAndReceiptsAreCountedWithTheirTotals)
{
    const std::vector<JobCase> cases = {
        // The December billing 1001, not yet paid: open for its amount less its retention.
        {"2701", {"1001"}, {"18,000.00"}, {"20,000.00", "20,000.00", "2,000.00", "2,000.00"},
         "Maple Street Medical Office", "0 Records"},
        // The December billing 1004, open but for what the receipts batch still holds.
        {"2702", {"1004"}, {"10,800.00"}, {"12,000.00", "12,000.00", "1,200.00", "1,200.00"},
         "Riverside Elementary Gym Addition", "0 Records"},
    };
    for (const JobCase& job : cases) {
        SCOPED_TRACE(std::string("job ") + job.job);
        program.globals().JOBFIELD = job.job;
        program.script.on(cormisc::OVBrowseARInvName, [&](fw::WindowBase& window) {
            EXPECT_EQ(column(window, "?BROWSE:1", 3), job.invoices);
            EXPECT_EQ(label(window, "?LOC:RECORDCOUNTDISPLAY"),
                      std::to_string(job.invoices.size()) + (job.invoices.size() == 1 ? " Record" : " Records"));
            EXPECT_EQ(column(window, "?BROWSE:1", 8), job.openAmounts);
            EXPECT_EQ((Texts{label(window, "?TOTALORIGAMOUNT"), label(window, "?TOTALOPENAMOUNT"),
                             label(window, "?TOTALORIGRET"), label(window, "?TOTALOPENRET")}),
                      job.totals);
            cormisc::testing::keepScreenshot(window.window(), std::string("OVBrowseARInv-demo-") + job.job);
            window.press("?CLOSE");
        });
        registry.call(cormisc::OVBrowseARInvName, program.session(), program.environment);
        program.globals().JOBFIELD = job.job;
        program.script.on(cormisc::OVBrowseARRcptByJobName, [&](fw::WindowBase& window) {
            EXPECT_EQ(label(window, "?JOBNAME"), job.jobName);
            // The job's customer, its name cut to the thirty characters the header shows.
            EXPECT_EQ(label(window, "?CUSTOMERNUMBER"), "1");
            EXPECT_EQ(label(window, "?CUSTOMERNAME"), "Oakwood Public Library Distric");
            EXPECT_EQ(label(window, "?LOC:RECORDCOUNTDISPLAY"), job.receipts);
            cormisc::testing::keepScreenshot(window.window(), std::string("OVBrowseARRcptByJob-demo-") + job.job);
            window.press("?CLOSE");
        });
        registry.call(cormisc::OVBrowseARRcptByJobName, program.session(), program.environment);
        EXPECT_EQ(program.script.remaining(), 0u);
    }
}

// What one tab of a viewer lists: the rows of its list (-1: the tab shows no list) and whether
// its caption is drawn bold.
struct ViewerTab {
    std::string caption;
    int rows;
    bool bold;
};

// A viewer on one row of the demonstration: the tabs it shows in order, and labels with what
// they read.
struct ViewerCase {
    const char* procedure;
    std::string row;
    std::function<void(data::Session&)> load;
    std::vector<ViewerTab> tabs;
    std::vector<std::pair<const char*, const char*>> labels;
    const char* close;
};

template <class T, class Set>
std::function<void(data::Session&)> loadRow(int key, Set set)
{
    return [key, set](data::Session& session) {
        data::Table<T>& table = session.access<T>();
        ASSERT_EQ(table.open(), 0);
        table.clear();
        set(table.rec());
        ASSERT_EQ(table.fetch(key), 0);
    };
}

std::function<void(data::Session&)> invoice(std::uint32_t id)
{
    return loadRow<data::ARINV>(data::ARINV::KeyInvoiceID, [id](auto& r) { r.InvoiceID = id; });
}

std::function<void(data::Session&)> customer(std::uint32_t id)
{
    return loadRow<data::ARCUST>(data::ARCUST::KeyCustomerID, [id](auto& r) { r.CUSTOMERID = id; });
}

std::function<void(data::Session&)> receipt(std::int32_t number)
{
    return loadRow<data::ARRCPT>(data::ARRCPT::KeyReceiptNumber, [number](auto& r) { r.ReceiptNumber = number; });
}

TEST_F(DemoReceivablesOverviewWindows, EachViewerListsTheDemonstrationsRowsOnItsTabs)
{
    const std::vector<ViewerCase> cases = {
        // The December progress billing 1001 with its lien waiver and its retention note.
        {cormisc::OVViewARInvName, "1001", invoice(1),
         {{"Invoice Detail", -1, false}, {"Receipts", 0, false}, {"Commissions", 0, false}, {"Attachments", 1, true},
          {"Notes", 1, true}},
         {{"?OPENRETENTION", "2,000.00"}},
         "?OK"},
        // The counter sale 1002: its one line.
        {cormisc::OVViewARInvName, "1002", invoice(2),
         {{"Invoice Detail", 1, false}, {"Receipts", 0, false}, {"Commissions", 0, false}, {"Attachments", 0, false},
          {"Notes", 0, false}},
         {{"?LOC:RECORDCOUNTDISPLAY", "1 Record"}, {"?OPENAMOUNT", "1,083.75"}},
         "?OK"},
        // The Riverside billing 1004 from its draw request, with its estimator's commission.
        {cormisc::OVViewARInvName, "1004", invoice(4),
         {{"Invoice Detail", -1, false}, {"Receipts", 0, false}, {"Commissions", 1, true}, {"Attachments", 0, false},
          {"Notes", 0, false}},
         {{"?OPENAMOUNT:2", "10,800.00"}},
         "?OK"},
        // The park district's 1103, partly paid by its check 4471 (receipt 2).
        {cormisc::OVViewARInvName, "1103", invoice(13),
         {{"Invoice Detail", 0, false}, {"Receipts", 1, true}, {"Commissions", 0, false}, {"Attachments", 0, false},
          {"Notes", 0, false}},
         {{"?LOC:RECORDCOUNTDISPLAY", "0 Records"}, {"?OPENAMOUNT", "2,150.00"}},
         "?OK"},
        // The library district: 1001 and 1004 open, the unapplied 250.00 lowering "Current", its
        // tax exemption certificate and its two notes.
        {cormisc::OVViewARCustName, "1", customer(1),
         {{"Open Invoices", 2, false}, {"Attachments", 1, true}, {"Notes", 2, true}},
         {{"?LOC:RECORDCOUNTDISPLAY", "2 Records"},
          {"?TOTALOPEN", "28,800.00"},
          {"?CURRENTOPEN", "-250.00"},
          {"?AGING1", "28,800.00"},
          {"?UNRECONCILEDRECEIPTS", "250.00"}},
         "?OK"},
        // The park district: every open invoice but the voided pairs; the figures leave out the
        // credit 1108 (its amount is below what was reconciled on it).
        {cormisc::OVViewARCustName, "3", customer(3),
         {{"Open Invoices", 6, false}, {"Attachments", 0, false}, {"Notes", 0, false}},
         {{"?LOC:RECORDCOUNTDISPLAY", "6 Records"},
          {"?TOTALOPEN", "9,360.00"},
          {"?CURRENTOPEN", "1,850.00"},
          {"?AGING1", "2,400.00"},
          {"?AGING2", "2,150.00"},
          {"?AGING3", "2,000.00"},
          {"?AGING4", "0.00"},
          {"?AGING5", "960.00"},
          {"?UNRECONCILEDRECEIPTS", "0.00"}},
         "?OK"},
        // The library district's check 88107, applied to nothing yet, with its copy attached.
        {cormisc::OVViewARRcptName, "1", receipt(1),
         {{"Reconciliation", 0, false}, {"Attachments", 1, true}, {"Notes", 0, false}},
         {{"?AMOUNTRECONCILED", "0.00"}, {"?OPENAMOUNT", "250.00"}},
         "?CANCEL"},
        // The park district's check 4471, all of it on 1103.
        {cormisc::OVViewARRcptName, "2", receipt(2),
         {{"Reconciliation", 1, false}, {"Attachments", 0, false}, {"Notes", 0, false}},
         {{"?AMOUNTRECONCILED", "1,000.00"}, {"?OPENAMOUNT", "0.00"}},
         "?CANCEL"},
    };
    for (const ViewerCase& viewer : cases) {
        SCOPED_TRACE(std::string(viewer.procedure) + " " + viewer.row);
        viewer.load(program.session());
        program.session().thread().GLOBALREQUEST = data::ChangeRecord;
        program.script.on(viewer.procedure, [&](fw::WindowBase& window) {
            auto* sheet = window.control<QTabWidget>("?SHEET1");
            std::vector<ViewerTab> tabs;
            for (int tab = 0; tab < sheet->count(); ++tab) {
                if (!sheet->isTabVisible(tab))
                    continue;
                int listed = -1;
                for (const QTableView* list : sheet->widget(tab)->findChildren<QTableView*>())
                    if (!list->isHidden()) {
                        listed = list->model()->rowCount();
                        break;
                    }
                tabs.push_back({sheet->tabText(tab).remove(QLatin1Char('&')).toStdString(), listed,
                                cormisc::tabEmphasised(*sheet, tab)});
            }
            EXPECT_EQ(tabs.size(), viewer.tabs.size());
            for (std::size_t tab = 0; tab < std::min(tabs.size(), viewer.tabs.size()); ++tab) {
                EXPECT_EQ(tabs[tab].caption, viewer.tabs[tab].caption);
                EXPECT_EQ(tabs[tab].rows, viewer.tabs[tab].rows) << viewer.tabs[tab].caption;
                EXPECT_EQ(tabs[tab].bold, viewer.tabs[tab].bold) << viewer.tabs[tab].caption;
            }
            for (const auto& [equate, text] : viewer.labels)
                EXPECT_EQ(label(window, equate), text) << equate;
            shootTabs(window, std::string(viewer.procedure) + "-demo-" + viewer.row);
            window.press(viewer.close);
        });
        registry.call(viewer.procedure, program.session(), program.environment);
        EXPECT_EQ(program.script.remaining(), 0u);
    }
}

} // namespace demo_receivables_overview_windows_test
} // namespace corlane::host
