// A payroll posting sends the deductions it withheld to payables: after the run, each payee's
// AP batch holds one invoice of the run's journal whose lines are the deductions' totals of the
// run, employee amounts and match apart.

#include "PayrollPostingCompany.h"

#include "cordata/tables/APDETB.h"
#include "cordata/tables/APINVB.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

TEST(PayrollPostingLiabilities, TheDeductionsOfTheRunBecomeInvoicesOfTheirPayeesInTheirAPBatch)
{
    PayrollPostingCompany company;
    company.tag(PayrollBatch);
    company.setLastJournalNo(40);
    // The ledger summary lines are not posted yet, so the run finishes with errors.
    company.setFinishRight(MayFinishWithErrors);
    company.port().expect(PayrollCompletedWithErrors, "Finish").expect("Did you backup prior to this posting?", "Yes");

    company.post();

    ASSERT_EQ(company.globals().POSTTYPE, PostType::Committed);
    EXPECT_EQ(company.port().remaining(), 0u);
    EXPECT_TRUE(company.logged("PRcreateAP").empty()) << ::testing::PrintToString(company.runLog());

    // What the checks withheld, per deduction, and the run's match of each deduction.
    std::map<std::uint16_t, Decimal> withheld;
    for (const data::PRTDED::Record& row : company.allRows<data::PRTDED>())
        withheld[row.DedNumber] += Decimal(row.Amount);
    std::map<std::uint16_t, Decimal> matched;
    for (const data::PRDED::Record& row : company.allRows<data::PRDED>()) {
        EXPECT_EQ(Decimal(row.WTDAmount), withheld[row.DedNumber]) << row.DedNumber;
        matched[row.DedNumber] = row.WTDMatch;
    }
    ASSERT_GT(withheld[Retirement401K], Decimal(0));
    ASSERT_GT(withheld[Garnishment], Decimal(0));

    // One invoice per payee, all in the liability batch, each numbered by the run's journal.
    std::map<std::uint32_t, data::APINVB::Record> invoiceOfPayee;
    std::map<std::uint32_t, std::uint32_t> payeeOfInvoice;
    for (const data::APINVB::Record& invoice : company.allRows<data::APINVB>()) {
        EXPECT_EQ(invoice.BatchNo.str(), std::to_string(LiabilityAPBatch));
        EXPECT_EQ(invoice.InvoiceNo.str(), "P/R 41");
        EXPECT_EQ(invoice.Description.str(), "Payroll Payments (period 11/01/24)");
        EXPECT_TRUE(invoiceOfPayee.emplace(invoice.VendorID, invoice).second) << invoice.VendorID;
        payeeOfInvoice[invoice.RecordID] = invoice.VendorID;
    }
    std::map<std::string, Decimal> lineOf; // "payee description" -> amount
    std::map<std::uint32_t, Decimal> linesTotal;
    for (const data::APDETB::Record& line : company.allRows<data::APDETB>()) {
        const std::uint32_t payee = payeeOfInvoice[line.InvoiceID];
        const std::string description = line.Description.str().substr(9); // after "11/01/24 "
        lineOf[std::to_string(payee) + " " + description] += Decimal(line.Amount);
        linesTotal[line.InvoiceID] += Decimal(line.Amount);
    }
    const auto amount = [&](std::int32_t payee, const std::string& description) {
        const auto found = lineOf.find(std::to_string(payee) + " " + description);
        return found == lineOf.end() ? Decimal(0) : found->second;
    };
    EXPECT_EQ(amount(RetirementVendor, "401K Retirement"), withheld[Retirement401K]);
    EXPECT_EQ(amount(RetirementVendor, "Match: 401K Retirement"), matched[Retirement401K]);
    EXPECT_EQ(amount(UnionVendor, "Union Dues"), withheld[UnionDues]);
    // The salaried employee pays her garnishment to a payee of her own.
    EXPECT_EQ(amount(CourtVendor + 1, "Wage Garnishment"), withheld[Garnishment]);
    EXPECT_EQ(amount(CourtVendor, "Wage Garnishment"), Decimal(0));
    for (const auto& [id, payee] : payeeOfInvoice)
        EXPECT_EQ(Decimal(invoiceOfPayee[payee].ApprovedAmount), linesTotal[id]) << "invoice " << id;
}

} // namespace
} // namespace corlane::cormisc::testing
