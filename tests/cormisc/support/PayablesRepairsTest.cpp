// Button 4: the AP invoices whose payment rows do not add up to their payments total are told,
// in invoice order; nothing is written and no tables are taken.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cormisc/support/PayablesRepairs.h"
#include "cormisc/support/RepairRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace corlane::cormisc::testing {
namespace payables_repairs_test {

struct PaymentRowsCase {
    std::uint32_t invoice;
    const char* payments;
    std::vector<const char*> rows;
};

TEST(PayablesRepairsTest, InvoicesWhosePaymentRowsDoNotAddUpAreToldAndNothingIsWritten)
{
    const std::vector<PaymentRowsCase> cases{
        {1042, "150.50", {}},             // payments without rows: told
        {1043, "0.00", {}},               // nothing paid, no rows
        {1044, "200.00", {"120.00", "80.00"}}, // the rows add up
        {1045, "90.00", {"100.00"}},      // the rows are more: told
    };
    RecalculationCompany company;
    for (const PaymentRowsCase& item : cases) {
        company.add<data::APINV>([&](data::APINV::Record& invoice) {
            invoice.InvoiceID = item.invoice;
            invoice.Payments = money(item.payments);
        });
        for (const char* amount : item.rows)
            company.add<data::APINVPMT>([&](data::APINVPMT::Record& row) {
                row.InvoiceID = item.invoice;
                row.AMOUNTPAID = money(amount);
            });
    }
    // Another station holding the tables does not stop a check that writes nothing.
    std::unique_ptr<data::Session> other = company.company.newSession();
    ASSERT_EQ(other->logout(0, {&data::APINV::def()}), 0);
    company.messages()
        .expect("Proceed?", "Yes")
        .expect("1042 $150.5 NOT JUSTIFIED!", "OK")
        .expect("1045 $90 NOT JUSTIFIED!", "OK")
        .expect("Process Complete", "OK");
    RepairTally tally;
    EXPECT_EQ(runRepair(company.session(), missingPaymentRowsCheck(), nullptr, &tally), RepairOutcome::Completed);
    other->rollback();
    EXPECT_EQ(tally.read, 4);
    EXPECT_EQ(tally.fixed, 0);
    EXPECT_EQ(company.messages().shown()[1].caption, "");
    EXPECT_EQ(company.messages().remaining(), 0u);
}

} // namespace payables_repairs_test
} // namespace corlane::cormisc::testing
