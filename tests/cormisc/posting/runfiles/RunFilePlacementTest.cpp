// Putting a staged file in place: its bytes checked against its digest, replacing, keeping an
// earlier file aside or taking a free name of a series at the end of its run; after a stop, a
// file that has taken its name meanwhile is never replaced, a file found in place is left so, and
// a dated copy already linked is not linked a second time.

#include "cormisc/posting/runfiles/FileDigest.h"
#include "cormisc/posting/runfiles/RunFile.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <unistd.h>

namespace corlane::cormisc::testing {
namespace {

namespace fs = std::filesystem;
using Outcome = PlacedFile::Outcome;
using Names = std::map<std::string, std::string>; // name → contents

constexpr const char* Staged = "the posting's file\r\n";

struct PlacementCase {
    const char* name;
    FilePlacing placing;
    PlacingTime when;
    Names before;       // the folder before, the staged file ".staged" among them (or not)
    const char* digestOf; // the bytes the run wrote
    Outcome outcome;
    Names after;
    const char* placedAs;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class RunFilePlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(RunFilePlacementTest, PutsTheFileWhereItsPlacingSays)
{
    const PlacementCase& c = GetParam();
    testsupport::TempFolder folder;
    for (const auto& [name, bytes] : c.before) {
        if (name == "linked") // the staged file, linked under the series' first name before a stop
            ASSERT_EQ(::link((folder.path() / ".staged").c_str(), (folder.path() / "202411051407.txt").c_str()), 0);
        else
            testsupport::writeBytes(folder.path() / name, bytes);
    }
    RunFile file;
    file.staged = folder.path() / ".staged";
    file.final = folder.path() / (c.placing == FilePlacing::NewName ? "202411051407.txt" : "EFT.TXT");
    file.placing = c.placing;
    file.digest = digestOf(c.digestOf);

    const PlacedFile placed = putInPlace(file, c.when, makeDate(11, 5, 2024), makeTime(14, 7, 33));

    EXPECT_EQ(placed.outcome, c.outcome) << placed.failure;
    Names after;
    for (const std::string& name : testsupport::entriesOf(folder.path()))
        after[name] = testsupport::readBytes(folder.path() / name);
    EXPECT_EQ(after, c.after);
    EXPECT_EQ(placed.placedAs.filename().string(), c.placedAs);
}

const PlacementCase Cases[] = {
    {"replaces at the end of its run", FilePlacing::Replace, PlacingTime::RunEnd,
     {{".staged", Staged}, {"EFT.TXT", "an earlier file\r\n"}}, Staged, Outcome::Placed,
     {{"EFT.TXT", Staged}}, "EFT.TXT"},
    {"keeps an earlier file aside at the end of its run", FilePlacing::KeepEarlier, PlacingTime::RunEnd,
     {{".staged", Staged}, {"EFT.TXT", "an earlier file\r\n"}}, Staged, Outcome::Placed,
     {{"EFT.TXT", Staged}, {"EFT-20241105-140733.TXT", "an earlier file\r\n"}}, "EFT.TXT"},
    {"after a stop, never over a file that took the name meanwhile", FilePlacing::Replace, PlacingTime::AfterStop,
     {{".staged", Staged}, {"EFT.TXT", "a later run's file\r\n"}}, Staged, Outcome::PlacedBeside,
     {{"EFT.TXT", "a later run's file\r\n"}, {"EFT-20241105-140733.TXT", Staged}}, "EFT-20241105-140733.TXT"},
    {"after a stop, takes its name when it is free", FilePlacing::KeepEarlier, PlacingTime::AfterStop,
     {{".staged", Staged}}, Staged, Outcome::Placed, {{"EFT.TXT", Staged}}, "EFT.TXT"},
    {"found in place once its staged name is gone", FilePlacing::Replace, PlacingTime::AfterStop,
     {{"EFT.TXT", Staged}}, Staged, Outcome::AlreadyInPlace, {{"EFT.TXT", Staged}}, "EFT.TXT"},
    {"gone, with nothing of its bytes in place", FilePlacing::Replace, PlacingTime::AfterStop,
     {{"EFT.TXT", "a later run's file\r\n"}}, Staged, Outcome::StagedGone,
     {{"EFT.TXT", "a later run's file\r\n"}}, ""},
    {"changed since it was staged", FilePlacing::Replace, PlacingTime::AfterStop,
     {{".staged", "changed\r\n"}}, Staged, Outcome::NotAsStaged, {{".staged", "changed\r\n"}}, ""},
    {"a dated copy takes the next free name", FilePlacing::NewName, PlacingTime::RunEnd,
     {{".staged", Staged}, {"202411051407.txt", "an earlier copy\r\n"}}, Staged, Outcome::Placed,
     {{"202411051407.txt", "an earlier copy\r\n"}, {"202411051407-2.txt", Staged}}, "202411051407-2.txt"},
    {"a dated copy linked before a stop is not linked again", FilePlacing::NewName, PlacingTime::AfterStop,
     {{".staged", Staged}, {"linked", ""}}, Staged, Outcome::Placed, {{"202411051407.txt", Staged}},
     "202411051407.txt"},
};

INSTANTIATE_TEST_SUITE_P(Placings, RunFilePlacementTest, ::testing::ValuesIn(Cases));

} // namespace
} // namespace corlane::cormisc::testing
