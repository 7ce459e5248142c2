// The program information: the program files in the order of their list, each from the first
// folder that holds it as an ordinary file; the main data files the store holds, sorted by name
// whatever the order they are looked up in, with their row counts; the memory and drive figures
// in the units of their labels, a total of 0 giving 0 %.

#include "cormisc/utilities/logtools/ProgramInformation.h"

#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/Strings.h"
#include "support/TempFolder.h"
#include "tests/cormisc/utilities/logtools/LogToolsCompany.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

namespace fs = std::filesystem;

// The stream is a temporary, closed at the end of the statement, so the file has its full size as
// soon as the function returns. An existing file is replaced.
void writeBytes(const fs::path& file, std::size_t count)
{
    std::ofstream(file, std::ios::binary) << std::string(count, 'x');
}

TEST(ProgramInformationTest, EachProgramFileComesFromTheFirstFolderHoldingItAsAnOrdinaryFileInListOrder)
{
    testsupport::TempFolder first;
    testsupport::TempFolder second;
    // The files are created in another order than the one expected below, and one comes from the
    // second folder, so neither creation nor folder order can pass for list order.
    writeBytes(first.path() / "libcorlane_runtime.so", 30);
    writeBytes(first.path() / "corlane", 10);
    // The search must pass over this folder and go on to the second place, where an ordinary file
    // of that name has 20 bytes.
    fs::create_directory(first.path() / "libcorlane_areas.so"); // a folder is no program file
    writeBytes(second.path() / "libcorlane_areas.so", 20);
    // The sizes tell the copies apart: 10 bytes means the first folder won, 99 would mean the
    // second did.
    writeBytes(second.path() / "corlane", 99);
    writeBytes(second.path() / "notes.txt", 5);

    const std::vector<ProgramFileRow> found = findProgramFiles({first.path(), second.path()});

    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].name, "corlane");
    EXPECT_EQ(found[0].size, 10);
    EXPECT_EQ(found[1].name, "libcorlane_areas.so");
    EXPECT_EQ(found[1].size, 20);
    EXPECT_EQ(found[2].name, "libcorlane_runtime.so");
    EXPECT_EQ(found[2].size, 30);
    // The files were written just now, so their date cannot be fixed in advance; it is only
    // required to be set.
    for (const ProgramFileRow& row : found)
        EXPECT_NE(row.date, 0) << row.name;
}

TEST(ProgramInformationTest, TheDataFilesAreSortedByNameWhateverTheLookupOrderAndCountTheirRows)
{
    testing::LogToolsCompany company;
    for (int i = 0; i < 3; ++i)
        company.add<data::GLTRANS>([i](data::GLTRANS::Record& line) { line.RecordID = i + 1; });
    company.add<data::POSTLOG>([](data::POSTLOG::Record& row) { row.Type = "P"; });
    // One table is left out by comparing the addresses of the definitions, and the rest are
    // reversed, so a sorted result cannot simply be the order of the lookups.
    std::vector<MainDataFile> lookups;
    for (const MainDataFile& file : mainDataFiles())
        if (file.table != &data::PODETAIL::def())
            lookups.push_back(file);
    std::reverse(lookups.begin(), lookups.end());

    const std::vector<DataFileRow> found = findDataFiles(company.session(), lookups);

    // One fewer than the 19 files the gathered information lists further down, because of the
    // table left out.
    ASSERT_EQ(found.size(), 18u);
    EXPECT_EQ(found.front().name, "APDetail.tps");
    EXPECT_EQ(found.back().name, "PRTrans.tps");
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end(), [](const DataFileRow& a, const DataFileRow& b) {
        return lower(a.name) < lower(b.name);
    }));
    // The result of the search is used without a test for the end of the list, so only names known
    // to be in it may be asked for.
    const auto row = [&](const char* name) {
        return *std::find_if(found.begin(), found.end(), [&](const DataFileRow& r) { return r.name == name; });
    };
    EXPECT_EQ(row("GLTrans.tps").records, 3);
    EXPECT_EQ(row("PostLog.tps").records, 1);
    // A table without rows is still listed, with a count of 0.
    EXPECT_EQ(row("APInv.tps").records, 0);
    EXPECT_GT(row("GLTrans.tps").size, 0);
    EXPECT_EQ(std::count_if(found.begin(), found.end(), [](const DataFileRow& r) { return r.name == "PODetail.tps"; }), 0);
}

TEST(ProgramInformationTest, MemoryAndDriveFiguresMatchTheirLabels)
{
    struct Case {
        std::uint64_t used;
        std::uint64_t total;
        int percent;
        const char* ramText;  // whole gigabytes, as the window shows them
        std::int64_t megabytes; // as the report prints them
    };
    // The cases cover a total of 0, an even share, cutting and a ceiling. 5.3 of 8.6 billion is
    // 61.6 %, cut to 61, and the same total shows as "8.0 GB" but 8600 megabytes. 9 of 8 billion
    // would be 112 % and is held at 100.
    for (const Case c : {Case{0, 0, 0, "0.0 GB", 0},
                         Case{4'000'000'000ULL, 16'000'000'000ULL, 25, "16.0 GB", 16000},
                         Case{5'300'000'000ULL, 8'600'000'000ULL, 61, "8.0 GB", 8600},
                         Case{9'000'000'000ULL, 8'000'000'000ULL, 100, "8.0 GB", 8000}}) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(percentOf(c.used, c.total), c.percent);
        EXPECT_EQ(ramPromptText(c.total), c.ramText);
        EXPECT_EQ(ramMegabytes(c.total), c.megabytes);
    }
    EXPECT_EQ(percentPromptText(37), "37%");
    // A gigabyte is 1,000,000,000 bytes here and the remainder is dropped: one byte short of 500
    // gives 499.
    EXPECT_EQ(wholeGigabytes(499'999'999'999ULL), 499);
}

TEST(ProgramInformationTest, TheGatheredInformationHoldsTheVersionTheFoldersCutToTheirWidthsAndTheDataFiles)
{
    testing::LogToolsCompany company;
    company.add<data::SYSTEMS>([](data::SYSTEMS::Record& row) {
        row.CompanyName = "Hale Construction";
        // A scaled 725 with two decimals is 7.25.
        row.DATAREVISIONLEVEL = Decimal::fromScaled(725, 2);
    });
    data::Globals& globals = company.session().globals();
    // 130 characters are longer than the 120 the control path keeps, so the cut shows; the data
    // path is cut at 100, and a shorter one stays whole.
    globals.CONTROLPATH = std::string(130, 'c');
    globals.INIPATH = "/srv/corlane/ini";
    const fs::path data = company.dataFolder();

    const ProgramInformation info = gatherProgramInformation(company.session());

    EXPECT_EQ(info.version, Decimal::fromScaled(725, 2));
    EXPECT_EQ(info.dataPath, data.string().substr(0, 100));
    EXPECT_EQ(info.controlPath, std::string(120, 'c'));
    EXPECT_EQ(info.iniPath, "/srv/corlane/ini");
    EXPECT_EQ(info.dataFiles.size(), 19u);
    EXPECT_FALSE(info.programPath.empty());
    // These figures come from the machine running the test, so only the limits that hold on every
    // machine are checked.
    EXPECT_LE(info.ramPercentUsed, 100);
    EXPECT_LE(info.dataDriveFree, info.dataDriveSize);
    EXPECT_TRUE(info.backups.empty());
}

} // namespace
} // namespace corlane::cormisc
