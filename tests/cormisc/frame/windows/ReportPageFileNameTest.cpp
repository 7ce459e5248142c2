// The temporary file of a report page: its name from the clock and the page, created empty.

#include "cormisc/frame/ReportPageFileName.h"

#include "cordata/Session.h"
#include "cordata/TestCompany.h"
#include "cordata/tables/CONVERTLOG.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

// Checks how a page's file path is formed from a clock and a page number, and what creating that
// file does on disk. The NameCase table drives reportPageFilePath with a folder the test never
// creates, comparing paths only. The later tests call ReportPageFileName, which also creates the
// file, with a folder of their own. The last one lets the session's clock and the TMPDIR setting
// supply what the others pass in directly.
struct NameCase {
    Time clock;
    int page;
    std::string name;
};

TEST(ReportPageFileNames, TheNameIsTheClocksLastFourDigitsThenThePage)
{
    // Clock 4512345 leaves 2345 and page 3 is padded to 0003, giving 23450003; clock 123 is itself
    // padded to 0123.
    const std::vector<NameCase> cases{
        {4512345, 3, "23450003.wmf"},
        {4512345, 4, "23450004.wmf"},
        {4502345, 3, "23450003.wmf"}, // another clock with the same last four digits
        {1, 1, "00010001.wmf"},
        {8640001, 9999, "00019999.wmf"},
        {123, 12345, "012312345.wmf"}, // a page beyond 9999 keeps all its digits
        {0, 0, "00000000.wmf"},
    };
    const std::filesystem::path folder = "/tmp/pages";
    for (const NameCase& c : cases)
        EXPECT_EQ(reportPageFilePath(folder, c.clock, c.page), folder / c.name)
            << "clock " << c.clock << ", page " << c.page;
}

TEST(ReportPageFileNames, ThePagesFileIsCreatedEmptyAndEmptiedWhenNamedAgain)
{
    testsupport::TempFolder folder;
    const std::string first = ReportPageFileName(folder.path(), 4512345, 3);
    EXPECT_EQ(first, (folder.path() / "23450003.wmf").string());
    ASSERT_TRUE(std::filesystem::exists(first));
    EXPECT_EQ(std::filesystem::file_size(first), 0U);

    std::ofstream(first) << "a page drawn earlier";
    // 9992345 ends in 2345 like the first clock, so the name is the same and the text just written
    // must be gone.
    const std::string again = ReportPageFileName(folder.path(), 9992345, 3);
    EXPECT_EQ(again, first);
    EXPECT_EQ(std::filesystem::file_size(again), 0U);

    EXPECT_NE(ReportPageFileName(folder.path(), 4512345, 4), first);
}

TEST(ReportPageFileNames, AFolderThatCannotTakeTheFileGivesNoName)
{
    testsupport::TempFolder folder;
    EXPECT_EQ(ReportPageFileName(folder.path() / "missing", 4512345, 3), "");
}

// Points the system's temporary folder (TMPDIR) at a folder of the test's own while it lives.
class TemporaryFolderSetting {
public:
    explicit TemporaryFolderSetting(const std::filesystem::path& folder)
    {
        // The old value is copied before setenv runs, because the pointer from getenv may not
        // survive the change.
        if (const char* previous = std::getenv("TMPDIR"); previous != nullptr)
            previous_ = previous;
        ::setenv("TMPDIR", folder.c_str(), 1);
    }
    ~TemporaryFolderSetting()
    {
        // An empty optional means the variable was not set before, which differs from being set to
        // an empty text.
        if (previous_)
            ::setenv("TMPDIR", previous_->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }
    // A copy would put the old value back a second time.
    TemporaryFolderSetting(const TemporaryFolderSetting&) = delete;
    TemporaryFolderSetting& operator=(const TemporaryFolderSetting&) = delete;

private:
    std::optional<std::string> previous_;
};

TEST(ReportPageFileNames, TheSessionsClockNamesAFileInTheSystemsTemporaryFolder)
{
    data::testing::TestCompany company({&data::CONVERTLOG::def()});
    company.context.setClock(7654321);
    testsupport::TempFolder folder;
    // Declared after the folder, so it is destroyed first and TMPDIR is back to its old value
    // before the folder object goes.
    const TemporaryFolderSetting temporaryFolder(folder.path());
    const std::string name = ReportPageFileName(company.session(), 12);
    EXPECT_EQ(name, (folder.path() / "43210012.wmf").string());
    EXPECT_TRUE(std::filesystem::exists(name));
}

} // namespace
} // namespace corlane::cormisc
