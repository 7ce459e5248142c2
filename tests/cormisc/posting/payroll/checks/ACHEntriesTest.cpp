// The entries of a payroll check run's direct-deposit file, employee by employee: the file
// started once, prenotes without amounts, what reaches no entry and is handed back to the check
// posting, and the cash account without bank settings that stops the run.

#include "ACHCompany.h"
#include "NachaFileChecker.h"

#include "support/FileBytes.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {
namespace {

namespace fs = std::filesystem;

// Counts "\r\n" pairs, so a last line without its line end is not counted. The search resumes two
// characters after each match, which keeps one pair from being found twice.
std::size_t linesOf(const fs::path& file)
{
    const std::string bytes = testsupport::readBytes(file);
    std::size_t lines = 0;
    for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2))
        ++lines;
    return lines;
}

TEST(ACHEntries, PrenoteAnnouncesEveryAccountWithoutAnAmount)
{
    ACHCompany company;
    company.addEmployee(1, "Dana", "Cole", "", 2);
    company.addAccount(1, "091000019", "111", "C", "0.00");
    company.addAccount(1, "021000021", "222", "S", "0.00");
    company.addEmployee(2, "Eli", "Drew", "");
    company.addAccount(2, "071000013", "333", "C", "640.10");
    company.startRun();

    // The braces fill employee number, checking, savings and remaining pay in that order. An
    // amount in the wrong place still compiles and turns a prenote into a deposit.
    const payroll::ACHEmployeeResult prenote = company.employeeEntries({1, Decimal(0), Decimal(0), dec("812.40")});
    EXPECT_EQ(prenote.Entries, 2);
    EXPECT_TRUE(prenote.NotSent.empty());
    company.employeeEntries({2, dec("640.10"), Decimal(0), Decimal(0)});

    // The file can be read only after the last employee: finishRun ends the entries, completes the
    // bank file and then returns the bytes of "ACH.TXT".
    const NachaFileChecker file(company.finishRun());
    ASSERT_TRUE(file.problems().empty()) << file.report();
    ASSERT_EQ(file.entries().size(), 4u);
    EXPECT_EQ(file.entries()[0].transactionCode, "23");
    EXPECT_EQ(file.entries()[0].cents, 0);
    EXPECT_EQ(file.entries()[1].transactionCode, "33");
    EXPECT_EQ(file.entries()[1].cents, 0);
    EXPECT_EQ(file.entries()[2].transactionCode, "22");
    EXPECT_EQ(file.entries()[2].cents, 64010);
    EXPECT_EQ(file.entries()[3].cents, 64010); // the offset debits the deposits alone
    EXPECT_EQ(company.run->LogErrorCount, 1);
}

// The account is announced with a zero entry even though its 25.00 is refused, so the file holds
// two prenotes and the offset. The refused amount must come back to the caller, or the run would
// book a deposit that the bank never receives.
TEST(ACHEntries, DepositIntoAnAccountInPrenoteIsAnErrorAndIsHandedBack)
{
    ACHCompany company;
    company.addEmployee(1, "Dana", "Cole", "", 2);
    company.addAccount(1, "091000019", "111", "C", "25.00"); // a direct-deposit deduction
    company.addAccount(1, "021000021", "222", "S", "0.00");
    company.startRun();

    const payroll::ACHEmployeeResult result = company.employeeEntries({1, dec("25.00"), Decimal(0), dec("500.00")});
    EXPECT_EQ(result.CheckingNotSent, dec("25.00"));
    EXPECT_TRUE(result.SavingsNotSent.isZero());
    ASSERT_EQ(result.NotSent.size(), 1u);
    EXPECT_EQ(result.NotSent.front().Amount, dec("25.00"));
    EXPECT_TRUE(company.logHolds("Emp# 1 is in prenote; the deposit of 25.00 into account 111 is not sent"));

    const NachaFileChecker file(company.finishRun());
    ASSERT_TRUE(file.problems().empty()) << file.report();
    ASSERT_EQ(file.entries().size(), 3u);
    EXPECT_EQ(file.entries()[0].transactionCode, "23");
    EXPECT_EQ(file.entries()[0].cents, 0);
    EXPECT_EQ(file.entries()[2].transactionCode, "28"); // an offset of nothing
    // The fixture books 25.00 + 0.00 - 25.00 = 0.00, which agrees with the offset entry of nothing
    // in the file.
    EXPECT_TRUE(company.depositTotal.isZero());
}

// The fixture calls ACHStartFile for all three employees, because the prenote total of 500.00 left
// by the first keeps its condition true for the later two. The start must therefore notice by
// itself that the file exists, or the headers would be written again.
TEST(ACHEntries, FileIsStartedOnceWhoeverComesFirst)
{
    ACHCompany company;
    // A prenote employee, then one paid by paper check whose pay equals the run's prenote total,
    // then one who deposits: each of the later two could pass for the run's first employee with
    // direct-deposit activity.
    company.addEmployee(1, "Dana", "Cole", "", 2);
    company.addAccount(1, "091000019", "111", "C", "0.00");
    company.addEmployee(2, "Gus", "Hale", "", 0);
    company.addEmployee(3, "Eli", "Drew", "");
    company.addAccount(3, "071000013", "333", "C", "640.10");
    company.startRun();
    company.employeeEntries({1, Decimal(0), Decimal(0), dec("500.00")});
    company.employeeEntries({2, Decimal(0), Decimal(0), dec("500.00")});
    company.employeeEntries({3, dec("640.10"), Decimal(0), Decimal(0)});

    // The two work lines are Cole's prenote and Drew's deposit, as Hale has no bank account. They
    // are counted before finishRun, since the completion removes the work files.
    EXPECT_EQ(linesOf(bankWorkFile(*company.run, 1)), 2u);
    EXPECT_EQ(linesOf(bankWorkFile(*company.run, 2)), 2u); // the headers, once
    const NachaFileChecker file(company.finishRun());
    ASSERT_TRUE(file.problems().empty()) << file.report();
    ASSERT_EQ(file.entries().size(), 3u);
    EXPECT_EQ(file.entries()[0].transactionCode, "23");
    EXPECT_EQ(file.entries()[1].transactionCode, "22");
    EXPECT_EQ(file.entries()[2].transactionCode, "27");
}

// The work lines of the employees reach "Post1.TXT" one after the other as each employee's
// entries are made, and the end of the entries closes the file.
TEST(ACHEntries, EachEmployeesWorkLinesFollowTheLinesBeforeThem)
{
    // Each employee has one account, so the line count must grow by exactly one per call.
    // Checking, savings and checking again give the codes 22, 32 and 22.
    ACHCompany company;
    company.addEmployee(1, "Ivy", "Jones", "");
    company.addAccount(1, "091000019", "111", "C", "10.00");
    company.addEmployee(2, "Jay", "King", "");
    company.addAccount(2, "071000013", "222", "S", "20.00");
    company.addEmployee(3, "Kim", "Lane", "");
    company.addAccount(3, "091000019", "333", "C", "30.00");
    company.startRun();
    company.employeeEntries({1, dec("10.00"), Decimal(0), Decimal(0)});
    // The path is taken only after the first employee's entries, because the run has no work
    // folder until the file is started.
    const fs::path workLines = bankWorkFile(*company.run, 1);
    // The count is read while the run still has the file open, so an employee's lines must have
    // reached the disk by the time his entries return.
    EXPECT_EQ(linesOf(workLines), 1u);
    company.employeeEntries({2, Decimal(0), dec("20.00"), Decimal(0)});
    EXPECT_EQ(linesOf(workLines), 2u);
    company.employeeEntries({3, dec("30.00"), Decimal(0), Decimal(0)});

    const std::string lines = testsupport::readBytes(workLines);
    // The search from position 3 passes the comma after the two-digit code and stops at the one
    // after the routing number, which leaves "22,091000019".
    EXPECT_EQ(lines.substr(0, lines.find(',', 3)), "22,091000019") << lines;
    // The leading "\r\n" in the searched text proves that the line starts on its own after a
    // finished one, not merely that its fields occur somewhere.
    EXPECT_NE(lines.find("\r\n32,071000013,222,20.00,"), std::string::npos) << lines;
    EXPECT_NE(lines.find("\r\n22,091000019,333,30.00,"), std::string::npos) << lines;
    EXPECT_EQ(linesOf(workLines), 3u);
    EXPECT_NE(company.finishRun(), "");
    EXPECT_EQ(company.ach.WorkLines, nullptr) << "closed at the end of the entries";
}

// Deposits and prenote total are all zero here, so the fixture's own condition skips ACHStartFile.
// The direct call with an empty activity is what shows that the function itself declines to start
// a file.
TEST(ACHEntries, EmployeeWithoutDirectDepositActivityStartsNoFile)
{
    ACHCompany company;
    company.addEmployee(1, "Gus", "Hale", "", 0);
    company.startRun();
    payroll::ACHEmployeeActivity nothing;
    company.employeeEntries({1, Decimal(0), Decimal(0), dec("300.00")});
    payroll::ACHStartFile(*company.run, company.ach, nothing);
    EXPECT_FALSE(company.ach.FileStarted);
    EXPECT_TRUE(company.run->WorkFiles.path().empty()) << "no work file was made";
    // No entry was counted, so finishRun returns before it builds a completion.
    EXPECT_EQ(company.finishRun(), "");
}

struct AmountCase {
    const char* amount;
    long long cents; // -1: no entry
};

// A deposit of exactly one cent gets no entry (it stays on the paper check); every other one
// reaches the file whole.
TEST(ACHEntries, EveryDepositAboveOneCentReachesTheFile)
{
    // The offset entry is turned off so that only deposits are counted. King's 10.00 gives every
    // case a file to read, also where Jones gets no entry. For 0.01 the cent is handed back and
    // the run books 0.01 + 10.00 - 0.01 = 10.00, matching 1000 cents in the file's credit total;
    // for 1234.56 both sides come to 124456.
    for (const AmountCase& c : std::vector<AmountCase>{{"0.01", -1}, {"0.02", 2}, {"0.00", -1}, {"1234.56", 123456}}) {
        SCOPED_TRACE(c.amount);
        ACHCompany company;
        company.changeBank([](data::GLBANK::Record& bank) { bank.OffsetEntry = 0; });
        company.addEmployee(1, "Ivy", "Jones", "");
        company.addAccount(1, "091000019", "111", "C", c.amount);
        company.addEmployee(2, "Jay", "King", "");
        company.addAccount(2, "071000013", "222", "C", "10.00");
        company.startRun();
        company.employeeEntries({1, dec(c.amount), Decimal(0), Decimal(0)});
        company.employeeEntries({2, dec("10.00"), Decimal(0), Decimal(0)});
        const NachaFileChecker file(company.finishRun());
        ASSERT_TRUE(file.problems().empty()) << file.report();
        ASSERT_EQ(file.entries().size(), c.cents < 0 ? 1u : 2u);
        if (c.cents >= 0) {
            // Jones sorts before King, so the entry under test is the first one.
            EXPECT_EQ(file.entries().front().cents, c.cents);
        }
        // The file's credits are the run's booked deposits.
        EXPECT_EQ(dec(file.fileControl().substr(43, 12).c_str()), company.depositTotal * Decimal(100));
    }
}

// The amount and checkingNotSent are separate because an account of unknown type belongs to
// neither total: its 40.00 is listed in NotSent while the checking amount handed back stays at
// 0.00.
struct RefusedCase {
    const char* label;
    const char* routing;
    const char* type;
    const char* amount;
    const char* logged;
    const char* checkingNotSent;
};

TEST(ACHEntries, AccountThatCannotReceiveIsLoggedAndHandedBack)
{
    // The amount of 100000000.00 is 10000000000 cents, eleven digits, where the amount field of a
    // NACHA entry has ten. The logged texts are searched as parts of a line, so other text may
    // stand around them.
    const std::vector<RefusedCase> cases{
        {"neither checking nor savings", "091000019", "X", "40.00",
         "Direct Deposit Error2: Missing type (savings or checking) for Emp# 1", "0.00"},
        {"routing number with a letter", "09100A019", "C", "75.00",
         "Emp# 1 Ivy Jones: PRDD:RoutingNumber 09100A019 holds a character that is not a digit; nothing sent",
         "75.00"},
        {"short routing number", "0910", "C", "75.00",
         "Emp# 1 Ivy Jones: PRDD:RoutingNumber 0910 is not nine digits long; nothing sent", "75.00"},
        {"negative deposit", "091000019", "C", "-5.00", "the deposit of -5.00 for Emp# 1 cannot be sent", "-5.00"},
        {"more than the field holds", "091000019", "C", "100000000.00",
         "the deposit of 100000000.00 for Emp# 1 cannot be sent", "100000000.00"},
        {"one cent", "091000019", "C", "0.01", "the deposit of 0.01 for Emp# 1 into account 111 is not deposited",
         "0.01"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.label);
        ACHCompany company;
        company.addEmployee(1, "Ivy", "Jones", "");
        company.addAccount(1, c.routing, "111", c.type, c.amount);
        // A good savings account beside the refused one shows that a refusal costs only its own
        // row: the employee still gets one entry of 10.00.
        company.addAccount(1, "071000013", "222", "S", "10.00");
        company.startRun();
        // Only a type "C" row counts toward the checking total passed in, as the check posting
        // would have no checking deposit for type "X".
        const bool checking = std::string(c.type) == "C";
        const payroll::ACHEmployeeResult result =
            company.employeeEntries({1, checking ? dec(c.amount) : Decimal(0), dec("10.00"), Decimal(0)});
        EXPECT_TRUE(company.logHolds(c.logged)) << c.logged;
        EXPECT_EQ(result.Entries, 1);
        EXPECT_EQ(result.CheckingNotSent, dec(c.checkingNotSent));
        EXPECT_TRUE(result.SavingsNotSent.isZero());
        ASSERT_EQ(result.NotSent.size(), 1u);
        EXPECT_EQ(result.NotSent.front().AccountType, c.type);
        EXPECT_EQ(result.NotSent.front().Amount, dec(c.amount));

        const NachaFileChecker file(company.finishRun());
        ASSERT_TRUE(file.problems().empty()) << file.report();
        ASSERT_EQ(file.entries().size(), 2u);
        EXPECT_EQ(file.entries().front().cents, 1000);
        // What was handed back is taken off again: 75.00 + 10.00 - 75.00 = 10.00, and for the
        // negative deposit -5.00 + 10.00 + 5.00 = 10.00.
        EXPECT_EQ(company.depositTotal, dec("10.00"));
    }
}

// Status 2 holds back a deposit in an ordinary run, but with forced paychecks the 30.00 is sent as
// a live entry with code 22. The savings account with 0.00 gets no prenote either, so the file has
// one deposit and its offset.
TEST(ACHEntries, ForcedPaychecksSendOnlyWhatDeductionsDeposited)
{
    ACHCompany company;
    company.addEmployee(1, "Dana", "Cole", "", 2);
    company.addAccount(1, "091000019", "111", "C", "30.00");
    company.addAccount(1, "021000021", "222", "S", "0.00");
    company.startRun(true);
    const payroll::ACHEmployeeResult result = company.employeeEntries({1, dec("30.00"), Decimal(0), dec("700.00")});
    EXPECT_EQ(result.Entries, 1);
    EXPECT_TRUE(result.NotSent.empty());
    const NachaFileChecker file(company.finishRun());
    ASSERT_TRUE(file.problems().empty()) << file.report();
    ASSERT_EQ(file.entries().size(), 2u);
    EXPECT_EQ(file.entries().front().transactionCode, "22");
    EXPECT_EQ(file.entries().front().cents, 3000);
}

// The cashAccount is given to the run and, where the bank row is kept, also written into that row.
// The blankSetting has an effect only together with bankRow, because it is applied while the row
// is changed.
struct SettingsCase {
    const char* label;
    const char* cashAccount;
    bool bankRow;
    const char* blankSetting; // a setting left blank: "Origin", "OriginatingDFI", "RoutingNumber"
    const char* logged;
};

TEST(ACHEntries, CashAccountWithoutBankSettingsStopsTheRunBeforeAnyFile)
{
    const std::vector<SettingsCase> cases{
        {"no bank row", PayrollCash, false, "", "cash account 1010 has no bank settings"},
        {"no account", "1020", true, "", "cash account 1020 has no bank settings"},
        {"no immediate origin", PayrollCash, true, "Origin",
         "the bank settings of cash account 1010 lack the immediate origin"},
        {"no originating bank", PayrollCash, true, "OriginatingDFI",
         "the bank settings of cash account 1010 lack the originating bank"},
        {"no routing number", PayrollCash, true, "RoutingNumber",
         "the bank settings of cash account 1010 lack the routing number"},
    };
    for (const SettingsCase& c : cases) {
        SCOPED_TRACE(c.label);
        ACHCompany company;
        const std::string blank = c.blankSetting;
        if (!c.bankRow)
            company.removeBank();
        else
            company.changeBank([&c, &blank](data::GLBANK::Record& bank) {
                // The row moves to the case's account, so for 1020 the bank settings do exist
                // under that number. The run must refuse it all the same, which shows that a bank
                // row without its ledger account is not enough.
                bank.Account = c.cashAccount; // 1020 has no GLMASTER row
                if (blank == "Origin")
                    bank.Origin = "";
                if (blank == "OriginatingDFI")
                    bank.OriginatingDFI = "";
                if (blank == "RoutingNumber")
                    bank.RoutingNumber = "";
            });
        company.addEmployee(1, "Ivy", "Jones", "");
        company.addAccount(1, "091000019", "111", "C", "250.00");
        // The fixture's startRun is fixed to account 1010, so the run values are set directly here
        // with the case's account and the same date.
        payroll::resetACHRunValues(*company.run, company.ach, String<12>(c.cashAccount), makeDate(12, 13, 2024), false);
        const payroll::ACHEmployeeResult result = company.employeeEntries({1, dec("250.00"), Decimal(0), Decimal(0)});

        EXPECT_TRUE(company.logHolds(c.logged)) << c.logged;
        EXPECT_EQ(company.run->runState, RunState::Stopped);
        EXPECT_NE(company.run->HaltText.str().find("Direct Deposit"), std::string::npos);
        // The whole deposit is handed back although the run has stopped, so the fixture's deposit
        // total stays at zero for a file that was never made.
        EXPECT_EQ(result.CheckingNotSent, dec("250.00"));
        EXPECT_TRUE(company.run->WorkFiles.path().empty()) << "no work file was made";
        // Ending the entries and restoring the bank row must also work after a stop that left no
        // file open.
        EXPECT_EQ(company.finishRun(), "");
    }
}

} // namespace
} // namespace corlane::cormisc::testing
