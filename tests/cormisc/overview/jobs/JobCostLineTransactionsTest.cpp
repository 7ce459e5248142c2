// The journal lines under the job overview's cost lines: who each is about (an employee only to
// a user who may see wages, an executive only with the executive right too), its invoice, the
// journal name "A/P 1052-3", and a credit shown negated.

#include "cormisc/overview/jobs/JobOverviewLists.h"

#include "JobOverviewCompany.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/USERFILE.h"
#include "runtime/Dates.h"
#include "support/ValuePrinters.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using testing::amount;
using testing::JobOverviewCompany;

// Puts people, invoices and journal lines on file, sets the user's rights in the session, and
// compares what loadCostLineTransactions returns for this cost line. The first test runs one
// journal line through a table of cases that vary who it names, the rights and the sign. The
// second loads a long mixed list to show that names are not carried from one line to another. The
// rights are read from the session's USERFILE buffer, so they have to be set before the load.
constexpr const char* CostLine = "2701      01-100L";

// An id of 0 means the journal line names nobody of that kind. The executive field marks the
// employee, while viewWages and executiveRight belong to the user who is looking. The last three
// fields are what the row should show.
struct TransactionCase {
    const char* name;
    std::int32_t employee;
    std::uint8_t executive;
    std::uint8_t viewWages;
    std::uint8_t executiveRight;
    std::int32_t vendor;
    std::int32_t customer;
    std::int32_t apInvoice;
    std::int32_t arInvoice;
    const char* creditDebit;
    const char* description;
    const char* amountShown;
    const char* quantityShown;
};

class JobCostLineTransactions : public ::testing::TestWithParam<TransactionCase> {};

TEST_P(JobCostLineTransactions, NameWhoTheLineIsAboutAndShowCreditsNegated)
{
    const TransactionCase& c = GetParam();
    JobOverviewCompany company;
    // Employee 12 is on file in every case, so a case that names 13 tests an employee who cannot
    // be found.
    company.add<data::PREMP>([&](data::PREMP::Record& e) {
        e.EmployeeID = 12;
        e.FullName = "Dana Ortiz";
        e.Executive = c.executive;
    });
    company.add<data::APVENDOR>([](data::APVENDOR::Record& v) {
        v.VendorID = 310;
        v.VendorName = "Coastal Concrete";
    });
    company.add<data::ARCUST>([](data::ARCUST::Record& cu) {
        cu.CUSTOMERID = 77;
        cu.CustomerName = "Harbor Health District";
    });
    company.add<data::APINV>([](data::APINV::Record& i) {
        i.InvoiceID = 41;
        i.InvoiceNo = "CC-1001";
    });
    // Without a number the description falls back to "AP Invoice", where invoice 41 gives "APInv
    // #CC-1001"; the AR invoice below likewise gives "AR Billing".
    company.add<data::APINV>([](data::APINV::Record& i) { i.InvoiceID = 42; }); // no number
    company.add<data::ARINV>([](data::ARINV::Record& i) { i.InvoiceID = 8; });  // no number
    company.add<data::GLTRANS>([&](data::GLTRANS::Record& l) {
        l.RecordID = 5001;
        l.SubsidiaryCode = CostLine;
        l.JournalID = "A/P";
        l.JournalNo = amount("1052");
        l.LineNo = amount("3");
        l.Description = "Labor week 2";
        l.EmployeeID = c.employee;
        l.VendorID = c.vendor;
        l.CustomerID = c.customer;
        l.APInvoiceID = c.apInvoice;
        l.ARInvoiceID = c.arInvoice;
        l.CreditDebit = c.creditDebit;
        l.Amount = amount("250");
        // Shown with two decimals, 8.125 becomes 8.13, and -8.13 on a credit; dropping the third
        // decimal would give 8.12.
        l.SubsidiaryQuantity = amount("8.125");
        l.SubsidiaryUnit = "Hours";
        l.TransDate = makeDate(3, 14, 2027);
    });
    // Belongs to another cost line, so exactly one row must come back.
    company.add<data::GLTRANS>([](data::GLTRANS::Record& l) {
        l.RecordID = 5002;
        l.SubsidiaryCode = "2701      03-300M"; // another cost line's
        l.CreditDebit = "D";
    });
    // No user record is added: the fields are set straight in the session's buffer, where the load
    // finds them.
    data::USERFILE::Record& user = company.session().rec<data::USERFILE>();
    user.ViewWages = c.viewWages;
    user.PRExecutive = c.executiveRight;
    std::vector<JobTransactionRow> rows;
    ASSERT_EQ(loadCostLineTransactions(company.session(), CostLine, rows), 0);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].recordId, 5001);
    EXPECT_EQ(rows[0].date, makeDate(3, 14, 2027));
    EXPECT_EQ(rows[0].unit, "Hours");
    EXPECT_EQ(rows[0].journal, "A/P 1052-3");
    EXPECT_EQ(rows[0].description, c.description);
    EXPECT_EQ(rows[0].amount, amount(c.amountShown));
    EXPECT_EQ(rows[0].quantity, amount(c.quantityShown));
}

// Without the wage right the executive right does not help, as the second case shows, and an
// executive needs both. A withheld or unknown employee becomes "Employee " with the line's own
// description kept after it. For a vendor or customer the invoice and name take the description's
// place, and a line that names nobody has an empty one.
INSTANTIATE_TEST_SUITE_P(
    Cases, JobCostLineTransactions,
    ::testing::Values(
        TransactionCase{"EmployeeWithTheWageRight", 12, 0, 1, 0, 0, 0, 0, 0, "D", "(12) Dana Ortiz - Labor week 2", "250",
                        "8.13"},
        TransactionCase{"EmployeeWithoutTheWageRight", 12, 0, 0, 1, 0, 0, 0, 0, "D", "Employee Labor week 2", "250", "8.13"},
        TransactionCase{"ExecutiveWithoutTheExecutiveRight", 12, 1, 1, 0, 0, 0, 0, 0, "D", "Employee Labor week 2", "250",
                        "8.13"},
        TransactionCase{"ExecutiveWithBothRights", 12, 1, 1, 1, 0, 0, 0, 0, "D", "(12) Dana Ortiz - Labor week 2", "250",
                        "8.13"},
        TransactionCase{"EmployeeNotOnFile", 13, 0, 1, 0, 0, 0, 0, 0, "D", "Employee Labor week 2", "250", "8.13"},
        TransactionCase{"NumberedApInvoice", 0, 0, 0, 0, 310, 0, 41, 0, "D", "APInv #CC-1001 - (310) Coastal Concrete",
                        "250", "8.13"},
        TransactionCase{"ApInvoiceWithoutNumber", 0, 0, 0, 0, 310, 0, 42, 0, "C", "AP Invoice - (310) Coastal Concrete",
                        "-250", "-8.13"},
        TransactionCase{"ArBillingWithoutNumber", 0, 0, 0, 0, 0, 77, 0, 8, "C",
                        "AR Billing - (77) Harbor Health District", "-250", "-8.13"},
        TransactionCase{"NobodyNamed", 0, 0, 0, 0, 0, 0, 0, 0, "D", "", "250", "8.13"}),
    testing::CaseName());

// A cost line with more lines than one page of a walk, its lines naming the same few people
// again and again, a vendor and a customer of the same number among them, and the lines of the
// next cost line in between: every line is listed once, in order, each with its own name.
TEST(JobCostLineTransactionsList, EveryLineOfALongListNamesItsOwnEmployeeVendorOrCustomer)
{
    JobOverviewCompany company;
    company.add<data::PREMP>([](data::PREMP::Record& e) {
        e.EmployeeID = 12;
        e.FullName = "Dana Ortiz";
    });
    company.add<data::PREMP>([](data::PREMP::Record& e) {
        e.EmployeeID = 14;
        e.FullName = "Lee Park";
        // The user below may see wages but lacks the executive right, so Lee Park's lines must
        // read "Employee " while Dana Ortiz's show the name.
        e.Executive = 1;
    });
    company.add<data::APVENDOR>([](data::APVENDOR::Record& v) {
        v.VendorID = 310;
        v.VendorName = "Coastal Concrete";
    });
    company.add<data::APVENDOR>([](data::APVENDOR::Record& v) {
        v.VendorID = 311;
        v.VendorName = "Delta Rebar";
    });
    company.add<data::ARCUST>([](data::ARCUST::Record& cu) {
        // Shares number 310 with a vendor, so a name remembered by number alone would put the
        // vendor on the customer's lines or the other way round.
        cu.CUSTOMERID = 310;
        cu.CustomerName = "Harbor Health District";
    });
    // 150 lines run through the six remainders of k 25 times, so each name is needed again long
    // after its first use.
    constexpr int Lines = 150;
    for (int k = 1; k <= Lines; ++k) {
        company.add<data::GLTRANS>([&](data::GLTRANS::Record& l) {
            // This cost line takes the even record ids and the other one the odd ids, so the two
            // alternate in record order: 2, 3, 4, 5 and so on up to 301.
            l.RecordID = 2 * k;
            l.SubsidiaryCode = CostLine;
            l.JournalID = "P/R";
            l.JournalNo = amount(std::to_string(k).c_str());
            l.LineNo = amount("1");
            l.Description = "Line " + std::to_string(k);
            // The remainder of k by 6 picks who is named: 0 is employee 12, 1 the executive 14, 5
            // employee 13 who is not on file, 2 and 3 the two vendors, 4 the customer. Exactly one
            // of the three ids is set on any line.
            l.EmployeeID = k % 6 == 0 ? 12 : k % 6 == 1 ? 14 : k % 6 == 5 ? 13 : 0;
            l.VendorID = k % 6 == 2 ? 310 : k % 6 == 3 ? 311 : 0;
            l.CustomerID = k % 6 == 4 ? 310 : 0;
            l.CreditDebit = k % 2 == 0 ? "D" : "C";
            l.Amount = amount(std::to_string(k).c_str());
        });
        company.add<data::GLTRANS>([&](data::GLTRANS::Record& l) {
            l.RecordID = 2 * k + 1;
            // The key differs from CostLine in its last letter alone, so matching on less than the
            // whole key would let these lines in.
            l.SubsidiaryCode = "2701      01-100M"; // the next cost line's
            l.CreditDebit = "D";
            l.Amount = amount("1");
        });
    }
    data::USERFILE::Record& user = company.session().rec<data::USERFILE>();
    user.ViewWages = 1;
    user.PRExecutive = 0;
    std::vector<JobTransactionRow> rows;
    ASSERT_EQ(loadCostLineTransactions(company.session(), CostLine, rows), 0);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(Lines));
    // Indexed by the same remainder of k as above, so the order here has to follow the choices
    // made when the lines were added.
    const std::array<std::string, 6> whoOf = {"(12) Dana Ortiz - ", "Employee ", "(310) Coastal Concrete",
                                              "(311) Delta Rebar", "(310) Harbor Health District", "Employee "};
    for (int k = 1; k <= Lines; ++k) {
        const JobTransactionRow& row = rows[static_cast<std::size_t>(k - 1)];
        SCOPED_TRACE(k);
        EXPECT_EQ(row.recordId, 2 * k);
        EXPECT_EQ(row.journal, "P/R " + std::to_string(k) + "-1");
        const std::string& who = whoOf[static_cast<std::size_t>(k % 6)];
        const bool employee = k % 6 == 0 || k % 6 == 1 || k % 6 == 5;
        // Employee lines end with their own description; vendor and customer lines show the name
        // by itself, since no invoice is set on them.
        EXPECT_EQ(row.description, employee ? who + "Line " + std::to_string(k) : who);
        EXPECT_EQ(row.amount, amount(((k % 2 == 0 ? "" : "-") + std::to_string(k)).c_str()));
    }
}

} // namespace
} // namespace corlane::cormisc
