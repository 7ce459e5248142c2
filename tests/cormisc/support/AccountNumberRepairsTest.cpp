// Button 52: short account numbers of ledger lines and payroll detail lines padded with zeros
// to the company's account length; blank and long-enough numbers kept.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PRDETAIL.h"
#include "cormisc/support/AccountNumberRepairs.h"
#include "cormisc/support/RepairRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace account_number_repairs_test {

struct AccountCase {
    bool payrollDetail; // a PRDETAIL row, else a GLTRANS row
    const char* before;
    const char* after;
};

// Segments 4, 2 and 0: accounts are six characters long.
const std::vector<AccountCase> AccountCases{
    {false, "1010", "101000"}, {false, "1010001", "1010001"}, {false, "", ""},
    {false, "101000", "101000"}, {true, "10100", "101000"},
};

template <class T>
std::vector<std::string> accountsInStoredOrder(RecalculationCompany& company)
{
    std::vector<std::string> accounts;
    data::Table<T>& table = company.session().access<T>();
    table.clear();
    table.setStored();
    while (table.next() == 0)
        accounts.emplace_back(table.rec().AccountNumber.clip());
    return accounts;
}

TEST(AccountNumberRepairsTest, ShortNumbersArePaddedWithZerosAndASecondRunFindsNone)
{
    RecalculationCompany company;
    company.session().globals().ACCNUMLEN = {4, 2, 0};
    std::vector<std::string> ledgerAfter;
    std::vector<std::string> detailAfter;
    std::uint32_t id = 1;
    for (const AccountCase& item : AccountCases) {
        if (item.payrollDetail) {
            company.add<data::PRDETAIL>([&](data::PRDETAIL::Record& row) { row.AccountNumber = item.before; });
            detailAfter.emplace_back(item.after);
        } else {
            company.add<data::GLTRANS>([&](data::GLTRANS::Record& line) {
                line.RecordID = id++;
                line.AccountNumber = item.before;
            });
            ledgerAfter.emplace_back(item.after);
        }
    }
    company.messages()
        .expect("Are you sure you want to proceed?", "Yes")
        .expect("The program has found and fixed 2 records.", "OK");
    EXPECT_EQ(runRepair(company.session(), accountNumberLengthRepair(), nullptr), RepairOutcome::Completed);
    EXPECT_EQ(accountsInStoredOrder<data::GLTRANS>(company), ledgerAfter);
    EXPECT_EQ(accountsInStoredOrder<data::PRDETAIL>(company), detailAfter);
    EXPECT_EQ(company.messages().shown().back().caption, "Process Complete");
    EXPECT_EQ(company.messages().shown().front().caption, "Confirm Repairing GLTrans AND PRDetail Files");

    company.messages()
        .expect("Are you sure you want to proceed?", "Yes")
        .expect("The program did not find any records in need of repair.", "OK");
    EXPECT_EQ(runRepair(company.session(), accountNumberLengthRepair(), nullptr), RepairOutcome::Completed);
    EXPECT_EQ(company.messages().remaining(), 0u);
}

} // namespace account_number_repairs_test
} // namespace corlane::cormisc::testing
