// The run's payroll liabilities as invoices of the AP batches: one invoice per payee and batch
// (an invoice already in the batch taken over), one line per liability, and the failures that
// skip a liability or leave it without a line.

#include "PayrollCompany.h"
#include "PayrollTestSupport.h"

#include "cordata/tables/APBATCH.h"
#include "cordata/tables/APDETB.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/posting/payroll/PRcreateAP.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

using Lines = std::vector<std::string>;

// A batch marked as repeating. Liabilities sent to it are still booked, but the run logs a
// warning.
inline constexpr std::int16_t RepeatingAPBatch = 8;

// Tests fill the payroll's queue with liabilities, run PRcreateAP once and compare the invoice and
// line tables and the run log with what they expect. The helpers are public because the case table
// further down calls them from lambdas outside the class. Rows are read back in stored order, so
// the expected lists also fix the order of booking.
class PRcreateAPTest : public PayrollCompany, public ::testing::Test {
public:
    PRcreateAPTest()
    {
        // The batch is stored before any test queues to it, and EXPECT is used because an ASSERT
        // cannot return from a constructor.
        data::Table<data::APBATCH>& batches = session().access<data::APBATCH>();
        batches.clear();
        batches.rec().BatchID = RepeatingAPBatch;
        batches.rec().Description = "Monthly rent";
        batches.rec().Repeating = 1;
        EXPECT_EQ(batches.tryInsert(), 0);
        addVendor(530, "", 0, ""); // a payee without terms or payables account
        payroll = newPayrollRun();
        startRunLog();
        // The journal number becomes the invoice number, here "P/R 57".
        session().rec<data::GLTRANS>().JournalNo = Decimal(57);
        // The period end appears in the invoice description and in front of each line's
        // description, while the invoice date comes from the effective date.
        payroll->LatestPayPeriodEnd = PeriodEnd; // 11/01/24; the effective date is 11/04/24
    }

    // Adds one liability to the run's queue. Nothing is sorted or combined here: entries stay in
    // the order of the calls until PRcreateAP runs, which lets a test queue payees out of order.
    void queue(std::int32_t vendor, std::int16_t batch, const char* account, const char* description,
               const char* amount)
    {
        payroll::CreateAPEntry& entry = payroll->PRcreateAPQue.buffer;
        // The queue has a single buffer for all entries, so it is reset to keep values of the
        // previous entry out of this one.
        entry = payroll::CreateAPEntry{};
        entry.VendorID = vendor;
        // The AP batch number travels in VendorSeq; together with the vendor it decides which
        // invoice takes the liability.
        entry.VendorSeq = batch;
        entry.Account = account;
        entry.Description = description;
        entry.Amount = dec(amount);
        payroll->PRcreateAPQue.add();
    }

    // An invoice entered into the batch before the run, with one line.
    std::uint32_t enterInvoice(std::int32_t vendor, const char* batch, const char* amount)
    {
        data::Table<data::APINVB>& invoices = session().access<data::APINVB>();
        EXPECT_EQ(invoices.tryOpen(), 0);
        invoices.clear();
        // The record number is drawn after clear(), which would otherwise wipe it, and before the
        // insert that needs it.
        EXPECT_EQ(invoices.tryPrimeAutoInc(), 0);
        invoices.rec().VendorID = static_cast<std::uint32_t>(vendor);
        invoices.rec().BatchNo = batch;
        invoices.rec().InvoiceNo = "HAND-1";
        invoices.rec().Type = "T";
        invoices.rec().ApprovedAmount = dec(amount);
        EXPECT_EQ(invoices.tryInsert(), 0);
        // Taken from the buffer once the insert is done; it links the line below to this invoice.
        const std::uint32_t id = invoices.rec().RecordID;
        data::Table<data::APDETB>& lines = session().access<data::APDETB>();
        EXPECT_EQ(lines.tryOpen(), 0);
        lines.clear();
        EXPECT_EQ(lines.tryPrimeAutoInc(), 0);
        lines.rec().InvoiceID = id;
        lines.rec().ControlAccount = "2150";
        lines.rec().DetailType = "G/L Account";
        lines.rec().Amount = dec(amount);
        lines.rec().TotalAmount = dec(amount);
        lines.rec().Description = "entered by hand";
        EXPECT_EQ(lines.tryInsert(), 0);
        return id;
    }

    // Copies a whole table, row by row. Both the opening and the reading go through the shared
    // table object, so the table's buffer no longer holds the caller's row afterwards.
    template <class Table>
    std::vector<typename Table::Record> rows()
    {
        data::Table<Table>& table = session().access<Table>();
        std::vector<typename Table::Record> found;
        EXPECT_EQ(table.tryOpen(), 0);
        table.clear();
        // When the table cannot be positioned at its start, the result is an empty list.
        if (table.setStored() != 0)
            return found;
        while (table.tryNext() == 0)
            found.push_back(table.rec());
        return found;
    }

    // "id vendor/batch number amount" per invoice.
    Lines invoices()
    {
        // Invoice 1 of vendor 500 in batch 7 reads "1 500/7 P/R 57 292.51"; the number itself
        // contains a space.
        Lines found;
        for (const data::APINVB::Record& i : rows<data::APINVB>())
            found.push_back(std::to_string(i.RecordID) + " " + std::to_string(i.VendorID) + "/" + i.BatchNo.str() + " " +
                            i.InvoiceNo.str() + " " + Decimal(i.ApprovedAmount).toString(2));
        return found;
    }

    // "invoice account amount description" per line.
    Lines invoiceLines()
    {
        // The first value is the invoice's record id, so an expected line shows which invoice it
        // was put on, as in "2 2130 22.50 11/01/24 Union Dues".
        Lines found;
        for (const data::APDETB::Record& l : rows<data::APDETB>())
            found.push_back(std::to_string(l.InvoiceID) + " " + l.ControlAccount.str() + " " +
                            Decimal(l.Amount).toString(2) + " " + l.Description.str());
        return found;
    }

    // PRcreateAP returns zero in the failure tests too. A skipped liability is therefore checked
    // through the rows and the log.
    void createInvoices() { EXPECT_EQ(payroll::PRcreateAP(*payroll), 0); }

    // Belongs to the derived class, so it is destroyed before the run and the company in the base
    // class that it was made from.
    std::unique_ptr<payroll::PayrollRun> payroll;
};

TEST_F(PRcreateAPTest, ANewInvoiceCarriesThePayeesTermsAndTheRunsJournalAndPeriod)
{
    queue(RetirementVendor, LiabilityAPBatch, "2110", "401K Retirement", "195.00");
    createInvoices();

    const auto made = rows<data::APINVB>();
    ASSERT_EQ(made.size(), 1u);
    const data::APINVB::Record& invoice = made.front();
    EXPECT_EQ(invoice.BatchNo.str(), "7");
    EXPECT_EQ(invoice.VendorID, static_cast<std::uint32_t>(RetirementVendor));
    EXPECT_EQ(invoice.EnterDate, run->today());
    EXPECT_EQ(invoice.Type.str(), "T");
    EXPECT_EQ(invoice.InvoiceNo.str(), "P/R 57");
    // The effective date, not the period end of 11/01/24.
    EXPECT_EQ(invoice.INVOICEDATE, makeDate(11, 4, 2024));
    EXPECT_EQ(invoice.PayStatusFlag.str(), "O");
    // "Net 15" counts from the invoice date: 11/04/24 plus 15 days.
    EXPECT_EQ(invoice.DueDate, makeDate(11, 19, 2024));
    EXPECT_EQ(invoice.Description.str(), "Payroll Payments (period 11/01/24)");
    EXPECT_EQ(Decimal(invoice.ApprovedAmount), dec("195.00"));
    EXPECT_EQ(invoice.Terms.str(), "Net 15");
    EXPECT_EQ(invoice.APAccount.str(), "2000");
    EXPECT_EQ(invoice.Posted, 0);

    const auto lines = rows<data::APDETB>();
    ASSERT_EQ(lines.size(), 1u);
    const data::APDETB::Record& line = lines.front();
    // The line finds its invoice by record id, so the id must be the one drawn for the new
    // invoice.
    EXPECT_EQ(line.InvoiceID, invoice.RecordID);
    EXPECT_EQ(line.ControlAccount.str(), "2110");
    EXPECT_EQ(line.DetailType.str(), "G/L Account");
    EXPECT_EQ(line.AccountDisplay.str(), "Account 2110 - 2110");
    EXPECT_EQ(Decimal(line.Amount), dec("195.00"));
    EXPECT_EQ(Decimal(line.TotalAmount), dec("195.00"));
    EXPECT_EQ(line.Description.str(), "11/01/24 401K Retirement");
    // One error is counted even in a run where each liability is booked. The other tests take this
    // 1 as their base and add the failures they provoke.
    EXPECT_EQ(run->LogErrorCount, 1);
    EXPECT_EQ(run->LogWarningCount, 0);
}

TEST_F(PRcreateAPTest, APayeeWithoutTermsOrAccountIsDueOnTheInvoiceDate)
{
    // Vendor 530 was added without terms, so no days are added and the due date stays at 11/04/24;
    // terms and payables account are left blank on the invoice.
    queue(530, LiabilityAPBatch, "2110", "401K Retirement", "10.00");
    createInvoices();
    const auto made = rows<data::APINVB>();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made.front().DueDate, makeDate(11, 4, 2024));
    EXPECT_EQ(made.front().Terms.str(), "");
    EXPECT_EQ(made.front().APAccount.str(), "");
}

// The liabilities as queued, the invoices and lines they become and the run log lines that end
// with the given texts.
struct InvoiceCase {
    // Also used as the test's name, so it must be unique in the table and hold just letters,
    // digits and underscores.
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; what they need comes
    // from the fixture passed in.
    void (*prepare)(PRcreateAPTest&);
    // The complete list in stored order: an extra, a missing or a misplaced invoice fails the
    // case.
    Lines invoices;
    Lines lines;
    // Parts of log lines, one entry for each error or warning expected; a text that is logged
    // twice is listed twice.
    Lines logged;
};

// Adds the case parameter to the fixture, so each case starts with its own company, queue and log.
class PRcreateAPCases : public PRcreateAPTest, public ::testing::WithParamInterface<InvoiceCase> {};

TEST_P(PRcreateAPCases, BooksTheLiabilitiesAsTheCaseSays)
{
    const InvoiceCase& c = GetParam();
    // The case queues its liabilities and enters earlier invoices here, before the single run of
    // PRcreateAP.
    c.prepare(*this);
    createInvoices();
    EXPECT_EQ(invoices(), c.invoices);
    EXPECT_EQ(invoiceLines(), c.lines);
    const Lines log = runLog();
    // Looks for each text anywhere in the log. Two equal texts can be satisfied by one line, so
    // the count below is what proves that both were logged.
    for (const std::string& text : c.logged)
        EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                                [&](const std::string& line) { return line.find(text) != std::string::npos; }))
            << text << "\n" << ::testing::PrintToString(log);
    // The base of 1 plus the listed texts. With nothing listed the total has to be exactly 1,
    // which shows that a liability was skipped or booked without a message.
    EXPECT_EQ(static_cast<std::size_t>(run->LogErrorCount + run->LogWarningCount), 1 + c.logged.size())
        << ::testing::PrintToString(log);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, PRcreateAPCases,
    ::testing::Values(
        InvoiceCase{"TwoAccountsOfOnePayeeAndBatchAreTwoLinesOfOneInvoice",
                    [](PRcreateAPTest& fixture) {
                        // Same payee and batch, so one invoice of 195.00 + 97.51 = 292.51 with a
                        // line for each account.
                        fixture.queue(RetirementVendor, LiabilityAPBatch, "2110", "401K Retirement", "195.00");
                        fixture.queue(RetirementVendor, LiabilityAPBatch, "2120", "Match: 401K Retirement", "97.51");
                    },
                    Lines{"1 500/7 P/R 57 292.51"},
                    Lines{"1 2110 195.00 11/01/24 401K Retirement", "1 2120 97.51 11/01/24 Match: 401K Retirement"},
                    Lines{}},
        InvoiceCase{"ThePayeesAreBookedInVendorAndBatchOrder",
                    [](PRcreateAPTest& fixture) {
                        // Queued as 520, 500, 510, 500, 500 and booked by vendor, then batch. The
                        // two entries of vendor 500 in batch 7 are apart in the queue and still
                        // meet on one invoice of 50.00 + 25.00 = 75.00.
                        fixture.queue(CourtVendor, LiabilityAPBatch, "2140", "Wage Garnishment", "100.00");
                        fixture.queue(RetirementVendor, LiabilityAPBatch, "2110", "401K Retirement", "50.00");
                        fixture.queue(UnionVendor, LiabilityAPBatch, "2130", "Union Dues", "22.50");
                        fixture.queue(RetirementVendor, RepeatingAPBatch, "2120", "Match: 401K Retirement", "25.00");
                        fixture.queue(RetirementVendor, LiabilityAPBatch, "2120", "Match: 401K Retirement", "25.00");
                    },
                    Lines{"1 500/7 P/R 57 75.00", "2 500/8 P/R 57 25.00", "3 510/7 P/R 57 22.50",
                          "4 520/7 P/R 57 100.00"},
                    Lines{"1 2110 50.00 11/01/24 401K Retirement", "1 2120 25.00 11/01/24 Match: 401K Retirement",
                          "2 2120 25.00 11/01/24 Match: 401K Retirement", "3 2130 22.50 11/01/24 Union Dues",
                          "4 2140 100.00 11/01/24 Wage Garnishment"},
                    Lines{"Warning! BatchID=8 is a Repeating Batch and SHOULD NOT be used with payroll. - PRcreateAP"}},
        InvoiceCase{"TheInvoiceAlreadyInTheBatchTakesTheLiabilities",
                    [](PRcreateAPTest& fixture) {
                        // Entered first and so numbered 1, with the same payee; it stays at 80.00
                        // because the batch differs.
                        fixture.enterInvoice(UnionVendor, "1", "80.00"); // another batch: left alone
                        // Takes both liabilities: 40.00 + 22.50 + 5.00 = 67.50. Its number
                        // "HAND-1" and its first line stay as entered.
                        fixture.enterInvoice(UnionVendor, "7", "40.00");
                        fixture.queue(UnionVendor, LiabilityAPBatch, "2130", "Union Dues", "22.50");
                        // Account 2135 is not in the ledger's master, which is logged; the line is
                        // still written and shows 2135.
                        fixture.queue(UnionVendor, LiabilityAPBatch, "2135", "Union Initiation", "5.00");
                    },
                    Lines{"1 510/1 HAND-1 80.00", "2 510/7 HAND-1 67.50"},
                    Lines{"1 2150 80.00 entered by hand", "2 2150 40.00 entered by hand",
                          "2 2130 22.50 11/01/24 Union Dues", "2 2135 5.00 11/01/24 Union Initiation"},
                    Lines{"Union Initiation, 2135 not in GLMaster; Used: 9999."}},
        InvoiceCase{"ALiabilityWithoutPayeeIsSkipped",
                    [](PRcreateAPTest& fixture) {
                        // Vendor 0 means no payee: the liability is passed over without a log
                        // line, and the next one gets invoice 1.
                        fixture.queue(0, LiabilityAPBatch, "2100", "Federal Withholdings", "310.00");
                        fixture.queue(UnionVendor, LiabilityAPBatch, "2130", "Union Dues", "22.50");
                    },
                    Lines{"1 510/7 P/R 57 22.50"}, Lines{"1 2130 22.50 11/01/24 Union Dues"}, Lines{}},
        InvoiceCase{"AnUnknownBatchSkipsItsLiabilitiesOnly",
                    [](PRcreateAPTest& fixture) {
                        // Batch 99 does not exist. Its liability is reported and dropped, and the
                        // one after it is booked as usual.
                        fixture.queue(RetirementVendor, 99, "2110", "401K Retirement", "50.00");
                        fixture.queue(UnionVendor, LiabilityAPBatch, "2130", "Union Dues", "22.50");
                    },
                    Lines{"1 510/7 P/R 57 22.50"}, Lines{"1 2130 22.50 11/01/24 Union Dues"},
                    Lines{", BatchID=99 is not valid - PRcreateAP"}},
        InvoiceCase{"AnUnknownPayeeIsSkipped",
                    [](PRcreateAPTest& fixture) {
                        // Both liabilities of the unknown vendor are reported, so the message
                        // appears twice: a failed lookup is not remembered for the next entry.
                        fixture.queue(999, LiabilityAPBatch, "2110", "401K Retirement", "50.00");
                        fixture.queue(999, LiabilityAPBatch, "2120", "Match: 401K Retirement", "25.00");
                        fixture.queue(UnionVendor, LiabilityAPBatch, "2130", "Union Dues", "22.50");
                    },
                    Lines{"1 510/7 P/R 57 22.50"}, Lines{"1 2130 22.50 11/01/24 Union Dues"},
                    Lines{", VendorID=999 - PRcreateAP03", ", VendorID=999 - PRcreateAP03"}},
        InvoiceCase{"ALiabilityVoidsBroughtToZeroIsALineOfZero",
                    [](PRcreateAPTest& fixture) {
                        // A zero amount still makes an invoice and a line. The negative liability
                        // is added to the same invoice, giving 0.00 + -5.00 = -5.00.
                        fixture.queue(UnionVendor, LiabilityAPBatch, "2130", "Union Dues", "0.00");
                        fixture.queue(UnionVendor, LiabilityAPBatch, "2135", "Union Initiation", "-5.00");
                    },
                    Lines{"1 510/7 P/R 57 -5.00"},
                    Lines{"1 2130 0.00 11/01/24 Union Dues", "1 2135 -5.00 11/01/24 Union Initiation"},
                    Lines{"Union Initiation, 2135 not in GLMaster; Used: 9999."}}),
    [](const ::testing::TestParamInfo<InvoiceCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(PRcreateAPTest, TheQueueIsLeftSortedAndWhole)
{
    queue(CourtVendor, LiabilityAPBatch, "2140", "Wage Garnishment", "100.00");
    queue(RetirementVendor, LiabilityAPBatch, "2110", "401K Retirement", "50.00");
    createInvoices();
    // PRcreateAP sorts the queue in place and removes nothing, so both entries can still be read
    // after the run.
    ASSERT_EQ(payroll->PRcreateAPQue.records(), 2u);
    ASSERT_EQ(payroll->PRcreateAPQue.get(1), 0);
    // Positions count from 1. The retirement payee, vendor 500, was queued second and now comes
    // before vendor 520.
    EXPECT_EQ(payroll->PRcreateAPQue.buffer.VendorID, RetirementVendor);
}

// An invoice that cannot be inserted gets no lines, and the next liability of its payee and
// batch does not take it for the invoice it is adding to: it tries again.
TEST_F(PRcreateAPTest, AnInvoiceThatCannotBeInsertedGetsNoLines)
{
    queue(RetirementVendor, LiabilityAPBatch, "2110", "401K Retirement", "50.00");
    queue(RetirementVendor, LiabilityAPBatch, "2120", "Match: 401K Retirement", "25.00");
    // Only inserts into APINVB are refused, so the missing lines follow from the missing invoice
    // and not from a failure of their own.
    refuseWrites(company.company(), "APINVB", "INSERT");

    createInvoices();

    EXPECT_TRUE(invoices().empty());
    EXPECT_TRUE(invoiceLines().empty());
    const Lines log = runLog();
    // One message for each of the two liabilities shows that the second one tried to insert an
    // invoice again.
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& line) {
                                return line.ends_with("Error Inserting APInvB record, PRcreateAP05");
                            }),
              2);
    EXPECT_FALSE(logHolds(log, ", PRcreateAP07")) << ::testing::PrintToString(log);
    // The base of 1 plus the two failed inserts.
    EXPECT_EQ(run->LogErrorCount, 3);
}

// A line whose number cannot be drawn is not inserted with whatever number the buffer holds.
TEST_F(PRcreateAPTest, ALineThatCannotBeNumberedIsNotInserted)
{
    queue(RetirementVendor, LiabilityAPBatch, "2110", "401K Retirement", "50.00");
    invoiceLines(); // the lines' table is open, as in a payroll posting, when its store loses it
    std::string errorText;
    // Renaming the table in the store makes drawing a number fail although the program already has
    // the table open.
    ASSERT_EQ(company.company().store(data::Store::Company).execute("ALTER TABLE \"APDETB\" RENAME TO \"APDETB_gone\"", errorText), 0)
        << errorText;

    createInvoices();

    const Lines log = runLog();
    EXPECT_TRUE(logHolds(log, "Error AutoIncrementing APDetB, PRcreateAP08")) << ::testing::PrintToString(log);
    // The absence of this message shows that the insert was not even tried once numbering had
    // failed.
    EXPECT_FALSE(logHolds(log, "Error Inserting APDetB record, PRcreateAP09")) << ::testing::PrintToString(log);
    // The invoice is stored with its 50.00 even though its line could not be added.
    EXPECT_EQ(invoices(), (Lines{"1 500/7 P/R 57 50.00"}));
}

} // namespace
} // namespace corlane::cormisc::testing
