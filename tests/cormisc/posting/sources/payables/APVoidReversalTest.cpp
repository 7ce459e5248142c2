// The reversing invoices of an AP invoice void, and the settling of each voided invoice against
// its reversing invoice.

#include "APVoidCompany.h"

#include "cordata/tables/APHIST.h"
#include "cordata/tables/GLFISCAL.h"
#include "cormisc/posting/sources/payables/APVoidReversal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Calls reverseTaggedInvoice and settleVoidedInvoices directly on the company's tables, without
// the posting engine around them. The tests that do both must reverse first: the reversal leaves a
// pair of invoice ids in payables.apInvAPIPque, and the settling works through that queue. The
// fixture holds the queue and the void's work values, so both steps of one test see the same
// state, and googletest builds a new fixture for each test.
class APVoidReversalTest : public ::testing::Test {
protected:
    // The run log is begun before anything else, because errorsLogged counts on its opening line
    // being there.
    void SetUp() override
    {
        company.startRunLog();
        company.makePayablesReady();
        // A failed open is fatal here, and googletest then skips the test body, so no test runs on
        // a table that is closed.
        for (const data::TableDef* table : {&data::GLTRANSALIAS::def(), &data::GLFISCAL::def(), &data::APHIST::def()})
            ASSERT_EQ(company.session().manager(*table).tryOpen(), 0);
        company.globals().POSTTYPE = PostType::APInvoiceVoid;
        // The period number is held by the run and its label by the globals, so both are set.
        // Tests without the original-period option expect 3 and P03 back on the reversing invoice,
        // and the settling test expects them on the payments too.
        company.run->PostingPeriod = 3;
        company.globals().SELECTEDFPLABEL = "P03";
    }

    // A posted invoice of 1,000.00 with 100.00 retention and two lines, and the highest ids.
    void addPostedInvoice()
    {
        // The reference points into the APINV buffer. The fields set through it reach the stored
        // row only with the tryUpdate below.
        data::APINV::Record& invoice = company.addInvoice(40, 12, "1000.00", "100.00");
        invoice.Tax = dec("50.00");
        invoice.DISCOUNT = dec("20.00");
        invoice.Freight = dec("15.00");
        invoice.Quantity = dec("3.00");
        // Payments and PartialPayment differ on purpose: the reversal keeps the first at 900.00
        // and clears the second to zero.
        invoice.Payments = dec("900.00");
        invoice.PartialPayment = dec("300.00");
        ASSERT_EQ(company.session().access<data::APINV>().tryUpdate(), 0);
        // The first line is changed and updated before the second is added, since addLine uses the
        // same APDETAIL buffer. The second keeps zero quantity, tax flag and freight, which shows
        // that zeros stay zeros in the reversal.
        data::APDETAIL::Record& first = company.addLine(90, 40, "600.00");
        first.Taxable = 1;
        first.Quantity = dec("2.5");
        first.FreightAmount = dec("15.00");
        ASSERT_EQ(company.session().access<data::APDETAIL>().tryUpdate(), 0);
        company.addLine(91, 40, "400.00", "5200");
        // This holds the highest invoice id in use, not the next free one: from 40 the reversal
        // takes 41. The line counter below works alike, so from 91 the reversing lines become 92
        // and 93.
        payables.nextAPInvoiceId = 40;
        payables.lastAPDetailId = 91;
    }

    // Each call adds one entry to the tag queue, the same id included, which is how a test tags an
    // invoice twice. Entries are addressed from position 1.
    void tagInvoice(std::int32_t invoiceId)
    {
        company.globals().TAGQUE.buffer.id = invoiceId;
        company.globals().TAGQUE.add();
    }

    std::vector<std::string> errorsLogged()
    {
        // Skips the opening line of the log, so an empty result means that the run logged no
        // error. The log must hold at least that one line.
        std::vector<std::string> log = company.runLog();
        return {log.begin() + 1, log.end()};
    }

    APVoidCompany company;
    // Carries the id counters and the queue of voided and reversing invoices from the reversal to
    // the settling.
    PayablesWork payables;
    // As constructed it asks for a void only. A test that wants the invoice back in a batch sets
    // batchNo before the reversal.
    APVoidWork work;
};

// Pins which header fields are negated, which are cleared and which are copied. A field treated
// the wrong way would leave the reversal unequal to the invoice it cancels.
TEST_F(APVoidReversalTest, TheReversingInvoiceNegatesTheAmountsAndIsPutInTheRunsPeriod)
{
    addPostedInvoice();
    tagInvoice(40);

    // The last argument is the position in the tag queue, not an invoice id. The answer is true
    // when a reversing invoice was written.
    ASSERT_TRUE(reverseTaggedInvoice(*company.run, payables, work, 1));

    const data::APINV::Record reversing = company.invoice(41);
    // The reversing invoice is still unposted at this point, since the reversal only writes the
    // rows. It reads as posted only after a whole run.
    EXPECT_EQ(reversing.Posted, 0);
    EXPECT_EQ(reversing.EnterDate, company.module.EFFECTIVEDATE);
    EXPECT_EQ(reversing.FPPosted, 3);
    EXPECT_EQ(reversing.FPPostedLabel.str(), "P03");
    EXPECT_EQ(reversing.ApprovedAmount, dec("-1000.00"));
    EXPECT_EQ(reversing.Retention, dec("-100.00"));
    EXPECT_EQ(reversing.Tax, dec("-50.00"));
    EXPECT_EQ(reversing.DISCOUNT, dec("-20.00"));
    // A partial payment of 300.00 becomes zero, not -300.00.
    EXPECT_EQ(reversing.PartialPayment, dec("0"));
    // Kept as they are.
    EXPECT_EQ(reversing.Payments, dec("900.00"));
    EXPECT_EQ(reversing.Freight, dec("15.00"));
    EXPECT_EQ(reversing.Quantity, dec("3.00"));
    EXPECT_EQ(reversing.VendorID, 12u);
    EXPECT_EQ(reversing.InvoiceNo.str(), "INV-40");

    std::vector<std::string> lines;
    for (const data::APDETAIL::Record& line : company.all<data::APDETAIL>())
        lines.push_back(std::to_string(line.DetailID) + " inv " + std::to_string(line.InvoiceID) + " " +
                        line.Amount.toString(2) + " q " + line.Quantity.toString(4) + " t " +
                        std::to_string(line.Taxable) + " f " + line.FreightAmount.toString(2));
    // Amount and quantity change sign while freight is copied. The tax flag is negated as well: 1
    // turned to -1 in an unsigned byte reads 256 - 1 = 255, and 0 stays 0. The lines of invoice 40
    // are listed too, to show that they are left alone.
    EXPECT_EQ(lines, (std::vector<std::string>{"90 inv 40 600.00 q 2.5000 t 1 f 15.00",
                                               "91 inv 40 400.00 q 0.0000 t 0 f 0.00",
                                               "92 inv 41 -600.00 q -2.5000 t 255 f 15.00",
                                               "93 inv 41 -400.00 q 0.0000 t 0 f 0.00"}));
    // This pair is the only link handed on to the settling, so a missing or swapped id would
    // settle the wrong invoices.
    ASSERT_EQ(payables.apInvAPIPque.size(), 1u);
    EXPECT_EQ(payables.apInvAPIPque.front().voidedInvoiceId, 40);
    EXPECT_EQ(payables.apInvAPIPque.front().reversingInvoiceId, 41);
    // Looked up by the id of the reversing invoice, the entry leads back to the voided invoice,
    // 40. The check is fatal because the next line dereferences the pointer.
    ASSERT_NE(payables.batchInvoiceOf(41), nullptr);
    EXPECT_EQ(payables.batchInvoiceOf(41)->batchInvoiceId, 40);
    EXPECT_TRUE(work.lineIdMap.empty());
    EXPECT_EQ(errorsLogged(), std::vector<std::string>{});
}

// A posted schedule is detached from the invoice and its amount goes back on its loan, since a
// plain void leaves no batch invoice to carry it.
TEST_F(APVoidReversalTest, VoidOnlyReleasesThePostedSchedulesToTheirLoansAndWritesNoBatchRow)
{
    addPostedInvoice();
    company.addLoan(1, "5000.00");
    company.addLoan(2, "800.00");
    company.addSchedule(1, 1, 40, "250.00", 1);
    company.addSchedule(2, 2, 40, "125.50", 1);
    // This schedule is not posted and the next belongs to invoice 39, so both must stay out of the
    // loans. Their 999.00 would show at once: loan 1 would read 6249.00 or more in place of
    // 5250.00.
    company.addSchedule(3, 1, 40, "999.00", 0);
    company.addSchedule(4, 1, 39, "999.00", 1);
    tagInvoice(40);

    ASSERT_TRUE(reverseTaggedInvoice(*company.run, payables, work, 1));

    std::vector<std::string> schedules;
    for (const data::GLAMORT::Record& schedule : company.all<data::GLAMORT>())
        schedules.push_back(std::to_string(schedule.APInvoiceID) + "/" + std::to_string(schedule.Posted) + "/" +
                            std::to_string(schedule.ScheduleStatus));
    // Each text is invoice/posted/status. The two released schedules lose all three values, while
    // the other two keep theirs.
    EXPECT_EQ(schedules, (std::vector<std::string>{"0/0/0", "0/0/0", "40/0/1", "39/1/1"}));
    const std::vector<data::GLLOAN::Record> loans = company.all<data::GLLOAN>();
    // 5000.00 + 250.00 for the first loan, and 800.00 + 125.50 for the second.
    EXPECT_EQ(loans[0].Amount, dec("5250.00"));
    EXPECT_EQ(loans[1].Amount, dec("925.50"));
    EXPECT_TRUE(company.all<data::APINVB>().empty());
    EXPECT_TRUE(company.all<data::APDETB>().empty());
}

// Here the invoice will be posted again from the batch, so what hangs on it moves along and is not
// released.
TEST_F(APVoidReversalTest, TheBatchModePutsTheInvoiceItsLinesNoteAndAttachmentBackIntoTheBatch)
{
    addPostedInvoice();
    company.addNote("APInv", 40);
    company.addAttachment("APInv", 40);
    company.addLoan(1, "5000.00");
    company.addSchedule(1, 1, 40, "250.00", 1);
    // Must be set before the reversal, which writes the batch rows in the same call.
    work.batchNo = 7;
    tagInvoice(40);

    ASSERT_TRUE(reverseTaggedInvoice(*company.run, payables, work, 1));

    const std::vector<data::APINVB::Record> batch = company.all<data::APINVB>();
    ASSERT_EQ(batch.size(), 1u);
    EXPECT_EQ(batch.front().BatchNo.str(), "7");
    // The batch gets the invoice with its own positive amount, not the negated one of the
    // reversal.
    EXPECT_EQ(batch.front().ApprovedAmount, dec("1000.00"));
    std::vector<std::string> batchLines;
    for (const data::APDETB::Record& line : company.all<data::APDETB>())
        batchLines.push_back(std::to_string(line.InvoiceID) + " " + line.Amount.toString(2));
    // The 1 in front is the id of the new batch invoice, under which both lines are filed, in
    // place of the posted id 40.
    EXPECT_EQ(batchLines, (std::vector<std::string>{"1 600.00", "1 400.00"}));
    EXPECT_EQ(company.all<data::NOTES>().front().Filename.str(), "APInvB");
    EXPECT_EQ(company.all<data::IMAGES>().front().Type.str(), "APInvB");
    // The schedule follows the batch invoice; the loan is not touched.
    EXPECT_EQ(company.all<data::GLAMORT>().front().APInvoiceID, 1);
    EXPECT_EQ(company.all<data::GLLOAN>().front().Amount, dec("5000.00"));
    // The posted invoice keeps its lines, and the reversing invoice has two of its own.
    EXPECT_EQ(company.all<data::APDETAIL>().size(), 4u);
    // The voided invoice stays posted. It is cancelled by its reversal and is not taken out of the
    // ledger.
    EXPECT_EQ(company.invoice(40).Posted, 1);
}

// An invoice that was voided, that voids another, or that the run reverses already, is refused:
// its reversal would post its amounts once more.
struct RefusalCase {
    const char* name;
    // Stored in the Voided field of invoice 40 before the run, with 0 for no link. The same field
    // serves both directions: 55, above the invoice's own id, is reported as the invoice that
    // voided it, and 12, below it, as the invoice it voids.
    std::int32_t voidedLink;
    // More than one puts the same invoice in the queue again, to test the refusal within a single
    // run.
    int tagsOfTheInvoice;
    const char* error;
};

// Only the first base is a googletest fixture. The second adds GetParam, so set-up and helpers are
// shared with the plain tests.
class APVoidRefusalTest : public APVoidReversalTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(APVoidRefusalTest, IsLoggedAndWritesNoReversal)
{
    const RefusalCase& c = GetParam();
    addPostedInvoice();
    data::Table<data::APINV>& invoices = company.session().access<data::APINV>();
    invoices.rec().InvoiceID = 40;
    // Invoice 40 is read back by its key, so that the update changes the link alone and stores the
    // other fields as they were.
    ASSERT_EQ(invoices.tryFetch(data::APINV::KeyInvoiceID), 0);
    invoices.rec().Voided = c.voidedLink;
    ASSERT_EQ(invoices.tryUpdate(), 0);
    for (int tag = 0; tag < c.tagsOfTheInvoice; ++tag)
        tagInvoice(40);

    int reversed = 0;
    // Positions run from the last down to 1, and stopping at 0 keeps the unsigned counter from
    // wrapping. With two tags, position 2 is reversed and position 1 refused.
    for (std::size_t position = company.globals().TAGQUE.records(); position > 0; --position)
        reversed += reverseTaggedInvoice(*company.run, payables, work, position) ? 1 : 0;

    // Without a stored link exactly one tag goes through, however often the invoice is tagged.
    // With a link none does, and invoice 40 remains the only row.
    EXPECT_EQ(reversed, c.voidedLink == 0 ? 1 : 0);
    EXPECT_EQ(company.all<data::APINV>().size(), c.voidedLink == 0 ? 2u : 1u);
    const std::vector<std::string> errors = errorsLogged();
    // A single error is expected in each case, so the accepted tag of the pair must log nothing.
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_NE(errors.front().find(c.error), std::string::npos) << errors.front();
}

// In TaggedTwice nothing has been settled yet, and still the refusal names 41, the invoice just
// written for the other tag. The last argument turns the name field into the test's name, so names
// must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, APVoidRefusalTest,
    ::testing::Values(RefusalCase{"VoidedAlready", 55, 1, "Invoice ID: 40 (INV-40) is voided already by Invoice ID: 55, APVoid54"},
                      RefusalCase{"AReversingInvoice", 12, 1,
                                  "Invoice ID: 40 (INV-40) voids Invoice ID: 12 and cannot be voided, APVoid55"},
                      RefusalCase{"TaggedTwice", 0, 2,
                                  "Invoice ID: 40 (INV-40) is voided already by Invoice ID: 41, APVoid54"}),
    [](const ::testing::TestParamInfo<RefusalCase>& row) { return std::string(row.param.name); });

// No row and no queue entry may be left for the unread invoice, or the settling would later pay
// something that was never reversed.
TEST_F(APVoidReversalTest, ATaggedInvoiceThatCannotBeReadIsLoggedAndSkipped)
{
    addPostedInvoice();
    tagInvoice(38);

    EXPECT_FALSE(reverseTaggedInvoice(*company.run, payables, work, 1));

    EXPECT_EQ(company.all<data::APINV>().size(), 1u);
    EXPECT_TRUE(payables.apInvAPIPque.empty());
    ASSERT_EQ(errorsLogged().size(), 1u);
    EXPECT_NE(errorsLogged().front().find("APInvAlias Read Error35, APVoid06"), std::string::npos);
}

// With the original-period option the run takes the date and period of the first invoice's own
// GL lines; without them the period it was posted in, dated at that period's end (or at the
// invoice's entry when the period is missing). Its closing lines go to the same period.
struct OriginalPeriodCase {
    const char* name;
    // Adds a GL line of the invoice in period 1, SEP. The invoice itself was posted in period 2,
    // P02, so the result tells which source was used.
    bool glLine;
    // Adds period 2 with its end date, which is needed only when there is no GL line to date the
    // reversal by.
    bool periodRow;
    Date date;
    int period;
    const char* label;
};

class APVoidOriginalPeriodTest : public APVoidReversalTest,
                                 public ::testing::WithParamInterface<OriginalPeriodCase> {};

TEST_P(APVoidOriginalPeriodTest, DatesAndPlacesTheReversal)
{
    const OriginalPeriodCase& c = GetParam();
    addPostedInvoice();
    if (c.glLine) {
        data::Table<data::GLTRANS>& journal = company.session().access<data::GLTRANS>();
        ASSERT_EQ(journal.tryOpen(), 0);
        journal.clear();
        journal.rec().RecordID = 500;
        journal.rec().APInvoiceID = 40;
        journal.rec().TransDate = makeDate(9, 14, 2024);
        journal.rec().FiscalPeriod = Decimal(1);
        journal.rec().FiscalPeriodLabel = "SEP";
        ASSERT_EQ(journal.tryInsert(), 0);
    }
    if (c.periodRow) {
        data::Table<data::GLFISCAL>& periods = company.session().access<data::GLFISCAL>();
        periods.clear();
        periods.rec().FiscalPeriod = 2;
        periods.rec().EndDate = makeDate(10, 31, 2024);
        ASSERT_EQ(periods.tryInsert(), 0);
    }
    // Switched on just before the reversal, which reads it and switches it off again.
    company.module.VOIDORGFP = 1;
    tagInvoice(40);

    ASSERT_TRUE(reverseTaggedInvoice(*company.run, payables, work, 1));

    const data::APINV::Record reversing = company.invoice(41);
    EXPECT_EQ(reversing.EnterDate, c.date);
    EXPECT_EQ(reversing.FPPosted, c.period);
    EXPECT_EQ(reversing.FPPostedLabel.str(), c.label);
    // The period found is also written over the one selected for the run, which is how later steps
    // of the run come to use it.
    EXPECT_EQ(company.globals().SELECTEDFISCALPERIOD, c.period);
    // With the option back at 0 the choice is made once, by the first invoice reversed.
    EXPECT_EQ(company.module.VOIDORGFP, 0);
}

// The first case has both sources and expects the GL line to win. The last has neither: the date
// falls back to the invoice's entry, while period and label still come from the invoice.
INSTANTIATE_TEST_SUITE_P(
    Cases, APVoidOriginalPeriodTest,
    ::testing::Values(OriginalPeriodCase{"FromItsGLLines", true, true, makeDate(9, 14, 2024), 1, "SEP"},
                      OriginalPeriodCase{"FromItsPostedPeriod", false, true, makeDate(10, 31, 2024), 2, "P02"},
                      OriginalPeriodCase{"AtItsEntryWithoutThePeriod", false, false, makeDate(10, 21, 2024), 2,
                                         "P02"}),
    [](const ::testing::TestParamInfo<OriginalPeriodCase>& row) { return std::string(row.param.name); });

// A voided invoice of 1,000.00 with 100.00 retention and its reversal settle each other: a
// payment of 900.00 plus 100.00 retention, one of the negated amounts, and the vendor's yearly
// history unchanged.
TEST_F(APVoidReversalTest, SettlingPaysBothInvoicesAndLeavesTheVendorsHistoryUnchanged)
{
    addPostedInvoice();
    tagInvoice(40);
    ASSERT_TRUE(reverseTaggedInvoice(*company.run, payables, work, 1));
    // Longer than the field it ends up in: VoidReason is expected to hold the first 30 characters,
    // which ends the text inside the word vendor.
    company.globals().GLTRANSDESC = "Entered against the wrong vendor by mistake, twice";

    // 15 is the journal number, which comes back on both payment rows as j15.
    settleVoidedInvoices(*company.run, payables, 15);

    const data::APINV::Record voided = company.invoice(40);
    EXPECT_EQ(voided.Voided, 41);
    EXPECT_EQ(voided.VoidReason.str(), "Entered against the wrong vend");
    EXPECT_EQ(voided.PayStatusFlag.str(), "P");
    // Payments is brought to the approved 1000.00. The 900.00 already there is not added to, or
    // the invoice would look overpaid.
    EXPECT_EQ(voided.Payments, dec("1000.00"));
    EXPECT_EQ(voided.RetentionPayments, dec("-100.00"));
    EXPECT_EQ(voided.RetentionBillingsApplied, dec("100.00"));
    const data::APINV::Record reversing = company.invoice(41);
    EXPECT_EQ(reversing.Voided, 40);
    // The reversing invoice gets a generated reason, not the text entered for the run.
    EXPECT_EQ(reversing.VoidReason.str(), "Voids InvoiceID: 40");
    EXPECT_EQ(reversing.PayStatusFlag.str(), "P");
    EXPECT_EQ(reversing.Payments, dec("-1000.00"));
    EXPECT_EQ(reversing.RetentionPayments, dec("100.00"));

    std::vector<std::string> payments;
    for (const data::APINVPMT::Record& payment : company.all<data::APINVPMT>())
        payments.push_back(std::to_string(payment.InvoiceID) + " " + payment.AMOUNTPAID.toString(2) + " + " +
                           payment.RETENTIONPAID.toString(2) + " j" + std::to_string(payment.PaidJournalNo) + " p" +
                           std::to_string(payment.FPPaid) + " " + payment.FPPaidLabel.str() + " posted " +
                           std::to_string(payment.POSTED));
    // The amount paid is the approved amount less retention: 1000.00 - 100.00 = 900.00, and
    // -1000.00 + 100.00 = -900.00 for the reversal.
    EXPECT_EQ(payments, (std::vector<std::string>{"40 900.00 + 100.00 j15 p3 P03 posted 1",
                                                  "41 -900.00 + -100.00 j15 p3 P03 posted 1"}));
    const std::vector<data::APHIST::Record> history = company.all<data::APHIST>();
    // Both payments go to one yearly row of the vendor, where they cancel out. Two rows would mean
    // that they were booked apart.
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history.front().VendorID, 12);
    EXPECT_TRUE(history.front().Amount.isZero());
    EXPECT_EQ(errorsLogged(), std::vector<std::string>{});
}

// The settling payments are dated with the run's effective date, not the day the run is made:
// here in another year, whose history the payments go to.
TEST_F(APVoidReversalTest, SettlingPaymentsTakeTheRunsEffectiveDate)
{
    addPostedInvoice();
    tagInvoice(40);
    // Set before the reversal, so that both steps work with the same date.
    company.module.EFFECTIVEDATE = makeDate(12, 31, 2023);
    ASSERT_TRUE(reverseTaggedInvoice(*company.run, payables, work, 1));

    settleVoidedInvoices(*company.run, payables, 15);

    const std::vector<data::APINVPMT::Record> payments = company.all<data::APINVPMT>();
    // Fatal on purpose: with no payments at all the loop below would check nothing and pass.
    ASSERT_EQ(payments.size(), 2u);
    for (const data::APINVPMT::Record& payment : payments)
        EXPECT_EQ(payment.PAIDDATE, makeDate(12, 31, 2023)) << "payment of invoice " << payment.InvoiceID;
    const std::vector<data::APHIST::Record> history = company.all<data::APHIST>();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history.front().Year, 2023);
}

// A reversing invoice that cannot be read is logged, and no payment is made up for it from
// whatever the buffer held.
TEST_F(APVoidReversalTest, SettlingAnInvoiceThatCannotBeReadLogsItAndPaysNothingForIt)
{
    addPostedInvoice();
    // The pair is queued by hand, voided invoice first, and no invoice 99 exists. This reaches the
    // failing read without a reversal.
    payables.apInvAPIPque.push_back({40, 99});

    settleVoidedInvoices(*company.run, payables, 15);

    const std::vector<data::APINVPMT::Record> payments = company.all<data::APINVPMT>();
    // The voided invoice is still paid, since a failed read on one side does not hold back the
    // other.
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments.front().InvoiceID, 40u);
    const std::vector<std::string> errors = errorsLogged();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("Read Error35, APInv at API:InvoiceID=99 - APVoid47"), std::string::npos)
        << errors.front();
}

} // namespace
} // namespace corlane::cormisc::testing
