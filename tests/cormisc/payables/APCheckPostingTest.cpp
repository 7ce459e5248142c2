// The AP check posting: the payment rows merged and posted into their invoices, lines and
// vendors; the cash, discount, payable and control lines of one journal; the next check and EFT
// numbers; the run's own transaction, which Undo and Preview roll back; a line that could not be
// written never reaching the balances; the reconciliation files and the EFT file put in place
// only after the commit.

#include "APCheckCompany.h"

#include "cordata/Company.h"
#include "cordata/StoreConnection.h"
#include "cordata/tables/CONVERTLOG.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

namespace fs = std::filesystem;

// Reads the invoice anew from the table by its id and returns a copy, so a later read does not
// change what a test already holds. A missing invoice fails the test but does not stop it, because
// the fatal ASSERT macros of GoogleTest cannot be used in a function that returns a value.
data::APINV::Record checkRunInvoice(APCheckCompany& company, std::uint32_t invoiceId)
{
    data::Table<data::APINV>& invoices = company.session().access<data::APINV>();
    invoices.clear();
    invoices.rec().InvoiceID = invoiceId;
    EXPECT_EQ(invoices.tryFetch(data::APINV::KeyInvoiceID), 0) << invoiceId;
    return invoices.rec();
}

// The same read for a vendor. The id is streamed into the check, so a failure inside a loop over
// several vendors names the one that was not found.
data::APVENDOR::Record checkRunVendor(APCheckCompany& company, std::uint32_t vendorId)
{
    data::Table<data::APVENDOR>& vendors = company.session().access<data::APVENDOR>();
    vendors.clear();
    vendors.rec().VendorID = vendorId;
    EXPECT_EQ(vendors.tryFetch(data::APVENDOR::KeyVendorID), 0) << vendorId;
    return vendors.rec();
}

// Account 1000 is the cash account of the check run, and its row also holds the next check and EFT
// numbers the tests look at.
data::GLMASTER::Record checkRunAccount(APCheckCompany& company)
{
    data::Table<data::GLMASTER>& accounts = company.session().access<data::GLMASTER>();
    accounts.clear();
    accounts.rec().AccountNumber = "1000";
    EXPECT_EQ(accounts.tryFetch(data::GLMASTER::KeyAccount), 0);
    return accounts.rec();
}

// The rows come back in record id order, so the tests may address a payment by its position. The
// walk ends at the first result of tryNext that is not 0.
std::vector<data::APINVPMT::Record> checkRunPayments(APCheckCompany& company)
{
    std::vector<data::APINVPMT::Record> found;
    data::Table<data::APINVPMT>& table = company.session().access<data::APINVPMT>();
    table.clear();
    table.setFirst(data::APINVPMT::KeyRecordID);
    while (table.tryNext() == 0)
        found.push_back(table.rec());
    return found;
}

// The period's activity on the account and the account's running balance at the period's end.
data::GLBAL::Record checkRunBalance(APCheckCompany& company, const char* account, int period)
{
    data::Table<data::GLBAL>& balances = company.session().access<data::GLBAL>();
    balances.clear();
    balances.rec().AccountNumber = account;
    balances.rec().FiscalPeriod = static_cast<std::int16_t>(period);
    EXPECT_EQ(balances.tryFetch(data::GLBAL::KeyAccountFP), 0) << account;
    return balances.rec();
}

// The tests prepare the company, queue the answers to the questions the run will ask, and call
// postChecks(); then they read the tables, the journal, the log and the files it left. The answer
// to the completion question decides the outcome: Finish keeps the posting and Undo rolls it back.
// The answers have to be queued before the run, because it asks while it is under way.
class APCheckPostingTest : public ::testing::Test {
protected:
    // The last journal number is set to 40, so the run's own journal has to be 41. The tests that
    // check other amounts or an empty run build a company of their own without this check run.
    APCheckPostingTest()
    {
        company.addCheckRun();
        company.setLastJournalNo(40);
    }

    APCheckCompany company;
};

// The journal has to balance. The five cash lines come to 5,355.40, the discount adds 19.60, and
// the two payable debits of 2,250.00 and 3,125.00 make the same 5,375.00.
TEST_F(APCheckPostingTest, PostsOneCashLinePerCheckTheDiscountAndThePayableRelief)
{
    company.port().expect(APCheckCompleted, "Finish");
    company.postChecks();

    // Nothing below holds for a run that stopped early, so the test ends here in that case and
    // prints the last line of the log as the reason.
    ASSERT_EQ(company.run->runState, RunState::WentThrough) << company.runLog().back();
    EXPECT_EQ(company.journalTexts(), (std::vector<std::string>{
                                          "1000 C 1500.00 ETF Payment EFT0001234",
                                          "1000 C 980.40 ETF Payment EFT0001235",
                                          "1000 C 2250.00 Check 5001",
                                          "1000 C 500.00 Check 5002",
                                          "1000 C 125.00 Handcheck 7001",
                                          "4600 C 19.60 Discounts Taken ",
                                          "2100 D 2250.00 Subcontracts Payable Check Posting ",
                                          "2000 D 3125.00 Accounts Payable Check Posting ",
                                      }));
    // The credits to cash add up as 1,500.00 + 980.40 + 2,250.00 + 500.00 + 125.00 = 5,355.40,
    // kept as a negative balance.
    EXPECT_EQ(Decimal(checkRunBalance(company, "1000", 3).Balance), dec("-5355.40"));
    // The journal is posted in period 3, but the running balance is read at period 12, so this
    // also checks that the amount is carried on through the later periods.
    EXPECT_EQ(Decimal(checkRunBalance(company, "2000", 12).RunningBalance), dec("3125.00"));
    EXPECT_EQ(Decimal(checkRunBalance(company, "2100", 3).Balance), dec("2250.00"));
    EXPECT_EQ(Decimal(checkRunBalance(company, "4600", 3).Balance), dec("-19.60"));
    EXPECT_EQ(company.lastJournalNo(), 41u);
    EXPECT_EQ(company.runLog().size(), 2u) << "the header and the closing line only";
}

// Five payment rows have to remain after the merge, with the folded row's money in row 4. The
// detail shares and the invoice line must follow, or they would still point to a row that is gone
// or to an amount still pending.
TEST_F(APCheckPostingTest, MergesTwoRowsOfOneInvoiceOnOneCheckAndMarksEveryPaymentPosted)
{
    company.port().expect(APCheckCompleted, "Finish");
    company.postChecks();

    const std::vector<data::APINVPMT::Record> rows = checkRunPayments(company);
    // This has to be fatal: the loop uses the same index for cashLines, which has five entries,
    // and rows[3] is read after it.
    ASSERT_EQ(rows.size(), 5u) << "row 5 folded into row 4";
    const std::vector<std::int32_t> cashLines{1, 2, 3, 4, 5};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].POSTED, 1u) << i;
        EXPECT_EQ(rows[i].PaidJournalNo, 41) << i;
        EXPECT_EQ(rows[i].FPPaidLabel.str(), "P03") << i;
        EXPECT_EQ(rows[i].GLTID, cashLines[i]) << "payment " << rows[i].RecordID << " names its check's cash line";
    }
    // Position 3 is record 4, the row that took in the other one; its 500.00 is the amount of the
    // single cash line for check 5002.
    EXPECT_EQ(rows[3].RecordID, 4u);
    EXPECT_EQ(Decimal(rows[3].AMOUNTPAID), dec("500.00"));

    data::Table<data::APDETPMT>& shares = company.session().access<data::APDETPMT>();
    // Both shares have to name payment 4, the row that survived the merge. A share still holding
    // the id of the folded row would belong to no payment.
    for (std::int32_t shareId : {1, 2}) {
        shares.clear();
        shares.rec().RecordID = shareId;
        ASSERT_EQ(shares.tryFetch(data::APDETPMT::KeyRecordID), 0);
        EXPECT_EQ(shares.rec().APIPID, 4);
        EXPECT_EQ(shares.rec().Posted, 1);
        EXPECT_EQ(shares.rec().CheckNo.str(), "5002");
    }
    data::Table<data::APDETAIL>& lines = company.session().access<data::APDETAIL>();
    lines.clear();
    lines.rec().DetailID = 9001;
    ASSERT_EQ(lines.tryFetch(data::APDETAIL::KeyDetailID), 0);
    // Posting moves the amount from one field to the other: the 500.00 is now paid on the line and
    // nothing is left pending.
    EXPECT_EQ(Decimal(lines.rec().Payments), dec("500.00"));
    EXPECT_EQ(Decimal(lines.rec().PendingPayments), dec("0"));
}

// One run has to agree in three places: the invoices are closed with their check, the vendors show
// the amounts paid, and the cash account moves on to the numbers that come next.
TEST_F(APCheckPostingTest, PaysTheInvoicesAndTheVendorsAndAdvancesTheNextNumbers)
{
    company.port().expect(APCheckCompleted, "Finish");
    company.postChecks();

    const data::APINV::Record discounted = checkRunInvoice(company, 1002);
    // The discount is kept apart from the money paid: 980.40 + 19.60 makes the 1,000.00 of this
    // invoice, and after posting no discount is left waiting.
    EXPECT_EQ(Decimal(discounted.Payments), dec("980.40"));
    EXPECT_EQ(Decimal(discounted.DiscountTaken), dec("19.60"));
    EXPECT_EQ(Decimal(discounted.DISCOUNTTOBEPOSTED), dec("0"));
    EXPECT_EQ(discounted.CheckNo.str(), "EFT0001235");
    EXPECT_EQ(discounted.PaidDate, makeDate(2, 28, 2024));
    EXPECT_EQ(discounted.PayStatusFlag.str(), "P");
    for (std::uint32_t paid : {1001u, 1003u, 1004u, 1005u})
        EXPECT_EQ(checkRunInvoice(company, paid).PayStatusFlag.str(), "P") << paid;

    struct VendorCase {
        std::uint32_t vendorId;
        const char* paid;
        const char* balance;
    };
    // Vendor 501 was paid by check 5002 and by the hand check, 500.00 + 125.00 = 625.00. For
    // vendor 503 the paid amount is 980.40, without the 19.60 discount.
    for (const VendorCase& c : std::vector<VendorCase>{{501, "625.00", "-625.00"},
                                                       {502, "1500.00", "8500.00"},
                                                       {503, "980.40", "9019.60"},
                                                       {504, "2250.00", "7750.00"}}) {
        const data::APVENDOR::Record row = checkRunVendor(company, c.vendorId);
        EXPECT_EQ(Decimal(row.PaidThisYear), dec(c.paid)) << c.vendorId;
        EXPECT_EQ(Decimal(row.CurrentBalance), dec(c.balance)) << c.vendorId;
    }
    const data::GLMASTER::Record account = checkRunAccount(company);
    // Checks 5001 and 5002 were used, so 5003 is next; the hand check 7001 lies outside that
    // sequence and does not move it. The EFT numbers 1234 and 1235 lead to 1236 in the same way.
    EXPECT_EQ(Decimal(account.NextCheckNo), dec("5003"));
    EXPECT_EQ(Decimal(account.NextEFTNo), dec("1236"));
}

// The payment of 400.00 covers only part of the 900.00 pending, so 500.00 stays pending. The
// invoice then keeps the check number it had and its status O; the number of the new payment is
// written only when nothing is left pending, as the paid invoices of the check run show.
TEST_F(APCheckPostingTest, AnInvoiceWithPaymentsStillPendingKeepsItsCheckAndStaysOpen)
{
    company.addPostedInvoice(1010, 502, "", "900.00", "900.00");
    company.addWaitingPayment({20, 1010, "EFT0001236", "400.00", 3});
    company.port().expect(APCheckCompleted, "Finish");
    company.postChecks();

    const data::APINV::Record open = checkRunInvoice(company, 1010);
    EXPECT_EQ(Decimal(open.PENDINGPAYMENTS), dec("500.00"));
    EXPECT_EQ(open.CheckNo.str(), "OLD");
    EXPECT_EQ(open.PayStatusFlag.str(), "O");
}

// Two payments share check 6001 and so make one cash line, 12,345,678.91 + 87,654,321.09 =
// 100,000,000.00. The invoices use different payable accounts, which keeps the two debits apart
// and lets the test see both amounts to the cent.
TEST_F(APCheckPostingTest, AmountsBeyondTenMillionAreCarriedToTheCent)
{
    APCheckCompany large;
    // The payable account is changed on the returned record after the invoice was added, so
    // saveInvoice() has to follow before the next invoice is added.
    large.addPostedInvoice(1100, 501, "", "12345678.91", "12345678.91").APAccount = "2300";
    large.saveInvoice();
    large.addPostedInvoice(1101, 501, "", "87654321.09", "87654321.09");
    large.addWaitingPayment({40, 1100, "6001", "12345678.91", 0});
    large.addWaitingPayment({41, 1101, "6001", "87654321.09", 0});
    large.port().expect(APCheckCompleted, "Finish");
    large.postChecks();

    EXPECT_EQ(large.journalTexts(), (std::vector<std::string>{
                                        "1000 C 100000000.00 Check 6001",
                                        "2300 D 12345678.91 Accounts Payable Check Posting ",
                                        "2000 D 87654321.09 Accounts Payable Check Posting ",
                                    }));
}

// The two added payments end in a further 0 that the payments of the other tests do not give. They
// must stay unposted while the check run around them goes through, and their invoice must stay
// open.
TEST_F(APCheckPostingTest, PaymentsOfOtherMethodsThatWereNotPrintedStayWaiting)
{
    company.addPostedInvoice(1011, 501, "", "50.00", "50.00");
    company.addWaitingPayment({30, 1011, "9001", "50.00", 0, 0});
    company.addWaitingPayment({31, 1011, "EFT0009999", "50.00", 3, 0});
    company.port().expect(APCheckCompleted, "Finish");
    company.postChecks();

    for (const data::APINVPMT::Record& row : checkRunPayments(company)) {
        // Records 30 and 31 are the ones added here; the lower ids belong to the check run, which
        // is posted as usual.
        if (row.RecordID >= 30) {
            EXPECT_EQ(row.POSTED, 0u) << row.RecordID;
        }
    }
    EXPECT_EQ(checkRunInvoice(company, 1011).PayStatusFlag.str(), "O");
}

// The real run and the preview are both answered with Undo and must leave the same nothing behind.
// The second case starts from the tables the first one left, so it also depends on a complete
// rollback.
TEST_F(APCheckPostingTest, UndoAndPreviewLeaveEveryTableAsItWasAndNoFile)
{
    const fs::path reconciliation = company.addReconciliationLayout();
    struct Case {
        const char* name;
        int preview;
        const char* question;
    };
    for (const Case& c : std::vector<Case>{
             {"undo", 0, APCheckCompleted},
             {"preview", 1, "Accounts Payable Check Posting preview is completed."}}) {
        // The picture of the tables is taken before the run and compared whole, so a change in a
        // table this test does not name would also show.
        const std::vector<std::string> before = company.checkTables();
        company.globals().DECIMALVARIABLE = Decimal(c.preview);
        company.port().expect(c.question, "Undo");
        if (c.preview == 0)
            company.port().expect("MUST| BE DESTROYED", 1); // the printed checks are not accounted for

        company.postChecks();

        EXPECT_EQ(company.run->runState, RunState::WentThrough) << c.name;
        EXPECT_EQ(company.checkTables(), before) << c.name;
        EXPECT_FALSE(fs::exists(company.exportFolder() / "EFT.TXT")) << c.name;
        EXPECT_FALSE(fs::exists(reconciliation)) << c.name;
        // An empty folder is more than a missing file: no staged or temporary file may be left
        // beside it either.
        EXPECT_TRUE(fs::is_empty(reconciliation.parent_path())) << c.name;
        EXPECT_FALSE(fs::exists(company.dataFolder() / "Post2.TXT")) << c.name;
        // The register is printed before the answer is known, so it is printed once even when the
        // posting is undone. The list is cleared after each case to let the next one count from
        // zero.
        EXPECT_EQ(company.registerCalls.size(), 1u) << c.name << ": the register printed all the same";
        company.registerCalls.clear();
    }
}

// The file is prepared during the run but must show up in its folder only after the commit, so a
// posting that is rolled back cannot leave a file for payments that were never kept.
TEST_F(APCheckPostingTest, TheRegisterStagesTheReconciliationFileWhichAppearsAfterTheCommitOnly)
{
    const fs::path reconciliation = company.addReconciliationLayout();
    company.globals().SEPARATEPOSTINGREPORTS = 1;
    company.port().expect(APCheckCompleted, "Finish");
    company.postChecks();

    EXPECT_EQ(company.registerCalls, (std::vector<std::string>{"POSTING"}));
    ASSERT_TRUE(fs::exists(reconciliation));
    // A line is the check number filled with blanks to ten characters, then the amount in cents
    // filled with zeros to ten digits: 980.40 becomes 0000098040. An EFT number already fills its
    // ten characters.
    EXPECT_EQ(testsupport::readBytes(reconciliation), "EFT00012340000150000\r\n"
                                                      "EFT00012350000098040\r\n"
                                                      "5001      0000225000\r\n"
                                                      "5002      0000050000\r\n"
                                                      "7001      0000012500\r\n");
    EXPECT_EQ(testsupport::entriesOf(reconciliation.parent_path()).size(), 2u) << "the file and its archive copy";
    EXPECT_TRUE(fs::exists(company.exportFolder() / "EFT.TXT"));
    // The end of the run is watched through checkEndings, because the files that exist afterwards
    // cannot tell whether they were there before the commit.
    EXPECT_FALSE(company.checkEndings.filesBeforeCommit) << "nothing reached the bank before the commit";
}

// This test does by hand what postChecks() does for the others, since it has to pass its own
// report lookup. The lookup gives back an empty report for any name, which must lead to a line in
// the log and not to a failed run.
TEST_F(APCheckPostingTest, AReportTheLibraryDoesNotHoldIsNamedInTheRunLog)
{
    company.globals().SEPARATEPOSTINGREPORTS = 0;
    company.port().answer("Finish");
    company.run = company.newRun();
    ScriptedRunControl control(company.checkEndings);
    // The systems record is read and the posting type set before the run starts, as the run itself
    // is handed neither.
    ASSERT_EQ(GetSystemsRecord(company.session()), 0);
    company.globals().POSTTYPE = PostType::APChecks;
    APCheckPostingWith(*company.run, control, [](std::string_view) { return APCheckReport(); });

    EXPECT_EQ(company.run->runState, RunState::WentThrough);
    const std::vector<std::string> log = company.runLog();
    EXPECT_NE(std::find_if(log.begin(), log.end(),
                           [](const std::string& line) {
                               return line.find("PrintAPCheckPostingReports did not print") != std::string::npos;
                           }),
              log.end());
}

// The trigger makes the database refuse one ledger line, the hand check, and accept the others.
// The balances have to be built from lines that were written, so the refused amount may not appear
// in them.
TEST_F(APCheckPostingTest, ALineTheLedgerRefusesNeverReachesTheBalances)
{
    std::string errorText;
    ASSERT_EQ(company.company.company().store(data::Store::Company)
                  .execute("CREATE TRIGGER refuse_handcheck BEFORE INSERT ON \"GLTRANS\" WHEN NEW.\"Description\" = "
                           "'Handcheck' BEGIN SELECT RAISE(ABORT, 'refused'); END",
                           errorText),
              0)
        << errorText;
    // The run now ends with errors, so the right to finish all the same is needed, and a second
    // question has to be answered with Yes.
    company.setFinishRight(MayFinishWithErrors);
    company.port().answer("Finish").answer("Yes");
    company.postChecks();

    const std::vector<std::string> log = company.runLog();
    EXPECT_NE(std::find_if(log.begin(), log.end(),
                           [](const std::string& line) {
                               // Both texts must be in the same log line, so the error is tied to
                               // the step that writes the hand check.
                               return line.find("GLTrans Write Error") != std::string::npos &&
                                      line.find("APCheckPosting24HdCK") != std::string::npos;
                           }),
              log.end());
    // The hand check's line is not in the ledger, and its 125.00 is in no balance.
    EXPECT_EQ(company.journalTexts().size(), 7u);
    // Cash without the refused line is 5,355.40 - 125.00 = 5,230.40, both in the period and in the
    // balance carried to period 12.
    EXPECT_EQ(Decimal(checkRunBalance(company, "1000", 3).Balance), dec("-5230.40"));
    EXPECT_EQ(Decimal(checkRunBalance(company, "1000", 12).RunningBalance), dec("-5230.40"));
}

// The journal number is taken even though no line is written, so 41 becomes 42. With no payment
// there is nothing to send either, and no EFT file may appear.
TEST_F(APCheckPostingTest, NoPendingPaymentStillTakesAJournalNumberAndEndsComplete)
{
    APCheckCompany empty;
    empty.setLastJournalNo(41);
    empty.port().expect(APCheckCompleted, "Finish");
    empty.postChecks();

    EXPECT_EQ(empty.run->runState, RunState::WentThrough);
    EXPECT_TRUE(empty.journalTexts().empty());
    EXPECT_EQ(empty.lastJournalNo(), 42u);
    EXPECT_FALSE(fs::exists(empty.exportFolder() / "EFT.TXT"));
}

// The deposit row of vendor 502 is removed before the run, so the setup for its EFT payment cannot
// be found. The log must name the vendor, and the run has to go on to the next payment instead of
// stopping there.
TEST_F(APCheckPostingTest, AVendorWithoutEftSetupIsAnErrorAndStillPaid)
{
    data::Table<data::PRDDEP>& deposits = company.session().access<data::PRDDEP>();
    deposits.clear();
    deposits.rec().VendorID = 502;
    ASSERT_EQ(deposits.tryFetch(data::PRDDEP::KeyVendorID), 0);
    ASSERT_EQ(deposits.tryRemove(), 0);
    company.port().answer("Errors").answer("Undo").expect("MUST| BE DESTROYED", 1);
    company.postChecks();

    const std::vector<std::string> log = company.runLog();
    EXPECT_NE(std::find_if(log.begin(), log.end(),
                           [](const std::string& line) {
                               return line.find("PRDDep Read Error35, APCheckPosting47 - No EFT setup found for "
                                                "Zenith Electric") != std::string::npos;
                           }),
              log.end());
    EXPECT_EQ(company.run->ACHEntryCount, 3) << "two entries and the offset";
    // The total holds vendor 503's 980.40 alone; the 1,500.00 of the vendor without a setup is not
    // in it.
    EXPECT_EQ(Decimal(company.run->ACHTotalDebit), dec("980.40"));
}

} // namespace
} // namespace corlane::cormisc::testing
