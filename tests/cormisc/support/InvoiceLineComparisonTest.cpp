// Button 22: invoices of type 0 whose lines (text lines left out), freight and miscellaneous
// charge do not add up to their amount are listed by customer and invoice number.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARINV.h"
#include "cormisc/support/InvoiceLineComparison.h"
#include "cormisc/support/RepairRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace invoice_line_comparison_test {

struct ComparedInvoice {
    std::uint32_t id;
    std::uint32_t customer;
    const char* number;
    std::uint8_t type;
    const char* amount;
    const char* freight;
    std::vector<const char*> lines; // "T" before the amount marks a text line
};

TEST(InvoiceLineComparisonTest, InvoicesWhoseLinesDoNotAddUpAreListedByCustomerAndNumber)
{
    RecalculationCompany company;
    company.add<data::ARCUST>([](data::ARCUST::Record& customer) {
        customer.CUSTOMERID = 2;
        customer.CustomerName = "Harbor Builders";
    });
    const std::vector<ComparedInvoice> invoices{
        {1, 3, "B-2", 0, "500.00", "0.00", {"400.00"}},             // short: listed
        {2, 2, "Z-9", 0, "300.00", "25.00", {"200.00"}},            // short of freight: listed
        {3, 2, "A-1", 0, "100.00", "0.00", {"100.00", "T50.00"}},   // text line left out: adds up
        {4, 3, "A-7", 0, "80.00", "10.00", {"70.00"}},              // freight counted: adds up
        {5, 2, "C-3", 2, "999.00", "0.00", {"1.00"}},               // another type: never compared
        {6, 2, "B-5", 0, "60.00", "0.00", {}},                      // no lines: listed
    };
    for (const ComparedInvoice& item : invoices) {
        company.add<data::ARINV>([&](data::ARINV::Record& invoice) {
            invoice.InvoiceID = item.id;
            invoice.CustomerID = item.customer;
            invoice.InvoiceNo = item.number;
            invoice.Type = item.type;
            invoice.Amount = money(item.amount);
            invoice.FREIGHT = money(item.freight);
            invoice.InvoiceDate = makeDate(2, 1, 2027);
        });
        for (const char* line : item.lines)
            company.add<data::ARDETAIL>([&](data::ARDETAIL::Record& detail) {
                detail.InvoiceID = item.id;
                const bool text = line[0] == 'T';
                detail.TextFlag = text ? 1 : 0;
                detail.Amount = money(text ? line + 1 : line);
            });
    }
    auto rows = std::make_shared<BadInvoiceRows>();
    company.messages().expect("Line Item totals do not", "Yes");
    EXPECT_EQ(runRepair(company.session(), invoiceLineComparison(rows), nullptr), RepairOutcome::Completed);
    std::vector<std::string> listed;
    for (const BadInvoiceRow& row : *rows)
        listed.push_back(std::to_string(row.customerId) + " " + std::string(row.invoiceNo.substr(0, 3)) + " " +
                         row.invoiceAmount.toString(2) + " " + row.compareAmount.toString(2) + " " +
                         row.difference.toString(2) + " " + row.customerName.substr(0, 15));
    EXPECT_EQ(listed, (std::vector<std::string>{"2 B-5 60.00 0.00 60.00 Harbor Builders",
                                                "2 Z-9 275.00 200.00 75.00 Harbor Builders",
                                                "3 B-2 500.00 400.00 100.00 "}));
    EXPECT_EQ(company.messages().shown().front().defaultButton, 1);
    EXPECT_EQ(company.messages().remaining(), 0u); // the toolbox lists them; the check tells nothing
}

} // namespace invoice_line_comparison_test
} // namespace corlane::cormisc::testing
