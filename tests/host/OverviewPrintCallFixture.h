#pragma once
// What the tests of an overview list's "Print Aging Report" run by name share: `corlane call` on
// the demonstration company as the user DEM, the number of rows the printing library's limits
// table holds, and a "&Print Now" run of the list that saves a picture of the window first.

#include "CorlaneProcess.h"
#include "HostTestProgram.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace corlane::host::testing {

// `Limits` is the table whose rows hand the report its choices (ARLIMITS, APLIMITS).
template <class Limits>
class OverviewPrintCallFixture : public ::testing::Test {
protected:
    std::pair<int, std::string> call(const QStringList& arguments)
    {
        return runCorlane(QStringList{"--data", QString::fromStdString(company.dataFolder().string()), "--user", "DEM",
                                      "call"} +
                          arguments);
    }

    std::int64_t limitRows()
    {
        data::Table<Limits>& limits = company.program.session().template access<Limits>();
        EXPECT_EQ(limits.tryOpen(), 0);
        return limits.records();
    }

    // Runs `procedure`, answering the two questions with their first choice, with a window script
    // that saves `stem`.png, presses PRINT and then CLOSE; the picture's path is `shot`.
    std::pair<int, std::string> printNow(const char* procedure, const std::string& stem, std::filesystem::path& shot)
    {
        const std::filesystem::path script = company.dataFolder() / (stem + ".txt");
        shot = company.dataFolder() / (stem + ".png");
        std::ofstream(script) << "shot " + shot.string() + "\n"
                                 "press PRINT\n"
                                 "press CLOSE\n";
        return call({procedure, "--answer", "1", "--answer", "1", "--window-script",
                     QString::fromStdString(script.string())});
    }

    HostTestProgram company;
};

} // namespace corlane::host::testing
