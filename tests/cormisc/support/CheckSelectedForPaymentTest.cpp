// The guard of the payment repairs: an unposted payment row of an invoice selected for payment
// stops them with the message; anything else lets them run.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cormisc/support/CheckSelectedForPayment.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace corlane::cormisc::testing {
namespace check_selected_for_payment_test {

struct SelectedCase {
    const char* status; // of invoice 5
    std::uint32_t posted;
    bool invoiceExists;
    bool mayRun;
};

TEST(CheckSelectedForPaymentTest, AnUnpostedPaymentOfASelectedInvoiceStopsTheRepair)
{
    const std::vector<SelectedCase> cases{
        {"R", 0, true, false}, // selected, payment not posted: stop
        {"R", 1, true, true},  // the payment row is posted
        {"O", 0, true, true},  // open, not selected
        {"P", 0, true, true},  // paid
        {"R", 0, false, true}, // the row's invoice does not exist
    };
    for (const SelectedCase& item : cases) {
        RecalculationCompany company;
        if (item.invoiceExists)
            company.add<data::APINV>([&](data::APINV::Record& invoice) {
                invoice.InvoiceID = 5;
                invoice.PayStatusFlag = item.status;
            });
        company.add<data::APINV>([](data::APINV::Record& invoice) {
            invoice.InvoiceID = 6;
            invoice.PayStatusFlag = "O";
        });
        company.add<data::APINVPMT>([&](data::APINVPMT::Record& payment) {
            payment.InvoiceID = 5;
            payment.POSTED = item.posted;
        });
        if (!item.mayRun)
            company.messages().expect("This procedure can only be run if no invoices are", "OK");
        EXPECT_EQ(CheckSelectedForPayment(company.session()), item.mayRun)
            << item.status << " " << item.posted << " " << item.invoiceExists;
        EXPECT_EQ(company.messages().remaining(), 0u);
        if (!item.mayRun) {
            EXPECT_EQ(company.messages().shown().back().caption, "Unable to run this utility");
        }
    }
}

} // namespace check_selected_for_payment_test
} // namespace corlane::cormisc::testing
