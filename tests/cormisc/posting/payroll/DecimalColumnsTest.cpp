// The short list of a table's decimal columns rounds a record's decimals exactly as a write
// leaves them in the buffer: every decimal of the wide payroll records, at its own places, at
// more places, at fewer, of either sign, and too wide for its field (left for the write to
// refuse).

#include "PayrollCompany.h"

#include "cordata/ColumnAccess.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/HeldRows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

Decimal& decimalOf(const data::Column& column, void* record)
{
    return data::column_access::at<Decimal>(column, record);
}

// A value for the column: at its places, at more or fewer places, or past its digits.
Decimal valueFor(const data::Column& column, std::mt19937_64& random)
{
    std::uniform_int_distribution<int> kind(0, 5);
    std::uniform_int_distribution<int> anyPlaces(0, Decimal::MaxPlaces);
    std::uniform_int_distribution<std::int64_t> mantissa(-999'999'999'999, 999'999'999'999);
    switch (kind(random)) {
    case 0: return Decimal::fromScaled(mantissa(random) % 100'000, column.places);
    case 1: return Decimal::fromScaled(mantissa(random), Decimal::MaxPlaces);
    case 2: return Decimal::fromScaled(mantissa(random) % 1'000'000, anyPlaces(random));
    case 3: return Decimal::fromScaled(5, column.places + 1 <= Decimal::MaxPlaces ? column.places + 1 : column.places);
    case 4: return Decimal::fromScaled(mantissa(random), 0) * Decimal::fromScaled(1'000'000'000'000, 0);
    default: return Decimal(0);
    }
}

// Every decimal of the record, mantissa and places, by column name.
std::vector<std::string> decimalsOf(const std::vector<data::Column>& columns, void* record)
{
    std::vector<std::string> values;
    for (const data::Column& column : columns) {
        const Decimal& value = decimalOf(column, record);
        values.push_back(column.name + " " + value.toString() + " @" + std::to_string(value.places()));
    }
    return values;
}

template <class T>
void expectRoundedAsColumnByColumn(std::mt19937_64& random)
{
    SCOPED_TRACE(std::string(T::def().storedName()));
    const std::vector<data::Column> columns = payroll::decimalColumnsOf(T::def());
    ASSERT_FALSE(columns.empty());
    const payroll::DecimalColumns compact(T::def());
    for (int round = 0; round < 200; ++round) {
        typename T::Record record;
        for (const data::Column& column : columns)
            decimalOf(column, &record) = valueFor(column, random);
        typename T::Record expected = record;
        payroll::roundDecimalsAsWritten(columns, &expected);
        compact.roundAsWritten(&record);
        ASSERT_EQ(decimalsOf(columns, &record), decimalsOf(columns, &expected)) << "round " << round;
    }
}

TEST(DecimalColumnsTest, EveryDecimalOfTheWidePayrollRecordsIsRoundedAsColumnByColumn)
{
    std::mt19937_64 random(20261218);
    expectRoundedAsColumnByColumn<data::PREMP>(random);
    expectRoundedAsColumnByColumn<data::PRPRIOR>(random);
    expectRoundedAsColumnByColumn<data::PRTIMDET>(random);
    expectRoundedAsColumnByColumn<data::PRTRANS>(random);
    expectRoundedAsColumnByColumn<data::PRSTATE>(random);
}

class DecimalColumnsWriteTest : public PayrollCompany, public ::testing::Test {};

// The list's rounding against the buffer an actual write leaves: a state whose every decimal is
// given more places than its field keeps, some of them ties, is rounded as its write rounds it.
TEST_F(DecimalColumnsWriteTest, TheBufferIsRoundedAsTheWriteLeavesIt)
{
    const std::vector<data::Column> columns = payroll::decimalColumnsOf(data::PRSTATE::def());
    const payroll::DecimalColumns compact(data::PRSTATE::def());
    addState("ZZ", "Zed", [](data::PRSTATE::Record&) {});
    data::Table<data::PRSTATE>& states = session().access<data::PRSTATE>();
    std::mt19937_64 random(7);
    std::uniform_int_distribution<std::int64_t> mantissa(-99'999, 99'999);
    for (int round = 0; round < 20; ++round) {
        states.clear();
        states.rec().StateID = "ZZ";
        ASSERT_EQ(states.tryFetch(data::PRSTATE::KeyStateID), 0);
        int tie = 0;
        for (const data::Column& column : columns) {
            const int places = column.places + 1 + (tie % 3);
            const std::int64_t value = (tie++ % 2 == 0) ? mantissa(random) : mantissa(random) / 10 * 10 + 5;
            decimalOf(column, &states.rec()) = Decimal::fromScaled(value, places);
        }
        data::PRSTATE::Record rounded = states.rec();
        compact.roundAsWritten(&rounded);
        ASSERT_EQ(states.tryUpdate(), 0);
        EXPECT_EQ(decimalsOf(columns, &rounded), decimalsOf(columns, &states.rec())) << "round " << round;
    }
}

} // namespace
} // namespace corlane::cormisc::testing
