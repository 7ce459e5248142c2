// The AP check posting: the payment rows merged and posted into their invoices, lines and
// vendors; the cash, discount, payable and control lines of one journal; the next check and EFT
// numbers; the run's own transaction, which Undo and Preview roll back; a line that could not be
// written never reaching the balances; the reconciliation files and the EFT file put in place
// only after the commit.

#include "APCheckCompany.h"

#include "cordata/Company.h"
#include "cordata/StoreConnection.h"
#include "cordata/tables/APHIST.h"
#include "cordata/tables/CHECKLOG.h"
#include "cordata/tables/CONVERTLOG.h"
#include "cormisc/posting/engine/PostingRunEnd.h"
#include "support/FileBytes.h"

#include "cordata/tables/SYSTEMS.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

namespace fs = std::filesystem;

// Answers a copy of the row, so a later fetch through the same table does not change what a test
// already holds. A failed fetch is noted with the invoice's id and the test goes on, since an
// ASSERT cannot be used in a function that returns a value.
data::APINV::Record checkRunInvoice(APCheckCompany& company, std::uint32_t invoiceId)
{
    // Clearing the record first keeps values of an earlier fetch out of the key.
    data::Table<data::APINV>& invoices = company.session().access<data::APINV>();
    invoices.clear();
    invoices.rec().InvoiceID = invoiceId;
    EXPECT_EQ(invoices.tryFetch(data::APINV::KeyInvoiceID), 0) << invoiceId;
    return invoices.rec();
}

// Works like checkRunInvoice(), by vendor id. Tests call it after the run, because it shows the
// row as it stands at the time of the call.
data::APVENDOR::Record checkRunVendor(APCheckCompany& company, std::uint32_t vendorId)
{
    data::Table<data::APVENDOR>& vendors = company.session().access<data::APVENDOR>();
    vendors.clear();
    vendors.rec().VendorID = vendorId;
    EXPECT_EQ(vendors.tryFetch(data::APVENDOR::KeyVendorID), 0) << vendorId;
    return vendors.rec();
}

// Reads account 1000, the one the cash lines are posted to; tests take the next check and EFT
// numbers from it.
data::GLMASTER::Record checkRunAccount(APCheckCompany& company)
{
    data::Table<data::GLMASTER>& accounts = company.session().access<data::GLMASTER>();
    accounts.clear();
    accounts.rec().AccountNumber = "1000";
    EXPECT_EQ(accounts.tryFetch(data::GLMASTER::KeyAccount), 0);
    return accounts.rec();
}

// Walks the payments in RecordID order, which the tests count on when they address rows by
// position or compare a list of states. Rows the merge removed are simply absent, so the size of
// the result tells how many were folded.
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

// The vendor's payments of a year as its history holds them; nullopt when it holds none.
std::optional<Decimal> checkRunHistory(APCheckCompany& company, std::int32_t vendorId, std::int16_t year)
{
    data::Table<data::APHIST>& history = company.session().access<data::APHIST>();
    EXPECT_EQ(history.tryOpen(), 0);
    history.clear();
    history.rec().VendorID = vendorId;
    history.rec().Year = year;
    // A missing row is an answer here and not a failure: the test with the unreadable vendor
    // expects exactly that.
    if (history.tryFetch(data::APHIST::KeyVendorYear) != 0)
        return std::nullopt;
    return Decimal(history.rec().Amount);
}

// Counts lines and not occurrences, so a line that holds the text twice counts once. Tests use the
// number to prove that an error was reported for each check, no more and no less.
std::size_t logLinesWith(const std::vector<std::string>& log, const std::string& text)
{
    return static_cast<std::size_t>(
        std::count_if(log.begin(), log.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

// Installs a trigger that makes the store refuse chosen writes. SQLite's RAISE(ABORT) backs out
// the statement that fired it and leaves the transaction open, so the posting can log the refusal
// and carry on with the next row. It must be installed before postChecks().
void refuseWrites(APCheckCompany& company, const char* trigger)
{
    std::string errorText;
    ASSERT_EQ(company.company.company().store(data::Store::Company).execute(trigger, errorText), 0) << errorText;
}

// The period's activity on the account and the account's running balance at the period's end.
data::GLBAL::Record checkRunBalance(APCheckCompany& company, const char* account, int period)
{
    // The account and the period form the key together, so both must be set before the fetch.
    data::Table<data::GLBAL>& balances = company.session().access<data::GLBAL>();
    balances.clear();
    balances.rec().AccountNumber = account;
    balances.rec().FiscalPeriod = static_cast<std::int16_t>(period);
    EXPECT_EQ(balances.tryFetch(data::GLBAL::KeyAccountFP), 0) << account;
    return balances.rec();
}

// Each test gets a new fixture and so a company of its own, with the check run waiting and 40 as
// the last journal number; a run that posts therefore takes journal 41. Tests that need other data
// build a second company and leave this one alone.
class APCheckPostingTest : public ::testing::Test {
protected:
    APCheckPostingTest()
    {
        // The run pays EFT0001234 and EFT0001235, checks 5001 and 5002 and hand check 7001. Its
        // six payment rows become five once the two rows of one invoice on check 5002 are merged.
        company.addCheckRun();
        company.setLastJournalNo(40);
    }

    APCheckCompany company;
};

// Compares the whole journal in order, so an extra, missing or misplaced line fails. The credits
// are 5355.40 of cash and 19.60 of discount, together 5375.00; the debits are 2250.00 and 3125.00,
// the same sum.
TEST_F(APCheckPostingTest, PostsOneCashLinePerCheckTheDiscountAndThePayableRelief)
{
    // Questions and their answers are scripted before the run, because postChecks() asks them
    // while it works.
    company.port().expect(APCheckCompleted, "Finish");
    company.postChecks();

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
    // Credits lower a balance: 1500.00 + 980.40 + 2250.00 + 500.00 + 125.00 = 5355.40, held as a
    // negative figure.
    EXPECT_EQ(Decimal(checkRunBalance(company, "1000", 3).Balance), dec("-5355.40"));
    // Looks at period 12 although the posting falls in period 3, which shows that the running
    // balance is carried forward through the later periods.
    EXPECT_EQ(Decimal(checkRunBalance(company, "2000", 12).RunningBalance), dec("3125.00"));
    EXPECT_EQ(Decimal(checkRunBalance(company, "2100", 3).Balance), dec("2250.00"));
    EXPECT_EQ(Decimal(checkRunBalance(company, "4600", 3).Balance), dec("-19.60"));
    EXPECT_EQ(company.lastJournalNo(), 41u);
    EXPECT_EQ(company.runLog().size(), 2u) << "the header and the closing line only";
}

// The check lines carry the date of the checks (GLOBALDATE); the discount and the control lines
// the run's offset date (OFFSETDATE), which the starter sets apart from it.
TEST_F(APCheckPostingTest, TheDiscountAndControlLinesCarryTheOffsetDateAndTheChecksTheirDate)
{
    company.port().expect(APCheckCompleted, "Finish");
    company.postChecks();

    ASSERT_EQ(company.run->runState, RunState::WentThrough) << company.runLog().back();
    const Date checkDate = company.globals().GLOBALDATE;
    const Date offsetDate = company.globals().OFFSETDATE;
    // Were the two dates equal, the labels below would all read "check date" and the test could
    // not tell which one a line took, so it stops here.
    ASSERT_NE(checkDate, offsetDate);
    std::vector<std::string> dated;
    for (const data::GLTRANS::Record& line : company.journalLines()) {
        const std::string description = line.Description.str();
        const Date date = line.TransDate;
        const char* which = date == checkDate ? "check date" : date == offsetDate ? "offset date" : "another date";
        // Keeps the first word of the description and adds the label, so "Discounts Taken" dated
        // with the offset becomes "Discounts offset date".
        dated.push_back(description.substr(0, description.find(' ')) + " " + which);
    }
    // The hand check matches neither date, which is why its label is "another date".
    EXPECT_EQ(dated, (std::vector<std::string>{"ETF check date", "ETF check date", "Check check date",
                                               "Check check date", "Handcheck another date",
                                               "Discounts offset date", "Subcontracts offset date",
                                               "Accounts offset date"}));
}

// Check 5002 pays two invoices of Prairie Supply: the 'T' invoice in its two rows, and another
// invoice of 100.00. The cash line names the check's co-payee when every payment of the check
// names the same one, and none when they differ.
struct CoPayeeCase {
    const char* name;
    // Zero means that the payment names no co-payee; this holds for the field below as well.
    std::int32_t first;  // the 'T' invoice's payments
    std::int32_t second; // the other invoice's payment
    const char* cashLine;
};

// Does not derive from APCheckPostingTest, so its test has to build the company and the check run
// itself.
class APCheckCoPayeeTest : public ::testing::TestWithParam<CoPayeeCase> {};

TEST_P(APCheckCoPayeeTest, TheCashLineNamesTheCheckCoPayeeOnlyWhenItsPaymentsAgree)
{
    const CoPayeeCase& row = GetParam();
    APCheckCompany company;
    company.addCheckRun();
    company.setLastJournalNo(40);
    company.addPostedInvoice(1006, 501, "", "100.00", "100.00");
    // Puts the new invoice on the existing check 5002: its 500.00 and this 100.00 make the 600.00
    // expected on the cash line.
    company.addWaitingPayment({7, 1006, "5002", "100.00", 0, 2, "0", row.second});
    data::Table<data::APINVPMT>& payments = company.session().access<data::APINVPMT>();
    // Payments 4 and 5 are the two rows of the 'T' invoice. Both get the same co-payee, so the
    // difference under test lies between the two invoices and not within one.
    for (const std::uint32_t paymentId : {4u, 5u}) {
        payments.clear();
        payments.rec().RecordID = paymentId;
        ASSERT_EQ(payments.tryFetch(data::APINVPMT::KeyRecordID), 0);
        payments.rec().CoPayee = row.first;
        ASSERT_EQ(payments.tryUpdate(), 0);
    }
    company.port().expect(APCheckCompleted, "Finish");

    company.postChecks();

    ASSERT_EQ(company.run->runState, RunState::WentThrough) << company.runLog().back();
    const std::vector<std::string> lines = company.journalTexts();
    // Looks for the whole line, so a co-payee that is present but not expected fails as well; the
    // journal is printed when the line is missing.
    EXPECT_NE(std::find(lines.begin(), lines.end(), row.cashLine), lines.end()) << ::testing::PrintToString(lines);
}

// The last two rows give a co-payee on one side only, once in each order, since code that looked
// at just the first or the last payment would pass one and fail the other. The name of each case
// becomes part of the test's name.
INSTANTIATE_TEST_SUITE_P(
    Payees, APCheckCoPayeeTest,
    ::testing::Values(CoPayeeCase{"OneCoPayeeOnEveryPayment", 503, 503, "1000 C 600.00 Check, CoPay:Ace Lumber 5002"},
                      CoPayeeCase{"TwoDifferentCoPayees", 503, 504, "1000 C 600.00 Check 5002"},
                      CoPayeeCase{"ACoPayeeOnTheLaterPaymentOnly", 0, 503, "1000 C 600.00 Check 5002"},
                      CoPayeeCase{"ACoPayeeOnTheEarlierPaymentsOnly", 503, 0, "1000 C 600.00 Check 5002"}),
    [](const ::testing::TestParamInfo<CoPayeeCase>& param) { return std::string(param.param.name); });

// Follows the merge through three tables: the payment that absorbed its twin, the detail shares
// that must point to it, and the invoice line that must show the sum as paid.
TEST_F(APCheckPostingTest, MergesTwoRowsOfOneInvoiceOnOneCheckAndMarksEveryPaymentPosted)
{
    company.port().expect(APCheckCompleted, "Finish");
    company.postChecks();

    const std::vector<data::APINVPMT::Record> rows = checkRunPayments(company);
    ASSERT_EQ(rows.size(), 5u) << "row 5 folded into row 4";
    // Five checks give five cash lines, numbered in the order of the payments; the loop below
    // matches each payment with its line by position.
    const std::vector<std::int32_t> cashLines{1, 2, 3, 4, 5};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].POSTED, 1u) << i;
        EXPECT_EQ(rows[i].PaidJournalNo, 41) << i;
        EXPECT_EQ(rows[i].FPPaidLabel.str(), "P03") << i;
        EXPECT_EQ(rows[i].GLTID, cashLines[i]) << "payment " << rows[i].RecordID << " names its check's cash line";
    }
    EXPECT_EQ(rows[3].RecordID, 4u);
    // Row 4 held 300.00 and took the 200.00 of row 5.
    EXPECT_EQ(Decimal(rows[3].AMOUNTPAID), dec("500.00"));

    data::Table<data::APDETPMT>& shares = company.session().access<data::APDETPMT>();
    // Both shares must end on payment 4. One still naming payment 5 would point to a row that no
    // longer exists.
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
    EXPECT_EQ(Decimal(lines.rec().Payments), dec("500.00"));
    // The amount must leave the pending side when it reaches Payments, or the line would show it
    // twice.
    EXPECT_EQ(Decimal(lines.rec().PendingPayments), dec("0"));
}

TEST_F(APCheckPostingTest, PaysTheInvoicesAndTheVendorsAndAdvancesTheNextNumbers)
{
    company.port().expect(APCheckCompleted, "Finish");
    company.postChecks();

    const data::APINV::Record discounted = checkRunInvoice(company, 1002);
    // Payment and discount are kept apart and together close the invoice: 980.40 + 19.60 =
    // 1000.00.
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
    // Vendor 501 is paid by two checks, 500.00 + 125.00 = 625.00, and starts from a balance of
    // zero. The other three start from 10000.00, so 1500.00 paid leaves 8500.00. Vendor 503's
    // balance drops by the 980.40 paid, without the discount.
    for (const VendorCase& c : std::vector<VendorCase>{{501, "625.00", "-625.00"},
                                                       {502, "1500.00", "8500.00"},
                                                       {503, "980.40", "9019.60"},
                                                       {504, "2250.00", "7750.00"}}) {
        const data::APVENDOR::Record row = checkRunVendor(company, c.vendorId);
        EXPECT_EQ(Decimal(row.PaidThisYear), dec(c.paid)) << c.vendorId;
        EXPECT_EQ(Decimal(row.CurrentBalance), dec(c.balance)) << c.vendorId;
    }
    const data::GLMASTER::Record account = checkRunAccount(company);
    // The number follows check 5002; the higher hand check 7001 does not move it.
    EXPECT_EQ(Decimal(account.NextCheckNo), dec("5003"));
    // One past EFT0001235, kept as a plain number without prefix or leading zeros.
    EXPECT_EQ(Decimal(account.NextEFTNo), dec("1236"));
}

TEST_F(APCheckPostingTest, AnInvoiceWithPaymentsStillPendingKeepsItsCheckAndStaysOpen)
{
    company.addPostedInvoice(1010, 502, "", "900.00", "900.00");
    // Pays 400.00 of the 900.00 pending, so 500.00 must remain.
    company.addWaitingPayment({20, 1010, "EFT0001236", "400.00", 3});
    company.port().expect(APCheckCompleted, "Finish");
    company.postChecks();

    const data::APINV::Record open = checkRunInvoice(company, 1010);
    EXPECT_EQ(Decimal(open.PENDINGPAYMENTS), dec("500.00"));
    // "OLD" must survive: the check number of a part payment is not written while something is
    // still pending.
    EXPECT_EQ(open.CheckNo.str(), "OLD");
    EXPECT_EQ(open.PayStatusFlag.str(), "O");
}

// Two large invoices on one check, with different payable accounts, give one cash line and two
// debits. 12345678.91 + 87654321.09 is exactly 100000000.00, so a cent lost in any sum would show.
TEST_F(APCheckPostingTest, AmountsBeyondTenMillionAreCarriedToTheCent)
{
    APCheckCompany large;
    // The call answers the invoice's record so that a test can change it; saveInvoice() then
    // stores the change, and is called before the next invoice is added.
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

TEST_F(APCheckPostingTest, PaymentsOfOtherMethodsThatWereNotPrintedStayWaiting)
{
    company.addPostedInvoice(1011, 501, "", "50.00", "50.00");
    // The last number is the payment's POSTED value: 0 is not printed, where the payments the run
    // takes up carry 2. One row is a check and one an EFT, so both kinds are covered.
    company.addWaitingPayment({30, 1011, "9001", "50.00", 0, 0});
    company.addWaitingPayment({31, 1011, "EFT0009999", "50.00", 3, 0});
    company.port().expect(APCheckCompleted, "Finish");
    company.postChecks();

    for (const data::APINVPMT::Record& row : checkRunPayments(company)) {
        // The fixture's own payments are posted in the same run, so just the two added rows are
        // looked at.
        if (row.RecordID >= 30) {
            EXPECT_EQ(row.POSTED, 0u) << row.RecordID;
        }
    }
    EXPECT_EQ(checkRunInvoice(company, 1011).PayStatusFlag.str(), "O");
}

// Runs both endings on one company, one after the other. This works because each must leave the
// tables untouched, so the second case starts where the first did and would also stumble over
// anything the first left behind.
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
        // The snapshot is taken anew for each case and before the run, so the comparison covers
        // that run alone.
        const std::vector<std::string> before = company.checkTables();
        // 1 asks for a preview and 0 for a real posting; the posting reads it when it starts, so
        // it must be set first.
        company.globals().DECIMALVARIABLE = Decimal(c.preview);
        company.port().expect(c.question, "Undo");
        if (c.preview == 0)
            company.port().expect("MUST| BE DESTROYED", 1); // the printed checks are not accounted for

        company.postChecks();

        EXPECT_EQ(company.run->runState, RunState::WentThrough) << c.name;
        EXPECT_EQ(company.checkTables(), before) << c.name;
        EXPECT_FALSE(fs::exists(company.exportFolder() / "EFT.TXT")) << c.name;
        EXPECT_FALSE(fs::exists(reconciliation)) << c.name;
        // The folder must be empty, not just lack the final file: a staged copy left behind after
        // a rollback would fail here.
        EXPECT_TRUE(fs::is_empty(reconciliation.parent_path())) << c.name;
        EXPECT_FALSE(fs::exists(company.dataFolder() / "Post2.TXT")) << c.name;
        EXPECT_TRUE(company.run->WorkFiles.path().empty()) << c.name << ": the run's work folder is gone";
        EXPECT_EQ(company.registerCalls.size(), 1u) << c.name << ": the register printed all the same";
        // The list grows from run to run, so it is emptied to let the next case expect one call
        // again.
        company.registerCalls.clear();
    }
}

TEST_F(APCheckPostingTest, TheRegisterStagesTheReconciliationFileWhichAppearsAfterTheCommitOnly)
{
    const fs::path reconciliation = company.addReconciliationLayout();
    company.globals().SEPARATEPOSTINGREPORTS = 1;
    company.port().expect(APCheckCompleted, "Finish");
    company.postChecks();

    EXPECT_EQ(company.registerCalls, (std::vector<std::string>{"POSTING"}));
    ASSERT_TRUE(fs::exists(reconciliation));
    // Each record is the check number padded to ten characters and the amount in cents as ten
    // digits: 1500.00 becomes 0000150000. The hand check is listed too.
    EXPECT_EQ(testsupport::readBytes(reconciliation), "EFT00012340000150000\r\n"
                                                      "EFT00012350000098040\r\n"
                                                      "5001      0000225000\r\n"
                                                      "5002      0000050000\r\n"
                                                      "7001      0000012500\r\n");
    EXPECT_EQ(testsupport::entriesOf(reconciliation.parent_path()).size(), 2u) << "the file and its archive copy";
    EXPECT_TRUE(fs::exists(company.exportFolder() / "EFT.TXT"));
    // The flag is recorded during the run, since afterwards the files exist and their order
    // against the commit can no longer be seen.
    EXPECT_FALSE(company.checkEndings.filesBeforeCommit) << "nothing reached the bank before the commit";
}

// A check run works in a folder of its own: the work files an earlier program left in the data
// folder, or another station's run is writing there, are neither read, rewritten nor removed,
// and the run's own are gone once it has ended, committed or undone.
TEST_F(APCheckPostingTest, TheRunsWorkFilesAreItsOwnAndGoneWhenItEnds)
{
    // Each file gets a text of its own, so a run that mixed them up would be noticed as well as
    // one that removed or rewrote them.
    const std::vector<std::string> others{"another station's direct-deposit lines\r\n",
                                          "another station's NACHA file\r\n", "another station's copy\r\n"};
    for (int number = 1; number <= 3; ++number)
        testsupport::writeBytes(company.dataFolder() / ("Post" + std::to_string(number) + ".TXT"),
                                others[static_cast<std::size_t>(number - 1)]);
    // Undo has to come first: it leaves the payments waiting, so the second pass has the same run
    // to post. After Finish there would be nothing left to post and the second pass would prove
    // little.
    for (const char* answer : {"Undo", "Finish"}) {
        company.port().expect(APCheckCompleted, answer);
        if (std::string(answer) == "Undo")
            company.port().expect("MUST| BE DESTROYED", 1);

        company.postChecks();

        for (int number = 1; number <= 3; ++number)
            EXPECT_EQ(testsupport::readBytes(company.dataFolder() / ("Post" + std::to_string(number) + ".TXT")),
                      others[static_cast<std::size_t>(number - 1)])
                << answer << " Post" << number;
        EXPECT_TRUE(company.run->WorkFiles.path().empty()) << answer << ": the run's work folder is gone";
    }
    const std::string eft = testsupport::readBytes(company.exportFolder() / "EFT.TXT");
    // A record is 94 characters and its CRLF, 96 bytes, and ten records make a block, so the size
    // must be a multiple of 960.
    EXPECT_EQ(eft.size() % (10u * 96u), 0u) << eft;
    // All three planted texts contain these words, so finding them would mean that the run read a
    // file that is not its own.
    EXPECT_EQ(eft.find("another station"), std::string::npos) << eft;
}

// Calls the posting directly instead of through postChecks(), so that it can hand over its own
// lookup of reports. The missing register is logged and the run still goes through.
TEST_F(APCheckPostingTest, AReportTheLibraryDoesNotHoldIsNamedInTheRunLog)
{
    company.globals().SEPARATEPOSTINGREPORTS = 0;
    company.port().answer("Finish");
    // The steps from here to the call prepare what the posting needs: a new run, a scripted
    // control, the systems record and the posting type.
    company.run = company.newRun();
    ScriptedRunControl control(company.checkEndings);
    ASSERT_EQ(GetSystemsRecord(company.session()), 0);
    company.globals().POSTTYPE = PostType::APChecks;
    // The lookup answers an empty report whatever name it is given, which stands for a library
    // without the report.
    APCheckPostingWith(*company.run, control, [](std::string_view) { return APCheckReport(); });

    EXPECT_EQ(company.run->runState, RunState::WentThrough);
    const std::vector<std::string> log = company.runLog();
    EXPECT_NE(std::find_if(log.begin(), log.end(),
                           [](const std::string& line) {
                               return line.find("PrintAPCheckPostingReports did not print") != std::string::npos;
                           }),
              log.end());
}

TEST_F(APCheckPostingTest, ALineTheLedgerRefusesNeverReachesTheBalances)
{
    std::string errorText;
    // The trigger compares the whole description, so just the hand check's line is refused and the
    // other seven are written.
    ASSERT_EQ(company.company.company().store(data::Store::Company)
                  .execute("CREATE TRIGGER refuse_handcheck BEFORE INSERT ON \"GLTRANS\" WHEN NEW.\"Description\" = "
                           "'Handcheck' BEGIN SELECT RAISE(ABORT, 'refused'); END",
                           errorText),
              0)
        << errorText;
    company.setFinishRight(MayFinishWithErrors);
    // After an error the run asks once more before it finishes. The right set above is what lets
    // this user answer Yes.
    company.port().answer("Finish").answer("Yes");
    company.postChecks();

    const std::vector<std::string> log = company.runLog();
    // Both texts must be in the same log line, so the error is tied to the step that wrote the
    // hand check.
    EXPECT_NE(std::find_if(log.begin(), log.end(),
                           [](const std::string& line) {
                               return line.find("GLTrans Write Error") != std::string::npos &&
                                      line.find("APCheckPosting24HdCK") != std::string::npos;
                           }),
              log.end());
    // The hand check's line is not in the ledger, and its 125.00 is in no balance.
    EXPECT_EQ(company.journalTexts().size(), 7u);
    // The full run gives -5355.40; without the refused 125.00 it is -5230.40. The next line checks
    // that the running balance of period 12 agrees.
    EXPECT_EQ(Decimal(checkRunBalance(company, "1000", 3).Balance), dec("-5230.40"));
    EXPECT_EQ(Decimal(checkRunBalance(company, "1000", 12).RunningBalance), dec("-5230.40"));
}

// The check run's rows of the check-run log.
std::vector<data::CHECKLOG::Record> checkRunLog(APCheckCompany& company)
{
    std::vector<data::CHECKLOG::Record> rows;
    data::Table<data::CHECKLOG>& log = company.session().access<data::CHECKLOG>();
    EXPECT_EQ(log.tryOpen(), 0);
    log.clear();
    log.setFirst(data::CHECKLOG::KeyRecordID);
    while (log.tryNext() == 0)
        rows.push_back(log.rec());
    return rows;
}

// Nothing waits to be posted: no journal, no register, no file, and no warning that checks of the
// run must be destroyed, since the run has none.
TEST_F(APCheckPostingTest, NoPendingPaymentIsNothingToPostAndTakesNoJournalNumber)
{
    // A company without a check run; the fixture's own has payments waiting and is not used here.
    APCheckCompany empty;
    empty.setLastJournalNo(41);
    const std::vector<std::string> before = empty.checkTables();
    empty.port().expect("Nothing to post", "OK");
    empty.postChecks();

    EXPECT_EQ(empty.run->runState, RunState::NothingToPost);
    // The later steps take the end of the run from this call, so the state has to survive the
    // translation and not look like a rollback or a commit.
    EXPECT_EQ(runEndAfterRollbackCommit(*empty.run), PostingRunEnd::NothingToPost);
    EXPECT_EQ(empty.checkTables(), before);
    EXPECT_EQ(empty.lastJournalNo(), 41u);
    EXPECT_TRUE(empty.registerCalls.empty());
    EXPECT_TRUE(checkRunLog(empty).empty());
    EXPECT_FALSE(fs::exists(empty.exportFolder() / "EFT.TXT"));
    // Zero shows that the scripted question was really asked; without this line a run that ended
    // silently would pass.
    EXPECT_EQ(empty.port().remaining(), 0u);
}

// A committed run leaves nothing waiting: the same check run posted again finds nothing to post,
// prints no second register and stages no second reconciliation file.
TEST_F(APCheckPostingTest, ASecondRunAfterACommittedOnePostsNothingAgain)
{
    const fs::path reconciliation = company.addReconciliationLayout();
    company.globals().SEPARATEPOSTINGREPORTS = 1;
    company.port().expect(APCheckCompleted, "Finish");
    company.postChecks();
    // The second run means something only if the first was committed, so the test stops here
    // otherwise.
    ASSERT_EQ(company.globals().POSTTYPE, PostType::Committed);
    // Taken between the two runs: the second must leave the tables as the first posted them,
    // journal and payments included.
    const std::vector<std::string> posted = company.checkTables();
    const std::string eft = testsupport::readBytes(company.exportFolder() / "EFT.TXT");

    company.port().expect("Nothing to post", "OK");
    company.postChecks();

    EXPECT_EQ(company.run->runState, RunState::NothingToPost);
    EXPECT_EQ(company.checkTables(), posted);
    EXPECT_EQ(company.registerCalls, (std::vector<std::string>{"POSTING"})) << "one register";
    EXPECT_EQ(testsupport::entriesOf(reconciliation.parent_path()).size(), 2u) << "the first file and its copy";
    // Compares the bytes, because a file rewritten by the second run would still exist and a test
    // for existence would pass.
    EXPECT_EQ(testsupport::readBytes(company.exportFolder() / "EFT.TXT"), eft);
    EXPECT_TRUE(checkRunLog(company).empty());
    EXPECT_EQ(company.port().remaining(), 0u);
}

// Removes the deposit setup of vendor 502, which EFT0001234 pays, and leaves that of vendor 503.
// The run must name the vendor in its log and carry on with the other EFT payment.
TEST_F(APCheckPostingTest, AVendorWithoutEftSetupIsAnErrorAndStillPaid)
{
    data::Table<data::PRDDEP>& deposits = company.session().access<data::PRDDEP>();
    deposits.clear();
    deposits.rec().VendorID = 502;
    ASSERT_EQ(deposits.tryFetch(data::PRDDEP::KeyVendorID), 0);
    ASSERT_EQ(deposits.tryRemove(), 0);
    // The scripted user opens the errors first, then undoes the run, and so is asked about the
    // printed checks.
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
    // Just the 980.40 of vendor 503 is in the total; the 1500.00 of vendor 502 is not.
    EXPECT_EQ(Decimal(company.run->ACHTotalDebit), dec("980.40"));
}

// A vendor paid by several checks of the run, with another vendor's check and a co-payee's read
// between them: its totals and its year's history hold every check, each counted once.
TEST_F(APCheckPostingTest, EveryCheckOfOneVendorReachesItsTotalsAndHistoryOnce)
{
    company.addPostedInvoice(1010, 502, "", "400.00", "400.00");
    company.addPostedInvoice(1011, 502, "", "100.00", "100.00");
    // The last value names vendor 503 as co-payee, so another vendor's row is read while the
    // totals of 502 are still being gathered. The 400.00 must not land on 503.
    company.addWaitingPayment({20, 1010, "5003", "400.00", 0, 2, "0", 503});
    company.addWaitingPayment({21, 1011, "5004", "100.00", 0});
    company.port().expect(APCheckCompleted, "Finish");
    company.postChecks();

    ASSERT_EQ(company.run->runState, RunState::WentThrough) << company.runLog().back();
    struct VendorCase {
        std::uint32_t vendorId;
        const char* paid;
        const char* balance;
        const char* history;
    };
    // Vendor 502 has 1500.00 + 400.00 + 100.00 = 2000.00, and 10000.00 less that is 8000.00.
    // Vendor 503 keeps its own 980.40, although it is co-payee of check 5003.
    for (const VendorCase& c : std::vector<VendorCase>{{502, "2000.00", "8000.00", "2000.00"},
                                                       {503, "980.40", "9019.60", "980.40"},
                                                       {504, "2250.00", "7750.00", "2250.00"}}) {
        const data::APVENDOR::Record row = checkRunVendor(company, c.vendorId);
        EXPECT_EQ(Decimal(row.PaidThisYear), dec(c.paid)) << c.vendorId;
        EXPECT_EQ(Decimal(row.CurrentBalance), dec(c.balance)) << c.vendorId;
        // The helper answers an optional, so a vendor without a history row fails the comparison
        // instead of passing as zero.
        EXPECT_EQ(checkRunHistory(company, static_cast<std::int32_t>(c.vendorId), 2024), dec(c.history)) << c.vendorId;
    }
    const std::vector<std::string> journal = company.journalTexts();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "1000 C 400.00 Check, CoPay:Ace Lumber 5003"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "1000 C 100.00 Check 5004"), journal.end());
    EXPECT_EQ(Decimal(checkRunAccount(company).NextCheckNo), dec("5005"));
}

// A vendor row the run cannot read is reported at each of its checks; nothing is written to it
// or to its history, and its checks' lines are still written.
TEST_F(APCheckPostingTest, AVendorThatCannotBeReadIsReportedAtEachOfItsChecks)
{
    // Vendor 777 is given invoices but no row of its own; two checks let the test tell one report
    // per check from one per vendor.
    company.addPostedInvoice(1010, 777, "", "400.00", "400.00");
    company.addPostedInvoice(1011, 777, "", "100.00", "100.00");
    company.addWaitingPayment({20, 1010, "5003", "400.00", 0});
    company.addWaitingPayment({21, 1011, "5004", "100.00", 0});
    company.setFinishRight(MayFinishWithErrors);
    company.port().answer("Finish").answer("Yes");
    company.postChecks();

    EXPECT_EQ(logLinesWith(company.runLog(), "APVendor Read Error35, APCheckPosting22 - missing VendorID:777"), 2u);
    EXPECT_EQ(checkRunHistory(company, 777, 2024), std::nullopt);
    // Shows that the error stays with vendor 777 and the other vendors still get their totals.
    EXPECT_EQ(Decimal(checkRunVendor(company, 502).PaidThisYear), dec("1500.00"));
    EXPECT_EQ(company.journalTexts().size(), 10u) << "the eight lines and the two checks of the unread vendor";
}

// A vendor whose row the store refuses to write is reported once for each of its checks, as a
// write per check would report it; the other vendors are written.
TEST_F(APCheckPostingTest, AVendorWriteTheStoreRefusesIsReportedForEachOfItsChecks)
{
    // Vendor 502 now has two payments in the run, EFT0001234 and check 5003, so two reports are
    // expected.
    company.addPostedInvoice(1010, 502, "", "400.00", "400.00");
    company.addWaitingPayment({20, 1010, "5003", "400.00", 0});
    refuseWrites(company, "CREATE TRIGGER refuse_vendor BEFORE UPDATE ON \"APVENDOR\" WHEN NEW.\"VendorID\" = 502 "
                          "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    company.setFinishRight(MayFinishWithErrors);
    company.port().answer("Finish").answer("Yes");
    company.postChecks();

    EXPECT_EQ(logLinesWith(company.runLog(), "APCheckPosting35 - VendorID:502"), 2u);
    // Counts the same error without a vendor id. Two here as well means that no other vendor's
    // write failed.
    EXPECT_EQ(logLinesWith(company.runLog(), "APCheckPosting35"), 2u);
    EXPECT_EQ(Decimal(checkRunVendor(company, 502).PaidThisYear), dec("0"));
    EXPECT_EQ(Decimal(checkRunVendor(company, 503).PaidThisYear), dec("980.40"));
    EXPECT_EQ(Decimal(checkRunVendor(company, 504).CurrentBalance), dec("7750.00"));
}

// A printed payment whose invoice cannot be read stays printed, and the payments after it in the
// walk are posted.
TEST_F(APCheckPostingTest, APaidInvoiceTakesWhatItsPaymentChangesAndKeepsEveryOtherField)
{
    APCheckCompany own;
    own.setLastJournalNo(40);
    // A subcontract invoice without its payable account, paid with its retention.
    data::APINV::Record& invoice = own.addPostedInvoice(1001, 502, "S", "1000.00", "900.00");
    // The empty account must be filled by the run. The fields set after it, apart from the
    // retention, are there to show that posting the payment leaves them alone.
    invoice.SPAccount = "";
    invoice.Retention = dec("100.00");
    invoice.Description = "Framing, lot 4";
    invoice.HoldReason = "Count checked";
    invoice.JobID = "100";
    own.saveInvoice();
    // The last value is the part of the retention paid, 100.00, next to the 900.00 of the payment.
    own.addWaitingPayment({1, 1001, "5001", "900.00", 0, 2, "100.00"});
    own.setFinishRight(MayFinishWithErrors);
    own.port().answer("Finish").answer("Yes");
    own.postChecks();

    const data::APINV::Record paid = checkRunInvoice(own, 1001);
    // The account comes from the company's SYSTEMS record when the invoice has none.
    EXPECT_EQ(paid.SPAccount.str(), own.session().rec<data::SYSTEMS>().SubcontractsPayable.str());
    EXPECT_EQ(Decimal(paid.Payments), dec("900.00"));
    EXPECT_EQ(Decimal(paid.PENDINGPAYMENTS), dec("0"));
    // The same 100.00 must reach both retention fields, while Payments above holds just the
    // 900.00.
    EXPECT_EQ(Decimal(paid.RetentionPayments), dec("100.00"));
    EXPECT_EQ(Decimal(paid.RetentionBillingsApplied), dec("100.00"));
    EXPECT_EQ(paid.CheckNo.str(), "5001");
    EXPECT_EQ(paid.PaidDate, makeDate(2, 28, 2024));
    EXPECT_EQ(paid.PayStatusFlag.str(), "P");
    EXPECT_EQ(paid.Description.str(), "Framing, lot 4");
    EXPECT_EQ(paid.HoldReason.str(), "Count checked");
    EXPECT_EQ(paid.JobID.str(), "100");
    EXPECT_EQ(Decimal(paid.ApprovedAmount), dec("1000.00"));
}

TEST_F(APCheckPostingTest, APaymentWhoseInvoiceCannotBeReadStaysPrintedAndTheRestArePosted)
{
    APCheckCompany own;
    own.setLastJournalNo(40);
    own.addPostedInvoice(1001, 502, "", "100.00", "100.00");
    own.addPostedInvoice(1002, 503, "", "200.00", "200.00");
    own.addWaitingPayment({1, 1001, "5001", "100.00", 0});
    // No invoice 9999 is added, and the payment sits between two good ones, so the walk has to get
    // past the failure to reach payment 3.
    own.addWaitingPayment({2, 9999, "5002", "50.00", 0});
    own.addWaitingPayment({3, 1002, "5003", "200.00", 0});
    own.setFinishRight(MayFinishWithErrors);
    own.port().answer("Finish").answer("Yes");
    own.postChecks();

    EXPECT_EQ(logLinesWith(own.runLog(), "APInv Read Error35 - APIP:InvoiceID=9999, APCheckPosting03"), 1u);
    std::vector<std::uint32_t> posted;
    for (const data::APINVPMT::Record& row : checkRunPayments(own))
        posted.push_back(row.POSTED);
    // 1 is posted and 2 is printed but not posted; the middle payment keeps the 2 it came with.
    EXPECT_EQ(posted, (std::vector<std::uint32_t>{1, 2, 1}));
    EXPECT_EQ(checkRunInvoice(own, 1001).PayStatusFlag.str(), "P");
    EXPECT_EQ(checkRunInvoice(own, 1002).PayStatusFlag.str(), "P");
    // Check 5002 has no cash line, and its 50.00 is missing from the control line too: 100.00 +
    // 200.00 = 300.00, so the journal still balances.
    EXPECT_EQ(own.journalTexts(), (std::vector<std::string>{"1000 C 100.00 Check 5001", "1000 C 200.00 Check 5003",
                                                            "2000 D 300.00 Accounts Payable Check Posting "}));
}

// A stop asked for between two payments of the check run: Yes takes every row back; No goes on
// and posts every payment, those after the question included.
TEST_F(APCheckPostingTest, AStopBetweenPaymentsCancelsTheRunOrLetsItGoOn)
{
    const std::vector<std::string> before = company.checkTables();
    // The stop comes after some payments have been handled, so the Yes case has rows to take back
    // and the No case has rows left to post.
    company.stopAtCheck = 3;
    company.port().expect("Do you wish to cancel the posting?", "Yes").answer(1).answer(1);
    company.postChecks();

    EXPECT_EQ(company.run->runState, RunState::Stopped);
    // Compares the tables with the snapshot taken before the run, so payments handled before the
    // stop must be restored too.
    EXPECT_EQ(company.checkTables(), before);

    APCheckCompany going;
    going.addCheckRun();
    going.setLastJournalNo(40);
    going.stopAtCheck = 3;
    going.port().expect("Do you wish to cancel the posting?", "No").expect(APCheckCompleted, "Finish");
    going.postChecks();

    EXPECT_EQ(going.run->runState, RunState::WentThrough) << going.runLog().back();
    for (const data::APINVPMT::Record& row : checkRunPayments(going))
        EXPECT_EQ(row.POSTED, 1u) << row.RecordID;
    // The same eight lines as a run without a stop, so none is lost or written twice around the
    // question.
    EXPECT_EQ(going.journalTexts().size(), 8u);
}

// A twin row the store refuses to remove stays printed, takes its turn in the merge and absorbs
// the row that absorbed it, which is removed: the payment pass then posts the rows that are
// still there, each once, and meets none the merge removed.
TEST_F(APCheckPostingTest, ATwinTheMergeCouldNotRemoveIsPostedAndTheRowItAbsorbedIsNot)
{
    // Blocks the delete of payment 5 alone. The merge has already added its 200.00 to payment 4,
    // and must now cope with a twin that is still there.
    refuseWrites(company, "CREATE TRIGGER refuse_twin BEFORE DELETE ON \"APINVPMT\" WHEN OLD.\"RecordID\" = 5 "
                          "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    company.setFinishRight(MayFinishWithErrors);
    company.port().answer("Finish").answer("Yes");
    company.postChecks();

    EXPECT_EQ(logLinesWith(company.runLog(), "APCheckPosting40"), 1u);
    std::vector<std::string> rows;
    for (const data::APINVPMT::Record& row : checkRunPayments(company))
        rows.push_back(std::to_string(row.RecordID) + " " + std::to_string(row.POSTED) + " " +
                       Decimal(row.AMOUNTPAID).toString(2) + " " + std::to_string(row.GLTID));
    // Each text is the payment's id, its POSTED value, its amount and its cash line. Payment 4
    // went from 300.00 to 500.00 by taking in row 5; row 5, still holding 200.00, then took in
    // those 500.00 and stands at 700.00, while row 4 is gone.
    EXPECT_EQ(rows, (std::vector<std::string>{"1 1 1500.00 1", "2 1 980.40 2", "3 1 2250.00 3", "5 1 700.00 4",
                                              "6 1 125.00 5"}));
    EXPECT_EQ(company.journalTexts().size(), 8u);
}

} // namespace
} // namespace corlane::cormisc::testing
