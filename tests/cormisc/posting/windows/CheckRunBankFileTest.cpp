// Which check runs have a bank file for the end of the run to complete: the entries they wrote
// decide, for payroll as for payables, so that a payroll run whose prenote employees have no bank
// accounts is not stopped by a file it never started.

#include "cormisc/posting/engine/PostingTestCompany.h"

#include "cormisc/posting/windows/PostingRunEndings.h"

#include <gtest/gtest.h>

namespace corlane::cormisc::testing {
namespace {

struct BankFileCase {
    std::uint8_t postType;
    std::int32_t entries;
    const char* directDeposits;
    const char* prenotes;
    bool completed;
};

TEST(CheckRunBankFile, CompletedWhenTheRunWroteEntries)
{
    const std::vector<BankFileCase> cases{
        {PostType::PayrollChecks, 3, "812.40", "0", true},
        {PostType::PayrollChecks, 2, "0", "0", true},      // prenotes without amounts
        {PostType::PayrollChecks, 0, "0", "500.00", false}, // prenote employees without bank accounts
        {PostType::PayrollChecks, 0, "0", "0", false},
        {PostType::APChecks, 4, "0", "0", true},
        {PostType::APChecks, 0, "0", "0", false},
        {PostType::GeneralLedger, 4, "1.00", "0", false},
    };
    PostingCompany company;
    for (const BankFileCase& c : cases) {
        std::unique_ptr<PostingRun> run = company.newRun();
        run->ACHEntryCount = c.entries;
        run->DirectDepositTotal = dec(c.directDeposits);
        run->DirectDepositTotal2 = dec(c.prenotes);
        EXPECT_EQ(checkRunHasBankFile(*run, c.postType), c.completed)
            << int(c.postType) << " " << c.entries << " " << c.directDeposits << " " << c.prenotes;
    }
}

} // namespace
} // namespace corlane::cormisc::testing
