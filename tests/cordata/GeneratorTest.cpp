// Runs the table generator, as the build does, on small declaration fixtures.

#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace corlane::data {
namespace {

namespace fs = std::filesystem;

// Both roots are macros the build has to define; the generator is run from its place in the build
// tree.
const fs::path TableFixtures = fs::path(CORLANE_TEST_FIXTURES) / "tables";
const fs::path Generator = fs::path(CORLANE_BUILD_DIR) / "cordata" / "gen" / "corlane_tablegen";

using GeneratorRun = testsupport::ProgramRun;

// Starts the generator with an argument list and collects what it prints.
GeneratorRun runGenerator(const std::vector<std::string>& arguments)
{
    // The program's own path goes first, ahead of its arguments.
    std::vector<std::string> all = {Generator.string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return testsupport::runProgram(std::move(all));
}

// Lists the .table files of one fixture folder and passes over anything else there. A directory
// iterator promises no order, so the paths are sorted to give the generator the same argument
// order on every run.
std::vector<std::string> declarationsIn(const std::string& fixture)
{
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(TableFixtures / fixture))
        if (entry.path().extension() == ".table")
            files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

// Runs the generator on a whole fixture folder, with the arguments "--out", the output folder,
// then each declaration file.
GeneratorRun generate(const std::string& fixture, const fs::path& output)
{
    std::vector<std::string> arguments = {"--out", output.string()};
    const std::vector<std::string> files = declarationsIn(fixture);
    arguments.insert(arguments.end(), files.begin(), files.end());
    return runGenerator(arguments);
}

// A file that cannot be opened reads as empty text, so a search in it fails and the test reports
// it.
std::string readText(const fs::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One faulty declaration folder and the message it must bring. The fixture string serves twice, as
// the folder name under TableFixtures and as the name of the test case, so it must be unique and
// hold only letters, digits and underscores.
struct FaultCase {
    const char* fixture;
    const char* expected; // "FILE.table:LINE: error: ..." as printed
};

class GeneratorRefuses : public ::testing::TestWithParam<FaultCase> {};

TEST_P(GeneratorRefuses, NamingTheFileAndLineOfTheFault)
{
    testsupport::TempFolder output;
    const GeneratorRun run = generate(GetParam().fixture, output.path());
    EXPECT_EQ(run.exitCode, 1);
    // The message is looked for anywhere in the output, so other lines may stand around it. The
    // whole output is shown when it is not found.
    EXPECT_NE(run.output.find(GetParam().expected), std::string::npos) << run.output;
    EXPECT_TRUE(fs::is_empty(output.path())) << "a refused run writes nothing";
}

// Each row needs a fixture folder of the same name. A message carries the line number of the
// fault, so adding or removing lines above it in a fixture changes the text expected here.
INSTANTIATE_TEST_SUITE_P(
    Declarations, GeneratorRefuses,
    ::testing::Values(
        FaultCase{"bad_offset",
                  "BADOFFSET.table:4: error: field Third is stated at @12 but the fields before it end at 10"},
        FaultCase{"bad_size",
                  "BADSIZE.table:1: error: table BADSIZE is stated to take 14 bytes but its fields take 12"},
        FaultCase{"unknown_key_field",
                  "NOFIELD.table:4: error: key KeyAccount names the field Account, which table NOFIELD does not declare"},
        FaultCase{"bad_type", "BADTYPE.table:2: error: unknown field type 'integer'"},
        FaultCase{"autoinc_text",
                  "AUTOTEXT.table:3: error: the auto-increment key KeyCode must end with an integer field; Code is string"},
        FaultCase{"bad_decimal",
                  "BADDEC.table:2: error: a decimal cannot have more places (7) than digits (5)"},
        FaultCase{"alias_unknown", "LOSTALIAS.table:1: error: alias LOSTALIAS names the undeclared table NOWHERE"},
        FaultCase{"relation_unknown", "PARENT.table:4: error: relation to the undeclared table ORPHANS"},
        FaultCase{"misnamed_file", "WRONGNAME.table:1: error: the file declares RIGHTNAME but is named WRONGNAME.table"},
        FaultCase{"duplicate_field", "TWICE.table:3: error: field amount is declared twice (also at line 2)"},
        FaultCase{"additive_text", "ADDTEXT.table:3: error: unexpected 'additive' after the field type"},
        FaultCase{"text_two_fields", "TEXTTWO.table:1: error: text table TEXTTWO must have exactly one string field"}),
    [](const ::testing::TestParamInfo<FaultCase>& caseInfo) { return std::string(caseInfo.param.fixture); });

TEST(Generator, ReportsEveryFaultOfAFileInOneRun)
{
    testsupport::TempFolder output;
    const GeneratorRun run = generate("several_faults", output.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("SEVERAL.table:3: error: expected the width of the string"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("SEVERAL.table:4: error: unknown field type 'bytes'"), std::string::npos)
        << run.output;
}

TEST(Generator, WritesAHeaderAndSourceForEveryTableAndAliasAndTheListOfAll)
{
    testsupport::TempFolder output;
    const GeneratorRun run = generate("good", output.path());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // ORDERSALIAS is an alias and still gets a header and source of its own, as the tables do;
    // AllTables is the list of them all.
    for (const char* name : {"ORDERS", "LINES", "ORDERSALIAS", "AllTables"}) {
        EXPECT_TRUE(fs::exists(output / (std::string(name) + ".h"))) << name;
        EXPECT_TRUE(fs::exists(output / (std::string(name) + ".cpp"))) << name;
    }
}

TEST(Generator, MarksAMinusComponentDescendingAndANocaseKeyCaseInsensitive)
{
    testsupport::TempFolder output;
    ASSERT_EQ(generate("good", output.path()).exitCode, 0);
    // Each component is a pair of field index and descending flag, so {5, true} is Placed,
    // descending. The text is matched to the letter, spaces included: a change in how the
    // generator lays out its output has to be made here too.
    const std::string source = readText(output / "ORDERS.cpp");
    // Customer is field 1 and Placed field 5: the gap before Total takes index 2.
    EXPECT_NE(source.find("{.name = \"KeyCustomer\", .unique = false, .caseInsensitive = true, "
                          ".primary = false, .components = {{1, false}, {5, true}}}"),
              std::string::npos)
        << source;
}

TEST(Generator, LeavesUnchangedOutputUntouchedSoNothingRecompiles)
{
    testsupport::TempFolder output;
    ASSERT_EQ(generate("good", output.path()).exitCode, 0);
    const fs::path header = output / "ORDERS.h";
    // The header is dated back an hour, because two runs in quick succession could leave times too
    // close to tell apart. A rewrite in the second run would bring the time forward to now.
    const fs::file_time_type old = fs::last_write_time(header) - std::chrono::hours(1);
    fs::last_write_time(header, old);

    ASSERT_EQ(generate("good", output.path()).exitCode, 0);
    // The time is compared with the one set above, so even rewriting the same bytes fails the
    // test.
    EXPECT_EQ(fs::last_write_time(header), old);
}

TEST(Generator, ReportsADeclarationFileItCannotRead)
{
    testsupport::TempFolder output;
    // The path is passed straight to runGenerator, since declarationsIn can only list files that
    // exist.
    const GeneratorRun run =
        runGenerator({"--out", output.path().string(), (TableFixtures / "MISSING.table").string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("MISSING.table:0: error: cannot read the file"), std::string::npos)
        << run.output;
}

} // namespace
} // namespace corlane::data
