// What the transaction viewer shows of a line: names found, missing and absent, the void texts,
// the side, the check tips of a checking line, the job and equipment descriptions, the links and
// what the payroll rights mask.

#include "cordata/FieldValue.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/EQCODE.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOH.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PREMP.h"
#include "cormisc/overview/accounting/TransactionViewer.h"
#include "tests/cormisc/overview/accounting/DrillDownCompany.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace corlane::cormisc::drilldowntest {

// Checks what the transaction viewer makes of a ledger line, through two calls:
// transactionVoidMessage, fed from a table of cases, and readTransactionView, which works on the
// session's current GLTRANS record. For the second, the fixture takes a line from the company
// helper, lets the test change it, places it in that record and returns the view. Rows that the
// view looks up, such as vendors, jobs, images and employees, must be stored before the view is
// read. GoogleTest builds the fixture anew for each test, so rows stored by one test do not reach
// another.
struct VoidCase {
    // Compared with the line's own id, which the test fixes at 100: 0 means no void, 40 an earlier
    // line that this one voids, 140 a later line that voided this one.
    std::int32_t reference;
    const char* reason;
    const char* message;
};

class TransactionVoidTest : public ::testing::TestWithParam<VoidCase> {};

TEST_P(TransactionVoidTest, TellsWhetherTheLineVoidsOrWasVoided)
{
    EXPECT_EQ(transactionVoidMessage(100, GetParam().reference, GetParam().reason), GetParam().message);
}

// A reason replaces the text of a voiding line but follows "Voided" after a dash on a voided one.
// Without a reference even a given reason shows nothing.
INSTANTIATE_TEST_SUITE_P(References, TransactionVoidTest,
                         ::testing::Values(VoidCase{0, "Wrong vendor", ""},
                                           VoidCase{40, "", "Voids a Prior Transaction"},
                                           VoidCase{40, "Wrong vendor", "Wrong vendor"},
                                           VoidCase{140, "", "Voided"},
                                           VoidCase{140, "Wrong vendor", "Voided - Wrong vendor"}));

class TransactionViewerTest : public ::testing::Test {
protected:
    // The change runs after the defaults are set, so a test can override any of them, the journal
    // included. A second call replaces the whole record, so nothing of the earlier line remains in
    // it.
    TransactionView view(const std::function<void(data::GLTRANS::Record&)>& change)
    {
        data::GLTRANS::Record line = rows.line({.id = 100, .journalId = "A/P", .journalNo = 12});
        change(line);
        company.session().rec<data::GLTRANS>() = line;
        return readTransactionView(company.session());
    }

    data::testing::TestCompany company;
    // Declared after company because it is built from it, and members are initialized in the order
    // of their declaration.
    DrillDownCompany rows{company};
};

TEST_F(TransactionViewerTest, NamesAFoundVendorAMissingOneInParenthesesAndNoneForZero)
{
    data::APVENDOR::Record vendor{};
    vendor.VendorID = 71;
    vendor.VendorName = "Ace Lumber";
    // Only vendor 71 is stored, so 72 takes the path of a failed lookup, while 0 counts as no
    // vendor and must not be reported as missing.
    insertRow<data::APVENDOR>(company.session(), vendor);
    EXPECT_EQ(view([](data::GLTRANS::Record& l) { l.VendorID = 71; }).vendorName, "(71) Ace Lumber");
    EXPECT_EQ(view([](data::GLTRANS::Record& l) { l.VendorID = 72; }).vendorName, "(72) Not Found");
    EXPECT_EQ(view([](data::GLTRANS::Record& l) { l.VendorID = 0; }).vendorName, "");
}

TEST_F(TransactionViewerTest, ShowsTheSideTheLinksAndABlankSubsidiaryAsNone)
{
    const TransactionView credit = view([](data::GLTRANS::Record& l) {
        l.CreditDebit = "C";
        l.APInvoiceID = 5;
        l.JournalID = "C/R";
    });
    EXPECT_EQ(credit.side, " Credit");
    EXPECT_TRUE(credit.apInvoiceLink);
    EXPECT_FALSE(credit.arInvoiceLink);
    EXPECT_TRUE(credit.receiptsLink);
    EXPECT_EQ(credit.subsidiaryId, "N");
    EXPECT_EQ(view([](data::GLTRANS::Record&) {}).side, " Debit");
}

TEST_F(TransactionViewerTest, ACheckingLineTellsWhichVoucherItsAttachmentHolds)
{
    rows.addAccount("1010", "Payroll Checking", "A", 1);
    data::IMAGES::Record image{};
    image.RecordID = 5;
    // Type and NumericID tie the image to the line: "GLTrans" and 100, the id that view gives its
    // lines.
    image.Type = "GLTrans";
    image.NumericID = 100;
    image.Filename = "check.pdf";
    insertRow<data::IMAGES>(company.session(), image);
    struct Case {
        const char* account;
        const char* description;
        const char* check;
        bool checking;
        const char* tip;
    };
    // The first two cases share EFT1002, so the Direct Deposit description must win over the check
    // number. A number without the EFT prefix gets the check text, and an account that is not
    // checking gets no tip.
    for (const Case& c : std::vector<Case>{{"1010", "Direct Deposit", "EFT1002", true,
                                            "View PDF Image of Direct Deposit Voucher"},
                                           {"1010", "Payment", "EFT1002", true, "View PDF Image of EFT Voucher"},
                                           {"1010", "Payment", "1002", true, "View PDF Image of Check/Voucher"},
                                           {"6100", "Payment", "1002", false, ""}}) {
        const TransactionView shown = view([&](data::GLTRANS::Record& l) {
            l.AccountNumber = c.account;
            l.Description = c.description;
            l.CheckNo = c.check;
        });
        EXPECT_EQ(shown.checking, c.checking) << c.account;
        EXPECT_EQ(shown.checkAttachment != 0, c.checking) << c.account;
        EXPECT_EQ(shown.checkTip, c.tip);
    }
}

TEST_F(TransactionViewerTest, DescribesTheJobOrEquipmentTheLineWasChargedTo)
{
    data::JCHEADER::Record job{};
    job.JobID = "2603";
    job.JobName = "Riverside Clinic";
    insertRow<data::JCHEADER>(company.session(), job);
    data::EQHEADER::Record unit{};
    unit.EQUIPMENTID = "DOZER-1";
    unit.DESCRIPTION = "Caterpillar D6";
    insertRow<data::EQHEADER>(company.session(), unit);
    // The name of cost type L comes from the company's globals. Type Q, further down, has no name
    // and gives a blank, not a not-found text.
    company.globals.UDCOSTTYPEL = "Labor";

    const TransactionView billing = view([](data::GLTRANS::Record& l) {
        l.SubsidiaryID = "J";
        l.JobID = "2603";
        l.CostCode = "0000000000";
        l.CostType = "L";
    });
    EXPECT_EQ(billing.subsidiary1, "Riverside Clinic");
    EXPECT_EQ(billing.subsidiary2, "Job Billing");
    EXPECT_EQ(billing.costTypeName, "Labor");
    EXPECT_EQ(view([](data::GLTRANS::Record& l) {
                  l.SubsidiaryID = "J";
                  l.CostType = "Q";
              }).costTypeName,
              "");

    struct Case {
        const char* category;
        const char* description;
    };
    // The test adds no equipment codes, so .I and .R must get their texts without one, while FUEL
    // ends in the not-found text.
    for (const Case& c : std::vector<Case>{
             {".I", "Internal Income"}, {".R", "Rental Income"}, {"FUEL", "Code Not In Dictionary"}}) {
        const TransactionView shown = view([&](data::GLTRANS::Record& l) {
            l.SubsidiaryID = "E";
            l.EquipmentID = "DOZER-1";
            l.CostCategory = c.category;
        });
        EXPECT_EQ(shown.subsidiary1, "Caterpillar D6");
        EXPECT_EQ(shown.subsidiary2, c.description);
    }
}

// A job line that names a change order shows it, with the description of the change order its
// change-order line belongs to; what is not found leaves the description blank.
TEST_F(TransactionViewerTest, DescribesTheChangeOrderOfAJobLine)
{
    data::JCCOH::Record header{};
    header.COID = 7;
    header.JOBID = "2603";
    header.CHANGEORDERID = "CO-3";
    header.DESCRIPTION = "Added storm drain";
    insertRow<data::JCCOH>(company.session(), header);
    for (const auto& [lineId, changeOrder] : {std::pair{5, std::int64_t{7}}, std::pair{6, std::int64_t{8}}}) {
        data::JCCOD::Record line{};
        line.CODID = lineId;
        // The line's column holds the change order's id in its own type.
        data::writeField(data::JCCOD::def().fields[data::JCCOD::F::COID], &line, 0, data::FieldValue(changeOrder));
        insertRow<data::JCCOD>(company.session(), line);
    }
    struct Case {
        const char* changeOrder;
        std::int32_t lineId;
        bool shown;
        const char* description;
    };
    // The change order's text alone decides whether it is shown; the line id alone leads to the
    // description. CO-3 with line id 0 therefore stays undescribed although a header named CO-3
    // exists.
    for (const Case& c : std::vector<Case>{{"", 0, false, ""},
                                           {"CO-3", 0, true, ""},
                                           {"CO-3", 5, true, "Added storm drain"},
                                           {"CO-4", 6, true, ""},  // its header is gone
                                           {"CO-5", 9, true, ""}}) { // the line is gone
        SCOPED_TRACE(c.lineId);
        const TransactionView shown = view([&](data::GLTRANS::Record& l) {
            l.SubsidiaryID = "J";
            l.JobID = "2603";
            l.ChangeOrder = c.changeOrder;
            l.CODID = c.lineId;
        });
        EXPECT_EQ(shown.changeOrderShown, c.shown);
        EXPECT_EQ(shown.changeOrderDescription, c.description);
    }
}

TEST_F(TransactionViewerTest, MasksAnExecutivesLineForAUserWithoutTheExecutiveRight)
{
    data::PREMP::Record person{};
    person.EmployeeID = 4;
    person.FullName = "Gail Ostrander";
    person.Executive = 1;
    insertRow<data::PREMP>(company.session(), person);
    // Both views use this same line, so the differences between them come only from the user's
    // right.
    const auto payroll = [](data::GLTRANS::Record& l) {
        l.EmployeeID = 4;
        l.PRTransIID = 9;
    };
    const TransactionView masked = view(payroll);
    EXPECT_TRUE(masked.masked);
    EXPECT_EQ(masked.employeeName, "");
    EXPECT_FALSE(masked.timesheetLink);

    data::Table<data::USERFILE>& users = company.session().access<data::USERFILE>();
    users.clear();
    users.rec().UserID = "DEM";
    // The row has to be loaded before the right is set, as the update writes back the fetched
    // record. A failed fetch ends the test here.
    ASSERT_EQ(users.tryFetch(data::USERFILE::KeyUserID), 0);
    users.rec().PRExecutive = 1;
    ASSERT_EQ(users.tryUpdate(), 0);
    const TransactionView shown = view(payroll);
    EXPECT_FALSE(shown.masked);
    EXPECT_EQ(shown.employeeName, "(4) Gail Ostrander");
    EXPECT_TRUE(shown.timesheetLink);
}

} // namespace corlane::cormisc::drilldowntest
