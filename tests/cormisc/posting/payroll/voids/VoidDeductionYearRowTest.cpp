// The deduction year rows a check void makes: a deduction of the voided check whose year row the
// employee does not have yet gets one row, holding the month, quarter and year amounts and the
// match the void takes back, for a check void and for a check-only void alike. When the store
// refuses to add the row, each refusal is logged with its own text and the run goes on; a row
// added after the first refusal holds the quarter and year figures once.

#include "PaycheckVoidCompany.h"

#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRTDED.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

struct DeductionTaken {
    Decimal amount;
    Decimal match;
};

struct VoidKindCase {
    const char* name;
    const char* option;     // the request's void option: "B" check and pay, "C" the check only
    const char* insertTag;  // the tag of the void's own refused insert of the year row
};

const VoidKindCase VoidKindCases[] = {
    {"CheckAndPay", "B", "PRTransVoid56.2"},
    {"CheckOnly", "C", "PRLoopVoids22.2"},
};

class VoidDeductionYearRowTest : public ::testing::TestWithParam<VoidKindCase> {
protected:
    void SetUp() override
    {
        company.postTimesheets();
        hourly = company.unpaidCheckOf(HourlyEmployee);
        company.deductBeyondLines(hourly, Retirement401K, "10.00", "5.00");
        company.payCheck(HourlyEmployee, "1001");
        for (const data::PRTDED::Record& row : company.rowsOfCheck<data::PRTDED>(hourly)) {
            DeductionTaken& taken = deductions[row.DedNumber];
            taken.amount += Decimal(row.Amount);
            taken.match += Decimal(row.Match);
            ++deductionRows;
        }
        ASSERT_FALSE(deductions.empty());
        // The check's deductions have no year row of the employee yet.
        company.executeOnStore(data::PRPRIORD::def(), "DELETE FROM \"" + std::string(data::PRPRIORD::def().storedName()) +
                                                           "\" WHERE \"EmployeeID\" = " + std::to_string(HourlyEmployee));
        ASSERT_TRUE(yearRows().empty());
        company.addCheckVoid(HourlyEmployee, "1001", GetParam().option);
    }

    std::vector<data::PRPRIORD::Record> yearRows()
    {
        std::vector<data::PRPRIORD::Record> rows;
        for (const data::PRPRIORD::Record& row : company.allRows<data::PRPRIORD>())
            if (row.EmployeeID == HourlyEmployee)
                rows.push_back(row);
        return rows;
    }

    static Decimal monthsOf(const data::PRPRIORD::Record& row)
    {
        Decimal total;
        for (const auto& month : row.MonthAmount)
            total += Decimal(month);
        return total;
    }

    PaycheckVoidCompany company;
    std::uint32_t hourly = 0;
    std::map<std::uint16_t, DeductionTaken> deductions; // the check's amount and match per deduction
    std::size_t deductionRows = 0;                       // the check's deduction rows
};

TEST_P(VoidDeductionYearRowTest, EachDeductionGetsOneYearRowWithWhatTheVoidTakesBack)
{
    company.postVoids();

    ASSERT_EQ(company.globals().POSTTYPE, PostType::Committed);
    EXPECT_TRUE(company.logged("PRPriorD").empty()) << ::testing::PrintToString(company.runLog());
    const std::vector<data::PRPRIORD::Record> rows = yearRows();
    ASSERT_EQ(rows.size(), deductions.size());
    for (const data::PRPRIORD::Record& row : rows) {
        const auto taken = deductions.find(static_cast<std::uint16_t>(Decimal(row.DEDNUMBER).toInt()));
        ASSERT_NE(taken, deductions.end()) << Decimal(row.DEDNUMBER).toInt();
        EXPECT_EQ(row.EarningsYear, 2024);
        EXPECT_EQ(Decimal(row.Q4Amount), -taken->second.amount);
        EXPECT_EQ(Decimal(row.Q4AmountUser), -taken->second.amount);
        EXPECT_EQ(Decimal(row.YearAmount), -taken->second.amount);
        EXPECT_EQ(Decimal(row.YearAmountUser), -taken->second.amount);
        EXPECT_EQ(Decimal(row.Q4Match), -taken->second.match);
        EXPECT_EQ(Decimal(row.YearMatch), -taken->second.match);
        EXPECT_EQ(monthsOf(row), -taken->second.amount);
    }
}

// Every insert of a year row refused: the void's own insert and the one of the deduction totals
// after it are each logged once for each deduction row of the check, and the void goes through
// without the year rows.
TEST_P(VoidDeductionYearRowTest, EveryRefusedInsertIsLoggedWithItsOwnText)
{
    company.refuseInserts(data::PRPRIORD::def());

    company.postVoids();

    ASSERT_EQ(company.globals().POSTTYPE, PostType::Committed);
    EXPECT_EQ(company.logged(GetParam().insertTag).size(), deductionRows)
        << ::testing::PrintToString(company.runLog());
    EXPECT_EQ(company.logged("Error Inserting PRPriorD record, PREmpDupdateQTD01.2").size(), deductionRows);
    EXPECT_TRUE(yearRows().empty());
    EXPECT_TRUE(company.timesheetsOfBatch("2").empty()) << "the request is carried out";
}

// Only a year row with figures refused: the row the void made is logged as the void's insert,
// and the row added then, empty, takes the quarter and year figures once; the month amount it
// would have carried stays out, as when the void could not add the row at all.
TEST_P(VoidDeductionYearRowTest, ARowAddedAfterTheRefusalHoldsTheFiguresOnce)
{
    company.refuseInserts(data::PRPRIORD::def(), "NEW.\"YearAmount\" <> 0");

    company.postVoids();

    ASSERT_EQ(company.globals().POSTTYPE, PostType::Committed);
    EXPECT_EQ(company.logged(GetParam().insertTag).size(), deductions.size())
        << ::testing::PrintToString(company.runLog());
    const std::vector<data::PRPRIORD::Record> rows = yearRows();
    ASSERT_EQ(rows.size(), deductions.size());
    for (const data::PRPRIORD::Record& row : rows) {
        const DeductionTaken& taken = deductions[static_cast<std::uint16_t>(Decimal(row.DEDNUMBER).toInt())];
        EXPECT_EQ(Decimal(row.Q4Amount), -taken.amount);
        EXPECT_EQ(Decimal(row.YearAmount), -taken.amount);
        EXPECT_EQ(Decimal(row.YearMatch), -taken.match);
        EXPECT_EQ(monthsOf(row), Decimal(0));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, VoidDeductionYearRowTest, ::testing::ValuesIn(VoidKindCases),
                         [](const ::testing::TestParamInfo<VoidKindCase>& kind) { return std::string(kind.param.name); });

} // namespace
} // namespace corlane::cormisc::testing
