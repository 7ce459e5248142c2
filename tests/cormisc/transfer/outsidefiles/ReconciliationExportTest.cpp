// The reconciliation file written afterwards for posted check runs: the postings the list
// offers, the checks of the tagged postings in check-number order with direct deposits left out,
// the payments that enter by their kind, the refusals that write nothing, and a second export
// that counts afresh.

#include "ReconciliationExportCompany.h"

#include "cormisc/transfer/outsidefiles/CheckPostingList.h"
#include "cormisc/transfer/outsidefiles/ReconciliationExport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

namespace fs = std::filesystem;
using testsupport::readBytes;

// The wording decides what a posting is taken for: "Check Posting" marks a check run, while the
// plain "Accounts Payable Posting" below stands for invoices that may have been paid at entry.
const char* const ExportApText = "0001  Accounts Payable Check Posting Completed 9:30:00AM";
const char* const ExportPrText = "0001  Payroll Check Posting Completed 9:30:00AM";
const char* const ExportInvoiceText = "0001  Accounts Payable Posting Completed 9:30:00AM";

// One company of the export and what the cases do with it.
struct ExportCase {
    // The names asserted in the files come from these four rows: vendors 1 and 2 for payables
    // checks, employees 17 and 18 for payroll checks.
    ExportCase()
    {
        bank.addVendor(1, "Payee Number 1, Inc.");
        bank.addVendor(2, "Acme Supply");
        bank.addEmployee(17, "Hank Hale");
        bank.addEmployee(18, "Rosa Marquez");
    }

    // The date is that of the company's context, so postings placed relative to it do not shift
    // with the day the tests run.
    Date today() { return bank.company.context.today(); }
    fs::path csvFile() const { return bank.folder("1000") / "Checks1000.csv"; }
    fs::path fixedFile() const { return bank.folder("1010") / "Payroll1010.txt"; }

    // Gives records such as 9,"Acme Supply",7.50 with the payee in quotes. With fileTotal a last
    // record holds the count and the sum; handwritten lets handwritten checks in.
    void addCsvLayout(bool handwritten = false, bool fileTotal = false)
    {
        LayoutOptions csv;
        csv.orientation = "C";
        csv.handwritten = handwritten;
        csv.fileTotal = fileTotal;
        bank.addLayout("1000", csvFile().string(), ">CKN000LSN>PA1000LSN>AMT000LSY#R3>CNT000LSN>F_T000LSY", csv);
    }

    // An AP check of vendor `vendor` on account 1000 in journal `journal`.
    void addPayablesCheck(std::int32_t journal, const char* checkNo, const char* amount, std::uint32_t vendor = 2,
                          int handCheck = 0)
    {
        // The line goes in first because the payment stores its id. Vendor 2, "Acme Supply", is
        // the payee unless a test says otherwise.
        const std::int32_t line = bank.addLine(journal, "A/P", "1000", checkNo, amount);
        bank.addPayment(line, checkNo, vendor, handCheck);
    }

    std::vector<CheckPostingRow> listed(CheckPostingKinds kinds = {})
    {
        return fillCheckPostingList(bank.session(), kinds);
    }

    // Messages go to the company's port, so a test registers the one it expects before calling
    // this.
    ReconciliationExportResult exportJournals(std::vector<std::uint32_t> journals)
    {
        return exportAccountReconciliation(bank.session(), journals, bank.desktop);
    }

    ReconciliationExportCompany bank;
};

// The data sits in ExportCase and not in the fixture itself, so that tests running through a table
// of cases can build a new company for each.
class ReconciliationExportTest : public ::testing::Test, public ExportCase {};

TEST_F(ReconciliationExportTest, ChecksComeInNumericOrderAndTheDatedCopyMatchesTheFile)
{
    addCsvLayout();
    bank.addPosting(60, ExportApText, today());
    // The numbers are added out of order on purpose of the check: sorted as text they would come
    // as 10, 100, 41789, 9, as numbers they come as 9, 10, 100, 41789.
    addPayablesCheck(60, "100", "12.00");
    addPayablesCheck(60, "41789", "5962.15", 1);
    addPayablesCheck(60, "9", "7.50");
    addPayablesCheck(60, "10", "8.25");
    // The amount balances the four checks: 12.00 + 5962.15 + 7.50 + 8.25 = 5989.90. Account 2000
    // must not count as a second checking account, or the export would be refused.
    bank.addLine(60, "A/P", "2000", "", "5989.90"); // the payables side carries no check
    bank.port().expect("Export file has been created.", 1);

    const ReconciliationExportResult result = exportJournals({60});

    EXPECT_EQ(result.outcome, ReconciliationExportOutcome::Written);
    const std::string expected = "9,\"Acme Supply\",7.50\r\n"
                                 "10,\"Acme Supply\",8.25\r\n"
                                 "100,\"Acme Supply\",12.00\r\n"
                                 "41789,\"Payee Number 1, Inc.\",5962.15\r\n";
    EXPECT_EQ(readBytes(csvFile()), expected);
    // The copy is named after the date and time of the run and lies beside the main file.
    EXPECT_EQ(readBytes(bank.folder("1000") / "202411051407.txt"), expected);
    // One file is opened for the user, the main one and not the dated copy.
    ASSERT_EQ(bank.desktop.opened.size(), 1U);
    EXPECT_EQ(bank.desktop.opened.front(), csvFile().string());
}

TEST_F(ReconciliationExportTest, EveryTaggedJournalIsReadOnceAndChecksOfOneNumberFollowTheirJournals)
{
    addCsvLayout();
    // Journal 62 is added before 60, so neither the order of entry nor that of the tags yields the
    // expected file: the two checks numbered 7 come with journal 60 first.
    addPayablesCheck(62, "7", "3.00", 1);
    addPayablesCheck(60, "20", "2.00");
    addPayablesCheck(60, "7", "1.00");
    // A direct-deposit transfer of another account neither makes two accounts nor enters.
    bank.addLine(61, "P/R", "1010", "DD0001", "9.00", 17);
    bank.port().expect("Export file has been created.", 1);

    // Journal 60 is tagged twice. Read twice, it would write checks 7 and 20 double.
    const ReconciliationExportResult result = exportJournals({62, 60, 61, 60});

    EXPECT_EQ(result.outcome, ReconciliationExportOutcome::Written);
    EXPECT_EQ(result.account, "1000");
    EXPECT_EQ(readBytes(csvFile()), "7,\"Acme Supply\",1.00\r\n"
                                    "7,\"Payee Number 1, Inc.\",3.00\r\n"
                                    "20,\"Acme Supply\",2.00\r\n");
}

// A line's check is its first payment, in the order added, with the line's check number that
// enters the file: not one of another number, not a handwritten one the layout leaves out, not
// a later one, not one of another journal's line of the same number; a line without a payment
// writes nothing.
TEST_F(ReconciliationExportTest, EachLineTakesTheFirstPaymentOfItsNumberAndLineThatEnters)
{
    addCsvLayout();
    // For this line the payment "999" is passed over, the next with number 301 names vendor 2, and
    // the later one for vendor 1 no longer matters.
    const std::int32_t first = bank.addLine(60, "A/P", "1000", "301", "10.00");
    // Its first payment is handwritten, which the default layout leaves out, so the search must go
    // on to the second one, for vendor 2.
    const std::int32_t second = bank.addLine(60, "A/P", "1000", "302", "20.00");
    // Check 303 gets no payment and is missing from the expected file.
    bank.addLine(60, "A/P", "1000", "303", "5.00");
    // The same check number in journal 70, which is not exported; neither its 99.00 nor its vendor
    // may show up under 301.
    const std::int32_t untagged = bank.addLine(70, "A/P", "1000", "301", "99.00");
    bank.addPayment(second, "302", 1, 1); // handwritten: left out
    bank.addPayment(first, "999", 1);     // another number
    bank.addPayment(untagged, "301", 1);
    bank.addPayment(first, "301", 2);
    bank.addPayment(first, "301", 1); // later
    bank.addPayment(second, "302", 2);
    // Far past them, beyond many payments of other lines, one more line of the journal.
    for (int other = 0; other < 300; ++other)
        bank.addPayment(bank.addLine(71, "A/P", "1000", "7000", "1.00"), "7000", 1);
    // This line has id 305, after 4 lines above and 300 of journal 71, and 306 payments stand
    // before its own. A search that stopped early or covered one stretch of ids would lose it.
    bank.addPayment(bank.addLine(60, "A/P", "1000", "304", "4.00"), "304", 1);
    bank.port().expect("Export file has been created.", 1);

    exportJournals({60});

    EXPECT_EQ(readBytes(csvFile()), "301,\"Acme Supply\",10.00\r\n"
                                    "302,\"Acme Supply\",20.00\r\n"
                                    "304,\"Payee Number 1, Inc.\",4.00\r\n");
}

// Each check names the vendor of its own payment's invoice, whether the invoices lie close
// together or far apart, two checks pay one invoice, or the invoice is not there.
TEST_F(ReconciliationExportTest, EachCheckNamesTheVendorOfItsOwnPaymentsInvoice)
{
    addCsvLayout();
    // The invoices are inserted by hand because addPayment numbers its own from 1, which would
    // give neither gaps nor a shared invoice.
    data::Table<data::APINV>& invoices = bank.session().access<data::APINV>();
    ASSERT_EQ(invoices.tryOpen(), 0);
    // Ids 5002 and 7000 are left out. The first is a gap between neighbours; the second is the
    // missing invoice that check 404 refers to.
    for (const auto& [id, vendor] : std::vector<std::pair<std::uint32_t, std::uint32_t>>{
             {5000, 1}, {5001, 2}, {5003, 1}, {9000, 1}, {9001, 2}}) {
        invoices.clear();
        invoices.rec().InvoiceID = id;
        invoices.rec().VendorID = vendor;
        ASSERT_EQ(invoices.tryInsert(), 0);
    }
    data::Table<data::APINVPMT>& payments = bank.session().access<data::APINVPMT>();
    ASSERT_EQ(payments.tryOpen(), 0);
    // The invoice ids jump back and forth while the check numbers rise, so a vendor cannot be
    // right by mere position. Checks 402 and 405 share invoice 5001, and 404 is still written,
    // with an empty name.
    for (const auto& [checkNo, invoice] : std::vector<std::pair<const char*, std::uint32_t>>{
             {"401", 9001}, {"402", 5001}, {"403", 5000}, {"404", 7000}, {"405", 5001}, {"406", 5003}}) {
        const std::int32_t line = bank.addLine(60, "A/P", "1000", checkNo, "1.00");
        payments.clear();
        payments.rec().InvoiceID = invoice;
        payments.rec().CheckNo = checkNo;
        payments.rec().CheckingAccount = "1000";
        payments.rec().GLTID = line;
        ASSERT_EQ(payments.tryPrimeAutoInc(), 0);
        ASSERT_EQ(payments.tryInsert(), 0);
    }
    bank.port().expect("Export file has been created.", 1);

    exportJournals({60});

    EXPECT_EQ(readBytes(csvFile()), "401,\"Acme Supply\",1.00\r\n"
                                    "402,\"Acme Supply\",1.00\r\n"
                                    "403,\"Payee Number 1, Inc.\",1.00\r\n"
                                    "404,\"\",1.00\r\n"
                                    "405,\"Acme Supply\",1.00\r\n"
                                    "406,\"Payee Number 1, Inc.\",1.00\r\n");
}

TEST_F(ReconciliationExportTest, AFileOfManyChecksIsWrittenWholeInItsOrder)
{
    LayoutOptions csv;
    csv.orientation = "C";
    // A record length makes the export fill each record with blanks up to 60 characters.
    csv.recordLength = 60;
    bank.addLayout("1000", csvFile().string(), ">CKN000LSN>PA1000LSN>AMT000LSY#R3", csv);
    std::string expected;
    for (int check = 1; check <= 1500; ++check) {
        const std::string number = std::to_string(check);
        addPayablesCheck(60, number.c_str(), "1.25");
        std::string record = number + ",\"Acme Supply\",1.25";
        // Mirrors that filling: 1,"Acme Supply",1.25 has 20 characters and gets 40 blanks. With
        // the line end a record takes 62 bytes, so 1500 of them make 93000.
        record.resize(60, ' ');
        expected += record + "\r\n";
    }
    bank.port().expect("Export file has been created.", 1);
    exportJournals({60});
    EXPECT_EQ(readBytes(csvFile()), expected); // far more than one block of writes
}

TEST_F(ReconciliationExportTest, DirectDepositsAreNeitherCountedNorWritten)
{
    LayoutOptions fixed;
    bank.addLayout("1010", fixedFile().string(), ">CKN006LSN>PA1012LSN", fixed);
    const std::int32_t row = bank.addPosting(70, ExportPrText, today());
    // Payroll lines need no payment row; the payee comes from the employee on the line.
    bank.addLine(70, "P/R", "1010", "DD0001", "800.00", 17);
    bank.addLine(70, "P/R", "1010", "5002", "612.40", 18);
    bank.addLine(70, "P/R", "1010", "DD0002", "750.00", 18);
    bank.addLine(70, "P/R", "1010", "5001", "455.10", 17);

    const std::vector<CheckPostingRow> rows = listed();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].postLogId, row);
    // Four lines stand in the journal, but DD0001 and DD0002 are direct deposits, which leaves
    // 5001 and 5002 for both the count and the range.
    EXPECT_EQ(rows[0].checks, 2);
    EXPECT_EQ(rows[0].checkRange, "5001 to 5002");
    EXPECT_EQ(rows[0].account, "1010");
    EXPECT_EQ(rows[0].description, "Payroll Checking");

    bank.port().expect("Export file has been created.", 1);
    exportJournals({70});
    // The number takes six characters, "5001" and two blanks. The payee ends the record, and "Hank
    // Hale" is not filled up with blanks.
    EXPECT_EQ(readBytes(fixedFile()), "5001  Hank Hale\r\n5002  Rosa Marquez\r\n");
}

TEST_F(ReconciliationExportTest, PaymentsEnterByTheirKindOfCheckAndTheLayout)
{
    struct Case {
        int handCheck;
        const char* checkNo;
        bool handwrittenIncluded;
        bool enters;
    };
    // Kind 0 enters, even with the number "Card". Kind 1 enters when the layout takes handwritten
    // checks, but not as "Card". Kinds 2, 3 and 4 stay out although the layout takes handwritten
    // ones.
    const Case cases[] = {
        {0, "501", false, true},  {1, "502", false, false}, {1, "503", true, true},  {3, "EFT504", true, false},
        {1, "Card", true, false}, {4, "506", true, false}, {2, "505", true, false}, {0, "Card", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.checkNo) + " of kind " + std::to_string(c.handCheck));
        ExportCase fresh;
        fresh.addCsvLayout(c.handwrittenIncluded);
        fresh.addPayablesCheck(60, c.checkNo, "40.00", 2, c.handCheck);
        // The message is the same when the single check stays out: the export still runs through
        // and its file is empty.
        fresh.bank.port().expect("Export file has been created.", 1);
        fresh.exportJournals({60});
        const std::string line = std::string(c.checkNo) + ",\"Acme Supply\",40.00\r\n";
        EXPECT_EQ(readBytes(fresh.csvFile()), c.enters ? line : "");
    }
}

TEST_F(ReconciliationExportTest, RefusedExportsWriteNothing)
{
    struct Case {
        const char* name;
        // Each case builds its own company through this function, and one case's layouts and
        // checks never reach the next.
        std::function<void(ExportCase&)> setUp;
        std::vector<std::uint32_t> journals;
        const char* caption;
        const char* textPart;
        ReconciliationExportOutcome outcome;
    };
    const std::vector<Case> cases = {
        {"nothing tagged", [](ExportCase& t) { t.addCsvLayout(); }, {}, "No Postings Tagged",
         "Please tag one or more check postings for the file export.", ReconciliationExportOutcome::NothingTagged},
        {"two accounts",
         [](ExportCase& t) {
             t.addCsvLayout();
             t.addPayablesCheck(60, "101", "1.00");
             // An ordinary payroll check on 1010 does make a second account, unlike a direct
             // deposit, which is skipped before accounts are compared.
             t.bank.addLine(61, "P/R", "1010", "5001", "2.00", 17);
         },
         {60, 61}, "Multiple Accounts Selected", "for more than one account at a time",
         ReconciliationExportOutcome::MultipleAccounts},
        {"another account's layout",
         [](ExportCase& t) {
             t.addCsvLayout();
             // Account 1000 has a layout but the check is drawn on 1010, so the message names the
             // account. In the last case no account has a layout, and it speaks of the company.
             t.bank.addLine(61, "P/R", "1010", "5001", "2.00", 17);
         },
         {61}, "Incomplete Setup", "has not been set up for account 1010.|You must first",
         ReconciliationExportOutcome::NoLayout},
        {"no layout at all", [](ExportCase& t) { t.addPayablesCheck(60, "101", "1.00"); }, {60},
         "Incomplete Setup", "has not been set up for this company.|You must first",
         ReconciliationExportOutcome::NoLayout},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExportCase fresh;
        c.setUp(fresh);
        fresh.bank.port().expect(c.textPart, 1);
        const ReconciliationExportResult result = fresh.exportJournals(c.journals);
        EXPECT_EQ(result.outcome, c.outcome);
        // Exactly one message may appear; a refusal must not be followed by a second one or by the
        // success text.
        ASSERT_EQ(fresh.bank.port().shown().size(), 1U);
        EXPECT_EQ(fresh.bank.port().shown().front().caption, c.caption);
        // Both folders are looked at because a dated copy left behind would be as wrong as the
        // main file.
        EXPECT_TRUE(testsupport::entriesOf(fresh.bank.folder("1000")).empty());
        EXPECT_TRUE(testsupport::entriesOf(fresh.bank.folder("1010")).empty());
    }
}

TEST_F(ReconciliationExportTest, TheHighlightedPostingIsTaggedWhenNoneIs)
{
    addCsvLayout();
    bank.addPosting(60, ExportApText, today());
    addPayablesCheck(60, "101", "3.00");
    std::vector<CheckPostingRow> rows = listed();
    ASSERT_EQ(rows.size(), 1U);
    bank.port().expect("Export file has been created.", 1);

    // This overload takes the list itself and the index of the highlighted row, here 0. With no
    // row tagged it tags that one in the caller's list and exports it.
    exportAccountReconciliation(bank.session(), rows, 0, bank.desktop);

    EXPECT_TRUE(rows[0].tagged);
    EXPECT_EQ(readBytes(csvFile()), "101,\"Acme Supply\",3.00\r\n");
}

TEST_F(ReconciliationExportTest, ASecondExportCountsItsChecksAfresh)
{
    // The file total is turned on because it makes counters carried over visible: the last record
    // must be 2,7.00 both times, where running on would give 4,14.00.
    addCsvLayout(false, true);
    addPayablesCheck(60, "101", "3.00");
    addPayablesCheck(60, "102", "4.00");
    const std::string expected = "101,\"Acme Supply\",3.00\r\n102,\"Acme Supply\",4.00\r\n2,7.00\r\n";
    bank.port().expect("Export file has been created.", 1);
    bank.port().expect("Export file has been created.", 1);

    exportJournals({60});
    exportJournals({60});

    // The main file is replaced and not added to, so it holds the two checks once.
    EXPECT_EQ(readBytes(csvFile()), expected);
    EXPECT_EQ(readBytes(bank.folder("1000") / "202411051407.txt"), expected);
    // Both runs fall in the same minute of the test clock. The second dated copy gets "-2" and
    // leaves the first in place.
    EXPECT_EQ(readBytes(bank.folder("1000") / "202411051407-2.txt"), expected);
}

TEST_F(ReconciliationExportTest, TheListKeepsAYearOfCheckPostingsAndSplitsInvoicePostingsByAccount)
{
    // Check 3001 is paid from this account of type "V". The list shows no row for it, so the
    // posting gives two rows and not three.
    bank.addAccount("2100", "Company Card", "V");
    bank.addPosting(80, ExportInvoiceText, today());
    // The three checks on 1000 are added as 1003, 1001, 1002; the range must give the lowest and
    // highest, not the first and last.
    bank.addPrepaidInvoice(80, "1003", "1000");
    bank.addPrepaidInvoice(80, "1001", "1000");
    bank.addPrepaidInvoice(80, "2001", "1010");
    bank.addPrepaidInvoice(80, "1002", "1000");
    bank.addPrepaidInvoice(80, "3001", "2100");
    // A posting exactly 365 days old is still offered, so the limit is inclusive.
    bank.addPosting(81, ExportApText, today() - 365);
    addPayablesCheck(81, "99", "1.00");
    addPayablesCheck(81, "100", "1.00");
    bank.addPosting(82, ExportApText, today() - 366);
    bank.addPosting(83, "0001  Payroll Posting Completed", today());

    const std::vector<CheckPostingRow> rows = listed();

    // Posting 80 gives one row for each of its two checking accounts and posting 81 gives the
    // third.
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].account, "1000");
    EXPECT_EQ(rows[0].checks, 3);
    EXPECT_EQ(rows[0].checkRange, "1001 to 1003");
    EXPECT_EQ(rows[1].account, "1010");
    EXPECT_EQ(rows[1].checks, 1);
    // A single check is shown as its number alone, without "to".
    EXPECT_EQ(rows[1].checkRange, "2001");
    EXPECT_EQ(rows[2].journalId, 81U);
    EXPECT_EQ(rows[2].checkRange, "99 to 100"); // compared as numbers
    EXPECT_EQ(checkPostingCountText(rows.size()), "3 Records");
    EXPECT_EQ(checkPostingCountText(1), "1 Record");

    CheckPostingKinds payrollOnly;
    // The three rows above come from payables postings, so with payables switched off nothing
    // remains.
    payrollOnly.payables = false;
    EXPECT_TRUE(listed(payrollOnly).empty());
}

} // namespace
} // namespace corlane::cormisc::testing
