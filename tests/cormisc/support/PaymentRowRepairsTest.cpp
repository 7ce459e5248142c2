// Buttons 13 and 41: paid invoices whose payment rows fall short get one posted row for the
// difference in the regular period of their paid date; posted rows without a paid period get
// their date and period, from the invoice where they have no date.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/GLFISCAL.h"
#include "cormisc/support/PaymentRowRepairs.h"
#include "cormisc/support/RepairRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace payment_row_repairs_test {

// Runs the payment row repairs through runRepair and reads the rows back to check them. Each test
// builds its own company, adds the shared fiscal periods, then invoices and payment rows, and
// queues the dialogs in the order the repair must raise them; the queue has to be filled before
// runRepair. A remaining() of zero at the end shows that no expected dialog was left out. Tests
// with a write fault arm it between the setup and the run, and disarm it before they look at the
// results.
void addPeriod(RecalculationCompany& company, std::uint16_t number, Date start, Date end, const char* label,
               std::uint8_t closing = 0)
{
    company.add<data::GLFISCAL>([&](data::GLFISCAL::Record& period) {
        period.FiscalPeriod = number;
        period.StartDate = start;
        period.EndDate = end;
        period.Label = label;
        period.Status = "O";
        period.ClosingPeriod = closing;
    });
}

// Numbers start at 2, so a period's number is not its month: February is 3 and March is 4. The
// dates run without a gap from January 1 to April 30, 2027, which leaves a date such as June 1 in
// no period.
void addPeriods(RecalculationCompany& company)
{
    addPeriod(company, 2, makeDate(1, 1, 2027), makeDate(1, 31, 2027), "JAN27");
    addPeriod(company, 3, makeDate(2, 1, 2027), makeDate(2, 28, 2027), "FEB27");
    addPeriod(company, 4, makeDate(3, 1, 2027), makeDate(3, 31, 2027), "MAR27");
    addPeriod(company, 5, makeDate(4, 1, 2027), makeDate(4, 1, 2027), "ADJ27"); // one day long
    // The last argument marks this as the closing period. A payment dated April 10 lies within its
    // dates, yet the first test expects the created row to have no period.
    addPeriod(company, 6, makeDate(4, 2, 2027), makeDate(4, 30, 2027), "YE27", 1);
}

// Holds copies rather than a reference to the table's record, so a view stays valid while the
// table moves on. Amounts are text with two decimals, which lets the tests compare "0.00" exactly.
struct PaymentRowView {
    std::string amount;
    std::string retention;
    std::int16_t period;
    std::string label;
    Date paid;
};

// Reads through the company's own session and so moves the position of its APINVPMT table; don't
// call it while another loop is walking that table. An empty result stands for an invoice without
// rows and also for a failed setPrefix. Tests that look at index 1 for the new row rely on the
// rows coming back in the order they were added.
std::vector<PaymentRowView> paymentRows(RecalculationCompany& company, std::uint32_t invoiceId)
{
    std::vector<PaymentRowView> rows;
    data::Table<data::APINVPMT>& payments = company.session().access<data::APINVPMT>();
    payments.clear();
    // The id has to be in the cleared record before setPrefix, which limits the walk to the rows
    // of this invoice.
    payments.rec().InvoiceID = invoiceId;
    if (payments.setPrefix(data::APINVPMT::KeyInvoiceID, 1) != 0)
        return rows;
    while (payments.next() == 0) {
        const data::APINVPMT::Record& row = payments.rec();
        rows.push_back({Decimal(row.AMOUNTPAID).toString(2), Decimal(row.RETENTIONPAID).toString(2), row.FPPaid,
                        std::string(row.FPPaidLabel.clip()), row.PAIDDATE});
    }
    return rows;
}

// Gives the invoice equal approved and paid amounts and the paid flag, but adds no payment rows.
// Each test then adds as many rows as it wants, and what they lack is the shortfall the repair has
// to find.
void addPaidInvoice(RecalculationCompany& company, std::uint32_t id, Date paid, const char* payments,
                    const char* retentionBilled)
{
    company.addInvoice(id, 7, [&](data::APINV::Record& invoice) {
        invoice.PayStatusFlag = "P";
        invoice.PaidDate = paid;
        invoice.CheckNo = "1500";
        invoice.ApprovedAmount = money(payments);
        invoice.Payments = money(payments);
        invoice.RetentionBillingsApplied = money(retentionBilled);
    });
}

// The new row carries two differences, one for payments and one for retention. Invoice 1 lacks
// 500.00 - 200.00 = 300.00 in payments; invoice 4 lacks 250.00 - 250.00 = 0.00 in payments but
// 50.00 in retention, so a row is still made for it. Period 0 with an empty label is how a row
// without a period reads.
TEST(PaymentRowRepairsTest, PaidInvoicesWhoseRowsFallShortGetOneRowForTheDifference)
{
    RecalculationCompany company;
    addPeriods(company);
    // 1: rows hold 200 of 500, paid in February: one row of 300 in period 3.
    addPaidInvoice(company, 1, makeDate(2, 10, 2027), "500.00", "0.00");
    company.addPayment(1, makeDate(2, 10, 2027), "200.00", "0.00", 1);
    // 2: rows hold its payments less the retention billed, and a later invoice's line bills
    // that retention: nothing is missing.
    addPaidInvoice(company, 2, makeDate(2, 10, 2027), "600.00", "100.00");
    company.addPayment(2, makeDate(2, 10, 2027), "500.00", "0.00", 1);
    // RecInvID ties this 100.00 back to invoice 2, whose 600.00 less 100.00 is the 500.00 its row
    // already holds. Invoice 9 is not added itself; the line alone is enough for this case.
    company.add<data::APDETAIL>([](data::APDETAIL::Record& line) {
        line.InvoiceID = 9;
        line.RecInvID = 2;
        line.AmtRec = money("100.00");
    });
    // 3: no rows, paid on the one-day period: a row of 100 without a period.
    addPaidInvoice(company, 3, makeDate(4, 1, 2027), "100.00", "0.00");
    // 4: retention billed 50 not covered: a row of 0 paid and 50 retention, in the year-end
    // period's dates, so without a period.
    addPaidInvoice(company, 4, makeDate(4, 10, 2027), "250.00", "50.00");
    company.addPayment(4, makeDate(4, 10, 2027), "250.00", "0.00", 1);
    // 5: nothing paid or billed: left.
    company.addInvoice(5, 7, [](data::APINV::Record& invoice) { invoice.ApprovedAmount = money("70.00"); });
    // The second run must add nothing, since the first one closed the differences. The dialogs are
    // the same both times, so it is the row counts below that would reveal a duplicate: 3 rows
    // instead of 2 for invoice 1.
    for (const char* run : {"first", "second"}) {
        company.messages().expect("The program will create |new records", "Yes").expect("Process Complete", "OK");
        EXPECT_EQ(runRepair(company.session(), createPaymentRowsRepair(), nullptr), RepairOutcome::Completed) << run;
    }
    const std::vector<PaymentRowView> first = paymentRows(company, 1);
    ASSERT_EQ(first.size(), 2u);
    // Index 0 is the 200.00 row from the setup, index 1 the one the repair made.
    EXPECT_EQ(first[1].amount, "300.00");
    EXPECT_EQ(first[1].period, 3);
    EXPECT_EQ(first[1].label, "FEB27");
    EXPECT_EQ(first[1].paid, makeDate(2, 10, 2027));
    EXPECT_EQ(paymentRows(company, 2).size(), 1u);
    const std::vector<PaymentRowView> third = paymentRows(company, 3);
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(third[0].amount, "100.00");
    EXPECT_EQ(third[0].period, 0);
    EXPECT_EQ(third[0].label, "");
    const std::vector<PaymentRowView> fourth = paymentRows(company, 4);
    ASSERT_EQ(fourth.size(), 2u);
    EXPECT_EQ(fourth[1].amount, "0.00");
    EXPECT_EQ(fourth[1].retention, "50.00");
    EXPECT_EQ(fourth[1].period, 0);
    EXPECT_TRUE(paymentRows(company, 5).empty());
    EXPECT_EQ(company.messages().remaining(), 0u);
}

// One payment row before and after the repair. A date of 0 means no date. An expected period of 0
// means the row stays without a period, which is different from -1, where it must be gone.
struct PeriodCase {
    const char* what;
    std::uint32_t invoice;   // 0: the row's invoice does not exist
    Date rowPaid;
    std::uint32_t posted;
    std::int16_t period;     // the row's period before the repair
    std::int16_t expectedPeriod; // -1: the row is deleted
    const char* expectedLabel;
    Date expectedPaid;
};

// Each case gives the row one source for its date: its own, the invoice's paid date, the invoice's
// date, or the end of the invoice's posting period. With FPPosted 4 the row gets March 31, the
// last day of that period. Date and period can come from different places: June 1 lies in no
// period, so the row keeps that date but takes period 2 from the invoice's posting.
TEST(PaymentRowRepairsTest, PostedRowsWithoutAPaidPeriodTakeTheirDateAndPeriod)
{
    RecalculationCompany company;
    addPeriods(company);
    company.addInvoice(1, 7, [](data::APINV::Record& invoice) { invoice.PaidDate = makeDate(2, 20, 2027); });
    company.addInvoice(2, 7, [](data::APINV::Record& invoice) { invoice.INVOICEDATE = makeDate(1, 5, 2027); });
    company.addInvoice(3, 7, [](data::APINV::Record& invoice) {
        invoice.FPPosted = 4;
        invoice.FPPostedLabel = "MAR27";
    });
    company.addInvoice(4, 7, [](data::APINV::Record& invoice) {
        invoice.PaidDate = makeDate(6, 1, 2027); // in no period: the invoice's posting period
        invoice.FPPosted = 2;
        invoice.FPPostedLabel = "JAN27";
    });
    const std::vector<PeriodCase> cases{
        {"own date", 1, makeDate(3, 3, 2027), 1, 0, 4, "MAR27", makeDate(3, 3, 2027)},
        {"invoice's paid date", 1, 0, 1, 0, 3, "FEB27", makeDate(2, 20, 2027)},
        {"invoice's date", 2, 0, 1, 0, 2, "JAN27", makeDate(1, 5, 2027)},
        {"invoice's posting period", 3, 0, 1, 0, 4, "MAR27", makeDate(3, 31, 2027)},
        {"date in no period", 4, 0, 1, 0, 2, "JAN27", makeDate(6, 1, 2027)},
        {"invoice gone", 0, 0, 1, 0, -1, "", 0},
        {"not posted", 1, 0, 0, 0, 0, "", 0},
        {"has a period", 1, 0, 1, 3, 3, "", 0},
    };
    std::vector<std::uint32_t> ids;
    for (const PeriodCase& item : cases) {
        company.add<data::APINVPMT>([&](data::APINVPMT::Record& payment) {
            // No invoice is added under 99, so this row points at nothing.
            payment.InvoiceID = item.invoice == 0 ? 99 : item.invoice;
            payment.PAIDDATE = item.rowPaid;
            payment.POSTED = item.posted;
            payment.FPPaid = item.period;
        });
        // Read right after the add, while the session's record is still the new row. The ids stay
        // in step with the cases, index by index, for the lookups at the end.
        ids.push_back(company.session().access<data::APINVPMT>().rec().RecordID);
    }
    // The count of 5 takes in the first five cases. The row deleted because its invoice is gone is
    // not part of it, nor are the unposted row and the one that has a period.
    company.messages()
        .expect("missing an indication of the payment date", "Yes")
        .expect("The program found and corrected 5 APInvPmt records |which had no Fiscal Period Paid value.", "OK")
        .expect("missing an indication of the payment date", "Yes")
        .expect("The program did not find any APInvPmt records|which had no Fiscal Period Paid value.", "OK");
    // The second run has to report nothing found, although the unposted row still has period 0.
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(runRepair(company.session(), supplyPaidPeriodsRepair(), nullptr), RepairOutcome::Completed);
    data::Table<data::APINVPMT>& payments = company.session().access<data::APINVPMT>();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const PeriodCase& item = cases[i];
        payments.clear();
        payments.rec().RecordID = ids[i];
        const int found = payments.tryFetch(data::APINVPMT::KeyRecordID);
        // A deleted row leaves no record to compare, so the failed fetch is the whole check.
        if (item.expectedPeriod < 0) {
            EXPECT_NE(found, 0) << item.what;
            continue;
        }
        ASSERT_EQ(found, 0) << item.what;
        EXPECT_EQ(payments.rec().FPPaid, item.expectedPeriod) << item.what;
        EXPECT_EQ(payments.rec().FPPaidLabel.clip(), item.expectedLabel) << item.what;
        // For the row that already had period 3 this expects no date, although its invoice has a
        // paid date: a row with a period is left as it was.
        EXPECT_EQ(payments.rec().PAIDDATE, item.expectedPaid) << item.what;
    }
    EXPECT_EQ(company.messages().remaining(), 0u);
}

// The shortfalls are 300.00, -300.00 and 640.00 - 40.00 = 600.00, so three inserts are due. With
// failing at 3, two of them succeed first and must be taken back. The tally reads the same
// wherever the failure falls: 0 fixed and 3 failed, not 1 failed.
TEST(PaymentRowRepairsTest, ARowThatCannotBeMadeLeavesEveryInvoiceWithoutANewRow)
{
    // An invoice and the void that reverses it, and a third invoice: the rows settle them
    // against each other, so a failed insert at the first, a middle or the last row makes none.
    for (const int failing : {1, 2, 3}) {
        RecalculationCompany company;
        addPeriods(company);
        addPaidInvoice(company, 1, makeDate(1, 22, 2027), "300.00", "0.00");
        addPaidInvoice(company, 2, makeDate(1, 22, 2027), "-300.00", "0.00");
        addPaidInvoice(company, 3, makeDate(2, 10, 2027), "640.00", "0.00");
        company.addPayment(3, makeDate(2, 10, 2027), "40.00", "0.00", 1);
        company.messages()
            .expect("The program will create |new records", "Yes")
            .expect(" Inserting APInvPmt", "OK")
            .expect("3 records could not be saved", "OK")
            .expect("Process Complete", "OK");
        // Armed after the setup because addPayment inserts into the same table; armed earlier,
        // that insert would be counted and the failure would hit a different row.
        data::armFault({data::FaultAction::Fail, data::FaultOperation::Insert, "APINVPMT", {}, failing});
        RepairTally tally;
        EXPECT_EQ(runRepair(company.session(), createPaymentRowsRepair(), nullptr, &tally), RepairOutcome::Completed)
            << failing;
        data::disarmFault();
        EXPECT_TRUE(paymentRows(company, 1).empty()) << failing;
        EXPECT_TRUE(paymentRows(company, 2).empty()) << failing;
        // The one row left is the 40.00 from the setup.
        EXPECT_EQ(paymentRows(company, 3).size(), 1u) << failing;
        EXPECT_EQ(tally.fixed, 0) << failing;
        EXPECT_EQ(tally.failed, 3) << failing;
        EXPECT_EQ(company.messages().remaining(), 0u) << failing;
    }
}

// Unlike the creation of missing rows, this repair treats each row by itself: one failed update
// costs that row its period and nothing else.
TEST(PaymentRowRepairsTest, AFailedRowWriteIsShownAndCountedAndTheOtherRowsAreCommitted)
{
    RecalculationCompany company;
    addPeriods(company);
    company.addInvoice(1, 7, [](data::APINV::Record&) {});
    for (const Date paid : {makeDate(1, 9, 2027), makeDate(2, 9, 2027), makeDate(3, 9, 2027)})
        company.addPayment(1, paid, "10.00", "0.00", 1);
    company.messages()
        .expect("missing an indication of the payment date", "Yes")
        .expect(" Saving APInvPmt", "OK")
        .expect("1 record could not be saved", "OK")
        .expect("The program found and corrected 2 APInvPmt records", "OK");
    // The 2 picks the second update, which is the February row.
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Update, "APINVPMT", {}, 2});
    RepairTally tally;
    EXPECT_EQ(runRepair(company.session(), supplyPaidPeriodsRepair(), nullptr, &tally), RepairOutcome::Completed);
    data::disarmFault();
    std::vector<std::int16_t> periods;
    for (const PaymentRowView& row : paymentRows(company, 1))
        periods.push_back(row.period);
    // January and March got periods 2 and 4; the 0 in the middle is the row whose write failed,
    // still open for a later run.
    EXPECT_EQ(periods, (std::vector<std::int16_t>{2, 0, 4}));
    EXPECT_EQ(tally.failed, 1);
    EXPECT_EQ(company.messages().remaining(), 0u);
}

} // namespace payment_row_repairs_test
} // namespace corlane::cormisc::testing
