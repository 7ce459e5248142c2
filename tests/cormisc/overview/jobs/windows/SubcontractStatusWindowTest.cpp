// The subcontract status window on the offscreen platform: the framing subcontract of 2701 with
// its subcontractor, one change-order line and two invoices; the totals, the invoice viewer, the
// subcontract's detail window and the review; in view mode the invoice opens nothing.

#include "cormisc/overview/jobs/windows/JobOverviewWindows.h"
#include "cormisc/windows/WindowTestProgram.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOH.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/Dates.h"

#include <QAbstractItemModel>
#include <QDialog>
#include <QLabel>
#include <QTableView>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

// The text must be an amount that Decimal::parse accepts, because its result is dereferenced at
// once.
Decimal subcontractMoney(const char* text)
{
    return *Decimal::parse(text);
}

// Fixture that stores the job, vendor, change order and invoices as rows, but keeps the
// subcontract's cost line in memory. A test may alter that line, then run() hands it to the
// window. The windows opened from there are replaced by procedures that only write to `opened`
// what they were given.
class SubcontractStatusWindowTest : public ::testing::Test {
protected:
    // Tables are opened before the rows are added. Job 2701 and cost code 06-100S recur in the
    // change-order line, the invoices and the cost line, and that is what ties them together.
    SubcontractStatusWindowTest()
    {
        program.globals().GLO_RECORDCOUNTS = 1;
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company)
                program.session().manager(*table).open();
        add<data::JCHEADER>([](data::JCHEADER::Record& j) {
            j.RecordID = 1;
            j.JobID = "2701";
            j.JobName = "Maple Street Medical Office Building";
        });
        add<data::APVENDOR>([](data::APVENDOR::Record& v) {
            v.VendorID = 60;
            v.VendorName = "Summit Framing";
            v.Address = "88 Mill Rd";
            v.City = "Salem";
            v.State = "OR";
            v.Zip = "97301";
            // Only this expiry date is filled in; the liability date stays empty so that the test
            // also sees how a missing date is shown.
            v.WCompExpire = makeDate(6, 30, 2027);
        });
        add<data::JCCOH>([](data::JCCOH::Record& h) {
            h.COID = 3;
            h.JOBID = "2701";
            h.DESCRIPTION = "Extra framing crew";
        });
        add<data::JCCOD>([](data::JCCOD::Record& d) {
            d.CODID = 1;
            // The same COID as the header above, which links the line to its change order.
            d.COID = 3;
            d.CHANGEORDERID = "CO-003";
            d.JOBID = "2701";
            d.CostCode = "06-100S";
            d.BUDGETREVISIONAMT = subcontractMoney("2500");
        });
        // Invoice 501 is partly paid, with a back charge and some retention already billed and
        // paid; 502 is untouched apart from its retention. The two differ in every amount, so a
        // total that left one out would not come out right.
        for (std::uint32_t id : {501u, 502u})
            add<data::APINV>([id](data::APINV::Record& i) {
                i.InvoiceID = id;
                i.InvoiceNo = "SF-" + std::to_string(id);
                i.JobID = "2701";
                i.CostCode = "06-100S";
                i.ApprovedAmount = subcontractMoney(id == 501 ? "1000" : "3000");
                i.BackCharged = subcontractMoney(id == 501 ? "50" : "0");
                i.Retention = subcontractMoney(id == 501 ? "100" : "300");
                i.RetentionBillingsApplied = subcontractMoney(id == 501 ? "40" : "0");
                i.Payments = subcontractMoney(id == 501 ? "900" : "0");
                i.RetentionPayments = subcontractMoney(id == 501 ? "40" : "0");
                i.INVOICEDATE = makeDate(2, 10, 2027);
            });
        line.PrimaryRecordID = 5;
        // Job number and cost code are each padded to ten characters, followed by the cost type.
        line.RecordID = "2701      06-100    S";
        line.JobID = "2701";
        line.EntryMask = "06-100S";
        line.CostType = "S";
        line.Description = "Framing - subcontract";
        line.VendorNo = 60;
        // The original 140,000 plus the change order's 2,500 gives the current 142,500.
        line.OriginalBudget = subcontractMoney("140000");
        line.OriginalContract = subcontractMoney("142500");
        line.CurrentBudget = subcontractMoney("142500");
        // Reads the invoice from the session's record buffer when it is called, so the entry shows
        // which invoice the window had loaded at that moment.
        registry.add("OVViewAPInv", "", [this](data::Session& session, fw::WindowEnvironment&) {
            opened.push_back("AP " + std::to_string(session.rec<data::APINV>().InvoiceID));
        });
        // This one receives its job and code through globals, not through a record buffer.
        registry.add("ViewSubcontract", "", [this](data::Session& session, fw::WindowEnvironment&) {
            opened.push_back("Subcontract " + session.globals().JOBFIELD.str() + " " +
                             session.globals().CODETYPEGROUPFIELD.str());
        });
        registry.add("UPDATEAPSUBREV", "", [this](data::Session& session, fw::WindowEnvironment&) {
            opened.push_back("Review " + session.rec<data::JCCOST>().EntryMask.str());
        });
    }

    // Inserts one row of table T, with `fill` setting its fields in a cleared buffer. T cannot be
    // deduced from the lambda, so callers must name it. A failed insert is reported with the
    // session's error text and the set-up continues.
    template <class T>
    void add(const std::function<void(typename T::Record&)>& fill)
    {
        data::Table<T>& table = program.session().access<T>();
        table.clear();
        fill(table.rec());
        EXPECT_EQ(table.insert(), 0) << program.session().errorText();
    }

    // Returns the label's text untrimmed, so expected values must match it to the last space.
    static std::string text(fw::WindowBase& window, const char* equate)
    {
        return window.control<QLabel>(equate)->text().toStdString();
    }

    // Puts the cost line and the request where the window looks for them, then runs it. The line
    // is copied here and not in the constructor, so a test's change to it still counts. The
    // window's script must be registered before this call.
    void run(std::int32_t request)
    {
        program.session().rec<data::JCCOST>() = line;
        program.session().thread().GLOBALREQUEST = request;
        OVSubStatus(program.session(), program.environment, registry);
        EXPECT_EQ(program.script.remaining(), 0u);
        EXPECT_EQ(program.messages().remaining(), 0u);
    }

    testing::WindowTestProgram program{data::allTables()};
    fw::ProcedureRegistry registry;
    data::JCCOST::Record line;
    std::vector<std::string> opened;
};

TEST_F(SubcontractStatusWindowTest, TheSubcontractorContractChangeOrdersAndInvoicesWithTheirTotals)
{
    program.script.on(OVSubStatusName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Viewing a Subcontract");
        EXPECT_EQ(text(window, "?APVA:VENDORNAME"), "Summit Framing");
        EXPECT_EQ(text(window, "?VCITYSTATEZIP"), "Salem, OR  97301");
        // Dates show without leading zeros and with a two-digit year.
        EXPECT_EQ(text(window, "?APVA:WCOMPEXPIRE"), "6/30/27");
        EXPECT_EQ(text(window, "?APVA:LIABEXPIRE"), "");
        // The 36-character job name is cut to 35, losing its final g.
        EXPECT_EQ(text(window, "?JOBDESCRIPTION"), "Maple Street Medical Office Buildin");
        EXPECT_EQ(text(window, "?JCC:CURRENTBUDGET"), "142,500.00");
        EXPECT_EQ(text(window, "?LOC:RECORDCOUNTDISPLAY"), "1 Record");
        EXPECT_EQ(text(window, "?LOC:RECORDCOUNTDISPLAY2"), "2 Records");
        // The totals fit these sums over both invoices: gross is approved plus back-charged, 1,000
        // + 50 + 3,000 = 4,050; remaining retention is (100 - 40) + 300 = 360; net is approved
        // less retention, 900 + 2,700 = 3,600; paid is 900 + 40 = 940, counting the retention
        // payment.
        EXPECT_EQ(text(window, "?TOTALGROSS"), "4,050.00");
        EXPECT_EQ(text(window, "?TOTALREMAININGRET"), "360.00");
        EXPECT_EQ(text(window, "?TOTALNETAMOUNT"), "3,600.00");
        EXPECT_EQ(text(window, "?TOTALAMOUNTPAID"), "940.00");
        EXPECT_TRUE(window.control("?OK")->isHidden());
        testing::keepScreenshot(window.window(), "OVSubStatus");
        // Rows count from 0, so this picks the second invoice, 502.
        window.control<QTableView>("?LIST:2")->selectRow(1);
        window.press("?CHANGE");
        window.press("?VIEWCONTRACTINFO");
        window.press("?BUTTON6");
        window.press("?CANCEL");
    });
    run(data::ChangeRecord);
    EXPECT_EQ(opened, (std::vector<std::string>{"AP 502", "Subcontract 2701 06-100S", "Review 06-100S"}));
    // The OK button is hidden and the window is left by its cancel button, so the response is a
    // cancel even for a change request.
    EXPECT_EQ(program.session().thread().GLOBALRESPONSE, data::RequestCancelled);
}

TEST_F(SubcontractStatusWindowTest, InViewModeTheInvoiceOpensNothingButTheContractAndReviewDo)
{
    // With vendor 0 there is no subcontractor to look up. The name must be blank, and the city
    // line must be wholly empty, without the comma that normally joins city and state.
    line.VendorNo = 0;
    program.script.on(OVSubStatusName, [&](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "View Record");
        EXPECT_EQ(text(window, "?APVA:VENDORNAME"), "");
        EXPECT_EQ(text(window, "?VCITYSTATEZIP"), "");
        window.control<QTableView>("?LIST:2")->selectRow(0);
        window.press("?CHANGE");
        window.press("?VIEWCONTRACTINFO");
        window.press("?CANCEL");
    });
    run(data::ViewRecord);
    // The invoice button was pressed with a row selected, yet no "AP 501" comes before the
    // subcontract's entry.
    EXPECT_EQ(opened, (std::vector<std::string>{"Subcontract 2701 06-100S"}));
}

} // namespace
} // namespace corlane::cormisc
