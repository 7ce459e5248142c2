// Button 8: open AP invoices of one vendor and number whose amounts cancel are paid in pairs
// with a payment row "UTButton8" in the period of the first invoice's paid date; an invoice
// already paired is not paired again, and a pair one of whose writes fails stays open whole.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/GLFISCAL.h"
#include "cormisc/support/OffsettingInvoicesRepair.h"
#include "cormisc/support/RepairRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace offsetting_invoices_repair_test {

// Amounts are decimal text that money() converts, so cents are exact. statusAfter is P for an
// invoice that must end up paid and O for one that must stay open.
struct OpenInvoice {
    std::uint32_t id;
    std::uint32_t vendor;
    const char* number;
    const char* amount;
    const char* payments;
    const char* statusAfter;
};

// Period 1 covers the single day 1 March and period 5 the whole of March. The dates used here, 10
// and 15 March, lie in period 5 alone, so a payment row must carry 5 and MAR27, not START.
void addPeriods(RecalculationCompany& company)
{
    struct Period {
        std::uint16_t number;
        Date start;
        Date end;
        const char* label;
    };
    for (const Period& period : {Period{1, makeDate(3, 1, 2027), makeDate(3, 1, 2027), "START"},
                                 Period{5, makeDate(3, 1, 2027), makeDate(3, 31, 2027), "MAR27"}})
        company.add<data::GLFISCAL>([&](data::GLFISCAL::Record& row) {
            row.FiscalPeriod = period.number;
            row.StartDate = period.start;
            row.EndDate = period.end;
            row.Label = period.label;
        });
}

std::string invoiceStatus(RecalculationCompany& company, std::uint32_t id)
{
    return company.row<data::APINV>(data::APINV::KeyInvoiceID, &data::APINV::Record::InvoiceID, id)
        .PayStatusFlag.str();
}

// The invoices carry a paid date of 10 March while still open, and job 2701, which the payment
// rows must take over.
void addOpenInvoices(RecalculationCompany& company, const std::vector<OpenInvoice>& invoices)
{
    for (const OpenInvoice& item : invoices)
        company.addInvoice(item.id, item.vendor, [&](data::APINV::Record& invoice) {
            invoice.InvoiceNo = item.number;
            invoice.ApprovedAmount = money(item.amount);
            invoice.Payments = money(item.payments);
            invoice.PaidDate = makeDate(3, 10, 2027);
            invoice.JobID = "2701";
        });
}

TEST(OffsettingInvoicesRepairTest, CancellingInvoicesOfOneVendorArePaidInPairsOnce)
{
    // The order of ids matters: 1 and 3 would both cancel against 2, and the lower id gets it.
    // Vendor, number and amount must all agree, the amount to the cent: 75.00 against -74.99
    // leaves 0.01, so 8 and 9 stay open.
    const std::vector<OpenInvoice> invoices{
        {1, 7, "INV-100", "100.00", "0.00", "P"},   // pairs with 2
        {2, 7, "INV-100", "-100.00", "0.00", "P"},
        {3, 7, "INV-100", "100.00", "0.00", "O"},   // 2 is paired already
        {4, 7, "INV-200", "100.00", "0.00", "O"},   // the same amount under another vendor
        {5, 8, "INV-200", "-100.00", "0.00", "O"},
        {6, 7, "INV-300", "50.00", "0.00", "O"},    // the partner has payments: no candidate
        {7, 7, "INV-300", "-50.00", "10.00", "O"},
        {8, 7, "INV-400", "75.00", "0.00", "O"},    // no exact opposite
        {9, 7, "INV-400", "-74.99", "0.00", "O"},
    };
    RecalculationCompany company;
    addPeriods(company);
    addOpenInvoices(company, invoices);
    company.messages().expect("matching pairs of open invoices", "Yes").expect("Process Complete", "OK");
    EXPECT_EQ(runRepair(company.session(), offsettingInvoicesRepair(), nullptr), RepairOutcome::Completed);
    for (const OpenInvoice& item : invoices)
        EXPECT_EQ(invoiceStatus(company, item.id), item.statusAfter) << item.id;
    data::Table<data::APINVPMT>& payments = company.session().access<data::APINVPMT>();
    // The table is walked from its start in stored order, and next() gives 0 as long as there is a
    // row. The expected list below therefore depends on the order in which the payment rows were
    // written.
    payments.clear();
    payments.setStored();
    std::vector<std::string> rows;
    while (payments.next() == 0) {
        const data::APINVPMT::Record& payment = payments.rec();
        // Each row becomes one line of text: invoice, check, amount, period number, period label,
        // posted flag, job, and 1 if the payment date is 15 March. Comparing whole lines checks
        // the number of rows, their order and their fields in one go.
        rows.push_back(std::to_string(payment.InvoiceID) + " " + payment.CheckNo.str() + " " +
                       Decimal(payment.AMOUNTPAID).toString(2) + " " + std::to_string(payment.FPPaid) + " " +
                       payment.FPPaidLabel.str() + " " + std::to_string(payment.POSTED) + " " + payment.JobID.str() +
                       " " + std::to_string(payment.PAIDDATE == makeDate(3, 15, 2027)));
    }
    // Two rows and no more, so invoices 3 to 9 got none. Each payment has the sign of its invoice,
    // and the two add up to 0.00.
    EXPECT_EQ(rows, (std::vector<std::string>{"1 UTButton8 100.00 5 MAR27 1 2701 1",
                                              "2 UTButton8 -100.00 5 MAR27 1 2701 1"}));
    // The second invoice of the pair is read back to show that both sides are updated, not just
    // the one the pairing started from. Its payments equal its own amount of -100.00, and its paid
    // date has moved from 10 to 15 March.
    const data::APINV::Record& paid =
        company.row<data::APINV>(data::APINV::KeyInvoiceID, &data::APINV::Record::InvoiceID, 2u);
    EXPECT_EQ(Decimal(paid.Payments).toString(2), "-100.00");
    EXPECT_EQ(paid.CheckNo.str(), "UTButton8");
    EXPECT_EQ(paid.PaidDate, makeDate(3, 15, 2027));
}

// One write made to fail, picked by operation, table and count, with the state expected
// afterwards. A case stands for a single failure; the pair it does not touch must go through.
struct PairFaultCase {
    const char* what;
    data::FaultOperation operation;
    const char* table;
    // Counted from 1 over writes of the same operation and table. A pair updates APINV twice, so 1
    // and 2 fall in the first pair and 4 is the second invoice of the second pair.
    int nth;
    const char* told;        // the failed write's message
    const char* statusAfter; // of invoices 1 to 4: the pair of the failed write stays open whole
    std::vector<std::uint32_t> paymentRowsOf; // the invoices that have a payment row afterwards
};

TEST(OffsettingInvoicesRepairTest, APairOneOfWhoseWritesFailsStaysOpenWholeAndTheOtherPairIsPaid)
{
    // In the fourth case the second APINV update fails when invoice 1 has already been updated.
    // OOPP and the rows {3, 4} mean that those earlier writes are taken back with it. In the last
    // case the first pair was finished before the failure and keeps its payment, hence PPOO and
    // {1, 2}.
    const std::vector<PairFaultCase> cases{
        {"the first invoice's payment row", data::FaultOperation::Insert, "APINVPMT", 1, " Inserting APInvPmt",
         "OOPP", {3, 4}},
        {"the first invoice itself", data::FaultOperation::Update, "APINV", 1, " Saving APInv", "OOPP", {3, 4}},
        {"the second invoice's payment row", data::FaultOperation::Insert, "APINVPMT", 2, " Inserting APInvPmt",
         "OOPP", {3, 4}},
        {"the second invoice itself", data::FaultOperation::Update, "APINV", 2, " Saving APInv", "OOPP", {3, 4}},
        {"the last pair's last invoice", data::FaultOperation::Update, "APINV", 4, " Saving APInv", "PPOO", {1, 2}},
    };
    for (const PairFaultCase& item : cases) {
        // A new company for each case keeps payments and queued messages of one case out of the
        // next.
        RecalculationCompany company;
        addPeriods(company);
        // Two pairs, 640.00 and 25.00, each cancelling exactly. The status is left empty here
        // because the case itself holds the four expected letters.
        addOpenInvoices(company, {{1, 7, "INV-100", "640.00", "0.00", ""},
                                  {2, 7, "INV-100", "-640.00", "0.00", ""},
                                  {3, 7, "INV-200", "25.00", "0.00", ""},
                                  {4, 7, "INV-200", "-25.00", "0.00", ""}});
        // The failed write is told first, then the count, then the end of the run. The count is 2
        // whichever write failed, because both invoices of the pair are left unpaid.
        company.messages()
            .expect("matching pairs of open invoices", "Yes")
            .expect(item.told, "OK")
            .expect("2 records could not be saved", "OK")
            .expect("Process Complete", "OK");
        // Armed after the invoices are in place, so that the writes of the set-up cannot use up
        // the count.
        data::armFault({data::FaultAction::Fail, item.operation, item.table, {}, item.nth});
        RepairTally tally;
        EXPECT_EQ(runRepair(company.session(), offsettingInvoicesRepair(), nullptr, &tally), RepairOutcome::Completed)
            << item.what;
        // Disarmed before the results are read, so that a fault that was not struck cannot reach a
        // later case.
        data::disarmFault();
        // The flags are joined in id order, so OOPP reads as invoices 1 and 2 open, 3 and 4 paid.
        std::string statuses;
        for (std::uint32_t id = 1; id <= 4; ++id) {
            const data::APINV::Record& invoice =
                company.row<data::APINV>(data::APINV::KeyInvoiceID, &data::APINV::Record::InvoiceID, id);
            statuses += invoice.PayStatusFlag.str();
            // An invoice left open keeps its payments and check as they were.
            if (invoice.PayStatusFlag.str() == "O") {
                EXPECT_EQ(Decimal(invoice.Payments).toString(2), "0.00") << item.what << " " << id;
                EXPECT_EQ(invoice.CheckNo.str(), "") << item.what << " " << id;
            }
        }
        EXPECT_EQ(statuses, item.statusAfter) << item.what;
        data::Table<data::APINVPMT>& payments = company.session().access<data::APINVPMT>();
        payments.clear();
        payments.setStored();
        std::vector<std::uint32_t> paid;
        while (payments.next() == 0)
            paid.push_back(payments.rec().InvoiceID);
        EXPECT_EQ(paid, item.paymentRowsOf) << item.what;
        // The tally counts invoices, not pairs: one pair paid gives 2 fixed, one pair failed gives
        // 2 failed.
        EXPECT_EQ(tally.fixed, 2) << item.what;
        EXPECT_EQ(tally.failed, 2) << item.what;
        EXPECT_EQ(company.messages().remaining(), 0u) << item.what;
    }
}

TEST(OffsettingInvoicesRepairTest, WithoutCandidatesNothingChangesAndTheRepairStillCompletes)
{
    // The company has neither invoices nor fiscal periods. The question is still asked and the run
    // ends as Completed with nothing fixed, so an empty result is not treated as a refusal.
    RecalculationCompany company;
    company.messages().expect("matching pairs of open invoices", "Yes").expect("Process Complete", "OK");
    RepairTally tally;
    EXPECT_EQ(runRepair(company.session(), offsettingInvoicesRepair(), nullptr, &tally), RepairOutcome::Completed);
    EXPECT_EQ(tally.fixed, 0);
    EXPECT_EQ(company.messages().remaining(), 0u);
}

} // namespace offsetting_invoices_repair_test
} // namespace corlane::cormisc::testing
