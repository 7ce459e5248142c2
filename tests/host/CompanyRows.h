#pragma once
// A company's own tables read by SQL beside the program, for the tests that set each figure a
// window shows against the same figure worked out straight from the rows (amounts as the store
// keeps them: whole cents).

#include "cordata/TestCompany.h"
#include "host/demo/DemoCompany.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace corlane::host::testing {

class CompanyRows {
public:
    explicit CompanyRows(const std::filesystem::path& file)
    {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            ADD_FAILURE() << "the company's store does not open: " << file;
    }
    ~CompanyRows() { sqlite3_close(db_); }
    CompanyRows(const CompanyRows&) = delete;
    CompanyRows& operator=(const CompanyRows&) = delete;

    // The first column of every row the query answers.
    std::vector<std::int64_t> integers(const std::string& sql) const
    {
        std::vector<std::int64_t> values;
        eachRow(sql, [&](sqlite3_stmt* row) { values.push_back(sqlite3_column_int64(row, 0)); });
        return values;
    }

    // The first column of every row the query answers, as text.
    std::vector<std::string> texts(const std::string& sql) const
    {
        std::vector<std::string> values;
        eachRow(sql, [&](sqlite3_stmt* row) {
            const unsigned char* text = sqlite3_column_text(row, 0);
            values.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
        });
        return values;
    }

    // A sum of amounts kept with two places: the query answers whole cents (0 for no row).
    Decimal money(const std::string& sql) const
    {
        const std::vector<std::int64_t> values = integers(sql);
        return Decimal::fromScaled(values.empty() ? 0 : values.front(), 2);
    }

private:
    template <class Take>
    void eachRow(const std::string& sql, Take take) const
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(db_) << ": " << sql;
            return;
        }
        while (sqlite3_step(statement) == SQLITE_ROW)
            take(statement);
        sqlite3_finalize(statement);
    }

    sqlite3* db_ = nullptr;
};

inline std::string quotedText(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + "'";
}

// A fresh demonstration company made on `today`, with its tables open to SQL beside it.
class DemoCompanyBesideItsRows : public ::testing::Test {
protected:
    explicit DemoCompanyBesideItsRows(Date today) : today_(today) {}

    void SetUp() override
    {
        if (!testsupport::testServer().empty())
            GTEST_SKIP() << "the figures are read back from the SQLite store of the company";
        company.context.setToday(today_);
        ASSERT_EQ(createDemoCompany(session()), 0) << session().errorText();
        rows = std::make_unique<CompanyRows>(company.folders().data / "Corlane.sqlite");
    }

    data::Session& session() { return company.session(); }

    data::testing::TestCompany company;
    std::unique_ptr<CompanyRows> rows;

private:
    Date today_;
};

} // namespace corlane::host::testing
