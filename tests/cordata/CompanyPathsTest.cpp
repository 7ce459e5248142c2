// The folder and file names a company keeps in its rows: stored relative to the data folder when
// they lie inside it, and read inside the folder the company is open in, also when an earlier
// version stored them as full names inside the folder the company was in then.

#include "cordata/CompanyPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

namespace corlane::data {
namespace {

namespace fs = std::filesystem;

struct StoredCase {
    const char* name;
    const char* dataFolder;
    const char* path;
    const char* stored;
};

void PrintTo(const StoredCase& c, std::ostream* out) { *out << c.name; }

class StoredCompanyPathTest : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredCompanyPathTest, IsRelativeToTheDataFolderOnlyForANameInsideIt)
{
    const StoredCase& c = GetParam();
    EXPECT_EQ(storedCompanyPath(c.dataFolder, c.path), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Names, StoredCompanyPathTest,
    ::testing::Values(StoredCase{"a folder inside", "/co/acme", "/co/acme/Bank", "Bank"},
                      StoredCase{"a file two levels down", "/co/acme", "/co/acme/Bank/Checks1000.txt",
                                 "Bank/Checks1000.txt"},
                      StoredCase{"the data folder itself", "/co/acme/", "/co/acme", "."},
                      StoredCase{"a folder written with a closing separator", "/co/acme", "/co/acme/Bank/", "Bank"},
                      StoredCase{"a folder beside it whose name begins alike", "/co/acme", "/co/acme2/Bank",
                                 "/co/acme2/Bank"},
                      StoredCase{"a folder that leaves it by ..", "/co/acme", "/co/acme/../other/Bank",
                                 "/co/acme/../other/Bank"},
                      StoredCase{"a folder elsewhere", "/co/acme", "/srv/bank-upload", "/srv/bank-upload"}));

struct ReadCase {
    const char* name;
    const char* stored;
    const char* storedIn; // where the company's full names were stored; blank: not known
    const char* place;    // in the company open in /co/copy
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class CompanyPathOfTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CompanyPathOfTest, ReadsANameOfTheCompanysFolderInsideTheFolderItIsOpenIn)
{
    const ReadCase& c = GetParam();
    EXPECT_EQ(companyPathOf(c.stored, "/co/copy", c.storedIn), fs::path(c.place));
}

INSTANTIATE_TEST_SUITE_P(
    Names, CompanyPathOfTest,
    ::testing::Values(
        ReadCase{"a relative folder", "Bank", "/co/acme", "/co/copy/Bank"},
        ReadCase{"a relative file, trailing blanks aside", "Bank/Checks1000.txt   ", "", "/co/copy/Bank/Checks1000.txt"},
        ReadCase{"the data folder itself", ".", "", "/co/copy/."},
        ReadCase{"a relative name that leaves the folder keeps its ..", "../acme/Bank", "", "/co/copy/../acme/Bank"},
        ReadCase{"a full name inside the folder it was stored in", "/co/acme/Bank", "/co/acme", "/co/copy/Bank"},
        ReadCase{"a full file name inside it", "/co/acme/Bank/Checks1000.txt", "/co/acme/",
                 "/co/copy/Bank/Checks1000.txt"},
        ReadCase{"the folder it was stored in", "/co/acme", "/co/acme", "/co/copy"},
        ReadCase{"a full name beside it whose name begins alike", "/co/acme2/Bank", "/co/acme", "/co/acme2/Bank"},
        ReadCase{"a full name elsewhere", "/srv/bank-upload", "/co/acme", "/srv/bank-upload"},
        ReadCase{"a full name while the folder is not known", "/co/acme/Bank", "", "/co/acme/Bank"},
        ReadCase{"a full name inside the folder it is open in", "/co/copy/Bank", "/co/acme", "/co/copy/Bank"},
        ReadCase{"nothing", "   ", "/co/acme", ""}));

} // namespace
} // namespace corlane::data
