// The cost code overview on the offscreen platform: one material line with a subcontractor and
// three journal lines; the figures, the totals, the source documents behind the lines (and the
// message for a line with none), the notes' owner, the subcontractor's text, the detail listing
// through a temporary limits row that is gone afterwards, and the rights.

#include "cormisc/overview/jobs/windows/JobOverviewWindows.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/USERFILE.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Dates.h"

#include <QAbstractItemModel>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

// Opens the cost code window on a company filled with a handful of linked rows, then checks what
// it shows and what it calls. The fixture inserts the rows, keeps the cost line in memory as a
// record, and registers small procedures that note what the window hands them instead of opening
// further windows. A test queues the expected messages and a script of checks and presses, then
// calls run(), which puts the line in the session's buffer and opens the window. The recorded
// calls are compared once it has closed.
Decimal costCodeMoney(const char* text)
{
    return *Decimal::parse(text);
}

class CostCodeOverviewWindowTest : public ::testing::Test {
protected:
    CostCodeOverviewWindowTest()
    {
        // The same ID is the key of the USERFILE row added below, whose right flags the second
        // test switches off.
        program.globals().USERID = "DEM";
        program.globals().GLO_RECORDCOUNTS = 1;
        // Runs before the first insert, so the company tables are open by then; tables of another
        // store are left alone here.
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company)
                program.session().manager(*table).open();
        add<data::USERFILE>([](data::USERFILE::Record& u) {
            u.UserID = "DEM";
            u.FullName = "Demo User";
            u.JCAccess = 1;
            u.JCPrintDetail = 1;
            u.GLAccess = 1;
            u.GLSummaryRightA = 1;
        });
        add<data::JCHEADER>([](data::JCHEADER::Record& j) {
            j.RecordID = 1;
            j.JobID = "2701";
            j.JobName = "Harbor View Clinic";
        });
        add<data::APVENDOR>([](data::APVENDOR::Record& v) {
            v.VendorID = 310;
            v.VendorName = "Coastal Concrete";
            v.Address = "12 Pier Rd";
            v.City = "Astoria";
            v.State = "OR";
            v.Zip = "97103";
        });
        add<data::APINV>([](data::APINV::Record& i) {
            i.InvoiceID = 41;
            i.VendorID = 310;
            i.InvoiceNo = "CC-1001";
        });
        // The record is kept in line as well as stored, and run() gives the window that copy.
        // RecordID is the job ID padded to ten characters and then EntryMask: "2701", six blanks,
        // "03-300M". transaction() writes the same string as SubsidiaryCode, which ties the
        // journal lines to this row, so the two must change together.
        line = add<data::JCCOST>([](data::JCCOST::Record& c) {
            c.PrimaryRecordID = 1;
            c.RecordID = "2701      03-300M";
            c.JobID = "2701";
            c.CostCode = "03-300";
            c.EntryMask = "03-300M";
            c.CostType = "M";
            c.Description = "Foundation concrete";
            c.UnitName = "CY";
            c.OriginalUnitBudget = costCodeMoney("400");
            c.CurrentUnitBudget = costCodeMoney("400");
            c.OriginalBudget = costCodeMoney("12000");
            c.CurrentBudget = costCodeMoney("12000");
            // These agree with the two journal lines below: 5,000 - 500 = 4,500, and 160 - 10 =
            // 150 units. Of 400 budgeted units, 150 are 37.5 percent. Nothing here recalculates
            // them when a transaction is changed.
            c.CostToDate = costCodeMoney("4500");
            c.UnitsToDate = costCodeMoney("150");
            c.PercentComplete = costCodeMoney("37.5");
            c.VendorNo = 310;
        });
        transaction(7001, "D", "5000", "160", 41, "Concrete pour");
        // Invoice 0 belongs to no APINV row, which makes this the line without a source document.
        transaction(7002, "C", "500", "10", 0, "Returned load");
        registry.add("OVViewAPInv", "", [this](data::Session& session, fw::WindowEnvironment&) {
            opened.push_back("AP " + std::to_string(session.rec<data::APINV>().InvoiceID));
        });
        registry.add("BrowseNote", "", [this](data::Session& session, fw::WindowEnvironment&) {
            // The two globals are joined with a bar, so one comparison covers both the kind of
            // note and the key with its title.
            notes.push_back(session.globals().JOBFIELD.str() + "|" + session.globals().REPORTFILTER.str());
        });
        // REPORTFILTER carries the LimitID as decimal text. The row is copied while it exists,
        // because the test expects it to be deleted by the time run() returns. A failed fetch
        // leaves just this lambda; printed then stays empty and the size check in the test fails.
        registry.add("PRINTJCDETAILBUILD", "", [this](data::Session& session, fw::WindowEnvironment&) {
            data::Table<data::JCLIMITS>& limits = session.access<data::JCLIMITS>();
            limits.clear();
            limits.rec().LimitID = static_cast<std::uint32_t>(std::stoul(session.globals().REPORTFILTER.str()));
            ASSERT_EQ(limits.fetch(data::JCLIMITS::KeyLimitID), 0);
            printed.push_back(limits.rec());
        });
    }

    // The caller has to name T, since it cannot be deduced from the nested record type. Fields the
    // filler does not set keep what clear() left in them. The insert is checked with EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    template <class T>
    typename T::Record add(const std::function<void(typename T::Record&)>& fill)
    {
        data::Table<T>& table = program.session().access<T>();
        table.clear();
        fill(table.rec());
        EXPECT_EQ(table.insert(), 0) << program.session().errorText();
        return table.rec();
    }

    // Amount and quantity are passed as positive numbers; CreditDebit alone marks a credit, and
    // the test expects the window to show such a line negated.
    void transaction(std::int32_t id, const char* side, const char* amount, const char* quantity, std::int32_t invoice,
                     const char* description)
    {
        add<data::GLTRANS>([&](data::GLTRANS::Record& l) {
            l.RecordID = id;
            l.SubsidiaryCode = "2701      03-300M";
            l.CreditDebit = side;
            l.Amount = costCodeMoney(amount);
            l.SubsidiaryQuantity = costCodeMoney(quantity);
            l.APInvoiceID = invoice;
            l.Description = description;
            l.FiscalPeriodLabel = "MAR27";
            l.TransDate = makeDate(3, 14, 2027);
        });
    }

    static std::string text(fw::WindowBase& window, const char* equate)
    {
        return window.control<QLabel>(equate)->text().trimmed().toStdString();
    }
    static std::string cell(fw::WindowBase& window, int row, int column)
    {
        auto* view = window.control<QTableView>("?LIST");
        return view->model()->data(view->model()->index(row, column)).toString().trimmed().toStdString();
    }

    // Call this after the messages and the script are queued. The remaining counts must be zero
    // afterwards, so a message that never came or a window that never opened fails the test.
    void run(std::int32_t request = data::ChangeRecord)
    {
        program.session().rec<data::JCCOST>() = line;
        program.session().thread().GLOBALREQUEST = request;
        OVViewJCCost(program.session(), program.environment, registry);
        EXPECT_EQ(program.script.remaining(), 0u);
        EXPECT_EQ(program.messages().remaining(), 0u);
    }

    // Declared first and therefore destroyed last, after the registry and the records that follow
    // it.
    testing::WindowTestProgram program{data::allTables()};
    fw::ProcedureRegistry registry;
    data::JCCOST::Record line;
    std::vector<std::string> opened, notes;
    std::vector<data::JCLIMITS::Record> printed;
};

TEST_F(CostCodeOverviewWindowTest, TheLinesFiguresTransactionsAndDrillDowns)
{
    // Queued in the order of the presses below: the second row's source document, the
    // subcontractor's text, the detail print.
    program.messages().expect("No source document could be located for this transaction.", 1);
    program.messages().expect("Coastal Concrete|12 Pier Rd|Astoria, OR  97103|", 1);
    program.messages().expect("Please indicate whether you wish to print a Job Cost Detail", "&Print Now");
    program.script.on(OVViewJCCostName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(),
                  "Cost Code Overview  (Job 2701, Cost Code 03-300M - Foundation concrete)");
        EXPECT_EQ(text(window, "?PROJECTEDCOST"), "12,000.00");
        EXPECT_EQ(text(window, "?UTDPROMPT"), "CY to Date");
        // Cost to date per unit is 4,500 / 150 = 30 and budget per unit is 12,000 / 400 = 30,
        // hence the difference of 0.00 two lines down.
        EXPECT_EQ(text(window, "?UCTD"), "30.00");
        EXPECT_EQ(text(window, "?BCPU"), "30.00");
        EXPECT_EQ(text(window, "?UDIFF"), "0.00");
        EXPECT_EQ(text(window, "?APV:VENDORNAME"), "Coastal Concrete");
        EXPECT_TRUE(window.control("?NOSUBCONTRACTOR")->isHidden());
        EXPECT_EQ(text(window, "?LOC:RECORDCOUNTDISPLAY"), "2 Records");
        // The credit is subtracted: 160 - 10 units and 5,000 - 500 in money. Adding both lines
        // would give 170.00 and 5,500.00.
        EXPECT_EQ(text(window, "?TOTALUNITS"), "150.00");
        EXPECT_EQ(text(window, "?TOTALAMOUNT"), "4,500.00");
        EXPECT_EQ(cell(window, 0, 3), "(310) Coastal Concrete   Inv# CC-1001");
        EXPECT_EQ(cell(window, 1, 4), "-10.00");
        EXPECT_EQ(cell(window, 1, 6), "-500.00");
        EXPECT_TRUE(window.control("?GLSUMMARY")->isEnabled());
        testing::keepScreenshot(window.window(), "OVViewJCCost");
        // The source document button works on the highlighted row, so a row is selected before
        // each press.
        auto* list = window.control<QTableView>("?LIST");
        list->selectRow(0);
        window.press("?VIEWSOURCEDOCUMENT");
        list->selectRow(1);
        window.press("?VIEWSOURCEDOCUMENT"); // no document behind the returned load
        window.press("?NOTES");
        window.press("?SUBINFOBUTTON");
        window.press("?PRINTDETAIL");
        window.press("?CANCEL");
    });
    run();
    EXPECT_EQ(opened, (std::vector<std::string>{"AP 41"}));
    // In the note's key the job ID stands without its padding, "270103-300M", unlike the RecordID
    // of the cost line.
    EXPECT_EQ(notes, (std::vector<std::string>{"JCCost|270103-300M    Notes for Cost Code 03-300M on Job 2701"}));
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].Report.str(), "Job Detail Listing");
    EXPECT_EQ(printed[0].CostCodeFrom.str(), "03-300");
    // Follows the line's CostType "M".
    EXPECT_EQ(printed[0].TYPEM, 1);
    EXPECT_EQ(program.session().access<data::JCLIMITS>().records(), 0); // the temporary row is gone
}

TEST_F(CostCodeOverviewWindowTest, WithoutASubcontractorOrRightsAndAsAViewOnly)
{
    // Changes the copy in memory and not the stored row, which still names vendor 310; the window
    // is given the copy by run().
    line.VendorNo = 0;
    data::Table<data::USERFILE>& users = program.session().access<data::USERFILE>();
    // The row is fetched before it is changed, so the update keeps the rights that are not touched
    // here.
    users.clear();
    users.rec().UserID = "DEM";
    ASSERT_EQ(users.fetch(data::USERFILE::KeyUserID), 0);
    users.rec().GLSummaryRightA = 0;
    users.rec().JCPrintDetail = 0;
    ASSERT_EQ(users.update(), 0);
    program.script.on(OVViewJCCostName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "View Record");
        EXPECT_FALSE(window.control("?NOSUBCONTRACTOR")->isHidden());
        EXPECT_TRUE(window.control("?SUBINFOBUTTON")->isHidden());
        EXPECT_FALSE(window.control("?GLSUMMARY")->isEnabled());
        EXPECT_FALSE(window.control("?PRINTDETAIL")->isEnabled());
        testing::keepScreenshot(window.window(), "OVViewJCCost-NoSubcontractor");
        window.press("?CANCEL");
    });
    run(data::ViewRecord);
}

} // namespace
} // namespace corlane::cormisc
