// A decimal field wider than a scaled integer holds (APDETB.UnitCost, 31 digits and 15 places) is
// kept as text. Another program may have written it as a number, in SQLite's own spelling of a
// number, or with more places than the field keeps: each is read as the value it stands for when
// its whole part fits the field. A value the field cannot hold ends the read with DatabaseError
// naming the table, field and row, and the session keeps that text for the run that reads it.

#include "TestCompany.h"

#include "cordata/ErrorCodes.h"
#include "cordata/tables/APDETB.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <string>

namespace corlane::data::testing::wide_decimal_storage_test {
namespace {

struct StoredValueCase {
    const char* name;
    const char* sqlValue;  // as another program writes it
    const char* expected;  // the field's value, or nullptr when the field cannot hold it
};

class WideDecimalStorage : public ::testing::TestWithParam<StoredValueCase> {};

TEST_P(WideDecimalStorage, AValueAnotherProgramWroteIsReadAsItStandsOrNamedWhenItDoesNotFit)
{
    if (!testsupport::testServer().empty())
        GTEST_SKIP() << "another program writing a SQLite store's file";
    const StoredValueCase& row = GetParam();
    TestCompany company({&APDETB::def()});
    Table<APDETB>& lines = company.session().access<APDETB>();
    ASSERT_EQ(lines.open(), 0);
    lines.clear();
    lines.rec().DetailID = 7;
    lines.rec().InvoiceID = 3;
    lines.rec().UnitCost = Decimal(1);
    ASSERT_EQ(lines.insert(), 0);

    sqlite3* program = nullptr;
    const std::string file = (company.folders().data / Company::CompanyFile).string();
    ASSERT_EQ(sqlite3_open(file.c_str(), &program), SQLITE_OK);
    const std::string sql = std::string("UPDATE \"APDETB\" SET \"UnitCost\" = ") + row.sqlValue;
    EXPECT_EQ(sqlite3_exec(program, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(program);

    company.session().takeUnreadableValue();
    lines.clear();
    lines.rec().DetailID = 7;
    const int code = lines.tryFetch(APDETB::KeyDetailID);
    if (row.expected != nullptr) {
        ASSERT_EQ(code, 0) << company.session().errorText();
        EXPECT_EQ(Decimal(lines.rec().UnitCost), *Decimal::parse(row.expected));
        EXPECT_FALSE(company.session().hasUnreadableValue());
    } else {
        EXPECT_EQ(code, ErrorCode::DatabaseError);
        const std::string text = company.session().takeUnreadableValue();
        EXPECT_EQ(text.rfind("APDETB.UnitCost in row ", 0), 0u) << text;
        EXPECT_NE(text.find(" cannot be read: "), std::string::npos) << text;
        EXPECT_NE(company.session().errorText().find("APDETB.UnitCost in row "), std::string::npos)
            << company.session().errorText();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, WideDecimalStorage,
    ::testing::Values(
        StoredValueCase{"TextWithAllItsPlaces", "'1234567890123456.123456789012345'", "1234567890123456.123456789012345"},
        StoredValueCase{"AnInteger", "42", "42"},
        StoredValueCase{"ARealAsSQLiteSpellsIt", "0.000015", "0.000015"},
        StoredValueCase{"ARealWithAnExponent", "'1.5e-07'", "0.00000015"},
        StoredValueCase{"ALargeRealWithAnExponent", "'2.5E+3'", "2500"},
        StoredValueCase{"MorePlacesThanTheFieldKeeps", "'0.12345678901234567'", "0.123456789012346"},
        StoredValueCase{"AWholePartTooWide", "'12345678901234567'", nullptr},
        StoredValueCase{"MoreDigitsThanAnyDecimal", "'1234567890123456789012345678901234567890'", nullptr},
        StoredValueCase{"ARealTooLarge", "1e20", nullptr},
        StoredValueCase{"NoNumber", "'no number'", nullptr}),
    [](const ::testing::TestParamInfo<StoredValueCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace corlane::data::testing::wide_decimal_storage_test
