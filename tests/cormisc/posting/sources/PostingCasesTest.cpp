// The posting cases under tests/fixtures/postings/: each loads its rows onto the test company of
// its posting type, posts them as the engine would, and must leave exactly the rows of its
// expected/ folder changed or removed, and print exactly the report text of expected/report.txt.
// With CORLANE_WRITE_EXPECTED=1 in the environment the cases write their expected files instead.

#include "PostingCase.h"
#include "cormisc/postingreports/RecordingReportOutput.h"

#include "cordata/RowFiles.h"
#include "cordata/SettableGlobals.h"
#include "support/ReportText.h"
#include "support/TableChanges.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

namespace fs = std::filesystem;

bool writingExpected()
{
    const char* write = std::getenv("CORLANE_WRITE_EXPECTED");
    return write != nullptr && std::string(write) == "1";
}

// Every expected file of the case: the changed and removed rows per table, and report.txt.
std::map<std::string, std::string> expectedFiles(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    std::vector<data::RowFile> rows;
    std::string errorText;
    if (fs::is_directory(folder) && !data::readRowFolder(folder, rows, errorText))
        ADD_FAILURE() << errorText;
    for (data::RowFile& file : rows)
        files[file.name] = std::move(file.text);
    std::ifstream report(folder / "report.txt", std::ios::binary);
    if (report)
        files["report.txt"] = std::string(std::istreambuf_iterator<char>(report), {});
    return files;
}

void writeExpectedFiles(const fs::path& folder, const std::map<std::string, std::string>& files)
{
    for (const auto& [name, text] : expectedFiles(folder))
        fs::remove(folder / name);
    fs::create_directories(folder);
    for (const auto& [name, text] : files)
        std::ofstream(folder / name, std::ios::binary) << text;
}

// The text of every report the run delivered, each under the name of the procedure that printed
// it.
std::string reportsText(const RecordingReportOutput& output)
{
    std::string text;
    for (const RecordingReportOutput::Delivered& delivered : output.delivered)
        text += "=== " + delivered.delivery.jobName + "\n" + testsupport::reportText(delivered.pages);
    return text;
}

class PostingCases : public ::testing::TestWithParam<std::string> {
protected:
    fs::path folder() const { return postingCasesFolder() / GetParam(); }

    // The case's rows, globals, tags and answers on the company.
    void prepare(SourceRoutineCompany& company)
    {
        std::vector<data::RowFile> rows;
        std::string errorText;
        if (fs::is_directory(folder() / "in")) {
            ASSERT_TRUE(data::readRowFolder(folder() / "in", rows, errorText)) << errorText;
            const std::unique_ptr<data::Session> loader = company.company.newSession();
            ASSERT_EQ(data::loadRowFiles(*loader, rows, errorText), 0) << errorText;
        }
        for (const auto& [name, value] : posting.globals)
            ASSERT_TRUE(data::setGlobal(company.globals(), company.session().thread(), name, value, errorText))
                << "case.ini: " << errorText;
        for (const std::int32_t tag : posting.tags)
            company.tag(tag);
        for (const CaseAnswer& answer : posting.answers)
            company.port().expect(answer.text, answer.button);
    }

    PostingCase posting;
};

TEST_P(PostingCases, LeaveTheExpectedRowsAndReport)
{
    std::string errorText;
    ASSERT_TRUE(readPostingCase(folder(), posting, errorText)) << errorText;
    const std::unique_ptr<CaseCompany> caseCompany = caseCompanyFor(posting.postType);
    ASSERT_NE(caseCompany, nullptr) << "no test company posts type " << int{posting.postType};
    SourceRoutineCompany& company = caseCompany->company();
    RecordingReportOutput output;
    company.endings.reports = &output;
    prepare(company);
    if (HasFatalFailure())
        return;
    const std::unique_ptr<data::Session> reader = company.company.newSession();
    const testsupport::TableSnapshot before(*reader, posting.leftOut);
    ASSERT_EQ(before.errorCode(), 0) << before.failedTable();

    try {
        caseCompany->post();
    } catch (const std::exception& failure) {
        FAIL() << failure.what();
    }

    const testsupport::TableSnapshot after(*reader, posting.leftOut);
    ASSERT_EQ(after.errorCode(), 0) << after.failedTable();
    std::map<std::string, std::string> actual = after.changesSince(before);
    actual["report.txt"] = reportsText(output);
    EXPECT_EQ(company.port().remaining(), 0u) << "messages the posting did not show";
    if (writingExpected()) {
        writeExpectedFiles(folder() / "expected", actual);
        return;
    }
    std::map<std::string, std::string> expected = expectedFiles(folder() / "expected");
    for (const auto& [name, text] : expected)
        actual.try_emplace(name);
    for (const auto& [name, text] : actual)
        EXPECT_EQ(text, expected[name]) << "expected/" << name;
}

// "generaljournal/AJobCostLine" names its test "generaljournal_AJobCostLine".
std::string caseTestName(const ::testing::TestParamInfo<std::string>& info)
{
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Folders, PostingCases, ::testing::ValuesIn(postingCaseNames()), caseTestName);

} // namespace
} // namespace corlane::cormisc::testing
