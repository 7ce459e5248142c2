#pragma once
// The company of a benchmark run, made in the run's folder with every table of the dictionary
// (on SQLite, or in a PostgreSQL database when one is named), and one session on it with a
// message port that nobody answers and a clock the benchmark sets.

#include "bench/common/BenchSupport.h"

#include "cordata/Company.h"
#include "cordata/ErrorHandler.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/AllTables.h"
#include "runtime/FixedRuntimeContext.h"
#include "runtime/ScriptedMessagePort.h"

#include <filesystem>
#include <memory>
#include <string>

namespace corlane::bench {

class BenchCompanySession {
protected:
    explicit BenchCompanySession(const std::filesystem::path& root, const std::string& database = {})
        : folders_{root / "data", root / "control", root / "user", database}, context_(port_), errors_(port_)
    {
        std::filesystem::create_directories(folders_.data);
        std::filesystem::create_directories(folders_.control);
        std::string errorText;
        check(data::Company::open(folders_, data::allTables(), company_, errorText) == 0,
              "opening the company: " + errorText);
        session_ = std::make_unique<data::Session>(*company_, globals_, context_, errors_);
    }
    // The session goes before its company.
    ~BenchCompanySession()
    {
        session_.reset();
        company_.reset();
    }
    BenchCompanySession(const BenchCompanySession&) = delete;
    BenchCompanySession& operator=(const BenchCompanySession&) = delete;

    // The session's table of T, opened.
    template <class T>
    data::Table<T>& opened()
    {
        data::Table<T>& table = session_->access<T>();
        check(table.open() == 0, "opening a table");
        return table;
    }

    const data::CompanyFolders folders_;
    ScriptedMessagePort port_;
    FixedRuntimeContext context_;
    data::Globals globals_;
    data::MessageErrorHandler errors_;
    std::unique_ptr<data::Company> company_;
    std::unique_ptr<data::Session> session_;
};

} // namespace corlane::bench
